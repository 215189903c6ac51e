// The player's pictures of the small country map that the city picker and the start-up country map
// show: the map itself (the picker's background, the start-up map's picture), each city's country
// shape cut from the same land, the city dot, the focus ring, the frames of the current city's glow
// and the arrows to the next and the previous city.
#pragma once

#include <cstdint>

#include "content_builder/id_coded_parts.h"

namespace content_builder {

// The picker's background (group 0), as large as the picker's area, and the start-up map's picture
// (start-up picture 32, group 290), as large as the map's backdrop, its foot under the scenario
// strip's buttons see-through.
inline constexpr int32_t kSmallMapBackground = 132;
inline constexpr SIdCodedPartSize kSmallMapBackgroundSize{316, 316};
inline constexpr int32_t kStartupMapPicture = 4692 + 32;
inline constexpr SIdCodedPartSize kStartupMapPictureSize{308, 400};
// The country shapes, one a city (187 + city), each at its country rectangle's size; the city dot
// (its 8 x 8 the maps draw), the focus ring round it, the glow's seven frames and the two arrows.
inline constexpr int32_t kCountryShapeFirst = 187;
inline constexpr int32_t kCountryShapeLast = 226;
inline constexpr int32_t kSmallMapDot = 141;
inline constexpr int32_t kSmallMapRing = 179;
inline constexpr int32_t kSmallMapGlowFirst = 180;
inline constexpr int32_t kSmallMapGlowLast = 186;
inline constexpr int32_t kSmallMapArrowNext = 173;
inline constexpr int32_t kSmallMapArrowPrev = 174;

// Whether part is one of the pictures above; its size (0 x 0 for any other part) and its pixel.
bool bIsCountryMapPicture(int32_t part);
SIdCodedPartSize CountryMapPictureSize(int32_t part);
SPartColour CountryMapPicturePixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y);

}  // namespace content_builder
