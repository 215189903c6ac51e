// The sound device's life and work: initialisation and termination on short-lived threads, the work
// thread and its handshake, the attach table, the audio-frame chain and the final-output peaks.
#include "sound/mela/mela_device.h"

#include "platform/ax/ax_sink.h"
#include "platform/kernel/os_cpu.h"
#include "platform/kernel/os_report.h"
#include "platform/kernel/os_time.h"
#include "sound/mela/mela_ims_player.h"
#include "sound/mela/mela_se_manager.h"
#include "sound/mela/mela_str_player.h"

#include <cmath>
#include <cstdlib>
#include <new>

namespace {

// Program-wide state of the one device.
std::atomic<CMelaDeviceCore*> g_pDevice{nullptr};
// Whatever callback was registered before the device; CallbackAudioFrame calls it first and
// ReleasePlatform puts it back.
std::atomic<AXFrameCallback> g_previousFrameCallback{nullptr};
uint8_t g_initStack[CMelaDeviceCore::kThreadStackBytes];
uint8_t g_termStack[CMelaDeviceCore::kThreadStackBytes];
uint8_t g_workStack[CMelaDeviceCore::kThreadStackBytes];
// The effect heap: blocks handed out in order, aligned to 32, the whole heap free again once every
// block is given back.
uint8_t* g_pEffectHeap = nullptr;
// Offset just past the last block handed out. It does not go down when a single block is freed,
// only when the block count reaches zero.
uint32_t g_uiEffectUsed = 0;
uint32_t g_uiEffectBlocks = 0;

// Bits for DoWork's mask. The second stream player uses kMaskStr0 shifted left by one, 0x200.
constexpr uint32_t kMaskSe = 0x1;
constexpr uint32_t kMaskStr0 = 0x100;
constexpr uint32_t kMaskIms = 0x10000;

}  // namespace

// One block holds the device object followed directly by its work area, the layout CreateInstance
// relies on.
int32_t CMelaDevice::GetContextSize(const MELADEVICEINITPARAM&)
{
    return static_cast<int32_t>(sizeof(CMelaDeviceCore) + CMelaDeviceCore::kWorkAreaBytes);
}

// Builds the device inside the caller's block, which stays the caller's to free. Once out has
// passed its null check it is cleared, so it holds a device only on success.
int32_t CMelaDevice::CreateInstance(CMelaDevice** out, const MELADEVICEINITPARAM& param, void* block, uint32_t size)
{
    if (out == nullptr) {
        return MELA_ERR_PARAM;
    }
    *out = nullptr;
    if (block == nullptr || size < static_cast<uint32_t>(GetContextSize(param))) {
        return MELA_ERR_PARAM;
    }
    CMelaDeviceCore* core = new (block) CMelaDeviceCore();
    const int32_t result = core->Init(param, static_cast<uint8_t*>(block) + sizeof(CMelaDeviceCore));
    if (result < 0) {
        // The destructor calls Term, which returns at once here because a failed InitExec never
        // sets m_nInitialised.
        core->~CMelaDeviceCore();
        return result;
    }
    *out = core;
    return MELA_OK;
}

// Ends the device but does not free the block. The destructor's second Term finds m_nInitialised
// at 0 and does nothing.
void CMelaDevice::DeleteInstance()
{
    CMelaDeviceCore* core = static_cast<CMelaDeviceCore*>(this);
    core->Term();
    core->~CMelaDeviceCore();
}

CMelaDeviceCore::CMelaDeviceCore()
{
    plat::MutexInit(&m_semaphore);
    for (std::atomic<float>& level : m_duck.tvLevels) {
        level = -96.0f;
    }
}

CMelaDeviceCore::~CMelaDeviceCore()
{
    Term();
    plat::MutexDestroy(&m_semaphore);
}

// Turns the core number into a one-bit mask: core 2 gives 4, and a number outside 0 to 2 falls
// back to core 1, mask 2.
uint32_t CMelaDeviceCore::uiAffinity() const
{
    const int32_t core = (m_nProcessorCore >= 0 && m_nProcessorCore <= 2) ? m_nProcessorCore : 1;
    return 1u << core;
}

