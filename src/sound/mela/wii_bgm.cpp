// The streamed-music back end: the program-wide back end, start-up and shut-down on one-shot threads,
// the command thread and its 64-entry queue, the per-commit update, the master, GamePad and loop
// settings applied at once, locking, voice drops and the status.
#include "sound/mela/wii_bgm.h"

#include "platform/kernel/os_paced_group.h"
#include "platform/kernel/os_report.h"
#include "platform/kernel/os_time.h"
#include "sound/mela/ax_user_section.h"
#include "sound/mela/mela_device.h"
#include "sound/mela/mela_str_file.h"
#include "sound/mela/mela_types.h"
#include "sound/mela/wii_se.h"
#include "sound/mela/wii_voice.h"

#include <cstring>

namespace {

// Runs one music stream at a time by passing requests through a mutex-guarded queue to a command
// thread, while a read thread refills the rings. Callers add a request and signal an event; the
// command thread takes the oldest one and carries out what its flags ask for. BgmUpdate, called
// from outside, finishes plays that have ended or lost a voice and applies volume fades. Voice and
// stream state is shared with the audio frame work under CAxUserSection, and the queue has its own
// mutex. BgmInit must come before requests can be carried out, and BgmTerm joins both threads
// before their events go.
std::atomic<CWiiBgm*> g_pProgramWide{nullptr};
// The one-shot threads' stacks: two start-up threads and the shut-down thread.
alignas(16) uint8_t g_bgmInitStack[CWiiBgm::kThreadStackBytes];
alignas(16) uint8_t g_bgmInitStack2[CWiiBgm::kThreadStackBytes];
// These stacks belong to the program, not to an instance, so two back ends must not start up or
// shut down at the same moment.
alignas(16) uint8_t g_bgmTermStack[CWiiBgm::kThreadStackBytes];

void SleepPoll() { OSSleepTicks(OSMillisecondsToTicks(CWiiBgm::kPollMs)); }

// The command and read threads, paced on the program's stepped clock: what they do between two of the
// clock owner's steps does not hang on how soon the host runs them.
plat::CPacedThreadGroup g_pacedThreads;

}  // namespace

// A new fade starts from the present value, even in the middle of an earlier fade, so the gain
// does not jump. With time 0 the fade fields are cleared as well, which leaves nothing for Advance
// to do.
void SBgmGainFade::Set(float v, uint32_t fadeTime, uint32_t now)
{
    if (fadeTime == 0) {
        value = v;
        active = 0;
        startTime = 0;
        start = 0.0f;
        target = 0.0f;
        time = 0;
        return;
    }
    active = 1;
    startTime = now;
    start = value;
    target = v;
    time = fadeTime;
}

bool SBgmGainFade::Advance(uint32_t now)
{
    if (active == 0) {
        return false;
    }
    // Unsigned subtraction stays right when the clock wraps: a start of 0xFFFFFFF0 and a now of
    // 0x10 give 32 ms.
    const uint32_t elapsed = now - startTime;
    if (elapsed == 0) {
        return false;
    }
    const float before = value;
    // The target is assigned outright at the end, so rounding leaves no residue. Before that the
    // value is linear: from 1.0 to 0.0 over 200 ms, 50 ms in, it is 0.75. A fade time of 0 never
    // gets to the division, since Set leaves such a fade inactive.
    if (elapsed >= time) {
        value = target;
        active = 0;
    } else {
        value = start + (target - start) * static_cast<float>(elapsed) / static_cast<float>(time);
    }
    return value != before;
}

void MelaVoiceDropChain(AXVoice* voice, CWiiBgm* bgm)
{
    if (CWiiSe* se = CWiiSe::pcGetInitialised()) {
        if (se->ProgramDrop(voice) != 0) {
            return;
        }
    }
    if (bgm != nullptr && bgm->BgmDrop(voice) == 1) {
        return;
    }
    // Registry entries can be empty, so the walk covers the whole table instead of ending at the
    // first null.
    for (uint32_t entry = 0; entry < CWiiVoice::kRegistrySize; ++entry) {
        if (CWiiVoice* owner = CWiiVoice::pcRegistered(entry)) {
            if (owner->VoiceDrop(voice) != 0) {
                return;
            }
        }
    }
}

// The context has to be the CWiiBgm the voice was taken for, or null, in which case the chain
// passes over the music step.
void BgmDropCallback(AXVoice* voice, void* context) { MelaVoiceDropChain(voice, static_cast<CWiiBgm*>(context)); }

CWiiBgm* CWiiBgm::pcGetProgramWide() { return g_pProgramWide.load(); }

