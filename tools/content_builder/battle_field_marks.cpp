// The player's pictures of the battle field's small marks: the mini-map's sheets, the route signs and
// the unit icon's enemy signs.
#include "content_builder/battle_field_marks.h"

#include <algorithm>
#include <cmath>

#include "content_builder/colour_mix.h"
#include "content_builder/shape_distance.h"

namespace content_builder {

namespace battle_field_marks {

constexpr SPartColour kClear{0, 0, 0, 0};
constexpr SPartColour kOutline{28, 20, 12, 255};
constexpr SPartColour kLight{246, 240, 222, 255};
constexpr SPartColour kGold{232, 190, 92, 255};
constexpr SPartColour kGoldDeep{150, 108, 40, 255};
constexpr SPartColour kPole{96, 66, 38, 255};
constexpr SPartColour kRuin{104, 100, 96, 255};
// The mini-map's colour columns: the player's side, the other side, no side.
constexpr SPartColour kColumnColours[3] = {{58, 104, 206, 255}, {204, 58, 44, 255}, {150, 150, 150, 255}};
// The dots by battle colour: the player's main army and his other armies, the other side's main
// army and its other armies.
constexpr SPartColour kDotColours[4] = {{70, 120, 230, 255}, {120, 200, 240, 255}, {222, 56, 40, 255}, {240, 150, 50, 255}};
// The force colours in the order of the enemy signs' parts (the unit plates' order: grey, red, blue,
// green).
constexpr SPartColour kSignColours[4] = {{142, 146, 158, 255}, {188, 62, 50, 255}, {58, 92, 186, 255}, {66, 146, 78, 255}};

// A shape of this signed distance (pixels, negative inside) filled with fill inside a one-pixel dark
// outline, see-through beyond, its outer edge smoothed.
SPartColour Inked(float d, const SPartColour& fill)
{
    if (d < -1.0f) {
        return fill;
    }
    if (d < 0.0f) {
        return kOutline;
    }
    return WithAlpha(kOutline, shape::Coverage(d));
}

// A pixel's centre.
float fCentre(int32_t v) { return static_cast<float>(v) + 0.5f; }

// A 20 x 20 icon cell's pixel at the point x, y of the cell (the mini-map stands the icon on (10, 14)).
SPartColour IconPixel(const SMiniMapIconCell& cell, float x, float y)
{
    const SPartColour colour = kColumnColours[std::clamp(cell.nColumn, 0, 2)];
    switch (cell.eIcon) {
    case EMiniMapIcon::HEADQUARTERS: {
        // A banner on a pole over a low square camp.
        const float base = shape::Box(x, y, 10.0f, 14.5f, 6.5f, 3.0f, 1.0f);
        const float pole = shape::Box(x, y, 5.0f, 8.0f, 1.0f, 6.5f, 0.0f);
        const float flag = shape::Box(x, y, 10.0f, 5.0f, 4.5f, 3.0f, 0.5f);
        const float d = std::min({base, pole, flag});
        if (d < -1.0f && flag < -1.0f) {
            return ShadeColour(colour, 30);
        }
        return Inked(d, pole < -1.0f ? kPole : colour);
    }
    case EMiniMapIcon::FORT:
    case EMiniMapIcon::FALLEN_FORT: {
        // A tower with three merlons; fallen, grey with a dark crack down it.
        const float body = shape::Box(x, y, 10.0f, 12.0f, 5.5f, 5.0f, 0.0f);
        float merlons = 1e3f;
        for (const float mx : {5.5f, 10.0f, 14.5f}) {
            merlons = std::min(merlons, shape::Box(x, y, mx, 5.5f, 1.5f, 2.0f, 0.0f));
        }
        const float d = std::min(body, merlons);
        const bool fallen = cell.eIcon != EMiniMapIcon::FORT;
        if (fallen && d < -1.0f && shape::Capsule(x, y, 9.0f, 7.0f, 11.0f, 16.0f, 0.6f) < 0.0f) {
            return kOutline;
        }
        const SPartColour fill = fallen ? BlendColour(kRuin, colour, 1, 3) : colour;
        if (d < -1.0f && !fallen && shape::Box(x, y, 10.0f, 14.5f, 1.5f, 2.5f, 0.0f) < 0.0f) {
            return kOutline;  // the gate
        }
        return Inked(d, fill);
    }
    case EMiniMapIcon::FALLEN:
    case EMiniMapIcon::SPEAR_CAMP:
    case EMiniMapIcon::BOW_CAMP:
    case EMiniMapIcon::HORSE_CAMP: {
        // A tent of the colour with the arm's sign in light ink: a spear, a bow, a horseshoe; a fallen
        // camp's tent grey, torn by a dark crack.
        const float tent = std::max(shape::Box(x, y, 10.0f, 12.5f, 7.0f, 4.5f, 0.0f),
                                    (std::fabs(x - 10.0f) - (y - 7.5f) * 1.2f) / 1.56f);
        if (cell.eIcon == EMiniMapIcon::FALLEN) {
            return tent < -1.0f && shape::Capsule(x, y, 8.0f, 9.0f, 12.0f, 16.0f, 0.6f) < 0.0f ? kOutline : Inked(tent, kRuin);
        }
        if (tent >= -1.0f) {
            return Inked(tent, colour);
        }
        float sign = 1e3f;
        if (cell.eIcon == EMiniMapIcon::SPEAR_CAMP) {
            sign = std::min(shape::Capsule(x, y, 10.0f, 10.0f, 10.0f, 16.0f, 0.7f),
                            (std::fabs(x - 10.0f) - (y - 9.0f) * 0.6f) / 1.2f + std::max(y - 12.0f, 0.0f) * 2.0f);
        } else if (cell.eIcon == EMiniMapIcon::BOW_CAMP) {
            const float arc = std::fabs(shape::Ellipse(x, y, 12.0f, 13.0f, 4.0f, 3.5f)) - 0.6f;
            sign = std::min(std::max(arc, 10.5f - x), shape::Capsule(x, y, 10.5f, 9.5f, 10.5f, 16.5f, 0.5f));
        } else {
            const float ring = std::fabs(shape::Ellipse(x, y, 10.0f, 13.0f, 3.0f, 3.0f)) - 0.7f;
            sign = std::max(ring, y - 15.5f);
        }
        return sign < 0.0f ? kLight : ShadeColour(colour, -10);
    }
    }
    return kClear;
}

// A 40 x 40 highlight cell's pixel: a gold ring round the fort-jump target, wider and brighter from
// cell 0 to cell 4.
SPartColour HighlightPixel(int32_t cell, int32_t u, int32_t v)
{
    const float radius = 11.0f + 1.5f * static_cast<float>(cell);
    const float ring = std::fabs(std::hypot(fCentre(u) - 20.0f, fCentre(v) - 20.0f) - radius) - 1.5f;
    if (ring < -0.5f) {
        return BlendColour(kGold, kLight, cell, 6);
    }
    if (ring < 1.0f) {
        return WithAlpha(kOutline, ring < 0.0f ? 255 : shape::Coverage(ring - 0.5f));
    }
    return kClear;
}

// A corner of the view frame's sheet: an L of gold along the two sides of the cell that lie outside
// (the top left corner along its top and left), in a dark outline.
SPartColour CornerPixel(int32_t x, int32_t y)
{
    const bool right = x >= kMiniMapCornerStep;
    const bool bottom = y >= kMiniMapCornerStep;
    const int32_t u = right ? kMiniMapCornerSide - 1 - (x - kMiniMapCornerStep) : x;
    const int32_t v = bottom ? kMiniMapCornerSide - 1 - (y - kMiniMapCornerStep) : y;
    if (u < 0 || v < 0 || u >= kMiniMapCornerSide || v >= kMiniMapCornerSide) {
        return kClear;
    }
    const auto inBand = [](int32_t bu, int32_t bv) {
        return bu >= 0 && bv >= 0 && ((bv < 4 && bu < kMiniMapCornerSide - 1) || (bu < 4 && bv < kMiniMapCornerSide - 1));
    };
    if (!inBand(u, v)) {
        return kClear;
    }
    const bool edge = u == 0 || v == 0 || !inBand(u + 1, v) || !inBand(u, v + 1);
    return edge ? kOutline : (u == 1 || v == 1 ? kLight : kGold);
}

}  // namespace battle_field_marks

SMiniMapIconCell MiniMapIconCell(int32_t cell)
{
    // The mini-map's offsets: the headquarters at 20c; the camps and others fallen at 40 + 20c; the
    // spear, bow and horse camps at 100, 140 and 180 + 20c; the forts at 220 + 20c, fallen at
    // 260 + 20c (a column 2 reads the next kind's first cell).
    constexpr SMiniMapIconCell kCells[kMiniMapIconCells] = {
        {EMiniMapIcon::HEADQUARTERS, 0}, {EMiniMapIcon::HEADQUARTERS, 1}, {EMiniMapIcon::FALLEN, 2},
        {EMiniMapIcon::FALLEN, 1},       {EMiniMapIcon::FALLEN, 2},       {EMiniMapIcon::SPEAR_CAMP, 0},
        {EMiniMapIcon::SPEAR_CAMP, 1},   {EMiniMapIcon::BOW_CAMP, 0},     {EMiniMapIcon::BOW_CAMP, 1},
        {EMiniMapIcon::HORSE_CAMP, 0},   {EMiniMapIcon::HORSE_CAMP, 1},   {EMiniMapIcon::FORT, 0},
        {EMiniMapIcon::FORT, 1},         {EMiniMapIcon::FALLEN_FORT, 0},  {EMiniMapIcon::FALLEN_FORT, 1},
    };
    return kCells[std::clamp(cell, 0, kMiniMapIconCells - 1)];
}

SPartColour MiniMapColumnColour(int32_t column) { return battle_field_marks::kColumnColours[std::clamp(column, 0, 2)]; }

SPartColour InkedShapePixel(float d, const SPartColour& fill) { return battle_field_marks::Inked(d, fill); }

SPartColour MiniMapIconPixel(const SMiniMapIconCell& cell, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    using namespace battle_field_marks;
    // The part shows the cell's middle, where the signs stand (from 1.5, 2 to 18.5, 19), its margins cut.
    constexpr float kShown = 17.0f;
    const float scale = kShown / static_cast<float>(std::min(size.uiWidth, size.uiHeight));
    return IconPixel(cell, 1.5f + fCentre(x) * scale, 2.0f + fCentre(y) * scale);
}

SPartColour MiniMapMarkPixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    using namespace battle_field_marks;
    switch (part) {
    case kMiniMapIconPart:
        return IconPixel(MiniMapIconCell(x / kMiniMapIconCell), fCentre(x % kMiniMapIconCell), fCentre(y));
    case kMiniMapDotPart: {
        // A dot of the battle colour in a dark outline, its corners cut.
        const int32_t k = x / kMiniMapDotStep;
        const int32_t u = x % kMiniMapDotStep;
        if (u >= kMiniMapDotSide || y >= kMiniMapDotSide || k > 3) {
            return kClear;
        }
        const bool rim = u == 0 || y == 0 || u == kMiniMapDotSide - 1 || y == kMiniMapDotSide - 1;
        const bool corner = (u == 0 || u == kMiniMapDotSide - 1) && (y == 0 || y == kMiniMapDotSide - 1);
        return corner ? kClear : rim ? kOutline : kDotColours[k];
    }
    case kMiniMapCornerPart:
        return CornerPixel(x, y);
    case kMiniMapHighlightPart:
        return HighlightPixel(std::min(x / kMiniMapHighlightCell, kMiniMapHighlightCells - 1), x % kMiniMapHighlightCell, y);
    case kMiniMapFlarePart: {
        // A light glow, gold at its edge, fading out.
        const float r = std::hypot(fCentre(x) - size.uiWidth / 2.0f, fCentre(y) - size.uiHeight / 2.0f) /
                        (std::min(size.uiWidth, size.uiHeight) / 2.0f);
        if (r >= 1.0f) {
            return kClear;
        }
        return WithAlpha(BlendColour(kLight, kGold, static_cast<int32_t>(r * 100.0f), 100),
                         static_cast<int32_t>(255.0f * (1.0f - r * r)));
    }
    case kMiniMapAlertPart: {
        // A red ring in a dark outline round the headquarters under attack.
        const float radius = std::min(size.uiWidth, size.uiHeight) / 2.0f;
        const float d = std::fabs(std::hypot(fCentre(x) - size.uiWidth / 2.0f, fCentre(y) - size.uiHeight / 2.0f) -
                                  (radius - 3.0f)) - 2.0f;
        return Inked(d, SPartColour{236, 52, 36, 255});
    }
    default:
        return kClear;
    }
}

