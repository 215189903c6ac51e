// The city view's commands and input: the command modes with their windows (assignment, construction,
// house selection), the sub-command buttons over a house, pointer and pad input, the city switch by
// L1, R1, the city list and the picker, and the worker balloon.
#include "strategy/screen/tac_domain_city.h"

#include <string>

#include "battle/field/btl_obj_manager.h"
#include "gamedata/action_unit.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/city_tech.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/house_design.h"
#include "gamedata/record_table.h"
#include "gamedata/technology.h"
#include "rules/cmd_ctrl_util.h"
#include "rules/quorfunc.h"
#include "rules/realm_lookup.h"
#include "shell/zero_nin_mode.h"
#include "sound/sound_manager.h"
#include "strategy/commands/strategy_haizoku_cmd_ctrl.h"
#include "strategy/commands/strategy_haizoku_seizou_cmd_ctrl.h"
#include "strategy/commands/strategy_haizoku_zinzai_cmd_ctrl.h"
#include "strategy/commands/strategy_kenkyuu_cmd_ctrl.h"
#include "strategy/commands/strategy_kensetsu_cmd_ctrl.h"
#include "strategy/commands/strategy_zouchiku_cmd_ctrl.h"
#include "strategy/mapfx/citizen_manager.h"
#include "strategy/screen/city_select_map.h"
#include "strategy/screen/strategy_cmd_ctrls.h"
#include "strategy/screen/tac_haizoku_win.h"
#include "strategy/screen/tac_house_select_win.h"
#include "strategy/screen/tac_kensetsu_win.h"
#include "strategy/turn/tutorial_jogen.h"
#include "text/msg_args.h"
#include "text/one_narration_view_manager.h"
#include "text/yes_no_narration.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/system_manager.h"
#include "ui/framework/window_system.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/list_manager.h"
#include "ui/lists/sel_data.h"
#include "ui/panes/balloon_info.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/widget_alloc.h"
#include "shell/game_system.h"

namespace {

constexpr uint32_t kCityWindowPriority = 2158;
constexpr uint32_t kCityWindowKindHaizoku = 104;
// This kind serves both the assignment window and the construction window; only the house
// selection has its own.
constexpr uint32_t kCityWindowKindHouseSelect = 105;
constexpr int32_t kStopResearchMessage = 10268;
// The sub-command strip's part, whose height sets the worker balloon's drop below a house at the top.
constexpr int32_t kBalloonStripPart = 168;
// The construction's confirmations: the last technique institute, a lost research saving, a lost city
// technology, a replacement.
constexpr uint32_t kMsgLastGihoujo = 10491;
constexpr uint32_t kMsgShortenLoss = 10478;
constexpr uint32_t kMsgLoseCityTech = 5186;
constexpr uint32_t kMsgReplace = 10480;

constexpr EG1T kHaizokuGroup = static_cast<EG1T>(95);
// The command buttons of the base screen's ids.
constexpr int32_t kCmdCancel = 3;
constexpr int32_t kCmdHaizoku = 11;
constexpr int32_t kCmdKensetsu = 12;
constexpr int32_t kCmdZouchiku = 13;

void PlaySE(int32_t id) { sndmgrPlaySE(static_cast<eSE_ID>(id), false, static_cast<eSE_CANCEL_TYPE>(3)); }

CWindowSystem* pWindows() { return g_SystemManager.pGetWindowSystem(); }

// Moves the focus to one battle object and recolours the sprites at once, so the mark is seen
// immediately. EndCommand passes kNoFocus to remove it.
void SelectObject(int32_t object)
{
    if (g_pBtlObjManager != nullptr) {
        g_pBtlObjManager->SetFocus(0, object);
        g_pBtlObjManager->UpdateSpriteColor(nullptr);
    }
}

}  // namespace

// ---- helpers ----

int32_t CTacDomainCity::nPinSlotOfId(uint32_t id) const
{
    const uint32_t first = CMarkerPinManager::kPinIdFirst;
    const uint32_t count = static_cast<uint32_t>(m_cPins.nGetCount());
    // The lower bound is tested before the subtraction, since the numbers are unsigned. With 8
    // pins, first + 3 gives slot 3 and first + 8 gives -1.
    return id >= first && id < first + count ? static_cast<int32_t>(id - first) : -1;
}

int32_t CTacDomainCity::nSlotOf(const CHouse* house) const
{
    // Null is refused before the search, because empty slots hold null too and would match. A
    // result of -1 therefore means no house, or one this view does not show.
    for (int32_t slot = 0; house != nullptr && slot < kSlotMax; ++slot) {
        if (m_apHouse[slot] == house) {
            return slot;
        }
    }
    return -1;
}

bool CTacDomainCity::isPadDisabled() const
{
    return m_pAllocator == nullptr || m_bCitySwitch != 0 || isZeroNinMode() || isActive() == 0 || m_bPadLock != 0;
}

int32_t CTacDomainCity::nPointerSlot(const CNPOINT& point) const
{
    // A focused pin wins over the point, which is then ignored. Otherwise the objects under the
    // point are tested. The slot is not checked against m_nSlotNum here, so callers do that before
    // using it as an index.
    if (m_cPins.nGetFocusSlot() != -1) {
        return m_cPins.nGetFocusSlot();
    }
    if (g_pBtlObjManager == nullptr || m_pBaseSurface == nullptr) {
        return -1;
    }
    const int32_t object = g_pBtlObjManager->HitTestAll(point.x, point.y);
    return object >= 0 ? uiObjToHouseID(static_cast<uint32_t>(object)) : -1;
}

void CTacDomainCity::ptGetSubCmdPos(int32_t slot, CNPOINT& point) const
{
    const CNPOINT pin = m_cPins.ptGetPinPos(slot);
    const CWindowSystem* windows = pWindows();
    CNPOINT cursor = windows != nullptr ? windows->ptGetMousePos() : CNPOINT(0, 0);
    // A position of (0, 0) or a negative x counts as no cursor. The last point recorded by the
    // view's own moves or by a pin event is used instead.
    if ((cursor.x == 0 && cursor.y == 0) || cursor.x < 0) {
        cursor = m_ptPointer;
    }
    // No pointer where the pin was reached by the pad: the pin's middle stands in for it, so that the
    // buttons come up at their house and not at the display's left edge.
    if (cursor.x == 0 && cursor.y == 0) {
        cursor = CNPOINT(pin.x + CMarkerPinManager::kFrameWidth / 2, pin.y);
    }
    const int32_t width = windows != nullptr && windows->nGetScreenWidth() > 0 ? windows->nGetScreenWidth() : 1280;
    // The side of the screen decides the shift. At a width of 1280, a pin at x 300, y 200 with the
    // cursor at x 320 gives (257, 174); a pin at x 900 with the cursor at x 920 gives x 792.
    point = CNPOINT(cursor.x - (pin.x < width / 2 ? 63 : 128), pin.y - 26);
}

