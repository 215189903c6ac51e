// The battle's function menu (its frame, six buttons and their actions, its own modal wait) and the
// delegation menu with its choice dialog run inside the battle's frame.
#include "battle/ui/btl_battle_menus.h"

#include "battle/field/unit_manager.h"
#include "battle/scene/btl_command.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/ui/btl_command_window_util.h"
#include "gamedata/stand_in_journal.h"
#include "shell/zero_nin_mode.h"
#include "sound/sound_manager.h"
#include "text/help_ctrl.h"
#include "text/msg_args.h"
#include "text/yes_no_narration.h"
#include "ui/framework/cafe_pad_manager.h"
#include "ui/framework/quor_screen_effect.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/control_explanation.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/widget_alloc.h"

namespace btl_battle_menus_cpp {

// Runs two battle menus in two different ways. The function menu blocks: DoModal opens the window,
// waits in the input loop while button events reach EventHandle, and closes once ExitMenuLoop has
// stored a result and raised the shared cancel flag. The delegation menu does not block:
// DoTrustDialog fills one shared dialog and opens it, and Update, called each frame, watches for a
// decision or a cancel and hands the choices to the scene. Both work on the window system's focus
// and on the static flags of CInpEvent, so each has to leave these in order when it ends.
constexpr uint32_t kModalFlag = 0x20000;
constexpr uint32_t kEffectLayer = 1;
constexpr int32_t kEffectLevel = 178;
constexpr uint32_t kFogMs = 500;
constexpr ESurfaceParts kButtonLook = static_cast<ESurfaceParts>(303);
constexpr int32_t kFrameGroup = 101;
constexpr int32_t kFrameFirst = 1582;
constexpr int32_t kFrameLast = 1590;
constexpr int32_t kLineGroup = 50;
constexpr int32_t kLineFirst = 577;
constexpr int32_t kLineLast = 579;
const CREGION kLine(40, 256, 214, 8);
constexpr int32_t kSeCancel = 3;
constexpr int32_t kConfigModeCampaign = 8;
constexpr int32_t kConfigModeBattle = 6;

// "兵科/系統切替", "環境設定", "スタートメニュー", "ヘルプ", "操作説明", "総退却"; "スキップ".
constexpr const char* kCaption[CBtlKinouWin::BUTTON_NUM] = {
    "\x95\xba\x89\xc8/\x8c\x6e\x93\x9d\x90\xd8\x91\xd6",
    "\x8a\xc2\x8b\xab\x90\xdd\x92\xe8",
    "\x83\x58\x83\x5e\x81\x5b\x83\x67\x83\x81\x83\x6a\x83\x85\x81\x5b",
    "\x83\x77\x83\x8b\x83\x76",
    "\x91\x80\x8d\xec\x90\xe0\x96\xbe",
    "\x91\x8d\x91\xde\x8b\x70",
};
constexpr const char* kCaptionSkip = "\x83\x58\x83\x4c\x83\x62\x83\x76";

// The delegation dialog: its size and place, the four rows, the two lines, the captions.
constexpr uint32_t kIninPriority = 0x2FFFB;
const CREGION kIninRequest(0, 0, 440, 228);
const CNPOINT kIninAt(125, 193);
constexpr int32_t kIninKeyGuide = 7183;
// "部隊行動", "戦法発動", "秘策発動", "一騎討ち"; "自動", "手動"; "主軍委任方針", "援軍委任方針".
constexpr const char* kIninRow[CBtlIninMenu::kKindNum] = {
    "\x95\x94\x91\xe0\x8d\x73\x93\xae",
    "\x90\xed\x96\x40\x94\xad\x93\xae",
    "\x94\xe9\x8d\xf4\x94\xad\x93\xae",
    "\x88\xea\x8b\x52\x93\xa2\x82\xbf",
};
constexpr const char* kIninLine[CBtlIninMenu::kLineNum] = {"\x8e\xa9\x93\xae", "\x8e\xe8\x93\xae"};
const CREGION kIninLineRegion[CBtlIninMenu::kLineNum] = {CREGION(180, 12, 40, 20), CREGION(260, 12, 40, 20)};
constexpr const char* kIninMain = "\x8e\xe5\x8c\x52\x88\xcf\x94\x43\x95\xfb\x90\x6a";
constexpr const char* kIninReinforcement = "\x89\x87\x8c\x52\x88\xcf\x94\x43\x95\xfb\x90\x6a";

void PlayMenuSE(int32_t id) { sndmgrPlaySE(static_cast<eSE_ID>(id), false, static_cast<eSE_CANCEL_TYPE>(3)); }

CQuorScreenEffect* pMenuFog()
{
    CQuorSpriteScreen* screen = CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen();
    // Null when no sprite screen is active, so Open and Close each look the effect up again and
    // test it.
    return screen != nullptr ? screen->pGetScreenEffect(kEffectLayer) : nullptr;
}

// Null until SetConfigRunner is called; bRunConfig then takes its journal path.
btl_kinou::PFN_CONFIG s_pfnConfig = nullptr;

}  // namespace btl_battle_menus_cpp

