// The manager's own list scenes (the battle history, a player's cards, the secret plans, the card to
// give up when the card box is full), the two scenes it runs through small helpers (the battle-type
// menu and the brave change) and the parameters of the after-battle screen and the brave change.
#include <cstdint>

#include "battle/scene/net_entry_history.h"
#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/net_history.h"
#include "gamedata/net_user_card.h"
#include "gamedata/net_user_hisaku.h"
#include "gamedata/record_table.h"
#include "online/core/mimic_battle_requests.h"
#include "online/core/quor_net.h"
#include "online/scenes/battle_result_param_builders.h"
#include "online/scenes/online_change_brave.h"
#include "online/scenes/online_main_manager.h"
#include "online/scenes/online_match_menu.h"
#include "params/param_hisaku.h"
#include "params/param_net_history.h"
#include "params/param_net_user_card.h"
#include "rules/sort_func.h"
#include "text/msg_args.h"
#include "text/yes_no_narration.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/list_manager.h"
#include "ui/lists/sel_data.h"

namespace online_main_manager_lists_cpp {

// The help page of the battle history.
constexpr EHelpId kHistoryHelp = static_cast<EHelpId>(316);
// The list captions: the battle history, a player's cards, the secret plans.
constexpr E_DLGCAPTION kHistoryCaption = static_cast<E_DLGCAPTION>(132);
constexpr E_DLGCAPTION kCardCaption = static_cast<E_DLGCAPTION>(125);
constexpr E_DLGCAPTION kPlanCaption = static_cast<E_DLGCAPTION>(133);
// The lists' priority, as the start-up dialogs' lists have it.
constexpr uint32_t kListPriority = 0x58000;
// The lists close with B; the card to give up is chosen from a list B also closes.
constexpr ECancel kListCancel = static_cast<ECancel>(2);
constexpr ECancel kDeleteCancel = static_cast<ECancel>(1);
// The questions of the card to give up: the card chosen (its name), and giving the new card up.
constexpr uint32_t kDeleteCardMessage = 6596;
constexpr uint32_t kGiveUpNewCardMessage = 6597;
// Card kinds from this one on are no cards a player holds.
constexpr int32_t kCardKindEnd = 808;
constexpr uint32_t kHistoryMax = 20;
constexpr uint32_t kCardMax = 1024;
constexpr uint32_t kPlanMax = 60;
// The secret-plan list sorts by its first column, ascending.
constexpr int32_t kPlanSortColumn = 0;
constexpr int32_t kPlanSortOrder = 1;

// The rows of the owned cards of the user-card table that are cards (kinds 0 to 807), in table order;
// false when a record within the table's count is missing.
bool bOwnedCardRows(CSelData* rows, uint32_t* count)
{
    *count = 0;
    const CNetUserCardElement* table = g_GameData.cGetNetUserCardElement();
    const uint32_t owned = static_cast<uint32_t>(table->nGetCount());
    for (uint32_t i = 0; i < owned && i < kCardMax; ++i) {
        const CNetUserCard* card = pcBound(table->pcGetNetUserCard(static_cast<ENetUserCard>(i)));
        if (card == nullptr) {
            return false;
        }
        const int32_t kind = card->eGetCard();
        if (kind >= 0 && kind < kCardKindEnd) {
            rows[(*count)++] = CSelData(const_cast<CNetUserCard*>(card));
        }
    }
    return true;
}

// One list of the manager under its caption, with its columns: the list's answer (-1 cancelled).
int32_t nOpenList(CListCtrl& list, E_DLGCAPTION caption, EDataKind kind, CSelData* rows, uint32_t count,
                  int32_t minChoice, ELBMode mode, LIST_TAB_PARAM* tabs, ECancel cancel,
                  ovra::IMemoryAllocator* allocator)
{
    CListManager::AddCaption(caption);
    const int32_t answer = list.nOpen(LISTTYPE_NORMAL, kind, rows, count, minChoice, 1, mode, nullptr, tabs,
                                      kListPriority, cancel, allocator, nullptr, -1, -1, nullptr, -1);
    CListManager::RemoveCaption(caption);
    return answer;
}

// The own account id; 0 while it is not known.
SceNpId OwnId()
{
    SceNpId id{};
    (void)bGetMyNpId(id);
    return id;
}

}  // namespace online_main_manager_lists_cpp

using namespace online_main_manager_lists_cpp;

