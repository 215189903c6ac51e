// Host kernel stand-ins: events, mutexes and threads.
#include "platform/kernel/os_clock_watch.h"
#include "platform/kernel/os_cpu.h"
#include "platform/kernel/os_event.h"
#include "platform/kernel/os_event_spin.h"
#include "platform/kernel/os_mutex.h"
#include "platform/kernel/os_thread.h"
#include "platform/kernel/os_time.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sched.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace {

TEST(OsEvent, AutoResetSignalWithoutWaiterLetsExactlyOneWaitPass)
{
    plat::SEvent ev{};
    plat::EventInit(&ev, plat::EVENT_MODE_AUTO);
    plat::EventSignal(&ev);
    plat::EventSignal(&ev);  // signals do not count up
    plat::SteppedClockStart(0);
    EXPECT_TRUE(plat::bEventWaitTimeout(&ev, 0));
    EXPECT_FALSE(plat::bEventWaitTimeout(&ev, 0));
    plat::SteppedClockStop();
    plat::EventDestroy(&ev);
}

TEST(OsEvent, ManualResetStaysSignalledUntilReset)
{
    plat::SEvent ev{};
    plat::EventInit(&ev, plat::EVENT_MODE_MANUAL);
    plat::EventSignal(&ev);
    plat::EventWait(&ev);
    EXPECT_TRUE(plat::bEventWaitTimeout(&ev, 0));
    plat::EventReset(&ev);
    plat::SteppedClockStart(0);
    EXPECT_FALSE(plat::bEventWaitTimeout(&ev, 0));
    plat::SteppedClockStop();
    plat::EventDestroy(&ev);
}

TEST(OsEvent, ASignalTakenWithoutTheLockIsTakenOnce)
{
    // Auto-reset: the look takes the signal, so no wait sees it again; manual: it only looks.
    plat::SEvent ev{};
    plat::EventInit(&ev, plat::EVENT_MODE_AUTO);
    EXPECT_FALSE(plat::bEventTakeIfSignalled(&ev));
    plat::EventSignal(&ev);
    EXPECT_TRUE(plat::bEventTakeIfSignalled(&ev));
    EXPECT_FALSE(plat::bEventTakeIfSignalled(&ev));
    plat::SteppedClockStart(0);
    EXPECT_FALSE(plat::bEventWaitTimeout(&ev, 0));
    plat::EventDestroy(&ev);
    plat::EventInit(&ev, plat::EVENT_MODE_MANUAL);
    plat::EventSignal(&ev);
    EXPECT_TRUE(plat::bEventTakeIfSignalled(&ev));
    EXPECT_TRUE(plat::bEventTakeIfSignalled(&ev));
    EXPECT_TRUE(plat::bEventWaitTimeout(&ev, 0));
    plat::SteppedClockStop();
    plat::EventDestroy(&ev);

    // A thread waiting on the event and a look that does not wait race for one signal: exactly one gets
    // it, and a second signal releases the waiter when the look won.
    for (int round = 0; round < 200; ++round) {
        plat::EventInit(&ev, plat::EVENT_MODE_AUTO);
        plat::SThread th{};
        ASSERT_TRUE(plat::bThreadCreate(
            &th,
            [](int, void* p) {
                plat::EventWait(static_cast<plat::SEvent*>(p));
                return 0;
            },
            1, &ev, nullptr, 0, 16, 1));
        plat::ThreadResume(&th);
        plat::EventSignal(&ev);
        if (plat::bEventTakeIfSignalled(&ev)) {
            plat::EventSignal(&ev);
        }
        EXPECT_TRUE(plat::bThreadJoin(&th, nullptr));
        plat::ThreadDestroy(&th);
        plat::SteppedClockStart(0);
        EXPECT_FALSE(plat::bEventWaitTimeout(&ev, 0)) << round;  // no signal was taken twice
        plat::SteppedClockStop();
        plat::EventDestroy(&ev);
    }
}

// The two ways to signal (the second kept for the callers that ask for the wake after the lock, which
// the events no longer have): both must keep a signal and wake a sleeper alike.
struct SSignalForm {
    const char* pszName;
    void (*pfnSignal)(plat::SEvent*);
};
constexpr SSignalForm kSignalForms[] = {{"under the lock", &plat::EventSignal},
                                        {"outside the lock", &plat::EventSignalOutsideLock}};

