// The functions menu's frame and entries: save and load through the game object, the edit mode, the
// settings, battle practice, the records, help, the start menu and demo play, with the narration bar
// kept aside while the menu is open.
#include "strategy/screen/tac_kinou_win.h"

#include <cstring>

#include "gamedata/stand_in_journal.h"
#include "shell/game_system.h"
#include "shell/zero_nin_mode.h"
#include "sound/sound_manager.h"
#include "strategy/screen/info_win.h"
#include "strategy/screen/tac_domain_city.h"
#include "strategy/screen/tac_main_base.h"
#include "text/help_ctrl.h"
#include "text/msg_args.h"
#include "text/one_narration_view_manager.h"
#include "text/yes_no_narration.h"
#include "ui/framework/quor_screen_effect.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/text_area_base.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/widget_alloc.h"

namespace {

constexpr int32_t kKinouButtonX = 37;
constexpr int32_t kKinouButtonY = 52;
constexpr int32_t kKinouButtonStep = 40;
constexpr int32_t kKinouButtonWidth = 220;
constexpr int32_t kKinouButtonHeight = 36;
constexpr ESurfaceParts kKinouButtonLook = static_cast<ESurfaceParts>(303);
constexpr uint32_t kKinouModalFlag = 0x20000;
constexpr uint32_t kKinouEffectLayer = 1;
constexpr int32_t kKinouEffectLevel = 178;
constexpr int32_t kKinouMsgStartMenu = 5029;
constexpr int32_t kKinouMsgDemoPlay = 5032;
// The menu's own key guide while it is open: A pushes the focused entry, B closes, the cross keys
// move up and down the column.
constexpr uint32_t kKinouKeyGuide = 7171;
// Applied when the bar has to be added by DrawKeyGuide; a bar already in the manager keeps its own
// priority.
constexpr uint32_t kKinouBarPriority = 0xFFFFE;
constexpr int32_t kKinouConfigModeInGame = 1;

// "セーブ", "ロード", "編集", "環境設定", "戦闘演習", "実績", "ヘルプ", "スタートメニュー", "デモプレイ"
constexpr const char* kMenuLabel[CTacKinouWin::ENTRY_NUM] = {
    "\x83\x5a\x81\x5b\x83\x75",
    "\x83\x8d\x81\x5b\x83\x68",
    "\x95\xd2\x8f\x57",
    "\x8a\xc2\x8b\xab\x90\xdd\x92\xe8",
    "\x90\xed\x93\xac\x89\x89\x8f\x4b",
    "\x8e\xc0\x90\xd1",
    "\x83\x77\x83\x8b\x83\x76",
    "\x83\x58\x83\x5e\x81\x5b\x83\x67\x83\x81\x83\x6a\x83\x85\x81\x5b",
    "\x83\x66\x83\x82\x83\x76\x83\x8c\x83\x43",
};

void PlayKinouSE(int32_t id) { sndmgrPlaySE(static_cast<eSE_ID>(id), false, static_cast<eSE_CANCEL_TYPE>(3)); }

// May return null, so callers test it. Open and Close each look the effect up afresh instead of
// keeping the pointer, since the active screen is asked for at the time of the call.
CQuorScreenEffect* pMenuEffect()
{
    CQuorSpriteScreen* screen = CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen();
    return screen != nullptr ? screen->pGetScreenEffect(kKinouEffectLayer) : nullptr;
}

// A later Set call replaces the earlier runner, and passing null brings back the journal entry.
tac_kinou::PFN_CONFIG s_pfnConfig = nullptr;
tac_kinou::PFN_EDIT s_pfnEdit = nullptr;

}  // namespace

// ---- the configuration and edit entries ----

void tac_kinou::SetConfigRunner(PFN_CONFIG runner) { s_pfnConfig = runner; }

void tac_kinou::SetEditRunner(PFN_EDIT runner) { s_pfnEdit = runner; }

void tac_kinou::RunConfig(ovra::IMemoryAllocator* allocator, int32_t mode, CWindow* parent)
{
    if (s_pfnConfig != nullptr) {
        s_pfnConfig(allocator, mode, parent);
        return;
    }
    g_StandInJournal.Record("CStartupConfigurationDlg::DoModal", mode);
}

