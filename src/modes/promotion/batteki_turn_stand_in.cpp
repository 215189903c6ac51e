// The least forms of the promoted officers' turn-start steps not built yet: recorded calls.
#include "modes/promotion/batteki_turn.h"

#include "gamedata/realm/force.h"
#include "gamedata/stand_in_journal.h"

namespace {

int32_t nBattekiForceArg(const CForce* force) { return force != nullptr ? force->eGetNumber() : -1; }

}  // namespace

void DoBattekiExpedition(const CForce* force)
{
    g_StandInJournal.Record("DoBattekiExpedition", nBattekiForceArg(force));
}

void DoBattekiTraining(const CForce* force) { g_StandInJournal.Record("DoBattekiTraining", nBattekiForceArg(force)); }

void StartBattekiTraining(const CForce* force)
{
    g_StandInJournal.Record("StartBattekiTraining", nBattekiForceArg(force));
}