// Runs one entry on a temporary thread and blocks until it ends. The entry leaves its result in
// m_nExecResult, which is read only after the join; the join also lets the thread record live on
// this stack.
int32_t CMelaDeviceCore::RunOnShortThread(plat::ThreadEntry entry)
{
    plat::SThread thread{};
    uint8_t* const stack = entry == &InitThreadEntry ? g_initStack : g_termStack;
    // The stack argument is the end of the buffer because the stack grows downwards.
    if (!plat::bThreadCreate(&thread, entry, 0, this, stack + kThreadStackBytes, kThreadStackBytes, kThreadPriority,
                             uiAffinity())) {
        return MELA_ERR_STATE;
    }
    plat::ThreadResume(&thread);
    plat::bThreadJoin(&thread, nullptr);
    plat::ThreadDestroy(&thread);
    return m_nExecResult;
}

int CMelaDeviceCore::InitThreadEntry(int, void* argv)
{
    CMelaDeviceCore* device = static_cast<CMelaDeviceCore*>(argv);
    device->m_nExecResult = device->InitExec();
    return 0;
}

int CMelaDeviceCore::TermThreadEntry(int, void* argv)
{
    CMelaDeviceCore* device = static_cast<CMelaDeviceCore*>(argv);
    device->m_nExecResult = device->TermExec();
    return 0;
}

int32_t CMelaDeviceCore::Init(const MELADEVICEINITPARAM& param, uint8_t* workArea)
{
    // Both fields must be set before the thread starts: uiAffinity reads the core number and
    // InitExec places the effect heap in the work area.
    m_nProcessorCore = static_cast<int32_t>(param.processorCore);
    m_pWorkArea = workArea;
    return RunOnShortThread(&InitThreadEntry);
}

// Brings the platform up, publishes the device, sets modes, listeners and reverbs, and starts the
// work thread last. The lock is held throughout, so attaches and steps wait until the outcome is
// settled.
int32_t CMelaDeviceCore::InitExec()
{
    plat::CMutexLock lock(&m_semaphore);
    if (!AXIsInit()) {
        AXInit();
    }
    AXSetDspLoadLimit(50.0f);
    for (std::atomic<int32_t>& peak : m_peaks) {
        peak = 0;
    }
    // The effect heap begins after the capture part of the work area. Its counters are zeroed
    // because they are program-wide and may still hold an earlier device's values.
    g_pEffectHeap = m_pWorkArea + kCaptureBytes;
    g_uiEffectUsed = 0;
    g_uiEffectBlocks = 0;
    // Published before the frame callback is registered, so the first frame already finds the
    // device; the release store pairs with the callbacks' acquire loads.
    g_pDevice.store(this, std::memory_order_release);
    g_previousFrameCallback = AXRegisterFrameCallback(&CallbackAudioFrame);
    plat::AxSetAfterFramesHook(&CallbackAfterFrames);
    AXSetDeviceCompressor(AX_DEVICE_TV, 0);
    const uint32_t tvMode = AXGetDeviceMode(AX_DEVICE_TV);
    // Any TV mode other than mono or six-channel is recorded as stereo.
    m_uiSoundMode = tvMode == AX_TV_MODE_MONO
        ? MELA_SOUND_MODE_MONO
        : (tvMode == AX_TV_MODE_6CH ? MELA_SOUND_MODE_6CH : MELA_SOUND_MODE_STEREO);
    m_uiDrcMode = AXGetDeviceMode(AX_DEVICE_DRC);
    if (m_uiDrcMode == AX_DRC_MODE_SURROUND) {
        // All these settings are applied before their results are looked at, and a single failure
        // stops the program.
        const int32_t results[] = {
            AXSetDRCVSMode(1), AXSetDRCVSLC(0), AXSetDRCVSSpeakerPosition(0, 0), AXSetDRCVSSpeakerPosition(1, 0),
            AXSetDRCVSSurroundDepth(0, 1.0f), AXSetDRCVSSurroundDepth(1, 1.0f), AXSetDRCVSDownmixBalance(0, 1.0f),
            AXSetDRCVSDownmixBalance(1, 1.0f), AXSetDRCVSOutputGain(0, 1.0f), AXSetDRCVSOutputGain(1, 1.0f),
            AXSetDRCVSSurroundLevelGain(0), AXSetDRCVSLimiter(0), AXSetDRCVSLimiterThreshold(32767.0f)};
        for (const int32_t r : results) {
            if (r != 0) {
                OSReport("CMelaDeviceCore::Init DRCVS Setting error\n");
                std::abort();
            }
        }
    }
    m_uiDefaultSampleRate = kMelaDefaultSampleRate;
    for (CWii3DSe& listener : m_listener) {
        listener.Init();
    }
    // The hooks go in before the reverbs are set up, so effect memory requested from here on comes
    // out of the work area.
    AXFXSetHooks(&PrivateAlloc, &PrivateFree);
    SetUpReverbs(0);
    m_nRequestedReverbType = 0;
    m_nAppliedReverbType = 0;
    m_fRequestedReverbLevel = 0.0f;
    m_fAppliedReverbLevel = 0.0f;
    RegisterDuckingCallbacks(true);
    // The request event resets itself, so one signal starts one step. The done event stays
    // signalled until DoWork or TermExec resets it, and starts signalled because no step is
    // outstanding.
    plat::EventInit(&m_workRequest, plat::EVENT_MODE_AUTO, false);
    plat::EventInit(&m_workDone, plat::EVENT_MODE_MANUAL, true);
    m_bTerminate = 0;
    if (!plat::bThreadCreate(&m_workThread, &WorkThreadEntry, 0, this, g_workStack + kThreadStackBytes,
                             kThreadStackBytes, kThreadPriority, uiAffinity())) {
        // The caller frees the block: nothing registered may outlive the failed creation.
        RemoveRegistrations();
        ReleasePlatform();
        plat::EventDestroy(&m_workRequest);
        plat::EventDestroy(&m_workDone);
        return MELA_ERR_STATE;
    }
    plat::ThreadSetName(&m_workThread, "mela_device_work");
    plat::ThreadResume(&m_workThread);
    // Set last: until then DoWork and GetPeakLevel refuse, and Term has nothing to undo.
    m_nInitialised = 1;
    return MELA_OK;
}

