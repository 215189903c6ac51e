// The reminiscence played at the end of a game cleared by unification.
#pragma once

namespace ovra {
class IMemoryAllocator;
}

// Plays the reminiscence of the game just cleared, working in heap. Least form until the event
// presentation is built: records the call ("ExecKaisou") and returns.
void ExecKaisou(ovra::IMemoryAllocator* heap);
