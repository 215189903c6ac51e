// The online layer's entry points for the shell: its start at start-up and its step in every frame.
#pragma once

#include <cstdint>

namespace ovra {
class CSafeMemoryAllocator;
}

// Starts the online layer (the allocator is not used). Least form until the online layer exists:
// records the call ("Online_Init") and marks the layer started; false, leaving it stopped, when the
// start fails (a failure scripted in the stand-in journal). A second call while started answers
// true without starting anything again.
bool Online_Init(ovra::CSafeMemoryAllocator* heap);
// Stops the online layer (recorded: "Online_Term"); nothing when it is not started.
void Online_Term();
// Whether the online layer is started.
bool isOnlineInitialized();
// One frame of the online layer: recorded ("Online_Update"); while the layer is started the frame is
// counted as one poll. Answers 0.
int32_t Online_Update();
// The polls counted since the layer was last started; none once it is stopped.
uint32_t uiGetOnlinePollCount();
