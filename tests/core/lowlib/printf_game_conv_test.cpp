// The formatter's Japanese display conversions: full-width decimal, money, units of ten thousand and
// kanji numerals, with their corner values.
#include "core/lowlib/printf_game_conv.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "core/lowlib/printf_test_util.h"

namespace {

struct SCase {
    const char* format;
    int32_t value;
    const char* expected;
};

void ExpectCases(const SCase* cases, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        EXPECT_EQ(FormatText(cases[i].format, cases[i].value), cases[i].expected)
            << "format: " << cases[i].format << " value " << cases[i].value;
    }
}

TEST(PrintfGameConv, FullWidthDecimal)
{
    const SCase kCases[] = {
        {"%w", 12, W_1 W_2},
        {"%w", 0, W_0},
        {"%w", -1, W_4 W_2 W_9 W_4 W_9 W_6 W_7 W_2 W_9 W_5},
        // The plus sign applies to every value, 0 included.
        {"%+w", 0, W_PLUS W_0},
        {"% w", 5, "  " W_5},
        {"%+ w", 5, W_PLUS W_5},
        {"%#w", 5, W_5},
        // Width and precision count characters; blanks are two half-width blanks each.
        {"%3w", 5, "    " W_5},
        {"%-3w", 5, W_5 "    "},
        {"%03w", 5, W_0 W_0 W_5},
        {"%+03w", 5, W_PLUS W_0 W_5},
        {"%=4w", 5, "  " W_5 "    "},
        {"%.3w", 5, W_0 W_0 W_5},
        {"%4.2w", 5, "    " W_0 W_5},
        {"%+3w", 5, "  " W_PLUS W_5},
        // "y": full-width for one digit, half-width "u" above 9 with the same flags and width.
        {"%y", 7, W_7},
        {"%y", 9, W_9},
        {"%y", 12, "12"},
        {"%3y", 7, "    " W_7},
        {"%3y", 12, " 12"},
        {"%03y", 12, "012"},
        {"%+y", 12, "+12"},
        {"%y", -1, "4294967295"},
    };
    ExpectCases(kCases, std::size(kCases));
}

TEST(PrintfGameConv, Money)
{
    const SCase kCases[] = {
        {"%m", 0, "0" K_MON},
        {"%m", 5, "500" K_MON},
        {"%m", 9, "900" K_MON},
        {"%m", 10, "1" K_KAN},
        {"%m", 25, "2" K_KAN "500" K_MON},
        {"%m", 10000, "1000" K_KAN},
        {"%m", -25, " -2" K_KAN "500" K_MON},
        {"%m", -5, " -500" K_MON},
        {"%m", INT_MIN, " -214748364" K_KAN "800" K_MON},
        {"%M", 25, W_2 K_KAN W_5 W_0 W_0 K_MON},
        {"%M", -25, W_MINUS W_2 K_KAN W_5 W_0 W_0 K_MON},
        {"%M", 0, W_0 K_MON},
        // The width counts the bytes of the number part; the fill goes after the sign.
        {"%8m", 25, "2" K_KAN "500" K_MON},
        {"%10m", 25, "  2" K_KAN "500" K_MON},
        {"%10m", -25, " -  2" K_KAN "500" K_MON},
        {"%6M", 10, "  " W_1 K_KAN},
        {"%-6m", 10, "   1" K_KAN},
    };
    ExpectCases(kCases, std::size(kCases));
}

TEST(PrintfGameConv, TenThousands)
{
    const SCase kCases[] = {
        {"%t", 0, "0"},
        {"%t", 9999, "9999"},
        {"%t", 10000, "1" K_MAN},
        {"%t", 12345, "1" K_MAN "2345"},
        {"%t", 10005, "1" K_MAN "5"},
        {"%t", 100000000, "10000" K_MAN},
        {"%t", -12345, " -1" K_MAN "2345"},
        {"%t", -7, " -7"},
        {"%t", INT_MIN, " -214748" K_MAN "3648"},
        {"%T", 12345, W_1 K_MAN W_2 W_3 W_4 W_5},
        {"%T", 0, W_0},
        {"%T", -10000, W_MINUS W_1 K_MAN},
        {"%6t", 5, "     5"},
        {"%7t", 12345, "1" K_MAN "2345"},
        {"%9t", 12345, "  1" K_MAN "2345"},
        {"%4T", 5, "  " W_5},
    };
    ExpectCases(kCases, std::size(kCases));
}

