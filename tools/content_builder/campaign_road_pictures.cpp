// The campaign map's roads, painted along the diagonal each road's rectangle runs.
#include "content_builder/campaign_road_pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "content_builder/colour_mix.h"
#include "modes/campaign/campaign_map_layout.h"

namespace content_builder {

namespace campaign_road_pictures_cpp {

// Paints a road as a soft-edged band along one diagonal of its rectangle, coloured by distance
// from the centre line. The diagonals are settled for all roads together: the corners' distances
// to the stage panels decide, and ties depend on the roads before, so the order of the road table
// matters. That choice is made once, on first use, and looked up for each pixel.
constexpr SPartColour kClear{0, 0, 0, 0};
constexpr SPartColour kEdge{74, 52, 30, 255};
constexpr SPartColour kEarth{204, 168, 106, 255};
constexpr SPartColour kTrack{176, 138, 82, 255};
// The path's half width, its dark edge and the worn track down its middle, in pixels.
constexpr double kHalfWidth = 5.0;
constexpr double kEdgeWidth = 1.5;
constexpr double kTrackHalfWidth = 1.0;

// The distance from a map point to the nearest stage panel (0 inside one) and that panel's stage.
std::pair<double, int32_t> PanelNear(int32_t x, int32_t y)
{
    std::pair<double, int32_t> best{1e9, -1};
    for (int32_t s = 0; s < kCampaignMapStageNum; ++s) {
        const CNPOINT& p = kCampaignMapPanel[s];
        // Zero while x lies within the panel's span, else the gap to its nearer side: for a span
        // of 100 to 140, x = 90 gives 10.
        const int32_t dx = std::max({p.x - x, 0, x - (p.x + kCampaignMapPanelSize)});
        const int32_t dy = std::max({p.y - y, 0, y - (p.y + kCampaignMapPanelSize)});
        const double d = std::hypot(dx, dy);
        // Strict, so that of equally near panels the lowest stage is kept.
        if (d < best.first) {
            best = {d, s};
        }
    }
    return best;
}

std::array<bool, kCampaignMapRoadNum> ChooseDiagonals()
{
    std::array<bool, kCampaignMapRoadNum> down{};
    std::vector<std::pair<int32_t, int32_t>> joined;
    for (int32_t r = 0; r < kCampaignMapRoadNum; ++r) {
        const CREGION& rc = kCampaignMapRoad[r];
        const auto a = PanelNear(rc.x, rc.y);
        const auto b = PanelNear(rc.x + rc.width, rc.y + rc.height);
        const auto c = PanelNear(rc.x + rc.width, rc.y);
        const auto d = PanelNear(rc.x, rc.y + rc.height);
        // Sorted, so that a road from stage 5 to 3 matches one from 3 to 5 in the search below.
        const std::pair<int32_t, int32_t> downPair = std::minmax(a.second, b.second);
        const std::pair<int32_t, int32_t> upPair = std::minmax(c.second, d.second);
        const double downGap = a.first + b.first;
        const double upGap = c.first + d.first;
        if (downGap != upGap) {
            down[r] = downGap < upGap;
        } else {
            // With equal gaps, as when all four corners lie in panels, the other diagonal is taken
            // without a check of its own pair.
            down[r] = std::find(joined.begin(), joined.end(), downPair) == joined.end();
        }
        joined.push_back(down[r] ? downPair : upPair);
    }
    return down;
}

}  // namespace campaign_road_pictures_cpp

SIdCodedPartSize CampaignRoadSize(int32_t part)
{
    if (part < kCampaignRoadFirst || part > kCampaignRoadLast) {
        return {0, 0};
    }
    const CREGION& rc = kCampaignMapRoad[part - kCampaignRoadFirst];
    return {static_cast<uint16_t>(rc.width), static_cast<uint16_t>(rc.height)};
}

bool bCampaignRoadRunsDown(int32_t road)
{
    using namespace campaign_road_pictures_cpp;
    static const std::array<bool, kCampaignMapRoadNum> s_Down = ChooseDiagonals();
    // The range test must precede the lookup; a road outside it counts as not running down.
    return road >= 0 && road < kCampaignMapRoadNum && s_Down[static_cast<size_t>(road)];
}

SPartColour CampaignRoadPixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    using namespace campaign_road_pictures_cpp;
    const bool down = bCampaignRoadRunsDown(part - kCampaignRoadFirst);
    const double w = size.uiWidth;
    const double h = size.uiHeight;
    // The distance from the pixel's middle to the diagonal, a line through the whole rectangle.
    const double px = x + 0.5;
    // Flipping y lets one formula, for the line from (0, 0) to (w, h), serve both directions.
    const double py = down ? y + 0.5 : h - (y + 0.5);
    const double d = std::fabs(h * px - w * py) / std::hypot(w, h);
    // Full up to 4.5 pixels from the line and gone at 5.5; d = 5 gives 0.5, an alpha of 128.
    const double cover = std::clamp(kHalfWidth + 0.5 - d, 0.0, 1.0);
    if (cover <= 0.0) {
        return kClear;
    }
    // Track up to 1 pixel from the line, edge from 3.5 outwards, earth between.
    const SPartColour ground = d <= kTrackHalfWidth ? kTrack : d >= kHalfWidth - kEdgeWidth ? kEdge : kEarth;
    return WithAlpha(ground, static_cast<int32_t>(std::lround(cover * 255)));
}

}  // namespace content_builder
