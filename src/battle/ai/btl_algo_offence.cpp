// The offence strategies: the all-round attack on the points of its current line with its fort step
// and the general retreat, the breakthrough along one route, the converged attack weighting one drawn
// point, and the waiting attack that holds its line and strikes only what comes into reach.
#include <algorithm>

#include "battle/ai/btl_algo_manager.h"
#include "battle/ai/btl_algo_map_info.h"
#include "battle/ai/btl_algo_rule_names.h"
#include "battle/ai/btl_algo_strategies.h"
#include "battle/ai/btl_algo_units.h"
#include "battle/field/btl_obj_door.h"
#include "battle/field/btl_obj_fort.h"
#include "battle/field/btl_obj_head_quarters.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/field/unit_manager.h"
#include "battle/scene/btl_command.h"
#include "battle/scene/btl_scene_manager.h"
#include "rules/quorfunc.h"

namespace {

// Chooses what the attacking side aims at and when it gives way. UpdateActiveList turns the map's
// objects into a target list and a reference list, filtered by the line that CBtlAlgoMapInfo has
// worked out; the reflexes then give single units a fort, an enemy or a place to fall back to. The
// converged and waiting attacks build on the all-round one and change a few steps, while the
// breakthrough gives its units a route instead. ExecAllRetreat sets m_bNoFallback and can order
// the general retreat, so strategies that need a fixed value set it after the base call.
constexpr uint32_t kFirstVersusStage = 45;
constexpr uint32_t kLastVersusStage = 49;
// Floor of the reach in ReflexGetFort2nd. It decides for view ranges up to 732, where 732 x 1024 x
// 4 / 5 = 599654; from 733 on the view range does.
constexpr int32_t kFortReachMin = 600'000;
constexpr int32_t kWaitRetreatMs = 20'000;

// A side's power for the general retreat: its units' powers and its troops at their average leadership.
int32_t nSidePower(int32_t side)
{
    // Without a unit manager the list is empty. The divisor of at least 1 then gives an average of
    // 0 instead of a division by zero.
    const SUnitArray units = sUnitsOf(g_pUnitManager != nullptr ? g_pUnitManager->pcGetListSides(side) : nullptr);
    int64_t power = 0;
    int64_t leadership = 0;
    for (int32_t k = 0; k < units.n; ++k) {
        power += CBtlAlgoManager::nGetPowerRate(units.ap[k]);
        leadership += units.ap[k]->nGetTousotsu();
    }
    const int32_t troops = g_pBtlSceneManager != nullptr ? g_pBtlSceneManager->nGetSideTotal(side) : 0;
    power += CBtlAlgoManager::nGetPowerRate(troops, static_cast<int32_t>(leadership / std::max(units.n, 1)));
    // The sum is kept in 64 bits and capped here, so a very large side compares as INT32_MAX and
    // does not wrap to a negative power.
    return static_cast<int32_t>(std::min<int64_t>(power, INT32_MAX));
}

// An attacker's target node: a fort of the side itself at a point that is not a key point but carries
// flag 0x20 stands at no point (255); the node goes into the working list and, at a point, into the
// reference list.
void AddTargetNode(CFocusableObjList& targets, CFocusableObjList& reference, IBtlFocusableObj* obj, int32_t k, uint32_t n,
                   const SAlgoPoint* point, int32_t side)
{
    // The index is replaced before the value is packed, so both the value and the test for the
    // reference list see 255.
    if (point != nullptr && (point->dwFlags & SAlgoPoint::kKey) == 0 && (point->dwFlags & 0x20) != 0 &&
        obj->eGetObjType() == BTL_OBJ_FORT && obj->eGetBattleSide() == side) {
        n = SAlgoPoint::kNone;
    }
    // The running number goes into bits 8 to 15 and the point index into the low byte: k = 3 at
    // point 5 gives 773, and k = 3 at no point gives 1023. A k of 256 or more wraps within its
    // byte.
    const int32_t value = (k & 0xFF) << 8 | static_cast<int32_t>(n & 0xFFu);
    targets.Add(obj, value, 1);
    if (n != SAlgoPoint::kNone) {
        reference.Add(obj, value, 1);
    }
}

}  // namespace

