// The fort defence: units tied to the special fort, weakened units home to recover, counter-attacks
// on the enemies that threaten the fort or the headquarters with matched troop types, and strong
// units sent out to relieve the defence forts before they fall.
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
#include "battle/field/unit_state_stack.h"
#include "battle/scene/btl_init_param.h"
#include "battle/scene/btl_scene_manager.h"
#include "gamedata/adjust_param.h"
#include "gamedata/person.h"
#include "rules/quorfunc.h"
#include "rules/realm_lookup.h"

namespace {

// Runs a defence strategy in two layers that pass units along through shared lists. The periodic
// update ties active units to the special fort, then sends routed units home and takes them off
// the active list before the later steps run. The reflex pass collects the free units and offers
// them to its steps in a fixed order. A step that claims a unit sets its destination and deletes
// it from that list, so the next step chooses among those left. The fort named by the map analysis
// decides which reflexes act, while the endurance checks walk the fort slots themselves.
constexpr int32_t kSoundFort = 20;
// Adjust parameter for how close to the headquarters counts as near; it is scaled by 1,024, as
// fort ranges are, before it is compared.
constexpr int32_t kNearParam = 213;
// Indexed by the result of nMatchClass, so class 0 reads 550 and class 2 reads 548. The order here
// must stay in step with those classes.
constexpr int32_t kWeightParam[3] = {550, 549, 548};
constexpr int32_t kEnoughParam = 551;
// First of four consecutive parameters: rank 0 reads 619 and rank 3 reads 622.
constexpr int32_t kRankParam = 619;
constexpr int32_t kPlanNoRout = 19;
constexpr uint32_t kPointHeld = 0x400;
// Effect kinds 6 to 8 are the forts ReflexGoToDFFort may relieve.
constexpr int32_t kFirstDfKind = 6;
constexpr int32_t kLastDfKind = 8;

// Relies on the order of the state enum: a state inserted between the two bounds counts as
// attacking here.
bool bAttackState(const CUnitFormation& unit)
{
    const int32_t state = unit.eGetState();
    return state >= UNIT_STATE_ATTACK && state <= UNIT_STATE_ATTACK_EXCLUSION;
}

// Bit 3 of the unit ID splits the side in two: ID 9 belongs to the second force, ID 5 does not.
bool bSecondForce(const CUnitFormation& unit) { return (unit.unGetUnitID() & 0x8u) != 0; }

// Returns -1 without a scene, which matches no plan compared against here.
int32_t nOtherPlan(int32_t side)
{
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    return scene != nullptr ? static_cast<int32_t>(scene->eGetHisakuEffected(btl_algo::nOther(side))) : -1;
}

// Makes no range check of its own, so callers keep n between 0 and kFortNum - 1.
CBtlObjFort* pcFortSlot(int32_t n) { return g_pBtlObjManager != nullptr ? g_pBtlObjManager->pcGetFort(n) : nullptr; }

// The special fort of the map analysis (null when the map names none).
CBtlObjFort* pcSpecialFort()
{
    const CBtlAlgoMapInfo* map = pMap();
    const int32_t n = map != nullptr ? map->nGetSpecialFort() : CBtlAlgoMapInfo::kNoFort;
    return n >= 0 && n < CBtlObjManager::kFortNum ? pcFortSlot(n) : nullptr;
}

// Measured on the same scale as nReach, where an effect range of 30 becomes 30,720.
int64_t nPlain(const CNPOINT& a, const CNPOINT& b) { return CUnitManager::nPointNorm(a - b); }

// The fort's reach as a distance.
int64_t nReach(const CBtlObjFort& fort) { return int64_t{fort.nGetEffectRange()} * 1'024; }

// Some gate that is no barrier was not attacked in the last update.
bool bQuietGate()
{
    // With no manager, no gates, or every open gate under attack this is false, and the reflexes
    // that ask for a quiet gate give up.
    for (int32_t g = 0; g < CBtlObjManager::kGateNum && g_pBtlObjManager != nullptr; ++g) {
        const CBtlObjDoor* gate = g_pBtlObjManager->pcGetGate(g);
        if (gate != nullptr && !gate->isBarrier() && !gate->isUnderAttack()) {
            return true;
        }
    }
    return false;
}

bool bHomeClear(int32_t side)
{
    // A missing headquarters counts as not clear, so callers may use pcHome(side) once this is
    // true.
    return pcHome(side) != nullptr && !bHomeThreatened(side);
}

// The matchup class of own troop type against the enemy's: 2 good, 1 even, 0 poor.
int32_t nMatchClass(int32_t own, int32_t enemy)
{
    // Pairs not named in the two tests, equal types among them, fall through to 1.
    if ((own == 0 && enemy == 1) || (own == 2 && enemy == 0) || (own == 1 && (enemy == 2 || enemy == 3))) {
        return 2;
    }
    if ((own == 1 && enemy == 0) || (own == 0 && enemy == 2)) {
        return 0;
    }
    return 1;
}

void SendOut(CUnitFormation& unit, IBtlFocusableObj* goal, int32_t ms, CFocusableObjList* candidates)
{
    // Deleting the unit from the candidates keeps later steps from claiming it again. A caller
    // that walks the list nodes must fetch the next node before this call.
    CBtlAlgoCommon::GiveDestination(unit, goal, ms);
    candidates->Delete(&unit, -2);
}

}  // namespace

// Targets are assigned first because ExecRout compares them with the defence point and then
// replaces them for routed units.
void CBtlAlgoDefenceFort::UpdateEach(EBTL_SIDE side)
{
    const CBtlAlgoMapInfo* map = pMap();
    if (map != nullptr && map->isUnarmedHeadQuarters(side)) {
        ExecDefenceHeadQuarters(side);
    } else {
        ExecDeffenceFort(side);
    }
    ExecRout(side);
    ExecRestart(side);
    ExecReturnToHeadQuarters(side);
}

// Acts only when the map analysis names a special fort, but picks the fort to tie to from the
// slots by its own endurance test.
void CBtlAlgoDefenceFort::ExecDeffenceFort(EBTL_SIDE /*side*/)
{
    if (pcSpecialFort() == nullptr) {
        return;
    }
    CBtlObjFort* tied = nullptr;
    for (int32_t n = 0; n < CBtlObjManager::kFortNum && tied == nullptr; ++n) {
        CBtlObjFort* fort = pcFortSlot(n);
        // The lowest slot that passes wins. A special fort at endurance 19 is passed over, and
        // tied stays null if no other qualifies.
        tied = fort != nullptr && fort->isSpecial() && fort->nGetEndurance() >= kSoundFort ? fort : nullptr;
    }
    for (const SUnitArray active = sUnitsOf(m_pActive); CUnitFormation* unit : active.ap) {
        if (unit == nullptr || unit->eGetState() == UNIT_STATE_AT_FORT) {
            continue;
        }
        Algo& ai = unit->rGetAlgo();
        // A null tied clears the target, so units do not keep one from an earlier update.
        ai.pTarget = tied;
        // A running timer is left alone, otherwise each update would push the cancel time back.
        if ((ai.dwFlags & Algo::kTimerRunning) == 0) {
            ai.nCancelTimer = kFortMs;
        }
    }
}

// Works in two passes: the first settles the rout flag and gathers the units to send, the second
// gives orders and shrinks m_pActive.
void CBtlAlgoDefenceFort::ExecRout(EBTL_SIDE side)
{
    const CBtlAlgoMapInfo* map = pMap();
    CBtlObjHeadQuarters* home = pcHome(side);
    bool fortOk = false;
    for (int32_t n = 0; n < CBtlObjManager::kFortNum; ++n) {
        const CBtlObjFort* fort = pcFortSlot(n);
        if (fort != nullptr && fort->isSpecial() && fort->nGetEndurance() > 0) {
            // The first special fort still standing decides alone; a later one is not looked at.
            fortOk = fort->nGetEndurance() >= nAdjustParam(kStrongFortParam);
            break;
        }
    }
    const bool noRoutPlan = nOtherPlan(side) == kPlanNoRout;
    CFocusableObjList routed;
    for (const SUnitArray active = sUnitsOf(m_pActive); CUnitFormation* unit : active.ap) {
        if (unit == nullptr || unit->eGetState() == UNIT_STATE_AT_HEADQUARTERS) {
            continue;
        }
        Algo& ai = unit->rGetAlgo();
        // The second force may leave only while the special fort is weak and the other side's plan
        // 19 is not in effect; the first force needs few troops instead. Neither leaves in the
        // middle of an attack.
        const bool eligible = bSecondForce(*unit) ? !fortOk && !bAttackState(*unit) && !noRoutPlan
                                                  : unit->nGetHeiryoku() < kFewTroops && !bAttackState(*unit);
        // True below an eighth of the troops the unit set out with: of 8,000, a unit with 999
        // passes and one with 1,000 does not. The product is taken in 64 bits so it cannot
        // overflow.
        if (int64_t{unit->nGetHeiryoku()} * 8 < unit->nGetSortieHeiryoku()) {
            // A unit standing at no point (index 255) reads the flags of none.
            const SAlgoPoint* point = map != nullptr && ai.uiDefencePointIndex != Algo::kNoPoint
                                          ? map->psGetPoint(static_cast<int32_t>(ai.uiDefencePointIndex))
                                          : nullptr;
            const uint32_t flags = point != nullptr ? point->dwFlags : 0u;
            // Side 0 routs on losses alone. The other side must also be targeting its own defence
            // point, and that point must lack the held flag.
            if (side == 0 || (ai.pTarget == ai.pDefencePoint && (flags & kPointHeld) == 0)) {
                ai.dwFlags |= Algo::kRout;
            }
        }
        // The flag may have been set in an earlier update, so a unit keeps routing while it stays
        // eligible even if the loss test no longer holds. Losing eligibility, or an attack on the
        // headquarters, clears it.
        if (eligible && home != nullptr && !home->isUnderAttack() && (ai.dwFlags & Algo::kRout) != 0) {
            routed.Add(unit, -1, 0);
        } else {
            ai.dwFlags &= ~Algo::kRout;
        }
    }
    for (const SUnitArray list = sUnitsOf(&routed); CUnitFormation* unit : list.ap) {
        if (unit == nullptr) {
            continue;
        }
        Algo& ai = unit->rGetAlgo();
        ai.pTarget = home;
        // Orders go out only when no timer runs, so a unit already on its way is not ordered again
        // at each update.
        if ((ai.dwFlags & Algo::kTimerRunning) == 0 && home != nullptr) {
            ai.nCancelTimer = kRoutMs;
            if (bSecondForce(*unit)) {
                EnqueueCommand(btl_algo::uiBit(*unit), home, side, 0);
            } else {
                EnqueueMoveCommand(btl_algo::uiBit(*unit), btl_algo::ptTargetOf(*home), side);
            }
        }
        // Done whether or not an order was issued, so that the remaining steps do not give a
        // routed unit other work.
        m_pActive->Delete(unit, -2);
    }
}

// Offers the free units first to the headquarters and relief reflexes, and then to one of two
// attack reflexes, depending on whether an enemy threatens the fort or home.
void CBtlAlgoDefenceFort::ExecUnitReflex(EBTL_SIDE side)
{
    const CBtlAlgoMapInfo* map = pMap();
    const int32_t power = map != nullptr ? map->nEvaluateHeadQuartersPowerRate(btl_algo::nOther(side), 1, nullptr) : 0;
    CFocusableObjList free;
    CollectFreeUnits(free);
    ReflexAttackNearHeadQuarters(&free, pcHome(btl_algo::nOther(side)), power);
    ReflexReturnToHeadQuarters(side, &free);
    ReflexGoForRecover(side, &free);
    ReflexGoToDFFort(side, &free);

    const CBtlObjFort* special = pcSpecialFort();
    const CBtlObjHeadQuarters* home = pcHome(side);
    const CNPOINT homeAt = home != nullptr ? btl_algo::ptTargetOf(*home) : CNPOINT();
    const CNPOINT fortAt = special != nullptr ? btl_algo::ptTargetOf(*special) : CNPOINT();
    const int64_t near = int64_t{nAdjustParam(kNearParam)} * 1'024;
    // Dereferences special, so both loops that use it must first rule out a null special fort.
    const auto close = [&](const CUnitFormation& unit) {
        const CNPOINT at = unit.ptGetCommanderPos();
        return nPlain(at, fortAt) < nReach(*special) || (home != nullptr && nPlain(at, homeAt) < near);
    };
    // Gathers what own units near the fort or home are already heading for, so that a second group
    // is not sent after the same enemy.
    CFocusableObjList claimed;
    const SUnitArray own = sUnitsOf(g_pUnitManager != nullptr ? g_pUnitManager->pcGetListSides(side) : nullptr);
    for (int32_t i = 0; i < own.n && special != nullptr; ++i) {
        if (own.ap[i]->rGetAlgo().pDestination != nullptr && close(*own.ap[i])) {
            claimed.Add(own.ap[i]->rGetAlgo().pDestination, -1, 0);
        }
    }
    CFocusableObjList enemies;
    CollectDetectedEnemies(side, enemies);
    CFocusableObjList around;
    for (const SUnitArray list = sUnitsOf(&enemies); CUnitFormation* e : list.ap) {
        // Without a special fort every enemy is skipped here, around stays empty and the wider
        // attack below is used.
        if (e == nullptr || special == nullptr || (e->dwGetState() & CUnitFormation::kUnitRouted) != 0 || claimed.psSearchObj(e) != nullptr) {
            continue;
        }
        bool gateFirst = false;
        const CFocusableObjList* reach = e->pcGetUnitList(CUnitFormation::UNIT_LIST_ATTACK_RANGE);
        for (SFocusableObjNode* node = reach != nullptr ? reach->psGetNodeAt(0) : nullptr; node != nullptr; node = node->pNext) {
            if (node->pObj != nullptr && node->pObj->eGetObjType() == BTL_OBJ_DOOR) {
                // The first door in the enemy's attack range decides: a gate marks the enemy as a
                // threat, a barrier does not, and later doors are ignored.
                gateFirst = !static_cast<const CBtlObjDoor*>(node->pObj)->isBarrier();
                break;
            }
        }
        if (close(*e) || e->rGetStateStack().pcGetAimTarget() == special || gateFirst) {
            around.Add(e, -1, 0);
        }
    }
    // Threats near the fort come first. If there are none, the full list of detected enemies is
    // used, including those already claimed.
    if (around.nGetCount() > 0) {
        ReflexAttackAroundFort(&free, &around, 0, 0, side);
    } else if (enemies.nGetCount() > 0) {
        ReflexAttackNearEnemy(&free, &enemies, 0, 0, side);
    }
}

// The counterpart of the fort reflexes: it acts only when the map has no special fort to hold.
void CBtlAlgoDefenceFort::ReflexReturnToHeadQuarters(EBTL_SIDE side, CFocusableObjList* candidates)
{
    if (pcSpecialFort() != nullptr || candidates == nullptr) {
        return;
    }
    IBtlFocusableObj* enemyHome = pcHome(btl_algo::nOther(side));
    for (const SUnitArray list = sUnitsOf(candidates); CUnitFormation* unit : list.ap) {
        // A unit already heading for the enemy headquarters keeps that errand. The others are
        // redirected even if they had another destination.
        if (unit != nullptr && unit->eGetState() != UNIT_STATE_AT_HEADQUARTERS && unit->rGetAlgo().pDestination != enemyHome) {
            unit->rGetAlgo().pDestination = pcHome(side);
            candidates->Delete(unit, -2);
        }
    }
}

// Sends badly reduced routed units home to recover, provided the way home is quiet; one failed
// condition stops it for the whole side.
void CBtlAlgoDefenceFort::ReflexGoForRecover(EBTL_SIDE side, CFocusableObjList* candidates)
{
    const CBtlObjFort* special = pcSpecialFort();
    if (candidates == nullptr || special == nullptr || special->nGetEffectKind() == 3 || nOtherPlan(side) == kPlanNoRout ||
        !btl::bSide(side) || !bHomeClear(side) || !bQuietGate()) {
        return;
    }
    for (const SUnitArray list = sUnitsOf(candidates); CUnitFormation* unit : list.ap) {
        // The quarter is an integer division: with a maximum of 10,001 the limit is 2,500.
        if (unit != nullptr && (unit->rGetAlgo().dwFlags & Algo::kRout) != 0 && unit->nGetHeiryoku() <= unit->nGetHeiryokuMax() / 4) {
            SendOut(*unit, pcHome(side), kFortMs, candidates);
        }
    }
}

// Takes enemies in order of priority and spends candidates on each until their weighted strength
// suffices, so the first enemies may use up the whole list.
void CBtlAlgoDefenceFort::ReflexAttackAroundFort(CFocusableObjList* candidates, CFocusableObjList* enemies, int32_t /*exclusive*/,
                                                 int32_t /*zone*/, EBTL_SIDE /*side*/)
{
    if (candidates == nullptr || enemies == nullptr || candidates->nGetCount() == 0) {
        return;
    }
    // In a campaign battle an enemy a battle event sends to wait somewhere is left to its errand.
    const bool campaign = g_pBtlSceneManager != nullptr && g_pBtlSceneManager->isCampaign() != 0;
    CFocusableObjList targets;
    for (const SUnitArray list = sUnitsOf(enemies); CUnitFormation* e : list.ap) {
        if (e != nullptr && !(campaign && e->pcGetWaitObj() != nullptr)) {
            const int32_t arms = static_cast<int32_t>(e->eGetHeika());
            // Packs the priority into one number: arms 4, then arms 3, then fewer troops, with the
            // unit ID in the low byte to break ties. Arms 3 with 12,000 troops and ID 5 gives
            // 0x10000 + (243 << 8) + 5 = 0x1F305.
            const int32_t value = (arms == 4 ? 0x20000 : arms == 3 ? 0x10000 : 0) + ((255 - e->nGetHeiryoku() / 1'000) << 8) +
                                  static_cast<int32_t>(e->unGetUnitID());
            targets.Add(e, value, 0);
        }
    }
    while (targets.nGetCount() > 0) {
        const SFocusableObjNode* top = targets.psSearchMaxValue();
        CUnitFormation* enemy = btl_algo::pcUnitOf(top->pObj);
        CFocusableObjList matched;
        for (const SUnitArray list = sUnitsOf(candidates); CUnitFormation* unit : list.ap) {
            if (unit != nullptr && enemy != nullptr && unit->rGetAlgo().pDestination == nullptr && unit->nGetHeiryoku() >= kFewTroops) {
                matched.Add(unit, nMatchClass(btl_algo::nTroopType(*unit), btl_algo::nTroopType(*enemy)), 0);
            }
        }
        // Which units are matched does not depend on the enemy, only their class does, so once
        // none is left no later enemy could find one either.
        if (matched.nGetCount() == 0) {
            return;
        }
        // Strength is troops times nGetTousotsu, in 64 bits because the weights multiply it
        // further.
        const int64_t need = int64_t{enemy->nGetHeiryoku()} * enemy->nGetTousotsu();
        int64_t sum = 0;
        // The candidates in the walk order of the free list.
        for (SFocusableObjNode* node = candidates->psGetNodeAt(0); node != nullptr;) {
            // Saved first because SendOut deletes this node from the list being walked.
            SFocusableObjNode* next = node->pNext;
            const SFocusableObjNode* entry = matched.psSearchObj(node->pObj);
            CUnitFormation* unit = btl_algo::pcUnitOf(node->pObj);
            if (entry != nullptr && unit != nullptr) {
                const int32_t cls = std::clamp(entry->nValue, 0, 2);
                // The class changes how much a unit counts, not when it is picked. With a weight
                // of 120, a unit of 4,000 troops and a tousotsu of 90 adds 432,000.
                sum += int64_t{unit->nGetHeiryoku()} * unit->nGetTousotsu() * nAdjustParam(kWeightParam[cls]) / 100;
                SendOut(*unit, enemy, kFortMs, candidates);
                // Tested after sending, so at least one matched unit goes even against a very weak
                // enemy. If the sum never suffices, all matched units go.
                if (sum * nAdjustParam(kEnoughParam) / 100 >= need) {
                    break;
                }
            }
            node = next;
        }
        // Removing the handled enemy is what ends the outer loop.
        targets.Delete(top->pObj, -2);
    }
}

// Lists threatened forts that nobody holds, lets each fit unit choose the nearest it can reach in
// time, and then sends units according to the commander's rank.
void CBtlAlgoDefenceFort::ReflexGoToDFFort(EBTL_SIDE side, CFocusableObjList* candidates)
{
    CBtlObjFort* special = pcSpecialFort();
    if (candidates == nullptr || special == nullptr || !bHomeClear(side) || !bQuietGate()) {
        return;
    }
    const CNPOINT fortAt = btl_algo::ptTargetOf(*special);
    const SUnitArray enemies = sUnitsOf(g_pUnitManager != nullptr ? g_pUnitManager->pcGetListSides(btl_algo::nOther(side)) : nullptr);
    const SUnitArray own = sUnitsOf(g_pUnitManager != nullptr ? g_pUnitManager->pcGetListSides(side) : nullptr);
    // One enemy within reach of the special fort cancels all relief, which keeps the units at hand
    // for its defence.
    for (int32_t i = 0; i < enemies.n; ++i) {
        if (nPlain(enemies.ap[i]->ptGetCommanderPos(), fortAt) < nReach(*special)) {
            return;
        }
    }
    // Filled at the fort's slot index; slots of other kinds keep a null pFort. The index packed
    // into the sort values below leads back here.
    struct SDf {
        CBtlObjFort* pFort = nullptr;
        int32_t nWeight = 1;
        int32_t nTroopsNear = 0;
        int32_t nFall = 0;
    } forts[CBtlObjManager::kFortNum];
    CFocusableObjList listed;
    for (int32_t n = 0; n < CBtlObjManager::kFortNum; ++n) {
        CBtlObjFort* fort = pcFortSlot(n);
        if (fort == nullptr || fort->nGetEffectKind() < kFirstDfKind || fort->nGetEffectKind() > kLastDfKind) {
            continue;
        }
        const CNPOINT at = btl_algo::ptTargetOf(*fort);
        SDf& df = forts[n];
        df.pFort = fort;
        bool enemyNear = false;
        for (int32_t i = 0; i < enemies.n; ++i) {
            if (nPlain(enemies.ap[i]->ptGetCommanderPos(), at) < nReach(*fort)) {
                enemyNear = true;
                df.nWeight += enemies.ap[i]->nGetBattleValue(CUnitFormation::BATTLE_VALUE_DESTRUCTION);
                df.nTroopsNear += enemies.ap[i]->nGetHeiryoku();
            }
        }
        bool held = false;
        for (int32_t i = 0; i < own.n && !held; ++i) {
            // A fort counts as held once an own unit is heading there or stands within its reach,
            // so relief is not sent twice.
            held = own.ap[i]->rGetAlgo().pDestination == fort || nPlain(own.ap[i]->ptGetCommanderPos(), at) < nReach(*fort);
        }
        // Estimates how long the fort lasts: endurance 200 against a weight of 300 gives 200 * 15
        // / 300 = 10. The weight starts at 1, and max guards the division.
        df.nFall = fort->nGetEndurance() * 15 / std::max(df.nWeight, 1);
        if (!held && enemyNear) {
            const int32_t distance = static_cast<int32_t>(std::min<int64_t>(nPlain(fortAt, at), 10'000));
            // Nearness to the special fort ranks highest, then endurance, with the slot in the low
            // byte. Distance 4,000, endurance 90 and slot 3 give 6,000 << 16 | 90 << 8 | 3.
            // Capping the distance at 10,000 keeps the top part from going negative.
            listed.Add(fort, (10'000 - distance) << 16 | std::min(fort->nGetEndurance(), 255) << 8 | n, 0);
        }
    }
    if (listed.nGetCount() == 0) {
        return;
    }
    listed.MergeSort(0);
    CFocusableObjList units;
    for (const SUnitArray list = sUnitsOf(candidates); CUnitFormation* unit : list.ap) {
        const IBtlFocusableObj* goal = unit != nullptr ? unit->rGetAlgo().pDestination : nullptr;
        const bool toDf = goal != nullptr && goal->eGetObjType() == BTL_OBJ_FORT &&
                          static_cast<const CBtlObjFort*>(goal)->nGetEffectKind() >= kFirstDfKind;
        // Leaves out weak units, units with something listed in sight and units already on their
        // way to such a fort.
        if (unit == nullptr || unit->nGetHeiryoku() < kFewTroops || btl_algo::bListed(*unit, CUnitFormation::UNIT_LIST_SIGHT) || toDf) {
            continue;
        }
        const int32_t mobility = unit->nGetBattleValue(CUnitFormation::BATTLE_VALUE_MOBILITY);
        int32_t choice = -1;
        int32_t best = INT32_MAX;
        int32_t preferred = 0;
        for (SFocusableObjNode* node = listed.psGetNodeAt(0); node != nullptr; node = node->pNext) {
            const int32_t n = node->nValue & 0xFF;
            const int32_t distance = btl_algo::nPathDistance(unit->ptGetCommanderPos(), btl_algo::ptTargetOf(*forts[n].pFort));
            // The travel estimate must be below nFall: with nFall at 10, a quotient of 9 passes
            // and 10 does not. Among the forts that pass, the shortest path wins.
            if (distance / std::max(mobility, 1) >= forts[n].nFall || distance >= best) {
                continue;
            }
            best = distance;
            choice = n;
            const int32_t kind = forts[n].pFort->nGetEffectKind();
            const int32_t type = btl_algo::nTroopType(*unit);
            preferred |= (type == 0 && kind == 6) || (type == 1 && kind == 8) || (type == 2 && kind == 7) ? 1 : 0;
        }
        if (choice >= 0) {
            // Shorter paths weigh most, in steps of 100,000, then mobility, then the type match,
            // with the fort slot in the low byte. A path of 2,350,000, mobility 42,000, a match
            // and slot 3 give 0x682A0103. The cap of 127 keeps the sign bit clear.
            const int32_t value = (127 - std::min(best / 100'000, 127)) << 24 | std::min(mobility / 1'000, 255) << 16 |
                                  preferred << 8 | choice;
            units.Add(unit, value, 0);
        }
    }
    units.MergeSort(0);
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    const CBtlSceneManager::SInitParam* param = scene != nullptr ? scene->pcGetInitParam() : nullptr;
    const CPerson* commander = param != nullptr && btl::bSide(side) ? realm_lookup::pcValidPerson(param->aeCommander[side]) : nullptr;
    // The tree's nature ranks count up to S (3); the table is S, A, B, C.
    const int32_t nature = commander != nullptr ? commander->nGetNatureRank() : CPerson::kNatureRankS;
    // Turns the nature into a table index, S to 0 and down from there. A missing commander or an
    // unexpected nature also reads as 0.
    const int32_t rank = nature >= 0 && nature <= CPerson::kNatureRankS ? CPerson::kNatureRankS - nature : 0;
    // One roll decides for the whole side; a value at or above the rank's parameter means no
    // relief this time.
    if (quorfunc::RandI(100, scene != nullptr ? scene->nGetTick() : 0, 0, 0, 0) >= nAdjustParam(kRankParam + rank)) {
        return;
    }
    // Deletes the unit from both lists, so neither the next fort in the loop nor a later reflex
    // can send it again.
    const auto sendTo = [&](CUnitFormation& unit, IBtlFocusableObj* goal, int32_t ms) {
        SendOut(unit, goal, ms, candidates);
        units.Delete(&unit, -2);
    };
    if (rank == 0) {
        // Rank S moves only when every unit of the side has chosen a fort. The lowest valued one
        // then goes to the special fort and the rest to their choices.
        if (units.nGetCount() < own.n) {
            return;
        }
        if (const SFocusableObjNode* least = units.psSearchMinValue(); least != nullptr) {
            sendTo(*btl_algo::pcUnitOf(least->pObj), special, kReliefMs);
        }
        for (const SUnitArray list = sUnitsOf(&units); CUnitFormation* unit : list.ap) {
            if (unit != nullptr) {
                const SFocusableObjNode* node = units.psSearchObj(unit);
                sendTo(*unit, forts[node->nValue & 0xFF].pFort, kReliefMs);
            }
        }
        return;
    }
    for (SFocusableObjNode* fortNode = listed.psGetNodeAt(0); fortNode != nullptr; fortNode = fortNode->pNext) {
        const int32_t n = fortNode->nValue & 0xFF;
        int32_t chosen = 0;
        CUnitFormation* last = nullptr;
        for (SFocusableObjNode* node = units.psGetNodeAt(0); node != nullptr; node = node->pNext) {
            if ((node->nValue & 0xFF) == n) {
                // Summed before anything is sent, because sendTo removes units from this list.
                chosen += btl_algo::pcUnitOf(node->pObj)->nGetHeiryoku();
                last = btl_algo::pcUnitOf(node->pObj);
            }
        }
        if (rank == 1) {
            // Rank A: the units that chose the fort in list order; the last one of them is the one
            // compared: short of the enemy near the fort it goes to the special fort instead.
            for (const SUnitArray list = sUnitsOf(&units); CUnitFormation* unit : list.ap) {
                const SFocusableObjNode* node = unit != nullptr ? units.psSearchObj(unit) : nullptr;
                if (node == nullptr || (node->nValue & 0xFF) != n) {
                    continue;
                }
                if (unit == last && chosen <= forts[n].nTroopsNear) {
                    sendTo(*unit, special, kFortMs);
                } else {
                    sendTo(*unit, forts[n].pFort, kReliefMs);
                }
            }
            continue;
        }
        // The lower ranks go only if the units that chose this fort together outnumber the enemies
        // near it.
        if (chosen <= forts[n].nTroopsNear) {
            continue;
        }
        int32_t sent = 0;
        for (const SUnitArray list = sUnitsOf(&units); CUnitFormation* unit : list.ap) {
            const SFocusableObjNode* node = unit != nullptr ? units.psSearchObj(unit) : nullptr;
            // Stops once the troops sent exceed the enemy's: against 6,000, units of 4,000 and
            // 3,000 go and a third stays free.
            if (node == nullptr || (node->nValue & 0xFF) != n || sent > forts[n].nTroopsNear) {
                continue;
            }
            sent += unit->nGetHeiryoku();
            sendTo(*unit, forts[n].pFort, kReliefMs);
        }
    }
}

// Sends weak units that are not routing to a strong special fort, unless the walls are already
// broken.
void CBtlAlgoDefenceFort::ReflexGoSPFort(CFocusableObjList* candidates)
{
    const CBtlAlgoMapInfo* map = pMap();
    if (pcSpecialFort() == nullptr || candidates == nullptr || candidates->nGetCount() == 0 || map == nullptr) {
        return;
    }
    CBtlObjFort* target = nullptr;
    for (int32_t n = 0; n < CBtlObjManager::kFortNum; ++n) {
        CBtlObjFort* fort = pcFortSlot(n);
        // Keeps the previous target when a slot fails, so the highest qualifying slot wins, unlike
        // the search in ExecRout.
        target = fort != nullptr && fort->isSpecial() && fort->nGetEndurance() >= nAdjustParam(kStrongFortParam) ? fort : target;
    }
    if (target == nullptr) {
        return;
    }
    if (btl_algo::bWallsBroken()) {
        return;
    }
    for (const SUnitArray list = sUnitsOf(candidates); CUnitFormation* unit : list.ap) {
        // Units flagged as routing are left out because they are bound for the headquarters.
        if (unit != nullptr && unit->eGetState() != UNIT_STATE_AT_FORT && (unit->rGetAlgo().dwFlags & Algo::kRout) == 0 &&
            unit->nGetHeiryoku() < kFewTroops) {
            SendOut(*unit, target, kFortMs, candidates);
        }
    }
}
