// The game object's campaign-complete flag: set by the campaign menu once all 15 campaign stages
// are cleared (a least form until the campaign menu and the full game object exist).
#pragma once

// Whether every campaign stage has been cleared (false until the campaign menu sets it).
bool isCampaignAllCleared();
// The campaign menu records that every stage is cleared (or not).
void SetCampaignAllCleared(bool on);
