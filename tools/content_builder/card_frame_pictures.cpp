// The player's rarity frames of the online cards (card_frame_pictures.h).
#include "content_builder/card_frame_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "content_builder/colour_mix.h"
#include "ui/panes/card_get_parts.h"
#include "ui/widgets/card_frame_parts.h"

namespace content_builder {

namespace card_frame_pictures_cpp {

constexpr SPartColour kCfClear{0, 0, 0, 0};
constexpr SPartColour kCfOutline{20, 14, 10, 255};
constexpr SPartColour kCfPlate{26, 22, 30, 214};

// A rarity's metal: its light, middle and dark tones.
struct SMetal {
    SPartColour light;
    SPartColour middle;
    SPartColour dark;
};
constexpr SMetal kCfMetals[card_frame_parts::kRarities] = {
    {{222, 168, 118, 255}, {160, 102, 58, 255}, {88, 52, 26, 255}},     // C, bronze
    {{244, 246, 250, 255}, {172, 178, 190, 255}, {90, 96, 110, 255}},   // UC, silver
    {{252, 230, 140, 255}, {216, 170, 58, 255}, {118, 82, 18, 255}},    // R, gold
    {{255, 236, 170, 255}, {226, 178, 70, 255}, {122, 60, 96, 255}},    // SR, gold over a rainbow
};
constexpr int32_t kSr = 3;
constexpr int32_t kR = 2;

// The band's width, and the plates' heights at the top and the bottom, by card size: the faces lie at
// (0, 3) of the small card, (4, 4) of the middle one, (4, 24) of the card with its values and (0, 33)
// of the large one; the values sit on the bottom plate.
struct SLayout {
    int32_t nBand;
    int32_t nTop;
    int32_t nBottom;
};
constexpr SLayout kCfLayouts[card_frame_parts::kSizes] = {{3, 0, 0}, {4, 0, 0}, {4, 24, 34}, {6, 33, 72}};

// A rainbow's colour at share t (0 to 1) of the way round.
SPartColour Rainbow(float t)
{
    const float h = (t - static_cast<float>(static_cast<int32_t>(t))) * 6.0f;
    const int32_t sector = static_cast<int32_t>(h);
    const float f = h - static_cast<float>(sector);
    const auto level = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f); };
    const float up = 0.55f + 0.45f * f;
    const float down = 1.0f - 0.45f * f;
    switch (sector) {
    case 0: return {level(1.0f), level(up), level(0.55f), 255};
    case 1: return {level(down), level(1.0f), level(0.55f), 255};
    case 2: return {level(0.55f), level(1.0f), level(up), 255};
    case 3: return {level(0.55f), level(down), level(1.0f), 255};
    case 4: return {level(up), level(0.55f), level(1.0f), 255};
    default: return {level(1.0f), level(0.55f), level(down), 255};
    }
}

// The band's tone at depth d (0 at the outside) of a band of width w: light outside, dark inside.
SPartColour BandTone(const SMetal& metal, int32_t d, int32_t w)
{
    if (d == 0) {
        return kCfOutline;
    }
    if (d + 1 >= w) {
        return metal.dark;
    }
    return MixColour(metal.light, metal.middle, d - 1, std::max(1, w - 2), EMixRounding::NEAREST);
}

// The card back's steel, for a card whose rarity is not shown yet.
constexpr SMetal kCfSteel{{204, 210, 224, 255}, {124, 132, 150, 255}, {58, 62, 76, 255}};
constexpr SPartColour kCfField{22, 32, 70, 255};
constexpr SPartColour kCfLattice{42, 58, 108, 255};
constexpr int32_t kCfBackBand = 5;
constexpr int32_t kCfLatticeStep = 12;