void tac_kinou::RunEdit(CTacMainBase* owner, ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* work)
{
    if (s_pfnEdit != nullptr) {
        s_pfnEdit(owner, allocator, work);
        return;
    }
    g_StandInJournal.Record("EditUxMain");
}

// ---- the frame ----

CTacKinouFrame::CTacKinouFrame(int32_t buttons, int32_t height, const char* const* labels, bool narrationButtons)
    : m_nButtonNum(buttons < kButtonMax ? buttons : kButtonMax),
      m_nHeight(height),
      m_ppLabels(labels),
      m_bNarrationButtons(narrationButtons)
{
}

// Virtual calls no longer reach a derived class here, so a derived Close with work of its own must
// be called from that class's destructor. DeleteButton then removes buttons still left, and skips
// empty slots.
CTacKinouFrame::~CTacKinouFrame()
{
    CTacKinouFrame::Close();
    DeleteButton();
}

// Button 8, the last of nine, starts at y 52 + 40 * 8 = 372 and ends at 408, inside the menu's
// height of 452. Across, 37 + 220 leaves 37 of the 294 on the right, so the column is centred.
CREGION CTacKinouFrame::rgButton(int32_t i)
{
    return CREGION(kKinouButtonX, kKinouButtonY + kKinouButtonStep * i, kKinouButtonWidth, kKinouButtonHeight);
}

// Has to run before Open, which builds the window from m_Param and m_rgWindow. On a 1280 x 720
// screen the menu lands at x (1280 - 294) / 2 = 493 and y (720 - 452) / 2 = 134.
void CTacKinouFrame::Initialize(const STacKinouWinParam& param)
{
    m_Param = param;
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    m_rgWindow = CREGION((screen.x - kWidth) / 2, (screen.y - m_nHeight) / 2, kWidth, m_nHeight);
}

void CTacKinouFrame::Open()
{
    if (m_bOpen) {
        return;
    }
    m_bOpen = true;
    // The frame and the window over it.
    CreateFramedWindowBase(*this, m_pBgSurface, m_Param.uiId, m_Param.uiPriority, m_rgWindow, m_Param.pAllocator);
    SetVisible(1);
    // The view that was modal until now is remembered, so that Close can hand control back to it;
    // this is what lets a sub-window open over the menu.
    m_pPrevModal = g_WindowSystem.SetModalView(this);
    SetViewFlag(kKinouModalFlag, true);
    // The buttons must exist before UpdateAll sets their pushable state and before the pad row is
    // filled from m_apButton.
    CreateButton();
    CWindow::Open();
    UpdateAll();
    CView* row[kButtonMax] = {};
    for (int32_t i = 0; i < m_nButtonNum; ++i) {
        row[i] = m_apButton[i];
    }
    // A second loop is needed because each call receives the whole row, which must be complete
    // before the first link is made.
    for (int32_t i = 0; i < m_nButtonNum; ++i) {
        AddPadInfoLoopArray(row[i], i, row, m_nButtonNum, 1);
    }
    if (m_apButton[0] != nullptr) {
        g_WindowSystem.SetFocusView(m_apButton[0], 0);
    }
}

// Undoes Open, and is harmless on a window that is not open. The flag is cleared first, so a
// further Close, such as the destructor's, returns at once.
void CTacKinouFrame::Close()
{
    if (!m_bOpen) {
        return;
    }
    m_bOpen = false;
    g_WindowSystem.SetModalView(m_pPrevModal);
    m_pPrevModal = nullptr;
    CWindow::Close();
    AllDeletePadNode();
    DropFramedWindowBase(*this, m_pBgSurface);
    CView::Destroy();
}

void CTacKinouFrame::RunModal()
{
    Open();
    // Blocks here, handling input, until ReleaseWait is called. Button actions and cancels
    // therefore run inside this call, and Close follows when it returns.
    g_InpEvent.dwInpEvent(1);
    Close();
}

void CTacKinouFrame::OnCancel()
{
    m_bDecided = 0;
    ReleaseWait();
}

// The flag is a single static one, not one per window. A level chosen in battle practice thus
// takes two releases: one for the practice window's wait and, after that has returned, one for the
// menu's.
void CTacKinouFrame::ReleaseWait() { CInpEvent::s_bCancel = 1; }