using namespace btl_battle_menus_cpp;

// ---- the configuration runner ----

void btl_kinou::SetConfigRunner(PFN_CONFIG runner) { s_pfnConfig = runner; }

bool btl_kinou::bRunConfig(ovra::IMemoryAllocator* allocator, int32_t mode, CView* parent)
{
    // A runner's answer is passed on as it is. Without one the request is only recorded and false
    // comes back, which makes ClickBtn_Config skip its refresh of the scene.
    if (s_pfnConfig != nullptr) {
        return s_pfnConfig(allocator, mode, parent);
    }
    g_StandInJournal.Record("CStartupConfigurationDlg::DoModal", mode);
    return false;
}

// ---- the function menu ----

CBtlKinouWin::~CBtlKinouWin()
{
    // Named with its class because virtual dispatch no longer reaches a derived class in a
    // destructor. Close does nothing on a menu that is not open, and DeleteButton skips empty
    // slots, so both can run after an ordinary close.
    CBtlKinouWin::Close();
    DeleteButton();
}

CREGION CBtlKinouWin::rcButton(int32_t i)
{
    // The rows are 36 high at a pitch of 40: row 0 starts at 52 and row 1 at 92, leaving 4 between
    // them. The skip or retreat button stands apart at a fixed 272.
    return CREGION(37, i < BUTTON_SKIP_AND_RETREAT ? 52 + 40 * i : 272, 220, 36);
}

const char* CBtlKinouWin::pszCaption(int32_t i, bool playerArmy)
{
    // Only this button's caption depends on the army; an index outside the table gives an empty
    // string, never null.
    if (i == BUTTON_SKIP_AND_RETREAT && !playerArmy) {
        return kCaptionSkip;
    }
    return i >= 0 && i < BUTTON_NUM ? kCaption[i] : "";
}

uint32_t CBtlKinouWin::uiControlPicture(int32_t operation, int32_t padType)
{
    // The arguments change places here: this method takes the operation first, the picture lookup
    // takes the pad type first.
    return control_explanation::uiPicture(padType, operation);
}

void CBtlKinouWin::Initialize(const SBtlKinouWinParam& param)
{
    // Only the parameters and the centred rectangle are kept here; the window itself is made in
    // Open, so this must run first.
    m_Param = param;
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    m_rgWindow = CREGION((screen.x - kWidth) / 2, (screen.y - kHeight) / 2, kWidth, kHeight);
}

void CBtlKinouWin::InitBackGround()
{
    // Leaving early keeps m_pBackground unset, and Open then skips attaching a base surface.
    if (m_Param.pAllocator == nullptr) {
        return;
    }
    const CREGION whole(0, 0, kWidth, kHeight);
    m_pBackground = btl_bar::pNewImage(kWidth, kHeight, m_Param.pAllocator);
    if (m_pBackground == nullptr) {
        return;
    }
    // Each parts group is held only around its own drawing, loaded with 1 and released with 0. The
    // frame is drawn before the line because both go onto the same image and the line must lie on
    // top.
    LayoutHelper::LoadParts(static_cast<EG1T>(kFrameGroup), 1);
    LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(kFrameFirst), static_cast<ESurfaceParts>(kFrameLast),
                                   m_pBackground, whole, 1, m_Param.pAllocator, static_cast<DRAW_TYPE>(2), 0);
    LayoutHelper::LoadParts(static_cast<EG1T>(kFrameGroup), 0);
    LayoutHelper::LoadParts(static_cast<EG1T>(kLineGroup), 1);
    LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(kLineFirst), static_cast<ESurfaceParts>(kLineLast),
                                   m_pBackground, kLine, 1, m_Param.pAllocator, static_cast<DRAW_TYPE>(2), 0);
    LayoutHelper::LoadParts(static_cast<EG1T>(kLineGroup), 0);
}

