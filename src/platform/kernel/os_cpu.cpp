// The host processors as a spinning thread sees them.
#include "platform/kernel/os_cpu.h"

#include <sched.h>

namespace plat {

bool bSeveralProcessors()
{
    // The processors this process may run on (a process held to one core by its affinity has one).
    static const bool s_bSeveral = [] {
        cpu_set_t set;
        CPU_ZERO(&set);
        return sched_getaffinity(0, sizeof(set), &set) == 0 && CPU_COUNT(&set) > 1;
    }();
    return s_bSeveral;
}

void YieldProcessor() { sched_yield(); }

void SpinPause()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__)
    asm volatile("yield");
#endif
}

}  // namespace plat