void CTacDomainCity::ShowSubCmdFor(int32_t slot)
{
    if (m_nMode != CMD_NONE || slot < 0 || slot >= kSlotMax || m_apHouse[slot] == nullptr) {
        return;
    }
    const CCity* city = pcCity();
    // The house whose buttons are already up is skipped, so they stay where they first appeared
    // and do not follow each pointer move. Only a city in the user's districts gets buttons.
    if (city == nullptr || !city->IsUserDistricts() || m_apHouse[slot] == m_pSubCmdHouse) {
        return;
    }
    m_pSubCmdHouse = m_apHouse[slot];
    CNPOINT point;
    ptGetSubCmdPos(slot, point);
    ShowSubCmdBtn(0, &point, 0);
    SetupHaizokuSubBtn(m_apHouse[slot], &point);
}

void CTacDomainCity::HideSubCmdBtn()
{
    // The remembered house has to be forgotten with the buttons, or ShowSubCmdFor would take them
    // as still up and refuse to bring them back over the same house.
    m_pSubCmdHouse = nullptr;
    CTacMainBase::HideSubCmdBtn();
}

void CTacDomainCity::RequestCitySwitch(ECity city)
{
    // Only one switch can be pending. Once the flag is set, further requests, the pad and
    // EventHandle are all blocked. The city shown is not changed here; the choice is recorded and
    // posted as a request.
    if (m_bCitySwitch != 0 || city < 0 || city >= kCityNum || city == m_eCity) {
        return;
    }
    m_bCitySwitch = 1;
    m_eSwitchCity = city;
    SRequest request;
    request.eRequestCity = city;
    PostRequest(request);
}

// ---- events ----

void CTacDomainCity::CancelCommand()
{
    // In the two command modes only the window's state is cleared; the window itself is closed by
    // LeaveHaizokuCmd or LeaveKensetsuCmd. In the other modes a cancel does no more than hide the
    // sub-command buttons.
    if (m_nMode == CMD_HAIZOKU) {
        PlaySE(3);
        if (m_pHaizokuWin != nullptr) {
            m_pHaizokuWin->ClearOpenAndChanged();
        }
    } else if (m_nMode == CMD_KENSETSU) {
        PlaySE(3);
        if (m_pKensetsuWin != nullptr) {
            m_pKensetsuWin->ClearResult();
        }
    } else if (IsShowSubCmdBtn() != 0) {
        HideSubCmdBtn();
    }
}

void CTacDomainCity::EventHandle(SEventRecord& record)
{
    // 1. Nothing while a switch is asked; the base; only while active.
    if (m_bCitySwitch != 0) {
        return;
    }
    CTacMainBase::EventHandle(record);
    // Asked after the base has handled the record, so a change of the active state made there
    // already counts for the steps below.
    if (isActive() == 0) {
        return;
    }
    // 2. A pin of a house the view has.
    const int32_t slot = nPinSlotOfId(record.uiId);
    if (slot != -1) {
        // A pin takes the pointer from the view, so the view's own moves never saw where a touch on it
        // fell: the pin's focus and push say it (a tap's point), or say none (the pad).
        if (record.nType == SEventRecord::kTypePush || record.nType == SEventRecord::kTypeFocus) {
            m_ptPointer = CNPOINT(record.rgRegion.x, record.rgRegion.y);
        }
        if (record.nType == SEventRecord::kTypePush) {
            // The push is passed on as a release of the left button that carries the pin's id.
            // OnMouseLeftUp recognises the id and acts although no press was captured.
            EVENT_DATA event{};
            event.dwWord0 = record.uiId;
            event.ptPos = CNPOINT(record.rgRegion.x, record.rgRegion.y);
            OnMouseLeftUp(&event);
        } else if (record.nType == SEventRecord::kTypeFocus) {
            // While this slot is set, nPointerSlot answers with it for every point, until the pin
            // loses its focus and -1 is put back.
            m_cPins.SetFocusSlot(slot);
            ShowSubCmdFor(slot);
        } else if (record.nType == SEventRecord::kTypeKillFocus) {
            m_cPins.SetFocusSlot(-1);
        }
    }
    // 3. The command buttons.
    const int32_t button = cmdctrl_util::GetEventID2Button(record.uiId, static_cast<EQuorCmd>(kButtonCommand));
    const CCity* city = pcCity();
    const EForce force = city != nullptr ? city->eGetForce() : static_cast<EForce>(-1);
    if (record.nType == SEventRecord::kTypePush) {
        if (button == kCmdHaizoku) {
            DoHaizokuTutorialJogen(force);
            // No slot is named for a command started from the base buttons, hence -1; the steps
            // that return to the house selection pass the slot of the house just handled.
            EnterHouseSelectCmd(HOUSE_SELECT_HAIZOKU, -1);
        } else if (button == kCmdKensetsu) {
            DoKensetsuTutorialJogen(force);
            EnterHouseSelectCmd(HOUSE_SELECT_KENSETSU, -1);
        } else if (button == kCmdZouchiku) {
            EnterHouseSelectCmd(HOUSE_SELECT_ZOUCHIKU, -1);
        }
    }
    // 4. A cancel.
    if (record.nType == SEventRecord::kTypeRightUp) {
        CancelCommand();
    }
    // 5. The picker.
    if (button != kCmdCancel && m_pCityMap != nullptr && m_bCitySwitch == 0) {
        m_pCityMap->EventHandle(record);
    }
}

