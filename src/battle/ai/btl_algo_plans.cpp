// The AI's use of a side's secret plan: the general conditions (a plan held and not used, the battle
// old enough, the side not overwhelmingly stronger) and one rule per battle plan that picks the
// moment; the plan command names only the side and the plan.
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
#include "battle/scene/btl_command.h"
#include "battle/scene/btl_init_param.h"
#include "battle/scene/btl_record.h"
#include "battle/scene/btl_scene_manager.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/item.h"
#include "gamedata/person.h"
#include "rules/realm_lookup.h"

namespace {

// Decides whether a side should spend its battle plan now. ExecHisaku applies the general checks
// from cheap to costly, then bPlanRule maps the plan number to one member function that reads the
// field and answers yes or no. The rules change no battle state; the one lasting effect is the
// command sent and the queued mark set after it. They share the small helpers below, which judge a
// unit by its state flags, the object it aims at and its lists of threats and sighted units.
constexpr int32_t kPlanStartParam = 234;
// This index and its neighbours ending in Param are passed to nAdjustParam. The thresholds are the
// values looked up there, not these numbers.
constexpr int32_t kEnpeiReserveParam = 220;
constexpr int32_t kChiyuReserveParam = 916;
constexpr int32_t kChiyuWoundParam = 731;
// Least path distance from its own headquarters at which side 1 regards a returning enemy as
// catchable.
constexpr int32_t kCaptureReach = 1'024'000;
// Officer endurance that counts as weak. bExecHisakuKijin asks for less than this,
// bExecHisakuChiyu also accepts the value itself.
constexpr int32_t kWeakEndurance = 250;
constexpr int32_t kDearTactic = 60;
constexpr int32_t kDearPoints = 60;
constexpr int32_t kStrongTactic = 70;
constexpr int32_t kKeenPoints = 70;
constexpr int32_t kSpentPoints = 20;
// Must stay equal to the plan number that bPlanRule maps to bExecHisakuEnpei; 14 gives table entry
// 4.
constexpr int32_t kPlanEnpei = 14;
constexpr uint32_t kBesiegedAlgo = 4;
// Either of these two officers at the enemy headquarters satisfies bExecHisakuKinshutsu without a
// second unit.
constexpr int32_t kLuredOfficerA = 437;
constexpr int32_t kLuredOfficerB = 165;
constexpr int32_t kCaptureAbility = 200;
constexpr uint32_t kOutsideSquare = SBtlPathNode::kFlagOutsideCastle;

// An invalid side or a missing unit manager passes a null list on, and the callers treat the
// result as an array of n units. Slots of ap can be null, so loops over the whole of ap test each
// pointer, while loops up to n do not.
SUnitArray sSideUnits(int32_t side)
{
    CUnitManager* units = g_pUnitManager;
    return sUnitsOf(units != nullptr && btl::bSide(side) ? units->pcGetListSides(side) : nullptr);
}

int32_t nPlanPoints(int32_t army) { return g_pBtlSceneManager != nullptr ? g_pBtlSceneManager->nGetSaihaiPoint(army) : 0; }

bool bOnField(const CUnitFormation& unit) { return (unit.dwGetState() & CUnitFormation::kStateGone) == 0; }
bool bReturning(const CUnitFormation& unit) { return (unit.dwGetState() & CUnitFormation::kUnitRouted) != 0; }
// Parity tells a side's armies apart: bExecHisakuSaihai reads the points of army base + 0 for even
// units and base + 1 for odd ones.
bool bEvenArmy(const CUnitFormation& unit) { return unit.nGetGunzei() % 2 == 0; }
const IBtlFocusableObj* pcStateObj(const CUnitFormation& unit) { return unit.rGetStateStack().pcGetAimTarget(); }

// Attacked by an enemy unit, or its current state aims at a unit.
bool bInCombat(const CUnitFormation& unit)
{
    const IBtlFocusableObj* obj = pcStateObj(unit);
    return btl_algo::bListed(unit, CUnitFormation::UNIT_LIST_THREAT) || (obj != nullptr && obj->eGetObjType() == BTL_OBJ_UNIT);
}

bool bAttacking(const CUnitFormation& unit)
{
    const int32_t state = unit.eGetState();
    return state == UNIT_STATE_ATTACK || state == UNIT_STATE_DESTRUCT || state == UNIT_STATE_ATTACK_EXCLUSION;
}

// Whether some unit of the unit's sighting list meets the test.
template <class F>
bool bSees(const CUnitFormation& unit, F test)
{
    const SUnitArray seen = sUnitsOf(unit.pcGetUnitList(CUnitFormation::UNIT_LIST_SIGHT));
    for (int32_t i = 0; i < seen.n; ++i) {
        if (test(*seen.ap[i])) {
            return true;
        }
    }
    return false;
}

// The remaining time lies in the plan's window: its record's time v up to v + the plan delay.
bool bWindowOpen(int32_t plan)
{
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    const CHisaku* record = pcBound(cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(plan)));
    if (scene == nullptr || record == nullptr) {
        return false;
    }
    // Remaining time runs down, so the window opens at v plus the delay and closes at v, both ends
    // included. With v = 600,000 and w = 60 it is open from 660,000 to 600,000. A delay of 0
    // leaves just the one moment v.
    const int32_t v = record->pGetRecord()->nGet<SHisakuSaveData::kTerm>();
    const int32_t w = g_pBtlAlgoManager != nullptr ? g_pBtlAlgoManager->nGetPlanDelay() : 0;
    const int32_t t = scene->nGetRemainingTime();
    return v <= t && t <= v + 1'000 * w;
}

