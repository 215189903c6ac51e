// The Google Benchmark run of a benchmark program that prints figures of its own after it: the
// arguments read, the benchmarks asked for run, the library shut down.
#pragma once
#include <benchmark/benchmark.h>

namespace bench_main {

// Runs the benchmarks; false (the library has said why) when an argument is not one of the library's.
inline bool bRunBenchmarks(int* argc, char** argv)
{
    benchmark::Initialize(argc, argv);
    if (benchmark::ReportUnrecognizedArguments(*argc, argv)) {
        return false;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return true;
}

}  // namespace bench_main
