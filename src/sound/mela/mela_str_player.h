// The stream player: CMelaStrPlayer is its face (the pointer CreateInstance hands out is the core;
// each member forwards to the core's), CMelaStrPlayerCore checks the arguments and records each
// request in one pending request under its instance lock, merging settings given before a play into
// the play, and hands the request to its driver at the device's post-commit; locking counts the
// player's locks under a lock of its own.
#pragma once
#include "platform/kernel/os_mutex.h"
#include "sound/mela/mela_str_driver.h"
#include "sound/mela/mela_str_types.h"

#include <cstdint>

class CMelaDevice;
class CMelaDeviceCore;
class CMelaStrFile;

class CMelaStrPlayer {
public:
    static constexpr uint32_t kMaxFadeTime = 30000;
    static constexpr uint32_t kMaxLpfCutoff = 24000;
    // Unlock flag: every lock released at once.
    static constexpr uint32_t kUnlockAll = 0x80;

    static int32_t GetContextSize();
    static int32_t CreateInstance(CMelaStrPlayer** out, CMelaDevice* device, const MELASTRPLAYERINITPARAM& param,
                                  void* block, uint32_t size);
    void DeleteInstance();
    int32_t GetInstanceId() const;
    int32_t Play(CMelaStrFile* file, uint32_t baseOffset, const MELASTRPLAYPARAM& param);
    int32_t Play(CMelaStrFile* file, uint32_t baseOffset, const MELASTRPLAYPARAMEX& param);
    int32_t Play(CMelaStrFile* file, uint32_t baseOffset, uint8_t loop, uint32_t fadeInTime, uint32_t fadeInCurve);
    int32_t Stop(uint32_t fadeTime, uint32_t second);
    int32_t Pause(uint32_t fadeTime);
    int32_t Resume(uint32_t fadeTime);
    int32_t SetVolume(float volume, uint32_t fadeTime);
    int32_t SetMasterVolume(float volume, uint32_t fadeTime);
    int32_t SetPitch(float pitch, uint32_t fadeTime);
    int32_t SetSubTrackVolumes(uint32_t count, const MELASTRSUBTRACKVOLUME* entries, uint32_t fadeTime);
    int32_t SetSubTrackVolume(uint32_t track, float volume, uint32_t fadeTime);
    int32_t SetSubTrackVolumes(const float* volumes, uint32_t fadeTime);
    int32_t SetEffSendLevel(float level);
    int32_t SetLPFFrequency(uint32_t cutoff);
    int32_t SetLoopCount(int32_t count);
    int32_t SetLoop(uint8_t on);
    int32_t Lock(uint32_t unused);
    int32_t Unlock(uint32_t flags);
    uint32_t GetStatus() const;
    int32_t GetStatus(MELASTRSTATUS* status) const;
    static int32_t GetStrFileInfo(CMelaStrFile* file, uint32_t unused, MELASTRFILEINFO* info);
    int32_t SetSoundMode(uint32_t mode);
    int32_t SetDRCVolume(float volume, uint32_t fadeTime);

protected:
    CMelaStrPlayer() = default;
};

class CMelaStrPlayerCore : public CMelaStrPlayer {
public:
    explicit CMelaStrPlayerCore(CMelaDeviceCore* device);
    ~CMelaStrPlayerCore();
    CMelaStrPlayerCore(const CMelaStrPlayerCore&) = delete;
    CMelaStrPlayerCore& operator=(const CMelaStrPlayerCore&) = delete;

    int32_t Init(const MELASTRPLAYERINITPARAM& param, uint8_t* workArea);
    int32_t Term(uint8_t fromDevice);
    int32_t FlushPreCommitListener(uint32_t) { return 0; }
    int32_t FlushPostCommitListener(uint32_t flags);
    void AudioFrameCallback() { m_driver.AudioFrameCallback(); }
    void AfterAudioFrames() { m_driver.AfterAudioFrames(); }
    int32_t SetMute(uint8_t mute) { return m_driver.SetMute(mute); }

    int32_t GetInstanceId() const;
    int32_t Play(CMelaStrFile* file, uint32_t baseOffset, const MELASTRPLAYPARAMEX& param);
    int32_t Stop(uint32_t fadeTime, uint32_t second);
    int32_t Pause(uint32_t fadeTime);
    int32_t Resume(uint32_t fadeTime);
    int32_t SetVolume(float volume, uint32_t fadeTime);
    int32_t SetMasterVolume(float volume, uint32_t fadeTime);
    int32_t SetPitch(float pitch, uint32_t fadeTime);
    int32_t SetSubTrackVolumes(uint32_t count, const MELASTRSUBTRACKVOLUME* entries, uint32_t fadeTime);
    int32_t SetEffSendLevel(float level);
    int32_t SetLPFFrequency(uint32_t cutoff);
    int32_t SetLoopCount(int32_t count);
    int32_t Lock(uint32_t unused);
    int32_t Unlock(uint32_t flags);
    uint32_t GetStatus() const;
    int32_t GetStatus(MELASTRSTATUS* status) const;
    int32_t SetSoundMode(uint32_t mode) { return m_driver.SetSoundMode(mode); }
    int32_t SetDRCVolume(float volume, uint32_t fadeTime) { return m_driver.SetDRCVolume(volume, fadeTime); }

    // What the tests read.
    SMelaStrPlayerReq GetPendingRequest() const;
    uint32_t uiGetLockCount() const;
    CMelaStrDriver& GetDriver() { return m_driver; }

private:
    void TermProc();
    uint32_t uiPendingBits() const;
    // Writes a sub-track volume into the pending play's list (replacing the track's entry).
    void PutPlaySubTrack(uint32_t track, float volume);

    CMelaDeviceCore* m_pDevice;
    CMelaStrDriver m_driver;
    mutable plat::SMutex m_lock{};
    mutable plat::SMutex m_lockCountLock{};
    int32_t m_nId = -1;
    SMelaStrPlayerReq m_req;
    uint32_t m_uiLockCount = 0;
};
