// The streamed-music back end on the host audio voices: one stream at a time from a stream file on up
// to twelve voices, one per channel. Start-up and shut-down on one-shot threads; a command thread that
// carries out the queued requests (a 64-entry queue, a stop at its head from the audio-frame
// callback); a read thread that keeps each channel's ring fed from the "WiiBGM" stream; the
// per-commit update (master and GamePad volumes, the end of a play, a restart after starving, the
// pitch fade); locking, voice drops and the status. The stream format and the rings are in
// wii_bgm_stream.cpp, the voices, their mix and the fades in wii_bgm_mix.cpp.
#pragma once
#include "platform/ax/ax.h"
#include "platform/kernel/os_event.h"
#include "platform/kernel/os_mutex.h"
#include "platform/kernel/os_thread.h"
#include "sound/mela/mela_fade_ctrl.h"
#include "sound/mela/mela_level_ramp.h"
#include "sound/mela/mela_str_types.h"

#include <atomic>
#include <cstdint>

class CMelaDeviceCore;
class CMelaStrFile;
class CWiiBgm;

// The stream header as the back end reads it (the fields it uses), after its checks.
struct SBgmChannelHeader {
    uint32_t sampleRate;
    uint32_t initialAddress;  // nibbles
    int16_t coefs[16];
    uint16_t gain;
    uint16_t predScale;
    int16_t yn1;
    int16_t yn2;
};

struct SBgmHeader {
    uint32_t length;     // samples per channel
    uint32_t loopStart;  // samples
    uint32_t loopEnd;    // samples; 0: the end of the data
    uint32_t dataSize;   // bytes per channel
    uint32_t channels;
    int32_t sampleRate;
    SBgmChannelHeader channel[12];
};

// Layout of the "WiiBGM" stream.
constexpr uint32_t kBgmHeaderBytes = 0x800;
constexpr uint32_t kBgmHeaderCopyBytes = 0x4C0;
constexpr uint32_t kBgmStagingBytes = 0x20000;
constexpr uint32_t kBgmMaxChannels = 12;
// The ring of each channel for a work buffer of size bytes: a multiple of 1,024 bytes.
uint32_t uiBgmRingSize(uint32_t workBufferSize, uint32_t channels);
// Reads and checks a stream header: bytes (at least the 1,216 of the header copy) from the stream's
// start, available the bytes of the file from there on, and the ring each channel would get from a
// work buffer of workBufferSize bytes. 0, or -5 when the magic, the channel count (1, 2, 4, 6 or 12),
// the lengths, the loop points, the data size or the channels' starting addresses do not fit the
// file or the ring.
int32_t nBgmReadHeader(const uint8_t* bytes, uint32_t size, uint64_t available, uint32_t workBufferSize,
                       SBgmHeader* out);

struct SBgmChannelOut {
    uint32_t envelopeStarted;
    uint32_t envelopeVolume;
    uint32_t envelopeStep;
    uint8_t mixChanged;
    SMelaLevel tv[6];        // unducked: L, R, Ls, Rs, C, LFE
    SMelaLevel tvMain[6];    // after the TV ducking gain
    SMelaLevel drc[4];       // unducked: L, R, Ls, Rs
    SMelaLevel drcMain[4];   // after the GamePad ducking gain
};

// A gain with its linear fade (the master volume, the GamePad volume, the sub-track gains).
struct SBgmGainFade {
    float value;
    uint8_t active;
    uint32_t startTime;
    float start;
    float target;
    uint32_t time;
    // Starts a fade to v over time ms, or sets v at once (time 0).
    void Set(float v, uint32_t fadeTime, uint32_t now);
    // Advances the fade to now; true when the value changed.
    bool Advance(uint32_t now);
};

// The voice-drop chain of the sound library's back ends: the sound-effect back end, then the music
// back end given, then the in-memory voices, until one claims the voice.
void MelaVoiceDropChain(AXVoice* voice, CWiiBgm* bgm);
// The drop callback given with every music voice: the chain with the back end given as context.
void BgmDropCallback(AXVoice* voice, void* context);

class CWiiBgm {
public:
    static constexpr uint32_t kQueueEntries = 64;
    static constexpr uint32_t kThreadStackBytes = 65536;
    static constexpr uint32_t kPollMs = 16;