CWiiBgm::CWiiBgm(CMelaDeviceCore* device) : m_pDevice(device)
{
    plat::MutexInit(&m_queueMutex);
    for (SMelaStrPlayerReq& entry : m_queue) {
        entry.Reset();
    }
    m_fade.SetCurveType(MELA_CURVE_LINEAR);
    m_fade.SetTimeBase(1000, true);
    m_fade.Setup(0, 1.0f, 1.0f, MELA_CURVE_LINEAR);
    // Each construction replaces the registered back end, so the newest instance is the one
    // pcGetProgramWide returns.
    g_pProgramWide.store(this);
}

CWiiBgm::~CWiiBgm()
{
    // The threads have to end first: the command thread locks the queue mutex that is destroyed
    // below.
    BgmTerm();
    CWiiBgm* self = this;
    // Clears the registration only if it still names this instance; destroying an older back end
    // leaves a newer one registered.
    g_pProgramWide.compare_exchange_strong(self, nullptr);
    plat::MutexDestroy(&m_queueMutex);
}

// Turns the device's core number into a one-bit mask: core 2 gives 4. Without a device, or with a
// number outside 0 to 2, core 1 is used, which gives 2.
uint32_t CWiiBgm::uiAffinity() const
{
    const int32_t core = m_pDevice != nullptr ? m_pDevice->nGetProcessorCore() : 1;
    return 1u << ((core >= 0 && core <= 2) ? core : 1);
}

bool CWiiBgm::bRunThread(plat::SThread* thread, plat::ThreadEntry entry, uint8_t* stack, bool join)
{
    *thread = plat::SThread{};
    // The stack is handed over by its upper end, as stacks grow downwards here.
    if (!plat::bThreadCreate(thread, entry, 0, this, stack + kThreadStackBytes, kThreadStackBytes,
                             CMelaDeviceCore::kThreadPriority, uiAffinity())) {
        return false;
    }
    plat::ThreadResume(thread);
    // Joining is what lets BgmInit and BgmTerm keep the thread record in a local variable. A
    // thread that is not joined here needs a record that outlives the call, such as
    // m_commandThread.
    if (join) {
        plat::bThreadJoin(thread, nullptr);
        plat::ThreadDestroy(thread);
    }
    return true;
}

int CWiiBgm::InitThreadEntry(int, void* argv)
{
    static_cast<CWiiBgm*>(argv)->BgmInitExec();
    return 0;
}

int CWiiBgm::InitThreadEntry2(int, void* argv)
{
    static_cast<CWiiBgm*>(argv)->BgmInitExec2();
    return 0;
}

int CWiiBgm::TermThreadEntry(int, void* argv)
{
    static_cast<CWiiBgm*>(argv)->BgmTermExec();
    return 0;
}

int CWiiBgm::CommandThreadEntry(int, void* argv)
{
    // Membership in the paced group lasts as long as this object, so it covers the whole thread
    // loop and ends when the entry function returns.
    const plat::CPacedThreadGroup::CMember pace(g_pacedThreads);
    static_cast<CWiiBgm*>(argv)->BgmCommandThread();
    return 0;
}

int CWiiBgm::ReadThreadEntry(int, void* argv)
{
    const plat::CPacedThreadGroup::CMember pace(g_pacedThreads);
    static_cast<CWiiBgm*>(argv)->BgmReadThread();
    return 0;
}

int32_t CWiiBgm::BgmInit(const MELASTRPLAYERINITPARAM& param)
{
    // A second start-up first shuts the running threads down; otherwise their records, stacks and
    // events would be initialised again while in use.
    if (m_bCommandThread || m_bReadThread) {
        BgmTerm();
    }
    // Stored before the threads run, because BgmInitExec takes the work buffer, the flags and the
    // ducking route from it.
    m_param = param;
    plat::SThread thread{};
    bRunThread(&thread, &InitThreadEntry, g_bgmInitStack, true);
    bRunThread(&thread, &InitThreadEntry2, g_bgmInitStack2, true);
    return MELA_OK;
}

