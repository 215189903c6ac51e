// The transport clock over the platform's ticks, and its sleep.
#include "online/net/nuro_net_clock.h"

#include <atomic>

#include "platform/kernel/os_time.h"

namespace {

std::atomic<int64_t> s_iNetInitTick{0};

int64_t TicksPerSecond() { return static_cast<int64_t>(OSGetSystemInfo()->busClockSpeed) / 4; }

}  // namespace

void initTick() { s_iNetInitTick.store(OSGetTime(), std::memory_order_relaxed); }

uint32_t getMilliSeconds()
{
    const int64_t elapsed = OSGetTime() - s_iNetInitTick.load(std::memory_order_relaxed);
    const int64_t perSecond = TicksPerSecond();
    // Whole seconds and the rest apart, so that the product cannot overflow however long it runs.
    const int64_t ms = elapsed / perSecond * 1000 + elapsed % perSecond * 1000 / perSecond;
    return static_cast<uint32_t>(ms);
}

uint32_t _nuroNetGetNowTime() { return getMilliSeconds(); }

bool _nuroNetIsTimePassed(uint32_t start, int64_t timeout)
{
    const int32_t passed = static_cast<int32_t>(_nuroNetGetNowTime() - start);
    return int64_t{passed} >= timeout;
}

void sleepCurrentThread(uint32_t milliseconds)
{
    OSSleepTicks(int64_t{milliseconds} * TicksPerSecond() / 1000);
}

void _nuroNetSleep(uint32_t milliseconds) { sleepCurrentThread(milliseconds); }
