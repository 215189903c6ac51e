// The sound effects' playing state in its least form: nothing plays, so no effect is playing.
#include "gamedata/stand_in_journal.h"
#include "sound/sound_manager.h"

bool sndmgrIsPlayingSE(int32_t id)
{
    g_StandInJournal.Record("sndmgrIsPlayingSE", id);
    return false;
}