void CWiiBgm::BgmInitExec()
{
    m_pWork = static_cast<uint8_t*>(m_param.workBuffer);
    m_uiWorkSize = m_param.workBufferSize;
    plat::EventInit(&m_commandWake, plat::EVENT_MODE_AUTO);
    // Must be cleared before the command thread starts, since its loop ends as soon as it sees the
    // quit flag set.
    m_bQuit.store(0);
    {
        // The queue is emptied before the thread exists, so requests left from an earlier run are
        // not carried out.
        plat::CMutexLock lock(&m_queueMutex);
        m_nQueueCount = 0;
        m_bCommandBusy = 0;
        m_bPlayInHand = 0;
        for (SMelaStrPlayerReq& entry : m_queue) {
            entry = SMelaStrPlayerReq{};
        }
    }
    // The group is told to expect the thread before it is created. If creation fails the notice is
    // withdrawn, because no CMember will then be constructed to answer it.
    g_pacedThreads.Expect();
    m_bCommandThread = bRunThread(&m_commandThread, &CommandThreadEntry, m_commandStack, false);
    if (!m_bCommandThread) {
        g_pacedThreads.Unexpect();
    }
    if (m_bCommandThread) {
        plat::ThreadSetName(&m_commandThread, "BgmCommand");
    }
    CAxUserSection user;
    m_bReadBusy.store(0);
    StrParameterInitialize();
    m_master = SBgmGainFade{1.0f, 0, 0, 0.0f, 0.0f, 0};
    m_fMasterApplied = 1.0f;
    m_drcVolume = SBgmGainFade{1.0f, 0, 0, 0.0f, 0.0f, 0};
    m_fDrcApplied = 1.0f;
    m_bLocked.store(0);
    // Bit 0 of the flags turns locking off; BgmLock and BgmUnlock then do nothing.
    m_bLockEnabled = (m_param.flags & 1u) != 0 ? 0 : 1;
    switch (AXGetDeviceMode(AX_DEVICE_TV)) {
    case AX_TV_MODE_MONO:
        m_nTvMode = MELA_SOUND_MODE_MONO;
        break;
    case AX_TV_MODE_STEREO:
        m_nTvMode = MELA_SOUND_MODE_STEREO;
        break;
    case AX_TV_MODE_6CH:
        m_nTvMode = MELA_SOUND_MODE_6CH;
        break;
    default:
        // A mode not listed keeps the value held before, which is stereo (2) on a new instance.
        // The GamePad switch below works the same way.
        break;
    }
    switch (AXGetDeviceMode(AX_DEVICE_DRC)) {
    case AX_DRC_MODE_MONO:
        m_nDrcMode = 1;
        break;
    case AX_DRC_MODE_STEREO:
        m_nDrcMode = 2;
        break;
    case AX_DRC_MODE_SURROUND:
        m_nDrcMode = 4;
        break;
    default:
        break;
    }
    m_fDuckTv = 1.0f;
    m_fDuckDrc = 1.0f;
    m_subTrack[0] = SBgmGainFade{1.0f, 0, 0, 0.0f, 0.0f, 0};
    // The second sub-track starts silent and the first at full gain.
    m_subTrack[1] = SBgmGainFade{0.0f, 0, 0, 0.0f, 0.0f, 0};
    m_byDefaultRoute = m_param.defaultDuckingRoute;
}

void CWiiBgm::BgmInitExec2()
{
    plat::EventInit(&m_readWake, plat::EVENT_MODE_AUTO);
    // Both counters start equal, so bReadCaughtUp answers true until the first wake.
    m_uiReadWakes.store(0);
    m_uiReadServed.store(0);
    m_bReadWakeOwed.store(false);
    g_pacedThreads.Expect();
    m_bReadThread = bRunThread(&m_readThread, &ReadThreadEntry, m_readStack, false);
    if (!m_bReadThread) {
        g_pacedThreads.Unexpect();
    }
    if (m_bReadThread) {
        plat::ThreadSetName(&m_readThread, "BgmRead");
    }
}

int32_t CWiiBgm::BgmTerm()
{
    if (!m_bCommandThread && !m_bReadThread) {
        return MELA_OK;
    }
    plat::SThread thread{};
    bRunThread(&thread, &TermThreadEntry, g_bgmTermStack, true);
    return MELA_OK;
}

// Ends the command thread first, because on its way out it stops a stream that is still playing,
// and that stop waits for the read thread to be idle. The read thread follows, and the events go
// only when neither thread can wait on them any more.
void CWiiBgm::BgmTermExec()
{
    m_bQuit.store(1);
    if (m_bCommandThread) {
        // The quit flag is set before this signal, so the woken thread sees it when it tests its
        // loop condition.
        plat::EventSignal(&m_commandWake);
        plat::bThreadJoin(&m_commandThread, nullptr);
        plat::ThreadDestroy(&m_commandThread);
        m_bCommandThread = false;
    }
    SleepPoll();
    WaitReadIdle();
    if (m_bReadThread) {
        plat::EventSignal(&m_readWake);
        plat::bThreadJoin(&m_readThread, nullptr);
        plat::ThreadDestroy(&m_readThread);
        m_bReadThread = false;
    }
    plat::EventDestroy(&m_commandWake);
    plat::EventDestroy(&m_readWake);
    CAxUserSection user;
    StrParameterInitialize();
    // Cleared only after both joins; earlier, a thread could miss the request to quit.
    m_bQuit.store(0);
    m_master = SBgmGainFade{1.0f, 0, 0, 0.0f, 0.0f, 0};
    m_fMasterApplied = 1.0f;
    m_bLocked.store(0);
}

