// One formatted text of the strategy screens' panels.
#include "strategy/screen/panel_text.h"

#include <cstdarg>
#include <cstdio>

#include "ui/framework/font_color.h"

void PutPanelText(CTextAreaBase& text, const CREGION& region, ETextLocate locate, int32_t colour, const char* format,
                  ...)
{
    char buffer[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);
    CutAtCharacterBoundary(buffer);
    text.SetArea(region);
    text.SetFontColor(static_cast<EFontColor>(colour));
    text.strDrawTextXY(locate, buffer, nullptr);
}