// Takes the reverbs and the aux and user callbacks off the platform.
void CMelaDeviceCore::RemoveRegistrations()
{
    ShutDownReverbs();
    AXRegisterAuxCallback(AX_DEVICE_TV, AX_AUX_BUS_B, nullptr, nullptr);
    AXRegisterAuxCallback(AX_DEVICE_TV, AX_AUX_BUS_C, nullptr, nullptr);
    AXRegisterAuxCallback(AX_DEVICE_DRC, AX_AUX_BUS_B, nullptr, nullptr);
    AXRegisterCallback(nullptr);
}

// Withdraws the device from the frame callback and shuts the platform down.
void CMelaDeviceCore::ReleasePlatform()
{
    plat::AxSetAfterFramesHook(nullptr);
    // The earlier callback is restored before g_pDevice is cleared; a frame that still arrives
    // through this device's callback finds either the device or null.
    AXRegisterFrameCallback(g_previousFrameCallback.exchange(nullptr));
    g_pDevice.store(nullptr, std::memory_order_release);
    // With no heap, PrivateAlloc answers null from here on.
    g_pEffectHeap = nullptr;
    AXQuit();
}

int32_t CMelaDeviceCore::Term()
{
    // A quick way out that spares a thread; TermExec repeats the test under the lock, since
    // another caller may have finished in between.
    if (m_nInitialised.load() == 0) {
        return MELA_OK;  // never initialised, or already terminated
    }
    return RunOnShortThread(&TermThreadEntry);
}

// Stops the work thread first, then the callbacks, then the attached instances and finally the
// platform, so each part ends while what it relies on is still there.
int32_t CMelaDeviceCore::TermExec()
{
    plat::CMutexLock lock(&m_semaphore);
    if (m_nInitialised.load() == 0) {
        return MELA_OK;
    }
    // Must be set before the signal: the woken thread tests it and returns without running a step.
    // DoWork holds this same lock while it waits, so its request cannot mix with this one.
    m_bTerminate = 1;
    plat::EventReset(&m_workDone);
    plat::EventSignal(&m_workRequest);
    plat::bThreadJoin(&m_workThread, nullptr);
    plat::ThreadDestroy(&m_workThread);
    OSSleepTicks(OSMillisecondsToTicks(16));
    RemoveRegistrations();
    // Attached instances are terminated without detaching themselves, their slots cleared first and
    // the frames that may still use them waited out.
    CMelaSeManagerCore* const se = m_pSe.exchange(nullptr);
    CMelaStrPlayerCore* const str[2] = {m_pStr[0].exchange(nullptr), m_pStr[1].exchange(nullptr)};
    CMelaImsPlayerCore* const ims = m_pIms.exchange(nullptr);
    m_framePasses.WaitOut();
    if (se != nullptr) {
        // A Detach from inside Term would find the slot already empty and get MELA_ERR_PARAM.
        se->Term(1);
    }
    for (CMelaStrPlayerCore* player : str) {
        if (player != nullptr) {
            player->Term(1);
        }
    }
    if (ims != nullptr) {
        ims->Term(1);
    }
    // AXQuit is reached only after the instances have ended, so they still have the platform while
    // they shut down.
    ReleasePlatform();
    plat::EventDestroy(&m_workRequest);
    plat::EventDestroy(&m_workDone);
    // Cleared under the lock after the events are gone, so a DoWork that was waiting for the lock
    // gives up instead of signalling a destroyed event.
    m_nInitialised = 0;
    return MELA_OK;
}

