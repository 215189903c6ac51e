// The sound device: brings the host audio system up and down, decides the sound mode, runs its work
// thread (the commit listeners of the attached managers and players, then its reverb work), keeps the
// attach table, drives the audio-frame chain and measures the TV's final-output peaks; it holds the
// three 3-D listeners and the reverb and ducking of the aux buses. CMelaDevice is its public face: a
// CMelaDevice pointer is the core, and each face member forwards to the core's.
#pragma once
#include "platform/ax/ax.h"
#include "platform/kernel/os_event.h"
#include "platform/kernel/os_event_spin.h"
#include "platform/kernel/os_mutex.h"
#include "platform/kernel/os_pass_count.h"
#include "platform/kernel/os_thread.h"
#include "sound/mela/mela_3d.h"
#include "sound/mela/mela_types.h"

#include <atomic>

class CMelaSeManagerCore;
class CMelaStrPlayerCore;
class CMelaImsPlayerCore;

// Only the processor core is read: 0, 1, 2 name a core; any other value core 1.
struct MELADEVICEINITPARAM {
    uint32_t processorCore;
};

// Six levels in dB.
struct MELALEVELINFO {
    float level[6];
};

// The reverb type, 0 to 4.
struct MELAREVERBPARAM {
    int32_t type;
};

struct MELADUCKINGCOMPPARAM {
    float slope;
    float threshold;  // dB
    float attack;     // s
    float release;    // s
    float fifth;      // kept without effect
    float sixth;      // kept without effect; read back as the current TV ducking gain
};

struct MELADUCKINGTRIGPARAM {
    float threshold;  // dB
    float hold;       // s
    float level;      // dB, measured (ignored when set)
    uint8_t active;
};

class CMelaDevice {
public:
    static int32_t GetContextSize(const MELADEVICEINITPARAM& param);
    static int32_t CreateInstance(CMelaDevice** out, const MELADEVICEINITPARAM& param, void* block, uint32_t size);
    void DeleteInstance();
    int32_t DoWork(uint32_t mask);
    int32_t SetListenerParam(const MELALISTENERPARAM& param, uint32_t mask);
    int32_t SetListenerParam(uint32_t index, const MELALISTENERPARAM& param, uint32_t mask);
    int32_t GetListenerParam(MELALISTENERPARAM* param) const;
    int32_t GetListenerParam(uint32_t index, MELALISTENERPARAM* param) const;
    int32_t SetListenerInteriorSize(float size, float offset);
    int32_t GetListenerInteriorSize(float* size, float* offset) const;
    int32_t SetListenerSurroundOffset(float offset);
    int32_t GetListenerSurroundOffset(float* offset) const;
    int32_t SetReverbParam(const MELAREVERBPARAM& param, float level);
    int32_t GetReverbParam(MELAREVERBPARAM* param, float* level) const;
    int32_t SetDuckingCompressorParam(uint8_t index, const MELADUCKINGCOMPPARAM* param);
    int32_t GetDuckingCompressorParam(uint8_t index, MELADUCKINGCOMPPARAM* param, MELALEVELINFO* levels) const;
    int32_t SetDuckingTriggerParam(const MELADUCKINGTRIGPARAM* param);
    int32_t GetDuckingTriggerParam(MELADUCKINGTRIGPARAM* param) const;
    int32_t SetSoundMode(uint32_t mode);
    int32_t GetPeakLevel(MELALEVELINFO* info, uint8_t selector);
    int32_t SetDRCVolume(float volume, uint32_t fadeTime);
    int32_t AudioUserCallbackSwitch(uint8_t on);

protected:
    CMelaDevice() = default;
};

class CMelaDeviceCore : public CMelaDevice {
public:
    // The work area behind the core: the final-output capture area (its room kept, though the peaks
    // are now read from the platform's own record of the final mix), then the effect heap.
    static constexpr uint32_t kCaptureBytes = 518400;
    static constexpr uint32_t kEffectHeapBytes = 417792;
    static constexpr uint32_t kWorkAreaBytes = 936448;
    static constexpr uint32_t kThreadStackBytes = 65536;
    static constexpr int32_t kThreadPriority = 16;
    // The work step's hand-off. The work thread runs on its caller's processor (as the device's
    // threads and the game's share one console core), so that waking it wakes no other processor; the
    // caller looks at the done event while the work thread is awake (and for kWakeGraceNs while it may
    // still be waking) before it sleeps. Each sleep and wake-up across processors costs tens of
    // microseconds, and the game asks for a step after every sound it plays.
    static constexpr int64_t kDoneSpinNs = 2000000;
    static constexpr int64_t kWakeGraceNs = 200000;

