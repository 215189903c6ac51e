// The player's marks on the battle's command bar, drawn from simple shapes: the status icons, the
// command-point pips and their base, the speed signs and flow strip, the tactic highlight, the face
// plate's tactic well and the battle clock's game-speed picture.
#include "content_builder/battle_bar_marks.h"

#include <algorithm>
#include <cmath>

#include "content_builder/colour_mix.h"
#include "content_builder/shape_distance.h"

namespace content_builder {

namespace battle_bar_marks_cpp {

constexpr SPartColour kSeeThrough{0, 0, 0, 0};
constexpr SPartColour kOutline{28, 20, 12, 255};
constexpr SPartColour kSymbol{250, 244, 226, 255};
constexpr SPartColour kPlayers{52, 96, 200, 255};
constexpr SPartColour kOthers{188, 52, 40, 255};
constexpr SPartColour kCamp{60, 132, 70, 255};
constexpr SPartColour kAlert{214, 124, 28, 255};
constexpr SPartColour kFight{150, 70, 30, 255};
constexpr SPartColour kRouted{110, 110, 116, 255};
constexpr SPartColour kPip{250, 204, 84, 255};

enum class ESign { NONE, TOWER, GATE, TENT, ALERT, ARROW, ROUT, SWORDS };

struct SIcon {
    int32_t nPart;
    ESign eSign;
    SPartColour plate;
};

// Each status icon's sign and plate: the assault on a camp or fort and on a gate (the player's side's,
// then from 2540 the other side's), at the camp, waiting in contact, moving, routed, engaging, at a
// fort. The parts between stand for no action: a plain grey plate.
constexpr SIcon kIcons[] = {
    {2536, ESign::TOWER, kPlayers}, {2537, ESign::GATE, kPlayers}, {2538, ESign::TENT, kCamp},
    {2539, ESign::ALERT, kAlert},   {2540, ESign::TOWER, kOthers}, {2541, ESign::GATE, kOthers},
    {2544, ESign::ARROW, kCamp},    {2546, ESign::ROUT, kRouted},  {2550, ESign::SWORDS, kFight},
    {2552, ESign::TOWER, kCamp},
};

SIcon IconOf(int32_t part)
{
    for (const SIcon& icon : kIcons) {
        if (icon.nPart == part) {
            return icon;
        }
    }
    return {part, ESign::NONE, kRouted};
}

// The sign's signed distance at (u, v), in pixels from the icon's middle of an icon 20 across.
float SignDistance(ESign sign, float u, float v)
{
    using namespace shape;
    switch (sign) {
    case ESign::TOWER: {
        float d = Box(u, v, 0.0f, 2.0f, 3.5f, 4.5f, 0.3f);
        for (const float x : {-2.8f, 0.0f, 2.8f}) {
            d = std::min(d, Box(u, v, x, -3.6f, 0.9f, 1.3f, 0.2f));
        }
        return std::max(d, -Box(u, v, 0.0f, 5.0f, 1.0f, 1.6f, 0.5f));  // the door
    }
    case ESign::GATE: {
        float d = Box(u, v, 0.0f, 1.0f, 5.0f, 5.0f, 0.4f);
        for (const float x : {-2.5f, 0.0f, 2.5f}) {
            d = std::max(d, -Box(u, v, x, 1.6f, 0.5f, 3.6f, 0.0f));  // the portcullis's gaps
        }
        return d;
    }
    case ESign::TENT: {
        // A triangle on the ground under a pennant.
        const float body = std::max(std::fabs(u) * 1.2f - (v + 4.0f) * 0.85f, std::max(v - 5.0f, -4.5f - v));
        const float pole = Capsule(u, v, 0.0f, -4.5f, 0.0f, -7.0f, 0.6f);
        const float pennant = Box(u, v, 1.6f, -6.4f, 1.4f, 0.8f, 0.2f);
        return std::min({body, pole, pennant});
    }
    case ESign::ALERT:
        return std::min(Capsule(u, v, 0.0f, -5.5f, 0.0f, 1.2f, 1.5f), Ellipse(u, v, 0.0f, 4.8f, 1.6f, 1.6f));
    case ESign::ARROW:
        return std::min({Capsule(u, v, -5.5f, 0.0f, 4.0f, 0.0f, 1.3f), Capsule(u, v, 5.0f, 0.0f, 1.0f, -4.0f, 1.3f),
                         Capsule(u, v, 5.0f, 0.0f, 1.0f, 4.0f, 1.3f)});
    case ESign::ROUT:
        return std::min({Capsule(u, v, 0.0f, -5.5f, 0.0f, 4.0f, 1.3f), Capsule(u, v, 0.0f, 5.0f, -4.0f, 1.0f, 1.3f),
                         Capsule(u, v, 0.0f, 5.0f, 4.0f, 1.0f, 1.3f)});
    case ESign::SWORDS:
        return std::min({Capsule(u, v, -5.0f, -5.0f, 4.5f, 4.5f, 1.0f), Capsule(u, v, 5.0f, -5.0f, -4.5f, 4.5f, 1.0f),
                         Capsule(u, v, 1.5f, 5.5f, 5.5f, 1.5f, 0.9f), Capsule(u, v, -1.5f, 5.5f, -5.5f, 1.5f, 0.9f)});
    case ESign::NONE:
        break;
    }
    return 1e6f;
}

SPartColour StatusIconPixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const float w = static_cast<float>(size.uiWidth);
    const float h = static_cast<float>(size.uiHeight);
    const float scale = std::min(w, h) / 20.0f;
    const float u = (static_cast<float>(x) + 0.5f - w / 2.0f) / scale;
    const float v = (static_cast<float>(y) + 0.5f - h / 2.0f) / scale;
    const float r = std::hypot(u, v);
    if (r > 9.8f) {
        return kSeeThrough;
    }
    if (r > 8.8f) {
        return kOutline;
    }
    const SIcon icon = IconOf(part);
    // The plate lit from above; the sign light on it.
    const SPartColour plate =
        BlendColour(icon.plate, SPartColour{255, 255, 255, 255}, static_cast<int32_t>(std::max(0.0f, -v) * 4.0f), 100);
    const uint8_t ink = shape::Coverage(SignDistance(icon.eSign, u, v) * scale);
    return BlendColour(plate, kSymbol, ink, 255);
}

// A pip: a gold bar with rounded ends lit along its top. The fall's pips fade toward the dark, the
// rise's flash toward white.
SPartColour PipPixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const float w = static_cast<float>(size.uiWidth);
    const float h = static_cast<float>(size.uiHeight);
    const float d = shape::Plate(x, y, w, h, std::min(w, h) / 3.0f);
    if (d > 0.0f) {
        return kSeeThrough;
    }
    if (d > -1.0f) {
        return kOutline;
    }
    SPartColour c = BlendColour(kPip, SPartColour{255, 248, 220, 255}, y < size.uiHeight / 3 ? 60 : 0, 100);
    if (part >= 2484 && part <= 2487) {
        c = BlendColour(c, SPartColour{40, 30, 20, 255}, 20 + 18 * (part - 2484), 100);
    } else if (part >= 2488 && part <= 2491) {
        c = BlendColour(c, SPartColour{255, 255, 255, 255}, 60 - 15 * (part - 2488), 100);
    }
    return c;
}

