// Online card compositions: the record (no field is read), its handle and the table of 16 with its
// count word.
#pragma once

#include "gamedata/data_index.h"
#include "gamedata/net_table.h"

struct SNetComposeSaveData : TRawRecord<28> {};
static_assert(sizeof(SNetComposeSaveData) == 28);

class CNetCompose : public TRawHandle<SNetComposeSaveData, OBJECT_KIND_NET_COMPOSE> {};

inline constexpr SRawTableForm kNetComposeTableForm{.eKind = DATA_KIND_NET_COMPOSE, .eImage = ERawImage::NONE, .bSaveFile = false};

class CNetComposeElement : public TNetTable<CNetCompose, 16, kNetComposeTableForm, 16> {
public:
    CNetCompose* pcGetNetCompose(ENetCompose n) { return pcGetCounted(static_cast<uint32_t>(n)); }
    const CNetCompose* pcGetNetCompose(ENetCompose n) const { return pcGetCounted(static_cast<uint32_t>(n)); }
};
