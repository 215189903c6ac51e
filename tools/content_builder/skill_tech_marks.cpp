// The technology icons and the skill marks (skill_tech_marks.h): a rounded plate and a symbol made of
// signed distances, coloured by the kind and the status, or the skill's name lettered on a plate
// coloured by whether the skill is held.
#include "content_builder/skill_tech_marks.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "content_builder/catalogue_names.h"
#include "content_builder/colour_mix.h"
#include "content_builder/player_parts.h"
#include "content_builder/shape_distance.h"

namespace content_builder {

namespace skill_tech_marks_cpp {

constexpr SPartColour kClear{0, 0, 0, 0};
constexpr SPartColour kOutline{26, 20, 14, 255};
constexpr SPartColour kGoldRim{226, 184, 84, 255};

// The symbols, in the unit square's coordinates (-1 to 1 across and down, down growing), each the
// signed distance to its shape in those units.
enum class ESymbol { STAR, ARROW, SPEAR, HORSESHOE, BOW, CROSSED_SPEARS, SHIELD, BARRED_RING };

using SVertex = std::pair<float, float>;

// A closed polygon's signed distance (negative inside, by the even-odd rule).
template <size_t N>
float Polygon(float u, float v, const SVertex (&p)[N])
{
    float d = 1e9f;
    bool inside = false;
    for (size_t i = 0, j = N - 1; i < N; j = i++) {
        const float ex = p[i].first - p[j].first;
        const float ey = p[i].second - p[j].second;
        const float wx = u - p[j].first;
        const float wy = v - p[j].second;
        const float t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
        d = std::min(d, std::hypot(wx - ex * t, wy - ey * t));
        if ((p[i].second > v) != (p[j].second > v) &&
            u < ex * (v - p[j].second) / (p[i].second - p[j].second) + p[j].first) {
            inside = !inside;
        }
    }
    return inside ? -d : d;
}

float Star(float u, float v)
{
    SVertex p[10];
    for (int32_t i = 0; i < 10; ++i) {
        const float r = i % 2 == 0 ? 1.0f : 0.45f;
        const float a = static_cast<float>(i) * 3.14159265f / 5.0f;
        p[i] = {r * std::sin(a), -r * std::cos(a) + 0.08f};
    }
    return Polygon(u, v, p);
}

float SymbolDistance(ESymbol symbol, float u, float v)
{
    using shape::Capsule;
    switch (symbol) {
    case ESymbol::STAR:
        return Star(u, v);
    case ESymbol::ARROW: {
        constexpr SVertex p[] = {{0.0f, -1.0f}, {0.95f, -0.05f}, {0.38f, -0.05f}, {0.38f, 1.0f},
                                 {-0.38f, 1.0f}, {-0.38f, -0.05f}, {-0.95f, -0.05f}};
        return Polygon(u, v, p);
    }
    case ESymbol::SPEAR: {
        constexpr SVertex tip[] = {{0.0f, -1.0f}, {0.45f, -0.25f}, {-0.45f, -0.25f}};
        return std::min(Polygon(u, v, tip), Capsule(u, v, 0.0f, -0.3f, 0.0f, 0.95f, 0.17f));
    }
    case ESymbol::HORSESHOE: {
        const float ring = std::fabs(std::hypot(u, v + 0.1f) - 0.65f) - 0.25f;
        return v > 0.25f && std::fabs(u) < 0.45f ? std::max(ring, 0.45f - std::fabs(u)) : ring;
    }
    case ESymbol::BOW: {
        // The stave a half ring bulging right, its string straight between its tips.
        const float arc = std::fabs(std::hypot(u + 0.35f, v) - 0.95f) - 0.22f;
        const float stave = u < -0.35f ? std::max(arc, -0.35f - u) : arc;
        return std::min(stave, Capsule(u, v, -0.35f, -0.95f, -0.35f, 0.95f, 0.12f));
    }
    case ESymbol::CROSSED_SPEARS:
        return std::min(Capsule(u, v, -0.85f, 0.9f, 0.85f, -0.9f, 0.17f), Capsule(u, v, 0.85f, 0.9f, -0.85f, -0.9f, 0.17f));
    case ESymbol::SHIELD: {
        constexpr SVertex p[] = {{-0.85f, -0.95f}, {0.85f, -0.95f}, {0.85f, 0.1f}, {0.0f, 1.0f}, {-0.85f, 0.1f}};
        return Polygon(u, v, p);
    }
    case ESymbol::BARRED_RING:
        return std::min(std::fabs(std::hypot(u, v) - 0.78f) - 0.2f, Capsule(u, v, -0.55f, 0.55f, 0.55f, -0.55f, 0.2f));
    }
    return 1.0f;
}

// A mark's look: its plate's fill, its rim, its symbol's colour and whether the symbol is only drawn
// round its outline (a hollow star).
struct SMarkLook {
    SPartColour fill;
    SPartColour rim;
    SPartColour symbol;
    bool bHollow;
};

// The plate filling the part (a dark outline, the rim inside it, the fill lit toward the top) with
// the symbol in a square as high as the rim leaves, in the middle.
SPartColour MarkPixel(ESymbol symbol, const SMarkLook& look, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const int32_t w = size.uiWidth;
    const int32_t h = size.uiHeight;
    const int32_t edge = shape::nInsideRounded(x, y, 0, 0, w, h, std::max(1, h / 4));
    if (edge < 0) {
        return kClear;
    }
    if (edge == 0) {
        return kOutline;
    }
    const bool wide = h >= 16;
    if (wide && edge == 1) {
        return look.rim;
    }
    SPartColour pixel = ShadeColour(look.fill, 24 - 48 * y / std::max(1, h - 1));
    if (!wide && (y == 1 || x == 1 || x == w - 2)) {
        pixel = BlendColour(pixel, look.rim, 1, 2);
    }
    const float half = (static_cast<float>(h) - (wide ? 4.0f : 2.0f)) / 2.0f;
    const float u = (static_cast<float>(x) + 0.5f - static_cast<float>(w) / 2.0f) / half;
    const float v = (static_cast<float>(y) + 0.5f - static_cast<float>(h) / 2.0f) / half;
    float d = SymbolDistance(symbol, u, v) * half;
    if (look.bHollow) {
        d = std::fabs(d + 0.5f) - 0.5f;
    }
    return BlendColour(pixel, look.symbol, shape::Coverage(d), 255);
}

// The kinds' symbols and colours in effect, by kind in part order.
struct STechKind {
    ESymbol eSymbol;
    SPartColour fill;
};
constexpr STechKind kaTechKinds[kTechIconKindNum] = {
    {ESymbol::STAR, {170, 122, 30, 255}},          {ESymbol::ARROW, {62, 132, 60, 255}},
    {ESymbol::SPEAR, {150, 70, 46, 255}},          {ESymbol::HORSESHOE, {150, 70, 46, 255}},
    {ESymbol::BOW, {150, 70, 46, 255}},            {ESymbol::CROSSED_SPEARS, {150, 70, 46, 255}},
    {ESymbol::SHIELD, {58, 92, 168, 255}},         {ESymbol::BARRED_RING, {118, 60, 140, 255}},
};

// The highlight: the marker's rounded plate, pale and lit from above inside a white rim, so that the
// sprite's grey darkens it as a whole.
SPartColour TechHighlightPixel(const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const int32_t edge = shape::nInsideRounded(x, y, 0, 0, size.uiWidth, size.uiHeight, std::max(1, size.uiHeight / 4));
    if (edge < 0) {
        return kClear;
    }
    if (edge < 2) {
        return SPartColour{255, 255, 255, 255};
    }
    return ShadeColour(SPartColour{232, 226, 204, 255}, 16 - 32 * y / std::max(1, size.uiHeight - 1));
}

SPartColour TechIconPixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    if (part == kTechHighlight) {
        return TechHighlightPixel(size, x, y);
    }
    const STechKind& kind = kaTechKinds[(part - kTechIconFirst) / 3];
    switch ((part - kTechIconFirst) % 3) {
    case kTechIconActive:
        return MarkPixel(kind.eSymbol, {kind.fill, kGoldRim, {255, 246, 214, 255}, false}, size, x, y);
    case kTechIconHindered:
        return MarkPixel(kind.eSymbol, {{96, 24, 24, 255}, {226, 64, 52, 255}, {236, 150, 136, 255}, false}, size, x, y);
    default:
        return MarkPixel(kind.eSymbol, {{78, 78, 82, 255}, {128, 128, 132, 255}, {178, 178, 178, 255}, false}, size, x, y);
    }
}

// The skill a skill mark stands for (the special skill's mark the strategist's).
int32_t nSkillOfMark(int32_t part)
{
    constexpr int32_t kStrategist = 18;
    return part == kSpecialSkillMark ? kStrategist
           : part < kSkillMarkLackingFirst ? part - kSkillMarkHeldFirst
                                           : part - kSkillMarkLackingFirst;
}

// A skill mark's lettering (coverage bytes over the whole part): the skill's name inside the rim, as
// high as the plate allows, smaller where it is long; cached for the part being painted. Empty without
// the font or on a plate too small to letter.
const std::vector<uint8_t>& SkillLettering(int32_t part, const SIdCodedPartSize& size)
{
    struct SCache {
        int32_t nPart = -1;
        uint16_t uiWidth = 0;
        uint16_t uiHeight = 0;
        std::vector<uint8_t> coverage;
    };
    thread_local SCache s_Cache;
    if (s_Cache.nPart == part && s_Cache.uiWidth == size.uiWidth && s_Cache.uiHeight == size.uiHeight) {
        return s_Cache.coverage;
    }
    s_Cache = SCache{part, size.uiWidth, size.uiHeight, {}};
    const int32_t skill = nSkillOfMark(part);
    if (size.uiHeight - 4 < 10 || skill < 0 || skill >= kSkillNum) {
        return s_Cache.coverage;
    }
    s_Cache.coverage = InsetNameLettering(kSkillNames[skill].pszName, size, 3, 2, 0);
    return s_Cache.coverage;
}

// A skill mark: the plate in its look with the skill's name lettered over it (a dark shadow to its
// lower right); without lettering, the look's star.
SPartColour SkillMarkPixel(int32_t part, const SMarkLook& look, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const std::vector<uint8_t>& letters = SkillLettering(part, size);
    if (letters.empty()) {
        return MarkPixel(ESymbol::STAR, look, size, x, y);
    }
    const SPartColour plate = MarkPixel(ESymbol::STAR, SMarkLook{look.fill, look.rim, look.fill, false}, size, x, y);
    const auto at = [&](int32_t px, int32_t py) {
        return px < 0 || py < 0 || px >= size.uiWidth || py >= size.uiHeight
                   ? 0
                   : letters[static_cast<size_t>(py) * size.uiWidth + px];
    };
    if (plate.a == 0) {
        return plate;
    }
    SPartColour pixel = BlendColour(plate, kOutline, at(x - 1, y - 1), 255);
    pixel = BlendColour(pixel, look.symbol, at(x, y), 255);
    return pixel;
}

}  // namespace skill_tech_marks_cpp

