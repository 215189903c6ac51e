// The sound-effect back end on the host audio voices: the installed banks and ports, 96 program
// objects of 32 sample objects each, plays prepared within the voice budget (stealing by priority
// and age), per-play random values, stops, parameter changes, pauses, status, the update pass, the
// master volume, the audio-frame callback that ramps the voices' levels, and the voice-drop chain.
#pragma once
#include "platform/ax/ax.h"
#include "sound/mela/mela_level_ramp.h"
#include "sound/mela/mela_rand_gen.h"
#include "sound/mela/mela_se_types.h"
#include "sound/mela/wii_se_bank.h"

#include <cstdint>
#include <span>

class CMelaDeviceCore;
class CWiiSe;
class CProgramObject;

// The drop callback given with every sound-effect voice: the back end, then the music back end,
// then the four in-memory voices, until one claims the voice.
void SeDropCallback(AXVoice* voice, void* context);

class CMasterVolume {
public:
    void SetMasterVolume(float volume, uint32_t time);
    // True when the volume changed.
    bool MasterVolumeUpdate();

    uint32_t m_uiState = 0;  // 0 idle, 1 fading, 2 just set
    float m_fCurrent = 1.0f;
    float m_fStart = 1.0f;
    float m_fTarget = 1.0f;
    uint32_t m_uiStartTime = 0;
    uint32_t m_uiFadeTime = 0;
};

// Sample object states.
enum ESeSampleState : uint32_t {
    SE_SAMPLE_IDLE = 0,
    SE_SAMPLE_PLAYING = 1,
    SE_SAMPLE_WAITING = 2,
    SE_SAMPLE_FADE_IN = 3,
    SE_SAMPLE_RELEASE = 4,
    SE_SAMPLE_PAUSED = 6,
    SE_SAMPLE_STOPPING = 7,
};

using SSeLevel = SMelaLevel;

class CSampleObject {
public:
    bool IsActive() const { return m_uiState != SE_SAMPLE_IDLE; }
    // Counts toward the status: waiting, playing, fading in, releasing or paused.
    bool bIsSounding() const { return m_uiState != SE_SAMPLE_IDLE && m_uiState != SE_SAMPLE_STOPPING; }
    int32_t SampleNoteOn();
    int32_t SampleNoteOnActually();
    int32_t StartStreamAdpcm(const uint8_t* data, uint32_t length, int32_t encoding, uint32_t rate);
    void SampleStop(int32_t mode);
    void SamplePlayUpdate(bool force);
    bool SampleFadeUpdate();
    void SampleLevelChange();
    void VolumeMixSet();
    void SamplePitchChange();
    void SampleFilterChange();
    void Pause(uint32_t now);
    void Resume(uint32_t now);
    // Idle with every play field cleared (the indices and links stay).
    void Clear();
    // The pitch ratio of the sample's voice, limited to 0.25 to 4.0.
    float fPitchRatio() const;
    // Part of the frame callback: ramps and mixes, and advances a stop.
    void FrameUpdate();

    uint32_t m_uiProgramIndex = 0;
    uint32_t m_uiSampleIndex = 0;
    uint32_t m_uiVoiceStarted = 0;
    uint32_t m_uiVoiceHasRun = 0;
    uint32_t m_uiNoteOnResult = 0;
    uint32_t m_uiState = SE_SAMPLE_IDLE;
    uint32_t m_uiStopStep = 0;
    uint32_t m_uiPausedVoice = 0;
    MELAWII::PROGRAMPARTPARAMETER m_part{};
    MELAWII::SAMPLEPARAMETER m_sample{};
    uint32_t m_uiPrepareTime = 0;
    uint32_t m_uiStartTime = 0;
    uint32_t m_uiReleaseTime = 0;
    uint32_t m_uiFadeInStamp = 0;
    float m_fReleaseStartLevel = 0.0f;
    float m_fLevel = 0.0f;
    uint32_t m_uiSampleRate = 0;
    int32_t m_nVolumeVariation = 0;
    int32_t m_nPitchVariation = 0;
    float m_fGain = 0.0f;
    uint32_t m_uiSerial = 0;
    AXVoice* m_pVoice = nullptr;
    CProgramObject* m_pProgram = nullptr;
    CWiiSe* m_pBackEnd = nullptr;
    const uint8_t* m_pSampleData = nullptr;
    uint32_t m_uiSampleDataBytes = 0;
    uint32_t m_uiRememberedState = 0;
    uint32_t m_uiPauseTime = 0;
    float m_fFadeInStartLevel = 0.0f;
    uint32_t m_uiDuration = 0;
    uint32_t m_uiFadeInTime = 0;
    uint32_t m_uiReleaseDuration = 0;
    uint32_t m_uiStartDelay = 0;
    uint32_t m_uiStartPosition = 0;
    uint8_t m_byMixChanged = 0;
    SSeLevel m_tv[6]{};
    SSeLevel m_tvDucked[6]{};
    SSeLevel m_drc[4]{};
    SSeLevel m_drcDucked[4]{};
};

