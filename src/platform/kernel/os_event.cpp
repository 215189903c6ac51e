// Kernel events over one state word and the host's futex: the signal is set and taken by atomic
// changes of the word, a waiter sleeps on the word only after it has counted itself in it, and a
// signaller calls the host only when the word counts a sleeper. Timed waits follow the platform
// clock: under the stepped clock a move of the clock that reaches a wait's deadline wakes it (they are
// listed while they wait), so a test or frame that advances the clock ends them.
#include "platform/kernel/os_event.h"

#include "platform/kernel/os_clock_watch.h"
#include "platform/kernel/os_futex.h"
#include "platform/kernel/os_thread_wait.h"
#include "platform/kernel/os_time.h"

#include <climits>
#include <ctime>
#include <mutex>

namespace plat {

namespace {

// The state word's parts.
constexpr uint32_t kSignal = 1u;
constexpr uint32_t kSleeper = 1u << 1;
constexpr uint32_t kSleeperMask = 0xFFEu;
constexpr uint32_t kKick = 1u << 12;

// How long a timed wait under the stepped clock sleeps in real time at most between looks at the
// clock (a move of the clock wakes it at once; this only bounds a missed wake).
constexpr int64_t kSteppedPollNs = 2000000;
// The deadline of a wait that has none.
constexpr int64_t kNoDeadline = INT64_MAX;

// A timed wait on the stepped clock, listed while it waits (on the waiter's stack), with the time its
// wait ends at.
struct SClockWatch {
    SEvent* pEvent;
    SClockWatch* pNext;
    int64_t deadline;
};
// Never destroyed: a thread may still wait while the process exits.
std::mutex& g_watchLock = *new std::mutex;
SClockWatch* g_pWatches = nullptr;

void AddWatch(SClockWatch* watch)
{
    std::lock_guard<std::mutex> lock(g_watchLock);
    watch->pNext = g_pWatches;
    g_pWatches = watch;
}

void RemoveWatch(SClockWatch* watch)
{
    std::lock_guard<std::mutex> lock(g_watchLock);
    for (SClockWatch** link = &g_pWatches; *link != nullptr; link = &(*link)->pNext) {
        if (*link == watch) {
            *link = watch->pNext;
            return;
        }
    }
}

// Wakes the listed waits (those whose deadline has come by now, unless bAll); their events live on
// while they stay listed.
void WakeWatchers(bool bAll, int64_t now)
{
    std::lock_guard<std::mutex> lock(g_watchLock);
    for (SClockWatch* watch = g_pWatches; watch != nullptr; watch = watch->pNext) {
        if (bAll || watch->deadline <= now) {
            EventWakeWaiters(watch->pEvent);
        }
    }
}

// One wait: takes the signal, or sleeps once and returns false; the caller looks again.
// pfnStop(context), looked at once the waiter is counted in the word (so that a kick after the look
// wakes the sleep), ends the wait without a sleep; else it sets how long the sleep lasts at most
// (*pSleepNs, no bound when negative).
bool bTakeOrSleepOnce(SEvent* event, const int64_t* pSleepNs, bool (*pfnStop)(void*), void* context, bool* pbStopped)
{
    uint32_t state = event->uiState.load(std::memory_order_relaxed);
    for (;;) {
        if ((state & kSignal) != 0) {
            if (bEventTakeIfSignalled(event)) {
                return true;
            }
            state = event->uiState.load(std::memory_order_relaxed);
            continue;
        }
        // Acquiring: a kick counted before the waiter's own change makes what the kick is for (the
        // clock moved, the cancel) seen by the look after it.
        if (event->uiState.compare_exchange_weak(state, state + kSleeper, std::memory_order_acquire,
                                                 std::memory_order_relaxed)) {
            break;
        }
    }
    const uint32_t counted = state + kSleeper;
    *pbStopped = pfnStop(context);
    if (!*pbStopped) {
        FutexSleep(&event->uiState, counted, *pSleepNs);
    }
    event->uiState.fetch_sub(kSleeper, std::memory_order_relaxed);
    return false;
}

}  // namespace

void EventWakeWaiters(SEvent* event)
{
    // A waiter that counts itself in after the kick sees what the kick is for (it looks after it has
    // counted itself in); one counted in before is woken, or finds the word changed when it sleeps.
    if ((event->uiState.fetch_add(kKick, std::memory_order_release) & kSleeperMask) != 0) {
        FutexWake(&event->uiState, INT_MAX);
    }
}

// An auto-reset event's signal is taken in one exchange, so that two waiters never both take it.
bool bEventTakeIfSignalled(SEvent* event)
{
    uint32_t state = event->uiState.load(std::memory_order_acquire);
    while ((state & kSignal) != 0) {
        if (!event->bAutoReset) {
            return true;
        }
        if (event->uiState.compare_exchange_weak(state, state & ~kSignal, std::memory_order_acquire,
                                                 std::memory_order_acquire)) {
            return true;
        }
    }
    return false;
}

void EventInit(SEvent* event, EEventMode mode, bool bSignalled)
{
    event->uiState.store(bSignalled ? kSignal : 0u);
    event->bAutoReset = (mode == EVENT_MODE_AUTO);
    event->bInitialised = true;
}

void EventSignal(SEvent* event)
{
    // An auto-reset event's signal wakes one sleeper (the one that takes it), a manual one's all.
    const bool bAutoReset = event->bAutoReset;
    const uint32_t before = event->uiState.fetch_or(kSignal, std::memory_order_release);
    if ((before & kSignal) == 0 && (before & kSleeperMask) != 0) {
        FutexWake(&event->uiState, bAutoReset ? 1 : INT_MAX);
    }
}

void EventSignalOutsideLock(SEvent* event) { EventSignal(event); }

void EventReset(SEvent* event) { event->uiState.fetch_and(~kSignal, std::memory_order_relaxed); }

void EventWait(SEvent* event)
{
    if (bSteppedClockPacesEventWaitsOfThisThread()) {
        // Listed and looked at as a timed wait with no deadline, so that it counts among the clock's
        // paced waiters in every round the owner lets them look in (once the clock is kept to it).
        static_cast<void>(bEventWaitUntil(event, kNoDeadline));
        return;
    }
    bThreadNoteWait(event);
    constexpr int64_t kNoBound = -1;
    bool bStopped = false;
    while (!bTakeOrSleepOnce(event, &kNoBound, [](void* e) { return bThreadNoteWait(static_cast<SEvent*>(e)); }, event,
                             &bStopped)
           && !bStopped) {
    }
    bThreadNoteWait(nullptr);
}

void WakeSteppedClockWatchers() { WakeWatchers(true, 0); }

void WakeDueSteppedClockWatchers(int64_t now) { WakeWatchers(false, now); }

uint32_t uiSteppedClockWatchers()
{
    std::lock_guard<std::mutex> lock(g_watchLock);
    uint32_t count = 0;
    for (const SClockWatch* watch = g_pWatches; watch != nullptr; watch = watch->pNext) {
        ++count;
    }
    return count;
}

bool bEventWaitTimeout(SEvent* event, int64_t timeoutTicks)
{
    return bEventWaitUntil(event, OSGetTime() + (timeoutTicks > 0 ? timeoutTicks : 0));
}

bool bEventWaitUntil(SEvent* event, int64_t deadline)
{
    bThreadNoteWait(event);
    // Listed before the first look at the clock, so that a move of the clock after it wakes the wait.
    SClockWatch watch{event, nullptr, deadline};
    AddWatch(&watch);
    struct SLook {
        SEvent* pEvent;
        int64_t deadline;
        int64_t sleepNs;
        int32_t pacedSlot;
    } look{event, deadline, 0, -1};
    // The clock and the cancel are looked at once the waiter is counted in the word: a move of the
    // clock or a cancel after that wakes its sleep. A look that leaves a paced thread asleep counts it
    // among the clock's paced waiters.
    const auto pfnStop = [](void* context) {
        SLook* l = static_cast<SLook*>(context);
        const int64_t now = OSGetTime();
        if (now >= l->deadline || bThreadNoteWait(l->pEvent)) {
            return true;
        }
        l->pacedSlot = nSteppedClockPacedEventWaitLook(l->pacedSlot, l->deadline);
        if (bSteppedClockActive()) {
            l->sleepNs = kSteppedPollNs;
        } else {
            l->sleepNs = l->deadline == kNoDeadline ? -1 : (l->deadline - now) * 4000 / 243 + 1;
        }
        return false;
    };
    bool bGot = false;
    bool bStopped = false;
    while (!bGot && !bStopped) {
        bGot = bTakeOrSleepOnce(event, &look.sleepNs, pfnStop, &look, &bStopped);
    }
    SteppedClockPacedEventWaitEnd(look.pacedSlot);
    RemoveWatch(&watch);
    bThreadNoteWait(nullptr);
    return bGot;
}

void EventDestroy(SEvent* event) { event->bInitialised = false; }

}  // namespace plat
