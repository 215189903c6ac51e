// What a side does in battle beyond moving and attacking: a unit's tactic and the side's secret plan
// asked for through the order queue, the plan's immediate effects when its cut-in acts (the ambush, the
// reserve refill, the regroup at the headquarters, the reserve call, the command-point swing and the
// healing), the command-point counters, the delegation dialog, the function menu of the + button and
// the sides' technology factors.
#include <algorithm>
#include <cstdint>

#include "battle/ai/btl_algo_manager.h"
#include "battle/ai/btl_algo_map_info.h"
#include "battle/field/btl_obj_head_quarters.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/field/focusable_obj_list.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/field/unit_state_stack.h"
#include "battle/scene/btl_entry.h"
#include "battle/scene/btl_input_keys.h"
#include "battle/scene/btl_record.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/ui/btl_battle_menus.h"
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "gamedata/stand_in_journal.h"
#include "gamedata/technology.h"
#include "modes/campaign/campaign_data.h"
#include "shell/zero_nin_mode.h"
#include "sound/sound_manager.h"
#include "text/msg_args.h"
#include "text/one_narration_view_manager.h"
#include "ui/framework/view.h"
#include "battle/scene/btl_init_param.h"

namespace {

// The plans with an immediate effect, and the plan that blocks the other side's plans.
constexpr int32_t kPlanBlocksPlans = 10;
// The plans from here to the healing one are the cases of the switch in SetEffectedHisaku. Any
// other plan is recorded and timed there without an immediate step.
constexpr int32_t kPlanAmbush = 12;
constexpr int32_t kPlanReserveRefill = 14;
constexpr int32_t kPlanRegroup = 15;
constexpr int32_t kPlanReserveCall = 30;
constexpr int32_t kPlanCommandPoints = 32;
constexpr int32_t kPlanHealing = 33;
// Tuning parameters: the share of troops the reserve call sends back (percent), the healing's shares of
// the units' wounded and of the headquarters' wounded (percent), the command points gained and lost.
constexpr int32_t kParamReserveCall = 728;
constexpr int32_t kParamHealUnits = 731;
constexpr int32_t kParamHealHeadQuarters = 732;
constexpr int32_t kParamCommandUp = 1156;
constexpr int32_t kParamCommandDown = 1157;
// The scene's state bits: a tactic may be used / a tactic was used.
constexpr uint32_t kStateTacticHint = 0x10;
constexpr uint32_t kStateTacticUsed = 0x20;
// The lists a warped unit forgets: sight, attack range, contact, ranged and threat.
constexpr int32_t kWarpListsCleared = 5;
// The delegation dialog's key guide, and the function menu's view id and priority.
constexpr uint32_t kMessageTrustGuide = 7183;
constexpr uint32_t kKinouViewId = 4096;
constexpr uint32_t kKinouPriority = 0x50000;
// The fade of the positional sound effects when the function menu opens.
constexpr int32_t kMenuFadeMs = 1000;
// The campaign record's result word of a campaign battle the player left through the function menu.
constexpr int32_t kCampaignResultLeft = 4;

// A value other than 0 or 1 comes back unchanged, so it still fails a later btl::bSide test.
// ExecGihou relies on that and checks just the result.
int32_t nOpponent(int32_t side) { return side == 0 ? 1 : (side == 1 ? 0 : side); }

// The type test has to come before the cast: the focusable lists hold base pointers, and
// static_cast does not check what the object really is.
CUnitFormation* pcUnitOf(const SFocusableObjNode* node)
{
    return node != nullptr && node->pObj != nullptr && node->pObj->eGetObjType() == BTL_OBJ_UNIT
               ? static_cast<CUnitFormation*>(node->pObj)
               : nullptr;
}

// Each unit of a unit manager list, in list order.
template <class Work>
void EachUnit(CFocusableObjList* list, Work work)
{
    // A null list is treated as empty. pNext is read after work has run, so work must not remove
    // the current unit from the list being walked.
    for (const SFocusableObjNode* node = list != nullptr ? list->psGetNodeAt(0) : nullptr; node != nullptr;
         node = node->pNext) {
        if (CUnitFormation* unit = pcUnitOf(node)) {
            work(*unit);
        }
    }
}

// Not waiting at the headquarters, reawakening or holding a fort.
bool bOnTheField(const CUnitFormation& unit)
{
    const int32_t state = unit.eGetState();
    return state != UNIT_STATE_AT_HEADQUARTERS && state != UNIT_STATE_REAWAKE && state != UNIT_STATE_AT_FORT;
}

// Adds soldiers to a unit, never above its maximum.
void AddTroops(CUnitFormation& unit, int64_t soldiers)
{
    // The sum is 64-bit so that it cannot overflow before the cut to the maximum. A negative count
    // lowers the troops, but not below 0.
    const int64_t troops = std::min<int64_t>(unit.nGetHeiryokuMax(), int64_t{unit.nGetHeiryoku()} + soldiers);
    unit.SetHeiryoku(static_cast<int32_t>(std::max<int64_t>(troops, 0)));
}

// Multiplies in 64 bits before dividing, and drops the fraction: 50 percent of 333 is 166.
int32_t nPercentOf(int32_t value, int32_t percent)
{
    return static_cast<int32_t>(int64_t{value} * percent / 100);
}

}  // namespace

