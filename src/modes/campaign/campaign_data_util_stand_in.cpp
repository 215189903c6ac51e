// The least forms of the campaign's start (recorded calls whose failures tests script) and of the
// secret plans' training points.
#include "gamedata/stand_in_journal.h"
#include "modes/campaign/campaign_data_util.h"

namespace CAMPAIGN_DATA_UTIL {

bool bLoadCampaignData(int32_t* out)
{
    g_StandInJournal.Record("CAMPAIGN_DATA_UTIL::bLoadCampaignData");
    if (out != nullptr) {
        *out = 0;
    }
    return !g_StandInJournal.bTakeFailure("CAMPAIGN_DATA_UTIL::bLoadCampaignData");
}

bool bMakeNewCampaignPerson(ovra::IMemoryAllocator* /*heap*/)
{
    g_StandInJournal.Record("CAMPAIGN_DATA_UTIL::bMakeNewCampaignPerson");
    return !g_StandInJournal.bTakeFailure("CAMPAIGN_DATA_UTIL::bMakeNewCampaignPerson");
}

int32_t nGetIkuseiPointCost(EHisaku n)
{
    g_StandInJournal.Record("CAMPAIGN_DATA_UTIL::nGetIkuseiPointCost(EHisaku)", n);
    return 0;
}

}  // namespace CAMPAIGN_DATA_UTIL
