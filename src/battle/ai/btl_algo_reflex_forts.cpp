// The unit reflexes over forts, walls and the own headquarters: the forts a side may take and who takes
// them, climbing onto the walls (also at a barrier) and coming down, the defence of the special fort
// and the guard sent home to an exposed headquarters.
#include <algorithm>

#include "battle/ai/btl_algo_common.h"
#include "battle/ai/btl_algo_manager.h"
#include "battle/ai/btl_algo_map_info.h"
#include "battle/ai/btl_algo_rule_names.h"
#include "battle/ai/btl_algo_units.h"
#include "battle/field/btl_obj_door.h"
#include "battle/field/btl_obj_fort.h"
#include "battle/field/btl_obj_head_quarters.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/field/unit_manager.h"
#include "battle/field/unit_src.h"
#include "battle/field/unit_state_stack.h"
#include "battle/scene/btl_init_param.h"
#include "battle/scene/btl_scene_manager.h"
#include "gamedata/adjust_param.h"

namespace {

// Divided by 10 where it is used, so a unit reaches for forts up to one and a half times its view
// range.
constexpr int32_t kFortReachFactor = 15;
constexpr uint32_t kFortLineMask = 0xB40;
constexpr int32_t kFortSlotNum = 6;
constexpr int32_t kBarrierEndurance = 100;
constexpr int32_t kPlanFortsClosed = 13;
constexpr uint32_t kOutside = SBtlPathNode::kFlagOutsideCastle;
constexpr int32_t kGuardAbility = 20;
// Upper limit on the enemy troop share that the reserve is measured against in
// ExecDefenceHeadQuarters.
constexpr int32_t kEnemyShareCap = 70'000;

CBtlObjFort* pcFort(int32_t slot) { return g_pBtlObjManager != nullptr ? g_pBtlObjManager->pcGetFort(slot) : nullptr; }

bool bListed(const CUnitFormation& unit, int32_t list) { return btl_algo::bListed(unit, list); }

}  // namespace

// Works in two passes: it first gathers every acceptable unit and fort pair, then lets
// AssignFortPairs hand them out nearest first. The lists therefore stay unchanged while they are
// being walked. A nonzero far drops the reach and crossing tests and uses the longer-range timing
// constant.
void CBtlAlgoCommon::ReflexGetFort(EBTL_SIDE side, CFocusableObjList* candidates, CFocusableObjList* forts, int32_t far,
                                   int32_t enduranceZeroOnly)
{
    if (bHomeThreatened(side) || forts == nullptr) {
        return;
    }
    const bool waiting = uiAlgoOf(side) == kWaitAlgo;
    SFortPair pairs[kFortPairMax];
    int32_t count = 0;
    const SUnitArray list = sUnitsOf(candidates);
    for (int32_t k = 0; k < list.n; ++k) {
        CUnitFormation& unit = *list.ap[k];
        // A unit listed under both sight and threat is left to other work, unless its side runs
        // the wait algorithm; being listed under just one of them does not exclude it.
        if ((unit.rGetAlgo().dwFlags & Algo::kAtHeadQuarters) != 0 ||
            (!waiting && bListed(unit, CUnitFormation::UNIT_LIST_SIGHT) && bListed(unit, CUnitFormation::UNIT_LIST_THREAT))) {
            continue;
        }
        // A view range of 0 counts as 1, giving a reach of 1 * 1024 * 15 / 10 = 1536. The product
        // is 64-bit so that a long range cannot overflow before the division.
        const int64_t reach = int64_t{std::max(unit.nGetViewRange(), 1)} * 1'024 * kFortReachFactor / 10;
        const CNPOINT from = unit.ptGetCommanderPos();
        for (SFocusableObjNode* node = forts->psGetNodeAt(0); node != nullptr; node = node->pNext) {
            CBtlObjFort* fort = node->pObj != nullptr && node->pObj->eGetObjType() == BTL_OBJ_FORT ? static_cast<CBtlObjFort*>(node->pObj) : nullptr;
            if (fort == nullptr || (enduranceZeroOnly != 0 && fort->nGetEndurance() != 0)) {
                continue;
            }
            const CNPOINT at = btl_algo::ptTargetOf(*fort);
            const int32_t distance = btl_algo::nPathDistance(from, at);
            if (far == 0 && ((g_pBtlPathFinder != nullptr && g_pBtlPathFinder->bIsCrossUnenterable(from, at, nullptr, &unit, kFortLineMask)) ||
                             distance >= reach)) {
                continue;
            }
            // Sort key with the distance in steps of 256 and the fort index in the low byte.
            // Distance 5000 to fort 3 gives 4864 + 3 = 4867. Forts within the same step are thus
            // ranked by index, not by exact distance, and clearing the top bit keeps the key
            // non-negative.
            const uint32_t value = ((static_cast<uint32_t>(distance) & ~0xFFu) | (static_cast<uint32_t>(fort->nGetIndex()) & 0xFFu)) & 0x7FFFFFFFu;
            // Once the array is full, further pairs are dropped without comparing them, so units
            // and forts late in the lists can lose out even when they are close.
            if (count < kFortPairMax) {
                pairs[count++] = {&unit, fort, static_cast<int32_t>(value)};
            }
        }
    }
    AssignFortPairs(pairs, count, candidates, forts, far != 0 ? kFarFortMs : kReflexMs, true);
}

