// The sndmgr calls of sound effects: each forwards to the sound manager when one exists and writes the
// sound call log.
#include "sound/sound_call_log.h"
#include "sound/sound_manager.h"

#include <cmath>

int32_t sndmgrPlaySE(eSE_ID id, bool flag, eSE_CANCEL_TYPE type)
{
    LogSoundCall("sndmgrPlaySE", id, flag ? 1 : 0, type);
    // Without a manager the call answers slot 0.
    CSoundManager* sound = pSNDMGR();
    return sound != nullptr ? sound->PlaySE(id, flag ? 1 : 0) : 0;
}

void sndmgrStopSE(int32_t slot, int32_t fade)
{
    LogSoundCall("sndmgrStopSE", slot, fade);
    if (CSoundManager* sound = pSNDMGR()) {
        sound->StopSE(slot, static_cast<unsigned>(fade));
    }
}

bool sndmgrIsPlayingSE(int32_t slot)
{
    LogSoundCall("sndmgrIsPlayingSE", slot);
    CSoundManager* sound = pSNDMGR();
    return sound != nullptr && sound->IsSEPlaying(slot);
}

void sndmgrStopAllSE(uint32_t fade)
{
    LogSoundCall("sndmgrStopAllSE", static_cast<int32_t>(fade));
    if (CSoundManager* sound = pSNDMGR()) {
        sound->StopAllSE(fade);
    }
}

void sndmgrStopAll3DSE(uint32_t fade)
{
    LogSoundCall("sndmgrStopAll3DSE", static_cast<int32_t>(fade));
    if (CSoundManager* sound = pSNDMGR()) {
        sound->StopAll3DSE(fade);
    }
}

void sndmgrStopAllVoiceSE(uint32_t fade)
{
    LogSoundCall("sndmgrStopAllVoiceSE", static_cast<int32_t>(fade));
    if (CSoundManager* sound = pSNDMGR()) {
        sound->StopAllVoiceSE(fade);
    }
}

void sndmgrSetListenableRadius(float radius)
{
    // Whole units for the log; a radius beyond 32 bits (or not a number) is logged at the limit (or 0).
    const float whole = radius == radius ? std::fmax(-2147483520.0f, std::fmin(radius, 2147483520.0f)) : 0.0f;
    LogSoundCall("sndmgrSetListenableRadius", static_cast<int32_t>(whole));
    if (CSoundManager* sound = pSNDMGR()) {
        sound->m_fListenableRadius = radius;
    }
}
