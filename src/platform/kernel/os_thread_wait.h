// Internal link between kernel waits and threads: a cancelled thread's event wait ends early.
#pragma once

namespace plat {

struct SEvent;

// Marks the calling thread as waiting on event (null clears it). Returns whether the calling
// thread has been cancelled.
bool bThreadNoteWait(SEvent* event);

}  // namespace plat