// Whether the host thread sleeps in the kernel now (its state in /proc is S).
bool bHostThreadSleeps(pid_t tid)
{
    char path[64];
    std::snprintf(path, sizeof(path), "/proc/self/task/%d/stat", static_cast<int>(tid));
    FILE* file = std::fopen(path, "r");
    if (file == nullptr) {
        return false;
    }
    char line[512] = {};
    const bool bRead = std::fgets(line, sizeof(line), file) != nullptr;
    std::fclose(file);
    const char* const close = bRead ? std::strrchr(line, ')') : nullptr;
    return close != nullptr && close[1] == ' ' && close[2] == 'S';
}

TEST(OsEvent, EitherSignalFormIsKeptWithoutAWaiterAndWakesASleepingOne)
{
    for (const SSignalForm& form : kSignalForms) {
        SCOPED_TRACE(form.pszName);
        // Without a waiter the signal is kept: one wait takes an auto-reset one, a manual one stays.
        for (const plat::EEventMode mode : {plat::EVENT_MODE_AUTO, plat::EVENT_MODE_MANUAL}) {
            plat::SEvent ev{};
            plat::EventInit(&ev, mode);
            form.pfnSignal(&ev);
            plat::SteppedClockStart(0);
            EXPECT_TRUE(plat::bEventWaitTimeout(&ev, 0)) << mode;
            EXPECT_EQ(plat::bEventWaitTimeout(&ev, 0), mode == plat::EVENT_MODE_MANUAL) << mode;
            plat::SteppedClockStop();
            plat::EventDestroy(&ev);
        }
        // A waiter asleep on the event (auto-reset) or two of them (manual, woken together) are woken
        // by each signal, round after round; each answers on an event of its own.
        for (const plat::EEventMode mode : {plat::EVENT_MODE_AUTO, plat::EVENT_MODE_MANUAL}) {
            struct SWaiter {
                plat::SEvent* pGo;
                std::atomic<int>* pReleased;  // the rounds whose signal has been reset
                plat::SEvent answer;
                std::atomic<pid_t> tid{0};
                std::atomic<int> entered{0};
                std::thread thread;
            };
            constexpr int kRounds = 20;
            const int waiters = mode == plat::EVENT_MODE_AUTO ? 1 : 2;
            plat::SEvent go{};
            plat::EventInit(&go, mode);
            std::atomic<int> released{0};
            SWaiter waiter[2];
            for (int w = 0; w < waiters; ++w) {
                waiter[w].pGo = &go;
                waiter[w].pReleased = &released;
                plat::EventInit(&waiter[w].answer, plat::EVENT_MODE_AUTO);
                waiter[w].thread = std::thread([&form, &one = waiter[w]] {
                    one.tid.store(static_cast<pid_t>(syscall(SYS_gettid)));
                    for (int round = 0; round < kRounds; ++round) {
                        while (one.pReleased->load() < round) {
                            sched_yield();
                        }
                        one.entered.store(round + 1);
                        plat::EventWait(one.pGo);
                        form.pfnSignal(&one.answer);
                    }
                });
            }
            for (int round = 0; round < kRounds; ++round) {
                for (int w = 0; w < waiters; ++w) {
                    while (waiter[w].entered.load() <= round || !bHostThreadSleeps(waiter[w].tid.load())) {
                        sched_yield();
                    }
                }
                form.pfnSignal(&go);
                for (int w = 0; w < waiters; ++w) {
                    // Bounded only so that a lost wake fails the test instead of hanging it; the
                    // waiter is then let go by a signal under the lock.
                    if (!plat::bEventWaitTimeout(&waiter[w].answer, OSMillisecondsToTicks(10000))) {
                        ADD_FAILURE() << "round " << round << ": waiter " << w << " was not woken";
                        plat::EventSignal(&go);
                        plat::EventWait(&waiter[w].answer);
                    }
                }
                plat::EventReset(&go);
                released.store(round + 1);
            }
            for (int w = 0; w < waiters; ++w) {
                waiter[w].thread.join();
                plat::EventDestroy(&waiter[w].answer);
            }
            plat::EventDestroy(&go);
        }
    }
}