bool bEnemyUsedPlan(int32_t side) { return CBtlRecord::eGetEffectedHisaku(btl_algo::nOther(side)) != static_cast<EHisaku>(-1); }

// Having no scene counts as offline.
bool bOffline() { return g_pBtlSceneManager == nullptr || !g_pBtlSceneManager->isOnline(0); }

}  // namespace

// Adds the power of the units to a rating of the side's total, the latter weighted by the average
// nTousotsu of its units. A unit without a source adds 0 to that average but still counts in the
// divisor.
int32_t CBtlAlgoCommon::nSideStrength(int32_t side)
{
    const SUnitArray units = sSideUnits(side);
    // Avoids dividing by zero below. It also means a side without units rates 0, whatever its side
    // total is.
    if (units.n == 0) {
        return 0;
    }
    int32_t sum = 0;
    int32_t lead = 0;
    for (int32_t i = 0; i < units.n; ++i) {
        sum += CBtlAlgoManager::nGetPowerRate(units.ap[i]);
        lead += units.ap[i]->pcGetSource() != nullptr ? units.ap[i]->pcGetSource()->nTousotsu : 0;
    }
    const int32_t total = g_pBtlSceneManager != nullptr ? g_pBtlSceneManager->nGetSideTotal(side) : 0;
    return sum + CBtlAlgoManager::nGetPowerRate(total, lead / units.n);
}

bool CBtlAlgoCommon::bPlanRule(EBTL_SIDE side, int32_t plan)
{
    using Rule = bool (CBtlAlgoCommon::*)(EBTL_SIDE);
    // The order of the entries is tied to the plan numbers by the mapping below, so an entry
    // cannot be moved or inserted without changing that mapping.
    static constexpr Rule kRules[15] = {
        &CBtlAlgoCommon::bExecHisakuMusaku,   &CBtlAlgoCommon::bExecHisakuEnbou,  &CBtlAlgoCommon::bExecHisakuFukuhei,
        &CBtlAlgoCommon::bExecHisakuKujou,    &CBtlAlgoCommon::bExecHisakuEnpei,  &CBtlAlgoCommon::bExecHisakuKijin,
        &CBtlAlgoCommon::bExecHisakuKinshutsu, &CBtlAlgoCommon::bExecHisakuKobu,  &CBtlAlgoCommon::bExecHisakuRenkan,
        &CBtlAlgoCommon::bExecHisakuKinki,    &CBtlAlgoCommon::bExecHisakuGihou,  &CBtlAlgoCommon::bExecHisakuKekou,
        &CBtlAlgoCommon::bExecHisakuSaihai,   &CBtlAlgoCommon::bExecHisakuChiyu,  &CBtlAlgoCommon::bExecHisakuHobaku,
    };
    // Plans 10..19 take entries 0..9, plans 30..34 entries 10..14; nothing else is a battle plan.
    const int32_t n = plan >= 10 && plan <= 19 ? plan - 10 : plan >= 30 && plan <= 34 ? plan - 20 : -1;
    // Plan 18 becomes 8 and plan 32 becomes 12. Other numbers give -1, which has to be tested
    // before the table is indexed.
    return n >= 0 && (this->*kRules[n])(side);
}

