// The exchange-item table: up to 5,000 made items held in memory in the form they travel in (item
// record, made-slot link word, biography), their stream form and their copies to and from a made
// item of the game.
#pragma once

#include <cstdint>

#include "edit/creation/exchange_table.h"
#include "edit/creation/memory_only_element.h"
#include "gamedata/data_index.h"
#include "gamedata/item.h"
#include "gamedata/item_biography.h"
#include "gamedata/made_slot.h"

class CFile;
class CMakeItem;

namespace ovra {
class IMemoryAllocator;
}

struct SExchangeItemInit {
    SItemSaveData* pRecord;
    SMadeSlotSaveData* pLink;
    SItemBiographySaveData* pBiography;
};

// An exchange entry: an item with its link word and biography; in use while it has a name.
class CExchangeItem : public CItem {
public:
    void Initialize(const SExchangeItemInit& init);
    SMadeSlotSaveData* pGetLink() { return m_pLink; }
    SItemBiographySaveData* pGetBiography() { return m_pBiography; }
    // Empties the name (its 13 bytes) only.
    void InvalidateItem();

private:
    SMadeSlotSaveData* m_pLink = nullptr;
    SItemBiographySaveData* m_pBiography = nullptr;
};

class CExchangeItemElement : public CMemoryOnlyElement {
public:
    using TTable = TExchangeTable<CExchangeItem, SExchangeItemInit, SItemSaveData, SItemBiographySaveData, 5000,
                                  &CExchangeItem::InvalidateItem>;
    static constexpr uint32_t kEntryNum = TTable::kEntryNum;
    static constexpr uint32_t kStreamBytes = TTable::kStreamBytes;  // 176

    constexpr CExchangeItemElement() = default;
    ~CExchangeItemElement() override;

    // The table operations of a file save stay those of the base; these are the entry streams.
    using CMemoryOnlyElement::Load;
    using CMemoryOnlyElement::Save;

    // Makes the 5,000 empty entries from heap (tag 40); false, the table absent, when it cannot.
    bool bCreateData(ovra::IMemoryAllocator* heap) { return m_Table.bCreate(heap); }
    void DeleteData(ovra::IMemoryAllocator* heap) { m_Table.Delete(heap); }
    bool isCreated() const { return m_Table.isCreated(); }
    // Entry n; null while the table is absent or for n of 5,000 or more.
    CExchangeItem* pcGetExchangeItem(EExchangeItem n) { return m_Table.pcGet(static_cast<uint32_t>(n)); }
    void ClearData() { m_Table.Clear(); }
    int32_t GetEmptyExchangeItemData() const { return m_Table.nGetEmpty(); }
    // toExchange nonzero: the item's record, its slot's link word and the 81 bytes of its biography
    // text into entry n (which keeps its numbers); zero: the other way, the item and slot keeping
    // theirs. Nothing without a table, for n of 5,000 or more, or without the item or the slot.
    void CopyData(EExchangeItem n, CItem* item, CMakeItem* slot, int32_t toExchange);
    // Entry n at the file's position: record, link word, biography (176 bytes). A short write reports
    // false; a short read empties the entry (numbers kept) and reports false.
    bool Save(CFile& file, EExchangeItem n) const { return m_Table.bSave(file, static_cast<uint32_t>(n)); }
    bool Load(CFile& file, EExchangeItem n) { return m_Table.bLoad(file, static_cast<uint32_t>(n)); }

private:
    TTable m_Table;
};
