// The save dialog's logic core: slot table, pages and slide, newest slot, overwrite question, the save
// through the wait window and the cancel.
#include "shell/save_dlg.h"

#include <cstdio>

#include "gamedata/stand_in_journal.h"
#include "shell/frame_pump.h"
#include "shell/game_system_save.h"
#include "shell/save_slot_screen.h"
#include "startup/startup_util.h"
#include "ui/framework/window_system.h"
#include "sound/sound_manager.h"
#include "text/msg_args.h"
#include "text/narration.h"
#include "text/yes_no_narration.h"
#include "ui/widgets/inp_confirm.h"

namespace save_dlg {

// One table for the whole program: it sits outside the class, so every CSaveDlg lists the same
// slots. Its contents are replaced by nRead, reached through FindSaveFiles; the rest of this code
// reads it.
SSaveSlotTable s_Table{};

void PlaySe(int32_t id) { sndmgrPlaySE(static_cast<eSE_ID>(id), false, static_cast<eSE_CANCEL_TYPE>(kSeCancelType)); }

// Brings a page number one step out of range back into 0..2. The remainder of a negative number is
// negative in C++, so the page count is added before the second remainder: -1 gives -1, then 2,
// then 2; 3 gives 0, then 3, then 0.
int32_t nWrapPage(int32_t page)
{
    return ((page % kSaveSlotPageNum) + kSaveSlotPageNum) % kSaveSlotPageNum;
}

// The caption of the dialog's title plate.
constexpr int32_t kCaption = 37;

}  // namespace save_dlg

CSaveDlg::CSaveDlg()
{
    m_Pane.SetDifficultyLimited(true);
    m_dwFrameFlags = kFlagCancel;
}

CSaveDlg::~CSaveDlg() { DeleteContentView(m_pcScreen); }

SQuorDialogParam CSaveDlg::UsualParam(uint32_t priority)
{
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    return STARTUP_UTIL::MakeDialogParam(nullptr, priority, CREGION(0, 0, screen.x, screen.y), kChildIdBase,
                                         save_dlg::kCaption);
}

void CSaveDlg::Open()
{
    // Copies the frame's priority into m_uiPriority, from which bSave works out the priority of
    // the wait window.
    SetPriority(uiGetPriority());
    CreateBase();
    CreateButton();
    // A dialog opened again keeps the screen it already has; a failed allocation leaves the
    // pointer null, which the drawing methods check for.
    if (m_pcScreen == nullptr) {
        m_pcScreen = pNewWidgetObject<CSaveSlotScreen>(pGetAllocator());
        if (m_pcScreen != nullptr) {
            const CREGION& band = rcGetViewRegion();
            // Centred in the view: a band 1280 wide puts the left edge at (1280 - 1024) / 2 = 128.
            const CREGION area((band.width - kWidth) / 2, (band.height - kHeight) / 2, kWidth, kHeight);
            m_pcScreen->Create(uiGetChildIdBase() + 1, uiGetPriority() + 1, area, pcGetBaseView(), pGetAllocator(),
                               m_Pane);
        }
    }
    SetTitle(static_cast<E_DLGCAPTION>(save_dlg::kCaption), 0);
    CStartupBaseDialog::Open();
    DrawKeyGuideOverFrame(CreateMessage(CMsgArgs(kMsgKeyGuide)));
    // Must come before DrawLines, which marks the newest slot from the m_nNewestSlot set here.
    OpenSlots();
    DrawLines();
    // Makes SyncScreen treat the opening as the end of a slide. When OpenSlots started none, this
    // is what gets the first page shown and its line focused.
    m_bScreenSliding = true;
    SyncScreen();
}

void CSaveDlg::Close()
{
    if (!isOpen()) {
        return;
    }
    CStartupBaseDialog::Close();
}

bool CSaveDlg::bAddToManager()
{
    AddContentView(m_pcScreen);
    return CStartupBaseDialog::bAddToManager();
}

bool CSaveDlg::bRemoveFromManager()
{
    DeleteContentView(m_pcScreen);
    DeleteButton();
    return CStartupBaseDialog::bRemoveFromManager();
}

void CSaveDlg::SetVisible(int32_t visible)
{
    if (m_pcScreen != nullptr) {
        m_pcScreen->SetVisible(visible);
    }
    CStartupBaseDialog::SetVisible(visible);
}