// Sends at most one plan command per call. A side with no plan, or one already used or queued,
// leaves at once; the comparison of strengths and the rule itself, which walk the unit lists, come
// last.
void CBtlAlgoCommon::ExecHisaku(EBTL_SIDE side)
{
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    if (scene == nullptr || !btl::bSide(side)) {
        return;
    }
    const int32_t plan = static_cast<int32_t>(scene->eGetHisaku(side));
    CBtlAlgoManager* manager = g_pBtlAlgoManager;
    // Besides a plan already taken effect, a plan already sent (queued, its effect not yet
    // recorded) is not sent again: the battle marks it taken effect only when it runs the command.
    if (plan == -1 || CBtlRecord::eGetEffectedHisaku(side) != static_cast<EHisaku>(-1) ||
        (manager != nullptr && manager->isPlanQueued(side))) {
        return;
    }
    // The parameter holds hundredths of the tick count and is cut down by integer division: 12,345
    // would allow plans from tick 123.
    if (scene->nGetTick() < nAdjustParam(kPlanStartParam) / 100) {
        return;
    }
    // Exactly three times as strong still passes: 300 against 100 goes on, 301 stops. Against a
    // side rated 0, any positive strength stops here.
    if (nSideStrength(side) > 3 * nSideStrength(btl_algo::nOther(side))) {
        return;
    }
    if (bPlanRule(side, plan)) {
        const int32_t params[2] = {static_cast<int32_t>(side), plan};
        Send(BTL_COMMAND_HISAKU, params, 2, side, 1);
        // Marked only after the command has been sent. Until the effect is recorded, this mark is
        // what stops the next call from sending it again.
        if (manager != nullptr) {
            manager->SetPlanQueued(side);
        }
    }
}

// Fires without further conditions inside its time window if the enemy has not used a plan.
// Otherwise it needs both a threat, meaning an enemy on the field with a tactic costing at least
// 60 in an army holding at least 60 points, and an own unit in combat.
bool CBtlAlgoCommon::bExecHisakuMusaku(EBTL_SIDE side)
{
    if (bWindowOpen(10) && !bEnemyUsedPlan(side)) {
        return true;
    }
    const int32_t other = btl_algo::nOther(side);
    bool threat = false;
    for (const SUnitArray enemies = sSideUnits(other); const CUnitFormation* e : enemies.ap) {
        threat = threat || (e != nullptr && bOnField(*e) && nPlanPoints(e->nGetGunzei()) >= kDearPoints &&
                            btl_algo::nTacticCost(*e) >= kDearTactic);
    }
    if (!threat) {
        return false;
    }
    for (const SUnitArray own = sSideUnits(side); const CUnitFormation* u : own.ap) {
        if (u != nullptr && bInCombat(*u)) {
            return true;
        }
    }
    return false;
}

// Has no condition of its own, so the plan goes out as soon as the general checks in ExecHisaku
// pass.
bool CBtlAlgoCommon::bExecHisakuEnbou(EBTL_SIDE /*side*/) { return true; }

// Wants two enemy units that have an entry in their threat list and are not yet agitated. Agitated
// ones are left out of the count.
bool CBtlAlgoCommon::bExecHisakuFukuhei(EBTL_SIDE side)
{
    int32_t struck = 0;
    for (const SUnitArray enemies = sSideUnits(btl_algo::nOther(side)); const CUnitFormation* e : enemies.ap) {
        struck += e != nullptr && btl_algo::bListed(*e, CUnitFormation::UNIT_LIST_THREAT) &&
                          (e->dwGetState() & CUnitFormation::kUnitAgitated) == 0
                      ? 1
                      : 0;
    }
    return struck >= 2;
}

// One enemy unit whose current state aims at a gate or a headquarters is enough.
bool CBtlAlgoCommon::bExecHisakuKujou(EBTL_SIDE side)
{
    for (const SUnitArray enemies = sSideUnits(btl_algo::nOther(side)); const CUnitFormation* e : enemies.ap) {
        const IBtlFocusableObj* obj = e != nullptr ? pcStateObj(*e) : nullptr;
        if (obj != nullptr && (obj->eGetObjType() == BTL_OBJ_DOOR || obj->eGetObjType() == BTL_OBJ_HEADQUARTERS)) {
            return true;
        }
    }
    return false;
}

// Refused while the headquarters is attacked or threatened, or while the reserve is below its
// parameter. After that only the side's first army is looked at, for a badly hurt returning
// officer or for heavy losses.
bool CBtlAlgoCommon::bExecHisakuEnpei(EBTL_SIDE side)
{
    const CBtlObjHeadQuarters* home = pcHome(side);
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    if (home == nullptr || scene == nullptr || home->isUnderAttack() || bHomeThreatened(side) ||
        scene->nGetYobihei(side) < nAdjustParam(kEnpeiReserveParam)) {
        return false;
    }
    CUnitManager* units = g_pUnitManager;
    const SUnitArray first = sUnitsOf(units != nullptr ? units->pcGetListGunzeis(side * btl::kArmiesPerSide) : nullptr);
    int64_t troops = 0;
    int64_t start = 0;
    int32_t n = 0;
    for (int32_t i = 0; i < first.n; ++i) {
        const CUnitFormation& u = *first.ap[i];
        // Multiplying by 4 makes this an endurance below 250.
        if (bReturning(u) && u.nGetOfficerEndurance() * 4 < 1'000) {
            return true;
        }
        const int32_t state = u.eGetState();
        // Units in the headquarters, at a fort or reawakening are left out, so n and both sums
        // cover the units that are out.
        if (state != UNIT_STATE_AT_HEADQUARTERS && state != UNIT_STATE_REAWAKE && state != UNIT_STATE_AT_FORT) {
            ++n;
            troops += u.nGetHeiryoku();
            start += u.nGetSortieHeiryoku();
        }
    }
    // The tolerated remainder grows with the number of units out. With n = 4 it is 32 percent: of
    // 10,000 troops at sortie, 3,199 left fires and 3,200 does not. With no unit out this compares
    // 0 with 0 and is false.
    return troops < start * (3 * n + 20) / 100;
}

