// The card-data keeper's server time and time conversions: the current time from the online
// service's clock (or a source set in its place), calendar dates as ticks, Tokyo and local time.
#include <cstdint>

#include "online/core/cafe_net.h"
#include "online/nex/nex_thread.h"
#include "platform/act/act.h"
#include "platform/kernel/os_time.h"
#include "platform/nex/nex_date_time.h"
#include "platform/nex/nex_ngs_facade.h"

namespace {

constexpr int64_t kMicrosPerSecond = 1'000'000;
constexpr int64_t kTokyoOffsetMicros = 32'400'000'000;
constexpr int64_t kMicrosPerHour = 3'600'000'000;

CCafeNet::PFN_TimeSource s_pfnTimeSource = nullptr;

int32_t nDaysInMonth(int32_t year, int32_t month)
{
    constexpr int32_t kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// The ticks of a valid calendar date and time from 2000 on; false otherwise.
bool bDateToTicks(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second, uint64_t* out)
{
    if (year < 2000 || year > 9999 || month < 1 || month > 12 || day < 1 || day > nDaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        return false;
    }
    SOSCalendarTime t{};
    t.year = year;
    t.mon = month - 1;
    t.mday = day;
    t.hour = hour;
    t.min = minute;
    t.sec = second;
    *out = static_cast<uint64_t>(OSCalendarTimeToTicks(&t));
    return true;
}

// The online service's clock: the NEX facade's server time.
bool bServiceTime(uint64_t* out)
{
    nn::nex::NgsFacade* facade = _nuroNexGetNgsFacade();
    nn::nex::DateTime now;
    if (facade == nullptr || !facade->GetServerTime(&now)) {
        return false;
    }
    return bDateToTicks(static_cast<int32_t>(now.GetYear()), static_cast<int32_t>(now.GetMonth()),
                        static_cast<int32_t>(now.GetDay()), static_cast<int32_t>(now.GetHour()),
                        static_cast<int32_t>(now.GetMinute()), static_cast<int32_t>(now.GetSecond()), out);
}

}  // namespace

int64_t CCafeNet::llMicroToTicks(int64_t microseconds)
{
    // Whole seconds and the rest apart, so that present-day spans do not overflow the product.
    return microseconds / kMicrosPerSecond * kTicksPerSecond + microseconds % kMicrosPerSecond * kTicksPerSecond / kMicrosPerSecond;
}

bool CCafeNet::bGetCurrentTime(uint64_t* out)
{
    if (out == nullptr) {
        return false;
    }
    *out = 0;
    uint64_t now = 0;
    if (!(s_pfnTimeSource != nullptr ? s_pfnTimeSource(&now) : bServiceTime(&now))) {
        return false;
    }
    *out = now;
    return true;
}

void CCafeNet::SetTimeSource(PFN_TimeSource source) { s_pfnTimeSource = source; }

bool CCafeNet::bGetConvertTime(uint64_t* out, int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute,
                               int32_t second)
{
    if (out == nullptr) {
        return false;
    }
    *out = 0;
    return bDateToTicks(year, month, day, hour, minute, second, out);
}

void CCafeNet::ConvertToTokyoTime(uint64_t* out, uint64_t in)
{
    if (out != nullptr) {
        *out = in + static_cast<uint64_t>(llMicroToTicks(kTokyoOffsetMicros));
    }
}

void CCafeNet::ConvertToLocalTime(uint64_t* out, uint64_t in)
{
    if (out != nullptr) {
        *out = in + static_cast<uint64_t>(llMicroToTicks(nn::act::GetUtcOffset()));
    }
}

void CCafeNet::AddHours(uint64_t* out, uint64_t in, int32_t hours)
{
    if (out != nullptr) {
        *out = in + static_cast<uint64_t>(llMicroToTicks(int64_t{hours} * kMicrosPerHour));
    }
}
