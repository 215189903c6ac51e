// Line breaking with kinsoku, the escape and link codes it keeps across breaks, its destination
// bound, and pages of lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "text/msg_source_fixture.h"
#include "text/msg_text_util.h"

namespace msg_text_util_test {

using msg_test::Sjis;

// The buffer starts full of '?' instead of zeroes, so the expected text comes back only if
// ConvertAutoLFString writes its own terminator, also for an empty source and for width 0.
std::string Convert(const std::string& src, int32_t width, int32_t maxLines, EKinsokuType rule, int32_t* lines,
                    uint32_t size = 1024)
{
    std::vector<char> dst(size, '?');
    *lines = ConvertAutoLFString(dst.data(), size, src.c_str(), width, maxLines, rule);
    return dst.data();
}

TEST(ConvertAutoLF, BreaksLinesByTheRules)
{
    // Width counts columns: a double-byte character takes two and a single byte one, so width 4
    // holds two kana. A line limit of 0 means no limit, and a count of 0 lines goes with an empty
    // result.
    struct SCase {
        const char* pszName;
        std::string src;
        int32_t nWidth;
        int32_t nMaxLines;
        EKinsokuType eRule;
        std::string expected;
        int32_t nLines;
    };
    // Codes take no columns: "abc" still fits width 3 after this one. The code in force is written
    // again after the line feed, so each line carries its own colour.
    const std::string red = "\x1b[12x";
    const std::string link = "\x1c[\x1cI00000042";
    // KINSOKU_HANG leaves a full stop past the width, while KINSOKU_MOVE takes the character
    // before it down as well. In half mode a katakana takes one column instead of two, and a
    // half-width kana shares one column with its voiced mark, so four bytes fill width 2. An
    // escape with three digits is no code: its escape byte, bracket and first two digits use up
    // width 4.
    const SCase cases[] = {
        {"plain", Sjis("あいう"), 4, 0, KINSOKU_NONE, Sjis("あい\nう"), 2},
        {"single bytes", "abcdefg", 3, 0, KINSOKU_HANG, "abc\ndef\ng", 3},
        {"full stop hangs", Sjis("あい。"), 4, 0, KINSOKU_HANG, Sjis("あい。"), 1},
        {"full stop without rule", Sjis("あい。"), 4, 0, KINSOKU_NONE, Sjis("あい\n。"), 2},
        {"opening bracket moves", Sjis("あ「い"), 4, 0, KINSOKU_HANG, Sjis("あ\n「い"), 2},
        {"rule 2 takes the one before", Sjis("あい。"), 4, 0, KINSOKU_MOVE, Sjis("あ\nい。"), 2},
        {"rule 2 bracket", Sjis("あ「い"), 4, 0, KINSOKU_MOVE, Sjis("あ\n「い"), 2},
        {"last line", Sjis("あいう"), 4, 1, KINSOKU_NONE, Sjis("あい"), 1},
        {"last line before the previous", Sjis("あ「い"), 4, 1, KINSOKU_HANG, Sjis("あ"), 1},
        {"line feed after a bracket", Sjis("あ「\nい"), 8, 0, KINSOKU_HANG, Sjis("あ\n「い"), 2},
        {"line feed", "ab\ncd", 8, 0, KINSOKU_NONE, "ab\ncd", 2},
        {"colour reopened", red + "abcd\x1b[0xef", 3, 0, KINSOKU_NONE, red + "abc\n" + red + "d\x1b[0xef", 2},
        {"three digits are characters", "\x1b[123xab", 4, 0, KINSOKU_NONE, "\x1b[12\n3xab", 2},
        {"link closed and reopened", "a" + link + "bcd\x1c]e", 3, 0, KINSOKU_NONE,
         "a" + link + "bc\x1c]\n" + link + "d\x1c]e", 2},
        {"half-width katakana in half mode", "\x1b[h" + Sjis("アイウエ") + "\x1b[z", 2, 0, KINSOKU_NONE,
         "\x1b[h" + Sjis("アイ\nウエ") + "\x1b[z", 2},
        {"voiced half-width kana", "\xB6\xDE\xB7\xDE\xB8\xDE", 2, 0, KINSOKU_NONE, "\xB6\xDE\xB7\xDE\n\xB8\xDE", 2},
        {"width 0", "abc", 0, 0, KINSOKU_NONE, "", 0},
        {"empty", "", 4, 0, KINSOKU_NONE, "", 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        int32_t lines = -1;
        EXPECT_EQ(Convert(c.src, c.nWidth, c.nMaxLines, c.eRule, &lines), c.expected);
        EXPECT_EQ(lines, c.nLines);
    }
}

// A full destination ends the copy at a whole character with the lines so far.
TEST(ConvertAutoLF, StopsWhenTheDestinationIsFull)
{
    // Ten double-byte characters at two a line make 20 bytes and four line feeds, 24 in all. Sizes
    // 1 to 24 therefore cut the text and 25 to 30 hold it with its terminator.
    const std::string src = Sjis("あいうえおかきくけこ");
    for (uint32_t size = 1; size <= 30; ++size) {
        SCOPED_TRACE(size);
        // The eight bytes after size are guards: the function is told of size alone, so the first
        // of them must keep its '#'.
        std::vector<char> dst(size + 8, '#');
        const int32_t lines = ConvertAutoLFString(dst.data(), size, src.c_str(), 4, 0, KINSOKU_HANG);
        const std::string made = dst.data();
        EXPECT_LT(made.size(), size);
        EXPECT_EQ(dst[size], '#');  // nothing past the size
        const std::string full = Sjis("あい\nうえ\nおか\nきく\nけこ");
        EXPECT_EQ(made, full.substr(0, made.size()));
        // Counting bytes is enough, as no Shift-JIS trail byte equals a line feed. At size 1 the
        // text is empty and the count is still 1, unlike the 0 lines of width 0.
        EXPECT_EQ(lines, static_cast<int32_t>(std::count(made.begin(), made.end(), '\n')) + 1);
    }
}

TEST(EscapeCodes, RecogniseColourHalfWidthAndLinks)
{
    // "keep" and -1 are the values set before the call, so a row expecting them says that the
    // output stays untouched. A colour reset empties the code, leaving nothing to reopen on a
    // later line. The unknown letter g answers false but still gives its length 3; the other
    // refused rows give 0.
    struct SCase {
        const char* pszText;
        bool bResult;
        const char* pszCode;
        int32_t nHalf;
        int32_t nLength;
    };
    const SCase cases[] = {
        {"\x1b[12xA", true, "\x1b[12x", -1, 5},
        {"\x1b[0x", true, "", -1, 4},
        {"\x1b[x", true, "", -1, 3},
        {"\x1b[d", true, "", -1, 3},
        {"\x1b[h", true, "keep", 1, 3},
        {"\x1b[z", true, "keep", 0, 3},
        {"\x1b[g", false, "keep", -1, 3},
        {"\x1b[123x", false, "keep", -1, 0},
        {"\x1b[1q", false, "keep", -1, 0},
        {"\x1b(1x", false, "keep", -1, 0},
    };
    for (const SCase& c : cases) {
        // Skips the escape byte, which would not print in the trace.
        SCOPED_TRACE(c.pszText + 1);
        char code[kEscapeCodeSize] = "keep";
        int32_t half = -1;
        int32_t length = -1;
        EXPECT_EQ(CheckEscapeCode(c.pszText, code, &half, &length), c.bResult);
        EXPECT_STREQ(code, c.pszCode);
        EXPECT_EQ(half, c.nHalf);
        EXPECT_EQ(length, c.nLength);
    }
    char code[kLinkCodeSize] = "old";
    int32_t length = 0;
    EXPECT_TRUE(CheckLinkPopCode("\x1c[\x1cI00000123AB", code, &length));
    // Two bytes of opening, two of \x1cI and eight digits make 12; the AB after them is not part
    // of the link.
    EXPECT_EQ(length, 12);
    EXPECT_STREQ(code, "\x1c[\x1cI00000123");
    EXPECT_TRUE(CheckLinkPopCode("\x1d[7x", code, &length));
    EXPECT_EQ(length, 3);
    EXPECT_STREQ(code, "\x1d[7");
    // A closing code counts as a link code too, and it empties the stored one so that no link is
    // reopened after a break.
    EXPECT_TRUE(CheckLinkPopCode("\x1c]", code, &length));
    EXPECT_EQ(length, 2);
    EXPECT_STREQ(code, "");
    EXPECT_FALSE(CheckLinkPopCode("\x1c[", code, &length));
    // The literal is split because A is a hex digit and would otherwise be read as part of the
    // \x1c escape.
    EXPECT_FALSE(CheckLinkPopCode("\x1c" "A", code, &length));
}

TEST(KinsokuLists, HeadAndTailCharacters)
{
    for (const char* head : {".", ")", "。", "、", "」", "》", "≫"}) {
        const std::string s = Sjis(head);
        EXPECT_TRUE(IsLineHeadKinsokuString(reinterpret_cast<const uint8_t*>(s.c_str()))) << head;
        EXPECT_FALSE(IsLineTailKinsokuString(reinterpret_cast<const uint8_t*>(s.c_str()))) << head;
    }
    for (const char* tail : {"(", "[", "「", "《", "≪", "【"}) {
        const std::string s = Sjis(tail);
        EXPECT_TRUE(IsLineTailKinsokuString(reinterpret_cast<const uint8_t*>(s.c_str()))) << tail;
        EXPECT_FALSE(IsLineHeadKinsokuString(reinterpret_cast<const uint8_t*>(s.c_str()))) << tail;
    }
    // These may stand at either end of a line. The empty string hands over a pointer to its
    // terminator, which must match neither list.
    for (const char* other : {"a", "あ", "ー", ""}) {
        const std::string s = Sjis(other);
        EXPECT_FALSE(IsLineHeadKinsokuString(reinterpret_cast<const uint8_t*>(s.c_str()))) << other;
        EXPECT_FALSE(IsLineTailKinsokuString(reinterpret_cast<const uint8_t*>(s.c_str()))) << other;
    }
}

TEST(PageString, CopiesOnePageOfLines)
{
    struct SCase {
        int32_t nPage;
        int32_t nLines;
        std::string expected;
    };
    const std::string src = Sjis("一\n二\n三\n四\n五");
    const SCase cases[] = {{0, 1, Sjis("一")},         {1, 1, Sjis("二")}, {1, 2, Sjis("三\n四")},
                           {2, 2, Sjis("五")},         {3, 2, ""},         {0, 9, src}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.nPage) + "/" + std::to_string(c.nLines));
        char dst[64] = "x";
        EXPECT_TRUE(GetPageString(dst, sizeof(dst), src.c_str(), c.nPage, c.nLines));
        EXPECT_EQ(std::string(dst), c.expected);
    }
    char dst[64] = "x";
    EXPECT_FALSE(GetPageString(dst, sizeof(dst), nullptr, 0, 1));
    EXPECT_FALSE(GetPageString(dst, sizeof(dst), src.c_str(), -1, 1));
    EXPECT_FALSE(GetPageString(dst, sizeof(dst), src.c_str(), 0, 0));
    // The page needs five bytes and a terminator. Three bytes would hold the first character and
    // its line feed, yet the feed is dropped along with the line it leads to.
    char small[4];
    EXPECT_TRUE(GetPageString(small, sizeof(small), src.c_str(), 1, 2));
    EXPECT_EQ(std::string(small), Sjis("三"));  // no room for the second line
}

}  // namespace msg_text_util_test
