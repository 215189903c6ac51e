// The walled defences: the besieged defence (gate guards, wall duty, falling back to the headquarters
// when the last line falls, the hold after a change of strategy), the barrier defence and the two
// last stands that send their mobile units out along the safest route.
#include <algorithm>

#include "battle/ai/btl_algo_manager.h"
#include "battle/ai/btl_algo_map_info.h"
#include "battle/ai/btl_algo_rule_names.h"
#include "battle/ai/btl_algo_strategies.h"
#include "battle/ai/btl_algo_units.h"
#include "battle/field/btl_obj_door.h"
#include "battle/field/btl_obj_head_quarters.h"
#include "battle/field/unit_manager.h"
#include "battle/field/unit_state_stack.h"

namespace {

// Upper limit for a gate that gets a guard in ExecDefenceGate: endurance 200 still qualifies, 201
// does not.
constexpr int32_t kWeakGate = 200;
constexpr int32_t kFullGateRate = 100;
constexpr uint32_t kHighGround = SBtlPathNode::kFlagRestricted | SBtlPathNode::kFlagTag10000;

int32_t nLine(int32_t side)
{
    // Without map data the line reads as 0, the same value as a fallen last line, so callers then
    // act as if no wall were left to hold.
    const CBtlAlgoMapInfo* map = pMap();
    return map != nullptr ? map->nGetCurrentLine(side) : 0;
}

uint32_t uiZoneOfHome(int32_t side)
{
    // Without a headquarters the zone is 0. In bOuter that makes a unit in any non-zero zone count
    // as outer.
    const CBtlObjHeadQuarters* home = pcHome(side);
    return home != nullptr ? btl_algo::uiZoneAt(btl_algo::ptTargetOf(*home)) : 0u;
}

// The unit stands in a zone that strictly holds the zone of its headquarters.
bool bOuter(const CUnitFormation& unit, uint32_t homeZone)
{
    // Zones are compared as sets of bits. With home zone 1, a unit in zone 3 is outer because 3
    // holds bit 1 and more; a unit in zone 1 is not, nor is one in zone 2, which lacks the home
    // bit.
    const uint32_t zone = btl_algo::uiZoneAt(unit.ptGetCommanderPos());
    return zone != homeZone && (homeZone & ~zone) == 0;
}

// Removes from list every unit that now has an AI destination.
void DropDestined(CFocusableObjList& list)
{
    // The loop runs over the array from sUnitsOf and not over the list's own nodes, because Delete
    // takes nodes out of that list on the way.
    for (const SUnitArray units = sUnitsOf(&list); CUnitFormation* unit : units.ap) {
        if (unit != nullptr && unit->rGetAlgo().pDestination != nullptr) {
            list.Delete(unit, -2);
        }
    }
}

}  // namespace

bool CBtlAlgoDefenceBesieged::bCreate(uint32_t stageId, ovra::IMemoryAllocator* allocator)
{
    if (!CBtlAlgoCommon::bCreate(stageId, allocator)) {
        return false;
    }
    // The two last stands call this method and then set the flag back to false, so it has to be
    // set here, inside the shared creation step.
    m_bNoFallback = true;
    m_psSortie = nullptr;
    return true;
}

void CBtlAlgoDefenceBesieged::UpdateEach(EBTL_SIDE side)
{
    ExecUnitTargeting(side);
    ExecRout(side);
    if (nLine(side) != 0) {
        ExecDefenceGate(side);
    }
    ExecRestart(side);
    ExecReturnToHeadQuarters(side);
}

