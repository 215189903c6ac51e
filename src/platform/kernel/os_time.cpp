// Platform time over the host's real-time clock, or over a clock that tests step by hand.
#include "platform/kernel/os_time.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <cinttypes>
#include <cstdio>
#include <mutex>
#include <pthread.h>
#include <sched.h>
#include <thread>

#include "platform/kernel/os_clock_watch.h"
#include "platform/kernel/os_progress_wait.h"
#include "platform/kernel/os_report.h"
#include "platform/kernel/os_thread.h"

namespace {

// Seconds from 1970-01-01 to 2000-01-01.
constexpr int64_t kEpoch2000 = 946684800;
constexpr int64_t kTicksPerDay = kTicksPerSecond * 86400;

std::atomic<bool> g_bStepped{false};
std::atomic<int64_t> g_steppedTicks{0};
std::atomic<bool> g_bDriven{false};
// Set on the thread that started the stepped clock; while g_bOwnerOnly is set, only its sleeps move
// the clock.
thread_local bool t_bClockOwner = false;
std::atomic<bool> g_bOwnerOnly{false};
// Threads the owner's frame steps wait for (SteppedClockPaceThisThread), and the hook that says how
// many of them there are now.
thread_local bool t_bPaced = false;
// A paced thread whose event waits count as paced waits (SteppedClockPaceEventWaitsOfThisThread).
thread_local bool t_bPacedEvents = false;
// The pace hooks, one per floor that makes paced threads, under g_clockLock; how many are installed is
// also read without the lock.
struct SPaceHook {
    uint32_t (*pfnExpected)(void*);
    uint32_t (*pfnProgress)(void*);
    void* pContext;
};
constexpr int kPaceHookSlots = 8;
SPaceHook g_paceHooks[kPaceHookSlots] = {};
std::atomic<int32_t> g_nPaceHooks{0};

// The threads waiting on the driven clock, under g_clockLock: asleep until a wake time, or yielding
// in a wait loop until the clock next moves or the test releases the yielders (a new round). A paced
// thread's wait names its entry among the paced threads. A paced event wait names its event, and is
// parked while it counts in every round without looking again (until a signal takes it out).
struct SWaiter {
    bool bUsed;
    bool bYield;
    int64_t wake;
    uint64_t round;
    bool bPaced;
    int32_t pacedSlot;
    bool bParked;
    plat::SEvent* pEvent;
    uint64_t thread;  // the waiting thread (ThreadCurrentId)
};
constexpr int kWaiterSlots = 64;
// The paced threads, under g_clockLock: the name the host gave each (what a settle that gives up
// reports of those that did not come to their wait), its processor-time clock and the waits it started
// (what the owner sees of its progress while it waits for it).
struct SPacedThread {
    bool bUsed;
    char name[16];
    clockid_t cpuClock;
    bool bCpuClock;
    uint32_t waits;
};
constexpr int kPacedSlots = 32;
// Never destroyed: a thread that frees itself may still note a change of its state while the
// process exits.
std::mutex& g_clockLock = *new std::mutex;
std::condition_variable& g_clockCond = *new std::condition_variable;
// Where the counters of the waiters (the owner settling its paced threads, a test awaiting the driven
// clock's waiters) wait: a thread that starts to wait wakes only them, not every other sleeper, whose
// wait ends on what the clock does, never on how many wait beside it.
std::condition_variable& g_waitersCond = *new std::condition_variable;
SWaiter g_waiters[kWaiterSlots];
SPacedThread g_paced[kPacedSlots];
// The calling thread's entry among the paced threads (-1: none), given back when the thread ends.
struct SPacedEntry {
    int32_t slot = -1;
    ~SPacedEntry();
};
thread_local SPacedEntry t_pacedEntry;
// The real time, in milliseconds, by which the owner tells a paced thread that makes no progress from
// one that is slow (a test may install its own).
int64_t nSteadyNowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
std::atomic<int64_t (*)()> g_pfnGuardNowMs{&nSteadyNowMs};
uint64_t g_round = 0;      // the yielders' round, under g_clockLock
bool g_bSettling = false;  // the owner waits for the paced threads to settle, under g_clockLock
uint32_t g_overflow = 0;   // waiters beyond the slots (counted, not listed)

bool bDrivenNow() { return g_bDriven.load() && g_bStepped.load(); }

// A change of the clock or of its state (time, round, settling, driven, stepped): every sleeper and
// every counter of the waiters looks again.
void NotifyClockChange()
{
    g_clockCond.notify_all();
    g_waitersCond.notify_all();
    plat::WakeSteppedClockWatchers();
}

// The clock moved forward: as a change, but of the timed event waits only those whose time has come
// are woken.
void NotifyClockMoved()
{
    g_clockCond.notify_all();
    g_waitersCond.notify_all();
    plat::WakeDueSteppedClockWatchers(g_steppedTicks.load());
}

// A new round of the owner's, or its settle's end: as a change, but the event waits parked among the
// paced waiters sleep on (nothing they look at changed).
void NotifyNewRound()
{
    g_clockCond.notify_all();
    g_waitersCond.notify_all();
    plat::WakeUnparkedSteppedClockWatchers();
}

SWaiter* pTakeWaiterSlot(int64_t wake, bool bYield)
{
    for (SWaiter& w : g_waiters) {
        if (!w.bUsed) {
            w = SWaiter{true, bYield, wake, g_round, t_bPaced, t_bPaced ? t_pacedEntry.slot : -1, false, nullptr,
                        plat::ThreadCurrentId()};
            if (t_bPaced && t_pacedEntry.slot >= 0) {
                ++g_paced[t_pacedEntry.slot].waits;
            }
            return &w;
        }
    }
    ++g_overflow;
    return nullptr;
}

void ReleaseWaiterSlot(SWaiter* waiter)
{
    if (waiter != nullptr) {
        waiter->bUsed = false;
    } else {
        --g_overflow;
    }
}

// Which waiters a count takes: all of them, only the paced threads, or only the paced threads that
// started their wait in this round (since the owner last let them look).
enum class EWaiters { All, Paced, PacedThisRound };

// Whether a waiter counts in the round now: it started its wait in it, or it is parked.
bool bInThisRoundLocked(const SWaiter& w) { return w.round == g_round || w.bParked; }

// The waiters that are still waiting: sleepers whose wake time has not come, yielders of this round
// (the overflow counts among all of them only: the paced threads are few).
bool bStillWaitingLocked(const SWaiter& w, int64_t now)
{
    return w.bUsed && (w.bYield ? w.round == g_round && w.wake == now : w.wake > now);
}

uint32_t uiWaitingLocked(EWaiters which = EWaiters::All)
{
    const int64_t now = g_steppedTicks.load();
    uint32_t count = which == EWaiters::All ? g_overflow : 0;
    for (const SWaiter& w : g_waiters) {
        const bool bTaken = which == EWaiters::All || (w.bPaced && (which == EWaiters::Paced || bInThisRoundLocked(w)));
        count += bTaken && bStillWaitingLocked(w, now) ? 1 : 0;
    }
    return count;
}

// Whether the thread of the id is one of the waiters still waiting.
bool bThreadWaitingLocked(uint64_t thread)
{
    const int64_t now = g_steppedTicks.load();
    for (const SWaiter& w : g_waiters) {
        if (w.thread == thread && bStillWaitingLocked(w, now)) {
            return true;
        }
    }
    return false;
}

// On the owner-kept clock, a paced thread's wait is listed among the waiters.
bool bPacedWaitNow() { return t_bPaced && g_bOwnerOnly.load() && g_bStepped.load() && !g_bDriven.load(); }

// A wait on the owner-kept clock until done() holds, or at most realTime of real time. A paced thread
// does not give up while the owner waits for the paced threads to settle: woken by real time then, it
// would look at what the others are still doing.
template <typename Done>
void WaitOnOwnersClock(std::unique_lock<std::mutex>& lock, std::chrono::nanoseconds realTime, Done done)
{
    const auto until = std::chrono::steady_clock::now() + realTime;
    while (!done()) {
        if (t_bPaced && g_bSettling) {
            g_clockCond.wait(lock);
        } else if (g_clockCond.wait_until(lock, until) == std::cv_status::timeout && !(t_bPaced && g_bSettling)) {
            return;
        }
    }
}

// Enters the calling thread among the paced threads, under g_clockLock (once; a thread beyond the
// slots is paced all the same, only not named).
void EnterPacedLocked()
{
    if (t_pacedEntry.slot >= 0) {
        return;
    }
    for (int32_t k = 0; k < kPacedSlots; ++k) {
        SPacedThread& entry = g_paced[k];
        if (!entry.bUsed) {
            entry = SPacedThread{};
            entry.bUsed = true;
            if (pthread_getname_np(pthread_self(), entry.name, sizeof(entry.name)) != 0) {
                entry.name[0] = '\0';
            }
            entry.bCpuClock = plat::bThisThreadProcessorClock(&entry.cpuClock);
            t_pacedEntry.slot = k;
            return;
        }
    }
}

SPacedEntry::~SPacedEntry()
{
    if (slot >= 0) {
        std::lock_guard<std::mutex> lock(g_clockLock);
        g_paced[slot].bUsed = false;
        slot = -1;
    }
}

// The paced threads the hooks expect now, all together.
uint32_t uiPaceExpectedLocked()
{
    uint32_t expected = 0;
    for (const SPaceHook& hook : g_paceHooks) {
        expected += hook.pfnExpected != nullptr ? hook.pfnExpected(hook.pContext) : 0;
    }
    return expected;
}

// A paced thread has started a wait: a settling owner is woken once as many wait in this round as it
// waits for (it looks again every 200 us in any case), anyone else who counts the waiters at once.
void NotifyPacedWaiterLocked()
{
    if (!g_bSettling || uiWaitingLocked(EWaiters::PacedThisRound) >= uiPaceExpectedLocked()) {
        g_waitersCond.notify_all();
    }
}

// The hooks' progress words mixed into one (0 with none that gives one).
uint32_t uiPaceHookProgressLocked()
{
    uint32_t word = 0;
    for (const SPaceHook& hook : g_paceHooks) {
        if (hook.pfnExpected != nullptr && hook.pfnProgress != nullptr) {
            word = (word ^ hook.pfnProgress(hook.pContext)) * 16777619u;
        }
    }
    return word;
}

// Whether the paced thread of entry k waits on the clock in this round.
bool bPacedWaitingThisRoundLocked(int32_t k)
{
    for (const SWaiter& w : g_waiters) {
        if (w.bUsed && w.bPaced && w.pacedSlot == k && bInThisRoundLocked(w)) {
            return true;
        }
    }
    return false;
}

// A word that changes whenever a paced thread moves on: the hooks' progress words, how many the owner
// expects, and the waits started and processor time used by the paced threads not yet waiting in this
// round (one that waits may still look at its event now and then).
uint64_t uiPacedProgressLocked()
{
    plat::CProgressWord word;
    word.Mix(uiPaceHookProgressLocked());
    word.Mix(uiPaceExpectedLocked());
    for (int32_t k = 0; k < kPacedSlots; ++k) {
        const SPacedThread& entry = g_paced[k];
        if (!entry.bUsed || bPacedWaitingThisRoundLocked(k)) {
            continue;
        }
        word.Mix(entry.waits);
        if (entry.bCpuClock) {
            word.MixProcessorTime(entry.cpuClock);
        }
    }
    return word.uiValue();
}

// The names of the paced threads that have not come to their wait in this round.
void PacedNotWaitingLocked(char* out, size_t size)
{
    out[0] = '\0';
    size_t used = 0;
    for (int32_t k = 0; k < kPacedSlots; ++k) {
        if (!g_paced[k].bUsed) {
            continue;
        }
        if (bPacedWaitingThisRoundLocked(k)) {
            continue;
        }
        const char* name = g_paced[k].name[0] != '\0' ? g_paced[k].name : "(unnamed)";
        const int n = std::snprintf(out + used, size - used, "%s%s", used == 0 ? "" : ", ", name);
        if (n < 0 || static_cast<size_t>(n) >= size - used) {
            break;
        }
        used += static_cast<size_t>(n);
    }
    if (used == 0) {
        std::snprintf(out, size, "none named");
    }
}

// Gives back the entry (if any) of an event wait on event, under g_clockLock; the event's parked mark
// is cleared with the last wait parked on it.
void FreeEventWaitSlotLocked(int32_t slot, plat::SEvent* event)
{
    if (slot < 0) {
        return;
    }
    SWaiter& w = g_waiters[slot];
    const bool bWasParked = w.bParked;
    w.bUsed = false;
    w.bParked = false;
    if (!bWasParked) {
        return;
    }
    for (const SWaiter& other : g_waiters) {
        if (other.bUsed && other.bParked && other.pEvent == event) {
            return;
        }
    }
    plat::EventClearParked(event);
}

// Called by the owner of the owner-kept clock with a pace hook installed: lets every paced thread
// look again (a new round wakes them) and waits until as many as the hooks expect wait on the clock
// in that round, at least twice (so that one that waits for another paced thread sees what that one
// did) and then until a round changes nothing the progress hooks see (at most kMaxSettleRounds). A
// paced thread may take long to come to its wait on a loaded host (opening a movie, say): the owner
// waits as long as any of them moves on. Only a fault keeps them from it (a paced thread that waits
// for the owner): after kPaceHangMs with no progress the owner goes on, with a debug line naming the
// threads it waited for. False when the owner does not pace (no hook, not the owner, or the clock not
// kept to it).
bool bSettlePacedLocked(std::unique_lock<std::mutex>& lock)
{
    if (g_nPaceHooks.load() == 0 || !t_bClockOwner || !g_bOwnerOnly.load() || !g_bStepped.load() || g_bDriven.load()) {
        return false;
    }
    if (uiPaceExpectedLocked() == 0) {
        return true;
    }
    g_bSettling = true;
    const auto settled = [] {
        // The paced threads may give up their waits by real time again.
        g_bSettling = false;
        NotifyNewRound();
        return true;
    };
    constexpr int kMaxSettleRounds = 16;
    uint32_t seen = uiPaceHookProgressLocked();
    for (int pass = 0; pass < kMaxSettleRounds; ++pass) {
        if (pass >= 2) {
            const uint32_t now = uiPaceHookProgressLocked();
            if (now == seen) {
                break;
            }
            seen = now;
        }
        ++g_round;
        NotifyNewRound();
        // Looked at again when a thread starts waiting, and every 200 us (a thread that ends lowers the
        // count expected without waiting).
        int64_t stalledMs = 0;
        if (!plat::bWaitWhileItMovesOn(
                lock, g_waitersCond, std::chrono::microseconds(200), plat::kPaceHangMs,
                [] { return uiWaitingLocked(EWaiters::PacedThisRound) >= uiPaceExpectedLocked(); },
                &uiPacedProgressLocked, &stalledMs)) {
            const uint32_t waiting = uiWaitingLocked(EWaiters::PacedThisRound);
            char names[160];
            PacedNotWaitingLocked(names, sizeof(names));
            settled();
            lock.unlock();
            OSReport("[clock] the paced threads did not settle: %u of %u waiting, no progress in %" PRId64 " ms (waited for: %s)\n",
                     waiting, uiPaceExpectedLocked(), stalledMs, names);
            lock.lock();
            return true;
        }
    }
    return settled();
}

const SOSSystemInfo g_systemInfo = {kBusClockSpeed, kBusClockSpeed * 5};

// Days since 1970-01-01 of a proleptic Gregorian date (month 1..12).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d)
{
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int64_t* year, int32_t* month, int32_t* day)
{
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const int64_t m = mp + (mp < 10 ? 3 : -9);
    *year = yoe + era * 400 + (m <= 2);
    *month = static_cast<int32_t>(m);
    *day = static_cast<int32_t>(d);
}

int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

int64_t OSGetTime()
{
    if (g_bStepped.load()) {
        return g_steppedTicks.load();
    }
    timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    return (static_cast<int64_t>(ts.tv_sec) - kEpoch2000) * kTicksPerSecond +
           static_cast<int64_t>(ts.tv_nsec) * 243 / 4000;
}

const SOSSystemInfo* OSGetSystemInfo() { return &g_systemInfo; }

void OSTicksToCalendarTime(int64_t ticks, SOSCalendarTime* out)
{
    const int64_t days = FloorDiv(ticks, kTicksPerDay);
    int64_t rest = ticks - days * kTicksPerDay;
    const int64_t secOfDay = rest / kTicksPerSecond;
    rest -= secOfDay * kTicksPerSecond;
    const int64_t usecTotal = rest * 1000000 / kTicksPerSecond;

    const int64_t unixDays = days + kEpoch2000 / 86400;
    // The date's fields of the day converted last on this thread: times come in runs of one day
    // (a folder's files, a log's stamps), and the date is most of the conversion's work.
    struct SDateFields {
        int64_t llDays;
        int32_t nYear, nMon, nMday, nWday, nYday;
    };
    thread_local SDateFields t_lastDate = {INT64_MIN, 0, 0, 0, 0, 0};
    if (t_lastDate.llDays != unixDays) {
        int64_t year = 0;
        int32_t month = 0;
        int32_t day = 0;
        CivilFromDays(unixDays, &year, &month, &day);
        t_lastDate = {unixDays,
                      static_cast<int32_t>(year),
                      month - 1,
                      day,
                      static_cast<int32_t>(((unixDays % 7) + 7 + 4) % 7),  // 1970-01-01 was a Thursday
                      static_cast<int32_t>(unixDays - DaysFromCivil(year, 1, 1))};
    }

    out->sec = static_cast<int32_t>(secOfDay % 60);
    out->min = static_cast<int32_t>(secOfDay / 60 % 60);
    out->hour = static_cast<int32_t>(secOfDay / 3600);
    out->mday = t_lastDate.nMday;
    out->mon = t_lastDate.nMon;
    out->year = t_lastDate.nYear;
    out->wday = t_lastDate.nWday;
    out->yday = t_lastDate.nYday;
    out->msec = static_cast<int32_t>(usecTotal / 1000);
    out->usec = static_cast<int32_t>(usecTotal % 1000);
}

int64_t OSCalendarTimeToTicks(const SOSCalendarTime* in)
{
    // Months outside 0..11 carry into the year, as a calendar normalisation would.
    int64_t year = in->year + FloorDiv(in->mon, 12);
    const int64_t month = in->mon - FloorDiv(in->mon, 12) * 12 + 1;
    const int64_t days = DaysFromCivil(year, month, 1) + (in->mday - 1) - kEpoch2000 / 86400;
    const int64_t seconds = days * 86400 + int64_t{in->hour} * 3600 + int64_t{in->min} * 60 + in->sec;
    return seconds * kTicksPerSecond + (int64_t{in->msec} * 1000 + in->usec) * kTicksPerSecond / 1000000;
}

void OSSleepTicks(int64_t ticks)
{
    if (ticks <= 0) {
        return;
    }
    if (g_bStepped.load()) {
        if (g_bDriven.load()) {
            // Only the test moves the clock: the sleeper waits until it has reached its wake time.
            std::unique_lock<std::mutex> lock(g_clockLock);
            const int64_t wake = g_steppedTicks.load() + ticks;
            SWaiter* me = pTakeWaiterSlot(wake, false);
            g_waitersCond.notify_all();
            g_clockCond.wait(lock, [wake] { return !bDrivenNow() || g_steppedTicks.load() >= wake; });
            ReleaseWaiterSlot(me);
            return;
        }
        if (g_bOwnerOnly.load() && !t_bClockOwner) {
            // Only the thread that started the clock moves it, so that the time it reads each frame
            // does not hang on how often the host lets other threads poll. Another thread sleeps until
            // the clock has passed its wake time, or at most as long in real time as it asked; a paced
            // thread also until the owner lets the paced threads look again.
            std::unique_lock<std::mutex> lock(g_clockLock);
            const int64_t wake = g_steppedTicks.load() + ticks;
            const uint64_t round = g_round;
            SWaiter* me = t_bPaced ? pTakeWaiterSlot(wake, false) : nullptr;
            if (me != nullptr) {
                NotifyPacedWaiterLocked();
            }
            WaitOnOwnersClock(lock, std::chrono::nanoseconds(ticks * 4000 / 243), [wake, round] {
                return !g_bStepped.load() || g_bDriven.load() || g_steppedTicks.load() >= wake
                       || (t_bPaced && g_round != round);
            });
            if (me != nullptr) {
                ReleaseWaiterSlot(me);
            }
            return;
        }
        // The time passes at once; the host thread still gives way, so threads that poll with short
        // sleeps do not starve the one they wait for. The owner of the owner-kept clock first lets the
        // paced threads settle: what they do before the clock moves does not hang on the host's load.
        if (g_bOwnerOnly.load() && g_nPaceHooks.load() != 0) {
            std::unique_lock<std::mutex> lock(g_clockLock);
            if (bSettlePacedLocked(lock)) {
                g_steppedTicks.fetch_add(ticks);
                NotifyClockMoved();
                return;
            }
        }
        g_steppedTicks.fetch_add(ticks);
        plat::WakeDueSteppedClockWatchers(g_steppedTicks.load());
        sched_yield();
        return;
    }
    const int64_t ns = ticks * 4000 / 243;
    timespec ts{};
    ts.tv_sec = static_cast<time_t>(ns / 1000000000);
    ts.tv_nsec = static_cast<decltype(ts.tv_nsec)>(ns % 1000000000);
    while (nanosleep(&ts, &ts) != 0) {
    }
}

namespace plat {

void SteppedClockStart(int64_t startTicks)
{
    std::lock_guard<std::mutex> lock(g_clockLock);
    g_steppedTicks.store(startTicks);
    g_bStepped.store(true);
    t_bClockOwner = true;
    NotifyClockChange();
}

void SteppedClockAdvance(int64_t ticks)
{
    std::lock_guard<std::mutex> lock(g_clockLock);
    g_steppedTicks.fetch_add(ticks);
    NotifyClockMoved();
}

void SteppedClockKeepToOwner()
{
    std::lock_guard<std::mutex> lock(g_clockLock);
    g_bOwnerOnly.store(true);
    NotifyClockChange();
}

void SteppedClockStop()
{
    std::lock_guard<std::mutex> lock(g_clockLock);
    g_bStepped.store(false);
    g_bDriven.store(false);
    g_bOwnerOnly.store(false);
    NotifyClockChange();
}

void SteppedClockSetDriven(bool bDriven)
{
    std::lock_guard<std::mutex> lock(g_clockLock);
    g_bDriven.store(bDriven);
    NotifyClockChange();
}

void YieldInWait()
{
    if (bPacedWaitNow()) {
        // A paced thread's wait on the owner's clock: until the clock moves or the owner releases the
        // yielders, or a millisecond of real time (the owner may not be pacing).
        std::unique_lock<std::mutex> lock(g_clockLock);
        const int64_t now = g_steppedTicks.load();
        const uint64_t round = g_round;
        SWaiter* me = pTakeWaiterSlot(now, true);
        NotifyPacedWaiterLocked();
        WaitOnOwnersClock(lock, std::chrono::milliseconds(1), [now, round] {
            return !g_bStepped.load() || g_bDriven.load() || g_steppedTicks.load() != now || g_round != round;
        });
        ReleaseWaiterSlot(me);
        return;
    }
    if (!bDrivenNow()) {
        sched_yield();
        return;
    }
    std::unique_lock<std::mutex> lock(g_clockLock);
    const int64_t now = g_steppedTicks.load();
    const uint64_t round = g_round;
    SWaiter* me = pTakeWaiterSlot(now, true);
    g_waitersCond.notify_all();
    g_clockCond.wait(lock, [now, round] { return !bDrivenNow() || g_steppedTicks.load() != now || g_round != round; });
    ReleaseWaiterSlot(me);
}

void SteppedClockReleaseYielders()
{
    std::lock_guard<std::mutex> lock(g_clockLock);
    ++g_round;
    NotifyClockChange();
}

void SteppedClockNoteChange()
{
    std::lock_guard<std::mutex> lock(g_clockLock);
    NotifyClockChange();
}

uint32_t uiSteppedClockWaiters()
{
    std::lock_guard<std::mutex> lock(g_clockLock);
    return uiWaitingLocked();
}

// A test's wait until settled() holds or the clock is no longer driven, looked at again whenever a
// thread starts waiting. Only a fault keeps threads from settling: after a minute the test is told,
// not hung. What settled() looks at may change without a thread starting to wait (a word another
// thread set): it is looked at again every millisecond as well.
template <typename Settled>
bool bAwaitDrivenWaiters(Settled settled)
{
    constexpr auto kGiveUp = std::chrono::seconds(60);
    constexpr auto kLookAgain = std::chrono::milliseconds(1);
    const auto giveUp = std::chrono::steady_clock::now() + kGiveUp;
    std::unique_lock<std::mutex> lock(g_clockLock);
    while (!g_waitersCond.wait_for(lock, kLookAgain, [&settled] { return !bDrivenNow() || settled(); })) {
        if (std::chrono::steady_clock::now() >= giveUp) {
            return false;
        }
    }
    return true;
}

bool bSteppedClockAwaitWaiters(uint32_t (*pfnExpected)(void*), void* context, bool bOnlyPaced)
{
    return bAwaitDrivenWaiters([pfnExpected, context, bOnlyPaced] {
        return uiWaitingLocked(bOnlyPaced ? EWaiters::Paced : EWaiters::All) >= pfnExpected(context);
    });
}

bool bSteppedClockAwaitThreads(uint32_t (*pfnThreads)(void*, uint64_t*), void* context)
{
    return bAwaitDrivenWaiters([pfnThreads, context] {
        uint64_t threads[kAwaitedThreadsMax] = {};
        const uint32_t count = pfnThreads(context, threads);
        for (uint32_t k = 0; k < count && k < kAwaitedThreadsMax; ++k) {
            if (!bThreadWaitingLocked(threads[k])) {
                return false;
            }
        }
        return true;
    });
}

bool bSteppedClockThreadWaits(uint64_t thread)
{
    std::lock_guard<std::mutex> lock(g_clockLock);
    return bThreadWaitingLocked(thread);
}

void SteppedClockPaceThisThread(bool bPaced)
{
    t_bPaced = bPaced;
    std::lock_guard<std::mutex> lock(g_clockLock);
    if (bPaced) {
        EnterPacedLocked();
    } else if (t_pacedEntry.slot >= 0) {
        g_paced[t_pacedEntry.slot].bUsed = false;
        t_pacedEntry.slot = -1;
    }
}

bool bSteppedClockPacesThisThread() { return bPacedWaitNow(); }

void SteppedClockPaceEventWaitsOfThisThread(bool bPaced) { t_bPacedEvents = bPaced; }

bool bSteppedClockPacesEventWaitsOfThisThread() { return t_bPacedEvents; }

int32_t nSteppedClockPacedEventWaitLook(int32_t slot, int64_t deadline, SEvent* event, uint32_t* pSeen, bool* pbParked)
{
    std::lock_guard<std::mutex> lock(g_clockLock);
    *pbParked = false;
    if (!t_bPacedEvents || !bPacedWaitNow()) {
        FreeEventWaitSlotLocked(slot, event);
        return -1;
    }
    if (slot < 0) {
        // A wait beyond the slots is not counted (the paced threads are few).
        for (int32_t k = 0; k < kWaiterSlots && slot < 0; ++k) {
            slot = g_waiters[k].bUsed ? -1 : k;
        }
        if (slot < 0) {
            return -1;
        }
    }
    SWaiter& w = g_waiters[slot];
    if (w.bUsed && w.pEvent == event && w.bParked && w.wake == deadline) {
        *pbParked = true;
        return slot;  // parked already: counted in every round
    }
    // Counted in this round, and parked unless its event was signalled or kicked since the waiter
    // counted itself in: then the waiter looks again at once, and counts only once it has.
    w = SWaiter{true, false, deadline, g_round, true, t_pacedEntry.slot, false, event, plat::ThreadCurrentId()};
    if (t_pacedEntry.slot >= 0) {
        ++g_paced[t_pacedEntry.slot].waits;
    }
    w.bParked = bEventMarkParked(event, pSeen);
    if (!w.bParked) {
        w.round = g_round - 1;
        return slot;
    }
    NotifyPacedWaiterLocked();
    *pbParked = true;
    return slot;
}

void SteppedClockPacedEventWaitEnd(int32_t slot, SEvent* event)
{
    if (slot >= 0) {
        std::lock_guard<std::mutex> lock(g_clockLock);
        FreeEventWaitSlotLocked(slot, event);
    }
}

void SteppedClockTakeOutPacedEventWaits(SEvent* event)
{
    std::lock_guard<std::mutex> lock(g_clockLock);
    // A wait found parked on the event is still in it (it gives its entry back under this lock), so the
    // event lives on while its mark is cleared; the wait counts again once it has looked again.
    bool bFound = false;
    for (SWaiter& w : g_waiters) {
        if (w.bUsed && w.bParked && w.pEvent == event) {
            w.bParked = false;
            w.round = g_round - 1;
            bFound = true;
        }
    }
    if (bFound) {
        EventClearParked(event);
    }
}

void SteppedClockSetPaceGuardClock(int64_t (*pfnNowMs)()) { g_pfnGuardNowMs.store(pfnNowMs != nullptr ? pfnNowMs : &nSteadyNowMs); }

int64_t nPaceGuardNowMs() { return g_pfnGuardNowMs.load()(); }

void SteppedClockSetPaceHook(uint32_t (*pfnExpected)(void*), void* context, uint32_t (*pfnProgress)(void*))
{
    std::lock_guard<std::mutex> lock(g_clockLock);
    if (pfnExpected == nullptr) {
        for (SPaceHook& hook : g_paceHooks) {
            hook = SPaceHook{};
        }
    } else {
        // The hook's own slot, else the first free one.
        SPaceHook* slot = nullptr;
        for (SPaceHook& hook : g_paceHooks) {
            if (hook.pfnExpected == pfnExpected && hook.pContext == context) {
                slot = &hook;
                break;
            }
            slot = slot == nullptr && hook.pfnExpected == nullptr ? &hook : slot;
        }
        if (slot != nullptr) {
            *slot = SPaceHook{pfnExpected, pfnProgress, context};
        } else {
            OSReport("[clock] no room for another pace hook\n");
        }
    }
    int32_t installed = 0;
    for (const SPaceHook& hook : g_paceHooks) {
        installed += hook.pfnExpected != nullptr ? 1 : 0;
    }
    g_nPaceHooks.store(installed);
    NotifyClockChange();
}

void SteppedClockPacedAdvance(int64_t ticks)
{
    std::unique_lock<std::mutex> lock(g_clockLock);
    bSettlePacedLocked(lock);
    g_steppedTicks.fetch_add(ticks);
    NotifyClockMoved();
    bSettlePacedLocked(lock);
}

bool bSteppedClockSettlePaced()
{
    std::unique_lock<std::mutex> lock(g_clockLock);
    return bSettlePacedLocked(lock);
}

bool bSteppedClockActive() { return g_bStepped.load(); }

namespace {
std::atomic<bool> g_bPeerWaitsPaced{false};
}  // namespace

void SetPeerWaitsPaced(bool bPaced) { g_bPeerWaitsPaced.store(bPaced); }

void PacePeerWait(uint32_t ms)
{
    if (g_bPeerWaitsPaced.load() && g_bStepped.load()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    }
}
void PacePeerWaitSince(uint32_t& lastMs, uint32_t nowMs)
{
    const auto passed = static_cast<int32_t>(nowMs - lastMs);
    lastMs = nowMs;
    if (passed > 0) {
        PacePeerWait(static_cast<uint32_t>(passed));
    }
}

bool bSteppedClockKeptToOwner() { return g_bStepped.load() && g_bOwnerOnly.load(); }

bool bSteppedClockDriven() { return bDrivenNow(); }

}  // namespace plat
