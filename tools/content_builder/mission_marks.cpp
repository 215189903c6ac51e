// The player's pictures of a campaign mission's marks: socket, cleared badge, sparks and stamp.
#include "content_builder/mission_marks.h"

#include <algorithm>
#include <cmath>

#include "content_builder/colour_mix.h"

namespace content_builder {

namespace mission_marks {

using namespace mission_palette;
constexpr SPartColour kWell{52, 42, 32, 255};
constexpr SPartColour kWellDeep{22, 16, 10, 255};

// The same colour at this coverage (0..1) of its alpha.
SPartColour Covered(SPartColour c, float coverage)
{
    c.a = static_cast<uint8_t>(static_cast<float>(c.a) * std::clamp(coverage, 0.0f, 1.0f));
    return c;
}

SPartColour Mix(const SPartColour& from, const SPartColour& to, float share)
{
    constexpr int32_t kWhole = 256;
    return MixColour(from, to, static_cast<int32_t>(std::clamp(share, 0.0f, 1.0f) * kWhole), kWhole,
                     EMixRounding::NEAREST);
}

// A pixel's place from the mark's middle, and the mark's radius: the round as large as the part
// without its text gap allows, less a pixel, set at the part's left.
struct SPlace {
    float dx;
    float dy;
    float r;
    float radius;
};

SPlace PlaceOf(const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const float width = static_cast<float>(std::max<int32_t>(static_cast<int32_t>(size.uiWidth) - kMissionMarkTextGap, 2));
    const float radius = std::min(width, static_cast<float>(size.uiHeight)) / 2.0f - 1.0f;
    const float dx = static_cast<float>(x) + 0.5f - (radius + 1.0f);
    const float dy = static_cast<float>(y) + 0.5f - static_cast<float>(size.uiHeight) / 2.0f;
    return SPlace{dx, dy, std::sqrt(dx * dx + dy * dy), radius};
}

// The distance of (px, py) from the segment (ax, ay)-(bx, by).
float SegmentDistance(float px, float py, float ax, float ay, float bx, float by)
{
    const float vx = bx - ax;
    const float vy = by - ay;
    const float t = std::clamp(((px - ax) * vx + (py - ay) * vy) / std::max(vx * vx + vy * vy, 1e-6f), 0.0f, 1.0f);
    const float ex = px - ax - t * vx;
    const float ey = py - ay - t * vy;
    return std::sqrt(ex * ex + ey * ey);
}

// A round mark's edge: see-through beyond it, its dark outline a pixel wide; false inside.
bool bRoundEdge(const SPlace& p, SPartColour* edge)
{
    if (p.r > p.radius + 0.5f) {
        *edge = kClear;
        return true;
    }
    if (p.r > p.radius - 1.0f) {
        *edge = Covered(kDark, p.radius + 0.5f - p.r);
        return true;
    }
    return false;
}

SPartColour SocketPixel(const SPlace& p)
{
    if (SPartColour edge; bRoundEdge(p, &edge)) {
        return edge;
    }
    if (p.r > p.radius - 3.0f) {
        return kGold;
    }
    // The well, shaded deeper toward its upper edge as if sunk in.
    return Mix(kWell, kWellDeep, 0.5f - p.dy / (2.0f * p.radius));
}

SPartColour ClearedPixel(const SPlace& p)
{
    if (SPartColour edge; bRoundEdge(p, &edge)) {
        return edge;
    }
    if (p.r > p.radius - 3.5f) {
        return p.dy < 0.0f ? kGoldLight : kGold;
    }
    // The tick in the seal's units: a short stroke down to the lower left of the middle, a long one up
    // to the right.
    const float u = p.dx / p.radius;
    const float v = p.dy / p.radius;
    const float tick = std::min(SegmentDistance(u, v, -0.48f, 0.0f, -0.12f, 0.38f),
                                SegmentDistance(u, v, -0.12f, 0.38f, 0.5f, -0.4f));
    if (tick < 0.13f) {
        return kWhite;
    }
    if (tick < 0.19f) {
        return kSealDeep;
    }
    return Mix(kSealRed, kSealDeep, (p.r / p.radius) * 0.8f + (p.dy > 0.0f ? 0.2f : 0.0f));
}

// A four-pointed spark reaching reach of the mark's radius, with a glow round its middle.
SPartColour SparkPixel(const SPlace& p, float reach)
{
    const float u = std::fabs(p.dx) / p.radius;
    const float v = std::fabs(p.dy) / p.radius;
    // The star's edge: |u|^0.5 + |v|^0.5 = reach^0.5, the points along the axes.
    const float edge = std::sqrt(u) + std::sqrt(v);
    const float limit = std::sqrt(reach);
    if (edge < limit) {
        return Mix(kWhite, kGoldLight, edge / limit);
    }
    const float glow = 1.0f - p.r / (p.radius * reach * 0.7f);
    return glow > 0.0f ? Covered(kGold, glow) : kClear;
}

SPartColour StampPixel(const SPlace& p)
{
    // A halo as wide as a quarter of the radius, brightest on the badge's rim and fading both ways.
    const float band = p.radius * 0.25f;
    const float off = std::fabs(p.r - (p.radius - 2.0f)) / band;
    return off < 1.0f ? Covered(kWhite, 1.0f - off * off) : kClear;
}

}  // namespace mission_marks

SPartColour MissionMarkPixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    using namespace mission_marks;
    const SPlace p = PlaceOf(size, x, y);
    switch (part) {
    case kMissionSocket:
        return SocketPixel(p);
    case kMissionCleared:
        return ClearedPixel(p);
    case kMissionSparkSmall:
        return SparkPixel(p, 0.45f);
    case kMissionSparkLarge:
        return SparkPixel(p, 0.95f);
    case kMissionStamp:
        return StampPixel(p);
    default:
        return kClear;
    }
}

}  // namespace content_builder
