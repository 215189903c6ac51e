// The least mission window: the missions it was asked to show go to the stand-in journal.
#include "gamedata/stand_in_journal.h"
#include "modes/campaign/campaign_mission_info_win.h"

int32_t CCampaignMissionInfoWin::DoModal()
{
    g_StandInJournal.Record("CCampaignMissionInfoWin::DoModal", m_Param.eStage, m_Param.anNewMission[0],
                            m_Param.anNewMission[1], m_Param.anNewMission[2]);
    return 0;
}