bool bIsSkillTechMark(int32_t part)
{
    return (part >= kTechIconRangeFirst && part <= kTechIconRangeLast) ||
           (part >= kSkillMarkHeldFirst && part < kSkillMarkLackingFirst + kSkillNum) || part == kSpecialSkillMark;
}

SIdCodedPartSize SkillTechMarkSize(int32_t part)
{
    if (!bIsSkillTechMark(part)) {
        return {0, 0};
    }
    if (part == kTechHighlight) {
        return {84, 28};
    }
    return part >= kTechIconFirst && part <= kTechIconRangeLast ? SIdCodedPartSize{32, 32} : SIdCodedPartSize{36, 20};
}

SPartColour SkillTechMarkPixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    using namespace skill_tech_marks_cpp;
    if (part >= kTechIconRangeFirst && part <= kTechIconRangeLast) {
        return TechIconPixel(part, size, x, y);
    }
    if (part == kSpecialSkillMark) {
        return SkillMarkPixel(part, {{138, 30, 40, 255}, kGoldRim, {255, 224, 150, 255}, false}, size, x, y);
    }
    if (part < kSkillMarkLackingFirst) {
        return SkillMarkPixel(part, {{34, 112, 116, 255}, kGoldRim, {255, 240, 190, 255}, false}, size, x, y);
    }
    return SkillMarkPixel(part, {{58, 58, 62, 255}, {104, 104, 108, 255}, {150, 150, 150, 255}, true}, size, x, y);
}

}  // namespace content_builder