int32_t CWiiBgm::BgmSetDefaultSampleRate(uint32_t rate)
{
    CAxUserSection user;
    m_uiDefaultRate = rate;
    return MELA_OK;
}

int32_t CWiiBgm::BgmSetSoundMode(int32_t mode)
{
    CAxUserSection user;
    m_nTvMode = mode;
    return MELA_OK;
}

int32_t CWiiBgm::BgmPlay(const SMelaStrPlayerReq& req)
{
    if (req.file != nullptr) {
        // The I/O priority is raised when the play is queued, before the command thread gets to
        // it. GiveBackFile lowers it again if the play does not go ahead.
        req.file->OnChangeIoPriority(CMelaStrFile::PRIORITY_4);
    }
    return CommandCommon(req);
}

namespace {

// The bits of a request that only set levels, each superseded by the next request that sets it.
constexpr uint32_t kLevelBits = MELA_STRREQ_MASTER_VOLUME | MELA_STRREQ_VOLUME | MELA_STRREQ_PITCH |
                                MELA_STRREQ_LOOP_COUNT | MELA_STRREQ_SUB_TRACKS | MELA_STRREQ_EFFECT_SEND |
                                MELA_STRREQ_LPF;

// An empty flag word would pass the mask test, so it is ruled out separately. Volume with pitch
// counts as levels only; volume with pause does not.
bool bLevelsOnly(const SMelaStrPlayerReq& req) { return req.flags != 0 && (req.flags & ~kLevelBits) == 0; }

}  // namespace

// Only the last entry is considered for folding, so a level never moves ahead of a play, stop or
// pause queued before it. The result is MELA_OK even when the request is dropped for want of room.
int32_t CWiiBgm::CommandCommon(const SMelaStrPlayerReq& req)
{
    bool bFull = false;
    {
        plat::CMutexLock lock(&m_queueMutex);
        // A request that only sets levels, queued behind one that only sets levels too, is folded
        // into it: it is a later copy of the same player's request, so its values are the newer ones
        // of every level either sets. A command thread that falls behind a level fading pass after
        // pass would otherwise fill the queue with levels already superseded, and the pause, resume
        // or play that came next would be dropped.
        if (m_nQueueCount > 0 && bLevelsOnly(req) && bLevelsOnly(m_queue[m_nQueueCount - 1])) {
            SMelaStrPlayerReq& last = m_queue[m_nQueueCount - 1];
            // The flags and sub-track masks of both requests are merged before the record is
            // overwritten. A queued volume followed by a pitch becomes one entry with both bits
            // set, holding the values of the later request.
            const uint32_t flags = last.flags | req.flags;
            const uint32_t subTracks = last.subTrackMask | req.subTrackMask;
            last = req;
            last.flags = flags;
            last.subTrackMask = subTracks;
        } else {
            bFull = m_nQueueCount >= static_cast<int32_t>(kQueueEntries);
            if (!bFull) {
                m_queue[m_nQueueCount++] = req;
            }
        }
    }
    if (bFull) {
        // Done after the mutex is given back, so that calls into the file do not hold up the
        // queue.
        DropRequest(req);
        return MELA_OK;
    }
    plat::EventSignal(&m_commandWake);
    return MELA_OK;
}

void CWiiBgm::BgmStop_QueueTop(const SMelaStrPlayerReq& req)
{
    bool bLost = false;
    {
        plat::CMutexLock lock(&m_queueMutex);
        // A full queue loses its last entry so that the stop gets in.
        for (uint32_t i = kQueueEntries - 1; i > 0; --i) {
            // Moving from the end downwards copies each entry before it is overwritten: A, B, C at
            // places 0 to 2 end up at 1 to 3, which leaves place 0 for the stop.
            m_queue[i] = m_queue[i - 1];
        }
        m_queue[0] = req;
        // The count stays at 64 when the queue was full, since the shift has already pushed the
        // last entry out.
        if (m_nQueueCount < static_cast<int32_t>(kQueueEntries)) {
            ++m_nQueueCount;
        } else {
            bLost = true;
        }
    }
    plat::EventSignal(&m_commandWake);
    if (bLost) {
        OSReport("CWiiBgm: the request queue is full; its last request gives way to a stop\n");
    }
}

void CWiiBgm::DropRequest(const SMelaStrPlayerReq& req)
{
    // A play that never reaches the command thread gives its file back, as a cancelled play does:
    // held, the file would count as read from for ever and its owner could never let it go.
    if ((req.flags & MELA_STRREQ_PLAY) != 0 && req.file != nullptr) {
        OSReport("CWiiBgm: the request queue is full; a play is dropped\n");
        GiveBackFile(req.file);
    }
}