void COnlineMainManager::ShowNetHistoryList(void*& selected, int32_t& scroll)
{
    if (!bRequestGetUserHistory(1)) {
        SetOnlineError(ONLINE_ERROR_MES_REQUEST);
        return;
    }
    CSelData rows[kHistoryMax];
    uint32_t count = 0;
    const CNetHistoryElement* table = g_GameData.cGetNetHistoryElement();
    while (count < kHistoryMax && static_cast<int32_t>(count) < table->nGetCount()) {
        const CNetHistory* record = pcBound(table->pcGetNetHistory(static_cast<ENetHistory>(count)));
        if (record == nullptr) {
            break;
        }
        rows[count++] = CSelData(const_cast<CNetHistory*>(record));
    }
    SetCurrentHelpId(kHistoryHelp);
    CListCtrl list;
    // The place the list was left at: its scroll row, and the cursor on the record chosen last.
    list.SetScrollH(rows, count, selected);
    list.SetNowScrollH(scroll);
    SetEnableDialog(0);
    const int32_t answer = nOpenList(list, kHistoryCaption, kListDataNetHistory, rows, count, 0, LBMODE_NORMAL,
                                     SParamNetHistory::pGetTabSet(SParamNetHistory::kTabSetHistory), kListCancel,
                                     pGetAllocator());
    scroll = list.nGetNowScrollH();
    if (answer < 0) {
        BackHistory(1);
        return;
    }
    const CNetHistory* chosen = nullptr;
    for (uint32_t i = 0; i < count && chosen == nullptr; ++i) {
        if (rows[i].isSelected()) {
            chosen = static_cast<const CNetHistory*>(rows[i].pGetData());
        }
    }
    if (chosen == nullptr) {
        return;
    }
    selected = const_cast<CNetHistory*>(chosen);
    const uint64_t id = ulReadNetWord64(chosen->pGetRecord()->pbyGet<SNetHistoryList::kSlot>());
    if (!bRequestGetUserHistoryDetail(id, 1)) {
        SetOnlineError(ONLINE_ERROR_MES_REQUEST);
        return;
    }
    const _SOnlineHistory result = _SOnlineHistory::Make(ONLINE_SCENE_HISTORY_RESULT, chosen->GetUserId());
    SetNextHistory(&result);
}

void COnlineMainManager::ShowNetUserCardList()
{
    const SceNpId player{pGetCurrentHistory()->uiGetNpId()};
    if (!bRequestGetUserCard(player, 1)) {
        SetOnlineError(ONLINE_ERROR_MES_REQUEST);
        return;
    }
    static CSelData s_aRows[kCardMax];
    uint32_t count = 0;
    (void)bOwnedCardRows(s_aRows, &count);
    CListCtrl list;
    (void)nOpenList(list, kCardCaption, kListDataNetUserCard, s_aRows, count, 0, LBMODE_JUMP,
                    SParamNetUserCard::pGetTabSet(SParamNetUserCard::kTabSetFour), kListCancel, pGetAllocator());
}

void COnlineMainManager::ShowNetSecretPlanList()
{
    const CNetUserHisakuElement* owned = g_GameData.cGetNetUserHisakuElement();
    // The request fails when the player owns no plan yet, the plan table then loaded empty: that is
    // an empty list, not a lost connection.
    if (!bRequestGetUserSecretPlan(1) && owned->nGetCount() > 0) {
        SetOnlineError(ONLINE_ERROR_MES_REQUEST);
        return;
    }
    CSelData rows[kPlanMax];
    uint32_t count = 0;
    CHisakuElement* plans = g_GameData.cGetHisakuElement();
    for (int32_t i = 0; i < owned->nGetCount() && count < kPlanMax; ++i) {
        const CNetUserHisaku* record = pcValid(owned->pcGetNetUserHisaku(static_cast<ENetUserHisaku>(i)));
        if (record == nullptr) {
            continue;
        }
        CHisaku* plan = pcBound(plans->pcGetHisaku(record->eGetHisaku()));
        if (plan != nullptr && plan->eGetType() == HISAKU_TYPE_BATTLE) {
            rows[count++] = CSelData(plan);
        }
    }
    (void)sort_func::bParamSort(rows, count, &SParamHisaku::GetListParam, kPlanSortColumn, kPlanSortOrder);
    CListCtrl list;
    (void)nOpenList(list, kPlanCaption, kListDataHisaku, rows, count, 0, LBMODE_VIEW,
                    SParamHisaku::pGetTabSet(SParamHisaku::kTabSetOnline), kListCancel, pGetAllocator());
}

