// Item biographies: the raw record, its handle and the table of 50, records kept as raw bytes.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"

struct SItemBiographySaveData : TRawRecord<100> {};
static_assert(sizeof(SItemBiographySaveData) == 100);

class CItemBiography : public TRawHandle<SItemBiographySaveData, OBJECT_KIND_ITEM_BIOGRAPHY> {};

// The scenario kind (168) reads nothing: the table keeps what it holds.
inline constexpr SRawTableForm kItemBiographyTableForm{};

class CItemBiographyElement : public TRawTable<CItemBiography, 50, kItemBiographyTableForm> {
public:
    CItemBiography* pcGetItemBiography(EItemBiography n) { return pcGet(static_cast<uint32_t>(n)); }
    const CItemBiography* pcGetItemBiography(EItemBiography n) const { return pcGet(static_cast<uint32_t>(n)); }

    // The made items' biographies to or from a byte buffer; each returns the bytes used. Their layout
    // comes with the full table: until then they move nothing, return 0 and record the call with the
    // buffer's address.
    uint32_t SaveMakeItem(uint8_t* out) const;
    uint32_t LoadMakeItem(const uint8_t* in);
};
