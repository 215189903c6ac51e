// The music workers' sleep: a timed wait on the worker's wake event, which on the stepped clock lasts
// until the clock has passed the deadline; or, when the workers drive the clock, a plain sleep. And the
// workers' pacing on the program's stepped clock.
#include "sound/sound_worker_sleep.h"

#include "platform/kernel/os_time.h"

#include <atomic>

namespace {

std::atomic<bool> s_bDrive{false};

}  // namespace

void SoundWorkerSleep(plat::SEvent* wake, int64_t ticks)
{
    SoundWorkersPaced().NotePass();
    if (wake == nullptr || (s_bDrive.load() && plat::bSteppedClockActive())) {
        OSSleepTicks(ticks);
        return;
    }
    plat::bEventWaitTimeout(wake, ticks);
}

void SoundWorkerSleepUntil(plat::SEvent* wake, int64_t deadline)
{
    SoundWorkersPaced().NotePass();
    if (wake == nullptr || (s_bDrive.load() && plat::bSteppedClockActive())) {
        const int64_t left = deadline - OSGetTime();
        OSSleepTicks(left > 0 ? left : 0);
        return;
    }
    plat::bEventWaitUntil(wake, deadline);
}

void SoundWorkerSleepMs(plat::SEvent* wake, uint32_t ms)
{
    SoundWorkerSleep(wake, int64_t{kBusClockSpeed} / 4 * ms / 1000);
}

void SetSoundWorkersDriveClock(bool drive) { s_bDrive.store(drive); }

bool bSoundWorkersDriveClock() { return s_bDrive.load(); }

plat::CPacedThreadGroup& SoundWorkersPaced()
{
    static plat::CPacedThreadGroup s_group;
    return s_group;
}