TEST(OsEvent, EachSignalOfAnAutoResetEventIsTakenByOneOfItsSleepers)
{
    // Three threads sleep on one auto-reset event; each signal wakes one of them (or a thread on its
    // way to sleep), which takes it: none is lost while the others sleep on, none taken twice. The
    // waits are bounded so that a lost wake fails the test instead of hanging it: waiters that never
    // end are then left behind with the state they share.
    constexpr int kWaiters = 3;
    constexpr int kSignals = 3000;
    struct SShared {
        SShared() { plat::EventInit(&go, plat::EVENT_MODE_AUTO); }
        plat::SEvent go{};
        std::atomic<int> takes{0};
        std::atomic<bool> bStop{false};
        std::atomic<int> ended{0};
    };
    const auto shared = std::make_shared<SShared>();
    std::thread waiters[kWaiters];
    for (std::thread& waiter : waiters) {
        waiter = std::thread([shared] {
            for (;;) {
                plat::EventWait(&shared->go);
                if (shared->bStop.load()) {
                    shared->ended.fetch_add(1);
                    return;
                }
                shared->takes.fetch_add(1);
            }
        });
    }
    // The test looks at the count of takes (it sleeps on no event itself).
    int lost = 0;
    for (int signal = 0; signal < kSignals && lost == 0; ++signal) {
        plat::EventSignal(&shared->go);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (shared->takes.load() <= signal && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::yield();
        }
        if (shared->takes.load() <= signal) {
            ADD_FAILURE() << "signal " << signal << " was not taken";
            ++lost;
        }
    }
    EXPECT_EQ(shared->takes.load(), kSignals - lost);
    shared->bStop.store(true);
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (int k = 0; k < kWaiters && std::chrono::steady_clock::now() < giveUp; ++k) {
        while (shared->ended.load() <= k && std::chrono::steady_clock::now() < giveUp) {
            plat::EventSignal(&shared->go);  // a signal may find the last one not yet taken
            std::this_thread::yield();
        }
    }
    const bool bAllEnded = shared->ended.load() == kWaiters;
    EXPECT_TRUE(bAllEnded) << "a waiter asleep alone was never woken";
    for (std::thread& waiter : waiters) {
        if (bAllEnded) {
            waiter.join();
        } else {
            waiter.detach();
        }
    }
    EXPECT_EQ(shared->takes.load(), kSignals - lost);
}

TEST(OsEvent, ASpinEndsWhenItsTestHoldsOrItsTimeIsUp)
{
    if (!plat::bSeveralProcessors()) {
        GTEST_SKIP() << "on one processor a spin gives up at once";
    }
    struct SLooks {
        int nHoldsAt;  // the look at which the test first holds (0: never)
        int nLooks;
    };
    const auto bDone = [](void* p) {
        SLooks* looks = static_cast<SLooks*>(p);
        return ++looks->nLooks == looks->nHoldsAt;
    };
    struct SCase {
        bool bSignallerAwake;
        int64_t spinNs;
        int64_t graceNs;
        int nHoldsAt;
        bool bResult;
        int nMinLooks;
        int nMaxLooks;
    };
    constexpr int64_t kLong = 60000000000;  // a minute: never reached
    const SCase cases[] = {
        {true, kLong, 0, 1, true, 1, 1},        // holds at the first look
        {true, kLong, 0, 100, true, 100, 100},  // holds after many pauses and offers
        {false, kLong, kLong, 50, true, 50, 50},  // a sleeping signaller within its grace
        {false, kLong, 0, 50, false, 1, 1},     // a sleeping signaller without grace: one look
        {true, 0, 0, 0, false, 1, 32},          // no time to spin: gives up within a few looks
    };
    for (const SCase& c : cases) {
        plat::CAwakeMark signaller;
        signaller.Set(c.bSignallerAwake);
        SLooks looks{c.nHoldsAt, 0};
        EXPECT_EQ(plat::bSpinUntil(bDone, &looks, signaller, c.spinNs, c.graceNs), c.bResult) << c.nHoldsAt;
        EXPECT_GE(looks.nLooks, c.nMinLooks) << c.nHoldsAt;
        EXPECT_LE(looks.nLooks, c.nMaxLooks) << c.nHoldsAt;
    }
}

