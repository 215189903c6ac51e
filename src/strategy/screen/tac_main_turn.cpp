// The strategy screen's turn controls: the turn-end question that names the district's idle cities, the
// functions menu and what its result asks of the turn loop, the player taking a force back from the
// no-player mode, and the information window.
#include <cstdint>

#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/house.h"
#include "params/param_force.h"
#include "rules/quorfunc.h"
#include "rules/realm_lookup.h"
#include "rules/sort_func.h"
#include "shell/game_system.h"
#include "shell/zero_nin_mode.h"
#include "sound/sound_manager.h"
#include "strategy/screen/info_win.h"
#include "strategy/screen/tac_demo_play.h"
#include "strategy/screen/tac_kinou_win.h"
#include "strategy/screen/tac_main_base.h"
#include "strategy/turn/tacs_bgm.h"
#include "text/msg_args.h"
#include "text/one_narration_view_manager.h"
#include "text/yes_no_narration.h"
#include "ui/framework/window_system.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/list_manager.h"
#include "ui/lists/sel_data.h"
#include "ui/widgets/mouse_cursor_manager.h"

namespace {

constexpr int32_t kMsgNoIdle = 10283;
constexpr int32_t kMsgOneIdle = 10282;
constexpr int32_t kMsgIdle = 10281;
constexpr int32_t kMsgStopZeroNin = 5034;
constexpr int32_t kMsgTakeForce = 5035;
constexpr int32_t kForceNum = 40;
// The forces are offered by fame, the highest first.
constexpr int32_t kForceSortColumn = 46;
constexpr EDataKind kForceListKind = static_cast<EDataKind>(43);
constexpr E_DLGCAPTION kForceListCaption = static_cast<E_DLGCAPTION>(80);
// The force list's window stands at this display priority.
constexpr uint32_t kForceListPriority = 6145;
constexpr CREGION kPointerRange(240, 60, 900, 600);

void PlayTurnSE(int32_t id) { sndmgrPlaySE(static_cast<eSE_ID>(id), false, static_cast<eSE_CANCEL_TYPE>(3)); }

// Whether one of the city's officers who can take an order has no action unit.
bool bHasIdleOfficer(CCity* city)
{
    EPerson officers[1500];
    int32_t count = 0;
    quorfunc::GetEnableOrderPersonArray(city, officers, count, 0, 0, 0);
    for (int32_t i = 0; i < count && i < 1500; ++i) {
        const CPerson* person = realm_lookup::pcValidPerson(officers[i]);
        if (person != nullptr && person->pGetLocationActionUnit() == nullptr) {
            return true;
        }
    }
    return false;
}

// Whether one of the city's finished buildings (not of facility kinds 3, 5, 6) has no work.
bool bHasIdleHouse(const CCity* city)
{
    for (int32_t k = 0; k < CCity::kHouseSlotMax; ++k) {
        const CHouse* house = city->pcGetHouseSlot(k);
        if (house == nullptr || house->IsAkichi() || house->nGetStatus() == 0) {
            continue;
        }
        const EHouseDesignKind kind = house->eGetKind();
        if (kind == HOUSE_DESIGN_KIND_KOUBOU || kind == HOUSE_DESIGN_KIND_GAKUSHA || kind == HOUSE_DESIGN_KIND_TANSAKU) {
            continue;
        }
        if (house->eGetWorkActionUnit() == -1) {
            return true;
        }
    }
    return false;
}

}  // namespace

// ---- the turn-end question ----