// Tries its triggers in turn: the offline case of side 1 below, a returning first-army officer
// with weak endurance, and then cases that require the side's headquarters to be under attack.
bool CBtlAlgoCommon::bExecHisakuKijin(EBTL_SIDE side)
{
    const CBtlObjManager* objects = g_pBtlObjManager;
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    if (bOffline() && side == 1 && objects != nullptr) {
        const CBtlObjFort* special = nullptr;
        for (int32_t n = 0; n < CBtlObjManager::kFortNum && special == nullptr; ++n) {
            const CBtlObjFort* fort = objects->pcGetFort(n);
            special = fort != nullptr && fort->isSpecial() ? fort : nullptr;
        }
        // Barriers are not counted as gates here. The trigger needs the special fort fallen,
        // GetSPFortEndurance at 0 and a real gate under attack, all at the same time.
        bool gateAttacked = false;
        for (int32_t g = 0; g < CBtlObjManager::kGateNum; ++g) {
            const CBtlObjDoor* gate = objects->pcGetGate(g);
            gateAttacked = gateAttacked || (gate != nullptr && !gate->isBarrier() && gate->isUnderAttack());
        }
        if (special != nullptr && special->nGetEndurance() == 0 && objects->GetSPFortEndurance() == 0 && gateAttacked) {
            return true;
        }
    }
    CUnitManager* units = g_pUnitManager;
    for (const SUnitArray first = sUnitsOf(units != nullptr ? units->pcGetListGunzeis(side * btl::kArmiesPerSide) : nullptr);
         const CUnitFormation* u : first.ap) {
        if (u != nullptr && bReturning(*u) && u->nGetOfficerEndurance() < kWeakEndurance) {
            return true;
        }
    }
    const CBtlObjHeadQuarters* home = pcHome(side);
    if (home == nullptr || scene == nullptr || !home->isUnderAttack()) {
        return false;
    }
    // The reserve is low, but the side as a whole still has more than 2,000 troops.
    if (scene->nGetYobihei(side) < 1'500 && scene->nGetSideTotal(side) > 2'000) {
        return true;
    }
    const CNPOINT homeAt = btl_algo::ptTargetOf(*home);
    const uint32_t homeZone = btl_algo::uiZoneAt(homeAt);
    const SBtlPathNode* homeNode = btl_algo::psNodeAt(homeAt);
    int32_t near[2] = {};
    int32_t far[2] = {};
    for (const SUnitArray all = sUnitsOf(units != nullptr ? units->pcGetListAll() : nullptr); const CUnitFormation* u : all.ap) {
        // The side test also guards the two-element arrays below, which are indexed by the unit's
        // side.
        if (u == nullptr || !btl_algo::bDetected(*u) || !btl::bSide(u->eGetBattleSide())) {
            continue;
        }
        const CNPOINT at = u->ptGetCommanderPos();
        // Without a path finder the distance becomes the largest value, so no unit counts as close
        // and the final comparison fails.
        const int32_t distance = g_pBtlPathFinder != nullptr ? g_pBtlPathFinder->nGetNodeDistanceMilliMeter(btl_algo::psNodeAt(at), homeNode)
                                                             : INT32_MAX;
        const bool close = btl_algo::uiZoneAt(at) == homeZone && distance < btl_algo::kNearHome;
        (close ? near : far)[u->eGetBattleSide()] += CBtlAlgoManager::nGetPowerRate(u);
    }
    const int32_t other = btl_algo::nOther(side);
    // The side is outmatched at its headquarters while its greater strength stands elsewhere. Own
    // 300 near, enemy 500 near and own 400 far gives true; with only 250 far it gives false.
    return near[side] < near[other] && near[side] < far[side];
}

