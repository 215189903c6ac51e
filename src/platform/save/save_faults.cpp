// Fault injection and step counts of the host save library: failed, short and stopped steps, a medium
// that fills up, volume-state changes, and a hook on every step.
#include <atomic>
#include <mutex>

#include "platform/save/save_internal.h"

namespace {

using plat::ESaveStep;

// FAULT_NONE marks a free slot in the table, so resetting a slot to SFault{} both disarms and
// frees it.
enum EFaultKind : int32_t { FAULT_NONE = 0, FAULT_FAIL, FAULT_SHORT, FAULT_PARTIAL, FAULT_CRASH, FAULT_STATE };

// One armed fault. The kind decides which fields count: nStatus is the failure for FAULT_FAIL but
// the client's last error for FAULT_STATE, and uiBytes serves only the two transfer limits.
struct SFault {
    EFaultKind eKind = FAULT_NONE;
    ESaveStep eStep = plat::SAVE_STEP_ANY;
    int32_t nLeft = 0;
    FSStatus nStatus = FS_STATUS_OK;
    uint32_t uiBytes = 0;
    FSVolumeState eState = FS_VOLUME_STATE_READY;
};

constexpr int32_t kMaxFaults = 16;

// Guards the fault table, the hook with its context, and the disk allowance. The crash flag and
// the counters are atomics and are used without it.
std::mutex s_lockSaveFaults;
SFault g_faults[kMaxFaults];
plat::SaveStepHook g_pHook = nullptr;
void* g_pHookContext = nullptr;
// Bytes that may still be written before the medium is full; -1: no limit.
int64_t g_llDiskLeft = -1;
std::atomic<bool> g_bCrashed{false};
// SAVE_STEP_ANY equals SAVE_STEP_COUNT, so it is one past the end here and must not be used as an
// index.
std::atomic<uint32_t> g_counts[plat::SAVE_STEP_COUNT];

void AddFault(const SFault& fault)
{
    // SAVE_STEP_ANY is a valid kind for a fault, hence the inclusive upper bound. A count of zero
    // or less arms nothing.
    if (fault.nLeft <= 0 || fault.eStep < 0 || fault.eStep > plat::SAVE_STEP_ANY) {
        return;
    }
    std::lock_guard<std::mutex> guard(s_lockSaveFaults);
    for (SFault& slot : g_faults) {
        if (slot.eKind == FAULT_NONE) {
            slot = fault;
            return;
        }
    }
}

}  // namespace

