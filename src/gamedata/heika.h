// Troop types: the raw record, its handle and the table of 256, records kept as raw bytes.
#pragma once

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"

struct SHeikaSaveData : TRawRecord<152> {};
static_assert(sizeof(SHeikaSaveData) == 152);

class CHeika : public TRawHandle<SHeikaSaveData, OBJECT_KIND_HEIKA> {};

inline constexpr SRawTableForm kHeikaTableForm{.eKind = DATA_KIND_HEIKA, .eCount = ERecordCount::LOADED};

class CHeikaElement : public TRawTable<CHeika, 256, kHeikaTableForm> {
public:
    CHeika* pcGetHeika(EHeika n) { return pcGet(static_cast<uint32_t>(n)); }
    const CHeika* pcGetHeika(EHeika n) const { return pcGet(static_cast<uint32_t>(n)); }
};
