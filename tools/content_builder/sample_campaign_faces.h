// The faces of the campaign's companions of the sample (officers 6 to 15, each with his own number as
// his face): the portraits add them to the plain faces every sample draws, so that the campaign's
// stage map, formation, cards and training show their faces.
#pragma once

#include <cstdint>

namespace content_builder {

inline constexpr uint32_t kSampleCampaignFaces[] = {6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

}  // namespace content_builder
