// The sndmgr music calls: each is written to the sound call log and handed to the sound manager's
// music operations; without a sound manager they do nothing and give their fixed values.
#include "sound/sound_call_log.h"
#include "sound/sound_manager.h"

int32_t sndmgrChangeBGM(eBGM_ID id, bool loop, int32_t fade)
{
    LogSoundCall("sndmgrChangeBGM", id, loop ? 1 : 0, fade);
    CSoundManager* sound = sndmgrGetSoundManager();
    // The old music stops over fade / 2; the new one starts at full volume.
    return sound != nullptr ? sound->ChangeBGM(id, loop ? 1 : 0, fade, 1) : -1;
}

bool sndmgrPlayBGM(eBGM_ID id, bool loop, int32_t fade)
{
    LogSoundCall("sndmgrPlayBGM", id, loop ? 1 : 0, fade);
    CSoundManager* sound = sndmgrGetSoundManager();
    return sound != nullptr && sound->PlayBGM(id, loop ? 1 : 0, fade);
}

int32_t sndmgrGetLastBGMID()
{
    CSoundManager* sound = sndmgrGetSoundManager();
    return sound != nullptr ? sound->GetLastBGMID() : -1;
}

bool sndmgrIsLastBGMLoop()
{
    CSoundManager* sound = sndmgrGetSoundManager();
    return sound != nullptr && sound->IsLoopBGM() != 0;
}

void sndmgrSetBgmStateId(int32_t state)
{
    LogSoundCall("sndmgrSetBgmStateId", state);
    if (CSoundManager* sound = sndmgrGetSoundManager()) {
        sound->SetBgmStateId(state);
    }
}

void sndmgrFadeOutBGM(int32_t fade)
{
    LogSoundCall("sndmgrFadeOutBGM", fade);
    if (CSoundManager* sound = sndmgrGetSoundManager()) {
        // A fade-out is never the immediate stop.
        sound->StopBGM(fade <= 0 ? 1 : fade);
    }
}

void sndmgrStopBGM()
{
    LogSoundCall("sndmgrStopBGM");
    if (CSoundManager* sound = sndmgrGetSoundManager()) {
        sound->StopBGM(0);
    }
}

bool sndmgrPauseBGM()
{
    CSoundManager* sound = sndmgrGetSoundManager();
    return sound != nullptr && sound->PauseBGM();
}

bool sndmgrResumeBGM()
{
    CSoundManager* sound = sndmgrGetSoundManager();
    return sound != nullptr && sound->ResumeBGM();
}

bool sndmgrIsPlayingBGM()
{
    CSoundManager* sound = sndmgrGetSoundManager();
    return sound != nullptr && sound->IsBGMPlaying();
}
