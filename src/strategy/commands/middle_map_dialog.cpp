// The middle-map dialog's frame: opening in its steps, the map made in the dialog's base view, events
// passed to the map first (a single pick ends the dialog), decide with its questions, cancel, the
// switch to the list, the pad, visibility, closing, and the controller that runs it modally.
#include "strategy/commands/middle_map_dialog.h"

#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/realm/city.h"
#include "rules/quorfunc.h"
#include "text/msg_args.h"
#include "text/yes_no_narration.h"
#include "ui/dialogs/dialog_texts.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/button.h"
#include "ui/framework/input_script.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/window_system.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/list_manager.h"
#include "ui/widgets/group_button.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/mouse_cursor_manager.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/quor_str_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace middle_map_dialog_cpp {

// The UI-part groups the dialog keeps loaded while open, and the arrows' group.
constexpr int32_t kGroups[] = {95, 53, 22, 23, 24, 25, 304, 50};
constexpr int32_t kArrowGroup = 249;
constexpr int32_t kArrowParts[2] = {4516, 4519};
constexpr CNPOINT kArrowPos[2] = {{4, 400}, {214, 400}};
// Questions of decide: the secret plan's area, the raid's city.
constexpr uint32_t kQuestionHisaku = 10529;
constexpr uint32_t kQuestionAttackCity = 11400;
// Key guides.
constexpr int32_t kGuideHisaku = 7255;
constexpr int32_t kGuideCaption147 = 7244;
constexpr int32_t kGuideCaption145 = 7247;
constexpr int32_t kGuideSwitchJump = 7137;
constexpr int32_t kGuideSwitchMulti = 7163;
constexpr int32_t kGuideSwitch = 7199;
constexpr int32_t kGuideMulti = 7162;
// A plain pick on the map: the cross keys and the stick move over the cities; the city and disaster
// views name L and R too, which turn their tabs.
constexpr int32_t kGuidePlain = 7153;
constexpr int32_t kGuidePlainTabs = 7160;
// The caption the secret-plan command pushes while it runs.
constexpr int32_t kCaptionHisaku = 12;
// The left stick's speed in pixels per unit of deflection.
constexpr float kStickSpeed = 10.14f;

void LoadGroups(int32_t load)
{
    for (const int32_t group : kGroups) {
        LayoutHelper::LoadParts(static_cast<EG1T>(group), load);
    }
}

}  // namespace middle_map_dialog_cpp

CMiddleMapDialog::CMiddleMapDialog() = default;

CMiddleMapDialog::~CMiddleMapDialog()
{
    if (m_bOpened) {
        CMiddleMapDialog::Close();
    }
}

bool CMiddleMapDialog::isSecretPlanMode() const
{
    return m_Param.eMode == MIDDLEMAP_HISAKU_AREA || m_Param.eMode == MIDDLEMAP_HISAKU_SITUATION ||
           m_Param.eMode == MIDDLEMAP_HISAKU_FORCE;
}

bool CMiddleMapDialog::isCityPanelMode() const
{
    return m_Param.eMode == MIDDLEMAP_CITY || m_Param.eMode == MIDDLEMAP_HENSEI ||
           m_Param.eMode == MIDDLEMAP_DISASTER || m_Param.eMode == MIDDLEMAP_ATTACK_CITY;
}

SQuorDialogParam CMiddleMapDialog::MakeFrame(ovra::IMemoryAllocator* allocator, const SStrategyMiddleMapParam& param,
                                             const CREGION& region)
{
    SQuorDialogParam frame;
    frame.pAllocator = pWidgetAllocator(allocator);
    if (param.nPriority != 0) {
        frame.uiPriority = static_cast<uint32_t>(param.nPriority);
    }
    frame.rgRequest = region;
    frame.rgBase = CREGION(0, 0, 1024, 576);
    frame.eCaption =
        param.eMode == MIDDLEMAP_HISAKU_AREA ? static_cast<E_DLGCAPTION>(12) : CListManager::eGetTopCaption();
    return frame;
}

