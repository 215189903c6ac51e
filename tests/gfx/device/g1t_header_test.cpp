// G1T headers: the file header's checks, level trimming, the texture header's checks (every field a
// file could get wrong) and the chaining of attribute records. Files are made with the content
// builder's writer and patched where a case needs a bad value.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "content_builder/g1t_writer.h"
#include "core/fs/input_stream.h"
#include "gfx/device/cafe_g1t.h"

namespace g1t_header_test {

using content_builder::Bytes;
using content_builder::uiG1TWord0;
using content_builder::uiG1TWord1;

// A file of one texture whose header and image bytes are given raw.
Bytes FileOf(uint32_t version, uint32_t word0, uint32_t word1, const Bytes& extended = {}, uint32_t imageBytes = 64,
             const Bytes& attributes = {})
{
    // The braces build a single raw texture in the order word 0, word 1, extended header, image.
    // The image is filler, and the default 64 bytes are exactly one 4 x 4 level at four bytes a
    // pixel.
    return content_builder::BuildG1TFile(version, attributes,
                                         {{word0, word1, extended, Bytes(imageBytes, 0x5A)}});
}

// Overwrites four bytes in place, so the file keeps its length and the fields around them stay
// valid.
void PutWord(Bytes& file, std::size_t at, uint32_t value) { content_builder::PutBe32(file, at, value); }

struct SHeaderCase {
    const char* name;
    Bytes file;
    bool ok;
};

TEST(G1THeaderTest, FileHeaderIsReadAndChecked)
{
    // The arguments are type, levels, format, log2 of width, height and depth, then the attribute
    // count: here a 4 x 4 texture with one level.
    const uint32_t word0 = uiG1TWord0(0, 1, 9, 2, 2, 0, 0);
    const uint32_t word1 = uiG1TWord1(1, 1, 1, 1, 1, 0, 0, 0);
    std::vector<SHeaderCase> cases;
    for (const uint32_t version : {content_builder::kG1TVersion0020, content_builder::kG1TVersion0030,
                                   ovra::kG1TVersion0040, content_builder::kG1TVersion0050,
                                   content_builder::kG1TVersion0060}) {
        cases.push_back({"known version", FileOf(version, word0, word1), true});
    }
    const Bytes good = FileOf(ovra::kG1TVersion0060, word0, word1);  // header size 28
    // Works on a copy, so each patched case differs from the good file in one word. The offsets
    // used are 0 magic, 4 version, 12 header size, 16 texture count and 24 attribute size.
    const auto patched = [&good](std::size_t at, uint32_t value) {
        Bytes file = good;
        PutWord(file, at, value);
        return file;
    };
    cases.push_back({"wrong magic", patched(0, 0x47315448u), false});
    cases.push_back({"version 0070", patched(4, 0x30303730u), false});
    cases.push_back({"version 0010", patched(4, 0x30303130u), false});
    // The fixed part takes 28 bytes, so a size of 24 would send the reader back into bytes it has
    // already read.
    cases.push_back({"header size below the bytes read", patched(12, 24), false});
    cases.push_back({"header size past the stream", patched(12, 0x7FFFFFF0u), false});
    cases.push_back({"header size with room to skip", patched(12, 32), true});
    cases.push_back({"no textures", patched(16, 0), false});
    cases.push_back({"more textures than a file may hold", patched(16, ovra::kG1TMaxTextures + 1), false});
    // A hundred offset table entries of four bytes need 400 bytes; the whole file has only 28 + 4
    // + 8 + 64.
    cases.push_back({"more textures than the stream holds", patched(16, 100), false});
    cases.push_back({"attribute block past the stream", patched(24, 0x10000u), false});
    // The texture count fills bytes 16 to 19, so 19 bytes cut off its last one. The 26 bytes of
    // the next case end inside the attribute size at 24.
    cases.push_back({"short", Bytes(good.begin(), good.begin() + 19), false});
    cases.push_back({"short after the fixed part", Bytes(good.begin(), good.begin() + 26), false});
    for (const SHeaderCase& c : cases) {
        SCOPED_TRACE(c.name);
        ovra::CByteArrayInputStream stream;
        ASSERT_TRUE(stream.Open(c.file.data(), 0, static_cast<uint32_t>(c.file.size())));
        ovra::S_G1T_HEADER header{};
        EXPECT_EQ(ovra::ReadG1THeader(&stream, &header), c.ok);
    }

    // A "0020" file has neither the word at 0x14 nor the attribute size; the stream is left at the table.
    Bytes old = FileOf(content_builder::kG1TVersion0020, word0, word1);
    PutWord(old, 12, 24);  // four bytes past the fixed header
    // The filler sits at 0x14, where later versions keep a word. It is not zero, so a reader that
    // took it for that word would fail the uiWord14 check below.
    old.insert(old.begin() + 20, {0xAA, 0xBB, 0xCC, 0xDD});
    ovra::CByteArrayInputStream stream;
    ASSERT_TRUE(stream.Open(old.data(), 0, static_cast<uint32_t>(old.size())));
    ovra::S_G1T_HEADER header{};
    ASSERT_TRUE(ovra::ReadG1THeader(&stream, &header));
    EXPECT_EQ(header.uiTextureCount, 1u);
    EXPECT_EQ(header.uiWord14, 0u);
    EXPECT_EQ(header.uiAttributeSize, 0u);
    // The header size of 24 decides where the table starts, not the 20 bytes that were read.
    EXPECT_EQ(stream.GetCurrentOffset(), 24u);
}

// The first numbers describe the header before trimming, skip and maxLevel are the request, and
// the kept values are the result. Sizes are log2, and a maxLevel of 0xFFFFFFFF sets no limit.
struct STrimCase {
    const char* name;
    uint32_t type, levels, log2W, log2H, log2D;
    uint32_t skip, maxLevel;
    uint32_t keptLevels, keptW, keptH, keptD;
};

TEST(G1THeaderTest, LevelTrimming)
{
    // In "skip then max level", 1024 x 256 with 11 levels first loses one level and becomes 512 x
    // 128 with 10. The larger side must then fall from 2^9 to 2^7, which drops two more and leaves
    // 8 levels at 128 x 32. In "max level keeps at least one", a limit of 2^0 would need ten
    // drops, but three levels allow only two.
    const STrimCase cases[] = {
        {"no trimming", 0, 5, 4, 3, 0, 0, 0xFFFFFFFFu, 5, 4, 3, 0},
        {"skip past the chain keeps one level", 0, 5, 4, 4, 0, 7, 0xFFFFFFFFu, 1, 0, 0, 0},
        {"skip floors small sides at one pixel", 0, 3, 6, 1, 0, 2, 0xFFFFFFFFu, 1, 4, 0, 0},
        {"max level on the larger side", 0, 11, 10, 8, 0, 0, 9, 10, 9, 7, 0},
        {"skip then max level", 0, 11, 10, 8, 0, 1, 7, 8, 7, 5, 0},
        {"max level keeps at least one", 0, 3, 10, 10, 0, 0, 0, 1, 8, 8, 0},
        {"cube by its width", 1, 6, 5, 5, 3, 0, 3, 4, 3, 3, 1},
        {"volume by its deepest side", 2, 6, 2, 2, 5, 0, 3, 4, 0, 0, 3},
        {"one-dimensional is not limited", 3, 6, 5, 0, 0, 0, 2, 6, 5, 0, 0},
        {"one level is never trimmed", 0, 1, 9, 9, 0, 4, 2, 1, 9, 9, 0},
    };
    for (const STrimCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The attribute count and the second word get recognisable values, so that a trim which
        // spills into neighbouring bits is caught below.
        ovra::S_G1T_TEX_HEADER header{uiG1TWord0(c.type, c.levels, 9, c.log2W, c.log2H, c.log2D, 3), 0x12345670u};
        ovra::TextureUtil::ApplyLevelSkip(&header, c.skip, c.maxLevel);
        EXPECT_EQ(header.uiMipCount(), c.keptLevels);
        EXPECT_EQ(header.uiLog2Width(), c.keptW);
        EXPECT_EQ(header.uiLog2Height(), c.keptH);
        EXPECT_EQ(header.uiLog2Depth(), c.keptD);
        // The other fields stay.
        EXPECT_EQ(header.uiType(), c.type);
        EXPECT_EQ(header.uiFormat(), 9u);
        EXPECT_EQ(header.uiAttributeCount(), 3u);
        EXPECT_EQ(header.uiWord1, 0x12345670u);
    }
}

// Reads the one texture header of a file; the stream is left after it.
bool bReadTexture(const Bytes& file, uint32_t skip, uint32_t maxLevel, ovra::S_G1T_TEXTURE_INFO* info,
                  uint32_t* offsetAfter = nullptr)
{
    ovra::CByteArrayInputStream stream;
    // EXPECT is used because gtest's ASSERT macros return without a value and cannot stand in a
    // function that returns bool.
    EXPECT_TRUE(stream.Open(file.data(), 0, static_cast<uint32_t>(file.size())));
    ovra::S_G1T_HEADER header{};
    // ReadG1THeader leaves the stream at the offset table, which has one four-byte entry here;
    // skipping it reaches the texture header. On this early return neither info nor offsetAfter is
    // written.
    if (!ovra::ReadG1THeader(&stream, &header) || stream.Skip(4) != 4) {
        return false;
    }
    // The version is handed on because it decides whether the extended header flag counts.
    const bool ok = ovra::bReadG1TTextureHeader(&stream, header.uiVersion, skip, maxLevel, info);
    // The offset is stored whether or not the texture header was accepted.
    if (offsetAfter != nullptr) {
        *offsetAfter = stream.GetCurrentOffset();
    }
    return ok;
}

struct STextureCase {
    const char* name;
    uint32_t word0;
    uint32_t word1;
    Bytes extended;
};

TEST(G1THeaderTest, TextureHeadersOutsideTheEnginesTablesAreRefused)
{
    // Depth and attribute count stay zero, so a case can fail only through the values it names.
    const auto w0 = [](uint32_t type, uint32_t levels, uint32_t format, uint32_t log2W, uint32_t log2H) {
        return uiG1TWord0(type, levels, format, log2W, log2H, 0, 0);
    };
    // The last argument is the extended header flag. It is left clear here, and cases that carry
    // an extended header set it with "| 1".
    const auto w1 = [](uint32_t u, uint32_t v, uint32_t w, uint32_t mag, uint32_t min, uint32_t mip, uint32_t aniso) {
        return uiG1TWord1(u, v, w, mag, min, mip, aniso, 0);
    };
    // Legal values throughout, so a case that uses this word must be refused for its other fields.
    // The last test below the table shows the word accepted.
    const uint32_t goodWord1 = w1(3, 2, 0, 2, 1, 2, 7);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const auto ext = [](float bias, uint32_t flags) { return content_builder::BuildG1TExtendedHeader(bias, flags); };
    // The level limits follow the larger side: 4 x 2 has three levels (4 x 2, 2 x 1, 1 x 1), so
    // four are refused, and a 4 x 4 cube has three as well. The smallest mip is an index, so with
    // three levels 2 is the highest and 3 is refused.
    const STextureCase bad[] = {
        {"volume", w0(2, 1, 9, 2, 2), goodWord1, {}},
        {"type 4", w0(4, 1, 9, 2, 2), goodWord1, {}},
        {"type 15", w0(15, 1, 9, 2, 2), goodWord1, {}},
        {"no mip level", w0(0, 0, 9, 2, 2), goodWord1, {}},
        {"more levels than the size has", w0(0, 4, 9, 2, 1), goodWord1, {}},
        {"more levels than a cube has", w0(1, 4, 9, 2, 2), goodWord1, {}},
        {"format 103", w0(0, 1, 103, 2, 2), goodWord1, {}},
        {"format 255", w0(0, 1, 255, 2, 2), goodWord1, {}},
        {"address U 4", w0(0, 1, 9, 2, 2), w1(4, 0, 0, 1, 1, 0, 0), {}},
        {"address V 9", w0(0, 1, 9, 2, 2), w1(0, 9, 0, 1, 1, 0, 0), {}},
        {"address W 15", w0(0, 1, 9, 2, 2), w1(0, 0, 15, 1, 1, 0, 0), {}},
        {"magnification filter 3", w0(0, 1, 9, 2, 2), w1(0, 0, 0, 3, 1, 0, 0), {}},
        {"minification filter 8", w0(0, 1, 9, 2, 2), w1(0, 0, 0, 1, 8, 0, 0), {}},
        {"mip filter 3", w0(0, 1, 9, 2, 2), w1(0, 0, 0, 1, 1, 3, 0), {}},
        {"anisotropy 3", w0(0, 1, 9, 2, 2), w1(0, 0, 0, 1, 1, 0, 3), {}},
        {"anisotropy 5", w0(0, 1, 9, 2, 2), w1(0, 0, 0, 1, 1, 0, 5), {}},
        {"anisotropy 6", w0(0, 1, 9, 2, 2), w1(0, 0, 0, 1, 1, 0, 6), {}},
        {"anisotropy 8", w0(0, 1, 9, 2, 2), w1(0, 0, 0, 1, 1, 0, 8), {}},
        {"cube not square", w0(1, 1, 9, 3, 2), goodWord1, {}},
        {"extended size 8", w0(0, 1, 9, 2, 2), goodWord1 | 1, {0, 0, 0, 8, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"NaN LOD bias", w0(0, 1, 9, 2, 2), goodWord1 | 1, ext(nan, 0)},
        {"infinite LOD bias", w0(0, 1, 9, 2, 2), goodWord1 | 1, ext(-inf, 0)},
        {"smallest mip past the last", w0(0, 3, 9, 2, 2), goodWord1 | 1, ext(0.0f, 3u << 28)},
        {"extended header cut short", w0(0, 1, 9, 2, 2), goodWord1 | 1, {0, 0, 0, 12, 0, 0}},
    };
    for (const STextureCase& c : bad) {
        SCOPED_TRACE(c.name);
        // No image bytes follow the cut extended header, so the read runs into the end.
        const uint32_t image = c.extended.size() == 6 ? 0 : 64;
        ovra::S_G1T_TEXTURE_INFO info{};
        EXPECT_FALSE(bReadTexture(FileOf(ovra::kG1TVersion0060, c.word0, c.word1, c.extended, image), 0,
                                  0xFFFFFFFFu, &info));
    }
    // The edges of the tables are accepted.
    ovra::S_G1T_TEXTURE_INFO info{};
    // A full chain of three levels for 4 x 4. The next two take format 102, one below the first
    // refused format, and a one-dimensional texture 32 wide with all six of its levels.
    EXPECT_TRUE(bReadTexture(FileOf(ovra::kG1TVersion0060, w0(0, 3, 9, 2, 2), goodWord1), 0, ~0u, &info));
    EXPECT_TRUE(bReadTexture(FileOf(ovra::kG1TVersion0060, w0(1, 3, 102, 2, 2), w1(0, 0, 0, 0, 0, 0, 4)), 0, ~0u, &info));
    EXPECT_TRUE(bReadTexture(FileOf(ovra::kG1TVersion0060, w0(3, 6, 9, 5, 0), w1(0, 0, 0, 0, 0, 0, 2)), 0, ~0u, &info));
}

TEST(G1THeaderTest, ExtendedHeaderFromVersion0060)
{
    // The image is 8 x 4 with three of its four possible levels. The final 1 in the second word
    // announces the extended header.
    const uint32_t word0 = uiG1TWord0(0, 3, 9, 3, 2, 0, 0);
    const uint32_t word1 = uiG1TWord1(1, 1, 1, 1, 1, 2, 0, 1);
    // Read: bias, smallest mip and colour space; the bytes past 12 are skipped.
    const Bytes extended = content_builder::BuildG1TExtendedHeader(-1.5f, 2u << 28 | 1u, 8);
    ovra::S_G1T_TEXTURE_INFO info{};
    uint32_t after = 0;
    ASSERT_TRUE(bReadTexture(FileOf(ovra::kG1TVersion0060, word0, word1, extended), 0, ~0u, &info, &after));
    // Exact comparison is fine, since -1.5 has an exact binary form.
    EXPECT_EQ(info.fLodBias, -1.5f);
    EXPECT_EQ(info.uiSmallestMip, 2u);
    EXPECT_EQ(info.uiColourSpace, 1u);
    // File header, one table entry, the two header words, then an extended header of 12 bytes plus
    // 8 extra ones. Stopping short of this would make the extra bytes part of the image.
    EXPECT_EQ(after, 28u + 4u + 8u + 20u);
    // Dropping levels keeps the smallest mip within those left.
    ASSERT_TRUE(bReadTexture(FileOf(ovra::kG1TVersion0060, word0, word1, extended), 2, ~0u, &info));
    // Two of three levels are dropped, so index 0 is the only one left and the file's smallest mip
    // of 2 has to come down to it.
    EXPECT_EQ(info.Header.uiMipCount(), 1u);
    EXPECT_EQ(info.uiSmallestMip, 0u);
    // FileHeader keeps the level count as the file states it, while Header holds the trimmed one.
    EXPECT_EQ(info.FileHeader.uiMipCount(), 3u);

    // Before "0060" the flag is ignored: what follows the header words is the image.
    const Bytes badExtended = {0, 0, 0, 8, 0x7F, 0xC0, 0, 0, 0xF0, 0, 0, 0};
    ASSERT_TRUE(bReadTexture(FileOf(content_builder::kG1TVersion0050, word0, word1, badExtended), 0, ~0u, &info,
                             &after));
    EXPECT_EQ(after, 28u + 4u + 8u);
    // The same info was used for the reads above, so zero here shows that the reader sets the
    // defaults itself and does not leave old values standing.
    EXPECT_EQ(info.fLodBias, 0.0f);
    EXPECT_EQ(info.uiSmallestMip, 0u);
}

// An attribute record: id, word count, last flag, the words.
void AppendRecord(Bytes& out, uint16_t id, uint8_t words, uint8_t last)
{
    // The id is big-endian. The count covers only the words after this four-byte header, so a
    // record takes 4 + 4 * words bytes.
    out.push_back(static_cast<uint8_t>(id >> 8));
    out.push_back(static_cast<uint8_t>(id));
    out.push_back(words);
    out.push_back(last);
    out.resize(out.size() + 4u * words, 0xEE);
}

TEST(G1THeaderTest, AttributeRecordsFormOneChainPerTexture)
{
    // The records take 12, 4 and 8 bytes and so start at 0, 12 and 16 in a block of 24. The flag
    // is the fourth byte of a record, hence the "+ 3" in the checks.
    Bytes block;
    AppendRecord(block, 1, 2, 1);
    AppendRecord(block, 2, 0, 1);
    AppendRecord(block, 3, 1, 0);
    // The cursor is a byte offset that carries over from call to call, so textures must be chained
    // in file order.
    uint32_t cursor = 0;
    uint8_t* first = nullptr;
    // The first texture takes two records: the flag moves to its second.
    ASSERT_TRUE(ovra::bChainG1TAttributes(block.data(), static_cast<uint32_t>(block.size()), 2, &cursor, &first));
    EXPECT_EQ(first, block.data());
    // This record came with the flag set, and it has to be cleared or the chain would end before
    // its second record.
    EXPECT_EQ(block[3], 0);
    EXPECT_EQ(block[12 + 3], 1);
    EXPECT_EQ(cursor, 16u);
    // A texture without records gets no chain and leaves the cursor.
    ASSERT_TRUE(ovra::bChainG1TAttributes(block.data(), static_cast<uint32_t>(block.size()), 0, &cursor, &first));
    // The pointer still held the first texture's chain, so null shows that the call writes it even
    // when there is nothing to chain.
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(cursor, 16u);
    // The last record is flagged whatever the file said.
    ASSERT_TRUE(ovra::bChainG1TAttributes(block.data(), static_cast<uint32_t>(block.size()), 1, &cursor, &first));
    EXPECT_EQ(first, block.data() + 16);
    EXPECT_EQ(block[16 + 3], 1);
    EXPECT_EQ(cursor, static_cast<uint32_t>(block.size()));
    // No record left for a further texture.
    EXPECT_FALSE(ovra::bChainG1TAttributes(block.data(), static_cast<uint32_t>(block.size()), 1, &cursor, &first));

    // A record whose words run past the block, and one whose header does.
    cursor = 0;
    // The first record needs 12 bytes and the stated size is 11. The vector itself is longer, so
    // only the size argument can cause the refusal.
    EXPECT_FALSE(ovra::bChainG1TAttributes(block.data(), 11, 1, &cursor, &first));
    cursor = 0;
    // The first record fits in 15 bytes, but only three are left after it, fewer than a record
    // header. The cursor is set back to zero beforehand so that the result does not depend on
    // where a refused call leaves it.
    EXPECT_FALSE(ovra::bChainG1TAttributes(block.data(), 15, 2, &cursor, &first));
}

}  // namespace g1t_header_test