// The base plate: a dark groove in a thin gold line, each pip's place a darker well with a light lower
// edge, as wide as the pips' sixteen and as high as their eight.
SPartColour PipBasePixel(const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const int32_t edge = std::min({x, y, size.uiWidth - 1 - x, size.uiHeight - 1 - y});
    if (edge == 0) {
        return SPartColour{150, 118, 58, 255};
    }
    for (int32_t k = 0; k < kCommandPointPips; ++k) {
        const int32_t left = 76 * (k / 3) + 23 * (k % 3) + 4;
        if (x >= left && x < left + 16 && y >= 2 && y < 10) {
            return y == 9 ? SPartColour{88, 76, 60, 255} : SPartColour{14, 10, 8, 255};
        }
    }
    return SPartColour{40, 32, 24, 255};
}

// The highlight: a warm gold plate with a darker rim and rounded corners, lightest in its middle.
SPartColour HighlightPixel(const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const float w = static_cast<float>(size.uiWidth);
    const float h = static_cast<float>(size.uiHeight);
    const float d = shape::Plate(x, y, w, h, 4.0f);
    if (d > 0.0f) {
        return kSeeThrough;
    }
    if (d > -1.5f) {
        return SPartColour{196, 132, 40, 255};
    }
    const int32_t middle = static_cast<int32_t>(std::min(-d, 8.0f) * 10.0f);
    return BlendColour(SPartColour{246, 196, 92, 255}, SPartColour{255, 240, 180, 255}, middle, 80);
}

// A speed sign: each half of the part a gold chevron on a dark disc, the right half's pointing right
// (the player's gauge shows it) and the left half's left (the other side's). The special sign that
// stands in for the first one is a red diamond in the same halves.
SPartColour SpeedSignPixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const int32_t half = std::max(1, static_cast<int32_t>(size.uiWidth) / 2);
    const int32_t high = static_cast<int32_t>(size.uiHeight);
    const bool right = x >= half;
    const float s = static_cast<float>(std::min(half, high));
    const float u = (static_cast<float>(x % half) + 0.5f - static_cast<float>(half) / 2.0f) / s * 8.0f * (right ? 1.0f : -1.0f);
    const float v = (static_cast<float>(y) + 0.5f - static_cast<float>(size.uiHeight) / 2.0f) / s * 8.0f;
    using namespace shape;
    float d;
    SPartColour sign;
    if (part == kSpecialSpeedSign) {
        d = std::fabs(u) + std::fabs(v) - 3.2f;
        sign = SPartColour{236, 84, 56, 255};
    } else {
        d = std::min(Capsule(u, v, -1.6f, -2.6f, 1.4f, 0.0f, 0.9f), Capsule(u, v, -1.6f, 2.6f, 1.4f, 0.0f, 0.9f));
        sign = SPartColour{255, 214, 96, 255};
    }
    const float r = std::hypot(u, v);
    if (r > 4.0f && d > 0.5f) {
        return kSeeThrough;
    }
    const SPartColour disc{30, 22, 14, 220};
    return BlendColour(disc, sign, shape::Coverage(d * s / 8.0f), 255);
}

