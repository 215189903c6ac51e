// Least form of the window system's sprite screens: calls are recorded until screens are layered.
#include "gamedata/stand_in_journal.h"
#include "ui/framework/window_system.h"

void CWindowSystem::GenerateScreen() { g_StandInJournal.Record("CWindowSystem::GenerateScreen"); }

void CWindowSystem::DestructScreen() { g_StandInJournal.Record("CWindowSystem::DestructScreen"); }
