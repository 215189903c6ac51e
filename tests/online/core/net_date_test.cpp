// The card mode's dates: Tokyo time from UTC, the day that changes at 05:00 Tokyo time, weeks, and
// the current time from the keeper's clock (a test clock here).
#include <gtest/gtest.h>

#include <cstdint>

#include "online/core/cafe_net.h"
#include "online/core/net_date.h"
#include "platform/kernel/os_time.h"

namespace {

using net_util::Date;

uint64_t s_ullNow = 0;
bool s_bHaveNow = false;
bool TestClock(uint64_t* out)
{
    *out = s_ullNow;
    return s_bHaveNow;
}

uint64_t Utc(int32_t y, int32_t mo, int32_t d, int32_t h, int32_t mi = 0, int32_t s = 0)
{
    uint64_t tick = 0;
    EXPECT_TRUE(CCafeNet::bGetConvertTime(&tick, y, mo, d, h, mi, s));
    return tick;
}

class NetDateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CCafeNet::SetTimeSource(TestClock);
        s_bHaveNow = false;
    }
    void TearDown() override { CCafeNet::SetTimeSource(nullptr); }
};

// The card day changes at 05:00 Tokyo time, 20:00 UTC of the day before.
TEST_F(NetDateTest, TheCardDayChangesAtFiveInTheMorningTokyoTime)
{
    struct SCase {
        uint64_t ullUtc;
        int32_t nTokyoDay;    // calendar day in Tokyo
        int32_t nTokyoHour;
        int32_t nCardDayFrom;  // card days after the first case's
    };
    const uint64_t base = Utc(2026, 3, 9, 19, 59, 59);  // 04:59:59 on 10 March in Tokyo
    const SCase cases[] = {
        {base, 10, 4, 0},
        {Utc(2026, 3, 9, 20), 10, 5, 1},               // 05:00 Tokyo: the new card day
        {Utc(2026, 3, 10, 19, 59, 59), 11, 4, 1},
        {Utc(2026, 3, 10, 20), 11, 5, 2},
        {Utc(2026, 3, 31, 19, 59, 59), 1, 4, 22},      // a month end: still March's card day
        {Utc(2026, 3, 31, 20), 1, 5, 23},
        {Utc(2026, 12, 31, 19, 59, 59), 1, 4, 297},    // a year end
        {Utc(2026, 12, 31, 20), 1, 5, 298},
    };
    Date first(-1, net_util::STANDARD_TIME_TOKYO);
    ASSERT_TRUE(first.Initialize(base, net_util::STANDARD_TIME_UTC));
    for (const SCase& c : cases) {
        Date d(-1, net_util::STANDARD_TIME_TOKYO);
        ASSERT_TRUE(d.Initialize(c.ullUtc, net_util::STANDARD_TIME_UTC));
        EXPECT_EQ(d.GetUtcTick(), c.ullUtc);
        net_util::CellRtcDateTime t;
        d.GetDateTime(t);
        EXPECT_EQ(t.day, c.nTokyoDay) << c.ullUtc;
        EXPECT_EQ(t.hour, c.nTokyoHour) << c.ullUtc;
        EXPECT_EQ(d.GetAccumulationDays() - first.GetAccumulationDays(), c.nCardDayFrom) << c.ullUtc;
    }
    // In UTC with midnight days, the same instants count calendar days.
    Date utc(0, net_util::STANDARD_TIME_UTC);
    ASSERT_TRUE(utc.Initialize(Utc(2000, 1, 8, 0), net_util::STANDARD_TIME_UTC));
    EXPECT_EQ(utc.GetAccumulationDays(), 7);
    EXPECT_EQ(utc.GetAccumulationWeeks(), 1);
    ASSERT_TRUE(utc.Initialize(Utc(2000, 1, 7, 23, 59, 59), net_util::STANDARD_TIME_UTC));
    EXPECT_EQ(utc.GetAccumulationWeeks(), 0);
}

