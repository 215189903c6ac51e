// The player's small marks of the strategy screen (player_marks.h): symbols made of a few plain shapes
// in a square box, light on a coloured plate.
#include "content_builder/player_marks.h"

#include <algorithm>
#include <cmath>

#include "content_builder/colour_mix.h"
#include "content_builder/player_parts.h"
#include "content_builder/sample_records.h"
#include "font_builder/text_lettering.h"

namespace content_builder {

namespace player_marks_cpp {

constexpr SPartColour kPmClear{0, 0, 0, 0};
constexpr SPartColour kPmOutline{28, 20, 12, 255};
constexpr SPartColour kPmGold{214, 176, 92, 255};
constexpr SPartColour kPmGoldLight{248, 226, 150, 255};
constexpr SPartColour kPmInk{250, 242, 220, 255};
constexpr SPartColour kPmInkShade{40, 28, 18, 255};

// The distance of (u, v) from the segment (x0, y0)-(x1, y1).
float fSegment(float u, float v, float x0, float y0, float x1, float y1)
{
    const float dx = x1 - x0;
    const float dy = y1 - y0;
    const float t = std::clamp(((u - x0) * dx + (v - y0) * dy) / std::max(dx * dx + dy * dy, 1e-6f), 0.0f, 1.0f);
    return std::hypot(x0 + t * dx - u, y0 + t * dy - v);
}

bool isBox(float u, float v, float x0, float y0, float x1, float y1) { return u >= x0 && u <= x1 && v >= y0 && v <= y1; }

// Whether (u, v), both 0 to 1 over the symbol's square, lies on the city kind's symbol.
bool isCityKindSymbol(int32_t kind, float u, float v)
{
    switch (kind) {
    case 0: {  // large: a castle, two towers with their battlements over a wall and its gate
        const bool towers = (isBox(u, v, 0.12f, 0.26f, 0.36f, 0.9f) || isBox(u, v, 0.64f, 0.26f, 0.88f, 0.9f)) &&
                            !(v < 0.36f && (std::fabs(u - 0.24f) < 0.04f || std::fabs(u - 0.76f) < 0.04f));
        const bool wall = isBox(u, v, 0.36f, 0.46f, 0.64f, 0.9f) && !(v < 0.54f && std::fabs(u - 0.5f) < 0.04f);
        const bool gate = std::fabs(u - 0.5f) < 0.08f && v > 0.66f;
        return (towers || wall) && !gate;
    }
    case 1: {  // agricultural: a rice plant, its stem, two leaves and its ear bowed with grain
        const auto leaf = [u, v](float cx, float cy, float angle) {
            const float c = std::cos(angle);
            const float s = std::sin(angle);
            const float du = (u - cx) * c + (v - cy) * s;
            const float dv = -(u - cx) * s + (v - cy) * c;
            return (du * du) / (0.22f * 0.22f) + (dv * dv) / (0.1f * 0.1f) < 1.0f;
        };
        const bool stem = std::fabs(u - 0.5f) < 0.045f && v > 0.3f && v < 0.92f;
        const bool leaves = leaf(0.33f, 0.62f, 0.6f) || leaf(0.67f, 0.52f, -0.6f);
        const bool grain = std::hypot(u - 0.52f, v - 0.26f) < 0.08f || std::hypot(u - 0.62f, v - 0.17f) < 0.075f ||
                           std::hypot(u - 0.74f, v - 0.15f) < 0.07f;
        return stem || leaves || grain;
    }
    case 2: {  // commercial: a coin with its square hole
        const float r = std::hypot(u - 0.5f, v - 0.5f);
        return r < 0.4f && !(std::fabs(u - 0.5f) < 0.1f && std::fabs(v - 0.5f) < 0.1f) && !(r > 0.29f && r < 0.33f);
    }
    case 3: {  // academic: an open book, its two pages rising from the spine to their outer corners
        const float lift = std::fabs(u - 0.5f) * 0.3f;
        return u > 0.1f && u < 0.9f && v > 0.3f - lift && v < 0.8f - lift && std::fabs(u - 0.5f) > 0.04f;
    }
    case 4: {  // normal: a house, its roof over its wall and door
        const bool roof = v > 0.14f && v < 0.46f && std::fabs(u - 0.5f) < (v - 0.14f) * 1.3f;
        const bool wall = isBox(u, v, 0.24f, 0.46f, 0.76f, 0.88f) && !isBox(u, v, 0.44f, 0.62f, 0.56f, 0.88f);
        return roof || wall;
    }
    default:  // medical: a cross
        return (std::fabs(u - 0.5f) < 0.13f && v > 0.14f && v < 0.86f) || (std::fabs(v - 0.5f) < 0.13f && u > 0.14f && u < 0.86f);
    }
}

// The plate colours of the city kinds: red, green, gold-brown, violet, brown, teal.
constexpr SPartColour kPmCityKindFill[kCityKindCount] = {{150, 44, 36, 255}, {58, 116, 48, 255}, {150, 110, 30, 255},
                                                       {92, 60, 140, 255}, {110, 78, 50, 255}, {36, 122, 120, 255}};

// A bevelled plate's pixel (corners cut, a dark outline, a light upper and a dark lower bevel), the
// fill given, into out; false where the pixel is inside the bevel.
bool bPlateEdge(const SIdCodedPartSize& size, int32_t x, int32_t y, const SPartColour& fill, SPartColour* out)
{
    const int32_t w = size.uiWidth;
    const int32_t h = size.uiHeight;
    if ((x == 0 || x == w - 1) && (y == 0 || y == h - 1)) {
        *out = kPmClear;
        return true;
    }
    if (x == 0 || y == 0 || x == w - 1 || y == h - 1) {
        *out = kPmOutline;
        return true;
    }
    if (x == 1 || y == 1) {
        *out = ShadeColour(fill, 60);
        return true;
    }
    if (x == w - 2 || y == h - 2) {
        *out = ShadeColour(fill, -50);
        return true;
    }
    return false;
}

}  // namespace player_marks_cpp

namespace player_marks_cpp {

// A city kind's plate with its symbol light on it, in a square of this side whose top left is at
// (left, top) of the plate.
SPartColour CityKindPlatePixel(int32_t kind, const SIdCodedPartSize& size, int32_t x, int32_t y, float side, float left,
                               float top)
{
    kind = std::clamp(kind, 0, kCityKindCount - 1);
    const SPartColour fill = kPmCityKindFill[kind];
    SPartColour edge;
    if (bPlateEdge(size, x, y, fill, &edge)) {
        return edge;
    }
    const float u = (static_cast<float>(x) + 0.5f - left) / side;
    const float v = (static_cast<float>(y) + 0.5f - top) / side;
    if (isCityKindSymbol(kind, u, v)) {
        return kPmInk;
    }
    // A dark shadow below and right of the symbol, so that it stands off the plate.
    const float du = std::max(1.0f, side / 24.0f) / side;
    if (isCityKindSymbol(kind, u - du, v - du)) {
        return kPmInkShade;
    }
    return ShadeColour(fill, static_cast<int32_t>(18.0f - 36.0f * static_cast<float>(y) / static_cast<float>(size.uiHeight)));
}

}  // namespace player_marks_cpp

SPartColour CityKindMarkPixel(int32_t kind, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    using namespace player_marks_cpp;
    // The symbol in a square of the plate's height less its bevels, in the middle.
    const float side = static_cast<float>(std::max<int32_t>(size.uiHeight - 4, 1));
    return CityKindPlatePixel(kind, size, x, y, side, (static_cast<float>(size.uiWidth) - side) / 2.0f, 2.0f);
}

SPartColour CityPicturePixel(int32_t kind, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    using namespace player_marks_cpp;
    // The symbol large in the upper part, clear of the name plate a list lays over the lowest quarter.
    const float side = static_cast<float>(std::max<int32_t>(size.uiHeight * 62 / 100, 1));
    return CityKindPlatePixel(kind, size, x, y, side, (static_cast<float>(size.uiWidth) - side) / 2.0f,
                              static_cast<float>(size.uiHeight) * 0.06f);
}

namespace player_marks_cpp {

// The building kinds' colours (market, fields, recruiting office, workshop, stratagem office,
// academy, search, patrol station).
constexpr SPartColour kPmHouseKindFill[8] = {{150, 112, 30, 255}, {58, 116, 48, 255}, {150, 44, 36, 255},
                                             {108, 84, 64, 255},  {92, 60, 140, 255}, {44, 80, 150, 255},
                                             {36, 122, 120, 255}, {120, 40, 80, 255}};

// The lettering of the last marker asked, kept while its pixels are asked one by one.
const std::vector<uint8_t>& CachedTechLettering(int32_t part, const SIdCodedPartSize& size)
{
    return KeptLettering(part, size, [&] { return TechMarkerLettering(part, size); });
}

uint8_t byAt(const std::vector<uint8_t>& c, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    if (c.empty() || x < 0 || y < 0 || x >= size.uiWidth || y >= size.uiHeight) {
        return 0;
    }
    return c[static_cast<size_t>(y) * size.uiWidth + x];
}

SPartColour Mix(const SPartColour& a, const SPartColour& b, int32_t amount)
{
    auto ch = [amount](uint8_t p, uint8_t q) { return static_cast<uint8_t>((p * (255 - amount) + q * amount + 127) / 255); };
    return SPartColour{ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), 255};
}

}  // namespace player_marks_cpp