bool CTacMainBase::bShinkouConfirm()
{
    // 1. The player's force, its ruler, his city and its district.
    const CForce* force = quorfunc::pGetUserForce();
    const CPerson* ruler = force != nullptr ? realm_lookup::pcValidPerson(force->eGetSovereign()) : nullptr;
    CCity* rulerCity = ruler != nullptr ? pcValid(cGetCityElement()->pcGetCity(ruler->eGetLocationCity())) : nullptr;
    const CDistrict* district = rulerCity != nullptr ? realm_lookup::pcValidDistrict(rulerCity->eGetDistrict()) : nullptr;
    if (district == nullptr) {
        return true;
    }
    // 2. The city buttons off, the pointer released.
    const int32_t cityButtons = EnableCityButtons(0);
    CMouseCursorManager* cursor = pGetMouseCursorManager();
    const bool pointer = cursor != nullptr && cursor->isShown();
    const CNPOINT pointerPos = pointer ? cursor->ptGetCursorPos() : CNPOINT(0, 0);
    if (pointer) {
        cursor->ReleaseMouseCursor();
    }
    PlayTurnSE(1);
    // 3. The idle cities of the district; the ruler's city named first when it is one.
    int32_t idle = 0;
    CCity* named = nullptr;
    for (int32_t i = 0; i < district->nGetManagingCityNum(); ++i) {
        CCity* city = district->pcGetManagingCity(i);
        if (city == nullptr || !bHasIdleOfficer(city) || !bHasIdleHouse(city)) {
            continue;
        }
        ++idle;
        if (city == rulerCity || (named != rulerCity && (named == nullptr || city->eGetNumber() < named->eGetNumber()))) {
            named = city;
        }
    }
    // 4. The question.
    CMsgArgs args(static_cast<uint32_t>(idle == 0 ? kMsgNoIdle : (idle == 1 ? kMsgOneIdle : kMsgIdle)));
    args.SetBase(0, idle == 0 ? rulerCity : named);
    if (idle >= 2) {
        args.SetNum(0, idle);
    }
    const bool yes = bYesNoNarration(CreateMessage(args), nullptr);
    // 5. Buttons and pointer back.
    EnableCityButtons(cityButtons);
    if (pointer && cursor != nullptr && !cursor->isShown()) {
        cursor->InitializeMouseCursor(&pointerPos, &kPointerRange);
    }
    return yes;
}

// ---- the functions menu ----

void CTacMainBase::FunctionsSubCmd()
{
    // 1. The panels by the player's state, the pointer off.
    const int32_t u = !isZeroNinMode() && m_bActive != 0 && m_bUserTurn != 0 ? 1 : 0;
    SetUIVisible(u, u, 0, 1, 0);
    SetEnableMouseCursorAndNoStickEmulate(0);
    // 2. The menu.
    STacKinouWinParam param;
    param.pAllocator = m_pAllocator;
    param.pWorkAllocator = &m_cWorkHeap;
    param.uiId = 0x1000;
    param.uiPriority = 0x50000;
    param.pOwner = this;
    param.bOwnerActive = m_bActive;
    CTacKinouWin menu;
    menu.Initialize(param);
    PlayTurnSE(3);
    const int32_t result = menu.DoModal();
    // 3. Its result.
    ReflectFunctionsResult(result);
    // 4. The screen afterwards.
    if (m_bLeave != 0) {
        SetUIVisible(0, 0, 0, 0, 0);
        if (COneNarrationViewManager* bar = pGetOneNarrationViewManager(); bar != nullptr && bar->isInManager()) {
            bar->bRemoveFromManager();
        }
        g_WindowSystem.SetFocusView(this, 0);
    } else if (isZeroNinMode() || m_bActive == 0 || m_bUserTurn == 0) {
        const int32_t v = pGetGame()->nGetGameEndState() == 0 ? 1 : 0;
        SetUIVisible(0, 0, v, v, v);
        g_WindowSystem.SetFocusView(this, 0);
    } else {
        ReflectMode();
        DrawCityInfo(static_cast<ECity>(-1));
    }
}

void CTacMainBase::ReflectFunctionsResult(int32_t result)
{
    switch (result) {
    case CTacKinouWin::RET_LOAD:
        sndmgrStopBGM();
        pGetGame()->GameLoad(0);
        g_GameData.Initialize();
        m_bProceedTurn = 1;
        m_bLeave = 1;
        SetZeroNinMode(false);
        break;
    case CTacKinouWin::RET_START_MENU:
        pGetGame()->GameOver(0);
        m_bProceedTurn = 1;
        m_bLeave = 1;
        SetZeroNinMode(false);
        break;
    case CTacKinouWin::RET_DEMO_PLAY:
        // The realm's part of the hand-over is the one the headless runs make too.
        if (bTacHandGameToComputer()) {
            UpdateUI();
            m_bProceedTurn = 1;
            m_bLeave = 1;
            ChangeMainBGM();
        }
        break;
    case CTacKinouWin::RET_TRAINING_BASIC:
    case CTacKinouWin::RET_TRAINING_ADVANCE:
    case CTacKinouWin::RET_TRAINING_MASTER:
        m_eRequestCity = m_eCity;
        m_nSystemRequest = result - CTacKinouWin::RET_TRAINING_BASIC;
        m_bSystemRequest = 1;
        m_bLeave = 1;
        break;
    default:
        break;
    }
}

