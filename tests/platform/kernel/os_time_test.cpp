// Host kernel stand-ins: platform ticks, calendar conversion, sleep and the stepped clock.
#include "platform/kernel/os_event.h"
#include "platform/kernel/os_heap.h"
#include "platform/kernel/os_heap_checker.h"
#include "platform/kernel/os_report.h"
#include "platform/kernel/os_thread.h"
#include "platform/kernel/os_time.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <pthread.h>
#include <string>
#include <thread>
#include <vector>

#ifdef QUOR_HEAP_CHECKER
#include <sanitizer/lsan_interface.h>
#endif

namespace {

struct CalendarCase {
    int64_t seconds;  // since 2000-01-01 00:00:00
    int32_t year, mon, mday, hour, min, sec, wday, yday;
};

TEST(OsTime, TicksAndCalendarConvertBothWays)
{
    const CalendarCase cases[] = {
        {0, 2000, 0, 1, 0, 0, 0, 6, 0},                 // a Saturday
        {59 * 86400, 2000, 1, 29, 0, 0, 0, 2, 59},      // leap day
        {366 * 86400 + 3661, 2001, 0, 1, 1, 1, 1, 1, 0},
        {-1, 1999, 11, 31, 23, 59, 59, 5, 364},
        {835142400, 2026, 5, 19, 0, 0, 0, 5, 169},
        // The same day again later, a day already seen after others, and the day before it.
        {835142400 + 45296, 2026, 5, 19, 12, 34, 56, 5, 169},
        {59 * 86400 + 86399, 2000, 1, 29, 23, 59, 59, 2, 59},
        {58 * 86400 + 86399, 2000, 1, 28, 23, 59, 59, 1, 58},
    };
    for (const CalendarCase& c : cases) {
        SCOPED_TRACE(c.seconds);
        SOSCalendarTime t{};
        OSTicksToCalendarTime(c.seconds * kTicksPerSecond, &t);
        EXPECT_EQ(t.year, c.year);
        EXPECT_EQ(t.mon, c.mon);
        EXPECT_EQ(t.mday, c.mday);
        EXPECT_EQ(t.hour, c.hour);
        EXPECT_EQ(t.min, c.min);
        EXPECT_EQ(t.sec, c.sec);
        EXPECT_EQ(t.wday, c.wday);
        EXPECT_EQ(t.yday, c.yday);
        EXPECT_EQ(OSCalendarTimeToTicks(&t), c.seconds * kTicksPerSecond);
    }
}

TEST(OsTime, SubSecondPartsAndRates)
{
    EXPECT_EQ(kTicksPerSecond, 60750000);
    EXPECT_EQ(OSGetSystemInfo()->busClockSpeed, 243000000);
    SOSCalendarTime t{};
    OSTicksToCalendarTime(kTicksPerSecond + 15187500 + 426, &t);  // 1 s, 250 ms and 7.01 us
    EXPECT_EQ(t.sec, 1);
    EXPECT_EQ(t.msec, 250);
    EXPECT_EQ(t.usec, 7);
    EXPECT_EQ(OSTicksToMilliseconds(OSMillisecondsToTicks(16)), 16);
}

TEST(OsTime, SteppedClockMovesOnlyWhenAdvancedOrSlept)
{
    plat::SteppedClockStart(500);
    EXPECT_TRUE(plat::bSteppedClockActive());
    EXPECT_EQ(OSGetTime(), 500);
    EXPECT_EQ(OSGetTime(), 500);
    OSSleepTicks(OSMillisecondsToTicks(1));
    EXPECT_EQ(OSGetTime(), 500 + OSMillisecondsToTicks(1));
    plat::SteppedClockAdvance(10);
    EXPECT_EQ(OSGetTime(), 510 + OSMillisecondsToTicks(1));
    plat::SteppedClockStop();
    EXPECT_GT(OSGetTime(), int64_t{20} * 365 * 86400 * kTicksPerSecond);  // real time: after 2020
}

// A test that waits for the threads it names on the driven clock: two other paced threads asleep on
// it never stand in for the one named, which is not waiting while it runs (a count of two waiters
// would take the clock as settled), and is once it sleeps; its id is the one its record gives.
struct SNamedSleeper {
    std::atomic<bool> bGo{false};
    std::atomic<bool> bStop{false};
    std::atomic<uint64_t> ullId{0};
};

int NamedSleeperEntry(int, void* argument)
{
    auto* named = static_cast<SNamedSleeper*>(argument);
    named->ullId.store(plat::ThreadCurrentId());
    while (!named->bGo.load()) {
        std::this_thread::yield();
    }
    while (!named->bStop.load()) {
        OSSleepTicks(OSMillisecondsToTicks(1000));
    }
    return 0;
}

TEST(OsTime, ATestWaitsForTheThreadsItNamesNotForOtherSleepers)
{
    plat::SteppedClockStart(OSMillisecondsToTicks(1000));
    plat::SteppedClockSetDriven(true);
    SNamedSleeper named;
    std::vector<std::thread> others;
    for (int32_t k = 0; k < 2; ++k) {
        others.emplace_back([&named] {
            plat::SteppedClockPaceThisThread(true);
            while (!named.bStop.load()) {
                OSSleepTicks(OSMillisecondsToTicks(1000));
            }
            plat::SteppedClockPaceThisThread(false);
        });
    }
    plat::SThread thread{};
    ASSERT_TRUE(plat::bThreadCreate(&thread, &NamedSleeperEntry, 0, &named, nullptr, 0, 16, 0));
    plat::ThreadResume(&thread);
    while (named.ullId.load() == 0) {
        std::this_thread::yield();
    }
    EXPECT_EQ(named.ullId.load(), plat::ThreadId(&thread));
    EXPECT_EQ(plat::ThreadId(nullptr), 0u);

    static std::atomic<uint32_t> s_expected{2};
    ASSERT_TRUE(plat::bSteppedClockAwaitWaiters(+[](void*) { return s_expected.load(); }, nullptr, true));
    EXPECT_EQ(plat::uiSteppedClockWaiters(), 2u);
    EXPECT_FALSE(plat::bSteppedClockThreadWaits(named.ullId.load())) << "the named thread still runs";

    named.bGo.store(true);
    const auto list = +[](void* context, uint64_t* ids) {
        ids[0] = static_cast<const SNamedSleeper*>(context)->ullId.load();
        return 1u;
    };
    ASSERT_TRUE(plat::bSteppedClockAwaitThreads(list, &named));
    EXPECT_TRUE(plat::bSteppedClockThreadWaits(named.ullId.load()));
    EXPECT_EQ(plat::uiSteppedClockWaiters(), 3u);
    // A list of none is settled at once.
    EXPECT_TRUE(plat::bSteppedClockAwaitThreads(+[](void*, uint64_t*) { return 0u; }, nullptr));

    named.bStop.store(true);
    plat::SteppedClockSetDriven(false);
    EXPECT_TRUE(plat::bThreadJoin(&thread, nullptr));
    plat::ThreadDestroy(&thread);
    for (std::thread& t : others) {
        t.join();
    }
    plat::SteppedClockStop();
}

// The program's frame steps on the clock kept to its owner, with a paced worker that the host holds
// back for a millisecond of real time over each step's work: how many steps the worker saw. Paced, the
// owner's steps wait for it and it sees every one; unpaced, the steps run past it.
int32_t nStepsSeenByAHeldBackWorker(bool bPaced, int32_t steps)
{
    plat::SteppedClockStart(OSMillisecondsToTicks(1000));
    plat::SteppedClockKeepToOwner();
    static std::atomic<uint32_t> s_live{0};
    s_live.store(1);
    plat::SteppedClockSetPaceHook(bPaced ? +[](void*) { return s_live.load(); } : nullptr, nullptr);
    std::atomic<bool> stop{false};
    std::atomic<int32_t> seen{0};
    std::thread worker([&] {
        plat::SteppedClockPaceThisThread(true);
        int64_t last = OSGetTime();
        while (!stop.load()) {
            if (const int64_t now = OSGetTime(); now != last) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                seen.fetch_add(1);
                last = now;
            }
            OSSleepTicks(OSMillisecondsToTicks(1));
        }
        s_live.store(0);
    });
    for (int32_t k = 0; k < steps; ++k) {
        plat::SteppedClockPacedAdvance(kTicksPerSecond / 60);
    }
    // The last step's work, then the worker is let go.
    plat::SteppedClockPacedAdvance(0);
    stop.store(true);
    worker.join();
    return seen.load();
}