void CSaveDlg::EventHandle(SEventRecord& record)
{
    const uint32_t base = m_pcScreen != nullptr ? m_pcScreen->uiGetId() : 0;
    // Unsigned on purpose: an id below the screen's base wraps to a huge value and so fails the
    // upper bounds of both range checks below.
    const uint32_t relative = record.uiId - base;
    if (m_pcScreen != nullptr && relative >= CSaveSlotScreen::kSlotId &&
        relative < CSaveSlotScreen::kSlotId + static_cast<uint32_t>(CSaveLoad::kSlotNum)) {
        const int32_t slot = static_cast<int32_t>(relative - CSaveSlotScreen::kSlotId);
        // Events for a line of a page not shown are swallowed: they change nothing and do not
        // reach the frame either.
        if (slot / kSaveSlotsPerPage == m_nPage) {
            if (record.nType == SEventRecord::kTypePush) {
                // Deciding a row can run the question, the wait window and a message before it
                // returns, so the lines, the page and the focus are put back afterwards.
                DecideSlotRow(slot % kSaveSlotsPerPage);
                DrawLines();
                m_pcScreen->ShowPage(m_nPage);
                m_pcScreen->FocusSlot(m_nCursorSlot);
            } else if (record.nType == SEventRecord::kTypeFocus) {
                FocusSlotRow(slot % kSaveSlotsPerPage);
            }
        }
        return;
    }
    if (m_pcScreen != nullptr && record.nType == SEventRecord::kTypePush && relative >= CSaveSlotScreen::kTabId &&
        relative < CSaveSlotScreen::kTabId + static_cast<uint32_t>(kSaveSlotPageNum)) {
        DecideTab(static_cast<int32_t>(relative - CSaveSlotScreen::kTabId));
        return;
    }
    CStartupBaseDialog::EventHandle(record);
}

int32_t CSaveDlg::on_l1_rdown(EVENT_DATA* /*event*/)
{
    OnL();
    return 1;
}

int32_t CSaveDlg::on_r1_rdown(EVENT_DATA* /*event*/)
{
    OnR();
    return 1;
}

void CSaveDlg::DrawLines()
{
    if (m_pcScreen == nullptr) {
        return;
    }
    for (int32_t slot = 0; slot < CSaveLoad::kSlotNum; ++slot) {
        SSaveSlotLine line;
        GetSlotLine(slot, line);
        char text[kSaveSlotLineMax * 4];
        std::snprintf(text, sizeof(text), "%s  %-20s%s  %s%s%s", line.szNumber, line.szRuler, line.szTime,
                      kSaveSlotNewestColour, line.bNewest ? kSaveSlotNewest : "", kSaveSlotDefaultColour);
        m_pcScreen->SetLine(slot, text, true);
    }
}

void CSaveDlg::SyncScreen()
{
    if (m_pcScreen == nullptr) {
        return;
    }
    // While a slide runs the screen gets new offsets on each call; at rest, the page and focus are
    // set once, on the first call after the slide, with m_bScreenSliding remembering that this is
    // still due.
    if (isSliding()) {
        int32_t offsets[CSaveLoad::kSlotNum];
        for (int32_t slot = 0; slot < CSaveLoad::kSlotNum; ++slot) {
            offsets[slot] = nGetSlideOffset(slot);
        }
        m_pcScreen->ShowSlide(m_nSlideFrom, m_nSlideTarget, offsets);
        m_bScreenSliding = true;
        return;
    }
    if (m_bScreenSliding) {
        m_bScreenSliding = false;
        m_pcScreen->ShowPage(m_nPage);
        m_pcScreen->FocusSlot(m_nCursorSlot);
    }
}

int32_t CSaveDlg::FindSaveFiles() { return save_dlg::s_Table.nRead(); }

bool CSaveDlg::isExisting(int32_t slot) { return save_dlg::s_Table.isExisting(slot); }

const SSaveSlotTable& CSaveDlg::GetSlotTable() { return save_dlg::s_Table; }

void CSaveDlg::OpenSlots()
{
    g_StandInJournal.Record("CSaveDlg::Open");
    m_nFrontPage = 0;
    m_bClosed = false;
    // Works from the table as last read; the files are not looked at here, so FindSaveFiles has to
    // run beforehand for the list to be current.
    m_nNewestSlot = save_dlg::s_Table.nGetNewestOrFirst();
    m_nCursorSlot = m_nNewestSlot;
    m_nPage = 0;
    m_nSlideFrom = 0;
    m_nSlideTarget = 0;
    m_fSlideTime = 0.0f;
    m_bSlideStart = false;
    m_bSlideEnd = false;
    m_bButtonsShown = true;
    m_nFocusRow = m_nCursorSlot % kSaveSlotsPerPage;
    const int32_t page = m_nCursorSlot / kSaveSlotsPerPage;
    // For page 0 the target is already 0, so this just plays the page sound and the pane is filled
    // below. Otherwise the pane waits for LeaveScroll: newest slot 7 slides from page 0 to page 1
    // and comes to rest on row 2.
    EnterScroll(page);
    if (page == 0) {
        UpdateAll();
    }
}

