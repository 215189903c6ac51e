// Time helpers of the engine file system: the epoch constant, tick / microsecond conversions without
// overflow, calendar records from ticks and file-system times, the way back and comparisons.
#include <cstdint>
#include <cstring>

#include <gtest/gtest.h>

#include "core/fs/fs_time.h"
#include "platform/kernel/os_time.h"

namespace {

using namespace ovra;
using namespace ovra::fs;

constexpr int64_t kSecondsFrom1980To2000 = 631152000;

TEST(FsTime, TheEpochDistanceIsCountedAtAFixedRate)
{
    EXPECT_EQ(_ConvertOS2FSTime(int64_t{0}), 631152000000000ull);
    const int64_t at1980 = -kSecondsFrom1980To2000 * kTicksPerSecond;
    EXPECT_EQ(_ConvertOS2FSTime(at1980), 0ull);
    EXPECT_EQ(_ConvertOS2FSTime(int64_t{kTicksPerSecond} + 60), 631152001000000ull + 0);  // 60 ticks < 1 us
    EXPECT_EQ(_ConvertOS2FSTime(int64_t{61}), 631152000000001ull);
}

TEST(FsTime, TickAndMicrosecondConversionsAreExactWithoutOverflow)
{
    const uint64_t rate = static_cast<uint64_t>(OSGetSystemInfo()->busClockSpeed) / 4;
    const uint64_t values[] = {0, 1, 60, 61, 60750000, 60750001, 1234567890123ull, 0x7FFFFFFFFFFFFFFFull,
                               0xFFFFFFFFFFFFFFFFull};
    for (uint64_t v : values) {
        SCOPED_TRACE(v);
        const unsigned __int128 us = static_cast<unsigned __int128>(v) * 1000000u / rate;
        EXPECT_EQ(OVRA_OSTicksToMicroseconds(v), static_cast<uint64_t>(us));
        if (v <= 0xFFFFFFFFFFFFFFFFull / rate) {  // results that fit in 64 bits
            const unsigned __int128 ticks = static_cast<unsigned __int128>(v) * rate / 1000000u;
            EXPECT_EQ(OVRA_OSMicrosecondsToTick(v), static_cast<uint64_t>(ticks));
        }
    }
    // The naive product would overflow here; the split form does not.
    EXPECT_EQ(OVRA_OSTicksToMicroseconds(0xFFFFFFFFFFFFFFFFull), 303650108209210726ull);
}

TEST(FsTime, RecordsFromTicksAndFileSystemTimes)
{
    // 2001-02-03 04:05:06 and a bit, in ticks since 2000.
    SOSCalendarTime ct{};
    ct.year = 2001;
    ct.mon = 1;
    ct.mday = 3;
    ct.hour = 4;
    ct.min = 5;
    ct.sec = 6;
    const int64_t ticks = OSCalendarTimeToTicks(&ct) + kTicksPerSecond / 3;

    S_FILE_TIME t;
    std::memset(&t, 0x5A, sizeof(t));
    ASSERT_TRUE(_GetTime(&t, &ticks));
    EXPECT_EQ(t.sYear, 2001);
    EXPECT_EQ(t.cMonth, 1);
    EXPECT_EQ(t.cDay, 3);
    EXPECT_EQ(t.cHour, 4);
    EXPECT_EQ(t.cMinute, 5);
    EXPECT_EQ(t.cSecond, 6);
    EXPECT_EQ(t.byZero, 0);

    // The same instant as a file-system time.
    const FSTime fsTime = (static_cast<FSTime>(kSecondsFrom1980To2000) + (ticks / kTicksPerSecond)) * 1000000u + 333333u;
    S_FILE_TIME f{};
    ASSERT_TRUE(_GetTime(&f, &fsTime));
    EXPECT_EQ(std::memcmp(&f, &t, sizeof(t)), 0);
    EXPECT_EQ(_ConvertFS2OSTime(fsTime) / kTicksPerSecond, ticks / kTicksPerSecond);

    // Back to ticks, to the second.
    EXPECT_EQ(_GetTimeR(&t), ticks - kTicksPerSecond / 3);
    EXPECT_FALSE(_GetTime(nullptr, &ticks));
    EXPECT_FALSE(_GetTime(&t, static_cast<const int64_t*>(nullptr)));

    // Before 2000 the fields still come out right.
    const int64_t before = -kTicksPerSecond;  // 1999-12-31 23:59:59
    ASSERT_TRUE(_GetTime(&t, &before));
    EXPECT_EQ(t.sYear, 1999);
    EXPECT_EQ(t.cMonth, 11);
    EXPECT_EQ(t.cDay, 31);
    EXPECT_EQ(t.cSecond, 59);
    EXPECT_EQ(_GetTimeR(&t), before);
}

TEST(FsTime, ComparesToTheSecond)
{
    const int64_t ticks = 123456789ll * kTicksPerSecond + 17;
    S_FILE_TIME t{};
    ASSERT_TRUE(_GetTime(&t, &ticks));
    const struct {
        int64_t delta;
        int result;
    } cases[] = {
        {0, 0},
        {kTicksPerSecond / 2, 0},  // still the same second
        {kTicksPerSecond, -1},     // the ticks are later: the record is earlier
        {-kTicksPerSecond, 1},
        {366ll * 86400 * kTicksPerSecond, -1},  // a year apart: decided by the year
        {-31ll * 86400 * kTicksPerSecond, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.delta);
        const int64_t other = ticks + c.delta;
        EXPECT_EQ(_CompareTime(&t, &other), c.result);
        const FSTime fs = _ConvertOS2FSTime(other);
        EXPECT_EQ(_CompareTime(&t, &fs), c.result);
    }
}

}  // namespace
