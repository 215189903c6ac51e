// Fault injection of the host file-system client for tests: failing the nth call, short transfers,
// a per-call delay on the platform clock, a hook at the start of every call, and call counts.
#include <atomic>
#include <mutex>

#include "platform/fs/fs_client.h"
#include "platform/fs/fs_internal.h"

namespace plat {

namespace {

constexpr int32_t kMaxFaults = 32;

enum EFaultKind : int32_t { FAULT_NONE = 0, FAULT_FAIL, FAULT_SHORT };

struct SFault {
    EFaultKind eKind;
    EFsCall eCall;      // FS_CALL_ANY matches every kind
    int32_t nLeft;      // calls still to pass before it fires (1 = the next)
    FSStatus nStatus;   // FAULT_FAIL
    uint32_t uiBytes;   // FAULT_SHORT
};

std::mutex g_lock;
SFault g_faults[kMaxFaults];
FsCallHook g_pHook = nullptr;
void* g_pHookContext = nullptr;
std::atomic<int64_t> g_delays[FS_CALL_COUNT];
std::atomic<uint32_t> g_counts[FS_CALL_COUNT];
std::atomic<uint32_t> g_unmasked{0};
// Set with the first fault or hook and cleared with them: every call of the host client passes here,
// and while a test has armed nothing it takes neither the lock nor the fault table.
std::atomic<bool> g_bArmed{false};

bool bValidCall(EFsCall call) { return call >= 0 && call <= FS_CALL_ANY; }

void AddFault(const SFault& fault)
{
    std::lock_guard<std::mutex> guard(g_lock);
    for (SFault& f : g_faults) {
        if (f.eKind == FAULT_NONE) {
            f = fault;
            g_bArmed.store(true);
            return;
        }
    }
}

}  // namespace

void FsFaultFailCall(EFsCall call, int32_t nth, FSStatus status)
{
    if (bValidCall(call) && nth >= 1) {
        AddFault(SFault{FAULT_FAIL, call, nth, status, 0});
    }
}

void FsFaultShortTransfer(EFsCall call, int32_t nth, uint32_t bytes)
{
    if ((call == FS_CALL_READ || call == FS_CALL_WRITE) && nth >= 1) {
        AddFault(SFault{FAULT_SHORT, call, nth, FS_STATUS_OK, bytes});
    }
}

void FsFaultSetDelay(EFsCall call, int64_t ticks)
{
    if (call == FS_CALL_ANY) {
        for (std::atomic<int64_t>& d : g_delays) {
            d.store(ticks);
        }
    } else if (bValidCall(call)) {
        g_delays[call].store(ticks);
    }
}

void FsFaultSetHook(FsCallHook hook, void* context)
{
    std::lock_guard<std::mutex> guard(g_lock);
    g_pHook = hook;
    g_pHookContext = context;
    if (hook != nullptr) {
        g_bArmed.store(true);
    }
}

void FsFaultClear()
{
    std::lock_guard<std::mutex> guard(g_lock);
    for (SFault& f : g_faults) {
        f = SFault{};
    }
    g_pHook = nullptr;
    g_pHookContext = nullptr;
    g_bArmed.store(false);
    for (std::atomic<int64_t>& d : g_delays) {
        d.store(0);
    }
}

uint32_t uiFsGetCallCount(EFsCall call)
{
    if (call == FS_CALL_ANY) {
        uint32_t total = 0;
        for (const std::atomic<uint32_t>& c : g_counts) {
            total += c.load();
        }
        return total;
    }
    return bValidCall(call) ? g_counts[call].load() : 0;
}

void FsResetCallCounts()
{
    for (std::atomic<uint32_t>& c : g_counts) {
        c.store(0);
    }
    g_unmasked.store(0);
}

uint32_t uiFsGetUnmaskedFailureCount() { return g_unmasked.load(); }

namespace fsi {

FSStatus EnterCall(EFsCall call, const char* path, int64_t* pShortLimit)
{
    *pShortLimit = -1;
    g_counts[call].fetch_add(1);
    const bool armed = g_bArmed.load();

    FsCallHook hook = nullptr;
    void* context = nullptr;
    if (armed) {
        std::lock_guard<std::mutex> guard(g_lock);
        hook = g_pHook;
        context = g_pHookContext;
    }
    if (hook != nullptr) {
        hook(context, call, path);
    }
    const int64_t delay = g_delays[call].load();
    if (delay > 0) {
        OSSleepTicks(delay);
    }

    FSStatus status = FS_STATUS_OK;
    if (!armed) {
        return status;
    }
    std::lock_guard<std::mutex> guard(g_lock);
    for (SFault& f : g_faults) {
        if (f.eKind == FAULT_NONE || (f.eCall != call && f.eCall != FS_CALL_ANY)) {
            continue;
        }
        if (--f.nLeft > 0) {
            continue;
        }
        if (f.eKind == FAULT_FAIL) {
            if (status == FS_STATUS_OK) {
                status = f.nStatus;
            }
        } else if (*pShortLimit < 0 || f.uiBytes < *pShortLimit) {
            *pShortLimit = f.uiBytes;
        }
        f = SFault{};
    }
    return status;
}

void NoteUnmaskedFailure() { g_unmasked.fetch_add(1); }

}  // namespace fsi

}  // namespace plat
