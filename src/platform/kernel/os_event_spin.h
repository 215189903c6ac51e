// Spinning waits on kernel events: a thread that expects a signal soon looks at the event for a
// while before it sleeps, and the mark by which a thread tells its waiters whether it is awake.
#pragma once
#include <atomic>
#include <cstdint>

#include "platform/kernel/os_event.h"

namespace plat {

// Whether a thread is awake, published for the threads that wait for it: a worker for its callers,
// a caller for its worker. Cleared by the thread while it sleeps on an event.
class CAwakeMark {
public:
    void Set(bool bAwake) { m_bAwake.store(bAwake, std::memory_order_relaxed); }
    bool bGet() const { return m_bAwake.load(std::memory_order_relaxed); }

private:
    std::atomic<bool> m_bAwake{false};
};

// Spins until bDone(context) holds, for at most spinNs nanoseconds of real time while the thread that
// will make it hold is awake (while that thread sleeps, only for the first graceNs); true when it
// came to hold. On a single processor it gives up at once.
bool bSpinUntil(bool (*pfnDone)(void*), void* context, const CAwakeMark& signaller, int64_t spinNs, int64_t graceNs);

// Spins on the event for at most spinNs nanoseconds of real time while the thread that will signal
// it is awake (while that thread sleeps, only for the first graceNs: it may be waking up), taking
// the signal as a wait would; true when it took one. A signal that comes that soon costs the waiter
// no sleep and wake-up, which take tens of microseconds. The spinner pauses between looks and
// offers its processor to other threads now and then, so that a signaller that shares it runs soon.
// On a single processor it gives up at once.
bool bEventSpin(SEvent* event, const CAwakeMark& signaller, int64_t spinNs, int64_t graceNs);

// Waits as EventWait does (bInfinite) or as bEventWaitTimeout does with timeoutTicks, after spinning
// as bEventSpin does; true when the event was signalled. self, when given, is the waiter's mark:
// set while it spins, cleared while it sleeps here, set again when it goes on.
bool bEventWaitSpinning(SEvent* event, const CAwakeMark& signaller, CAwakeMark* self, int64_t spinNs,
                        int64_t graceNs, bool bInfinite, int64_t timeoutTicks);

}  // namespace plat
