// Least body of the talent-facility assignment commit: the facility's worker and the new officer
// leave their work and the officer starts the facility's search; the command's screens come later.
#include "strategy/commands/strategy_haizoku_zinzai_cmd_ctrl.h"

#include "gamedata/action_unit.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/house.h"
#include "gamedata/stand_in_journal.h"
#include "strategy/commands/command_commit_journal.h"
#include "strategy/commands/command_work_release.h"
#include "strategy/turn/cmd_action_tansaku.h"

// Journals the assignment, releases the current work of the facility and the officer, then starts
// the officer on a search there. Both journals are written before the null tests, with -1 for a
// missing house or officer, so an assignment that changes nothing is recorded too. A null house
// stops everything after that, while a null officer stops only the search.
void CStrategyHaizokuZinzaiCmdCtrl::PostProcess(SStrategyHaizokuZinzaiCmdParam& param) {
    CHouse* house = pcBound(param.pHouse);
    CPerson* person = pcBound(param.pPerson);
    g_CommitJournal.Append("CStrategyHaizokuZinzaiCmdCtrl::PostProcess",
                           {house != nullptr ? static_cast<int32_t>(house->eGetNumber()) : -1,
                            person != nullptr ? static_cast<int32_t>(person->eGetNumber()) : -1, param.anWord[0],
                            param.anWord[1], param.anWord[2]});
    g_StandInJournal.Record("CStrategyHaizokuZinzaiCmdCtrl::PostProcess",
                            house != nullptr ? static_cast<int32_t>(house->eGetNumber()) : -1,
                            person != nullptr ? static_cast<int32_t>(person->eGetNumber()) : -1);
    if (house == nullptr) {
        return;
    }
    ReleaseHouseAndPersonWork(house, person);
    if (person == nullptr) {
        return;
    }
    // The search is started whatever the journalled words hold, and its target number is fixed at
    // -1, so no officer is named. It follows the release so that the officer's earlier work has
    // ended first.
    CStraegyTansakuCmdAction::ExecuteCommand(
        SStrategyTansakuCmdParam{person, static_cast<EPerson>(-1), house->eGetNumber()});
}
