// The in-memory stream player's driver: its voices' start-up and shutdown and the request service.
#include "sound/mela/mela_ims_driver.h"

#include "sound/mela/mela_device.h"
#include "sound/mela/mela_str_file.h"
#include "sound/mela/mela_types.h"

namespace {

// Carries recorded track requests to the voices. SetRequest updates the voices, then copies each
// track that has a request, clears the original and hands the copy to Serve, which picks one
// action by a fixed priority. Plays pass the file's memory, offset and remaining bytes to the
// voice and then release the driver's hold on the file. 3-D plays also leave a record in m_3d,
// which later emitter updates are merged into. Init must come before SetRequest, and the track
// index doubles as the voice index throughout.
uint32_t uiListener(uint32_t flags) { return flags >> MELA_IMSPLAY_LISTENER_SHIFT; }

// The start position is a union, so its float member is read only when the flags mark it as a
// float; any other start kind gives 0 here and travels through start.u.
float fStartAsFloat(const MELASTRPLAYCOMMONPARAM& common)
{
    return (common.flags & MELA_IMSPLAY_START_MASK) == MELA_IMSPLAY_START_FLOAT ? common.start.f : 0.0f;
}

// The stream file's data at the track's offset and the bytes it holds from there.
const void* pData(const CMelaImsObj& track)
{
    // The pointer is not advanced by m_uiOffset; the offset goes to the voice as its own argument.
    // Null stands for no file or a file that is not in memory.
    return track.m_pFile != nullptr && track.m_pFile->IsMemoryFile() ? track.m_pFile->GetData(0) : nullptr;
}

uint32_t uiDataBytes(const CMelaImsObj& track)
{
    // Testing the size against the offset first keeps the subtraction below from wrapping. A
    // 1000-byte file played from 200 leaves 800 bytes; an offset of 1000 leaves 0.
    if (pData(track) == nullptr || track.m_pFile->GetFileSize() <= track.m_uiOffset) {
        return 0;
    }
    const uint64_t bytes = track.m_pFile->GetFileSize() - track.m_uiOffset;
    // A remainder too large for 32 bits is capped, not truncated, since truncation could turn a
    // huge file into a tiny one.
    return bytes > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uint32_t>(bytes);
}

}  // namespace

// The context is only tested for null. The track count must be at least 1, because it divides the
// buffer size; the player core checks that before calling.
int32_t CMelaImsDriver::Init(const MELAIMSPLAYERINITPARAM& param, void* context)
{
    if (context == nullptr || (param.duckingRouteType != 1 && param.duckingRouteType != 2)) {
        return MELA_ERR_PARAM;
    }
    m_bInitialised = 1;
    const uint32_t share = param.bufferSize / param.trackCount;
    for (uint32_t k = 0; k < kVoices; ++k) {
        // Each voice's share of the region, from its first 64-byte boundary on.
        uint8_t* buffer = nullptr;
        uint32_t bytes = 0;
        if (k < param.trackCount && param.buffer != nullptr) {
            const uintptr_t address = reinterpret_cast<uintptr_t>(param.buffer) + uintptr_t{k} * share;
            // Distance to the next multiple of 64. With an address of 0x1010 and a share of 0x400,
            // skip is 0x30 and 0x3D0 bytes remain.
            const uintptr_t skip = ((address + 63u) & ~uintptr_t{63}) - address;
            buffer = param.buffer + (uintptr_t{k} * share + skip);
            // A share smaller than the skip yields 0 bytes instead of a wrapped size.
            bytes = skip < share ? static_cast<uint32_t>(share - skip) : 0u;
        }
        const int32_t core = m_pDevice != nullptr ? m_pDevice->nGetProcessorCore() : 1;
        const int32_t mode = m_pDevice != nullptr ? static_cast<int32_t>(m_pDevice->GetSoundMode()) : 0;
        const int32_t drc = m_pDevice != nullptr ? static_cast<int32_t>(m_pDevice->uiGetDrcMode()) : 0;
        // All four voices are started, even those past the track count, which get a null buffer
        // and 0 bytes, so loops over m_voices need no count.
        m_voices[k].VoiceInit(buffer, core, mode, drc, bytes);
        m_voices[k].VoiceSetDefaultSampleRate(m_pDevice != nullptr ? m_pDevice->GetDefaultSampleRate() : 0);
        m_voices[k].VoiceSetSoundMode(mode);
        m_voices[k].VoiceSetDefaultDuckingRouteType(param.duckingRouteType);
    }
    for (S3DRecord& record : m_3d) {
        // Zero distances mark an empty record: an emitter update that brings no distances of its
        // own is refused until a 3-D play fills it.
        record = S3DRecord{};
    }
    return MELA_OK;
}