// The strip that flows along the gauge while points come in: a light streak fading to nothing at both
// ends, warmer and brighter for the faster speeds (2313 the slowest). The light drawn over it (2316)
// is a white glow in the same shape.
SPartColour FlowPixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const float w = static_cast<float>(size.uiWidth);
    const float h = static_cast<float>(size.uiHeight);
    const float along = 1.0f - std::fabs(static_cast<float>(x) / std::max(1.0f, w - 1.0f) * 2.0f - 1.0f);
    const float across = 1.0f - std::fabs((static_cast<float>(y) + 0.5f) / h * 2.0f - 1.0f);
    const float cover = std::clamp(along * 1.4f, 0.0f, 1.0f) * std::clamp(across * 1.8f, 0.0f, 1.0f);
    if (part == kFlowLight) {
        return SPartColour{255, 255, 240, static_cast<uint8_t>(cover * 200.0f)};
    }
    const int32_t step = std::clamp(part - kFlowStripFirst, 0, 2);
    const SPartColour tone = BlendColour(SPartColour{200, 170, 80, 255}, SPartColour{255, 236, 150, 255}, step, 2);
    return SPartColour{tone.r, tone.g, tone.b, static_cast<uint8_t>(cover * static_cast<float>(150 + 50 * step))};
}

// The battle clock's game-speed picture: light chevrons on a dark plate, one for the slow speed
// (2394), two for the normal (2393), three for the fast (2395).
SPartColour GameSpeedPixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const int32_t chevrons = part == 2394 ? 1 : part == 2393 ? 2 : 3;
    const float w = static_cast<float>(size.uiWidth);
    const float h = static_cast<float>(size.uiHeight);
    const float px = static_cast<float>(x) + 0.5f;
    const float py = static_cast<float>(y) + 0.5f;
    const float d = shape::Plate(x, y, w, h, std::min(w, h) / 4.0f);
    if (d > 0.0f) {
        return kSeeThrough;
    }
    if (d > -1.0f) {
        return kOutline;
    }
    // The chevrons side by side in the plate's middle, each a quarter of its height wide.
    const float pitch = h * 0.45f;
    const float left = w / 2.0f - pitch * static_cast<float>(chevrons) / 2.0f;
    float ink = 1e6f;
    for (int32_t i = 0; i < chevrons; ++i) {
        const float cx = left + pitch * (static_cast<float>(i) + 0.5f);
        const float arm = h * 0.24f;
        ink = std::min({ink, shape::Capsule(px, py, cx - arm * 0.6f, h / 2.0f - arm, cx + arm * 0.6f, h / 2.0f, 0.7f),
                        shape::Capsule(px, py, cx - arm * 0.6f, h / 2.0f + arm, cx + arm * 0.6f, h / 2.0f, 0.7f)});
    }
    return BlendColour(SPartColour{44, 36, 30, 255}, SPartColour{250, 240, 210, 255}, shape::Coverage(ink), 255);
}

}  // namespace battle_bar_marks_cpp

bool bIsBattleBarMarkPart(int32_t part)
{
    return (part >= kUnitStatusIconFirst && part <= kUnitStatusIconLast) ||
           (part >= kCommandPointPipFirst && part <= kCommandPointPipLast) || part == kCommandPointBase ||
           part == kTacticHighlight || part == kSpeedSign || part == kSpecialSpeedSign ||
           (part >= kFlowStripFirst && part <= kFlowLight) || (part >= kGameSpeedFirst && part <= kGameSpeedLast);
}

SPartColour BattleBarMarkPixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    using namespace battle_bar_marks_cpp;
    if (part >= kUnitStatusIconFirst && part <= kUnitStatusIconLast) {
        return StatusIconPixel(part, size, x, y);
    }
    if (part >= kCommandPointPipFirst && part <= kCommandPointPipLast) {
        return PipPixel(part, size, x, y);
    }
    if (part == kCommandPointBase) {
        return PipBasePixel(size, x, y);
    }
    if (part == kSpeedSign || part == kSpecialSpeedSign) {
        return SpeedSignPixel(part, size, x, y);
    }
    if (part >= kFlowStripFirst && part <= kFlowLight) {
        return FlowPixel(part, size, x, y);
    }
    if (part >= kGameSpeedFirst && part <= kGameSpeedLast) {
        return GameSpeedPixel(part, size, x, y);
    }
    return HighlightPixel(size, x, y);
}

bool bFaceTacticWellPixel(int32_t x, int32_t y, SPartColour* colour)
{
    const SPlateWell& well = kFaceTacticWell;
    const int32_t edge = shape::nInside(x, y, well.x, well.y, well.x + well.width, well.y + well.height);
    if (edge < 0) {
        return false;
    }
    *colour = edge == 0 ? SPartColour{96, 68, 38, 255}
                        : BlendColour(SPartColour{240, 230, 204, 255}, SPartColour{214, 198, 160, 255}, y - well.y,
                                      well.height);
    return true;
}

}  // namespace content_builder