void CBtlKinouWin::CreateButton()
{
    // Paired with the call with 0 in DeleteButton.
    LayoutHelper::LoadHanyouBtnParts(1);
    const CBtlSceneManager* scene = g_pBtlSceneManager;
    // ClickBtn_SkipAndRetreat makes the same test, so the caption and the action agree: with an
    // army of the user's it is a retreat, with -1 or no scene the caption is the skip one.
    const bool army = scene != nullptr && scene->nGetUserArmy(0) != -1;
    for (int32_t i = 0; i < BUTTON_NUM; ++i) {
        CQuorStrNarButton* button = pNewWidgetObject<CQuorStrNarButton>(m_Param.pAllocator);
        if (button == nullptr) {
            continue;
        }
        // Each button's id is the window's id plus its index plus one, so with a window id of 100
        // button 0 is 101 and button 3 is 104. EventHandle finds the pressed button by this id.
        // The priority is one above the window's.
        button->Create(m_Param.uiViewId + static_cast<uint32_t>(i) + 1, m_Param.uiPriority + 1, rcButton(i), this,
                       m_Param.pAllocator);
        LayoutHelper::SetButtonMultiParts(button, kButtonLook);
        button->SetString(pszCaption(i, army), nullptr, static_cast<ETextLocate>(2));
        m_apButton[i] = button;
    }
}

void CBtlKinouWin::DeleteButton()
{
    bool any = false;
    // The loop variable is a reference so that the null written at the end lands in m_apButton
    // itself; a repeated call then finds nothing left to free.
    for (CQuorStrNarButton*& button : m_apButton) {
        if (button == nullptr) {
            continue;
        }
        any = true;
        // The button leaves the window's child list before it is destroyed, so the list does not
        // keep a pointer to freed memory.
        DelView(button);
        button->Destroy();
        DeleteWidgetObject(button, m_Param.pAllocator);
        button = nullptr;
    }
    // The shared button parts are released only when a button was really deleted, so calling this
    // again does not release them twice.
    if (any) {
        LayoutHelper::LoadHanyouBtnParts(0);
    }
}

bool CBtlKinouWin::bAddToManager()
{
    for (CQuorStrNarButton* button : m_apButton) {
        if (button != nullptr) {
            AddView(button);
        }
    }
    return CView::bAddToManager();
}

bool CBtlKinouWin::bRemoveFromManager()
{
    // The children go first, while the window they were added to is still registered.
    DeleteButton();
    return CView::bRemoveFromManager();
}

void CBtlKinouWin::Open()
{
    // A second Open would store this window as its own predecessor in m_pPrevModal, and Close
    // could no longer give the modal state back.
    if (m_bOpen) {
        return;
    }
    m_bOpen = true;
    if (CQuorScreenEffect* fog = pMenuFog()) {
        // The darkening sits one priority below the window, so it covers what is behind the menu
        // and not the menu itself.
        fog->bBeginEffect(m_Param.uiPriority - 1, kEffectLevel, EFFECT_TYPE_BLACK, 1, kFogMs, 0);
    }
    InitBackGround();
    CWindow::Create(m_Param.uiViewId, m_Param.uiPriority, m_rgWindow, nullptr, m_Param.pAllocator);
    if (m_pBackground != nullptr) {
        SetBaseSpriteSurface(m_pBackground);
        SetBaseSpriteSurfaceRegion(CREGION(0, 0, m_pBackground->nGetWidth(), m_pBackground->nGetHeight()));
    }
    SetVisible(1);
    // The previous modal view is kept so that Close can restore it.
    m_pPrevModal = g_WindowSystem.SetModalView(this);
    SetViewFlag(kModalFlag, true);
    CreateButton();
    CWindow::Open();
    // Set before the loop runs; DoModal returns this value unless ExitMenuLoop replaces it.
    m_eRet = RET_OPEN;
    // The buttons that exist are packed without gaps for pad navigation: if slot 2 could not be
    // made, slot 3 takes position 2 and count is one less. The focus then goes to the first of
    // them, if there is one.
    CView* row[BUTTON_NUM] = {};
    int32_t count = 0;
    for (CQuorStrNarButton* button : m_apButton) {
        if (button != nullptr) {
            row[count++] = button;
        }
    }
    for (int32_t i = 0; i < count; ++i) {
        AddPadInfoLoopArray(row[i], i, row, count, 1);
    }
    if (count > 0) {
        g_WindowSystem.SetFocusView(row[0], 0);
    }
}

