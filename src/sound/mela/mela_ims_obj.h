// One track of the in-memory stream player: the play id, status and request mask, the stream file of a
// pending play and every value the track's requests carry, recorded by the callers' threads and
// served by the driver at the device's work step.
#pragma once
#include "sound/mela/mela_ims_types.h"
#include "sound/mela/mela_obj_list.h"

#include <cstdint>

class CMelaStrFile;

class CMelaImsObj : public CMelaObj {
public:
    // Clears the track (links, status, requests, stream file, flags) and gives it its index.
    void Reset(uint32_t index);
    // Records a 2-D or 3-D play of the stream at offset in file; a new id is issued.
    void Play(CMelaStrFile* file, uint32_t offset, const MELAIMS2DPLAYPARAMEX& param);
    void Play(CMelaStrFile* file, uint32_t offset, const MELAIMS3DPLAYPARAMEX& param);
    void SetEmitterParam(const MELAEMITTERPARAM& emitter, uint32_t fieldMask);
    // Detaches the stored stream file from the driver, attaches the new one (when not null).
    void SetStrFile(CMelaStrFile* file);
    void SetTrackStatus(uint32_t status);
    void SetVolume(float volume, uint32_t time);
    void SetPitch(float pitch, uint32_t time);
    void SetPan(float pan);
    void SetEffSendLevel(float level);
    void SetLPFFrequency(uint32_t cutoff);
    void SetPause(uint8_t pause, uint32_t time);
    // Drops a pending play; a track still sounding (or with a play recorded since the last
    // post-commit) records the stop, any other becomes idle.
    void Stop(uint32_t time, uint32_t curve);
    // With a play pending: status bits 0, 1 (and 3 for play flag bit 0). A status without bit 0 makes
    // the track idle: status, requests, emitter fields, stream file (not detached) and flags cleared.
    void UpdateStatus();

    bool bIsActive() const { return (m_uiStatus & MELA_IMSSTAT_PLAYING) != 0; }

    uint32_t m_uiTrack = 0;
    uint32_t m_uiId = 0;  // 0 until the first play: no play's id
    uint32_t m_uiStatus = 0;
    uint32_t m_uiRequest = 0;
    CMelaStrFile* m_pFile = nullptr;
    uint32_t m_uiOffset = 0;
    MELASTRPLAYCOMMONPARAM m_common{};
    uint32_t m_uiStopTime = 0;
    uint32_t m_uiStopCurve = 0;
    float m_fVolume = 1.0f;
    uint32_t m_uiVolumeTime = 0;
    float m_fPitch = 0.0f;
    uint32_t m_uiPitchTime = 0;
    float m_fPan = 0.0f;
    MELAEMITTERPARAM m_emitter{};
    uint32_t m_uiEmitterMask = 0;
    float m_fSend = 0.0f;
    uint32_t m_uiLpf = 0;
    uint8_t m_byPause = 0;
    uint32_t m_uiPauseTime = 0;
    uint8_t m_byInList = 0;
    uint8_t m_by3D = 0;

private:
    void PlayCommon(CMelaStrFile* file, uint32_t offset, const MELASTRPLAYCOMMONPARAM& common,
                    const MELAEMITTERPARAM* emitter, float pan);
};
