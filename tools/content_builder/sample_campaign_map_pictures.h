// The sample content's drawn pictures of the campaign's stage map beyond its id-coded parts: the map's
// backdrop and its two drifting cloud layers, the information band's frame, its separator and the
// plate of its rows, painted so that a person sees a map under clouds and a framed band.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "content_builder/id_coded_parts.h"
#include "content_builder/sample_content.h"
#include "ui/framework/parts_mgr_rows.h"

namespace content_builder {

// The backdrop (1713: land and sea with a faint grid of roads) and the cloud layers (1714, 1715:
// soft white clouds over transparency), each a texture file of 256 x 128 that the map stretches
// over the screen.
inline constexpr uint32_t kCampaignBackdrop = 1713;
inline constexpr uint32_t kCampaignCloudsFirst = 1714;
inline constexpr uint32_t kCampaignCloudsLast = 1715;
Bytes BuildCampaignMapPicture(uint32_t resource);

// The archives of the band's groups: its frame (44, parts 537-545: a navy field in a gold rim), the
// separator between its officer and stage parts (51, 580-582: a gold rule, one tile below the other)
// and the rows' plate (68, 667-675: a dark red plate in a gold rim), UI-part archives packed.
Bytes BuildCampaignBandGroupArchive(int32_t group);

// A tile (by index, 0-8 row by row) of a nine-part frame whose tiles are side x side, painted as the
// band's and plates' frames are: a dark outline, a gold rim inside it, then the field, which darkens a
// little towards the rim.
SPartColour FrameTile(size_t index, int32_t x, int32_t y, int32_t side, const SPartColour& field);
// The named row of the group table for group, when it names an archive; null otherwise.
const SG1TKnownRow* pcNamedRow(int32_t group);

// The resources above, built once per process.
const std::vector<SContentResource>& SampleCampaignMapResources();

}  // namespace content_builder
