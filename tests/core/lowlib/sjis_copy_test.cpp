// Shift-JIS copies, appends and in-place edits: bounds, whole double-byte characters, refusals.
#include "core/lowlib/sjis_string.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

constexpr char kFill = '#';

// A destination filled with a marker so bytes written past the expected end show up.
struct SDest {
    char bytes[32];
    SDest() { std::memset(bytes, kFill, sizeof(bytes)); }
    explicit SDest(const char* start) : SDest() { std::memcpy(bytes, start, std::strlen(start) + 1); }
    // Number of bytes from the start that are no longer the marker.
    size_t nTouched() const
    {
        size_t n = sizeof(bytes);
        while (n > 0 && bytes[n - 1] == kFill) {
            --n;
        }
        return n;
    }
};

TEST(SjisCopy, CpyAndCpy_sWriteTheBoundPlusTerminator)
{
    SDest d;
    EXPECT_EQ(szStrCpy_s(d.bytes, 3, "abcdef"), d.bytes);
    EXPECT_STREQ(d.bytes, "abc");
    EXPECT_EQ(d.nTouched(), 4u);  // three bytes and the terminator

    SDest e;
    szStrCpy_s(e.bytes, 10, "ab");
    EXPECT_STREQ(e.bytes, "ab");
    EXPECT_EQ(e.nTouched(), 3u);

    SDest f;
    EXPECT_EQ(szStrCpy(f.bytes, "\x82\xa0" "x"), f.bytes);
    EXPECT_STREQ(f.bytes, "\x82\xa0" "x");
    EXPECT_EQ(f.nTouched(), 4u);
}

TEST(SjisCopy, NCpyNeverSplitsACharacter)
{
    struct SCase {
        const char* source;
        uint32_t n;
        const char* expected;
    };
    const SCase cases[] = {
        {"A\x82\xa0", 2, "A"},
        {"A\x82\xa0", 3, "A\x82\xa0"},
        {"A\x82\xa0", 1, "A"},
        {"\x82\xa0", 1, ""},
        {"\x82\xa0\x82\xa1", 3, "\x82\xa0"},
        {"ab", 0, ""},
        {"A\x82", 5, "A\x82"},  // a lead byte before the terminator stops the copy there
        {"\xa0\xb1z", 2, "\xa0\xb1"},  // half-width katakana are single bytes
    };
    for (const SCase& c : cases) {
        SDest d;
        szStrNCpy(d.bytes, c.source, c.n);
        EXPECT_STREQ(d.bytes, c.expected) << "n " << c.n;
        EXPECT_EQ(d.nTouched(), std::strlen(c.expected) + 1) << "n " << c.n;
    }
}

TEST(SjisCopy, NCpy_sStopsAtTheSmallerBound)
{
    struct SCase {
        uint32_t size;
        uint32_t n;
        const char* expected;
    };
    const SCase cases[] = {
        {2, 10, "ab"},
        {3, 10, "ab"},  // the double-byte character would cross the size
        {4, 10, "ab\x82\xa0"},
        {10, 3, "ab"},
        {0, 10, ""},
    };
    for (const SCase& c : cases) {
        SDest d;
        szStrNCpy_s(d.bytes, c.size, "ab\x82\xa0" "cd", c.n);
        EXPECT_STREQ(d.bytes, c.expected) << "size " << c.size << " n " << c.n;
        EXPECT_LE(d.nTouched(), static_cast<size_t>(std::min(c.size, c.n)) + 1u);
    }
}

TEST(SjisCopy, CatAndCat_s)
{
    SDest d("ab");
    szStrCat(d.bytes, "cd");
    EXPECT_STREQ(d.bytes, "abcd");

    SDest e("ab");
    EXPECT_EQ(szStrCat_s(e.bytes, 5, "cdefg"), e.bytes);
    EXPECT_STREQ(e.bytes, "abcde");
    EXPECT_EQ(e.nTouched(), 6u);  // the limit counts from the start of d, the terminator after it

    for (const char* full : {"abcde", "abcdef"}) {
        SDest f(full);
        szStrCat_s(f.bytes, 5, "x");
        EXPECT_STREQ(f.bytes, full);
    }
}