    CMelaDeviceCore();
    ~CMelaDeviceCore();
    CMelaDeviceCore(const CMelaDeviceCore&) = delete;
    CMelaDeviceCore& operator=(const CMelaDeviceCore&) = delete;

    int32_t Init(const MELADEVICEINITPARAM& param, uint8_t* workArea);
    int32_t Term();
    int32_t DoWork(uint32_t mask);

    int32_t Attach(CMelaSeManagerCore* core);
    int32_t Detach(CMelaSeManagerCore* core);
    int32_t Attach(CMelaStrPlayerCore* core);
    int32_t Detach(CMelaStrPlayerCore* core);
    int32_t Attach(CMelaImsPlayerCore* core);
    int32_t Detach(CMelaImsPlayerCore* core);
    uint32_t GetSoundMode() const { return m_uiSoundMode; }
    uint32_t GetDefaultSampleRate() const { return m_uiDefaultSampleRate; }
    int32_t nGetProcessorCore() const { return m_nProcessorCore; }
    int32_t SetSoundMode(uint32_t) { return MELA_OK; }
    int32_t GetPeakLevel(MELALEVELINFO* info, uint8_t selector);
    int32_t SetDRCVolume(float volume, uint32_t fadeTime);
    int32_t AudioUserCallbackSwitch(uint8_t on);

    // 3-D listeners (mela_device_listener.cpp).
    int32_t SetListenerParam(const MELALISTENERPARAM& param, uint32_t mask);
    int32_t SetListenerParam(uint32_t index, const MELALISTENERPARAM& param, uint32_t mask);
    int32_t GetListenerParam(MELALISTENERPARAM* param) const;
    int32_t GetListenerParam(uint32_t index, MELALISTENERPARAM* param) const;
    int32_t SetListenerInteriorSize(float size, float offset);
    int32_t GetListenerInteriorSize(float* size, float* offset) const;
    int32_t SetListenerSurroundOffset(float offset);
    int32_t GetListenerSurroundOffset(float* offset) const;
    void PositionVelocitySet(int32_t index, MELAVECTOR position, MELAVECTOR velocity, float maximum, float minimum);
    int32_t CommitSettings(int32_t index, SURROUND_INFO* info);
    void PosSetDistance(float, float, float) {}

    // Reverb and ducking (mela_device_effects.cpp).
    int32_t SetReverbParam(const MELAREVERBPARAM& param, float level);
    int32_t GetReverbParam(MELAREVERBPARAM* param, float* level) const;
    int32_t SetDuckingCompressorParam(uint8_t index, const MELADUCKINGCOMPPARAM* param);
    int32_t GetDuckingCompressorParam(uint8_t index, MELADUCKINGCOMPPARAM* param, MELALEVELINFO* levels) const;
    int32_t SetDuckingTriggerParam(const MELADUCKINGTRIGPARAM* param);
    int32_t GetDuckingTriggerParam(MELADUCKINGTRIGPARAM* param) const;
    float GetDuckingGain() const { return m_duck.tvGain.load(std::memory_order_relaxed); }
    float GetDuckingGain_DRC() const { return m_duck.drcGain.load(std::memory_order_relaxed); }

