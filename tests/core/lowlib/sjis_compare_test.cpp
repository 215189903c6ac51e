// Shift-JIS comparisons: half-width kana collation with voicing marks, and the case-blind compare.
#include "core/lowlib/sjis_string.h"

#include <gtest/gtest.h>

namespace {

// Half-width katakana bytes used below.
#define KA_A "\xb1"
#define KA_SMALL_A "\xa7"
#define KA_I "\xb2"
#define KA_KA "\xb6"
#define KA_HA "\xca"
#define KA_TSU "\xc2"
#define KA_SMALL_TSU "\xaf"
#define KA_TE "\xc3"
#define KA_WA "\xdc"
#define KA_WO "\xa6"
#define KA_N "\xdd"
#define KA_LONG "\xb0"
#define KA_VOICED "\xde"
#define KA_SEMI "\xdf"

struct SCmpCase {
    const char* a;
    const char* b;
    int expected;
};

TEST(SjisCompare, CollationOfHalfWidthKana)
{
    const SCmpCase cases[] = {
        {KA_SMALL_A, KA_I, -1},             // a small kana sorts right after its full-size kana
        {KA_A, KA_SMALL_A, -1},
        {KA_SMALL_TSU, KA_TSU, 1},
        {KA_SMALL_TSU, KA_TE, -1},
        {KA_WO, KA_WA, 1},                  // wo between wa and n
        {KA_WO, KA_N, -1},
        {KA_LONG, KA_N, 1},                 // the long-vowel sign after n
        {"z", KA_A, -1},
        {"abc", "abd", -1},
        {"", "", 0},
        {"", "a", -1},
        {"a", "", 1},
        {"\x82\xa0", "\x82\xa1", -1},
    };
    for (const SCmpCase& c : cases) {
        EXPECT_EQ(nStrCmp(c.a, c.b), c.expected) << "\"" << c.a << "\" vs \"" << c.b << "\"";
        EXPECT_EQ(nStrCmp(c.b, c.a), -c.expected) << "\"" << c.b << "\" vs \"" << c.a << "\"";
    }
}

TEST(SjisCompare, VoicingMarksDecideOnlyBetweenTies)
{
    const SCmpCase cases[] = {
        {KA_KA KA_VOICED KA_A, KA_KA KA_A, 1},
        {KA_KA KA_A, KA_KA KA_VOICED KA_A, -1},
        {KA_KA KA_VOICED, KA_KA, 0},                    // a mark after the last character is ignored
        {KA_HA KA_VOICED KA_A, KA_HA KA_SEMI KA_A, 0},  // both marked: equal
        {KA_KA KA_VOICED KA_A, KA_KA KA_I, -1},         // the next character decides first
        {KA_KA KA_VOICED KA_I, KA_KA KA_A, 1},
    };
    for (const SCmpCase& c : cases) {
        EXPECT_EQ(nStrCmp(c.a, c.b), c.expected) << "\"" << c.a << "\" vs \"" << c.b << "\"";
        EXPECT_EQ(nStrCmp(c.b, c.a), -c.expected) << "\"" << c.b << "\" vs \"" << c.a << "\"";
    }
}

TEST(SjisCompare, CaseBlindCompare)
{
    const SCmpCase cases[] = {
        {"abc", "ABD", -1},
        {"ab", "abc", -1},
        {"ABC", "abc", 0},
        {"[", "a", 1},          // a counts as A (0x41), below [ (0x5B)
        {"\x82\xa0", "\x82\xa1", -1},
        {"\x82", "a", 1},       // bytes compare unsigned
        {"", "", 0},
    };
    for (const SCmpCase& c : cases) {
        EXPECT_EQ(nStrCmpI(c.a, c.b), c.expected) << "\"" << c.a << "\" vs \"" << c.b << "\"";
        EXPECT_EQ(nStrCmpI(c.b, c.a), -c.expected) << "\"" << c.b << "\" vs \"" << c.a << "\"";
    }
}

}  // namespace
