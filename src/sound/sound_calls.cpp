// The sndmgr calls of sound effects, voices by id and slot, voice loading and positional sound: each
// forwards to the sound manager when one exists (and writes the sound call log); without one each does
// nothing and gives its fixed result.
#include "sound/sound_call_log.h"
#include "sound/sound_manager.h"

#include <cmath>

namespace {

// The manager's truth answers as 0 or 1; false without a manager.
template <class F>
bool bAsk(F&& ask)
{
    // The manager is fetched anew for each call, so one made or discarded between two calls is
    // noticed. The null test comes first, so ask never runs on a missing manager.
    CSoundManager* sound = sndmgrGetSoundManager();
    return sound != nullptr && ask(*sound);
}

// The counterpart of bAsk for calls without an answer. The lambda runs before Tell returns, which
// is why callers may capture their parameters by reference.
template <class F>
void Tell(F&& tell)
{
    if (CSoundManager* sound = sndmgrGetSoundManager()) {
        tell(*sound);
    }
}

// The limit is the largest float below 2^31. 2147483647 itself would round up to 2^31 as a float,
// and casting that to int32_t is undefined. v == v fails only for not-a-number. So 12.7 gives 12,
// 1e12 gives 2147483520.
int32_t nWhole(float v)
{
    // A value beyond 32 bits (or not a number) is logged at the limit (or 0).
    return static_cast<int32_t>(v == v ? std::fmax(-2147483520.0f, std::fmin(v, 2147483520.0f)) : 0.0f);
}

}  // namespace

CSoundManager* sndmgrGetSoundManager() { return pSNDMGR(); }

CBgmManager* sndmgrGetBgmManager()
{
    CSoundManager* sound = sndmgrGetSoundManager();
    return sound != nullptr ? &sound->GetBgmManager() : nullptr;
}

// The unsigned cast lets one comparison test both ends: 5 passes, 6 fails, and -1 becomes
// 4294967295 and fails.
bool IsSystemSE(eSE_ID id) { return static_cast<uint32_t>(id) <= 5u; }

bool sndmgrCancelPlaySE(eSE_ID, bool) { return false; }

int32_t sndmgrPlaySE(eSE_ID id, bool flag, eSE_CANCEL_TYPE type)
{
    // Logged before the manager is looked up, so the line is written even when there is no manager
    // and 0 comes back.
    LogSoundCall("sndmgrPlaySE", id, flag ? 1 : 0, type);
    CSoundManager* sound = sndmgrGetSoundManager();
    return sound != nullptr ? sound->PlaySE(id, flag ? 1 : 0) : 0;
}

int32_t sndmgrPlaySE(eSE_ID id, float x, float y, float z, bool flag, eSE_CANCEL_TYPE type)
{
    // The line carries the same three numbers as the plain play; the position is not in it.
    LogSoundCall("sndmgrPlaySE3D", id, flag ? 1 : 0, type);
    CSoundManager* sound = sndmgrGetSoundManager();
    if (sound == nullptr) {
        return 0;
    }
    // Cancel type 1 and the system sounds of type 3 play; any other asks, and is never cancelled.
    if (!(type == 1 || (type == 3 && IsSystemSE(id)))) {
        // The answer is dropped because sndmgrCancelPlaySE gives false for any id, so the play
        // below goes ahead on this path too.
        sndmgrCancelPlaySE(id, true);
    }
    // The manager settles range and slot: a place beyond the hearing radius gives -1, and an id
    // whose record is 2-D ends in the plain play.
    return sound->PlaySE(id, x, y, z, flag ? 1 : 0);
}

bool sndmgrReadPlaySE(int32_t slot, eSE_ID id, bool flag, uint32_t a, uint32_t b)
{
    // The second play word is logged: the event scripts hand their loops' fade-in on in it.
    LogSoundCall("sndmgrReadPlaySE", slot, id, flag ? 1 : 0, static_cast<int32_t>(b));
    return bAsk([&](CSoundManager& s) {
        // The order of the && saves loads. If the slot holds 12 and 12 is asked for, ReadSE is
        // skipped; if 13 is asked for, it is loaded first, and a failed load ends the call before
        // anything plays.
        if (s.GetSE(slot) != id && !s.ReadSE(slot, id)) {
            return false;
        }
        // The manager gets b unsigned; only the log casts it, so a value from 2^31 on shows as
        // negative there.
        return s.PlaySE(slot, flag ? 1 : 0, a, b);
    });
}

bool sndmgrPlay3DSE(int32_t slot, eSE_ID id, float x, float y, float z, bool, uint32_t)
{
    // The position is not logged, and the last two parameters are unnamed and have no effect.
    LogSoundCall("sndmgrPlay3DSE", slot, id);
    return bAsk([&](CSoundManager& s) {
        if (s.IsSEPlaying(slot)) {
            // The same sound goes on, neither restarted nor moved.
            if (s.GetSE(slot) == id) {
                // False here means that nothing new was started, not that the slot is silent.
                return false;
            }
            // The slot is asked again below instead of being remembered, so what it holds after
            // the stop decides whether a load is needed.
            s.StopSE(slot, 0);
        }
        if (s.GetSE(slot) != id && !s.ReadSE(slot, id)) {
            return false;
        }
        return s.PlaySE_3D(slot, x, y, z);
    });
}

void sndmgrStopSE(int32_t slot, int32_t fade)
{
    LogSoundCall("sndmgrStopSE", slot, fade);
    // A negative fade turns into a huge one: -1 reaches the manager as 4294967295, while the log
    // line keeps -1.
    Tell([&](CSoundManager& s) { s.StopSE(slot, static_cast<unsigned>(fade)); });
}