TEST(OsTimeDeathTest, TheOwnersPacedStepsWaitForThePacedThreads)
{
    // Keeping the clock to its owner lasts for the rest of the process: each run has a process of its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(nStepsSeenByAHeldBackWorker(true, 40) == 40 ? 0 : 1), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(std::exit(nStepsSeenByAHeldBackWorker(false, 200) < 200 ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

// Two floors' paced workers on the clock kept to its owner, each counted by a pace hook of its own
// (the first installed twice, which takes its slot again), each held back by the host for a
// millisecond of real time over each step's work: the fewest steps one of them saw. The owner's steps
// wait for both.
int32_t nFewestStepsSeenByTwoFloorsWorkers(int32_t steps)
{
    plat::SteppedClockStart(OSMillisecondsToTicks(1000));
    plat::SteppedClockKeepToOwner();
    static std::atomic<uint32_t> s_live[2];
    s_live[0].store(1);
    s_live[1].store(1);
    uint32_t (*const first)(void*) = +[](void*) { return s_live[0].load(); };
    plat::SteppedClockSetPaceHook(first, nullptr);
    plat::SteppedClockSetPaceHook(+[](void*) { return s_live[1].load(); }, nullptr);
    plat::SteppedClockSetPaceHook(first, nullptr);
    std::atomic<bool> stop{false};
    std::atomic<int32_t> seen[2] = {0, 0};
    std::vector<std::thread> workers;
    for (int32_t k = 0; k < 2; ++k) {
        workers.emplace_back([k, &stop, &seen] {
            plat::SteppedClockPaceThisThread(true);
            int64_t last = OSGetTime();
            while (!stop.load()) {
                if (const int64_t now = OSGetTime(); now != last) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    seen[k].fetch_add(1);
                    last = now;
                }
                OSSleepTicks(OSMillisecondsToTicks(1));
            }
            s_live[k].store(0);
        });
    }
    for (int32_t k = 0; k < steps; ++k) {
        plat::SteppedClockPacedAdvance(kTicksPerSecond / 60);
    }
    plat::SteppedClockPacedAdvance(0);
    stop.store(true);
    for (std::thread& worker : workers) {
        worker.join();
    }
    plat::SteppedClockSetPaceHook(nullptr, nullptr);
    return std::min(seen[0].load(), seen[1].load());
}

