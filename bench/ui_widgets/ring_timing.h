// The widget benchmarks that set a ring's work against a full redraw: one step timed in microseconds,
// and the counters they report ("ring_us", "full_us" and the ring's part of the full redraw, "x_full").
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

namespace ring_timing {

template <class F>
double dMicroseconds(F&& step)
{
    const auto start = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

inline void SetCounters(benchmark::State& state, double ringUs, double fullUs)
{
    state.counters["ring_us"] = benchmark::Counter(ringUs, benchmark::Counter::kAvgIterations);
    state.counters["full_us"] = benchmark::Counter(fullUs, benchmark::Counter::kAvgIterations);
    state.counters["x_full"] = fullUs > 0.0 ? ringUs / fullUs : 0.0;
}

}  // namespace ring_timing