void sndmgrStopAllSE(uint32_t fade)
{
    LogSoundCall("sndmgrStopAllSE", static_cast<int32_t>(fade));
    Tell([&](CSoundManager& s) { s.StopAllSE(fade); });
}

void sndmgrStopAll2DSE(uint32_t fade)
{
    LogSoundCall("sndmgrStopAll2DSE", static_cast<int32_t>(fade));
    Tell([&](CSoundManager& s) { s.StopAll2DSE(fade); });
}

void sndmgrStopAllEV2DSE(uint32_t fade)
{
    LogSoundCall("sndmgrStopAllEV2DSE", static_cast<int32_t>(fade));
    Tell([&](CSoundManager& s) { s.StopAllEV2DSE(fade); });
}

void sndmgrStopAll3DSE(uint32_t fade)
{
    LogSoundCall("sndmgrStopAll3DSE", static_cast<int32_t>(fade));
    Tell([&](CSoundManager& s) { s.StopAll3DSE(fade); });
}

void sndmgrStopAllVoiceSE(uint32_t fade)
{
    LogSoundCall("sndmgrStopAllVoiceSE", static_cast<int32_t>(fade));
    Tell([&](CSoundManager& s) { s.StopAllVoiceSE(fade); });
}

bool sndmgrIsPlayingSE(int32_t slot)
{
    // This query writes a line although it changes nothing, so polling it fills the log;
    // sndmgrIsPlaying2DVoice leaves none.
    LogSoundCall("sndmgrIsPlayingSE", slot);
    return bAsk([&](CSoundManager& s) { return s.IsSEPlaying(slot); });
}

bool sndmgrIsPlaying2DVoice()
{
    return bAsk([](CSoundManager& s) { return s.IsPlay2DVoice(); });
}

bool sndmgrLock_SE_CHANNEL_3D(int32_t& slot, int32_t n)
{
    // The manager writes through the caller's slot. A refused count or a missing manager leaves it
    // as it was, so read it only after true.
    return bAsk([&](CSoundManager& s) { return s.Lock_SE_CHANNEL_3D(slot, n); });
}

// ---- voice loading and voice streams ----

bool sndmgrLoadVoice(eSE_ID id)
{
    LogSoundCall("sndmgrLoadVoice", id);
    return bAsk([&](CSoundManager& s) { return s.bReadLoadedVoice(id); });
}

void sndmgrClearLoadVoice()
{
    LogSoundCall("sndmgrClearLoadVoice");
    Tell([](CSoundManager& s) { s.ClearLoadedVoice(); });
}

void sndmgrReleaseLoadVoice()
{
    // Not logged, unlike sndmgrClearLoadVoice, so the journal's readers do not see this release.
    Tell([](CSoundManager& s) { s.ReleaseLoadedVoice(); });
}

void sndmgrClearVoiceSEID()
{
    Tell([](CSoundManager& s) { s.ClearVoiceSEID(); });
}

void sndmgrReleaseAllVoiceStream(int32_t force)
{
    LogSoundCall("sndmgrReleaseAllVoiceStream", force);
    Tell([&](CSoundManager& s) { s.ReleaseAllVoiceStream(force); });
}

void sndmgrSetReleaseVoiceStreamFlag(int32_t flag)
{
    Tell([&](CSoundManager& s) { s.SetReleaseVoiceStreamFlag(flag); });
}

// ---- positional sound and the listener ----

bool sndmgrIsListenableRange(float x, float y, float z)
{
    return bAsk([&](CSoundManager& s) { return s.IsListenableRange(x, y, z); });
}

bool sndmgrSet3DSEPosition(int32_t slot, float x, float y, float z, bool flag)
{
    return bAsk([&](CSoundManager& s) { return s.Set3DSEPosition(slot, x, y, z, flag ? 1 : 0); });
}

bool sndmgrGet3DSEPosition(int32_t slot, float* x, float* y, float* z)
{
    return bAsk([&](CSoundManager& s) { return s.Get3DSEPosition(slot, x, y, z); });
}

bool sndmgrSet3DListenerPosition(float x, float y, float z, bool flag)
{
    return bAsk([&](CSoundManager& s) { return s.Set3DListenerPosition(x, y, z, flag ? 1 : 0); });
}

bool sndmgrGet3DListenerPosition(float* x, float* y, float* z)
{
    return bAsk([&](CSoundManager& s) { return s.Get3DListenerPosition(x, y, z); });
}

bool sndmgrSet3DListenerOrientation(float fx, float fy, float fz, float ux, float uy, float uz, bool flag)
{
    return bAsk([&](CSoundManager& s) { return s.Set3DListenerOrientation(fx, fy, fz, ux, uy, uz, flag ? 1 : 0); });
}

bool sndmgrGet3DListenerOrientation(float* fx, float* fy, float* fz, float* ux, float* uy, float* uz)
{
    return bAsk([&](CSoundManager& s) { return s.Get3DListenerOrientation(fx, fy, fz, ux, uy, uz); });
}

void sndmgrSetListenableRadius(float radius)
{
    // nWhole shapes the log line only: a radius of 12.7 is logged as 12 but kept as 12.7.
    LogSoundCall("sndmgrSetListenableRadius", nWhole(radius));
    // Set directly, without a range check. IsListenableRange compares distances with it, so at 0
    // only a sound at the listener's own place is in range.
    Tell([&](CSoundManager& s) { s.m_fListenableRadius = radius; });
}

bool sndmgrCommitDeferredSettings()
{
    return bAsk([](CSoundManager& s) { return s.CommitDeferredSettings(); });
}
