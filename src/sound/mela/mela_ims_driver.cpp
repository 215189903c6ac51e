// The in-memory stream player's driver: its voices' start-up and shutdown and the request service.
#include "sound/mela/mela_ims_driver.h"

#include "sound/mela/mela_device.h"
#include "sound/mela/mela_str_file.h"
#include "sound/mela/mela_types.h"

namespace {

uint32_t uiListener(uint32_t flags) { return flags >> MELA_IMSPLAY_LISTENER_SHIFT; }

float fStartAsFloat(const MELASTRPLAYCOMMONPARAM& common)
{
    return (common.flags & MELA_IMSPLAY_START_MASK) == MELA_IMSPLAY_START_FLOAT ? common.start.f : 0.0f;
}

}  // namespace

int32_t CMelaImsDriver::Init(const MELAIMSPLAYERINITPARAM& param, void* context)
{
    if (context == nullptr || (param.duckingRouteType != 1 && param.duckingRouteType != 2)) {
        return MELA_ERR_PARAM;
    }
    m_bInitialised = 1;
    const uint32_t share = param.bufferSize / param.trackCount;
    for (uint32_t k = 0; k < kVoices; ++k) {
        uint8_t* buffer = nullptr;
        if (k < param.trackCount && param.buffer != nullptr) {
            const uintptr_t address = reinterpret_cast<uintptr_t>(param.buffer) + uintptr_t{k} * share;
            buffer = param.buffer + (((address + 63u) & ~uintptr_t{63}) - reinterpret_cast<uintptr_t>(param.buffer));
        }
        const int32_t core = m_pDevice != nullptr ? m_pDevice->nGetProcessorCore() : 1;
        const int32_t mode = m_pDevice != nullptr ? static_cast<int32_t>(m_pDevice->GetSoundMode()) : 0;
        const int32_t drc = m_pDevice != nullptr ? static_cast<int32_t>(m_pDevice->uiGetDrcMode()) : 0;
        m_voices[k].VoiceInit(buffer, core, mode, drc);
        m_voices[k].VoiceSetDefaultSampleRate(m_pDevice != nullptr ? m_pDevice->GetDefaultSampleRate() : 0);
        m_voices[k].VoiceSetSoundMode(mode);
        m_voices[k].VoiceSetDefaultDuckingRouteType(param.duckingRouteType);
    }
    for (S3DRecord& record : m_3d) {
        record = S3DRecord{};
    }
    return MELA_OK;
}

void CMelaImsDriver::Term()
{
    if (m_bInitialised == 0) {
        return;
    }
    for (CWiiVoice& voice : m_voices) {
        voice.VoiceTerm();
    }
    m_bInitialised = 0;
}

void CMelaImsDriver::AudioFrameCallback()
{
    for (CWiiVoice& voice : m_voices) {
        voice.ImsAudioFrameCallback();
    }
}

void CMelaImsDriver::SetMasterVolume(float volume, uint32_t time)
{
    for (CWiiVoice& voice : m_voices) {
        voice.VoiceSetMasterVolume(volume, time);
    }
}

void CMelaImsDriver::SetSoundMode(uint32_t mode)
{
    for (CWiiVoice& voice : m_voices) {
        voice.VoiceSetSoundMode(static_cast<int32_t>(mode));
    }
}

int32_t CMelaImsDriver::SetRequest(CTypedMelaObjList<CMelaImsObj>* active)
{
    if (m_bInitialised == 0) {
        return MELA_ERR_NOT_INIT;
    }
    for (CWiiVoice& voice : m_voices) {
        voice.VoiceUpdate();
    }
    for (CMelaImsObj* track = active->GetHead(); track != nullptr; track = active->GetNext(track)) {
        if (track->m_uiRequest == 0) {
            continue;
        }
        // The service works on a copy; the track's requests, file, flags and emitter fields are spent.
        const CMelaImsObj copy = *track;
        track->m_uiRequest = 0;
        track->m_pFile = nullptr;
        track->m_common.flags = 0;
        track->m_uiEmitterMask = 0;
        if (Serve(copy) < 0) {
            return MELA_ERR_PARAM;
        }
    }
    return MELA_OK;
}

