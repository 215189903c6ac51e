// The campaign's own officer: the officer record the campaign keeps for the player's character.
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "modes/campaign/campaign_data.h"
#include "modes/campaign/campaign_data_util.h"

namespace CAMPAIGN_DATA_UTIL {

CPerson* pcGetCampaignPerson()
{
    return pcBound(cGetPersonElement()->pcGetPerson(static_cast<EPerson>(CCampaignDataManager::kCampaignPerson)));
}

}  // namespace CAMPAIGN_DATA_UTIL