// Works in two passes: the first scores the active units, the second walks the reference list and
// gives each weak gate the highest scorer still listed. Units in UNIT_STATE_REAWAKE or flagged
// kAtHeadQuarters take no part and keep their flags.
void CBtlAlgoDefenceBesieged::ExecDefenceGate(EBTL_SIDE side)
{
    CFocusableObjList listed;
    for (const SUnitArray active = sUnitsOf(m_pActive); CUnitFormation* unit : active.ap) {
        if (unit == nullptr || unit->eGetState() == UNIT_STATE_REAWAKE || (unit->rGetAlgo().dwFlags & Algo::kAtHeadQuarters) != 0) {
            continue;
        }
        // Guard duty is decided afresh on each call, so a unit whose gate no longer needs it loses
        // the flag here.
        unit->rGetAlgo().dwFlags &= ~Algo::kGuard;
        // Units that cannot scale walls rank highest, so they are used up as gate guards first and
        // the climbers stay available for wall duty.
        const int32_t rank = !btl_algo::bScalesWalls(*unit) ? 2 : btl_algo::nTroopType(*unit) == 0 ? 1 : 0;
        // Packs the criteria into one number so that a higher field outweighs all lower ones. Rank
        // 2, unit ID 8, defence 300 and nGetHeiryoku 16,000 give 2, 1, 15 and 2, which is
        // 0x02010F02. The fields stay apart only while defence is below 5,120 and nGetHeiryoku
        // below 2,048,000.
        const int32_t value = rank << 24 | static_cast<int32_t>(unit->unGetUnitID() >> 3 & 1u) << 16 |
                              unit->nGetBattleValue(CUnitFormation::BATTLE_VALUE_DEFENCE) / 20 << 8 | unit->nGetHeiryoku() / 8'000;
        listed.Add(unit, value, 0);
    }
    IBtlFocusableObj* home = pcHome(side);
    for (SFocusableObjNode* node = m_pReference != nullptr ? m_pReference->psGetNodeAt(0) : nullptr;
         node != nullptr && listed.nGetCount() > 0; node = node->pNext) {
        IBtlFocusableObj* obj = node->pObj;
        if (obj == nullptr || obj->eGetObjType() != BTL_OBJ_DOOR || static_cast<const CBtlObjDoor*>(obj)->nGetEndurance() > kWeakGate) {
            continue;
        }
        const SFocusableObjNode* best = listed.psSearchMaxValue();
        CUnitFormation* guard = best != nullptr ? btl_algo::pcUnitOf(best->pObj) : nullptr;
        if (guard == nullptr) {
            break;
        }
        Algo& ai = guard->rGetAlgo();
        ai.pTarget = obj;
        ai.dwFlags |= Algo::kGuard;
        // A guard on high ground is sent towards the headquarters and stays listed, so the next
        // weak gate can pick the same unit and replace its target.
        if (btl_algo::bCommanderOn(*guard, kHighGround)) {
            ai.pDestination = home;
            continue;
        }
        // A destination that was set earlier wins; the guard then has the gate only as its target.
        if (ai.pDestination == nullptr) {
            ai.pDestination = obj;
        }
        listed.Delete(guard, -2);
    }
}

