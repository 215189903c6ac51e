// The exit requests: the signal handlers' flag, the program's request and the exit script.
#include "platform/proc/proc_exit.h"

#include <atomic>
#include <csignal>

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

void OnExitSignal(int signal)
{
    int none = 0;
    s_nExitSignal.compare_exchange_strong(none, signal);
    s_bExitRequested.store(true);
}

}  // namespace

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
