// Host stand-in for the console's process lifecycle: the message processing that tells the program
// it is in the foreground, must release the foreground, or is exiting, with the callbacks the
// program registers for those moments.
//
// The stand-in has no system menu and no other program to yield to: it leaves the foreground only
// when asked through plat::ProcRequestBackground (the desktop window or a test), and then comes back
// at the very next pass. It exits on SIGINT or SIGTERM (once the program installed the handlers), on
// plat::ProcRequestExit and when the exit script's frames have passed (proc_exit.h). A press of the
// HOME button (plat::ProcPressHomeButton) while the HOME-button menu is disabled calls the
// HOME-button-denied callback; while the menu is enabled it does nothing, as no menu exists here.
#pragma once
#include <cstdint>

enum ProcUIStatus : int32_t {
    PROCUI_STATUS_IN_FOREGROUND = 0,
    PROCUI_STATUS_IN_BACKGROUND = 1,
    PROCUI_STATUS_RELEASE_FOREGROUND = 2,
    PROCUI_STATUS_EXITING = 3,
};

enum ProcUICallbackType : int32_t {
    PROCUI_CALLBACK_ACQUIRE = 0,             // the foreground is the program's again
    PROCUI_CALLBACK_RELEASE = 1,             // the program is about to leave the foreground
    PROCUI_CALLBACK_EXIT = 2,                // the program is exiting
    PROCUI_CALLBACK_HOME_BUTTON_DENIED = 5,  // HOME was pressed while the HOME-button menu is disabled
};
constexpr int32_t kProcUICallbackTypeCount = 6;

// A callback: takes the context given at registration, answers 0.
using ProcUICallback = int32_t (*)(void* context);

// Starts the message processing; saveCallback (may be null) is called with arg each time the program
// is to leave the foreground or to exit, and is expected to call OSSavesDone_ReadyToRelease.
// Forgets the callbacks of an earlier start.
void ProcUIInitEx(ProcUICallback saveCallback, void* arg);
// Registers the one callback of a kind (a later registration replaces it; null removes it). The
// priority is recorded only. Kinds outside 0 to 5 are ignored.
void ProcUIRegisterCallback(ProcUICallbackType type, ProcUICallback callback, void* context, uint32_t priority);
// The storage the process service keeps for the program while it is in the background.
void ProcUISetMEM1Storage(void* storage, uint32_t size);
// One pass of the message processing on the main core, made once per frame; runs the callbacks due
// and answers the status. Never waits, whatever block says: a background period ends at the next
// pass, which answers PROCUI_STATUS_IN_FOREGROUND after the acquire callback. Exiting stays the answer
// once given. Before ProcUIInitEx and after ProcUIShutdown: PROCUI_STATUS_IN_FOREGROUND, nothing run.
ProcUIStatus ProcUIProcessMessages(bool block);
// The pass of the other cores: runs no callback; PROCUI_STATUS_EXITING once an exit is requested,
// else PROCUI_STATUS_IN_FOREGROUND.
ProcUIStatus ProcUISubProcessMessages(bool block);
// The program has finished drawing after PROCUI_STATUS_RELEASE_FOREGROUND.
void ProcUIDrawDoneRelease();
// Ends the message processing and forgets the callbacks and the storage.
void ProcUIShutdown();

namespace plat {

// The next main-core pass releases the foreground (status 2) and the one after takes it back
// (status 0). Safe from any thread.
void ProcRequestBackground();
// The HOME button is pressed; the next main-core pass handles it. Safe from any thread.
void ProcPressHomeButton();

// What the program did with the service, for tests.
struct SProcJournal {
    bool bRunning;
    void* pMem1Storage;
    uint32_t uiMem1Size;
    uint32_t auiPriority[kProcUICallbackTypeCount];
    uint32_t uiPasses;          // main-core passes since the start
    uint32_t uiDrawDoneCount;   // ProcUIDrawDoneRelease calls
    uint32_t uiSaveCalls;       // save-callback calls
};
SProcJournal GetProcJournal();
// Back to the state at program start: not running, no callback, no pending request, no exit
// request or script, the HOME-button menu enabled, every count 0.
void ProcReset();

}  // namespace plat
