// Spinning waits on kernel events.
#include "platform/kernel/os_event_spin.h"

#include <chrono>

#include "platform/kernel/os_cpu.h"

namespace plat {

bool bSpinUntil(bool (*pfnDone)(void*), void* context, const CAwakeMark& signaller, int64_t spinNs, int64_t graceNs)
{
    if (!bSeveralProcessors()) {
        return false;
    }
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
        if (pfnDone(context)) {
            return true;
        }
        YieldProcessor();
        const int64_t elapsed =
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
        if (elapsed > spinNs || (!signaller.bGet() && elapsed > graceNs)) {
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
