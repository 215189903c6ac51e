// What forts and headquarters share: a side's colour index, whether a side is played on this console,
// and one unit's shot of a tick (its counters, the damage, the battle record and the volley).
#pragma once

#include <cstdint>

#include "battle/field/btl_types.h"
#include "core/lowlib/geometry.h"

class CUnitFormation;
struct SBtlRecord;

namespace btl_field {

// Half the side's colour number kept by the scene; side 2 (or any other) colour index 2.
int32_t nColorIndexOf(int32_t side);
// Whether the side is in the scene's set of sides played on this console.
bool isLocalSide(int32_t side);
// The troops one shot takes: floor(P / 10) x (H capped at 100,000 + troops + 1,000) / (max(defence +
// Q, 1) x 30), with P and Q the tuning parameters of damage and defence.
int32_t nObjShotDamage(int32_t headQuartersTroops, const CUnitFormation& unit);
// A unit's tick within reach of a fort or headquarters: the first shot fixed from the distance when the
// time in range is 0; a hit when the time has reached the first shot and is a whole number of
// intervals past it (the troops lost added to the record's damage, a rout counted there and in the
// unit's row); a volley of the unit's first three soldiers when the time is a multiple of 800; the
// time then grows by 100. True when the unit was routed.
bool ObjShot(int32_t& timeInRange, int32_t& firstShot, int32_t distance, CUnitFormation& unit,
             int32_t headQuartersTroops, SBtlRecord* record, const CNPOINT& from, int32_t arrowKind,
             EBTL_COLOR colour);

}  // namespace btl_field
