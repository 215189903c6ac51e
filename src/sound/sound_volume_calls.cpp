// The sndmgr volume calls: the player's music, sound-effect and voice volumes, kept here and handed to
// the sound manager's slots (the music's until the music manager plays: kept only).
#include "sound/sound_call_log.h"
#include "sound/sound_manager.h"

namespace {

constinit int32_t s_nVolumeBGM = 100;
constinit int32_t s_nVolumeSE = 100;
constinit int32_t s_nVolumeVoiceSE = 100;

}  // namespace

int32_t sndmgrGetVolumeBGM() { return s_nVolumeBGM; }

void sndmgrSetVolumeBGM(int32_t volume)
{
    LogSoundCall("sndmgrSetVolumeBGM", volume);
    s_nVolumeBGM = volume;
}

void sndmgrSetVolumeBGM(int32_t volume, int32_t second)
{
    LogSoundCall("sndmgrSetVolumeBGM", volume, second);
    s_nVolumeBGM = volume;
}

void sndmgrSetVolumeSE(int32_t volume)
{
    LogSoundCall("sndmgrSetVolumeSE", volume);
    s_nVolumeSE = volume;
    if (CSoundManager* sound = pSNDMGR()) {
        sound->SetSEVolume(volume);
    }
}

void sndmgrSetVolumeVoiceSE(int32_t volume)
{
    LogSoundCall("sndmgrSetVolumeVoiceSE", volume);
    s_nVolumeVoiceSE = volume;
    if (CSoundManager* sound = pSNDMGR()) {
        sound->SetVoiceSEVolume(volume);
    }
}

int32_t sndmgrGetVolumeSE() { return s_nVolumeSE; }

int32_t sndmgrGetVolumeVoiceSE() { return s_nVolumeVoiceSE; }