SPartColour RouteSignPixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    using namespace battle_field_marks;
    static_cast<void>(size);
    const float px = fCentre(x);
    const float py = fCentre(y);
    const float foot = static_cast<float>(kRouteSignFootX);
    const float ground = static_cast<float>(kRouteSignFootY);
    // A pennant's cloth: from the pole's right side to its tip, its top and bottom lines closing in
    // towards the tip by slope (a swallow tail cut into it where tail is above 0), outlined by its
    // own edge pixels.
    const auto inCloth = [foot](float cx, float cy, float top, float length, float height, float slope, float tail) {
        const float along = cx - (foot + 1.5f);
        const float half = height / 2.0f - along * slope;
        const float mid = top + height / 2.0f;
        return along >= 0.0f && along < length && std::fabs(cy - mid) < half &&
               !(tail > 0.0f && along > length - tail * (1.0f - std::fabs(cy - mid) / std::max(half, 0.5f)));
    };
    const auto cloth = [&](float top, float length, float height, float slope, float tail, const SPartColour& fill,
                           SPartColour* out) {
        if (!inCloth(px, py, top, length, height, slope, tail)) {
            return false;
        }
        const bool edge = !inCloth(px - 1.0f, py, top, length, height, slope, tail) ||
                          !inCloth(px + 1.0f, py, top, length, height, slope, tail) ||
                          !inCloth(px, py - 1.0f, top, length, height, slope, tail) ||
                          !inCloth(px, py + 1.0f, top, length, height, slope, tail);
        *out = edge ? kOutline : fill;
        return true;
    };
    SPartColour out{};
    if (part == kDestinationFlagPart) {
        // A pole from the point up, a gold knob on it, a swallow-tailed red pennant flying right from
        // its top, a shadow at its foot.
        const float knob = shape::Ellipse(px, py, foot, 7.0f, 3.0f, 3.0f);
        const float pole = shape::Box(px, py, foot, (ground + 8.0f) / 2.0f, 1.5f, (ground - 8.0f) / 2.0f, 0.0f);
        if (knob < 0.5f) {
            return Inked(knob, kGold);
        }
        if (cloth(10.0f, 24.0f, 20.0f, 0.1f, 7.0f, py < 20.0f ? SPartColour{226, 60, 44, 255} : SPartColour{184, 40, 32, 255}, &out)) {
            return out;
        }
        if (pole < 0.5f) {
            return Inked(pole, kPole);
        }
        return shape::Ellipse(px, py, foot, ground, 7.0f, 3.0f) < 0.0f ? WithAlpha(kOutline, 140) : kClear;
    }
    // The way-point sign: a short gold peg with a small gold pennant, its shadow on the point.
    const float peg = shape::Box(px, py, foot, ground - 10.0f, 1.5f, 10.0f, 0.0f);
    if (cloth(ground - 21.0f, 12.0f, 10.0f, 0.4f, 0.0f, kGold, &out)) {
        return out;
    }
    if (peg < 0.5f) {
        return Inked(peg, kGoldDeep);
    }
    return shape::Ellipse(px, py, foot, ground, 5.0f, 2.0f) < 0.0f ? WithAlpha(kOutline, 140) : kClear;
}

