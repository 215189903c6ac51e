// One formatted text of the strategy screens' panels: cut to a whole character, placed in a region
// with a locate and a font colour of the table.
#pragma once

#include <cstdarg>
#include <cstdint>

#include "core/lowlib/geometry.h"
#include "ui/framework/text_area_base.h"

// The bytes a panel text is cut to, terminator included.
constexpr uint32_t kPanelTextBytes = 256;

void PutPanelText(CTextAreaBase& text, const CREGION& region, ETextLocate locate, int32_t colour, const char* format,
                  ...);
// The two halves of PutPanelText: the text formatted into buffer and cut at a whole character, and
// a formatted text drawn.
void FormatPanelText(char (&buffer)[kPanelTextBytes], const char* format, va_list args);
void DrawPanelText(CTextAreaBase& text, const CREGION& region, ETextLocate locate, int32_t colour, const char* shown);