void CSaveDlg::UpdateAll()
{
    m_Pane.Show(save_dlg::s_Table.isExisting(m_nCursorSlot) ? &save_dlg::s_Table.aHeader[m_nCursorSlot] : nullptr);
    if (m_pcScreen != nullptr) {
        m_pcScreen->DrawPane();
    }
}

void CSaveDlg::GetSlotLine(int32_t slot, SSaveSlotLine& out) const
{
    FormatSaveDlgSlotLine(save_dlg::s_Table, slot, m_nNewestSlot, out);
}

void CSaveDlg::EnterScroll(int32_t page)
{
    // The page must stay put during a save, since the row being saved belongs to it.
    if (m_bSaving) {
        return;
    }
    // Compared with the slide's target, not the page shown, so a press during a slide counts on
    // from where that slide was heading and starts a full new one. Asking for the target page
    // again plays the sound alone.
    if (page != m_nSlideTarget) {
        m_nSlideFrom = m_nSlideTarget;
        m_nSlideTarget = page;
        m_fSlideTime = kSlideSeconds;
        m_bSlideStart = true;
        m_bSlideEnd = true;
        m_nFocusRow = -1;
    }
    save_dlg::PlaySe(kSePage);
}

void CSaveDlg::DecideTab(int32_t page)
{
    // The unsigned cast lets one comparison reject negative pages too.
    if (static_cast<uint32_t>(page) < static_cast<uint32_t>(kSaveSlotPageNum)) {
        EnterScroll(page);
    }
}

void CSaveDlg::OnL() { EnterScroll(save_dlg::nWrapPage(m_nSlideTarget - 1)); }

void CSaveDlg::OnR() { EnterScroll(save_dlg::nWrapPage(m_nSlideTarget + 1)); }

void CSaveDlg::FocusSlotRow(int32_t row)
{
    if (!m_bButtonsShown || static_cast<uint32_t>(row) >= static_cast<uint32_t>(kSaveSlotsPerPage)) {
        return;
    }
    m_nFocusRow = row;
    m_nCursorSlot = m_nPage * kSaveSlotsPerPage + row;
    UpdateAll();
}

void CSaveDlg::DecideSlotRow(int32_t row)
{
    // A decide that reaches the dialog while a save runs (its frames are pumped) starts nothing.
    if (m_bSaving || !m_bButtonsShown || static_cast<uint32_t>(row) >= static_cast<uint32_t>(kSaveSlotsPerPage)) {
        return;
    }
    const int32_t slot = m_nPage * kSaveSlotsPerPage + row;
    // Set before the question, because the question is itself a wait during which another decide
    // could arrive. Every way out below has to clear it again, or the dialog would refuse rows and
    // page changes from then on.
    m_bSaving = true;
    if (save_dlg::s_Table.isExisting(slot) && !bYesNoNarration(CreateMessage(CMsgArgs(kMsgOverwrite)), nullptr)) {
        m_bSaving = false;
        return;
    }
    // No row has the focus while the save and its message run; the old one is put back at the end,
    // after success and failure alike.
    const int32_t focus = m_nFocusRow;
    m_nFocusRow = -1;
    if (bSave(slot)) {
        WaitTouchReleased();
        save_dlg::PlaySe(kSeSaved);
        UpdateAll();
        Narration(CreateMessage(CMsgArgs(kMsgSaved)), nullptr, 1, 0);
    } else {
        InpConfirm(CreateMessage(CMsgArgs(kMsgSaveFailed)), nullptr);
    }
    m_nFocusRow = focus;
    m_bSaving = false;
}

bool CSaveDlg::bSave(int32_t slot)
{
    if (static_cast<uint32_t>(slot) >= static_cast<uint32_t>(CSaveLoad::kSlotNum)) {
        save_dlg::PlaySe(kSeRefused);
        return false;
    }
    SSaveLoadCmdParam param{};
    param.anWord[SSaveLoadCmdParam::kWordSave] = 1;
    param.anWord[SSaveLoadCmdParam::kWordSlot] = slot;
    CSaveWaitDlg wait;
    wait.Create(CSaveWaitDlg::kId, m_uiPriority + kWaitPriorityStep, nullptr, nullptr);
    wait.SetParam(param);
    wait.DoModal(nullptr);
    // The outcome has to be taken before the window is destroyed.
    const bool bDone = wait.nGetFailed() == 0;
    wait.Destroy();
    m_nNewestSlot = slot;
    if (bDone) {
        m_bSaved = true;
    }
    FindSaveFiles();
    // The lines from the new table at once: the message that follows a save stands over them, and the
    // slot just written shows its game behind it, not the line it had before.
    DrawLines();
    g_StandInJournal.Record("CSaveDlg::DrawSlotSprites");
    return bDone;
}

