// The online library's events as a test sees them: a recorder of (event, result) pairs that a layer's
// callback appends to, a poll driver that runs the library's poll until as many events have come
// as the test waits for, and the wait for the event that answers one request. The driver waits on
// the events, never on time: a layer's thread that works on the stepped clock gives way, so the
// loop only yields between polls.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "online/net/nuro_core.h"
#include "platform/kernel/os_time.h"

namespace online_support {

class CEventRecorder {
public:
    using SEvent = std::pair<int, int>;

    void Record(int event, int result)
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        m_Events.emplace_back(event, result);
    }
    void Clear()
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        m_Events.clear();
    }
    size_t uiCount() const
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        return m_Events.size();
    }
    SEvent At(size_t index) const
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        return index < m_Events.size() ? m_Events[index] : SEvent{-1, -1};
    }
    // Polls the library once per round until count events have been recorded. On a stepped clock
    // kept to its owner (the test's thread), each round moves it by a millisecond: the layer's
    // threads then pass as the test polls, and a test held off by the host's load holds them too
    // (each sleeps at most its own time in real time), so no time-out runs ahead of the test.
    void PollUntil(size_t count) const
    {
        while (uiCount() < count) {
            PollRound();
        }
    }
    // One round of such a wait: the library's poll, the clock moved when the test keeps it.
    static void PollRound()
    {
        nuroPoll();
        if (plat::bSteppedClockKeptToOwner()) {
            plat::SteppedClockAdvance(OSMillisecondsToTicks(1));
        }
        std::this_thread::yield();
    }

    // The event that answers a request the call queued (queued is the call's answer, expected 0);
    // {-1, queued} when the call refused.
    SEvent Await(int32_t queued) const
    {
        EXPECT_EQ(queued, 0);
        if (queued != 0) {
            return SEvent{-1, queued};
        }
        const size_t before = uiCount();
        PollUntil(before + 1);
        return At(before);
    }

private:
    mutable std::mutex m_Lock;
    std::vector<SEvent> m_Events;
};

}  // namespace online_support
