// Least body of the summons command's player dialogs until they are built: the call is recorded.
#include "gamedata/stand_in_journal.h"
#include "strategy/commands/strategy_yobiyose_cmd_ctrl.h"

void CStrategyYobiyoseCmdCtrl::DoCommand(ovra::IMemoryAllocator* /*allocator*/, ovra::IMemoryAllocator* /*allocator2*/,
                                      ECity city)
{
    g_StandInJournal.Record("CStrategyYobiyoseCmdCtrl::DoCommand", city);
}
