// The ring of text buffers: taking and wrapping, bounded formatting, number strings and line breaks.
#include "core/lowlib/ring_string_buffer.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <memory>
#include <string>

#include "core/lowlib/printf_test_util.h"

namespace {

// Full-width hiragana あ to こ, one two-byte character each.
const char* const kKana[] = {"\x82\xa0", "\x82\xa2", "\x82\xa4", "\x82\xa6", "\x82\xa8",
                             "\x82\xa9", "\x82\xab", "\x82\xad", "\x82\xaf", "\x82\xb1"};

std::string KanaText(int32_t count)
{
    std::string text;
    for (int32_t i = 0; i < count; ++i) {
        text += kKana[i % 10];
    }
    return text;
}

TEST(RingStringBuffer, TakesBuffersInTurnAndWrapsAfter128)
{
    auto ring = std::make_unique<CRingStringBuffer>();
    char* first = ring->strGetBuffer();
    std::strcpy(first, "kept");
    char* previous = first;
    for (uint32_t i = 1; i < CRingStringBuffer::kBufferCount; ++i) {
        char* next = ring->strGetBuffer();
        EXPECT_EQ(next, previous + CRingStringBuffer::kBufferSize) << i;
        EXPECT_EQ(next[0], '\0');
        previous = next;
    }
    // Valid through 127 further takes...
    EXPECT_STREQ(first, "kept");
    // ...and the 129th take is the first buffer again, emptied.
    EXPECT_EQ(ring->strGetBuffer(), first);
    EXPECT_EQ(first[0], '\0');
    EXPECT_EQ(ring->strGetBuffer(), first + CRingStringBuffer::kBufferSize);
}

TEST(RingStringBuffer, FormatUsesTheGameConversionsAndCutsAt255Bytes)
{
    auto ring = std::make_unique<CRingStringBuffer>();
    EXPECT_STREQ(ring->strFormat("%d%s%w", -3, "x", 12), "-3x" W_1 W_2);
    EXPECT_STREQ(ring->strFormat("%s%s", "a", "b"), "ab");

    const std::string long300(300, 'q');
    char* text = ring->strFormat("%s", long300.c_str());
    EXPECT_EQ(std::string(text), std::string(255, 'q'));
    // Padding past the buffer is dropped as well.
    auto second = std::make_unique<CRingStringBuffer>();
    char* padded = second->strFormat("%400d", 7);
    char* neighbour = second->strGetBuffer();
    EXPECT_EQ(neighbour, padded + CRingStringBuffer::kBufferSize);
    EXPECT_EQ(std::strlen(padded), 255u);
    EXPECT_EQ(std::string(padded).back(), ' ');
}

TEST(RingStringBuffer, MesGivesAnEmptyBuffer)
{
    auto ring = std::make_unique<CRingStringBuffer>();
    char* a = ring->strGetBuffer();
    std::strcpy(a, "dirty");
    for (uint32_t i = 1; i < CRingStringBuffer::kBufferCount; ++i) {
        ring->strGetBuffer();
    }
    char* mes = ring->strMes(static_cast<EPerson>(3), static_cast<EPerson>(-1), 12u, "%d", 5);
    EXPECT_EQ(mes, a);
    EXPECT_STREQ(mes, "");
}

TEST(RingStringBuffer, NumberStringsAreRightAlignedInTheirBuffer)
{
    const struct {
        int32_t value;
        const char* expected;
    } kCases[] = {
        {0, W_0},
        {305, W_3 W_0 W_5},
        {2147483647, W_2 W_1 W_4 W_7 W_4 W_8 W_3 W_6 W_4 W_7},
        // A negative value gives its magnitude.
        {-42, W_4 W_2},
    };
    for (const auto& c : kCases) {
        char* digits = strGetNumberString(c.value);
        EXPECT_STREQ(digits, c.expected) << c.value;
        // The digits end at the buffer's last byte but one: the ring hands out the buffer that
        // starts there again after 128 takes.
        char* start = digits + std::strlen(digits) + 1 - CRingStringBuffer::kBufferSize;
        for (uint32_t i = 1; i < CRingStringBuffer::kBufferCount; ++i) {
            g_RingStringBuffer.strGetBuffer();
        }
        EXPECT_EQ(g_RingStringBuffer.strGetBuffer(), start) << c.value;
    }
}

TEST(RingStringBuffer, SignNumberStrings)
{
    const struct {
        int32_t value;
        const char* expected;
    } kCases[] = {
        {-7, W_MINUS W_7},
        {0, W_PLUSMINUS W_0},
        {12, W_PLUS W_1 W_2},
        {INT_MIN, W_MINUS W_2 W_1 W_4 W_7 W_4 W_8 W_3 W_6 W_4 W_8},
        {INT_MAX, W_PLUS W_2 W_1 W_4 W_7 W_4 W_8 W_3 W_6 W_4 W_7},
    };
    for (const auto& c : kCases) {
        EXPECT_STREQ(strGetSignNumberString(c.value), c.expected) << c.value;
    }
}

TEST(RingStringBuffer, EnterStringBreaksTextIntoLines)
{
    const std::string k = KanaText(10);
    auto chars = [&](int32_t from, int32_t count) { return k.substr(2 * from, 2 * count); };
    const struct {
        int32_t count;
        std::string text;
        std::string expected;
    } kCases[] = {
        {2, KanaText(8), chars(0, 2) + "\n" + chars(2, 2) + "\n" + chars(4, 2) + "\n" + chars(6, 2)},
        {2, KanaText(3), chars(0, 2) + "\n" + chars(2, 1)},
        {2, KanaText(2), KanaText(2)},
        {3, KanaText(2), KanaText(2)},
        {1, KanaText(2), chars(0, 1) + "\n" + chars(1, 1)},
        {5, KanaText(10), chars(0, 5) + "\n" + chars(5, 5)},
        {1, "", ""},
    };
    for (const auto& c : kCases) {
        const char* lines = strGetEnterString(c.text.c_str(), c.count);
        ASSERT_NE(lines, nullptr);
        EXPECT_EQ(std::string(lines), c.expected) << "count " << c.count;
    }
    EXPECT_EQ(strGetEnterString(KanaText(4).c_str(), 0), nullptr);
    EXPECT_EQ(strGetEnterString(KanaText(4).c_str(), -1), nullptr);
}

TEST(RingStringBuffer, EnterStringOfLongTextStaysInItsBuffers)
{
    // 400 bytes of text in lines of one character would need 599 bytes of line-broken work text.
    const std::string text = KanaText(200);
    std::string broken;
    for (int32_t i = 0; i < 200; ++i) {
        if (i != 0) {
            broken += "\n";
        }
        broken += kKana[i % 10];
    }
    const char* lines = strGetEnterString(text.c_str(), 1);
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(std::string(lines), broken.substr(0, 128));

    // Long lines: the result is the first 128 bytes whatever the count.
    const char* wide = strGetEnterString(text.c_str(), 100);
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(std::string(wide), text.substr(0, 128));
    // A text that fits one line is only cut to 128 bytes.
    const char* single = strGetEnterString(text.c_str(), 200);
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(std::string(single), text.substr(0, 128));
}

} // namespace