std::vector<uint8_t> TechMarkerLettering(int32_t part, const SIdCodedPartSize& size)
{
    const char* name = nullptr;
    int32_t kind = 0;
    font_builder::IGlyphPainter* painter = pcPlayerLetterPainter();
    if (part < kTechMarkerFirst || part > kTechMarkerLast || painter == nullptr || size.uiWidth < 12 ||
        size.uiHeight < 12 || !bSampleCityTechLook(static_cast<uint32_t>((part - kTechMarkerFirst) / 2), &name, &kind)) {
        return {};
    }
    // Inside the bevels, the letters as high as the plate allows, smaller where the name is long.
    return InsetNameLettering(name, size, 4, 2, 2);
}

SPartColour TechMarkerPixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    using namespace player_marks_cpp;
    const char* name = nullptr;
    int32_t kind = 0;
    const bool named = bSampleCityTechLook(static_cast<uint32_t>((part - kTechMarkerFirst) / 2), &name, &kind);
    const bool lacking = (part - kTechMarkerFirst) % 2 == 1;
    const SPartColour fill = lacking ? SPartColour{86, 86, 86, 255} : kPmHouseKindFill[named ? std::clamp(kind, 0, 7) : 0];
    SPartColour edge;
    if (bPlateEdge(size, x, y, fill, &edge)) {
        return edge;
    }
    const SPartColour field = ShadeColour(fill, static_cast<int32_t>(20.0f - 40.0f * static_cast<float>(y) / static_cast<float>(size.uiHeight)));
    const std::vector<uint8_t>& letters = CachedTechLettering(part, size);
    const uint8_t letter = byAt(letters, size, x, y);
    if (letter != 0) {
        return Mix(field, lacking ? SPartColour{178, 178, 178, 255} : kPmInk, letter);
    }
    const uint8_t shadow = byAt(letters, size, x - 1, y - 1);
    return shadow != 0 ? Mix(field, kPmInkShade, shadow) : field;
}

