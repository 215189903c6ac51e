// The least formation step: each call recorded, the formation cancelled, the battle not fought.
#include "gamedata/stand_in_journal.h"
#include "modes/campaign/campaign_hensei_cmd_ctrl.h"

bool CStrategyCampaignHenseiCmdCtrl::bDoCommand(ovra::IMemoryAllocator* /*heap*/, ovra::IMemoryAllocator* /*workHeap*/,
                                                ECampaignStage stage, SStrategyCampaignHenseiCmdParam& param)
{
    g_StandInJournal.Record("CStrategyCampaignHenseiCmdCtrl::bDoCommand", stage, param.aePerson[0]);
    return false;
}

void CStrategyCampaignHenseiCmdCtrl::PostProcess(SStrategyCampaignHenseiCmdParam& param,
                                                 ovra::IMemoryAllocator* /*heap*/)
{
    g_StandInJournal.Record("CStrategyCampaignHenseiCmdCtrl::PostProcess", param.eStage);
}
