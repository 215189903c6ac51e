// The in-memory stream player's voice back end on the platform's audio voices: one track's "WiiVoice"
// sound (one DSP-ADPCM channel copied into the work buffer) played in 2-D by a pan or in 3-D by the
// 3-D stage's speaker levels, or a six-channel "WiiBGM" music file on six voices started together;
// with volume, master volume, pitch and pause fades, the stop fade along a curve, low-pass, effect and
// ducking sends, routing to the TV and the GamePad, the retired voices released over the next audio
// frames, the platform's voice drops and the termination thread. The driver owns four and is their
// only caller besides the device core and the platform. Play and status are in wii_voice.cpp, levels
// in wii_voice_mix.cpp, fades and pause in wii_voice_fade.cpp, the six channels in wii_voice_6ch.cpp.
#pragma once
#include "platform/ax/ax.h"
#include "sound/mela/mela_fade_ctrl.h"
#include "sound/mela/mela_ims_types.h"
#include "sound/mela/mela_level_ramp.h"

#include <cstdint>

// The drop callback given with every voice of this back end: the library's drop chain.
void VoiceDropCallback(AXVoice* voice, void* context);

// A voice's output levels, ramped once per audio frame (see wii_voice_mix.cpp).
struct SVoiceLevels {
    int32_t envelopeStarted;
    int32_t envelopeVolume;
    int32_t envelopeStepPending;
    uint8_t dirty;
    SMelaLevel tv[6];   // left, right, rear left, rear right, centre, low frequency
    SMelaLevel drc[4];  // left, right, rear left, rear right
    uint8_t duckingOn;
    SMelaLevel ducking;
};

// Five speaker values of one sound and the low-frequency one.
struct SVoiceSpeakers {
    float l;
    float r;
    float c;
    float ls;
    float rs;
    float lfe;
};
// The TV's six channels (left, right, rear left, rear right, centre, low frequency) by its output mode:
// 1 mono, 2 stereo, else as they are.
void VoiceFoldTv(const SVoiceSpeakers& s, int32_t tvMode, float* tv6);
// The GamePad's four channels by its mode: 4 surround, 2 stereo, 1 mono, else silent (or, with
// bOtherAsIs, left, right and the rears as they are).
void VoiceFoldGamePad(const SVoiceSpeakers& s, int32_t padMode, bool bOtherAsIs, float* drc4);

// A DSP-ADPCM channel header (0x60 bytes, big-endian): the voice offsets it gives (format, loop flag,
// loop start, end and start addresses in nibbles) and the decoder state; and its sample rate.
void WiiVoiceReadChannel(const uint8_t* header, AXVoiceOffsets* offsets, AXPBADPCM* adpcm);
uint32_t WiiVoiceChannelRate(const uint8_t* header);

// A linear fade of one value: whether it runs (for the fades without a state of their own), its length
// in ms, the tick it started on, where it runs from and to.
struct SVoiceRamp {
    uint8_t running = 0;
    uint32_t time = 0;
    uint32_t start = 0;
    float target = 0.0f;
    float from = 0.0f;
};

class CWiiVoice {
public:
    static constexpr uint32_t kRegistrySize = 4;
    static constexpr uint32_t kRetiredEntries = 20;
    static constexpr uint32_t kSixChannels = 6;
    static constexpr uint32_t kSixHeaderBytes = 640;
    static constexpr uint32_t kSixDataStart = 0x800;
    static constexpr uint32_t kSixChunkBytes = 10000;
    static constexpr uint32_t kFileHeaderBytes = 32;
    static constexpr uint32_t kChannelHeaderBytes = 0x60;
    static constexpr uint32_t kTermStackBytes = 65536;

