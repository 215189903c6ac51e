// Shift-JIS and UTF-16: every character of the conversion table both ways with the fixed codes, the
// missing-character marks, and the string conversions' length rule that keeps room for the
// terminator or refuses.
#include "ui/framework/sjis_unicode.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace sjis_unicode_test {

struct SPair {
    uint16_t wSJIS;
    uint16_t wUnicode;
};

// The table as generated from the cp932 codec.
const std::vector<SPair>& CodecPairs()
{
    static const std::vector<SPair> pairs = {
#include "sjis_unicode_table.inc"
    };
    return pairs;
}

// The codes tested before the table, both ways.
const std::map<uint16_t, uint16_t> kFixedToUnicode = {
    {0x5C, 0x00A5},   {0x7E, 0x203E},   {0x815F, 0x005C}, {0x8160, 0x301C}, {0x8161, 0x2016},
    {0x817C, 0x2212}, {0x8191, 0x00A2}, {0x8192, 0x00A3}, {0x81CA, 0x00AC},
};
const std::map<uint16_t, uint16_t> kFixedToSJIS = {
    {0x005C, 0x815F}, {0xFF3C, 0x815F}, {0x007E, 0x7E},   {0x203E, 0x7E},   {0x00A2, 0x8191},
    {0xFFE0, 0x8191}, {0x00A3, 0x8192}, {0xFFE1, 0x8192}, {0x00A5, 0x5C},   {0x00AC, 0x81CA},
    {0xFFE2, 0x81CA}, {0x2016, 0x8161}, {0x2225, 0x8161}, {0x2212, 0x817C}, {0xFF0D, 0x817C},
    {0x301C, 0x8160}, {0xFF5E, 0x8160},
};

TEST(SjisUnicodeTable, HoldsTheKatakanaAndTwoByteCodesOutsideTheExcludedRangesInOrder)
{
    const std::vector<SPair>& pairs = CodecPairs();
    ASSERT_EQ(pairs.size(), 7385u);
    uint32_t singles = 0;
    for (size_t i = 0; i < pairs.size(); ++i) {
        const uint16_t c = pairs[i].wSJIS;
        if (i > 0) {
            EXPECT_LT(pairs[i - 1].wSJIS, c);
        }
        singles += c <= 0xFFu ? 1u : 0u;
        EXPECT_FALSE((c >= 0xED40 && c <= 0xEEFC) || (c >= 0xF040 && c <= 0xF9FC) || (c >= 0xFA40 && c <= 0xFA5B))
            << std::hex << c;
    }
    EXPECT_EQ(singles, 0xDFu - 0xA1u + 1u);
    EXPECT_EQ(pairs.front().wSJIS, 0xA1);
    EXPECT_EQ(pairs.back().wSJIS, 0xFC4B);
}

// Every 16-bit value: the fixed codes, ASCII as itself, the table's unit, or the black square.
TEST(SjisUnicodeTable, EveryCodeConvertsToItsUnit)
{
    std::map<uint16_t, uint16_t> table;
    for (const SPair& p : CodecPairs()) {
        table.emplace(p.wSJIS, p.wUnicode);
    }
    for (uint32_t c = 0; c <= 0xFFFFu; ++c) {
        const auto code = static_cast<uint16_t>(c);
        uint16_t expected = 0x25A0;
        if (auto fixed = kFixedToUnicode.find(code); fixed != kFixedToUnicode.end()) {
            expected = fixed->second;
        } else if (code < 0x80u) {
            expected = code;
        } else if (auto pair = table.find(code); pair != table.end()) {
            expected = pair->second;
        }
        ASSERT_EQ(SJISToUnicode(code), expected) << std::hex << c;
    }
}

// Every 16-bit unit: the fixed units, ASCII as itself, the lowest code holding the unit, or 0x81A1.
TEST(SjisUnicodeTable, EveryUnitConvertsToItsLowestCode)
{
    std::map<uint16_t, uint16_t> lowest;
    for (const SPair& p : CodecPairs()) {
        lowest.emplace(p.wUnicode, p.wSJIS);  // pairs run in code order: the first one stays
    }
    for (uint32_t u = 0; u <= 0xFFFFu; ++u) {
        const auto unit = static_cast<uint16_t>(u);
        uint16_t expected = 0x81A1;
        if (auto fixed = kFixedToSJIS.find(unit); fixed != kFixedToSJIS.end()) {
            expected = fixed->second;
        } else if (unit < 0x80u) {
            expected = unit;
        } else if (auto pair = lowest.find(unit); pair != lowest.end()) {
            expected = pair->second;
        }
        ASSERT_EQ(UnicodeToSJIS(unit), expected) << std::hex << u;
    }
}

