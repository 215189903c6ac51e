// Least body of the envoy command's player dialogs until they are built: the call is recorded.
#include "gamedata/stand_in_journal.h"
#include "strategy/commands/strategy_gaikou_cmd_ctrl.h"

void CStrategyGaikouCmdCtrl::DoCommand(ovra::IMemoryAllocator* /*allocator*/, ovra::IMemoryAllocator* /*allocator2*/,
                                      ECity city)
{
    g_StandInJournal.Record("CStrategyGaikouCmdCtrl::DoCommand", city);
}
