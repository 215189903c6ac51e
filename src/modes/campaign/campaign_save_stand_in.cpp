// Least bodies of the campaign data's save image: the calls are recorded in the stand-in journal.
#include "gamedata/stand_in_journal.h"
#include "modes/campaign/campaign_data.h"

uint32_t CCampaignDataManager::SaveCampaignData(uint8_t* out, uint32_t size)
{
    g_StandInJournal.Record("CCampaignDataManager::SaveCampaignData", static_cast<int32_t>(size));
    return out != nullptr && size >= kSaveBytes ? kSaveBytes : 0;
}

uint32_t CCampaignDataManager::LoadCampaignData(const uint8_t* in, uint32_t size)
{
    g_StandInJournal.Record("CCampaignDataManager::LoadCampaignData", static_cast<int32_t>(size));
    return in != nullptr && size >= kSaveBytes ? kSaveBytes : 0;
}
