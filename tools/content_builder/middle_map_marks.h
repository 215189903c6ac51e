// The player's marks on the middle map: the city icons by the town's size (a house, a walled town, a
// castle, a castle with its academy's gold roof), each in its normal and focused look, and the union
// markers (a square banner over the union's target, a pennant over its members), which the map tints.
#pragma once

#include <cstdint>

#include "content_builder/id_coded_parts.h"

namespace content_builder {

// The city icons' parts: three a kind (normal, focused, a third look the map does not use), four kinds.
inline constexpr int32_t kCityIconFirst = 4865;
inline constexpr int32_t kCityIconLast = 4876;
// The union markers: the target's, the members'.
inline constexpr int32_t kUnionTargetMark = 1114;
inline constexpr int32_t kUnionMemberMark = 1115;

// A city icon's pixel at (x, y) of a part of this size: its symbol in light stone with a dark outline,
// gold where focused, see-through round it.
SPartColour CityIconPixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y);
// A union marker's pixel: a white banner on a dark pole with a dark outline, see-through round it.
SPartColour UnionMarkPixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y);

}  // namespace content_builder