void CTacDomainCity::OnMouseMove(EVENT_DATA* event)
{
    CTacMainBase::OnMouseMove(event);
    if (g_pBtlObjManager != nullptr && m_pBaseSurface != nullptr) {
        g_pBtlObjManager->UpdateSpriteColor(nullptr);
    }
    if (isActive() == 0 || event == nullptr) {
        return;
    }
    // Recorded before the mode is looked at, so the point stays current during commands too. It
    // stands in where an event is missing or the cursor has no usable position.
    m_ptPointer = event->ptPos;
    if (m_nMode != CMD_NONE || !isUserCity()) {
        return;
    }
    const int32_t slot = nPointerSlot(m_ptPointer);
    if (slot >= 0 && slot < m_nSlotNum) {
        ShowSubCmdFor(slot);
    }
}

// The press only gives the sound and takes the capture; the command itself runs on release. An
// accepted press sounds 1, a refused one 5.
void CTacDomainCity::OnMouseLeftDown(EVENT_DATA* event)
{
    if (isActive() == 0) {
        return;
    }
    CTacMainBase::OnMouseLeftDown(event);
    const int32_t slot = nPointerSlot(event != nullptr ? event->ptPos : m_ptPointer);
    if (slot < 0 || slot >= m_nSlotNum) {
        return;
    }
    // In another force's city the press ends here, before the capture, so the release that follows
    // finds nothing captured.
    if (!isUserCity()) {
        PlaySE(5);
        return;
    }
    CHouse* house = m_apHouse[slot];
    if (m_nMode == CMD_HAIZOKU && house != nullptr) {
        bool allowed = false;
        bool refusedAtOnce = false;
        // A vacant plot or a house with status 0 leaves allowed at false and so gets the refusing
        // sound without any command being asked.
        if (!house->IsAkichi() && house->nGetStatus() != 0) {
            CCity* city = const_cast<CCity*>(pcCity());
            switch (house->eGetKind()) {
            case HOUSE_DESIGN_KIND_TANSAKU:
                allowed = rGetHaizokuZinzaiCmdCtrl().IsDoCommand(city);
                break;
            case HOUSE_DESIGN_KIND_GAKUSHA:
                // An institute that already has a worker gives the refusing sound without asking
                // whether research is possible. The release still reaches HaizokuSubFunc, which
                // can offer to stop that research.
                refusedAtOnce = house->pGetWorker() != nullptr;
                allowed = !refusedAtOnce && bKenkyuuPossible(city);
                break;
            case HOUSE_DESIGN_KIND_KOUBOU:
                allowed = rGetHaizokuSeizouCmdCtrl().IsDoCommand(house->eGetNumber());
                break;
            default:
                allowed = rGetHaizokuCmdCtrl().IsDoCommand(house->eGetNumber());
                break;
            }
        }
        PlaySE(allowed ? 1 : 5);
    } else if (m_nMode == CMD_KENSETSU) {
        PlaySE(rGetKensetsuCmdCtrl().IsDoCommand() ? 1 : 5);
    }
    CWindowSystem* windows = pWindows();
    // Taken only for a press on a house slot, since all other presses have returned by now. The
    // former holder is remembered to be given back on release; the test keeps this view from being
    // stored as its own predecessor.
    if (windows != nullptr && windows->pcGetCaptureView() != this) {
        m_pPrevCapture = windows->pcGetCaptureView();
        m_bCaptured = 1;
        windows->SetCaptureView(this);
    }
}

void CTacDomainCity::OnMouseLeftUp(EVENT_DATA* event)
{
    if (isActive() == 0) {
        return;
    }
    // 1. The capture back.
    bool captured = false;
    CWindowSystem* windows = pWindows();
    // The capture goes back before anything else, as the commands below may open windows or
    // questions that need the input themselves. It is given back only if this view still holds it.
    if (m_bCaptured != 0 && windows != nullptr && windows->pcGetCaptureView() == this) {
        windows->SetCaptureView(m_pPrevCapture);
        m_pPrevCapture = nullptr;
        m_bCaptured = 0;
        captured = true;
    }
    // 2. The base.
    CTacMainBase::OnMouseLeftUp(event);
    // 3. The house acted on.
    if (isUserCity()) {
        const uint32_t id = event != nullptr ? event->dwWord0 : 0;
        const int32_t pinSlot = nPinSlotOfId(id);
        const int32_t slot = pinSlot != -1 ? pinSlot : nPointerSlot(event != nullptr ? event->ptPos : m_ptPointer);
        // A release acts only if it comes from a pin or ends a press that was captured on a house.
        // A button pressed elsewhere and let go over a house does nothing.
        if ((pinSlot != -1 || captured) && slot >= 0 && slot < m_nSlotNum && m_apHouse[slot] != nullptr) {
            if (m_nMode == CMD_NONE) {
                // Hidden first, because ShowSubCmdFor skips the house whose buttons are already
                // up. This way a click on the same house places them anew at the pointer.
                HideSubCmdBtn();
                ShowSubCmdFor(slot);
            } else if (m_nMode == CMD_HAIZOKU) {
                HaizokuSubFunc(m_apHouse[slot]);
            } else if (m_nMode == CMD_KENSETSU) {
                KenchikuSubFunc(m_apHouse[slot]);
            }
        }
    }
    // 4. The citizens' reaction to the click.
    if (g_pCitizenManager != nullptr && m_pBaseSurface != nullptr) {
        g_pCitizenManager->OnMouseLeftUp(event);
    }
}

void CTacDomainCity::OnMouseRightDown(EVENT_DATA* event)
{
    if (isActive() != 0) {
        Activate();
        // The handler of CView is called directly, so the one of CTacMainBase is passed over for
        // this event.
        CView::OnMouseRightDown(event);
    }
}

void CTacDomainCity::OnMouseRightUp(EVENT_DATA* event)
{
    if (isActive() == 0) {
        return;
    }
    // In these modes the release means cancel and nothing else, so the base does not see it.
    if (m_nMode == CMD_HAIZOKU || m_nMode == CMD_KENSETSU) {
        CancelCommand();
        return;
    }
    if (IsShowSubCmdBtn() != 0) {
        HideSubCmdBtn();
    }
    CTacMainBase::OnMouseRightUp(event);
}

