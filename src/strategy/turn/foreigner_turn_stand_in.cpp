// The least forms of the foreign tribes' monthly steps: recorded calls that change nothing.
#include "strategy/turn/foreigner_turn.h"

#include "gamedata/stand_in_journal.h"

// Replaces the work of each monthly step with one call that passes the step's own name to the
// shared g_StandInJournal. The steps do not call one another, so ForeignerVisit leads to no visit
// here, and their order is left to the caller. The names are plain strings and do not follow a
// renamed function.
void DecForeignerCounter() { g_StandInJournal.Record("DecForeignerCounter"); }
void ForeignerRecoverRequestP() { g_StandInJournal.Record("ForeignerRecoverRequestP"); }
void ForeignerVisitCounter() { g_StandInJournal.Record("ForeignerVisitCounter"); }
void ForeignerMissionClear() { g_StandInJournal.Record("ForeignerMissionClear"); }
void ForeignerVisit() { g_StandInJournal.Record("ForeignerVisit"); }
void ForeignerAction() { g_StandInJournal.Record("ForeignerAction"); }
void ForeignerMove() { g_StandInJournal.Record("ForeignerMove"); }
void ForeignerRequestAppear() { g_StandInJournal.Record("ForeignerRequestAppear"); }
void ForeignerAppear() { g_StandInJournal.Record("ForeignerAppear"); }
void ForeignerDropSecurity() { g_StandInJournal.Record("ForeignerDropSecurity"); }
void TurnForeignerBushouToujou() { g_StandInJournal.Record("TurnForeignerBushouToujou"); }
