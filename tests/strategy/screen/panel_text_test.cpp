// Panel texts: a lone string or number is the text the formatter writes, cut at a whole character.
#include "strategy/screen/panel_text.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdio>
#include <string>

namespace panel_text_test {
namespace {

std::string Formatted(const char* format, ...)
{
    char buffer[kPanelTextBytes];
    va_list args;
    va_start(args, format);
    FormatPanelText(buffer, format, args);
    va_end(args);
    return buffer;
}

// What the formatter writes, cut at a whole character.
std::string Written(const char* format, ...)
{
    char buffer[kPanelTextBytes];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);
    CutAtCharacterBoundary(buffer);
    return buffer;
}

TEST(PanelText, ALoneStringIsTheFormattersTextCutAtAWholeCharacter)
{
    const std::string cases[] = {
        "",
        "abc",
        "\x96\xbc\x90\xba",                       // two double-byte characters
        std::string(254, 'x'),                    // fits
        std::string(255, 'x'),                    // fills the buffer
        std::string(300, 'x'),                    // cut to the buffer
        std::string(253, 'x') + "\x96\xbc",       // a double-byte character across the last byte
        std::string(10, 'x') + "\x96",            // ends on a lone first byte
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text.size());
        EXPECT_EQ(Formatted("%s", text.c_str()), Written("%s", text.c_str()));
    }
}

TEST(PanelText, ALoneNumberIsTheFormattersText)
{
    for (const unsigned value : {0u, 7u, 1200u, 4294967295u}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(Formatted("%u", value), Written("%u", value));
    }
    EXPECT_EQ(Formatted("%u", -1), "4294967295");
    // Other formats go through the formatter.
    EXPECT_EQ(Formatted("%2u", 5u), " 5");
    EXPECT_EQ(Formatted("%s/%u", "a", 3u), "a/3");
}

}  // namespace
}  // namespace panel_text_test