void CTacKinouFrame::CreateButton()
{
    LayoutHelper::LoadHanyouBtnParts(1);
    for (int32_t i = 0; i < m_nButtonNum; ++i) {
        // The concrete type chosen here must be matched in DeleteButton, which goes by the same
        // m_bNarrationButtons.
        CQuorStrButton* button = m_bNarrationButtons
                                     ? static_cast<CQuorStrButton*>(pNewWidgetObject<CQuorStrNarButton>(m_Param.pAllocator))
                                     : pNewWidgetObject<CQuorStrButton>(m_Param.pAllocator);
        if (button == nullptr) {
            // A failed allocation leaves the slot null, and the remaining buttons are still made.
            continue;
        }
        // The window keeps uiId itself and the buttons take the ids after it: with 0x1000, entry 0
        // is 0x1001 and entry 8 is 0x1009. EventHandle finds the pushed button by this id.
        button->Create(m_Param.uiId + static_cast<uint32_t>(i) + 1, m_Param.uiPriority + 1, rgButton(i), this,
                       m_Param.pAllocator);
        LayoutHelper::SetButtonMultiParts(button, kKinouButtonLook);
        button->SetString(m_ppLabels != nullptr ? m_ppLabels[i] : "", nullptr, static_cast<ETextLocate>(2));
        m_apButton[i] = button;
    }
}

// Reached from both bRemoveFromManager and the destructor, so it has to cope with slots that are
// already empty.
void CTacKinouFrame::DeleteButton()
{
    bool any = false;
    for (CQuorStrButton*& button : m_apButton) {
        if (button == nullptr) {
            continue;
        }
        any = true;
        // The button is detached from the window before it is destroyed, so the window does not
        // keep a view that is gone.
        DelView(button);
        button->Destroy();
        if (m_bNarrationButtons) {
            // The deletion works on a local pointer of the real type, so the slot has to be nulled
            // by hand; otherwise the next DeleteButton would delete the same button again.
            CQuorStrNarButton* narration = static_cast<CQuorStrNarButton*>(button);
            DeleteWidgetObject(narration, m_Param.pAllocator);
            button = nullptr;
        } else {
            DeleteWidgetObject(button, m_Param.pAllocator);
        }
    }
    if (any) {
        LayoutHelper::LoadHanyouBtnParts(0);
    }
}

bool CTacKinouFrame::bAddToManager()
{
    for (CQuorStrButton* button : m_apButton) {
        if (button != nullptr) {
            AddView(button);
        }
    }
    return CView::bAddToManager();
}

// Leaving the manager deletes the buttons, so the window cannot simply be added again:
// CreateButton, reached through Open, has to run first.
bool CTacKinouFrame::bRemoveFromManager()
{
    DeleteButton();
    return CView::bRemoveFromManager();
}

void CTacKinouFrame::EventHandle(SEventRecord& record)
{
    if (record.nType == SEventRecord::kTypePush) {
        for (int32_t i = 0; i < m_nButtonNum; ++i) {
            CQuorStrButton* button = m_apButton[i];
            if (button == nullptr || !button->isPushable() || button->uiGetId() != record.uiId) {
                continue;
            }
            // OnButton may run a complete modal window or list and return much later. The window
            // is made visible again even if the action has ended the wait, since Close comes after
            // this handler.
            SetVisible(0);
            OnButton(i);
            SetVisible(1);
        }
    } else if (record.nType == SEventRecord::kTypeRightUp) {
        PlayKinouSE(3);
        OnCancel();
    }
}

// A second way to cancel besides the right-up record in EventHandle, with the same sound and the
// same virtual OnCancel.
int32_t CTacKinouFrame::on_rd_up(EVENT_DATA* /*event*/)
{
    PlayKinouSE(3);
    OnCancel();
    return 1;
}

// ---- the functions menu ----

CTacKinouWin::CTacKinouWin() : CTacKinouFrame(ENTRY_NUM, kHeight, kMenuLabel, false) {}

// Close must be called while this class still exists: the frame's destructor runs just the frame's
// Close, which would leave the screen darkened and the bar without its saved texts.
CTacKinouWin::~CTacKinouWin() { Close(); }