// Needs the enemy headquarters on alert and enough enemy units inside: two, or one if the enemy
// has just one. With no enemy units the loop does not run and the answer is false.
bool CBtlAlgoCommon::bExecHisakuKinshutsu(EBTL_SIDE side)
{
    const int32_t other = btl_algo::nOther(side);
    const CBtlObjHeadQuarters* enemyHome = pcHome(other);
    if (enemyHome == nullptr || enemyHome->nGetAlertTimer() == 0) {
        return false;
    }
    const SUnitArray enemies = sSideUnits(other);
    const int32_t need = std::min(2, enemies.n);
    int32_t home = 0;
    for (int32_t i = 0; i < enemies.n; ++i) {
        const CUnitFormation& e = *enemies.ap[i];
        if (e.eGetState() != UNIT_STATE_AT_HEADQUARTERS) {
            continue;
        }
        const int32_t officer = static_cast<int32_t>(e.eGetBushouID());
        if (++home >= need || officer == kLuredOfficerA || officer == kLuredOfficerB) {
            return true;
        }
    }
    return false;
}

// Fires when two own units fight, or the single one if there is no other. Side 1 with an armed
// headquarters is held back as long as the commanders of its units all stand in zone 0; having no
// units counts as that too.
bool CBtlAlgoCommon::bExecHisakuKobu(EBTL_SIDE side)
{
    const CBtlAlgoMapInfo* map = pMap();
    const SUnitArray own = sSideUnits(side);
    if (side == 1 && map != nullptr && !map->isUnarmedHeadQuarters(side)) {
        bool allZero = true;
        for (int32_t i = 0; i < own.n; ++i) {
            allZero = allZero && btl_algo::uiZoneAt(own.ap[i]->ptGetCommanderPos()) == 0;
        }
        if (allZero) {
            return false;
        }
    }
    int32_t fighting = 0;
    for (int32_t i = 0; i < own.n; ++i) {
        fighting += bInCombat(*own.ap[i]) ? 1 : 0;
    }
    return own.n > 0 && fighting >= std::min(2, own.n);
}

// There are two separate ways to yes. Offline, side 1 under algorithm 4 uses the plan's time
// window while nothing happens; otherwise the rule looks for enemy units caught on their way back.
bool CBtlAlgoCommon::bExecHisakuRenkan(EBTL_SIDE side)
{
    const int32_t other = btl_algo::nOther(side);
    const SUnitArray own = sSideUnits(side);
    const SUnitArray enemies = sSideUnits(other);
    CUnitManager* units = g_pUnitManager;
    if (bOffline() && side == 1 && uiAlgoOf(side) == kBesiegedAlgo && bWindowOpen(18)) {
        bool quiet = true;
        for (int32_t i = 0; i < own.n && quiet; ++i) {
            // Quiet means that no own unit on the field sees an enemy on the field. The next loop
            // adds that no visible enemy, returning ones aside, aims at a gate.
            quiet = !bOnField(*own.ap[i]) || !bSees(*own.ap[i], [](const CUnitFormation& e) { return bOnField(e); });
        }
        for (int32_t i = 0; i < enemies.n && quiet; ++i) {
            const CUnitFormation& e = *enemies.ap[i];
            const IBtlFocusableObj* obj = pcStateObj(e);
            quiet = !(bOnField(e) && !bReturning(e) && units != nullptr && units->bIsVisibleFromViewSide(e.nGetUnitID()) &&
                      obj != nullptr && obj->eGetObjType() == BTL_OBJ_DOOR);
        }
        if (quiet) {
            return true;
        }
    }
    const CBtlObjHeadQuarters* enemyHome = pcHome(other);
    bool strayed = false;
    for (int32_t i = 0; i < enemies.n && !strayed && enemyHome != nullptr; ++i) {
        const CUnitFormation& e = *enemies.ap[i];
        // At least one returning enemy must still be kNearHome or more away from its headquarters.
        // Without a known enemy headquarters this stays false and the rule ends.
        strayed = bOnField(e) && bReturning(e) && btl_algo::nPathDistance(e.ptGetCommanderPos(), btl_algo::ptTargetOf(*enemyHome)) >= btl_algo::kNearHome;
    }
    if (!strayed) {
        return false;
    }
    for (int32_t i = 0; i < own.n; ++i) {
        const CUnitFormation& u = *own.ap[i];
        // The returning enemy seen here need not be the one found above; the two conditions are
        // tested independently.
        if (bOnField(u) && !bReturning(u) && bSees(u, [](const CUnitFormation& e) { return bOnField(e) && bReturning(e); })) {
            return true;
        }
    }
    return false;
}

