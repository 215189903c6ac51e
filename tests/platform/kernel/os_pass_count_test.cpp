// The count of passes a thread that withdraws a pointer waits out: it waits for every pass inside,
// and a pass never uses an object whose withdrawal has been waited out.
#include "platform/kernel/os_pass_count.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// Whether a thread's wait has ended, looked at after a real pause (a wait that should still run has
// had the time to end wrongly).
bool bEndedAfterPause(const std::atomic<bool>& bEnded)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return bEnded.load();
}

TEST(OsPassCount, WaitOutWaitsUntilEveryPassInsideHasLeft)
{
    plat::CPassCount passes;
    passes.WaitOut();  // none inside: at once
    passes.Enter();
    passes.Enter();  // two passes inside (of two threads, as the count cannot tell)
    std::atomic<bool> bEnded{false};
    std::thread waiter([&] {
        passes.WaitOut();
        bEnded.store(true);
    });
    EXPECT_FALSE(bEndedAfterPause(bEnded));
    passes.Leave();
    EXPECT_FALSE(bEndedAfterPause(bEnded)) << "one pass is still inside";
    passes.Leave();
    waiter.join();
    EXPECT_TRUE(bEnded.load());
    EXPECT_EQ(passes.uiInside(), 0u);
}

TEST(OsPassCount, APassNeverUsesAnObjectWhoseWithdrawalWasWaitedOut)
{
    // The withdrawing thread publishes an object, withdraws it, waits the passes out and marks it
    // dead; a pass that read the pointer must find it alive for as long as it is inside.
    struct SObject {
        std::atomic<bool> bAlive{false};
    };
    constexpr int kRounds = 20000;
    SObject objects[2];
    std::atomic<SObject*> published{nullptr};
    std::atomic<bool> bStop{false};
    std::atomic<int> deadSeen{0};
    std::atomic<int> used{0};
    plat::CPassCount passes;
    std::thread pass([&] {
        while (!bStop.load()) {
            passes.Enter();
            if (SObject* object = published.load()) {
                for (int look = 0; look < 4; ++look) {
                    if (!object->bAlive.load()) {
                        deadSeen.fetch_add(1);
                    }
                }
                used.fetch_add(1, std::memory_order_relaxed);
            }
            passes.Leave();
        }
    });
    for (int round = 0; round < kRounds; ++round) {
        SObject& object = objects[round % 2];
        object.bAlive.store(true);
        published.store(&object);
        std::this_thread::yield();
        published.store(nullptr);
        passes.WaitOut();
        object.bAlive.store(false);
    }
    bStop.store(true);
    pass.join();
    EXPECT_EQ(deadSeen.load(), 0);
    EXPECT_GT(used.load(), 0) << "the pass never met a published object: the test proved nothing";
}

}  // namespace