// ======== opening ========

void CMiddleMapDialog::Open()
{
    using namespace middle_map_dialog_cpp;
    LoadGroups(1);
    CreateBase();
    m_bOpened = true;
    CreateParam();
    CreateHanrei();
    // The frame's buttons; the reorganisation dialog brings its own in mode 4.
    if (m_Param.eMode == MIDDLEMAP_HENSEI) {
        CreateButton();
    } else {
        CQuorDialog::CreateButton();
    }
    switch (m_Param.eMode) {
    case MIDDLEMAP_HISAKU_SITUATION:
        CreateButtonHisaku();
        CreateHisakuSelData();
        break;
    case MIDDLEMAP_DISASTER:
        CreateButtonDisaster();
        break;
    case MIDDLEMAP_CITY: {
        // The city pages: basic and armaments.
        static const char* const kWords[2] = {"\x8a\xee\x96\x7b", "\x8c\x52\x94\xf5"};
        static const int32_t kParts[2] = {315, 339};
        CreateTabs(kWords, kParts, 2);
        SelectTab(0);
        m_nSubView = 6;
        break;
    }
    default:
        break;
    }
    if (isSecretPlanMode()) {
        CreateHisakuSprite();
    }
    if (m_Param.eMode == MIDDLEMAP_HISAKU_AREA || m_Param.eMode == MIDDLEMAP_HISAKU_FORCE) {
        CreateExecutePersonSprite();
    }
    TakeCursor(true);
    CreateMiddleMap();
    CQuorDialog::Open();

    switch (m_Param.eMode) {
    case MIDDLEMAP_HISAKU_SITUATION:
        UpdateHisakuMapStatus();
        break;
    case MIDDLEMAP_DISASTER:
        UpdateDisasterMapStatus();
        break;
    case MIDDLEMAP_HISAKU_FORCE:
        UpdateForceForHisaku();
        break;
    case MIDDLEMAP_CITY:
        UpdateCityMapStatus();
        break;
    default:
        break;
    }
    if (CView* base = pcGetBase()) {
        g_WindowSystem.SetFocusView(base, 0);
    }

    // The key guide by the list's caption and the list control's switch.
    const int32_t caption = CListManager::eGetTopCaption();
    const int32_t lb = m_Param.eSelMode;
    int32_t guide = kGuidePlain;
    if (caption == kCaptionHisaku) {
        guide = kGuideHisaku;
    } else if (caption == 147) {
        guide = kGuideCaption147;
    } else if (caption == 145) {
        guide = kGuideCaption145;
    } else if (CListManager::IsListCtrlKirikae() != 0) {
        guide = lb == LBMODE_JUMP ? kGuideSwitchJump : lb == LBMODE_MULTI ? kGuideSwitchMulti : kGuideSwitch;
    } else if (lb == LBMODE_MULTI) {
        guide = kGuideMulti;
    } else {
        guide = m_Param.eMode == MIDDLEMAP_CITY || m_Param.eMode == MIDDLEMAP_DISASTER ? kGuidePlainTabs : kGuidePlain;
    }
    SetKeyGuide(guide);

    // L and R switch the tabs of the city and disaster views.
    if ((m_Param.eMode == MIDDLEMAP_CITY || m_Param.eMode == MIDDLEMAP_DISASTER) && pcGetBase() != nullptr) {
        LayoutHelper::LoadParts(static_cast<EG1T>(kArrowGroup), 1);
        for (int32_t i = 0; i < 2; ++i) {
            CImageSprite* arrow = pNewWidgetObject<CImageSprite>(pcAllocator());
            if (arrow != nullptr) {
                arrow->HoldPartGroup();
            }
            if (arrow != nullptr && arrow->bInitialize(kArrowPos[i], uiDialogPriority() + 20,
                                                       static_cast<ESurfaceParts>(kArrowParts[i]), pcGetBase(), 0,
                                                       pcAllocator())) {
                arrow->bAddToManager();
                arrow->SetVisible(1);
                m_apcArrow[i] = arrow;
            } else {
                DeleteWidgetObject(arrow, pcAllocator());
            }
        }
        LayoutHelper::LoadParts(static_cast<EG1T>(kArrowGroup), 0);
    }

    UpdateAll();
    if (m_Param.eMode == MIDDLEMAP_HISAKU_FORCE) {
        DoHisakuHatsudouGunshiJogen();
    }
    m_Map.SetCreated(1);
    input_script::ReachPoint(input_script::kPointMiddleMap);
}

