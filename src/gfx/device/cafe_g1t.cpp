// G1T file header and texture-header reading, checks, level trimming and attribute chains.
#include "gfx/device/cafe_g1t.h"

#include <bit>
#include <cmath>

#include "core/fs/input_stream.h"
#include "core/fs/input_stream_util.h"
#include "core/lowlib/big_endian.h"

namespace ovra {

namespace cafe_g1t {

// Turns untrusted big-endian bytes into checked header structs, so that a caller can size its
// allocations from them. ReadG1THeader comes first and leaves the stream at the texture table; its
// version then decides whether bReadG1TTextureHeader looks for an extended header. That function
// checks the file's words as read and trims a copy of them through ApplyLevelSkip. The attribute
// chaining works apart from the stream, on a block already in memory, with a cursor that carries
// over from one texture's records to the next.
constexpr uint32_t kFixedHeader = 20;
constexpr uint32_t kTableEntry = 4;
constexpr uint32_t kTextureHeader = 8;
constexpr uint32_t kMinExtendedHeader = 12;
constexpr uint32_t kFormatCount = 103;
// Table sizes of the sampler settings: address modes, filters, mip filters, anisotropy settings.
constexpr uint32_t kAddressModes = 4;
constexpr uint32_t kFilters = 3;
constexpr uint32_t kMipFilters = 3;
constexpr uint32_t kAnisotropies = 8;
// Anisotropy settings that have no platform ratio.
constexpr uint32_t kAnisotropyWithoutRatio = 1u << 3 | 1u << 5 | 1u << 6;
constexpr uint32_t kAttributeHeader = 4;

bool bKnownVersion(uint32_t version)
{
    return version == kG1TVersion0020 || version == kG1TVersion0030 || version == kG1TVersion0040 ||
           version == kG1TVersion0050 || version == kG1TVersion0060;
}

// True when the stream holds at least n more bytes, or cannot tell.
bool bHasBytes(IInputStream* stream, uint64_t n)
{
    // An unknown length passes here, so callers still have to test the result of the read or skip
    // that follows.
    const uint64_t left = stream->ullBytesLeft();
    return left == IInputStream::kBytesLeftUnknown || left >= n;
}

bool bReadWords(IInputStream* stream, uint32_t* words, uint32_t count)
{
    uint8_t bytes[20];
    // The count is tested before the read because the buffer holds five words; on failure the
    // caller's words stay untouched.
    if (count > sizeof(bytes) / 4 || !bStreamReadExact(stream, bytes, count * 4)) {
        return false;
    }
    for (uint32_t i = 0; i < count; ++i) {
        words[i] = uiReadBe32(bytes + 4 * i);
    }
    return true;
}

// Needs drop to be no larger than the mip count, or the subtraction wraps. Sides stop at log2 0,
// one texel: dropping 3 levels from log2 sizes 5 and 1 gives 2 and 0.
void DropLevels(S_G1T_TEX_HEADER* header, uint32_t drop)
{
    const auto less = [drop](uint32_t log2) { return log2 > drop ? log2 - drop : 0; };
    header->SetMipCount(header->uiMipCount() - drop);
    header->SetLog2Sizes(less(header->uiLog2Width()), less(header->uiLog2Height()), less(header->uiLog2Depth()));
}

// The largest log2 side that bounds a texture's levels.
uint32_t uiLargestLog2(const S_G1T_TEX_HEADER& header)
{
    const uint32_t width = header.uiLog2Width();
    const uint32_t height = header.uiLog2Height();
    switch (header.uiType()) {
    case kG1TTypeTwoD:
        return width > height ? width : height;
    case kG1TTypeVolume: {
        const uint32_t depth = header.uiLog2Depth();
        const uint32_t side = width > height ? width : height;
        return side > depth ? side : depth;
    }
    default:
        return width;
    }
}

bool bSamplerFieldsInTables(const S_G1T_TEX_HEADER& header)
{
    // The range test on anisotropy comes before the shift that uses it. The mask is 104, so
    // setting 5 gives 104 >> 5 = 3, whose low bit is set, and is refused.
    return header.uiAddressU() < kAddressModes && header.uiAddressV() < kAddressModes &&
           header.uiAddressW() < kAddressModes && header.uiMagFilter() < kFilters &&
           header.uiMinFilter() < kFilters && header.uiMipFilter() < kMipFilters &&
           header.uiAnisotropy() < kAnisotropies && (kAnisotropyWithoutRatio >> header.uiAnisotropy() & 1u) == 0;
}

}  // namespace cafe_g1t

bool ReadG1THeader(IInputStream* stream, S_G1T_HEADER* header)
{
    using namespace cafe_g1t;
    if (stream == nullptr || header == nullptr) {
        return false;
    }
    *header = S_G1T_HEADER{};
    uint32_t words[5] = {};
    if (!bReadWords(stream, words, 5)) {
        return false;
    }
    header->uiMagic = words[0];
    header->uiVersion = words[1];
    header->uiUnused = words[2];
    header->uiHeaderSize = words[3];
    header->uiTextureCount = words[4];
    if (header->uiMagic != kG1TMagic || !bKnownVersion(header->uiVersion)) {
        return false;
    }
    uint32_t read = kFixedHeader;
    // Versions are ASCII digits read big-endian, so they order as numbers. The bytes read come to
    // 20 for 0020, 24 for 0030 and 0040, and 28 from 0050 on.
    if (header->uiVersion >= kG1TVersion0030) {
        if (!bReadWords(stream, &header->uiWord14, 1)) {
            return false;
        }
        read += 4;
    }
    if (header->uiVersion >= kG1TVersion0050) {
        if (!bReadWords(stream, &header->uiAttributeSize, 1)) {
            return false;
        }
        read += 4;
    }
    // Rules out a header size below the bytes read, which would wrap the subtractions that follow.
    if (header->uiHeaderSize < read || header->uiTextureCount == 0 || header->uiTextureCount > kG1TMaxTextures) {
        return false;
    }
    // What follows the header up to the first texture: the table, the attribute block and at least
    // a texture header per texture.
    const uint64_t rest = uint64_t{header->uiHeaderSize - read} +
                          uint64_t{header->uiTextureCount} * (kTableEntry + kTextureHeader) + header->uiAttributeSize;
    return bHasBytes(stream, rest) && bStreamSkip(stream, header->uiHeaderSize - read);
}

namespace TextureUtil {

void ApplyLevelSkip(S_G1T_TEX_HEADER* header, uint32_t skip, uint32_t maxLevel)
{
    const uint32_t levels = header->uiMipCount();
    if (levels == 0) {
        return;
    }
    // At least one level stays: with 5 levels and a skip of 9, only 4 are dropped.
    const uint32_t s = skip < levels - 1 ? skip : levels - 1;
    if (s > 0) {
        cafe_g1t::DropLevels(header, s);
    }
    const uint32_t left = header->uiMipCount();
    const uint32_t type = header->uiType();
    if (left <= 1 || (type != kG1TTypeTwoD && type != kG1TTypeCube && type != kG1TTypeVolume)) {
        return;
    }
    // The size limit works on what the skip left. A 1024x256 texture (log2 10 and 8) with 11
    // levels, skip 1 and maxLevel 8 first becomes 9 and 7 with 10 levels, then loses one more for
    // 8 and 6 with 9. When levels run out first, the texture stays larger than maxLevel.
    const uint32_t largest = cafe_g1t::uiLargestLog2(*header);
    if (largest > maxLevel) {
        const uint32_t over = largest - maxLevel;
        cafe_g1t::DropLevels(header, over < left - 1 ? over : left - 1);
    }
}

}  // namespace TextureUtil

bool bReadG1TTextureHeader(IInputStream* stream, uint32_t version, uint32_t skip, uint32_t maxLevel,
                           S_G1T_TEXTURE_INFO* info)
{
    using namespace cafe_g1t;
    *info = S_G1T_TEXTURE_INFO{};
    uint32_t words[2] = {};
    if (!bReadWords(stream, words, 2)) {
        return false;
    }
    S_G1T_TEX_HEADER& file = info->FileHeader;
    file.uiWord0 = words[0];
    file.uiWord1 = words[1];
    const uint32_t type = file.uiType();
    if (type != kG1TTypeTwoD && type != kG1TTypeCube && type != kG1TTypeOneD) {
        return false;
    }
    const uint32_t levels = file.uiMipCount();
    // A full chain has one level more than the largest log2 side, so 256x64 allows 8 + 1 = 9.
    // Refusing 0 levels here also keeps the later kept - 1 from wrapping.
    if (levels == 0 || levels > uiLargestLog2(file) + 1 || file.uiFormat() >= kFormatCount ||
        !bSamplerFieldsInTables(file) || (type == kG1TTypeCube && file.uiLog2Width() != file.uiLog2Height())) {
        return false;
    }
    uint32_t flags = 0;
    // Before 0060 the flag is ignored and no extra bytes are consumed; bias, colour space and
    // smallest mip then stay 0.
    if (file.uiExtended() != 0 && version >= kG1TVersion0060) {
        uint32_t extended[3] = {};
        if (!bReadWords(stream, extended, 3) || extended[0] < kMinExtendedHeader) {
            return false;
        }
        // The size counts the three words just read, so a size of 20 leaves 8 bytes to skip before
        // the next data.
        const uint32_t extra = extended[0] - kMinExtendedHeader;
        if (!bHasBytes(stream, extra) || !bStreamSkip(stream, extra)) {
            return false;
        }
        info->fLodBias = std::bit_cast<float>(extended[1]);
        flags = extended[2];
    }
    if (!std::isfinite(info->fLodBias)) {
        return false;
    }
    const uint32_t smallest = flags >> 28;
    if (smallest >= levels) {
        return false;
    }
    info->uiColourSpace = flags & 0xFFu;
    info->Header = file;
    TextureUtil::ApplyLevelSkip(&info->Header, skip, maxLevel);
    const uint32_t kept = info->Header.uiMipCount();
    // Trimming can leave fewer levels than the file's smallest mip assumes: 7 of 9 levels becomes
    // 5 when 6 are kept.
    info->uiSmallestMip = smallest < kept ? smallest : kept - 1;
    return true;
}

bool bChainG1TAttributes(uint8_t* block, uint32_t blockSize, uint32_t count, uint32_t* cursor, uint8_t** first)
{
    using namespace cafe_g1t;
    *first = nullptr;
    uint32_t at = *cursor;
    uint8_t* last = nullptr;
    for (uint32_t i = 0; i < count; ++i) {
        // Bounds are compared by subtracting from the block size, as adding to the offset could
        // wrap. On failure the cursor keeps its old value, though earlier records may already have
        // their flag cleared and first may be set.
        if (at > blockSize || blockSize - at < kAttributeHeader) {
            return false;
        }
        uint8_t* record = block + at;
        // Byte 2 counts data words after the four-byte record header: a value of 3 means 12 bytes,
        // so the next record starts 16 bytes on.
        const uint32_t dataBytes = uint32_t{record[2]} * 4;
        if (blockSize - at - kAttributeHeader < dataBytes) {
            return false;
        }
        record[3] = 0;
        if (*first == nullptr) {
            *first = record;
        }
        last = record;
        at += kAttributeHeader + dataBytes;
    }
    // Stays null for a count of 0, which succeeds without touching the block or moving the cursor.
    if (last != nullptr) {
        last[3] = 1;
    }
    *cursor = at;
    return true;
}

}  // namespace ovra
