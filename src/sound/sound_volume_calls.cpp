// The sndmgr volume calls: the music's, the sound effects' and the voices' volumes of the player's
// settings, and one slot's volume; each is written to the sound call log and handed to the sound
// manager; without one they do nothing and give their fixed values.
#include "sound/sound_call_log.h"
#include "sound/sound_manager.h"

namespace {

// A lowered music volume moves over 300 ms, a raised (or equal) one over 1,000 ms.
constexpr unsigned kBgmVolumeDownFade = 300;
constexpr unsigned kBgmVolumeUpFade = 1000;

}  // namespace

int32_t sndmgrGetVolumeBGM()
{
    CSoundManager* sound = sndmgrGetSoundManager();
    return sound != nullptr ? sound->GetBGMVolume() : -10000;
}

bool sndmgrSetVolumeBGM(int32_t volume, uint32_t fade)
{
    LogSoundCall("sndmgrSetVolumeBGM", volume, static_cast<int32_t>(fade));
    CSoundManager* sound = sndmgrGetSoundManager();
    return sound != nullptr && sound->SetBGMVolume(volume, fade);
}

bool sndmgrSetVolumeBGM(int32_t volume)
{
    if (sndmgrGetSoundManager() == nullptr) {
        LogSoundCall("sndmgrSetVolumeBGM", volume);
        return false;
    }
    return sndmgrSetVolumeBGM(volume, sndmgrGetVolumeBGM() > volume ? kBgmVolumeDownFade : kBgmVolumeUpFade);
}

bool sndmgrSetVolumeSE(int32_t volume)
{
    LogSoundCall("sndmgrSetVolumeSE", volume);
    CSoundManager* sound = sndmgrGetSoundManager();
    return sound != nullptr && sound->SetSEVolume(volume);
}

bool sndmgrSetVolumeSE(int32_t slot, int32_t volume)
{
    LogSoundCall("sndmgrSetVolumeSE", slot, volume);
    CSoundManager* sound = sndmgrGetSoundManager();
    return sound != nullptr && sound->SetSEVolume(slot, volume);
}

int32_t sndmgrGetVolumeSE(int32_t slot)
{
    CSoundManager* sound = sndmgrGetSoundManager();
    return sound != nullptr ? sound->GetSEVolume(slot) : 0;
}

bool sndmgrSetVolumeVoiceSE(int32_t volume)
{
    LogSoundCall("sndmgrSetVolumeVoiceSE", volume);
    CSoundManager* sound = sndmgrGetSoundManager();
    return sound != nullptr && sound->SetVoiceSEVolume(volume);
}
