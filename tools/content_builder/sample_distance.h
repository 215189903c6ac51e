// The city-distance resource of the sample content: "DIST", the city count 40, then 40 rows of 40
// big-endian signed distances (steps between cities over the map, -1 when no way joins them).
#pragma once

#include <cstdint>

#include "content_builder/link_file_writer.h"

namespace content_builder {

inline constexpr int32_t kDistanceCityNum = 40;
inline constexpr int32_t kDistanceNearbyNum = 6;

// A 40-city map: the six neighbour slots of every city (-1 for an empty slot).
struct SCityMap {
    int32_t anNearby[kDistanceCityNum][kDistanceNearbyNum];
};

// The distance resource of the map: row i, entry j is the least number of steps from city i to city
// j along the neighbour slots (0 for the city itself, -1 when unreachable). Slots naming no city
// 0..39 are ignored.
Bytes BuildCityDistanceResource(const SCityMap& map);

}  // namespace content_builder