void CMiddleMapDialog::SetKeyGuide(int32_t message)
{
    m_pszKeyGuide = strDialogMessage(message);
    DrawKeyGuide(m_pszKeyGuide);
}

void CMiddleMapDialog::TakeCursor(bool active)
{
    CMouseCursorManager* cursor = pGetMouseCursorManager();
    if (cursor == nullptr) {
        return;
    }
    if (!cursor->isCreated()) {
        m_bCursorCreated = cursor->Create(pcAllocator());
    }
    if (!cursor->isShown()) {
        const CREGION range(kMapArea.x + rcGetDialogRegion().x, kMapArea.y + rcGetDialogRegion().y, kMapArea.width,
                            kMapArea.height);
        cursor->InitializeMouseCursor(nullptr, &range);
    }
    cursor->SetFocusCheck(active ? 1 : 0);
    cursor->SetCursorRange(CREGION(kMapArea.x + rcGetDialogRegion().x, kMapArea.y + rcGetDialogRegion().y,
                                   kMapArea.width, kMapArea.height),
                           0);
}

void CMiddleMapDialog::ReleaseCursor()
{
    CMouseCursorManager* cursor = pGetMouseCursorManager();
    if (cursor == nullptr) {
        return;
    }
    cursor->SetFocusCheck(0);
    if (cursor->isShown()) {
        cursor->ReleaseMouseCursor();
    }
    if (m_bCursorCreated) {
        cursor->Destroy();
        m_bCursorCreated = false;
    }
}

void CMiddleMapDialog::CreateMiddleMap()
{
    CView* base = pcGetBase();
    if (base == nullptr) {
        return;
    }
    SStrategyMiddleMapParam param = m_Param;
    param.pcParent = base;
    param.rgMap = kMapArea;
    param.nPriority = static_cast<int32_t>(uiDialogPriority() + 16);
    if (param.eMode == MIDDLEMAP_CITY || param.eMode == MIDDLEMAP_ATTACK_CITY) {
        param.nRowNum = CMiddleMap::kCityNum;
    }
    if (param.eMode == MIDDLEMAP_HISAKU_SITUATION) {
        SetHisakuAndForce(quorfunc::eGetUserForce());
    }
    m_Param = param;
    m_Map.Create(param, pcAllocator(), nullptr);
    m_Map.SetVisible(1);
}

// ======== events ========

