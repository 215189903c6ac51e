// Shift-JIS to UTF-16: the fixed codes, half-width katakana, two-byte codes, and the length rule
// that leaves room for the terminator or refuses.
#include "ui/framework/sjis_unicode.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(SjisUnicode, CharactersConvertByTheFixedCodesFirst)
{
    const struct {
        uint16_t wCode;
        uint16_t wUnit;
    } cases[] = {
        {0x41, 0x41},     {0x5C, 0x00A5},   {0x7E, 0x203E},   {0x815F, 0x005C}, {0x8160, 0x301C},
        {0x817C, 0x2212}, {0x81CA, 0x00AC}, {0xA1, 0xFF61},   {0xB1, 0xFF71},   {0xDF, 0xFF9F},
        {0xF040, 0x25A0}, {0x80, 0x25A0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wCode);
        EXPECT_EQ(SJISToUnicode(c.wCode), c.wUnit);
    }
}

TEST(SjisUnicode, AStringFitsOnlyWithRoomForItsTerminator)
{
    char16_t out[8];
    EXPECT_EQ(SJIS2Unicode(out, 4, "ab"), 3);
    EXPECT_EQ(std::u16string(out), u"ab");
    EXPECT_EQ(SJIS2Unicode(out, 4, "abc"), -1);
    // A two-byte character is one unit; a lead byte just before the end ends the text.
    EXPECT_EQ(SJIS2Unicode(out, 8, "a\x81\x5F" "b"), 4);
    EXPECT_EQ(std::u16string(out), u"a\\b");
    EXPECT_EQ(SJIS2Unicode(out, 8, "a\x81"), 2);
    EXPECT_EQ(std::u16string(out), u"a");
    EXPECT_EQ(SJIS2Unicode(out, 8, ""), 1);
    EXPECT_EQ(out[0], 0);
    EXPECT_EQ(SJIS2Unicode(nullptr, 8, "a"), -1);
    EXPECT_EQ(SJIS2Unicode(out, 8, nullptr), -1);
    EXPECT_EQ(SJIS2Unicode(out, 0, "a"), -1);
}

}  // namespace
