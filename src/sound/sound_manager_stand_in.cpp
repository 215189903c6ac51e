// Least body of the sound-effect entry: records each call in the stand-in journal.
#include "gamedata/stand_in_journal.h"
#include "sound/sound_manager.h"

void sndmgrPlaySE(eSE_ID id, bool flag, eSE_CANCEL_TYPE type) {
    g_StandInJournal.Record("sndmgrPlaySE", id, flag ? 1 : 0, type);
}