TEST(OsTimeDeathTest, TheOwnersPacedStepsWaitForThePacedThreadsOfEveryHook)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(nFewestStepsSeenByTwoFloorsWorkers(40) == 40 ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

// A relay of paced workers on the clock kept to its owner: each one, held back by the host for a
// millisecond of real time, answers the one before it (the first answers the owner). One settle of the
// owner's lets the whole relay run, however long, and leaves the clock where it stood; 0 when it does.
int32_t nRelayFaultsAfterOneSettle()
{
    constexpr int32_t kWorkers = 5;
    plat::SteppedClockStart(OSMillisecondsToTicks(1000));
    plat::SteppedClockKeepToOwner();
    static std::atomic<int32_t> s_baton[kWorkers + 1];
    static std::atomic<uint32_t> s_live{0};
    for (std::atomic<int32_t>& baton : s_baton) {
        baton.store(0);
    }
    s_live.store(kWorkers);
    int32_t faults = plat::bSteppedClockSettlePaced() ? 1 : 0;  // no hook yet: the owner does not pace
    plat::SteppedClockSetPaceHook(
        +[](void*) { return s_live.load(); }, nullptr, +[](void*) {
            uint32_t sum = 0;
            for (const std::atomic<int32_t>& baton : s_baton) {
                sum += static_cast<uint32_t>(baton.load());
            }
            return sum;
        });
    std::atomic<bool> stop{false};
    std::vector<std::thread> workers;
    for (int32_t k = 0; k < kWorkers; ++k) {
        workers.emplace_back([k, &stop] {
            plat::SteppedClockPaceThisThread(true);
            while (!stop.load()) {
                if (s_baton[k].load() > s_baton[k + 1].load()) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    s_baton[k + 1].fetch_add(1);
                }
                OSSleepTicks(OSMillisecondsToTicks(1));
            }
            s_live.fetch_sub(1);
        });
    }
    const int64_t before = OSGetTime();
    s_baton[0].store(1);
    faults += plat::bSteppedClockSettlePaced() ? 0 : 1;
    for (const std::atomic<int32_t>& baton : s_baton) {
        faults += baton.load() == 1 ? 0 : 1;
    }
    faults += OSGetTime() == before ? 0 : 1;
    stop.store(true);
    for (std::thread& worker : workers) {
        worker.join();
    }
    plat::SteppedClockSetPaceHook(nullptr, nullptr);
    return faults;
}

