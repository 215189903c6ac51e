// Least body of the proposal command's test, until the command's dialog exists: the call is recorded
// and the command is never offered.
#include "gamedata/realm/force.h"
#include "gamedata/stand_in_journal.h"
#include "strategy/commands/strategy_kensaku_cmd_ctrl.h"

CStrategyKensakuCmdCtrl g_StrategyKensakuCmdCtrl;

bool CStrategyKensakuCmdCtrl::IsDoCommand(const CForce* force, ECity city)
{
    g_StandInJournal.Record("CStrategyKensakuCmdCtrl::IsDoCommand", force != nullptr ? force->eGetNumber() : -1, city);
    return false;
}
