// Host stand-ins for the console's process calls beside the message processing: the HOME-button
// menu switch, the saves-done answer of the save callback and the blocking of threads on exit.
#pragma once
#include <cstdint>

// Enables or disables the HOME-button menu (enabled at start).
void OSEnableHomeButtonMenu(bool enable);
bool OSIsHomeButtonMenuEnabled();
// The program's saves are done; the process may leave the foreground or exit.
void OSSavesDone_ReadyToRelease();
// Other threads are to stop at their next kernel call once the process exits. The host process
// ends every thread with it: the call is recorded only.
void OSBlockThreadsOnExit();

namespace plat {

struct SOsProcessJournal {
    uint32_t uiSavesDoneCount;
    uint32_t uiBlockThreadsOnExitCount;
};
SOsProcessJournal GetOsProcessJournal();
// The menu enabled, the counts 0.
void OsProcessReset();

}  // namespace plat