TEST(OsEvent, TimedWaitEndsWhenTheSteppedClockPassesTheDeadline)
{
    plat::SEvent ev{};
    plat::EventInit(&ev, plat::EVENT_MODE_AUTO);
    plat::SteppedClockStart(1000);
    std::atomic<bool> done{false};
    std::atomic<bool> result{true};
    plat::SThread th{};
    struct Ctx {
        plat::SEvent* ev;
        std::atomic<bool>* done;
        std::atomic<bool>* result;
    } ctx{&ev, &done, &result};
    ASSERT_TRUE(plat::bThreadCreate(
        &th,
        [](int, void* p) {
            Ctx* c = static_cast<Ctx*>(p);
            c->result->store(plat::bEventWaitTimeout(c->ev, OSMillisecondsToTicks(10)));
            c->done->store(true);
            return 0;
        },
        1, &ctx, nullptr, 0, 16, 1));
    plat::ThreadResume(&th);
    // The waiter takes its deadline when it starts: keep stepping until it gives up.
    int steps = 0;
    while (!done.load() && steps < 100000) {
        plat::SteppedClockAdvance(OSMillisecondsToTicks(1));
        sched_yield();
        ++steps;
    }
    EXPECT_GE(steps, 10);
    EXPECT_TRUE(plat::bThreadJoin(&th, nullptr));
    EXPECT_FALSE(result.load());
    plat::ThreadDestroy(&th);
    plat::SteppedClockStop();
    plat::EventDestroy(&ev);
}

// A wait until a deadline read off the clock before it moved: a move made before the wait begins
// counts toward it (a waiter that measured a timeout from a second look would wait a move more, for
// ever on a clock nobody moves again), and a set signal is taken whether the deadline passed or not.
TEST(OsEvent, AWaitUntilADeadlineKeepsTheMovesMadeBeforeItBegan)
{
    struct SCase {
        int64_t moveMs;  // how far the clock moves between the deadline's look and the wait
        bool bSignalled;
        bool bExpected;
    } const cases[] = {{3, false, false}, {5, false, false}, {3, true, true}, {0, true, true}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.moveMs << " ms, signalled " << c.bSignalled);
        plat::SEvent ev{};
        plat::EventInit(&ev, plat::EVENT_MODE_AUTO, c.bSignalled);
        plat::SteppedClockStart(1000);
        const int64_t deadline = OSGetTime() + OSMillisecondsToTicks(3);
        plat::SteppedClockAdvance(OSMillisecondsToTicks(c.moveMs));
        EXPECT_EQ(plat::bEventWaitUntil(&ev, deadline), c.bExpected);
        EXPECT_EQ(OSGetTime(), 1000 + OSMillisecondsToTicks(c.moveMs));  // the wait moved nothing
        EXPECT_EQ(plat::uiSteppedClockWatchers(), 0u);
        plat::SteppedClockStop();
        plat::EventDestroy(&ev);
    }
}

