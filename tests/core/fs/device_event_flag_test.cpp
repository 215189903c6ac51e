// Tests of the file system's event flag: auto and manual flags, timed and untimed waits.
#include <gtest/gtest.h>

#include "core/fs/event_flag.h"
#include "platform/kernel/os_time.h"

using ovra::fs::_CCafeEventFlag;

namespace {

TEST(DeviceEventFlag, AnAutoFlagReleasesOneWaitPerSignal)
{
    plat::SteppedClockStart(0);
    _CCafeEventFlag flag;
    EXPECT_EQ(flag.IsAuto(), 1);
    EXPECT_EQ(flag.Wait(0, 0), 1);  // created unsignalled: the time runs out
    flag.Signal();
    flag.Signal();                  // signals merge
    EXPECT_EQ(flag.Wait(1, 0), 0);
    EXPECT_EQ(flag.Wait(0, 0), 1);
    flag.Signal();
    flag.Reset();
    EXPECT_EQ(flag.Wait(0, 0), 1);
    plat::SteppedClockStop();
}

TEST(DeviceEventFlag, AFlagWithoutAutoIsResetByItsWait)
{
    plat::SteppedClockStart(0);
    _CCafeEventFlag flag(0);
    EXPECT_EQ(flag.IsAuto(), 0);
    flag.Signal();
    EXPECT_EQ(flag.Wait(0, 0), 0);
    EXPECT_EQ(flag.Wait(0, 0), 1);
    flag.Signal();
    EXPECT_EQ(flag.Wait(1, 0), 0);
    EXPECT_EQ(flag.Wait(0, 0), 1);
    plat::SteppedClockStop();
}

}  // namespace
