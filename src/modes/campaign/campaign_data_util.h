// The campaign mode's start from the main menu: loading the campaign save and making the campaign's
// own officer.
#pragma once

#include <cstdint>

namespace ovra {
class IMemoryAllocator;
}

namespace CAMPAIGN_DATA_UTIL {

// Loads the campaign save into the campaign data; out (may be null) receives the load's detail.
// Least form until the campaign save is read: records the call ("CAMPAIGN_DATA_UTIL::bLoadCampaignData"),
// sets *out to 0 and answers true unless a failure is scripted; the record's validity stays as it is.
bool bLoadCampaignData(int32_t* out);
// Makes the campaign's own officer (the player's first campaign). Least form: recorded
// ("CAMPAIGN_DATA_UTIL::bMakeNewCampaignPerson"); true unless a failure is scripted.
bool bMakeNewCampaignPerson(ovra::IMemoryAllocator* heap);

}  // namespace CAMPAIGN_DATA_UTIL
