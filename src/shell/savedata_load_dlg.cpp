// The start-up load dialog: confirmation, the load through the wait window, and event routing.
#include "shell/savedata_load_dlg.h"

#include "gamedata/stand_in_journal.h"
#include "shell/save_slot_screen.h"
#include "shell/save_wait_dlg.h"
#include "sound/sound_manager.h"
#include "startup/startup_util.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/quor_str_button.h"
#include "text/msg_args.h"
#include "text/yes_no_narration.h"
#include "ui/widgets/inp_confirm.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace savedata_load_dlg {

// The line's x in the view, where the snapshots rest.
constexpr int32_t kListOrigin = 0;

void PlaySe(int32_t id) { sndmgrPlaySE(static_cast<eSE_ID>(id), false, static_cast<eSE_CANCEL_TYPE>(kSeCancelType)); }

}  // namespace savedata_load_dlg

CSavedataLoadDlg::CSavedataLoadDlg()
{
    m_eHelpId = static_cast<EHelpId>(kHelpId);
    m_dwFrameFlags = kFlagCancel | kFlagHelp;
    // Cancel is the starting result, so a dialog that ends without a successful load reports a
    // cancel.
    m_nResult = kResultCancel;
}

CSavedataLoadDlg::~CSavedataLoadDlg()
{
    DeleteContentView(m_pcScreen);
    DeleteMaskSprite();
}

SQuorDialogParam CSavedataLoadDlg::UsualParam(uint32_t priority)
{
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    return STARTUP_UTIL::MakeDialogParam(nullptr, priority, CREGION(0, 0, screen.x, screen.y), kChildIdBase,
                                         kCaption);
}

// Call this before Open: a limit other than 0 sets the flag that makes Open leave out the mask
// strips, and OpenSlots records the limit in the journal.
void CSavedataLoadDlg::SetLimit(int32_t limit)
{
    m_nLimit = limit;
    if (limit != 0) {
        m_dwFrameFlags |= kFlagPlain3044;
    } else {
        m_dwFrameFlags &= ~kFlagPlain3044;
    }
}

void CSavedataLoadDlg::Open()
{
    CreateBase();
    CreateButton();
    // Has to come before the screen is made, because it creates the view whose id, priority and
    // pane the screen is given. Sharing the view's id is what lets EventHandle recognise the
    // screen's buttons.
    OpenSlots(uiGetChildIdBase(), uiGetPriority());
    if (m_pcScreen == nullptr) {
        m_pcScreen = pNewWidgetObject<CSaveSlotScreen>(pGetAllocator());
        if (m_pcScreen != nullptr) {
            const CREGION& band = rcGetViewRegion();
            // Centres the screen in the base dialog's view region, not in the whole display.
            const CREGION area((band.width - kWidth) / 2, (band.height - kHeight) / 2, kWidth, kHeight);
            m_pcScreen->Create(m_View.uiGetId(), m_View.uiGetPriority(), area, pcGetBaseView(), pGetAllocator(),
                               m_View.GetPane());
        }
    }
    if ((m_dwFrameFlags & (kFlagPlain3044 | kFlagPlain3049)) == 0) {
        CreateMaskSprite();
    }
    SetTitle(static_cast<E_DLGCAPTION>(kCaption), 0);
    CStartupBaseDialog::Open();
    DrawKeyGuideOverFrame(CreateMessage(CMsgArgs(kMsgKeyGuide)));
    DrawLines();
    // Pretends a slide has just ended, so that SyncScreen takes its settling branch and shows the
    // first page with its focus. With the flag false it would do nothing until a slide had run.
    m_bScreenSliding = true;
    SyncScreen();
}

void CSavedataLoadDlg::Close()
{
    if (!isOpen()) {
        return;
    }
    CStartupBaseDialog::Close();
}

bool CSavedataLoadDlg::bAddToManager()
{
    AddContentView(m_pcScreen);
    for (CImageSprite* strip : m_apcMask) {
        if (strip != nullptr) {
            strip->bAddToManager();
        }
    }
    return CStartupBaseDialog::bAddToManager();
}

bool CSavedataLoadDlg::bRemoveFromManager()
{
    // The screen and strips go here as well as in the destructor, so both removal helpers have to
    // cope with a second call.
    DeleteContentView(m_pcScreen);
    DeleteButton();
    DeleteMaskSprite();
    return CStartupBaseDialog::bRemoveFromManager();
}

void CSavedataLoadDlg::CreateMaskSprite()
{
    // Drops strips left from an earlier call, whose pointers MakeMaskStrips would otherwise
    // overwrite.
    DeleteMaskSprite();
    CREGION standard;
    GetStandardRegionAndCenterAtOpening(standard);
    STARTUP_UTIL::MakeMaskStrips(nullptr, pGetAllocator(), standard, uiGetPriority() + kMaskPriorityStep, m_apcMask);
}

void CSavedataLoadDlg::DeleteMaskSprite()
{
    for (CImageSprite*& strip : m_apcMask) {
        if (strip != nullptr) {
            strip->Terminate();
            DeleteWidgetObject(strip, pGetAllocator());
        }
    }
}