void CTacKinouWin::CopySavedText(char (&to)[kTextSize], const char* text)
{
    CopyCutAtCharacterBoundary(to, kTextSize, text);
}

CTacKinouWin::E_RET CTacKinouWin::DoModal()
{
    RunModal();
    return m_eRet;
}

void CTacKinouWin::Open()
{
    // The frame's own check would come too late. A second Open would start the effect again and
    // save the already replaced bar texts over the real ones.
    if (m_bOpen) {
        return;
    }
    if (CQuorScreenEffect* effect = pMenuEffect()) {
        // One below the window's priority, 0x4FFFF by default, so the darkening lies behind the
        // menu and not over it.
        effect->bBeginEffect(m_Param.uiPriority - 1, kKinouEffectLevel, EFFECT_TYPE_BLACK, 1, 1000, 0);
    }
    CTacKinouFrame::Open();
    // Clears the result of an earlier run, so a menu object can be opened again.
    m_eRet = RET_NONE;
    if (COneNarrationViewManager* bar = pGetOneNarrationViewManager()) {
        CopySavedText(m_szSaveNarration, bar->pszGetOneNarration());
        CopySavedText(m_szSaveKeyGuide, bar->pszGetKeyGuide());
        bar->SetOneNarration("");
        bar->SetKeyGuide("");
    }
    // Comes after the old texts are saved and blanked; earlier, the menu's own guide would be
    // saved as the one to restore.
    DrawKeyGuide(CreateMessage(CMsgArgs(kKinouKeyGuide)));
}

void CTacKinouWin::Close()
{
    // Without this check the destructor's call after DoModal would write the saved texts to the
    // bar once more, over whatever was set since.
    if (!m_bOpen) {
        return;
    }
    if (COneNarrationViewManager* bar = pGetOneNarrationViewManager()) {
        bar->SetKeyGuide(m_szSaveKeyGuide);
        bar->SetOneNarration(m_szSaveNarration);
    }
    if (CQuorScreenEffect* effect = pMenuEffect()) {
        effect->bEndEffect(1000, 0, 0);
    }
    CTacKinouFrame::Close();
}

void CTacKinouWin::ExitMenuLoop(E_RET result)
{
    m_eRet = result;
    ReleaseWait();
}

void CTacKinouWin::DrawNarration(const char* text)
{
    if (COneNarrationViewManager* bar = pGetOneNarrationViewManager()) {
        bar->SetOneNarration(text);
    }
}

// Adds the bar to the manager even when there is no text to show. A null or empty text leaves the
// current guide standing, so blanking it takes a direct SetKeyGuide, as Open does.
void CTacKinouWin::DrawKeyGuide(const char* text)
{
    COneNarrationViewManager* bar = pGetOneNarrationViewManager();
    if (bar == nullptr) {
        return;
    }
    if (!bar->isInManager()) {
        bar->bAddToManager(kKinouBarPriority, 0);
    }
    if (text != nullptr && text[0] != '\0') {
        bar->SetKeyGuide(text);
    }
}

bool CTacKinouWin::isGuardedEntryAllowed() const { return !isZeroNinMode() && m_Param.bOwnerActive != 0; }

// Called by the frame's Open once the buttons exist. Save, load, practice and demo play share the
// guard; edit depends on nGetInGameEdit being 0 instead; the other entries are left as created.
void CTacKinouWin::UpdateAll()
{
    const int32_t a = isGuardedEntryAllowed() ? 1 : 0;
    for (int32_t entry : {ENTRY_SAVE, ENTRY_LOAD, ENTRY_TRAINING, ENTRY_DEMO_PLAY}) {
        if (m_apButton[entry] != nullptr) {
            m_apButton[entry]->SetPushable(a);
        }
    }
    if (m_apButton[ENTRY_EDIT] != nullptr) {
        m_apButton[ENTRY_EDIT]->SetPushable(pGetGame()->nGetInGameEdit() == 0 ? 1 : 0);
    }
}

// Replaces the frame's version because the menu reports through m_eRet, not m_bDecided.
void CTacKinouWin::OnCancel() { ExitMenuLoop(RET_CANCEL); }

