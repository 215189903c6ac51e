// The per-frame callback list: functions the frame pump runs once a frame, in the order added, until
// they ask to be removed.
#pragma once

#include <cstdint>

// A per-frame callback: true to stay in the list, false to be removed after this run.
using QuorFrameCallback = bool (*)(void* context);

// Starts the list empty.
void InitCallbackManager();
// Runs every listed callback once, in the order added; a callback added during the run waits for the
// next frame. Nothing before InitCallbackManager or after TermCallbackManager.
void UpdateCallbackManager();
// Empties the list and ends it.
void TermCallbackManager();

// Adds a callback; false when the list is not started, full, or the pair is listed already.
bool bAddFrameCallback(QuorFrameCallback callback, void* context);
// Removes a listed pair; false when it is not listed.
bool bRemoveFrameCallback(QuorFrameCallback callback, void* context);
// Callbacks listed.
uint32_t uiGetFrameCallbackCount();