    // Play flags.
    enum : uint32_t {
        FLAG_START_PAUSED = 0x1,
        FLAG_CENTRE = 0x2,
        FLAG_START_MS = 0x4000,
        FLAG_START_FRACTION = 0x8000,
        FLAG_ROUTE_BOTH = 0x10000,
        FLAG_ROUTE_PAD = 0x20000,
        FLAG_FRONT_ONLY = 0x40000,
    };
    // Volume fade states and pause states.
    enum : int32_t { FADE_NONE = 0, FADE_IN = 1, FADE_STOP = 2, FADE_CHANGE = 3, FADE_SUSPENDED = 4 };
    enum : int32_t { PAUSE_PLAYING = 0, PAUSE_PAUSING = 1, PAUSE_PAUSED = 2, PAUSE_RESUMING = 3 };
    enum : int32_t { MODE_NONE = 0, MODE_2D = 2, MODE_3D = 3 };

    CWiiVoice();
    ~CWiiVoice();
    CWiiVoice(const CWiiVoice&) = delete;
    CWiiVoice& operator=(const CWiiVoice&) = delete;

    // The registry's entry, null when empty.
    static CWiiVoice* pcRegistered(uint32_t entry);

    // ---- the driver's calls ----
    // work: this voice's share of the driver's region, workBytes long (a file or six-channel layout
    // that does not fit it is refused). deviceValue: the device's core for the termination thread.
    // GamePad device modes 5, 0, 1 give mono, stereo, surround; others leave the mode.
    void VoiceInit(void* work, int32_t deviceValue, int32_t tvMode, int32_t gamePadDeviceMode, uint32_t workBytes);
    // Stops at once and releases every retired voice, on the termination thread; waits for it.
    void VoiceTerm();
    // The file at data + offset, dataBytes readable from there. 0 always; a play that fails leaves the
    // back end idle.
    int32_t VoicePlay2D(const void* data, uint32_t offset, float volume, float pitch, int32_t fadeInTime,
                        int32_t lowPassCutoff, float effectSend, float pan, uint32_t flags, int32_t startPosition,
                        float startFraction, int32_t duckingRouteType, uint32_t dataBytes);
    int32_t VoicePlay3D(const void* data, uint32_t offset, float volume, float pitch, int32_t fadeInTime,
                        int32_t lowPassCutoff, float effectSend, float gain3D, uint32_t flags, int32_t startPosition,
                        float startFraction, float pan3D, float depth3D, const float* speakerLevels4,
                        const float* extraLevels5, int32_t duckingRouteType, uint32_t dataBytes);
    void VoiceStop(uint32_t fadeTime, uint32_t curveType);
    void VoicePause(bool pause, uint32_t fadeTime);
    void VoiceSetVolume(float volume, uint32_t fadeTime);
    void VoiceSetMasterVolume(float volume, uint32_t fadeTime);
    void VoiceSetPitch(float pitch, uint32_t fadeTime);
    void VoiceSetPan(float pan);
    void VoiceSetLPF(uint32_t cutoff);
    void VoiceSetEffectSend(float send);
    void VoiceSet3DParam(float gain3D, float pan3D, float depth3D, const float* speakerLevels4,
                         const float* extraLevels5);
    void VoiceUpdate();
    uint32_t VoiceGetStatus(MELAIMSSTATUS* out) const;
    // The output level is not measured: 0.
    uint16_t VoiceGetNowLevel() const { return 0; }
    int32_t VoiceSetSoundMode(int32_t tvMode);
    int32_t VoiceSetDefaultSampleRate(uint32_t rate);
    void VoiceSetDefaultDuckingRouteType(uint8_t type) { m_uiDefaultDuckingRoute = type; }

    // ---- the device core and the platform ----
    // -5 for a level outside 0.0 to 1.0 (kept); else the effect-send scale (the mode is not used); 0.
    int32_t SetReverbMode(uint32_t mode, float level);
    void ImsAudioFrameCallback();
    // 1 when the voice was this back end's (current or retired); the back end forgets it.
    int32_t VoiceDrop(AXVoice* voice);

