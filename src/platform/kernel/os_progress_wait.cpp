// The progress word's reading of a thread's processor time.
#include "platform/kernel/os_progress_wait.h"

#include <pthread.h>

namespace plat {

void CProgressWord::MixProcessorTime(clockid_t clock)
{
    timespec used{};
    if (clock_gettime(clock, &used) == 0) {
        Mix(static_cast<uint64_t>(used.tv_sec) * 1000000000ull + static_cast<uint64_t>(used.tv_nsec));
    }
}

bool bThisThreadProcessorClock(clockid_t* pClock) { return pthread_getcpuclockid(pthread_self(), pClock) == 0; }

}  // namespace plat
