// Least body of the foreign-tribe envoy command's player dialogs until they are built: the call is recorded.
#include "gamedata/stand_in_journal.h"
#include "strategy/commands/strategy_iminzoku_cmd_ctrl.h"

void CStrategyIminzokuCmdCtrl::DoCommand(ovra::IMemoryAllocator* /*allocator*/, ovra::IMemoryAllocator* /*allocator2*/,
                                      ECity city)
{
    g_StandInJournal.Record("CStrategyIminzokuCmdCtrl::DoCommand", city);
}