void CMelaImsDriver::Term()
{
    // Makes a repeated call harmless, which the player relies on when it terminates once
    // explicitly and again in its destructor.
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
        // Clearing before serving means a request is spent even when Serve refuses it. The file
        // pointer is dropped without a detach because the copy still holds it, and the play
        // functions detach through the copy.
        track->m_uiRequest = 0;
        track->m_pFile = nullptr;
        track->m_common.flags = 0;
        track->m_uiEmitterMask = 0;
        // A refusal ends the pass, so tracks further down the list keep their requests for the
        // next one.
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
    // The order of these tests is the priority: play, stop, volume, pitch, pan, filter, send,
    // pause, emitter. One branch runs per pass, and the mask has already been cleared, so with
    // volume and pitch both pending the voice gets the volume.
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
        // The position must be set before CommitSettings fills surround from it. The maximum
        // distance goes before the minimum here, the reverse of S3DRecord. Without a device
        // surround stays all zero.
        m_pDevice->PositionVelocitySet(listener, emitter.position, emitter.velocity, emitter.maxDistance,
                                       emitter.minDistance);
        m_pDevice->CommitSettings(listener, &surround);
    }
    m_voices[track.m_uiTrack].VoicePlay3D(pData(track), track.m_uiOffset, c.volume, c.pitch,
                                          static_cast<int32_t>(c.fadeInTime), static_cast<int32_t>(c.lpfCutoff),
                                          c.effectSend, surround.distanceGain, c.flags, static_cast<int32_t>(c.start.u),
                                          fStartAsFloat(c), surround.panX, surround.panZ, surround.gain4,
                                          surround.gain5, c.duckingRoute, uiDataBytes(track));
    // Stored so that a later update of, say, position alone still has this play's velocity and
    // distances.
    m_3d[track.m_uiTrack] = S3DRecord{emitter.position, emitter.velocity, emitter.minDistance, emitter.maxDistance};
    if (track.m_pFile != nullptr) {
        track.m_pFile->DriverDetach();
    }
    return MELA_OK;
}

void CMelaImsDriver::Play2D(const CMelaImsObj& track)
{
    const MELASTRPLAYCOMMONPARAM& c = track.m_common;
    // The centre flag overrides whatever pan the track recorded.
    const float pan = (c.flags & MELA_IMSPLAY_CENTRE) != 0 ? 0.0f : track.m_fPan;
    m_voices[track.m_uiTrack].VoicePlay2D(pData(track), track.m_uiOffset, c.volume, c.pitch,
                                          static_cast<int32_t>(c.fadeInTime), static_cast<int32_t>(c.lpfCutoff),
                                          c.effectSend, pan, c.flags, static_cast<int32_t>(c.start.u), fStartAsFloat(c), c.duckingRoute,
                                          uiDataBytes(track));
    if (track.m_pFile != nullptr) {
        track.m_pFile->DriverDetach();
    }
}

int32_t CMelaImsDriver::UpdateEmitter(const CMelaImsObj& track)
{
    // Works on a local copy, so a refused update leaves no half-merged record. Fields outside the
    // mask keep the values of the last play or update.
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
    m_voices[track.m_uiTrack].VoiceSet3DParam(surround.distanceGain, surround.panX, surround.panZ, surround.gain4,
                                              surround.gain5);
    return MELA_OK;
}
