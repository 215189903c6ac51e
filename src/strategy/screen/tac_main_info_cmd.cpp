// The strategy screen base's information commands for one city (its officers, the foreign force staying
// in it, its battle field, the plans its force can carry out, its city technology), the secret-plan
// state of all cities, the display settings, research for the current city and a plain turn end.
#include <cstdint>

#include "battle/ui/btl_field_confirm.h"
#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/force.h"
#include "params/param_foreigner_force.h"
#include "params/param_hisaku.h"
#include "params/param_person.h"
#include "rules/city_util.h"
#include "rules/quorfunc.h"
#include "rules/realm_lookup.h"
#include "rules/sort_func.h"
#include "shell/game_system.h"
#include "strategy/commands/strategy_kenkyuu_cmd_ctrl.h"
#include "strategy/commands/strategy_middle_map_ctrl.h"
#include "strategy/screen/info_win.h"
#include "strategy/screen/strategy_cmd_ctrls.h"
#include "strategy/screen/tac_kinou_win.h"
#include "strategy/screen/tac_main_base.h"
#include "ui/framework/window_system.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/list_manager.h"
#include "ui/lists/sel_data.h"

namespace {

constexpr E_DLGCAPTION kCaptionOfficers = static_cast<E_DLGCAPTION>(31);
constexpr E_DLGCAPTION kCaptionForeigner = static_cast<E_DLGCAPTION>(145);
constexpr E_DLGCAPTION kCaptionPlans = static_cast<E_DLGCAPTION>(36);
constexpr E_DLGCAPTION kCaptionPlanState = static_cast<E_DLGCAPTION>(25);
// BushouJouhouSubCmd walks the stayer types 0 to 2; people held under a higher ESTAYERSTYPE value
// do not reach the officer list.
constexpr int32_t kStayerListNum = 3;
// Size of the officer array on the stack. The gathering loop stops at this count, so surplus
// officers are left out of the list instead of being written past its end.
constexpr int32_t kOfficerMax = 1500;
constexpr uint32_t kPlanStateFlags = 0x80000;
constexpr uint32_t kFieldSubWinId = 4096;
constexpr uint32_t kFieldSubWinPriority = 0x58000;
constexpr int32_t kInfoConfigMode = 1;

// Runs the lookup through pcValid so that the commands below need a single null test for a city
// they cannot show.
CCity* pcInfoCity(ECity c) { return pcValid(cGetCityElement()->pcGetCity(c)); }

// Opens rows as a list of kind under caption over parent.
void OpenInfoList(E_LISTTYPE type, EDataKind kind, E_DLGCAPTION caption, CSelData* rows, uint32_t count, CView* parent,
                  ovra::IMemoryAllocator* allocator, ovra::CMemoryAllocator* work, LIST_TAB_PARAM* tabs = nullptr)
{
    // The caption is registered around the list and must be removed with the same value. The list
    // is a local object and callers release their rows as soon as this returns, so rows must stay
    // alive until nOpen is done.
    CListManager::AddCaption(caption);
    CListCtrl list;
    list.nOpen(type, kind, rows, count, 0, 1, LBMODE_VIEW, parent, tabs, 0, CANCEL_CLOSE, allocator, work, 0, 0,
               nullptr, 0);
    CListManager::RemoveCaption(caption);
}

}  // namespace

void CTacMainBase::CityTechJouhouSubCmd(ECity city)
{
    // Each command here that changes the panels this way puts them back with five ones on its way
    // out. An early return therefore has to come before this call.
    SetUIVisible(0, 0, 0, 1, 0);
    ShowCityTech(city, m_pAllocator);
    SetUIVisible(1, 1, 1, 1, 1);
}