void CTacDomainCity::StepCity(int32_t step)
{
    if (isPadDisabled() || m_nMode != CMD_NONE) {
        return;
    }
    // A positive step takes the next city in the user's districts, any other the previous one. A
    // result of -1 or the present city means there is nowhere to go, and neither sound nor request
    // follows.
    const ECity city = step > 0 ? GetNextUserDistrictCityID(m_eCity) : GetPreUserDistrictCityID(m_eCity);
    if (city != -1 && city != m_eCity) {
        PlaySE(1);
        RequestCitySwitch(city);
    }
}

int32_t CTacDomainCity::on_l1_up(EVENT_DATA*)
{
    // L1 steps forward and R1 backward.
    StepCity(1);
    return 0;
}

int32_t CTacDomainCity::on_r1_up(EVENT_DATA*)
{
    StepCity(-1);
    return 0;
}

int32_t CTacDomainCity::on_rr_up(EVENT_DATA* event)
{
    if (!isPadDisabled() && m_nMode == CMD_NONE) {
        CTacMainBase::on_rr_up(event);
    }
    return 0;
}

int32_t CTacDomainCity::on_r2_up(EVENT_DATA*)
{
    if (!isPadDisabled()) {
        // The command mode is not tested here because CallCitySwitchList does that itself.
        CallCitySwitchList();
    }
    return 0;
}

// ---- the city list ----

void CTacDomainCity::CallCitySwitchList()
{
    if (m_nMode != CMD_NONE) {
        return;
    }
    PlaySE(1);
    const ECity target = eChooseFromCityList(m_eCity);
    // Leaving the list without a choice, or choosing the city already shown, changes nothing on
    // the screen. Only a real switch hides the screen's parts and takes the narration bar away.
    if (target >= 0 && target < kCityNum && target != m_eCity) {
        RequestCitySwitch(target);
        SetUIVisible(0, 0, 0, 0, 0);
        if (COneNarrationViewManager* bar = pGetOneNarrationViewManager()) {
            bar->bRemoveFromManager();
        }
    }
}

// The end of every command step: nothing selected, no command, the screen's parts back.
void CTacDomainCity::EndCommand()
{
    SelectObject(CBtlObjManager::kNoFocus);
    m_nMode = CMD_NONE;
    // Callers that still need the house must copy the pointer before this call, as LeaveHaizokuCmd
    // and LeaveKensetsuCmd do on their first line.
    m_pCurrentHouse = nullptr;
    SetUIVisible(1, 1, 1, 1, 1);
    DrawAll();
    UpdateUI();
}

// ---- house selection ----

void CTacDomainCity::EnterHouseSelectCmd(int32_t type, int32_t slot)
{
    // An open selection is reused with the current house, and the type and slot passed in are then
    // ignored. Callers that want another type close the window and run EndCommand first.
    if (m_nMode == CMD_HOUSE_SELECT && m_pHouseSelectWin != nullptr) {
        m_pHouseSelectWin->ResetOpen(m_pCurrentHouse);
        return;
    }
    HideSubCmdBtn();
    m_nMode = CMD_HOUSE_SELECT;
    SetUIVisible(0, 0, 0, 1, 0);
    UpdateUI();
    m_pHouseSelectWin = pNewWidgetObject<CTacHouseSelectWin>(m_pAllocator);
    if (m_pHouseSelectWin == nullptr ||
        !m_pHouseSelectWin->Create(kCityWindowKindHouseSelect, kCityWindowPriority, type, slot, m_nHouseNum, m_apHouse,
                                   const_cast<CCity*>(pcCity()), this, m_pAllocator)) {
        // A window that could not be made or filled is taken down and the mode set back, so the
        // view does not stay in a selection without a window.
        CloseHouseSelectWin();
        m_nMode = CMD_NONE;
        SetUIVisible(1, 1, 1, 1, 1);
        return;
    }
    m_pHouseSelectWin->bAddToManager();
    CMarkerPinManager::AddViewOnce(this, m_pHouseSelectWin);
}

void CTacDomainCity::CloseHouseSelectWin()
{
    if (m_pHouseSelectWin != nullptr) {
        DelView(m_pHouseSelectWin);
        m_pHouseSelectWin->bRemoveFromManager();
        m_pHouseSelectWin->Destroy();
        DeleteWidgetObject(m_pHouseSelectWin, m_pAllocator);
    }
}

void CTacDomainCity::LeaveHouseSelectCmd()
{
    if (m_pHouseSelectWin == nullptr) {
        return;
    }
    // All answers are read now, because the window is destroyed below when it asked to be closed.
    const int32_t decided = m_pHouseSelectWin->isDecided();
    const int32_t close = m_pHouseSelectWin->isClose();
    const int32_t type = m_pHouseSelectWin->nGetType();
    const int32_t chosen = m_pHouseSelectWin->nGetChosenSlot();
    // 1. Closed, or kept open.
    if (close != 0) {
        // The selection ends before the chosen command starts. EndCommand sets the mode to none,
        // so the command's own window opens from a clean state and its mode is not overwritten
        // afterwards.
        CloseHouseSelectWin();
        EndCommand();
        const CCity* city = pcCity();
        DoKensetsuHaizokuTutorialJogen(city != nullptr ? city->eGetForce() : static_cast<EForce>(-1));
    } else {
        m_pHouseSelectWin->KeepOpen();
        UpdateUI();
    }
    // 2. A decided house within the array.
    if (decided != 0 && chosen >= 0 && chosen < m_nHouseNum && m_apHouse[chosen] != nullptr) {
        if (type == HOUSE_SELECT_HAIZOKU) {
            HaizokuSubFunc(m_apHouse[chosen]);
        } else if (type == HOUSE_SELECT_KENSETSU) {
            KenchikuSubFunc(m_apHouse[chosen]);
        } else if (type == HOUSE_SELECT_ZOUCHIKU) {
            ZouchikuSubFunc(m_apHouse[chosen], 0);
        }
    } else if (close != 0) {
        // 3. The focus back to the base's button.
        CWindowSystem* windows = pWindows();
        if (windows != nullptr && pcGetButton(m_nMainCmdFocus) != nullptr) {
            windows->SetFocusView(pcGetButton(m_nMainCmdFocus), 0);
        }
    }
}

// ---- assignment ----

