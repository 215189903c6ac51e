// The least form of the turn-start petitions: a recorded call.
#include "gamedata/realm/force.h"
#include "gamedata/stand_in_journal.h"
#include "strategy/turn/petition_beginning.h"

void DoPetitionBeginning(const CForce* force)
{
    g_StandInJournal.Record("DoPetitionBeginning", force != nullptr ? force->eGetNumber() : -1);
}
