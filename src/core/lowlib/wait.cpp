// Blocking waits of the main thread that keep input alive through the system manager's pump.
#include "core/lowlib/wait.h"

#include "core/lowlib/core_hooks.h"
#include "platform/kernel/os_time.h"

namespace {

constexpr uint32_t kStepMs = 16;
constexpr uint32_t kStepsPerTenth = 6;
constexpr uint32_t kWaitUnitMs = 10;
constexpr uint32_t kMouseWaitSlice = 20;  // bInpWait(20): up to 200 ms at a time

uint32_t uiNowMs() { return uiOSGetTimeMs32(); }

uint32_t uiElapsedMs(uint32_t start) { return uiNowMs() - start; }

void Pump() { g_CoreHooks.pfnPumpInput(); }

// No input can arrive before the system manager has started.
bool bInputDown() { return g_CoreHooks.pfnIsInputDown(); }

}  // namespace

void XWait(uint32_t n) {
    Pump();
    for (uint32_t i = 0; i < n; ++i) {
        const uint32_t start = uiNowMs();
        while (uiElapsedMs(start) < kStepMs) {
            Pump();
            OSSleepTicks(OSMillisecondsToTicks(1));
        }
    }
}

bool bFixWait(uint32_t n) {
    const uint32_t steps = n * kStepsPerTenth;
    for (uint32_t i = 0; i < steps; ++i) {
        XWait(1);
        if (bCheckCutWait()) {
            return true;
        }
    }
    return false;
}

bool bCheckCutWait() { return false; }

bool bInpWait(uint32_t n) {
    const uint32_t start = uiNowMs();
    const uint32_t limit = n * kWaitUnitMs;
    for (;;) {
        if (uiElapsedMs(start) > limit) {
            return true;
        }
        if (bInputDown()) {
            return false;
        }
        Pump();
    }
}

void TimeWait(uint32_t n) {
    const uint32_t start = uiNowMs();
    const uint32_t limit = n * kWaitUnitMs;
    while (uiElapsedMs(start) <= limit) {
        Pump();
    }
}

void MouseWait() {
    while (bInputDown()) {
        Pump();
    }
    while (!bInputDown()) {
        bInpWait(kMouseWaitSlice);
    }
}