void CTacDomainCity::HaizokuSubFunc(CHouse* house)
{
    // 1. Nothing to assign to.
    if (house == nullptr) {
        return;
    }
    CCity* city = const_cast<CCity*>(pcCity());
    // A house with a status other than 1 is still accepted if an action unit works on it; a vacant
    // plot never is.
    if (house->IsAkichi() || (house->nGetStatus() != 1 && house->pGetWorkActionUnit() == nullptr)) {
        return;
    }
    bool done = false;
    switch (house->eGetKind()) {
    case HOUSE_DESIGN_KIND_TANSAKU:  // 2. talent
        if (rGetHaizokuZinzaiCmdCtrl().IsDoCommand(city)) {
            // Parts of the screen are hidden while the command runs its own dialogue and shown
            // again right after, whatever the player chose there.
            SetUIVisible(0, 0, 1, 1, 0);
            CStrategyHaizokuZinzaiCmdCtrl::DoCommand(m_pAllocator, &m_cWorkHeap, house->eGetNumber());
            SetUIVisible(1, 1, 1, 1, 1);
            done = true;
        }
        break;
    case HOUSE_DESIGN_KIND_GAKUSHA: {  // 3. technique institute
        CActionUnit* unit = house->pGetWorkActionUnit();
        // A worker already researching means the click is about stopping. The question names the
        // technology taken from the unit's target, and only a yes stops the unit.
        if (house->pGetWorker() != nullptr && unit != nullptr && unit->eGetCommand() == kQuorCmdKenkyuu) {
            CMsgArgs args(kStopResearchMessage);
            args.SetTechnology(0, cGetTechnologyElement()->pcGetTechnology(static_cast<ETechnology>(unit->nGetTarget())));
            if (bYesNoNarration(CreateMessage(args), nullptr)) {
                quorfunc::StopBushouUnit(static_cast<EActionUnit>(unit->nGetNumber()), 0);
            }
            // Set for a "no" as well, so after the question the player is always brought back to
            // the house selection.
            done = true;
        } else if (house->pGetWorker() == nullptr && bKenkyuuPossible(city)) {
            DoGihouTutorialJogen(city != nullptr ? city->eGetForce() : static_cast<EForce>(-1));
            SetUIVisible(0, 0, 1, 1, 0);
            CStrategyKenkyuuCmdCtrl::DoCommand(m_pAllocator, m_eCity);
            SetUIVisible(1, 1, 1, 1, 1);
            done = true;
        }
        if (m_nMode == CMD_HAIZOKU && m_pHaizokuWin != nullptr) {
            m_pHaizokuWin->KeepOpen();
        }
        break;
    }
    case HOUSE_DESIGN_KIND_KOUBOU:  // 4. weapon production
        if (rGetHaizokuSeizouCmdCtrl().IsDoCommand(house->eGetNumber())) {
            SetUIVisible(0, 0, 1, 1, 0);
            CStrategyHaizokuSeizouCmdCtrl::DoCommand(m_pAllocator, &m_cWorkHeap, house->eGetNumber());
            SetUIVisible(1, 1, 1, 1, 1);
            done = true;
        }
        break;
    default:  // 5. the assignment window
        if (rGetHaizokuCmdCtrl().IsDoCommand(house->eGetNumber())) {
            // This path returns without going through step 6, which would close the assignment
            // window just opened. The return to the selection is made later by LeaveHaizokuCmd.
            EnterHaizokuCmd(house);
            DrawForceInfo(static_cast<EForce>(-1));
            DrawCityInfo(static_cast<ECity>(-1));
            UpdateUI();
            return;
        }
        break;
    }
    // 6. Back to the house selection on the same house.
    if (done) {
        // Either window may be the open one, depending on whether the house was picked in the
        // selection or clicked during assignment; both closing methods accept that there is none.
        CloseHaizokuWin();
        CloseHouseSelectWin();
        EndCommand();
        EnterHouseSelectCmd(HOUSE_SELECT_HAIZOKU, nSlotOf(house));
    }
    // 7.
    DrawForceInfo(static_cast<EForce>(-1));
    DrawCityInfo(static_cast<ECity>(-1));
    UpdateUI();
}

void CTacDomainCity::EnterHaizokuCmd(CHouse* house)
{
    // 1. The house marked.
    m_pCurrentHouse = house;
    UpdateUI();
    for (int32_t slot = 0; slot < kSlotMax; ++slot) {
        if (m_apHouse[slot] == nullptr) {
            continue;
        }
        // Every shown house's pin is set, not just the new one, so the mark on the previously
        // chosen house goes when the player changes houses with the window open.
        m_cPins.SetPinFocusColor(slot, m_apHouse[slot] == house ? 1 : 0);
        if (m_apHouse[slot] == house) {
            SelectObject(static_cast<int32_t>(uiHouseObj(*house, slot, m_nSlotNum, false)));
        }
    }
    // 2. The window.
    if (m_nMode == CMD_HAIZOKU && m_pHaizokuWin != nullptr) {
        m_pHaizokuWin->ResetOpen(house);
        return;
    }
    CloseHouseSelectWin();
    m_nMode = CMD_HAIZOKU;
    SetUIVisible(0, 0, 0, 1, 0);
    if (CPartsMgr* parts = pGetPartsMgr()) {
        // Loaded before the window is created, and the result is kept so that CloseHaizokuWin
        // unloads only what was really loaded.
        m_bGroup95 = parts->Load(kHaizokuGroup, -1, nullptr);
    }
    m_pHaizokuWin = pNewWidgetObject<CTacHaizokuWin>(m_pAllocator);
    if (m_pHaizokuWin == nullptr ||
        !m_pHaizokuWin->Create(kCityWindowKindHaizoku, kCityWindowPriority, house, const_cast<CCity*>(pcCity()), this,
                               m_pAllocator, &m_cWorkHeap)) {
        CloseHaizokuWin();
        return;
    }
    m_pHaizokuWin->bAddToManager();
    CMarkerPinManager::AddViewOnce(this, m_pHaizokuWin);
}

