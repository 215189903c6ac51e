// The sndmgr calls of sound effects: each forwards to the sound manager when one exists and writes the
// sound call log.
#include "sound/sound_call_log.h"
#include "sound/sound_manager.h"

int32_t sndmgrPlaySE(eSE_ID id, bool flag, eSE_CANCEL_TYPE type)
{
    LogSoundCall("sndmgrPlaySE", id, flag ? 1 : 0, type);
    CSoundManager* sound = pSNDMGR();
    return sound != nullptr ? sound->PlaySE(id, flag ? 1 : 0) : -1;
}

void sndmgrStopSE(int32_t slot, int32_t fade)
{
    LogSoundCall("sndmgrStopSE", slot, fade);
    if (CSoundManager* sound = pSNDMGR()) {
        sound->StopSE(slot, static_cast<unsigned>(fade));
    }
}

void sndmgrStopAllSE(uint32_t fade)
{
    LogSoundCall("sndmgrStopAllSE", static_cast<int32_t>(fade));
    if (CSoundManager* sound = pSNDMGR()) {
        sound->StopAllSE(fade);
    }
}

void sndmgrStopAllVoiceSE(uint32_t fade)
{
    LogSoundCall("sndmgrStopAllVoiceSE", static_cast<int32_t>(fade));
    if (CSoundManager* sound = pSNDMGR()) {
        sound->StopAllVoiceSE(fade);
    }
}
