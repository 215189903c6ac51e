// Least body of the background-music entry: records each change of music in the stand-in journal.
#include "gamedata/stand_in_journal.h"
#include "sound/sound_manager.h"

void sndmgrChangeBGM(eBGM_ID id, bool loop, int32_t fade) {
    g_StandInJournal.Record("sndmgrChangeBGM", id, loop ? 1 : 0, fade);
}