void CWiiBgm::GiveBackFile(CMelaStrFile* file)
{
    file->DriverDetach();
    file->OnChangeIoPriority(CMelaStrFile::PRIORITY_3);
}

int32_t CWiiBgm::nGetQueueCount() const
{
    plat::CMutexLock lock(&m_queueMutex);
    return m_nQueueCount;
}

SMelaStrPlayerReq CWiiBgm::GetQueueEntry(uint32_t index) const
{
    plat::CMutexLock lock(&m_queueMutex);
    return index < kQueueEntries ? m_queue[index] : SMelaStrPlayerReq{};
}

bool CWiiBgm::bCommandsCaughtUp() const
{
    plat::CMutexLock lock(&m_queueMutex);
    // Both are read under one lock. The command thread removes a request and marks itself busy in
    // a single locked step, so a request in hand is never mistaken for an empty queue.
    return m_nQueueCount == 0 && m_bCommandBusy == 0;
}

void CWiiBgm::BgmCommandThread()
{
    // The quit flag is tested before each request is taken, so requests still queued at shut-down
    // are not carried out.
    while (m_bQuit.load() == 0) {
        SMelaStrPlayerReq req;
        bool bTaken = false;
        {
            plat::CMutexLock lock(&m_queueMutex);
            // The previous request counts as finished only here, under the same lock that takes
            // the next one.
            m_bCommandBusy = 0;
            m_bPlayInHand = 0;
            if (m_nQueueCount > 0) {
                req = m_queue[0];
                for (uint32_t i = 0; i + 1 < kQueueEntries; ++i) {
                    m_queue[i] = m_queue[i + 1];
                }
                m_queue[kQueueEntries - 1] = SMelaStrPlayerReq{};
                --m_nQueueCount;
                m_bCommandBusy = 1;
                m_bPlayInHand = (req.flags & MELA_STRREQ_PLAY) != 0 ? 1 : 0;
                bTaken = true;
            }
        }
        if (!bTaken) {
            // An auto-reset event stays signalled until a wait consumes it, so a request queued
            // between the unlock and this wait still wakes the thread. Several signals can merge
            // into one, which is why the loop empties the queue before it waits again.
            plat::EventWait(&m_commandWake);
            continue;
        }
        g_pacedThreads.NotePass();
        // One entry can carry several flags, through folding for instance, so these are separate
        // tests and not alternatives. Their order is fixed: a play comes before the settings meant
        // for it.
        if ((req.flags & MELA_STRREQ_PLAY) != 0) {
            BgmPlayExec(req);
        }
        if ((req.flags & MELA_STRREQ_STOP) != 0) {
            BgmStopExec(req);
        }
        if ((req.flags & MELA_STRREQ_VOLUME) != 0) {
            BgmSetVolumeExec(req);
        }
        if ((req.flags & MELA_STRREQ_PITCH) != 0) {
            BgmSetPitchExec(req);
        }
        if ((req.flags & MELA_STRREQ_PAUSE) != 0) {
            BgmPauseExec(req);
        }
        if ((req.flags & MELA_STRREQ_RESUME) != 0) {
            BgmResumeExec(req);
        }
        if ((req.flags & MELA_STRREQ_LPF) != 0) {
            BgmSetLPFExec(req);
        }
        if ((req.flags & MELA_STRREQ_EFFECT_SEND) != 0) {
            BgmSetEffectSendExec(req);
        }
    }
    // A stream still playing at shut-down is stopped on this thread, before BgmTermExec's join
    // returns, so its voices are not left running.
    if (m_nState.load() == STATE_PLAYING) {
        BgmStopExec(SMelaStrPlayerReq{});
    }
    plat::CMutexLock lock(&m_queueMutex);
    m_bCommandBusy = 0;
    m_bPlayInHand = 0;
}

// Looks every 16 ms until the read pass is over. The callers in this back end leave the user
// section first, since holding it while sleeping would keep the audio frame work waiting.
void CWiiBgm::WaitReadIdle()
{
    while (m_bReadBusy.load() != 0) {
        SleepPoll();
    }
}

void CWiiBgm::WakeRead()
{
    // Woken with the event's lock given back: the read thread, which only waits on the event (the
    // termination destroys it once the thread has ended), does not find the lock held and sleep on it.
    m_uiReadWakes.fetch_add(1);
    // The wake is counted before the signal, so bReadCaughtUp already answers false by the time
    // the read thread can run.
    plat::EventSignalOutsideLock(&m_readWake);
}

// Call it inside the user section. Each pointer is cleared once its voice is freed, so a second
// call finds nothing to free twice.
void CWiiBgm::ReleaseVoices()
{
    for (AXVoice*& voice : m_pVoice) {
        if (voice != nullptr) {
            AXSetVoiceState(voice, AX_VOICE_STOP);
            AXFreeVoice(voice);
            voice = nullptr;
        }
    }
}

