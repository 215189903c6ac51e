// Least body of the transport command's player dialogs until they are built: the call is recorded.
#include "gamedata/stand_in_journal.h"
#include "strategy/commands/strategy_yusou_cmd_ctrl.h"

void CStrategyYusouCmdCtrl::DoCommand(ovra::IMemoryAllocator* /*allocator*/, ovra::IMemoryAllocator* /*allocator2*/,
                                      ECity city)
{
    g_StandInJournal.Record("CStrategyYusouCmdCtrl::DoCommand", city);
}