TEST(PrintfGameConv, KanjiNumerals)
{
    const SCase kCases[] = {
        {"%k", 0, ""},
        {"%3k", 0, "   "},
        {"%k", 1, K_1},
        {"%k", 10, K_JUU},
        {"%k", 11, K_JUU K_1},
        {"%k", 20, K_2 K_JUU},
        {"%k", 110, K_HYAKU K_JUU},
        {"%k", 1000, K_SEN},
        {"%k", 1111, K_SEN K_HYAKU K_JUU K_1},
        {"%k", 2000, K_2 K_SEN},
        {"%k", 10000, K_1 K_MAN},
        {"%k", 11000, K_1 K_MAN K_SEN},
        {"%k", 10000000, K_1 K_SEN K_MAN},
        {"%k", 11000000, K_SEN K_HYAKU K_MAN},
        {"%k", 10010000, K_SEN K_1 K_MAN},
        {"%k", 100000000, K_1 K_OKU},
        {"%k", 100000001, K_1 K_OKU K_1},
        {"%k", 123456789,
         K_1 K_OKU K_2 K_SEN K_3 K_HYAKU K_4 K_JUU K_5 K_MAN K_6 K_SEN K_7 K_HYAKU K_8 K_JUU K_9},
        {"%k", -5, W_MINUS K_5},
        {"%k", INT_MIN,
         W_MINUS K_2 K_JUU K_1 K_OKU K_4 K_SEN K_7 K_HYAKU K_4 K_JUU K_8 K_MAN K_3 K_SEN K_6 K_HYAKU K_4
             K_JUU K_8},
        // The width counts the bytes of the numerals.
        {"%6k", 10, "    " K_JUU},
        {"%6k", -10, W_MINUS "    " K_JUU},
        {"%2k", 11, K_JUU K_1},
    };
    ExpectCases(kCases, std::size(kCases));
}

TEST(PrintfGameConv, LengthFunctionsMatchTheWrittenNumber)
{
    // The number part alone: what the conversion writes for a positive value and no width.
    const uint32_t kValues[] = {0, 1, 9, 10, 11, 99, 100, 9999, 10000, 10005, 12345, 99999999,
                                100000000, 123456789, 2147483647u, 2147483648u, 4294967295u};
    for (uint32_t v : kValues) {
        SCOPED_TRACE(v);
        if (v <= 2147483647u) {
            const int32_t s = static_cast<int32_t>(v);
            EXPECT_EQ(nCalcMoneyLength(v, false), static_cast<int32_t>(FormatText("%m", s).size()));
            EXPECT_EQ(nCalcMoneyLength(v, true), static_cast<int32_t>(FormatText("%M", s).size()));
            EXPECT_EQ(nCalcManLength(v, false), static_cast<int32_t>(FormatText("%t", s).size()));
            EXPECT_EQ(nCalcManLength(v, true), static_cast<int32_t>(FormatText("%T", s).size()));
            EXPECT_EQ(nCalcKanjiNumberLength(v), static_cast<int32_t>(FormatText("%k", s).size()));
        }
    }
    // Magnitudes above INT_MAX come from negative values, whose sign takes two bytes.
    EXPECT_EQ(nCalcKanjiNumberLength(2147483648u) + 2,
              static_cast<int32_t>(FormatText("%k", INT_MIN).size()));
    EXPECT_EQ(nCalcKanjiNumberLength(4294967295u), 2 * 19);
}

} // namespace
