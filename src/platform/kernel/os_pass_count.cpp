// The wait for the passes under way to leave.
#include "platform/kernel/os_pass_count.h"

#include "platform/kernel/os_cpu.h"
#include "platform/kernel/os_time.h"

namespace plat {

namespace {

// A pass takes microseconds: the first looks only pause, then each gives way as a wait for another
// thread does (on a driven stepped clock, until the clock moves).
constexpr uint32_t kPausedLooks = 256;

}  // namespace

void CPassCount::WaitOut() const
{
    for (uint32_t look = 0; m_uiInside.load(std::memory_order_seq_cst) != 0; ++look) {
        if (look < kPausedLooks) {
            SpinPause();
        } else {
            YieldInWait();
        }
    }
}

}  // namespace plat
