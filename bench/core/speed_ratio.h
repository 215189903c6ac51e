// Speed of an engine part against its reference, measured side by side in one run: each round times
// the part and the reference once, in turns, so that a load on the machine that comes and goes
// weighs on both alike. The median over the rounds is the ratio; bench_core prints every ratio
// beside its goal when it ends.
#pragma once
#include <benchmark/benchmark.h>

#include <functional>

namespace speedratio {

struct SGoal {
    const char* pcName;       // what is measured, e.g. "sequential read"
    const char* pcReference;  // the reference, e.g. "pread"
    double dGoal;             // the least ratio wanted; 0 for a ratio printed for comparison only
};

// Runs one round per benchmark iteration: engine and reference once each (the reference first in
// every other round), each returning false on a failure, which ends the benchmark with an error.
// The ratio of a round is the reference's time over the engine's, so above 1 the engine is faster.
// Sets the counter "ratio" to the median of the rounds and keeps it for the summary.
void Measure(benchmark::State& state, const SGoal& goal, const std::function<bool()>& engine,
             const std::function<bool()>& reference);

// One line per ratio measured in this run, "sequential read: 0.93x of pread (goal >= 0.9x)".
void PrintSummary();

}  // namespace speedratio
