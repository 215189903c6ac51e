// The save dialog: the screen on which the player saves the running game into one of 15 slots, five
// a page on three pages, with the pane of the slot under the cursor. Its logic core: the slot table
// it lists, the pages and their slide, the newest slot, the overwrite question, the save through the
// wait window and its outcome, and the cancel that ends it. Drawing and pad feel are least forms
// until the dialog frame and widgets draw (the slot lines' texts and the pane's are real).
#pragma once

#include <cstdint>

#include "shell/save_slot_table.h"
#include "shell/save_wait_dlg.h"
#include "shell/slot_info_pane.h"

class CSaveDlg {
public:
    // The slide between pages: its time and the distance the slot pictures travel.
    static constexpr float kSlideSeconds = 0.4f;
    static constexpr float kLongFrameStep = 0.2f;
    static constexpr int32_t kSlideDistance = 1024;
    // Messages: overwrite this slot?, could not save, saved.
    static constexpr uint32_t kMsgOverwrite = 7274;
    static constexpr uint32_t kMsgSaveFailed = 7277;
    static constexpr uint32_t kMsgSaved = 5025;
    // Sound effects: the page tab, a save done, a slot refused.
    static constexpr int32_t kSePage = 2;
    static constexpr int32_t kSeSaved = 22;
    static constexpr int32_t kSeRefused = 24;
    // The wait window sits this many priorities above the dialog.
    static constexpr uint32_t kWaitPriorityStep = 100;

    // The save dialog's pane limits the stored difficulty to 0..2.
    CSaveDlg() { m_Pane.SetDifficultyLimited(true); }

    // ---- the slot table the dialog lists (refreshed only here) ----
    static int32_t FindSaveFiles();
    static bool isExisting(int32_t slot);
    static const SSaveSlotTable& GetSlotTable();

    void SetParam(const SSaveLoadCmdParam& param) { m_Param = param; }
    void GetParam(SSaveLoadCmdParam& param) const { param = m_Param; }
    void SetPriority(uint32_t priority) { m_uiPriority = priority; }

    // Opens on the page of the newest slot (the latest file time; slot 0 with none), the cursor on
    // it; a page other than the first slides in from the first.
    void Open();
    // The player's input: a slot row decided on the page shown, a slot row focused, a tab decided, the
    // L and R shoulders (pages wrap), and cancel (the only way out: saves the system data when a save
    // of this dialog succeeded; answers the result 0).
    void DecideSlotRow(int32_t row);
    void FocusSlotRow(int32_t row);
    void DecideTab(int32_t page);
    void OnL();
    void OnR();
    int32_t EnterCancelButton();
    // One frame: seconds since the last.
    void Update(float seconds);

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

private:
    void EnterScroll(int32_t page);
    // The slide's first step (everything hidden) and its last (the target page shown).
    void SwitchScroll();
    void LeaveScroll();
    // Buttons and pane drawn again (the pane of the cursor slot).
    void UpdateAll();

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
};
