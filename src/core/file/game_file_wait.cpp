// The game file layer's path builder and its main-thread wait pass.
#include <cstring>

#include "core/file/game_file.h"
#include "core/lowlib/core_hooks.h"
#include "platform/kernel/os_time.h"

namespace {

constexpr uint32_t kPrefixLength = sizeof(kContentPrefix) - 1;  // 13
// A loading frame is pumped when more than this many milliseconds have passed since the last one.
constexpr uint32_t kPumpIntervalMs = 15;
// The sleep of a wait pass with no overlay showing.
constexpr int64_t kIdleSleepMs = 16;

// Every thread builds its paths in a buffer of its own: the sound and movie threads open files too.
thread_local char t_szFullPath[kFullPathSize];

// Milliseconds of the system time (low 32 bits) of the last frame pumped by a wait.
uint32_t s_uiLastPumpTime = 0;

}  // namespace

int32_t g_nReadWaitFlag = 0;

const char* strGetFullPathName(const char* name, int32_t /*installFlag*/, int32_t /*extra*/)
{
    if (name == nullptr) {
        return nullptr;
    }
    const size_t length = std::strlen(name);
    if (length + kPrefixLength >= kFullPathSize) {
        return nullptr;
    }
    std::memcpy(t_szFullPath, kContentPrefix, kPrefixLength);
    std::memcpy(t_szFullPath + kPrefixLength, name, length + 1);
    return t_szFullPath;
}

void UpdateWaitRead(int32_t pump)
{
    if (pump != 0) {
        if (uiOSGetTimeMs32() - s_uiLastPumpTime > kPumpIntervalMs) {
            g_CoreHooks.pfnPumpLoadingFrame();
            s_uiLastPumpTime = uiOSGetTimeMs32();
        }
        return;
    }
    if (g_CoreHooks.pfnQuietWaitPass() == 0) {
        OSSleepTicks(OSMillisecondsToTicks(kIdleSleepMs));
    }
}

int64_t llWaitReadIdleTicks(int32_t pump)
{
    if (pump == 0) {
        // On the stepped clock the pass's sleep moves the clock without waiting: the wait then goes on
        // on the request itself, so that a read's length in real time does not show in the game's
        // time as passes without end.
        return plat::bSteppedClockActive() ? OSMillisecondsToTicks(kIdleSleepMs) : 0;
    }
    const uint32_t elapsed = uiOSGetTimeMs32() - s_uiLastPumpTime;
    return elapsed > kPumpIntervalMs ? 0 : OSMillisecondsToTicks(kPumpIntervalMs + 1 - elapsed);
}