SPartColour EnemySignPixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    using namespace battle_field_marks;
    const bool badge = part < kEnemySignFirst + 4;
    const SPartColour colour = kSignColours[std::clamp((part - kEnemySignFirst) % 4, 0, 3)];
    const float cx = size.uiWidth / 2.0f;
    const float cy = size.uiHeight / 2.0f;
    const float radius = std::min(cx, cy) - 0.5f;
    const float px = fCentre(x);
    const float py = fCentre(y);
    const float round = std::hypot(px - cx, py - cy) - radius;
    if (!badge) {
        // A soft ring of the colour, strongest on its line, fading to both sides.
        const float ring = std::fabs(round + 3.0f);
        return ring < 3.0f ? WithAlpha(ShadeColour(colour, 40), static_cast<int32_t>(230.0f * (1.0f - ring / 3.0f))) : kClear;
    }
    if (round >= -1.0f) {
        return Inked(round, colour);
    }
    // Two blades crossed over the badge's middle.
    const float span = radius - 3.0f;
    const float blades = std::min(shape::Capsule(px, py, cx - span, cy - span, cx + span, cy + span, 0.9f),
                                  shape::Capsule(px, py, cx + span, cy - span, cx - span, cy + span, 0.9f));
    return blades < 0.0f ? kLight : ShadeColour(colour, -20);
}

}  // namespace content_builder