    explicit CWiiBgm(CMelaDeviceCore* device);
    ~CWiiBgm();
    CWiiBgm(const CWiiBgm&) = delete;
    CWiiBgm& operator=(const CWiiBgm&) = delete;

    // The back end constructed last (null once it is destroyed).
    static CWiiBgm* pcGetProgramWide();

    int32_t BgmInit(const MELASTRPLAYERINITPARAM& param);
    int32_t BgmTerm();
    int32_t BgmSetDefaultSampleRate(uint32_t rate);
    int32_t BgmSetSoundMode(int32_t mode);
    int32_t BgmPlay(const SMelaStrPlayerReq& req);
    int32_t BgmStop(const SMelaStrPlayerReq& req) { return CommandCommon(req); }
    int32_t BgmSetVolume(const SMelaStrPlayerReq& req) { return CommandCommon(req); }
    int32_t BgmSetPitch(const SMelaStrPlayerReq& req) { return CommandCommon(req); }
    int32_t BgmPause(const SMelaStrPlayerReq& req) { return CommandCommon(req); }
    int32_t BgmResume(const SMelaStrPlayerReq& req) { return CommandCommon(req); }
    int32_t BgmSetLPF(const SMelaStrPlayerReq& req) { return CommandCommon(req); }
    int32_t BgmSetEffectSend(const SMelaStrPlayerReq& req) { return CommandCommon(req); }
    int32_t BgmSetMasterVolume(const SMelaStrPlayerReq& req);
    int32_t BgmSetLoop(bool loop);
    int32_t BgmSetTrackVolume(const SMelaStrPlayerReq& req);
    void BgmUpdate();
    void BgmLock();
    void BgmUnlock();
    uint32_t BgmGetStatus() const;
    void BgmGetStatus(MELASTRSTATUS* status) const;
    int32_t SetDRCVolume(float volume, uint32_t fadeTime);
    void AudioFrameCallback();
    // After the frames of a render, the platform's lock given back: the read thread woken if a frame
    // found a pass for it (woken from the frame itself, it would find the lock held and sleep on it).
    void AfterAudioFrames();
    // 1 when the voice was one of this back end's (the stream then ends at the next update), else 0.
    int32_t BgmDrop(AXVoice* voice);

    // Queueing: the request copied behind the others (dropped when 64 wait), or folded into the last
    // one when both only set levels (the newer values kept); a stop at the head, the entry in place 63
    // lost when the queue is full. A play dropped for want of room gives its file back.
    int32_t CommandCommon(const SMelaStrPlayerReq& req);
    void BgmStop_QueueTop(const SMelaStrPlayerReq& req);

    // What the tests read.
    int32_t nGetQueueCount() const;
    SMelaStrPlayerReq GetQueueEntry(uint32_t index) const;
    bool bIsReadBusy() const { return m_bReadBusy.load() != 0; }
    bool bIsPlaying() const;
    uint32_t uiGetRingSize() const;
    float fGetVolume() const;
    float fGetDrcVolume() const;
    float fGetSubTrackGain(uint32_t gain) const;
    AXVoice* pGetVoice(uint32_t channel) const;
    SBgmChannelOut GetChannelOut(uint32_t channel) const;
    uint32_t uiGetTvSoundMode() const;
    uint32_t uiGetDrcMode() const;
    // True once the command thread has carried out every queued request and waits for more.
    bool bCommandsCaughtUp() const;
    // Whether a play waits in the queue or is being carried out (the status counts it as preparing).
    bool bPlayWaiting() const;
    // True once the read thread has served every wake from the audio-frame callback and sleeps.
    bool bReadCaughtUp() const { return m_uiReadServed.load() == m_uiReadWakes.load(); }
    // The wakes the audio-frame callback has given the read thread.
    uint32_t uiGetReadWakes() const { return m_uiReadWakes.load(); }

private:
    enum : int32_t { STATE_IDLE = 0, STATE_PLAYING = 1 };

