// The process service's message processing: the foreground cycle, the exit and the HOME button,
// with the program's callbacks run inside the main core's pass.
#include "platform/proc/proc_ui.h"

#include <atomic>

#include "platform/proc/os_process.h"
#include "platform/proc/proc_exit.h"
#include "platform/proc/proc_memory.h"

namespace {

struct SCallback {
    ProcUICallback pCallback;
    void* pContext;
    uint32_t uiPriority;
};

// Where the main core's passes stand.
enum EPhase : int32_t {
    PHASE_FOREGROUND,
    PHASE_RELEASED,  // status 2 was answered; the next pass brings the foreground back
    PHASE_EXITING,   // status 3 was answered; it stays the answer
};

// Set up and read by the main core; the other cores read only the atomics.
std::atomic<bool> s_bRunning{false};
ProcUICallback s_pSaveCallback = nullptr;
void* s_pSaveArg = nullptr;
SCallback s_aCallbacks[kProcUICallbackTypeCount] = {};
void* s_pMem1Storage = nullptr;
uint32_t s_uiMem1Size = 0;
EPhase s_ePhase = PHASE_FOREGROUND;
uint32_t s_uiPasses = 0;
uint32_t s_uiSaveCalls = 0;
std::atomic<uint32_t> s_uiDrawDone{0};

// Requests from any thread.
std::atomic<bool> s_bBackgroundRequested{false};
std::atomic<bool> s_bHomePressed{false};

void Run(ProcUICallbackType type)
{
    const SCallback& entry = s_aCallbacks[type];
    if (entry.pCallback != nullptr) {
        entry.pCallback(entry.pContext);
    }
}

void RunSave()
{
    ++s_uiSaveCalls;
    if (s_pSaveCallback != nullptr) {
        s_pSaveCallback(s_pSaveArg);
    }
}

void ForgetProgram()
{
    s_pSaveCallback = nullptr;
    s_pSaveArg = nullptr;
    for (SCallback& entry : s_aCallbacks) {
        entry = SCallback{};
    }
    s_pMem1Storage = nullptr;
    s_uiMem1Size = 0;
    s_ePhase = PHASE_FOREGROUND;
}

}  // namespace

void ProcUIInitEx(ProcUICallback saveCallback, void* arg)
{
    ForgetProgram();
    s_pSaveCallback = saveCallback;
    s_pSaveArg = arg;
    s_bRunning.store(true);
}

void ProcUIRegisterCallback(ProcUICallbackType type, ProcUICallback callback, void* context, uint32_t priority)
{
    if (type < 0 || type >= kProcUICallbackTypeCount) {
        return;
    }
    s_aCallbacks[type] = SCallback{callback, context, priority};
}

void ProcUISetMEM1Storage(void* storage, uint32_t size)
{
    s_pMem1Storage = storage;
    s_uiMem1Size = storage != nullptr ? size : 0u;
}

ProcUIStatus ProcUIProcessMessages(bool /*block*/)
{
    if (!s_bRunning.load()) {
        return PROCUI_STATUS_IN_FOREGROUND;
    }
    ++s_uiPasses;
    if (s_ePhase == PHASE_EXITING) {
        return PROCUI_STATUS_EXITING;
    }
    if (plat::bProcExitRequested()) {
        RunSave();
        Run(PROCUI_CALLBACK_EXIT);
        s_ePhase = PHASE_EXITING;
        return PROCUI_STATUS_EXITING;
    }
    if (s_ePhase == PHASE_RELEASED) {
        // The background period is over: the foreground memory is empty again.
        plat::ProcForegroundHeapReset();
        Run(PROCUI_CALLBACK_ACQUIRE);
        s_ePhase = PHASE_FOREGROUND;
        return PROCUI_STATUS_IN_FOREGROUND;
    }
    if (s_bBackgroundRequested.exchange(false)) {
        RunSave();
        Run(PROCUI_CALLBACK_RELEASE);
        s_ePhase = PHASE_RELEASED;
        return PROCUI_STATUS_RELEASE_FOREGROUND;
    }
    if (s_bHomePressed.exchange(false) && !OSIsHomeButtonMenuEnabled()) {
        Run(PROCUI_CALLBACK_HOME_BUTTON_DENIED);
    }
    return PROCUI_STATUS_IN_FOREGROUND;
}

ProcUIStatus ProcUISubProcessMessages(bool /*block*/)
{
    if (s_bRunning.load() && plat::bProcExitRequested()) {
        return PROCUI_STATUS_EXITING;
    }
    return PROCUI_STATUS_IN_FOREGROUND;
}

void ProcUIDrawDoneRelease() { ++s_uiDrawDone; }

void ProcUIShutdown()
{
    s_bRunning.store(false);
    ForgetProgram();
}

namespace plat {

void ProcRequestBackground() { s_bBackgroundRequested.store(true); }

void ProcPressHomeButton() { s_bHomePressed.store(true); }

SProcJournal GetProcJournal()
{
    SProcJournal journal{};
    journal.bRunning = s_bRunning.load();
    journal.pMem1Storage = s_pMem1Storage;
    journal.uiMem1Size = s_uiMem1Size;
    for (int32_t k = 0; k < kProcUICallbackTypeCount; ++k) {
        journal.auiPriority[k] = s_aCallbacks[k].uiPriority;
    }
    journal.uiPasses = s_uiPasses;
    journal.uiDrawDoneCount = s_uiDrawDone.load();
    journal.uiSaveCalls = s_uiSaveCalls;
    return journal;
}

void ProcReset()
{
    s_bRunning.store(false);
    ForgetProgram();
    s_uiPasses = 0;
    s_uiSaveCalls = 0;
    s_uiDrawDone.store(0);
    s_bBackgroundRequested.store(false);
    s_bHomePressed.store(false);
    ProcResetExit();
    OsProcessReset();
    ProcForegroundHeapReset();
}

}  // namespace plat