// Greedy matching: the lowest key is served first, and a served unit is struck from all later
// pairs. With fortOnce the fort leaves the list too, so no second unit is sent to it in this call;
// otherwise several units may share one fort.
void CBtlAlgoCommon::AssignFortPairs(SFortPair* pairs, int32_t count, CFocusableObjList* candidates, CFocusableObjList* forts,
                                     int32_t ms, bool fortOnce)
{
    // The stable sort keeps the order of equal keys, so reversing first makes the pair gathered
    // last win a tie, such as two units in the same distance step from the same fort.
    std::reverse(pairs, pairs + count);
    std::stable_sort(pairs, pairs + count, [](const SFortPair& a, const SFortPair& b) { return a.nValue < b.nValue; });
    for (int32_t k = 0; k < count; ++k) {
        CUnitFormation* unit = pairs[k].pUnit;
        // The unit is null when an earlier pair already used it. The search in forts rejects a
        // fort that an earlier pair took and deleted.
        if (unit == nullptr || forts->psSearchObj(pairs[k].pFort) == nullptr) {
            continue;
        }
        GiveDestination(*unit, pairs[k].pFort, ms);
        candidates->Delete(unit, -2);
        if (fortOnce) {
            forts->Delete(pairs[k].pFort, -2);
        }
        for (int32_t j = k + 1; j < count; ++j) {
            pairs[j].pUnit = pairs[j].pUnit == unit ? nullptr : pairs[j].pUnit;
        }
    }
}