// A card back at (x, y) in the metal given (its rarity, -1 for the plain back).
SPartColour CardBackPixel(const SMetal& metal, int32_t rarity, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const int32_t w = size.uiWidth;
    const int32_t h = size.uiHeight;
    const int32_t edge = std::min({x, y, w - 1 - x, h - 1 - y});
    if (edge < kCfBackBand) {
        SPartColour c = BandTone(metal, edge, kCfBackBand);
        if (rarity == kSr && edge > 0 && edge + 1 < kCfBackBand) {
            c = MixColour(c, Rainbow(static_cast<float>(x + y) / static_cast<float>(std::max(1, w + h))), 1, 2,
                          EMixRounding::NEAREST);
        }
        return c;
    }
    // The lozenge in the middle, a third of the card across: outlined, its inner half light.
    const int32_t cx = w / 2;
    const int32_t cy = h / 2 - h / 14;
    const int32_t rx = std::max(1, w / 6);
    const int32_t ry = std::max(1, h / 6);
    const int32_t d = std::abs(x - cx) * ry + std::abs(y - cy) * rx;  // below rx * ry inside
    const int32_t whole = rx * ry;
    if (d <= whole) {
        return d * 10 > whole * 9 ? kCfOutline : d * 2 < whole ? metal.light : metal.middle;
    }
    // One gem a step of rarity, in a row under the lozenge.
    if (rarity >= 0) {
        const int32_t gems = rarity + 1;
        const int32_t gy = cy + ry + 12;
        for (int32_t g = 0; g < gems; ++g) {
            const int32_t gx = cx + (2 * g - (gems - 1)) * 7;
            const int32_t gd = std::abs(x - gx) + std::abs(y - gy);
            if (gd <= 4) {
                return gd == 4 ? kCfOutline : gd < 2 ? metal.light : metal.middle;
            }
        }
    }
    // A thin line of the metal inside the band, then the lattice over the field.
    if (edge == kCfBackBand + 2) {
        return metal.dark;
    }
    const bool line = (x + y) % kCfLatticeStep == 0 || (x - y + h) % kCfLatticeStep == 0;
    return line ? kCfLattice : kCfField;
}

// The glow: light, its alpha falling from the middle to nothing at the ellipse the part's sides touch.
SPartColour CardGlowPixel(const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const float nx = (static_cast<float>(x) + 0.5f) / (static_cast<float>(size.uiWidth) / 2.0f) - 1.0f;
    const float ny = (static_cast<float>(y) + 0.5f) / (static_cast<float>(size.uiHeight) / 2.0f) - 1.0f;
    const float d = std::sqrt(nx * nx + ny * ny);
    if (d >= 1.0f) {
        return kCfClear;
    }
    const float fall = 1.0f - d;
    return SPartColour{255, 244, 196, static_cast<uint8_t>(std::lround(255.0f * std::min(1.0f, fall * 1.6f)))};
}

// The bond plate: a rounded plate in a rim, two rings linked in its middle; crimson and gold for a bond
// held, greys for one not held.
SPartColour CardBondPixel(bool held, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const int32_t w = size.uiWidth;
    const int32_t h = size.uiHeight;
    constexpr int32_t kRound = 6;
    const int32_t qx = std::max({kRound - x, x - (w - 1 - kRound), 0});
    const int32_t qy = std::max({kRound - y, y - (h - 1 - kRound), 0});
    const float corner = std::sqrt(static_cast<float>(qx * qx + qy * qy));
    if (corner > static_cast<float>(kRound)) {
        return kCfClear;
    }
    const SPartColour ring = held ? SPartColour{250, 216, 96, 255} : SPartColour{172, 172, 180, 255};
    const SPartColour fill = held ? SPartColour{142, 28, 40, 236} : SPartColour{74, 74, 82, 236};
    // Depth inside the plate's rounded outline.
    const float edge = qx > 0 && qy > 0 ? static_cast<float>(kRound) - corner
                                        : static_cast<float>(std::min({x, y, w - 1 - x, h - 1 - y}));
    if (edge < 1.0f) {
        return kCfOutline;
    }
    if (edge < 3.0f) {
        return ring;
    }
    // Two rings, each as high as half the plate, their middles a ring's radius apart.
    const float r = static_cast<float>(h) / 4.0f;
    for (const float cx : {static_cast<float>(w) / 2.0f - r * 0.6f, static_cast<float>(w) / 2.0f + r * 0.6f}) {
        const float dx = static_cast<float>(x) + 0.5f - cx;
        const float dy = static_cast<float>(y) + 0.5f - static_cast<float>(h) / 2.0f;
        if (std::fabs(std::sqrt(dx * dx + dy * dy) - r) < 1.8f) {
            return ring;
        }
    }
    return fill;
}

// The shine: a light band slanting up to the right near the part's foot, its alpha falling off to
// either side, see-through elsewhere.
SPartColour CardShinePixel(const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const float w = static_cast<float>(size.uiWidth);
    const float h = static_cast<float>(size.uiHeight);
    const float centre = h - h / 5.0f - (static_cast<float>(x) - w / 2.0f) * 0.35f;
    const float off = std::fabs(static_cast<float>(y) + 0.5f - centre);
    constexpr float kHalf = 9.0f;
    if (off >= kHalf) {
        return kCfClear;
    }
    return SPartColour{255, 252, 236, static_cast<uint8_t>(std::lround(220.0f * (1.0f - off / kHalf)))};
}

}  // namespace card_frame_pictures_cpp

