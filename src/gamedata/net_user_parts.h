// Online user card parts: the raw record, its handle and the table of 1000, records kept as raw bytes.
#pragma once

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"

struct SNetUserPartsSaveData : TRawRecord<16> {};
static_assert(sizeof(SNetUserPartsSaveData) == 16);

class CNetUserParts : public TRawHandle<SNetUserPartsSaveData, OBJECT_KIND_NET_USER_PARTS> {};

inline constexpr SRawTableForm kNetUserPartsTableForm{.eImage = ERawImage::NONE, .bSaveFile = false};

class CNetUserPartsElement : public TRawTable<CNetUserParts, 1000, kNetUserPartsTableForm> {
public:
    CNetUserParts* pcGetNetUserParts(ENetUserParts n) { return pcGet(static_cast<uint32_t>(n)); }
    const CNetUserParts* pcGetNetUserParts(ENetUserParts n) const { return pcGet(static_cast<uint32_t>(n)); }
};
