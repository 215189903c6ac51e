// The figures the benchmarks that run once a process (the computer's months, the start-up) take and
// print: a clock's processor time and the median of a series; and a profiler told when the timed part
// runs.
#pragma once
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <time.h>
#include <unistd.h>

namespace run_figures {

// Processor time of a clock (the process's or the calling thread's), in ms.
inline double dCpuMs(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

inline double dMedian(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : (n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2);
}

// Tells a profiler's control FIFO, named by QUOR_BENCH_PERF_CTL, to start or stop recording ("enable\n",
// "disable\n"): `perf record -D -1 --control=fifo:...` then records the timed part alone.
inline void ProfilerControl(const char* command) {
    const char* fifo = std::getenv("QUOR_BENCH_PERF_CTL");
    if (fifo == nullptr) {
        return;
    }
    const int fd = ::open(fifo, O_WRONLY);
    if (fd >= 0) {
        const ssize_t ignored = ::write(fd, command, std::strlen(command));
        static_cast<void>(ignored);
        ::close(fd);
    }
}

}  // namespace run_figures