    static int InitThreadEntry(int argc, void* argv);
    static int InitThreadEntry2(int argc, void* argv);
    static int TermThreadEntry(int argc, void* argv);
    static int CommandThreadEntry(int argc, void* argv);
    static int ReadThreadEntry(int argc, void* argv);
    uint32_t uiAffinity() const;
    bool bRunThread(plat::SThread* thread, plat::ThreadEntry entry, uint8_t* stack, bool join);
    void BgmInitExec();
    void BgmInitExec2();
    void BgmTermExec();
    void BgmCommandThread();
    void WaitReadIdle();
    void WakeRead();
    void ReleaseVoices();
    void EndPlay();

    // Stream (wii_bgm_stream.cpp).
    void StrParameterInitialize();
    void BgmPlayExec(const SMelaStrPlayerReq& req);
    bool bPlaySetUp(const SMelaStrPlayerReq& req);
    void PlayFailed(CMelaStrFile* file);
    // A request dropped for want of room: a play's file is given back.
    void DropRequest(const SMelaStrPlayerReq& req);
    // The file of a play that does not go ahead: detached, its I/O priority lowered again.
    void GiveBackFile(CMelaStrFile* file);
    // Reads up to wanted bytes per channel at the next read position into the rings at the write
    // position (the lap's end and the ring's end cut it); false when the read failed.
    bool bReadChunk(uint32_t wanted);
    void Deinterleave(uint32_t ringPos, uint32_t perChannel, uint32_t fill);
    void BgmReadThread();
    void ReadPass();
    // What a read pass would find at play position p (in the platform's user section): the space
    // from the write position to p, whether the tail silence is due, the bytes per channel to read
    // (0 for none); and whether a pass now would do anything at all.
    uint32_t uiSpaceTo(uint32_t p) const;
    bool bTailSilenceDue(uint32_t p) const;
    uint32_t uiRefillWanted(uint32_t p) const;
    bool bReadPassFinds() const;
    uint32_t uiPlayPosition() const;
    void TrackPosition();
    bool bAllVoices() const;

    // Voices, mix and fades (wii_bgm_mix.cpp).
    int32_t VoicePlayActually();
    void SetVolumeActually();
    void AXWrapSetVoiceMix(AXVoice* voice, float g, bool flag, float d);
    float fChannelGain(uint32_t channel) const;
    void SetRatioAll();
    void SetVoicesState(uint32_t state);
    void ApplyLpf(uint32_t cutoff, bool bWhole);
    void StartFade(uint32_t time, float target, uint32_t curve);
    void CancelFade();
    void MixFrame();
    void FadeFrame();
    void DuckingFrame();
    void SubTrackFrame();
    void PitchUpdate();
    void BgmStopExec(const SMelaStrPlayerReq& req);
    void BgmSetVolumeExec(const SMelaStrPlayerReq& req);
    void BgmSetPitchExec(const SMelaStrPlayerReq& req);
    void BgmPauseExec(const SMelaStrPlayerReq& req);
    void BgmResumeExec(const SMelaStrPlayerReq& req);
    void BgmSetLPFExec(const SMelaStrPlayerReq& req);
    void BgmSetEffectSendExec(const SMelaStrPlayerReq& req);

    // Configuration.
    MELASTRPLAYERINITPARAM m_param{};
    CMelaDeviceCore* m_pDevice = nullptr;
    SBgmHeader m_header{};
    uint32_t m_uiWorkSize = 0;
    uint8_t* m_pWork = nullptr;
    uint8_t* m_pRing[kBgmMaxChannels] = {};

    // Threads.
    plat::SThread m_commandThread{};
    plat::SEvent m_commandWake{};
    alignas(16) uint8_t m_commandStack[kThreadStackBytes];
    plat::SThread m_readThread{};
    plat::SEvent m_readWake{};
    alignas(16) uint8_t m_readStack[kThreadStackBytes];
    std::atomic<uint8_t> m_bReadBusy{0};
    std::atomic<uint8_t> m_bQuit{0};
    bool m_bCommandThread = false;
    bool m_bReadThread = false;
    std::atomic<uint32_t> m_uiReadWakes{0};
    std::atomic<uint32_t> m_uiReadServed{0};
    std::atomic<bool> m_bReadWakeOwed{false};  // a frame found a pass for the read thread
    uint8_t m_bCommandBusy = 0;  // under the queue mutex
    uint8_t m_bPlayInHand = 0;   // under the queue mutex: the command thread carries out a play

