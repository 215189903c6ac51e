// A battle unit's heartbeat outside its strikes: the per-tick update with the outstanding officers'
// bonuses and latent abilities, the condition rules (rout, the return to the headquarters, rally, the
// officer's end through the cut-ins, the status indicators), the unit's timers, the alert test and the
// taking of a unit off the field to wait at its headquarters.
#include <algorithm>
#include <climits>

#include "battle/field/btl_obj_head_quarters.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/field/focusable_obj_list.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/field/unit_src.h"
#include "battle/presentation/btl_direction_manager.h"
#include "battle/scene/btl_init_param.h"
#include "battle/scene/btl_scene_manager.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/tactics.h"

namespace {

constexpr int32_t kConditionTickMs = 100;
constexpr int32_t kAlertEvery = 5;
// Tactics 200 and 201 can be granted only up to this tick, so only officers who qualify early in
// the battle get them.
constexpr int32_t kBonusTicks = 49;
constexpr int32_t kTactic200 = 200;
constexpr int32_t kTactic201 = 201;
constexpr int32_t kLatentSound = 184;
// The last stand's rise, shown at the commander a little above its depth.
constexpr int32_t kLastStandEffect = 55;
constexpr int32_t kLastStandDepthAbove = 3;
constexpr int32_t kArriveSound = 182;
// The rout's path options, and the tutorial steps of a rout and of an officer's end.
constexpr uint32_t kRoutPathOptions = 258;
constexpr int32_t kTutorialRout = 31;
constexpr int32_t kTutorialOfficerOffline = 32;
constexpr int32_t kTutorialOfficerOnline = 33;
constexpr int32_t kTutorialSound = 21;
constexpr int32_t kTutorialArrowSound = 30;
constexpr int32_t kTutorialWaitMs = 200;
// The plan that keeps routed units from re-entering their headquarters.
constexpr int32_t kPlanHoldHeadQuarters = 19;
// Reawake delays: the parameters and the least delay with the healing flag.
constexpr int32_t kParamReawake = 208;
constexpr int32_t kParamReawakeHealing = 873;
constexpr int32_t kParamOnlineEndurance = 1462;
constexpr int32_t kReawakeHealingFloorMs = 1'000;
constexpr int32_t kReawakeHealingTicks = 10;
// Alert thresholds.
constexpr int32_t kAlertRatio = 30;
constexpr int32_t kAlertAverage = 40;
// Recorded when no damage was logged. It is far above both thresholds, so a quiet test pulls the
// average up and helps to end the alert.
constexpr int32_t kAlertNone = 32'767;
// The reach kind of a tactic that reaches enemies; its provoke and agitate bits.
constexpr int32_t kReachEnemies = 1;
// These values apply to the record's flags after a shift left by 5, so they stand for bits 0 and 3
// as stored.
constexpr int32_t kEffectProvoke = 0x20;
constexpr int32_t kEffectAgitate = 0x100;

CBtlSceneManager* pConditionScene() { return g_pBtlSceneManager; }

int32_t nConditionTick()
{
    const CBtlSceneManager* scene = pConditionScene();
    return scene != nullptr ? scene->nGetTick() : 0;
}

int32_t nConditionPlan(int32_t side)
{
    const CBtlSceneManager* scene = pConditionScene();
    // Without a scene the answer is -1, which is in none of the plan sets compared against below.
    return scene != nullptr ? static_cast<int32_t>(scene->eGetHisakuEffected(side)) : -1;
}

bool bConditionOneOf(int32_t value, std::initializer_list<int32_t> set)
{
    return std::find(set.begin(), set.end(), value) != set.end();
}

// Whether a campaign battle's event gives the side one of the plans.
bool bConditionEventPlanOneOf(int32_t side, std::initializer_list<int32_t> set)
{
    const CBtlSceneManager* scene = pConditionScene();
    return scene != nullptr && std::any_of(set.begin(), set.end(), [&](int32_t plan) { return scene->isEventPlan(side, plan); });
}

const CTactics* pcConditionTactics(int32_t number)
{
    return pcBound(cGetTacticsElement()->pcGetTactics(static_cast<ETactics>(number)));
}

// The tutorial condition of a rout and of an officer's end: tutorial type 0 in a tutorial battle not
// online against a player, with the step not yet shown.
bool bConditionTutorial(int32_t step)
{
    const CBtlSceneManager* scene = pConditionScene();
    const CBtlSceneManager::SInitParam* param = scene != nullptr ? scene->pcGetInitParam() : nullptr;
    return scene != nullptr && scene->isTutorialBattle() && param != nullptr && param->nTutorialType == 0 &&
           !scene->isTutorialFlag(step);
}

}  // namespace

