// The town layouts of the 20 city maps: terrain records that fit the drawn ground to the bridges,
// street intersections, roads between them and pillars, each list ended by a terminating record.
#pragma once

#include <cstdint>

namespace town_layouts {

inline constexpr int32_t kMapNum = 20;
inline constexpr int32_t kTerrainMax = 32;
inline constexpr int32_t kInterSectionMax = 128;
inline constexpr int32_t kRoadMax = 128;
inline constexpr int32_t kPillerMax = 16;

// A span of grid vertices (0-256) straightened into an arch of arch map-bitmap pixels: source start
// and end, target start and end. Ends a list when x0, y0, x1 or y1 is -1.
struct STerrain {
    int32_t x0, y0, x1, y1, qx0, qy0, qx1, qy1, arch;
};
// An intersection in millimetres; the flag is not read. Ends a list when x or y is -1.
struct SInterSection {
    int32_t x, y, flag;
};
// A road between two intersections of the same map, width in metres, arch (0 plain, above 0 a bridge).
// Ends a list at the first -1 field.
struct SRoad {
    int32_t a, b, width, arch;
};
// A pillar on a road at a point (mm) with a radius (mm). Ends a list at the first -1 field.
struct SPiller {
    int32_t road, x, y, radius;
};

// Each list holds its maximum plus one terminating record.
struct SLayout {
    STerrain aTerrain[kTerrainMax + 1];
    SInterSection aInterSection[kInterSectionMax + 1];
    SRoad aRoad[kRoadMax + 1];
    SPiller aPiller[kPillerMax + 1];
};

// The layout of a city map (0-19); null outside.
const SLayout* pcGetLayout(int32_t map);

inline bool isEnd(const STerrain& t) { return t.x0 == -1 || t.y0 == -1 || t.x1 == -1 || t.y1 == -1; }
inline bool isEnd(const SInterSection& s) { return s.x == -1 || s.y == -1; }
inline bool isEnd(const SRoad& r) { return r.a == -1 || r.b == -1 || r.width == -1 || r.arch == -1; }
inline bool isEnd(const SPiller& p) { return p.road == -1 || p.x == -1 || p.y == -1 || p.radius == -1; }

}  // namespace town_layouts