// Sleeps until a request arrives, runs one step and reports it done. The mark is false only around
// the wait; DoWork hands it to its spinning wait as a sign of whether this thread is running.
int CMelaDeviceCore::WorkThreadEntry(int, void* argv)
{
    CMelaDeviceCore* device = static_cast<CMelaDeviceCore*>(argv);
    for (;;) {
        device->m_workerMark.Set(false);
        plat::EventWait(&device->m_workRequest);
        device->m_workerMark.Set(true);
        if (device->m_bTerminate.load() != 0) {
            return 0;
        }
        device->DoWorkExec();
        plat::EventSignalOutsideLock(&device->m_workDone);
    }
}

// Runs one step on the work thread and waits for it, holding the lock so that steps do not overlap
// and the attach table stays put meanwhile.
int32_t CMelaDeviceCore::DoWork(uint32_t mask)
{
    plat::CMutexLock lock(&m_semaphore);
    if (m_nInitialised.load() == 0) {
        return MELA_ERR_FAILED;  // no work thread to run the step
    }
    // Written before the request is signalled, because the work thread reads it as soon as it
    // wakes.
    m_uiMask = mask;
    const bool bShared = plat::bThreadShareCallersProcessor(&m_workThread);
    // The reset has to come before the request. Afterwards it could wipe out the signal of a step
    // that finished quickly, and without it the previous step's signal would end the wait at once.
    plat::EventReset(&m_workDone);
    plat::EventSignalOutsideLock(&m_workRequest);
    // Held to this processor, the work thread runs only once this thread gives the processor up: it
    // is offered at once (unless the step was done already) rather than after the spin's first looks.
    if (bShared && !plat::bEventTakeIfSignalled(&m_workDone)) {
        plat::YieldProcessor();
    }
    (void)plat::bEventWaitSpinning(&m_workDone, m_workerMark, nullptr, kDoneSpinNs, kWakeGraceNs, true, 0);
    return MELA_OK;
}

int32_t CMelaDeviceCore::DoWorkExec()
{
    // A mask of 0 selects everything. 0x101, for example, selects the SE manager and the first
    // stream player.
    const uint32_t mask = m_uiMask == 0 ? 0xFFFFFFFFu : m_uiMask;
    CMelaSeManagerCore* const se = (mask & kMaskSe) != 0 ? m_pSe.load() : nullptr;
    CMelaStrPlayerCore* const str0 = (mask & kMaskStr0) != 0 ? m_pStr[0].load() : nullptr;
    CMelaStrPlayerCore* const str1 = (mask & (kMaskStr0 << 1)) != 0 ? m_pStr[1].load() : nullptr;
    CMelaImsPlayerCore* const ims = (mask & kMaskIms) != 0 ? m_pIms.load() : nullptr;
    CMelaStrPlayerCore* const players[2] = {str0, str1};
    if (se != nullptr) {
        se->FlushPreCommitListener(0);
    }
    for (CMelaStrPlayerCore* core : players) {
        if (core != nullptr) {
            core->FlushPreCommitListener(0);
        }
    }
    if (ims != nullptr) {
        ims->FlushPreCommitListener(0);
    }
    // Post-commit work starts only when every selected instance has done its pre-commit work,
    // hence separate passes instead of one pass per instance.
    if (se != nullptr) {
        se->FlushPostCommitListener(0);
    }
    for (CMelaStrPlayerCore* core : players) {
        if (core != nullptr) {
            core->FlushPostCommitListener(0);
        }
    }
    if (ims != nullptr) {
        ims->FlushPostCommitListener(0);
    }
    // Reverb requests are handled in each step, whatever the mask.
    ApplyReverbRequests();
    return MELA_OK;
}