namespace plat {

void SaveFaultFailStep(ESaveStep step, int32_t nth, FSStatus status)
{
    SFault fault;
    fault.eKind = FAULT_FAIL;
    fault.eStep = step;
    fault.nLeft = nth;
    fault.nStatus = status;
    AddFault(fault);
}

void SaveFaultShortTransfer(ESaveStep step, int32_t nth, uint32_t bytes)
{
    SFault fault;
    fault.eKind = FAULT_SHORT;
    fault.eStep = step;
    fault.nLeft = nth;
    fault.uiBytes = bytes;
    AddFault(fault);
}

void SaveFaultPartialTransfer(ESaveStep step, int32_t nth, uint32_t bytes)
{
    SFault fault;
    fault.eKind = FAULT_PARTIAL;
    fault.eStep = step;
    fault.nLeft = nth;
    fault.uiBytes = bytes;
    AddFault(fault);
}

void SaveFaultDiskFullAfter(uint32_t bytes)
{
    std::lock_guard<std::mutex> guard(s_lockSaveFaults);
    // Zero is a real limit: the next write of any size finds the medium full. The wider signed
    // type keeps -1 free to mean no limit.
    g_llDiskLeft = bytes;
}

void SaveFaultCrashAt(ESaveStep step, int32_t nth)
{
    SFault fault;
    fault.eKind = FAULT_CRASH;
    fault.eStep = step;
    fault.nLeft = nth;
    AddFault(fault);
}

void SaveFaultVolumeStateAt(ESaveStep step, int32_t nth, FSVolumeState state, FSStatus lastError)
{
    SFault fault;
    fault.eKind = FAULT_STATE;
    fault.eStep = step;
    fault.nLeft = nth;
    fault.eState = state;
    fault.nStatus = lastError;
    AddFault(fault);
}

void SaveFaultSetHook(SaveStepHook hook, void* context)
{
    std::lock_guard<std::mutex> guard(s_lockSaveFaults);
    g_pHook = hook;
    g_pHookContext = context;
}

// Leaves the step counts alone; SaveResetStepCounts clears those.
void SaveFaultClear()
{
    std::lock_guard<std::mutex> guard(s_lockSaveFaults);
    for (SFault& slot : g_faults) {
        slot = SFault{};
    }
    g_pHook = nullptr;
    g_pHookContext = nullptr;
    g_llDiskLeft = -1;
    g_bCrashed.store(false);
}

bool bSaveCrashed() { return g_bCrashed.load(); }

uint32_t uiSaveGetStepCount(ESaveStep step)
{
    // The counters are read one by one, so a total taken while the worker is running is not a
    // single snapshot.
    if (step == SAVE_STEP_ANY) {
        uint32_t total = 0;
        for (const std::atomic<uint32_t>& count : g_counts) {
            total += count.load();
        }
        return total;
    }
    return step >= 0 && step < SAVE_STEP_COUNT ? g_counts[step].load() : 0;
}

void SaveResetStepCounts()
{
    for (std::atomic<uint32_t>& count : g_counts) {
        count.store(0);
    }
}

namespace savei {

// The order is count, hook, then faults. As the faults are looked up after the hook returns, one
// the hook arms with nth 1 hits this same step.
SStepFault EnterStep(ESaveStep step, const char* path)
{
    g_counts[step].fetch_add(1);
    SaveStepHook hook = nullptr;
    void* context = nullptr;
    {
        // Copied under the lock but called outside it: the hook may call the SaveFault functions,
        // which take this non-recursive mutex, and may block for long without holding up other
        // threads that need it.
        std::lock_guard<std::mutex> guard(s_lockSaveFaults);
        hook = g_pHook;
        context = g_pHookContext;
    }
    if (hook != nullptr) {
        hook(context, step, path);
        // Ends any hold the hook announced through SaveNoteCallHeld, so that waiting for the call
        // counts it as running again.
        NoteCallLeftHook();
    }

    SStepFault result;
    std::lock_guard<std::mutex> guard(s_lockSaveFaults);
    for (SFault& fault : g_faults) {
        if (fault.eKind == FAULT_NONE || (fault.eStep != step && fault.eStep != SAVE_STEP_ANY)) {
            continue;
        }
        // Armed with 3, a fault goes to 2, then 1, and fires on the third matching step. Each
        // matching fault counts down on its own, and several may fire on one step.
        if (--fault.nLeft > 0) {
            continue;
        }
        switch (fault.eKind) {
        case FAULT_FAIL:
            // When several faults fire together, the first failure in slot order wins, the
            // smallest byte limit wins, and the last state change wins.
            if (result.nStatus == FS_STATUS_OK) {
                result.nStatus = fault.nStatus;
            }
            break;
        case FAULT_SHORT:
            // A negative limit means none is set yet, so a limit of 0 bytes is kept as a real one.
            if (result.llShortLimit < 0 || fault.uiBytes < result.llShortLimit) {
                result.llShortLimit = fault.uiBytes;
            }
            break;
        case FAULT_PARTIAL:
            if (result.llPartialLimit < 0 || fault.uiBytes < result.llPartialLimit) {
                result.llPartialLimit = fault.uiBytes;
            }
            break;
        case FAULT_CRASH:
            result.bCrash = true;
            break;
        case FAULT_STATE:
            result.bStateChange = true;
            result.eState = fault.eState;
            result.nStateError = fault.nStatus;
            break;
        case FAULT_NONE:
            break;
        }
        // A fault fires once; clearing the slot makes it free for AddFault.
        fault = SFault{};
    }
    return result;
}

// With 100 bytes left, a write of 60 is allowed whole and leaves 40. The next write of 60 gets 40
// with *pbFull set, and bWrite moves those bytes before it fails with FS_STATUS_FULL.
uint32_t uiWriteAllowance(uint32_t want, bool* pbFull)
{
    std::lock_guard<std::mutex> guard(s_lockSaveFaults);
    *pbFull = false;
    if (g_llDiskLeft < 0) {
        return want;
    }
    // A write that fits exactly is not reported as full; the next nonempty one is then allowed 0
    // bytes and sets *pbFull.
    if (g_llDiskLeft < want) {
        const uint32_t allowed = static_cast<uint32_t>(g_llDiskLeft);
        g_llDiskLeft = 0;
        *pbFull = true;
        return allowed;
    }
    g_llDiskLeft -= want;
    return want;
}

// Called by bStep when a crash fault fires. The flag stays set until SaveFaultClear.
void SetCrashed() { g_bCrashed.store(true); }

}  // namespace savei

}  // namespace plat