// Shares the number of active units among gates and headquarters in proportion to demand, which is
// a point's weight for the current line plus one for each detected enemy that demands it. Without
// a map or reference list it returns before the reset, so the old capacities stay.
void CBtlAlgoDefenceBesieged::UpdateCapacity(EBTL_SIDE side)
{
    const CBtlAlgoMapInfo* map = pMap();
    if (map == nullptr || m_pReference == nullptr || m_pReference->nGetCount() == 0) {
        return;
    }
    const int32_t units = m_pActive != nullptr ? m_pActive->nGetCount() : 0;
    // The line indexes abyWeight and abyPriority, so it is clamped to their range first.
    const int32_t line = std::clamp(map->nGetCurrentLine(side), 0, SAlgoPoint::kLineNum - 1);
    for (SAlgoPointTemp& point : m_aPoint) {
        point.nCapacity = 0;
        point.nDemand = 0;
    }
    // The low byte of a node's value is its point index. An index without a record gives null, and
    // each loop has to test that before it touches m_aPoint.
    const auto pointOf = [map](const SFocusableObjNode& node) { return map->psGetPoint(static_cast<int32_t>(node.nValue & 0xFF)); };
    const auto gateOrHome = [](const IBtlFocusableObj* obj) {
        return obj != nullptr && (obj->eGetObjType() == BTL_OBJ_DOOR || obj->eGetObjType() == BTL_OBJ_HEADQUARTERS);
    };
    int64_t total = 0;
    for (SFocusableObjNode* node = m_pReference->psGetNodeAt(0); node != nullptr; node = node->pNext) {
        const SAlgoPoint* point = pointOf(*node);
        if (point != nullptr && gateOrHome(node->pObj)) {
            m_aPoint[node->nValue & 0xFF].nDemand = point->abyWeight[line];
            total += point->abyWeight[line];
        }
    }
    const SUnitArray enemies = sUnitsOf(g_pUnitManager != nullptr ? g_pUnitManager->pcGetListSides(btl_algo::nOther(side)) : nullptr);
    for (int32_t e = 0; e < enemies.n; ++e) {
        const CUnitFormation& enemy = *enemies.ap[e];
        if (!btl_algo::bDetected(enemy)) {
            continue;
        }
        // One enemy can raise several points. Objects other than gates and headquarters count here
        // too, although they get no capacity below; their share of the total turns into the
        // remainder handed out at the end.
        for (SFocusableObjNode* node = m_pReference->psGetNodeAt(0); node != nullptr; node = node->pNext) {
            if (node->pObj == nullptr || pointOf(*node) == nullptr) {
                continue;
            }
            if (btl_algo::bDemandsPoint(enemy, *node->pObj)) {
                ++m_aPoint[node->nValue & 0xFF].nDemand;
                ++total;
            }
        }
    }
    if (total <= 0) {
        return;
    }
    CFocusableObjList order;
    int32_t assigned = 0;
    bool key = false;
    for (SFocusableObjNode* node = m_pReference->psGetNodeAt(0); node != nullptr; node = node->pNext) {
        const SAlgoPoint* point = pointOf(*node);
        const int32_t i = node->nValue & 0xFF;
        if (point == nullptr || !gateOrHome(node->pObj) || m_aPoint[i].nDemand <= 0) {
            continue;
        }
        // Rounds down, with the product in 64 bits. For 10 units and demands 4 and 2 of a total of
        // 6, the shares are 6 and 3, which leaves one unit for the second step.
        m_aPoint[i].nCapacity = static_cast<int32_t>(int64_t{units} * m_aPoint[i].nDemand / total);
        assigned += m_aPoint[i].nCapacity;
        order.Add(node->pObj, static_cast<int32_t>(point->abyPriority[line]) << 8 | i, 1);
        key = key || (point->dwFlags & SAlgoPoint::kKey) != 0;
    }
    // If any point that received a share is marked kKey, the remainder is deliberately not spread
    // and stays unassigned.
    if (key || assigned >= units) {
        return;
    }
    // The sort goes by the line's priority, with the point index in the low byte. The pass below
    // runs once, so a point gains at most one extra unit per node, and some units may still be
    // left over.
    order.MergeSort(1);
    // Every node counts towards the sum; a node without a point record (index 255) gets nothing.
    for (SFocusableObjNode* node = order.psGetNodeAt(0); node != nullptr && assigned < units; node = node->pNext) {
        const int32_t i = node->nValue & 0xFF;
        if (i < kPointNum) {
            ++m_aPoint[i].nCapacity;
        }
        ++assigned;
    }
}

// Used while the hold after a strategy change lasts. Units already bound for the enemy
// headquarters keep that goal; all others are sent to their own.
void CBtlAlgoDefenceBesieged::LockTargetForBesiege(EBTL_SIDE side)
{
    IBtlFocusableObj* home = pcHome(side);
    for (const SUnitArray active = sUnitsOf(m_pActive); CUnitFormation* unit : active.ap) {
        if (unit == nullptr) {
            continue;
        }
        Algo& ai = unit->rGetAlgo();
        const IBtlFocusableObj* goal = ai.pDestination;
        const bool enemyHome = goal != nullptr && goal->eGetObjType() == BTL_OBJ_HEADQUARTERS && goal->eGetBattleSide() == btl_algo::nOther(side);
        if (!enemyHome) {
            ai.pDestination = home;
        }
        // A timer that is already running is left alone, so repeated calls during the hold do not
        // start it again.
        if ((ai.dwFlags & Algo::kTimerRunning) == 0) {
            ai.nCancelTimer = enemyHome ? kLockEnemyHomeMs : kLockHomeMs;
        }
    }
}

// Fills free and passes the same list through the attack, group assault and return reflexes, in
// that order. The power rate of the enemy headquarters is worked out once for both attack reflexes
// and is 0 without a map.
void CBtlAlgoDefenceBesieged::HeadQuartersReflexes(EBTL_SIDE side, CFocusableObjList& free)
{
    const CBtlAlgoMapInfo* map = pMap();
    const int32_t power = map != nullptr ? map->nEvaluateHeadQuartersPowerRate(btl_algo::nOther(side), 1, nullptr) : 0;
    CollectFreeUnits(free);
    IBtlFocusableObj* enemyHome = pcHome(btl_algo::nOther(side));
    ReflexAttackNearHeadQuarters(&free, enemyHome, power);
    ReflexGroupAssaultHeadQuarters(side, &free, enemyHome, power);
    ReflexReturnToHeadQuarters(side, &free);
}