void CTacDomainCity::CloseHaizokuWin()
{
    if (m_pHaizokuWin != nullptr) {
        DelView(m_pHaizokuWin);
        m_pHaizokuWin->bRemoveFromManager();
        m_pHaizokuWin->Destroy();
        DeleteWidgetObject(m_pHaizokuWin, m_pAllocator);
    }
    // The parts go after the window that uses them. The flag is cleared below, so a repeated call
    // does not unload the group twice.
    if (m_bGroup95 && pGetPartsMgr() != nullptr) {
        pGetPartsMgr()->UnLoad(kHaizokuGroup, -1, nullptr);
    }
    m_bGroup95 = false;
}

void CTacDomainCity::LeaveHaizokuCmd()
{
    CHouse* house = m_pCurrentHouse;
    // 1. A changed choice is committed.
    if (m_pHaizokuWin != nullptr && m_pHaizokuWin->isChanged() != 0 && house != nullptr) {
        const EPerson selected = m_pHaizokuWin->eGetSelected();
        // Whether the command is possible is asked again at the commit, and a selection of -1
        // commits nothing.
        if (selected != -1 && rGetHaizokuCmdCtrl().IsDoCommand(house->eGetNumber())) {
            SStrategyHaizokuCmdParam param;
            param.pHouse = house;
            // Choosing the person who already works in the house sends no person at all: with
            // worker 12, a selection of 12 gives null, while 15 gives that person's record.
            param.pPerson = selected == house->eGetWorker() ? nullptr : realm_lookup::pcValidPerson(selected);
            param.pActionUnit = house->pGetWorkActionUnit();
            param.nReport = 1;
            CStrategyHaizokuCmdCtrl::PostProcess(param);
        }
        m_pHaizokuWin->KeepOpen();
        UpdateUI();
    }
    // 2. Closed; back to the house selection on the same house.
    CloseHaizokuWin();
    const int32_t slot = nSlotOf(house);
    // EnterHaizokuCmd coloured this pin, and EndCommand does not touch the pins, so the mark has
    // to be taken off here.
    m_cPins.SetPinFocusColor(slot, 0);
    EndCommand();
    EnterHouseSelectCmd(HOUSE_SELECT_HAIZOKU, slot);
}

// ---- construction and extension: the entries the house selection and the pointer take ----

void CTacDomainCity::KenchikuSubFunc(CHouse* house)
{
    // Whether building is possible is asked before the window opens; if not, the present mode and
    // windows stay as they are.
    if (house != nullptr && rGetKensetsuCmdCtrl().IsDoCommand()) {
        EnterKensetsuCmd(house);
    }
}

void CTacDomainCity::EnterKensetsuCmd(CHouse* house)
{
    m_pCurrentHouse = house;
    const int32_t slot = nSlotOf(house);
    if (house != nullptr && slot != -1) {
        SelectObject(static_cast<int32_t>(uiHouseObj(*house, slot, m_nSlotNum, false)));
    }
    // Clicking another house during construction keeps the window and only points it at the new
    // house, after the focus has already moved to that house.
    if (m_nMode == CMD_KENSETSU && m_pKensetsuWin != nullptr) {
        m_pKensetsuWin->ResetOpen(house);
        return;
    }
    CloseHouseSelectWin();
    m_nMode = CMD_KENSETSU;
    SetUIVisible(0, 0, 0, 1, 0);
    UpdateUI();
    m_pKensetsuWin = pNewWidgetObject<CTacKensetsuWin>(m_pAllocator);
    if (m_pKensetsuWin == nullptr ||
        !m_pKensetsuWin->Create(kCityWindowKindHaizoku, kCityWindowPriority, house, const_cast<CCity*>(pcCity()), this,
                                m_pAllocator)) {
        // Without a window the mode and the hidden parts are put back, as LeaveKensetsuCmd, which
        // would normally do so, is never reached.
        CloseKensetsuWin();
        m_nMode = CMD_NONE;
        SetUIVisible(1, 1, 1, 1, 1);
        return;
    }
    m_pKensetsuWin->bAddToManager();
    CMarkerPinManager::AddViewOnce(this, m_pKensetsuWin);
}

void CTacDomainCity::CloseKensetsuWin()
{
    if (m_pKensetsuWin != nullptr) {
        DelView(m_pKensetsuWin);
        m_pKensetsuWin->bRemoveFromManager();
        m_pKensetsuWin->Destroy();
        DeleteWidgetObject(m_pKensetsuWin, m_pAllocator);
    }
}

