// The battle AI's change of strategy during a battle: every fiftieth tick after tick 400 the attacker
// moves between its offence strategies and the waiting attack by the defender's moves, its command
// points and the state of its units; the defender moves between its defence strategies by its gates,
// barrier and special forts, the two sides' power, the enemy's threats and the foreign-tribe time.
#include <algorithm>
#include <cstdint>

#include "battle/ai/btl_algo_common.h"
#include "battle/ai/btl_algo_manager.h"
#include "battle/ai/btl_algo_map_info.h"
#include "battle/ai/btl_algo_units.h"
#include "battle/field/btl_obj_door.h"
#include "battle/field/btl_obj_head_quarters.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/field/unit_manager.h"
#include "battle/field/unit_src.h"
#include "battle/field/unit_state_stack.h"
#include "battle/scene/btl_scene_manager.h"
#include "gamedata/adjust_param.h"

using btl_algo::SUnitArray;
using btl_algo::sUnitsOf;
using Algo = CUnitFormation::SAlgoBlock;

namespace {

// The strategy numbers are stored in m_auiAlgo and index m_apAlgo, so their values must match that
// array. ChangeAlgoDefence works on the lower ones, ChangeAlgoOffence on 9 to 12; it accepts 10
// too, which has no name here.
constexpr uint32_t kAssult = 0;
constexpr uint32_t kCounter = 1;
constexpr uint32_t kConverged = 2;
constexpr uint32_t kAllRound = 3;
constexpr uint32_t kBesieged = 4;
constexpr uint32_t kBarrier = 5;
constexpr uint32_t kFort = 6;
constexpr uint32_t kSuicide = 7;
constexpr uint32_t kSuicideR = 8;
constexpr uint32_t kBreakthrough = 9;
constexpr uint32_t kOffenceConverged = 11;
constexpr uint32_t kWait = 12;
// Not a strategy, although the number follows on: it is compared with eGetHisakuEffected.
constexpr int32_t kTrapPlan = 13;
// Five minutes of remaining battle time.
constexpr int32_t kLateMs = 300'000;
constexpr int32_t kPointsCap = 90;
constexpr int32_t kLowPoints = 24;
constexpr int32_t kHoldMs = 6'000;
// Starting value for the search for the lowest gate endurance, so nMinGate never exceeds 1,000 and
// is 1,000 when there is no gate at all.
constexpr int32_t kGateStart = 1'000;
constexpr int32_t kThreatArm = 4;
constexpr int32_t kHeadQuartersFactorParam = 166;

// The other side as the change rules count it: 1 for 0, 2 for 2, 0 otherwise.
int32_t nOtherSide(int32_t side) { return side == 0 ? 1 : side == 2 ? 2 : 0; }

SUnitArray sSide(int32_t side)
{
    CUnitManager* units = g_pUnitManager;
    return sUnitsOf(units != nullptr ? units->pcGetListSides(side) : nullptr);
}

const IBtlFocusableObj* pcStateTarget(const CUnitFormation& unit) { return unit.rGetStateStack().pcGetAimTarget(); }

// The zone byte under the side's headquarters (0 without one).
uint32_t uiHomeZone(int32_t side)
{
    const CBtlObjHeadQuarters* home = btl_algo::pcHome(side);
    return home != nullptr ? btl_algo::uiZoneAt(btl_algo::ptTargetOf(*home)) : 0u;
}

int32_t nArmyPoints(int32_t army) { return g_pBtlSceneManager != nullptr ? g_pBtlSceneManager->nGetSaihaiPoint(army) : 0; }

}  // namespace