// A move of the stepped clock wakes the timed waits whose deadline it reaches; the others wait on
// through every move short of theirs, and a signal still ends a wait before its deadline.
TEST(OsEvent, TimedWaitsOnTheSteppedClockEndEachAtItsOwnDeadline)
{
    struct SCase {
        int64_t timeoutMs;
        int64_t signalAtMs;  // -1: never signalled
        int64_t endMs;       // the clock the wait returns at, from the start
        bool bSignalled;
    };
    const SCase cases[] = {
        {1, -1, 1, false}, {3, -1, 3, false}, {3, -1, 3, false}, {8, -1, 8, false}, {12, 5, 5, true}, {20, -1, 20, false},
    };
    constexpr int kCases = sizeof(cases) / sizeof(cases[0]);
    constexpr int64_t kStart = 5000;
    plat::SteppedClockStart(kStart);
    plat::SEvent events[kCases];
    std::atomic<bool> done[kCases];
    std::atomic<bool> results[kCases];
    std::atomic<int64_t> ends[kCases];
    std::thread waiters[kCases];
    for (int i = 0; i < kCases; ++i) {
        plat::EventInit(&events[i], plat::EVENT_MODE_AUTO);
        done[i].store(false);
        waiters[i] = std::thread([&, i] {
            results[i].store(plat::bEventWaitTimeout(&events[i], OSMillisecondsToTicks(cases[i].timeoutMs)));
            ends[i].store(OSGetTime());
            done[i].store(true);
        });
    }
    // A wait is listed once it has taken its deadline: the clock moves only when all are, 1 ms at a
    // time, each step once every wait due by then has ended.
    const auto awaitDone = [&](int i) {
        for (int spin = 0; spin < 50000000 && !done[i].load(); ++spin) {
            sched_yield();
        }
        return done[i].load();
    };
    for (int spin = 0; spin < 50000000 && plat::uiSteppedClockWatchers() < kCases; ++spin) {
        sched_yield();
    }
    EXPECT_EQ(plat::uiSteppedClockWatchers(), static_cast<uint32_t>(kCases));
    for (int64_t ms = 0; ms <= 20 && !HasFailure(); ++ms) {
        if (ms > 0) {
            plat::SteppedClockAdvance(OSMillisecondsToTicks(1));
        }
        for (int i = 0; i < kCases; ++i) {
            if (cases[i].signalAtMs == ms) {
                plat::EventSignal(&events[i]);
            }
            if (cases[i].endMs == ms) {
                EXPECT_TRUE(awaitDone(i)) << i;
            } else if (cases[i].endMs > ms) {
                EXPECT_FALSE(done[i].load()) << i << " at " << ms;
            }
        }
    }
    for (int i = 0; i < kCases && HasFailure(); ++i) {
        plat::EventSignal(&events[i]);  // a failed case still lets its waiter go
    }
    for (int i = 0; i < kCases; ++i) {
        waiters[i].join();
        EXPECT_EQ(results[i].load(), cases[i].bSignalled) << i;
        EXPECT_EQ(ends[i].load() - kStart, OSMillisecondsToTicks(cases[i].endMs)) << i;
        plat::EventDestroy(&events[i]);
    }
    plat::SteppedClockStop();
}

TEST(OsMutex, IsRecursive)
{
    plat::SMutex m{};
    plat::MutexInit(&m);
    plat::MutexLock(&m);
    EXPECT_TRUE(plat::bMutexTryLock(&m));
    plat::MutexUnlock(&m);
    plat::MutexUnlock(&m);
    plat::MutexDestroy(&m);
}

// Whether another thread finds the mutex free: it tries to take it and gives it back when it did.
// Before its try it unlocks the mutex once, which must change nothing as it does not hold it.
bool bOtherThreadTakes(plat::SMutex* m)
{
    bool bTook = false;
    std::thread([m, &bTook] {
        plat::MutexUnlock(m);
        bTook = plat::bMutexTryLock(m);
        if (bTook) {
            plat::MutexUnlock(m);
        }
    }).join();
    return bTook;
}

TEST(OsMutex, TheHolderCountsItsHoldsAndOnlyItsLastUnlockFreesTheMutex)
{
    // Each case takes the mutex the way its letters say (L: lock, T: try) and gives the holds back one
    // by one; another thread finds it free only once the last is given back. Zero-filled mutexes are
    // free ones too, and a destroyed mutex made again starts free.
    struct SCase {
        const char* pszHolds;
        bool bInit;
    };
    constexpr SCase kCases[] = {{"L", true},  {"T", true},    {"LT", true},        {"TL", true},
                                {"LLL", true}, {"TLTL", true}, {"LLLLLLLLLLLL", true}, {"L", false},
                                {"TLL", false}};
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.pszHolds);
        plat::SMutex m{};
        for (int life = 0; life < (c.bInit ? 2 : 1); ++life) {
            if (c.bInit) {
                plat::MutexInit(&m);
            }
            plat::MutexUnlock(&m);  // an unlock of a free mutex changes nothing
            EXPECT_TRUE(bOtherThreadTakes(&m));
            const int holds = static_cast<int>(std::strlen(c.pszHolds));
            for (int i = 0; i < holds; ++i) {
                if (c.pszHolds[i] == 'T') {
                    EXPECT_TRUE(plat::bMutexTryLock(&m)) << i;
                } else {
                    plat::MutexLock(&m);
                }
                EXPECT_FALSE(bOtherThreadTakes(&m)) << i;
            }
            for (int left = holds - 1; left >= 0; --left) {
                plat::MutexUnlock(&m);
                EXPECT_EQ(bOtherThreadTakes(&m), left == 0) << left;
            }
            if (c.bInit) {
                plat::MutexDestroy(&m);
            }
        }
    }
}