void CSavedataLoadDlg::SetVisible(int32_t visible)
{
    if (m_pcScreen != nullptr) {
        m_pcScreen->SetVisible(visible);
    }
    CStartupBaseDialog::SetVisible(visible);
}

void CSavedataLoadDlg::EventHandle(SEventRecord& record)
{
    // The subtraction is unsigned: an id below the view's wraps to a huge number and fails the
    // upper bound, so it falls through to the base dialog.
    const uint32_t relative = record.uiId - m_View.uiGetId();
    if (m_pcScreen != nullptr && relative >= CSavedataLoadView::kTabId && relative <= CSavedataLoadView::kFocusIdLast) {
        HandleSlotEvent(record);
        // Tested again because the event may have loaded a save and closed the dialog, after which
        // the lines must be left alone.
        if (m_pcScreen != nullptr && !m_bClosed) {
            // A push that started no slide, such as one whose confirmation was declined, puts the
            // focus back on the view's slot. During a slide this waits, as SyncScreen sets the
            // focus when the slide ends.
            if (record.nType == SEventRecord::kTypePush && !m_View.isSlideBusy()) {
                m_pcScreen->FocusSlot(m_View.nGetFocusSlot());
            }
            m_pcScreen->DrawPane();
        }
        return;
    }
    CStartupBaseDialog::EventHandle(record);
}

int32_t CSavedataLoadDlg::on_l1_rdown(EVENT_DATA* /*event*/)
{
    m_View.on_l1_rdown();
    SyncScreen();
    return 1;
}

int32_t CSavedataLoadDlg::on_r1_rdown(EVENT_DATA* /*event*/)
{
    m_View.on_r1_rdown();
    // Shows a page change at once instead of waiting for the next Update.
    SyncScreen();
    return 1;
}

void CSavedataLoadDlg::Update(float seconds)
{
    CStartupBaseDialog::Update(seconds);
    // Tested after the base update, so that a dialog closed during it is not moved on any further.
    if (!m_bOpen || m_bClosed) {
        return;
    }
    m_View.Update(seconds);
    SyncScreen();
    PushScriptedSlot();
}

void CSavedataLoadDlg::PushScriptedSlot()
{
    if (m_nScriptedSlot < 0) {
        return;
    }
    const int32_t slot = m_nScriptedSlot;
    // Taken back to -1 before any event is sent, so a later Update cannot push the same slot
    // twice.
    m_nScriptedSlot = -1;
    if (m_pcScreen == nullptr) {
        // With no screen there is no line to push, so the script's turn ends in a cancel and the
        // dialog does not stay waiting.
        EnterCancelButton();
        return;
    }
    // The slot's page first, as the player's tab would; then the line focused and pushed.
    const int32_t page = slot / kSaveSlotsPerPage;
    // Slot 7 is on page 7 / 5 = 1, so the tab is pushed if another page is current. A slot out of
    // range skips this, since its page could name a tab that does not exist.
    if (static_cast<uint32_t>(slot) < static_cast<uint32_t>(CSaveLoad::kSlotNum) && page != m_View.nGetCurrentPage()) {
        SEventRecord tab{SEventRecord::kTypePush, m_View.uiGetId() + CSavedataLoadView::kTabId + static_cast<uint32_t>(page)};
        EventHandle(tab);
        // Runs the slide to its end within this call, so the focus and push below meet a settled
        // page.
        while (m_View.isSlideBusy()) {
            m_View.Update(CSavedataLoadView::kSlideSeconds);
        }
        SyncScreen();
    }
    const uint32_t id = m_View.uiGetId() + CSavedataLoadView::kSlotId + static_cast<uint32_t>(slot);
    SEventRecord focus{SEventRecord::kTypeFocus, id};
    EventHandle(focus);
    SEventRecord push{SEventRecord::kTypePush, id};
    EventHandle(push);
    // Still open means the push loaded nothing: the slot was empty, the confirmation was declined
    // or the load failed. The script then cancels.
    if (!m_bClosed) {
        EnterCancelButton();
    }
}

void CSavedataLoadDlg::DrawLines()
{
    if (m_pcScreen == nullptr) {
        return;
    }
    // Sets all 15 lines, hidden pages included, so a later page change need not fetch their texts
    // again.
    for (int32_t slot = 0; slot < CSaveLoad::kSlotNum; ++slot) {
        char text[kSaveSlotLineMax];
        m_View.GetLineText(slot, text);
        m_pcScreen->SetLine(slot, text, m_View.isPushable(slot));
    }
}

