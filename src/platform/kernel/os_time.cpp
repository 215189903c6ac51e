// Platform time over the host's real-time clock, or over a clock that tests step by hand.
#include "platform/kernel/os_time.h"

#include <atomic>
#include <ctime>
#include <sched.h>

namespace {

// Seconds from 1970-01-01 to 2000-01-01.
constexpr int64_t kEpoch2000 = 946684800;
constexpr int64_t kTicksPerDay = kTicksPerSecond * 86400;

std::atomic<bool> g_bStepped{false};
std::atomic<int64_t> g_steppedTicks{0};
std::atomic<bool> g_bDriven{false};
// The wake times of the threads asleep on the driven clock (0: a free slot).
constexpr int kSleeperSlots = 64;
std::atomic<int64_t> g_sleeperWake[kSleeperSlots];

const SOSSystemInfo g_systemInfo = {kBusClockSpeed, kBusClockSpeed * 5};

// Days since 1970-01-01 of a proleptic Gregorian date (month 1..12).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d)
{
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int64_t* year, int32_t* month, int32_t* day)
{
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const int64_t m = mp + (mp < 10 ? 3 : -9);
    *year = yoe + era * 400 + (m <= 2);
    *month = static_cast<int32_t>(m);
    *day = static_cast<int32_t>(d);
}

int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

int64_t OSGetTime()
{
    if (g_bStepped.load()) {
        return g_steppedTicks.load();
    }
    timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    return (static_cast<int64_t>(ts.tv_sec) - kEpoch2000) * kTicksPerSecond +
           static_cast<int64_t>(ts.tv_nsec) * 243 / 4000;
}

const SOSSystemInfo* OSGetSystemInfo() { return &g_systemInfo; }

void OSTicksToCalendarTime(int64_t ticks, SOSCalendarTime* out)
{
    const int64_t days = FloorDiv(ticks, kTicksPerDay);
    int64_t rest = ticks - days * kTicksPerDay;
    const int64_t secOfDay = rest / kTicksPerSecond;
    rest -= secOfDay * kTicksPerSecond;
    const int64_t usecTotal = rest * 1000000 / kTicksPerSecond;

    const int64_t unixDays = days + kEpoch2000 / 86400;
    int64_t year = 0;
    int32_t month = 0;
    int32_t day = 0;
    CivilFromDays(unixDays, &year, &month, &day);

    out->sec = static_cast<int32_t>(secOfDay % 60);
    out->min = static_cast<int32_t>(secOfDay / 60 % 60);
    out->hour = static_cast<int32_t>(secOfDay / 3600);
    out->mday = day;
    out->mon = month - 1;
    out->year = static_cast<int32_t>(year);
    out->wday = static_cast<int32_t>(((unixDays % 7) + 7 + 4) % 7);  // 1970-01-01 was a Thursday
    out->yday = static_cast<int32_t>(unixDays - DaysFromCivil(year, 1, 1));
    out->msec = static_cast<int32_t>(usecTotal / 1000);
    out->usec = static_cast<int32_t>(usecTotal % 1000);
}

int64_t OSCalendarTimeToTicks(const SOSCalendarTime* in)
{
    // Months outside 0..11 carry into the year, as a calendar normalisation would.
    int64_t year = in->year + FloorDiv(in->mon, 12);
    const int64_t month = in->mon - FloorDiv(in->mon, 12) * 12 + 1;
    const int64_t days = DaysFromCivil(year, month, 1) + (in->mday - 1) - kEpoch2000 / 86400;
    const int64_t seconds = days * 86400 + int64_t{in->hour} * 3600 + int64_t{in->min} * 60 + in->sec;
    return seconds * kTicksPerSecond + (int64_t{in->msec} * 1000 + in->usec) * kTicksPerSecond / 1000000;
}

void OSSleepTicks(int64_t ticks)
{
    if (ticks <= 0) {
        return;
    }
    if (g_bStepped.load()) {
        if (g_bDriven.load()) {
            // Only the test moves the clock: the sleeper waits until it has reached its wake time.
            const int64_t wake = g_steppedTicks.load() + ticks;
            int slot = 0;
            int64_t free = 0;
            while (slot < kSleeperSlots && !g_sleeperWake[slot].compare_exchange_strong(free, wake)) {
                free = 0;
                ++slot;
            }
            while (g_bDriven.load() && g_bStepped.load() && g_steppedTicks.load() < wake) {
                sched_yield();
            }
            if (slot < kSleeperSlots) {
                g_sleeperWake[slot].store(0);
            }
            return;
        }
        // The time passes at once; the host thread still gives way, so threads that poll with short
        // sleeps do not starve the one they wait for.
        g_steppedTicks.fetch_add(ticks);
        sched_yield();
        return;
    }
    const int64_t ns = ticks * 4000 / 243;
    timespec ts{};
    ts.tv_sec = static_cast<time_t>(ns / 1000000000);
    ts.tv_nsec = static_cast<decltype(ts.tv_nsec)>(ns % 1000000000);
    while (nanosleep(&ts, &ts) != 0) {
    }
}

namespace plat {

void SteppedClockStart(int64_t startTicks)
{
    g_steppedTicks.store(startTicks);
    g_bStepped.store(true);
}

void SteppedClockAdvance(int64_t ticks) { g_steppedTicks.fetch_add(ticks); }

void SteppedClockStop()
{
    g_bStepped.store(false);
    g_bDriven.store(false);
}

void SteppedClockSetDriven(bool bDriven) { g_bDriven.store(bDriven); }

uint32_t uiSteppedClockSleepers()
{
    const int64_t now = g_steppedTicks.load();
    uint32_t count = 0;
    for (const std::atomic<int64_t>& wake : g_sleeperWake) {
        const int64_t at = wake.load();
        count += at != 0 && at > now ? 1 : 0;
    }
    return count;
}

bool bSteppedClockActive() { return g_bStepped.load(); }

}  // namespace plat
