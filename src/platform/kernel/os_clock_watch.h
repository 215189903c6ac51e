// The timed waits of kernel events on the stepped clock: a move of the clock wakes them, so that they
// need not poll it.
#pragma once
#include <cstdint>

namespace plat {

// Wakes every event that a timed wait on the stepped clock waits on now. The clock calls it after its
// state changed, with or without its own lock held: it takes only the watch list's lock.
void WakeSteppedClockWatchers();
// The same after the clock moved forward to now, for the waits whose deadline has come only: one whose
// deadline is still ahead would look at the clock and wait again.
void WakeDueSteppedClockWatchers(int64_t now);

// The timed waits listed now (each has taken its deadline), for tests that move the clock only once
// their waits are asleep.
uint32_t uiSteppedClockWatchers();

}  // namespace plat
