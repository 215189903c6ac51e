// The formatter's engine: flags, widths, precision, the integer and string conversions, argument use,
// bounded output and per-thread output state.
#include "core/lowlib/printf_core.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "core/lowlib/printf_test_util.h"

namespace {

struct SIntCase {
    const char* format;
    int32_t value;
    const char* expected;
};

TEST(PrintfCore, IntegerConversionsFlagsWidthAndPrecision)
{
    const SIntCase kCases[] = {
        // Width, justification and centring (half the fill before, rounded toward zero).
        {"%5d", -42, "  -42"},
        {"%-5d", -42, "-42  "},
        {"%05d", -42, "-0042"},
        {"%=7d", 42, "  42   "},
        {"%=6d", -5, "  -5  "},
        {"%=2d", 12345, "12345"},
        {"%2d", 12345, "12345"},
        // "-" and "=" clear "0"; "+" clears " ".
        {"%-06d", 5, "5     "},
        {"%=06d", 5, "  5   "},
        {"%+ d", 3, "+3"},
        {"% +d", 3, "+3"},
        // Signs: "+" is dropped for values of 0 and below; " " is kept.
        {"%+d", 0, "0"},
        {"%+d", 3, "+3"},
        {"%+d", -3, "-3"},
        {"% d", 3, " 3"},
        {"% d", 0, " 0"},
        {"%+05d", 7, "+0007"},
        // Precision: leading zeros, counted apart from the sign.
        {"%.3d", 5, "005"},
        {"%.3d", -5, "-005"},
        {"%6.3d", -5, "  -005"},
        {"%-6.3d", -5, "-005  "},
        {"%.2d", 12345, "12345"},
        {"%d", 0, "0"},
        {"%i", -17, "-17"},
        {"%d", INT_MIN, "-2147483648"},
        {"%d", INT_MAX, "2147483647"},
        // Unsigned conversions: "#" dropped for decimal; "+" and " " dropped for octal and hex only.
        {"%u", -1, "4294967295"},
        {"%#u", 5, "5"},
        {"%#d", 5, "5"},
        {"%+u", 5, "+5"},
        {"%o", 8, "10"},
        {"%#o", 8, "010"},
        {"%+o", 8, "10"},
        {"%x", -1, "ffffffff"},
        {"%X", 43981, "ABCD"},
        {"%#x", 255, "0xff"},
        {"%#X", 255, "0XFF"},
        {"% x", 255, "ff"},
        {"%+X", 255, "FF"},
        // The "0" and prefix letter come first with "0"; the fill counts them both.
        {"%#06x", 255, "0x00ff"},
        {"%#8x", 255, "    0xff"},
        {"%-#8x", 255, "0xff    "},
        {"%=#8x", 255, "  0xff  "},
        {"%#.4x", 255, "0x00ff"},
        // Length modifiers are read and ignored.
        {"%ld", 7, "7"},
        {"%Fd", 7, "7"},
        {"%Nd", 7, "7"},
        {"%5ld", -7, "   -7"},
        // A character takes no width.
        {"%c", 'A', "A"},
        {"%5c", 'A', "A"},
    };
    for (const SIntCase& c : kCases) {
        EXPECT_EQ(FormatText(c.format, c.value), c.expected) << "format: " << c.format << " value " << c.value;
    }
}

TEST(PrintfCore, StringConversion)
{
    const struct {
        const char* format;
        const char* value;
        const char* expected;
    } kCases[] = {
        {"%s", "abc", "abc"},
        {"%.2s", "abc", "ab"},
        {"%.10s", "abc", "abc"},
        {"%5s", "abc", "  abc"},
        {"%-5s", "abc", "abc  "},
        {"%05s", "abc", "00abc"},
        {"%=7s", "abc", "  abc  "},
        {"%=6s", "abc", " abc  "},
        {"%2s", "abcd", "abcd"},
        {"%5.2s", "abcd", "   ab"},
        {"%s", nullptr, ""},
        {"%5s", nullptr, ""},
        {"[%s]", "", "[]"},
        // A limit may cut a two-byte character.
        {"%.1s", "\x82\xa0", "\x82"},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(FormatText(c.format, c.value), c.expected) << "format: " << c.format;
    }
}

TEST(PrintfCore, StringPrecisionNeverReadsPastItsLimit)
{
    const char unterminated[3] = {'x', 'y', 'z'};
    char buf[16];
    EXPECT_EQ(SNprintf(buf, sizeof(buf), "%.3s|", unterminated), 4);
    EXPECT_STREQ(buf, "xyz|");
}

TEST(PrintfCore, PercentSignsUnknownConversionsAndArgumentUse)
{
    EXPECT_EQ(FormatText("100%%"), "100%");
    EXPECT_EQ(FormatText("50%"), "50%");
    EXPECT_EQ(FormatText("%"), "%");
    // An unknown conversion writes nothing and leaves its argument to the next conversion.
    EXPECT_EQ(FormatText("%f=%d", 7), "=7");
    EXPECT_EQ(FormatText("%hd", 7), "d");
    EXPECT_EQ(FormatText("%-%d", 7), "d");
    // A conversion cut short by the end of the format ends the text.
    EXPECT_EQ(FormatText("ab%5"), "ab");
    EXPECT_EQ(FormatText("ab%-+"), "ab");
    EXPECT_EQ(FormatText("ab%.*", 3), "ab");
    EXPECT_EQ(FormatText("ab%l"), "ab");
    // "*" takes width and precision from the arguments; negative ones act as 0.
    EXPECT_EQ(FormatText("%*d|", 5, 42), "   42|");
    EXPECT_EQ(FormatText("%*d|", -5, 42), "42|");
    EXPECT_EQ(FormatText("%.*d|", 3, 5), "005|");
    EXPECT_EQ(FormatText("%.*d|", -3, 5), "5|");
    EXPECT_EQ(FormatText("%*.*s|", 4, 2, "abc"), "  ab|");
    EXPECT_EQ(FormatText("%s=%d, %s=%x", "a", 1, "b", 255), "a=1, b=ff");
    EXPECT_EQ(FormatText("%.d", 5), "5");
}

TEST(PrintfCore, NullFormatProducesNothing)
{
    char buf[8] = "xxxxxxx";
    EXPECT_EQ(Sprintf(buf, nullptr), 0);
    EXPECT_STREQ(buf, "");
    std::memcpy(buf, "xxxxxxx", 8);
    EXPECT_EQ(SNprintf(buf, sizeof(buf), nullptr), 0);
    EXPECT_STREQ(buf, "");
}

std::string g_captured;
void Capture(int c) { g_captured.push_back(static_cast<char>(c)); }

int32_t CallPrintfMain(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const int32_t count = PrintfMain(Capture, format, args);
    va_end(args);
    return count;
}

TEST(PrintfCore, EngineCallsTheOutputFunctionOncePerByte)
{
    g_captured.clear();
    EXPECT_EQ(CallPrintfMain("%c%s%5d", 0, "ab", -1), 8);
    EXPECT_EQ(g_captured, std::string("\0ab   -1", 8));
    g_captured.clear();
    EXPECT_EQ(CallPrintfMain(nullptr), 0);
    EXPECT_TRUE(g_captured.empty());
}

TEST(PrintfCore, BoundedOutputStopsAtTheLimitAndTerminates)
{
    const struct {
        uint32_t size;
        const char* format;
        int32_t value;
        const char* expected;
    } kCases[] = {
        {4, "abcdef", 0, "abc"},
        {1, "abcdef", 0, ""},
        {7, "abcdef", 0, "abcdef"},
        {8, "abcdef", 0, "abcdef"},
        {5, "%d", 123456, "1234"},
        {5, "%08d", -1, "-000"},
        {4, "x%sy", 0, "xy"},
        // Bytes are dropped one by one, so a limit may cut a two-byte character.
        {4, "%w", 12, "\x82\x50\x82"},
    };
    for (const auto& c : kCases) {
        char buf[32];
        std::memset(buf, '#', sizeof(buf));
        const int32_t stored = std::strstr(c.format, "%s") != nullptr ? SNprintf(buf, c.size, c.format, static_cast<const char*>(nullptr))
                                                  : SNprintf(buf, c.size, c.format, c.value);
        EXPECT_STREQ(buf, c.expected) << c.format << " size " << c.size;
        EXPECT_EQ(stored, static_cast<int32_t>(std::strlen(c.expected))) << c.format;
        EXPECT_EQ(buf[c.size], '#') << "wrote past the buffer: " << c.format;
    }
    // A size of 0 leaves the buffer alone.
    char buf[4] = {'#', '#', '#', '#'};
    EXPECT_EQ(SNprintf(buf, 0, "abc"), 0);
    EXPECT_EQ(buf[0], '#');
    EXPECT_EQ(SNprintf(nullptr, 8, "abc"), 0);
}

TEST(PrintfCore, DigitWriters)
{
    char buf[65];
    EXPECT_STREQ(_ltoa_s(0, buf, 10), "0");
    EXPECT_STREQ(_ltoa_s(0xFFFFFFFFu, buf, 2), "11111111111111111111111111111111");
    EXPECT_STREQ(_ltoa_s(0xFFFFFFFFu, buf, 10), "4294967295");
    EXPECT_STREQ(_ltoa_s(0xABCDu, buf, 16), "abcd");
    EXPECT_STREQ(_ltoa_s(35u, buf, 36), "z");
    EXPECT_STREQ(_ltoa_s(5u, buf, 1), "");
    EXPECT_STREQ(_ltowa(305u, buf, 10), W_3 W_0 W_5);
    EXPECT_STREQ(_ltowa(0u, buf, 10), W_0);
    EXPECT_STREQ(_ltowa(0xAu, buf, 16), "\x82\x81");
    EXPECT_EQ(std::strlen(_ltowa(0xFFFFFFFFu, buf, 2)), 64u);
}

// An argument source whose string argument formats another text on the same thread while the
// outer call is in progress.
class CNestedArgs final : public IPrintfArgs {
public:
    int32_t nGetInt(EUse) override { return 42; }
    const char* pcGetString() override
    {
        SNprintf(m_szInner, sizeof(m_szInner), "<%d>", 7);
        return m_szInner;
    }
    char m_szInner[16] = {};
};

TEST(PrintfCore, NestedCallOnOneThreadKeepsTheOuterBuffer)
{
    CNestedArgs args;
    char outer[8];
    EXPECT_EQ(VSNprintfArgs(outer, sizeof(outer), "%d%s%d", args), 7);
    EXPECT_STREQ(outer, "42<7>42");
    EXPECT_STREQ(args.m_szInner, "<7>");
}

TEST(PrintfCore, ThreadsFormatIntoTheirOwnBuffersAtOnce)
{
    constexpr int32_t kThreads = 4;
    constexpr int32_t kRounds = 2000;
    std::vector<int32_t> failures(kThreads, 0);
    std::vector<std::thread> threads;
    for (int32_t t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &failures] {
            char expected[64];
            for (int32_t i = 0; i < kRounds; ++i) {
                char buf[64];
                std::memset(buf, 0, sizeof(buf));
                const int32_t n = t % 2 == 0 ? SNprintf(buf, 40, "%d:%08x:%-20s|", t, i, "thread")
                                             : Sprintf(buf, "%d:%08x:%-20s|", t, i, "thread");
                std::snprintf(expected, sizeof(expected), "%d:%08x:%-20s|", t, i, "thread");
                if (n != 32 || std::strcmp(buf, expected) != 0) {
                    ++failures[t];
                }
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (int32_t t = 0; t < kThreads; ++t) {
        EXPECT_EQ(failures[t], 0) << "thread " << t;
    }
}

} // namespace