// The 3-D values of a play.
struct SSe3DValues {
    float distanceGain;
    float doppler;
    float gain4Sum;
    float lpfFactor;
    float panX;
    float panZ;
    float gain4[4];
    float gain5[5];
};

class CProgramObject {
public:
    static constexpr uint32_t kSamples = 32;

    // Every field 0 and every sample object idle.
    void ProgramObjectInitialize();
    void ProgramStop(int32_t mode);
    bool bHasSounding() const;
    uint32_t uiVoices() const;
    bool bIs(uint8_t port, uint8_t bank, uint8_t program, uint8_t note, uint32_t object) const
    {
        return m_uiActive != 0 && m_uiPort == port && m_uiBank == bank && m_uiProgram == program && m_uiNote == note
            && m_uiObjectIndex == object;
    }

    uint32_t m_uiIndex = 0;
    uint32_t m_uiActive = 0;
    uint32_t m_uiPaused = 0;
    uint32_t m_uiPort = 0;
    uint32_t m_uiBank = 0;
    uint32_t m_uiProgram = 0;
    uint32_t m_uiNote = 0;
    uint32_t m_uiObjectIndex = 0;
    uint32_t m_uiSampleCount = 0;
    uint32_t m_uiLooping = 0;
    uint32_t m_uiKind = 0;  // 2 a 2-D play, 3 a 3-D play
    uint32_t m_uiDuration = 0;
    uint32_t m_uiFadeInTime = 0;
    uint32_t m_uiReleaseTime = 0;
    uint32_t m_uiFiveChannel = 0;
    uint32_t m_uiBankPriority = 0;
    uint32_t m_uiProgramPriority = 0;
    int32_t m_nBankVolume = 0;
    float m_fVolume = 0.0f;
    float m_fPitch = 0.0f;
    float m_fPan = 0.0f;
    uint32_t m_uiProgramCutoff = 0;
    uint32_t m_uiPlayCutoff = 0;
    SSe3DValues m_3d{};  // from the play's placement, 3-D only
    float m_fSendFactor = 0.0f;
    uint32_t m_uiStartOffset = 0;
    uint32_t m_uiDuckingRoute = 0;
    uint32_t m_uiOutput = 0;  // 0 TV, 1 TV and GamePad, 2 GamePad
    uint32_t m_uiStartSerial = 0;
    MELAWII::PROGRAMPARAMETER m_program{};
    CSampleObject m_samples[kSamples];
    uint32_t m_uiSteal = 0;
    // The leading sample objects that may differ from cleared ones: those a play set up since the last
    // initialisation (a play sets up only its first m_uiSampleCount, and only set-up ones ever leave
    // the idle state); all of them before the first (they have no indices yet).
    uint32_t m_uiSamplesUsed = kSamples;
};

// The values of a 2-D play.
struct SSePlayValues {
    uint32_t cutoff;
    uint32_t startOffset;
    int32_t duckingRoute;
    float volume;
    float pitch;
    float pan;
    float sendFactor;
};

class CWiiSe {
public:
    static constexpr uint32_t kPrograms = 96;
    static constexpr uint32_t kMaxVoices = 80;
    static constexpr uint32_t kPorts = 64;
    static constexpr uint32_t kBanks = 16;

    explicit CWiiSe(CMelaDeviceCore* device);
    ~CWiiSe();
    CWiiSe(const CWiiSe&) = delete;
    CWiiSe& operator=(const CWiiSe&) = delete;

