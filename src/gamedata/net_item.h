// Online item catalogue: the raw record, its handle and the table of 64, records kept as raw bytes.
#pragma once

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"

struct SNetItemSaveData : TRawRecord<164> {};
static_assert(sizeof(SNetItemSaveData) == 164);

class CNetItem : public TRawHandle<SNetItemSaveData, OBJECT_KIND_NET_ITEM> {};

inline constexpr SRawTableForm kNetItemTableForm{.eKind = DATA_KIND_NET_ITEM, .eImage = ERawImage::NONE, .bSaveFile = false};

class CNetItemElement : public TRawTable<CNetItem, 64, kNetItemTableForm> {
public:
    CNetItem* pcGetNetItem(ENetItem n) { return pcGet(static_cast<uint32_t>(n)); }
    const CNetItem* pcGetNetItem(ENetItem n) const { return pcGet(static_cast<uint32_t>(n)); }
};
