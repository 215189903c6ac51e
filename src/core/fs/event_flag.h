// The file system's event flag: a platform event plus an auto flag, waited on by device workers
// and by callers of file requests; and the mark of an awake thread that lets their waits spin.
#pragma once
#include <atomic>
#include <cstdint>

#include "platform/kernel/os_event.h"
#include "platform/kernel/os_event_spin.h"

namespace ovra::fs {

// Whether a thread of the file system is awake, published for the threads that wait for it: a
// device's worker for its callers, a caller waiting on a file object for the worker.
using _CAwakeMark = plat::CAwakeMark;

class _CCafeEventFlag {
public:
    // Created unsignalled. With autoFlag 1 (every flag of the file system) the platform event
    // resets itself when it releases a waiter; with 0 it stays signalled and Wait resets it.
    explicit _CCafeEventFlag(char autoFlag = 1);
    ~_CCafeEventFlag();
    _CCafeEventFlag(const _CCafeEventFlag&) = delete;
    _CCafeEventFlag& operator=(const _CCafeEventFlag&) = delete;

    void Signal();
    void Reset();
    // infinite != 0: waits without limit; otherwise at most timeout platform ticks.
    // 0 when the event was signalled, 1 when the time ran out.
    int32_t Wait(char infinite, int64_t timeout);
    // Waits without limit as Wait(1, 0) does, but first spins on the flag for at most spinNs
    // nanoseconds of real time while the thread that will signal it is awake (while that thread
    // sleeps, only for the first graceNs: it may be waking up). A signal that comes that soon costs
    // the caller no sleep and wake-up, which take tens of microseconds on a loaded host. The spin is
    // plat::bEventSpin's. self, when given, is the caller's mark: cleared while it sleeps here.
    void WaitSpinning(const _CAwakeMark& signaller, _CAwakeMark* self, int64_t spinNs, int64_t graceNs);
    // The same wait, given up after timeout platform ticks when infinite is 0: true when the flag was
    // signalled.
    bool bWaitSpinning(const _CAwakeMark& signaller, _CAwakeMark* self, int64_t spinNs, int64_t graceNs,
                       char infinite, int64_t timeout);

    char IsAuto() const { return m_byAuto; }

private:
    plat::SEvent m_Event;
    char m_byAuto;
};

}  // namespace ovra::fs
