// Least bodies of the background-music entries: record each change, state and fade in the stand-in journal.
#include "gamedata/stand_in_journal.h"
#include "sound/sound_manager.h"

namespace {

constinit int32_t s_nLastBGM = -1;

}  // namespace

void sndmgrChangeBGM(eBGM_ID id, bool loop, int32_t fade) {
    g_StandInJournal.Record("sndmgrChangeBGM", id, loop ? 1 : 0, fade);
    s_nLastBGM = id;
}

int32_t sndmgrGetLastBGMID() { return s_nLastBGM; }

void sndmgrSetBgmStateId(int32_t state) { g_StandInJournal.Record("sndmgrSetBgmStateId", state); }

void sndmgrFadeOutBGM(int32_t fade) { g_StandInJournal.Record("sndmgrFadeOutBGM", fade); }

void sndmgrStopBGM() { g_StandInJournal.Record("sndmgrStopBGM"); }