    // The back end the drop callbacks and the device reach, or null.
    static CWiiSe* pcGetInitialised();

    int32_t Init(const MELASEMANAGERINITPARAM& param, uint8_t* workArea);
    int32_t Term();
    bool bIsInitialised() const { return m_bInitialised; }

    // Banks and ports (wii_se_bank.cpp).
    int32_t SetBankData(uint8_t port, uint8_t bank, const MELASEBANKINFO& info);
    int32_t ClearBankData(uint8_t port, uint8_t bank);
    void SeStopPortBankAll(uint8_t port, uint8_t bank);
    int32_t SetPortParam(uint8_t port, const MELASEPORTPARAM& param, uint32_t mask);
    int32_t GetPortParam(uint8_t port, MELASEPORTPARAM* param) const;
    float GetPortVolume(int32_t port) const;
    int32_t GetBankProgramParameter(int32_t port, int32_t bank, int32_t program, MELAWII::HEADERCHUNK* chunk,
                                    MELAWII::PROGRAMPARAMETER* record) const;
    int32_t GetProgramPartParameter(int32_t port, int32_t bank, int32_t program, int32_t part,
                                    MELAWII::PROGRAMPARTPARAMETER* partRecord, MELAWII::SAMPLEPARAMETER* sample) const;
    int32_t GetSampleNumber(int32_t port, int32_t bank, int32_t program) const;
    int32_t GetMinDistance(uint8_t port, uint8_t bank, uint8_t program) const;
    int32_t GetMaxDistance(uint8_t port, uint8_t bank, uint8_t program) const;
    int32_t GetLpfDistance(uint8_t port, uint8_t bank, uint8_t program) const;
    int32_t GetProgInfo(uint8_t port, uint8_t bank, uint8_t program, uint8_t unused, MELASEPROGINFO* info) const;
    int32_t GetProgramLoopInfo(uint8_t port, uint8_t bank, uint8_t program) const;
    int32_t SetBankDuckingRouteDef(uint8_t port, uint8_t bank, uint8_t route);
    int32_t GetBankDuckingRouteDef(uint8_t port, uint8_t bank, uint8_t* route) const;
    // The installed bank of a port and bank, or null.
    const CSeBank* pGetBank(uint32_t port, uint32_t bank) const;
    uint32_t uiGetBankRoute(uint32_t port, uint32_t bank) const;

    // Plays and changes.
    int32_t Play2D(uint32_t flags, uint8_t port, uint8_t bank, uint8_t program, uint8_t note, uint32_t object,
                   const SSePlayValues& values);
    int32_t Play3D(uint32_t flags, uint8_t port, uint8_t bank, uint8_t program, uint8_t note, uint32_t object,
                   const SSePlayValues& values, const SSe3DValues& values3D);
    int32_t PlayRemote(uint32_t, uint8_t, uint8_t, uint8_t, uint8_t, uint32_t, const SSePlayValues&) { return 0; }
    int32_t SeStop(uint8_t port, uint8_t bank, uint8_t program, uint8_t note, uint32_t object, uint32_t flags,
                   uint32_t time);
    void SeStopPortAll(uint8_t port);
    int32_t SetParam2D(uint8_t port, uint8_t bank, uint8_t program, uint8_t note, uint32_t object, uint32_t bits,
                       uint32_t cutoff, float volume, float pitch, float pan, float sendFactor);
    int32_t SetParam3D(uint8_t port, uint8_t bank, uint8_t program, uint8_t note, uint32_t object, uint32_t cutoff,
                       float volume, float pitch, float sendFactor, const SSe3DValues& values3D);
    int32_t Pause(uint8_t port, uint8_t bank, uint8_t program, uint8_t note, uint32_t object);
    int32_t Resume(uint8_t port, uint8_t bank, uint8_t program, uint8_t note, uint32_t object);
    int32_t GetStatus(uint8_t port, uint8_t bank, uint8_t program, uint8_t note, uint32_t object) const;
    int32_t GetStatusAll(uint8_t* states, uint32_t count, uint32_t) const;
    int32_t SeUpdate(bool force);
    void SetMasterVolume(float volume, uint32_t time);
    float GetMasterVolume() const;
    // The current master volume, for callers already inside the user section.
    float GetMasterVolumeUnlocked() const { return m_masterVolume.m_fCurrent; }
    int32_t SetSoundMode(int32_t mode);
    int32_t SetDefaultSampleRate(uint32_t rate);
    int32_t SetReverbMode(uint32_t type, float level);
    void SeAudioFrameCallback();
    int32_t ProgramDrop(AXVoice* voice);
    int32_t RemoteSpeakerOff() { return 0; }