void CMiddleMapDialog::EventHandle(SEventRecord& record)
{
    // A closed dialog hears nothing: the window system sends it its deactivation after its map and
    // base view are gone.
    if (!m_bOpened || nGetResult() != 0) {
        return;
    }
    m_Map.EventHandle(record);
    const ECity previous = m_ePanelCity;
    m_ePanelCity = m_Map.eGetCurrentCity();

    // A single pick on the map ends the dialog as decided.
    if (!m_Map.isRunning()) {
        SetResult(1);
        CInpEvent::s_dwValue = 255;
        if (m_Param.eSelMode == LBMODE_JUMP || m_Param.eSelMode == LBMODE_JUMP_EDIT) {
            CListManager::SetListCtrlNowSelectIndex(m_ePanelCity);
            CListManager::bSetListCtrlCmd(m_Param.eSelMode == LBMODE_JUMP ? LISTCMD_OPEN_DETAIL : LISTCMD_OPEN_EDIT);
        } else {
            // The pick decides, as the decide button does: a list run that opened the map ends only on
            // the command its map leaves, and without one it would take the pick for a cancel.
            PostDecideCommand();
        }
        return;
    }

    if (record.nType == SEventRecord::kTypePush) {
        const uint32_t tab = record.uiId - kTabIdBase;
        if (tab < static_cast<uint32_t>(kTabNum) && isTabPushable(static_cast<int32_t>(tab))) {
            // The pressed tab is the chosen one the views below read.
            SelectTab(static_cast<int32_t>(tab));
            if (m_Param.eMode == MIDDLEMAP_HISAKU_SITUATION && tab < 2) {
                UpdateHisakuMapStatus();
            } else if (m_Param.eMode == MIDDLEMAP_DISASTER) {
                UpdateDisasterMapStatus();
            } else if (m_Param.eMode == MIDDLEMAP_CITY && tab < 2) {
                UpdateCityMapStatus();
            }
        }
        if (record.uiId == kSwitchToListId) {
            SetResult(0);
            CInpEvent::s_dwValue = -1;
            CInpEvent::s_bCancel = 1;
            CListManager::bSetListCtrlCmd(LISTCMD_SHOW_LIST);
        }
        UpdateAll();
    }

    if (m_Param.eMode == MIDDLEMAP_HISAKU_SITUATION) {
        const bool focusCase = record.nType == SEventRecord::kTypeFocus &&
                               (m_ePanelCity < 0 || m_Map.nGetFocusCity() == m_ePanelCity);
        if (record.nType != 12 && (previous != m_ePanelCity || focusCase || record.nType == 11)) {
            UpdateAll();
        }
    } else if (m_Param.eMode != MIDDLEMAP_HENSEI && previous != m_ePanelCity) {
        UpdateAll();
    }
    CQuorDialog::EventHandle(record);
}

void CMiddleMapDialog::UpdateAll()
{
    if (m_Param.eMode == MIDDLEMAP_HISAKU_AREA || m_Param.eMode == MIDDLEMAP_HISAKU_FORCE) {
        UpdateHisakuSprite();
    }
    // The decide button is pushable exactly while the number chosen lies within the bounds.
    if (CButton* decide = static_cast<CButton*>(pcGetDecide())) {
        const int32_t selected = m_Map.nGetSelectedNum();
        decide->SetPushable(selected >= m_Param.nMinSel && selected <= m_Param.nMaxSel ? 1 : 0);
    }
    UpdateInfo(m_ePanelCity);
}

bool CMiddleMapDialog::isDecidable() const
{
    const CView* decide = static_cast<const CView*>(pcGetDecide());
    if (decide != nullptr) {
        return (decide->dwGetFlag() & CButton::kFlagPushable) != 0;
    }
    const int32_t selected = m_Map.nGetSelectedNum();
    return selected >= m_Param.nMinSel && selected <= m_Param.nMaxSel;
}

// ======== decide, cancel and the switch to the list ========

void CMiddleMapDialog::EnterDecideButton()
{
    using namespace middle_map_dialog_cpp;
    if (m_Param.eMode == MIDDLEMAP_HISAKU_AREA || m_Param.eMode == MIDDLEMAP_ATTACK_CITY) {
        CMsgArgs args(kQuestionAttackCity);
        if (m_Param.eMode == MIDDLEMAP_HISAKU_AREA) {
            PlayDialogSE(1);
            args.SetMsgID(kQuestionHisaku);
            args.SetHisaku(0, pcGetSelectedHisaku());
        } else {
            args.SetCity(0, g_GameData.cGetCityElement()->pcGetCity(static_cast<ECity>(m_Map.nGetCurrentPushedIndex())));
        }
        // The question's own buttons must answer the A button while it is asked.
        const uint8_t saved = CButton::bIgnoreButtonDecide;
        CButton::bIgnoreButtonDecide = 0;
        const bool yes = bYesNoNarration(CreateMessage(args), nullptr);
        CButton::bIgnoreButtonDecide = saved;
        if (!yes) {
            return;
        }
    }
    SetResult(1);
    CInpEvent::s_dwValue = 0;
    PostDecideCommand();
}