// Shared filter behind both target lists. With byLines it also honours the owner's plan and the
// current battle line; without it those two tests are skipped. The output is emptied first, so
// earlier contents are lost.
void CBtlAlgoCommon::CollectForts(CFocusableObjList* out, EBTL_SIDE side, bool byLines) const
{
    if (out == nullptr) {
        return;
    }
    out->ClearAll();
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    const CBtlAlgoMapInfo* map = pMap();
    const CBtlObjHeadQuarters* home = pcHome(side);
    // Clamped because it is compared with indices into the weight table of each point; without a
    // map it falls back to 0.
    const int32_t line = map != nullptr ? std::clamp(map->nGetCurrentLine(side), 0, SAlgoPoint::kLineNum - 1) : 0;
    CUnitManager* units = g_pUnitManager;
    const SUnitArray own = sUnitsOf(units != nullptr ? units->pcGetListSides(side) : nullptr);
    for (int32_t slot = 0; slot < kFortSlotNum; ++slot) {
        CBtlObjFort* fort = pcFort(slot);
        if (fort == nullptr || fort->eGetBattleSide() == side) {
            continue;
        }
        const int32_t owner = fort->eGetBattleSide();
        // The side check comes before the plan lookup, so an owner value that is not a valid side
        // is not used as an argument there and its fort stays eligible.
        if (byLines && scene != nullptr && btl::bSide(owner) && scene->eGetHisakuEffected(owner) == kPlanFortsClosed) {
            continue;
        }
        const CNPOINT at = btl_algo::ptTargetOf(*fort);
        // The attacker only considers forts whose square is flagged as outside the castle or as
        // wall; the defender has no such limit.
        if (side == BTL_SIDE_ATTACK && !btl_algo::bSquareFlag(at, kOutside | btl_algo::kWallFlag)) {
            continue;
        }
        bool occupied = false;
        for (int32_t k = 0; k < own.n && !occupied; ++k) {
            // One own unit standing inside is enough to rule the fort out, even though the fort
            // does not yet belong to this side.
            occupied = fort->bIsInsideMilliMeter(own.ap[k]->ptGetCommanderPos());
        }
        if (occupied) {
            continue;
        }
        // Only the first map point that refers to this fort decides; a fort without a point
        // passes. From here on, occupied simply means rejected.
        for (int32_t n = 0; n < CBtlAlgoMapInfo::kPointNum && map != nullptr && byLines; ++n) {
            const SAlgoPoint* point = map->psGetPoint(n);
            if (point == nullptr || point->pObj != fort) {
                continue;
            }
            bool after = false;
            bool before = false;
            for (int32_t l = 0; l < SAlgoPoint::kLineNum; ++l) {
                after = after || (l >= line && point->abyWeight[l] != 0);
                before = before || (l <= line && point->abyWeight[l] != 0);
            }
            occupied = !after || (side == BTL_SIDE_DEFENCE && !before);
            break;
        }
        if (!occupied) {
            // The sort key is the distance from the own headquarters, not from any unit; without a
            // headquarters all forts get key 0.
            out->Add(fort, home != nullptr ? CUnitManager::nPointNorm(at - btl_algo::ptTargetOf(*home)) : 0, 0);
        }
    }
    out->MergeSort(1);
}

void CBtlAlgoCommon::CollectTargetForts(CFocusableObjList* out, EBTL_SIDE side) const
{
    CollectForts(out, side, true);
}

void CBtlAlgoCommon::CollectTargetForts2nd(CFocusableObjList* out, EBTL_SIDE side) const
{
    CollectForts(out, side, false);
}

// Starts from the line-filtered list and, only for a side on the wait algorithm, takes out forts
// whose map point is marked as pressed.
void CBtlAlgoCommon::CollectReflexForts(EBTL_SIDE side, CFocusableObjList& out) const
{
    CollectTargetForts(&out, side);
    const CBtlAlgoMapInfo* map = pMap();
    if (uiAlgoOf(side) != kWaitAlgo || map == nullptr) {
        return;
    }
    for (int32_t n = 0; n < CBtlAlgoMapInfo::kPointNum; ++n) {
        const SAlgoPoint* point = map->psGetPoint(n);
        if (point != nullptr && (point->dwFlags & SAlgoPoint::kPressed) != 0 && point->pObj != nullptr &&
            point->pObj->eGetObjType() == BTL_OBJ_FORT) {
            out.Delete(point->pObj, -2);
        }
    }
}

