// Running one job of the save-and-load service to its end on the main thread, as the save wait
// window runs it, and judging it by the flag of its success; the same with a narration in the message
// window while it runs.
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

// The message window with a narration (message number) while a job runs; nothing when quiet. Closed
// again by Close or on leaving.
class CSaveJobNarration {
public:
    // The message window's style for these narrations, without an owner view.
    static constexpr uint32_t kStyle = 0x10001000;

    CSaveJobNarration(bool quiet, uint32_t message);
    ~CSaveJobNarration() { Close(); }
    CSaveJobNarration(const CSaveJobNarration&) = delete;
    CSaveJobNarration& operator=(const CSaveJobNarration&) = delete;
    void Close();

private:
    bool m_bOpen;
};

// Runs mode (no slot) on the save service to its end, as bRunSaveLoadJob, with message narrated
// while it runs (not when quiet); false at once, without a narration, when there is no service.
bool bRunNarratedSaveLoadJob(E_SAVELOAD_MODE mode, uint32_t message, E_SAVELOAD_FLAG success, bool quiet = false);
