// Made-item slots: the slot handle (the slot's item, biography and item reference) and the table of
// 50.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "gamedata/made_slot.h"

class CItem;
class CItemBiography;

using SMakeItemSaveData = SMadeSlotSaveData;

// Slot s belongs to item 250 + s and item biography s.
struct SMakeItemKind {
    using TData = CItem;
    using TBiography = CItemBiography;
    static constexpr EObjectKind kObjectKind = OBJECT_KIND_MAKE_ITEM;
    static constexpr int32_t kFirstData = 250;
    static CItem* pcGetData(int32_t n);
    static CItemBiography* pcGetBiography(int32_t n);
};

extern template class TMadeSlot<SMakeItemKind>;

class CMakeItem : public TMadeSlot<SMakeItemKind> {
public:
    using S = SMakeItemSaveData;
    static constexpr int32_t kFirstItem = SMakeItemKind::kFirstData;

    constexpr CMakeItem() = default;

    // The item of the slot; null when 250 + slot lies outside the item table.
    const CItem* pcGetItemDataConst() const { return pcGetSlotData(); }
    CItem* pcGetItemData() { return pcGetSlotData(); }
    // The biography of the slot; null when the slot lies outside the biography table.
    const CItemBiography* pcGetItemBiographyDataConst() const { return pcGetSlotBiography(); }
    CItemBiography* pcGetItemBiographyData() { return pcGetSlotBiography(); }
    // The item the made item refers to: the reference read unsigned, -1 for none.
    EItem eGetReference() const { return static_cast<EItem>(nGetSlotReference()); }
    void SetReference(EItem n) { SetSlotReference(n); }
    // Reference none and the biography emptied.
    void InvalidateMakeItem() { InvalidateSlot(); }
};

extern template class TMadeSlotTable<CMakeItem, 50, 50>;

class CMakeItemElement : public TMadeSlotTable<CMakeItem, 50, 50> {
public:
    CMakeItem* pcGetMakeItem(EMakeItem n) { return pcGet(static_cast<uint32_t>(n)); }
    const CMakeItem* pcGetMakeItem(EMakeItem n) const { return pcGet(static_cast<uint32_t>(n)); }
    // The first slot without a valid item; null when every one is in use.
    CMakeItem* pcGetEmptyMakeItem() { return pcGetEmptySlot(); }
    // How many slots hold a valid item.
    uint32_t unGetValidMakeItemNum() const { return unGetValidSlotNum(); }
    // Every slot whose reference names item n gets reference none (an item deleted by the editor).
    void ResetReference(EItem n);
};
