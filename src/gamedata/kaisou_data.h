// Reminiscences: the raw record, its handle and the table of 120, records kept as raw bytes.
#pragma once

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"

struct SKaisouDataSaveData : TRawRecord<232> {};
static_assert(sizeof(SKaisouDataSaveData) == 232);

class CKaisouData : public TRawHandle<SKaisouDataSaveData, OBJECT_KIND_KAISOU_DATA> {};

inline constexpr SRawTableForm kKaisouDataTableForm{.eKind = DATA_KIND_KAISOU_DATA};

class CKaisouDataElement : public TRawTable<CKaisouData, 120, kKaisouDataTableForm> {
public:
    CKaisouData* pcGetKaisouData(EKaisouData n) { return pcGet(static_cast<uint32_t>(n)); }
    const CKaisouData* pcGetKaisouData(EKaisouData n) const { return pcGet(static_cast<uint32_t>(n)); }
};