TEST(OsTimeDeathTest, OneSettleOfTheOwnersLetsTheWholeRelayOfPacedThreadsRun)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(nRelayFaultsAfterOneSettle()), ::testing::ExitedWithCode(0), "");
}

// A paced thread held by the test on its way to its wait, on the clock kept to its owner. The owner's
// guard reads a clock of the test's: at each look a second passes while the thread is held, and the
// thread is let take one step of its work (what the progress hook sees), until it has taken `steps`.
// With steps < 0 it is never let go while the owner settles. What the settle reported, and whether
// the thread had come to its wait when the settle ended.
struct SHeldRun {
    std::string reported;
    bool bArrived = false;
};

std::mutex s_holdLock;
std::condition_variable s_holdCond;
int32_t s_allowed = 0;
int32_t s_taken = 0;
int32_t s_steps = 0;
bool s_bLetGo = false;
std::atomic<int64_t> s_guardMs{0};
std::atomic<uint32_t> s_heldLive{0};
std::atomic<bool> s_bArrived{false};

int64_t nHeldGuardNowMs()
{
    std::unique_lock<std::mutex> lock(s_holdLock);
    if (s_steps >= 0 && s_taken >= s_steps) {
        return s_guardMs.load();  // let go: the guard's time stands
    }
    if (s_steps >= 0) {
        ++s_allowed;
        s_holdCond.notify_all();
        s_holdCond.wait(lock, [] { return s_taken == s_allowed; });
    }
    return s_guardMs.fetch_add(1000) + 1000;
}

SHeldRun HeldPacedThreadRun(int32_t steps)
{
    SHeldRun run;
    plat::SteppedClockStart(OSMillisecondsToTicks(1000));
    plat::SteppedClockKeepToOwner();
    s_steps = steps;
    s_heldLive.store(1);
    std::atomic<bool> bEntered{false};
    std::atomic<bool> bStop{false};
    std::thread worker([&] {
        pthread_setname_np(pthread_self(), "HeldWorker");
        plat::SteppedClockPaceThisThread(true);
        {
            std::unique_lock<std::mutex> lock(s_holdLock);
            bEntered.store(true);
            s_holdCond.notify_all();
            if (s_steps < 0) {
                s_holdCond.wait(lock, [] { return s_bLetGo; });
            }
            while (s_taken < s_steps && !s_bLetGo) {
                s_holdCond.wait(lock, [] { return s_allowed > s_taken || s_bLetGo; });
                if (s_bLetGo) {
                    break;
                }
                ++s_taken;
                s_holdCond.notify_all();
            }
            s_bArrived.store(!s_bLetGo);
        }
        while (!bStop.load()) {
            OSSleepTicks(OSMillisecondsToTicks(1));
        }
        s_heldLive.store(0);
    });
    {
        std::unique_lock<std::mutex> lock(s_holdLock);
        s_holdCond.wait(lock, [&] { return bEntered.load(); });
    }
    plat::SteppedClockSetPaceGuardClock(&nHeldGuardNowMs);
    plat::SteppedClockSetPaceHook(+[](void*) { return s_heldLive.load(); }, nullptr, +[](void*) {
        std::lock_guard<std::mutex> lock(s_holdLock);
        return static_cast<uint32_t>(s_taken);
    });
    plat::DebugOutputSetSink([](void* context, const char* text) { *static_cast<std::string*>(context) += text; },
                             &run.reported);
    plat::bSteppedClockSettlePaced();
    plat::DebugOutputSetSink(nullptr, nullptr);
    run.bArrived = s_bArrived.load();
    {
        std::lock_guard<std::mutex> lock(s_holdLock);
        s_bLetGo = true;
        s_holdCond.notify_all();
    }
    bStop.store(true);
    worker.join();
    plat::SteppedClockSetPaceHook(nullptr, nullptr);
    plat::SteppedClockSetPaceGuardClock(nullptr);
    return run;
}