bool CBtlAlgoOffenceAllRound::bCreate(uint32_t stageId, ovra::IMemoryAllocator* allocator)
{
    if (!CBtlAlgoCommon::bCreate(stageId, allocator)) {
        return false;
    }
    // Starting value for the time until ExecAllRetreat first decides; the waiting attack sets it
    // back to false after calling this.
    m_bNoFallback = true;
    return true;
}

void CBtlAlgoOffenceAllRound::UpdateEach(EBTL_SIDE side)
{
    ExecUnitTargeting(side);
    ExecRout(side);
    ExecDefenceHeadQuarters(side);
    ExecRestart(side);
    ExecReturnToHeadQuarters(side);
}

void CBtlAlgoOffenceAllRound::UpdateActiveList(EBTL_SIDE side)
{
    // Both lists are emptied before the map is asked for, so a missing map leaves no targets
    // rather than those of the last step.
    m_pTargets->ClearAll();
    m_pReference->ClearAll();
    const CBtlAlgoMapInfo* map = pMap();
    if (map == nullptr || map->pcGetObjList() == nullptr) {
        return;
    }
    const bool lowest = g_pBtlAlgoManager != nullptr && g_pBtlAlgoManager->nGetGameLevel(side) == 0;
    // The current line can be -1, since side 0's starts from m_nLineNum - 1 and a map may have no
    // lines; the clamp keeps the index into abyWeight valid.
    const int32_t line = std::clamp(map->nGetCurrentLine(side), 0, SAlgoPoint::kLineNum - 1);
    const uint32_t held = side == 0 ? SAlgoPoint::kHeld0 : SAlgoPoint::kHeld1;
    const bool special = map->nGetSpecialFort() < CBtlAlgoMapInfo::kNoFort;
    const bool enemyUnarmed = map->isUnarmedHeadQuarters(btl_algo::nOther(side));
    const IBtlFocusableObj* enemyHome = pcHome(btl_algo::nOther(side));
    int32_t k = 0;
    for (SFocusableObjNode* node = map->pcGetObjList()->psGetNodeAt(0); node != nullptr; node = node->pNext) {
        const uint32_t n = static_cast<uint32_t>(node->nValue);
        IBtlFocusableObj* obj = node->pObj;
        // A node of no point (255) has no point record: its flags read as 0.
        const SAlgoPoint* point = map->psGetPoint(static_cast<int32_t>(n));
        const uint32_t flags = point != nullptr ? point->dwFlags : 0u;
        // At game level 0 the points with flag 0x20 are left out of the attack.
        if (obj == nullptr || (lowest && (flags & 0x20) != 0)) {
            continue;
        }
        const EBtlObjType kind = obj->eGetObjType();
        bool forced = false;
        // While a special fort is set, ordinary gates that still stand are no targets; barrier
        // gates and broken ones go on to the tests below.
        if (special && kind == BTL_OBJ_DOOR) {
            const CBtlObjDoor* gate = static_cast<const CBtlObjDoor*>(obj);
            if (!gate->isBarrier() && gate->nGetEndurance() > 0) {
                continue;
            }
        }
        if (special && kind == BTL_OBJ_FORT && static_cast<const CBtlObjFort*>(obj)->nGetEndurance() > 0) {
            // Standing forts outside the castle or on its wall, or anywhere on a map without
            // gates, become targets regardless of line and holder. This holds for every such fort,
            // not just the special one.
            forced = btl_algo::bSquareFlag(btl_algo::ptTargetOf(*obj), SBtlPathNode::kFlagOutsideCastle | btl_algo::kWallFlag) ||
                     map->isNoneGateMap();
        }
        // The enemy headquarters is a possible target only while it counts as unarmed.
        if (!enemyUnarmed && obj == enemyHome) {
            continue;
        }
        if (!forced && (point == nullptr || (flags & held) != 0 || (flags & SAlgoPoint::kOutOfLines) != 0 || point->abyWeight[line] == 0)) {
            // Nodes dropped here still use up a number, while those skipped further up do not. So
            // k numbers the objects that passed the first tests, and gaps in it are normal.
            ++k;
            continue;
        }
        // A forced fort can stand at no point. It then goes in with index 255, which keeps it out
        // of the reference list.
        AddTargetNode(*m_pTargets, *m_pReference, obj, k++, point != nullptr ? n : SAlgoPoint::kNone, point, side);
    }
}

