// Online user items: the raw record, its handle and the table of 1000, records kept as raw bytes.
#pragma once

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"

struct SNetUserItemSaveData : TRawRecord<12> {};
static_assert(sizeof(SNetUserItemSaveData) == 12);

class CNetUserItem : public TRawHandle<SNetUserItemSaveData, OBJECT_KIND_NET_USER_ITEM> {};

inline constexpr SRawTableForm kNetUserItemTableForm{.eImage = ERawImage::NONE, .bSaveFile = false};

class CNetUserItemElement : public TRawTable<CNetUserItem, 1000, kNetUserItemTableForm> {
public:
    CNetUserItem* pcGetNetUserItem(ENetUserItem n) { return pcGet(static_cast<uint32_t>(n)); }
    const CNetUserItem* pcGetNetUserItem(ENetUserItem n) const { return pcGet(static_cast<uint32_t>(n)); }
};
