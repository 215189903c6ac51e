// The campaign mode's utilities: loading the campaign save and making the campaign's own officer from
// the main menu, and the test whether the campaign officer meets a bond.
#pragma once

#include <cstdint>

class CKizuna;
struct SCampaignDataSaveData;
namespace ovra {
class IMemoryAllocator;
}

namespace CAMPAIGN_DATA_UTIL {

// Whether the image meets every condition of the bond: up to three, each an ability at or above the
// next of the bond's thresholds or a skill flag set for the next of its skills (a skill number of 20
// or more is passed over and does not take the next); false when either is missing.
bool IsGetKizuna(const CKizuna* bond, const SCampaignDataSaveData* image);

// Loads the campaign save into the campaign data; out (may be null) receives the load's detail.
// Least form until the campaign save is read: records the call ("CAMPAIGN_DATA_UTIL::bLoadCampaignData"),
// sets *out to 0 and answers true unless a failure is scripted; the record's validity stays as it is.
bool bLoadCampaignData(int32_t* out);
// Makes the campaign's own officer (the player's first campaign). Least form: recorded
// ("CAMPAIGN_DATA_UTIL::bMakeNewCampaignPerson"); true unless a failure is scripted.
bool bMakeNewCampaignPerson(ovra::IMemoryAllocator* heap);

}  // namespace CAMPAIGN_DATA_UTIL
