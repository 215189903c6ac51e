// The program's orderly end: the exit flag that the frame pump and the platform services read, the
// terminated flag, AppNormalEnd, which tears the system down once and ends the process, and
// TerminateSystem, the teardown in its fixed order.
#pragma once
#include <cstdint>

// Sets the exit flag. The first call that gets this far sets the terminated flag, waits (at most a
// few seconds of the platform clock) until no save job is busy, runs TerminateSystem, closes the
// error log, flushes the outputs and ends the process with status 0; every later call answers true
// without tearing down again. A host thread still running after the teardown is reported on standard
// error and the process ends with status 1 without the static objects' destructors, which would run
// under that thread. Callable from any thread.
bool AppNormalEnd();
// The orderly end after a failure the program cannot go on from: as AppNormalEnd, but the process
// ends with status (nonzero).
bool AppErrorEnd(int32_t status);
// The exit flag: 1 once the program is ending.
int32_t isExitingGame();
// True while the exit flag is set.
bool CheckExitGame();
// Releases what start-up brought up, in the fixed order (only AppNormalEnd calls it). Parts that
// start-up never reached are skipped, so an exit asked for during start-up tears down what exists.
void TerminateSystem();
// A failed start-up and the mode loop's return leave the entry without the teardown, and the C
// library's exit then destroys the static objects the host threads still use. This ends and joins
// those threads in the teardown's order, after a save job under way (waited for as AppNormalEnd
// waits): the movie manager (its player holds the sound device), the loading strip's drawing thread,
// the sound's threads (the sound manager goes with them),
// the software keyboard's workers, the save worker (the save-and-load service goes with it) and the
// file system's device workers (the devices stay, refusing requests, until the teardown). Whatever
// start-up never reached is skipped; the teardown may still follow and finds them ended.
void EndHostThreadsWithoutTeardown();

// The backstop of a signal's exit, installed at start-up when the process ends through the C
// library (not in a test that replaced the end): should the program not have ended within
// kAppExitBackstopMs of real time after SIGINT or SIGTERM (its main thread waiting on something that
// never comes, or computing for long), the backstop ends it from a thread of its own, the chronicle
// of a computer-only run with its stop line when the orderly end never began (an orderly end under way
// gets kAppExitGraceMs more for its teardown), with one line on standard error and status 1. The
// entry's return ends it (plat::ProcEndExitBackstop) once nothing is left to wait on.
constexpr uint32_t kAppExitBackstopMs = 1500;
constexpr uint32_t kAppExitGraceMs = 400;
void InstallAppExitBackstop();

// ---- the end of the process, and steering for tests ----

// Ends the process with a status; the default is the C library's exit.
using AppProcessEnd = void (*)(int32_t status);
// Replaces the end of the process (null restores the default). A test installs a function that
// returns, so that it can look at the state the teardown left.
void SetAppProcessEnd(AppProcessEnd end);

// AppNormalEnd calls that reached the teardown or found it done, and processes ended through it.
uint32_t uiGetAppNormalEndCount();
uint32_t uiGetAppProcessEndCount();
// The terminated flag: 1 once a teardown began.
int32_t isSystemTerminated();
// Clears both flags and the counts (tests).
void ResetAppEnd();