void CSavedataLoadDlg::SyncScreen()
{
    if (m_pcScreen == nullptr) {
        return;
    }
    if (m_View.isSlideBusy()) {
        // Offsets are filled for all 15 slots because ShowSlide takes the full array, though it
        // shows just the two pages involved. They are distances from the resting x, so a line at
        // rest has offset 0.
        int32_t offsets[CSaveLoad::kSlotNum];
        for (int32_t slot = 0; slot < CSaveLoad::kSlotNum; ++slot) {
            offsets[slot] = m_View.nGetSnapshotX(slot) - savedata_load_dlg::kListOrigin;
        }
        m_pcScreen->ShowSlide(m_View.nGetPreviousPage(), m_View.nGetCurrentPage(), offsets);
        m_bScreenSliding = true;
        return;
    }
    // Runs once, on the first call after a slide. Without the flag, each frame's SyncScreen would
    // show the page again and pull the focus back to the view's slot.
    if (m_bScreenSliding) {
        m_bScreenSliding = false;
        m_pcScreen->ShowPage(m_View.nGetCurrentPage());
        m_pcScreen->FocusSlot(m_View.nGetFocusSlot());
    }
}

// Resets the dialog's state and creates the view without touching the screen. The view gets the id
// and priority one above the dialog's, and event ids are measured from that view id.
void CSavedataLoadDlg::OpenSlots(uint32_t id, uint32_t priority)
{
    g_StandInJournal.Record("CSavedataLoadDlg::Open", static_cast<int32_t>(id), m_nLimit, m_nStartMenu);
    m_uiId = id;
    m_uiPriority = priority;
    m_bClosed = false;
    m_nResult = kResultCancel;
    m_View.Create(id + 1, priority + 1, savedata_load_dlg::kListOrigin);
    // Set last, since the event, update and button handlers ignore calls until it is true.
    m_bOpen = true;
}

void CSavedataLoadDlg::HandleSlotEvent(const SEventRecord& event)
{
    if (!m_bOpen || m_bClosed) {
        return;
    }
    const uint32_t relative = event.uiId - m_View.uiGetId();
    // The view is handed an id relative to its own, so it can compare directly with kTabId and
    // kSlotId wherever the dialog's ids start.
    m_View.EventHandle(SEventRecord{event.nType, relative});
    // Only a slot line's push loads: a tab's or a base button's push after a declined confirmation
    // keeps its own meaning.
    if (event.nType == SEventRecord::kTypePush && relative >= CSavedataLoadView::kSlotId &&
        relative <= CSavedataLoadView::kSlotIdLast && m_View.IsSelected() != 0) {
        EnterDecideButton();
    }
}

// Confirms, runs the load in the wait window and closes on success. A declined question or a
// failed load returns with m_bClosed still false, so the player can choose another slot.
void CSavedataLoadDlg::EnterDecideButton()
{
    if (!m_bOpen || m_bClosed) {
        return;
    }
    // Without a chosen slot holding a save there is nothing to load: the decide does nothing (the
    // save service would read a slot out of range as slot 0).
    if (m_View.IsSelected() == 0) {
        return;
    }
    // Fills m_nSelectedSlot through a reference; the IsSelected test above must have passed first.
    m_View.GetSelectedFile(m_nSelectedSlot);
    if (!bYesNoNarration(CreateMessage(CMsgArgs(kMsgConfirm)), nullptr)) {
        return;
    }
    // Value-initialised, so the words not set below are 0.
    SSaveLoadCmdParam param{};
    param.anWord[SSaveLoadCmdParam::kWordSave] = 0;
    param.anWord[SSaveLoadCmdParam::kWordStartMenu] = m_nStartMenu;
    param.anWord[SSaveLoadCmdParam::kWordSlot] = m_nSelectedSlot;
    CSaveWaitDlg wait;
    wait.Create(CSaveWaitDlg::kId, m_uiPriority + kWaitPriorityStep, nullptr, nullptr);
    // The parameters must be in place before DoModal, which takes the slot, the kind of job and
    // the window's message from them.
    wait.SetParam(param);
    wait.DoModal(nullptr);
    const bool bFailed = wait.nGetFailed() != 0;
    // Takes the wait window down before the failure message or the sound, and starts the closing
    // fade when the start-menu flag is set.
    wait.Destroy();
    if (bFailed) {
        InpConfirm(CreateMessage(CMsgArgs(kMsgLoadFailed)), nullptr);
        savedata_load_dlg::PlaySe(kSeFailed);
        return;
    }
    savedata_load_dlg::PlaySe(kSeLoaded);
    m_nResult = kResultDecide;
    // Set before the base's decide, so that anything reaching the handlers from there finds the
    // dialog closed.
    m_bClosed = true;
    // The frame's decide ends the modal wait; without a run there is none to end.
    if (isOpen()) {
        CStartupBaseDialog::EnterDecideButton();
    }
}

void CSavedataLoadDlg::EnterCancelButton()
{
    // After a successful load m_bClosed stops a late cancel from replacing the decide result.
    if (!m_bOpen || m_bClosed) {
        return;
    }
    m_nResult = kResultCancel;
    m_bClosed = true;
    // isOpen is the base dialog's state and differs from m_bOpen, which OpenSlots sets by itself;
    // the base is told to cancel when it is really running.
    if (isOpen()) {
        CStartupBaseDialog::EnterCancelButton();
    }
}
