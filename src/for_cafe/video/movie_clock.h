// The movie threads' time: the system time in milliseconds, the short sleeps they poll with and the
// yields (all on the platform clock, which tests step).
#pragma once
#include <atomic>
#include <cstdint>

#include "platform/kernel/os_cpu.h"
#include "platform/kernel/os_thread.h"
#include "platform/kernel/os_time.h"

namespace ovra::video::for_cafe {

// Marks the calling thread as one of the movie's, which the program's frames wait for on its stepped
// clock, and records its host id in id.
inline void MoviePaceThisThread(std::atomic<uint64_t>& id)
{
    plat::SteppedClockPaceThisThread(true);
    id.store(plat::ThreadCurrentId());
}
inline int32_t nMovieNowMs() { return static_cast<int32_t>(uiOSGetTimeMs32()); }
inline void MovieSleepMs() { OSSleepTicks(kTicksPerSecond / 1000); }
inline void MovieSleep100us() { OSSleepTicks(kTicksPerSecond * 100 / 1000000); }
inline void MovieYield() { plat::YieldProcessor(); }
// The yield of a loop that waits for another thread (the tests' driven clock counts it as waiting).
inline void MovieWaitYield() { plat::YieldInWait(); }
// The shortest sleep of the main thread while it waits for the video thread to take back its last
// picture request. A test's driven clock does not count the main thread then (it waits on the video
// thread, not on the clock), so there it only yields: a sleep would be counted as one of the clock's
// waiters in place of the video thread and let the clock run on while that thread has not answered.
// On the program's stepped clock the movie's threads are let run until they wait on it again, and the
// clock stands: the time does not hang on how soon the video thread answered.
inline void MovieWaitForVideoThread()
{
    if (plat::bSteppedClockDriven()) {
        plat::YieldProcessor();
    } else if (!plat::bSteppedClockSettlePaced()) {
        OSSleepTicks(kTicksPerSecond / 1000000);
    }
}

}  // namespace ovra::video::for_cafe
