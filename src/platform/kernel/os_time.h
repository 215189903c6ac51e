// Platform time: signed 64-bit ticks since 2000-01-01 00:00:00 at the bus clock divided by 4,
// calendar conversion and sleep. Tests can step the clock by hand instead of following real time.
#pragma once
#include <cstdint>

constexpr int32_t kBusClockSpeed = 243000000;
constexpr int64_t kTicksPerSecond = kBusClockSpeed / 4;  // 60,750,000

// Calendar time of the platform: months 0 to 11, weekday 0 = Sunday, day of the year from 0.
struct SOSCalendarTime {
    int32_t sec;
    int32_t min;
    int32_t hour;
    int32_t mday;
    int32_t mon;
    int32_t year;
    int32_t wday;
    int32_t yday;
    int32_t msec;
    int32_t usec;
};

// The system information block the engine reads its clock rate from.
struct SOSSystemInfo {
    int32_t busClockSpeed;
    int32_t coreClockSpeed;
};

int64_t OSGetTime();
const SOSSystemInfo* OSGetSystemInfo();
void OSTicksToCalendarTime(int64_t ticks, SOSCalendarTime* out);
int64_t OSCalendarTimeToTicks(const SOSCalendarTime* in);
void OSSleepTicks(int64_t ticks);

inline int64_t OSMillisecondsToTicks(int64_t ms) { return ms * (kTicksPerSecond / 1000); }
// Divides by the ticks of one millisecond, so present-day tick counts do not overflow.
inline int64_t OSTicksToMilliseconds(int64_t ticks) { return ticks / (kTicksPerSecond / 1000); }

// The system time in milliseconds (ticks x 1000 / (bus clock / 4), from the system information),
// cut to 32 bits: waits and animations compare only differences of it, which survive the wrap.
// Divides by the ticks of one millisecond, so present-day tick counts do not overflow the product.
inline uint32_t uiOSGetTimeMs32()
{
    const int64_t ticksPerMs = static_cast<int64_t>(OSGetSystemInfo()->busClockSpeed) / 4 / 1000;
    return static_cast<uint32_t>(OSGetTime() / ticksPerMs);
}