    // What the sample objects and the tests read.
    uint32_t uiSoundMode() const { return m_uiSoundMode; }
    uint32_t uiDrcMode() const { return m_uiDrcMode; }
    uint32_t uiDefaultSampleRate() const { return m_uiDefaultSampleRate; }
    float fReverbLevel() const { return m_fReverbLevel; }
    float fTvDucking() const { return m_fTvDucking; }
    float fDrcDucking() const { return m_fDrcDucking; }
    const CProgramObject& GetProgramObject(uint32_t index) const { return m_programs[index]; }
    CProgramObject& GetProgramObject(uint32_t index) { return m_programs[index]; }
    uint32_t uiVoicesBusy() const;
    CMelaRandGen& GetRandGen() { return m_rand; }

private:
    struct SBankRecord {
        CSeBank bank;
        uint32_t valid;
        uint32_t route;
    };
    struct SPortRecord {
        uint32_t voiceLimit;
        uint32_t priority;
        float volume;
    };
    struct SPlan;

    static int InitThreadEntry(int argc, void* argv);
    static int TermThreadEntry(int argc, void* argv);
    int32_t RunOnShortThread(bool bInit);
    int32_t InitExec();
    int32_t TermExec();
    int32_t PlayPrepare(uint8_t port, uint8_t bank, uint8_t program, uint8_t note, uint32_t object);
    // Unmarks the victims of a refused play's check and empties the list.
    void ReleaseStealList();
    int32_t PriorityCheck(uint8_t port, const MELAWII::HEADERCHUNK& chunk, const MELAWII::PROGRAMPARAMETER& record,
                          uint8_t bank, uint8_t program, uint32_t needed);
    int32_t ProgramObjectNoteOn(uint32_t index);
    int32_t PlayFinish(CProgramObject& po, uint32_t flags, const SSePlayValues& values);
    // The action on every active program object of a play's identity.
    template <class F>
    void ForEachPlay(uint8_t port, uint8_t bank, uint8_t program, uint8_t note, uint32_t object, F action);
    uint32_t uiDraw(int32_t low, int32_t high);
    uint32_t uiPortPriority(uint32_t port) const;
    // The programs that may have had a play since the initialisation (the others are idle).
    std::span<CProgramObject> PlayedPrograms() { return {m_programs, m_uiProgramsUsed}; }
    std::span<const CProgramObject> PlayedPrograms() const { return {m_programs, m_uiProgramsUsed}; }

    CMasterVolume m_masterVolume;
    uint32_t m_uiSoundMode = MELA_SOUND_MODE_STEREO;
    uint32_t m_uiDrcMode = MELA_SOUND_MODE_STEREO;
    uint32_t m_uiDefaultSampleRate = kMelaDefaultSampleRate;
    uint32_t m_uiSampleSerial = 1;
    uint32_t m_uiProgramSerial = 1;
    float m_fReverbLevel = 0.0f;
    float m_fTvDucking = 1.0f;
    float m_fDrcDucking = 1.0f;
    CMelaDeviceCore* m_pDevice;
    MELASEMANAGERINITPARAM m_param{};
    uint8_t* m_pWorkArea = nullptr;
    SBankRecord m_banks[kPorts][kBanks]{};
    SPortRecord m_ports[kPorts]{};
    CProgramObject m_programs[kPrograms];
    // The programs from this one on have had no play since the back end was initialised: none is
    // active and none has a sample (a play takes the first free program, so the used ones stay few).
    uint32_t m_uiProgramsUsed = 0;
    uint32_t m_uiVoiceBudget = 0;
    CMelaRandGen m_rand{1};
    CProgramObject* m_steal[kPrograms] = {};
    uint32_t m_uiStealCount = 0;
    bool m_bInitialised = false;
    int32_t m_nExecResult = 0;
};
