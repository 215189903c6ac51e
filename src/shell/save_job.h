// Running one job of the save-and-load service to its end on the main thread, as the save wait
// window runs it, and judging it by the flag of its success.
#pragma once

#include <cstdint>

#include "shell/save_load.h"

// Starts mode (for slot; -1 for the modes without one), polls Update(1), which pumps one frame a poll,
// until the job is no longer busy, reads success (SLFLAG_WRITTEN for a write, SLFLAG_READ for a read)
// and releases the job. False for a job that ended without its success flag (failed at its start or
// later, or its bytes refused), for a start the service refuses because another job is in hand (that
// job is left alone), and when the service is ended while the frames are pumped.
// onPoll (when given) runs after each poll with context, as a waiting window's per-frame step.
using SaveJobPollHook = void (*)(void* context);
bool bRunSaveLoadJob(CSaveLoad& service, E_SAVELOAD_MODE mode, int32_t slot, E_SAVELOAD_FLAG success,
                     SaveJobPollHook onPoll = nullptr, void* context = nullptr);