// ---- leaving the no-player mode ----

void CTacMainBase::FunctionStopZeroNin()
{
    // 1. The question, asked outside the mode.
    SetZeroNinMode(false);
    if (!bYesNoNarration(CreateMessage(CMsgArgs(kMsgStopZeroNin)), nullptr)) {
        SetZeroNinMode(true);
        return;
    }
    static CListCtrl s_ForceList;
    static bool s_bListOpened = false;
    for (;;) {
        // 2. The valid forces, sorted, in a force list.
        CSelData rows[kForceNum];
        uint32_t count = 0;
        for (int32_t f = 0; f < kForceNum; ++f) {
            if (CForce* force = realm_lookup::pcValidForce(static_cast<EForce>(f))) {
                rows[count++] = CSelData(force, true);
            }
        }
        if (count == 0) {
            SetZeroNinMode(true);
            return;
        }
        sort_func::bParamSort(rows, count, &SParamForce::GetListParam, kForceSortColumn, 0);
        SParamForce::CreateForceHisakuData(0);
        const E_LISTTYPE type = s_bListOpened ? s_ForceList.eGetLastListType() : LISTTYPE_MIDDLEMAP;
        s_bListOpened = true;
        // The force kind's standard tabs, which the map names for its switch to the list.
        LIST_TAB_PARAM* tabs = nullptr;
        CListCtrl::SetTabParam(kForceListKind, &tabs, kForceListKind);
        CListManager::AddCaption(kForceListCaption);
        // The player may switch between the map and the list; the map shows no city balloon.
        s_ForceList.SetFlag(CListCtrl::FLAG_KIRIKAE, 1);
        CListManager::SetMiddleMapTarget(reinterpret_cast<void*>(1), kMiddleMapTargetNoBalloon);
        s_ForceList.nOpen(type, kForceListKind, rows, count, 1, 1, LBMODE_NORMAL, this, tabs, kForceListPriority, CANCEL_CLOSE,
                          m_pAllocator, &m_cWorkHeap, 0, 0, nullptr, 0);
        CListManager::SetMiddleMapTarget(nullptr, CListManager::eGetMiddleMapTargetKind());
        CListManager::RemoveCaption(kForceListCaption);
        // 3. The chosen force loses its player flag until it is confirmed.
        CForce* chosen = nullptr;
        for (uint32_t i = 0; i < count; ++i) {
            if (rows[i].isSelected()) {
                chosen = static_cast<CForce*>(rows[i].pGetData());
                chosen->SetPlayers(false);
            }
        }
        if (chosen == nullptr) {
            SetZeroNinMode(true);
            return;
        }
        // 4. The confirmation.
        CMsgArgs args(kMsgTakeForce);
        args.SetBase(0, chosen);
        if (bYesNoNarration(CreateMessage(args), nullptr)) {
            chosen->SetPlayers(true);
            SetZeroNinMode(false);
            ChangeMainBGM();
            return;
        }
    }
}

// ---- the information window ----

void CTacMainBase::JouhouSubCmd()
{
    SetUIVisible(0, 0, 0, 1, 0);
    SetEnableMouseCursorAndNoStickEmulate(0);
    const bool playing = !isZeroNinMode() && m_bActive != 0 && m_bUserTurn != 0;
    SInfoWinParam param;
    param.pAllocator = m_pAllocator;
    param.pAllocator2 = &m_cWorkHeap;
    param.uiId = 0x1000;
    param.uiPriority = 0x58000;
    CInfoWin window;
    window.Initialize(param);
    window.SetCity(quorfunc::eGetUserSovereignCity());
    window.SetTargetCity(playing ? m_eCity : static_cast<ECity>(-1));
    window.SetScreen(this);
    window.DoModal();
    if (!isZeroNinMode() && m_bActive != 0 && m_bUserTurn != 0) {
        ReflectMode();
        DrawCityInfo(static_cast<ECity>(-1));
    } else {
        SetUIVisible(0, 0, 1, 1, 1);
        g_WindowSystem.SetFocusView(this, 0);
    }
}