TEST(SjisEdit, SetMidAddMidAndDelete)
{
    SDest d("old");
    szStrSetMid(d.bytes, "abcdef", 2, 3);
    EXPECT_STREQ(d.bytes, "cde");
    szStrSetMid(d.bytes, "abcdef", 4, 3);  // past the end: unchanged
    EXPECT_STREQ(d.bytes, "cde");
    szStrSetMid(d.bytes, "abcdef", 0xFFFFFFFFu, 2);  // the range must not wrap around
    EXPECT_STREQ(d.bytes, "cde");

    struct SAdd {
        uint32_t start;
        uint32_t count;
        const char* expected;
    };
    const SAdd adds[] = {
        {2, 0, "xycdef"},  // count 0: to the end
        {2, 2, "xycd"},
        {6, 0, "xy"},
        {5, 2, "xy"},      // past the end: nothing
        {7, 0, "xy"},
        {1, 0xFFFFFFFFu, "xy"},
    };
    for (const SAdd& a : adds) {
        SDest e("xy");
        szStrAddMid(e.bytes, "abcdef", a.start, a.count);
        EXPECT_STREQ(e.bytes, a.expected) << "start " << a.start << " count " << a.count;
    }

    struct SDel {
        uint32_t position;
        uint32_t count;
        const char* expected;
    };
    const SDel dels[] = {
        {1, 2, "adef"},
        {0, 6, ""},
        {3, 0, "abcdef"},
        {4, 3, "abcdef"},  // would pass the end: refused
        {2, 0xFFFFFFFFu, "abcdef"},
    };
    for (const SDel& x : dels) {
        SDest f("abcdef");
        szStrDelete(f.bytes, x.position, x.count);
        EXPECT_STREQ(f.bytes, x.expected) << "position " << x.position << " count " << x.count;
    }
}

TEST(SjisEdit, InsertSub)
{
    struct SCase {
        int position;
        const char* source;
        uint32_t n;
        const char* expected;
    };
    const SCase cases[] = {
        {1, "XY", 5, "aXYbc"},
        {7, "XY", 5, "abcXY"},
        {3, "XY", 5, "abcXY"},
        {-1, "XY", 5, "abcXY"},
        {0, "XY", 5, "XYabc"},
        {1, "XY", 1, "aXbc"},
        {1, "XY", 0, "abc"},
        {1, "\x82\xa0", 1, "a\x82" "bc"},      // one byte is copied as it stands
        {1, "\x82\xa0" "Z", 3, "a\x82\xa0" "Zbc"},
        // A character held back at the bound must not cut the string: the tail follows what was copied.
        {1, "X\x82\xa0", 2, "aXbc"},
    };
    for (const SCase& c : cases) {
        SDest d("abc");
        EXPECT_EQ(szStrInsertSub(d.bytes, c.position, c.source, c.n), d.bytes);
        EXPECT_STREQ(d.bytes, c.expected) << "position " << c.position << " n " << c.n;
    }

    SDest e("abc");
    szStrInsert(e.bytes, 1, "XY");
    EXPECT_STREQ(e.bytes, "aXYbc");
    szStrInsert(e.bytes, 0, 'Z');
    EXPECT_STREQ(e.bytes, "ZaXYbc");
    szStrInsert(e.bytes, 100, '!');
    EXPECT_STREQ(e.bytes, "ZaXYbc!");
}

TEST(SjisEdit, InsertRefusesATailLongerThanItsBuffer)
{
    // A tail of 1,023 bytes fits the holding buffer with its terminator; 1,024 do not.
    for (const size_t tailLen : {size_t{1023}, size_t{1024}}) {
        std::string text(tailLen, 't');
        std::string buffer = text + std::string(8, '\0');
        szStrInsertSub(buffer.data(), 0, "XY", 2);
        if (tailLen == 1023) {
            EXPECT_EQ(std::string(buffer.c_str()), "XY" + text);
        } else {
            EXPECT_EQ(std::string(buffer.c_str()), text) << "the string must stay as it was";
        }
    }
    // Appending has no tail to hold, whatever the length.
    std::string longText(2000, 'a');
    std::string buffer = longText + std::string(4, '\0');
    szStrInsertSub(buffer.data(), -1, "Z", 1);
    EXPECT_EQ(std::string(buffer.c_str()), longText + "Z");
}

}  // namespace
