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

inline constexpr int32_t kMm = 1024;

// The layout of city map map, made at compile time: a grid of streets of its own size and spacing from
// the north-west corner of the town band, with a broad main street and avenue, a few lanes left out,
// a bridge in the even maps (with the terrain record that arches the drawn ground under it) and a
// pillar on map 4. The content builder draws these streets on the city maps' pictures.
constexpr SLayout MakeLayout(int32_t map)
{
    SLayout l{};
    for (STerrain& t : l.aTerrain) {
        t = STerrain{-1, -1, -1, -1, -1, -1, -1, -1, 0};
    }
    for (SInterSection& s : l.aInterSection) {
        s = SInterSection{-1, -1, 0};
    }
    for (SRoad& r : l.aRoad) {
        r = SRoad{-1, -1, -1, -1};
    }
    for (SPiller& p : l.aPiller) {
        p = SPiller{-1, -1, -1, -1};
    }
    const int32_t columns = 5 + map % 3;
    const int32_t rows = 5 + (map / 3) % 3;
    // Street spacing in whole grid cells of 50 m, so that bridges lie on grid rows.
    // Spread over the middle of the map, where walkers may go (cells 64-192).
    const int32_t cellsX = 20 - map % 4;
    const int32_t cellsY = 18 - map % 3;
    const int32_t originX = 66;  // 3,300 m
    const int32_t originY = 70;  // 3,500 m
    for (int32_t r = 0; r < rows; ++r) {
        for (int32_t c = 0; c < columns; ++c) {
            l.aInterSection[r * columns + c] =
                SInterSection{(originX + c * cellsX) * 50 * kMm, (originY + r * cellsY) * 50 * kMm, (r + c) % 2};
        }
    }
    int32_t n = 0;
    const int32_t mainRow = rows / 2;
    const int32_t mainColumn = columns / 2;
    for (int32_t r = 0; r < rows; ++r) {
        for (int32_t c = 0; c + 1 < columns; ++c) {
            const int32_t width = r == mainRow ? (c == 0 ? 90 : 45) : 25;
            const bool bridge = map % 2 == 0 && r == 1 && c == 1;
            l.aRoad[n++] = SRoad{r * columns + c, r * columns + c + 1, width, bridge ? 1 + map % 4 / 2 : 0};
            if (bridge) {
                const int32_t gx0 = originX + c * cellsX;
                const int32_t gx1 = gx0 + cellsX;
                const int32_t gy = originY + r * cellsY;
                l.aTerrain[0] = STerrain{gx0, gy, gx1, gy, gx0, gy, gx1, gy, 5};
            }
        }
    }
    for (int32_t c = 0; c < columns; ++c) {
        for (int32_t r = 0; r + 1 < rows; ++r) {
            // A lane left out here and there, never on the border or the avenue.
            if (c != 0 && c != columns - 1 && c != mainColumn && (c + r + map) % 4 == 0) {
                continue;
            }
            const int32_t width = c == mainColumn ? 45 : (c % 2 == 0 ? 25 : 20);
            l.aRoad[n++] = SRoad{r * columns + c, (r + 1) * columns + c, width, 0};
        }
    }
    if (map == 4) {
        // Halfway along road 19, a little off its centre line.
        const SInterSection& a = l.aInterSection[l.aRoad[19].a];
        const SInterSection& b = l.aInterSection[l.aRoad[19].b];
        l.aPiller[0] = SPiller{19, (a.x + b.x) / 2 + 4 * kMm, (a.y + b.y) / 2 + 4 * kMm, 49152};
    }
    return l;
}

// The town each city map shows: three towns are drawn, and the other maps show one of them, so that
// every city has its view without a picture of its own for every map. Map 0 is the smaller town of
// five streets by five, map 2 the larger of seven by five, map 4 the town of six by six with a
// pillar on a street; all three have a river with a bridge.
inline constexpr int32_t kDrawnTown[kMapNum] = {0, 0, 2, 2, 4, 0, 2, 4, 0, 2, 4, 0, 2, 4, 0, 2, 4, 0, 2, 4};
constexpr int32_t nDrawnTown(int32_t map) { return map >= 0 && map < kMapNum ? kDrawnTown[map] : map; }

// The layout of a city map (0-19), that of the town it shows; null outside.
const SLayout* pcGetLayout(int32_t map);

inline bool isEnd(const STerrain& t) { return t.x0 == -1 || t.y0 == -1 || t.x1 == -1 || t.y1 == -1; }
inline bool isEnd(const SInterSection& s) { return s.x == -1 || s.y == -1; }
inline bool isEnd(const SRoad& r) { return r.a == -1 || r.b == -1 || r.width == -1 || r.arch == -1; }
inline bool isEnd(const SPiller& p) { return p.road == -1 || p.x == -1 || p.y == -1 || p.radius == -1; }

}  // namespace town_layouts