// Looks at enemy units within kNearHome of their own headquarters. One returning unit there
// decides at once; otherwise two weakened units are needed, or one if the enemy has only one.
bool CBtlAlgoCommon::bExecHisakuKinki(EBTL_SIDE side)
{
    const int32_t other = btl_algo::nOther(side);
    const CBtlObjHeadQuarters* enemyHome = pcHome(other);
    const SUnitArray enemies = sSideUnits(other);
    if (enemyHome == nullptr) {
        return false;
    }
    const int32_t need = std::min(2, enemies.n);
    int32_t weak = 0;
    for (int32_t i = 0; i < enemies.n; ++i) {
        const CUnitFormation& e = *enemies.ap[i];
        if (btl_algo::nPathDistance(e.ptGetCommanderPos(), btl_algo::ptTargetOf(*enemyHome)) > btl_algo::kNearHome) {
            continue;
        }
        if (bReturning(e)) {
            return true;
        }
        // Weak means under about 30 percent of full strength: with a maximum of 10,000, a unit of
        // 2,999 counts and one of 3,000 does not. The 64-bit product keeps large troop numbers
        // from overflowing.
        weak += btl_algo::bDetected(e) && int64_t{e.nGetHeiryoku()} * 10 / 3 < e.nGetHeiryokuMax() ? 1 : 0;
    }
    return enemies.n > 0 && weak >= need;
}

// Needs the enemy headquarters off alert and an own unit attacking an enemy of an even-numbered
// army. The rest measures how much of that even army the side can see.
bool CBtlAlgoCommon::bExecHisakuGihou(EBTL_SIDE side)
{
    const int32_t other = btl_algo::nOther(side);
    const CBtlObjHeadQuarters* enemyHome = pcHome(other);
    if (enemyHome != nullptr && enemyHome->nGetAlertTimer() != 0) {
        return false;
    }
    bool engaged = false;
    for (const SUnitArray own = sSideUnits(side); const CUnitFormation* u : own.ap) {
        const IBtlFocusableObj* obj = u != nullptr && bAttacking(*u) ? pcStateObj(*u) : nullptr;
        const CUnitFormation* target = btl_algo::pcUnitOf(const_cast<IBtlFocusableObj*>(obj));
        engaged = engaged || (target != nullptr && target->eGetBattleSide() == other && bEvenArmy(*target));
    }
    if (!engaged) {
        return false;
    }
    const uint32_t seenMask = g_pUnitManager != nullptr ? g_pUnitManager->dwGetSeenMask(side) : 0u;
    int32_t n = 0;
    int32_t k = 0;
    int64_t total = 0;
    int64_t seen = 0;
    for (const SUnitArray enemies = sSideUnits(other); const CUnitFormation* e : enemies.ap) {
        if (e == nullptr || !bOnField(*e) || !bEvenArmy(*e)) {
            continue;
        }
        ++n;
        total += e->nGetHeiryoku();
        if ((seenMask & btl_algo::uiBit(*e)) != 0) {
            ++k;
            seen += e->nGetHeiryoku();
        }
    }
    const double t = static_cast<double>(total);
    const double s = static_cast<double>(seen);
    // With four such units on the field, seeing three is enough, or 80 percent of their troops, or
    // two units holding 60 percent. The lower limit of 1 keeps a count or a sum of zero from
    // passing when there are few units or none.
    if (k >= std::max(n - 1, 1) || s >= std::max(0.8 * t, 1.0) || (k >= std::max(n - 2, 1) && s >= std::max(0.6 * t, 1.0))) {
        return true;
    }
    // If too little is seen, the rule still agrees when the enemy has already used plan 14, or
    // when side 1 runs algorithm 4.
    if (CBtlRecord::eGetEffectedHisaku(other) == static_cast<EHisaku>(kPlanEnpei)) {
        return true;
    }
    return side == 1 && uiAlgoOf(side) == kBesiegedAlgo;
}

// Fires when two own units are destroying the same gate, headquarters or special fort. The list
// remembers the objects met so far, and finding one again is the match.
bool CBtlAlgoCommon::bExecHisakuKekou(EBTL_SIDE side)
{
    CFocusableObjList targets;
    for (const SUnitArray own = sSideUnits(side); const CUnitFormation* u : own.ap) {
        if (u == nullptr || u->eGetState() != UNIT_STATE_DESTRUCT) {
            continue;
        }
        IBtlFocusableObj* obj = const_cast<IBtlFocusableObj*>(pcStateObj(*u));
        // A missing object is given the unit kind, so it ends as not counted. The cast to a fort
        // is made only after the kind has been checked.
        const EBtlObjType kind = obj != nullptr ? obj->eGetObjType() : BTL_OBJ_UNIT;
        const bool counted = kind == BTL_OBJ_HEADQUARTERS || kind == BTL_OBJ_DOOR ||
                             (kind == BTL_OBJ_FORT && static_cast<const CBtlObjFort*>(obj)->isSpecial());
        if (!counted) {
            // One unit busy with something else ends the search with no, so a matching pair counts
            // only if it comes earlier in the list.
            return false;
        }
        if (targets.psSearchObj(obj) != nullptr) {
            return true;
        }
        targets.Add(obj, -1, 0);
    }
    return false;
}

