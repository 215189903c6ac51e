// Leaving a running battle: one army's retreat (its units leave the field, the rest of the battle a map
// war), the whole side's retreat (the battle lost) and, online against another player, the surrender.
#include <cstdint>

#include "battle/field/btl_obj_head_quarters.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/field/focusable_obj_list.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/presentation/btl_direction_kinds.h"
#include "battle/scene/btl_init_param.h"
#include "battle/scene/btl_record.h"
#include "battle/field/btl_map_manager.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/scene/btl_command.h"
#include "battle/scene/btl_settlement.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "rules/city_util.h"
#include "text/msg_args.h"
#include "text/narration.h"
#include "text/yes_no_narration.h"
#include "ui/framework/cafe_pad_manager.h"

namespace {

// Tuning parameters of the surrender: the side's total and the time left below which it is offered.
constexpr int32_t kParamGiveUpTotal = 415;
constexpr int32_t kParamGiveUpTime = 488;
// End reasons of a retreat or surrender.
constexpr int32_t kEndReasonSide0Retreat = 3;
// With side 0 as 3 and side 1 as 4, an offline retreat's reason names the side that left, not the
// winner.
constexpr int32_t kEndReasonSide1Retreat = 4;
constexpr int32_t kEndReasonOnline = 5;
// The same surrender is recorded as 5 where the player gave up and as 6 where the opponent did.
constexpr int32_t kEndReasonOtherGaveUp = 6;
// The cut-ins' waits.
constexpr int32_t kRetreatWaitMs = 1'000;
constexpr int32_t kGiveUpWaitMs = 500;
// Questions and narrations.
constexpr uint32_t kMessageRetreatAll = 5383;
constexpr uint32_t kMessageRetreatNowhere = 5385;
constexpr uint32_t kMessageRetreatArmy = 5386;
constexpr uint32_t kMessageRetreatTribe = 6521;
constexpr uint32_t kMessageRetreatTutorial = 6913;
// What the adviser says when the player retreats from a tutorial battle of the campaign: the
// address to the player's army on stages 45..49, else both officers named.
constexpr int32_t kMessageTutorialRetreatArmy = 6869;
constexpr int32_t kMessageTutorialRetreat = 6836;
constexpr uint32_t kTutorialArmyStageFirst = 45;
constexpr uint32_t kTutorialArmyStageLast = 49;
// The lists a retreating unit forgets: sight, attack range, contact, ranged and threat.
constexpr int32_t kRetreatListsCleared = 5;

bool bAsk(uint32_t message) { return bYesNoNarration(CreateMessage(CMsgArgs(message)), nullptr); }

// The question of a whole side's retreat offline for the side the player defends: whether his city
// has somewhere to go.
uint32_t uiDefenderRetreatMessage(const CBtlSceneManager& scene)
{
    // The tribe question comes before any look at the city or the campaign.
    if (scene.nGetForeignTribe() != 0) {
        return kMessageRetreatTribe;
    }
    if (const int32_t c = CBtlMapManager::nGetCityOfStage(static_cast<int32_t>(scene.uiGetStageID())); c >= 0) {
        SCityCostData costs{};
        // Only the sign of the result matters; the filled cost data is not read. Outside the
        // campaign, a result of 0 gives question 5385 and a result of 2 gives 5383.
        const bool somewhere = city_util::nGetEnableIdouCost(static_cast<ECity>(c), costs, 0, 0) > 0;
        return somewhere || scene.isCampaign() != 0 ? kMessageRetreatAll : kMessageRetreatNowhere;
    }
    // Without a city for the stage, only the campaign flag chooses the question.
    return scene.isCampaign() != 0 ? kMessageRetreatAll : kMessageRetreatNowhere;
}

}  // namespace

// Tells whether the side may surrender now: nobody has won yet, and either its total or the
// remaining time is strictly below its tuning parameter. It is asked when the command is queued
// and again when GiveUp runs, since the battle moves on in between.
bool CBtlSceneManager::bEnableToGiveUp(int32_t side) const
{
    if (!btl::bSide(side) || m_anWinner[0] != 0 || m_anWinner[1] != 0) {
        return false;
    }
    return m_anSideTotal[side] < nAdjustParam(kParamGiveUpTotal) || m_nRemainingTime < nAdjustParam(kParamGiveUpTime);
}

