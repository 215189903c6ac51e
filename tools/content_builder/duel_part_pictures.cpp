// The player's pictures of the duel screen's parts (cards, card back, special cards, kind lamps,
// outcome signs, the gauge's tip), drawn in the part's own 0-to-1 coordinates.
#include "content_builder/duel_part_pictures.h"

#include <algorithm>
#include <cmath>

#include "content_builder/colour_mix.h"

namespace content_builder {

namespace {

constexpr SPartColour kDpClear{0, 0, 0, 0};
constexpr SPartColour kDpOutline{28, 20, 12, 255};
constexpr SPartColour kDpGold{214, 176, 92, 255};
constexpr SPartColour kDpGoldLight{248, 226, 150, 255};
constexpr SPartColour kDpInk{250, 242, 220, 255};
constexpr SPartColour kDpDull{118, 112, 104, 255};
constexpr SPartColour kDpKindFill[kDuelKinds] = {{178, 58, 48, 255}, {52, 92, 176, 255}, {58, 142, 70, 255}};
constexpr SPartColour kDpBackFill{34, 44, 96, 255};
constexpr SPartColour kDpPowerFill{150, 30, 40, 255};
constexpr SPartColour kDpCounterFill{86, 52, 136, 255};
constexpr SPartColour kDpSilver{214, 220, 232, 255};

// A pixel's centre across and down the part, from 0 to 1.
struct SAt {
    float u;
    float v;
};
SAt At(const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    return SAt{(static_cast<float>(x) + 0.5f) / static_cast<float>(std::max<int32_t>(size.uiWidth, 1)),
               (static_cast<float>(y) + 0.5f) / static_cast<float>(std::max<int32_t>(size.uiHeight, 1))};
}

// The shapes a card's sign is drawn in, in a box's own coordinates from -1 to 1.
enum class ESign { DIAMOND, RING, TRIANGLE, CROSS, RING_AND_DOT };

bool bOnSign(ESign sign, float su, float sv)
{
    const float r = std::sqrt(su * su + sv * sv);
    switch (sign) {
    case ESign::DIAMOND:
        return std::fabs(su) + std::fabs(sv) <= 1.0f;
    case ESign::RING:
        return r >= 0.45f && r <= 1.0f;
    case ESign::TRIANGLE:
        return sv >= -1.0f && sv <= 1.0f && std::fabs(su) <= (sv + 1.0f) * 0.5f;
    case ESign::CROSS:
        return (std::fabs(su) < 0.3f && std::fabs(sv) < 1.0f) || (std::fabs(sv) < 0.3f && std::fabs(su) < 1.0f);
    case ESign::RING_AND_DOT:
        return r < 0.26f || (r >= 0.55f && r <= 1.0f);
    }
    return false;
}

// Whether the point is on the sign drawn in the box (u0, v0)-(u1, v1).
bool bOnSignIn(ESign sign, const SAt& at, float u0, float v0, float u1, float v1)
{
    const float su = (at.u - (u0 + u1) / 2.0f) / ((u1 - u0) / 2.0f);
    const float sv = (at.v - (v0 + v1) / 2.0f) / ((v1 - v0) / 2.0f);
    return bOnSign(sign, su, sv);
}

// The frame's width in pixels: one for a small part the screen stretches, more for a large one.
int32_t nFrameOf(const SIdCodedPartSize& size)
{
    return std::max<int32_t>(1, std::min<int32_t>(size.uiWidth, size.uiHeight) / 16);
}

// A card's pixel: corners cut, a frame (gold, light gold when lit), a fill darkening downward, and the
// sign in the box (u0, v0)-(u1, v1).
struct SCardLook {
    SPartColour fill;
    SPartColour frame;
    SPartColour ink;
    ESign sign;
    float u0, v0, u1, v1;
};
SPartColour CardPixel(const SCardLook& look, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const int32_t w = size.uiWidth;
    const int32_t h = size.uiHeight;
    if ((x == 0 || x == w - 1) && (y == 0 || y == h - 1)) {
        return kDpClear;
    }
    const int32_t edge = std::min({x, y, w - 1 - x, h - 1 - y});
    const int32_t frame = nFrameOf(size);
    // A large card has a dark line round its frame; a small one, stretched, would show it as a band.
    if (edge == 0 && frame > 1) {
        return kDpOutline;
    }
    if (edge < frame + (frame > 1 ? 1 : 0)) {
        return look.frame;
    }
    const SAt at = At(size, x, y);
    if (bOnSignIn(look.sign, at, look.u0, look.v0, look.u1, look.v1)) {
        return look.ink;
    }
    return BlendColour(ShadeColour(look.fill, 26), ShadeColour(look.fill, -34), y, std::max(h - 1, 1));
}

SPartColour StateFill(const SPartColour& base, char state)
{
    if (state == 'd' || state == 'e') {
        return BlendColour(base, kDpDull, 3, 5);
    }
    return state == 'f' || state == 'q' ? ShadeColour(base, 40) : state == 'p' ? ShadeColour(base, -40) : base;
}

SPartColour StateFrame(char state)
{
    return state == 'f' || state == 'q' ? kDpGoldLight : state == 'd' || state == 'e' ? BlendColour(kDpGold, kDpDull, 1, 2) : kDpGold;
}

// An outline round a small mark: on the mark and beside a pixel off it.
template <typename FInside>
SPartColour MarkPixel(const FInside& inside, const SPartColour& fill, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    if (!inside(x, y)) {
        return kDpClear;
    }
    const bool rim = x == 0 || y == 0 || x == size.uiWidth - 1 || y == size.uiHeight - 1 || !inside(x - 1, y) ||
                     !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
    return rim ? kDpOutline : fill;
}

}  // namespace

SPartColour DuelCardPixel(int32_t kind, char state, bool strengthField, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    constexpr ESign kSigns[kDuelKinds] = {ESign::DIAMOND, ESign::RING, ESign::TRIANGLE};
    const int32_t k = std::clamp<int32_t>(kind, 0, kDuelKinds - 1);
    const bool off = state == 'd' || state == 'e';
    // The sign in the upper third; the strength stands over the middle below it.
    const SCardLook look{StateFill(kDpKindFill[k], state), StateFrame(state), off ? BlendColour(kDpInk, kDpDull, 1, 2) : kDpInk,
                         kSigns[k], 0.3125f, 0.125f, 0.6875f, 0.5f};
    const SPartColour c = CardPixel(look, size, x, y);
    if (!strengthField || c.a == 0) {
        return c;
    }
    // The hand's strength is printed in dark ink: it stands on a light field of the kind's tint, rimmed
    // in the kind's dark colour, across the card's lower part.
    const int32_t w = size.uiWidth;
    const int32_t h = size.uiHeight;
    const int32_t x0 = w / 8, x1 = w - 1 - w / 8, y0 = h * 5 / 8, y1 = h * 9 / 10 - 1;
    if (x < x0 || x > x1 || y < y0 || y > y1) {
        return c;
    }
    // A card too small for a rim shows the field alone.
    const bool rim = y1 - y0 >= 4 && (x == x0 || x == x1 || y == y0 || y == y1);
    const SPartColour field = BlendColour(kDpInk, look.fill, 1, 6);
    return rim ? ShadeColour(look.fill, -50) : off ? BlendColour(field, kDpDull, 1, 3) : field;
}

SPartColour DuelCardBackPixel(const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const SCardLook outer{kDpBackFill, kDpGold, kDpGold, ESign::DIAMOND, 0.25f, 0.2f, 0.75f, 0.8f};
    const SPartColour c = CardPixel(outer, size, x, y);
    // A lighter diamond inside the gold one.
    const SAt at = At(size, x, y);
    if (c.a != 0 && bOnSignIn(ESign::DIAMOND, at, 0.375f, 0.35f, 0.625f, 0.65f)) {
        return ShadeColour(kDpBackFill, 60);
    }
    return c;
}

SPartColour DuelSpecialCardPixel(bool power, char state, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const bool off = state == 'd' || state == 'e';
    const SPartColour ink = power ? kDpGoldLight : kDpSilver;
    const SCardLook look{StateFill(power ? kDpPowerFill : kDpCounterFill, state), StateFrame(state),
                         off ? BlendColour(ink, kDpDull, 1, 2) : ink, power ? ESign::CROSS : ESign::RING_AND_DOT,
                         0.25f, 0.2f, 0.75f, 0.8f};
    return CardPixel(look, size, x, y);
}

SPartColour DuelKindLampPixel(int32_t kind, int32_t look, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const SPartColour colour = kDpKindFill[std::clamp<int32_t>(kind, 0, kDuelKinds - 1)];
    // The glow is stretched over the lamp's place, so it fills its part; the lamp, shown at its own
    // size, is a round as wide as the part is high in the part's middle.
    const SAt at = At(size, x, y);
    const float aspect = look == 1 ? 1.0f
                                   : static_cast<float>(std::max<int32_t>(size.uiWidth, 1)) /
                                         static_cast<float>(std::max<int32_t>(std::min(size.uiWidth, size.uiHeight), 1));
    const float du = (at.u - 0.5f) * aspect;
    const float dv = at.v - 0.5f;
    const float r = 2.0f * std::sqrt(du * du + dv * dv);
    if (r > 1.0f) {
        return kDpClear;
    }
    if (look == 1) {
        SPartColour glow = ShadeColour(colour, 100);
        glow.a = static_cast<uint8_t>(std::clamp<int32_t>(static_cast<int32_t>(230.0f * (1.0f - r) * (1.0f - r)), 0, 255));
        return glow;
    }
    const bool complete = look == 2;
    if (r > 0.78f) {
        return complete ? kDpGoldLight : kDpOutline;
    }
    // Lit from the upper left: a light spot there, the far side darker.
    const float su = du + 0.14f;
    const float sv = dv + 0.14f;
    if (2.0f * std::sqrt(su * su + sv * sv) < 0.34f) {
        return ShadeColour(colour, complete ? 140 : 110);
    }
    const int32_t lift = static_cast<int32_t>(-60.0f * (du + dv)) + (complete ? 60 : 20);
    return ShadeColour(colour, lift);
}

SPartColour DuelOutcomePixel(EDuelOutcome outcome, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const int32_t w = size.uiWidth;
    const int32_t h = size.uiHeight;
    const auto inside = [outcome, w, h](int32_t px, int32_t py) {
        if (px < 0 || py < 0 || px >= w || py >= h) {
            return false;
        }
        const float u = (static_cast<float>(px) + 0.5f) / static_cast<float>(w);
        const float v = (static_cast<float>(py) + 0.5f) / static_cast<float>(h);
        const float aside = std::fabs(u - 0.5f);
        if (outcome == EDuelOutcome::EVEN) {
            return aside <= 0.34f && v >= 0.3f && v <= 0.7f;
        }
        // A triangle as wide as the mark is tall, its point at the top (beats) or the bottom (loses).
        const float down = outcome == EDuelOutcome::LOSES ? 1.0f - v : v;
        const float half = 0.5f * static_cast<float>(h) / static_cast<float>(w);
        return down >= 0.0f && down <= 1.0f && aside <= half * down + 0.5f / static_cast<float>(w);
    };
    const SPartColour fill = outcome == EDuelOutcome::BEATS          ? SPartColour{96, 200, 96, 255}
                             : outcome == EDuelOutcome::BEATS_STRONG ? kDpGoldLight
                             : outcome == EDuelOutcome::EVEN         ? SPartColour{176, 176, 176, 255}
                                                                     : SPartColour{220, 64, 52, 255};
    return MarkPixel(inside, fill, size, x, y);
}

SPartColour DuelGaugeTipPixel(const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const SAt at = At(size, x, y);
    const float du = at.u - 0.5f;
    const float dv = at.v - 0.5f;
    const float r = 2.0f * std::sqrt(du * du + dv * dv);
    if (r >= 1.0f) {
        return kDpClear;
    }
    SPartColour c = BlendColour(SPartColour{255, 255, 240, 255}, kDpGoldLight, static_cast<int32_t>(100.0f * r), 100);
    c.a = static_cast<uint8_t>(std::clamp<int32_t>(static_cast<int32_t>(255.0f * (1.0f - r * r)), 0, 255));
    return c;
}

}  // namespace content_builder
