// The shots of forts and headquarters at the units within their reach.
#include "battle/field/btl_obj_shot.h"

#include <algorithm>

#include "battle/field/btl_arrow_manager.h"
#include "battle/field/btl_obj_fort.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/field/unit_soldier.h"
#include "battle/scene/btl_record.h"
#include "battle/scene/btl_scene_manager.h"
#include "gamedata/adjust_param.h"

namespace btl_field {

// Without a scene the side number itself is the index, so sides 0 and 1 still get different
// colours.
int32_t nColorIndexOf(int32_t side)
{
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    return side == 0 || side == 1 ? (scene != nullptr ? static_cast<int32_t>(scene->eGetBattleColor(side, 0)) / 2 : side)
                                  : 2;
}

bool isLocalSide(int32_t side)
{
    // The bounds on side come before the shift, which is undefined for a negative count. With a
    // mask of 2, side 1 is local and side 0 is not.
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    return scene != nullptr && side >= 0 && side < 8 && (scene->byGetPlayerSideMask() >> side & 1) != 0;
}

int32_t nObjShotDamage(int32_t headQuartersTroops, const CUnitFormation& unit)
{
    // Dividing before multiplying drops the remainder: a parameter of 39 counts as 3, and one from
    // 0 to 9 does no damage. With factor 30, headquarters troops 150,000 (capped to 100,000), a
    // unit of 4,000 and defence 100, the shot takes 30 x 105,000 / 3,000 = 1,050.
    const int64_t factor = nAdjustParam(CBtlObjFort::kParamDamage) / 10;
    const int64_t troops = std::min(headQuartersTroops, CBtlObjFort::kHeadQuartersTroopsCap);
    // The floor of 1 keeps the divisor below positive even when the defence sum is zero or
    // negative.
    const int64_t defence = std::max<int64_t>(int64_t{unit.nGetObjDefence()} + nAdjustParam(CBtlObjFort::kParamDefence), 1);
    return static_cast<int32_t>(factor * (troops + unit.nGetHeiryoku() + 1000) / (defence * 30));
}

namespace {

void Shoot(int32_t& timeInRange, int32_t& firstShot, int32_t distance, CUnitFormation& unit, int32_t headQuartersTroops,
           SBtlRecord* record, const CNPOINT& from, int32_t arrowKind, EBTL_COLOR colour)
{
    // At least 1, because the interval is a divisor below.
    const int32_t interval = std::max(nAdjustParam(CBtlObjFort::kParamInterval), 1);
    if (timeInRange == 0) {
        // Rounded down to whole hundreds because the time grows in steps of 100 and must land
        // exactly on it: distance 300,000 gives 585, then 500, so the first hit falls on the sixth
        // tick in range.
        firstShot = distance / 512 / 100 * 100;
    }
    if (timeInRange >= firstShot && (timeInRange - firstShot) % interval == 0) {
        const int32_t before = unit.nGetHeiryoku();
        const int32_t lost = unit.nReduceHeiryoku(nObjShotDamage(headQuartersTroops, unit));
        if (record != nullptr) {
            // Adds what the unit reports as lost, not the damage computed.
            record->nAttackCount += lost;
        }
        // Only the hit that brings the troops from above zero to none counts as a rout.
        if (before > 0 && unit.nGetHeiryoku() <= 0) {
            if (record != nullptr) {
                ++record->byDebacle;
            }
            if (SBtlRecord* row = CBtlRecord::psGetUnitRecord(unit.nGetUnitID())) {
                ++row->byDebacled;
            }
        }
    }
    // Volleys run apart from the hits: one leaves at time 0, even when the first hit is still to
    // come.
    if (timeInRange % CBtlObjFort::kVolleyMs == 0) {
        CBtlArrowManager* arrows = g_pBtlArrowManager;
        for (int32_t k = 0; k < CBtlObjFort::kVolleySoldiers && arrows != nullptr; ++k) {
            if (const CUnitSoldier* soldier = unit.pcGetSoldier(k)) {
                arrows->bCreateArrow_2(from, soldier->ptGetTargetMilliMeterPos(), static_cast<EArrowInfo>(arrowKind),
                                       colour, 0);
            }
        }
    }
    timeInRange += 100;
}

}  // namespace

CNPOINT ptNearestShootingPoint(const CNPOINT& centre, int32_t reach, const CNPOINT& target)
{
    CNPOINT best;
    int32_t bestDistance = -1;
    for (int32_t k = 0; k < 4; ++k) {
        // Bit 1 of k picks the x sign and bit 0 the y sign, so k = 1 is (-reach, +reach).
        const CNPOINT p(centre.x + (k < 2 ? -reach : reach), centre.y + ((k & 1) == 0 ? -reach : reach));
        const int32_t d = CUnitManager::nPointNorm(CNPOINT(target.x - p.x, target.y - p.y));
        if (bestDistance < 0 || d < bestDistance) {
            best = p;
            bestDistance = d;
        }
    }
    return best;
}

void ShootAtUnits(const SShooter& shooter)
{
    const CUnitManager* units = g_pUnitManager;
    for (int32_t id = 0; units != nullptr && id < CUnitManager::kUnitNum; ++id) {
        CUnitFormation* unit = units->pcGetUnit(id);
        // Skipping an ambushed unit here leaves its counters as they were.
        if (unit == nullptr || unit->eGetBattleSide() != shooter.nTargetSide ||
            (unit->dwGetState() & CUnitFormation::kUnitInAmbush) != 0) {
            continue;
        }
        // After this reset the next shot at the unit starts from time 0 and fixes a new first
        // shot.
        if ((unit->dwGetState() & shooter.uiRequiredFlags) != shooter.uiRequiredFlags || unit->nGetHeiryoku() <= 0) {
            shooter.pnTimeInRange[id] = 0;
            shooter.pnFirstShot[id] = 0;
            continue;
        }
        CNPOINT aim;
        unit->ptGetTargetMilliMeterPos(aim);
        const int32_t distance = CUnitManager::nPointNorm(CNPOINT(aim.x - shooter.centre.x, aim.y - shooter.centre.y));
        // A unit that comes back into range resumes its old count, with the first shot fixed
        // earlier.
        if (shooter.nRange >= 0 && distance > shooter.nRange) {
            continue;
        }
        if (shooter.pfnInRange != nullptr) {
            shooter.pfnInRange(shooter.pContext, *unit);
        }
        // Range is measured to the unit's target position, but the shooting point is chosen by its
        // head position.
        Shoot(shooter.pnTimeInRange[id], shooter.pnFirstShot[id], distance, *unit, shooter.nTroops, shooter.psRecord,
              ptNearestShootingPoint(shooter.centre, shooter.nReach, unit->ptGetHeadMilliMeterPos()),
              shooter.nArrowKind, shooter.eColour);
    }
}

}  // namespace btl_field
