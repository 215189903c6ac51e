// Writers of resource bundles, LZP archives, texture containers and UI-part archives.
#include "content_builder/archive_writer.h"

#include <algorithm>

#include "content_builder/g1t_writer.h"
#include "core/resource/knil_bundle.h"
#include "core/resource/lzp.h"
#include "ui/framework/parts_mgr.h"

namespace content_builder {

namespace {

// A literal command is one length byte followed by that many bytes.
constexpr uint32_t kLzpLongestLiteral = 63;
// The end command is a length byte of 0, so a literal must never be empty.
constexpr uint8_t kLzpEnd = 0;

// Overwrites four bytes that must already exist: 0x12345678 is stored as 78 56 34 12.
void PutLe32(Bytes& out, std::size_t at, uint32_t value)
{
    for (uint32_t i = 0; i < 4; ++i) {
        out[at + i] = static_cast<uint8_t>(value >> (8 * i));
    }
}

void AppendBe16(Bytes& out, uint16_t value)
{
    out.push_back(static_cast<uint8_t>(value >> 8));
    out.push_back(static_cast<uint8_t>(value));
}

}  // namespace

// The unit must not be 0, since sizes are divided by it.
Bytes BuildKnilBundle(uint32_t count, const std::map<uint32_t, Bytes>& members, uint32_t unit,
                      const std::map<uint32_t, uint32_t>& aliases)
{
    Bytes out;
    AppendBe32(out, kKnilMagic);
    AppendBe32(out, count);
    AppendBe32(out, unit);
    AppendBe32(out, 0);
    // The whole table is laid down as zeros first, so members that are absent keep 0 and 0, and
    // the data starts behind it.
    out.resize(static_cast<std::size_t>(ullKnilTableSize(count)), 0);
    for (const auto& [index, data] : members) {
        if (index >= count) {
            continue;
        }
        // Start blocks are whole units, so the padding must come before the division. With a unit
        // of 16, a size of 70 is padded to 80 and the member starts at block 5.
        while (out.size() % unit != 0) {
            out.push_back(0);
        }
        const std::size_t entry = kKnilHeaderSize + std::size_t{kKnilEntrySize} * index;
        PutBe32(out, entry, static_cast<uint32_t>(out.size() / unit));
        PutBe32(out, entry + 4, static_cast<uint32_t>(data.size()));
        out.insert(out.end(), data.begin(), data.end());
    }
    // Runs after the members because it copies finished table entries. A member with its own bytes
    // keeps them, and an alias that names another alias is not followed: its entry stays zero.
    for (const auto& [index, shared] : aliases) {
        if (index < count && shared < count && members.count(index) == 0 && members.count(shared) != 0) {
            const std::size_t from = kKnilHeaderSize + std::size_t{kKnilEntrySize} * shared;
            const std::size_t to = kKnilHeaderSize + std::size_t{kKnilEntrySize} * index;
            std::copy(out.begin() + static_cast<std::ptrdiff_t>(from), out.begin() + static_cast<std::ptrdiff_t>(from + kKnilEntrySize),
                      out.begin() + static_cast<std::ptrdiff_t>(to));
        }
    }
    return out;
}

Bytes BuildLzpArchive(const Bytes& decoded)
{
    Bytes out(kLzpDecodeSizeOffset, 0);
    AppendLe32(out, static_cast<uint32_t>(decoded.size()));
    AppendLe32(out, 0);  // the archive's size, set below
    // 130 bytes become literals of 63, 63 and 4. Empty input writes no literal, only the end
    // command.
    for (std::size_t at = 0; at < decoded.size(); at += kLzpLongestLiteral) {
        const std::size_t length = decoded.size() - at < kLzpLongestLiteral ? decoded.size() - at : kLzpLongestLiteral;
        out.push_back(static_cast<uint8_t>(length));
        out.insert(out.end(), decoded.begin() + static_cast<std::ptrdiff_t>(at),
                   decoded.begin() + static_cast<std::ptrdiff_t>(at + length));
    }
    out.push_back(kLzpEnd);
    // Set last, so that the size counts the header, the length bytes and the end command.
    PutLe32(out, kLzpEncodeSizeOffset, static_cast<uint32_t>(out.size()));
    return out;
}

Bytes BuildSingleTexture(uint32_t log2Width, uint32_t log2Height, uint32_t colour)
{
    // One level, no sampler settings; each colour word big-endian, rows laid out as the GPU lays
    // them out (a pitch apart).
    SG1TTexture pixels;
    pixels.uiLog2Width = log2Width;
    pixels.uiLog2Height = log2Height;
    pixels.levels.emplace_back();
    // For log2 sizes 3 and 2 this is 8 x 4 = 32 pixels.
    const uint32_t count = (1u << log2Width) << log2Height;
    for (uint32_t i = 0; i < count; ++i) {
        AppendBe32(pixels.levels[0], colour);
    }
    SG1TRawTexture texture{uiG1TWord0(0, 1, kG1TFormatRGBA8, log2Width, log2Height, 0, 0), 0, {}, {}};
    // An image that cannot be built gives an empty result, which callers can tell from a
    // container.
    if (!bBuildG1TImage(pixels, &texture.image)) {
        return {};
    }
    return BuildG1TFile(kG1TVersion0020, {}, {texture});
}

Bytes BuildUiPartArchive(const std::vector<SUiPartRecord>& records, const Bytes& textures, uint32_t gap)
{
    Bytes out;
    AppendBe32(out, kLinkMagic);
    out.resize(kLinkHeaderSize, 0);
    // Each gap has its own non-zero filler, so a reader that ignores the offsets meets filler
    // instead of harmless zeros.
    out.resize(out.size() + gap, 0xAB);
    // Offsets count from the start of the archive and are taken just before the part is appended.
    // With no gap and two records, the word is at 32, the records at 36 and the textures at 60.
    const uint32_t textureWordOffset = static_cast<uint32_t>(out.size());
    AppendBe32(out, 0);  // the texture container's offset, set below
    out.resize(out.size() + gap, 0xCD);
    const uint32_t recordOffset = static_cast<uint32_t>(out.size());
    for (const SUiPartRecord& r : records) {
        AppendBe16(out, r.x);
        AppendBe16(out, r.y);
        AppendBe16(out, r.width);
        AppendBe16(out, r.height);
        AppendBe32(out, r.uiSurface);
    }
    out.resize(out.size() + gap, 0xEF);
    const uint32_t textureOffset = static_cast<uint32_t>(out.size());
    out.insert(out.end(), textures.begin(), textures.end());
    // The textures are reached in two steps: the header gives the place of the word, and the word
    // gives the place of the container. Both are filled in here because the offsets are known only
    // once everything is laid out.
    PutBe32(out, 8, textureWordOffset);
    PutBe32(out, 12, static_cast<uint32_t>(records.size()));
    PutBe32(out, 16, recordOffset);
    PutBe32(out, textureWordOffset, textureOffset);
    return out;
}

Bytes BuildLinkImageFile(const std::vector<SLinkImage>& images, const std::vector<Bytes>& data)
{
    constexpr uint32_t kImageEntrySize = 8;
    Bytes out;
    AppendBe32(out, kLinkMagic);
    out.resize(kLinkHeaderSize, 0);
    const uint32_t imageTable = kLinkHeaderSize;
    // For three images the image table is at 32, the rectangles at 32 + 24 = 56 and the data at 56
    // + 36 = 92.
    const uint32_t rectTable = imageTable + static_cast<uint32_t>(images.size()) * kImageEntrySize;
    uint32_t dataAt = rectTable + static_cast<uint32_t>(images.size()) * kLinkRecordSize;
    std::vector<uint32_t> dataOffsets;
    // The image table comes before the blocks, so their offsets are worked out ahead of writing
    // them.
    for (const Bytes& block : data) {
        dataOffsets.push_back(dataAt);
        dataAt += static_cast<uint32_t>(block.size());
    }
    for (const SLinkImage& image : images) {
        // An image whose block number is out of range gets offset 0 and size 0. Several images may
        // name the same block.
        const bool known = image.uiData < data.size();
        AppendBe32(out, known ? dataOffsets[image.uiData] : 0);
        AppendBe32(out, known ? static_cast<uint32_t>(data[image.uiData].size()) : 0);
    }
    // Same order as the image table, so entry i of both tables describes image i.
    for (const SLinkImage& image : images) {
        AppendBe16(out, image.rect.x);
        AppendBe16(out, image.rect.y);
        AppendBe16(out, image.rect.width);
        AppendBe16(out, image.rect.height);
        AppendBe32(out, image.rect.uiSurface);
    }
    // The blocks must follow in the order and without padding that the offsets above assumed.
    for (const Bytes& block : data) {
        out.insert(out.end(), block.begin(), block.end());
    }
    PutBe32(out, 4, static_cast<uint32_t>(images.size()));
    PutBe32(out, 8, imageTable);
    PutBe32(out, 16, rectTable);
    return out;
}

}  // namespace content_builder
