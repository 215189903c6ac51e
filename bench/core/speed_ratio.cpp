// Side-by-side speed ratios, their summary, and bench_core's entry, which prints the summary after
// the benchmarks.
#include "support/bench_main.h"
#include "speed_ratio.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace speedratio {

namespace {

// goal is copied with its pointers, not the text behind them, so the names must stay alive until
// PrintSummary has run; string literals do.
struct SResult {
    SGoal goal;
    double dRatio;
};

// The last measurement of each goal: a benchmark that runs more than once reports its final run.
std::vector<SResult>& Results()
{
    static std::vector<SResult> s_Results;
    return s_Results;
}

// Takes a copy, so sorting leaves the caller's order alone. Needs at least one value, which
// Measure ensures. {3, 1, 2} gives 2; {1, 2, 4, 9} gives (2 + 4) / 2 = 3.
double dMedian(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

// Seconds taken by run, or a negative value when it failed.
double dTime(const std::function<bool()>& run)
{
    const auto start = std::chrono::steady_clock::now();
    if (!run()) {
        return -1.0;
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

void Measure(benchmark::State& state, const SGoal& goal, const std::function<bool()>& engine,
             const std::function<bool()>& reference)
{
    std::vector<double> ratios;
    bool bReferenceFirst = false;
    for (auto _ : state) {
        double engineTime = 0.0;
        double referenceTime = 0.0;
        if (bReferenceFirst) {
            referenceTime = dTime(reference);
            engineTime = dTime(engine);
        } else {
            engineTime = dTime(engine);
            referenceTime = dTime(reference);
        }
        bReferenceFirst = !bReferenceFirst;
        if (engineTime < 0.0 || referenceTime < 0.0) {
            state.SkipWithError("a run failed");
            return;
        }
        // A round too short for the clock to register is dropped, as it would divide by zero. If
        // no round is left, neither the counter nor the summary gets an entry.
        if (engineTime > 0.0) {
            ratios.push_back(referenceTime / engineTime);
        }
    }
    if (ratios.empty()) {
        return;
    }
    const double ratio = dMedian(ratios);
    state.counters["ratio"] = ratio;
    std::vector<SResult>& results = Results();
    // Names are compared as text, since equal names may sit at different addresses. The old entry
    // goes and the new one is added at the end, so the summary follows the order of the latest
    // runs.
    auto same = [&](const SResult& r) { return std::string(r.goal.pcName) == goal.pcName; };
    results.erase(std::remove_if(results.begin(), results.end(), same), results.end());
    results.push_back(SResult{goal, ratio});
}

void PrintSummary()
{
    if (Results().empty()) {
        return;
    }
    std::printf("Speed against the references (median of the rounds, measured side by side):\n");
    for (const SResult& r : Results()) {
        if (r.goal.dGoal > 0.0) {
            // The test uses the unrounded ratio: 1.496 against a goal of 1.5 prints as 1.50x and
            // is still marked below the goal.
            std::printf("  %s: %.2fx of %s (goal >= %.2fx)%s\n", r.goal.pcName, r.dRatio, r.goal.pcReference,
                        r.goal.dGoal, r.dRatio >= r.goal.dGoal ? "" : " - below the goal");
        } else {
            std::printf("  %s: %.2fx of %s\n", r.goal.pcName, r.dRatio, r.goal.pcReference);
        }
    }
    std::fflush(stdout);
}

}  // namespace speedratio

int main(int argc, char** argv)
{
    if (!bench_main::bRunBenchmarks(&argc, argv)) {
        return 1;
    }
    // Reached only after the benchmarks have filled the results. A missed goal is printed but
    // leaves the exit code at 0.
    speedratio::PrintSummary();
    return 0;
}
