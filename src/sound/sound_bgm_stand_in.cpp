// Least body of the background-music entry and the sound manager object: records each change of
// music in the stand-in journal.
#include "gamedata/stand_in_journal.h"
#include "sound/sound_manager.h"

namespace {

constinit CSoundManager s_SoundManager;

}  // namespace

void sndmgrChangeBGM(eBGM_ID id, bool loop, int32_t fade) {
    g_StandInJournal.Record("sndmgrChangeBGM", id, loop ? 1 : 0, fade);
}

CSoundManager* pSNDMGR() { return &s_SoundManager; }