SPartColour TechHinderedPixel(const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    using namespace player_marks_cpp;
    constexpr SPartColour kRed{206, 36, 30, 255};
    const int32_t w = size.uiWidth;
    const int32_t h = size.uiHeight;
    const int32_t edge = std::min({x, y, w - 1 - x, h - 1 - y});
    if (edge < 2) {
        return edge == 0 ? kPmOutline : kRed;
    }
    // A bar from the lower left to the upper right, three pixels thick, outlined.
    const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(w);
    const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(h);
    const float d = std::fabs((u - 0.5f) * static_cast<float>(h) + (v - 0.5f) * static_cast<float>(h));
    return d < 1.5f ? kRed : d < 2.5f ? kPmOutline : kPmClear;
}

SPartColour ForceChipFramePixel(const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    using namespace player_marks_cpp;
    const float side = static_cast<float>(std::min(size.uiWidth, size.uiHeight));
    const float r = std::hypot(x + 0.5f - size.uiWidth / 2.0f, y + 0.5f - size.uiHeight / 2.0f) / side;
    if (r > 0.5f) {
        return kPmClear;
    }
    if (r > 0.46f) {
        return kPmOutline;
    }
    if (r > 0.38f) {
        return y < size.uiHeight / 2 ? kPmGoldLight : kPmGold;
    }
    return SPartColour{34, 30, 26, 255};
}

