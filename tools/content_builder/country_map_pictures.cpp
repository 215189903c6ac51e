// The small country map's pictures drawn for a person: the map from the small map's land (the same
// rule as the strategy maps' country), the countries cut from it, and the marks the maps lay over
// a city (country_map_pictures.h).
#include "content_builder/country_map_pictures.h"

#include <algorithm>
#include <cmath>

#include "content_builder/colour_mix.h"
#include "content_builder/land_map_pictures.h"
#include "ui/widgets/layout_constants.h"

namespace content_builder {

namespace country_map_pictures_cpp {

constexpr SPartColour kClear{0, 0, 0, 0};
constexpr SPartColour kOutline{28, 20, 12, 255};
constexpr SPartColour kGold{214, 176, 92, 255};
constexpr SPartColour kGoldLight{248, 226, 150, 255};
constexpr SPartColour kSilver{206, 216, 230, 255};
constexpr SPartColour kSilverDark{112, 126, 150, 255};
constexpr SPartColour kDeepSea{38, 72, 118, 255};
// A country's land inside its border, at the alpha the maps tint it to half of.
constexpr uint8_t kShapeInside = 200;

// The start-up map's picture shows the map over its top rows only, see-through below: the scenario
// choice lays its strip's buttons over the picture from row 332 down (the countries end at row 311).
constexpr int32_t kStartupMapShownRows = 326;

// The small map's pixel at x, y (open sea beyond it), inside a dark line and a gold rim, over the
// top shown rows of the picture.
SPartColour MapPixel(const SIdCodedPartSize& size, int32_t x, int32_t y, int32_t shown)
{
    if (y >= shown) {
        return kClear;
    }
    const int32_t edge = std::min({x, y, size.uiWidth - 1 - x, shown - 1 - y});
    if (edge == 0) {
        return kOutline;
    }
    if (edge <= 2) {
        return edge == 1 ? kGoldLight : kGold;
    }
    const SLandPicture& land = SmallMapLand();
    if (x >= land.nWidth || y >= land.nHeight) {
        return kDeepSea;
    }
    return land.pixels[static_cast<size_t>(y) * land.nWidth + x];
}

// Coverage (0-255) of a disc of radius r about (cx, cy) at pixel x, y, a pixel's width of softening.
int32_t nDisc(double cx, double cy, double r, int32_t x, int32_t y)
{
    const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
    return static_cast<int32_t>(std::lround(std::clamp(r + 0.5 - d, 0.0, 1.0) * 255));
}

// The city dot: a white disc (tinted by the owner's colour) in a dark ring.
SPartColour DotPixel(const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const double c = size.uiWidth / 2.0;
    const int32_t outer = nDisc(c, size.uiHeight / 2.0, c - 0.5, x, y);
    const int32_t inner = nDisc(c, size.uiHeight / 2.0, c - 2.0, x, y);
    if (outer == 0) {
        return kClear;
    }
    return WithAlpha(MixColour(SPartColour{48, 40, 32, 255}, SPartColour{255, 255, 255, 255}, inner, 255,
                               EMixRounding::NEAREST),
                     outer);
}

// The focus ring: a light gold ring round the dot, see-through inside and out.
SPartColour RingPixel(const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const double c = size.uiWidth / 2.0;
    const int32_t ring = nDisc(c, c, c - 0.5, x, y) - nDisc(c, c, c - 2.5, x, y);
    return ring <= 0 ? kClear : WithAlpha(kGoldLight, ring * 190 / 255);
}

// A glow frame: a soft gold halo round the current city and a ring that spreads and fades over the
// seven frames, so that the cycle pulses outwards.
SPartColour GlowPixel(int32_t frame, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const double c = size.uiWidth / 2.0;
    const double d = std::hypot(x + 0.5 - c, y + 0.5 - c);
    const double halo = std::clamp(1.0 - d / (c * 0.55), 0.0, 1.0) * 150;
    const double radius = 5.0 + frame * (c - 7.0) / 6.0;
    const double band = std::clamp(1.0 - std::abs(d - radius) / 1.6, 0.0, 1.0) * (235 - frame * 28);
    const int32_t alpha = static_cast<int32_t>(std::lround(std::max(halo, band)));
    return alpha <= 0 ? kClear : WithAlpha(d < radius - 1.5 ? kGoldLight : kGold, alpha);
}

// An arrow pointing down at a city: a shaft over a broad head, gold to the next city and silver to
// the previous one, in a dark outline.
SPartColour ArrowPixel(bool next, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const int32_t w = size.uiWidth;
    const int32_t h = size.uiHeight;
    const double cx = (w - 1) / 2.0;
    const int32_t headTop = h * 2 / 5;
    auto inside = [&](int32_t px, int32_t py) {
        if (px < 0 || py < 0 || px >= w || py >= h) {
            return false;
        }
        if (py < headTop) {
            return std::abs(px - cx) <= w / 6.0;
        }
        const double half = (w / 2.0 - 1) * (h - 1 - py) / std::max(h - 1 - headTop, 1);
        return std::abs(px - cx) <= half;
    };
    if (!inside(x, y)) {
        return kClear;
    }
    if (!inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1)) {
        return kOutline;
    }
    const SPartColour light = next ? kGoldLight : kSilver;
    const SPartColour dark = next ? kGold : kSilverDark;
    return x < cx ? light : dark;
}

SPartColour PicturePixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    if (part == kSmallMapBackground || part == kStartupMapPicture) {
        return MapPixel(size, x, y,
                        part == kStartupMapPicture ? std::min<int32_t>(size.uiHeight, kStartupMapShownRows)
                                                   : size.uiHeight);
    }
    if (part >= kCountryShapeFirst && part <= kCountryShapeLast) {
        return TerritoryPiecePixel(SmallMapLand(), part - kCountryShapeFirst, size, x, y, kShapeInside);
    }
    if (part >= kSmallMapGlowFirst && part <= kSmallMapGlowLast) {
        return GlowPixel(part - kSmallMapGlowFirst, size, x, y);
    }
    switch (part) {
    case kSmallMapDot:
        return DotPixel(size, x, y);
    case kSmallMapRing:
        return RingPixel(size, x, y);
    case kSmallMapArrowNext:
    case kSmallMapArrowPrev:
        return ArrowPixel(part == kSmallMapArrowNext, size, x, y);
    default:
        return kClear;
    }
}

}  // namespace country_map_pictures_cpp

bool bIsCountryMapPicture(int32_t part)
{
    return CountryMapPictureSize(part).uiWidth != 0;
}

SIdCodedPartSize CountryMapPictureSize(int32_t part)
{
    if (part == kSmallMapBackground) {
        return kSmallMapBackgroundSize;
    }
    if (part == kStartupMapPicture) {
        return kStartupMapPictureSize;
    }
    if (part >= kCountryShapeFirst && part <= kCountryShapeLast) {
        const CREGION& country = layout::rgGetCountry(part - kCountryShapeFirst);
        return {static_cast<uint16_t>(country.width), static_cast<uint16_t>(country.height)};
    }
    switch (part) {
    case kSmallMapDot:
        return {8, 8};
    case kSmallMapRing:
        return {14, 14};
    case kSmallMapArrowNext:
    case kSmallMapArrowPrev:
        return {20, 18};
    default:
        return part >= kSmallMapGlowFirst && part <= kSmallMapGlowLast ? SIdCodedPartSize{32, 32}
                                                                        : SIdCodedPartSize{0, 0};
    }
}

SPartColour CountryMapPicturePixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    return country_map_pictures_cpp::PicturePixel(part, size, x, y);
}

}  // namespace content_builder
