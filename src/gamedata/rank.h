// Ranks: the raw record, its handle and the table of 82, records kept as raw bytes.
#pragma once

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"

struct SRankSaveData : TRawRecord<100> {};
static_assert(sizeof(SRankSaveData) == 100);

class CRank : public TRawHandle<SRankSaveData, OBJECT_KIND_RANK> {};

inline constexpr SRawTableForm kRankTableForm{.eKind = DATA_KIND_RANK};

class CRankElement : public TRawTable<CRank, 82, kRankTableForm> {
public:
    CRank* pcGetRank(ERank n) { return pcGet(static_cast<uint32_t>(n)); }
    const CRank* pcGetRank(ERank n) const { return pcGet(static_cast<uint32_t>(n)); }
};