// Splits the free units that can scale walls into those sent up and those sent down, then takes
// out of free whoever received a destination.
void CBtlAlgoDefenceBesieged::WallDuty(CFocusableObjList& free)
{
    const CBtlAlgoMapInfo* map = pMap();
    CFocusableObjList climbers;
    for (const SUnitArray units = sUnitsOf(&free); CUnitFormation* unit : units.ap) {
        if (unit != nullptr && btl_algo::bScalesWalls(*unit)) {
            // Bit 16 marks units that are not yet on restricted ground and outweighs base defence
            // in the sort: such a unit with base defence 300 gets 65,836, one already up there
            // gets 300.
            const int32_t low = btl_algo::bCommanderOn(*unit, SBtlPathNode::kFlagRestricted) ? 0 : 1;
            climbers.Add(unit, low << 16 | unit->nGetBattleValue(CUnitFormation::BATTLE_VALUE_BASE_DEFENCE), 0);
        }
    }
    climbers.MergeSort(1);
    // The quota is all or nothing. At a gate rate of exactly 100 every climber goes on the wall;
    // at any other rate, or without a map, all of them go to the descent reflex.
    const int32_t quota = map != nullptr && map->nGetGateRate() == kFullGateRate ? climbers.nGetCount() : 0;
    CFocusableObjList wall;
    while (wall.nGetCount() < quota && climbers.nGetCount() > 0) {
        const SFocusableObjNode* head = climbers.psGetNodeAt(0);
        IBtlFocusableObj* unit = head->pObj;
        // The value is read from the node before Delete removes that node from climbers.
        wall.Add(unit, head->nValue, 0);
        climbers.Delete(unit, -2);
    }
    ReflexGoOnWall(&wall, 0);
    ReflexGoDownWall(&climbers);
    // The reflexes worked on the two local lists, so free still holds these units and has to be
    // brought up to date before the caller uses it.
    DropDestined(free);
}

void CBtlAlgoDefenceBesieged::CollectThreats(EBTL_SIDE side, bool byZones, CFocusableObjList& out) const
{
    const int32_t line = nLine(side);
    const CFocusableObjList* area = g_pUnitManager != nullptr ? g_pUnitManager->pcGetHeadQuartersThreat(side) : nullptr;
    const uint32_t a = uiZoneOfHome(side);
    CFocusableObjList enemies;
    CollectDetectedEnemies(side, enemies);
    for (const SUnitArray list = sUnitsOf(&enemies); CUnitFormation* e : list.ap) {
        if (e == nullptr) {
            continue;
        }
        const IBtlFocusableObj* engaged = e->rGetStateStack().pcGetAimTarget();
        bool threat = false;
        if (line == 0 && ((area != nullptr && area->psSearchObj(e) != nullptr) || e->pcGetAttackTarget() != nullptr || engaged != nullptr)) {
            threat = true;
        } else {
            const uint32_t b = btl_algo::uiZoneAt(e->ptGetCommanderPos());
            // This is the reverse of bOuter: an enemy is a threat unless its zone strictly holds
            // the home zone. With home zone 3, enemies in zones 3 and 1 count, and one in zone 7
            // does not.
            if (byZones && (a == b || (a & ~b) != 0)) {
                threat = true;
            } else {
                const CFocusableObjList* reach = e->pcGetUnitList(CUnitFormation::UNIT_LIST_ATTACK_RANGE);
                for (SFocusableObjNode* node = reach != nullptr ? reach->psGetNodeAt(0) : nullptr; node != nullptr && !threat;
                     node = node->pNext) {
                    const IBtlFocusableObj* obj = node->pObj;
                    // Within reach, either a headquarters or the very unit the enemy is engaging
                    // makes it a threat, and that unit counts only while it stands on restricted
                    // ground.
                    threat = obj != nullptr &&
                             (obj->eGetObjType() == BTL_OBJ_HEADQUARTERS ||
                              (obj->eGetObjType() == BTL_OBJ_UNIT && obj == engaged &&
                               btl_algo::bCommanderOn(*static_cast<const CUnitFormation*>(obj), SBtlPathNode::kFlagRestricted)));
                }
            }
        }
        if (threat) {
            out.Add(e, -1, 0);
        }
    }
}