namespace {

// The one-instance slots (SE manager, in-memory player): -5 for null, -2 when taken; detaching
// what the slot does not hold gives -5 and leaves it.
template <class T>
int32_t AttachSingle(plat::SMutex* semaphore, std::atomic<T*>* slot, T* core)
{
    if (core == nullptr) {
        return MELA_ERR_PARAM;
    }
    plat::CMutexLock lock(semaphore);
    T* empty = nullptr;
    // The lock orders the callers, but the frame callback reads the slot without it, so the change
    // must be a single atomic exchange.
    return slot->compare_exchange_strong(empty, core) ? MELA_OK : MELA_ERR_SLOT_TAKEN;
}

template <class T>
int32_t DetachSingle(plat::SMutex* semaphore, std::atomic<T*>* slot, T* core, const plat::CPassCount& frames)
{
    if (core == nullptr) {
        return MELA_ERR_PARAM;
    }
    plat::CMutexLock lock(semaphore);
    // A failed exchange overwrites this variable with what the slot held, so it works on a copy.
    T* expected = core;
    if (!slot->compare_exchange_strong(expected, nullptr)) {
        return MELA_ERR_PARAM;
    }
    // A frame may have loaded the pointer just before the slot was cleared. Once its pass is over
    // no frame uses the instance, and the caller may destroy it. Calling this from inside the
    // frame callback would make the pass wait for itself.
    frames.WaitOut();
    return MELA_OK;
}

}  // namespace

int32_t CMelaDeviceCore::Attach(CMelaSeManagerCore* core) { return AttachSingle(&m_semaphore, &m_pSe, core); }

int32_t CMelaDeviceCore::Detach(CMelaSeManagerCore* core) { return DetachSingle(&m_semaphore, &m_pSe, core, m_framePasses); }

int32_t CMelaDeviceCore::Attach(CMelaImsPlayerCore* core) { return AttachSingle(&m_semaphore, &m_pIms, core); }

int32_t CMelaDeviceCore::Detach(CMelaImsPlayerCore* core) { return DetachSingle(&m_semaphore, &m_pIms, core, m_framePasses); }

// Success returns the slot number, 0 or 1, rather than a plain MELA_OK. That number also decides
// the player's mask bit, 0x100 or 0x200.
int32_t CMelaDeviceCore::Attach(CMelaStrPlayerCore* core)
{
    plat::CMutexLock lock(&m_semaphore);
    if (core == nullptr) {
        return MELA_ERR_PARAM;
    }
    for (int32_t slot = 0; slot < 2; ++slot) {
        CMelaStrPlayerCore* empty = nullptr;
        if (m_pStr[slot].compare_exchange_strong(empty, core)) {
            return slot;
        }
    }
    return MELA_ERR_SLOT_TAKEN;
}

int32_t CMelaDeviceCore::Detach(CMelaStrPlayerCore* core)
{
    plat::CMutexLock lock(&m_semaphore);
    if (core == nullptr) {
        return MELA_ERR_PARAM;
    }
    for (std::atomic<CMelaStrPlayerCore*>& slot : m_pStr) {
        CMelaStrPlayerCore* expected = core;
        // The other slot is not moved up, so a remaining player keeps its number and mask bit.
        if (slot.compare_exchange_strong(expected, nullptr)) {
            m_framePasses.WaitOut();
            return MELA_OK;
        }
    }
    return MELA_ERR_PARAM;
}

// Runs once per audio frame without taking the device lock; the pass count is what protects the
// players it calls.
void CMelaDeviceCore::CallbackAudioFrame()
{
    if (const AXFrameCallback previous = g_previousFrameCallback.load()) {
        previous();
    }
    CMelaDeviceCore* const device = g_pDevice.load(std::memory_order_acquire);
    if (device == nullptr) {
        return;
    }
    // Entered before any slot is read, so a Detach that clears a slot after the read sees this
    // pass and waits for it.
    device->m_framePasses.Enter();
    for (std::atomic<CMelaStrPlayerCore*>& slot : device->m_pStr) {
        if (CMelaStrPlayerCore* str = slot.load()) {
            str->AudioFrameCallback();
        }
    }
    if (CMelaSeManagerCore* se = device->m_pSe.load()) {
        se->SeAudioFrameCallback();
    }
    if (CMelaImsPlayerCore* ims = device->m_pIms.load()) {
        ims->ImsAudioFrameCallback();
    }
    // The pass ends before the peaks are measured, as those touch no attached instance and need
    // not delay a Detach.
    device->m_framePasses.Leave();
    device->MeasurePeaks();
}

