// Online card compositions: the raw record, its handle and the table of 16, records kept as raw bytes.
#pragma once

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"

struct SNetComposeSaveData : TRawRecord<28> {};
static_assert(sizeof(SNetComposeSaveData) == 28);

class CNetCompose : public TRawHandle<SNetComposeSaveData, OBJECT_KIND_NET_COMPOSE> {};

inline constexpr SRawTableForm kNetComposeTableForm{.eKind = DATA_KIND_NET_COMPOSE, .eImage = ERawImage::NONE, .bSaveFile = false};

class CNetComposeElement : public TRawTable<CNetCompose, 16, kNetComposeTableForm> {
public:
    CNetCompose* pcGetNetCompose(ENetCompose n) { return pcGet(static_cast<uint32_t>(n)); }
    const CNetCompose* pcGetNetCompose(ENetCompose n) const { return pcGet(static_cast<uint32_t>(n)); }
};
