// Made-item slots: the link word of each slot, its handle (the slot's item, biography and item
// reference) and the table of 50.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"

class CFile;
class CItem;
class CItemBiography;

// The slot link word: the slot index, an 11-bit item reference (all ones: none) and ten bits no one
// reads.
struct SMakeItemSaveData : TRawRecord<4> {
    static constexpr SRawField kIndex = RawSignedBits(0, 31, 21);
    static constexpr SRawField kReference = RawBits(0, 20, 10);
    static constexpr int32_t kReferenceNone = 0x7FF;
};
static_assert(sizeof(SMakeItemSaveData) == 4);

// The handle of made-item slot s: item 250 + s and item biography s belong to it.
class CMakeItem : public TRawHandle<SMakeItemSaveData, OBJECT_KIND_MAKE_ITEM> {
public:
    using S = SMakeItemSaveData;
    static constexpr int32_t kFirstItem = 250;

    constexpr CMakeItem() = default;

    int32_t nGetIndex() const { return m_pRecord->nGet<S::kIndex>(); }
    // The item of the slot; null when 250 + slot lies outside the item table.
    const CItem* pcGetItemDataConst() const;
    CItem* pcGetItemData();
    // The biography of the slot; null when the slot lies outside the biography table.
    const CItemBiography* pcGetItemBiographyDataConst() const;
    CItemBiography* pcGetItemBiographyData();
    // The biography text, or the empty string without a biography.
    const char* strGetBiography() const;
    // The item the made item refers to: the reference read unsigned, -1 for none.
    EItem eGetReference() const;
    void SetReference(EItem n) { m_pRecord->Set<S::kReference>(n); }
    // Whether the slot's item holds a name; false without that item.
    bool IsDataValid() const override;
    // Reference none and the biography emptied.
    void InvalidateMakeItem();
};

inline constexpr SRawTableForm kMakeItemTableForm{.eImage = ERawImage::NONE, .bSaveFile = false};

class CMakeItemElement : public TRawTable<CMakeItem, 50, kMakeItemTableForm> {
public:
    CMakeItem* pcGetMakeItem(EMakeItem n) { return pcGet(static_cast<uint32_t>(n)); }
    const CMakeItem* pcGetMakeItem(EMakeItem n) const { return pcGet(static_cast<uint32_t>(n)); }
    // The first slot without a valid item; null when every one is in use.
    CMakeItem* pcGetEmptyMakeItem();
    // How many slots hold a valid item.
    uint32_t unGetValidMakeItemNum() const;
    // Every slot whose reference names item n gets reference none (an item deleted by the editor).
    void ResetReference(EItem n);

    // Every link word gets its slot index and reference none (bits 9..0 kept), then the handles bind.
    void Initialize() override;

    // The 200 bytes of link words to or from a file of their own; false when the file moves fewer.
    // A short read changes nothing.
    bool Save(CFile& file) const;
    bool Load(CFile& file);
    using TRawTable::Load;
    using TRawTable::Save;

    // The made-item data's block: the 50 link words, unscrambled, to or from a byte buffer; each
    // returns the bytes moved (200), 0 for a null buffer. The caller has checked that the buffer holds
    // the block. The table is no part of the save image.
    uint32_t SaveSaveDataToMemory(uint8_t* out) const;
    uint32_t LoadSaveDataFromMemory(const uint8_t* in);
};