void CMiddleMapDialog::PostDecideCommand()
{
    // Above the caller's own level a decide goes back to the record the map was opened for.
    CListManager::bSetListCtrlCmd(CListManager::nGetListCtrlKindNum() > 1 ? LISTCMD_BACK : LISTCMD_DECIDE);
}

void CMiddleMapDialog::EnterCancelButton()
{
    SetResult(0);
    CInpEvent::s_bCancel = 1;
    CListManager::bSetListCtrlCmd(LISTCMD_CANCEL);
}

int32_t CMiddleMapDialog::on_l2_down(EVENT_DATA* /*event*/)
{
    if (CListManager::IsListCtrlKirikae() == 0 || nGetResult() != 0) {
        return 0;
    }
    PlayDialogSE(1);
    SetResult(0);
    CInpEvent::s_dwValue = -1;
    CInpEvent::s_bCancel = 1;
    CListManager::bSetListCtrlCmd(LISTCMD_SHOW_LIST);
    return 1;
}

// ======== the pad ========

int32_t CMiddleMapDialog::on_rr_up(EVENT_DATA* /*event*/)
{
    if ((CListManager::eGetTopCaption() == middle_map_dialog_cpp::kCaptionHisaku ||
         m_Param.eMode == MIDDLEMAP_ATTACK_CITY) &&
        isDecidable()) {
        EnterDecideButton();
    }
    return 0;
}

int32_t CMiddleMapDialog::on_rd_up(EVENT_DATA* /*event*/)
{
    PlayDialogSE(3);
    if (CListManager::nGetListCtrlKindNum() > 1) {
        EnterDecideButton();
    } else {
        EnterCancelButton();
    }
    return 0;
}

int32_t CMiddleMapDialog::on_ru_up(EVENT_DATA* event)
{
    if (CListManager::eGetTopCaption() == middle_map_dialog_cpp::kCaptionHisaku) {
        return 0;
    }
    if (m_Param.eSelMode == LBMODE_JUMP) {
        PlayDialogSE(3);
        EnterCancelButton();
        return 0;
    }
    return CQuorDialog::on_ru_up(event);
}

int32_t CMiddleMapDialog::on_lu_rdown(EVENT_DATA* event)
{
    m_Map.on_lu_rdown(event);
    return CQuorDialog::on_lu_rdown(event);
}

int32_t CMiddleMapDialog::on_ld_rdown(EVENT_DATA* event)
{
    m_Map.on_ld_rdown(event);
    return CQuorDialog::on_ld_rdown(event);
}

int32_t CMiddleMapDialog::on_ll_rdown(EVENT_DATA* event)
{
    m_Map.on_ll_rdown(event);
    return CQuorDialog::on_ll_rdown(event);
}

int32_t CMiddleMapDialog::on_lr_rdown(EVENT_DATA* event)
{
    m_Map.on_lr_rdown(event);
    return CQuorDialog::on_lr_rdown(event);
}

int32_t CMiddleMapDialog::on_l1_rdown(EVENT_DATA* /*event*/)
{
    MoveTab(-1);
    return 0;
}

int32_t CMiddleMapDialog::on_r1_rdown(EVENT_DATA* /*event*/)
{
    MoveTab(1);
    return 0;
}

