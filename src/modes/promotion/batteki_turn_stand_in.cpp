// The least forms of the promoted officers' turn-start steps: recorded calls.
#include "modes/promotion/batteki_turn.h"

#include "gamedata/realm/force.h"
#include "gamedata/stand_in_journal.h"

namespace {

int32_t nBattekiForceArg(const CForce* force) { return force != nullptr ? force->eGetNumber() : -1; }

}  // namespace

void DoBattekiEvent(const CForce* force) { g_StandInJournal.Record("DoBattekiEvent", nBattekiForceArg(force)); }

void DoBattekiExpedition(const CForce* force)
{
    g_StandInJournal.Record("DoBattekiExpedition", nBattekiForceArg(force));
}

void DoBattekiTraining(const CForce* force) { g_StandInJournal.Record("DoBattekiTraining", nBattekiForceArg(force)); }

void StartBattekiExpedition(const CForce* force)
{
    g_StandInJournal.Record("StartBattekiExpedition", nBattekiForceArg(force));
}

void StartBattekiTraining(const CForce* force)
{
    g_StandInJournal.Record("StartBattekiTraining", nBattekiForceArg(force));
}
