// The figures the benchmarks that run once a process (the computer's months, the start-up) take and
// print: a clock's processor time and the median of a series.
#pragma once
#include <algorithm>
#include <vector>

#include <time.h>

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

}  // namespace run_figures