    // What the tests read of the device's state.
    const plat::SThread* pGetWorkThread() const { return &m_workThread; }
    bool bWorkThreadAwake() const { return m_workerMark.bGet(); }
    // The audio frames inside the chain's reads of the attach table: a detach waits them out.
    plat::CPassCount* pGetFramePasses() { return &m_framePasses; }
    int32_t nGetAppliedReverbType() const { return m_nAppliedReverbType; }
    float fGetAppliedReverbLevel() const { return m_fAppliedReverbLevel; }
    uint32_t uiGetReverbRebuilds() const { return m_uiReverbRebuilds; }
    const AXFX_REVERBHI_EXP& GetStereoReverb(uint32_t device) const { return m_stereoReverb[device]; }
    const AXFX_MULTI_CH_REVERB& GetMultiReverb(uint32_t device) const { return m_multiReverb[device]; }
    uint32_t uiGetDrcMode() const { return m_uiDrcMode; }

private:
    struct SDucking {
        std::atomic<float> slope{0.5f};
        std::atomic<float> threshold{-6.0f};
        std::atomic<float> attack{0.005f};
        std::atomic<float> release{0.12f};
        std::atomic<float> fifth{1.0f};
        std::atomic<float> sixth{0.0f};
        std::atomic<float> tvLevels[6];
        std::atomic<float> tvGain{1.0f};
        std::atomic<float> drcGain{1.0f};
        std::atomic<float> triggerThreshold{-6.0f};
        std::atomic<float> triggerHold{0.5f};
        std::atomic<uint8_t> triggerActive{0};
        std::atomic<uint32_t> holdStart{0};
        std::atomic<float> triggerLevel{-96.0f};
    };

    static int InitThreadEntry(int argc, void* argv);
    static int TermThreadEntry(int argc, void* argv);
    static int WorkThreadEntry(int argc, void* argv);
    static void CallbackAudioFrame();
    // After the frames of a render, the platform's lock given back: the players' owed wakes.
    static void CallbackAfterFrames();
    static void TVAuxBCallback(int32_t* samples, uint32_t channels, void* context);
    static void TVAuxCCallback(int32_t* samples, uint32_t channels, void* context);
    static void MyDrcAuxBCallback(int32_t* samples, uint32_t channels, void* context);
    static void* PrivateAlloc(uint32_t size);
    static void PrivateFree(void* block);
    int32_t InitExec();
    int32_t TermExec();
    int32_t DoWorkExec();
    void ApplyReverbRequests();
    int32_t RunOnShortThread(plat::ThreadEntry entry);
    uint32_t uiAffinity() const;
    void MeasurePeaks();
    void RemoveRegistrations();
    void ReleasePlatform();
    void SetUpReverbs(int32_t type);
    void ShutDownReverbs();
    void RegisterDuckingCallbacks(bool on);
    void SmoothGain(std::atomic<float>* gain, float overallPeak);

    int32_t m_nProcessorCore = 1;
    uint32_t m_uiSoundMode = MELA_SOUND_MODE_STEREO;
    uint32_t m_uiDrcMode = 0;
    plat::SThread m_workThread{};
    plat::SEvent m_workRequest{};
    plat::SEvent m_workDone{};
    plat::CAwakeMark m_workerMark;  // cleared while the work thread sleeps on its request
    std::atomic<uint8_t> m_bTerminate{0};
    std::atomic<int32_t> m_nInitialised{0};
    mutable plat::SMutex m_semaphore{};
    std::atomic<CMelaSeManagerCore*> m_pSe{nullptr};
    std::atomic<CMelaStrPlayerCore*> m_pStr[2] = {};
    std::atomic<CMelaImsPlayerCore*> m_pIms{nullptr};
    // Entered by the audio-frame chain before it reads the attach table: a detach waits until no frame
    // that may have read the slot it cleared is still inside, so that the instance it hands back is no
    // longer used by a frame (the desktop device renders on a thread of its own).
    plat::CPassCount m_framePasses;
    CWii3DSe m_listener[3];
    uint32_t m_uiDefaultSampleRate = 0;
    std::atomic<int32_t> m_nRequestedReverbType{0};
    int32_t m_nAppliedReverbType = 0;
    std::atomic<float> m_fRequestedReverbLevel{0.0f};
    float m_fAppliedReverbLevel = 0.0f;
    uint32_t m_uiReverbRebuilds = 0;
    AXFX_REVERBHI_EXP m_stereoReverb[AX_DEVICE_COUNT] = {};
    AXFX_MULTI_CH_REVERB m_multiReverb[AX_DEVICE_COUNT] = {};
    SDucking m_duck;
    std::atomic<int32_t> m_peaks[6] = {};  // magnitudes up to 32,768
    uint8_t* m_pWorkArea = nullptr;
    uint32_t m_uiMask = 0;
    int32_t m_nExecResult = 0;
};
