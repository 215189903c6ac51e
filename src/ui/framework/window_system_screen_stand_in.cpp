// Least form of the window system's sprite screens: the display does not layer sprite screens yet, so
// the calls are recorded; the active window is set aside and restored as with real screens.
#include "gamedata/stand_in_journal.h"
#include "ui/framework/window_system.h"

int32_t CWindowSystem::GenerateScreen() {
    g_StandInJournal.Record("CWindowSystem::GenerateScreen");
    ChangeActiveWindow(nullptr);
    return 1;
}

void CWindowSystem::DestructScreen() {
    g_StandInJournal.Record("CWindowSystem::DestructScreen");
    ChangeActiveWindow(nullptr);
    ChangeActiveWindow(pcGetWindow());
}
