// Foreign districts: the raw record, its handle and the table of 6, records kept as raw bytes.
#pragma once

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"

struct SForeignerDistrictSaveData : TRawRecord<64> {};
static_assert(sizeof(SForeignerDistrictSaveData) == 64);

class CForeignerDistrict : public TRawHandle<SForeignerDistrictSaveData, OBJECT_KIND_FOREIGNER_DISTRICT> {};

inline constexpr SRawTableForm kForeignerDistrictTableForm{.eKind = DATA_KIND_FOREIGNER_DISTRICT};

class CForeignerDistrictElement : public TRawTable<CForeignerDistrict, 6, kForeignerDistrictTableForm> {
public:
    CForeignerDistrict* pcGetForeignerDistrict(EForeignerDistrict n) { return pcGet(static_cast<uint32_t>(n)); }
    const CForeignerDistrict* pcGetForeignerDistrict(EForeignerDistrict n) const { return pcGet(static_cast<uint32_t>(n)); }
};