void CBtlKinouWin::Close()
{
    if (!m_bOpen) {
        return;
    }
    m_bOpen = false;
    g_WindowSystem.SetModalView(m_pPrevModal);
    m_pPrevModal = nullptr;
    CWindow::Close();
    AllDeletePadNode();
    // The sprite lets go of the image before ReleaseImage gives it back below, so it is not left
    // pointing at released memory.
    SetBaseSpriteSurface(nullptr);
    CView::Destroy();
    btl_bar::ReleaseImage(m_pBackground);
    if (CQuorScreenEffect* fog = pMenuFog()) {
        fog->bEndEffect(kFogMs, 0, 0);
    }
}

CBtlKinouWin::E_RET CBtlKinouWin::DoModal()
{
    Open();
    // Blocks until the input loop ends, which the menu asks for through ExitMenuLoop. Close leaves
    // m_eRet alone, so the result is still there to return.
    g_InpEvent.dwInpEvent(1);
    Close();
    return m_eRet;
}

void CBtlKinouWin::ExitMenuLoop(E_RET result)
{
    // The flag only asks the input loop to end; the calling handler still runs to its end, and
    // DoModal does the closing.
    m_eRet = result;
    CInpEvent::s_bCancel = 1;
}

void CBtlKinouWin::EventHandle(SEventRecord& record)
{
    if (record.nType == SEventRecord::kTypePush) {
        for (int32_t i = 0; i < BUTTON_NUM; ++i) {
            CQuorStrNarButton* button = m_apButton[i];
            if (button == nullptr || !button->isPushable() || button->uiGetId() != record.uiId) {
                continue;
            }
            // The menu is hidden while the action runs, so dialogs opened by the action are not
            // shown over it, and it is shown again afterwards even if the action has asked the
            // loop to end.
            SetVisible(0);
            switch (i) {
            case BUTTON_TOGGLE_HEIKA:
                ClickBtn_ToggleHeika();
                break;
            case BUTTON_CONFIG:
                ClickBtn_Config();
                break;
            case BUTTON_MENU:
                ClickBtn_Menu();
                break;
            case BUTTON_HELP:
                ClickBtn_Help();
                break;
            case BUTTON_CONTROL:
                ClickBtn_Control();
                break;
            default:
                ClickBtn_SkipAndRetreat();
                break;
            }
            SetVisible(1);
            // One event belongs to one button, so the search stops here.
            return;
        }
    } else if (record.nType == SEventRecord::kTypeRightUp) {
        PlayMenuSE(kSeCancel);
        ExitMenuLoop(RET_CLOSED);
    }
}

int32_t CBtlKinouWin::on_st_down(EVENT_DATA* /*event*/)
{
    PlayMenuSE(kSeCancel);
    ExitMenuLoop(RET_CLOSED);
    return 1;
}

int32_t CBtlKinouWin::on_rd_up(EVENT_DATA* /*event*/)
{
    PlayMenuSE(kSeCancel);
    ExitMenuLoop(RET_CLOSED);
    return 1;
}

void CBtlKinouWin::ClickBtn_ToggleHeika()
{
    if (CBtlSceneManager* scene = g_pBtlSceneManager) {
        scene->SetKeitouDisp(scene->isKeitouDisp() != 0 ? 0 : 1);
    }
    ExitMenuLoop(RET_CLOSED);
}

void CBtlKinouWin::ClickBtn_Config()
{
    // The configuration dialog may move the focus, so it is saved now and put back at the end.
    CView* focus = g_WindowSystem.pGetFocusView();
    CBtlSceneManager* scene = g_pBtlSceneManager;
    if (scene != nullptr) {
        scene->WriteSysData();
    }
    const int32_t mode = scene != nullptr && scene->isCampaign() != 0 ? kConfigModeCampaign : kConfigModeBattle;
    // The dialog is run first and the scene tested second: with the order swapped, the dialog
    // would not open at all without a scene.
    if (btl_kinou::bRunConfig(m_Param.pAllocator, mode, this) && scene != nullptr) {
        scene->UpdateConfigData();
    }
    g_WindowSystem.SetFocusView(focus, 0);
}