bool bIsCardFramePart(int32_t part)
{
    int32_t size = 0;
    int32_t rarity = 0;
    return card_frame_parts::bFrameOfPart(part, &size, &rarity);
}

SIdCodedPartSize CardFramePartSize(int32_t part)
{
    int32_t size = 0;
    int32_t rarity = 0;
    if (!card_frame_parts::bFrameOfPart(part, &size, &rarity)) {
        return {};
    }
    const card_frame_parts::SFrameSize& frame = card_frame_parts::kFrameSize[size];
    return {static_cast<uint16_t>(frame.nWidth), static_cast<uint16_t>(frame.nHeight)};
}

SPartColour CardFramePixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    using namespace card_frame_pictures_cpp;
    int32_t kind = 0;
    int32_t rarity = 0;
    if (!card_frame_parts::bFrameOfPart(part, &kind, &rarity)) {
        return kCfClear;
    }
    const int32_t w = size.uiWidth;
    const int32_t h = size.uiHeight;
    const SLayout& layout = kCfLayouts[kind];
    const SMetal& metal = kCfMetals[rarity];
    const int32_t edge = std::min({x, y, w - 1 - x, h - 1 - y});
    if (edge < layout.nBand) {
        SPartColour c = BandTone(metal, edge, layout.nBand);
        if (rarity == kSr && edge > 0 && edge + 1 < layout.nBand) {
            // The rainbow runs round the card once, from the top left corner.
            const float round = static_cast<float>(x + y) / static_cast<float>(std::max(1, w + h));
            c = MixColour(c, Rainbow(round), 1, 2, EMixRounding::NEAREST);
        }
        return c;
    }
    // The corner studs of the rare cards without plates: a lozenge over each corner's band.
    if (rarity >= kR && layout.nTop == 0) {
        const int32_t r = layout.nBand + 3;
        const int32_t cx = x < w / 2 ? layout.nBand : w - 1 - layout.nBand;
        const int32_t cy = y < h / 2 ? layout.nBand : h - 1 - layout.nBand;
        const int32_t d = std::abs(x - cx) + std::abs(y - cy);
        if (d <= r) {
            return d == r ? kCfOutline : d * 2 < r ? metal.light : metal.middle;
        }
    }
    // The plates for the name, the soldiers and the values, each with a line of the metal where it
    // meets the face.
    const bool top = y < layout.nTop;
    const bool bottom = layout.nBottom > 0 && y >= h - layout.nBottom;
    if (top || bottom) {
        const int32_t seam = top ? layout.nTop - 1 - y : y - (h - layout.nBottom);
        if (seam < 2) {
            return seam == 0 ? metal.middle : metal.dark;
        }
        return rarity == kSr ? SPartColour{44, 24, 52, 214} : kCfPlate;
    }
    return kCfClear;
}

bool bIsCardRevealPart(int32_t part) { return part >= card_get_parts::kFirstPart && part <= card_get_parts::kLastPart; }

SIdCodedPartSize CardRevealPartSize(int32_t part)
{
    using namespace card_get_parts;
    if (!bIsCardRevealPart(part)) {
        return {};
    }
    if (part == kBondHeldPart || part == kBondPart) {
        return {static_cast<uint16_t>(kBondWidth), static_cast<uint16_t>(kBondHeight)};
    }
    if (part == kShinePart) {
        return {static_cast<uint16_t>(kFaceWidth), static_cast<uint16_t>(kFaceHeight)};
    }
    return {static_cast<uint16_t>(kCardWidth), static_cast<uint16_t>(kCardHeight)};
}

SPartColour CardRevealPixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    using namespace card_frame_pictures_cpp;
    using namespace card_get_parts;
    for (int32_t rarity = 0; rarity < card_frame_parts::kRarities; ++rarity) {
        if (part == kaFramePart[rarity]) {
            return CardBackPixel(kCfMetals[rarity], rarity, size, x, y);
        }
    }
    switch (part) {
    case kBackPart:
        return CardBackPixel(kCfSteel, -1, size, x, y);
    case kGlowPart:
        return CardGlowPixel(size, x, y);
    case kBondHeldPart:
    case kBondPart:
        return CardBondPixel(part == kBondHeldPart, size, x, y);
    case kShinePart:
        return CardShinePixel(size, x, y);
    default:
        return kCfClear;
    }
}

}  // namespace content_builder