void CSaveDlg::EnterCancelButton()
{
    // Runs before the frame's cancel, so the system data is written while the dialog is still
    // open.
    if (m_bSaved) {
        GameSystemSave(0);
    }
    m_bClosed = true;
    m_nResult = 0;
    // The frame's cancel ends the modal wait; without a run there is none to end.
    if (isOpen()) {
        CStartupBaseDialog::EnterCancelButton();
    }
}

void CSaveDlg::PushScriptedSlot()
{
    if (m_nScriptedSlot < 0 || !isOpen()) {
        return;
    }
    const int32_t slot = m_nScriptedSlot;
    // Cleared before any event is sent: the slide loop and the save below can bring Update back
    // here, and the slot must not be pushed twice.
    m_nScriptedSlot = -1;
    // A slot outside the table is not pushed at all; the dialog just goes on to its cancel.
    if (m_pcScreen != nullptr && static_cast<uint32_t>(slot) < static_cast<uint32_t>(CSaveLoad::kSlotNum)) {
        const int32_t page = slot / kSaveSlotsPerPage;
        if (page != m_nSlideTarget) {
            SEventRecord tab{SEventRecord::kTypePush, m_pcScreen->uiGetId() + CSaveSlotScreen::kTabId +
                                                          static_cast<uint32_t>(page)};
            EventHandle(tab);
        }
        // EventHandle ignores lines of a page not shown, so the slide is run to its end first: 0.4
        // s in steps of 0.2 s takes two updates.
        while (isSliding()) {
            Update(kLongFrameStep);
        }
        const uint32_t id = m_pcScreen->uiGetId() + CSaveSlotScreen::kSlotId + static_cast<uint32_t>(slot);
        SEventRecord focus{SEventRecord::kTypeFocus, id};
        // The focus moves the cursor first, so the pane shows the slot that is then pushed.
        EventHandle(focus);
        SEventRecord push{SEventRecord::kTypePush, id};
        EventHandle(push);
    }
    EnterCancelButton();
}

void CSaveDlg::Update(float seconds)
{
    CStartupBaseDialog::Update(seconds);
    if (m_fSlideTime <= 0.0f) {
        SyncScreen();
        PushScriptedSlot();
        return;
    }
    // One long frame does not skip the slide.
    if (m_fSlideTime >= kSlideSeconds && seconds >= kSlideSeconds) {
        m_fSlideTime -= kLongFrameStep;
    } else {
        m_fSlideTime -= seconds;
    }
    if (m_fSlideTime < 0.0f) {
        m_fSlideTime = 0.0f;
    }
    // The first step always leaves some time, so this call hides the buttons and clears the pane;
    // the one below, at zero, brings in the new page.
    if (m_bSlideStart) {
        m_bSlideStart = false;
        SwitchScroll();
    }
    if (m_fSlideTime <= 0.0f && m_bSlideEnd) {
        m_bSlideEnd = false;
        SwitchScroll();
    }
    SyncScreen();
}

int32_t CSaveDlg::nGetSlideOffset(int32_t slot) const
{
    if (m_fSlideTime <= 0.0f || static_cast<uint32_t>(slot) >= static_cast<uint32_t>(CSaveLoad::kSlotNum)) {
        return 0;
    }
    const int32_t page = slot / kSaveSlotsPerPage;
    // The old page leaves towards the left when the new page's number is higher, else towards the right.
    const int32_t direction = m_nSlideTarget > m_nSlideFrom ? -1 : 1;
    // The share of the slide already done, 0 to 1. Halfway from page 0 to page 1 it is 0.5: the
    // old page stands at -512 and the new one at 512, moving in to 0.
    const float gone = (kSlideSeconds - m_fSlideTime) / kSlideSeconds;
    if (page == m_nSlideFrom) {
        return direction * static_cast<int32_t>(static_cast<float>(kSlideDistance) * gone);
    }
    if (page == m_nSlideTarget) {
        return -direction * static_cast<int32_t>(static_cast<float>(kSlideDistance) * (1.0f - gone));
    }
    return 0;
}

void CSaveDlg::SwitchScroll()
{
    if (m_fSlideTime > 0.0f) {
        m_bButtonsShown = false;
        m_Pane.Clear();
        return;
    }
    LeaveScroll();
}

void CSaveDlg::LeaveScroll()
{
    // The row survives the page change: the cursor on slot 7 (row 2) lands on slot 12 when page 2
    // arrives.
    const int32_t row = m_nCursorSlot % kSaveSlotsPerPage;
    m_nPage = m_nSlideTarget;
    m_nFrontPage ^= 1;
    m_nCursorSlot = m_nPage * kSaveSlotsPerPage + row;
    m_bButtonsShown = true;
    m_nFocusRow = row;
    UpdateAll();
}
