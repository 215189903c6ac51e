// The socket library's start and stop on the host: a count of starts and the scripted failures.
#include "platform/ac/socket_lib.h"

#include <mutex>

namespace {

constexpr uint32_t kScriptCapacity = 8;
// The socket library's error for a finish without a start.
constexpr int32_t kErrorNotStarted = -1;

std::mutex s_SocketLibLock;
int32_t s_nSocketLibDepth = 0;
int32_t s_nLastError = 0;
int32_t s_anFailures[kScriptCapacity] = {};
uint32_t s_uiFailures = 0;

}  // namespace

int32_t socket_lib_init()
{
    std::lock_guard<std::mutex> lock(s_SocketLibLock);
    if (s_uiFailures > 0) {
        s_nLastError = s_anFailures[0];
        for (uint32_t i = 1; i < s_uiFailures; ++i) {
            s_anFailures[i - 1] = s_anFailures[i];
        }
        --s_uiFailures;
        return -1;
    }
    ++s_nSocketLibDepth;
    return 0;
}

int32_t socket_lib_finish()
{
    std::lock_guard<std::mutex> lock(s_SocketLibLock);
    if (s_nSocketLibDepth <= 0) {
        s_nLastError = kErrorNotStarted;
        return -1;
    }
    --s_nSocketLibDepth;
    return 0;
}

int32_t socketlasterr()
{
    std::lock_guard<std::mutex> lock(s_SocketLibLock);
    return s_nLastError;
}

namespace plat {

void SocketLibFailNextInit(int32_t error)
{
    std::lock_guard<std::mutex> lock(s_SocketLibLock);
    if (s_uiFailures < kScriptCapacity) {
        s_anFailures[s_uiFailures++] = error;
    }
}

int32_t nSocketLibGetStartDepth()
{
    std::lock_guard<std::mutex> lock(s_SocketLibLock);
    return s_nSocketLibDepth;
}

void SocketLibReset()
{
    std::lock_guard<std::mutex> lock(s_SocketLibLock);
    s_nSocketLibDepth = 0;
    s_nLastError = 0;
    s_uiFailures = 0;
}

}  // namespace plat