void CBtlAlgoOffenceAllRound::ReflexGetFort2nd(EBTL_SIDE side, CFocusableObjList* candidates, CFocusableObjList* forts)
{
    // With the home headquarters threatened no unit is sent off to a fort.
    if (candidates == nullptr || forts == nullptr || candidates->nGetCount() == 0 || forts->nGetCount() == 0 || bHomeThreatened(side)) {
        return;
    }
    SFortPair pairs[kFortPairMax];
    int32_t count = 0;
    const SUnitArray list = sUnitsOf(candidates);
    for (int32_t k = 0; k < list.n; ++k) {
        CUnitFormation& unit = *list.ap[k];
        if ((unit.rGetAlgo().dwFlags & Algo::kAtHeadQuarters) != 0) {
            continue;
        }
        // Four fifths of the view range, scaled by 1024, but never less than kFortReachMin. The
        // work is done in 64 bits because the product can outgrow 32.
        const int64_t reach = std::max<int64_t>(int64_t{std::max(unit.nGetViewRange(), 1)} * 1'024 * 4 / 5, kFortReachMin);
        for (SFocusableObjNode* node = forts->psGetNodeAt(0); node != nullptr; node = node->pNext) {
            const CBtlObjFort* fort = node->pObj != nullptr && node->pObj->eGetObjType() == BTL_OBJ_FORT ? static_cast<const CBtlObjFort*>(node->pObj) : nullptr;
            if (fort == nullptr) {
                continue;
            }
            const int32_t distance = btl_algo::nPathDistance(unit.ptGetCommanderPos(), btl_algo::ptTargetOf(*fort));
            if (distance < reach && count < kFortPairMax) {
                // The key holds the distance with its low byte cleared and the fort's index in
                // that byte: distance 700000 to fort 2 gives 699904 + 2 = 699906. Distances in the
                // same block of 256 thus differ by the index alone. Pairs beyond kFortPairMax are
                // dropped.
                pairs[count++] = {&unit, node->pObj, static_cast<int32_t>((static_cast<uint32_t>(distance) & ~0xFFu) | (static_cast<uint32_t>(fort->nGetIndex()) & 0xFFu))};
            }
        }
    }
    AssignFortPairs(pairs, count, candidates, forts, kReflexMs, false);
}

// Decides each time whether units may fall back, and orders the general retreat once the side is
// hopelessly behind. The early returns differ: some set m_bNoFallback, while the tutorial, foreign
// tribe and campaign cases leave it as it was.
void CBtlAlgoOffenceAllRound::ExecAllRetreat(EBTL_SIDE side)
{
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    if (scene == nullptr) {
        return;
    }
    const uint32_t stage = scene->uiGetStageID();
    if (stage >= kFirstVersusStage && stage <= kLastVersusStage) {
        // On versus stages falling back is allowed, and the strength comparison with its retreat
        // order is never reached.
        m_bNoFallback = false;
        return;
    }
    if ((scene->byGetPlayerSideMask() >> side & 1u) != 0) {
        // A side with a player on it is never ordered to retreat from here.
        m_bNoFallback = true;
        return;
    }
    if (scene->isTutorialOffline() || scene->nGetForeignTribe() != 0 || scene->isCampaign() != 0) {
        return;
    }
    int32_t factor = 2;
    const SUnitArray own = sUnitsOf(g_pUnitManager != nullptr ? g_pUnitManager->pcGetListSides(side) : nullptr);
    for (int32_t k = 0; k < own.n; ++k) {
        const uint32_t flags = own.ap[k]->rGetAlgo().dwFlags;
        // One unit at the headquarters that is not routing is enough for 4, and later units do not
        // undo it. The higher factor makes retreat harder: with 3000 troops against 7000, factor 2
        // gives 6000 and passes the test, while factor 4 gives 12000 and does not.
        factor = (flags & Algo::kAtHeadQuarters) != 0 && (flags & Algo::kRout) == 0 ? 4 : factor;
    }
    const int32_t other = btl_algo::nOther(side);
    const int64_t troops = scene->nGetSideTotal(side);
    // Both must hold: too few troops by the factor, and less than half the enemy's power. Many
    // weak troops or a few strong ones alone do not set it off.
    if (troops * factor < scene->nGetSideTotal(other) && int64_t{nSidePower(side)} * 2 < nSidePower(other)) {
        // Before kRetreatTick, and in online play, being far behind only permits falling back; the
        // retreat order is not sent.
        if (scene->nGetTick() < kRetreatTick || scene->isOnline(0)) {
            // Past that tick the order needs troops below both a share of the starting strength
            // and a fixed cap.
            m_bNoFallback = false;
        } else if (troops < std::min(scene->nGetStartStrength(side) / kRetreatShare, kRetreatCap)) {
            const int32_t params[1] = {side * 10};
            Send(BTL_COMMAND_ALL_UNIT_RETREAT, params, 1, side, 1);
        }
        // Leaving here keeps the line below from forbidding the fallback again while the side is
        // far behind.
        return;
    }
    m_bNoFallback = true;
}

bool CBtlAlgoOffenceBreakthrough::bCreate(uint32_t stageId, ovra::IMemoryAllocator* allocator)
{
    return bCreateOnRoute(stageId, allocator, 0, m_psRoute);
}

// Has no ExecUnitTargeting step, unlike the all-round attack; the shared route gives the units
// their direction.
void CBtlAlgoOffenceBreakthrough::UpdateEach(EBTL_SIDE side)
{
    ExecRout(side);
    ExecDefenceHeadQuarters(side);
    ExecRestart(side);
    const SUnitArray active = sUnitsOf(m_pActive);
    for (int32_t k = 0; k < active.n; ++k) {
        Algo& ai = active.ap[k]->rGetAlgo();
        // Written anew at each update, so a unit that takes up guard duty loses the route and gets
        // it back when the duty ends.
        ai.psRoute = (ai.dwFlags & Algo::kGuard) != 0 ? nullptr : m_psRoute;
    }
    ExecReturnToHeadQuarters(side);
}

void CBtlAlgoOffenceBreakthrough::ExecUnitReflex(EBTL_SIDE side)
{
    const CBtlAlgoMapInfo* map = pMap();
    // With detectedOnly set, enemies not yet detected are pooled from anywhere unless their
    // headquarters is on alert, so the estimate does not depend on where they really stand.
    const int32_t power = map != nullptr ? map->nEvaluateHeadQuartersPowerRate(btl_algo::nOther(side), 1, nullptr) : 0;
    CFocusableObjList forts;
    CollectTargetForts(&forts, side);
    CFocusableObjList free;
    CollectFreeUnits(free);
    IBtlFocusableObj* enemyHome = pcHome(btl_algo::nOther(side));
    // The reflexes below all work on the one list of free units, so their order is their priority:
    // the enemy headquarters first, then the own one, then forts.
    ReflexAttackNearHeadQuarters(&free, enemyHome, power);
    ReflexGroupAssaultHeadQuarters(side, &free, enemyHome, power);
    ReflexReturnToHeadQuarters(side, &free);
    ReflexGetFort(side, &free, &forts, 0, 1);
    CFocusableObjList* watch = g_pUnitManager != nullptr ? g_pUnitManager->pcGetHeadQuartersThreat(side) : nullptr;
    if (watch != nullptr && watch->nGetCount() > 0 && (map == nullptr || map->isUnarmedHeadQuarters(side))) {
        // The reflex is handed a list object of its own, so the unit manager's threat list is not
        // the one it works on. This step needs an unarmed home headquarters, or no map to ask.
        CFocusableObjList copy(watch);
        ReflexAttackNearEnemy(&free, &copy, 1, 0, side);
    }
    ReflexGoOnBarrier(&free);
    ReflexGetFort2nd(side, &free, &forts);
}

bool CBtlAlgoOffenceConverged::bCreate(uint32_t stageId, ovra::IMemoryAllocator* allocator)
{
    if (!CBtlAlgoOffenceAllRound::bCreate(stageId, allocator)) {
        return false;
    }
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    // Drawn once at creation and kept, so UpdateCapacity passes the same number each time and the
    // weighting does not jump between steps.
    m_uiSeed = static_cast<uint32_t>(quorfunc::RandI(INT32_MAX, scene != nullptr ? scene->nGetSideTotal(0) : 0, 0, 0, 0));
    return true;
}

void CBtlAlgoOffenceConverged::UpdateCapacity(EBTL_SIDE side)
{
    // Masking off the top bit keeps the value from turning negative in the cast.
    CapacityRule(side, static_cast<int32_t>(m_uiSeed & 0x7FFFFFFFu), false);
}

bool CBtlAlgoOffenceWait::bCreate(uint32_t stageId, ovra::IMemoryAllocator* allocator)
{
    if (!CBtlAlgoOffenceAllRound::bCreate(stageId, allocator)) {
        return false;
    }
    // Must come after the base call, which sets the flag to true.
    m_bNoFallback = false;
    return true;
}

void CBtlAlgoOffenceWait::UpdateActiveList(EBTL_SIDE side)
{
    m_pTargets->ClearAll();
    m_pReference->ClearAll();
    const CBtlAlgoMapInfo* map = pMap();
    if (map == nullptr || map->pcGetObjList() == nullptr) {
        return;
    }
    // The waiting line can grow to 8, one past the last index of abyWeight, so it is clamped
    // before use.
    const int32_t line = std::clamp(map->nGetWaitLine(), 0, SAlgoPoint::kLineNum - 1);
    int32_t k = 0;
    for (SFocusableObjNode* node = map->pcGetObjList()->psGetNodeAt(0); node != nullptr; node = node->pNext) {
        const uint32_t n = static_cast<uint32_t>(node->nValue);
        IBtlFocusableObj* obj = node->pObj;
        if (obj == nullptr || obj->eGetObjType() == BTL_OBJ_HEADQUARTERS || obj->eGetObjType() == BTL_OBJ_DOOR) {
            continue;
        }
        const SAlgoPoint* point = map->psGetPoint(static_cast<int32_t>(n));
        // A pressed point is dropped, so the targets thin out as the line comes under pressure.
        // Who holds a point is not asked: places the side already has stay on the list to be kept.
        if (point == nullptr || (point->dwFlags & (SAlgoPoint::kOutOfLines | SAlgoPoint::kPressed)) != 0 || point->abyWeight[line] == 0) {
            ++k;
            continue;
        }
        AddTargetNode(*m_pTargets, *m_pReference, obj, k++, n, point, side);
    }
}

// Pulls whole groups back when the enemies near them are too strong, and takes the units it sends
// off out of candidates, so a later reflex on that list does not give them a new order.
void CBtlAlgoOffenceWait::ReflexGoBackward(CFocusableObjList* candidates, const CFocusableObjList* enemies)
{
    CFocusableObjList work;
    CopyCandidates(candidates, work);
    CFocusableObjList group;
    while (work.nGetCount() > 0) {
        TakeGroup(work, group);
        const SUnitArray members = sUnitsOf(&group);
        if (members.n == 0) {
            // An empty group would leave work unchanged and the loop would not end, so it stops
            // here.
            break;
        }
        // The first member's back point serves the whole group, which keeps the group together.
        IBtlFocusableObj* back = pcGetBackPoint(members.ap[0]);
        if (back == nullptr) {
            continue;
        }
        CFocusableObjList threats;
        for (int32_t m = 0; m < members.n; ++m) {
            // Members on the move add no threats, so a group already marching is not turned round
            // by enemies it passes.
            if ((members.ap[m]->dwGetState() & CUnitFormation::kUnitMoving) == 0) {
                AddThreatsNear(*members.ap[m], enemies, CUnitFormation::UNIT_LIST_CONTACT, threats);
            }
        }
        int64_t sum = 0;
        for (const SUnitArray list = sUnitsOf(&threats); const CUnitFormation* enemy : list.ap) {
            if (enemy != nullptr) {
                const bool ranged = (enemy->dwGetState() & CUnitFormation::kUnitRangedMode) != 0;
                // Enemies in ranged mode weigh tenfold: with two enemies of power 100, one of them
                // in ranged mode, the sum is 1000 + 100 = 1100.
                sum += int64_t{CBtlAlgoManager::nGetPowerRate(enemy)} * (ranged ? 10 : 1);
            }
        }
        // The + 1 makes equality count as too weak. For a sum of 1100 the group falls back when
        // its scaled power is 5500 or less.
        if (int64_t{CBtlAlgoManager::nGetPowerRateFromList(&group)} * kRetreatFactor / 10 < sum * 5 + 1) {
            for (int32_t m = 0; m < members.n; ++m) {
                CUnitFormation& member = *members.ap[m];
                // Members that already have a destination, or that have left candidates, keep what
                // they were given.
                if (member.rGetAlgo().pDestination == nullptr && candidates->psSearchObj(&member) != nullptr) {
                    GiveDestination(member, back, kWaitRetreatMs);
                    member.rGetAlgo().dwFlags |= Algo::kRout;
                    candidates->Delete(&member, -2);
                }
            }
        }
    }
}

// Picks targets from what each unit itself sees or touches and ignores the list, exclusive and
// zone arguments, so the waiting attack strikes only at what comes near.
void CBtlAlgoOffenceWait::ReflexAttackNearEnemy(CFocusableObjList* candidates, CFocusableObjList* /*targets*/,
                                                int32_t /*exclusive*/, int32_t /*zone*/, EBTL_SIDE side)
{
    const CBtlAlgoMapInfo* map = pMap();
    // On a map with gates, objects in the zone of the enemy headquarters are skipped below, so
    // units do not run at enemies behind the walls.
    const bool gates = map != nullptr && !map->isNoneGateMap() && pcHome(btl_algo::nOther(side)) != nullptr;
    const IBtlFocusableObj* enemyHome = pcHome(btl_algo::nOther(side));
    const uint32_t homeZone = enemyHome != nullptr ? btl_algo::uiZoneAt(btl_algo::ptTargetOf(*enemyHome)) : 0u;
    const SUnitArray list = sUnitsOf(candidates);
    for (int32_t k = 0; k < list.n; ++k) {
        CUnitFormation& unit = *list.ap[k];
        if ((unit.rGetAlgo().dwFlags & Algo::kAtHeadQuarters) != 0) {
            continue;
        }
        const int64_t reach = int64_t{std::max(unit.nGetViewRange(), 1)} * kReachFactor * 1'024 / 10;
        const uint32_t matchup = uiMatchupSet(unit, true);
        CFocusableObjList values;
        for (const int32_t n : {static_cast<int32_t>(CUnitFormation::UNIT_LIST_SIGHT), static_cast<int32_t>(CUnitFormation::UNIT_LIST_CONTACT)}) {
            const CFocusableObjList* source = unit.pcGetUnitList(n);
            for (SFocusableObjNode* node = source != nullptr ? source->psGetNodeAt(0) : nullptr; node != nullptr; node = node->pNext) {
                IBtlFocusableObj* obj = node->pObj;
                // An object can be in both the sight and the contact list; the search keeps it
                // from being entered twice.
                if (obj == nullptr || values.psSearchObj(obj) != nullptr || obj->eGetObjType() == BTL_OBJ_DOOR) {
                    continue;
                }
                const CNPOINT at = btl_algo::ptTargetOf(*obj);
                if ((gates && btl_algo::uiZoneAt(at) == homeZone) || btl_algo::nPathDistance(unit.ptGetCommanderPos(), at) >= reach) {
                    continue;
                }
                const CUnitFormation* target = btl_algo::pcUnitOf(obj);
                const int32_t fit = target != nullptr && (matchup >> btl_algo::nTroopType(*target) & 1u) != 0 ? 0 : 1;
                const int32_t nearness = 255 - btl_algo::nSquareDistance(unit.ptGetCommanderPos(), at) / 8;
                // The highest value wins. A headquarters adds 131072 and so beats anything else;
                // then nearness decides, and fit only breaks ties. An nSquareDistance of 40 gives
                // 255 - 5 = 250, and with fit 1 the value is 250 x 256 + 1 = 64001.
                values.Add(obj, (obj->eGetObjType() == BTL_OBJ_HEADQUARTERS ? 2 : 0) << 16 | nearness << 8 | fit, 0);
            }
        }
        if (const SFocusableObjNode* best = values.psSearchMaxValue()) {
            GiveDestination(unit, best->pObj, kReflexMs);
            // The loop runs over the array taken before it began, so removing the unit here does
            // not disturb it.
            candidates->Delete(&unit, -2);
        }
    }
}

void CBtlAlgoOffenceWait::ExecAllRetreat(EBTL_SIDE side)
{
    CBtlAlgoOffenceAllRound::ExecAllRetreat(side);
    // The base call may have set the flag to true. It is put back so that waiting units can always
    // fall back, while a retreat order sent by the base still stands.
    m_bNoFallback = false;
}