    // ---- what tests read ----
    void* pGetBuffer() const { return m_pWork; }
    uint32_t uiGetWorkBytes() const { return m_uiWorkBytes; }
    bool bIsActive() const { return m_nActive != 0; }
    int32_t nGetMode() const { return m_nMode; }
    AXVoice* pGetVoice() const { return m_pVoice; }
    AXVoice* pGetSixVoice(uint32_t k) const { return k < kSixChannels ? m_pSixVoice[k] : nullptr; }
    int32_t nGetChannelCount() const { return m_nChannels; }
    float fGetVolume() const { return m_fVolume; }
    float fGetMasterVolume() const { return m_fMasterVolume; }
    float fGetPitch() const { return m_fPitch; }
    float fGetPan() const { return m_fPan; }
    float fGetEffectSend() const { return m_fEffectSend; }
    float fGetReverbLevel() const { return m_fReverbLevel; }
    float fGetGain3D() const { return m_fGain3D; }
    const float* pGetSpeakerLevels() const { return m_fSpeaker; }
    int32_t nGetCutoff() const { return m_nCutoff; }
    uint32_t uiGetFlags() const { return m_uiFlags; }
    uint32_t uiGetDuckingRoute() const { return m_uiDuckingRoute; }
    uint32_t uiGetDefaultDuckingRoute() const { return m_uiDefaultDuckingRoute; }
    int32_t nGetRoute() const { return m_nRoute; }
    int32_t nGetTvMode() const { return m_nTvMode; }
    int32_t nGetGamePadMode() const { return m_nPadMode; }
    uint32_t uiGetDefaultSampleRate() const { return m_uiDefaultRate; }
    uint32_t uiGetSampleCount() const { return m_uiSampleCount; }
    int32_t nGetFadeState() const { return m_nFadeState; }
    uint32_t uiGetFadeTime() const { return m_volumeRamp.time; }
    uint32_t uiGetStopCurve() const { return m_stopCurve.m_uiCurveType; }
    int32_t nGetPauseState() const { return m_nPauseState; }
    float fGetPauseFactor() const { return m_fPauseFactor; }
    bool bPitchFading() const { return m_pitchRamp.running != 0; }
    int32_t nGetRetiredCount() const { return m_nRetired; }
    const SVoiceLevels& GetLevels() const { return m_levels; }
    const uint8_t* pGetSixBuffer(uint32_t k) const { return k < kSixChannels ? m_pSixBuffer[k] : nullptr; }
    uint32_t uiGetSixStride() const { return m_uiSixStride; }
    uint32_t uiGetSixDeinterleaved() const { return m_uiSixDone; }
    int32_t nGetSixRoute() const { return m_nSixRoute; }

private:
    struct SRetired {
        uint32_t state;  // 0 empty, 1 silence pending, 2 release pending
        AXVoice* voice;
    };

    // Play and status (wii_voice.cpp).
    void IdleReset();
    void DuckingAndCutoff(int32_t duckingRouteType, int32_t cutoff);
    int32_t VoicePlayCommon(const void* data, uint32_t offset, uint32_t dataBytes, float pitch, int32_t fadeInTime,
                            uint32_t flags, int32_t startPosition, float startFraction);
    void VoiceSetPitchActually(bool initial);
    void VoiceSetLPFActually(bool initial);
    bool bFirstFrameOpen() const;
    void StopAtOnce();
    void Retire(AXVoice* voice);
    void RetiredFrame();
    static int VoiceTermThread(int argc, void* argv);
    void VoiceTermExec();

    // Levels (wii_voice_mix.cpp).
    void VolumeMixSet();
    void LevelFrame();
    void VolumeMixSet6ch();

    // Fades and pause (wii_voice_fade.cpp).
    void FadeRest(uint32_t now);
    void PitchFadeRest(uint32_t now);
    void FadeResumption(uint32_t now);
    void PitchFadeResumption(uint32_t now);
    void SuspendFades(uint32_t now);
    void ResumeFades(uint32_t now);
    // The pause factor's fade: to 0 and then the voices stopped (kept) a pass later, or back to 1.
    void PauseFadeStep(uint32_t now);
    // The levels of the sound set up: the six channels' mixes, or the single voice's targets.
    void Remix();
    // The voice, or the six together, stopped (kept) or playing.
    void SetVoicesState(uint32_t state);

