// Least form of the volumes: plain values that record each setting.
#include "gamedata/stand_in_journal.h"
#include "sound/sound_manager.h"

namespace {

// Keeps three volumes in plain variables, each starting at 100; setters note the call in
// g_StandInJournal and then store the value, and getters return what was last stored. No range is
// checked.
constinit int32_t s_nVolumeBGM = 100;
constinit int32_t s_nVolumeSE = 100;
constinit int32_t s_nVolumeVoiceSE = 100;

}  // namespace

int32_t sndmgrGetVolumeBGM() { return s_nVolumeBGM; }

void sndmgrSetVolumeBGM(int32_t volume) {
    g_StandInJournal.Record("sndmgrSetVolumeBGM", volume);
    s_nVolumeBGM = volume;
}

// The second value goes only into the journal; the volume changes at once, as with one argument.
void sndmgrSetVolumeBGM(int32_t volume, int32_t second) {
    g_StandInJournal.Record("sndmgrSetVolumeBGM", volume, second);
    s_nVolumeBGM = volume;
}

void sndmgrSetVolumeSE(int32_t volume) {
    g_StandInJournal.Record("sndmgrSetVolumeSE", volume);
    s_nVolumeSE = volume;
}

void sndmgrSetVolumeVoiceSE(int32_t volume) {
    g_StandInJournal.Record("sndmgrSetVolumeVoiceSE", volume);
    s_nVolumeVoiceSE = volume;
}

int32_t sndmgrGetVolumeSE() { return s_nVolumeSE; }

int32_t sndmgrGetVolumeVoiceSE() { return s_nVolumeVoiceSE; }