// Switches the running battle over to a map war. RetreatArmy calls it once the army's units are
// dealt with.
void CBtlSceneManager::ChangeToMapWar()
{
    m_nMapWar = 1;
    m_nMapWarNow = 1;
    m_SimpleDirection.Destroy();
}

void CBtlSceneManager::OnlineRetreatCheck()
{
    const CCafePadManager* pads = CCafePadManager::pGetInstance();
    // The held buttons must equal the chord exactly, so one extra button blocks it. Holding the
    // chord passes on every call; the tick window in OnlineRetreatProcess limits the repeats.
    if (isOnline(0) && pads != nullptr && pads->bValid != 0 && pads->dwWidgetHold == kOnlineRetreatChord) {
        OnlineRetreatProcess();
    }
}

void CBtlSceneManager::OnlineRetreatProcess()
{
    if (!isOnline(0)) {
        return;
    }
    const uint32_t tick = static_cast<uint32_t>(m_nTick);
    // A request that falls inside the window after the last accepted one is dropped.
    if (tick > m_uiLastOnlineRetreatTick && tick < m_uiLastOnlineRetreatTick + kOnlineRetreatTicks) {
        return;
    }
    // Stored before the later tests, so a request that comes to nothing, such as a surrender not
    // yet allowed, also starts the wait.
    m_uiLastOnlineRetreatTick = tick;
    const int32_t side = eGetPlayerSide();
    CUnitManager* units = g_pUnitManager;
    if (units == nullptr) {
        return;
    }
    // Neither branch changes the battle here; both only queue a command. Against another player it
    // is a surrender of the side, against the computer a retreat of the user's first army.
    if (isOnlinePvP(0)) {
        if (bEnableToGiveUp(side)) {
            const int32_t params[1] = {side};
            units->EnqueueCommand(BTL_COMMAND_GIVE_UP, params, 1, side, 0);
        }
    } else if (isOnlineCPU(0)) {
        const int32_t params[1] = {m_nUserArmy1};
        units->EnqueueCommand(BTL_COMMAND_ALL_UNIT_RETREAT, params, 1, side, 1);
    }
}

void CBtlSceneManager::GiveUp(int32_t side)
{
    // Only against another player (the peer's side 1 type stays when the peer is lost).
    if (!isOnlinePvP(1) || !bEnableToGiveUp(side)) {
        return;
    }
    const int32_t other = 1 - side;
    m_anWinner[other] = 1;
    // True when the side giving up is one the player controls here, which decides the end reason
    // below.
    const bool local = (m_byPlayerSideMask & (1u << side)) != 0;
    m_nEndReason = local ? kEndReasonOnline : kEndReasonOtherGaveUp;
    if (CBtlDirectionManager* cutins = g_pBtlDirectionManager) {
        cutins->SetDirectionData(DIRECTION_WAIT, kGiveUpWaitMs);
        cutins->SetDirectionEndReason(static_cast<EBtlEndReason>(m_nEndReason));
        cutins->SetDirectionData(DIRECTION_WAIT, kGiveUpWaitMs);
        // The cut-in follows the colour of the side giving up: 0 shows the defeat, anything else
        // shows the other side's victory.
        if (m_aaeColor[side][0] == 0) {
            cutins->SetDirectionData(DIRECTION_LOSE, side, other);
        } else {
            // Gives 0 for side 0 and kUnitSlotsPerSide for side 1, the start of the winner's block
            // of unit slots.
            cutins->SetDirectionWinOnline(other * btl::kUnitSlotsPerSide);
        }
    }
    // Done last, after the winner, the end reason and the cut-ins are set.
    m_uiStateFlags &= ~kStateRunning;
}

