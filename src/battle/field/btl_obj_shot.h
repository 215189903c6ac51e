// What forts and headquarters share: a side's colour index, whether a side is played on this console,
// their shooting points, and their shots of a tick at the other side's units (the counters, the damage,
// the battle record and the volleys).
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
// Of the four shooting points centre + (+-reach, +-reach), in the order (-,-), (-,+), (+,-), (+,+), the
// one nearest to target; the first on equal distances.
CNPOINT ptNearestShootingPoint(const CNPOINT& centre, int32_t reach, const CNPOINT& target);

// A fort's or camp's shots of a tick at the units of one side.
struct SShooter {
    CNPOINT centre;
    int32_t nReach;           // of the shooting points
    int32_t nTargetSide;
    uint32_t uiRequiredFlags;  // a unit without them has its counters reset and is not shot at
    int32_t nRange;           // a unit farther keeps its counters and is not shot at; -1 any distance
    int32_t nTroops;          // the shooting side's headquarters troops
    SBtlRecord* psRecord;     // the shooter's row of the battle record
    int32_t nArrowKind;
    EBTL_COLOR eColour;
    int32_t* pnTimeInRange;   // per unit slot (32)
    int32_t* pnFirstShot;
    // Told of each unit within range before it is shot at (none: null).
    void (*pfnInRange)(void* context, const CUnitFormation& unit) = nullptr;
    void* pContext = nullptr;
};
// For each unit of the target side, in id order, not in ambush: no troops (or without the required
// flags): counters reset; out of range: kept. Otherwise the first shot fixed from the distance when the
// time in range is 0; a hit when the time has reached the first shot and is a whole number of
// intervals past it (the troops lost added to the record's damage, a rout counted there and in the
// unit's row); a volley of the unit's first three soldiers when the time is a multiple of 800; the
// time then grows by 100.
void ShootAtUnits(const SShooter& shooter);

}  // namespace btl_field
