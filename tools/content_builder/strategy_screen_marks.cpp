// The player's pictures of the strategy screen's command marks: the sub-command cursors, the
// attention mark, the middle map's legend chips, the secret-plan box's dial and pin, the force map's
// compass plate.
#include "content_builder/strategy_screen_marks.h"

#include <algorithm>
#include <cmath>

#include "content_builder/colour_mix.h"

namespace content_builder {

namespace {

constexpr SPartColour kMarkClear{0, 0, 0, 0};
constexpr SPartColour kMarkDark{28, 20, 12, 255};
constexpr SPartColour kMarkGold{214, 176, 92, 255};
constexpr SPartColour kMarkGoldLight{248, 226, 150, 255};
constexpr SPartColour kMarkWhite{250, 246, 236, 255};
constexpr float kMarkDegrees = 57.29578f;

// The same colour at this coverage (0..1) of its alpha.
SPartColour MarkCovered(SPartColour c, float coverage)
{
    c.a = static_cast<uint8_t>(static_cast<float>(c.a) * std::clamp(coverage, 0.0f, 1.0f));
    return c;
}

}  // namespace

SPartColour SubCmdCursorPixel(bool pushable, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const int32_t w = size.uiWidth;
    const int32_t h = size.uiHeight;
    const int32_t side = std::min(x, w - 1 - x);
    const int32_t row = std::min(y, h - 1 - y);
    if (side + row < 2) {
        return kMarkClear;  // the rounded corners
    }
    const int32_t edge = std::min(side, row);
    if (edge >= kSubCmdCursorBand) {
        return kMarkClear;
    }
    if (edge == kSubCmdCursorBand - 1) {
        return kMarkDark;
    }
    // The band bright at its outer edge (the two pixels the cursor shows beyond its button's sides
    // and foot) and deeper inward.
    const SPartColour light = pushable ? SPartColour{255, 238, 168, 255} : SPartColour{214, 214, 214, 255};
    const SPartColour deep = pushable ? SPartColour{176, 132, 56, 255} : SPartColour{112, 112, 112, 255};
    return BlendColour(light, deep, edge, kSubCmdCursorBand - 2);
}

SPartColour AttentionMarkPixel(const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    // The roundel in the part's top-left corner, as wide as kAttentionRoundel whatever the part's size.
    const int32_t across = std::min<int32_t>({kAttentionRoundel, size.uiWidth, size.uiHeight});
    const float half = static_cast<float>(across) / 2.0f;
    const float dx = static_cast<float>(x) + 0.5f - half;
    const float dy = static_cast<float>(y) + 0.5f - half;
    const float r = std::sqrt(dx * dx + dy * dy);
    const float outer = half - 0.5f;
    if (r > outer + 0.5f) {
        return kMarkClear;
    }
    if (r > outer - 1.0f) {
        return MarkCovered(kMarkDark, outer + 0.5f - r);
    }
    // The mark in the roundel's units (-1 .. 1 down): the bar from -0.65 to 0.15, the dot round 0.5.
    const float u = dx / half;
    const float v = dy / half;
    const bool bar = std::fabs(u) < 0.2f && v > -0.65f && v < 0.15f;
    const bool dot = u * u + (v - 0.5f) * (v - 0.5f) < 0.2f * 0.2f;
    if (bar || dot) {
        return kMarkWhite;
    }
    return BlendColour(SPartColour{226, 62, 44, 255}, SPartColour{150, 24, 20, 255}, y, across - 1);
}

SPartColour LegendChipGroundPixel(const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const int32_t w = size.uiWidth;
    const int32_t h = size.uiHeight;
    if (x == 0 || y == 0 || x == w - 1 || y == h - 1) {
        // The outline, its corners cut.
        return (x == 0 || x == w - 1) && (y == 0 || y == h - 1) ? kMarkClear : kMarkDark;
    }
    if (x < kLegendChipRim || y < kLegendChipRim || x >= w - kLegendChipRim || y >= h - kLegendChipRim) {
        return kMarkGoldLight;
    }
    return SPartColour{36, 30, 26, 255};
}

SPartColour LegendChipPixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const int32_t w = size.uiWidth;
    const int32_t h = size.uiHeight;
    if (x < kLegendChipRim || y < kLegendChipRim || x >= w - kLegendChipRim || y >= h - kLegendChipRim) {
        return kMarkClear;
    }
    // The sign in the chip's middle: the target's a ring, the members' a dot.
    const float dx = static_cast<float>(x) + 0.5f - static_cast<float>(w) / 2.0f;
    const float dy = static_cast<float>(y) + 0.5f - static_cast<float>(h) / 2.0f;
    const float r = std::sqrt(dx * dx + dy * dy);
    const float reach = static_cast<float>(std::min(w, h)) / 2.0f - static_cast<float>(kLegendChipRim);
    if ((part == kLegendTargetChip && r > reach * 0.45f && r < reach * 0.8f) || (part == kLegendMembersChip && r < reach * 0.45f)) {
        return SPartColour{48, 40, 36, 255};
    }
    // Near white, a lit line along the top and a shade toward the foot.
    const int32_t inside = y - kLegendChipRim;
    const uint8_t v = inside == 0 ? 255 : static_cast<uint8_t>(246 - 30 * inside / std::max(h - 2 * kLegendChipRim - 1, 1));
    return SPartColour{v, v, v, 255};
}