// Entry point for an offline retreat or one against the computer. Against another player it does
// nothing, as that battle is left through GiveUp. A main army takes its whole side with it, any
// other army leaves alone.
void CBtlSceneManager::AllUnitsRetreat(int32_t army)
{
    if (isOnlinePvP(0) || !btl::bArmy(army)) {
        return;
    }
    // Only the player's own side is asked to confirm; other armies retreat without a question.
    const bool asked = (m_byPlayerSideMask & (1u << btl::nSideOfArmy(army))) != 0;
    // The pause sign is hidden while the retreat is asked and carried out.
    if (m_nShownPause != 0) {
        m_uiUIFlags &= ~kUIFlagPause;
    }
    if (btl::bMainArmy(army)) {
        RetreatSide(army, asked);
    } else {
        RetreatArmy(army, asked);
    }
    // m_nShownPause is read again on purpose. A retreat that went through has cleared it in
    // EndRetreatPause, so the sign stays off, while a declined question leaves it set and the sign
    // comes back.
    m_uiUIFlags = (m_uiUIFlags & ~kUIFlagPause) | (m_nShownPause != 0 ? kUIFlagPause : 0u);
}

void CBtlSceneManager::EndRetreatPause()
{
    m_nPaused = 0;
    m_nPauseRequest = 0;
    m_nShownPause = 0;
}

// Ends the battle as a loss for the army's side. Until the question is answered nothing has
// changed, so a refusal returns with the battle as it was.
void CBtlSceneManager::RetreatSide(int32_t army, bool asked)
{
    const int32_t side = btl::nSideOfArmy(army);
    const int32_t other = 1 - side;
    if (asked) {
        uint32_t question = kMessageRetreatAll;
        if (isTutorialOffline()) {
            question = kMessageRetreatTutorial;
        } else if (isOnlineCPU(0)) {
            // Question 0 means that nothing is asked and the retreat goes ahead at once.
            question = 0;
        } else if (!isOnline(0) && side == 1) {
            question = uiDefenderRetreatMessage(*this);
        }
        if (question != 0 && !bAsk(question)) {
            return;
        }
    }
    m_anWinner[other] = 1;
    ResetBaseTime();
    // The winner is already recorded at this point, but this path returns before an end reason or
    // cut-in is set and requests the end through the state flags instead.
    if (isTutorialOffline() && m_nTutorialKind != 0) {
        // The tutorial ends with the adviser's word instead of the end's cut-ins.
        const bool army = uiGetStageID() >= kTutorialArmyStageFirst && uiGetStageID() <= kTutorialArmyStageLast;
        CBtlDirectionMsgAdvice::Speak(army ? kMessageTutorialRetreatArmy : kMessageTutorialRetreat, army ? 1 : 0, -1);
        m_uiStateFlags = (m_uiStateFlags | kStateEndRequested) & ~kStateRunning;
        CBtlRecord::SetAllRetreat();
        EndRetreatPause();
        return;
    }
    // Online the reason is 5 whichever side leaves; offline it is 3 for side 0 and 4 for side 1.
    const int32_t reason = isOnline(0) ? kEndReasonOnline : (side == 0 ? kEndReasonSide0Retreat : kEndReasonSide1Retreat);
    m_nEndReason = reason;
    // In a map war the effects hold their own copy of the end reason, which has to agree with the
    // battle's.
    if (m_nMapWar != 0) {
        m_MapWarEffects.nEndReason = reason;
    }
    if (CBtlDirectionManager* cutins = g_pBtlDirectionManager) {
        cutins->SetDirectionData(DIRECTION_WAIT, kRetreatWaitMs);
        cutins->SetDirectionEndReason(static_cast<EBtlEndReason>(reason));
        // The player's own retreat shows the defeat. Otherwise the winner is shown, offline by its
        // commander and online by the start of its block of unit slots.
        if (eGetPlayerSide() == side) {
            cutins->SetDirectionData(DIRECTION_LOSE, side, other);
        } else if (!isOnline(0)) {
            const EPerson commander = m_pInitParam != nullptr ? m_pInitParam->aeCommander[other] : static_cast<EPerson>(-1);
            cutins->SetDirectionWinOffline(pcBound(cGetPersonElement()->pcGetPerson(commander)),
                                           static_cast<EBTL_SIDE>(other));
        } else {
            cutins->SetDirectionWinOnline(other * btl::kUnitSlotsPerSide);
        }
    }
    m_uiStateFlags &= ~kStateRunning;
    CBtlRecord::SetAllRetreat();
    EndRetreatPause();
}

