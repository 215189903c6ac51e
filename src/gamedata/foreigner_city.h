// Foreign cities: the raw record, its handle and the table of 6, records kept as raw bytes.
#pragma once

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"

struct SForeignerCitySaveData : TRawRecord<272> {};
static_assert(sizeof(SForeignerCitySaveData) == 272);

class CForeignerCity : public TRawHandle<SForeignerCitySaveData, OBJECT_KIND_FOREIGNER_CITY> {};

inline constexpr SRawTableForm kForeignerCityTableForm{.eKind = DATA_KIND_FOREIGNER_CITY};

class CForeignerCityElement : public TRawTable<CForeignerCity, 6, kForeignerCityTableForm> {
public:
    CForeignerCity* pcGetForeignerCity(EForeignerCity n) { return pcGet(static_cast<uint32_t>(n)); }
    const CForeignerCity* pcGetForeignerCity(EForeignerCity n) const { return pcGet(static_cast<uint32_t>(n)); }
};