// Requires an own unit attacking an enemy unit. Then either the side's own command points are
// nearly spent, or units with strong tactics are in view of the other side.
bool CBtlAlgoCommon::bExecHisakuSaihai(EBTL_SIDE side)
{
    const int32_t other = btl_algo::nOther(side);
    const SUnitArray own = sSideUnits(side);
    const SUnitArray enemies = sSideUnits(other);
    bool fighting = false;
    for (int32_t i = 0; i < own.n; ++i) {
        const CUnitFormation* target = btl_algo::pcUnitOf(const_cast<IBtlFocusableObj*>(pcStateObj(*own.ap[i])));
        fighting = fighting || (bAttacking(*own.ap[i]) && target != nullptr && target->eGetBattleSide() == other);
    }
    if (!fighting) {
        return false;
    }
    const int32_t first = side * btl::kArmiesPerSide;
    if (nPlanPoints(first) <= kSpentPoints) {
        bool oddOnField = false;
        for (int32_t i = 0; i < own.n; ++i) {
            oddOnField = oddOnField || (bOnField(*own.ap[i]) && !bEvenArmy(*own.ap[i]));
        }
        // A spent first army is not enough if the second can still act. With 15 points in the
        // first and 50 in the second, and an odd-army unit on the field, the rule goes on to the
        // tactics test.
        if (!(oddOnField && nPlanPoints(first + 1) > kSpentPoints)) {
            return true;
        }
    }
    // Up to six strong-tactic units per army parity of a side, each in the sight of the other side.
    const auto strongSeen = [](const SUnitArray& holders, const SUnitArray& watchers, int32_t armyBase, bool keen) {
        int32_t counted[2] = {};
        for (int32_t i = 0; i < holders.n; ++i) {
            const CUnitFormation& h = *holders.ap[i];
            const int32_t parity = bEvenArmy(h) ? 0 : 1;
            if (btl_algo::nTacticCost(h) < kStrongTactic || counted[parity] >= 6) {
                continue;
            }
            // Counted before the points and troops are checked, so a unit that fails those still
            // uses one of the six places of its army.
            ++counted[parity];
            const int32_t points = nPlanPoints(armyBase + parity);
            if (h.nGetHeiryoku() <= 0 || (keen ? points < kKeenPoints : points > kDearPoints)) {
                continue;
            }
            for (int32_t j = 0; j < watchers.n; ++j) {
                const CFocusableObjList* sight = watchers.ap[j]->pcGetUnitList(CUnitFormation::UNIT_LIST_SIGHT);
                if (sight != nullptr && sight->psSearchObj(&h) != nullptr) {
                    return true;
                }
            }
        }
        return false;
    };
    // The first call looks for enemies with 70 points or more that own units can see, the second
    // for own units with 60 or fewer that the enemy can see.
    return strongSeen(enemies, own, other * btl::kArmiesPerSide, true) || strongSeen(own, enemies, first, false);
}