// ---- the secret plan ----

void CBtlSceneManager::InvocatePlayerHisaku()
{
    const int32_t side = eGetPlayerSide();
    // The side is tested first because the later conditions use it as an array index. This method
    // just queues the order. The used mark is set in SetEffectedHisaku, when the plan takes
    // effect.
    if (!btl::bSide(side) || m_anHisakuUsed[side] != 0 || static_cast<int32_t>(m_aeHisaku[side]) == -1 ||
        static_cast<int32_t>(m_aeHisakuEffected[nOpponent(side)]) == kPlanBlocksPlans || g_pUnitManager == nullptr) {
        return;
    }
    const int32_t params[2] = {side, static_cast<int32_t>(m_aeHisaku[side])};
    g_pUnitManager->EnqueueCommand(BTL_COMMAND_HISAKU, params, 2, side, m_nPaused);
}

void CBtlSceneManager::SetEffectedHisaku(int32_t side, int32_t strength)
{
    if (!btl::bSide(side)) {
        return;
    }
    // The plan is marked as used, entered as in effect and copied to CBtlRecord before its
    // immediate step runs, so the settlement can read it after the scene is gone.
    const EHisaku plan = m_aeHisaku[side];
    m_anHisakuUsed[side] = 1;
    m_aeHisakuEffected[side] = plan;
    CBtlRecord::SetEffectedHisaku(side, plan);
    SetHisakuTime(side, strength, strength);
    // Changes the button in the opponent's command window, and only with the full UI. If the
    // player's side is neither 0 nor 1, nOpponent returns it unchanged and no valid side matches.
    if (side == nOpponent(eGetPlayerSide()) && m_nFullUI != 0) {
        m_aCommandWindow[side].SetHisakuButtonSurface(plan);
    }
    switch (static_cast<int32_t>(plan)) {
    case kPlanAmbush:
        ExecAmbush(side);
        break;
    case kPlanReserveRefill:
        RefillReserve(side);
        break;
    case kPlanRegroup:
        RegroupAtHeadQuarters(side);
        break;
    case kPlanReserveCall:
        ExecGihou(side);
        break;
    case kPlanCommandPoints:
        ExecSaihai(side);
        break;
    case kPlanHealing:
        ExecChiyu(side);
        break;
    default:
        break;
    }
}

void CBtlSceneManager::ExecAmbush(int32_t side)
{
    if (g_pUnitManager == nullptr) {
        return;
    }
    EachUnit(g_pUnitManager->pcGetListSides(side), [](CUnitFormation& unit) {
        if (!unit.isOutOfPlay()) {
            // The flag is added to the state word, so the unit's other state bits survive.
            unit.SetState(unit.dwGetState() | CUnitFormation::kUnitInAmbush);
        }
    });
}

