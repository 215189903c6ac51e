// The least training: the call recorded, nothing changed.
#include "gamedata/stand_in_journal.h"
#include "modes/campaign/campaign_ikusei_ctrl.h"

bool CCampaignIkuseiCtrl::bDoCommand(ovra::IMemoryAllocator* /*heap*/, ovra::IMemoryAllocator* /*workHeap*/)
{
    g_StandInJournal.Record("CCampaignIkuseiCtrl::bDoCommand");
    return false;
}