namespace plat {

// While the stepped clock runs, OSGetTime returns its value and OSSleepTicks advances it instead
// of sleeping. Safe from any thread.
void SteppedClockStart(int64_t startTicks);
// Until the clock is stopped, only the sleeps of the thread that started the stepped clock advance
// it: another thread's sleep lasts until the clock has passed its wake time, or at most its length
// in real time, and leaves the clock as it is (the program's frames then see the same times however
// often the host lets its other threads poll). The program sets it before it starts; tests whose
// workers' sleeps move the clock leave it unset.
void SteppedClockKeepToOwner();
void SteppedClockAdvance(int64_t ticks);
void SteppedClockStop();
// While driven, sleeps no longer advance the stepped clock: a sleeper waits until the clock has been
// advanced (SteppedClockAdvance) past its wake time, so threads that poll with sleeps keep the pace
// the test sets. Stopping the clock ends it.
void SteppedClockSetDriven(bool bDriven);
// Gives way inside a loop that waits for another thread. On the driven clock the caller waits,
// counted among the clock's waiters, until the clock moves or the test releases the yielders; else
// it yields its time slice.
void YieldInWait();
void SteppedClockReleaseYielders();
// Wakes a test waiting for the clock's waiters, to count again (a thread it paces has ended).
void SteppedClockNoteChange();
// The threads waiting on the driven clock: asleep until a wake time still to come, or yielding in a
// wait loop since the clock last moved or the yielders were last released.
uint32_t uiSteppedClockWaiters();
// Blocks until at least expected(context) threads wait on the driven clock (counted again whenever a
// thread starts waiting or SteppedClockNoteChange is called), or the clock is no longer driven. False
// only when the threads never settle, a fault the test reports instead of hanging. bOnlyPaced counts
// only the threads marked as paced (SteppedClockPaceThisThread): another thread that sleeps on the
// clock then never stands in for one expected.
bool bSteppedClockAwaitWaiters(uint32_t (*pfnExpected)(void*), void* context, bool bOnlyPaced = false);
// As bSteppedClockAwaitWaiters, but for the very threads that threads(context, ids) lists (by their
// ThreadCurrentId, at most kAwaitedThreadsMax; asked again at every look, as they end): it returns once
// each of them waits on the driven clock. No other thread, paced or not, stands in for one of them.
constexpr uint32_t kAwaitedThreadsMax = 8;
bool bSteppedClockAwaitThreads(uint32_t (*pfnThreads)(void* context, uint64_t* ids), void* context);
// Whether the thread of the id (ThreadCurrentId) waits on the driven clock now.
bool bSteppedClockThreadWaits(uint64_t thread);
bool bSteppedClockActive();
// Waits for another program (two consoles played by two processes of one host, each on its own
// stepped clock): while paced, a wait for the other program's answer also lasts its time in real
// time, so that a time limit on the stepped clock gives the other program at least that long however
// fast this program's frames run. Off by default; the program paces its scripted online runs.
void SetPeerWaitsPaced(bool bPaced);
// Called by a wait for the other program for each ms of its own time that passes without an answer:
// sleeps ms of real time while peer waits are paced and the stepped clock runs, else returns at once.
void PacePeerWait(uint32_t ms);
// A wait for the other program that looks again each frame: paces (PacePeerWait) the milliseconds of
// the own clock from the wait's previous look, lastMs (its start at the first), to nowMs, and makes
// nowMs the previous look. A frame may take more of the own clock than any fixed share (a battle frame
// of the stepped program takes a whole tick): pacing what passed keeps each wait no longer on the own
// clock than in real time. A clock that went back paces nothing.
void PacePeerWaitSince(uint32_t& lastMs, uint32_t nowMs);
// Whether only the clock's owner moves it (SteppedClockKeepToOwner).
bool bSteppedClockKeptToOwner();
// Whether only the test moves the stepped clock (SteppedClockSetDriven): a wait for another thread
// then gives way through YieldInWait, so that it counts among the clock's waiters.
bool bSteppedClockDriven();
// Pacing on the program's stepped clock (kept to its owner): threads marked as paced count among the
// clock's waiters while they sleep or yield in a wait loop. Once a pace hook is installed, the owner
// settles them before its sleeps move the clock, and at its frame steps: it lets them all look again
// and waits until expected(context) paced threads wait on the clock once more, however long that takes
// while they move on (a wait started, the progress word changed, processor time used). Only a fault
// keeps them from it: after kPaceHangMs of real time with no progress the owner goes on, with a debug
// line naming the paced threads it waited for. What those threads do between two of the owner's steps
// then does not hang on the host's load. The hooks are installed by the floors that make the threads.
constexpr int64_t kPaceHangMs = 120000;
void SteppedClockPaceThisThread(bool bPaced);
// Whether the calling thread is paced on the program's stepped clock now (kept to its owner, not
// driven by a test): the owner waits for it at each of its steps, so a wait of its own for an answer
// that comes at once may last until it is in.
bool bSteppedClockPacesThisThread();
// A paced thread whose event waits count as paced waits as well (the timed waits of os_event and its
// plain waits, while the clock is kept to its owner): asleep in one, it counts among the waiters of each
// round the owner lets the paced threads look in, as long as its event is not signalled and its
// deadline has not come (a plain wait has none). Off by default.
void SteppedClockPaceEventWaitsOfThisThread(bool bPaced);
// Whether the calling thread's event waits are to count as paced waits whenever the clock is kept to
// its owner (so that a plain wait begun before it was is looked at again when it is).
bool bSteppedClockPacesEventWaitsOfThisThread();
// progress(context), when given, is a word that changes whenever the paced threads' work moves on:
// a settle lets them look again until a round leaves it as it was. Each floor that makes paced threads
// installs a hook of its own (a few at once): the owner waits for as many paced threads as all of them
// expect together, and watches all their words. A hook whose expected function is installed already
// with the same context takes its slot again; a null expected function takes every hook out.
void SteppedClockSetPaceHook(uint32_t (*pfnExpected)(void*), void* context, uint32_t (*pfnProgress)(void*) = nullptr);
// The owner's frame step: the paced threads settled, the clock advanced by ticks, and the paced
// threads settled again on the new time.
void SteppedClockPacedAdvance(int64_t ticks);
// The owner lets the paced threads settle without moving the clock (after it changed what they look
// at: the sound rendered at a present, a request made to one of them). False, doing nothing, unless
// the caller is the owner pacing them.
bool bSteppedClockSettlePaced();
// For tests: the real time in milliseconds by which a settle tells a paced thread that makes no
// progress (null: the host's steady clock).
void SteppedClockSetPaceGuardClock(int64_t (*pfnNowMs)());
// That real time now: what every wait on another thread's progress measures its no-progress limit by.
int64_t nPaceGuardNowMs();

}  // namespace plat
