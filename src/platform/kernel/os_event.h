// Kernel events: auto-reset (a wait takes the signal) or manual-reset (stays signalled until reset).
// A signal with no waiter is kept, so the next wait passes.
#pragma once
#include <atomic>
#include <cstdint>
#include <pthread.h>

namespace plat {

enum EEventMode { EVENT_MODE_MANUAL = 0, EVENT_MODE_AUTO = 1 };

struct SEvent {
    pthread_mutex_t lock;
    pthread_cond_t cond;
    // Changed under the lock; read without it by a waiter that looks before it sleeps.
    std::atomic<bool> bSignalled;
    bool bAutoReset;
    bool bInitialised;
};

void EventInit(SEvent* event, EEventMode mode, bool bSignalled = false);
void EventSignal(SEvent* event);
// Signals as EventSignal does, but wakes the waiters after the event's lock is given back: a waiter
// woken on the signaller's processor may run at once, and would otherwise find the lock still held,
// sleep on it and cost the signaller a second wake and two more switches. Only for an event that
// outlives its waits (no woken waiter destroys it): the wake touches the event after the lock is free.
void EventSignalOutsideLock(SEvent* event);
void EventReset(SEvent* event);
// Waits until signalled. A thread cancelled while it waits returns without the signal.
void EventWait(SEvent* event);
// Takes the signal as a wait would when the event is signalled, without waiting and without the
// event's lock; true when it took one. For a thread that spins on the event before it sleeps.
bool bEventTakeIfSignalled(SEvent* event);
// Waits at most timeoutTicks (platform ticks, measured on the platform clock, stepped or real).
// True when the event was signalled, false when the time ran out.
bool bEventWaitTimeout(SEvent* event, int64_t timeoutTicks);
void EventDestroy(SEvent* event);

}  // namespace plat
