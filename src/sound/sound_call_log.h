// The sound call log: every sndmgr call and the manager's life calls write one line (the call's name
// and up to four numbers: id, slot, kind...) that tests and the journal's readers see; the sound
// itself plays through the manager.
#pragma once
#include <cstdint>

void LogSoundCall(const char* name, int32_t a0 = 0, int32_t a1 = 0, int32_t a2 = 0, int32_t a3 = 0);
