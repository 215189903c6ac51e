// The card mode's dates: one instant held both as UTC and in a chosen standard time (UTC or Tokyo),
// with days that change at a set hour (05:00 by default), weeks, and the server's current time. The
// current time always comes from the card-data keeper's server clock, never the console's.
#pragma once

#include <cstdint>

namespace net_util {

// A calendar date and time: month 1-12; the microsecond is milliseconds x 1,000 + microseconds.
struct CellRtcDateTime {
    uint16_t year = 0;
    uint16_t month = 0;
    uint16_t day = 0;
    uint16_t hour = 0;
    uint16_t minute = 0;
    uint16_t second = 0;
    uint32_t microsecond = 0;
};

// The standard times a Date is held in.
enum EStandardTime : uint32_t { STANDARD_TIME_UTC = 0, STANDARD_TIME_TOKYO = 1 };
// Where Initialize takes the current time from.
enum ETimeType : int32_t { TIME_TYPE_NETWORK = 0, TIME_TYPE_LOCAL = 1 };

// The hour at which the card mode's day changes.
constexpr int32_t GetDateChangeHour() { return 5; }
// The offset of a standard time from UTC in microseconds (0 for an unknown one).
int64_t llGetStandardTimeOffset(uint32_t standardTime);

// The server's current time in UTC ticks (CCafeNet::bGetCurrentTime); false when it cannot be had.
bool GetNetworkTimeUTC(uint64_t& tick);
bool GetLocalTimeUTC(uint64_t& tick);

class Date {
public:
    // Ticks 0, not valid; hour -1 takes the default date-change hour.
    Date(int32_t hour, uint32_t standardTime);
    virtual ~Date() = default;

    static bool IsValidDateChangeHour(uint32_t hour) { return hour <= 23; }
    static bool IsValidStandardTime(uint32_t standardTime) { return standardTime < 2; }

    // Both ticks 0, not valid.
    void Clear();
    // tick read in standard time s: false (cleared) when the object's hour or standard time, or s,
    // is not valid; otherwise the UTC tick and the local tick in the object's standard time.
    bool Initialize(uint64_t tick, uint32_t standardTime);
    // The server's current time (network or local UTC); false when it cannot be had.
    bool Initialize(ETimeType type);
    bool Initialize(const CellRtcDateTime& dateTime, uint32_t standardTime);

    // The ticks of a calendar date and time; false for an invalid date.
    static bool DateTime2Tick(const CellRtcDateTime& dateTime, uint64_t& tick);
    // The calendar fields of a tick; true.
    static bool Tick2DateTime(uint64_t tick, CellRtcDateTime& dateTime);

    bool IsValid() const { return m_nValid != 0; }
    // The local tick; true.
    bool GetTick(uint64_t& tick) const;
    uint64_t GetUtcTick() const { return m_ullUtcTick; }
    bool GetDateTime(CellRtcDateTime& dateTime) const;
    // The local tick with minute, second and microsecond 0.
    bool GetTickReduceUnderHour(uint64_t& tick) const;
    // Re-initialises the object from that tick, read as Tokyo time.
    bool GetTickReduceUnderHour();

    // Whole days from 2000-01-01 to the local tick, days starting at the date-change hour.
    int32_t GetAccumulationDays() const;
    // The network time's day count in the same hour and standard time minus this one's; 0 without
    // network time.
    int32_t GetAccumulationDaysToNow() const;
    int32_t GetAccumulationWeeks() const { return GetAccumulationDays() / 7; }
    int32_t GetAccumulationWeeksToNow() const { return GetAccumulationDaysToNow() / 7; }
    // Whether the network time (UTC) is at or past this instant + span; false without network time.
    bool IsProgressed(uint64_t span) const;
    // Adds n ticks to both ticks.
    void AddTick(uint64_t n);
    int32_t GetWeek() const { return -1; }

    void DebugOutput() const {}
    static void SetDebugTime(uint64_t /*tick*/) {}
    static void SetDebugTime(const CellRtcDateTime& /*dateTime*/) {}
    static void ClearDebugTime() {}

private:
    uint64_t m_ullUtcTick = 0;
    uint64_t m_ullLocalTick = 0;
    int32_t m_nValid = 0;
    uint32_t m_uiDateChangeHour = 0;
    uint32_t m_uiStandardTime = 0;
};

}  // namespace net_util
