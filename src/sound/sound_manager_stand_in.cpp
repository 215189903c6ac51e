// Least bodies of the sound-effect entries: record each call in the stand-in journal.
#include "gamedata/stand_in_journal.h"
#include "sound/sound_manager.h"

int32_t sndmgrPlaySE(eSE_ID id, bool flag, eSE_CANCEL_TYPE type) {
    g_StandInJournal.Record("sndmgrPlaySE", id, flag ? 1 : 0, type);
    return 0;
}

void sndmgrStopSE(int32_t slot, int32_t fade) { g_StandInJournal.Record("sndmgrStopSE", slot, fade); }