TEST_F(NetDateTest, InvalidHoursStandardTimesAndDatesLeaveTheDateCleared)
{
    Date d(-1, net_util::STANDARD_TIME_TOKYO);
    ASSERT_TRUE(d.Initialize(Utc(2026, 1, 1, 0), net_util::STANDARD_TIME_UTC));
    EXPECT_FALSE(d.Initialize(Utc(2026, 1, 1, 0), 2));
    EXPECT_FALSE(d.IsValid());
    uint64_t tick = 1;
    d.GetTick(tick);
    EXPECT_EQ(tick, 0u);
    Date late(24, net_util::STANDARD_TIME_TOKYO);
    EXPECT_FALSE(late.Initialize(Utc(2026, 1, 1, 0), net_util::STANDARD_TIME_UTC));
    Date odd(5, 2);
    EXPECT_FALSE(odd.Initialize(Utc(2026, 1, 1, 0), net_util::STANDARD_TIME_UTC));
    for (const net_util::CellRtcDateTime& bad : {net_util::CellRtcDateTime{2026, 2, 29, 0, 0, 0, 0},
                                                 net_util::CellRtcDateTime{2026, 13, 1, 0, 0, 0, 0},
                                                 net_util::CellRtcDateTime{2026, 4, 31, 0, 0, 0, 0},
                                                 net_util::CellRtcDateTime{2026, 1, 1, 24, 0, 0, 0}}) {
        EXPECT_FALSE(d.Initialize(bad, net_util::STANDARD_TIME_TOKYO)) << bad.month << "/" << bad.day;
    }
    EXPECT_TRUE(d.Initialize(net_util::CellRtcDateTime{2028, 2, 29, 5, 0, 0, 0}, net_util::STANDARD_TIME_TOKYO));
    // Read as Tokyo time, held in Tokyo time: the same tick; its UTC tick 9 hours earlier.
    uint64_t local = 0;
    d.GetTick(local);
    EXPECT_EQ(local - d.GetUtcTick(), static_cast<uint64_t>(9 * 3600 * kTicksPerSecond));
    uint64_t tokyo = 0;
    CCafeNet::ConvertToTokyoTime(&tokyo, d.GetUtcTick());
    EXPECT_EQ(tokyo, local);
}

TEST_F(NetDateTest, TheCurrentTimeComesFromTheKeepersClock)
{
    Date now(-1, net_util::STANDARD_TIME_TOKYO);
    EXPECT_FALSE(now.Initialize(net_util::TIME_TYPE_NETWORK));  // no server time
    Date past(-1, net_util::STANDARD_TIME_TOKYO);
    ASSERT_TRUE(past.Initialize(Utc(2026, 5, 1, 12), net_util::STANDARD_TIME_UTC));
    EXPECT_FALSE(past.IsProgressed(0));
    EXPECT_EQ(past.GetAccumulationDaysToNow(), 0);

    s_bHaveNow = true;
    s_ullNow = Utc(2026, 5, 15, 19, 59, 59);  // 04:59:59 on 16 May in Tokyo: still the 15th's card day
    ASSERT_TRUE(now.Initialize(net_util::TIME_TYPE_NETWORK));
    EXPECT_EQ(now.GetUtcTick(), s_ullNow);
    EXPECT_EQ(past.GetAccumulationDaysToNow(), 14);
    EXPECT_EQ(past.GetAccumulationWeeksToNow(), 2);
    EXPECT_TRUE(past.IsProgressed(0));
    EXPECT_TRUE(past.IsProgressed(s_ullNow - past.GetUtcTick()));
    EXPECT_FALSE(past.IsProgressed(s_ullNow - past.GetUtcTick() + 1));

    // The hour cut: 12:34:56 Tokyo becomes 12:00:00.
    Date d(-1, net_util::STANDARD_TIME_TOKYO);
    ASSERT_TRUE(d.Initialize(Utc(2026, 5, 1, 3, 34, 56), net_util::STANDARD_TIME_UTC));
    ASSERT_TRUE(d.GetTickReduceUnderHour());
    net_util::CellRtcDateTime t;
    d.GetDateTime(t);
    EXPECT_EQ(t.hour, 12);
    EXPECT_EQ(t.minute, 0);
    EXPECT_EQ(t.second, 0);
    d.AddTick(static_cast<uint64_t>(kTicksPerSecond));
    d.GetDateTime(t);
    EXPECT_EQ(t.second, 1);
}

}  // namespace
