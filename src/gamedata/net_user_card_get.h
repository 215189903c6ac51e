// Online card acquisitions: the raw record, its handle and the table of 808, records kept as raw bytes.
#pragma once

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"

struct SNetUserCardGetSaveData : TRawRecord<8> {};
static_assert(sizeof(SNetUserCardGetSaveData) == 8);

class CNetUserCardGet : public TRawHandle<SNetUserCardGetSaveData, OBJECT_KIND_NET_USER_CARD_GET> {};

inline constexpr SRawTableForm kNetUserCardGetTableForm{.eImage = ERawImage::NONE, .bSaveFile = false};

class CNetUserCardGetElement : public TRawTable<CNetUserCardGet, 808, kNetUserCardGetTableForm> {
public:
    CNetUserCardGet* pcGetNetUserCardGet(ENetUserCardGet n) { return pcGet(static_cast<uint32_t>(n)); }
    const CNetUserCardGet* pcGetNetUserCardGet(ENetUserCardGet n) const { return pcGet(static_cast<uint32_t>(n)); }
};
