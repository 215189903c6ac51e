// Kernel events: auto-reset (a wait takes the signal) or manual-reset (stays signalled until reset).
// A signal with no waiter is kept, so the next wait passes.
#pragma once
#include <atomic>
#include <cstdint>

namespace plat {

enum EEventMode { EVENT_MODE_MANUAL = 0, EVENT_MODE_AUTO = 1 };

// The event's state is one word, on which its waiters sleep: the signal (bit 0), the waiters asleep
// or about to sleep (the next eleven bits: up to 2,047 at once), and a count of the wakes that leave the signal as it is (the
// high bits: a move of the stepped clock, a cancel), so that every change wakes a waiter that looked
// before it.
struct SEvent {
    std::atomic<uint32_t> uiState;
    bool bAutoReset;
    bool bInitialised;
};

void EventInit(SEvent* event, EEventMode mode, bool bSignalled = false);
// Sets the signal, and wakes a waiter (auto-reset) or all (manual-reset) only when one sleeps: a
// signal with no sleeper costs no call to the host. The event is touched no more after the signal is
// set but by the host's wake, which a woken waiter that destroys the event does not disturb.
void EventSignal(SEvent* event);
// The same as EventSignal (the events have no lock to give back before the wake); kept for the
// callers that say that a woken waiter should run at once.
void EventSignalOutsideLock(SEvent* event);
void EventReset(SEvent* event);
// Waits until signalled. A thread cancelled while it waits returns without the signal.
void EventWait(SEvent* event);
// Takes the signal as a wait would when the event is signalled, without waiting; true when it took
// one. For a thread that spins on the event before it sleeps.
bool bEventTakeIfSignalled(SEvent* event);
// Whether the event holds its signal now, without taking it: a look for a thread that follows another
// pair's handshake from outside (a test's clock), never a wait.
bool bEventIsSignalled(const SEvent* event);
// Waits at most timeoutTicks (platform ticks, measured on the platform clock, stepped or real).
// True when the event was signalled, false when the time ran out.
bool bEventWaitTimeout(SEvent* event, int64_t timeoutTicks);
// Waits until the platform clock reaches deadline (platform ticks, stepped or real); one already
// passed only takes a signal that is set. For a waiter whose deadline follows a time it read before:
// a move of the clock after that read counts toward the wait, where a timeout measured from a second
// read of the clock would lose it.
bool bEventWaitUntil(SEvent* event, int64_t deadline);
void EventDestroy(SEvent* event);

}  // namespace plat
