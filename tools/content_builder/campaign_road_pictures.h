// The player's pictures of the campaign stage map's roads: each road a trodden path across its
// rectangle, from the corner under one stage panel to the opposite corner under another, see-through
// beside it, so that the map between the panels shows which stages the roads join.
#pragma once

#include <cstdint>

#include "content_builder/id_coded_parts.h"

namespace content_builder {

// The roads' parts (road r is kCampaignRoadFirst + r).
inline constexpr int32_t kCampaignRoadFirst = 5827;
inline constexpr int32_t kCampaignRoadLast = 5840;

// The size of a road's part in both sets, its rectangle's on the map; 0 x 0 for another part.
SIdCodedPartSize CampaignRoadSize(int32_t part);

// Whether road r runs from its rectangle's top left to its bottom right (else from its top right to its
// bottom left): of the two diagonals the one whose ends lie nearer to stage panels, and between two
// whose ends both lie under panels the one joining two stages that no road before it joins.
bool bCampaignRoadRunsDown(int32_t road);

// The pixel x, y of road part at this size.
SPartColour CampaignRoadPixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y);

}  // namespace content_builder
