// Time helpers of the engine file system: calendar records from platform ticks and file-system
// times, the way back, comparisons, and tick / microsecond conversions at the run-time tick rate.
#include "core/fs/fs_time.h"

#include <cstring>

#include "platform/kernel/os_time.h"

namespace ovra::fs {

namespace {

constexpr uint64_t kMicrosPerSecond = 1000000;
// 631,152,000 seconds from 1980-01-01 to 2000-01-01 counted at a fixed 60,750,000 ticks a second.
constexpr uint64_t kEpochDistanceTicks = 0x008838493AA04800ull;
static_assert(kEpochDistanceTicks == 38342484000000000ull);

uint64_t uiTickRate() { return static_cast<uint64_t>(OSGetSystemInfo()->busClockSpeed) / 4; }

int nCompareField(int32_t mine, int32_t theirs)
{
    return mine > theirs ? 1 : (mine < theirs ? -1 : 0);
}

int nCompare(const S_FILE_TIME* time, const SOSCalendarTime& ct)
{
    const int32_t mine[] = {time->sYear, time->cMonth, time->cDay, time->cHour, time->cMinute, time->cSecond};
    const int32_t theirs[] = {ct.year, ct.mon, ct.mday, ct.hour, ct.min, ct.sec};
    for (int i = 0; i < 6; ++i) {
        const int r = nCompareField(mine[i], theirs[i]);
        if (r != 0) {
            return r;
        }
    }
    return 0;
}

}  // namespace

uint64_t OVRA_OSTicksToMicroseconds(uint64_t ticks)
{
    const uint64_t rate = uiTickRate();
    const uint64_t q = ticks / rate;
    const uint64_t rest = ticks - q * rate;
    return q * kMicrosPerSecond + rest * kMicrosPerSecond / rate;
}

uint64_t OVRA_OSMicrosecondsToTick(uint64_t microseconds)
{
    const uint64_t rate = uiTickRate();
    const uint64_t q = microseconds / kMicrosPerSecond;
    const uint64_t rest = microseconds - q * kMicrosPerSecond;
    return q * rate + rest * rate / kMicrosPerSecond;
}

int64_t _ConvertFS2OSTime(const FSTime& time)
{
    SOSCalendarTime ct{};
    FSTimeToCalendarTime(time, &ct);
    return OSCalendarTimeToTicks(&ct);
}

FSTime _ConvertOS2FSTime(const int64_t& ticks)
{
    return OVRA_OSTicksToMicroseconds(static_cast<uint64_t>(ticks) + kEpochDistanceTicks);
}

namespace {

// The record from a time, through its calendar as convert gives it; false without a record or time.
template <typename T>
bool bFillRecord(S_FILE_TIME* out, const T* time, void (*convert)(T, SOSCalendarTime*))
{
    if (out == nullptr || time == nullptr) {
        return false;
    }
    SOSCalendarTime ct{};
    convert(*time, &ct);
    std::memset(out, 0, sizeof(*out));
    out->sYear = static_cast<int16_t>(ct.year);
    out->cMonth = static_cast<int8_t>(ct.mon);
    out->cDay = static_cast<int8_t>(ct.mday);
    out->cHour = static_cast<int8_t>(ct.hour);
    out->cMinute = static_cast<int8_t>(ct.min);
    out->cSecond = static_cast<int8_t>(ct.sec);
    return true;
}

}  // namespace

bool _GetTime(S_FILE_TIME* out, const int64_t* ticks) { return bFillRecord(out, ticks, &OSTicksToCalendarTime); }

// The calendar of a file-system time is the record's to the second: the way through ticks and back
// gives the same fields.
bool _GetTime(S_FILE_TIME* out, const FSTime* time) { return bFillRecord(out, time, &FSTimeToCalendarTime); }

int64_t _GetTimeR(const S_FILE_TIME* time)
{
    if (time == nullptr) {
        return 0;
    }
    SOSCalendarTime ct{};
    ct.year = time->sYear;
    ct.mon = time->cMonth;
    ct.mday = time->cDay;
    ct.hour = time->cHour;
    ct.min = time->cMinute;
    ct.sec = time->cSecond;
    return OSCalendarTimeToTicks(&ct);
}

int _CompareTime(const S_FILE_TIME* time, const int64_t* ticks)
{
    if (time == nullptr || ticks == nullptr) {
        return 0;
    }
    SOSCalendarTime ct{};
    OSTicksToCalendarTime(*ticks, &ct);
    return nCompare(time, ct);
}

int _CompareTime(const S_FILE_TIME* time, const FSTime* fsTime)
{
    if (fsTime == nullptr) {
        return 0;
    }
    const int64_t ticks = _ConvertFS2OSTime(*fsTime);
    return _CompareTime(time, &ticks);
}

}  // namespace ovra::fs
