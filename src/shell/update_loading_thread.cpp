// The loading strip's drawing thread: its start, its loop and its end.
#include "shell/update_loading_thread.h"

#include "core/system/cafe_system.h"
#include "platform/kernel/os_event.h"
#include "platform/kernel/os_time.h"
#include "shell/app_end.h"
#include "shell/frame_pump.h"
#include "shell/loading_strip_view.h"
#include "shell/view_loading.h"

namespace {

constexpr int64_t kPollMs = 1;

}  // namespace

UpdateLoadingThread::UpdateLoadingThread()
    : m_byStarted(0),
      m_pThread(nullptr),
      m_nBreak(0),
      m_BreakMutex{},
      m_nState(kStateNotRunning),
      m_uiLastDrawTime(0),
      m_uiDrawCount(0),
      m_uiFirstDrawTime(0)
{
    plat::MutexInit(&m_BreakMutex);
}

UpdateLoadingThread::~UpdateLoadingThread() { plat::MutexDestroy(&m_BreakMutex); }

void UpdateLoadingThread::init()
{
    m_byStarted = 0;
    m_pThread = nullptr;
    SetBreak(0);
    m_nState = kStateNotRunning;
    m_uiLastDrawTime = 0;
    m_uiDrawCount = 0;
    m_uiFirstDrawTime = 0;
}

void UpdateLoadingThread::create()
{
    ovra::CCafeSystem* system = ovra::CCafeSystem::pGetSystem();
    if (system == nullptr || m_pThread != nullptr) {
        return;  // no engine to run it, or one runs already
    }
    m_byStarted = 1;
    m_uiLastDrawTime = uiOSGetTimeMs32() + kIntervalMs;
    m_pThread = system->CreateSimpleThread(&UpdateLoadingThread::thread_proc, this, kStackSize,
                                           ovra::OVRA_SIMPLETHREAD_PRIO_3, kCore, nullptr);
    if (m_pThread == nullptr) {
        return;
    }
    // Idle before it runs, so that an end it reaches at once is not overwritten.
    m_nState = kStateIdle;
    plat::EventSignal(m_pThread->pGetStartEvent());
}

void UpdateLoadingThread::destroy()
{
    // During the exit the thread sees the exit itself and ends.
    if (CheckExitGame()) {
        return;
    }
    StopAndJoin();
}

void UpdateLoadingThread::StopAndJoin()
{
    if (m_pThread == nullptr) {
        return;
    }
    SetBreak(1);
    plat::EventSignal(m_pThread->pGetStartEvent());
    plat::bThreadJoin(m_pThread->pGetThread(), nullptr);
    // The creator's reference; the thread dropped its own when its body returned.
    ovra::bReleaseResource(m_pThread);
    m_pThread = nullptr;
}

void UpdateLoadingThread::SetBreak(int32_t value)
{
    plat::CMutexLock lock(&m_BreakMutex);
    m_nBreak = value;
}

int32_t UpdateLoadingThread::IsBreak() const
{
    plat::CMutexLock lock(&m_BreakMutex);
    return m_nBreak;
}

int UpdateLoadingThread::thread_proc(ovra::CCafeSimpleThread* /*thread*/, void* arg)
{
    UpdateLoadingThread* self = static_cast<UpdateLoadingThread*>(arg);
    if (self->m_byStarted.load() == 0) {
        return 0;
    }
    for (;;) {
        OSSleepTicks(OSMillisecondsToTicks(kPollMs));
        if (CheckExitGame() || self->IsBreak() != 0) {
            self->m_nState = kStateEnded;
            return 0;
        }
        const uint32_t now = uiOSGetTimeMs32();
        // Due once 100 ms have passed since the last drawing (a difference, so the 32-bit wrap is harmless).
        const bool due = static_cast<int32_t>(now - self->m_uiLastDrawTime.load()) >= static_cast<int32_t>(kIntervalMs);
        // The test and the taking of the drawing-busy flag are one step, so the pump and this thread
        // never draw at once.
        if (self->m_nState.load() == kStateIdle && due && bHoldDrawingBusy()) {
            self->m_nState = kStateDrawing;
            if (CViewLoading* view = pGetViewLoading(); view != nullptr) {
                view->Update();
            }
            ReleaseDrawingBusy();
            if (self->m_uiDrawCount.fetch_add(1) == 0) {
                self->m_uiFirstDrawTime = now;
            }
            self->m_nState = kStateIdle;
            self->m_uiLastDrawTime = now;
        } else if (self->m_nState.load() == kStateEnded) {
            return 0;
        }
    }
}

UpdateLoadingThread* GetUpdateLoadingThread()
{
    static UpdateLoadingThread s_Thread;
    return &s_Thread;
}
