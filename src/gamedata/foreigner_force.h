// Foreign forces (the forces of the foreign tribes): the two raw records, the handle and the table of
// 6 (first records, then second records), records kept as raw bytes.
#pragma once

#include "gamedata/data_index.h"
#include "gamedata/dual_record_table.h"

struct SForeignerForceSaveData : TRawRecord<800> {};
static_assert(sizeof(SForeignerForceSaveData) == 800);
struct SForeignerForceSaveData2 : TRawRecord<192> {};
static_assert(sizeof(SForeignerForceSaveData2) == 192);

class CForeignerForce : public TDualRecordObject<SForeignerForceSaveData, SForeignerForceSaveData2> {
public:
    EObjectKind eGetObjectKind() const override { return OBJECT_KIND_FOREIGNER_FORCE; }
};

class CForeignerForceElement
    : public TDualRecordTable<CForeignerForce, 6, DATA_KIND_FOREIGNER_FORCE, DATA_KIND_FOREIGNER_FORCE2> {
public:
    CForeignerForce* pcGetForeignerForce(EForeignerForce n) { return pcGet(static_cast<uint32_t>(n)); }
    const CForeignerForce* pcGetForeignerForce(EForeignerForce n) const { return pcGet(static_cast<uint32_t>(n)); }
};