// Goes from the most urgent sign to the most general: a low reserve while the enemy aims at a
// headquarters, then several returning units, then the share of wounded.
bool CBtlAlgoCommon::bExecHisakuChiyu(EBTL_SIDE side)
{
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    if (scene == nullptr) {
        return false;
    }
    const CBtlSceneManager::SInitParam* param = scene->pcGetInitParam();
    const int64_t r0 = param != nullptr ? param->anYobihei[side] : 0;
    const int32_t other = btl_algo::nOther(side);
    // The limit is a percentage of the reserve at the start but never under 500. With 1,000 at the
    // start and a parameter of 30, the limit is 500 and not 300.
    if (scene->nGetYobihei(side) < std::max<int64_t>(r0 * nAdjustParam(kChiyuReserveParam) / 100, 500)) {
        for (const SUnitArray enemies = sSideUnits(other); const CUnitFormation* e : enemies.ap) {
            const IBtlFocusableObj* obj = e != nullptr ? pcStateObj(*e) : nullptr;
            if (obj != nullptr && obj->eGetObjType() == BTL_OBJ_HEADQUARTERS) {
                return true;
            }
        }
    }
    int32_t returning = 0;
    const CUnitFormation* kept[2] = {};
    uint32_t maxTroops = 0;
    uint32_t wounded = static_cast<uint32_t>(scene->nGetHeadQuartersDamagedHeiryoku(side));
    for (const SUnitArray own = sSideUnits(side); const CUnitFormation* u : own.ap) {
        if (u == nullptr || !bOnField(*u)) {
            continue;
        }
        // Keeps the first two returning units only. The test on returning comes before the
        // increment, so it also serves as the index into kept.
        if (bReturning(*u) && returning < 2) {
            kept[returning] = u;
        }
        returning += bReturning(*u) ? 1 : 0;
        maxTroops += static_cast<uint32_t>(u->nGetHeiryokuMax());
        wounded += static_cast<uint32_t>(u->nGetShouhei());
    }
    if (returning >= 3) {
        return true;
    }
    // Two returning units are enough if both belong to odd armies or one of their officers is
    // weak. Otherwise the wounded decide.
    if (returning == 2) {
        if (!bEvenArmy(*kept[0]) && !bEvenArmy(*kept[1])) {
            return true;
        }
        if (kept[0]->nGetOfficerEndurance() <= kWeakEndurance || kept[1]->nGetOfficerEndurance() <= kWeakEndurance) {
            return true;
        }
    }
    const float q = static_cast<float>(nAdjustParam(kChiyuWoundParam));
    const float s = static_cast<float>(maxTroops);
    const float r = static_cast<float>(static_cast<uint32_t>(r0));
    const float w = static_cast<float>(wounded);
    // The fallback of 1 avoids dividing by zero when there are neither troops nor a starting
    // reserve.
    const float t = s + r != 0.0f ? s + r : 1.0f;
    // The reserve counts in proportion to the field troops' share. With s and r both 10,000, base
    // is 15,000.
    const float base = s + r * s / t;
    // A weak returning officer lowers the bar by a fifth. With base 15,000 and q = 40, 2,400
    // wounded must be exceeded instead of 3,000. Two returning units with a weak officer have
    // already returned above, so this concerns a single one.
    if (returning >= 1 && kept[0]->nGetOfficerEndurance() <= kWeakEndurance && w > base * q / 250.0f) {
        return true;
    }
    return w > base * q / 200.0f;
}

// Offline only. Looks for a returning enemy that an own unit on the field, not returning itself,
// can see, that is far enough from refuge, and whose capture is worth the plan.
bool CBtlAlgoCommon::bExecHisakuHobaku(EBTL_SIDE side)
{
    if (!bOffline()) {
        return false;
    }
    const int32_t other = btl_algo::nOther(side);
    const SUnitArray enemies = sSideUnits(other);
    int32_t n = 0;
    int32_t m = 0;
    // n counts the enemies on the field and m those of even armies among them. Both must be
    // complete before the search, since they decide whether an ordinary officer is worth taking.
    for (int32_t i = 0; i < enemies.n; ++i) {
        n += bOnField(*enemies.ap[i]) ? 1 : 0;
        m += bOnField(*enemies.ap[i]) && bEvenArmy(*enemies.ap[i]) ? 1 : 0;
    }
    const CBtlObjHeadQuarters* enemyHome = pcHome(other);
    for (const SUnitArray own = sSideUnits(side); const CUnitFormation* u : own.ap) {
        if (u == nullptr || !bOnField(*u) || bReturning(*u)) {
            continue;
        }
        const SUnitArray seen = sUnitsOf(u->pcGetUnitList(CUnitFormation::UNIT_LIST_SIGHT));
        for (int32_t i = 0; i < seen.n; ++i) {
            const CUnitFormation& e = *seen.ap[i];
            if (!bOnField(e) || !bReturning(e)) {
                continue;
            }
            // Side 0 asks whether the commander stands on a square outside the castle. Side 1 asks
            // for a unit that is not in its headquarters and is at least kCaptureReach away from
            // it, and gets no if that headquarters is unknown.
            const bool caught = side == 0 ? btl_algo::bCommanderOn(e, kOutsideSquare)
                                          : e.eGetState() != UNIT_STATE_AT_HEADQUARTERS && enemyHome != nullptr &&
                                                btl_algo::nPathDistance(e.ptGetCommanderPos(), btl_algo::ptTargetOf(*enemyHome)) >= kCaptureReach;
            if (!caught) {
                continue;
            }
            // The officer's lifespan extension: the longer life his items give him.
            const CPerson* officer = realm_lookup::pcValidPerson(e.eGetBushouID());
            const bool worth = officer != nullptr && (officer->nGetItemEffect(ITEM_EFFECT_LONGER_LIFE) > 0 ||
                                                      officer->nGet4ParamBGSum() >= kCaptureAbility);
            // An ordinary officer is accepted when at most two enemies remain on the field, or
            // when he leads the last unit of the even army there.
            if (worth || n <= 2 || (m == 1 && bEvenArmy(e))) {
                return true;
            }
        }
    }
    return false;
}