// Resets the stream state and lets the file go. The file pointer is taken out and cleared inside
// the section, so a repeated call finds null and does not detach again; the detach itself runs
// outside the section.
void CWiiBgm::EndPlay()
{
    CMelaStrFile* file = nullptr;
    {
        CAxUserSection user;
        StrParameterInitialize();
        file = m_pFile;
        m_pFile = nullptr;
    }
    if (file != nullptr) {
        file->DriverDetach();
    }
}

void CWiiBgm::BgmStopExec(const SMelaStrPlayerReq& req)
{
    if (m_nState.load() == STATE_IDLE) {
        return;
    }
    if (req.stopFadeTime == 0) {
        {
            CAxUserSection user;
            // Going idle and muting the voices happen in one section, so the frame work cannot run
            // between the two.
            m_nState.store(STATE_IDLE);
            for (AXVoice* voice : m_pVoice) {
                if (voice != nullptr) {
                    AXWrapSetVoiceMix(voice, 0.0f, false, 0.0f);
                }
            }
        }
        // A read pass under way may still be using the file and the rings, so voices and file are
        // let go only after it ends.
        WaitReadIdle();
        {
            CAxUserSection user;
            ReleaseVoices();
        }
        EndPlay();
        return;
    }
    CAxUserSection user;
    // A stop with a fade only starts the fade here; voices and file stay in use while it runs.
    // BgmUpdate ends the play once m_bVoicesReleased is set.
    StartFade(req.stopFadeTime, 0.0f, MELA_CURVE_LINEAR);
    m_bStopping = 1;
    m_bFadingIn = 0;
}

// Finishes ended plays first, then brings the master and GamePad fades up to date, and last looks
// after a stream that is still playing.
void CWiiBgm::BgmUpdate()
{
    bool bEnd = false;
    {
        CAxUserSection user;
        bEnd = m_bVoicesReleased != 0;
    }
    if (bEnd) {
        // Called with the section left, because EndPlay enters it on its own and then calls into
        // the file.
        EndPlay();
        CAxUserSection user;
        m_bVoicesReleased = 0;
    }
    bool bDropped = false;
    {
        CAxUserSection user;
        bDropped = m_nState.load() == STATE_PLAYING && m_bDropped != 0;
        if (bDropped) {
            // Going idle in the same section as the test means a dropped stream is cleaned up
            // once, and the playing branch below passes it over.
            m_nState.store(STATE_IDLE);
        }
    }
    if (bDropped) {
        WaitReadIdle();
        {
            CAxUserSection user;
            ReleaseVoices();
        }
        EndPlay();
    }
    CAxUserSection user;
    const uint32_t now = GetTickCount();
    m_master.Advance(now);
    // Compared with the gain last applied and not with Advance's result: a volume set with fade
    // time 0 changes the value without any step of a fade.
    if (m_master.value != m_fMasterApplied) {
        m_fMasterApplied = m_master.value;
        SetVolumeActually();
    }
    m_drcVolume.Advance(now);
    if (m_drcVolume.value != m_fDrcApplied) {
        m_fDrcApplied = m_drcVolume.value;
        SetVolumeActually();
    }
    if (m_nState.load() == STATE_PLAYING) {
        // A starved stream restarts only when at least 2,048 bytes are buffered again, not at the
        // first bytes to arrive.
        if (m_bStarved != 0 && m_lBytesBuffered >= 2048) {
            SetVoicesState(AX_VOICE_RUN);
            m_bStarved = 0;
        }
        PitchUpdate();
    }
}

int32_t CWiiBgm::BgmSetMasterVolume(const SMelaStrPlayerReq& req)
{
    CAxUserSection user;
    if (req.masterVolume == m_master.value) {
        return MELA_OK;
    }
    m_master.Set(req.masterVolume, req.masterFadeTime, GetTickCount());
    return MELA_OK;
}

int32_t CWiiBgm::SetDRCVolume(float volume, uint32_t fadeTime)
{
    // The negated range test refuses NaN along with values outside 0 to 1.
    if (!(volume >= 0.0f && volume <= 1.0f)) {
        return MELA_ERR_PARAM;
    }
    CAxUserSection user;
    if (volume == m_drcVolume.value) {
        return MELA_OK;
    }
    m_drcVolume.Set(volume, fadeTime, GetTickCount());
    return MELA_OK;
}

