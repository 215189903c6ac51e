// The sleep of the music's worker threads (the streamed-audio engine's and player's). While the stepped
// clock runs, a worker follows the clock that the program's frames move and never moves it itself, so
// that a run on the stepped clock neither races its clock nor spins; tests of the workers' timing can
// have the workers drive the clock instead (each sleep moves it, as a plain sleep on the stepped clock
// does). On the program's stepped clock (kept to its owner) the workers are among the threads the
// clock's owner paces: their waits on their wake events count as paced waits, so that what they do
// between two of the owner's steps (a stop served, a player given back) does not hang on how soon the
// host runs them.
#pragma once
#include "platform/kernel/os_event.h"
#include "platform/kernel/os_paced_group.h"

#include <cstdint>

// Sleeps ticks; a signal of wake ends the sleep early (the signal is taken).
void SoundWorkerSleep(plat::SEvent* wake, int64_t ticks);
// Sleeps until the clock reaches deadline (ticks); a deadline taken from an earlier look at the clock
// keeps every move of the clock since that look.
void SoundWorkerSleepUntil(plat::SEvent* wake, int64_t deadline);
// Sleeps ms milliseconds of the system clock.
void SoundWorkerSleepMs(plat::SEvent* wake, uint32_t ms);
// Whether the workers' sleeps move the stepped clock (false: they follow it).
void SetSoundWorkersDriveClock(bool drive);
bool bSoundWorkersDriveClock();
// The music workers' paced group: a worker is expected just before it is started and is a member from
// its start to its end; each sleep notes a pass.
plat::CPacedThreadGroup& SoundWorkersPaced();
