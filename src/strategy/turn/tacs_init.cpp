// Least form of the strategy screens' start-up initialisation: the recorded call.
#include "strategy/turn/tacs_init.h"

#include "gamedata/stand_in_journal.h"

void TacsInit() { g_StandInJournal.Record("TacsInit"); }