int32_t CWiiBgm::BgmSetLoop(bool loop)
{
    // Only switching looping off has an effect; asking for a loop changes nothing, even after an
    // earlier call made the stream one-shot.
    if (loop) {
        return MELA_OK;
    }
    CAxUserSection user;
    m_bOneShot = 1;
    m_bEndOfData = 0;
    // The data's end itself: rounded up, it could lie past the file, whose reads then fail for ever.
    m_uiEndOfData = kBgmHeaderBytes + m_header.dataSize * m_header.channels;
    // The silence needed to fill the last 8-byte block of each channel: 1,003 bytes leave 3 over,
    // so 5 are added to reach 1,008.
    m_uiTailFill = (m_header.dataSize % 8) != 0 ? 8 - m_header.dataSize % 8 : 0;
    // The looping reader may already stand at the end of the data. It then goes back to the loop
    // start, and the data from there to the end is read once more. File positions include the
    // header, hence the added offset.
    if (m_uiNextRead >= m_uiEndOfData) {
        m_uiNextRead = kBgmHeaderBytes + m_uiLoopStart;
    }
    return MELA_OK;
}

// Can block in steps of 16 ms, as it waits for the read pass under way before setting the lock.
void CWiiBgm::BgmLock()
{
    if (m_bLockEnabled == 0) {
        return;
    }
    WaitReadIdle();
    m_bLocked.store(1);
}

void CWiiBgm::BgmUnlock()
{
    if (m_bLockEnabled != 0) {
        m_bLocked.store(0);
    }
}

// Losing one channel's voice ends the whole stream, so the other voices are released as well. The
// state stays playing until BgmUpdate sees m_bDropped; the wait for the read thread and the file's
// detach are left to it.
int32_t CWiiBgm::BgmDrop(AXVoice* voice)
{
    if (voice == nullptr) {
        return 0;
    }
    CAxUserSection user;
    bool bMatched = false;
    for (uint32_t k = 0; k < m_header.channels && k < kBgmMaxChannels; ++k) {
        if (m_pVoice[k] == voice) {
            // Cleared before ReleaseVoices runs, so that a voice the platform has already taken is
            // not stopped and freed again.
            m_pVoice[k] = nullptr;
            bMatched = true;
        }
    }
    if (!bMatched) {
        return 0;
    }
    ReleaseVoices();
    m_bDropped = 1;
    return 1;
}

bool CWiiBgm::bPlayWaiting() const
{
    plat::CMutexLock lock(&m_queueMutex);
    // The play in hand has left the queue but may not be preparing yet; without this test it would
    // go unseen between the two.
    if (m_bPlayInHand != 0) {
        return true;
    }
    for (int32_t i = 0; i < m_nQueueCount; ++i) {
        if ((m_queue[i].flags & MELA_STRREQ_PLAY) != 0) {
            return true;
        }
    }
    return false;
}

uint32_t CWiiBgm::BgmGetStatus() const
{
    // A play still in the command queue, or taken but not yet preparing, counts as preparing: the
    // request was accepted, so the stream is never reported idle before it starts. Looked at first,
    // so a play that leaves the queue meanwhile is seen preparing or playing below.
    const bool bWaiting = bPlayWaiting();
    CAxUserSection user;
    uint32_t status = 0;
    if (m_nState.load() == STATE_IDLE) {
        status = m_bPreparing.load() != 0 || bWaiting ? (MELA_STRSTAT_ACTIVE | MELA_STRSTAT_PREPARING) : 0;
    } else {
        status = MELA_STRSTAT_ACTIVE;
        if (m_bFadeActive != 0) {
            status |= MELA_STRSTAT_VOLUME_FADE;
        }
        if (m_bFadingIn != 0) {
            status |= MELA_STRSTAT_FADING_IN;
        }
        if (m_bStopping != 0) {
            status |= MELA_STRSTAT_STOPPING;
        }
        if (m_bPitchFade != 0) {
            status |= MELA_STRSTAT_PITCH_FADE;
        }
        if (m_bOneShot == 0) {
            status |= MELA_STRSTAT_LOOPING;
        }
        if (m_bStarved != 0) {
            status |= MELA_STRSTAT_STARVED;
        }
        if (m_nPaused != 0) {
            status |= MELA_STRSTAT_PAUSED;
        }
        // Pausing is reported only together with paused, while resuming depends on the phase
        // alone.
        if (m_nPaused != 0 && m_nPausePhase == 1) {
            status |= MELA_STRSTAT_PAUSING;
        } else if (m_nPausePhase == 2) {
            status |= MELA_STRSTAT_RESUMING;
        }
    }
    // The lock is reported for an idle stream too.
    if (m_bLocked.load() != 0) {
        status |= MELA_STRSTAT_LOCKED;
    }
    return status;
}