void CUnitFormation::UpdateState()
{
    // 1. The bonuses, the effects and the condition.
    UpdateBonus();
    UpdateTacticsEffect();
    UpdateFortEffect();
    UpdateCondition();
    // 2. Provocation. Timers fall by 100 a tick and stop at 0 whatever value they were set to.
    if (m_nProvokedTimer > 0) {
        m_nSpecialScope = 2;
        // Set again on each tick, because UpdateBonus clears these bits for an officer who has not
        // earned them himself.
        m_dwLatent |= kLatentLastStand | kLatentWar100;
        // A timer set to 250 goes to 150, 50 and then 0, so a value that is not a multiple of 100
        // still ends cleanly on the third tick.
        m_nProvokedTimer = std::max(0, m_nProvokedTimer - kConditionTickMs);
        if (m_nProvokedTimer == 0) {
            // An officer whose own values earn these bits loses them only until the next
            // UpdateBonus.
            m_dwLatent &= ~(kLatentLastStand | kLatentWar100);
            if (m_pProvoker != nullptr) {
                if (CFocusableObjList* sight = pcGetUnitList(UNIT_LIST_SIGHT)) {
                    // The provoker is taken out of sight and the states are reset, so the unit
                    // drops the fight it was drawn into and chooses afresh.
                    sight->Delete(m_pProvoker, -2);
                }
                m_pProvoker = nullptr;
                m_StateStack.Reset();
            }
        }
    }
    // 3. Poison and the AI's restart.
    m_nPoisonTimer = std::max(0, m_nPoisonTimer - kConditionTickMs);
    m_nAiRestartTimer = std::max(0, m_nAiRestartTimer - kConditionTickMs);
    // 4. Agitation.
    if ((m_dwState & kUnitAgitated) != 0) {
        // A flag set with a timer of 0 is dropped in this same update, so agitation without a
        // duration does not stick.
        m_nAgitationTimer = std::max(0, m_nAgitationTimer - kConditionTickMs);
        if (m_nAgitationTimer == 0) {
            m_dwState &= ~kUnitAgitated;
        }
    }
    // 5. The alert test every fifth tick.
    if (nConditionTick() % kAlertEvery == 0) {
        UpdateAleart();
    }
    // 6. The state machine; 7. the figures; 8. the derived status.
    m_StateStack.Trans(this);
    m_StateStack.Update(this);
    UpdateFigures();
    UpdateStatus();
}

