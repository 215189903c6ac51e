// The stream player's public face: each member forwards to the core's, the convenience forms of Play
// and of the sub-track volumes building their records first.
#include "sound/mela/mela_str_player.h"

#include "sound/mela/mela_types.h"

namespace {

// Carries calls made on a CMelaStrPlayer pointer over to the core object behind it. The downcast
// holds because CreateInstance hands out a core as its base. The members are not virtual and the
// core's bear the same names, so going through Core is what selects the core's version; a direct
// call would reach the face's member again. Records built here live on the stack, which suffices
// because the core copies what it keeps before returning.
CMelaStrPlayerCore* Core(CMelaStrPlayer* face) { return static_cast<CMelaStrPlayerCore*>(face); }
const CMelaStrPlayerCore* Core(const CMelaStrPlayer* face) { return static_cast<const CMelaStrPlayerCore*>(face); }

}  // namespace

int32_t CMelaStrPlayer::GetInstanceId() const { return Core(this)->GetInstanceId(); }

int32_t CMelaStrPlayer::Play(CMelaStrFile* file, uint32_t baseOffset, const MELASTRPLAYPARAM& param)
{
    MELASTRPLAYPARAMEX ex{};
    // The short record has no effect send or cutoff, so both go in as 0 with their bits set. A
    // SetEffSendLevel(0.5) made before this play is therefore dropped when the core merges, not
    // carried into it.
    ex.flags = param.flags | MELA_STRPLAY_EFFECT_SEND | MELA_STRPLAY_LPF;
    ex.duckingRoute = param.duckingRoute;
    ex.start = param.start;
    ex.fadeInTime = param.fadeInTime;
    ex.fadeInCurve = param.fadeInCurve;
    ex.volume = param.volume;
    ex.pitch = param.pitch;
    ex.loopCount = param.loopCount;
    return Core(this)->Play(file, baseOffset, ex);
}

int32_t CMelaStrPlayer::Play(CMelaStrFile* file, uint32_t baseOffset, const MELASTRPLAYPARAMEX& param)
{
    return Core(this)->Play(file, baseOffset, param);
}

int32_t CMelaStrPlayer::Play(CMelaStrFile* file, uint32_t baseOffset, uint8_t loop, uint32_t fadeInTime, uint32_t fadeInCurve)
{
    MELASTRPLAYPARAMEX ex{};
    // The volume and pitch bits stay clear, so an earlier SetVolume(0.5, 0) replaces the 1.0
    // below. The zeroed rest means the player's default ducking route and a start at sample 0.
    ex.flags = MELA_STRPLAY_EFFECT_SEND | MELA_STRPLAY_LPF;
    ex.fadeInTime = fadeInTime;
    ex.fadeInCurve = fadeInCurve;
    ex.volume = 1.0f;
    ex.loopCount = loop != 0 ? -1 : 0;
    return Core(this)->Play(file, baseOffset, ex);
}

int32_t CMelaStrPlayer::Stop(uint32_t fadeTime, uint32_t second) { return Core(this)->Stop(fadeTime, second); }
int32_t CMelaStrPlayer::Pause(uint32_t fadeTime) { return Core(this)->Pause(fadeTime); }
int32_t CMelaStrPlayer::Resume(uint32_t fadeTime) { return Core(this)->Resume(fadeTime); }
int32_t CMelaStrPlayer::SetVolume(float volume, uint32_t fadeTime) { return Core(this)->SetVolume(volume, fadeTime); }

int32_t CMelaStrPlayer::SetMasterVolume(float volume, uint32_t fadeTime)
{
    return Core(this)->SetMasterVolume(volume, fadeTime);
}

int32_t CMelaStrPlayer::SetPitch(float pitch, uint32_t fadeTime) { return Core(this)->SetPitch(pitch, fadeTime); }

int32_t CMelaStrPlayer::SetSubTrackVolumes(uint32_t count, const MELASTRSUBTRACKVOLUME* entries, uint32_t fadeTime)
{
    return Core(this)->SetSubTrackVolumes(count, entries, fadeTime);
}

int32_t CMelaStrPlayer::SetSubTrackVolume(uint32_t track, float volume, uint32_t fadeTime)
{
    const MELASTRSUBTRACKVOLUME entry{track, volume};
    return Core(this)->SetSubTrackVolumes(1, &entry, fadeTime);
}

int32_t CMelaStrPlayer::SetSubTrackVolumes(const float* volumes, uint32_t fadeTime)
{
    // Checked here because the four values are read before the core is called. The array must hold
    // four floats, and one out of range makes the core refuse them all.
    if (volumes == nullptr) {
        return MELA_ERR_PARAM;
    }
    const MELASTRSUBTRACKVOLUME entries[4] = {{0, volumes[0]}, {1, volumes[1]}, {2, volumes[2]}, {3, volumes[3]}};
    return Core(this)->SetSubTrackVolumes(4, entries, fadeTime);
}

int32_t CMelaStrPlayer::SetEffSendLevel(float level) { return Core(this)->SetEffSendLevel(level); }
int32_t CMelaStrPlayer::SetLPFFrequency(uint32_t cutoff) { return Core(this)->SetLPFFrequency(cutoff); }
int32_t CMelaStrPlayer::SetLoopCount(int32_t count) { return Core(this)->SetLoopCount(count); }
// -1 loops for ever and 0 plays once, as in the play form that takes a loop flag.
int32_t CMelaStrPlayer::SetLoop(uint8_t on) { return Core(this)->SetLoopCount(on != 0 ? -1 : 0); }
int32_t CMelaStrPlayer::Lock(uint32_t unused) { return Core(this)->Lock(unused); }
int32_t CMelaStrPlayer::Unlock(uint32_t flags) { return Core(this)->Unlock(flags); }
uint32_t CMelaStrPlayer::GetStatus() const { return Core(this)->GetStatus(); }
int32_t CMelaStrPlayer::GetStatus(MELASTRSTATUS* status) const { return Core(this)->GetStatus(status); }

// Needs no player: the call goes to the driver's static function, with no instance lock taken.
int32_t CMelaStrPlayer::GetStrFileInfo(CMelaStrFile* file, uint32_t unused, MELASTRFILEINFO* info)
{
    return CMelaStrDriver::GetStrFileInfo(file, unused, info);
}

// This and SetDRCVolume pass through the core straight to the driver; they are not recorded in the
// pending request and do not wait for a commit.
int32_t CMelaStrPlayer::SetSoundMode(uint32_t mode) { return Core(this)->SetSoundMode(mode); }
int32_t CMelaStrPlayer::SetDRCVolume(float volume, uint32_t fadeTime) { return Core(this)->SetDRCVolume(volume, fadeTime); }