void CTacMainBase::BushouJouhouSubCmd(ECity city)
{
    const CCity* record = pcInfoCity(city);
    if (record == nullptr || m_pAllocator == nullptr) {
        return;
    }
    SetUIVisible(0, 0, 0, 1, 0);
    // Each of the first three stayer lists sorted on its own, the groups joined.
    EPerson officers[kOfficerMax];
    int32_t count = 0;
    for (int32_t type = 0; type < kStayerListNum; ++type) {
        const CCity::ESTAYERSTYPE list = static_cast<CCity::ESTAYERSTYPE>(type);
        // Start of this type's group in the joined array. With 4 officers of type 0 and 3 of type
        // 1, the second pass has first = 4 and count = 7, so the sort touches entries 4 to 6 and
        // leaves the first group in place.
        const int32_t first = count;
        for (int32_t i = 0; i < record->nGetStayerNum(list) && count < kOfficerMax; ++i) {
            // An empty slot is skipped without advancing count, which keeps the array dense for
            // the sort and the rows.
            if (const CPerson* person = record->pcGetStayer(list, i)) {
                officers[count++] = person->eGetNumber();
            }
        }
        // Key 54 decides first, with its ascending flag at 0; officers equal on it fall back to
        // the name, with the flag at 1.
        const E_PERSONSORT keys[2] = {static_cast<E_PERSONSORT>(54), PERSONSORT_NAME};
        const int32_t ascending[2] = {0, 1};
        sort_func::bPersonSort(officers + first, static_cast<uint32_t>(count - first), keys, ascending, 2,
                               static_cast<EPerson>(-1), nullptr, nullptr);
    }
    // At least one row is requested, so a city without officers still gets a block and opens an
    // empty list instead of being taken for a failed allocation.
    auto* rows = static_cast<CSelData*>(
        m_pAllocator->Alloc(sizeof(CSelData) * static_cast<uint32_t>(count > 0 ? count : 1),
                            ovra::MakeAllocInfo(ovra::kAllocTagGame)));
    // When the allocation fails the list is skipped, but control still reaches the call that
    // restores the panels.
    if (rows != nullptr) {
        for (int32_t i = 0; i < count; ++i) {
            new (&rows[i]) CSelData(cGetPersonElement()->pcGetPerson(officers[i]), true);
        }
        OpenInfoList(LISTTYPE_NORMAL, kListDataPerson, kCaptionOfficers, rows, static_cast<uint32_t>(count), this,
                     m_pAllocator, &m_cWorkHeap, SParamPerson::pUseRelatedTab(SParamPerson::kRelatedTabCityOfficers));
        m_pAllocator->Free(rows);
    }
    SetUIVisible(1, 1, 1, 1, 1);
}

void CTacMainBase::ForeignerJouhouSubCmd(ECity city)
{
    const CCity* record = pcInfoCity(city);
    // Null stands both for an invalid city and for a city with no foreign force; either way the
    // list is skipped and the panels are restored.
    CForeignerForce* foreign = record != nullptr ? record->pcGetStayForeignerForce() : nullptr;
    SetUIVisible(0, 0, 0, 1, 0);
    if (foreign != nullptr) {
        // pcForce is static and shared between openings, so it is set to the player's force before
        // the list opens.
        SParamForeignerForce::pcForce = quorfunc::pGetUserForce();
        CSelData row(foreign, true);
        OpenInfoList(LISTTYPE_DETAIL, kListDataForeignerForce, kCaptionForeigner, &row, 1, this, m_pAllocator,
                     &m_cWorkHeap, SParamForeignerForce::pGetTabSet(SParamForeignerForce::kTabSetState));
    }
    SetUIVisible(1, 1, 1, 1, 1);
}

void CTacMainBase::BattleFieldJouhouSubCmd(ECity city)
{
    CCity* record = pcInfoCity(city);
    if (record == nullptr) {
        return;
    }
    SetUIVisible(0, 0, 0, 1, 0);
    // A second stage of -1 means there is one field to show, and the plain confirmation takes it.
    // With a second stage present the sub window is used, which receives the whole city record.
    if (record->nGetStage2() == -1) {
        bDoBtlFieldConfirm(record->nGetStage(), record->IsPlayers() ? 0 : 1, &m_cWorkHeap,
                           city_util::bIsRecievedHeihoujinKanpa(record) ? 1 : 0);
        DrawAll();
        UpdateUI();
    } else {
        // The focus is remembered before the modal window runs and handed back afterwards, so that
        // input returns to the view that had it.
        CView* focus = g_WindowSystem.pGetFocusView();
        SInfoWinParam param;
        param.pAllocator = m_pAllocator;
        param.pAllocator2 = &m_cWorkHeap;
        param.uiId = kFieldSubWinId;
        param.uiPriority = kFieldSubWinPriority;
        CInfoSubWin_BtlFieldConfirm sub;
        sub.Initialize(param, record);
        sub.SetScreen(this);
        sub.DoModal();
        g_WindowSystem.SetFocusView(focus, 0);
    }
    SetUIVisible(1, 1, 1, 1, 1);
}