void CBtlAlgoDefenceBesieged::ExecUnitReflex(EBTL_SIDE side)
{
    // CBtlAlgoManager sets this timer when it switches strategy. Until it has run down to 0 in
    // steps of kStepMs, the units only hold their destinations and no reflex runs.
    if (m_nHoldTimer > 0) {
        LockTargetForBesiege(side);
        m_nHoldTimer = std::max(m_nHoldTimer - kStepMs, 0);
        return;
    }
    CFocusableObjList free;
    HeadQuartersReflexes(side, free);
    const int32_t line = nLine(side);
    if (line != 0) {
        WallDuty(free);
        if (free.nGetCount() == 0) {
            return;
        }
    } else {
        // With the last line gone the wall is given up, but not while a detected enemy in the
        // headquarters' threat area stands on restricted ground itself.
        bool onHigh = false;
        const CFocusableObjList* area = g_pUnitManager != nullptr ? g_pUnitManager->pcGetHeadQuartersThreat(side) : nullptr;
        for (const SUnitArray list = sUnitsOf(area); const CUnitFormation* e : list.ap) {
            onHigh = onHigh || (e != nullptr && btl_algo::bDetected(*e) && btl_algo::bCommanderOn(*e, SBtlPathNode::kFlagRestricted));
        }
        if (!onHigh) {
            ReflexGoDownWall(&free);
        }
        if (free.nGetCount() == 0) {
            return;
        }
    }
    CFocusableObjList threats;
    CollectThreats(side, true, threats);
    if (line == 0) {
        ReflexAttackNearEnemy(&free, &threats, 1, 1, side);
    }
    ReflexAttackNearEnemy(&free, &threats, 0, 1, side);
}

void CBtlAlgoDefenceBarrier::UpdateEach(EBTL_SIDE side)
{
    ExecUnitTargeting(side);
    ExecRout(side);
    const CBtlAlgoMapInfo* map = pMap();
    // The choice depends on isUnarmedHeadQuarters and not on the current line, so gates are still
    // guarded here when the line is 0.
    if (map != nullptr && map->isUnarmedHeadQuarters(side)) {
        ExecDefenceHeadQuarters(side);
    } else {
        ExecDefenceGate(side);
    }
    ExecRestart(side);
    ExecReturnToHeadQuarters(side);
}

void CBtlAlgoDefenceBarrier::ExecUnitReflex(EBTL_SIDE side)
{
    CFocusableObjList enemies;
    CollectDetectedEnemies(side, enemies);
    CFocusableObjList threats;
    for (const SUnitArray list = sUnitsOf(&enemies); CUnitFormation* e : list.ap) {
        const CFocusableObjList* reach = e != nullptr ? e->pcGetUnitList(CUnitFormation::UNIT_LIST_ATTACK_RANGE) : nullptr;
        for (SFocusableObjNode* node = reach != nullptr ? reach->psGetNodeAt(0) : nullptr; node != nullptr; node = node->pNext) {
            // The first door in an enemy's attack range decides: a barrier makes the enemy a
            // threat, an ordinary gate does not, and later doors are not looked at.
            if (node->pObj != nullptr && node->pObj->eGetObjType() == BTL_OBJ_DOOR) {
                if (static_cast<const CBtlObjDoor*>(node->pObj)->isBarrier()) {
                    threats.Add(e, -1, 0);
                }
                break;
            }
        }
    }
    CFocusableObjList free;
    HeadQuartersReflexes(side, free);
    // Wall duty and attacks on the barrier's threats come before ReflexGoOnBarrier, which gets the
    // list last.
    ReflexGoOnWall(&free, 1);
    ReflexAttackNearEnemy(&free, &threats, 0, 0, side);
    ReflexGoOnBarrier(&free);
}

bool CBtlAlgoDefenceSuicide::bCreate(uint32_t stageId, ovra::IMemoryAllocator* allocator)
{
    if (!CBtlAlgoDefenceBesieged::bCreate(stageId, allocator)) {
        return false;
    }
    // Must follow the base call, which sets this flag to true.
    m_bNoFallback = false;
    return true;
}

