// Spinning waits on kernel events.
#include "platform/kernel/os_event_spin.h"

#include <chrono>

#include "platform/kernel/os_cpu.h"

namespace plat {

namespace {

// How many looks at what a spinner waits for come to one offer of its processor (about a
// microsecond of pauses).
constexpr uint32_t kLooksPerYield = 32;
// How many looks come to one read of the clock (a read costs as much as several pauses); a divisor of
// kLooksPerYield, so that the time an offer took is always counted at once.
constexpr uint32_t kLooksPerClockRead = 8;
static_assert(kLooksPerYield % kLooksPerClockRead == 0);

}  // namespace

bool bSpinUntil(bool (*pfnDone)(void*), void* context, const CAwakeMark& signaller, int64_t spinNs, int64_t graceNs)
{
    if (!bSeveralProcessors()) {
        return false;
    }
    const auto start = std::chrono::steady_clock::now();
    for (uint32_t look = 1;; ++look) {
        if (pfnDone(context)) {
            return true;
        }
        // A yield at every look would hand the processor to any other runnable thread for its whole
        // time slice when the host is busy: most looks only pause.
        if (look % kLooksPerYield == 0) {
            YieldProcessor();
        } else {
            SpinPause();
        }
        // While the signaller sleeps, its grace is counted at every look.
        const bool bAwake = signaller.bGet();
        if (bAwake && look % kLooksPerClockRead != 0) {
            continue;
        }
        const int64_t elapsed =
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
        if (elapsed > spinNs || (!bAwake && elapsed > graceNs)) {
            return false;
        }
    }
}

bool bEventSpin(SEvent* event, const CAwakeMark& signaller, int64_t spinNs, int64_t graceNs)
{
    return bSpinUntil([](void* e) { return bEventTakeIfSignalled(static_cast<SEvent*>(e)); }, event, signaller, spinNs,
                      graceNs);
}

bool bEventWaitSpinning(SEvent* event, const CAwakeMark& signaller, CAwakeMark* self, int64_t spinNs,
                        int64_t graceNs, bool bInfinite, int64_t timeoutTicks)
{
    if (self != nullptr) {
        self->Set(true);
    }
    if (bEventSpin(event, signaller, spinNs, graceNs)) {
        return true;
    }
    if (self != nullptr) {
        self->Set(false);
    }
    bool bSignalled = true;
    if (bInfinite) {
        EventWait(event);
    } else {
        bSignalled = bEventWaitTimeout(event, timeoutTicks);
    }
    if (self != nullptr) {
        self->Set(true);  // awake again: the waiter goes on and may signal at once
    }
    return bSignalled;
}

}  // namespace plat
