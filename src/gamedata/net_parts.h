// Online card parts catalogue: the raw record, its handle and the table of 287, records kept as raw bytes.
#pragma once

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"

struct SNetPartsSaveData : TRawRecord<40> {};
static_assert(sizeof(SNetPartsSaveData) == 40);

class CNetParts : public TRawHandle<SNetPartsSaveData, OBJECT_KIND_NET_PARTS> {};

inline constexpr SRawTableForm kNetPartsTableForm{.eKind = DATA_KIND_NET_PARTS, .eImage = ERawImage::NONE, .bSaveFile = false};

class CNetPartsElement : public TRawTable<CNetParts, 287, kNetPartsTableForm> {
public:
    CNetParts* pcGetNetParts(ENetParts n) { return pcGet(static_cast<uint32_t>(n)); }
    const CNetParts* pcGetNetParts(ENetParts n) const { return pcGet(static_cast<uint32_t>(n)); }
};
