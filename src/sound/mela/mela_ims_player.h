// The in-memory stream player: short streams lying whole in memory played on up to four tracks, in
// 2-D or placed in 3-D. CMelaImsPlayer is its face (the pointer CreateInstance hands out is the core;
// each member forwards to the core's); CMelaImsPlayerCore checks the arguments, chooses tracks,
// records requests on them and answers status queries under its lock; its driver serves the requests
// at the device's work step.
#pragma once
#include "platform/kernel/os_mutex.h"
#include "sound/mela/mela_ims_driver.h"
#include "sound/mela/mela_ims_obj.h"
#include "sound/mela/mela_ims_types.h"
#include "sound/mela/mela_obj_list.h"

#include <atomic>
#include <cstdint>

class CMelaDevice;
class CMelaDeviceCore;
class CMelaStrFile;

class CMelaImsPlayer {
public:
    static constexpr uint32_t kMaxTracks = 4;
    static constexpr uint32_t kMaxFadeTime = 30000;
    static constexpr uint32_t kMaxLpfCutoff = 24000;

    static uint32_t GetContextSize(const MELAIMSPLAYERINITPARAM& param);
    static int32_t CreateInstance(CMelaImsPlayer** out, CMelaDevice* device, const MELAIMSPLAYERINITPARAM& param,
                                  void* block, uint32_t size);
    void DeleteInstance();
    int32_t GetInstanceId() const;
    int32_t SetMasterVolume(float volume, uint32_t time);
    int32_t Play(uint32_t mask, CMelaStrFile* file, uint32_t offset, const MELAIMS2DPLAYPARAM& param, uint32_t* id);
    int32_t Play(uint32_t mask, CMelaStrFile* file, uint32_t offset, const MELAIMS3DPLAYPARAM& param, uint32_t* id);
    int32_t Play(uint32_t mask, CMelaStrFile* file, uint32_t offset, const MELAIMS2DPLAYPARAMEX& param, uint32_t* id);
    int32_t Play(uint32_t mask, CMelaStrFile* file, uint32_t offset, const MELAIMS3DPLAYPARAMEX& param, uint32_t* id);
    int32_t Stop(uint32_t id, uint32_t time, uint32_t curve);
    int32_t StopTrack(uint32_t mask, uint32_t time, uint32_t curve);
    int32_t GetStatus(uint32_t id, MELAIMSSTATUS* status, float* level) const;
    int32_t GetTrackStatus(uint32_t track, MELAIMSSTATUS* status, float* level) const;
    uint32_t GetTrackNumFromId(uint32_t id) const { return id & 255u; }
    static int32_t GetStrFileInfo(CMelaStrFile* file, uint32_t unused, MELASTRFILEINFO* info);
    int32_t SetSoundMode(uint32_t mode);
    int32_t SetVolume(uint32_t id, float volume, uint32_t time);
    int32_t SetPitch(uint32_t id, float pitch, uint32_t time);
    int32_t SetPan(uint32_t id, float pan);
    int32_t SetEmitterParam(uint32_t id, const MELAEMITTERPARAM& emitter, uint32_t fieldMask);
    int32_t SetEffSendLevel(uint32_t id, float level);
    int32_t SetLPFFrequency(uint32_t id, uint32_t cutoff);
    int32_t SetPause(uint32_t id, uint8_t pause, uint32_t time);
    int32_t SetTrackVolume(uint32_t mask, float volume, uint32_t time);
    int32_t SetTrackPitch(uint32_t mask, float pitch, uint32_t time);
    int32_t SetTrackPan(uint32_t mask, float pan);
    int32_t SetTrackEmitterParam(uint32_t mask, const MELAEMITTERPARAM& emitter, uint32_t fieldMask);
    int32_t SetTrackEffSendLevel(uint32_t mask, float level);
    int32_t SetTrackLPFFrequency(uint32_t mask, uint32_t cutoff);
    int32_t SetTrackPause(uint32_t mask, uint8_t pause, uint32_t time);

protected:
    CMelaImsPlayer() = default;
};

class CMelaImsPlayerCore : public CMelaImsPlayer {
public:
    explicit CMelaImsPlayerCore(CMelaDeviceCore* device);
    ~CMelaImsPlayerCore();
    CMelaImsPlayerCore(const CMelaImsPlayerCore&) = delete;
    CMelaImsPlayerCore& operator=(const CMelaImsPlayerCore&) = delete;

    int32_t Init(const MELAIMSPLAYERINITPARAM& param, void* workArea);
    int32_t Term(uint8_t fromDevice);
    int32_t FlushPreCommitListener(uint32_t flags);
    int32_t FlushPostCommitListener(uint32_t flags);
    void ImsAudioFrameCallback();
    int32_t SetMute(uint8_t mute);

    int32_t GetInstanceId() const;
    int32_t SetMasterVolume(float volume, uint32_t time);
    int32_t Play(uint32_t mask, CMelaStrFile* file, uint32_t offset, const MELAIMS2DPLAYPARAMEX& param, uint32_t* id);
    int32_t Play(uint32_t mask, CMelaStrFile* file, uint32_t offset, const MELAIMS3DPLAYPARAMEX& param, uint32_t* id);
    int32_t Stop(uint32_t id, uint32_t time, uint32_t curve);
    int32_t StopTrack(uint32_t mask, uint32_t time, uint32_t curve);
    int32_t GetStatus(uint32_t id, MELAIMSSTATUS* status, float* level) const;
    int32_t GetTrackStatus(uint32_t track, MELAIMSSTATUS* status, float* level) const;
    int32_t SetSoundMode(uint32_t mode);

    // A parameter request: kind is the request bit, applied to the track found by id (-5 when none)
    // or to every masked active track.
    struct SParam {
        uint32_t uiKind;
        float fValue;
        uint32_t uiValue;
        uint8_t byValue;
        const MELAEMITTERPARAM* pEmitter;
    };
    int32_t SetParam(uint32_t id, const SParam& param);
    int32_t SetTrackParam(uint32_t mask, const SParam& param);

    // What the tests read: the voice of a track, and the device's calls counted.
    const CWiiVoice& Voice(uint32_t track) const { return m_driver.Voice(track); }
    uint32_t uiGetActiveCount() const;
    std::atomic<uint32_t> m_uiTerms{0};
    std::atomic<uint8_t> m_uiLastTermFromDevice{0};
    std::atomic<uint32_t> m_uiPreCommits{0};
    std::atomic<uint32_t> m_uiPostCommits{0};
    std::atomic<uint32_t> m_uiFrames{0};
    // Sequence numbers (program-wide, rising) of the last pre- and post-commit, for their order.
    std::atomic<uint32_t> m_uiPreSequence{0};
    std::atomic<uint32_t> m_uiPostSequence{0};

private:
    template <class P>
    int32_t PlayLocked(uint32_t mask, CMelaStrFile* file, uint32_t offset, const P& param, uint32_t* id);
    CMelaImsObj* pChooseTrack(uint32_t mask);
    CMelaImsObj* pFindById(uint32_t id) const;
    void Apply(CMelaImsObj* track, const SParam& param);
    int32_t FillStatus(CMelaImsObj* track, MELAIMSSTATUS* status, float* level) const;
    void TermProc();

    CMelaDeviceCore* m_pDevice;
    CMelaImsDriver m_driver;
    mutable plat::SMutex m_semaphore{};
    int32_t m_nId = -1;
    CTypedMelaObjList<CMelaImsObj> m_active;
    CMelaImsObj* m_pTracks = nullptr;
    uint32_t m_uiTrackCount = 0;
};