// Takes one army off the field and lets the battle go on as a map war. Each unit still in play
// gets a fate, moves to its headquarters and loses its path, target and lists.
void CBtlSceneManager::RetreatArmy(int32_t army, bool asked)
{
    if (asked && !bAsk(kMessageRetreatArmy)) {
        return;
    }
    CUnitManager* units = g_pUnitManager;
    if (units == nullptr) {
        return;
    }
    const int32_t side = btl::nSideOfArmy(army);
    const EPerson commanderOfficer = m_pInitParam != nullptr ? m_pInitParam->aeCommander[side] : static_cast<EPerson>(-1);
    // Stays null if the side's commander has no unit in play; the capture step below is then
    // skipped.
    CUnitFormation* commander = nullptr;
    for (const SFocusableObjNode* node = units->pcGetListSides(side)->psGetNodeAt(0); node != nullptr;
         node = node->pNext) {
        // The list can hold objects that are not units, so the type is tested before the cast.
        auto* unit = node->pObj != nullptr && node->pObj->eGetObjType() == BTL_OBJ_UNIT
                         ? static_cast<CUnitFormation*>(node->pObj)
                         : nullptr;
        // The null test keeps the first match even though the loop runs on to the end.
        if (commander == nullptr && unit != nullptr && !unit->isOutOfPlay() && unit->eGetBushouID() == commanderOfficer) {
            commander = unit;
        }
    }
    const CBtlObjHeadQuarters* home = g_pBtlObjManager != nullptr ? g_pBtlObjManager->pcGetHeadQuartersBySide(side) : nullptr;
    CNPOINT homePos;
    if (home != nullptr) {
        home->ptGetTargetMilliMeterPos(homePos);
    }
    for (const SFocusableObjNode* node = units->pcGetListGunzeis(army)->psGetNodeAt(0); node != nullptr;
         node = node->pNext) {
        if (node->pObj == nullptr || node->pObj->eGetObjType() != BTL_OBJ_UNIT) {
            continue;
        }
        auto* unit = static_cast<CUnitFormation*>(node->pObj);
        const uint32_t state = unit->dwGetState();
        if ((state & (CUnitFormation::kStateKilled | CUnitFormation::kStateWithdrawn)) != 0) {
            continue;
        }
        // A captured unit whose captor can be found stays with it. One without a captor is treated
        // like the rest, after its captured bit is cleared.
        if ((state & CUnitFormation::kStateCaptured) != 0 && btl_settlement::pcFindCaptor(*unit) != nullptr) {
            continue;
        }
        unit->SetState(state & ~CUnitFormation::kStateCaptured);
        const int32_t fate = unit->OnAnnihilation(0, 1);
        btl_settlement::NarrateFate(fate, unit->eGetBushouID());
        // The state is read again instead of reusing the earlier copy, so that changes made by
        // OnAnnihilation are kept. The fate value is itself a state bit pattern and is merged in
        // together with the settled mark.
        unit->SetState(unit->dwGetState() | static_cast<uint32_t>(fate) | btl_settlement::kStateSettled);
        if (fate != CUnitFormation::kFateWithdrawn && commander != nullptr) {
            commander->pcGetUnitList(CUnitFormation::UNIT_LIST_CAPTURE)->Add(unit, -1, 1);
        }
        // Without a headquarters the unit is not moved, but the clean-up below still runs.
        if (home != nullptr) {
            unit->Warp(homePos, unit->ptGetDirection(), 0);
        }
        unit->ClearPath();
        unit->SetAttackTarget(nullptr);
        for (int32_t list = 0; list < kRetreatListsCleared; ++list) {
            // A unit may lack some of these lists, hence the null test.
            if (CFocusableObjList* held = unit->pcGetUnitList(list)) {
                held->ClearAll();
            }
        }
        // The stack is reset and stepped last, when flags, position, target and lists already have
        // their final values.
        unit->rGetStateStack().Reset();
        unit->rGetStateStack().Trans(unit);
    }
    // With the mask empty no side counts as the player's any more, so later retreats in this
    // battle are carried out without a question.
    m_byPlayerSideMask = 0;
    ChangeToMapWar();
    EndRetreatPause();
}
