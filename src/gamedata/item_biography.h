// Item biographies: the record, its handle and the table of 50 (made items 250..299 in records 0..49).
#pragma once

#include <cstdint>

#include "gamedata/biography.h"
#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"

struct SItemBiographySaveData : TBiographyRecord<100, 81> {};
static_assert(sizeof(SItemBiographySaveData) == 100);

class CItemBiography : public TBiography<SItemBiographySaveData, OBJECT_KIND_ITEM_BIOGRAPHY> {};

// The scenario kind (168) reads nothing: the table keeps what it holds.
inline constexpr SRawTableForm kItemBiographyTableForm{};

class CItemBiographyElement : public TRawTable<CItemBiography, 50, kItemBiographyTableForm> {
public:
    CItemBiography* pcGetItemBiography(EItemBiography n) { return pcGet(static_cast<uint32_t>(n)); }
    const CItemBiography* pcGetItemBiography(EItemBiography n) const { return pcGet(static_cast<uint32_t>(n)); }

    // The whole array (5,000 bytes, unscrambled) to or from the made-item data, in a buffer of size
    // bytes; each returns the bytes moved, or 0 with nothing moved for a null or short buffer.
    uint32_t SaveMakeItem(uint8_t* out, uint32_t size) const {
        return uiSaveBiographyBlock(out, size, pbyGetRecordBytes(), kArrayBytes);
    }
    uint32_t LoadMakeItem(const uint8_t* in, uint32_t size) {
        return uiLoadBiographyBlock(pbyGetRecordBytes(), in, size, kArrayBytes);
    }
};