// The menu ends where ExitMenuLoop is called. Edit, settings, records and help return to the open
// menu, as do a failed save or load, a cancelled practice and a declined question.
void CTacKinouWin::RunEntry(int32_t entry)
{
    switch (entry) {
    case ENTRY_SAVE:
        // The guard is tested again here because RunEntry is public and can be called without a
        // push of the button; bSave is not reached when it fails.
        if (isGuardedEntryAllowed() && pGetGame()->bSave(0)) {
            ExitMenuLoop(RET_SAVE);
        }
        break;
    case ENTRY_LOAD:
        // Unlike save, load does not refuse here: only its button follows the guard.
        if (pGetGame()->bLoad(this)) {
            int32_t(&table)[CTacDomainCity::kCityNum][CTacDomainCity::kHouseConditionNum] =
                CTacDomainCity::GetHouseConditionTable();
            // Done after a successful load, so a failed one keeps the current table. Since table
            // is a reference to the entire array, sizeof covers all kCityNum x kHouseConditionNum
            // values; for a pointer it would give just the pointer's size.
            std::memset(table, 0, sizeof(table));
            ExitMenuLoop(RET_LOAD);
        }
        break;
    case ENTRY_EDIT: {
        // The edit mode may move the focus, so the focused view is noted first and focused again
        // afterwards.
        CView* focus = g_WindowSystem.pGetFocusView();
        tac_kinou::RunEdit(m_Param.pOwner, m_Param.pAllocator, m_Param.pWorkAllocator);
        g_WindowSystem.SetFocusView(focus, 0);
        break;
    }
    case ENTRY_SETTINGS:
        tac_kinou::RunConfig(m_Param.pAllocator, kKinouConfigModeInGame, this);
        // The owner is optional; when present it is redrawn, so that changed settings show behind
        // the menu.
        if (m_Param.pOwner != nullptr) {
            m_Param.pOwner->DrawAll();
            m_Param.pOwner->UpdateUI();
        }
        break;
    case ENTRY_TRAINING: {
        if (!isGuardedEntryAllowed()) {
            break;
        }
        CView* focus = g_WindowSystem.pGetFocusView();
        CTacKinouSubWin_Training training;
        training.Initialize(m_Param);
        // GetRet is read after a nonzero result, because a cancelled window still reports level 0.
        if (training.DoModal() != 0) {
            const int32_t level = training.GetRet();
            if (level >= CTacKinouSubWin_Training::RET_BASIC && level <= CTacKinouSubWin_Training::RET_MASTER) {
                // Relies on the three training results being consecutive: level 0 gives 4,
                // RET_TRAINING_BASIC, and level 2 gives 6, RET_TRAINING_MASTER.
                ExitMenuLoop(static_cast<E_RET>(RET_TRAINING_BASIC + level));
            }
        }
        g_WindowSystem.SetFocusView(focus, 0);
        break;
    }
    case ENTRY_RECORDS: {
        CView* focus = g_WindowSystem.pGetFocusView();
        CTacKinouSubWin_Record records;
        records.Initialize(m_Param);
        // The result is ignored: this window decides nothing, and the menu stays open after it.
        records.DoModal();
        g_WindowSystem.SetFocusView(focus, 0);
        break;
    }
    case ENTRY_HELP:
        CHelpCtrl::DoCommand(m_Param.pAllocator, static_cast<EHelpId>(0), this, 0);
        break;
    case ENTRY_START_MENU: {
        // The mode is switched off before the question is asked and stays off on a yes. On a no it
        // is switched back on, but just if it was on before, so declining changes nothing.
        const bool zeroNin = isZeroNinMode();
        if (zeroNin) {
            SetZeroNinMode(false);
        }
        if (bYesNoNarration(CreateMessage(CMsgArgs(kKinouMsgStartMenu)), nullptr)) {
            ExitMenuLoop(RET_START_MENU);
        } else if (zeroNin) {
            SetZeroNinMode(true);
        }
        break;
    }
    case ENTRY_DEMO_PLAY:
        // The guard comes first, so no question appears when demo play is not allowed.
        if (isGuardedEntryAllowed() && bYesNoNarration(CreateMessage(CMsgArgs(kKinouMsgDemoPlay)), nullptr)) {
            ExitMenuLoop(RET_DEMO_PLAY);
        }
        break;
    default:
        break;
    }
}
