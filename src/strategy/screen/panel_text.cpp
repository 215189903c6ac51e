// One formatted text of the strategy screens' panels.
#include "strategy/screen/panel_text.h"

#include <charconv>
#include <cstdio>
#include <cstring>

#include "ui/framework/font_color.h"

namespace {

// A lone string (not null) or number, the most of the panels' texts, written into buffer as the
// formatter would write it, without it; false for any other format.
bool bFormatAlone(char (&buffer)[kPanelTextBytes], const char* format, va_list args)
{
    if (std::strcmp(format, "%s") == 0) {
        const char* text = va_arg(args, const char*);
        if (text == nullptr) {
            return false;
        }
        const size_t length = strnlen(text, sizeof(buffer) - 1);
        std::memcpy(buffer, text, length);
        buffer[length] = '\0';
        return true;
    }
    if (std::strcmp(format, "%u") == 0) {
        const std::to_chars_result end = std::to_chars(buffer, buffer + sizeof(buffer) - 1, va_arg(args, unsigned));
        *end.ptr = '\0';
        return true;
    }
    return false;
}

}  // namespace

void FormatPanelText(char (&buffer)[kPanelTextBytes], const char* format, va_list args)
{
    va_list alone;
    va_copy(alone, args);
    const bool written = bFormatAlone(buffer, format, alone);
    va_end(alone);
    if (!written) {
        std::vsnprintf(buffer, sizeof(buffer), format, args);
    }
    CutAtCharacterBoundary(buffer);
}

void DrawPanelText(CTextAreaBase& text, const CREGION& region, ETextLocate locate, int32_t colour, const char* shown)
{
    text.SetArea(region);
    text.SetFontColor(static_cast<EFontColor>(colour));
    text.strDrawTextXY(locate, shown, nullptr);
}

void PutPanelText(CTextAreaBase& text, const CREGION& region, ETextLocate locate, int32_t colour, const char* format,
                  ...)
{
    char buffer[kPanelTextBytes];
    va_list args;
    va_start(args, format);
    FormatPanelText(buffer, format, args);
    va_end(args);
    DrawPanelText(text, region, locate, colour, buffer);
}
