// The least form of the imperial seal's return: a recorded call.
#include "strategy/turn/gyokuji_revival.h"

#include "gamedata/stand_in_journal.h"

void GyokujiRevival() { g_StandInJournal.Record("GyokujiRevival"); }
