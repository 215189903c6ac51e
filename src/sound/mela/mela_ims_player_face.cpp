// The in-memory stream player's public face: each member forwards to the core's, the short play forms
// building the extended records first.
#include "sound/mela/mela_ims_player.h"

namespace {

// Turns public calls into calls on the core: the face pointer is cast down to CMelaImsPlayerCore,
// and the result comes back unchanged. The cast checks nothing, so it holds only for an object
// created as a core. The members are not virtual; the core's hide the face's by name, and a
// forwarder whose counterpart were dropped from the core would call itself without end. The
// setters share two core entries, SetParam for one play id and SetTrackParam for a track mask,
// with an SParam saying which value changes.
CMelaImsPlayerCore* Core(CMelaImsPlayer* face) { return static_cast<CMelaImsPlayerCore*>(face); }
const CMelaImsPlayerCore* Core(const CMelaImsPlayer* face) { return static_cast<const CMelaImsPlayerCore*>(face); }

// Serves both short records because they name their shared fields alike. Their field order differs
// from the common record's, so the values are copied by name and never as a block.
template <class S>
MELASTRPLAYCOMMONPARAM Common(const S& p)
{
    MELASTRPLAYCOMMONPARAM c{};
    // Adds the short-form bits to the caller's own flags: 0x1 comes out as 0x79.
    c.flags = p.flags | MELA_IMSPLAY_SHORT_FORM;
    c.duckingRoute = p.duckingRoute;
    c.start = p.start;
    c.fadeInTime = p.fadeInTime;
    // The short records carry no fade-in curve, so a short play always has curve 0.
    c.fadeInCurve = 0;
    c.volume = p.volume;
    c.pitch = p.pitch;
    c.effectSend = p.effectSend;
    c.lpfCutoff = p.lpfCutoff;
    return c;
}

using SParam = CMelaImsPlayerCore::SParam;

}  // namespace

int32_t CMelaImsPlayer::GetInstanceId() const { return Core(this)->GetInstanceId(); }
int32_t CMelaImsPlayer::SetMasterVolume(float volume, uint32_t time) { return Core(this)->SetMasterVolume(volume, time); }

int32_t CMelaImsPlayer::Play(uint32_t mask, CMelaStrFile* file, uint32_t offset, const MELAIMS2DPLAYPARAM& param,
                             uint32_t* id)
{
    // The extended record is a temporary that lives until the core returns, so no pointer to it
    // may be kept beyond the call.
    return Core(this)->Play(mask, file, offset, MELAIMS2DPLAYPARAMEX{Common(param), param.pan}, id);
}

int32_t CMelaImsPlayer::Play(uint32_t mask, CMelaStrFile* file, uint32_t offset, const MELAIMS3DPLAYPARAM& param,
                             uint32_t* id)
{
    return Core(this)->Play(mask, file, offset, MELAIMS3DPLAYPARAMEX{Common(param), param.emitter}, id);
}

int32_t CMelaImsPlayer::Play(uint32_t mask, CMelaStrFile* file, uint32_t offset, const MELAIMS2DPLAYPARAMEX& param,
                             uint32_t* id)
{
    return Core(this)->Play(mask, file, offset, param, id);
}

int32_t CMelaImsPlayer::Play(uint32_t mask, CMelaStrFile* file, uint32_t offset, const MELAIMS3DPLAYPARAMEX& param,
                             uint32_t* id)
{
    return Core(this)->Play(mask, file, offset, param, id);
}

int32_t CMelaImsPlayer::Stop(uint32_t id, uint32_t time, uint32_t curve) { return Core(this)->Stop(id, time, curve); }

int32_t CMelaImsPlayer::StopTrack(uint32_t mask, uint32_t time, uint32_t curve)
{
    return Core(this)->StopTrack(mask, time, curve);
}

int32_t CMelaImsPlayer::GetStatus(uint32_t id, MELAIMSSTATUS* status, float* level) const
{
    return Core(this)->GetStatus(id, status, level);
}

int32_t CMelaImsPlayer::GetTrackStatus(uint32_t track, MELAIMSSTATUS* status, float* level) const
{
    return Core(this)->GetTrackStatus(track, status, level);
}

