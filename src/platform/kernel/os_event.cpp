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
// A paced wait on the event counts among the stepped clock's waiters without being woken at each of
// the owner's rounds: a signal takes it out again (under the clock's lock) before the signal's wake.
constexpr uint32_t kParked = 1u << 12;
constexpr uint32_t kKick = 1u << 13;

// How long a timed wait under the stepped clock sleeps in real time at most between looks at the
// clock (a move of the clock wakes it at once; this only bounds a missed wake).
constexpr int64_t kSteppedPollNs = 2000000;
// The deadline of a wait that has none.
constexpr int64_t kNoDeadline = INT64_MAX;

// A timed wait on the stepped clock, listed while it waits (on the waiter's stack), with the time its
// wait ends at, and whether it is parked among the clock's paced waiters (a new round of the owner's
// then leaves it asleep).
struct SClockWatch {
    SEvent* pEvent;
    SClockWatch* pNext;
    int64_t deadline;
    std::atomic<bool> bParked{false};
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

// Which listed waits a wake reaches: all, those whose deadline has come, or all but the parked ones.
enum class EWatches { All, Due, Unparked };

// Wakes the listed waits that which takes (due: by now); their events live on while they stay listed.
void WakeWatchers(EWatches which, int64_t now)
{
    std::lock_guard<std::mutex> lock(g_watchLock);
    for (SClockWatch* watch = g_pWatches; watch != nullptr; watch = watch->pNext) {
        const bool bTaken = which == EWatches::All || (which == EWatches::Due ? watch->deadline <= now : !watch->bParked.load());
        if (bTaken) {
            EventWakeWaiters(watch->pEvent);
        }
    }
}

// One wait: takes the signal, or sleeps once and returns false; the caller looks again.
// pfnStop(context, word), looked at once the waiter is counted in the word (so that a kick after the
// look wakes the sleep), ends the wait without a sleep; else it sets how long the sleep lasts at most
// (*pSleepNs, no bound when negative). The word is the event's state the sleep expects; the look may
// change it only as the state changed (a mark of its own).
bool bTakeOrSleepOnce(SEvent* event, const int64_t* pSleepNs, bool (*pfnStop)(void*, uint32_t*), void* context,
                      bool* pbStopped)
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
    uint32_t counted = state + kSleeper;
    *pbStopped = pfnStop(context, &counted);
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

bool bEventIsSignalled(const SEvent* event) { return (event->uiState.load(std::memory_order_acquire) & kSignal) != 0; }

void EventInit(SEvent* event, EEventMode mode, bool bSignalled)
{
    event->uiState.store(bSignalled ? kSignal : 0u);
    event->bAutoReset = (mode == EVENT_MODE_AUTO);
    event->bInitialised = true;
}

bool bEventMarkParked(SEvent* event, uint32_t* pSeen)
{
    // Only while the word holds the signal and the kicks the waiter last saw (other waiters may have
    // counted themselves in or out): a signal or a kick since then is one the waiter must look at first,
    // and the word it sleeps on stays the one it saw, so that its sleep ends at once. Marked, it sleeps
    // on the word as marked.
    constexpr uint32_t kLooked = ~(kSleeperMask | kParked);
    uint32_t state = event->uiState.load(std::memory_order_acquire);
    while (((state ^ *pSeen) & kLooked) == 0) {
        if (event->uiState.compare_exchange_weak(state, state | kParked, std::memory_order_acq_rel,
                                                 std::memory_order_acquire)) {
            *pSeen = state | kParked;
            return true;
        }
    }
    return false;
}

void EventClearParked(SEvent* event) { event->uiState.fetch_and(~kParked, std::memory_order_relaxed); }

void EventTakeOutParked(SEvent* event)
{
    if ((event->uiState.load(std::memory_order_acquire) & kParked) != 0) {
        SteppedClockTakeOutPacedEventWaits(event);
    }
}

void EventSignal(SEvent* event)
{
    // An auto-reset event's signal wakes one sleeper (the one that takes it), a manual one's all. A
    // waiter parked among the stepped clock's paced waiters is taken out first, so that the clock's
    // owner waits for it to run.
    const bool bAutoReset = event->bAutoReset;
    const uint32_t before = event->uiState.fetch_or(kSignal, std::memory_order_acq_rel);
    if ((before & kParked) != 0) {
        SteppedClockTakeOutPacedEventWaits(event);
    }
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
    while (!bTakeOrSleepOnce(event, &kNoBound,
                             [](void* e, uint32_t*) { return bThreadNoteWait(static_cast<SEvent*>(e)); }, event,
                             &bStopped)
           && !bStopped) {
    }
    bThreadNoteWait(nullptr);
}

void WakeSteppedClockWatchers() { WakeWatchers(EWatches::All, 0); }

void WakeDueSteppedClockWatchers(int64_t now) { WakeWatchers(EWatches::Due, now); }

void WakeUnparkedSteppedClockWatchers() { WakeWatchers(EWatches::Unparked, 0); }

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
        SClockWatch* pWatch;
        int64_t deadline;
        int64_t sleepNs;
        int32_t pacedSlot;
    } look{event, &watch, deadline, 0, -1};
    // The clock and the cancel are looked at once the waiter is counted in the word: a move of the
    // clock or a cancel after that wakes its sleep. A look that leaves a paced thread asleep counts it
    // among the clock's paced waiters, parked there when nothing changed its event since it counted
    // itself in.
    const auto pfnStop = [](void* context, uint32_t* pCounted) {
        SLook* l = static_cast<SLook*>(context);
        const int64_t now = OSGetTime();
        if (now >= l->deadline || bThreadNoteWait(l->pEvent)) {
            return true;
        }
        bool bParked = false;
        l->pacedSlot = nSteppedClockPacedEventWaitLook(l->pacedSlot, l->deadline, l->pEvent, pCounted, &bParked);
        l->pWatch->bParked.store(bParked);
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
    SteppedClockPacedEventWaitEnd(look.pacedSlot, event);
    RemoveWatch(&watch);
    bThreadNoteWait(nullptr);
    return bGot;
}

void EventDestroy(SEvent* event) { event->bInitialised = false; }

}  // namespace plat
