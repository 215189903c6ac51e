// One formatted text of the strategy screens' panels: cut to a whole character, placed in a region
// with a locate and a font colour of the table.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "ui/framework/text_area_base.h"

void PutPanelText(CTextAreaBase& text, const CREGION& region, ETextLocate locate, int32_t colour, const char* format,
                  ...);