bool CBtlAlgoDefenceSuicide_R::bCreate(uint32_t stageId, ovra::IMemoryAllocator* allocator)
{
    if (!CBtlAlgoDefenceBesieged::bCreate(stageId, allocator)) {
        return false;
    }
    m_bNoFallback = false;
    return true;
}

// The shared update of both last stands. It first runs the normal defence steps, then picks a
// route and puts the sortie units on it. With byPower, units still inside leave only as long as
// enough power remains against the enemies near home.
void CBtlAlgoDefenceBesieged::ExecSortie(EBTL_SIDE side, bool byPower)
{
    ExecUnitTargeting(side);
    IBtlFocusableObj* home = pcHome(side);
    // Runs after ExecUnitTargeting so that it overrides the target chosen there for units of troop
    // type 2.
    for (const SUnitArray active = sUnitsOf(m_pActive); CUnitFormation* unit : active.ap) {
        if (unit != nullptr && btl_algo::nTroopType(*unit) == 2) {
            unit->rGetAlgo().pTarget = home;
            unit->rGetAlgo().uiPointIndex = 0;
        }
    }
    ExecRout(side);
    CBtlAlgoMapInfo* map = pMap();
    if (map != nullptr && map->isUnarmedHeadQuarters(side)) {
        ExecDefenceHeadQuarters(side);
    } else {
        ExecDefenceGate(side);
    }
    ExecRestart(side);
    ExecReturnToHeadQuarters(side);

    const uint32_t homeZone = uiZoneOfHome(side);
    const SUnitArray active = sUnitsOf(m_pActive);
    // True while no mobile unit that is not routing stands in an outer zone. If some are already
    // out and no route is held, no sortie is started.
    bool inside = true;
    for (int32_t i = 0; i < active.n; ++i) {
        const CUnitFormation& unit = *active.ap[i];
        inside = inside && !((unit.rGetAlgo().dwFlags & Algo::kRout) == 0 && btl_algo::bMobile(unit) && bOuter(unit, homeZone));
    }
    if (!inside && m_psSortie == nullptr) {
        return;
    }
    const CNPOINT homeAt = home != nullptr ? btl_algo::ptTargetOf(*home) : CNPOINT();
    int32_t enemyPower = 0;
    CFocusableObjList enemies;
    CollectDetectedEnemies(side, enemies);
    for (const SUnitArray list = sUnitsOf(&enemies); const CUnitFormation* e : list.ap) {
        // Only enemies in zone 0 or closer than kNearHome by path count. Without byPower the sum
        // stays 0.
        if (byPower && e != nullptr &&
            (btl_algo::uiZoneAt(e->ptGetCommanderPos()) == 0 || (home != nullptr && btl_algo::nPathDistance(e->ptGetCommanderPos(), homeAt) < btl_algo::kNearHome))) {
            enemyPower += CBtlAlgoManager::nGetPowerRate(e);
        }
    }
    SAlgoRoute* route = map != nullptr ? map->psGetAlgoRouteSafe(side, nullptr) : nullptr;
    // At the start of a sortie the route is taken as it comes, even null, which drops an old one.
    // With units already out, it is replaced further down only by a real route and only if nothing
    // cancelled the change.
    if (inside || m_psSortie == nullptr) {
        m_psSortie = route;
    }
    CFocusableObjList sortie;
    bool cancelled = false;
    int32_t ownPower = 0;
    for (int32_t i = 0; i < active.n; ++i) {
        CUnitFormation& unit = *active.ap[i];
        if ((unit.rGetAlgo().dwFlags & Algo::kRout) != 0 || !btl_algo::bSortieUnit(unit)) {
            continue;
        }
        // A unit fighting close to the headquarters stays there, and its fight also keeps the
        // others from being moved to a new route.
        if (unit.rGetStateStack().pcGetAimTarget() != nullptr && home != nullptr &&
            btl_algo::nPathDistance(unit.ptGetCommanderPos(), homeAt) <= btl_algo::kNearHome) {
            cancelled = true;
            continue;
        }
        const bool outer = bOuter(unit, homeZone);
        // Bit 24 holds the outer flag, which the loop below reads back; the mask keeps mobility
        // out of it. An outer unit with mobility 120 gets 0x01000078.
        sortie.Add(&unit, (outer ? 1 : 0) << 24 | (unit.nGetBattleValue(CUnitFormation::BATTLE_VALUE_MOBILITY) & 0xFFFFFF), 0);
        ownPower += outer ? 0 : CBtlAlgoManager::nGetPowerRate(&unit);
    }
    if (!cancelled && route != nullptr) {
        m_psSortie = route;
    }
    sortie.MergeSort(0);
    for (SFocusableObjNode* node = sortie.psGetNodeAt(0); node != nullptr; node = node->pNext) {
        CUnitFormation* unit = btl_algo::pcUnitOf(node->pObj);
        const bool outer = (node->nValue >> 24) != 0;
        if (unit == nullptr) {
            continue;
        }
        if (!outer && byPower) {
            // The test comes before the subtraction. With inner units of power 5, 4 and 3 against
            // enemy power 6, the first leaves at 12, the second at 7, and the third stays because
            // only 3 is left. Outer units skip this test.
            if (ownPower < enemyPower) {
                continue;
            }
            ownPower -= CBtlAlgoManager::nGetPowerRate(unit);
        }
        Algo& ai = unit->rGetAlgo();
        if (m_psSortie != nullptr) {
            ai.psRoute = m_psSortie;
            ai.dwFlags |= Algo::kAtHeadQuarters;
        } else {
            ai.dwFlags &= ~Algo::kAtHeadQuarters;
        }
    }
}

