// Internal link between kernel waits and threads: a cancelled thread's event wait ends early.
#pragma once

namespace plat {

struct SEvent;

// Marks the calling thread as waiting on event (null clears it). Returns whether the calling
// thread has been cancelled.
bool bThreadNoteWait(SEvent* event);
// Wakes every thread asleep on the event without changing its signal: each looks again at what
// ends its wait (a cancel, the stepped clock).
void EventWakeWaiters(SEvent* event);

}  // namespace plat
