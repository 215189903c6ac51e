// The player's pictures of the campaign's marks round its officers: the stage panel's mark of a stage
// whose missions are all cleared, the adviser's badge once every stage is cleared, and the field
// preview's frame and fixed-officer mark round an officer's face.
#pragma once

#include <cstdint>

#include "content_builder/id_coded_parts.h"

namespace content_builder {

// The stage panel's mark standing for the cleared-mission count once all three are cleared (28 x 20,
// where the count's digits stand).
inline constexpr int32_t kCampaignAllMissionsMark = 5805;
inline constexpr SIdCodedPartSize kCampaignAllMissionsMarkSize{28, 20};
// The field preview's mark over a fixed officer's face (20 x 20 at its lower right corner).
inline constexpr int32_t kCampaignFixedMark = 5808;
inline constexpr SIdCodedPartSize kCampaignFixedMarkSize{20, 20};
// The adviser's badge once every stage of the campaign is cleared (48 x 28, beside the skill marks).
inline constexpr int32_t kCampaignAllClearBadge = 5810;
inline constexpr SIdCodedPartSize kCampaignAllClearBadgeSize{48, 28};
// The field preview's frame round an officer's face (40 x 40; the face stands 4 in from each side).
inline constexpr int32_t kCampaignFaceFrame = 5811;
inline constexpr SIdCodedPartSize kCampaignFaceFrameSize{40, 40};
inline constexpr int32_t kCampaignFaceFrameInset = 4;

// A mark's pixel, by part, with the coverage (0..255) of its label's lettering at the pixel: the
// all-missions mark a red seal of the mission badges' look, rounded at its ends, in a gold rim with a
// white tick; the all-clear badge a red plaque in a double gold rim, its label lettered light on it;
// the face frame a gold band bevelled between dark lines round a dark well, so that an empty place of
// the formation reads as a place; see-through beyond the seal's and the badge's rounded corners.
SPartColour CampaignClearMarkPixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y, uint8_t letter);

}  // namespace content_builder
