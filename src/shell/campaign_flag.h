// The game object's campaign-complete flag: set by the campaign menu once all 15 campaign stages
// are cleared, and from the campaign data when a new game is set up.
#pragma once

// Whether every campaign stage has been cleared (false until the campaign menu sets it).
bool isCampaignAllCleared();
// The campaign menu records that every stage is cleared (or not).
void SetCampaignAllCleared(bool on);