void CBtlSceneManager::RefillReserve(int32_t side)
{
    if (!btl::bSide(side) || g_pUnitManager == nullptr) {
        return;
    }
    // At most nine tenths of the reserve may be spent: a reserve of 890 offers 801 soldiers. The
    // product is 64-bit so that a large reserve does not overflow.
    int32_t available = static_cast<int32_t>(int64_t{m_anYobihei[side]} * 9 / 10);
    CFocusableObjList list;
    int64_t total = 0;
    // Collects the units of the side's first army that are in the field and below their maximum,
    // with the shortfall as the node's value. The steps below sort by that value and count it
    // down.
    EachUnit(g_pUnitManager->pcGetListGunzeis(side * btl::kArmiesPerSide), [&](CUnitFormation& unit) {
        const int32_t missing = unit.nGetHeiryokuMax() - unit.nGetHeiryoku();
        if (bOnTheField(unit) && missing > 0) {
            list.Add(&unit, missing, 0);
            total += missing;
        }
    });
    // Enough for everyone: each collected unit is filled to its maximum, and the reserve pays
    // exactly the sum of the shortfalls. That sum fits an int32 here because it is not above
    // available.
    if (total <= available) {
        EachUnit(&list, [](CUnitFormation& unit) { AddTroops(unit, unit.nGetHeiryokuMax() - unit.nGetHeiryoku()); });
        DecreaseYobihei(static_cast<int32_t>(total), side);
    } else {
        // Evenly from the bottom: every unit gets the smallest shortfall while the soldiers last.
        bool stopped = false;
        // Example with 801 soldiers and shortfalls of 100, 400 and 700: the first pass gives 100
        // to each of the three units and leaves 501 soldiers and shortfalls of 300 and 600. The
        // second pass would need 600, so the loop stops and the 501 are shared out below as 251
        // and 250.
        while (available >= 1 && list.nGetCount() > 0) {
            // The first node must carry the smallest shortfall, or the subtraction below would
            // push another node's value under 0. The list is sorted anew on every pass.
            SFocusableObjNode* first = list.MergeSort(1);
            const int32_t least = first->nValue;
            const int64_t need = int64_t{least} * list.nGetCount();
            if (available < need) {
                stopped = true;
                break;
            }
            // The cast is sound because need is not above available at this point.
            available -= static_cast<int32_t>(need);
            DecreaseYobihei(static_cast<int32_t>(need), side);
            for (SFocusableObjNode* node = first; node != nullptr; node = node->pNext) {
                AddTroops(*pcUnitOf(node), least);
                node->nValue -= least;
            }
            // The first unit is now full and leaves the list. Another unit with the same shortfall
            // stays with value 0. Its own pass then costs nothing and merely removes it.
            list.Delete(first->pObj, -2);
        }
        // The loop sets stopped only while the list still has units, so n is at least 1 and the
        // divisions below are valid.
        if (stopped && available > 0) {
            const SFocusableObjNode* first = list.MergeSort(0);
            const int32_t n = list.nGetCount();
            DecreaseYobihei(available, side);
            // The soldiers left over by the division go one by one to the first nodes. As
            // available is below least * n, a share plus one never exceeds the smallest shortfall,
            // so AddTroops cuts nothing off and the reserve loses exactly what the units gain.
            int32_t extra = available % n;
            for (const SFocusableObjNode* node = first; node != nullptr; node = node->pNext) {
                AddTroops(*pcUnitOf(node), available / n + (extra > 0 ? 1 : 0));
                extra = std::max(0, extra - 1);
            }
        }
    }
    EachUnit(&list, [](CUnitFormation& unit) {
        // A unit without troops keeps the sortie figure it had.
        if (unit.nGetHeiryoku() != 0) {
            unit.SetSortieHeiryoku(unit.nGetHeiryoku());
        }
    });
}