// The entry point for one side. The side is checked before it indexes m_auiAlgo. A versus stage
// forces the same offence strategy on either side; otherwise side 0 follows the offence rules and
// the other side the defence rules.
void CBtlAlgoManager::ChangeAlgo(int32_t side)
{
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    if (!btl::bSide(side) || scene == nullptr) {
        return;
    }
    const uint32_t before = m_auiAlgo[side];
    const uint32_t stage = scene->uiGetStageID();
    if (bVersusStage(stage)) {
        m_auiAlgo[side] = kOffenceConverged;
    } else if (side == 0) {
        ChangeAlgoOffence(side);
    } else {
        ChangeAlgoDefence(side);
    }
    // The observer hears only of real changes, which is why the old number is saved before the
    // rules run.
    if (m_auiAlgo[side] != before && m_pfnChangeObserver != nullptr) {
        m_pfnChangeObserver(m_pObserverContext, scene->nGetTick(), side, before, m_auiAlgo[side]);
    }
}

// Chooses the army whose command points and tactics the offence rules look at: the side's first
// army, or its second when a player holds the first and none holds the second.
int32_t CBtlAlgoManager::nAnalysedArmy(int32_t side)
{
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    const int32_t first = side * btl::kArmiesPerSide;
    // The player check applies only to the player's own side and only if user slot 0 is in use.
    if (scene == nullptr || scene->nGetUserArmy(0) == -1 || side != CBtlSceneManager::eGetPlayerSide()) {
        return first;
    }
    bool player[2] = {};
    for (int32_t k = 0; k < 2; ++k) {
        player[k] = false;
        const int32_t army = scene->nGetUserArmy(k);
        // A slot counts only with flag value 1. The remainder separates the side's first army from
        // the rest: with ten armies per side, armies 0 and 10 set the first entry, 1 and 11 the
        // second.
        if (army != -1 && scene->nGetIninFlag(army, 0) == 1) {
            player[army % btl::kArmiesPerSide == 0 ? 0 : 1] = true;
        }
    }
    return player[0] && !player[1] ? first + 1 : first;
}

// Collects all facts for one decision before any rule is applied, so ChangeAlgoOffence can combine
// them without looking at the field again. It changes no strategy itself.
CBtlAlgoManager::SOffenceFacts CBtlAlgoManager::sGatherOffence(int32_t side)
{
    SOffenceFacts f;
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    CUnitManager* units = g_pUnitManager;
    const CBtlAlgoMapInfo* map = m_pMapInfo;
    const int32_t other = nOtherSide(side);
    const SUnitArray enemies = sSide(other);
    const SUnitArray own = sSide(side);
    if (scene != nullptr && static_cast<int32_t>(scene->eGetHisakuEffected(other)) == kTrapPlan) {
        int32_t hidden = 0;
        for (int32_t i = 0; i < enemies.n; ++i) {
            hidden += btl_algo::bDetected(*enemies.ap[i]) && btl_algo::bCommanderOn(*enemies.ap[i], SBtlPathNode::kFlagRestricted) ? 1 : 0;
        }
        // One detected enemy on restricted ground is not enough; it takes two, together with the
        // matching plan on the other side.
        f.bTrap = hidden > 1;
    }
    const int32_t army = nAnalysedArmy(side);
    int32_t top = 0;
    const SUnitArray armyUnits = sUnitsOf(units != nullptr ? units->pcGetListGunzeis(army) : nullptr);
    for (int32_t i = 0; i < armyUnits.n; ++i) {
        const int32_t state = armyUnits.ap[i]->eGetState();
        // Units waiting at headquarters, in a fort or in UNIT_STATE_REAWAKE are left out, so their
        // tactics do not raise the points the army has to save up.
        if (state != UNIT_STATE_AT_HEADQUARTERS && state != UNIT_STATE_REAWAKE && state != UNIT_STATE_AT_FORT) {
            top = std::max(top, btl_algo::nTacticCost(*armyUnits.ap[i]));
        }
    }
    const int32_t points = nArmyPoints(army);
    // Enough means twice the dearest tactic, but never more than 90: a cost of 30 needs 60 points,
    // a cost of 60 needs 90 and not 120. If no unit qualifies, the need is 0.
    f.bEnoughPoints = points >= std::min(2 * top, kPointsCap);
    f.bLowPoints = points < kLowPoints;
    f.bLate = scene != nullptr && scene->nGetRemainingTime() < kLateMs;
    f.bBarrier = map != nullptr && map->isBarrierMap() && !map->isBarrierFallen();
    const bool noGate = map == nullptr || map->isNoneGateMap();
    const uint32_t enemyHome = uiHomeZone(other);
    for (int32_t i = 0; i < enemies.n && !f.bOutside; ++i) {
        const CUnitFormation& e = *enemies.ap[i];
        // An enemy counts as outside when it has an aim target and stands in a zone other than its
        // home zone. On a map without gates, or without map data, the aim target alone is enough.
        f.bOutside = pcStateTarget(e) != nullptr && (noGate || btl_algo::uiZoneAt(e.ptGetCommanderPos()) != enemyHome);
    }
    // Starts true, and a single own unit with an aim target or a contact makes it false for good.
    // A side without units is therefore idle.
    f.bIdle = true;
    int32_t active = 0;
    int32_t resting = 0;
    for (int32_t i = 0; i < own.n; ++i) {
        const CUnitFormation& u = *own.ap[i];
        f.bIdle = f.bIdle && pcStateTarget(u) == nullptr && !btl_algo::bListed(u, CUnitFormation::UNIT_LIST_CONTACT);
        const uint32_t ai = u.rGetAlgo().dwFlags;
        // Guards and units out of battle count neither as active nor as resting, so they cannot
        // shift the regrouping ratio.
        if (!btl_algo::bInBattle(u) || (ai & Algo::kGuard) != 0) {
            continue;
        }
        ++active;
        const uint32_t state = u.dwGetState();
        resting += ((ai & Algo::kRout) != 0 && (state & CUnitFormation::kUnitMoving) != 0) ||
                           (state & CUnitFormation::kUnitRouted) != 0 || u.eGetState() == UNIT_STATE_REAWAKE
                       ? 1
                       : 0;
    }
    // Needs more than half of at least two active units: 3 of 5 is enough (6 > 5), 2 of 4 is not
    // (4 > 4).
    f.bRegrouping = 2 * resting > active && active > 1;
    return f;
}