// The construction window closed: the chosen design is built, the house's extension or construction
// cancelled, after the confirmations a replacement needs; at most one commit, and a "no" to any of
// them ends without one. Then back to the house selection of construction on the same house.
void CTacDomainCity::LeaveKensetsuCmd()
{
    CHouse* house = m_pCurrentHouse;
    CTacKensetsuWin* win = m_pKensetsuWin;
    bool committed = false;
    bool constructionCancelled = false;
    // Steps 7 (kept open, to 9 when nothing was done), 8 (the completion effect) and 9 (closed).
    enum EStep { STEP_KEEP, STEP_EFFECT, STEP_CLOSE };
    // Closing without a decision keeps this value and goes straight to step 9.
    EStep next = STEP_CLOSE;
    // Uses the house and the window without testing them, so it may be called only inside the
    // decided branch below, and before CloseKensetsuWin destroys the window.
    const auto commit = [&]() {
        SStrategyKensetsuCmdParam param;
        param.pPerson = house->pGetWorker();
        param.eHouse = house->eGetNumber();
        param.nDesign = win->eGetChosenDesign();
        CStrategyKensetsuCmdCtrl::PostProcess(param);
        committed = true;
    };
    const auto ask = [&](uint32_t message, const char* second) {
        CMsgArgs args(message);
        // The design's name is a string_view, which need not end in a zero, so it is copied into a
        // string before its characters are passed on.
        const std::string_view name = house->strGetDesignName();
        args.SetStr(0, std::string(name).c_str());
        if (second != nullptr) {
            args.SetStr(1, second);
        }
        return bYesNoNarration(CreateMessage(args), nullptr);
    };
    const auto cancelConstruction = [&](int32_t silent) {
        return rGetKensetsuCmdCtrl().CancelCommand(m_pAllocator, house, silent);
    };
    if (win != nullptr && house != nullptr && win->isDecided() != 0) {
        const CHouseDesign* chosen = cGetHouseDesignElement()->pcGetHouseDesign(win->eGetChosenDesign());
        const int32_t kind = chosen != nullptr ? chosen->eGetKind() : -1;
        const bool designed = !house->IsAkichi();
        // Status 0 is a house still being built and status 1 a standing one. An extension is a
        // standing house whose construct counter is above 0: status 1 with counter 3 is extending,
        // status 0 with counter 3 is building.
        const bool building = designed && house->nGetStatus() == 0;
        const bool standing = designed && house->nGetStatus() == 1;
        const bool extending = standing && house->nGetConstructCounter() > 0;
        if (win->nGetRequest1() != 0 || (designed && house->eGetKind() == kind && extending)) {
            // 2. The extension (its cancellation while one runs).
            const int32_t result = ZouchikuSubFunc(house, 1);
            win->KeepOpen();
            UpdateUI();
            // ZouchikuSubFunc returns 1 only when a running extension was cancelled. An extension
            // newly started gives 0, so it closes without the completion effect.
            next = result == 0 ? STEP_CLOSE : STEP_EFFECT;
        } else if (building && (win->nGetRequest2() != 0 || house->eGetKind() == kind)) {
            // 3. The construction cancelled.
            if (cancelConstruction(0)) {
                constructionCancelled = true;
                win->KeepOpen();
                UpdateUI();
                next = STEP_EFFECT;
            } else {
                next = STEP_KEEP;
            }
        } else if (designed && house->eGetKind() == kind) {
            // 4. The same building standing without an extension: nothing to do.
            next = STEP_KEEP;
        } else {
            next = STEP_KEEP;
            if (rGetKensetsuCmdCtrl().IsDoCommand()) {
                // 5a-b. The force's last technique institutes and its research saving.
                bool asked = false;
                bool refused = false;
                if (standing && house->eGetKind() == HOUSE_DESIGN_KIND_GAKUSHA) {
                    const CForce* force = house->pGetForce();
                    int32_t districtNum = 0;
                    CDistrict* const* districts =
                        force != nullptr ? force->pGetManagingDistrictsArray(&districtNum) : nullptr;
                    bool kept = false;
                    for (int32_t d = 0; districts != nullptr && d < districtNum && !kept; ++d) {
                        for (int32_t c = 0; districts[d] != nullptr && c < districts[d]->nGetManagingCityNum(); ++c) {
                            const CCity* other = districts[d]->pcGetManagingCity(c);
                            if (other == nullptr) {
                                continue;
                            }
                            int32_t n = other->nGetHouseDesignKindNum(HOUSE_DESIGN_KIND_GAKUSHA, 1, 0, nullptr);
                            n -= other->eGetNumber() == m_eCity ? 1 : 0;
                            kept = kept || n >= 2;
                        }
                    }
                    if (!kept) {
                        asked = true;
                        refused = !ask(kMsgLastGihoujo, nullptr);
                    }
                    const int32_t sum = force != nullptr ? force->GetGihoujoLvSum() : 0;
                    // Asked only if the house's levels matter to the saving: with a sum of 10 and
                    // a house of level 3, the saving for 7 is compared with that for 10. An equal
                    // value raises no question, and a refusal before this skips it.
                    if (!refused && force != nullptr &&
                        CForce::GetKenkyuuShortenTurn(sum - house->nGetLevel()) < CForce::GetKenkyuuShortenTurn(sum)) {
                        asked = true;
                        refused = !ask(kMsgShortenLoss, nullptr);
                    }
                }
                bool cityTechAsked = false;
                if (asked) {
                    // Confirmed: a running extension is given back before the one commit.
                    if (!refused && (!extending || rGetZouchikuCmdCtrl().CancelCommand(m_pAllocator, house))) {
                        commit();
                    }
                } else if (standing && bCheckLoseCityTech(house) && !(cityTechAsked = true, ask(kMsgLoseCityTech, nullptr))) {
                    // 5c. Refused.
                } else if (building) {
                    // 5d.
                    if (cancelConstruction(1)) {
                        commit();
                    }
                } else if (extending) {
                    // 5e.
                    if (rGetZouchikuCmdCtrl().CancelCommand(m_pAllocator, house)) {
                        commit();
                    }
                } else if (standing && !cityTechAsked) {
                    // 5f.
                    win->SetDrawInfo(0);
                    const std::string newName = chosen != nullptr ? std::string(chosen->strGetName()) : std::string();
                    const bool yes = ask(kMsgReplace, newName.c_str());
                    win->SetDrawInfo(1);
                    if (yes) {
                        commit();
                    }
                } else {
                    // 5g. A vacant plot, or a replacement its city-technology loss was confirmed for.
                    commit();
                }
            }
        }
    }
    // 7. Kept open; nothing committed closes.
    if (next == STEP_KEEP && win != nullptr) {
        win->KeepOpen();
        UpdateUI();
        // The step ends in closing either way; the commit only decides whether the completion
        // effect is shown first.
        next = committed ? STEP_EFFECT : STEP_CLOSE;
    }
    // 8. The completion effect.
    if (next == STEP_EFFECT && house != nullptr) {
        const int32_t slot = nSlotOf(house);
        if (slot != -1) {
            SelectObject(static_cast<int32_t>(uiHouseObj(*house, slot, m_nSlotNum, false)));
        }
        pcCreateHouseEffect(kCompletionEffect, 0, pcCity(), house);
        // The sound is for a cancelled construction only. After a commit or a cancelled extension
        // the effect appears without it.
        if (constructionCancelled) {
            PlaySE(kCompletionSE);
        }
    }
    // 9. Closed; back to the house selection of construction.
    CloseKensetsuWin();
    EndCommand();
    // Tested after the commit, which may have changed the city's technologies, and after
    // EndCommand, whose redraw is then finished before the tab changes.
    if (IsNewCityTech(m_eCity)) {
        StartCityTechEffect();
        // The tab to come back to is noted before SetTab leaves it; EndCityTechEffect restores it.
        // UpdateCityTechEffect ends the presentation on any other tab, so the switch is needed for
        // it to run.
        m_nSavedTab = pGetGame() != nullptr ? pGetGame()->nGetStrategyInfoTab() : m_nSavedTab;
        SetTab(CITYINFO_CITY_TECH);
    }
    EnterHouseSelectCmd(HOUSE_SELECT_KENSETSU, nSlotOf(house));
}