void CBtlKinouWin::ClickBtn_Menu()
{
    // The mode is switched off before the question is asked. Answering no restores it if it was
    // on; answering yes leaves it off and ends the menu with RET_START_MENU.
    const bool zeroNin = isZeroNinMode();
    if (zeroNin) {
        SetZeroNinMode(false);
    }
    if (bYesNoNarration(CreateMessage(CMsgArgs(kMsgStartMenu)), nullptr)) {
        ExitMenuLoop(RET_START_MENU);
        return;
    }
    if (zeroNin) {
        SetZeroNinMode(true);
    }
}

void CBtlKinouWin::ClickBtn_Help() { CHelpCtrl::DoCommand(m_Param.pAllocator, static_cast<EHelpId>(kHelpTopic), this, 0); }

void CBtlKinouWin::ClickBtn_Control()
{
    control_explanation::Show(m_Param.pAllocator, uiControlPicture(btl_bar::nOpeMode(), CAFEPAD_GetEnablePadType()));
    PlayMenuSE(kSeCancel);
}

void CBtlKinouWin::ClickBtn_SkipAndRetreat()
{
    CBtlSceneManager* scene = g_pBtlSceneManager;
    if (scene != nullptr && scene->nGetUserArmy(0) != -1) {
        // The command takes an array of parameters, here just the number of the user's army.
        // Without a unit manager nothing is queued, yet the menu still closes.
        const int32_t params[1] = {scene->nGetUserArmy(0)};
        if (g_pUnitManager != nullptr) {
            g_pUnitManager->EnqueueCommand(BTL_COMMAND_ALL_UNIT_RETREAT, params, 1, CBtlSceneManager::eGetPlayerSide(), 1);
        }
    } else if (scene != nullptr) {
        scene->ChangeToMapWar();
    }
    ExitMenuLoop(RET_CLOSED);
}

void CBtlKinouWin::ClickBtn_Trust()
{
    if (CBtlSceneManager* scene = g_pBtlSceneManager) {
        scene->DoTrustDialog();
    }
}

// ---- the delegation dialog ----

int32_t CIninDialog::on_rd_up(EVENT_DATA* /*event*/)
{
    PlayMenuSE(kSeCancel);
    EnterCancelButton();
    return 1;
}

CBtlIninMenu& CBtlIninMenu::rGetMenu()
{
    // One instance for the whole program, built on the first call, so its state and its choices
    // outlast each opening of the dialog.
    static CBtlIninMenu menu;
    return menu;
}

bool CBtlIninMenu::bCreate(const CNPOINT& /*position*/, CField* /*parent*/, ovra::IMemoryAllocator* allocator)
{
    // Only the allocator is stored and the open state reset; the dialog is set up anew each time
    // by DoTrustDialog.
    m_pAllocator = allocator;
    m_nOpen = 0;
    m_pSavedFocus = nullptr;
    return true;
}

void CBtlIninMenu::SetIninState(int32_t kind, int32_t state)
{
    if (kind >= 0 && kind < kKindNum) {
        m_anState[kind] = state;
    }
}