// Applies the facts to the present strategy. The breakthrough, the other offences and the waiting
// attack each have their own rules, and numbers outside 9 to 12 are left alone.
void CBtlAlgoManager::ChangeAlgoOffence(int32_t side)
{
    const uint32_t index = m_auiAlgo[side];
    if (index < kBreakthrough || index > kWait) {
        return;
    }
    const SOffenceFacts f = sGatherOffence(side);
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    const bool foreign = scene != nullptr && scene->nGetForeignTribe() != 0;
    const bool toWait = f.bTrap || f.bRegrouping || (f.bIdle && f.bLowPoints);
    if (index == kBreakthrough) {
        if (f.bBarrier) {
            return;
        }
        if (f.bOutside) {
            SelectAlgoOffence(side, 0);
        }
        // Tested after the new selection on purpose: if both apply, waiting replaces what
        // SelectAlgoOffence has just chosen.
        if (toWait) {
            m_auiAlgo[side] = kWait;
        }
        return;
    }
    if (index != kWait) {
        // Any of these reasons to keep attacking blocks the wait, even with a trap in sight.
        // Enough points count only while the side is not regrouping.
        if (f.bLate || f.bBarrier || f.bOutside || (f.bEnoughPoints && !f.bRegrouping) || foreign) {
            return;
        }
        if (toWait) {
            m_auiAlgo[side] = kWait;
        }
        return;
    }
    // Cleared on every pass that starts in the waiting attack, so it is true only after a pass
    // that ended the wait.
    m_bWaitLeft = false;
    bool leave = false;
    // The order matters. Short time or a standing barrier ends the wait even against a trap; a
    // trap then outweighs enemies outside; only without all of these do points, regrouping and
    // idleness decide.
    if (f.bLate || f.bBarrier) {
        leave = true;
    } else if (f.bTrap) {
        m_bRegroup = false;
    } else if (f.bOutside) {
        leave = true;
    } else {
        leave = f.bEnoughPoints && !f.bRegrouping && f.bIdle;
    }
    if (leave) {
        SelectAlgoOffence(side, 0);
        m_bRegroup = true;
        m_bWaitLeft = true;
    }
}