void CBtlSceneManager::RegroupAtHeadQuarters(int32_t side)
{
    const CBtlObjHeadQuarters* home =
        btl::bSide(side) && g_pBtlObjManager != nullptr ? g_pBtlObjManager->pcGetHeadQuartersBySide(side) : nullptr;
    if (home != nullptr && g_pUnitManager != nullptr) {
        CNPOINT position;
        home->ptGetTargetMilliMeterPos(position);
        EachUnit(g_pUnitManager->pcGetListSides(side), [&](CUnitFormation& unit) {
            if (!bOnTheField(unit)) {
                return;
            }
            // Targets, path and contacts belong to the place the unit is leaving, so they are
            // dropped before the warp.
            for (int32_t n = 0; n < kWarpListsCleared; ++n) {
                if (CFocusableObjList* held = unit.pcGetUnitList(n)) {
                    held->ClearAll();
                }
            }
            unit.ClearPath();
            unit.SetAttackTarget(nullptr);
            unit.Warp(position, unit.ptGetDirection(), 0);
            // The unit counts as ordered to move, with a destination one step beside the point it
            // was warped to, so position and destination are never equal.
            unit.SetState(unit.dwGetState() | CUnitFormation::kUnitMoveOrdered);
            unit.SetOrderedDestination(position + CNPOINT(1, 0));
            // The state stack is restarted last: Trans is handed the unit itself, so its position,
            // flag and destination have to be in place by then.
            unit.rGetStateStack().Reset();
            unit.rGetStateStack().Trans(&unit);
        });
    }
    // Runs even when no headquarters was found and no unit was moved.
    if (g_pBtlAlgoManager != nullptr && g_pBtlAlgoManager->pcGetMapInfo() != nullptr) {
        g_pBtlAlgoManager->pcGetMapInfo()->ClearAlgoPointTempFlag();
    }
}

void CBtlSceneManager::ExecGihou(int32_t side)
{
    // This plan works on the opponent, so an invalid side is caught through other. The units are
    // those of the opponent's first army.
    const int32_t other = nOpponent(side);
    if (!btl::bSide(other) || g_pUnitManager == nullptr) {
        return;
    }
    const int32_t share = nAdjustParam(kParamReserveCall);
    EachUnit(g_pUnitManager->pcGetListGunzeis(other * btl::kArmiesPerSide), [&](CUnitFormation& unit) {
        const int32_t state = unit.eGetState();
        // Units holding a fort are affected too, unlike in bOnTheField, which leaves them out.
        if (state == UNIT_STATE_AT_HEADQUARTERS || state == UNIT_STATE_REAWAKE) {
            return;
        }
        // The wounded have to be handed to the headquarters before the unit's own count is
        // cleared, otherwise 0 would be added.
        IncreaseHeadQuartersDamagedHeiryoku(unit.nGetShouhei(), other);
        unit.SetShouhei(0);
        // The same rounded number enters the reserve and leaves the unit, so none is lost in
        // rounding. With a share of 30, a unit of 3000 sends back 900 and keeps 2100. The lower
        // limit of 0 matters only for a share above 100.
        const int32_t moved = nPercentOf(unit.nGetHeiryoku(), share);
        IncreaseYobihei(moved, other);
        unit.SetHeiryoku(std::max(0, unit.nGetHeiryoku() - moved));
    });
}

void CBtlSceneManager::ExecChiyu(int32_t side)
{
    if (!btl::bSide(side) || g_pUnitManager == nullptr) {
        return;
    }
    const int32_t share = nAdjustParam(kParamHealUnits);
    EachUnit(g_pUnitManager->pcGetListSides(side), [&](CUnitFormation& unit) {
        if (unit.isOutOfPlay()) {
            return;
        }
        // With a share of 50, 250 wounded give 125 healed. The wounded drop by the full 125 even
        // if the unit reaches its maximum earlier, in which case the surplus soldiers are not
        // added.
        const int32_t heal = nPercentOf(unit.nGetShouhei(), share);
        AddTroops(unit, heal);
        unit.SetShouhei(std::max(0, unit.nGetShouhei() - heal));
    });
    // The amount is fixed before either pool changes, so the reserve is credited with the same
    // number that the headquarters' wounded are reduced by.
    const int32_t back = nPercentOf(m_anWoundedPool[side], nAdjustParam(kParamHealHeadQuarters));
    IncreaseYobihei(back, side);
    DecreaseHeadQuartersDamagedHeiryoku(back, side);
}