void CUnitFormation::UpdateBonus()
{
    STacticsEffect merged;
    GetTacticsEffectMerged(merged);
    // Leadership and wisdom are kept at 1 or more, however strong a weakening tactic is; war may
    // fall below that, since it is only compared with 90 and 100.
    const int64_t leadership = std::max<int64_t>(1, int64_t{m_nTousotsu} + merged.anTerm[STacticsEffect::TERM_TOUSOTSU]);
    const int64_t war = int64_t{m_nBuryoku} + merged.anTerm[STacticsEffect::TERM_BURYOKU];
    const int64_t wisdom = std::max<int64_t>(1, int64_t{m_nChiryoku} + merged.anTerm[STacticsEffect::TERM_CHIRYOKU]);
    const int32_t tick = nConditionTick();
    CBtlSceneManager* scene = pConditionScene();
    const auto sound = [this, scene]() {
        if (scene != nullptr) {
            PlayShot3DSE(kLatentSound, 1);
        }
    };
    // 1. Last stand.
    const int32_t state = eGetState();
    // Fewer than a quarter of the troops that marched out, compared without division: out of 4000,
    // 999 qualifies and 1000 does not. The unit must also have at least 1 troop, not be routed and
    // be out on the field.
    const bool lastStand = leadership >= 100 && int64_t{m_nHeiryoku} * 4 < m_nSortieHeiryoku && m_nHeiryoku >= 1 &&
                           (m_dwState & kUnitRouted) == 0 && state != UNIT_STATE_AT_HEADQUARTERS &&
                           state != UNIT_STATE_REAWAKE && state != UNIT_STATE_AT_FORT;
    if (lastStand) {
        // The effect, tutorial and sound belong to the rise only. The bit stays set while the
        // condition holds, so they do not repeat on every tick.
        if ((m_dwLatent & kLatentLastStand) == 0) {
            m_dwLatent |= kLatentLastStand;
            pcCreateCommanderEffect(kLastStandEffect, kLastStandDepthAbove, this);
            if (scene != nullptr) {
                scene->TriggerTutorialSenzai(m_nUnitID);
            }
            sound();
        }
    } else {
        m_dwLatent &= ~kLatentLastStand;
    }
    // 2. Tactic 200.
    if (lastStand || leadership >= 90) {
        // The bit keeps the tactic from being set again each tick. An officer who reaches 90 after
        // tick 49 does not receive it.
        if ((m_dwLatent & kLatentTactic200) == 0 && tick <= kBonusTicks) {
            m_dwLatent |= kLatentTactic200;
            SetTacticsEffect(this, pcConditionTactics(kTactic200));
            sound();
        }
    } else if ((m_dwLatent & kLatentTactic200) != 0) {
        // Leadership includes the merged tactics, so a weakening effect that brings it under 90
        // also ends the granted tactic.
        ClearTacticsEffect(static_cast<ETactics>(kTactic200));
    }
    // 3. War.
    if (war >= 100) {
        // The upper level includes the lower: war 100 sets both bits, 90 to 99 only the lower one,
        // and less clears both.
        m_dwLatent |= kLatentWar100 | kLatentWar90;
    } else if (war >= 90) {
        m_dwLatent = (m_dwLatent & ~kLatentWar100) | kLatentWar90;
    } else {
        m_dwLatent &= ~(kLatentWar100 | kLatentWar90);
    }
    // 4. Intelligence and tactic 201.
    if (wisdom >= 100) {
        m_dwLatent |= kLatentWise;
    } else {
        m_dwLatent &= ~kLatentWise;
    }
    // Works like tactic 200 but on wisdom alone, with the same time limit; 100 or more sets the
    // separate wise bit above.
    if (wisdom >= 90) {
        if ((m_dwLatent & kLatentTactic201) == 0 && tick <= kBonusTicks) {
            m_dwLatent |= kLatentTactic201;
            SetTacticsEffect(this, pcConditionTactics(kTactic201));
            sound();
        }
    } else if ((m_dwLatent & kLatentTactic201) != 0) {
        ClearTacticsEffect(static_cast<ETactics>(kTactic201));
    }
}

