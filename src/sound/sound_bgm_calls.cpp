// The sndmgr music calls: each is written to the sound call log and handed to the sound manager's
// music operations; without a sound manager they do nothing and give their fixed values.
#include "sound/sound_call_log.h"
#include "sound/sound_manager.h"

void sndmgrChangeBGM(eBGM_ID id, bool loop, int32_t fade)
{
    LogSoundCall("sndmgrChangeBGM", id, loop ? 1 : 0, fade);
    if (CSoundManager* sound = pSNDMGR()) {
        sound->ChangeBGM(id, loop ? 1 : 0, fade, 1);
    }
}

int32_t sndmgrGetLastBGMID()
{
    CSoundManager* sound = pSNDMGR();
    return sound != nullptr ? sound->GetLastBGMID() : -1;
}

void sndmgrSetBgmStateId(int32_t state)
{
    LogSoundCall("sndmgrSetBgmStateId", state);
    if (CSoundManager* sound = pSNDMGR()) {
        sound->SetBgmStateId(state);
    }
}

void sndmgrFadeOutBGM(int32_t fade)
{
    LogSoundCall("sndmgrFadeOutBGM", fade);
    if (CSoundManager* sound = pSNDMGR()) {
        // A fade-out is never the immediate stop.
        sound->StopBGM(fade <= 0 ? 1 : fade);
    }
}

void sndmgrStopBGM()
{
    LogSoundCall("sndmgrStopBGM");
    if (CSoundManager* sound = pSNDMGR()) {
        sound->StopBGM(0);
    }
}

bool sndmgrIsPlayingBGM()
{
    CSoundManager* sound = pSNDMGR();
    return sound != nullptr && sound->IsBGMPlaying();
}
