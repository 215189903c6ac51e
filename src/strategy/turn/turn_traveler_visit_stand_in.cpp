// The least form of the travellers' visits: a recorded call.
#include "strategy/turn/turn_traveler_visit.h"

#include "gamedata/stand_in_journal.h"

void TurnTravelerVisit() { g_StandInJournal.Record("TurnTravelerVisit"); }
