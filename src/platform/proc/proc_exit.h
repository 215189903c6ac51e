// The exit requests of the host process: SIGINT and SIGTERM, a request made by the program or a
// test, and the exit script (exit after n frames). The process service answers "exiting" once any
// of them has come.
#pragma once
#include <cstdint>

namespace plat {

// Installs the SIGINT and SIGTERM handlers; each only sets the exit request (an atomic flag).
void ProcInstallSignalHandlers();
// Requests the exit. Safe from any thread.
void ProcRequestExit();
// True once an exit was requested by any of the sources. Safe from any thread.
bool bProcExitRequested();
// "SIGINT" or "SIGTERM": the first of the two signals that asked for the exit; null when neither did.
const char* pcProcExitSignalName();
// The exit script: the exit is requested at the frames-th frame counted from now (ProcCountFrame);
// 0 removes the script.
void ProcSetExitAfterFrames(uint32_t frames);
// One frame has passed (the GPU stand-in counts each presented frame).
void ProcCountFrame();
// Forgets the exit request, its signal and the script (tests).
void ProcResetExit();

// The backstop of a signal's exit: the program ends in order at its next frame, but a main thread
// that waits on something that never comes (or computes for long) reaches no frame. When the
// program has not ended within ms of real time after a signal asked for the exit, end() is called
// on the backstop's own thread (it ends the process). Set by the program on its main thread (a
// second call only changes the callback and the time); null leaves the signals to the frames alone.
using ProcExitBackstop = void (*)();
void ProcSetExitBackstop(ProcExitBackstop end, uint32_t ms);
// The program is past its last wait (its entry returns to the C library's exit, which destroys the
// static objects the backstop's end uses): a pending backstop does not fire, the backstop's thread
// ends and is joined, and a signal from now on only asks for the exit, so the exit goes on to its
// end. A backstop that has fired already ends the process first. Main thread; a later
// ProcSetExitBackstop sets the backstop up again.
void ProcEndExitBackstop();
// Whether the backstop's thread runs.
bool bProcExitBackstopRunning();
// The program's orderly end is over (the process ends now, or a test's run returns): a pending
// backstop does not fire.
void ProcNoteOrderlyEnd();

}  // namespace plat