// Sends each climbing unit to the nearest usable wall point, or, if it already stands on the wall
// and sees enemies, to the best of those. A nonzero force admits units outside the castle as well.
// Units that receive an order leave the candidates.
void CBtlAlgoCommon::ReflexGoOnWall(CFocusableObjList* candidates, int32_t force)
{
    CBtlAlgoMapInfo* map = pMap();
    if (map == nullptr) {
        return;
    }
    const SUnitArray list = sUnitsOf(candidates);
    for (int32_t k = 0; k < list.n; ++k) {
        CUnitFormation& unit = *list.ap[k];
        const CNPOINT from = unit.ptGetCommanderPos();
        if (!btl_algo::bScalesWalls(unit) || (force == 0 && btl_algo::bSquareFlag(from, kOutside))) {
            continue;
        }
        Algo& ai = unit.rGetAlgo();
        // Cleared before the search, so a unit that finds no wall point in range loses its wall
        // mark and ReflexGoDownWall will pass over it.
        ai.dwFlags &= ~Algo::kOnWall;
        const int32_t range = unit.nGetBattleValue(CUnitFormation::BATTLE_VALUE_RANGE) * 1'024;
        int32_t best = -1;
        int32_t bestValue = 0;
        for (int32_t n = 0; n < map->nGetWallPointNum(); ++n) {
            const CBtlObjPoint* point = map->pcGetWallPointObj(n);
            if (point == nullptr || map->psGetWallPoint(n)->nDistance >= range) {
                continue;
            }
            const uint32_t norm = static_cast<uint32_t>(CUnitManager::nPointNorm(btl_algo::ptTargetOf(*point) - from));
            // Same packing as for forts: distance in steps of 256, point index below. Point 5 at
            // distance 1000 gives 773 and point 9 at distance 800 gives 777, so point 5 wins
            // although it is farther away.
            const int32_t value = static_cast<int32_t>((norm & ~0xFFu) | (static_cast<uint32_t>(n) & 0xFFu));
            if (best < 0 || value < bestValue) {
                best = n;
                bestValue = value;
            }
        }
        if (best < 0) {
            continue;
        }
        IBtlFocusableObj* chosen = map->pcGetWallPointObj(best);
        int32_t ms = kReflexMs;
        const SUnitArray seen = sUnitsOf(unit.pcGetUnitList(CUnitFormation::UNIT_LIST_SIGHT));
        if (btl_algo::bSquareFlag(from, btl_algo::kWallFlag) && (unit.dwGetState() & CUnitFormation::kUnitMoving) == 0 && seen.n > 0) {
            // Taken before the loop because chosen is overwritten there; every enemy is measured
            // from the wall point, not from the unit or a previously chosen enemy.
            const CNPOINT wall = btl_algo::ptTargetOf(*chosen);
            int64_t top = -1;
            for (int32_t e = 0; e < seen.n; ++e) {
                const CUnitFormation& enemy = *seen.ap[e];
                const int32_t troops = enemy.nGetHeiryoku();
                const int32_t level = btl_algo::nMatchupLevel(unit);
                const int32_t own = btl_algo::nTroopType(unit);
                const int32_t other = btl_algo::nTroopType(enemy);
                // A good match is level 2 against anything, level 1 against the same troop type,
                // or type 2 against type 0.
                const int32_t fit = level == 2 || (level == 1 && other == own) || (own == 2 && other == 0) ? 1 : 0;
                // Criteria are packed from most to least important: under 1,000 troops, good
                // match, few troops, closeness to the wall point. A matching enemy with 12,000
                // troops at 80 squares scores 65,536 + 243 * 256 + 245 = 127,989; any enemy under
                // 1,000 troops exceeds 16 million and beats it.
                const int64_t value = int64_t{troops < 1'000 ? 1 : 0} << 24 | int64_t{fit} << 16 |
                                      int64_t{std::max(0, 255 - troops / 1'000)} << 8 |
                                      std::max(0, 255 - btl_algo::nSquareDistance(enemy.ptGetCommanderPos(), wall) / 8);
                // Starting from -1 lets the first enemy through, and the strict comparison keeps
                // the earlier one on a tie.
                if (value > top) {
                    top = value;
                    chosen = seen.ap[e];
                }
            }
            ms = kWallEnemyMs;
        }
        GiveDestination(unit, chosen, ms);
        ai.dwFlags |= Algo::kOnWall;
        candidates->Delete(&unit, -2);
    }
}

// Picks climbing units whose current target is a barrier door with at least 100 endurance left and
// runs them through ReflexGoOnWall with force, so that standing outside does not exclude them.
void CBtlAlgoCommon::ReflexGoOnBarrier(CFocusableObjList* candidates)
{
    const CBtlAlgoMapInfo* map = pMap();
    if (map == nullptr || !map->isBarrierMap() || map->isBarrierFallen()) {
        return;
    }
    CFocusableObjList copy;
    const SUnitArray list = sUnitsOf(candidates);
    for (int32_t k = list.n - 1; k >= 0; --k) {
        const IBtlFocusableObj* target = list.ap[k]->rGetAlgo().pTarget;
        const CBtlObjDoor* gate = target != nullptr && target->eGetObjType() == BTL_OBJ_DOOR ? static_cast<const CBtlObjDoor*>(target) : nullptr;
        if (btl_algo::bScalesWalls(*list.ap[k]) && gate != nullptr && gate->isBarrier() && gate->nGetEndurance() >= kBarrierEndurance) {
            copy.Add(list.ap[k], -1, 0);
        }
    }
    // Must be taken before the call, because ReflexGoOnWall deletes the units it sends from copy.
    const SUnitArray sent = sUnitsOf(&copy);
    ReflexGoOnWall(&copy, 1);
    for (int32_t k = 0; k < sent.n; ++k) {
        // That deletion touched only the temporary list, so units holding a destination are now
        // removed from the caller's candidates as well.
        if (sent.ap[k]->rGetAlgo().pDestination != nullptr) {
            candidates->Delete(sent.ap[k], -2);
        }
    }
}

// Acts on units still marked by ReflexGoOnWall. The mark stays while the unit is above ground
// level, so the order home can be repeated on later calls until it is down.
void CBtlAlgoCommon::ReflexGoDownWall(CFocusableObjList* candidates)
{
    const SUnitArray list = sUnitsOf(candidates);
    for (int32_t k = 0; k < list.n; ++k) {
        CUnitFormation& unit = *list.ap[k];
        Algo& ai = unit.rGetAlgo();
        if (!btl_algo::bScalesWalls(unit) || (ai.dwFlags & Algo::kOnWall) == 0) {
            continue;
        }
        const SBtlPathNode* node = btl_algo::psNodeAt(unit.ptGetCommanderPos());
        // On level 0, or with no path node under it, the unit counts as down: only the mark goes,
        // and it remains a candidate for other reflexes.
        if (node == nullptr || node->uiGridLevel == 0) {
            ai.dwFlags &= ~Algo::kOnWall;
            continue;
        }
        if (CBtlObjHeadQuarters* home = pcHome(unit.eGetBattleSide())) {
            GiveDestination(unit, home, kReflexMs);
            candidates->Delete(&unit, -2);
        }
    }
}

// Calls the candidates to the special fort only while the walls hold and at least one detected
// attacker that is not routed stands within the fort's effect range. One such attacker is enough
// to send them all, except units already at a fort or in rout.
void CBtlAlgoCommon::ReflexDefenceSPFort(CFocusableObjList* candidates)
{
    const CBtlAlgoMapInfo* map = pMap();
    if (candidates == nullptr || candidates->nGetCount() == 0 || map == nullptr || map->nGetSpecialFort() >= CBtlAlgoMapInfo::kNoFort) {
        return;
    }
    CBtlObjFort* fort = nullptr;
    // Searches from the highest slot down and stops at the first special fort with enough
    // endurance.
    for (int32_t slot = kFortSlotNum - 1; slot >= 0 && fort == nullptr; --slot) {
        CBtlObjFort* f = pcFort(slot);
        fort = f != nullptr && f->isSpecial() && f->nGetEndurance() >= nAdjustParam(kStrongFortParam) ? f : nullptr;
    }
    if (fort == nullptr) {
        return;
    }
    if (btl_algo::bWallsBroken()) {
        return;
    }
    CUnitManager* units = g_pUnitManager;
    const SUnitArray attackers = sUnitsOf(units != nullptr ? units->pcGetListSides(0) : nullptr);
    const CNPOINT at = btl_algo::ptTargetOf(*fort);
    bool fires = false;
    for (int32_t k = 0; k < attackers.n && !fires; ++k) {
        const CUnitFormation& enemy = *attackers.ap[k];
        fires = btl_algo::bDetected(enemy) && (enemy.dwGetState() & CUnitFormation::kUnitRouted) == 0 &&
                int64_t{CUnitManager::nPointNorm(enemy.ptGetCommanderPos() - at)} < int64_t{fort->nGetEffectRange()} * 1'024;
    }
    if (!fires) {
        return;
    }
    const SUnitArray list = sUnitsOf(candidates);
    for (int32_t k = 0; k < list.n; ++k) {
        if (list.ap[k]->eGetState() != UNIT_STATE_AT_FORT && (list.ap[k]->rGetAlgo().dwFlags & Algo::kRout) == 0) {
            GiveDestination(*list.ap[k], fort, kReflexMs);
            candidates->Delete(list.ap[k], -2);
        }
    }
}

// Decides from the troop balance and the undetected enemies whether a guard is needed, ranks the
// active units, then assigns guards one by one until the guard is strong enough or about a third
// of the candidates are used.
void CBtlAlgoCommon::ExecDefenceHeadQuarters(EBTL_SIDE side)
{
    CUnitManager* units = g_pUnitManager;
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    CBtlObjHeadQuarters* home = pcHome(side);
    if (units == nullptr || home == nullptr || bHomeThreatened(side)) {
        return;
    }
    const int32_t enemy = btl_algo::nOther(side);
    int64_t counted[2] = {};
    bool allDetected = true;
    bool ambush = false;
    int32_t hidden = 0;
    const SUnitArray all = sUnitsOf(units->pcGetListAll());
    for (int32_t k = 0; k < all.n; ++k) {
        const CUnitFormation& unit = *all.ap[k];
        const int32_t s = unit.eGetBattleSide() == 1 ? 1 : 0;
        const bool visible = s == side || btl_algo::bDetected(unit);
        const int32_t state = unit.eGetState();
        // Own and detected units that are at a base, in rout or inside the castle do not count as
        // field troops. An undetected enemy skips this test and is counted whatever its state.
        if (visible && (state == UNIT_STATE_AT_HEADQUARTERS || state == UNIT_STATE_REAWAKE || state == UNIT_STATE_AT_FORT ||
                        (unit.rGetAlgo().dwFlags & Algo::kRout) != 0 || !btl_algo::bSquareFlag(unit.ptGetCommanderPos(), kOutside))) {
            continue;
        }
        counted[s] += unit.nGetHeiryoku();
        if (s == enemy) {
            // Stays true when no enemy is counted at all, which then means no guard is needed.
            allDetected = allDetected && btl_algo::bDetected(unit);
            ambush = ambush || (unit.dwGetState() & CUnitFormation::kUnitInAmbush) != 0;
            hidden += btl_algo::bDetected(unit) ? 0 : CBtlAlgoManager::nGetPowerRate(&unit);
        }
    }
    int64_t waitingMax = 0;
    const SUnitArray own = sUnitsOf(units->pcGetListSides(side));
    for (int32_t k = 0; k < own.n; ++k) {
        // Adds full strength, not current troops, as the amount of reserve the waiting units could
        // claim.
        waitingMax += own.ap[k]->eGetState() == UNIT_STATE_AT_HEADQUARTERS ? own.ap[k]->nGetHeiryokuMax() : 0;
    }
    const int32_t reserve = scene != nullptr ? scene->nGetYobihei(side) : 0;
    const bool foreign = scene != nullptr && scene->nGetForeignTribe() != 0;
    bool needed = true;
    // (The map analysis keeps no guard-limit flag, so the assault's unit-limit exemption never applies.)
    if (std::min<int64_t>(counted[enemy] * 2 / 3, kEnemyShareCap) < reserve - waitingMax || allDetected) {
        needed = false;
    }
    // These two cases override the balance above, so this test has to come after it.
    if ((side == BTL_SIDE_DEFENCE && ambush) || (side == BTL_SIDE_ATTACK && foreign)) {
        needed = true;
    }
    if (!needed) {
        return;
    }
    const bool player = scene != nullptr && (scene->byGetPlayerSideMask() >> side & 1u) != 0;
    CFocusableObjList candidates;
    const SUnitArray active = sUnitsOf(m_pActive);
    const EPerson commander = scene != nullptr && scene->pcGetInitParam() != nullptr ? scene->pcGetInitParam()->aeCommander[side] : static_cast<EPerson>(-1);
    for (int32_t k = active.n - 1; k >= 0; --k) {
        CUnitFormation& unit = *active.ap[k];
        Algo& ai = unit.rGetAlgo();
        // On a player's side only units of the two user armies may be drawn. player is true only
        // with a scene, which makes the scene access here valid.
        if (player && unit.nGetGunzei() != scene->nGetUserArmy(0) && unit.nGetGunzei() != scene->nGetUserArmy(1)) {
            continue;
        }
        if (unit.eGetState() == UNIT_STATE_REAWAKE || (ai.dwFlags & Algo::kAtHeadQuarters) != 0 || unit.nGetAiRestartTimer() > 0) {
            continue;
        }
        // Former guard duty ends here for every eligible unit, and it stays ended even if too few
        // candidates remain below.
        ai.dwFlags &= ~Algo::kGuard;
        const int32_t arms = static_cast<int32_t>(unit.eGetHeika());
        const int32_t leadership = unit.pcGetSource() != nullptr ? unit.pcGetSource()->nTousotsu : unit.nGetTousotsu();
        const int32_t weight = arms == 3 || arms == 4 ? 127 : std::min(leadership / 20, 127);
        const int32_t distance = std::min(btl_algo::nSquareDistance(unit.ptGetCommanderPos(), btl_algo::ptTargetOf(*home)) / 10, 255);
        const int32_t type = btl_algo::nTroopType(unit);
        const int32_t rank = type == 0 ? 0 : type == 2 ? 1 : 2;
        // Key fields from high to low: weight, distance, type rank, commander bit. Leadership 80
        // at 120 squares with type 2 gives 4, 12, 1 and 0. Capping weight at 127 and distance at
        // 255 keeps the sign bit clear and the fields from spilling into each other.
        candidates.Add(&unit, weight << 24 | distance << 16 | rank << 8 | (unit.eGetBushouID() == commander ? 1 : 0), 0);
    }
    const int32_t count = candidates.nGetCount();
    if (count < 2) {
        return;
    }
    candidates.MergeSort(1);
    // Half the reserve already counts as guard strength, so a large reserve can end the loop
    // before any unit is assigned.
    int32_t guard = CBtlAlgoManager::nGetPowerRate(reserve / 2, kGuardAbility);
    int32_t remaining = reserve;
    int32_t sent = 0;
    while (candidates.nGetCount() > 0) {
        // Stops once three times the guard's power exceeds that of the hidden enemies. An attacker
        // facing a foreign tribe ignores this and is bound only by the share limit below.
        if (!(side == BTL_SIDE_ATTACK && foreign) && guard != 0 && int64_t{hidden} < int64_t{guard} * 3) {
            break;
        }
        // Limits the guard to a third of the candidates, rounded up: 1 of 2, 3 of 7.
        if (sent * 3 >= count) {
            break;
        }
        CUnitFormation* unit = nullptr;
        // Prefers the first unit in sorted order that is listed under neither sight nor threat; if
        // there is none, the head of the list is taken despite its contact.
        for (SFocusableObjNode* node = candidates.psGetNodeAt(0); node != nullptr && unit == nullptr; node = node->pNext) {
            CUnitFormation* u = static_cast<CUnitFormation*>(node->pObj);
            unit = !bListed(*u, CUnitFormation::UNIT_LIST_SIGHT) && !bListed(*u, CUnitFormation::UNIT_LIST_THREAT) ? u : nullptr;
        }
        unit = unit != nullptr ? unit : static_cast<CUnitFormation*>(candidates.psGetNodeAt(0)->pObj);
        Algo& ai = unit->rGetAlgo();
        // The extra duty flag goes to units whose ID has bit 3 clear, so IDs 0 to 7 get it and 8
        // to 15 do not.
        ai.dwFlags |= Algo::kGuard | ((unit->unGetUnitID() & 0x8u) == 0 ? Algo::kHeadQuartersDuty : 0u);
        ai.pTarget = home;
        ai.pDestination = home;
        // The old route belonged to the previous destination, so it is dropped together with it.
        ai.psRoute = nullptr;
        if (unit->eGetState() == UNIT_STATE_AT_HEADQUARTERS) {
            // A unit waiting at headquarters is rated by what the reserve could give it, at most
            // half of the rest. With 40,000 in reserve and two units of 15,000 maximum, the first
            // counts 15,000 and the second 12,500, half of the remaining 25,000.
            const int32_t troops = std::min(unit->nGetHeiryokuMax(), remaining / 2);
            const int32_t leadership = unit->pcGetSource() != nullptr ? unit->pcGetSource()->nTousotsu : unit->nGetTousotsu();
            guard += CBtlAlgoManager::nGetPowerRate(troops, leadership);
            remaining -= troops;
        } else {
            guard += CBtlAlgoManager::nGetPowerRate(unit);
        }
        ++sent;
        candidates.Delete(unit, -2);
    }
}
