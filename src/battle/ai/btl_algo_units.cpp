// The battle AI's unit helpers that read the game's records.
#include "battle/ai/btl_algo_units.h"

#include "battle/ai/btl_algo_manager.h"
#include "battle/ai/btl_algo_map_info.h"
#include "battle/field/btl_obj_door.h"
#include "battle/field/btl_obj_manager.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/heika.h"
#include "gamedata/tactics.h"

namespace btl_algo {

// A unit whose arm has no record counts as unable to scale, so callers need no check of their own.
bool bScalesWalls(const CUnitFormation& unit)
{
    const CHeika* heika = pcBound(cGetHeikaElement()->pcGetHeika(unit.eGetHeika()));
    return heika != nullptr && heika->pGetRecord()->uiGet<SHeikaSaveData::kTerrainFlags>() != 0;
}

int32_t nTacticCost(const CUnitFormation& unit)
{
    // A missing record gives -1 and not 0, which keeps it apart from a tactic that costs nothing.
    // Test for it before comparing with a budget, because -1 is below every budget from 0 up.
    const CTactics* tactic = pcBound(cGetTacticsElement()->pcGetTactics(unit.eGetTactics()));
    return tactic != nullptr ? tactic->nGetCost() : -1;
}

bool bTacticHurtsEnemies(const CUnitFormation& unit)
{
    const CTactics* tactic = pcBound(cGetTacticsElement()->pcGetTactics(unit.eGetTactics()));
    return tactic != nullptr && tactic->pGetRecord()->nGet<STacticsSaveData::kHeiryoku>() != 0 &&
           tactic->pGetRecord()->nGet<STacticsSaveData::kTarget>() == 1;
}

int32_t nTacticClass(const CUnitFormation& unit)
{
    return g_pBtlAlgoManager != nullptr ? g_pBtlAlgoManager->nGetTacticClass(static_cast<int32_t>(unit.eGetTactics())) : 0;
}

bool bSortieUnit(const CUnitFormation& unit)
{
    // Without a manager the class is 0, so mobility alone decides.
    const int32_t cls = nTacticClass(unit);
    return bMobile(unit) || cls == 7 || cls == 13;
}

bool bWallsBroken()
{
    const CBtlAlgoMapInfo* map = pMap();
    if (map == nullptr) {
        return false;
    }
    // The bound leaves out the last point of the table.
    for (int32_t n = 0; n < CBtlAlgoMapInfo::kPointNum - 1; ++n) {
        const SAlgoPoint* point = map->psGetPoint(n);
        const IBtlFocusableObj* obj = point != nullptr ? point->pObj : nullptr;
        // The type test has to come first, since the static_cast to a door checks nothing. A gate
        // whose endurance equals the tuning value still holds.
        if (obj != nullptr && obj->eGetObjType() == BTL_OBJ_DOOR && !static_cast<const CBtlObjDoor*>(obj)->isBarrier() &&
            static_cast<const CBtlObjDoor*>(obj)->nGetEndurance() < nAdjustParam(kWeakGateParam)) {
            return true;
        }
    }
    // Reached when no listed gate is weak enough. The gate test keeps a map without gates from
    // reporting broken walls just because its line is 0.
    return map->nGetCurrentLine(1) == 0 && !map->isNoneGateMap();
}

bool bDemandsPoint(const CUnitFormation& enemy, const IBtlFocusableObj& obj)
{
    // Eight squares of 51,200 position units each.
    constexpr int32_t kEightSquares = 409'600;
    // Objects are compared by address. Without a path finder the distance is INT32_MAX, so only
    // the target and destination can match.
    return &obj == enemy.rGetAlgo().pTarget || &obj == enemy.rGetAlgo().pDestination ||
           nPathDistance(enemy.ptGetCommanderPos(), ptTargetOf(obj)) <= kEightSquares;
}

CBtlAlgoMapInfo* pMap() { return g_pBtlAlgoManager != nullptr ? g_pBtlAlgoManager->pcGetMapInfo() : nullptr; }

CBtlObjHeadQuarters* pcHome(int32_t side)
{
    return g_pBtlObjManager != nullptr && btl::bSide(side) ? g_pBtlObjManager->pcGetHeadQuartersBySide(side) : nullptr;
}

uint32_t uiAlgoOf(int32_t side)
{
    // kAlgoNum stands for no strategy, so don't use the result as an index before ruling it out.
    return g_pBtlAlgoManager != nullptr ? g_pBtlAlgoManager->uiGetAlgoIndex(side) : CBtlAlgoManager::kAlgoNum;
}

bool bHomeThreatened(int32_t side)
{
    const CFocusableObjList* watch = g_pUnitManager != nullptr ? g_pUnitManager->pcGetHeadQuartersThreat(side) : nullptr;
    return watch != nullptr && watch->nGetCount() > 0;
}

}  // namespace btl_algo