// Collects the defender's facts for one decision: gates and forts, the barrier, both sides' power
// and the enemy's threats. Like its offence counterpart it leaves the strategy alone.
CBtlAlgoManager::SDefenceFacts CBtlAlgoManager::sGatherDefence(int32_t side)
{
    SDefenceFacts f;
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    const CBtlAlgoMapInfo* map = m_pMapInfo;
    const int32_t other = nOtherSide(side);
    f.bNoGate = map == nullptr || map->isNoneGateMap();
    f.bFallen = !f.bNoGate && map->nGetCurrentLine(side) == 0;
    f.nMinGate = kGateStart;
    bool weakGate = false;
    // The search ends at the first weak gate, so nMinGate is then the lowest value seen up to that
    // point and not across all gates. Barriers are skipped because they have their own fact.
    for (int32_t n = 0; n < CBtlAlgoMapInfo::kPointNum - 1 && map != nullptr && !weakGate; ++n) {
        const SAlgoPoint* point = map->psGetPoint(n);
        IBtlFocusableObj* obj = point != nullptr ? point->pObj : nullptr;
        if (obj == nullptr || obj->eGetObjType() != BTL_OBJ_DOOR || static_cast<const CBtlObjDoor*>(obj)->isBarrier()) {
            continue;
        }
        const int32_t endurance = static_cast<const CBtlObjDoor*>(obj)->nGetEndurance();
        f.nMinGate = std::min(f.nMinGate, endurance);
        weakGate = endurance < nAdjustParam(btl_algo::kWeakGateParam);
    }
    const bool fortWeak =
        g_pBtlObjManager != nullptr && g_pBtlObjManager->GetSPFortEndurance() < nAdjustParam(btl_algo::kStrongFortParam);
    f.bSiege = f.bFallen || weakGate || fortWeak;
    f.bBarrier = map != nullptr && map->isBarrierMap() && !map->isBarrierFallen();
    const SUnitArray own = sSide(side);
    // Looked for only while the barrier stands. One unit is enough: in contact, flagged
    // kAtHeadQuarters, not moving, and on neither restricted nor gate ground.
    for (int32_t i = 0; i < own.n && f.bBarrier && !f.bSortie; ++i) {
        const CUnitFormation& u = *own.ap[i];
        f.bSortie = btl_algo::bListed(u, CUnitFormation::UNIT_LIST_CONTACT) && (u.rGetAlgo().dwFlags & Algo::kAtHeadQuarters) != 0 &&
                    (u.dwGetState() & CUnitFormation::kUnitMoving) == 0 &&
                    !btl_algo::bCommanderOn(u, SBtlPathNode::kFlagRestricted | SBtlPathNode::kFlagGate);
    }
    int32_t power[2] = {};
    int32_t count[2] = {};
    int32_t lead[2] = {};
    CUnitManager* units = g_pUnitManager;
    const SUnitArray all = sUnitsOf(units != nullptr ? units->pcGetListAll() : nullptr);
    for (int32_t i = 0; i < all.n; ++i) {
        const CUnitFormation& u = *all.ap[i];
        const int32_t s = u.eGetBattleSide();
        if (!btl::bSide(s) || !btl_algo::bInBattle(u)) {
            continue;
        }
        power[s] += nGetPowerRate(u.nGetHeiryoku(), u.nGetTousotsu());
        ++count[s];
        lead[s] += u.nGetTousotsu();
    }
    for (int32_t s = 0; s < 2; ++s) {
        // The nGetYobihei figure is rated with the average nGetTousotsu of the side's units in
        // battle, such as 240 / 3 = 80. The lower bound of 1 prevents a division by zero when a
        // side has no unit left.
        power[s] += nGetPowerRate(scene != nullptr ? scene->nGetYobihei(s) : 0, lead[s] / std::max(count[s], 1));
    }
    f.nOwn = power[side & 1];
    f.nEnemy = power[other & 1];
    // The other side's first army: 10 when side 0 decides, army 0 otherwise.
    f.nThreatArmy = side == 0 ? btl::kArmiesPerSide : 0;
    const SUnitArray enemies = sSide(other);
    for (int32_t i = 0; i < enemies.n; ++i) {
        const CUnitFormation& e = *enemies.ap[i];
        if (!btl_algo::bInBattle(e)) {
            continue;
        }
        // The arms threat needs a detected enemy, while the tactic threat below also counts
        // undetected ones.
        f.bArmsThreat = f.bArmsThreat || (btl_algo::bDetected(e) && static_cast<int32_t>(e.eGetHeika()) == kThreatArm);
        // The first matching enemy fixes nThreatArmy, and later ones do not replace it. The change
        // rules then read the command points of that army.
        if ((e.dwGetState() & CUnitFormation::kUnitRouted) == 0 && btl_algo::bTacticHurtsEnemies(e) && !f.bTacticThreat) {
            f.bTacticThreat = true;
            f.nThreatArmy = e.nGetGunzei();
        }
    }
    return f;
}

