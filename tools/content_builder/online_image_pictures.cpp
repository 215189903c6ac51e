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

// The avatar kinds the decorations take in turn: an officer, an animal, an item, a mascot, another
// thing (a banner).
enum class EAvatar { OFFICER, ANIMAL, ITEM, MASCOT, OTHER };
constexpr int32_t kAvatarKinds = 5;

// The avatar's figure at dx, dy from the medallion's middle (radius r): its colour, or see-through
// where the figure is not.
SPartColour AvatarFigure(EAvatar kind, const SPartColour& hue, float dx, float dy, float r)
{
    namespace sh = shape;
    const float u = r / 58.0f;  // the figures are drawn for a medallion of radius 58
    const auto in = [](float d) { return d <= 0.0f; };
    constexpr SPartColour kSkin{236, 200, 164, 255};
    constexpr SPartColour kDark{34, 28, 26, 255};
    constexpr SPartColour kWhite{246, 242, 232, 255};
    switch (kind) {
    case EAvatar::OFFICER: {
        // Helmet horns, the helmet, the face under it, lacquered shoulders.
        const float horns = std::min(sh::Capsule(dx, dy, 0, -24 * u, -24 * u, -50 * u, 3.5f * u),
                                     sh::Capsule(dx, dy, 0, -24 * u, 24 * u, -50 * u, 3.5f * u));
        if (in(horns)) {
            return kGold;
        }
        if (in(sh::Ellipse(dx, dy, 0, -10 * u, 26 * u, 20 * u)) && dy < -6 * u) {
            return dy > -10 * u ? Scaled(kGold, 80) : SPartColour{70, 72, 86, 255};
        }
        if (in(sh::Ellipse(dx, dy, 0, 6 * u, 17 * u, 20 * u))) {
            const bool eye = in(sh::Ellipse(dx, dy, -7 * u, 4 * u, 2.5f * u, 2.5f * u)) ||
                             in(sh::Ellipse(dx, dy, 7 * u, 4 * u, 2.5f * u, 2.5f * u));
            const bool mouth = in(sh::Capsule(dx, dy, -5 * u, 16 * u, 5 * u, 16 * u, 1.0f * u));
            return eye || mouth ? kDark : kSkin;
        }
        if (in(sh::Ellipse(dx, dy, 0, 54 * u, 46 * u, 28 * u))) {
            const bool lace = static_cast<int32_t>(dy / u) % 8 < 2;
            return lace ? kGold : Scaled(SPartColour{176, 44, 36, 255}, 100);
        }
        return SPartColour{0, 0, 0, 0};
    }
    case EAvatar::ANIMAL: {
        // A tiger's head: pointed ears, striped orange fur, a white muzzle, a dark nose.
        const bool ear = in(sh::Ellipse(dx, dy, -24 * u, -24 * u, 10 * u, 13 * u)) ||
                         in(sh::Ellipse(dx, dy, 24 * u, -24 * u, 10 * u, 13 * u));
        const bool head = in(sh::Ellipse(dx, dy, 0, 4 * u, 34 * u, 30 * u));
        if (!ear && !head) {
            return SPartColour{0, 0, 0, 0};
        }
        if (in(sh::Ellipse(dx, dy, 0, 16 * u, 6 * u, 4 * u))) {
            return kDark;
        }
        if (in(sh::Ellipse(dx, dy, -12 * u, -2 * u, 4 * u, 4 * u)) || in(sh::Ellipse(dx, dy, 12 * u, -2 * u, 4 * u, 4 * u))) {
            return kDark;
        }
        if (in(sh::Ellipse(dx, dy, 0, 22 * u, 16 * u, 11 * u))) {
            return kWhite;
        }
        const bool stripe = in(sh::Capsule(dx, dy, 0, -24 * u, 0, -12 * u, 2.5f * u)) ||
                            in(sh::Capsule(dx, dy, -30 * u, 2 * u, -20 * u, 6 * u, 2.0f * u)) ||
                            in(sh::Capsule(dx, dy, 30 * u, 2 * u, 20 * u, 6 * u, 2.0f * u)) ||
                            in(sh::Capsule(dx, dy, -28 * u, 14 * u, -19 * u, 15 * u, 2.0f * u)) ||
                            in(sh::Capsule(dx, dy, 28 * u, 14 * u, 19 * u, 15 * u, 2.0f * u));
        return stripe ? kDark : SPartColour{226, 142, 48, 255};
    }
    case EAvatar::ITEM: {
        // A sword across the medallion: a steel blade, a gold guard, a wrapped grip and pommel.
        const float blade = sh::Capsule(dx, dy, -8 * u, 8 * u, 34 * u, -34 * u, 5 * u);
        if (in(sh::Capsule(dx, dy, -20 * u, -4 * u, 4 * u, 20 * u, 4 * u))) {
            return kGold;
        }
        if (in(sh::Capsule(dx, dy, -10 * u, 10 * u, -30 * u, 30 * u, 4 * u))) {
            return SPartColour{96, 40, 36, 255};
        }
        if (in(sh::Ellipse(dx, dy, -33 * u, 33 * u, 6 * u, 6 * u))) {
            return kGold;
        }
        if (in(blade)) {
            return dx - dy > 26 * u * 1.0f ? SPartColour{250, 252, 255, 255} : SPartColour{188, 196, 210, 255};
        }
        return SPartColour{0, 0, 0, 0};
    }
    case EAvatar::MASCOT: {
        // A round white creature: big eyes with a light in each, pink cheeks, a small smile.
        if (!in(sh::Ellipse(dx, dy, 0, 8 * u, 38 * u, 34 * u)) && !in(sh::Ellipse(dx, dy, 0, -22 * u, 8 * u, 8 * u))) {
            return SPartColour{0, 0, 0, 0};
        }
        for (const float ex : {-13.0f, 13.0f}) {
            if (in(sh::Ellipse(dx, dy, (ex + 2) * u, 0, 2.5f * u, 2.5f * u))) {
                return kWhite;
            }
            if (in(sh::Ellipse(dx, dy, ex * u, 2 * u, 6 * u, 8 * u))) {
                return kDark;
            }
            if (in(sh::Ellipse(dx, dy, ex * 1.7f * u, 16 * u, 7 * u, 4 * u))) {
                return SPartColour{244, 150, 160, 255};
            }
        }
        if (in(sh::Capsule(dx, dy, -6 * u, 18 * u, 0, 22 * u, 1.5f * u)) ||
            in(sh::Capsule(dx, dy, 0, 22 * u, 6 * u, 18 * u, 1.5f * u))) {
            return kDark;
        }
        return dy < -20 * u ? Scaled(hue, 150) : kWhite;
    }
    case EAvatar::OTHER: {
        // A war banner on its pole, a light disc on the cloth.
        if (in(sh::Capsule(dx, dy, -22 * u, -44 * u, -22 * u, 46 * u, 3 * u))) {
            return SPartColour{120, 84, 48, 255};
        }
        if (in(sh::Ellipse(dx, dy, -22 * u, -46 * u, 5 * u, 5 * u))) {
            return kGold;
        }
        if (dx > -20 * u && dx < 30 * u && dy > -40 * u && dy < 10 * u) {
            if (in(sh::Ellipse(dx, dy, 5 * u, -15 * u, 12 * u, 12 * u))) {
                return kWhite;
            }
            return Scaled(hue, dx > 22 * u ? 110 : 140);
        }
        return SPartColour{0, 0, 0, 0};
    }
    }
    return SPartColour{0, 0, 0, 0};
}

