// The exit flag and the least body of the orderly end.
#include "shell/app_end.h"

#include <atomic>

namespace {

std::atomic<int32_t> s_nExiting{0};
std::atomic<uint32_t> s_uiEndCalls{0};

}  // namespace

bool AppNormalEnd()
{
    s_nExiting.store(1);
    ++s_uiEndCalls;
    return true;
}

int32_t isExitingGame() { return s_nExiting.load(); }

uint32_t uiGetAppNormalEndCount() { return s_uiEndCalls.load(); }

void ResetAppEnd()
{
    s_nExiting.store(0);
    s_uiEndCalls.store(0);
}
