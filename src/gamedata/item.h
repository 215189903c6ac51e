// Items: the raw record, its handle and the table of 300, records kept as raw bytes.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"

struct SItemSaveData : TRawRecord<72> {};
static_assert(sizeof(SItemSaveData) == 72);

class CItem : public TRawHandle<SItemSaveData, OBJECT_KIND_ITEM> {};

inline constexpr SRawTableForm kItemTableForm{.eKind = DATA_KIND_ITEM};

class CItemElement : public TRawTable<CItem, 300, kItemTableForm> {
public:
    CItem* pcGetItem(EItem n) { return pcGet(static_cast<uint32_t>(n)); }
    const CItem* pcGetItem(EItem n) const { return pcGet(static_cast<uint32_t>(n)); }

    // The registered (made) items' records to or from a byte buffer; each returns the bytes used.
    // Their layout comes with the full item table: until then they move nothing, return 0 and record
    // the call with the buffer's address.
    uint32_t SaveTouroku(uint8_t* out) const;
    uint32_t LoadTouroku(const uint8_t* in);
};
