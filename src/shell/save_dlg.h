// The save dialog: the screen on which the player saves the running game into one of 15 slots, five
// a page on three pages, with the pane of the slot under the cursor, on the start-up dialog frame:
// the slot table it lists, the pages and their slide, the newest slot, the overwrite question, the
// save through the wait window and its outcome, and the cancel button, its only way out. The slot
// lines, tabs and pane are drawn by the shared slot screen; the pad walks a page's lines in a ring, L
// and R change pages, a touch on a line or a tab acts as its push.
#pragma once

#include <cstdint>

#include "shell/save_slot_table.h"
#include "shell/save_wait_dlg.h"
#include "shell/slot_info_pane.h"
#include "startup/startup_base_dialog.h"

class CSaveSlotScreen;

class CSaveDlg : public CStartupBaseDialog {
public:
    // The dialog's region and the child id base its lines and tabs count from.
    static constexpr int32_t kWidth = 1024;
    static constexpr int32_t kHeight = 446;
    static constexpr uint32_t kChildIdBase = 0x20000;
    // The slide between pages: its time and the distance the slot pictures travel.
    static constexpr float kSlideSeconds = 0.4f;
    static constexpr float kLongFrameStep = 0.2f;
    static constexpr int32_t kSlideDistance = 1024;
    // Messages: overwrite this slot?, could not save, saved; the key guide (A saves, B goes back, L and R
    // turn the pages, up and down choose a line).
    static constexpr uint32_t kMsgOverwrite = 7274;
    static constexpr uint32_t kMsgKeyGuide = 7272;
    static constexpr uint32_t kMsgSaveFailed = 7277;
    static constexpr uint32_t kMsgSaved = 5025;
    // Sound effects: the page tab, a save done, a slot refused.
    static constexpr int32_t kSePage = 2;
    static constexpr int32_t kSeSaved = 22;
    static constexpr int32_t kSeRefused = 24;
    // The wait window sits this many priorities above the dialog.
    static constexpr uint32_t kWaitPriorityStep = 100;

    // The save dialog's pane limits the stored difficulty to 0..2; the frame shows its cancel button.
    CSaveDlg();
    ~CSaveDlg() override;

    // The usual parameter record of the dialog (the default allocator, priority, the whole screen
    // band, its child id base).
    static SQuorDialogParam UsualParam(uint32_t priority);

    // ---- the dialog's run (DoModal of the frame) ----
    // The frame with its cancel button, the slot screen, then the slots opened (OpenSlots).
    void Open() override;
    void Close() override;
    // Pushes of a slot line decide its row, pushes of a tab its page, a line's focus moves the cursor;
    // then the frame's buttons.
    void EventHandle(SEventRecord& record) override;
    int32_t on_l1_rdown(EVENT_DATA* event) override;
    int32_t on_r1_rdown(EVENT_DATA* event) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    void SetVisible(int32_t visible) override;
    CSaveSlotScreen* pcGetScreen() const { return m_pcScreen; }
    // The slot a run script chose: on the dialog's first frame its page is shown and its line focused
    // and pushed, as the player's touch would, then the dialog is left through its cancel.
    void SetScriptedSlot(int32_t slot) { m_nScriptedSlot = slot; }

    // ---- the slot table the dialog lists (refreshed only here) ----
    static int32_t FindSaveFiles();
    static bool isExisting(int32_t slot);
    static const SSaveSlotTable& GetSlotTable();

    void SetParam(const SSaveLoadCmdParam& param) { m_Param = param; }
    void GetParam(SSaveLoadCmdParam& param) const { param = m_Param; }
    void SetPriority(uint32_t priority) { m_uiPriority = priority; }

    // Opens on the page of the newest slot (the latest file time; slot 0 with none), the cursor on
    // it; a page other than the first slides in from the first.
    void OpenSlots();
    // The player's input: a slot row decided on the page shown, a slot row focused, a tab decided, the
    // L and R shoulders (pages wrap), and cancel (the only way out: saves the system data when a save
    // of this dialog succeeded; answers the result 0).
    void DecideSlotRow(int32_t row);
    void FocusSlotRow(int32_t row);
    void DecideTab(int32_t page);
    void OnL();
    void OnR();
    // Ends the dialog with result 0 (the modal wait's cancel while it runs).
    void EnterCancelButton() override;
    // One frame: seconds since the last (the slide, and the screen following it).
    void Update(float seconds) override;

    // Saves into slot through the wait window: true when the save succeeded. A slot of 15 or more
    // is refused with sound effect 24. Afterwards, also after a failure, the slot is the newest and
    // the slot table is read again.
    bool bSave(int32_t slot);

    // ---- the state, for the drawing and for tests ----
    int32_t nGetPage() const { return m_nPage; }
    int32_t nGetNewestSlot() const { return m_nNewestSlot; }
    int32_t nGetCursorSlot() const { return m_nCursorSlot; }
    int32_t nGetFrontPage() const { return m_nFrontPage; }
    bool isSaving() const { return m_bSaving; }
    bool isSaved() const { return m_bSaved; }
    bool isSliding() const { return m_fSlideTime > 0.0f; }
    int32_t nGetSlideFrom() const { return m_nSlideFrom; }
    int32_t nGetSlideTarget() const { return m_nSlideTarget; }
    float fGetSlideTime() const { return m_fSlideTime; }
    // The slot buttons are shown and take input (not while a slide runs).
    bool isButtonsShown() const { return m_bButtonsShown; }
    // The row that has the focus; -1 with none.
    int32_t nGetFocusRow() const { return m_nFocusRow; }
    // The x offset of slot's picture during a slide (0 at rest, for a slot on neither page too).
    int32_t nGetSlideOffset(int32_t slot) const;
    // Slot's line as drawn now.
    void GetSlotLine(int32_t slot, SSaveSlotLine& out) const;
    const CSlotInfoPane& GetPane() const { return m_Pane; }
    bool isClosed() const { return m_bClosed; }
    // The dialog's result: 0 once cancelled (its only way out).
    int32_t nGetResult() const { return m_nResult; }

private:
    void EnterScroll(int32_t page);
    // The slide's first step (everything hidden) and its last (the target page shown).
    void SwitchScroll();
    void LeaveScroll();
    // Buttons and pane drawn again (the pane of the cursor slot).
    void UpdateAll() override;
    // The slot lines' texts drawn again from the table.
    void DrawLines();
    // The screen brought to the page, the slide and the cursor as they are now.
    void SyncScreen();
    void PushScriptedSlot();

    SSaveLoadCmdParam m_Param{};
    uint32_t m_uiPriority = 0;
    int32_t m_nPage = 0;
    int32_t m_nNewestSlot = 0;
    int32_t m_nCursorSlot = 0;
    int32_t m_nFrontPage = 0;
    bool m_bSaving = false;
    bool m_bSaved = false;
    bool m_bClosed = false;
    bool m_bButtonsShown = false;
    int32_t m_nFocusRow = -1;
    int32_t m_nSlideFrom = 0;
    int32_t m_nSlideTarget = 0;
    float m_fSlideTime = 0.0f;
    bool m_bSlideStart = false;
    bool m_bSlideEnd = false;
    CSlotInfoPane m_Pane;
    CSaveSlotScreen* m_pcScreen = nullptr;
    bool m_bScreenSliding = false;
    int32_t m_nScriptedSlot = -1;
};
