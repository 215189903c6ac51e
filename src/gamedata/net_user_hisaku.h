// Online user secret plans: the raw record, its handle and the table of 256, records kept as raw bytes.
#pragma once

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"

struct SNetUserHisakuSaveData : TRawRecord<8> {};
static_assert(sizeof(SNetUserHisakuSaveData) == 8);

class CNetUserHisaku : public TRawHandle<SNetUserHisakuSaveData, OBJECT_KIND_NET_USER_HISAKU> {};

inline constexpr SRawTableForm kNetUserHisakuTableForm{.eImage = ERawImage::NONE, .bSaveFile = false};

class CNetUserHisakuElement : public TRawTable<CNetUserHisaku, 256, kNetUserHisakuTableForm> {
public:
    CNetUserHisaku* pcGetNetUserHisaku(ENetUserHisaku n) { return pcGet(static_cast<uint32_t>(n)); }
    const CNetUserHisaku* pcGetNetUserHisaku(ENetUserHisaku n) const { return pcGet(static_cast<uint32_t>(n)); }
};
