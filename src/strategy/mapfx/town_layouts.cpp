// The towns of the 20 city maps, laid out at compile time: each a grid of streets of its own size and
// spacing from the north-west corner of the town band, with a broad main street and avenue, a few
// lanes left out, a bridge in the even maps (with the terrain record that arches the drawn ground
// under it) and a pillar on map 4.
#include "strategy/mapfx/town_layouts.h"

#include <array>

namespace town_layouts {

namespace {

constexpr int32_t kMm = 1024;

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
    const int32_t cellsX = 10 + map % 4;
    const int32_t cellsY = 9 + map % 3;
    const int32_t originX = 72;  // 3,600 m
    const int32_t originY = 84;  // 4,200 m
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

template <std::size_t... I>
constexpr std::array<SLayout, kMapNum> MakeAll(std::index_sequence<I...>)
{
    return {MakeLayout(static_cast<int32_t>(I))...};
}

constexpr std::array<SLayout, kMapNum> kLayouts = MakeAll(std::make_index_sequence<kMapNum>{});

}  // namespace

const SLayout* pcGetLayout(int32_t map) { return map >= 0 && map < kMapNum ? &kLayouts[static_cast<std::size_t>(map)] : nullptr; }

}  // namespace town_layouts
