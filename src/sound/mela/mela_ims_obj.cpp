// The in-memory stream player's track: plays, stops and parameter changes recorded as requests, the
// status kept with the pending play's bits, and the play ids.
#include "sound/mela/mela_ims_obj.h"

#include "sound/mela/mela_str_file.h"

namespace {

// One counter for every track of every player, only touched under a player's lock.
uint32_t g_uiPlayCounter = 0;

// PAN is left out: PlayCommon has just set it through SetPan, and the driver's play branch comes
// first and reads m_fPan itself. 3D is included so that a 2-D play replacing a pending 3-D one is
// not served as 3-D.
constexpr uint32_t kPlayClears2D = MELA_IMSREQ_3D | MELA_IMSREQ_STOP | MELA_IMSREQ_VOLUME | MELA_IMSREQ_PITCH
                                   | MELA_IMSREQ_EMITTER | MELA_IMSREQ_SEND | MELA_IMSREQ_LPF | MELA_IMSREQ_PAUSE;
// EMITTER stays set after a 3-D play, but the play branch is served before it and takes the whole
// emitter.
constexpr uint32_t kPlayClears3D = MELA_IMSREQ_STOP | MELA_IMSREQ_VOLUME | MELA_IMSREQ_PITCH | MELA_IMSREQ_PAN
                                   | MELA_IMSREQ_SEND | MELA_IMSREQ_LPF | MELA_IMSREQ_PAUSE;

}  // namespace

void CMelaImsObj::Reset(uint32_t index)
{
    *this = CMelaImsObj();
    m_uiTrack = index;
}

void CMelaImsObj::PlayCommon(CMelaStrFile* file, uint32_t offset, const MELASTRPLAYCOMMONPARAM& common,
                             const MELAEMITTERPARAM* emitter, float pan)
{
    // Replacing a play that was not yet served also releases the driver's hold on its file.
    SetStrFile(file);
    m_uiOffset = offset;
    m_common = common;
    m_uiEmitterMask = 0;
    m_uiRequest |= MELA_IMSREQ_PLAY;
    if (emitter != nullptr) {
        SetEmitterParam(*emitter, MELA_EMITTER_ALL);
        m_uiRequest = (m_uiRequest | MELA_IMSREQ_3D) & ~kPlayClears3D;
        m_by3D = 1;
    } else {
        SetPan(pan);
        m_by3D = 0;
        m_uiRequest &= ~kPlayClears2D;
    }
    // Needs the PLAY bit and the new flags in place, as it derives the pending and mark bits from
    // them.
    UpdateStatus();
    // Skips counts whose low 24 bits are 0, so an id is at least 256 and cannot be mistaken for
    // the 0 of an unplayed track.
    do {
        ++g_uiPlayCounter;
    } while ((g_uiPlayCounter & 0xFFFFFFu) == 0);
    // The top 8 counter bits fall off in the shift. Count 5 on track 2 gives 0x502.
    m_uiId = (g_uiPlayCounter << 8) | m_uiTrack;
}

void CMelaImsObj::Play(CMelaStrFile* file, uint32_t offset, const MELAIMS2DPLAYPARAMEX& param)
{
    PlayCommon(file, offset, param.common, nullptr, param.pan);
}

void CMelaImsObj::Play(CMelaStrFile* file, uint32_t offset, const MELAIMS3DPLAYPARAMEX& param)
{
    PlayCommon(file, offset, param.common, &param.emitter, 0.0f);
}

void CMelaImsObj::SetEmitterParam(const MELAEMITTERPARAM& emitter, uint32_t fieldMask)
{
    if ((fieldMask & MELA_EMITTER_ALL) == 0) {
        return;
    }
    if ((fieldMask & MELA_EMITTER_POSITION) != 0) {
        m_emitter.position = emitter.position;
    }
    if ((fieldMask & MELA_EMITTER_VELOCITY) != 0) {
        m_emitter.velocity = emitter.velocity;
    }
    if ((fieldMask & MELA_EMITTER_MINIMUM) != 0) {
        m_emitter.minDistance = emitter.minDistance;
    }
    if ((fieldMask & MELA_EMITTER_MAXIMUM) != 0) {
        m_emitter.maxDistance = emitter.maxDistance;
    }
    // The mask gathers over calls until served, so a position change followed by a velocity change
    // delivers both.
    m_uiEmitterMask |= fieldMask & MELA_EMITTER_ALL;
    m_uiRequest |= MELA_IMSREQ_EMITTER;
}

void CMelaImsObj::SetStrFile(CMelaStrFile* file)
{
    if (m_pFile != nullptr) {
        m_pFile->DriverDetach();
    }
    if (file != nullptr) {
        file->DriverAttach();
    }
    m_pFile = file;
}

void CMelaImsObj::SetTrackStatus(uint32_t status)
{
    // Overwrites the bits with the voice's own word; UpdateStatus then restores those of a pending
    // play, so a silent voice does not cancel a play still waiting.
    m_uiStatus = status;
    UpdateStatus();
}

void CMelaImsObj::SetVolume(float volume, uint32_t time)
{
    m_fVolume = volume;
    m_uiVolumeTime = time;
    m_uiRequest |= MELA_IMSREQ_VOLUME;
}

void CMelaImsObj::SetPitch(float pitch, uint32_t time)
{
    m_fPitch = pitch;
    m_uiPitchTime = time;
    m_uiRequest |= MELA_IMSREQ_PITCH;
}

void CMelaImsObj::SetPan(float pan)
{
    m_fPan = pan;
    m_uiRequest |= MELA_IMSREQ_PAN;
}

void CMelaImsObj::SetEffSendLevel(float level)
{
    m_fSend = level;
    m_uiRequest |= MELA_IMSREQ_SEND;
}

void CMelaImsObj::SetLPFFrequency(uint32_t cutoff)
{
    m_uiLpf = cutoff;
    m_uiRequest |= MELA_IMSREQ_LPF;
}

void CMelaImsObj::SetPause(uint8_t pause, uint32_t time)
{
    m_byPause = pause;
    m_uiPauseTime = time;
    m_uiRequest |= MELA_IMSREQ_PAUSE;
}

void CMelaImsObj::Stop(uint32_t time, uint32_t curve)
{
    // Must precede UpdateStatus, which on an idle track forgets the file pointer without detaching
    // it.
    SetStrFile(nullptr);
    m_uiRequest &= ~(MELA_IMSREQ_PLAY | MELA_IMSREQ_3D);
    UpdateStatus();
    if (bIsActive()) {
        m_uiStopTime = time;
        m_uiStopCurve = curve;
        m_uiRequest |= MELA_IMSREQ_STOP;
    }
}

void CMelaImsObj::UpdateStatus()
{
    if ((m_uiRequest & MELA_IMSREQ_PLAY) != 0) {
        m_uiStatus |= MELA_IMSSTAT_PLAYING | MELA_IMSSTAT_PENDING;
        if ((m_common.flags & MELA_IMSPLAY_STATUS_MARK) != 0) {
            m_uiStatus |= MELA_IMSSTAT_MARK;
        }
    }
    // A pending play has just set the playing bit, so its file cannot be lost here.
    if (!bIsActive()) {
        m_uiStatus = 0;
        m_uiRequest = 0;
        m_uiEmitterMask = 0;
        m_pFile = nullptr;
        m_common.flags = 0;
    }
}