TEST(OsTimeDeathTest, TheOwnerWaitsForASlowPacedThreadAndNamesOneThatNeverComes)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Held over far more than the guard's limit while its work moves on: the owner waits, silent.
    const int32_t kSlowSteps = static_cast<int32_t>(plat::kPaceHangMs / 1000) * 3;
    EXPECT_EXIT(
        {
            const SHeldRun run = HeldPacedThreadRun(kSlowSteps);
            std::exit(run.bArrived && run.reported.empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    // Never let go: the owner goes on after the limit, naming the thread it waited for.
    EXPECT_EXIT(
        {
            const SHeldRun run = HeldPacedThreadRun(-1);
            const bool bNamed = run.reported.find("did not settle: 0 of 1 waiting") != std::string::npos &&
                                run.reported.find("waited for: HeldWorker") != std::string::npos;
            std::exit(!run.bArrived && bNamed ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// A paced worker on the clock kept to its owner whose event waits count as paced waits: asleep on its
// event, either until the next step's time (a timed wait) or until the owner's signal before each step
// (a plain wait), and held back by the host for a millisecond of real time over each step's work. The
// owner's guard clock moves a second at each look while the worker waits and stands while it works, so
// that a settle that does not see the worker asleep gives up soon. What the worker saw of the
// owner's steps, and what the settles reported.
struct SEventWaitRun {
    int32_t nSeen = 0;
    std::string reported;
};

std::atomic<bool> s_bEventWorkerWorks{false};
std::atomic<int64_t> s_eventGuardMs{0};

SEventWaitRun EventWaitingWorkerRun(bool bTimed, int32_t steps)
{
    SEventWaitRun run;
    constexpr int64_t kStep = kTicksPerSecond / 60;
    plat::SteppedClockStart(OSMillisecondsToTicks(1000));
    plat::SteppedClockKeepToOwner();
    static std::atomic<uint32_t> s_live{0};
    s_live.store(1);
    plat::SEvent wake{};
    plat::EventInit(&wake, plat::EVENT_MODE_AUTO, false);
    std::atomic<bool> stop{false};
    std::atomic<int32_t> seen{0};
    std::thread worker([&] {
        pthread_setname_np(pthread_self(), "EventWorker");
        plat::SteppedClockPaceThisThread(true);
        plat::SteppedClockPaceEventWaitsOfThisThread(true);
        int64_t last = OSGetTime();
        while (!stop.load()) {
            if (bTimed) {
                static_cast<void>(plat::bEventWaitUntil(&wake, last + kStep));
            } else {
                plat::EventWait(&wake);
            }
            if (stop.load()) {
                break;
            }
            s_bEventWorkerWorks.store(true);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            seen.fetch_add(1);
            last = OSGetTime();
            s_bEventWorkerWorks.store(false);
        }
        plat::SteppedClockPaceEventWaitsOfThisThread(false);
        s_live.store(0);
    });
    static std::atomic<int32_t> s_idleLooks{0};
    s_idleLooks.store(0);
    plat::SteppedClockSetPaceGuardClock(+[] {
        if (s_bEventWorkerWorks.load()) {
            return s_eventGuardMs.load();
        }
        // A settle that never sees the worker asleep may still see it look at its event now and then
        // (progress): after many looks the guard leaps, so that the settle gives up instead of hanging.
        const int64_t leap = s_idleLooks.fetch_add(1) < 10000 ? 1000 : plat::kPaceHangMs;
        return s_eventGuardMs.fetch_add(leap) + leap;
    });
    plat::SteppedClockSetPaceHook(+[](void*) { return s_live.load(); }, nullptr);
    plat::DebugOutputSetSink([](void* context, const char* text) { *static_cast<std::string*>(context) += text; },
                             &run.reported);
    // The worker comes to its first wait.
    plat::bSteppedClockSettlePaced();
    for (int32_t k = 0; k < steps; ++k) {
        if (!bTimed) {
            plat::EventSignal(&wake);
        }
        plat::SteppedClockPacedAdvance(kStep);
    }
    plat::DebugOutputSetSink(nullptr, nullptr);
    stop.store(true);
    plat::EventSignal(&wake);
    worker.join();
    plat::SteppedClockSetPaceHook(nullptr, nullptr);
    plat::SteppedClockSetPaceGuardClock(nullptr);
    plat::EventDestroy(&wake);
    run.nSeen = seen.load();
    return run;
}

TEST(OsTimeDeathTest, TheOwnersPacedStepsWaitForAPacedThreadAsleepInItsEventWaits)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    constexpr int32_t kSteps = 40;
    for (const bool bTimed : {true, false}) {
        SCOPED_TRACE(bTimed ? "timed wait" : "plain wait");
        EXPECT_EXIT(
            {
                const SEventWaitRun run = EventWaitingWorkerRun(bTimed, kSteps);
                if (!run.reported.empty() || run.nSeen != kSteps) {
                    std::fprintf(stderr, "seen %d of %d steps; reported: %s\n", run.nSeen, kSteps, run.reported.c_str());
                    std::exit(1);
                }
                std::exit(0);
            },
            ::testing::ExitedWithCode(0), "");
    }
}

// A relay of paced workers asleep in their event waits on the clock kept to its owner, each a plain or
// a timed wait (its deadline far ahead), one at a time: the owner wakes the first with a signal or a
// cancel, and each worker, held back by the host for a millisecond of real time over its work, then
// signals the next one's event and waits again (a cancelled one ends instead). Before each relay the
// owner settles a few times with nothing to do. No progress hook: one settle of the owner's must see
// every signalled worker run before it counts it among the waiters again, and leave the clock where it
// stood. 0 when each relay ran whole within one settle.
enum class ERelayWake { Signal, Cancel };

struct SEventRelayWorker {
    plat::SThread thread;
    plat::SEvent wake;
    bool bTimed;
    std::atomic<int32_t> runs;
    std::atomic<bool>* pStop;
    SEventRelayWorker* pNext;
};

std::atomic<uint32_t> s_relayLive{0};

int EventRelayWorkerEntry(int, void* argv)
{
    SEventRelayWorker* worker = static_cast<SEventRelayWorker*>(argv);
    plat::SteppedClockPaceThisThread(true);
    plat::SteppedClockPaceEventWaitsOfThisThread(true);
    const int64_t farAhead = OSGetTime() + kTicksPerSecond * 3600;
    for (;;) {
        if (worker->bTimed) {
            static_cast<void>(plat::bEventWaitUntil(&worker->wake, farAhead));
        } else {
            plat::EventWait(&worker->wake);
        }
        if (worker->pStop->load()) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        worker->runs.fetch_add(1);
        if (worker->pNext != nullptr) {
            plat::EventSignal(&worker->pNext->wake);
        }
        if (plat::bThreadCancelRequested()) {
            break;
        }
    }
    plat::SteppedClockPaceEventWaitsOfThisThread(false);
    plat::SteppedClockPaceThisThread(false);
    s_relayLive.fetch_sub(1);
    return 0;
}

int32_t nEventRelayFaults(const bool (&timed)[4], ERelayWake wake)
{
    constexpr int32_t kWorkers = 4;
    constexpr int32_t kRelays = 3;
    constexpr int32_t kIdleSettles = 3;
    plat::SteppedClockStart(OSMillisecondsToTicks(1000));
    plat::SteppedClockKeepToOwner();
    std::atomic<bool> stop{false};
    static SEventRelayWorker s_workers[kWorkers];
    s_relayLive.store(kWorkers);
    plat::SteppedClockSetPaceHook(+[](void*) { return s_relayLive.load(); }, nullptr);
    int32_t faults = 0;
    for (int32_t k = kWorkers - 1; k >= 0; --k) {
        SEventRelayWorker& worker = s_workers[k];
        plat::EventInit(&worker.wake, plat::EVENT_MODE_AUTO, false);
        worker.bTimed = timed[k];
        worker.runs.store(0);
        worker.pStop = &stop;
        worker.pNext = k + 1 < kWorkers ? &s_workers[k + 1] : nullptr;
        faults += plat::bThreadCreate(&worker.thread, &EventRelayWorkerEntry, 0, &worker, nullptr, 0, 16, 2u) ? 0 : 1;
        plat::ThreadResume(&worker.thread);
    }
    // The workers come to their first waits.
    faults += plat::bSteppedClockSettlePaced() ? 0 : 1;
    const int64_t before = OSGetTime();
    const int32_t relays = wake == ERelayWake::Cancel ? 1 : kRelays;
    for (int32_t relay = 1; relay <= relays; ++relay) {
        for (int32_t idle = 0; idle < kIdleSettles; ++idle) {
            faults += plat::bSteppedClockSettlePaced() ? 0 : 1;
        }
        for (const SEventRelayWorker& worker : s_workers) {
            faults += worker.runs.load() == relay - 1 ? 0 : 1;
        }
        if (wake == ERelayWake::Cancel) {
            plat::ThreadCancel(&s_workers[0].thread);
        } else {
            plat::EventSignal(&s_workers[0].wake);
        }
        faults += plat::bSteppedClockSettlePaced() ? 0 : 1;
        for (const SEventRelayWorker& worker : s_workers) {
            faults += worker.runs.load() == relay ? 0 : 1;
        }
    }
    faults += OSGetTime() == before ? 0 : 1;
    faults += s_relayLive.load() == (wake == ERelayWake::Cancel ? kWorkers - 1 : kWorkers) ? 0 : 1;
    stop.store(true);
    for (SEventRelayWorker& worker : s_workers) {
        plat::EventSignal(&worker.wake);
        plat::bThreadJoin(&worker.thread, nullptr);
        plat::ThreadDestroy(&worker.thread);
        plat::EventDestroy(&worker.wake);
    }
    plat::SteppedClockSetPaceHook(nullptr, nullptr);
    return faults;
}

TEST(OsTimeDeathTest, OneSettleOfTheOwnersLetsARelayOfPacedEventWaitsRun)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct SCase {
        const char* name;
        bool timed[4];
        ERelayWake wake;
    };
    const SCase cases[] = {
        {"plain waits, signalled", {false, false, false, false}, ERelayWake::Signal},
        {"timed waits, signalled", {true, true, true, true}, ERelayWake::Signal},
        {"plain and timed waits, signalled", {false, true, false, true}, ERelayWake::Signal},
        {"the first cancelled in its plain wait", {false, true, true, false}, ERelayWake::Cancel},
        {"the first cancelled in its timed wait", {true, false, false, true}, ERelayWake::Cancel},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EXIT(std::exit(nEventRelayFaults(c.timed, c.wake)), ::testing::ExitedWithCode(0), "");
    }
}

TEST(OsHeap, AlignedBlocksSmallAndReservedLarge)
{
    void* small = plat::pHeapAllocAligned(1024, 64);
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(small) % 64, 0u);
    void* large = plat::pHeapAllocAligned(0x33200000, 64);  // reserved, not committed
    ASSERT_NE(large, nullptr);
    static_cast<char*>(large)[0x33200000 - 1] = 1;
    plat::HeapFree(large);
    plat::HeapFree(small);
    plat::HeapFree(nullptr);
    EXPECT_EQ(plat::pHeapAllocAligned(16, 48), nullptr);  // not a power of two
}

#ifdef QUOR_HEAP_CHECKER
// A large block is mapped; the program's heaps inside it hold C heap blocks. The leak search of the
// address checker's build takes a block held only there for one in use, and one held nowhere for a
// leak (which shows the search is on). Each case in a fresh process: the block is taken on a thread
// of its own, so that no stack holds a copy of its address.
void* volatile g_pMappedHeap = nullptr;

int nLeakCheckAfterBlock(bool bHeldInMappedHeap)
{
    g_pMappedHeap = plat::pHeapAllocAligned(32u << 20, 64);
    std::thread([bHeldInMappedHeap] {
        void** heap = static_cast<void**>(g_pMappedHeap);
        heap[1000] = std::malloc(64);
        if (!bHeldInMappedHeap) {
            heap[1000] = nullptr;
        }
    }).join();
    return __lsan_do_recoverable_leak_check();
}

TEST(OsHeap, TheLeakSearchLooksIntoMappedBlocks)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::_Exit(nLeakCheckAfterBlock(true)), ::testing::ExitedWithCode(0), "")
        << "a block held only in a mapped heap was taken for a leak";
    EXPECT_EXIT(std::_Exit(nLeakCheckAfterBlock(false)), ::testing::ExitedWithCode(1), "")
        << "a block held nowhere was not found";
}
#endif

TEST(OsReport, SinkCapturesDebugOutput)
{
    std::string captured;
    plat::DebugOutputSetSink([](void* ctx, const char* text) { static_cast<std::string*>(ctx)->append(text); },
                             &captured);
    OSReport("%s %d\n", "value", 7);
    plat::DebugOutputWrite("raw");
    plat::DebugOutputSetSink(nullptr, nullptr);
    EXPECT_EQ(captured, "value 7\nraw");
}

}  // namespace
