// The timed waits of kernel events on the stepped clock: a move of the clock wakes them, so that they
// need not poll it.
#pragma once

namespace plat {

// Wakes every event that a timed wait on the stepped clock waits on now. The clock calls it after it
// moved, with or without its own lock held: it takes only the watch list's lock and then each event's,
// and no timed wait holds its event's lock while it enters or leaves the list.
void WakeSteppedClockWatchers();

}  // namespace plat
