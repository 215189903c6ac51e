// The start-up load dialog: the player picks one of the 15 game slots and loads it, from the title
// or from a running game. Its logic core: the view it owns, the confirmation, the load through the
// wait window and its outcome, and which events act. The dialog frame's drawing and modal loop are
// least forms until the start-up menus' dialog base exists; callers drive it through EventHandle.
#pragma once

#include <cstdint>

#include "shell/savedata_load_view.h"
#include "ui/framework/event_record.h"

class CSavedataLoadDlg {
public:
    // The help topic of the dialog's help button.
    static constexpr int32_t kHelpId = 564;
    // Messages: load this slot?, could not load.
    static constexpr uint32_t kMsgConfirm = 7273;
    static constexpr uint32_t kMsgLoadFailed = 7276;
    // Sound effects: loaded, failed.
    static constexpr int32_t kSeLoaded = 22;
    static constexpr int32_t kSeFailed = 24;
    // The wait window sits this many priorities above the dialog.
    static constexpr uint32_t kWaitPriorityStep = 1024;
    // Results: decided (a game was loaded), cancelled.
    static constexpr int32_t kResultDecide = 1;
    static constexpr int32_t kResultCancel = 0;

    CSavedataLoadDlg() = default;

    // The in-game setting (the in-game decoration) and the start-menu flag handed to the wait window.
    void SetLimit(int32_t limit) { m_nLimit = limit; }
    void SetIsStartMenu(int32_t startMenu) { m_nStartMenu = startMenu; }
    int32_t GetSelectedLoadFile() const { return m_nSelectedSlot; }

    // Opens the dialog with its id and priority: the view (id + 1, priority + 1) reads the slots.
    void Open(uint32_t id, uint32_t priority);
    // An event with an absolute id: it reaches the view first (relative to the view's id); then a
    // push of a slot line, while the view holds a selected valid slot, asks to load it. Pushes of
    // tabs and of other buttons never do.
    void EventHandle(const SEventRecord& event);
    // The confirmation and the load of the selected slot: on yes the wait window reads the slot; a
    // load that succeeded closes the dialog with the decide result; a failed one shows message 7276
    // and leaves the dialog open with its selection; on no nothing happens.
    void EnterDecideButton();
    // Closes the dialog with the cancel result.
    void EnterCancelButton();

    bool isClosed() const { return m_bClosed; }
    int32_t nGetResult() const { return m_nResult; }
    CSavedataLoadView* pGetView() { return m_bOpen ? &m_View : nullptr; }
    int32_t nGetLimit() const { return m_nLimit; }

private:
    CSavedataLoadView m_View;
    bool m_bOpen = false;
    bool m_bClosed = false;
    uint32_t m_uiId = 0;
    uint32_t m_uiPriority = 0;
    int32_t m_nSelectedSlot = -1;
    int32_t m_nLimit = 0;
    int32_t m_nStartMenu = 0;
    int32_t m_nResult = kResultCancel;
};
