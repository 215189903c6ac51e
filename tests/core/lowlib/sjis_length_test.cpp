// Shift-JIS lengths: escape sequences, line counting and strings that end inside a sequence.
#include "core/lowlib/sjis_string.h"
#include "sjis_test_buffer.h"

#include <gtest/gtest.h>

using sjis_test::CExactText;

namespace {

struct SLenCase {
    const char* text;
    uint32_t expected;
};

TEST(SjisLength, PlainLengthAndNull)
{
    EXPECT_EQ(uiStrLen(nullptr), 0u);
    EXPECT_EQ(uiStrLen(""), 0u);
    EXPECT_EQ(uiStrLen("a\x82\xa0" "b"), 4u);
}

TEST(SjisLength, Len_2SkipsSequencesAfterTheFirstByte)
{
    const SLenCase cases[] = {
        {"", 0},
        {"abc", 3},
        {"a\x1b[xb", 2},          // ESC [ x is three bytes
        {"a\x1b[1xb", 2},         // ESC [ d x: four bytes
        {"a\x1b[12xb", 3},        // ESC [ d d x: four bytes skipped, the final x counts
        {"\x1b[1xab", 6},         // the first byte counts even as ESC; the rest are plain bytes
        {"a\x1b" "Ab", 3},        // ESC and a byte other than [ count as one
        {"\x82\xa0\x1b[1x", 2},   // a double-byte character counts as two bytes
        // Strings ending inside a sequence stop at the terminator.
        {"a\x1b", 2},
        {"a\x1b[", 1},
        {"a\x1b[1", 1},
        {"\x1b", 1},
    };
    for (const SLenCase& c : cases) {
        CExactText t(c.text);
        EXPECT_EQ(uiStrLen_2(t.get()), c.expected) << "text \"" << c.text << "\"";
    }
    EXPECT_EQ(uiStrLen_2(nullptr), 0u);
}

TEST(SjisLength, Len3CountsTheFirstLine)
{
    const SLenCase cases[] = {
        {"AB\nCD", 2},
        {"\nAB", 0},
        {"a\x1b[1xb", 2},         // ESC [ b x: four bytes
        {"a\x1b[12xb", 2},        // otherwise five bytes
        {"\x1b[1xab\ncd", 2},     // no special first byte here
        {"a\x1b" "Zb", 3},
        {"a\x1b", 2},
        {"a\x1b[", 1},
        {"a\x1b[1", 1},
        {"a\x1b[12", 1},
    };
    for (const SLenCase& c : cases) {
        CExactText t(c.text);
        EXPECT_EQ(uiStrLen3(t.get()), c.expected) << "text \"" << c.text << "\"";
    }
    EXPECT_EQ(uiStrLen3(nullptr), 0u);
}

TEST(SjisLength, Len2WidestLineAndLineCount)
{
    struct SCase {
        const char* text;
        uint32_t wrap;
        uint32_t widest;
        uint32_t lines;
    };
    const SCase cases[] = {
        {"abc\nde", 10, 3, 2},
        {"abcdef", 4, 4, 2},
        {"abcd", 4, 4, 1},        // the line ends at the wrap; no empty last line
        {"", 10, 0, 0},
        {"ab\n", 10, 2, 1},
        {"abc\r\nde", 10, 3, 2},  // CR LF is one line end
        {"abc\rde", 10, 3, 2},
        {"a\x1b[1xb", 10, 2, 1},  // sequences add no width
        {"a\x1b" "bc", 10, 3, 1},  // a lone ESC adds nothing, the next byte counts
        {"\n", 0, 0, 2},          // with no wrap a line end counts twice
        {"ab", 0, 1, 2},          // ...and every byte ends a line
        {"ab\x1b", 10, 2, 1},
        {"ab\x1b[", 10, 2, 1},
    };
    for (const SCase& c : cases) {
        CExactText t(c.text);
        uint32_t lines = 0xDEAD;
        EXPECT_EQ(uiStrLen2(&lines, t.get(), c.wrap), c.widest) << "text \"" << c.text << "\" wrap " << c.wrap;
        EXPECT_EQ(lines, c.lines) << "text \"" << c.text << "\" wrap " << c.wrap;
    }
}

}  // namespace
