// The host's futex calls, private to the process.
#include "platform/kernel/os_futex.h"

#include <ctime>
#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace plat {

void FutexSleep(std::atomic<uint32_t>* word, uint32_t expected, int64_t timeoutNs)
{
    timespec span{};
    timespec* pSpan = nullptr;
    if (timeoutNs >= 0) {
        // 2500000000 ns becomes 2 s and 500000000 ns; the kernel refuses a tv_nsec of a billion or
        // more.
        span.tv_sec = static_cast<time_t>(timeoutNs / 1000000000);
        span.tv_nsec = static_cast<decltype(span.tv_nsec)>(timeoutNs % 1000000000);
        pSpan = &span;
    }
    // The result is dropped, so a wake, a changed word and a timeout look alike: the caller must
    // read the word again.
    syscall(SYS_futex, reinterpret_cast<uint32_t*>(word), FUTEX_WAIT_PRIVATE, expected, pSpan, nullptr, 0);
}

void FutexWake(std::atomic<uint32_t>* word, int count)
{
    // Private like the wait: a shared wake would not find its sleepers.
    syscall(SYS_futex, reinterpret_cast<uint32_t*>(word), FUTEX_WAKE_PRIVATE, count, nullptr, nullptr, 0);
}

}  // namespace plat
