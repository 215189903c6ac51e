// The exit requests: the signal handlers' flag, the program's request and the exit script.
#include "platform/proc/proc_exit.h"

#include <semaphore.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <thread>
#include <utility>

namespace plat {

namespace {

// Lock-free, so the signal handler may set it.
std::atomic<bool> s_bExitRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free);

// The first signal that asked for the exit; 0 when none did.
std::atomic<int> s_nExitSignal{0};
static_assert(std::atomic<int>::is_always_lock_free);

// Frames still to pass before the script requests the exit; 0: no script.
std::atomic<uint32_t> s_uiFramesLeft{0};

// The backstop: the signal handler posts the semaphore (safe in a handler); the backstop's thread
// then waits for the orderly end until the time is up. The block is made once and kept for the
// process's life (the handler may post to it at any time); its thread runs from the program's set-up
// to its end, and again from a later set-up (a test's run).
struct SBackstop {
    sem_t signalled;
    std::mutex lock;
    std::condition_variable ended;
    bool bEnded = false;
    bool bQuit = false;  // the thread is to end
    std::atomic<ProcExitBackstop> pfnEnd{nullptr};
    std::atomic<uint32_t> uiMs{0};
    std::thread thread;
};
std::atomic<SBackstop*> s_pBackstop{nullptr};

SBackstop& Backstop()
{
    static SBackstop* const s_pMade = [] {
        SBackstop* b = new SBackstop;
        sem_init(&b->signalled, 0, 0);
        return b;
    }();
    return *s_pMade;
}

void BackstopMain(SBackstop* b)
{
    for (;;) {
        while (sem_wait(&b->signalled) != 0 && errno == EINTR) {
        }
        std::unique_lock<std::mutex> hold(b->lock);
        if (b->bQuit) {
            return;
        }
        const bool ended = b->ended.wait_for(hold, std::chrono::milliseconds(b->uiMs.load()),
                                             [b] { return b->bEnded || b->bQuit; });
        hold.unlock();
        if (!ended) {
            if (ProcExitBackstop end = b->pfnEnd.load()) {
                end();
            }
        }
    }
}

void OnExitSignal(int signal)
{
    int none = 0;
    s_nExitSignal.compare_exchange_strong(none, signal);
    s_bExitRequested.store(true);
    if (SBackstop* b = s_pBackstop.load()) {
        sem_post(&b->signalled);
    }
}

}  // namespace

void ProcSetExitBackstop(ProcExitBackstop end, uint32_t ms)
{
    SBackstop& b = Backstop();
    b.pfnEnd.store(end);
    b.uiMs.store(ms);
    {
        const std::lock_guard<std::mutex> hold(b.lock);
        b.bEnded = false;
        if (!b.thread.joinable() && end != nullptr) {
            // A post left over from an ended thread's time is no signal for this one.
            while (sem_trywait(&b.signalled) == 0) {
            }
            b.bQuit = false;
            b.thread = std::thread(&BackstopMain, &b);
        }
    }
    s_pBackstop.store(end != nullptr ? &b : nullptr);
}

void ProcEndExitBackstop()
{
    // A signal from now on only asks for the exit.
    s_pBackstop.store(nullptr);
    SBackstop& b = Backstop();
    std::thread thread;
    {
        const std::lock_guard<std::mutex> hold(b.lock);
        b.bQuit = true;
        thread = std::move(b.thread);
    }
    b.ended.notify_all();
    if (thread.joinable()) {
        sem_post(&b.signalled);
        thread.join();
    }
}

bool bProcExitBackstopRunning()
{
    SBackstop& b = Backstop();
    const std::lock_guard<std::mutex> hold(b.lock);
    return b.thread.joinable();
}

void ProcNoteOrderlyEnd()
{
    SBackstop* b = s_pBackstop.load();
    if (b == nullptr) {
        return;
    }
    {
        const std::lock_guard<std::mutex> hold(b->lock);
        b->bEnded = true;
    }
    b->ended.notify_all();
}

void ProcInstallSignalHandlers()
{
    struct sigaction action {};
    action.sa_handler = &OnExitSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

void ProcRequestExit() { s_bExitRequested.store(true); }

bool bProcExitRequested() { return s_bExitRequested.load(); }

const char* pcProcExitSignalName()
{
    switch (s_nExitSignal.load()) {
    case SIGINT:
        return "SIGINT";
    case SIGTERM:
        return "SIGTERM";
    default:
        return nullptr;
    }
}

void ProcSetExitAfterFrames(uint32_t frames) { s_uiFramesLeft.store(frames); }

void ProcCountFrame()
{
    uint32_t left = s_uiFramesLeft.load();
    while (left != 0 && !s_uiFramesLeft.compare_exchange_weak(left, left - 1)) {
    }
    if (left == 1) {
        s_bExitRequested.store(true);
    }
}

void ProcResetExit()
{
    s_bExitRequested.store(false);
    s_nExitSignal.store(0);
    s_uiFramesLeft.store(0);
}

}  // namespace plat
