// Online card catalogue: the raw record, its handle and the table of 808, records kept as raw bytes.
#pragma once

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"

struct SNetCardSaveData : TRawRecord<184> {};
static_assert(sizeof(SNetCardSaveData) == 184);

class CNetCard : public TRawHandle<SNetCardSaveData, OBJECT_KIND_NET_CARD> {};

inline constexpr SRawTableForm kNetCardTableForm{.eKind = DATA_KIND_NET_CARD, .eImage = ERawImage::NONE, .bSaveFile = false};

class CNetCardElement : public TRawTable<CNetCard, 808, kNetCardTableForm> {
public:
    CNetCard* pcGetNetCard(ENetCard n) { return pcGet(static_cast<uint32_t>(n)); }
    const CNetCard* pcGetNetCard(ENetCard n) const { return pcGet(static_cast<uint32_t>(n)); }
};
