// Least form of the background music's volume: a plain value that records each setting.
#include "gamedata/stand_in_journal.h"
#include "sound/sound_manager.h"

namespace {

constinit int32_t s_nVolumeBGM = 100;

}  // namespace

int32_t sndmgrGetVolumeBGM() { return s_nVolumeBGM; }

void sndmgrSetVolumeBGM(int32_t volume) {
    g_StandInJournal.Record("sndmgrSetVolumeBGM", volume);
    s_nVolumeBGM = volume;
}
