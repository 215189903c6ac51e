// The player's rarity frames of the online cards (card_frame_pictures.h).
#include "content_builder/card_frame_pictures.h"

#include <algorithm>
#include <cstdlib>

#include "content_builder/colour_mix.h"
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

}  // namespace content_builder