int32_t CMelaImsPlayer::SetSoundMode(uint32_t mode) { return Core(this)->SetSoundMode(mode); }

int32_t CMelaImsPlayer::SetVolume(uint32_t id, float volume, uint32_t time)
{
    // SParam is filled by position (kind, float, integer, byte, emitter), so its member order and
    // these calls must change together. The integer is a time here, but a field mask for the
    // emitter and a cutoff for the filter; the kind decides how it is read.
    return Core(this)->SetParam(id, SParam{MELA_IMSREQ_VOLUME, volume, time, 0, nullptr});
}

int32_t CMelaImsPlayer::SetPitch(uint32_t id, float pitch, uint32_t time)
{
    return Core(this)->SetParam(id, SParam{MELA_IMSREQ_PITCH, pitch, time, 0, nullptr});
}

int32_t CMelaImsPlayer::SetPan(uint32_t id, float pan) { return Core(this)->SetParam(id, SParam{MELA_IMSREQ_PAN, pan, 0, 0, nullptr}); }

int32_t CMelaImsPlayer::SetEmitterParam(uint32_t id, const MELAEMITTERPARAM& emitter, uint32_t fieldMask)
{
    // The request borrows the caller's emitter by address, so the pointer is good only during this
    // call.
    return Core(this)->SetParam(id, SParam{MELA_IMSREQ_EMITTER, 0.0f, fieldMask, 0, &emitter});
}

int32_t CMelaImsPlayer::SetEffSendLevel(uint32_t id, float level)
{
    return Core(this)->SetParam(id, SParam{MELA_IMSREQ_SEND, level, 0, 0, nullptr});
}

int32_t CMelaImsPlayer::SetLPFFrequency(uint32_t id, uint32_t cutoff)
{
    return Core(this)->SetParam(id, SParam{MELA_IMSREQ_LPF, 0.0f, cutoff, 0, nullptr});
}

int32_t CMelaImsPlayer::SetPause(uint32_t id, uint8_t pause, uint32_t time)
{
    // The only kind of request that uses the byte: it holds the pause state, while the integer
    // holds the time.
    return Core(this)->SetParam(id, SParam{MELA_IMSREQ_PAUSE, 0.0f, time, pause, nullptr});
}

int32_t CMelaImsPlayer::SetTrackVolume(uint32_t mask, float volume, uint32_t time)
{
    return Core(this)->SetTrackParam(mask, SParam{MELA_IMSREQ_VOLUME, volume, time, 0, nullptr});
}

int32_t CMelaImsPlayer::SetTrackPitch(uint32_t mask, float pitch, uint32_t time)
{
    return Core(this)->SetTrackParam(mask, SParam{MELA_IMSREQ_PITCH, pitch, time, 0, nullptr});
}

int32_t CMelaImsPlayer::SetTrackPan(uint32_t mask, float pan)
{
    return Core(this)->SetTrackParam(mask, SParam{MELA_IMSREQ_PAN, pan, 0, 0, nullptr});
}

int32_t CMelaImsPlayer::SetTrackEmitterParam(uint32_t mask, const MELAEMITTERPARAM& emitter, uint32_t fieldMask)
{
    // One borrowed emitter serves all the tracks the mask selects.
    return Core(this)->SetTrackParam(mask, SParam{MELA_IMSREQ_EMITTER, 0.0f, fieldMask, 0, &emitter});
}

int32_t CMelaImsPlayer::SetTrackEffSendLevel(uint32_t mask, float level)
{
    return Core(this)->SetTrackParam(mask, SParam{MELA_IMSREQ_SEND, level, 0, 0, nullptr});
}

int32_t CMelaImsPlayer::SetTrackLPFFrequency(uint32_t mask, uint32_t cutoff)
{
    return Core(this)->SetTrackParam(mask, SParam{MELA_IMSREQ_LPF, 0.0f, cutoff, 0, nullptr});
}

int32_t CMelaImsPlayer::SetTrackPause(uint32_t mask, uint8_t pause, uint32_t time)
{
    return Core(this)->SetTrackParam(mask, SParam{MELA_IMSREQ_PAUSE, 0.0f, time, pause, nullptr});
}