SPartColour PlanDialPixel(const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    // The centre and the sweep's angles in the picture's own pixels (the box cuts it there); the
    // ring's radii in the pixels it shows at once squeezed into the dial region.
    const float cx = static_cast<float>(size.uiWidth) / 2.0f;
    const float cy = static_cast<float>(size.uiHeight) / 2.0f;
    const float squeeze = static_cast<float>(kPlanDialRegionWidth) / static_cast<float>(std::max<int32_t>(size.uiWidth, 1));
    const float px = static_cast<float>(x) + 0.5f - cx;
    const float py = cy - (static_cast<float>(y) + 0.5f);
    const float angle = std::atan2(py, px) * kMarkDegrees;
    if (angle > kPlanDialOpenFrom && angle < kPlanDialOpenTo) {
        return kMarkClear;
    }
    const float outer = std::min(cx * squeeze, cy) - 1.0f;
    const float inner = outer - 7.0f;
    const float r = std::sqrt(px * squeeze * px * squeeze + py * py);
    if (r < inner - 0.5f || r > outer + 0.5f) {
        return kMarkClear;
    }
    if (r < inner + 0.5f || r > outer - 0.5f) {
        return kMarkDark;
    }
    // Ticks across the ring at each tenth of the sweep.
    const float swept = std::fmod(kPlanDialOpenTo - angle + 720.0f, 360.0f);
    const float step = (360.0f - (kPlanDialOpenTo - kPlanDialOpenFrom)) / 10.0f;
    const float offTick = std::fabs(std::remainder(swept, step)) * r / kMarkDegrees;
    if (offTick < 0.6f) {
        return SPartColour{96, 66, 30, 255};
    }
    return BlendColour(kMarkGoldLight, SPartColour{150, 112, 48, 255}, static_cast<int32_t>((r - inner) * 10.0f),
               static_cast<int32_t>((outer - inner) * 10.0f));
}

SPartColour PlanPinPixel(const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const float w = static_cast<float>(size.uiWidth);
    const float h = static_cast<float>(size.uiHeight);
    const float px = static_cast<float>(x) + 0.5f;
    const float py = static_cast<float>(y) + 0.5f;
    // The head: a disc at the top as wide as the part, less a pixel each side.
    const float headR = w / 2.0f - 1.0f;
    const float hx = px - w / 2.0f;
    const float hy = py - (headR + 1.0f);
    const float d = std::sqrt(hx * hx + hy * hy);
    if (d <= headR + 0.5f) {
        if (d > headR - 1.0f) {
            return MarkCovered(kMarkDark, headR + 0.5f - d);
        }
        // Lit at its upper left.
        const float lit = std::sqrt((hx + headR * 0.35f) * (hx + headR * 0.35f) + (hy + headR * 0.35f) * (hy + headR * 0.35f));
        return lit < headR * 0.35f ? kMarkGoldLight
                                   : BlendColour(kMarkGold, SPartColour{140, 96, 40, 255}, static_cast<int32_t>(d * 10.0f),
                                         static_cast<int32_t>(headR * 10.0f));
    }
    // The needle: from under the head to a point at the bottom, two pixels wide at its top.
    const float top = 2.0f * headR + 1.0f;
    if (py < top || py > h - 1.0f) {
        return kMarkClear;
    }
    const float halfWidth = 1.5f * (h - 1.0f - py) / std::max(h - 1.0f - top, 1.0f) + 0.3f;
    const float off = std::fabs(px - w / 2.0f);
    if (off > halfWidth + 0.5f) {
        return kMarkClear;
    }
    return off > halfWidth - 0.5f ? kMarkDark : SPartColour{196, 204, 214, 255};
}

SPartColour ForceMapCompassPixel(const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const float radius = static_cast<float>(size.uiHeight) / 2.0f - 6.0f;
    const float cx = static_cast<float>(size.uiWidth) - radius - 4.0f;
    const float cy = static_cast<float>(size.uiHeight) / 2.0f;
    const float dx = static_cast<float>(x) + 0.5f - cx;
    const float dy = static_cast<float>(y) + 0.5f - cy;
    const float r = std::sqrt(dx * dx + dy * dy);
    if (r > radius + 1.0f) {
        return kMarkClear;
    }
    // The star: four long points (north, east, south, west) and four short ones between; a point's
    // reach falls off from its tip toward its sides.
    const float a = std::atan2(dx, -dy);  // 0 at north, clockwise
    const float quarter = 3.14159265f / 2.0f;
    const float toLong = std::fabs(std::remainder(a, quarter));
    const float toShort = std::fabs(std::remainder(a - quarter / 2.0f, quarter));
    const float longReach = radius * (1.0f - toLong / (quarter / 2.0f) * 0.78f);
    const float shortReach = radius * 0.6f * (1.0f - toShort / (quarter / 2.0f) * 0.7f);
    const bool north = std::fabs(std::remainder(a, 4.0f * quarter)) < quarter / 2.0f && toLong < quarter / 2.0f;
    const bool onLong = r <= longReach;
    const bool onShort = r <= shortReach;
    // The ring round the star's middle.
    const float ringR = radius * 0.72f;
    if (std::fabs(r - ringR) < 1.0f && !onLong) {
        return kMarkDark;
    }
    if (!onLong && !onShort) {
        return kMarkClear;
    }
    const bool edge = onLong ? r > longReach - 1.0f : r > shortReach - 1.0f;
    if (edge) {
        return kMarkDark;
    }
    // Each point lit on one side of its ridge and shaded on the other.
    const bool litSide = std::remainder(a, quarter / 2.0f) > 0.0f;
    if (onLong && north) {
        return litSide ? SPartColour{232, 80, 60, 255} : SPartColour{160, 36, 28, 255};
    }
    if (onLong) {
        return litSide ? kMarkGoldLight : SPartColour{170, 130, 60, 255};
    }
    return litSide ? SPartColour{236, 228, 206, 255} : SPartColour{150, 144, 128, 255};
}

}  // namespace content_builder
