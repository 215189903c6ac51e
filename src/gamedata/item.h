// Items: the raw record, its handle and the table of 300, records kept as raw bytes.
#pragma once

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
};
