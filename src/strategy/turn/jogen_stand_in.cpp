// The least forms of the advisor's advice: recorded calls.
#include "gamedata/stand_in_journal.h"
#include "strategy/turn/jogen.h"

void DoJogenGameBeginning(EForce force) { g_StandInJournal.Record("DoJogenGameBeginning", force); }

void DoJogenTurnBeginning(EForce force) { g_StandInJournal.Record("DoJogenTurnBeginning", force); }