// A decoration, the player's avatar on the record card: a medallion in the card's free middle
// (between the name and the title) holding the avatar of the variant's kind (an officer, an animal,
// an item, a mascot, a banner in turn) on a ground of its hue in a gold ring, and brackets in the
// card's four corners, see-through elsewhere.
SPartColour DecorationPixel(int32_t variant, int32_t x, int32_t y)
{
    const SPartColour hue = Hue(variant + 5);
    const auto kind = static_cast<EAvatar>(variant % kAvatarKinds);
    const float dx = static_cast<float>(x) - 111.5f;
    const float dy = static_cast<float>(y) - 122.0f;
    constexpr float kMedallion = 58.0f;
    const float d = std::sqrt(dx * dx + dy * dy);
    if (d <= kMedallion) {
        if (d > kMedallion - 1.5f) {
            return kInk;
        }
        if (d > kMedallion - 5.0f) {
            return d > kMedallion - 3.0f ? kGold : Scaled(kGold, 70);
        }
        const SPartColour figure = AvatarFigure(kind, hue, dx, dy, kMedallion - 6.0f);
        if (figure.a != 0) {
            return figure;
        }
        return WithAlpha(BlendColour(Scaled(hue, 110), Scaled(hue, 50), static_cast<int32_t>(dy + kMedallion), 116), 235);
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
