// The stream player's driver: brings the streamed-music back end up and down and, at each commit,
// hands the player's pending request to it flag by flag in a fixed order (the queued ones as copies of
// the request as it stands when their flag is served); it forwards locking, the status, the sound
// mode, the GamePad volume and the audio-frame callback.
#pragma once
#include "sound/mela/mela_str_types.h"
#include "sound/mela/mela_types.h"
#include "sound/mela/wii_bgm.h"

#include <cstdint>

class CMelaDeviceCore;

class CMelaStrDriver {
public:
    static constexpr uint32_t kMinWorkBuffer = 0x18000;

    explicit CMelaStrDriver(CMelaDeviceCore* device);

    static int32_t GetContextSize() { return 0; }
    int32_t Init(const MELASTRPLAYERINITPARAM& param, uint8_t* workArea);
    int32_t Term();
    int32_t OnAttach(int32_t) { return MELA_OK; }
    int32_t SyncRequest(uint8_t sync);
    int32_t SendRequest(SMelaStrPlayerReq* req, uint8_t sync);
    int32_t Lock();
    int32_t Unlock();
    uint32_t GetStatus() const { return m_backEnd.BgmGetStatus(); }
    int32_t GetStatus(MELASTRSTATUS* status, float* unused) const;
    static int32_t GetStrFileInfo(CMelaStrFile* file, uint32_t unused, MELASTRFILEINFO* info);
    void AudioFrameCallback() { m_backEnd.AudioFrameCallback(); }
    void AfterAudioFrames() { m_backEnd.AfterAudioFrames(); }
    int32_t SetSoundMode(uint32_t mode) { return m_backEnd.BgmSetSoundMode(static_cast<int32_t>(mode)); }
    int32_t SetDRCVolume(float volume, uint32_t fadeTime) { return m_backEnd.SetDRCVolume(volume, fadeTime); }
    int32_t SetMute(uint8_t) { return MELA_OK; }
    bool bIsInitialised() const { return m_bInitialised != 0; }

    CWiiBgm& GetBackEnd() { return m_backEnd; }
    const CWiiBgm& GetBackEnd() const { return m_backEnd; }

private:

    uint8_t m_bInitialised = 0;
    CMelaDeviceCore* m_pDevice = nullptr;
    CWiiBgm m_backEnd;
};
