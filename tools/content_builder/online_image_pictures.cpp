// The player's pictures of the online image sets, painted pixel by pixel.
#include "content_builder/online_image_pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include "content_builder/colour_mix.h"
#include "content_builder/player_parts.h"
#include "content_builder/shape_distance.h"
#include "font_builder/text_lettering.h"

namespace content_builder {
namespace online_image_pictures_cpp {

constexpr SIdCodedPartSize kCardSize{224, 312};
constexpr SIdCodedPartSize kTitleSize{168, 48};
constexpr SIdCodedPartSize kCardGetSize{154, 154};
constexpr SPartColour kClear{0, 0, 0, 0};
constexpr SPartColour kInk{18, 14, 10, 255};
constexpr SPartColour kGold{222, 184, 96, 255};

// Twelve hues the variants take in turn.
constexpr std::array<SPartColour, 12> kHues = {{{176, 52, 44, 255},
                                               {40, 96, 170, 255},
                                               {48, 132, 80, 255},
                                               {150, 92, 40, 255},
                                               {112, 60, 150, 255},
                                               {36, 128, 138, 255},
                                               {168, 132, 40, 255},
                                               {132, 44, 88, 255},
                                               {70, 80, 96, 255},
                                               {96, 120, 40, 255},
                                               {58, 64, 150, 255},
                                               {160, 76, 60, 255}}};

SPartColour Hue(int32_t variant) { return kHues[static_cast<size_t>(variant) % kHues.size()]; }

SPartColour Scaled(const SPartColour& c, int32_t percent)
{
    const auto channel = [percent](uint8_t v) { return static_cast<uint8_t>(std::clamp(v * percent / 100, 0, 255)); };
    return SPartColour{channel(c.r), channel(c.g), channel(c.b), c.a};
}

// The ground of a card: the hue from lighter at the top to darker at the bottom, with the variant's
// pattern (stripes, a lattice, dots or rings) faintly over it.
SPartColour BasePixel(int32_t variant, int32_t x, int32_t y)
{
    const SPartColour hue = Hue(variant);
    SPartColour c = BlendColour(Scaled(hue, 125), Scaled(hue, 45), y, kCardSize.uiHeight - 1);
    bool mark = false;
    switch ((variant / static_cast<int32_t>(kHues.size())) % 4) {
    case 0:
        mark = (x + y) % 18 < 3;
        break;
    case 1:
        mark = (x + y) % 24 < 2 || (x - y + 480) % 24 < 2;
        break;
    case 2: {
        const int32_t dx = x % 16 - 8;
        const int32_t dy = y % 16 - 8;
        mark = dx * dx + dy * dy <= 5;
        break;
    }
    default: {
        const int32_t dx = x - kCardSize.uiWidth / 2;
        const int32_t dy = y - kCardSize.uiHeight * 2 / 5;
        mark = static_cast<int32_t>(std::sqrt(static_cast<float>(dx * dx + dy * dy))) % 20 < 2;
        break;
    }
    }
    return mark ? Scaled(c, 118) : c;
}

// A crest shape (0 a disc, 1 a diamond, 2 a star, 3 a crescent) of radius r round the origin.
bool bInCrest(int32_t shape, float dx, float dy, float r)
{
    switch (shape) {
    case 0:
        return dx * dx + dy * dy <= r * r;
    case 1:
        return std::abs(dx) + std::abs(dy) <= r;
    case 2: {
        const float angle = std::atan2(dy, dx);
        const float reach = r * (0.55f + 0.45f * std::abs(std::cos(2.5f * angle)));
        return dx * dx + dy * dy <= reach * reach;
    }
    default: {
        const float ox = dx - r * 0.4f;
        return dx * dx + dy * dy <= r * r && ox * ox + dy * dy > r * r * 0.6f;
    }
    }
}

// A decoration: a crest in the card's free middle (between the name and the title) and brackets in
// its four corners, in the variant's hue with a light edge, see-through elsewhere.
SPartColour DecorationPixel(int32_t variant, int32_t x, int32_t y)
{
    const SPartColour hue = Hue(variant + 5);
    const int32_t shape = (variant / 3) % 4;
    const float dx = static_cast<float>(x) - 111.5f;
    const float dy = static_cast<float>(y) - 122.0f;
    constexpr float kCrest = 58.0f;
    if (bInCrest(shape, dx, dy, kCrest)) {
        const bool edge = !bInCrest(shape, dx, dy, kCrest - 4.0f);
        return edge ? WithAlpha(Scaled(hue, 160), 235) : WithAlpha(Scaled(hue, 90), 150);
    }
    // The corner brackets: two bars along each corner's edges, 40 long and 4 thick, 14 in from the rim.
    const int32_t cx = std::min(x, kCardSize.uiWidth - 1 - x);
    const int32_t cy = std::min(y, kCardSize.uiHeight - 1 - y);
    const bool bar = (cx >= 14 && cx < 54 && cy >= 14 && cy < 18) || (cy >= 14 && cy < 54 && cx >= 14 && cx < 18);
    if (bar) {
        return WithAlpha(Scaled(hue, 170), 230);
    }
    return kClear;
}

// The metal of a class: bronze, silver, gold (a class past the three takes gold).
SPartColour ClassMetal(int32_t variant)
{
    constexpr SPartColour kMetals[] = {{176, 112, 62, 255}, {196, 200, 210, 255}, {232, 192, 88, 255}};
    return kMetals[std::clamp(variant, 0, 2)];
}

// A frame: an 8-pixel rim in the class's metal, lit along its outer half, with dark lines either side
// and a stud in each corner; see-through inside.
SPartColour FramePixel(int32_t variant, int32_t x, int32_t y)
{
    const SPartColour metal = ClassMetal(variant);
    const int32_t edge = std::min({x, y, kCardSize.uiWidth - 1 - x, kCardSize.uiHeight - 1 - y});
    const int32_t cx = std::min(x, kCardSize.uiWidth - 1 - x) - 4;
    const int32_t cy = std::min(y, kCardSize.uiHeight - 1 - y) - 4;
    if (cx >= -4 && cy >= -4 && cx * cx + cy * cy <= 36) {
        return Scaled(metal, 130);
    }
    if (edge == 0 || edge == 8) {
        return kInk;
    }
    if (edge < 8) {
        return edge <= 3 ? Scaled(metal, 120) : Scaled(metal, 80);
    }
    return kClear;
}

// A plate: a rounded band under the name (24, 12 to 200, 44) and a panel under the figures (10, 246
// to 214, 302), each a dark fill in a rim of the variant's hue; see-through elsewhere.
SPartColour PlatePixel(int32_t variant, int32_t x, int32_t y)
{
    const SPartColour hue = Hue(variant * 5 + 2);
    constexpr std::array<std::array<int32_t, 4>, 2> kBoxes = {{{24, 12, 200, 44}, {10, 246, 214, 302}}};
    for (const std::array<int32_t, 4>& box : kBoxes) {
        const int32_t inside = shape::nInsideRounded(x, y, box[0], box[1], box[2], box[3], 8);
        if (inside >= 0) {
            if (inside == 0) {
                return kInk;
            }
            if (inside <= 2) {
                return Scaled(hue, 150);
            }
            return WithAlpha(BlendColour(Scaled(hue, 35), Scaled(hue, 20), y - box[1], box[3] - box[1]), 220);
        }
    }
    return kClear;
}

// The title ribbons' lettering, "Rank 1" to "Rank 30", cut out once for all the ribbons.
constexpr int32_t kTitles = 30;
constexpr int32_t kTitleLetterHeight = 22;
const std::vector<uint8_t>& TitleLettering(int32_t variant)
{
    static const std::vector<std::vector<uint8_t>> letterings = [] {
        std::vector<std::vector<uint8_t>> out;
        font_builder::IGlyphPainter* painter = pcPlayerLetterPainter();
        for (int32_t k = 0; k < kTitles; ++k) {
            std::vector<uint8_t>& coverage = out.emplace_back(size_t{kTitleSize.uiWidth} * kTitleSize.uiHeight, 0);
            char text[16];
            std::snprintf(text, sizeof(text), "Rank %d", k + 1);
            if (painter != nullptr) {
                font_builder::LetterLine(*painter, text, kTitleLetterHeight, kTitleSize.uiWidth, kTitleSize.uiHeight,
                                         coverage.data());
            }
        }
        return out;
    }();
    static const std::vector<uint8_t> none;
    return variant >= 0 && variant < kTitles ? letterings[static_cast<size_t>(variant)] : none;
}

// A title: a ribbon with swallow-tailed ends, its colour by the title's tier (six titles a tier), a
// gold line along its top and bottom, lettered with the rank in light letters.
SPartColour TitlePixel(int32_t variant, int32_t x, int32_t y)
{
    constexpr SPartColour kTiers[] = {
        {120, 84, 56, 255}, {110, 116, 130, 255}, {160, 124, 40, 255}, {40, 120, 96, 255}, {150, 36, 44, 255}};
    const SPartColour tier = kTiers[std::clamp(variant / 6, 0, 4)];
    const int32_t middle = kTitleSize.uiHeight / 2;
    const int32_t notch = 10 - std::abs(y - middle) * 10 / middle;
    const int32_t fromEnd = std::min(x, kTitleSize.uiWidth - 1 - x);
    if (y < 4 || y >= kTitleSize.uiHeight - 4 || fromEnd < notch) {
        return kClear;
    }
    if (y < 6 || y >= kTitleSize.uiHeight - 6) {
        return kGold;
    }
    const SPartColour ground = BlendColour(Scaled(tier, 115), Scaled(tier, 70), y, kTitleSize.uiHeight - 1);
    const std::vector<uint8_t>& letters = TitleLettering(variant);
    const size_t at = static_cast<size_t>(y) * kTitleSize.uiWidth + x;
    const int32_t cover = at < letters.size() ? letters[at] : 0;
    return MixColour(ground, SPartColour{252, 244, 222, 255}, cover, 255, EMixRounding::NEAREST);
}

// A card get button's picture: a pack of three fanned cards on a ground of the variant's hue, the
// front card bearing a gold crest of the variant's shape.
SPartColour CardGetPixel(int32_t variant, int32_t x, int32_t y)
{
    const SPartColour hue = Hue(variant * 7);
    SPartColour c = BlendColour(Scaled(hue, 70), Scaled(hue, 35), y, kCardGetSize.uiHeight - 1);
    // The cards from back to front: each a rounded rectangle, turned by shifting its rows.
    constexpr int32_t kCardOffsets[] = {-22, 0, 22};
    for (int32_t k = 0; k < 3; ++k) {
        const int32_t shift = (y - 77) * (k - 1) / 5;
        const int32_t left = 45 + kCardOffsets[k] + shift;
        const int32_t inside = shape::nInsideRounded(x, y, left, 28 - (k == 1 ? 6 : 0), left + 64, 122 - (k == 1 ? 6 : 0), 7);
        if (inside < 0) {
            continue;
        }
        if (inside <= 1) {
            c = kInk;
        } else if (inside <= 4) {
            c = k == 1 ? kGold : Scaled(kGold, 80);
        } else {
            c = k == 1 ? SPartColour{246, 238, 220, 255} : SPartColour{210, 200, 184, 255};
        }
    }
    const float dx = static_cast<float>(x) - 77.0f;
    const float dy = static_cast<float>(y) - 69.0f;
    if (bInCrest(variant % 4, dx, dy, 20.0f)) {
        c = bInCrest(variant % 4, dx, dy, 17.0f) ? Scaled(hue, 120) : kGold;
    }
    return c;
}

}  // namespace online_image_pictures_cpp

using namespace online_image_pictures_cpp;

SIdCodedPartSize OnlinePictureSize(EOnlinePicture kind)
{
    switch (kind) {
    case EOnlinePicture::TITLE:
        return kTitleSize;
    case EOnlinePicture::CARD_GET:
        return kCardGetSize;
    default:
        return kCardSize;
    }
}

SPartColour OnlinePicturePixel(EOnlinePicture kind, int32_t variant, int32_t x, int32_t y)
{
    switch (kind) {
    case EOnlinePicture::DECORATION:
        return DecorationPixel(variant, x, y);
    case EOnlinePicture::BASE:
        return BasePixel(variant, x, y);
    case EOnlinePicture::FRAME:
        return FramePixel(variant, x, y);
    case EOnlinePicture::PLATE:
        return PlatePixel(variant, x, y);
    case EOnlinePicture::TITLE:
        return TitlePixel(variant, x, y);
    case EOnlinePicture::CARD_GET:
        return CardGetPixel(variant, x, y);
    }
    return kClear;
}

}  // namespace content_builder
