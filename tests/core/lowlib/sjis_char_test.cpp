// Shift-JIS character helpers, the number parser and the hiragana to half-width katakana table.
#include "core/lowlib/sjis_string.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>

namespace {

TEST(SjisChar, LeadBytes)
{
    const struct {
        uint32_t c;
        bool lead;
    } cases[] = {
        {0x80, false}, {0x81, true},  {0x9F, true},  {0xA0, false}, {0xDF, false},
        {0xE0, true},  {0xFC, true},  {0xFD, false}, {0x41, false}, {0x1281, true},  // only the low byte
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isKanji(c.c), c.lead) << std::hex << c.c;
    }
}

TEST(SjisChar, SjisToJis)
{
    const struct {
        uint16_t sjis;
        uint16_t jis;
    } cases[] = {
        {0x82A0, 0x2422}, {0x8140, 0x2121}, {0x889F, 0x3021},
        {0xE040, 0x5F21}, {0x9FFC, 0x5E7E}, {0x8180, 0x2160},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(wSJIStoJIS(c.sjis), c.jis) << std::hex << c.sjis;
    }
}

TEST(SjisChar, StepBackByLeadByteParity)
{
    const char text[] = "\x82\xa0" "A";
    EXPECT_EQ(szStrDec(text, text + 2), text);
    EXPECT_EQ(szStrDec(text, text + 3), text + 2);
    EXPECT_EQ(szStrDec(text, text + 1), text);

    const char trailInLeadRange[] = "\x82\x81" "A";  // 0x81 is the trail byte here
    EXPECT_EQ(szStrDec(trailInLeadRange, trailInLeadRange + 3), trailInLeadRange + 2);
    EXPECT_EQ(szStrDec(trailInLeadRange, trailInLeadRange + 2), trailInLeadRange);

    const char single[] = "ab";
    EXPECT_EQ(szStrDec(single, single + 2), single + 1);

    EXPECT_EQ(szStrDec(nullptr, text + 1), nullptr);
    EXPECT_EQ(szStrDec(text, nullptr), nullptr);
    EXPECT_EQ(szStrDec(text, text), nullptr);
    EXPECT_EQ(szStrDec(text + 2, text), nullptr);
}

TEST(SjisNumber, Atoi2)
{
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"0x1F", 31},  {"0X1f", 31}, {"017", 15},  {"-12", -12}, {"+12", 12},
        {"0", 0},      {"", 0},      {"1a", 20},   {"09", 9},     // no digit is rejected
        {"-0x10", -3310},            // after a sign the base stays 10 and x is a digit of value 33
        {"2147483648", INT_MIN},     // wraps
        {"-2147483648", INT_MIN},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(atoi2(c.text), c.value) << c.text;
    }
    EXPECT_EQ(atoi2(nullptr), 0);
}

TEST(SjisKana, ZenkakuToHankakuCorners)
{
    const struct {
        uint16_t code;
        uint32_t half;
    } cases[] = {
        {0x829E, 0},    {0x829F, 0xA7}, {0x82A0, 0xB1}, {0x82AA, 0},    {0x82C1, 0xAF},
        {0x82C2, 0xC2}, {0x82CF, 0},    {0x82DB, 0},    {0x82DC, 0xCF}, {0x82E1, 0xAC},
        {0x82EC, 0xDC}, {0x82ED, 0xDC}, {0x82EE, 0},    {0x82EF, 0},    {0x82F0, 0xA6},
        {0x82F1, 0xDD}, {0x82F2, 0},    {0x82F3, 0},    {0x0000, 0},    {0xFFFF, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CZenkakuHankaku::Zenkaku2Hankaku(c.code), c.half) << std::hex << c.code;
    }
}

TEST(SjisKana, ZenkakuToHankakuCoversEveryKanaOnceInOrder)
{
    // Every half-width kana 0xA6-0xDD except the long-vowel sign comes out once (wa twice, for the
    // small and the plain form), and the full-size kana come out in table order.
    std::map<uint32_t, int> seen;
    uint32_t lastFullSize = 0;
    for (uint32_t code = 0x829F; code <= 0x82F2; ++code) {
        const uint32_t half = CZenkakuHankaku::Zenkaku2Hankaku(static_cast<uint16_t>(code));
        if (half == 0) {
            continue;
        }
        ++seen[half];
        if (half >= 0xB1) {
            EXPECT_GE(half, lastFullSize) << std::hex << code;
            lastFullSize = half;
        }
    }
    EXPECT_EQ(seen.size(), 55u);
    for (uint32_t half = 0xA6; half <= 0xDD; ++half) {
        const int expected = (half == 0xB0) ? 0 : (half == 0xDC ? 2 : 1);
        EXPECT_EQ(seen[half], expected) << std::hex << half;
    }
}

}  // namespace
