// The whole-program runs of minutes: the optimised build runs them, a sanitizer build skips them
// (QUOR_LONG_PROGRAM_RUNS, set by the build for the executables that start the program).
#pragma once
#include <gtest/gtest.h>

#if defined(QUOR_LONG_PROGRAM_RUNS) && !QUOR_LONG_PROGRAM_RUNS
#define QUOR_SKIP_IF_LONG_RUNS_ARE_OFF() \
    GTEST_SKIP() << "a whole-program run of minutes: the optimised build runs it"
#else
#define QUOR_SKIP_IF_LONG_RUNS_ARE_OFF() static_cast<void>(0)
#endif
