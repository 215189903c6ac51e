// The host processors as a spinning thread sees them.
#include "platform/kernel/os_cpu.h"

#include <sched.h>
#include <unistd.h>

namespace plat {

bool bSeveralProcessors()
{
    static const bool s_bSeveral = sysconf(_SC_NPROCESSORS_ONLN) > 1;
    return s_bSeveral;
}

void YieldProcessor() { sched_yield(); }

}  // namespace plat