// Moves the defender on from its present strategy by the gathered facts. Strategy 0 and those from
// 8 upwards are final here, so once one of them is reached these rules never leave it.
void CBtlAlgoManager::ChangeAlgoDefence(int32_t side)
{
    const uint32_t found = m_auiAlgo[side];
    if (found == kAssult || found >= kSuicideR) {
        return;
    }
    const SDefenceFacts f = sGatherDefence(side);
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    const CBtlAlgoMapInfo* map = m_pMapInfo;
    const bool foreign = scene != nullptr && scene->nGetForeignTribe() != 0;
    const bool mapBit0 = map != nullptr && (map->dwGetMapFlags() & 0x1) != 0;
    // A reference to the stored strategy, so each assignment takes effect at once; found keeps the
    // value from the start for the comparison at the end.
    uint32_t& index = m_auiAlgo[side];
    switch (found) {
    case kCounter:
    case kConverged:
    case kAllRound: {
        if (bIsForeignerKill()) {
            index = kAssult;
            m_bCounterSwitch = m_bCounterThreat = false;
            break;
        }
        if (found == kAllRound && bIsForeignerAttack(side)) {
            m_bCounterSwitch = m_bCounterThreat = false;
            index = kConverged;
            break;
        }
        uint32_t candidate = found;
        // A standing barrier comes before a siege. A converged defence does not move to it during
        // the foreign-tribe time.
        if (f.bBarrier && !f.bSortie && !(found == kConverged && foreign)) {
            candidate = kBarrier;
        } else if (f.bSiege) {
            // The fort is chosen only online and at more than four times the own power: against
            // 10, an enemy of 40 is not enough, 41 is.
            candidate = kBesieged;
        } else if (scene != nullptr && scene->isOnline(0) && f.nEnemy > 4 * f.nOwn) {
            candidate = kFort;
        }
        // Set when the side came to the counter strategy from a siege or last stand. It holds the
        // candidate back: for good in this branch without a threat, otherwise until the threat has
        // passed.
        if (!m_bCounterSwitch) {
            index = candidate;
        } else if (m_bCounterThreat) {
            // Without a tactic threat, the arms threat has to be gone. With one, the army's points
            // must have dropped to 40 or less, or the enemy must be over three times as strong
            // with no arms threat. The switch requires at least 70 points, and the gap keeps the
            // strategy from flipping back and forth.
            const bool passed = !f.bTacticThreat ? !f.bArmsThreat
                                                 : nArmyPoints(f.nThreatArmy) <= 40 || (!f.bArmsThreat && 3 * f.nOwn < f.nEnemy);
            if (passed) {
                index = candidate;
                m_bCounterSwitch = m_bCounterThreat = false;
            }
        }
        // Also true when the candidate equals the present strategy, so the flag is cleared on such
        // passes even without a change. A unit still carrying it would be passed over by
        // ExecDefenceGate.
        if (index == candidate) {
            for (const SUnitArray own = sSide(side); CUnitFormation* u : own.ap) {
                if (u != nullptr) {
                    u->rGetAlgo().dwFlags &= ~Algo::kAtHeadQuarters;
                }
            }
        }
        break;
    }
    case kBesieged:
        ChangeFromBesieged(side, f);
        break;
    case kBarrier:
        // The first true condition wins: the foreigner rules come before the siege, and the siege
        // before a fallen barrier or a sortie.
        index = bIsForeignerKill()              ? kAssult
                : bIsForeignerAttack(side)      ? kConverged
                : f.bSiege                      ? kBesieged
                : map != nullptr && map->isBarrierFallen() ? kAllRound
                : f.bSortie                     ? kAllRound
                                                : found;
        break;
    case kFort:
        // The siege test stands between the two power tests. With own power 31 against 10 the side
        // converges even under siege; with 25 against 10 it does so only without one.
        index = bIsForeignerKill()             ? kAssult
                : bIsForeignerAttack(side)     ? kConverged
                : 3 * f.nEnemy < f.nOwn        ? kConverged
                : f.bSiege                     ? kBesieged
                : 2 * f.nEnemy < f.nOwn        ? kConverged
                                               : found;
        break;
    case kSuicide:
        // Bit 0 of the map flags is required for both power rules here, whereas the besieged
        // defence needs it only for the weaker one.
        if (mapBit0 && ((!f.bSiege && 2 * f.nEnemy < f.nOwn) || 3 * f.nEnemy < f.nOwn)) {
            index = kCounter;
            m_bCounterSwitch = true;
        }
        break;
    default: break;
    }
    // Only a real change starts the hold, on the new strategy's object. In the besieged defence it
    // suspends the reflexes for six seconds.
    if (index != found && index < kAlgoNum && m_apAlgo[index] != nullptr) {
        m_apAlgo[index]->SetHoldTimer(kHoldMs);
    }
}