TEST(OsMutex, ThreadsHoldItOneAtATimeWhateverTheirDepth)
{
    // Several threads take the mutex over and over, by a lock or a try (a lock after a failed try), to
    // a depth of one to three; inside they count themselves in a shared count and a plain total. Two
    // at once inside, or a hand-over the thread checker does not see as ordered, is a fault; no
    // thread is starved (each does all its rounds).
    constexpr int kThreads = 4;
    constexpr int kRounds = 20000;
    plat::SMutex m{};
    plat::MutexInit(&m);
    std::atomic<int> inside{0};
    std::atomic<int> overlaps{0};
    std::atomic<int64_t> expected{0};
    int64_t total = 0;
    std::thread threads[kThreads];
    for (int t = 0; t < kThreads; ++t) {
        threads[t] = std::thread([&, t] {
            uint32_t seed = 0x9E3779B9u * static_cast<uint32_t>(t + 1);
            int64_t holds = 0;
            for (int round = 0; round < kRounds; ++round) {
                seed = seed * 1664525u + 1013904223u;
                const int depth = 1 + static_cast<int>((seed >> 24) % 3);
                holds += depth;
                for (int d = 0; d < depth; ++d) {
                    if (((seed >> (8 + d)) & 1u) != 0) {
                        plat::MutexLock(&m);
                    } else if (!plat::bMutexTryLock(&m)) {
                        EXPECT_EQ(d, 0) << "a try by the holder failed";
                        plat::MutexLock(&m);
                    }
                    if (d == 0 && inside.fetch_add(1, std::memory_order_relaxed) != 0) {
                        overlaps.fetch_add(1, std::memory_order_relaxed);
                    }
                    total += 1;
                }
                inside.fetch_sub(1, std::memory_order_relaxed);
                for (int d = 0; d < depth; ++d) {
                    plat::MutexUnlock(&m);
                }
            }
            expected.fetch_add(holds);
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(overlaps.load(), 0);
    EXPECT_EQ(total, expected.load());
    EXPECT_TRUE(bOtherThreadTakes(&m));
    plat::MutexDestroy(&m);
}

TEST(OsMutex, ThreadsAsleepOnAHeldMutexAllGetItInTurn)
{
    // Three threads sleep in the kernel on a mutex the test holds; none gets in while it holds it,
    // and after its unlock each in turn does (each unlock wakes the next). The waits are bounded so
    // that a lost wake fails the test instead of hanging it: threads that never end are then left
    // behind with the state they share.
    constexpr int kWaiters = 3;
    struct SShared {
        SShared() { plat::MutexInit(&m); }
        plat::SMutex m{};
        std::atomic<pid_t> tids[kWaiters]{};
        std::atomic<int> entered{0};
        std::atomic<int> ended{0};
    };
    const auto shared = std::make_shared<SShared>();
    plat::MutexLock(&shared->m);
    std::thread waiters[kWaiters];
    for (int w = 0; w < kWaiters; ++w) {
        waiters[w] = std::thread([shared, w] {
            shared->tids[w].store(static_cast<pid_t>(syscall(SYS_gettid)));
            plat::MutexLock(&shared->m);
            shared->entered.fetch_add(1);
            plat::MutexUnlock(&shared->m);
            shared->ended.fetch_add(1);
        });
    }
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (int w = 0; w < kWaiters; ++w) {
        while ((shared->tids[w].load() == 0 || !bHostThreadSleeps(shared->tids[w].load()))
               && std::chrono::steady_clock::now() < giveUp) {
            std::this_thread::yield();
        }
        EXPECT_TRUE(bHostThreadSleeps(shared->tids[w].load())) << w;
    }
    EXPECT_EQ(shared->entered.load(), 0);
    plat::MutexUnlock(&shared->m);
    while (shared->ended.load() < kWaiters && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::yield();
    }
    const bool bAllEnded = shared->ended.load() == kWaiters;
    EXPECT_TRUE(bAllEnded) << "a thread asleep on the mutex was never woken";
    EXPECT_EQ(shared->entered.load(), shared->ended.load());
    for (std::thread& waiter : waiters) {
        if (bAllEnded) {
            waiter.join();
        } else {
            waiter.detach();
        }
    }
}

TEST(OsThread, RunsOnlyAfterResumeAndJoinsWithItsExitValue)
{
    std::atomic<int> runs{0};
    plat::SThread th{};
    ASSERT_TRUE(plat::bThreadCreate(
        &th,
        [](int argc, void* p) {
            static_cast<std::atomic<int>*>(p)->fetch_add(1);
            return argc * 7;
        },
        6, &runs, nullptr, 0x4000, 16, 4));
    plat::ThreadSetName(&th, "a thread name longer than fifteen bytes");
    EXPECT_STREQ(plat::pThreadGetName(&th), "a thread name longer than fifteen bytes");
    EXPECT_EQ(plat::nThreadGetPriority(&th), 16);
    EXPECT_EQ(plat::uiThreadGetAffinity(&th), 4u);
    EXPECT_EQ(plat::uiThreadGetStackSize(&th), 0x4000u);
    EXPECT_EQ(runs.load(), 0);
    plat::ThreadResume(&th);
    int exitValue = 0;
    EXPECT_TRUE(plat::bThreadJoin(&th, &exitValue));
    EXPECT_EQ(exitValue, 42);
    EXPECT_EQ(runs.load(), 1);
    EXPECT_TRUE(plat::bThreadIsTerminated(&th));
    EXPECT_FALSE(plat::bThreadJoin(&th, nullptr));
    plat::ThreadDestroy(&th);
}

TEST(OsThread, CancelBeforeResumeNeverRunsTheEntry)
{
    std::atomic<int> runs{0};
    plat::SThread th{};
    ASSERT_TRUE(plat::bThreadCreate(
        &th,
        [](int, void* p) {
            static_cast<std::atomic<int>*>(p)->fetch_add(1);
            return 1;
        },
        0, &runs, nullptr, 0, 16, 1));
    plat::ThreadCancel(&th);
    int exitValue = -1;
    EXPECT_TRUE(plat::bThreadJoin(&th, &exitValue));
    EXPECT_EQ(exitValue, 0);
    EXPECT_EQ(runs.load(), 0);
    plat::ThreadDestroy(&th);
}

TEST(OsThread, CancelEndsAnEventWaitOfTheCancelledThread)
{
    struct Ctx {
        plat::SEvent started;
        plat::SEvent never;
    } ctx{};
    plat::EventInit(&ctx.started, plat::EVENT_MODE_AUTO);
    plat::EventInit(&ctx.never, plat::EVENT_MODE_AUTO);
    plat::SThread th{};
    ASSERT_TRUE(plat::bThreadCreate(
        &th,
        [](int, void* p) {
            Ctx* c = static_cast<Ctx*>(p);
            plat::EventSignal(&c->started);
            plat::EventWait(&c->never);
            return plat::bThreadCancelRequested() ? 5 : 6;
        },
        0, &ctx, nullptr, 0, 16, 1));
    plat::ThreadResume(&th);
    plat::EventWait(&ctx.started);
    plat::ThreadCancel(&th);
    int exitValue = 0;
    EXPECT_TRUE(plat::bThreadJoin(&th, &exitValue));
    EXPECT_EQ(exitValue, 5);
    plat::ThreadDestroy(&th);
    plat::EventDestroy(&ctx.never);
    plat::EventDestroy(&ctx.started);
}

TEST(OsThread, CoreCountDefaultsToThree)
{
    EXPECT_EQ(plat::nGetCoreCount(), 3);
    plat::SetCoreCount(2);
    EXPECT_EQ(plat::nGetCoreCount(), 2);
    plat::SetCoreCount(3);
}

}  // namespace
