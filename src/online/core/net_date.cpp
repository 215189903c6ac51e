// The card mode's dates over the card-data keeper's server clock and date conversion.
#include "online/core/net_date.h"

#include "online/core/cafe_net.h"
#include "platform/kernel/os_time.h"

namespace net_util {

namespace {
// Nine hours in microseconds, 9 x 3,600 x 1,000,000, which needs 64 bits.
constexpr int64_t kTokyoOffsetMicros = 32'400'000'000;
constexpr int64_t kSecondsPerDay = 86'400;
constexpr int64_t kSecondsPerHour = 3'600;
}  // namespace

int64_t llGetStandardTimeOffset(uint32_t standardTime) { return standardTime == STANDARD_TIME_TOKYO ? kTokyoOffsetMicros : 0; }

bool GetNetworkTimeUTC(uint64_t& tick) { return CCafeNet::bGetCurrentTime(&tick); }
bool GetLocalTimeUTC(uint64_t& tick) { return CCafeNet::bGetCurrentTime(&tick); }

Date::Date(int32_t hour, uint32_t standardTime)
    : m_uiDateChangeHour(static_cast<uint32_t>(hour == -1 ? GetDateChangeHour() : hour)), m_uiStandardTime(standardTime)
{
}

void Date::Clear()
{
    m_ullUtcTick = 0;
    m_ullLocalTick = 0;
    m_nValid = 0;
}

bool Date::Initialize(uint64_t tick, uint32_t standardTime)
{
    Clear();
    if (!IsValidDateChangeHour(m_uiDateChangeHour) || !IsValidStandardTime(m_uiStandardTime) ||
        !IsValidStandardTime(standardTime)) {
        return false;
    }
    // The source's offset is removed to reach UTC, then the object's own is added. 05:00 read as
    // Tokyo time is 20:00 UTC on the day before, and a Tokyo object gets 05:00 back as its local
    // tick.
    m_ullUtcTick = tick - static_cast<uint64_t>(CCafeNet::llMicroToTicks(llGetStandardTimeOffset(standardTime)));
    m_ullLocalTick = m_ullUtcTick + static_cast<uint64_t>(CCafeNet::llMicroToTicks(llGetStandardTimeOffset(m_uiStandardTime)));
    m_nValid = 1;
    return true;
}

bool Date::Initialize(ETimeType type)
{
    uint64_t tick = 0;
    if (!(type == TIME_TYPE_NETWORK ? GetNetworkTimeUTC(tick) : GetLocalTimeUTC(tick))) {
        // Clears here because the other overload, which would do it, is not reached. The previous
        // instant must not survive a failure.
        Clear();
        return false;
    }
    return Initialize(tick, STANDARD_TIME_UTC);
}

bool Date::Initialize(const CellRtcDateTime& dateTime, uint32_t standardTime)
{
    uint64_t tick = 0;
    if (!DateTime2Tick(dateTime, tick)) {
        Clear();
        return false;
    }
    return Initialize(tick, standardTime);
}

bool Date::DateTime2Tick(const CellRtcDateTime& dateTime, uint64_t& tick)
{
    // The microsecond is not passed on, so a trip through the calendar fields and back loses the
    // part below a second.
    return CCafeNet::bGetConvertTime(&tick, dateTime.year, dateTime.month, dateTime.day, dateTime.hour,
                                     dateTime.minute, dateTime.second);
}

bool Date::Tick2DateTime(uint64_t tick, CellRtcDateTime& dateTime)
{
    SOSCalendarTime t{};
    OSTicksToCalendarTime(static_cast<int64_t>(tick), &t);
    dateTime.year = static_cast<uint16_t>(t.year);
    // The system's month counts from 0.
    dateTime.month = static_cast<uint16_t>(t.mon + 1);
    dateTime.day = static_cast<uint16_t>(t.mday);
    dateTime.hour = static_cast<uint16_t>(t.hour);
    dateTime.minute = static_cast<uint16_t>(t.min);
    dateTime.second = static_cast<uint16_t>(t.sec);
    // 5 milliseconds and 250 microseconds make 5,250.
    dateTime.microsecond = static_cast<uint32_t>(t.msec * 1000 + t.usec);
    return true;
}

bool Date::GetTick(uint64_t& tick) const
{
    tick = m_ullLocalTick;
    return true;
}

bool Date::GetDateTime(CellRtcDateTime& dateTime) const { return Tick2DateTime(m_ullLocalTick, dateTime); }

bool Date::GetTickReduceUnderHour(uint64_t& tick) const
{
    CellRtcDateTime dateTime;
    // Cut in local calendar time: 13:47:20 becomes 13:00:00.
    Tick2DateTime(m_ullLocalTick, dateTime);
    dateTime.minute = 0;
    dateTime.second = 0;
    dateTime.microsecond = 0;
    return DateTime2Tick(dateTime, tick);
}

bool Date::GetTickReduceUnderHour()
{
    uint64_t tick = 0;
    // The tick is local, so reading it as Tokyo time keeps the instant for an object held in Tokyo
    // time. If the conversion fails, the object is left as it was.
    return GetTickReduceUnderHour(tick) && Initialize(tick, STANDARD_TIME_TOKYO);
}

int32_t Date::GetAccumulationDays() const
{
    // Signed, because the first five hours of 2000-01-01 fall below zero. On 2 January, 04:00
    // gives 23 hours and day 0, while 05:00 gives 24 hours and day 1.
    const int64_t shifted = static_cast<int64_t>(m_ullLocalTick) - int64_t{m_uiDateChangeHour} * kSecondsPerHour * kTicksPerSecond;
    return static_cast<int32_t>(shifted / kTicksPerSecond / kSecondsPerDay);
}

int32_t Date::GetAccumulationDaysToNow() const
{
    Date now(static_cast<int32_t>(m_uiDateChangeHour), m_uiStandardTime);
    if (!now.Initialize(TIME_TYPE_NETWORK)) {
        // The same value as for a date on the current day, so callers cannot tell the two apart.
        return 0;
    }
    return now.GetAccumulationDays() - GetAccumulationDays();
}

bool Date::IsProgressed(uint64_t span) const
{
    uint64_t now = 0;
    return GetNetworkTimeUTC(now) && now >= m_ullUtcTick + span;
}

void Date::AddTick(uint64_t n)
{
    // Both ticks move together, which keeps their distance equal to the standard time's offset.
    m_ullUtcTick += n;
    m_ullLocalTick += n;
}

}  // namespace net_util
