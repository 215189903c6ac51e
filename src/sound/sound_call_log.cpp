// The sound call log over the program's stand-in journal.
#include "sound/sound_call_log.h"

#include "gamedata/stand_in_journal.h"

void LogSoundCall(const char* name, int32_t a0, int32_t a1, int32_t a2, int32_t a3)
{
    g_StandInJournal.Record(name, a0, a1, a2, a3);
}
