// The campaign's own officer: the officer record the campaign keeps for the player's character.
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "modes/campaign/campaign_data_util.h"

namespace CAMPAIGN_DATA_UTIL {

namespace {

constexpr EPerson kCampaignPerson = static_cast<EPerson>(1297);

}  // namespace

CPerson* pcGetCampaignPerson() { return pcBound(cGetPersonElement()->pcGetPerson(kCampaignPerson)); }

}  // namespace CAMPAIGN_DATA_UTIL
