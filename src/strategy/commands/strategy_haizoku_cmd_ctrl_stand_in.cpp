// Least body of the facility-assignment commit: the call is recorded in the stand-in journal.
#include "strategy/commands/strategy_haizoku_cmd_ctrl.h"

#include "gamedata/person.h"
#include "gamedata/realm/house.h"
#include "gamedata/stand_in_journal.h"

void CStrategyHaizokuCmdCtrl::PostProcess(const SStrategyHaizokuCmdParam& param) {
    const CHouse* house = pcBound(param.pHouse);
    const CPerson* person = pcBound(param.pPerson);
    g_StandInJournal.Record("CStrategyHaizokuCmdCtrl::PostProcess", house != nullptr ? house->eGetNumber() : -1,
                            person != nullptr ? person->eGetNumber() : -1, param.nReport);
}
