// The sample tables' claims held against their boxes and the file before the demultiplexer indexes
// them: a movie as written passes, and one in fragments; a count its box has no room for, samples of
// one size whose bytes pass the file's end, or fragments with a track that has no id, are refused; a
// movie box cut short, a file of unknown length or a track without its header outside fragments is
// left to the demultiplexer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/mp4/mp4_sample_tables.h"

namespace mp4_sample_tables_test {
namespace {

std::vector<uint8_t> Movie(const char* name)
{
    std::ifstream in(std::string(QUOR_MOVIE_SEED_DIR) + "/" + name, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// The offset of the first box of type's payload (past its 8-byte header).
size_t nPayload(const std::vector<uint8_t>& file, const char* type)
{
    const auto at = std::search(file.begin(), file.end(), type, type + 4);
    EXPECT_NE(at, file.end()) << type;
    return static_cast<size_t>(at - file.begin()) + 4;
}

void SetBe32(std::vector<uint8_t>& file, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i) {
        file[at + i] = static_cast<uint8_t>(value >> (24 - 8 * i));
    }
}

bool bFits(const std::vector<uint8_t>& file, uint64_t size)
{
    return mp4_sample_tables::bSampleTablesFit(
        [&file](uint64_t offset, uint32_t length, uint8_t* out) {
            if (offset > file.size() || length > file.size() - offset) {
                return false;
            }
            std::memcpy(out, file.data() + offset, length);
            return true;
        },
        size);
}

TEST(Mp4SampleTables, ClaimsPastTheirBoxOrTheFileAreRefusedBeforeTheIndex)
{
    const std::vector<uint8_t> movie = Movie("audio_not_mp4a");
    const std::vector<uint8_t> fragmented = Movie("fragmented_cut_short");
    ASSERT_GT(movie.size(), 1000u);
    ASSERT_GT(fragmented.size(), 1000u);
    struct SCase {
        const char* pszName;
        bool bFragmented;
        const char* pszBox;
        size_t nField;  // the word's offset in the box's payload
        uint32_t uiValue;
        bool bKnownSize;
        bool bFits;
    };
    const SCase kCases[] = {
        {"as written", false, "stsz", 8, 0, true, true},
        {"sample sizes: a count past the box", false, "stsz", 8, 0x00FFFFFFu, true, false},
        {"chunk offsets: a count past the box", false, "stco", 4, 1000, true, false},
        {"sample times: a count past the box", false, "stts", 4, 0x7FFFFFFFu, true, false},
        {"chunks: a count past the box", false, "stsc", 4, 64, true, false},
        {"sync samples: a count past the box", false, "stss", 4, 2, true, false},
        {"one size for every sample, their bytes past the file", false, "stsz", 4, 1u << 20, true, false},
        {"the same, the file's length unknown", false, "stsz", 4, 1u << 20, false, true},
        {"the movie box longer than the file", false, "moov", 0, 0, true, true},
        {"a fragment as written", true, "trun", 4, 0, true, true},
        {"a fragment's run: a count past the box", true, "trun", 4, 0x01000000u, true, false},
        {"fragments, a track without its header", true, "tkhd", 0, 0, true, false},
        {"fragments, a track id of 2^31 or more", true, "tkhd", 12, 0x80000001u, true, false},
        {"no fragments, a track without its header", false, "tkhd", 0, 0, true, true},
    };
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.pszName);
        std::vector<uint8_t> file = c.bFragmented ? fragmented : movie;
        const size_t payload = nPayload(file, c.pszBox);
        if (std::string(c.pszBox) == "tkhd" && c.uiValue == 0) {
            file[payload - 4] = 'x';  // the header's type renamed: the track has none
        } else if (std::string(c.pszBox) == "moov") {
            SetBe32(file, payload - 8, static_cast<uint32_t>(file.size()) * 2);
        } else if (c.uiValue != 0) {
            SetBe32(file, payload + c.nField, c.uiValue);
        }
        EXPECT_EQ(bFits(file, c.bKnownSize ? file.size() : 0), c.bFits);
    }
}

}  // namespace
}  // namespace mp4_sample_tables_test
