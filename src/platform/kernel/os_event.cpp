// Kernel events over a POSIX mutex and condition variable, with a signal flag that a spinning waiter
// may take without the lock. Timed waits follow the platform clock: under the stepped clock a move of
// the clock that reaches a wait's deadline wakes it (they are listed while they wait), so a test or
// frame that advances the clock ends them.
#include "platform/kernel/os_event.h"

#include "platform/kernel/os_clock_watch.h"
#include "platform/kernel/os_thread_wait.h"
#include "platform/kernel/os_time.h"

#include <ctime>
#include <mutex>

namespace plat {

namespace {

// How long a timed wait under the stepped clock sleeps in real time at most between looks at the
// clock (a move of the clock wakes it at once; this only bounds a missed wake).
constexpr int64_t kSteppedPollNs = 2000000;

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

// Wakes the listed waits (those whose deadline has come by now, unless bAll). The event's lock is
// taken and given back before the wake: a wait that looked at the clock before the move is then
// asleep on the event and woken, one that looks after it sees the move. The wait is woken with the
// lock free, so that it need not sleep again on the lock; its event lives on while it stays listed.
void WakeWatchers(bool bAll, int64_t now)
{
    std::lock_guard<std::mutex> lock(g_watchLock);
    for (SClockWatch* watch = g_pWatches; watch != nullptr; watch = watch->pNext) {
        if (bAll || watch->deadline <= now) {
            pthread_mutex_lock(&watch->pEvent->lock);
            pthread_mutex_unlock(&watch->pEvent->lock);
            pthread_cond_broadcast(&watch->pEvent->cond);
        }
    }
}

void AddNanoseconds(timespec* ts, int64_t ns)
{
    int64_t total = static_cast<int64_t>(ts->tv_nsec) + ns;
    ts->tv_sec += static_cast<time_t>(total / 1000000000);
    ts->tv_nsec = static_cast<decltype(ts->tv_nsec)>(total % 1000000000);
}

}  // namespace

// An auto-reset event's signal is taken in one exchange, so that a waiter that looks without the lock
// and one that holds it never both take the same signal.
bool bEventTakeIfSignalled(SEvent* event)
{
    if (!event->bSignalled.load(std::memory_order_acquire)) {
        return false;
    }
    if (!event->bAutoReset) {
        return true;
    }
    bool bExpected = true;
    return event->bSignalled.compare_exchange_strong(bExpected, false, std::memory_order_acquire,
                                                     std::memory_order_relaxed);
}

void EventInit(SEvent* event, EEventMode mode, bool bSignalled)
{
    // The lock is held only for a look at the flag or a wake: a thread that finds it taken spins a
    // little before it sleeps, so that a waiter woken while the signaller still holds it does not
    // sleep again on the lock (and cost the signaller a second wake).
    pthread_mutexattr_t lockAttr;
    pthread_mutexattr_init(&lockAttr);
    pthread_mutexattr_settype(&lockAttr, PTHREAD_MUTEX_ADAPTIVE_NP);
    pthread_mutex_init(&event->lock, &lockAttr);
    pthread_mutexattr_destroy(&lockAttr);
    pthread_condattr_t attr;
    pthread_condattr_init(&attr);
    pthread_condattr_setclock(&attr, CLOCK_MONOTONIC);
    pthread_cond_init(&event->cond, &attr);
    pthread_condattr_destroy(&attr);
    event->bSignalled.store(bSignalled);
    event->bAutoReset = (mode == EVENT_MODE_AUTO);
    event->bInitialised = true;
}

namespace {

// An auto-reset event's signal wakes one waiter (the one that takes it), a manual one's all.
void WakeWaiters(SEvent* event)
{
    if (event->bAutoReset) {
        pthread_cond_signal(&event->cond);
    } else {
        pthread_cond_broadcast(&event->cond);
    }
}

}  // namespace

void EventSignal(SEvent* event)
{
    pthread_mutex_lock(&event->lock);
    event->bSignalled.store(true, std::memory_order_release);
    WakeWaiters(event);
    pthread_mutex_unlock(&event->lock);
}

void EventSignalOutsideLock(SEvent* event)
{
    // A waiter that looked at the flag under the lock before it was set is asleep on the condition by
    // the time the lock is taken here, so the wake after the lock still reaches it.
    pthread_mutex_lock(&event->lock);
    event->bSignalled.store(true, std::memory_order_release);
    pthread_mutex_unlock(&event->lock);
    WakeWaiters(event);
}

void EventReset(SEvent* event)
{
    pthread_mutex_lock(&event->lock);
    event->bSignalled.store(false, std::memory_order_relaxed);
    pthread_mutex_unlock(&event->lock);
}

void EventWait(SEvent* event)
{
    bThreadNoteWait(event);
    pthread_mutex_lock(&event->lock);
    while (!bEventTakeIfSignalled(event) && !bThreadNoteWait(event)) {
        pthread_cond_wait(&event->cond, &event->lock);
    }
    pthread_mutex_unlock(&event->lock);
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
    const int64_t deadline = OSGetTime() + (timeoutTicks > 0 ? timeoutTicks : 0);
    bThreadNoteWait(event);
    // Listed before the event's lock is taken, so that a move of the clock after the wait's first look
    // at it wakes the wait.
    SClockWatch watch{event, nullptr, deadline};
    AddWatch(&watch);
    pthread_mutex_lock(&event->lock);
    bool bGot = bEventTakeIfSignalled(event);
    while (!bGot && OSGetTime() < deadline && !bThreadNoteWait(event)) {
        timespec until;
        clock_gettime(CLOCK_MONOTONIC, &until);
        if (bSteppedClockActive()) {
            AddNanoseconds(&until, kSteppedPollNs);
        } else {
            AddNanoseconds(&until, (deadline - OSGetTime()) * 4000 / 243 + 1);
        }
        pthread_cond_timedwait(&event->cond, &event->lock, &until);
        bGot = bEventTakeIfSignalled(event);
    }
    pthread_mutex_unlock(&event->lock);
    RemoveWatch(&watch);
    bThreadNoteWait(nullptr);
    return bGot;
}

void EventDestroy(SEvent* event)
{
    if (event->bInitialised) {
        pthread_cond_destroy(&event->cond);
        pthread_mutex_destroy(&event->lock);
        event->bInitialised = false;
    }
}

}  // namespace plat