void CBtlSceneManager::ExecSaihai(int32_t side)
{
    if (!btl::bSide(side)) {
        return;
    }
    const int32_t up = nAdjustParam(kParamCommandUp);
    const int32_t down = nAdjustParam(kParamCommandDown);
    const int32_t other = nOpponent(side);
    // Armies are numbered side by side, side * kArmiesPerSide + n, so one loop pays every army of
    // the side and charges the army with the same place on the other side. The two helpers keep
    // the counters in range.
    for (int32_t n = 0; n < btl::kArmiesPerSide; ++n) {
        IncreaseSaihaiPoint(up, side * btl::kArmiesPerSide + n);
        DecreaseSaihaiPoint(down, other * btl::kArmiesPerSide + n);
    }
}

// ---- command points ----

int32_t CBtlSceneManager::nGetTechnoFuctor(int32_t side, int32_t technology) const
{
    if (technology < 0 || technology >= SInitParam::kTechnologyNum || m_pInitParam == nullptr) {
        return 0;
    }
    // A side other than 0 or 1 reads side 0's levels. Level 0 means the technology is not known
    // and gives no factor.
    const int32_t level = m_pInitParam->anTechnologyLevel[btl::bSide(side) ? side : 0][technology];
    if (level == 0) {
        return 0;
    }
    const CTechnology* record = pcBound(cGetTechnologyElement()->pcGetTechnology(static_cast<ETechnology>(technology)));
    if (record == nullptr) {
        return 0;
    }
    // Level 1 gives the base and each further level adds one step: base 10 and step 5 give 20 at
    // level 3. A negative result becomes 0.
    return std::max(0, record->nGetBattleBase() + record->nGetBattleStep() * (level - 1));
}

void CBtlSceneManager::IncreaseSaihaiPoint(int32_t points, int32_t army)
{
    if (btl::bArmy(army)) {
        // Widened to 64 bits so the sum cannot overflow, then held between 0 and kSaihaiPointMax.
        // An army number out of range changes nothing.
        const int64_t sum = int64_t{m_anSaihaiPoint[army]} + points;
        m_anSaihaiPoint[army] = static_cast<int32_t>(std::clamp<int64_t>(sum, 0, kSaihaiPointMax));
    }
}

void CBtlSceneManager::DecreaseSaihaiPoint(int32_t points, int32_t army)
{
    if (btl::bArmy(army)) {
        const int64_t left = int64_t{m_anSaihaiPoint[army]} - points;
        m_anSaihaiPoint[army] = static_cast<int32_t>(std::clamp<int64_t>(left, 0, kSaihaiPointMax));
    }
}

// ---- tactics ----

void CBtlSceneManager::InvocatePlayerSenpou(CUnitFormation* unit)
{
    if (unit == nullptr || g_pUnitManager == nullptr) {
        return;
    }
    const int32_t params[1] = {unit->nGetUnitID()};
    // Queued under the unit's own side rather than the player's. The hint bit falls and the used
    // bit rises at once, without waiting for the queued order to be carried out.
    g_pUnitManager->EnqueueCommand(BTL_COMMAND_SENPOU, params, 1, unit->eGetBattleSide(), m_nPaused);
    m_uiStateFlags = (m_uiStateFlags & ~kStateTacticHint) | kStateTacticUsed;
    TriggerTutorialTactics();
}

