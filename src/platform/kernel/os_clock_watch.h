// The timed waits of kernel events on the stepped clock: a move of the clock wakes them, so that they
// need not poll it; and the paced waits parked among the clock's waiters.
#pragma once
#include <cstdint>

namespace plat {

struct SEvent;

// Wakes every event that a timed wait on the stepped clock waits on now. The clock calls it after its
// state changed, with or without its own lock held: it takes only the watch list's lock.
void WakeSteppedClockWatchers();
// The same after the clock moved forward to now, for the waits whose deadline has come only: one whose
// deadline is still ahead would look at the clock and wait again.
void WakeDueSteppedClockWatchers(int64_t now);
// The same at a new round of the owner's, for the waits not parked among its paced waiters: a parked
// wait has nothing new to look at (its event is not signalled, its deadline still ahead, the clock
// where it was) and counts in the round asleep.
void WakeUnparkedSteppedClockWatchers();

// Called by a paced thread's event wait after each look that leaves it asleep (its event not signalled,
// its deadline, INT64_MAX for none, still to come), once it has counted itself in the event's word
// (*pSeen, the word its sleep expects): the wait counts in the round now, with slot the entry it holds
// (-1 at first). Unless the word changed since (a signal, a kick), the wait is parked: it counts in
// every later round as well, without looking again, until its deadline comes or a signal or cancel
// takes it out (*pSeen then holds the event's parked mark). The entry it holds from now on (-1 when
// its waits do not count now), and whether it is parked.
int32_t nSteppedClockPacedEventWaitLook(int32_t slot, int64_t deadline, SEvent* event, uint32_t* pSeen, bool* pbParked);
// The event wait on event ended: the entry (if any) given back.
void SteppedClockPacedEventWaitEnd(int32_t slot, SEvent* event);
// The event was signalled, or its waiter cancelled: the waits parked on it no longer count, until
// their waiters have looked again. Takes the clock's lock.
void SteppedClockTakeOutPacedEventWaits(SEvent* event);

// The event's mark of parked waits, under the clock's lock: set only while its word is still *pSeen
// (which then takes the mark as well), false else; and cleared, once no wait is parked on it.
bool bEventMarkParked(SEvent* event, uint32_t* pSeen);
void EventClearParked(SEvent* event);
// A cancel of the event's waiter (after the kick that wakes it): the waits parked on it taken out.
void EventTakeOutParked(SEvent* event);

// The timed waits listed now (each has taken its deadline), for tests that move the clock only once
// their waits are asleep.
uint32_t uiSteppedClockWatchers();

}  // namespace plat
