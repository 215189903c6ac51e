// One formatted text of the strategy screens' panels.
#include "strategy/screen/panel_text.h"

#include <cstdio>

#include "ui/framework/font_color.h"

void FormatPanelText(char (&buffer)[kPanelTextBytes], const char* format, va_list args)
{
    std::vsnprintf(buffer, sizeof(buffer), format, args);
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
