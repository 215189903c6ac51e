// The least form of the campaign's main loop: the recorded call.
#include "gamedata/stand_in_journal.h"
#include "modes/campaign/campaign_menu_cmd_ctrl.h"

void CCampaignMenuCmdCtrl::DoCommand(ovra::IMemoryAllocator* /*heap*/, ovra::IMemoryAllocator* /*workHeap*/)
{
    g_StandInJournal.Record("CCampaignMenuCmdCtrl::DoCommand");
}