    // Six channels (wii_voice_6ch.cpp).
    int32_t VoicePlay6Ch(const uint8_t* file, uint32_t dataBytes, float volume, uint32_t flags);
    int32_t VoicePlay6ChActually(float volume, uint32_t flags);
    void Deinterleave6Ch();
    void VoiceStop_6Ch(uint32_t fadeTime);
    void Update6Ch(uint32_t now);
    uint32_t uiSixVoices() const;

    // Configuration.
    uint8_t* m_pWork = nullptr;
    uint32_t m_uiWorkBytes = 0;
    int32_t m_nTvMode = 2;
    int32_t m_nPadMode = 2;
    uint32_t m_uiDefaultRate = 0;
    SRetired m_retired[kRetiredEntries] = {};
    int32_t m_nRetired = 0;

    // The current sound.
    AXVoice* m_pVoice = nullptr;
    int32_t m_nActive = 0;
    int32_t m_nStartedAtOnce = 0;
    int32_t m_nFirstFrameDone = 0;
    const uint8_t* m_pSixFile = nullptr;
    uint32_t m_uiStreamRate = 0;
    uint32_t m_uiSampleCount = 0;
    uint32_t m_uiEndAddress = 0;
    float m_fVolume = 0.0f;
    int32_t m_nMode = MODE_NONE;
    float m_fGain3D = 0.0f;
    float m_fPan = 0.0f;
    float m_fDepth = 0.0f;
    float m_fEffectSend = 0.0f;
    int32_t m_nCutoff = 0;
    uint32_t m_uiFlags = 0;
    uint32_t m_uiDefaultDuckingRoute = 1;
    uint32_t m_uiDuckingRoute = 1;
    float m_fSpeaker[4] = {};
    float m_fExtra[5] = {};
    int32_t m_nStartedPaused = 0;
    uint32_t m_uiPendingFadeIn = 0;
    float m_fSavedVolume = 0.0f;
    int32_t m_nRoute = 0;

    // Master volume fade.
    float m_fMasterVolume = 1.0f;
    SVoiceRamp m_masterRamp;

    // Volume fade.
    int32_t m_nFadeState = FADE_NONE;
    SVoiceRamp m_volumeRamp;  // whether it runs is the fade state
    int32_t m_nFadeSaved = FADE_NONE;

    // The stop fade's curve.
    CMelaFadeCtrlEx m_stopCurve;
    uint32_t m_uiStopFed = 0;
    uint32_t m_uiStopPaused = 0;
    uint32_t m_uiStopPauseStart = 0;

    // Pitch fade.
    float m_fPitch = 0.0f;
    SVoiceRamp m_pitchRamp;
    uint8_t m_byPitchSaved = 0;

    // Pause.
    int32_t m_nPauseState = PAUSE_PLAYING;
    float m_fPauseFactor = 1.0f;
    SVoiceRamp m_pauseRamp;  // the pause factor's fade (whether it runs is the pause state)
    uint32_t m_uiPauseSub = 0;

    float m_fReverbLevel = 0.0f;
    SVoiceLevels m_levels{};
    int32_t m_nTermCore = 1;

    // Six channels.
    uint8_t m_abySixHeader[kSixHeaderBytes] = {};
    uint8_t* m_pSixBuffer[kSixChannels] = {};
    uint32_t m_uiSixStride = 0;
    uint32_t m_uiSixDone = 0;
    uint32_t m_uiSixBytes = 0;  // bytes per channel
    AXVoice* m_pSixVoice[kSixChannels] = {};
    int32_t m_nChannels = 1;
    int32_t m_nSixRoute = 0;
    int32_t m_nSixFadeState = 0;
    float m_fSixFadeFrom = 0.0f;
    uint32_t m_uiSixFadeTime = 0;
    uint32_t m_uiSixFadeStart = 0;
};
