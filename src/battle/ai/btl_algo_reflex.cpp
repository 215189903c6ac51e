// The unit reflexes that fall back, attack and go home: the fallback point, archers and groups
// falling back, the attack on the enemy headquarters alone or as a group, the return to defend the own
// headquarters and the attack on nearby enemies. A reflex writes destinations and cancel timers only
// and takes the units it served out of the candidate list.
#include <algorithm>

#include "battle/ai/btl_algo_common.h"
#include "battle/ai/btl_algo_manager.h"
#include "battle/ai/btl_algo_map_info.h"
#include "battle/ai/btl_algo_rule_names.h"
#include "battle/ai/btl_algo_units.h"
#include "battle/field/btl_obj_fort.h"
#include "battle/field/btl_obj_head_quarters.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/field/unit_manager.h"
#include "battle/field/unit_src.h"
#include "battle/field/unit_state_stack.h"
#include "battle/scene/btl_scene_manager.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/tactics.h"
#include "battle/field/btl_obj_door.h"

namespace {

// Counted in tenths: multiplied in and then divided by 10, so 40 means four view distances. A view
// range of 5 is a view distance of 5,120 and reaches 20,480.
constexpr int32_t kFarBand = 40;
// Also in tenths: a group may assault when three times its power exceeds the power it is compared
// with.
constexpr int32_t kAssaultFactor = 30;
constexpr uint32_t kHeadQuartersPoint = 9;
constexpr uint32_t kSightLineMask = 0x340;
constexpr int32_t kReturnSteps = 15;
constexpr int32_t kReturnFloorCap = 2'000;
// The ambush tactic's bit in the tactic record's flag bits (0x40 of the flag word).
constexpr int32_t kAmbushTacticFlag = 0x2;

// The map point the unit stands on (its defence point index; 255 none) and its record.
uint32_t uiStandingPoint(const CUnitFormation& unit) { return unit.rGetAlgo().uiDefencePointIndex; }
const SAlgoPoint* psStandingPoint(const CUnitFormation& unit)
{
    const CBtlAlgoMapInfo* map = pMap();
    return map != nullptr ? map->psGetPoint(static_cast<int32_t>(uiStandingPoint(unit))) : nullptr;
}

// The view distance of a unit: its view range (at least 1) x 1,024.
int32_t nViewDistance(const CUnitFormation& unit) { return std::max(unit.nGetViewRange(), 1) * 1'024; }

// The enemy of a unit's current state targets the unit (for the archers' threat).
bool bTargets(const CUnitFormation& enemy, const CUnitFormation& unit)
{
    return enemy.rGetStateStack().pcGetAimTarget() == &unit;
}

// Side 1's test for leaving its point: none, the headquarters' point, or a point whose sortie flag for
// side 1's current line is set and that is not contested.
bool bSide1MayLeave(const CUnitFormation& unit)
{
    const uint32_t n = uiStandingPoint(unit);
    if (n == SAlgoPoint::kNone || n == kHeadQuartersPoint) {
        return true;
    }
    const SAlgoPoint* point = psStandingPoint(unit);
    const CBtlAlgoMapInfo* map = pMap();
    // A unit without a point record, or a battle without map info, counts as free to leave, so
    // missing data does not hold side 1 back.
    if (point == nullptr || map == nullptr) {
        return true;
    }
    // The clamp keeps the current line a valid index into abySortie, whatever line number the map
    // info reports.
    const int32_t line = std::clamp(map->nGetCurrentLine(1), 0, SAlgoPoint::kLineNum - 1);
    return point->abySortie[line] != 0 && (point->dwFlags & SAlgoPoint::kContested) == 0;
}

// True as well when there is no map info; the question put to the map concerns side 1's
// headquarters, so only units of the other side are held to it.
bool bEnemyHomeUnarmed()
{
    const CBtlAlgoMapInfo* map = pMap();
    return map == nullptr || map->isUnarmedHeadQuarters(1);
}

}  // namespace

// Replaces the destination in any case, but leaves a cancel timer that is already running alone,
// so repeated orders do not extend it. The running flag is only read here, not set.
void CBtlAlgoCommon::GiveDestination(CUnitFormation& unit, IBtlFocusableObj* destination, int32_t ms)
{
    Algo& ai = unit.rGetAlgo();
    ai.pDestination = destination;
    if ((ai.dwFlags & Algo::kTimerRunning) == 0) {
        ai.nCancelTimer = ms;
    }
}

// Builds a four-bit mask in which bit t stands for troop type t. Level 2 sets all four bits, level
// 1 adds the unit's own type to the fixed pairings, and level 3 gives an empty set. Own type 1 at
// level 1 gets types 1, 2 and 3, so the mask is 14; own type 2 at level 0 gets type 0 only, so it
// is 1. With ruleLevel set, game level 0 empties the set too; without a manager the level counts
// as 2.
uint32_t CBtlAlgoCommon::uiMatchupSet(const CUnitFormation& unit, bool ruleLevel)
{
    const int32_t level = btl_algo::nMatchupLevel(unit);
    const int32_t gameLevel = g_pBtlAlgoManager != nullptr ? g_pBtlAlgoManager->nGetGameLevel(unit.eGetBattleSide()) : 2;
    if (level == 3 || (ruleLevel && gameLevel == 0)) {
        return 0;
    }
    const int32_t own = btl_algo::nTroopType(unit);
    uint32_t set = 0;
    for (int32_t t = 0; t < 4; ++t) {
        const bool in = level == 2 || (level == 1 && t == own) || (own == 1 && (t == 2 || t == 3)) ||
                        (own == 0 && t == 1) || (own == 2 && t == 0);
        set |= in ? 1u << t : 0u;
    }
    return set;
}

// Side 0 falls back to its own headquarters. Side 1 tries the fallback point named by the point it
// stands on, then the farthest reference object, then its headquarters. Null means that the unit
// has nowhere to fall back to, and callers then leave it among the candidates.
IBtlFocusableObj* CBtlAlgoCommon::pcGetBackPoint(const CUnitFormation* unit) const
{
    if (m_bNoFallback || unit == nullptr) {
        return nullptr;
    }
    const int32_t side = unit->eGetBattleSide() == 1 ? 1 : 0;
    if (side == 0) {
        return pcHome(0);
    }
    const CBtlAlgoMapInfo* map = pMap();
    if (const SAlgoPoint* point = psStandingPoint(*unit); point != nullptr && map != nullptr) {
        // Here the unit gets no fallback at all: the return skips the reference list and the
        // headquarters too.
        if ((point->dwFlags & SAlgoPoint::kHeld0) == 0 && (point->dwFlags & 0x200) != 0) {
            return nullptr;
        }
        const SAlgoPoint* back = map->psGetPoint(static_cast<int32_t>(point->uiFallback));
        // A fallback point held by side 0 is no use to side 1, so the search goes on below. The
        // same happens when no object in the map's list carries the fallback number as its value.
        if (back != nullptr && (back->dwFlags & SAlgoPoint::kHeld0) == 0) {
            for (SFocusableObjNode* node = map->pcGetObjList()->psGetNodeAt(0); node != nullptr; node = node->pNext) {
                if (static_cast<uint32_t>(node->nValue) == point->uiFallback && node->pObj != nullptr) {
                    return node->pObj;
                }
            }
        }
    }
    IBtlFocusableObj* best = nullptr;
    int32_t bestDistance = 0;
    for (SFocusableObjNode* node = m_pReference != nullptr ? m_pReference->psGetNodeAt(0) : nullptr; node != nullptr;
         node = node->pNext) {
        if (node->pObj == nullptr) {
            continue;
        }
        const int32_t distance = btl_algo::nPathDistance(unit->ptGetHeadMilliMeterPos(), btl_algo::ptTargetOf(*node->pObj));
        // Keeps the largest path distance, so the farthest object wins and the earlier one stays
        // on a tie. Objects at distance zero or less are passed over.
        if (distance > 0 && distance > bestDistance) {
            best = node->pObj;
            bestDistance = distance;
        }
    }
    return best != nullptr ? best : pcHome(side);
}

// Handles units of troop type 2 one by one. The threat is the summed power of the enemies that aim
// at the unit and are not in ranged mode; the unit falls back only when its own power is lower.
// Power 50 against two such enemies of 30 and 25 gives 50 < 55, so it goes; at equal power it
// stays.
void CBtlAlgoCommon::ReflexGoBackwardYumi(CFocusableObjList* candidates, const CFocusableObjList* enemies)
{
    const SUnitArray list = sUnitsOf(candidates);
    const SUnitArray foes = sUnitsOf(enemies);
    // The walk uses an array filled beforehand, so deleting a served unit from the candidates does
    // not disturb it.
    for (int32_t k = 0; k < list.n; ++k) {
        CUnitFormation& unit = *list.ap[k];
        if (btl_algo::nTroopType(unit) != 2) {
            continue;
        }
        int32_t threat = 0;
        for (int32_t e = 0; e < foes.n; ++e) {
            if (bTargets(*foes.ap[e], unit) && !btl_algo::bRangedMode(*foes.ap[e])) {
                threat += CBtlAlgoManager::nGetPowerRate(foes.ap[e]);
            }
        }
        if (CBtlAlgoManager::nGetPowerRate(&unit) < threat) {
            if (IBtlFocusableObj* back = pcGetBackPoint(&unit)) {
                GiveDestination(unit, back, kReflexMs);
                candidates->Delete(&unit, -2);
            }
        }
    }
}

// Moves the group of the first unit in work into group, whose old content is dropped. The mask
// always includes that unit's own bit, so group is not empty unless work was, and work shrinks
// with each call. The callers' loops rely on this to end.
void CBtlAlgoCommon::TakeGroup(CFocusableObjList& work, CFocusableObjList& group)
{
    group.ClearAll();
    const SUnitArray left = sUnitsOf(&work);
    if (left.n == 0) {
        return;
    }
    const uint32_t mask = left.ap[0]->rGetAlgo().dwGroupMask | btl_algo::uiBit(*left.ap[0]);
    for (int32_t k = left.n - 1; k >= 0; --k) {
        if ((mask & btl_algo::uiBit(*left.ap[k])) != 0) {
            group.Add(left.ap[k], 0, 0);
        }
    }
    // Members of the group that are not candidates belong to it all the same.
    CUnitManager* units = g_pUnitManager;
    // These extra members count towards the group's power and threats, so callers that order only
    // candidates must check each member against their candidate list.
    for (int32_t id = btl::kUnitSlotNum - 1; id >= 0 && units != nullptr; --id) {
        CUnitFormation* unit = (mask >> id & 1u) != 0 ? units->pcGetUnit(id) : nullptr;
        if (unit != nullptr && unit->isCreated() && group.psSearchObj(unit) == nullptr) {
            group.Add(unit, 0, 0);
        }
    }
    work.Delete(&group);
}

// Gives the group reflexes a working list that TakeGroup can use up, while the real candidate list
// loses only the units that were served.
void CBtlAlgoCommon::CopyCandidates(const CFocusableObjList* from, CFocusableObjList& to)
{
    const SUnitArray order = sUnitsOf(from);
    for (int32_t k = order.n - 1; k >= 0; --k) {
        to.Add(order.ap[k], -1, 0);
    }
}

// Collects threats from two sources: enemies whose commander is within reach of the member's
// commander, and the member's own unit list chosen by the list argument. Results are added to out
// without clearing it, so calls for several members build one common list.
void CBtlAlgoCommon::AddThreatsNear(const CUnitFormation& member, const CFocusableObjList* enemies, int32_t list,
                                    CFocusableObjList& out)
{
    const int32_t reach = member.nGetViewRange() * kReachFactor / 10;
    for (const SUnitArray foes = sUnitsOf(enemies); CUnitFormation* foe : foes.ap) {
        // The loop runs over the whole array and not just its filled part, hence the null test.
        if (foe != nullptr && btl_algo::nPathDistance(foe->ptGetCommanderPos(), member.ptGetCommanderPos()) < reach) {
            out.Add(foe, 0, 0);
        }
    }
    out.Merge(member.pcGetUnitList(list), 0, 0);
}

// Splits the candidates into groups and weighs each group as a whole against the threats around
// all its members. If it is too weak, its members share one fallback object, the one found for the
// first member.
void CBtlAlgoCommon::ReflexGoBackward(CFocusableObjList* candidates, const CFocusableObjList* enemies)
{
    CFocusableObjList work;
    CopyCandidates(candidates, work);
    CFocusableObjList group;
    while (work.nGetCount() > 0) {
        TakeGroup(work, group);
        const SUnitArray members = sUnitsOf(&group);
        if (members.n == 0) {
            break;
        }
        IBtlFocusableObj* back = pcGetBackPoint(members.ap[0]);
        if (back == nullptr) {
            // Skipping is enough here: TakeGroup has already taken this group out of work, so the
            // loop moves on to the next one.
            continue;
        }
        CFocusableObjList threats;
        for (int32_t m = 0; m < members.n; ++m) {
            AddThreatsNear(*members.ap[m], enemies, CUnitFormation::UNIT_LIST_THREAT, threats);
        }
        if (CBtlAlgoManager::nGetPowerRateFromList(&group) * kRetreatFactor / 10 < CBtlAlgoManager::nGetPowerRateFromList(&threats)) {
            for (int32_t m = 0; m < members.n; ++m) {
                CUnitFormation& member = *members.ap[m];
                // Members at the headquarters or with a destination already set keep what they
                // have. The candidate test is needed because TakeGroup also adds members that are
                // not candidates, and these must not be given orders here.
                if ((member.rGetAlgo().dwFlags & Algo::kAtHeadQuarters) == 0 && member.rGetAlgo().pDestination == nullptr &&
                    candidates->psSearchObj(&member) != nullptr) {
                    GiveDestination(member, back, kReflexMs);
                    candidates->Delete(&member, -2);
                }
            }
        }
    }
}

// Decides for each unit alone. The power argument is what the unit must outmatch when the
// headquarters lies beyond its view distance; after the distance test, each side has its own
// condition for leaving its place.
void CBtlAlgoCommon::ReflexAttackNearHeadQuarters(CFocusableObjList* candidates, IBtlFocusableObj* headQuarters,
                                                  int32_t power)
{
    if (headQuarters == nullptr) {
        return;
    }
    const CNPOINT at = btl_algo::ptTargetOf(*headQuarters);
    const SUnitArray list = sUnitsOf(candidates);
    for (int32_t k = 0; k < list.n; ++k) {
        CUnitFormation& unit = *list.ap[k];
        const int32_t view = nViewDistance(unit);
        const CNPOINT from = unit.ptGetCommanderPos();
        const int32_t distance = btl_algo::nPathDistance(from, at);
        if (distance <= view) {
            if (g_pBtlPathFinder == nullptr || !g_pBtlPathFinder->bIsCrossUnenterable(from, at, nullptr, &unit, kSightLineMask)) {
                continue;
            }
        } else {
            const CFocusableObjList* attackers = unit.pcGetUnitList(CUnitFormation::UNIT_LIST_THREAT);
            const int32_t attacked = attackers != nullptr ? attackers->nGetCount() : 0;
            // Beyond view distance, three things must hold together: the headquarters is nearer
            // than four view distances, the unit is stronger than power, and fewer than two
            // enemies threaten it. The 64-bit widening keeps the product from overflowing.
            if (!(int64_t{distance} < int64_t{view} * kFarBand / 10 && power < CBtlAlgoManager::nGetPowerRate(&unit) && attacked < 2)) {
                continue;
            }
        }
        if (unit.eGetBattleSide() != 1) {
            // Units not on side 1 go only while the enemy headquarters is unarmed, and not when
            // they already stand on the headquarters' point.
            if (uiStandingPoint(unit) == kHeadQuartersPoint || !bEnemyHomeUnarmed()) {
                continue;
            }
        } else if (!bSide1MayLeave(unit)) {
            continue;
        }
        GiveDestination(unit, headQuarters, kReflexMs);
        candidates->Delete(&unit, -2);
    }
}

// Unlike the single attack, this is all or nothing: one member that fails its side's test keeps
// the whole group back. A group that passes and is strong enough gets the order for all its
// members, including those that were not candidates. The defending side does nothing in the
// offline tutorial.
void CBtlAlgoCommon::ReflexGroupAssaultHeadQuarters(EBTL_SIDE side, CFocusableObjList* candidates,
                                                    IBtlFocusableObj* headQuarters, int32_t power)
{
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    if (headQuarters == nullptr ||
        (side == BTL_SIDE_DEFENCE && scene != nullptr && scene->isTutorialOffline())) {
        return;
    }
    CFocusableObjList work;
    CopyCandidates(candidates, work);
    CFocusableObjList group;
    while (work.nGetCount() > 0) {
        TakeGroup(work, group);
        const SUnitArray members = sUnitsOf(&group);
        if (members.n == 0) {
            break;
        }
        bool pass = true;
        for (int32_t m = 0; m < members.n && pass; ++m) {
            const CUnitFormation& member = *members.ap[m];
            if (side == BTL_SIDE_ATTACK) {
                pass = uiStandingPoint(member) != kHeadQuartersPoint && bEnemyHomeUnarmed();
                continue;
            }
            const uint32_t n = uiStandingPoint(member);
            // A defender with no point, or on the headquarters' point, has nothing to hold and
            // passes without a look at its attackers.
            if (n == SAlgoPoint::kNone || n == kHeadQuartersPoint) {
                continue;
            }
            const SUnitArray attackers = sUnitsOf(member.pcGetUnitList(CUnitFormation::UNIT_LIST_THREAT));
            for (int32_t a = 0; a < attackers.n && pass; ++a) {
                // An attacker that is not in ranged mode pins the defender to its point, and with
                // it the whole group.
                pass = btl_algo::bRangedMode(*attackers.ap[a]);
            }
            pass = pass && bSide1MayLeave(member);
        }
        // With power 100, a group of 33 reaches 99 and stays, while one of 34 reaches 102 and
        // goes.
        if (pass && int64_t{power} < int64_t{CBtlAlgoManager::nGetPowerRateFromList(&group)} * kAssaultFactor / 10) {
            for (int32_t m = 0; m < members.n; ++m) {
                GiveDestination(*members.ap[m], headQuarters, kAssaultMs);
                candidates->Delete(members.ap[m], -2);
            }
        }
    }
}

// Works in stages: sort the usable candidates by closeness to home, measure the danger from
// detected enemies that have the headquarters in attack range, then take units in that order until
// enough strength is gathered. The first ones return home, the later ones attack the strongest
// threat. Besides destinations and timers it also writes pTarget and algorithm flags.
void CBtlAlgoCommon::ReflexReturnToHeadQuarters(EBTL_SIDE side, CFocusableObjList* candidates)
{
    CBtlObjHeadQuarters* home = pcHome(side);
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    CUnitManager* units = g_pUnitManager;
    if (home == nullptr || units == nullptr) {
        return;
    }
    const CNPOINT at = btl_algo::ptTargetOf(*home);
    CFocusableObjList order;
    const SUnitArray list = sUnitsOf(candidates);
    for (int32_t k = 0; k < list.n; ++k) {
        CUnitFormation& unit = *list.ap[k];
        // A unit whose AI restart timer has not run out is left alone, unless it is routed.
        if ((unit.unGetUnitID() & 0x8u) != 0 ||
            !(unit.nGetAiRestartTimer() == 0 || (unit.dwGetState() & CUnitFormation::kUnitRouted) != 0)) {
            continue;
        }
        const int32_t band = btl_algo::nSquareDistance(unit.ptGetCommanderPos(), at) / 10;
        // The distance band forms the high part and slowness the low part, which stays below 256
        // and so cannot outweigh a band. Distance 25 with speed 55 gives 2 * 256 + 200 = 712;
        // distance 31 with speed 255 gives 768 and ranks as farther.
        order.Add(&unit, band * 256 + std::max(0, 255 - unit.nGetMinSpeed()), 0);
    }
    if (order.nGetCount() == 0) {
        return;
    }
    order.MergeSort(1);
    CFocusableObjList threats;
    const SUnitArray enemies = sUnitsOf(units->pcGetListSides(btl_algo::nOther(side)));
    int64_t damage = 0;
    for (int32_t e = 0; e < enemies.n; ++e) {
        const CFocusableObjList* reach = enemies.ap[e]->pcGetUnitList(CUnitFormation::UNIT_LIST_ATTACK_RANGE);
        if (btl_algo::bDetected(*enemies.ap[e]) && reach != nullptr && reach->psSearchObj(home) != nullptr) {
            threats.Add(enemies.ap[e], CBtlAlgoManager::nGetPowerRate(enemies.ap[e]), 0);
            damage += enemies.ap[e]->nGetDamageForHeadQuarters();
        }
    }
    threats.MergeSort(0);
    const int32_t divisor = nAdjustParam(kDamageDivisorParam);
    // The divisor falls back to 1 when the parameter is zero or negative, which avoids a division
    // by zero. Damage 2 with divisor 100 gives a need of 300.
    const int64_t need = damage * kReturnSteps * 10 * 100 / (divisor > 0 ? divisor : 1);
    const int32_t created = g_pBtlAlgoManager != nullptr ? g_pBtlAlgoManager->nGetReserveAtCreate(side) : 0;
    // The floor keeps some strength at home even without a threat. A side total of 10,000 gives
    // 2,500, so with 1,800 created the floor is 1,800. With a need of 300, low becomes 1,800 and
    // high 2,400.
    const int64_t floor = std::min({(scene != nullptr ? scene->nGetSideTotal(side) : 0) / 4, created, kReturnFloorCap});
    const int64_t low = std::max(need, floor);
    const int64_t high = std::max(need * 8, floor);
    int64_t sum = scene != nullptr ? scene->nGetYobihei(side) : 0;
    CFocusableObjList leaders;
    // Both arrays share one index and have one entry per unit slot, so the order list must not
    // hold a unit twice.
    CUnitFormation* taken[btl::kUnitSlotNum] = {};
    bool returning[btl::kUnitSlotNum] = {};
    int32_t takenNum = 0;
    for (SFocusableObjNode* node = order.psGetNodeAt(0); node != nullptr && sum < high; node = node->pNext) {
        CUnitFormation& unit = *static_cast<CUnitFormation*>(node->pObj);
        if (unit.eGetState() == UNIT_STATE_AT_HEADQUARTERS) {
            leaders.Add(&unit, unit.nGetTousotsu(), 0);
        }
        sum += unit.nGetHeiryoku();
        // Judged after the unit's strength is added. With low 1,800, high 2,400, a starting sum of
        // 500 and units of 600, the first two reach 1,100 and 1,700 and return; the third reaches
        // 2,300 and is taken without returning.
        returning[takenNum] = sum < low;
        taken[takenNum++] = &unit;
    }
    // Detects that the side has nobody in the field: each own unit is either out of play or was
    // taken while at the headquarters. Then the one with the highest leader value is sent out, so
    // that the side does not sit at home as a whole.
    bool allWaiting = takenNum > 0 && leaders.nGetCount() > 0;
    const SUnitArray own = sUnitsOf(units->pcGetListSides(side));
    for (int32_t k = 0; k < own.n && allWaiting; ++k) {
        allWaiting = own.ap[k]->isOutOfPlay() || leaders.psSearchObj(own.ap[k]) != nullptr;
    }
    if (allWaiting) {
        CUnitFormation* guard = static_cast<CUnitFormation*>(leaders.psSearchMaxValue()->pObj);
        const CBtlAlgoMapInfo* map = pMap();
        IBtlFocusableObj* object = pcHome(btl_algo::nOther(side));
        // The attacking side aims at the special fort if the map names one; otherwise the target
        // is the enemy headquarters.
        if (side == BTL_SIDE_ATTACK && map != nullptr && map->nGetSpecialFort() < CBtlAlgoMapInfo::kNoFort &&
            g_pBtlObjManager != nullptr) {
            object = g_pBtlObjManager->pcGetFort(map->nGetSpecialFort());
        }
        guard->rGetAlgo().pTarget = object;
        for (int32_t k = 0; k < takenNum; ++k) {
            // Clearing the entry spares the chosen unit the return order below. It stays in the
            // candidate list with only its target set.
            taken[k] = taken[k] == guard ? nullptr : taken[k];
        }
    }
    IBtlFocusableObj* strongest = threats.nGetCount() > 0 ? threats.psGetNodeAt(0)->pObj : nullptr;
    for (int32_t k = 0; k < takenNum; ++k) {
        CUnitFormation* unit = taken[k];
        if (unit == nullptr) {
            continue;
        }
        Algo& ai = unit->rGetAlgo();
        if (returning[k]) {
            ai.dwFlags |= Algo::kHeadQuartersDuty | Algo::kAlone;
            ai.pTarget = home;
            GiveDestination(*unit, home, kAssaultMs);
            candidates->Delete(unit, -2);
        } else if (strongest != nullptr) {
            ai.dwFlags |= Algo::kAlone;
            GiveDestination(*unit, strongest, kAssaultMs);
            candidates->Delete(unit, -2);
        }
    }
}

// For each unit, rates the reachable objects and sends it to the best one. With exclusive at 0 the
// unit's own attack range list is rated before targets; otherwise only targets counts and each
// target is given out once. A nonzero zone replaces the distance limit with a zone test.
void CBtlAlgoCommon::ReflexAttackNearEnemy(CFocusableObjList* candidates, CFocusableObjList* targets, int32_t exclusive,
                                           int32_t zone, EBTL_SIDE side)
{
    const CBtlAlgoMapInfo* map = pMap();
    const SUnitArray list = sUnitsOf(candidates);
    const CBtlObjHeadQuarters* home = pcHome(side);
    const bool lineZero = map == nullptr || map->nGetCurrentLine(1) == 0;
    for (int32_t k = 0; k < list.n; ++k) {
        CUnitFormation& unit = *list.ap[k];
        const Algo& ai = unit.rGetAlgo();
        if ((ai.dwFlags & Algo::kAtHeadQuarters) != 0) {
            continue;
        }
        // Past line zero, defenders keep their gates: a unit on point 0 of a map with gates stays,
        // and so does one on another point whose door still has endurance.
        if (side == BTL_SIDE_DEFENCE && !lineZero) {
            const uint32_t n = uiStandingPoint(unit);
            const SAlgoPoint* point = psStandingPoint(unit);
            if (n == 0 && map != nullptr && !map->isNoneGateMap()) {
                continue;
            }
            if (n != 0 && point != nullptr && point->pObj != nullptr && point->pObj->eGetObjType() == BTL_OBJ_DOOR &&
                static_cast<const CBtlObjDoor*>(point->pObj)->nGetEndurance() > 0) {
                continue;
            }
        }
        const CTactics* tactic = unit.pcGetSource() != nullptr ? pcBound(cGetTacticsElement()->pcGetTactics(unit.pcGetSource()->eTactics)) : nullptr;
        const bool ambusher = (unit.dwGetState() & CUnitFormation::kUnitInAmbush) != 0 ||
                              (tactic != nullptr && (tactic->pGetRecord()->nGet<STacticsSaveData::kFlags>() & kAmbushTacticFlag) != 0);
        // Zone defence at line zero is measured from the own headquarters, so the unit's position
        // does not decide which zones count.
        const CNPOINT centre = zone != 0 && side == BTL_SIDE_DEFENCE && lineZero && home != nullptr ? btl_algo::ptTargetOf(*home)
                                                                                                     : unit.ptGetCommanderPos();
        const int64_t reach = zone != 0 ? INT32_MAX : int64_t{unit.nGetViewRange()} * kReachFactor * 1'024 / 10;
        const uint32_t matchup = uiMatchupSet(unit, true);
        const bool climbs = btl_algo::bScalesWalls(unit);
        CFocusableObjList values;
        const auto consider = [&](IBtlFocusableObj* obj, bool ownRange) {
            // The first accepted entry of an object stands. As the attack range list runs first,
            // an object found in both lists keeps the rating it got there.
            if (obj == nullptr || values.psSearchObj(obj) != nullptr) {
                return;
            }
            const CNPOINT at = btl_algo::ptTargetOf(*obj);
            if (zone != 0) {
                const uint32_t c = btl_algo::uiZoneAt(centre);
                const uint32_t t = btl_algo::uiZoneAt(at);
                // Drops an object when its zone bits contain all of the centre's bits and more.
                // Centre 1 and object 3 gives 1 & 3 = 1, so it is dropped; centre 3 and object 1
                // is kept.
                if (c != t && (c & t) == c) {
                    return;
                }
            }
            // Objects on wall squares are closed to the attacking side. Defenders may take them
            // from their own attack range, or from targets if they scale walls and a zone is set.
            if (btl_algo::bSquareFlag(at, btl_algo::kWallFlag) &&
                (side == BTL_SIDE_ATTACK || (!ownRange && !(climbs && zone != 0)))) {
                return;
            }
            // A door counts only if it is already the unit's assigned target.
            if (obj->eGetObjType() == BTL_OBJ_DOOR && obj != ai.pTarget) {
                return;
            }
            const CUnitFormation* target = btl_algo::pcUnitOf(obj);
            if (ownRange && target != nullptr && btl_algo::nTroopType(unit) <= 1 && target->nGetAtFort() != 0) {
                return;
            }
            if (btl_algo::nPathDistance(unit.ptGetCommanderPos(), at) >= reach) {
                return;
            }
            const EBtlObjType kind = obj->eGetObjType();
            // The class sits in the top byte, so it outranks closeness: a routed unit in attack
            // range comes first, then a headquarters, then a door, then the rest.
            const int32_t cls = ownRange && target != nullptr && (target->dwGetState() & CUnitFormation::kUnitRouted) != 0 ? 3
                                : kind == BTL_OBJ_HEADQUARTERS                                                             ? 2
                                : kind == BTL_OBJ_DOOR                                                                     ? 1
                                                                                                                           : 0;
            // Eight units of distance share one step: 0 to 7 give 255 and 80 gives 245. Within a
            // step, the lower bytes decide.
            const int32_t nearness = 255 - btl_algo::nSquareDistance(unit.ptGetCommanderPos(), at) / 8;
            const int32_t bonus = ambusher && target != nullptr && (target->dwGetState() & CUnitFormation::kUnitAgitated) == 0 ? 1 : 0;
            const int32_t fit = target != nullptr && (matchup >> btl_algo::nTroopType(*target) & 1u) != 0 ? 0 : 1;
            values.Add(obj, cls << 24 | nearness << 16 | bonus << 8 | fit, 0);
        };
        if (exclusive == 0) {
            for (SFocusableObjNode* node = unit.pcGetUnitList(CUnitFormation::UNIT_LIST_ATTACK_RANGE) != nullptr
                                               ? unit.pcGetUnitList(CUnitFormation::UNIT_LIST_ATTACK_RANGE)->psGetNodeAt(0)
                                               : nullptr;
                 node != nullptr; node = node->pNext) {
                consider(node->pObj, true);
            }
        }
        for (SFocusableObjNode* node = targets != nullptr ? targets->psGetNodeAt(0) : nullptr; node != nullptr; node = node->pNext) {
            consider(node->pObj, false);
        }
        const SFocusableObjNode* best = values.psSearchMaxValue();
        // With no acceptable object the unit stays a candidate and keeps its old destination.
        if (best == nullptr) {
            continue;
        }
        IBtlFocusableObj* chosen = best->pObj;
        GiveDestination(unit, chosen, kReflexMs);
        candidates->Delete(&unit, -2);
        // Taking the chosen object off the list keeps later units from picking it too, so the
        // order of the candidates decides who gets which target.
        if (exclusive != 0 && targets != nullptr) {
            targets->Delete(chosen, -2);
        }
    }
}
