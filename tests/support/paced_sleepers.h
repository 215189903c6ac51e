// Threads beside a test's own that are paced as a movie's threads are and sleep on the stepped clock
// for good (a sound stream's, another floor's workers): asleep whenever the clock's waiters are looked
// at, they must never stand in for the threads a test waits for.
#pragma once
#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

#include "platform/kernel/os_time.h"

namespace testsupport {

class CPacedSleepers {
public:
    CPacedSleepers() = default;
    ~CPacedSleepers() { Stop(); }
    CPacedSleepers(const CPacedSleepers&) = delete;
    CPacedSleepers& operator=(const CPacedSleepers&) = delete;

    void Start(int32_t count)
    {
        for (int32_t k = 0; k < count; ++k) {
            m_Threads.emplace_back([this] {
                plat::SteppedClockPaceThisThread(true);
                while (!m_bStop.load()) {
                    OSSleepTicks(OSMillisecondsToTicks(1000));
                }
                plat::SteppedClockPaceThisThread(false);
            });
        }
    }
    // Ends them; the clock must be let go first (no longer driven), so that their last sleep passes.
    void Stop()
    {
        m_bStop.store(true);
        for (std::thread& t : m_Threads) {
            t.join();
        }
        m_Threads.clear();
    }

private:
    std::vector<std::thread> m_Threads;
    std::atomic<bool> m_bStop{false};
};

}  // namespace testsupport
