// The start-up load dialog: the player picks one of the 15 game slots and loads it, from the title
// or from a running game, on the start-up dialog frame: the view of slots it owns, the confirmation,
// the load through the wait window and its outcome, and which events act. The slot lines, tabs and
// pane are drawn by the shared slot screen; the pad walks a page's lines in a ring, L and R change
// pages, a touch on a line pushes it.
#pragma once

#include <cstdint>

#include "shell/savedata_load_view.h"
#include "startup/startup_base_dialog.h"
#include "ui/framework/event_record.h"

class CImageSprite;
class CSaveSlotScreen;

class CSavedataLoadDlg : public CStartupBaseDialog {
public:
    // The dialog's region and its child id base.
    static constexpr int32_t kWidth = 1024;
    static constexpr int32_t kHeight = 458;
    static constexpr uint32_t kChildIdBase = 0x20000;
    // The caption of the title plate.
    static constexpr int32_t kCaption = 38;
    // The help topic of the dialog's help button.
    static constexpr int32_t kHelpId = 564;
    // Messages: load this slot?, could not load.
    static constexpr uint32_t kMsgConfirm = 7273;
    // The key guide: A loads, B goes back, L and R turn the pages, up and down choose a line, - the help.
    static constexpr uint32_t kMsgKeyGuide = 7275;
    static constexpr uint32_t kMsgLoadFailed = 7276;
    // Sound effects: loaded, failed.
    static constexpr int32_t kSeLoaded = 22;
    static constexpr int32_t kSeFailed = 24;
    // The wait window sits this many priorities above the dialog.
    static constexpr uint32_t kWaitPriorityStep = 1024;
    // The black strips sit this many priorities above the dialog (and one more).
    static constexpr uint32_t kMaskPriorityStep = 256;
    // Results: decided (a game was loaded), cancelled.
    static constexpr int32_t kResultDecide = 1;
    static constexpr int32_t kResultCancel = 0;

    CSavedataLoadDlg();
    ~CSavedataLoadDlg() override;

    // The usual parameter record (the default allocator, priority, the whole screen, the child id base).
    static SQuorDialogParam UsualParam(uint32_t priority);

    // ---- the dialog's run (DoModal of the frame) ----
    // The frame with its cancel and help buttons, the view of slots (OpenSlots with the child id base
    // and the priority) and the slot screen over it.
    void Open() override;
    void Close() override;
    // The slot screen's pushes and focus changes reach the view (EventHandle of the view's ids); then
    // the frame's buttons.
    void EventHandle(SEventRecord& record) override;
    int32_t on_l1_rdown(EVENT_DATA* event) override;
    int32_t on_r1_rdown(EVENT_DATA* event) override;
    // One frame: the view's slide, and the screen following it; a scripted slot is pushed on the
    // first frame.
    void Update(float seconds) override;
    bool bAddToManager() override;
    bool bRemoveFromManager() override;
    void SetVisible(int32_t visible) override;
    // The slot a run script chose: on the dialog's first frame its line is focused and pushed, as the
    // player's touch would, and the question answered yes; a load that fails leaves through cancel.
    void SetScriptedSlot(int32_t slot) { m_nScriptedSlot = slot; }
    CSaveSlotScreen* pcGetScreen() const { return m_pcScreen; }

    // The in-game setting (the in-game decoration) and the start-menu flag handed to the wait window.
    // The in-game flag also chooses the frame's in-game (plain) background.
    void SetLimit(int32_t limit);
    void SetIsStartMenu(int32_t startMenu) { m_nStartMenu = startMenu; }
    int32_t GetSelectedLoadFile() const { return m_nSelectedSlot; }

    // Opens the slots with the dialog's id and priority: the view (id + 1, priority + 1) reads them.
    void OpenSlots(uint32_t id, uint32_t priority);
    // An event with an absolute id: it reaches the view first (relative to the view's id); then a
    // push of a slot line, while the view holds a selected valid slot, asks to load it. Pushes of
    // tabs and of other buttons never do.
    void HandleSlotEvent(const SEventRecord& event);
    // The confirmation and the load of the selected slot: on yes the wait window reads the slot; a
    // load that succeeded closes the dialog with the decide result; a failed one shows message 7276
    // and leaves the dialog open with its selection; on no nothing happens.
    void EnterDecideButton() override;
    // Closes the dialog with the cancel result.
    void EnterCancelButton() override;

    bool isClosed() const { return m_bClosed; }
    int32_t nGetResult() const { return m_nResult; }
    CSavedataLoadView* pGetView() { return m_bOpen ? &m_View : nullptr; }
    int32_t nGetLimit() const { return m_nLimit; }
    // The black strips left and right of the start-up region, made by Open in the start-up setting
    // only (neither plain background chosen); null otherwise.
    CImageSprite* pcGetMask(int32_t index) const { return m_apcMask[index]; }

private:
    // The lines drawn from the view, and the screen brought to its page, slide and focus.
    void DrawLines();
    void SyncScreen();
    void PushScriptedSlot();
    void CreateMaskSprite();
    void DeleteMaskSprite();

    CSavedataLoadView m_View;
    bool m_bOpen = false;
    bool m_bClosed = false;
    uint32_t m_uiId = 0;
    uint32_t m_uiPriority = 0;
    int32_t m_nSelectedSlot = -1;
    int32_t m_nLimit = 0;
    int32_t m_nStartMenu = 0;
    int32_t m_nScriptedSlot = -1;
    CSaveSlotScreen* m_pcScreen = nullptr;
    bool m_bScreenSliding = false;
    CImageSprite* m_apcMask[2] = {};
};