void CMelaDeviceCore::CallbackAfterFrames()
{
    CMelaDeviceCore* const device = g_pDevice.load(std::memory_order_acquire);
    // The attach table's lock keeps the players attached while they are told; a step or an attach
    // under way on another thread holds it, and what is owed waits for the next frames (a device
    // ending holds it while it stops the thread that renders: that thread must not wait for it).
    if (device == nullptr || !plat::bMutexTryLock(&device->m_semaphore)) {
        return;
    }
    for (std::atomic<CMelaStrPlayerCore*>& slot : device->m_pStr) {
        if (CMelaStrPlayerCore* str = slot.load()) {
            str->AfterAudioFrames();
        }
    }
    plat::MutexUnlock(&device->m_semaphore);
}

void CMelaDeviceCore::MeasurePeaks()
{
    // The platform keeps the peaks as it makes the final mix: no copy of the frame is scanned here.
    int32_t peak[kAxMaxChannels] = {};
    const uint32_t channels = plat::AxFinalPeaks(AX_DEVICE_TV, peak);
    // With any other channel count the previously stored peaks stay as they are.
    if (channels != 6 && channels != 2) {
        return;
    }
    // Stored in the order of the level record: channel 1, 0, 2, 3, 5, 4.
    static constexpr uint32_t kOrder6[6] = {1, 0, 2, 3, 5, 4};
    for (uint32_t k = 0; k < 6; ++k) {
        // Six-channel entry 4 takes peak[5]. For stereo, entries 0 and 1 take peak[1] and peak[0],
        // and the remaining four are 0.
        const int32_t value = channels == 6 ? peak[kOrder6[k]] : (k < 2 ? peak[1 - k] : 0);
        m_peaks[k].store(value, std::memory_order_relaxed);
    }
}

// Reports the peaks of the latest measured frame, not a held maximum. The frame callback stores
// them one by one without this lock, so a record can combine two neighbouring frames.
int32_t CMelaDeviceCore::GetPeakLevel(MELALEVELINFO* info, uint8_t)
{
    plat::CMutexLock lock(&m_semaphore);
    if (m_nInitialised.load() != 1) {
        return MELA_ERR_FAILED;
    }
    if (info == nullptr) {
        return MELA_ERR_PARAM;
    }
    for (uint32_t k = 0; k < 6; ++k) {
        info->level[k] = MelaPeakToDb(m_peaks[k].load(std::memory_order_relaxed));
    }
    return MELA_OK;
}

// Reaches the stream players attached at this moment. The volume is not kept for one attached
// later, and the result is MELA_OK even with none.
int32_t CMelaDeviceCore::SetDRCVolume(float volume, uint32_t fadeTime)
{
    for (std::atomic<CMelaStrPlayerCore*>& slot : m_pStr) {
        if (CMelaStrPlayerCore* str = slot.load()) {
            str->SetDRCVolume(volume, fadeTime);
        }
    }
    return MELA_OK;
}

int32_t CMelaDeviceCore::AudioUserCallbackSwitch(uint8_t on)
{
    if (m_nInitialised.load() != 1) {
        return MELA_ERR_FAILED;
    }
    // Only the value 1 switches the callbacks on; 2, for instance, switches them off.
    RegisterDuckingCallbacks(on == 1);
    return MELA_OK;
}

void* CMelaDeviceCore::PrivateAlloc(uint32_t size)
{
    // With 100 bytes used, a request for 40 starts at 128 and leaves 168 used, so the next block
    // starts at 192.
    const uint32_t start = (g_uiEffectUsed + 31u) & ~31u;
    // The size is compared first so that the subtraction cannot wrap below zero.
    if (g_pEffectHeap == nullptr || size > kEffectHeapBytes || start > kEffectHeapBytes - size) {
        return nullptr;
    }
    g_uiEffectUsed = start + size;
    ++g_uiEffectBlocks;
    return g_pEffectHeap + start;
}

void CMelaDeviceCore::PrivateFree(void* block)
{
    // Freeing only counts. Of two blocks, giving back the first recovers no room, and giving back
    // the second makes the whole heap free. Null, or a call with no block out, is ignored.
    if (block != nullptr && g_uiEffectBlocks > 0 && --g_uiEffectBlocks == 0) {
        g_uiEffectUsed = 0;
    }
}
