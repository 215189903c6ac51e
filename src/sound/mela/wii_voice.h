// Least body of the in-memory player's back-end voice: the program-wide registry of four voices
// (the first four constructed take entries 0 to 3; a voice destroyed leaves its entry), the reverb
// send level the device hands it and the drop check, which claims no voice; and the calls the
// in-memory player makes of it, whose values it keeps for tests to read. It mixes nothing: a play
// makes the voice report "playing" until a stop (which ends it at once, whatever its fade) or its
// termination. The issue that builds the voice over the platform's audio voices replaces it in place.
#pragma once
#include "sound/mela/mela_ims_types.h"

#include <atomic>
#include <cstdint>

struct AXVoice;

class CWiiVoice {
public:
    static constexpr uint32_t kRegistrySize = 4;

    CWiiVoice();
    ~CWiiVoice();
    CWiiVoice(const CWiiVoice&) = delete;
    CWiiVoice& operator=(const CWiiVoice&) = delete;

    // A level outside 0.0 to 1.0 gives -5 and changes nothing; else it becomes the reverb send
    // level (the type is not used); 0.
    int32_t SetReverbMode(uint32_t type, float level);
    // 1 when the voice taken away is this voice's own; the least voice owns none: 0.
    int32_t VoiceDrop(AXVoice* voice);
    float fGetReverbLevel() const { return m_fReverbLevel; }

    // The registry's entry, null when empty.
    static CWiiVoice* pcRegistered(uint32_t entry);

    // ---- the in-memory player's calls ----
    void VoiceInit(void* buffer, int32_t processorCore, int32_t soundMode, int32_t drcMode);
    void VoiceTerm();
    void VoiceUpdate() { ++m_uiUpdates; }
    void ImsAudioFrameCallback() { m_uiFrames.fetch_add(1, std::memory_order_relaxed); }
    int32_t VoicePlay2D(const void* data, uint32_t offset, uint32_t fadeIn, int32_t cutoff, uint32_t flags,
                        uint32_t start, uint8_t voiceByte, float volume, float pitch, float send, float pan,
                        float startAsFloat);
    int32_t VoicePlay3D(const void* data, uint32_t offset, uint32_t fadeIn, int32_t cutoff, uint32_t flags,
                        uint32_t start, uint8_t voiceByte, float volume, float pitch, float send, float panX,
                        float panZ, float distanceGain, const float* gain5, const float* gain2, float startAsFloat);
    void VoiceSet3DParam(float panX, float panZ, float distanceGain, const float* gain5, const float* gain2);
    void VoiceStop(uint32_t time, uint32_t curve);
    void VoicePause(bool pause, uint32_t time);
    void VoiceSetVolume(float volume, uint32_t time) { m_fVolume = volume, m_uiVolumeTime = time; }
    void VoiceSetPitch(float pitch, uint32_t time) { m_fPitch = pitch, m_uiPitchTime = time; }
    void VoiceSetMasterVolume(float volume, uint32_t time) { m_fMasterVolume = volume, m_uiMasterTime = time; }
    void VoiceSetPan(float pan) { m_fPan = pan; }
    void VoiceSetLPF(uint32_t hz) { m_uiLpf = hz; }
    void VoiceSetEffectSend(float send) { m_fSend = send; }
    void VoiceSetDefaultSampleRate(uint32_t rate) { m_uiSampleRate = rate; }
    void VoiceSetSoundMode(int32_t mode) { m_nSoundMode = mode; }
    void VoiceSetDefaultDuckingRouteType(uint8_t type) { m_byDuckingRoute = type; }
    // The status word (bit 0 playing, 0x8 playing in state 2, 0x800 paused) and the record.
    uint32_t VoiceGetStatus(MELAIMSSTATUS* status) const;
    // The least voice sounds nothing: 0.
    uint16_t VoiceGetNowLevel() const { return 0; }

    // ---- what tests read ----
    void* pGetBuffer() const { return m_pBuffer; }
    bool bIsPlaying() const { return m_bPlaying; }
    bool bIsPaused() const { return m_bPaused; }
    bool bIs3D() const { return m_b3D; }
    uint32_t uiGetPlays() const { return m_uiPlays; }
    uint32_t uiGetStops() const { return m_uiStops; }
    uint32_t uiGetUpdates() const { return m_uiUpdates; }
    uint32_t uiGetFrames() const { return m_uiFrames.load(std::memory_order_relaxed); }
    uint32_t uiGet3DUpdates() const { return m_ui3DUpdates; }
    const void* pGetPlayedData() const { return m_pPlayedData; }
    uint32_t uiGetPlayedOffset() const { return m_uiPlayedOffset; }
    uint32_t uiGetStopTime() const { return m_uiStopTime; }
    uint32_t uiGetStopCurve() const { return m_uiStopCurve; }
    float fGetVolume() const { return m_fVolume; }
    float fGetPitch() const { return m_fPitch; }
    float fGetPan() const { return m_fPan; }
    float fGetSend() const { return m_fSend; }
    uint32_t uiGetLpf() const { return m_uiLpf; }
    float fGetMasterVolume() const { return m_fMasterVolume; }
    float fGetDistanceGain() const { return m_fDistanceGain; }
    uint32_t uiGetSampleRate() const { return m_uiSampleRate; }
    int32_t nGetSoundMode() const { return m_nSoundMode; }
    uint8_t byGetDuckingRoute() const { return m_byDuckingRoute; }

private:
    void Start(const void* data, uint32_t offset, float volume, float pitch, float send, int32_t cutoff);

    float m_fReverbLevel = 0.0f;
    void* m_pBuffer = nullptr;
    int32_t m_settings[3] = {};
    bool m_bPlaying = false;
    bool m_bPaused = false;
    bool m_b3D = false;
    const void* m_pPlayedData = nullptr;
    uint32_t m_uiPlayedOffset = 0;
    uint32_t m_uiPlays = 0;
    uint32_t m_uiStops = 0;
    uint32_t m_uiUpdates = 0;
    std::atomic<uint32_t> m_uiFrames{0};
    uint32_t m_ui3DUpdates = 0;
    uint32_t m_uiStopTime = 0;
    uint32_t m_uiStopCurve = 0;
    float m_fVolume = 1.0f;
    uint32_t m_uiVolumeTime = 0;
    float m_fPitch = 0.0f;
    uint32_t m_uiPitchTime = 0;
    float m_fMasterVolume = 1.0f;
    uint32_t m_uiMasterTime = 0;
    float m_fPan = 0.0f;
    float m_fSend = 0.0f;
    uint32_t m_uiLpf = 0;
    float m_fDistanceGain = 1.0f;
    uint32_t m_uiSampleRate = 0;
    int32_t m_nSoundMode = 0;
    uint8_t m_byDuckingRoute = 0;
};
