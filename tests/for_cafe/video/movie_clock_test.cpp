// The movie threads' waits on a test's driven clock: the main thread's wait for the video thread to
// take back its last picture request is not one of the clock's waiters (the pacer does not expect
// the main thread then; counted, it would stand in for a video thread that has not answered yet and
// let the clock run on without it).
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "for_cafe/video/movie_clock.h"
#include "platform/kernel/os_time.h"

namespace {

namespace vfc = ovra::video::for_cafe;

TEST(MovieClock, TheWaitForTheVideoThreadIsNoWaiterOnTheDrivenClock)
{
    plat::SteppedClockStart(OSMillisecondsToTicks(1000));
    plat::SteppedClockSetDriven(true);
    std::atomic<uint32_t> waits{0};
    std::atomic<bool> stop{false};
    std::thread waiter([&] {
        while (!stop.load()) {
            vfc::MovieWaitForVideoThread();
            waits.fetch_add(1);
        }
    });
    // A wait that sleeps on the clock blocks there (the clock only moves when the test moves it) and
    // shows as a waiter; one that only yields keeps coming back.
    bool bCountedAsWaiter = false;
    while (waits.load() < 1000 && !bCountedAsWaiter) {
        bCountedAsWaiter = plat::uiSteppedClockWaiters() != 0;
        plat::YieldProcessor();
    }
    EXPECT_FALSE(bCountedAsWaiter);
    stop.store(true);
    plat::SteppedClockSetDriven(false);
    waiter.join();
    plat::SteppedClockStop();
}

}  // namespace