void CBtlIninMenu::DoTrustDialog()
{
    // Refilling the arrays while the dialog is open would change data it is still pointing at.
    if (m_nOpen != 0) {
        return;
    }
    const bool main = isMainArmy(m_nArmy);
    m_pszCaption = main ? kIninMain : kIninReinforcement;
    for (int32_t k = 0; k < kKindNum; ++k) {
        SFontSelectData& data = m_aData[k];
        data = SFontSelectData{};
        // The four rows start at 45, 89, 133 and 177, so the last ends at 221, inside the dialog's
        // height of 228.
        data.rgView = CREGION(40, 45 + 44 * k, 360, 44);
        data.ptLeftArrow = CNPOINT(140, 8);
        data.ptRightArrow = CNPOINT(320, 8);
        data.nCount = kLineNum;
        data.ppText = kIninLine;
        data.pRegion = kIninLineRegion;
        // For an army that is not the main one, both options of the kKindHisaku row are disabled
        // and its choice is forced to 0, whatever state was set. Elsewhere a nonzero state becomes
        // 1, so a state of 5 selects the second option.
        const bool disabled = k == kKindHisaku && !main;
        m_aanDisable[k][0] = disabled ? 1 : 0;
        m_aanDisable[k][1] = disabled ? 1 : 0;
        data.pDisable = disabled ? m_aanDisable[k] : nullptr;
        m_anChoice[k] = disabled ? 0 : (m_anState[k] != 0 ? 1 : 0);
    }
    SQuorDialogParam param;
    param.pAllocator = m_pAllocator;
    param.uiPriority = kIninPriority;
    param.rgRequest = kIninRequest;
    m_Dialog.Initialize(param);
    m_Dialog.m_pszHeading = m_pszCaption;
    m_Dialog.m_nCount = kKindNum;
    // The dialog is given pointers to this menu's own arrays, not copies, so they must stay in
    // place while it is open; Update reads the choices back from m_anChoice.
    m_Dialog.m_pData = m_aData;
    m_Dialog.m_ppTitle = kIninRow;
    m_Dialog.m_pnSelect = m_anChoice;
    m_Dialog.m_rgTitle = CREGION(30, 12, 80, 20);
    m_Dialog.m_nKeyGuideMsg = kIninKeyGuide;
    m_Dialog.m_dwButtonFlags = CQuorDialog::kDecide | CQuorDialog::kCancel;
    m_Dialog.InitSelect();
    m_Dialog.m_dwButtonFlags |= CQuorDialog::kNoFog;
    g_WindowSystem.SetFocusView(&m_Dialog, 0);
    m_Dialog.Open();
    m_Dialog.bAddToManager();
    m_Dialog.SetAreaPos(kIninAt);
    m_nOpen = 1;
    // The list the dialog put the focus on is where it goes back when the pointer takes it away.
    m_pSavedFocus = m_Dialog.nGetCursorFocusIndex() >= 0 ? g_WindowSystem.pGetFocusView() : nullptr;
}

void CBtlIninMenu::CloseDialog()
{
    m_Dialog.Close();
    m_nOpen = 0;
    m_pSavedFocus = nullptr;
    // Undoes the 0 that Update sets each frame while the dialog is open. The input value and
    // cancel flag are cleared as well, so the dialog's last input is not left for the next reader.
    CView::bNoStickEmulate = 1;
    CInpEvent::s_dwValue = CInpEvent::kNoValue;
    CInpEvent::s_bCancel = 0;
}

void CBtlIninMenu::Update()
{
    if (m_nOpen == 0) {
        return;
    }
    CView::bNoStickEmulate = 0;
    // While the cursor is on a row, the focused view is remembered; once it is on none, the
    // remembered view gets the focus back, so the pad keeps working after the pointer has moved
    // away.
    if (m_Dialog.nGetCursorFocusIndex() >= 0) {
        m_pSavedFocus = g_WindowSystem.pGetFocusView();
    } else if (m_pSavedFocus != nullptr) {
        g_WindowSystem.SetFocusView(m_pSavedFocus, 0);
    }
    // A decision is looked at before the cancel button, so if both fall in the same frame the
    // choices are kept.
    const bool decided = m_Dialog.nGetResult() == 1;
    if (!decided && g_WindowSystem.is_pad_down(kPadCancel) == 0) {
        // Still open: the shared input value and cancel flag are wiped each frame, so presses
        // meant for the dialog do not linger in them.
        CInpEvent::s_dwValue = CInpEvent::kNoValue;
        CInpEvent::s_bCancel = 0;
        return;
    }
    if (decided) {
        // Each row's choice is stored for this army, disabled rows included, which store 0.
        // Without a scene the dialog closes and the choices go nowhere.
        if (CBtlSceneManager* scene = g_pBtlSceneManager) {
            for (int32_t k = 0; k < kKindNum; ++k) {
                scene->SetIninFlag(m_nArmy, k, m_anChoice[k]);
            }
        }
    } else {
        PlayMenuSE(kSeCancel);
    }
    CloseDialog();
}

void CBtlIninMenu::Destroy()
{
    // Closing only when open keeps this from resetting the shared input flags for nothing.
    if (m_nOpen != 0) {
        CloseDialog();
    }
}