TEST(SjisUnicode, NamedCharactersAndMarks)
{
    const struct {
        uint16_t wCode;
        uint16_t wUnit;
        uint16_t wBack;  // UnicodeToSJIS(wUnit)
    } cases[] = {
        {0x41, 0x41, 0x41},
        {0x5C, 0x00A5, 0x5C},          // yen sign both ways
        {0x7E, 0x203E, 0x7E},          // tilde comes back as itself
        {0x815F, 0x005C, 0x815F},      // an ASCII backslash becomes the full-width reverse solidus
        {0xB1, 0xFF71, 0xB1},          // half-width katakana
        {0x82A0, 0x3042, 0x82A0},      // hiragana a
        {0x81A1, 0x25A0, 0x81A1},      // the black square is the mark for a missing character
        {0x879C, 0x222A, 0x81BE},      // union: held twice, back to the lower code
        {0x8754, 0x2160, 0x8754},      // NEC special character
        {0xFA5C, 0x7E8A, 0xFA5C},      // first IBM extension held
        {0xF040, 0x25A0, 0x81A1},      // user-defined area: missing
        {0xED40, 0x25A0, 0x81A1},      // NEC-selected IBM extension: missing
        {0x80, 0x25A0, 0x81A1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wCode);
        EXPECT_EQ(SJISToUnicode(c.wCode), c.wUnit);
        EXPECT_EQ(UnicodeToSJIS(c.wUnit), c.wBack);
    }
    EXPECT_EQ(UnicodeToSJIS(0xD83D), 0x81A1);  // either half of a surrogate pair is missing
    EXPECT_EQ(UnicodeToSJIS(0xDE00), 0x81A1);
}

TEST(SjisUnicode, AShiftJISStringFitsOnlyWithRoomForItsTerminator)
{
    const struct {
        const char* pcText;
        uint32_t n;
        int32_t nResult;
        std::u16string strOut;
    } cases[] = {
        {"ab", 4, 3, u"ab"},
        {"abc", 4, -1, u""},  // exactly filling n is refused
        {"a\x82\xA0" "b", 4, -1, u""},
        {"a\x82\xA0" "b", 5, 4, u"a\u3042b"},
        {"a\x81\x5F" "b", 8, 4, u"a\\b"},
        {"a\x81", 8, 2, u"a"},  // a lead byte before the terminator ends the text
        {"\x81", 8, 1, u""},
        {"", 1, -1, u""},
        {"", 2, 1, u""},
        {"\xB1\xDF", 8, 3, u"\uFF71\uFF9F"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pcText);
        std::vector<char16_t> out(c.n + 1u, u'#');
        ASSERT_EQ(SJIS2Unicode(out.data(), c.n, c.pcText), c.nResult);
        if (c.nResult > 0) {
            EXPECT_EQ(std::u16string(out.data()), c.strOut);
        }
        EXPECT_EQ(out[c.n], u'#');  // never beyond n units
    }
    char16_t out[8];
    EXPECT_EQ(SJIS2Unicode(nullptr, 8, "a"), -1);
    EXPECT_EQ(SJIS2Unicode(out, 8, nullptr), -1);
    EXPECT_EQ(SJIS2Unicode(out, 0, "a"), -1);
}

TEST(SjisUnicode, AUnicodeStringFitsOnlyWithRoomForItsTerminator)
{
    const struct {
        const char16_t* pcText;
        uint32_t n;
        int32_t nResult;
        std::string strOut;
    } cases[] = {
        {u"ab", 4, 3, "ab"},
        {u"abc", 4, -1, ""},
        {u"a\u3042", 4, -1, ""},  // three bytes into four: no room for the terminator
        {u"a\u3042", 5, 4, "a\x82\xA0"},
        {u"\u3042\u3042", 4, -1, ""},  // the second character does not fit whole
        {u"\\~\u00A5", 8, 5, "\x81\x5F~\\"},
        {u"\U0001F600", 8, 5, "\x81\xA1\x81\xA1"},  // both surrogates are missing characters
        {u"", 1, -1, ""},
        {u"", 2, 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        std::vector<char> out(c.n + 1u, '#');
        ASSERT_EQ(Unicode2SJIS(out.data(), c.n, c.pcText), c.nResult);
        if (c.nResult > 0) {
            EXPECT_EQ(std::string(out.data()), c.strOut);
        }
        EXPECT_EQ(out[c.n], '#');
    }
    char out[8];
    EXPECT_EQ(Unicode2SJIS(nullptr, 8, u"a"), -1);
    EXPECT_EQ(Unicode2SJIS(out, 8, nullptr), -1);
    EXPECT_EQ(Unicode2SJIS(out, 0, u"a"), -1);
}

}  // namespace sjis_unicode_test
