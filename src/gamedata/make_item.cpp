// Made-item slots: the look-ups of the slot's item and biography, the made-slot templates
// instantiated for them, and the reset of the references to a deleted item.
#include "gamedata/make_item.h"

#include "gamedata/game_data.h"

CItem* SMakeItemKind::pcGetData(int32_t n) { return cGetItemElement()->pcGetItem(static_cast<EItem>(n)); }

CItemBiography* SMakeItemKind::pcGetBiography(int32_t n) {
    return cGetItemBiographyElement()->pcGetItemBiography(static_cast<EItemBiography>(n));
}

template class TMadeSlot<SMakeItemKind>;
template class TMadeSlotTable<CMakeItem, 50, 50>;

void CMakeItemElement::ResetReference(EItem n) {
    if (n == -1) {
        return;
    }
    for (uint32_t i = 0; i < kCapacity; ++i) {
        if (m_aRecord[i].nGet<SMakeItemSaveData::kReference>() == n) {
            m_aRecord[i].Set<SMakeItemSaveData::kReference>(SMakeItemSaveData::kReferenceNone);
        }
    }
}