void CWiiBgm::BgmGetStatus(MELASTRSTATUS* status) const
{
    if (status == nullptr) {
        return;
    }
    // Called before the section is entered, because it locks the queue mutex and enters the
    // section itself.
    status->status = BgmGetStatus();
    CAxUserSection user;
    status->masterVolume = m_master.value;
    status->volume = m_fVolume;
    status->pitch = m_fPitch;
    status->loopCount = m_nLoopCount;
    status->bufferFill = 0.0f;
    status->position = 0.0f;
    status->reserved0 = 0;
    status->channels = static_cast<uint8_t>(m_header.channels);
    // Only the low 8 bits are kept: a loop count of 300 gives 44 here, while loopCount holds the
    // full number.
    status->loopCountLow = static_cast<uint8_t>(m_nLoopCount);
    status->sampleRate = m_header.channel[0].sampleRate;
    status->length = m_header.length;
    status->loopStart = m_header.loopStart;
    status->loopEnd = m_header.loopEnd;
    // Past this point the ring size and the data size are divisors, so neither may be 0.
    if (m_nState.load() != STATE_PLAYING || m_uiRingSize == 0 || m_header.dataSize == 0) {
        return;
    }
    const float ring = static_cast<float>(m_uiRingSize);
    const uint32_t p = m_uiPlayPos;
    const uint32_t w = m_uiWritePos;
    // Once a one-shot stream has been read to its end nothing more will arrive, so the buffer is
    // reported full instead of appearing to run dry.
    if (m_bOneShot != 0 && m_bEndOfData != 0) {
        status->bufferFill = 1.0f;
    } else if (p < w) {
        status->bufferFill = static_cast<float>(w - p) / ring;
    } else if (w < p) {
        // The filled part wraps round the ring's end: with a ring of 4,096, write at 1,024 and
        // play at 3,072, it is 2,048 bytes, or 0.5. Equal positions leave the 0 set above.
        status->bufferFill = static_cast<float>(m_uiRingSize + w - p) / ring;
    }
    const uint64_t data = m_header.dataSize;
    if (m_ulBytesPlayed <= data) {
        status->position = static_cast<float>(m_ulBytesPlayed) / static_cast<float>(data);
    } else {
        const uint64_t s = m_uiLoopStart / m_header.channels;
        const uint64_t lap = data > s ? data - s : 1;
        // Later laps are folded back into the loop. With 1,000 bytes of data, a loop start at 200
        // and 1,500 played, the lap is 800 and the place is 200 + 1,300 % 800 = 700, so 0.7. The
        // fallback lap of 1 avoids a remainder by zero.
        status->position = static_cast<float>(s + (m_ulBytesPlayed - s) % lap) / static_cast<float>(data);
    }
    const uint64_t played = m_ulBytesPlayed > m_uiStartOffset ? m_ulBytesPlayed - m_uiStartOffset : 0;
    // Each 8-byte ADPCM block holds 14 samples, so 800 bytes give 1,400. The start offset is taken
    // off first, so the count begins where the play began.
    status->samplesPlayed = played * 28 / 16;
}

bool CWiiBgm::bIsPlaying() const { return m_nState.load() == STATE_PLAYING; }

uint32_t CWiiBgm::uiGetRingSize() const
{
    CAxUserSection user;
    return m_uiRingSize;
}

float CWiiBgm::fGetVolume() const
{
    CAxUserSection user;
    return m_fVolume;
}

float CWiiBgm::fGetDrcVolume() const
{
    CAxUserSection user;
    return m_drcVolume.value;
}

float CWiiBgm::fGetSubTrackGain(uint32_t gain) const
{
    CAxUserSection user;
    // An index past the two sub-tracks gives 0.
    return gain < 2 ? m_subTrack[gain].value : 0.0f;
}

AXVoice* CWiiBgm::pGetVoice(uint32_t channel) const
{
    CAxUserSection user;
    // The pointer is current only while the section is held; the voice can be freed as soon as
    // this returns.
    return channel < kBgmMaxChannels ? m_pVoice[channel] : nullptr;
}

SBgmChannelOut CWiiBgm::GetChannelOut(uint32_t channel) const
{
    CAxUserSection user;
    // Returns a copy made inside the section, so the frame work cannot change the record halfway
    // through.
    return channel < kBgmMaxChannels ? m_out[channel] : SBgmChannelOut{};
}

uint32_t CWiiBgm::uiGetTvSoundMode() const
{
    CAxUserSection user;
    // Holds the mode read from the device at start-up, or whatever BgmSetSoundMode stored since,
    // which is not checked.
    return static_cast<uint32_t>(m_nTvMode);
}

uint32_t CWiiBgm::uiGetDrcMode() const
{
    CAxUserSection user;
    // 1, 2 or 4 for mono, stereo or surround, as BgmInitExec sets it.
    return static_cast<uint32_t>(m_nDrcMode);
}