void CBtlAlgoDefenceSuicide::UpdateEach(EBTL_SIDE side) { ExecSortie(side, true); }

// Without the power test, every sortie unit that is not held by a fight near home goes out.
void CBtlAlgoDefenceSuicide_R::UpdateEach(EBTL_SIDE side) { ExecSortie(side, false); }

bool CBtlAlgoDefenceBesieged::bLastStandReflexes(EBTL_SIDE side, CFocusableObjList& free)
{
    HeadQuartersReflexes(side, free);
    if (nLine(side) != 0) {
        WallDuty(free);
    } else {
        // Unlike the besieged defence, this leaves the wall without checking for enemies on high
        // ground.
        ReflexGoDownWall(&free);
    }
    return free.nGetCount() > 0;
}

void CBtlAlgoDefenceBesieged::LastStandThreats(EBTL_SIDE side, CFocusableObjList& free, CFocusableObjList& unrouted,
                                               CFocusableObjList& threats) const
{
    for (const SUnitArray list = sUnitsOf(&free); CUnitFormation* unit : list.ap) {
        if (unit != nullptr && unit->rGetAlgo().psRoute == nullptr) {
            unrouted.Add(unit, -1, 0);
        }
    }
    // Threats matter only to units without a route, so they are gathered only if there are such
    // units. Zones are not used, so an enemy's position alone does not make it a threat.
    if (unrouted.nGetCount() > 0) {
        CollectThreats(side, false, threats);
    }
}

void CBtlAlgoDefenceSuicide::ExecUnitReflex(EBTL_SIDE side)
{
    CFocusableObjList free;
    // The result is not needed here, since the list is tested again after the backward and fort
    // reflexes.
    bLastStandReflexes(side, free);
    CFocusableObjList enemies;
    CollectDetectedEnemies(side, enemies);
    ReflexGoBackward(&free, &enemies);
    CFocusableObjList forts;
    CollectReflexForts(side, forts);
    ReflexGetFort(side, &free, &forts, 0, 0);
    if (free.nGetCount() == 0) {
        return;
    }
    CFocusableObjList unrouted;
    CFocusableObjList threats;
    LastStandThreats(side, free, unrouted, threats);
    if (unrouted.nGetCount() == 0) {
        return;
    }
    if (nLine(side) == 0) {
        ReflexAttackNearEnemy(&unrouted, &threats, 1, 1, side);
    }
    ReflexAttackNearEnemy(&unrouted, &threats, 0, 1, side);
}

void CBtlAlgoDefenceSuicide_R::ExecUnitReflex(EBTL_SIDE side)
{
    CFocusableObjList free;
    if (!bLastStandReflexes(side, free)) {
        return;
    }
    // The unrouted units and their threats are weighed as the last stand does; no reflex follows
    // (whether this last stand should attack with them is left open).
    CFocusableObjList unrouted;
    CFocusableObjList threats;
    LastStandThreats(side, free, unrouted, threats);
    // Only the number of threats is kept. When no unit is free, the method has already returned
    // and the earlier count remains.
    m_nLastThreats = threats.nGetCount();
}