int32_t CMelaImsDriver::Serve(const CMelaImsObj& track)
{
    const uint32_t request = track.m_uiRequest;
    CWiiVoice& voice = m_voices[track.m_uiTrack];
    if ((request & (MELA_IMSREQ_PLAY | MELA_IMSREQ_3D)) == (MELA_IMSREQ_PLAY | MELA_IMSREQ_3D)) {
        return Play3D(track);
    }
    if ((request & MELA_IMSREQ_PLAY) != 0) {
        Play2D(track);
    } else if ((request & MELA_IMSREQ_STOP) != 0) {
        voice.VoiceStop(track.m_uiStopTime, track.m_uiStopCurve);
        m_3d[track.m_uiTrack] = S3DRecord{};
    } else if ((request & MELA_IMSREQ_VOLUME) != 0) {
        voice.VoiceSetVolume(track.m_fVolume, track.m_uiVolumeTime);
    } else if ((request & MELA_IMSREQ_PITCH) != 0) {
        voice.VoiceSetPitch(track.m_fPitch, track.m_uiPitchTime);
    } else if ((request & MELA_IMSREQ_PAN) != 0) {
        voice.VoiceSetPan(track.m_fPan);
    } else if ((request & MELA_IMSREQ_LPF) != 0) {
        voice.VoiceSetLPF(track.m_uiLpf);
    } else if ((request & MELA_IMSREQ_SEND) != 0) {
        voice.VoiceSetEffectSend(track.m_fSend);
    } else if ((request & MELA_IMSREQ_PAUSE) != 0) {
        voice.VoicePause(track.m_byPause != 0, track.m_uiPauseTime);
    } else if ((request & MELA_IMSREQ_EMITTER) != 0) {
        return UpdateEmitter(track);
    }
    return MELA_OK;
}

int32_t CMelaImsDriver::Play3D(const CMelaImsObj& track)
{
    const MELAEMITTERPARAM& emitter = track.m_emitter;
    if (emitter.minDistance == 0.0f || emitter.maxDistance == 0.0f) {
        // Dropped: its file is given back as a started play's is.
        if (track.m_pFile != nullptr) {
            track.m_pFile->DriverDetach();
        }
        return MELA_ERR_PARAM;
    }
    const MELASTRPLAYCOMMONPARAM& c = track.m_common;
    const int32_t listener = static_cast<int32_t>(uiListener(c.flags));
    SURROUND_INFO surround{};
    if (m_pDevice != nullptr) {
        m_pDevice->PositionVelocitySet(listener, emitter.position, emitter.velocity, emitter.maxDistance,
                                       emitter.minDistance);
        m_pDevice->CommitSettings(listener, &surround);
    }
    const void* data = track.m_pFile != nullptr ? track.m_pFile->GetData(0) : nullptr;
    m_voices[track.m_uiTrack].VoicePlay3D(data, track.m_uiOffset, c.fadeInTime, static_cast<int32_t>(c.lpfCutoff),
                                          c.flags, c.start.u, c.duckingRoute, c.volume, c.pitch, c.effectSend,
                                          surround.panX, surround.panZ, surround.distanceGain, surround.gain5,
                                          surround.gain2, fStartAsFloat(c));
    m_3d[track.m_uiTrack] = S3DRecord{emitter.position, emitter.velocity, emitter.minDistance, emitter.maxDistance};
    if (track.m_pFile != nullptr) {
        track.m_pFile->DriverDetach();
    }
    return MELA_OK;
}

void CMelaImsDriver::Play2D(const CMelaImsObj& track)
{
    const MELASTRPLAYCOMMONPARAM& c = track.m_common;
    const float pan = (c.flags & MELA_IMSPLAY_CENTRE) != 0 ? 0.0f : track.m_fPan;
    const void* data = track.m_pFile != nullptr ? track.m_pFile->GetData(0) : nullptr;
    m_voices[track.m_uiTrack].VoicePlay2D(data, track.m_uiOffset, c.fadeInTime, static_cast<int32_t>(c.lpfCutoff),
                                          c.flags, c.start.u, c.duckingRoute, c.volume, c.pitch, c.effectSend, pan,
                                          fStartAsFloat(c));
    if (track.m_pFile != nullptr) {
        track.m_pFile->DriverDetach();
    }
}

int32_t CMelaImsDriver::UpdateEmitter(const CMelaImsObj& track)
{
    S3DRecord record = m_3d[track.m_uiTrack];
    const uint32_t mask = track.m_uiEmitterMask;
    if ((mask & MELA_EMITTER_POSITION) != 0) {
        record.position = track.m_emitter.position;
    }
    if ((mask & MELA_EMITTER_VELOCITY) != 0) {
        record.velocity = track.m_emitter.velocity;
    }
    if ((mask & MELA_EMITTER_MINIMUM) != 0) {
        record.minDistance = track.m_emitter.minDistance;
    }
    if ((mask & MELA_EMITTER_MAXIMUM) != 0) {
        record.maxDistance = track.m_emitter.maxDistance;
    }
    if (record.minDistance == 0.0f || record.maxDistance == 0.0f) {
        return MELA_ERR_PARAM;  // the update is dropped; the record stays as it was
    }
    m_3d[track.m_uiTrack] = record;
    SURROUND_INFO surround{};
    if (m_pDevice != nullptr) {
        m_pDevice->PositionVelocitySet(0, record.position, record.velocity, record.maxDistance, record.minDistance);
        m_pDevice->CommitSettings(0, &surround);
    }
    m_voices[track.m_uiTrack].VoiceSet3DParam(surround.panX, surround.panZ, surround.distanceGain, surround.gain5,
                                              surround.gain2);
    return MELA_OK;
}