void CMiddleMapDialog::MoveTab(int32_t direction)
{
    if (m_Param.eMode != MIDDLEMAP_CITY && m_Param.eMode != MIDDLEMAP_DISASTER) {
        return;
    }
    const int32_t current = nPushedTab();
    if (current < 0) {
        PlayDialogSE(5);
        return;
    }
    // Held L stops at the first tab and held R at the last; otherwise the move wraps round.
    const uint32_t pad = g_WindowSystem.dwGetPadPush();
    const bool stop = direction < 0 ? (pad & 0x400u) != 0 : (pad & 0x800u) != 0;
    int32_t next = current;
    for (int32_t step = 1; step <= m_nTabNum; ++step) {
        int32_t candidate = current + direction * step;
        if (candidate < 0 || candidate >= m_nTabNum) {
            if (stop) {
                break;
            }
            candidate = (candidate + m_nTabNum) % m_nTabNum;
        }
        if (isTabPushable(candidate)) {
            next = candidate;
            break;
        }
    }
    if (next == current) {
        return;
    }
    PlayDialogSE(1);
    PushStrButton(next);
    if (m_Param.eMode == MIDDLEMAP_CITY) {
        UpdateCityMapStatus();
    } else {
        UpdateDisasterMapStatus();
    }
    UpdateAll();
}

int32_t CMiddleMapDialog::on_ls_down(EVENT_DATA* event)
{
    CMouseCursorManager* cursor = pGetMouseCursorManager();
    if (event == nullptr || cursor == nullptr || cursor->IsFocusCheck() == 0) {
        return CView::on_ls_down(event);
    }
    // The stick moves the pointer cursor, and the move goes as a pointer move to the dialog and to the
    // view holding the pointer. A stick at rest moves nothing: the pad calls this handler at every
    // dispatch, also in the frame that lets go of the decide button before its release is handed on,
    // and a move then would make the pressed city's button let go of the pointer, so that the release
    // picked nothing.
    const int32_t dx = static_cast<int32_t>(event->fLStickX * middle_map_dialog_cpp::kStickSpeed);
    const int32_t dy = static_cast<int32_t>(-event->fLStickY * middle_map_dialog_cpp::kStickSpeed);
    if (dx == 0 && dy == 0) {
        return 1;
    }
    cursor->OffsetCursorPos(dx, dy, 0);
    event->ptPos = cursor->ptGetCursorPos();
    OnMouseMove(event);
    CView* capture = g_WindowSystem.pcGetCaptureView();
    if (capture != nullptr && capture != this) {
        capture->OnMouseMove(event);
    }
    return 1;
}

// ======== visibility, managers and closing ========

void CMiddleMapDialog::SetVisible(int32_t visible)
{
    CQuorDialog::SetVisible(visible);
    for (CParamView2* line : m_apcLine) {
        if (line != nullptr) {
            static_cast<CView*>(line)->SetVisible(visible);
        }
    }
    m_Map.SetVisible(visible);
    SetVisibleDecideButton(0);
}

bool CMiddleMapDialog::bAddToManager()
{
    if (pcGetBase() == nullptr) {
        return false;
    }
    return CQuorDialog::bAddToManager();
}

bool CMiddleMapDialog::bRemoveFromManager()
{
    if (m_Param.eMode == MIDDLEMAP_HISAKU_AREA || m_Param.eMode == MIDDLEMAP_HISAKU_FORCE) {
        DeleteExecutePersonSprite();
    }
    if (isSecretPlanMode()) {
        DeleteHisakuSprite();
    }
    DeleteHanrei();
    m_Map.Destroy();
    DeleteParam();
    DeleteButton();
    return CQuorDialog::bRemoveFromManager();
}

void CMiddleMapDialog::Close()
{
    if (!m_bOpened) {
        return;
    }
    m_bOpened = false;
    ReleaseCursor();
    for (CImageSprite*& arrow : m_apcArrow) {
        DeleteWidgetObject(arrow, pcAllocator());
        arrow = nullptr;
    }
    bRemoveFromManager();
    CQuorDialog::Close();
    middle_map_dialog_cpp::LoadGroups(0);
}
