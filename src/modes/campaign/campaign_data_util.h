// The campaign mode's utilities: loading the campaign save and making the campaign's own officer from
// the main menu, the test whether the campaign officer meets a bond, and the training points that
// learning a secret plan, a tactic or a skill costs.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CKizuna;
class CPerson;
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

// The training points of learning tactic t: tuning parameter 1262 + t for t 0..68, 1260 + t for t
// 71..80; 0 for tactics 69 and 70 and for any t outside 0..80 (a missing parameter reads 0).
int32_t nGetIkuseiPointCost(ETactics t);
// The training points of learning skill s: tuning parameter 1244 + s for s 0..17, parameter 1243 for
// skill 19; -1 for skill 18, which cannot be learned, and for any s outside 0..19.
int32_t nGetIkuseiPointCost(ESkill s);
// The training points of learning secret plan n. Least form until the plans' training parameters are
// laid out: 0 for every plan (as for a plan without a parameter of its own); each call is recorded
// ("CAMPAIGN_DATA_UTIL::nGetIkuseiPointCost(EHisaku)") with the plan's number.
int32_t nGetIkuseiPointCost(EHisaku n);

// The campaign's own officer (officer 1,297); null when his record is missing.
CPerson* pcGetCampaignPerson();

}  // namespace CAMPAIGN_DATA_UTIL
