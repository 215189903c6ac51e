// Wrapping texts in the font codes of the text drawer.
#include "text/msg_font_color.h"

#include <cstdio>
#include <cstring>

#include "core/lowlib/sjis_string.h"

namespace msg_font_color {

constexpr uint32_t kBufferSize = 256;
// Colour codes take at most nine bytes: ESC "[46x" is five and ESC "[0x" four, so 246 + 9 + the
// terminator fills the 256 bytes exactly. A third colour digit would need a smaller limit.
constexpr uint32_t kColourTextMax = 246;
// Here the codes take three bytes each: 249 + 6 + 1 = 256.
constexpr uint32_t kHalfTextMax = 249;

char s_szColour[kBufferSize];
char s_szHalf[kBufferSize];

}  // namespace msg_font_color

const char* AddMsgFontColor(EMSGFONTCOLOR colour, const char* text)
{
    using namespace msg_font_color;
    if (text == nullptr || colour < 0 || colour >= MSGFONTCOLOR_MAX) {
        return text;
    }
    // The extra byte holds the terminator after a text of full length.
    char inner[kColourTextMax + 1];
    szStrNCpy(inner, text, kColourTextMax);
    std::snprintf(s_szColour, kBufferSize, "\x1b[%dx%s\x1b[0x", static_cast<int>(colour), inner);
    return s_szColour;
}

const char* AddMsgFontToHalf(const char* text)
{
    using namespace msg_font_color;
    if (text == nullptr) {
        return nullptr;
    }
    char inner[kHalfTextMax + 1];
    szStrNCpy(inner, text, kHalfTextMax);
    std::snprintf(s_szHalf, kBufferSize, "\x1b[h%s\x1b[z", inner);
    return s_szHalf;
}
