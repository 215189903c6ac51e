// The personality choice rows: the layout of one row.
#include "edit/creation/personality_rows.h"

#include "ui/dialogs/font_select_view.h"

namespace personality_rows {

void BuildRow(SFontSelectData& row, CREGION* choices, int32_t trait, const CREGION& view, int32_t wrapX)
{
    if (trait < 0 || trait >= TRAIT_NUM) {
        return;
    }
    const int32_t pitch = trait <= TRAIT_BRAVERY ? 120 : 60;
    for (int32_t i = 0; i < kCounts[trait]; ++i) {
        const int32_t x = (trait == TRAIT_VOICE && i >= 10) ? wrapX + 60 * (i - 10) : 110 + pitch * i;
        choices[i] = CREGION(x, 8, 40, 20);
    }
    row.rgView = view;
    row.ptLeftArrow = CNPOINT(80, 4);
    row.ptRightArrow = CNPOINT(view.width - 40, 4);
    row.nCount = kCounts[trait];
    row.ppText = kTexts[trait];
    row.pRegion = choices;
}

}  // namespace personality_rows
