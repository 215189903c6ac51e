// Online user cards: the raw record, its handle and the table of 1024, records kept as raw bytes.
#pragma once

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"

struct SNetUserCardSaveData : TRawRecord<24> {};
static_assert(sizeof(SNetUserCardSaveData) == 24);

class CNetUserCard : public TRawHandle<SNetUserCardSaveData, OBJECT_KIND_NET_USER_CARD> {};

inline constexpr SRawTableForm kNetUserCardTableForm{.eImage = ERawImage::NONE, .bSaveFile = false};

class CNetUserCardElement : public TRawTable<CNetUserCard, 1024, kNetUserCardTableForm> {
public:
    CNetUserCard* pcGetNetUserCard(ENetUserCard n) { return pcGet(static_cast<uint32_t>(n)); }
    const CNetUserCard* pcGetNetUserCard(ENetUserCard n) const { return pcGet(static_cast<uint32_t>(n)); }
};
