// Least body of the summoning commit: each summoned officer sets out on a movement to the city; the
// command's screens and report come later.
#include <cstdint>

#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "gamedata/record_table.h"
#include "strategy/commands/command_commit_journal.h"
#include "strategy/commands/strategy_idou_cmd_ctrl.h"
#include "strategy/commands/strategy_yobiyose_cmd_ctrl.h"

void CStrategyYobiyoseCmdCtrl::PostProcess(SStrategyYobiyoseCmdParam& param) {
    const bool countOk = param.nPersonNum >= 0 && param.nPersonNum <= SStrategyYobiyoseCmdParam::kPersonMax;
    int32_t fields[SCommitEntry::kFieldCapacity];
    uint32_t n = 0;
    fields[n++] = param.nPersonNum;
    fields[n++] = param.nTurn;
    fields[n++] = param.eCity;
    for (int32_t i = 0; countOk && i < param.nPersonNum && n < SCommitEntry::kFieldCapacity; ++i) {
        fields[n++] = param.aePerson[i];
    }
    g_CommitJournal.Append("CStrategyYobiyoseCmdCtrl::PostProcess", fields, n);
    const CCity* target = pcValid(cGetCityElement()->pcGetCity(param.eCity));
    if (!countOk || target == nullptr) {
        return;
    }
    CStrategyIdouCmdCtrl::pcMakeMoveUnits(param.aePerson, param.nPersonNum, target->eGetNumber(), param.nTurn);
}