void CUnitFormation::UpdateCondition()
{
    if (!isCreated() || isOutOfPlay()) {
        return;
    }
    CBtlSceneManager* scene = pConditionScene();
    CBtlDirectionManager* cutins = g_pBtlDirectionManager;
    // Turned into a plain 0 or 1 so that it can index the side flags and 1 - side gives the
    // opponent.
    const int32_t side = eGetBattleSide() == BTL_SIDE_DEFENCE ? 1 : 0;
    const int32_t opponent = 1 - side;
    const CBtlObjHeadQuarters* home = g_pBtlObjManager != nullptr ? g_pBtlObjManager->pcGetHeadQuartersBySide(side) : nullptr;
    const bool online = scene != nullptr && scene->isOnline(0);

    // 1. The return to the headquarters and the officer's end.
    if ((m_dwState & kUnitReawake) == 0) {
        if (m_nOfficerEndurance > 0) {
            // A routed unit is received only inside its own headquarters, and not while the
            // opponent has plan 19 in effect; until then it stays routed.
            if ((m_dwState & kUnitRouted) != 0 && nConditionPlan(opponent) != kPlanHoldHeadQuarters && home != nullptr &&
                home->bIsInsideMilliMeter(m_ptPos)) {
                // An odd m_nGunzei leaves through the withdrawal cut-in; an even one stays in the
                // battle and waits out a reawake delay.
                if (m_nGunzei % 2 != 0) {
                    if (cutins != nullptr) {
                        cutins->SetDirectionDataInstant(DIRECTION_TETTAI, 0, m_nUnitID);
                    }
                    m_dwState |= kUnitReawake;
                } else {
                    const CBtlSceneManager::SInitParam* param = scene != nullptr ? scene->pcGetInitParam() : nullptr;
                    const bool healing = param != nullptr && (param->auiSideFlags[side] & CBtlSceneManager::SInitParam::kSideFlagHealing) != 0;
                    // Milliseconds become ticks of 100: a parameter of 3000 waits 30 ticks.
                    uint32_t ticks = static_cast<uint32_t>(nAdjustParam(kParamReawake)) / 100u;
                    if (healing) {
                        const int32_t p873 = nAdjustParam(kParamReawakeHealing);
                        // With the healing flag this delay replaces the normal one: 5000 gives 50
                        // ticks, and anything under 1000 gives 10.
                        ticks = p873 >= kReawakeHealingFloorMs ? static_cast<uint32_t>(p873) / 100u : kReawakeHealingTicks;
                    }
                    SetReawake(static_cast<int32_t>(std::min<uint32_t>(ticks, INT32_MAX)));
                    const int64_t percent = m_pSource != nullptr ? m_pSource->nEndurancePercent : CUnitSrc::kEndurancePercent;
                    if (!online) {
                        // Offline the endurance is restored in full to the unit's percentage of
                        // 1000: 80 percent gives 800. The lower limit of 1 keeps the unit from
                        // counting as beaten on the next pass.
                        m_nOfficerEndurance = static_cast<int32_t>(std::clamp<int64_t>(percent * 1'000 / 100, 1, INT32_MAX));
                    } else {
                        // Online only part comes back. With 300 left and a parameter of 50, 500 is
                        // added for 800, the sum being capped at 1000; a percentage of 80 then
                        // gives 640.
                        const int64_t restored =
                            std::min<int64_t>(int64_t{m_nOfficerEndurance} + int64_t{nAdjustParam(kParamOnlineEndurance)} * 1'000 / 100, 1'000);
                        m_nOfficerEndurance = static_cast<int32_t>(std::clamp<int64_t>(percent * restored / 100, 1, INT32_MAX));
                    }
                    if (scene != nullptr) {
                        scene->IncreaseHeadQuartersDamagedHeiryoku(m_nShouhei, side);
                        PlayShot3DSE(kArriveSound, 1);
                    }
                    // Cleared once it has been handed to the headquarters, otherwise the next
                    // return would add the same amount again.
                    m_nShouhei = 0;
                }
            }
        } else {
            // Set before the outcome is worked out, so the officer's end cannot be entered again
            // while its cut-in is still pending.
            m_dwState |= kUnitReawake;
            const int32_t fate = OnAnnihilation(0, 0);
            if (cutins != nullptr) {
                // A captured officer leaves through the capture cut-in even when no captor is known,
                // so that his unit never stays on the field waiting for a cut-in that never comes.
                if (fate == kFateCaptured) {
                    cutins->SetDirectionDataInstant(DIRECTION_ARREST, 0, m_nUnitID);
                } else if (fate == kFateKilled) {
                    cutins->SetDirectionDataInstant(DIRECTION_DEATH, online ? 1 : 0, m_nUnitID);
                } else {
                    cutins->SetDirectionDataInstant(DIRECTION_TETTAI, 0, m_nUnitID);
                }
                const int32_t step = online ? kTutorialOfficerOnline : kTutorialOfficerOffline;
                if (bConditionTutorial(step) && scene != nullptr) {
                    cutins->SetDirectionData(DIRECTION_SOUND, kTutorialSound);
                    cutins->SetDirectionData(DIRECTION_WAIT, kTutorialWaitMs);
                    scene->TriggerTutorial(step);
                    cutins->SetDirectionData(DIRECTION_RESUMPTION);
                }
            }
            if (m_pCaptor != nullptr) {
                // A captured and a killed officer both go on the captor's list; only a withdrawal
                // leaves it untouched. This runs even when there is no cut-in manager.
                if (fate != kFateWithdrawn) {
                    if (CFocusableObjList* captured = m_pCaptor->pcGetUnitList(UNIT_LIST_CAPTURE)) {
                        captured->Add(this, -1, 0);
                    }
                }
                m_pCaptor = nullptr;
            }
        }
    }

    // 2. Rout.
    if (eGetState() != UNIT_STATE_AT_HEADQUARTERS && (m_dwState & (kUnitRouted | kUnitReawake)) == 0 && m_nHeiryoku <= 0) {
        if (home != nullptr) {
            CNPOINT approach;
            home->ptGetApproachMilliMeterPos(approach);
            // The retreat is a move order to the approach point of its own headquarters. Without a
            // headquarters the unit still routs, but gets no path.
            m_ptOrdered = approach;
            m_dwState |= kUnitMoveOrdered;
            bMakePath(ptGetCommanderPos(), approach, kRoutPathOptions, 1, nullptr);
        }
        m_StateStack.Reset();
        m_pDestinationObj = nullptr;
        m_pAttackTarget = nullptr;
        m_dwState = (m_dwState | kUnitRouted) & ~kUnitDestinationShown;
        // A routed unit leaves its group, so partners no longer count it among them.
        DissolveGroup();
        const bool tutorial = bConditionTutorial(kTutorialRout) && cutins != nullptr && scene != nullptr;
        // The tutorial is split around the rout cut-in: the look, sound and pause are queued
        // before it, the explanation and resumption after it.
        if (tutorial) {
            CUnitManager::QueueTutorialLook(m_pcCommander != nullptr ? m_pcCommander->ptGetDisplayPos() : ptGetCommanderPos());
            cutins->SetDirectionData(DIRECTION_SOUND, kTutorialArrowSound);
            cutins->SetDirectionData(DIRECTION_WAIT, kTutorialWaitMs);
        }
        if (cutins != nullptr) {
            cutins->SetDirectionDataInstant(DIRECTION_KAISOU, 1, m_nUnitID);
        }
        if (tutorial) {
            scene->TriggerTutorial(kTutorialRout);
            cutins->SetDirectionData(DIRECTION_RESUMPTION);
        }
    }

    // 3. Rally.
    if ((m_dwState & kUnitRouted) != 0 && m_nHeiryoku != 0) {
        m_dwState &= ~(kUnitRouted | kUnitDestinationShown | kUnitMoveOrdered);
        m_StateStack.Reset();
        ForceStop();
        ClearPath();
        m_pDestinationObj = nullptr;
        m_pAttackTarget = nullptr;
    }

    // 4. The status indicators.
    m_dwState &= ~(kUnitStrengthened | kUnitWeakened | kUnitStrengthenedAsk | kUnitWeakenedAsk);
    if (bConditionOneOf(nConditionPlan(side), {11, 17, 31, 32, 33, 34}) ||
        bConditionEventPlanOneOf(side, {17, 30, 31, 32, 34})) {
        m_dwState |= kUnitStrengthened | kUnitStrengthenedAsk;
    }
    if (bConditionOneOf(nConditionPlan(opponent), {10, 18, 19, 30, 32, 34}) || bConditionEventPlanOneOf(opponent, {18})) {
        m_dwState |= kUnitWeakened;
        // A unit can be marked strengthened and weakened together, but only one of the two ask
        // flags is set, and its own side's plan comes first.
        if ((m_dwState & kUnitStrengthenedAsk) == 0) {
            m_dwState |= kUnitWeakenedAsk;
        }
    }
    const STacticsEffect* best = nullptr;
    int32_t bestCost = 0;
    for (const STacticsEffect& slot : m_aTacticsEffect) {
        if (slot.pTactics == nullptr || slot.pTactics->pGetRecord() == nullptr) {
            continue;
        }
        const STacticsSaveData& record = *slot.pTactics->pGetRecord();
        const int32_t reach = static_cast<int32_t>(record.uiGet<STacticsSaveData::kTarget>());
        // The stored flags are shifted to line up with the effect constants: stored bit 0 becomes
        // 0x20 and stored bit 3 becomes 0x100.
        const int32_t bits = static_cast<int32_t>(record.uiGet<STacticsSaveData::kFlags>()) << 5;
        if (reach == kReachEnemies) {
            // Tactics that only provoke or agitate reach enemies too, but do not mark them as
            // weakened.
            if ((bits & (kEffectProvoke | kEffectAgitate)) == 0) {
                m_dwState |= kUnitWeakened;
            }
        } else {
            m_dwState |= kUnitStrengthened;
        }
        const int32_t number = record.nGet<STacticsSaveData::kNumber>();
        // A tactic is passed over for the ask flag while a particular other one is active, 1
        // giving way to 5, 7 to 11 and 16 to 17. The last group gives way while the special scope
        // is 3. Its strengthened or weakened mark is kept.
        const bool shadowed = (number == 1 && bIsTacticsEffected(static_cast<ETactics>(5))) ||
                              (number == 7 && bIsTacticsEffected(static_cast<ETactics>(11))) ||
                              (number == 16 && bIsTacticsEffected(static_cast<ETactics>(17))) ||
                              (bConditionOneOf(number, {32, 33, 34, 44}) && m_nSpecialScope == 3);
        const int32_t cost = record.nGet<STacticsSaveData::kCost>();
        // The costliest tactic decides. On equal cost the later slot wins, and since the search
        // starts at 0 a tactic without cost can still be chosen.
        if (!shadowed && cost >= bestCost) {
            best = &slot;
            bestCost = cost;
        }
    }
    // Plans outrank tactics: the chosen tactic, or a last stand when there is none, is looked at
    // only if no plan has set an ask flag.
    if ((m_dwState & (kUnitStrengthenedAsk | kUnitWeakenedAsk)) == 0) {
        if (best == nullptr) {
            if ((m_dwLatent & kLatentLastStand) != 0) {
                m_dwState |= kUnitStrengthenedAsk;
            }
        } else if (static_cast<int32_t>(best->pTactics->pGetRecord()->uiGet<STacticsSaveData::kTarget>()) == kReachEnemies) {
            m_dwState |= kUnitWeakenedAsk;
        } else {
            m_dwState |= kUnitStrengthenedAsk;
        }
    }
    // The timer is tested as well as the bit because UpdateState applies the provocation bits only
    // after this method has run.
    if ((m_dwLatent & kLatentLastStand) != 0 || m_nProvokedTimer > 0) {
        m_dwState |= kUnitStrengthened;
    }
}

// Takes the unit off the field for the given number of ticks. It ends the rout and drops path,
// targets and group first, then moves the unit to its headquarters.
void CUnitFormation::SetReawake(int32_t ticks)
{
    // Off the field: every figure leaves.
    for (int32_t k = 0; m_pFigures != nullptr && k < std::min(m_nFormationCount, m_nFigureNum); ++k) {
        // The leaving flag is added to the figure's existing cell flags rather than replacing
        // them.
        m_pFigures[k].SetCellFlags(m_pFigures[k].dwGetCellFlags() | CUnitSoldier::kCellLeaving);
    }
    m_eFormationSize = FORMATION_SIZE_SMALLEST;
    m_StateStack.Reset();
    m_nReawakeCountdown = ticks;
    m_dwState = (m_dwState & ~(kUnitRouted | kUnitDestinationShown | kUnitMoveOrdered)) | kUnitReawake;
    ClearPath();
    m_pDestinationObj = nullptr;
    m_pAttackTarget = nullptr;
    DissolveGroup();
    // Laid out at the headquarters' approach point.
    const int32_t side = eGetBattleSide() == BTL_SIDE_DEFENCE ? 1 : 0;
    const CBtlObjHeadQuarters* home = g_pBtlObjManager != nullptr ? g_pBtlObjManager->pcGetHeadQuartersBySide(side) : nullptr;
    if (home != nullptr && m_pFigures != nullptr) {
        CNPOINT approach;
        home->ptGetApproachMilliMeterPos(approach);
        // A unit that has no direction yet is given a default one, so that Warp does not lay out
        // the formation along a zero vector.
        const CNPOINT direction = m_ptDirection.x == 0 && m_ptDirection.y == 0 ? CNPOINT(0, kDirectionLength) : m_ptDirection;
        Warp(approach, direction, 0);
    }
}

// Membership is mutual, each unit holding a bit for each partner, so both ends must be cleared. If
// units 3 and 5 are grouped, unit 3 clears bit 3 in the mask of 5 and then empties its own.
void CUnitFormation::DissolveGroup()
{
    for (int32_t id = 0; id < CUnitManager::kUnitNum && m_dwGroupMask != 0; ++id) {
        CUnitFormation* partner = (m_dwGroupMask >> id & 1u) != 0 && g_pUnitManager != nullptr ? g_pUnitManager->pcGetUnit(id) : nullptr;
        if (partner != nullptr) {
            partner->m_dwGroupMask &= ~(1u << (m_nUnitID & 31));
        }
    }
    // Emptied only after the loop, which needs the mask to find the partners.
    m_dwGroupMask = 0;
    m_dwDispFlags &= ~(kDispPending | kDispSelected);
}

void CUnitFormation::UpdateAleart()
{
    // How many times the logged loss fits into the strength before it: 900 troops left after
    // losing 100 give 10, while 5000 left give 51. The smaller the number, the heavier the loss.
    const int32_t r = m_nDamageLog == 0 ? kAlertNone
                                        : static_cast<int32_t>(std::clamp<int64_t>(
                                              (int64_t{m_nHeiryoku} + m_nDamageLog) / m_nDamageLog, INT32_MIN, INT32_MAX));
    // The mask keeps the index in range only while the history length is a power of two.
    m_anAlertHistory[m_nAlertIndex & (kAlertHistoryNum - 1)] = r;
    // One heavy loss raises the alert at once. Otherwise the average decides, so a run of moderate
    // losses can raise it too, and it ends when the average is back at 40 or more.
    if (r < kAlertRatio) {
        m_nAlertFlag = 1;
    } else {
        int64_t sum = 0;
        for (int32_t value : m_anAlertHistory) {
            sum += value;
        }
        m_nAlertFlag = sum / kAlertHistoryNum < kAlertAverage ? 1 : 0;
    }
    // Starts a fresh count, so each ratio covers only the damage since the previous test.
    m_nDamageLog = 0;
    m_nAlertIndex = (m_nAlertIndex + 1) % kAlertHistoryNum;
}