    // Command queue.
    mutable plat::SMutex m_queueMutex{};
    int32_t m_nQueueCount = 0;
    SMelaStrPlayerReq m_queue[kQueueEntries];

    // Voices and stream state (changed inside the platform's user section, which the frame work
    // also holds).
    AXVoice* m_pVoice[kBgmMaxChannels] = {};
    CMelaStrFile* m_pFile = nullptr;
    uint32_t m_uiRingSize = 0;
    uint32_t m_uiWritePos = 0;
    uint32_t m_uiPlayPos = 0;
    uint32_t m_uiPrevPlayPos = 0;
    uint32_t m_uiEndOfData = 0;
    uint32_t m_uiLoopStart = 0;
    uint32_t m_uiNextRead = 0;
    uint32_t m_uiTailFill = 0;
    uint8_t m_bEndOfData = 0;
    uint8_t m_bTailSilence = 0;
    uint8_t m_bVoicesReleased = 0;
    uint64_t m_ulBytesPlayed = 0;
    uint32_t m_uiStartOffset = 0;
    int64_t m_lBytesBuffered = 0;
    uint8_t m_bStarved = 0;
    uint8_t m_bDropped = 0;

    // Play state.
    std::atomic<int32_t> m_nState{STATE_IDLE};
    std::atomic<uint8_t> m_bLocked{0};
    std::atomic<uint8_t> m_bPreparing{0};
    uint8_t m_bOneShot = 0;
    uint32_t m_uiStreamRate = 0;
    int32_t m_nLoopCount = 0;
    uint32_t m_uiBaseOffset = 0;

    // Pause and volume.
    int32_t m_nPaused = 0;
    int32_t m_nPausePhase = 0;
    float m_fSavedVolume = 0.0f;
    int32_t m_nNotStarted = 0;
    uint8_t m_bFadeActive = 0;
    float m_fVolume = 0.0f;
    uint32_t m_uiFadeTime = 0;
    uint32_t m_uiFadeStart = 0;
    float m_fFadeTarget = 0.0f;
    float m_fFadeFrom = 0.0f;
    uint8_t m_bStopping = 0;
    uint8_t m_bFadingIn = 0;
    CMelaFadeCtrlEx m_fade;
    uint32_t m_uiFadeElapsed = 0;

    // Pitch.
    float m_fPitch = 0.0f;
    float m_fPitchFrom = 0.0f;
    uint32_t m_uiPitchTime = 0;
    uint32_t m_uiPitchStart = 0;
    float m_fPitchTarget = 0.0f;
    uint8_t m_bPitchFade = 0;

    // Output set-up.
    int32_t m_nOutput = 0;  // 0 TV, 1 TV and GamePad, 2 GamePad
    uint32_t m_uiPlayFlags = 0;
    uint8_t m_byDefaultRoute = 1;
    uint8_t m_byRoute = 1;
    uint32_t m_uiKeptFadeIn = 0;
    uint32_t m_uiKeptFadeCurve = 0;
    uint8_t m_bLpf = 0;
    float m_fEffectSend = 0.0f;

    // Master volume, device settings, ducking, channels, sub-tracks, GamePad volume.
    SBgmGainFade m_master{1.0f, 0, 0, 0.0f, 0.0f, 0};
    float m_fMasterApplied = 1.0f;
    uint32_t m_uiDefaultRate = 0;
    uint8_t m_bLockEnabled = 1;
    int32_t m_nTvMode = 2;
    int32_t m_nDrcMode = 2;
    float m_fDuckTv = 1.0f;
    float m_fDuckDrc = 1.0f;
    SBgmChannelOut m_out[kBgmMaxChannels] = {};
    SBgmGainFade m_subTrack[2] = {{1.0f, 0, 0, 0.0f, 0.0f, 0}, {0.0f, 0, 0, 0.0f, 0.0f, 0}};
    SBgmGainFade m_drcVolume{1.0f, 0, 0, 0.0f, 0.0f, 0};
    float m_fDrcApplied = 1.0f;
};
