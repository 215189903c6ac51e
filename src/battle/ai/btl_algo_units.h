// The battle AI's small helpers over the battle's units and lists: a list's units in walk order, a
// unit's bit, the path distance and the positions the AI measures from.
#pragma once

#include <cstdint>

#include "battle/field/btl_path_finder.h"
#include "battle/field/focusable_obj_list.h"
#include "battle/field/unit_formation.h"

class CBtlAlgoMapInfo;
class CBtlObjHeadQuarters;

namespace btl_algo {

// The path squares of the walls.
inline constexpr uint32_t kWallFlag = SBtlPathNode::kFlagRestricted;

// The units of a list in its walk order (at most 32; other objects left out).
struct SUnitArray {
    static constexpr int32_t kMax = 32;
    CUnitFormation* ap[kMax] = {};
    int32_t n = 0;
};

inline CUnitFormation* pcUnitOf(IBtlFocusableObj* obj)
{
    return obj != nullptr && obj->eGetObjType() == BTL_OBJ_UNIT ? static_cast<CUnitFormation*>(obj) : nullptr;
}

inline SUnitArray sUnitsOf(const CFocusableObjList* list)
{
    SUnitArray out;
    for (SFocusableObjNode* node = list != nullptr ? list->psGetNodeAt(0) : nullptr; node != nullptr && out.n < SUnitArray::kMax;
         node = node->pNext) {
        if (CUnitFormation* unit = pcUnitOf(node->pObj)) {
            out.ap[out.n++] = unit;
        }
    }
    return out;
}

// The bit of unit id n in an id mask (none for ids of 32 or more).
inline uint32_t uiBit(const CUnitFormation& unit)
{
    const uint32_t id = unit.unGetUnitID();
    return id < 32 ? 1u << id : 0u;
}

inline CNPOINT ptTargetOf(const IBtlFocusableObj& obj)
{
    CNPOINT out;
    obj.ptGetTargetMilliMeterPos(out);
    return out;
}

// The path distance between two battle positions (the largest value without a path finder).
inline int32_t nPathDistance(const CNPOINT& a, const CNPOINT& b)
{
    return g_pBtlPathFinder != nullptr ? g_pBtlPathFinder->nGetDistanceMilliMeter(a, b) : INT32_MAX;
}

// The path node under a battle position (null outside the grid or without a path finder).
inline const SBtlPathNode* psNodeAt(const CNPOINT& position)
{
    return g_pBtlPathFinder != nullptr ? g_pBtlPathFinder->psGetNodeOfMilliMeter(position) : nullptr;
}

// The path node of square (x, y), each clamped to 64..191.
inline const SBtlPathNode* psNodeOfSquare(int32_t x, int32_t y)
{
    const auto clamp = [](int32_t v) { return v < 64 ? 64 : v > 191 ? 191 : v; };
    return g_pBtlPathFinder != nullptr ? g_pBtlPathFinder->psGetNode(clamp(x) - 64, clamp(y) - 64) : nullptr;
}

// Whether the enemy has detected the unit.
inline bool bDetected(const CUnitFormation& unit) { return (unit.dwGetState() & CUnitFormation::kUnitSpotted) != 0; }

// Whether the unit's relation list n holds anything.
inline bool bListed(const CUnitFormation& unit, int32_t n)
{
    const CFocusableObjList* list = unit.pcGetUnitList(n);
    return list != nullptr && list->nGetCount() > 0;
}

// The unit is in contact (its sighting or engaged list not empty).
inline bool bInContact(const CUnitFormation& unit)
{
    return bListed(unit, CUnitFormation::UNIT_LIST_SIGHT) || bListed(unit, CUnitFormation::UNIT_LIST_CONTACT);
}

// The other side of side.
inline int32_t nOther(int32_t side) { return side == 0 ? 1 : 0; }

// The troop type of a unit: 0 spearmen, 1 cavalry, 2 archers, 3 siege weapons.
inline int32_t nTroopType(const CUnitFormation& unit) { return unit.nGetHeikaCategory(); }

// The unit's matchup level (0 to 3): the troop categories its special attacks may aim at, from its
// officer's skill, raised by its tactics' effects and to 2 while it is provoked; 3 aims at none.
inline int32_t nMatchupLevel(const CUnitFormation& unit) { return unit.nGetSpecialScope(); }

// The square distance between two battle positions (255 without a path finder).
inline int32_t nSquareDistance(const CNPOINT& a, const CNPOINT& b)
{
    return g_pBtlPathFinder != nullptr ? g_pBtlPathFinder->byGetDistance(a, b) : 255;
}

// Whether the square under a battle position carries one of the attribute bits.
inline bool bSquareFlag(const CNPOINT& position, uint32_t bits)
{
    const SBtlPathNode* node = psNodeAt(position);
    return node != nullptr && node->isFlag(bits);
}

// The zone byte of the square under a battle position (0 outside the grid).
inline uint32_t uiZoneAt(const CNPOINT& position)
{
    const SBtlPathNode* node = psNodeAt(position);
    return node != nullptr && node->pbyRegion != nullptr ? *node->pbyRegion : 0u;
}

// Whether the unit's troop arm can scale walls (and shoots): its arm record's flags 0x600000.
bool bScalesWalls(const CUnitFormation& unit);

// The unit is still in the battle (not captured, killed or withdrawn).
inline bool bInBattle(const CUnitFormation& unit) { return (unit.dwGetState() & CUnitFormation::kStateGone) == 0; }

// A mobile unit: cavalry, or spearmen whose mobility figure is at least 18,432.
inline constexpr int32_t kMobileSpeed = 18'432;
inline bool bMobile(const CUnitFormation& unit)
{
    const int32_t type = unit.nGetHeikaCategory();
    return type == 1 || (type == 0 && unit.nGetBattleValue(CUnitFormation::BATTLE_VALUE_MOBILITY) >= kMobileSpeed);
}

// Whether the square under the unit's commander carries one of the attribute bits.
inline bool bCommanderOn(const CUnitFormation& unit, uint32_t bits) { return bSquareFlag(unit.ptGetCommanderPos(), bits); }

// The command-point cost of the unit's tactic (tenths); -1 when its tactic has no record.
int32_t nTacticCost(const CUnitFormation& unit);
// The unit's tactic strikes enemies' troops: its record's soldier value is not 0 and its target kind
// is 1 (enemies).
bool bTacticHurtsEnemies(const CUnitFormation& unit);
// The class the AI tactic table gives the unit's tactic (0 without a manager).
int32_t nTacticClass(const CUnitFormation& unit);
// Whether the walls no longer hold: one of the first nine AI points holds a gate (no barrier) weaker
// than tuning 522, or the defender's last line has fallen on a map with gates.
bool bWallsBroken();
// Whether an enemy unit adds demand to the point of obj: it is the enemy's AI target or destination,
// or its commander is within eight squares of it.
bool bDemandsPoint(const CUnitFormation& enemy, const IBtlFocusableObj& obj);
// A unit a last stand sends out: mobile, or its tactic of class 7 or 13.
bool bSortieUnit(const CUnitFormation& unit);

// Whether the unit fights at range now (state flag 0x100000).
inline bool bRangedMode(const CUnitFormation& unit) { return (unit.dwGetState() & CUnitFormation::kUnitRangedMode) != 0; }

// The path distance within which a unit counts as near a headquarters (40 squares).
inline constexpr int32_t kNearHome = 2'048'000;

// The strategy index of the waiting attack; the tuning parameters the rules share: the damage
// divisor, the weak gate's and the strong special fort's endurance; the reach and retreat factors.
inline constexpr uint32_t kWaitAlgo = 12;
inline constexpr int32_t kDamageDivisorParam = 174;
inline constexpr int32_t kWeakGateParam = 522;
inline constexpr int32_t kStrongFortParam = 523;
inline constexpr int32_t kReachFactor = 15;
inline constexpr int32_t kRetreatFactor = 30;

// The running battle AI's map analysis (null outside a battle), the side's headquarters, the side's
// strategy index (kAlgoNum without a manager) and whether enemy units are inside its headquarters'
// watch radius.
CBtlAlgoMapInfo* pMap();
CBtlObjHeadQuarters* pcHome(int32_t side);
uint32_t uiAlgoOf(int32_t side);
bool bHomeThreatened(int32_t side);

// The unit is on the field: made, not gone, not annihilated and waiting to re-awake.
inline bool bOnField(const CUnitFormation& unit)
{
    return unit.isCreated() && !unit.isOutOfPlay();
}

}  // namespace btl_algo
