// Tests of the file system's event flag: auto and manual flags, timed, untimed and spinning waits.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "core/fs/event_flag.h"
#include "platform/kernel/os_time.h"

using ovra::fs::_CAwakeMark;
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

TEST(DeviceEventFlag, ASpinningWaitSleepsWhenItsSignallerSleeps)
{
    // Its signaller asleep and no time given to wake up, a waiter gives up spinning at once however
    // long it might spin (else this test would not end), and its mark shows it asleep until the
    // signal wakes it.
    constexpr int64_t kLong = 3600ll * 1000000000ll;
    _CCafeEventFlag flag;
    const _CAwakeMark signaller;
    _CAwakeMark waiter;
    std::atomic<bool> bEntered{false};
    std::thread thread([&] {
        waiter.Set(true);
        bEntered.store(true);
        flag.WaitSpinning(signaller, &waiter, kLong, 0);
    });
    while (!bEntered.load() || waiter.bGet()) {
        std::this_thread::yield();  // the waiter clears its mark once it sleeps
    }
    flag.Signal();
    thread.join();
    EXPECT_TRUE(waiter.bGet());
    plat::SteppedClockStart(0);
    EXPECT_EQ(flag.Wait(0, 0), 1);  // the wait took the signal

    // A signal already given is taken without sleeping; a flag without auto is reset by the wait.
    _CCafeEventFlag manual(0);
    manual.Signal();
    manual.WaitSpinning(signaller, nullptr, kLong, 0);
    EXPECT_EQ(manual.Wait(0, 0), 1);
    plat::SteppedClockStop();
}

}  // namespace