bool COnlineMainManager::bShowNetUserDeleteCard()
{
    if (!bRequestGetUserCard(OwnId(), 1)) {
        SetOnlineError(ONLINE_ERROR_MES_REQUEST);
        return false;
    }
    static CSelData s_aRows[kCardMax];
    const CNetUserCard* chosen = nullptr;
    while (chosen == nullptr) {
        uint32_t count = 0;
        if (!bOwnedCardRows(s_aRows, &count)) {
            return false;
        }
        SetEnableDialog(1);
        // The user-card selection list, through the list control (whose run answers a headless game's
        // lists too).
        CListCtrl list;
        const int32_t answer = nOpenList(list, kCardCaption, kListDataNetUserCard, s_aRows, count, 1, LBMODE_NORMAL,
                                         SParamNetUserCard::pGetTabSet(SParamNetUserCard::kTabSetFour), kDeleteCancel,
                                         pGetAllocator());
        SetEnableDialog(0);
        if (answer >= 0 && static_cast<uint32_t>(answer) < count) {
            const auto* card = static_cast<const CNetUserCard*>(s_aRows[answer].pGetData());
            CMsgArgs args(kDeleteCardMessage);
            args.SetStr(0, card->strGetCardName());
            if (bYesNoNarration(CreateMessage(args), nullptr)) {
                chosen = card;
            }
        } else if (bYesNoNarration(CreateMessage(CMsgArgs(kGiveUpNewCardMessage)), nullptr)) {
            return false;
        }
    }
    _SNetSend8Data request{};
    request.aullId[0] = chosen->ulGetUserCardID();
    request.nCount = 1;
    if (!bRequestRemoveUserCard(request, 1)) {
        SetOnlineError(ONLINE_ERROR_MES_REQUEST);
    }
    return true;
}

bool COnlineMainManager::bDoSceneMatchMenu()
{
    // Back to the menu after a battle or a matching, the menu's own music; else the menus'.
    const bool back = m_eStartType == ONLINE_SCENE_START_BACK;
    online_sound::ChangeBgm(back ? online_sound::kBgmMatchMenu : online_sound::kBgmMenu);
    if ((back && !bRequestGetUserData(1)) || !bRequestGetMatchMenu(1)) {
        SetOnlineError(ONLINE_ERROR_MES_REQUEST);
        return false;
    }
    COnlineMatchMenu menu;
    menu.Initialize(this, pGetCurrentHistory(), pGetAllocator());
    m_pCurrentScene = &menu;
    menu.DoModal();
    m_pCurrentScene = nullptr;
    EONLINE_MODE_RESULT result = ONLINE_MODE_RESULT_LEAVE;
    switch (menu.nGetResult()) {
    case COnlineMatchMenu::kResultOfficial:
        result = ONLINE_MODE_RESULT_BATTLE;
        break;
    case COnlineMatchMenu::kResultMimic:
        result = ONLINE_MODE_RESULT_MIMIC_0;
        break;
    case COnlineMatchMenu::kResultMimicGain:
        result = ONLINE_MODE_RESULT_MIMIC_1;
        break;
    default:
        menu.Destroy();
        return true;
    }
    const _SOnlineHistory exit = _SOnlineHistory::Make(ONLINE_SCENE_EXIT);
    SetNextHistory(&exit);
    m_eModeResult = result;
    menu.Destroy();
    return true;
}

bool COnlineMainManager::bDoSceneChangeBrave()
{
    online_sound::ChangeBgm(online_sound::kBgmResult);
    SOnlineChangeBraveInitParam param{};
    (void)bMakeChangeBraveParam(param);
    COnlineChangeBrave scene;
    scene.Initialize(this, pGetCurrentHistory(), pGetAllocator());
    scene.SetInitParam(param);
    m_pCurrentScene = &scene;
    scene.DoModal();
    m_pCurrentScene = nullptr;
    const _SOnlineHistory next = _SOnlineHistory::Make(ONLINE_SCENE_GET_CARD);
    SetHistory(&next);
    scene.Destroy();
    return true;
}

bool COnlineMainManager::bMakeAfterBattleParam(_SOnlineAfterBattleDlgParam& param)
{
    param = _SOnlineAfterBattleDlgParam{};
    // Without the battle's entry there is nothing to show: a failure, which ends the mode.
    if (m_pAfterBattle == nullptr) {
        return false;
    }
    return battle_result_params::bFromEntry(*m_pAfterBattle, OwnId(), param);
}

bool COnlineMainManager::bMakeAfterBattleParamInHistory(_SOnlineAfterBattleDlgParam& param)
{
    param = _SOnlineAfterBattleDlgParam{};
    const CNetWorkData* work = g_QuorNet.pGetWorkData();
    if (work == nullptr) {
        return false;
    }
    return battle_result_params::bFromHistoryDetail(const_cast<CNetWorkData*>(work)->rGetHistoryDetail(), OwnId(),
                                                    param);
}

bool COnlineMainManager::bMakeChangeBraveParam(SOnlineChangeBraveInitParam& param)
{
    CNetWorkData* work = g_QuorNet.pGetWorkData();
    return work != nullptr && battle_result_params::bFromEndMatch(work->rGetEndUserMatchResult(), param);
}