// Decides how a siege ends: by a counter-attack against a threat or from greater strength, or by
// one of the two last stands. Each early return leaves the besieged defence in place.
void CBtlAlgoManager::ChangeFromBesieged(int32_t side, const SDefenceFacts& f)
{
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    CBtlAlgoMapInfo* map = m_pMapInfo;
    uint32_t& index = m_auiAlgo[side];
    if (bIsForeignerKill()) {
        index = kAssult;
        return;
    }
    // A siege chosen at the start is kept until a real one is found. That pass only clears the
    // flag, and the normal rules apply from the next call on. In the offline tutorial they are
    // never reached.
    if (m_bInitialSiege || (scene != nullptr && scene->isTutorialOffline())) {
        if (f.bSiege) {
            m_bInitialSiege = false;
        }
        return;
    }
    if ((f.bTacticThreat || f.bArmsThreat) && f.bFallen && 2 * f.nOwn > f.nEnemy && nArmyPoints(f.nThreatArmy) >= 70) {
        index = kCounter;
        // Both flags are set, so the defence rules hold the counter strategy until this threat has
        // passed.
        m_bCounterSwitch = m_bCounterThreat = true;
        return;
    }
    const bool mapBit0 = map != nullptr && (map->dwGetMapFlags() & 0x1) != 0;
    // Twice the enemy's power is enough only without a siege and with map bit 0; three times is
    // enough on its own. With enemy power 10 that means at least 21 or 31.
    if ((!f.bSiege && mapBit0 && 2 * f.nEnemy < f.nOwn) || 3 * f.nEnemy < f.nOwn) {
        index = kCounter;
        m_bCounterSwitch = true;
        return;
    }
    // From here on only the last stands remain. They need a line that still holds and a route for
    // their units, since ExecSortie asks for the same one.
    if (f.bFallen || map == nullptr || map->psGetAlgoRouteSafe(side, nullptr) == nullptr) {
        return;
    }
    const int32_t other = nOtherSide(side);
    const int32_t hqRate = map->nEvaluateHeadQuartersPowerRate(other, 1, nullptr);
    int32_t alive = 0;
    int32_t strongPower = 0;
    int32_t strongCount = 0;
    const SUnitArray own = sSide(side);
    for (int32_t i = 0; i < own.n; ++i) {
        const CUnitFormation& u = *own.ap[i];
        if (!btl_algo::bInBattle(u)) {
            continue;
        }
        ++alive;
        const int32_t power = nGetPowerRate(&u);
        // Only units with power 3 or more that can join a sortie count towards the strike force;
        // alive counts all units in battle.
        if (power > 2 && btl_algo::bSortieUnit(u)) {
            strongPower += power;
            ++strongCount;
        }
    }
    // The level picks one of three neighbouring parameters, so anything outside 0 to 2 must not
    // reach the lookup.
    const int32_t level = m_anLevel[side & 1];
    if (level < 0 || level > 2) {
        return;
    }
    const int32_t k = nAdjustParam(kHeadQuartersFactorParam + level);
    // The factor works in tenths. With hqRate 20 and k 15 the left side is 300, so a strong power
    // of 30 is not enough and 31 is. At least two units must be in battle.
    if (alive < 2 || strongCount == 0 || hqRate * k >= 10 * strongPower) {
        return;
    }
    int32_t inside = 0;
    const uint32_t homeZone = uiHomeZone(side);
    // On a map without gates the loop does not run and inside stays 0, so the first last stand
    // cannot be chosen there.
    for (int32_t i = 0; i < own.n && !f.bNoGate; ++i) {
        inside += btl_algo::uiZoneAt(own.ap[i]->ptGetCommanderPos()) == homeZone ? own.ap[i]->nGetHeiryoku() : 0;
    }
    int32_t atGates = 0;
    for (const SUnitArray enemies = sSide(other); const CUnitFormation* e : enemies.ap) {
        const CFocusableObjList* sight = e != nullptr ? e->pcGetUnitList(CUnitFormation::UNIT_LIST_SIGHT) : nullptr;
        for (SFocusableObjNode* node = sight != nullptr ? sight->psGetNodeAt(0) : nullptr; node != nullptr; node = node->pNext) {
            const IBtlFocusableObj* obj = node->pObj;
            // Counts an enemy once, at the first ordinary gate in its sight whose state is 0; the
            // break keeps one that sees several gates from being added again.
            if (obj != nullptr && obj->eGetObjType() == BTL_OBJ_DOOR && !static_cast<const CBtlObjDoor*>(obj)->isBarrier() &&
                static_cast<const CBtlObjDoor*>(obj)->nGetState() == 0) {
                atGates += e->nGetHeiryoku();
                break;
            }
        }
    }
    if (inside > atGates) {
        index = kSuicide;
        return;
    }
    // Going out without the power test is considered only while the gates are still strong, with
    // the lowest above four times the weak-gate limit.
    if (f.nMinGate <= 4 * nAdjustParam(btl_algo::kWeakGateParam)) {
        return;
    }
    CUnitManager* units = g_pUnitManager;
    const CUnitFormation* first = units != nullptr ? units->pcGetUnit(side * btl::kUnitSlotsPerSide) : nullptr;
    const CUnitSrc* source = first != nullptr ? first->pcGetSource() : nullptr;
    // Either the unit in the side's first slot has nBravery 2 or more, or the enemy at the gates
    // is more than twice as strong: 4,000 inside against 9,000 qualifies, against 8,000 it does
    // not.
    if ((source != nullptr && source->nBravery >= 2) || 2 * inside < atGates) {
        index = kSuicideR;
    }
}
