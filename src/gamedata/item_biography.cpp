// The made items' biographies in the made-item data: stand-ins until the full biography table brings
// their layout; each moves nothing and records its buffer.
#include "gamedata/item_biography.h"
#include "gamedata/stand_in_block.h"

uint32_t CItemBiographyElement::SaveMakeItem(uint8_t* out) const {
    g_StandInJournal.Record("CItemBiographyElement::SaveMakeItem", nStandInAddress(out));
    return 0;
}

uint32_t CItemBiographyElement::LoadMakeItem(const uint8_t* in) {
    g_StandInJournal.Record("CItemBiographyElement::LoadMakeItem", nStandInAddress(in));
    return 0;
}
