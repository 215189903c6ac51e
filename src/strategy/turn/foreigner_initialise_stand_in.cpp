// The least form of the foreign tribes' start of a game: the recorded call.
#include "strategy/turn/foreigner_initialise.h"

#include "gamedata/stand_in_journal.h"

void ForeignerInitialise() { g_StandInJournal.Record("ForeignerInitialise"); }
