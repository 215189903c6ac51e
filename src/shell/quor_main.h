// The program entry's work: the host configuration, start-up, the resident archives and the mode
// loop, with the process status it ends with.
#pragma once
#include <cstdint>

// The entry's own results.
constexpr int32_t kQuorMainStartupFailed = 0;
constexpr int32_t kQuorMainExecuted = 1;
// The mode loop could not go on: the save directory could not be made, or the run script named a
// scenario, force or slot that does not exist.
constexpr int32_t kQuorMainModeLoopFailed = 2;
// Process statuses.
constexpr int32_t kQuorExitOk = 0;
constexpr int32_t kQuorExitStartupFailed = 1;
constexpr int32_t kQuorExitBadConfiguration = 2;
constexpr int32_t kQuorExitModeLoopFailed = 3;

// Reads the host configuration from argv and the environment and applies it (a bad option: its line
// and the usage line on standard error; a bad folder: its line; either kQuorExitBadConfiguration,
// before anything is opened for writing; --help: the list of options on standard output and
// kQuorExitOk, nothing else done; --window-check: the window opened and closed, kQuorExitOk when it
// opened, else its line and kQuorExitStartupFailed) and hands its run script to the menus; records the calling thread as the main thread;
// starts the system; registers the resident archives and runs the mode loop. Answers the process
// status: kQuorExitStartupFailed after a failed start-up, kQuorExitModeLoopFailed when the mode loop
// could not go on, kQuorExitOk when the mode loop returned (a confirmed quit). The ordinary end, the exit
// asked for by the platform, ends the process from inside the frame pump with status 0, also when it
// comes while start-up or a load waits on its files (when the process end returns, as in tests, the
// entry then answers kQuorExitOk).
int32_t nQuorMain(int argc, const char* const* argv);

// The status of the process for an entry result: a failed start-up and a mode loop that could not go
// on are failures, a returned mode loop is not.
int32_t nQuorProcessStatus(int32_t mainResult);