SPartColour ForceChipBannerPixel(const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    using namespace player_marks_cpp;
    // A pennant on a pole, inside the frame's rim: the pole at the left, the cloth to the right with a
    // swallow-tail cut.
    const float u = (x + 0.5f) / static_cast<float>(std::max<int32_t>(size.uiWidth, 1));
    const float v = (y + 0.5f) / static_cast<float>(std::max<int32_t>(size.uiHeight, 1));
    if (u > 0.27f && u < 0.35f && v > 0.2f && v < 0.82f) {
        return SPartColour{150, 150, 150, 255};
    }
    const bool cloth = u >= 0.35f && u < 0.76f && v > 0.24f && v < 0.6f && !(u > 0.6f && std::fabs(v - 0.42f) < (u - 0.6f) * 0.9f);
    if (!cloth) {
        return kPmClear;
    }
    const uint8_t level = static_cast<uint8_t>(255 - static_cast<int32_t>(60.0f * (v - 0.24f) / 0.36f));
    return SPartColour{level, level, level, 255};
}

SPartColour EmperorEmblemPixel(const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    using namespace player_marks_cpp;
    const int32_t w = size.uiWidth;
    const int32_t h = size.uiHeight;
    // The depth of a pixel inside the plaque's edge, its corners cut by three pixels.
    constexpr int32_t kCut = 3;
    const int32_t ex = std::min(x, w - 1 - x);
    const int32_t ey = std::min(y, h - 1 - y);
    const int32_t depth = std::min({ex, ey, ex + ey - kCut});
    if (depth < 0) {
        return kPmClear;
    }
    if (depth == 0) {
        return kPmOutline;
    }
    if (depth <= 2) {
        return depth == 1 ? kPmGoldLight : kPmGold;
    }
    // The sun: a disc and eight rays about the middle.
    const float dx = static_cast<float>(x) + 0.5f - static_cast<float>(w) / 2.0f;
    const float dy = static_cast<float>(y) + 0.5f - static_cast<float>(h) / 2.0f;
    const float r = std::sqrt(dx * dx + dy * dy);
    const float disc = static_cast<float>(h) * 0.2f;
    const float reach = static_cast<float>(h) * 0.38f;
    const float angle = std::atan2(dy, dx) * 8.0f / 6.2831853f;
    const bool ray = r < reach && std::fabs(angle - std::round(angle)) < 0.12f;
    if (r < disc || ray) {
        return r < disc * 0.6f ? kPmGoldLight : kPmGold;
    }
    return BlendColour(SPartColour{176, 40, 34, 255}, SPartColour{110, 20, 18, 255}, y, std::max(h - 1, 1));
}

SPartColour SoldierPlatePixel(const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    using namespace player_marks_cpp;
    constexpr SPartColour kPmFill{72, 54, 34, 235};
    const int32_t w = size.uiWidth;
    const int32_t h = size.uiHeight;
    if ((x == 0 || x == w - 1) && (y == 0 || y == h - 1)) {
        return kPmClear;
    }
    if (x == 0 || y == 0 || x == w - 1 || y == h - 1) {
        return kPmOutline;
    }
    if (x == 1 || y == 1 || x == w - 2 || y == h - 2) {
        return kPmGold;
    }
    const SPlateWell& well = kSoldierPlateWell;
    if (x >= well.x && y >= well.y && x < well.x + well.width && y < well.y + well.height) {
        // A window: the map lays the digits under the plate (they are registered before it at the
        // same priority), so they show through it, framed by a dark line.
        const bool rim = x == well.x || y == well.y || x == well.x + well.width - 1 || y == well.y + well.height - 1;
        return rim ? kPmOutline : kPmClear;
    }
    // The soldier: a figure (head and shoulders) with a spear upright beside him, in the plate's
    // left square.
    const float side = static_cast<float>(std::max<int32_t>(h - 4, 1));
    const float u = (x + 0.5f - 2.0f) / side;
    const float v = (y + 0.5f - 2.0f) / side;
    const bool head = std::hypot(u - 0.4f, v - 0.3f) < 0.17f;
    const bool body = v < 1.0f && v > 0.5f && std::hypot((u - 0.4f) / 0.36f, (v - 1.0f) / 0.46f) < 1.0f;
    const bool shaft = std::fabs(u - 0.86f) < 0.05f && v > 0.2f && v < 1.0f;
    const bool tip = v >= 0.02f && v <= 0.22f && std::fabs(u - 0.86f) < (v - 0.02f) * 0.6f;
    if (head || body) {
        return kPmGoldLight;
    }
    if (shaft || tip) {
        return SPartColour{214, 214, 220, 255};
    }
    return kPmFill;
}