void CBtlSceneManager::InvocateSenpouStandard()
{
    CBtlCommandWindow& bar = rPlayerBar();
    // The tactic is attempted only when the first check returns 1. If either call fails, the bar
    // keeps its cursor and selection, so the player can go on from there.
    if (bar.CheckSelectedUnit(0) != 1 || !bar.InvocateSenpouLastSelect()) {
        return;
    }
    bar.HideCursor();
    bar.ClearAllUnitWithChangeGunzei();
    bar.ResetPendingSelection();
    bar.UpdateSenpouKeyGuide();
}

// ---- the delegation dialog ----

void CBtlSceneManager::DoTrustDialog()
{
    const int32_t side = eGetPlayerSide();
    if (!btl::bSide(side)) {
        return;
    }
    const CBtlCommandWindow& bar = m_aCommandWindow[side];
    // The bar counts armies within its side, while the delegation table and the user's armies use
    // the number across both sides.
    const int32_t army = btl::kArmiesPerSide * bar.nGetSide() + bar.nGetCurrentGunzei();
    // A negative current army means none is chosen. It must be refused, because on side 1 a -1
    // would yield the number of side 0's last army. Beyond that, only the user's own two armies
    // can be delegated.
    if (bar.nGetCurrentGunzei() < 0 || (army != m_nUserArmy1 && army != m_nUserArmy2)) {
        return;
    }
    CBtlIninMenu& menu = CBtlIninMenu::rGetMenu();
    // The menu is a shared object, so the army's present settings are copied in before it opens.
    // Otherwise it could show those of the army handled before.
    for (int32_t kind = 0; kind < kIninKindNum; ++kind) {
        menu.SetIninState(kind, m_anInin[army][kind]);
    }
    if (COneNarrationViewManager* narration = pGetOneNarrationViewManager()) {
        narration->SetKeyGuide(CreateMessage(CMsgArgs(kMessageTrustGuide)));
    }
    menu.SetCurrentGunzei(army);
    menu.DoTrustDialog();
}

void CBtlSceneManager::OpenTrustDialogStandard()
{
    PlaySe(btl_input::kSeDecide);
    DoTrustDialog();
}

// ---- the function menu ----

void CBtlSceneManager::FunctionSubCmd()
{
    CBtlKinouWin menu;
    SBtlKinouWinParam param;
    param.pAllocator = m_pPresentationHeap;
    param.uiParam = 0;
    param.uiViewId = kKinouViewId;
    param.uiPriority = kKinouPriority;
    menu.Initialize(param);
    m_uiUIFlags &= ~kUIFlagPause;
    // The flag is a negative one: 0 permits the stick emulation while the menu is open, and the 1
    // at the end forbids it again.
    CView::bNoStickEmulate = 0;
    if (COneNarrationViewManager* narration = pGetOneNarrationViewManager()) {
        narration->SetKeyGuide("");
    }
    PlaySe(btl_input::kSeDecide);
    m_SoundManager.StopAll();
    sndmgrStopAll3DSE(kMenuFadeMs);
    if (menu.DoModal() == CBtlKinouWin::RET_START_MENU) {
        // Leaving does not tear the scene down here. The running bit is replaced by the end
        // request, and the quit flag, which CBtlRecord::Initialize clears before a battle, is set.
        m_uiStateFlags = (m_uiStateFlags & ~kStateRunning) | kStateEndRequested;
        SetBtlQuitGame(true);
        CCampaignData* campaign = isCampaign() != 0 ? CCampaignDataManager::pcGetCampaignData(0) : nullptr;
        if (campaign != nullptr) {
            campaign->SetBattleResult(kCampaignResultLeft);
        }
        // The mode flag is switched off as well, so that it does not outlast the battle that was
        // left.
        if (isZeroNinMode()) {
            SetZeroNinMode(false);
        }
    }
    // The pause flag is rebuilt from m_nShownPause instead of simply being set, so a battle that
    // was not shown as paused does not come back with the pause display.
    m_uiUIFlags = (m_uiUIFlags & ~kUIFlagPause) | (m_nShownPause != 0 ? kUIFlagPause : 0u);
    CView::bNoStickEmulate = 1;
}