int32_t CTacDomainCity::ZouchikuSubFunc(CHouse* house, int32_t fromConstruction)
{
    // 1. Nothing to extend.
    if (house == nullptr || house->pGetDesign() == nullptr || house->IsMaxLevel()) {
        return 0;
    }
    int32_t result = 0;
    if (house->nGetConstructCounter() > 0) {
        // 2. A running extension is cancelled.
        result = rGetZouchikuCmdCtrl().CancelCommand(m_pAllocator, house) ? 1 : 0;
    } else if (rGetZouchikuCmdCtrl().IsDoCommand(house)) {
        // 3. The extension's own question and commit.
        if (m_pKensetsuWin != nullptr) {
            m_pKensetsuWin->SetDrawInfo(0);
        }
        rGetZouchikuCmdCtrl().DoCommand(m_pAllocator, house);
        if (m_pKensetsuWin != nullptr) {
            m_pKensetsuWin->SetDrawInfo(1);
        }
        DrawForceInfo(static_cast<EForce>(-1));
    }
    DrawForceInfo(static_cast<EForce>(-1));
    DrawCityInfo(static_cast<ECity>(-1));
    UpdateUI();
    // 4. From the house selection: back to it on the same house.
    if (fromConstruction == 0) {
        CloseHouseSelectWin();
        EndCommand();
        EnterHouseSelectCmd(HOUSE_SELECT_ZOUCHIKU, nSlotOf(house));
    }
    return result;
}

bool CTacDomainCity::bCheckLoseCityTech(const CHouse* house) const
{
    const CCity* city = house != nullptr ? house->pGetCity() : nullptr;
    if (city == nullptr || house->IsAkichi()) {
        return false;
    }
    const EHouseDesignKind kind = house->eGetKind();
    for (int32_t n = 0; n < kCityTechShown; ++n) {
        const ECityTech tech = city->eGetCityTech(static_cast<uint32_t>(n));
        const CCityTech* record = tech >= 0 && tech < 37 ? cGetCityTechElement()->pcGetCityTech(tech) : nullptr;
        // Technologies whose status is already 1 are left out, as are empty slots and numbers
        // outside 0 to 36.
        if (record == nullptr || city->eGetCityTechStatus(n) == 1) {
            continue;
        }
        for (int32_t k = 0; k < CCityTech::kRequirementNum; ++k) {
            // The city's level sum for this kind is taken without the house. With a sum of 7 and a
            // required level of 5, losing a level 3 house leaves 4 and reports a loss, while
            // losing a level 2 house leaves 5 and does not.
            if (record->eGetHouse(static_cast<uint32_t>(k)) == kind &&
                city->nGetHouseDesignKindLv(kind, 1, 0, nullptr) - house->nGetLevel() < record->nGetRequiredLv(k)) {
                return true;
            }
        }
    }
    return false;
}

// ---- the worker balloon ----

void CTacDomainCity::UpdateWorkerBalloon(int32_t slot)
{
    if (m_nMode != CMD_NONE || slot < 0 || slot >= m_nSlotNum || m_apHouse[slot] == nullptr) {
        return;
    }
    const CHouse* house = m_apHouse[slot];
    CBalloonInfo* balloon = CBalloonInfoManager::pGetBalloon();
    // For a house without a worker the method returns without touching the balloon, so it does not
    // hide one that is already up.
    if (house->pGetWorker() == nullptr || balloon == nullptr || g_pBtlObjManager == nullptr) {
        return;
    }
    const uint32_t object = uiHouseObj(*house, slot, m_nSlotNum, false);
    if (object >= static_cast<uint32_t>(g_pBtlObjManager->nGetArrDataNum())) {
        return;
    }
    // 1. The worker's balloon.
    balloon->SetData_Person(house->eGetWorker());
    // 2. The house on the screen, the two panels and the balloon's size.
    CNPOINT pos;
    CNPOINT size;
    g_pBtlObjManager->GetObjScrPos(object, pos);
    g_pBtlObjManager->GetObjScrSize(object, size);
    // A working copy of the house's area. PlaceWorkerBalloon may shift it sideways to steer the
    // balloon; the house itself does not move.
    CREGION target(pos.x, pos.y, size.x, size.y);
    const CREGION cityPanel = rgCalcPut(PANEL_CITY);
    const CREGION forceBar = rgCalcPut(PANEL_FORCE);
    CNPOINT balloonSize;
    balloon->GetBalloonSize(balloonSize);
    // Has to come before SetTargetRegion, because it changes target. The balloon is made visible
    // last, when its person, place and data are all set.
    PlaceWorkerBalloon(target, balloonSize, cityPanel, forceBar, *balloon);
    // 5.
    balloon->SetTargetRegion(target);
    balloon->UpdateData();
    balloon->SetVisible(1);
}

void CTacDomainCity::PlaceWorkerBalloon(CREGION& target, const CNPOINT& balloonSize, const CREGION& cityPanel,
                                        const CREGION& forceBar, CBalloonInfo& balloon)
{
    // 3. A balloon centred over the house that would reach into the city panel starts at its right
    // edge.
    if (target.y - balloonSize.y < cityPanel.y + cityPanel.height) {
        const int32_t half = (target.width - balloonSize.x) / 2;
        if (cityPanel.x + cityPanel.width > target.x + half) {
            target.x = cityPanel.x + cityPanel.width - half;
        }
    }
    // 4. Without room above the house (below the force bar) it points up from below.
    if (target.y < balloonSize.y + forceBar.y + forceBar.height + 2) {
        CREGION strip;
        CPartsMgr* parts = pGetPartsMgr();
        // The drop leaves room for the strip: a height of 30 gives an offset of 54. If the part
        // cannot be had, the height counts as 0 and the offset is 24.
        const int32_t stripHeight =
            parts != nullptr && parts->pGetParts(static_cast<ESurfaceParts>(kBalloonStripPart), &strip) != nullptr
                ? strip.height
                : 0;
        balloon.SetBelow(1);
        balloon.SetOffset(CNPOINT(0, stripHeight + 24));
    } else {
        // Set back explicitly, since the balloon would otherwise keep the direction and offset
        // given to it for an earlier house.
        balloon.SetBelow(0);
        balloon.SetOffset(CNPOINT(0, 0));
    }
}