SPartColour GaugeBarPixel(bool players, const SIdCodedPartSize& size, int32_t y)
{
    using namespace player_marks_cpp;
    const SPartColour top = players ? SPartColour{120, 190, 255, 255} : SPartColour{255, 128, 100, 255};
    const SPartColour bottom = players ? SPartColour{28, 70, 170, 255} : SPartColour{150, 30, 22, 255};
    const int32_t h = std::max<int32_t>(size.uiHeight, 1);
    if (h >= 4 && (y == 0 || y == h - 1)) {
        return kPmOutline;
    }
    if (y == 1) {
        return ShadeColour(top, 60);
    }
    const int32_t amount = std::clamp(y, 0, h - 1);
    return SPartColour{static_cast<uint8_t>(top.r + (bottom.r - top.r) * amount / std::max(h - 1, 1)),
                       static_cast<uint8_t>(top.g + (bottom.g - top.g) * amount / std::max(h - 1, 1)),
                       static_cast<uint8_t>(top.b + (bottom.b - top.b) * amount / std::max(h - 1, 1)), 255};
}

SPartColour GaugeTrackPixel(const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    using namespace player_marks_cpp;
    const int32_t w = size.uiWidth;
    const int32_t h = size.uiHeight;
    if ((x == 0 || x == w - 1) && (y == 0 || y == h - 1)) {
        return kPmClear;
    }
    const int32_t edge = std::min({x, y, w - 1 - x, h - 1 - y});
    if (edge == 0) {
        return kPmOutline;
    }
    if (edge == 1) {
        return y <= 1 ? kPmGoldLight : kPmGold;
    }
    if (edge == 2) {
        return SPartColour{8, 6, 4, 255};
    }
    return SPartColour{24, 20, 18, 235};
}

SPartColour AttentionRingPixel(const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    // The ellipse's radii leave a pixel of room for the smoothing; t is how far a pixel lies inside
    // the outer edge, measured along the ellipse's shorter radius.
    const float rx = size.uiWidth / 2.0f - 1.0f;
    const float ry = size.uiHeight / 2.0f - 1.0f;
    if (rx < 4.0f || ry < 4.0f) {
        return SPartColour{0, 0, 0, 0};
    }
    const float dx = (x + 0.5f - size.uiWidth / 2.0f) / rx;
    const float dy = (y + 0.5f - size.uiHeight / 2.0f) / ry;
    const float d = std::sqrt(dx * dx + dy * dy);
    const float t = (1.0f - d) * std::min(rx, ry);
    constexpr float kBand = 6.0f;  // the ring's width, its dark lines included
    auto coverage = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f); };
    if (t < 0.0f) {
        // The glow outside the ring, fading over three pixels.
        return SPartColour{255, 200, 80, static_cast<uint8_t>(coverage(1.0f + t / 3.0f) / 3)};
    }
    if (t > kBand) {
        return SPartColour{0, 0, 0, 0};
    }
    const uint8_t edge = coverage(std::min(t, kBand - t) + 0.5f);
    if (t < 1.0f || t > kBand - 1.0f) {
        return SPartColour{60, 24, 0, edge};
    }
    // Lit along its upper half, deeper below.
    const bool upper = dy < 0.0f;
    const bool lit = upper && t >= 1.5f && t < 3.0f;
    return lit ? SPartColour{255, 244, 170, 255} : SPartColour{255, static_cast<uint8_t>(upper ? 150 : 120), 20, 255};
}

}  // namespace content_builder