void CTacMainBase::ForceHisakuJouhouSubCmd(ECity city)
{
    const CCity* record = pcInfoCity(city);
    const CForce* force = record != nullptr ? realm_lookup::pcValidForce(record->eGetForce()) : nullptr;
    if (force == nullptr) {
        return;
    }
    SetUIVisible(0, 0, 0, 1, 0);
    // The force is passed to nothing else in this method, so this call is what ties the plan list
    // to it. It has to run before the rows are sorted and shown.
    FillInfoPlanRows(force);
    CSelData rows[SParamHisaku::kPlanNum];
    uint32_t count = 0;
    // Tries each plan number and skips invalid records. count grows at most once per pass, so it
    // cannot exceed the size of rows.
    for (int32_t h = 0; h < SParamHisaku::kPlanNum; ++h) {
        if (CHisaku* plan = pcValid(cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(h)))) {
            rows[count++] = CSelData(plan, true);
        }
    }
    sort_func::bParamSort(rows, count, &SParamHisaku::GetListParam, 0, 1);
    OpenInfoList(LISTTYPE_NORMAL, kListDataHisaku, kCaptionPlans, rows, count, this, m_pAllocator, &m_cWorkHeap,
                 SParamHisaku::pGetTabSet(SParamHisaku::kTabSetInfo));
    SetUIVisible(1, 1, 1, 1, 1);
}

void CTacMainBase::HisakuJoutaiSubCmd()
{
    SetUIVisible(0, 0, 0, 1, 0);
    CSelData rows[kCityNum];
    // One row per city, each reset to null data. The array is lent to the map control through
    // pRows and must outlive DoCommand.
    for (CSelData& row : rows) {
        row = CSelData(nullptr, true);
    }
    SStrategyMiddleMapParam param;
    param.nPriority = static_cast<int32_t>(kPlanStateFlags);
    param.eMode = MIDDLEMAP_HISAKU_SITUATION;
    param.pRows = rows;
    param.nRowNum = kCityNum;
    param.eSelMode = LBMODE_JUMP;
    CListManager::AddCaption(kCaptionPlanState);
    CStrategyMiddleMapCtrl::DoCommand(m_pAllocator, &m_cWorkHeap, this, param);
    CListManager::RemoveCaption(kCaptionPlanState);
    SetUIVisible(1, 1, 1, 1, 1);
}

int32_t CTacMainBase::DispSetting()
{
    // The display settings open over the screen without hiding it.
    tac_kinou::RunConfig(m_pAllocator, kInfoConfigMode, nullptr);
    return 0;
}

void CTacMainBase::KenkyuuSubCmd()
{
    CCity* city = pcInfoCity(m_eCity);
    // A refusal leaves before anything is drawn and without moving the focus.
    if (city == nullptr || rGetKenkyuuCmdCtrl().IsDoCommand(city, 0) == 0) {
        return;
    }
    CStrategyKenkyuuCmdCtrl::DoCommand(m_pAllocator, m_eCity);
    DrawAll();
    UpdateUI();
    FocusMainCommand();
}

void CTacMainBase::Shinkou()
{
    // The turn state is tested first, so the player is not asked to confirm while it is nonzero.
    if (pGetGame()->byGetTurnState() != 0 || !bShinkouConfirm()) {
        return;
    }
    SetUIVisible(1, 1, 0, 0, 0);
    // m_bProceedTurn records that the screen is left to advance the turn. Once m_bLeave is set,
    // EventHandle ignores further events and TakeInput stops calling the input source.
    m_bProceedTurn = 1;
    m_bLeave = 1;
}
