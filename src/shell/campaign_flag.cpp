// The game object's campaign-complete flag.
#include "shell/campaign_flag.h"

namespace {

bool s_bCampaignAllCleared = false;

}  // namespace

bool isCampaignAllCleared() { return s_bCampaignAllCleared; }

void SetCampaignAllCleared(bool on) { s_bCampaignAllCleared = on; }
