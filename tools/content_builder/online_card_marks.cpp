// The online card scenes' marks in the player's set, painted pixel by pixel at the part's own size.
#include "content_builder/online_card_marks.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content_builder/colour_mix.h"
#include "content_builder/player_parts.h"
#include "content_builder/shape_distance.h"

namespace content_builder {
// Named, not anonymous: the builder's sources are compiled in batches.
namespace online_card_marks_cpp {

constexpr SPartColour kClear{0, 0, 0, 0};
constexpr SPartColour kInk{24, 18, 12, 255};
constexpr SPartColour kGold{214, 176, 92, 255};
constexpr SPartColour kGoldLight{250, 230, 156, 255};
constexpr SPartColour kGoldDark{140, 104, 44, 255};
constexpr int32_t kCardCorner = 10;

// A label's lettering over a box of the part (left, top, width, height), as high as the box allows,
// kept by part: coverage over the whole part.
const std::vector<uint8_t>& BoxLettering(int32_t part, const char* label, const SIdCodedPartSize& size, int32_t left,
                                         int32_t top, int32_t width, int32_t height)
{
    return KeptLettering(part, size, [&] {
        const SIdCodedPartSize box{static_cast<uint16_t>(width), static_cast<uint16_t>(height)};
        const std::vector<uint8_t> inner = InsetNameLettering(label, box, 0, 0, 2);
        std::vector<uint8_t> coverage(size_t{size.uiWidth} * size.uiHeight, 0);
        for (int32_t y = 0; y < height && !inner.empty(); ++y) {
            for (int32_t x = 0; x < width; ++x) {
                const int32_t px = left + x;
                const int32_t py = top + y;
                if (px >= 0 && py >= 0 && px < size.uiWidth && py < size.uiHeight) {
                    coverage[static_cast<size_t>(py) * size.uiWidth + px] = inner[static_cast<size_t>(y) * width + x];
                }
            }
        }
        return coverage;
    });
}

// The colour over ground of the lettering's outlined ink at x, y (the ground where there is none).
SPartColour Lettered(const std::vector<uint8_t>& coverage, const SIdCodedPartSize& size, int32_t x, int32_t y,
                     const SPartColour& ground)
{
    const SPartColour ink = OutlinedInkPixel(coverage, size, x, y);
    if (ink.a == 0) {
        return ground;
    }
    return ground.a == 0 ? ink : BlendColour(ground, WithAlpha(ink, 255), ink.a, 255);
}

// The depth of x, y inside the part's card shape (0 on its edge, -1 outside).
int32_t nCardDepth(const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    return shape::nInsideRounded(x, y, 0, 0, size.uiWidth, size.uiHeight, kCardCorner);
}

// A card's rim at depth (from -1 outside to rim, its last row): see-through outside, a dark outline,
// the gold lit along its outer half, darker on its inner rows.
SPartColour CardRim(int32_t depth, int32_t rim)
{
    if (depth < 0) {
        return kClear;
    }
    if (depth == 0) {
        return kInk;
    }
    return depth <= rim / 2 ? kGoldLight : depth < rim ? kGold : kGoldDark;
}

// The empty place: a dark see-through well, a dashed gold line 5 in from its edge along the card's
// shape, a plus in its middle and "Empty" under it.
SPartColour EmptyPlacePixel(const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const int32_t depth = nCardDepth(size, x, y);
    if (depth < 0) {
        return kClear;
    }
    const int32_t w = size.uiWidth;
    const int32_t h = size.uiHeight;
    SPartColour c = WithAlpha(BlendColour(SPartColour{34, 38, 56, 255}, SPartColour{18, 20, 30, 255}, y, h), 200);
    if (depth == 0) {
        c = WithAlpha(kInk, 220);
    } else if (depth >= 5 && depth <= 6) {
        // Dashes of 10 with gaps of 6, counted along the side the pixel lies nearest.
        const bool alongTop = std::min(y, h - 1 - y) <= std::min(x, w - 1 - x);
        if ((alongTop ? x : y) % 16 < 10) {
            c = WithAlpha(kGold, 230);
        }
    }
    // The plus, 44 across and 8 thick, above the middle.
    const float cx = static_cast<float>(w) / 2.0f;
    const float cy = static_cast<float>(h) * 0.42f;
    const float px = static_cast<float>(x) + 0.5f;
    const float py = static_cast<float>(y) + 0.5f;
    const float plus = std::min(shape::Box(px, py, cx, cy, 22.0f, 4.0f, 2.0f), shape::Box(px, py, cx, cy, 4.0f, 22.0f, 2.0f));
    if (plus <= 1.0f) {
        return plus <= 0.0f ? BlendColour(kGoldLight, kGold, y - static_cast<int32_t>(cy) + 22, 44) : kInk;
    }
    const int32_t top = static_cast<int32_t>(cy) + 34;
    return Lettered(BoxLettering(kEmptyCardPlacePart, "Empty", size, 12, top, w - 24, 26), size, x, y, c);
}

// The tray under the materials: a card-shaped dark well in a bevelled gold rim, a keyline inside it.
SPartColour MaterialTrayPixel(const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const int32_t depth = nCardDepth(size, x, y);
    if (depth <= 5) {
        return CardRim(depth, 5);
    }
    if (depth == 9) {
        return SPartColour{96, 80, 52, 255};
    }
    return BlendColour(SPartColour{44, 40, 52, 255}, SPartColour{20, 18, 26, 255}, y, size.uiHeight);
}

// The unknown card: a card's back, deep blue in a gold rim with a lattice, a light disc in its middle
// holding a question mark.
SPartColour UnknownCardPixel(const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const int32_t depth = shape::nInsideRounded(x, y, 0, 0, size.uiWidth, size.uiHeight, 6);
    if (depth < 0) {
        return kClear;
    }
    if (depth == 0) {
        return kInk;
    }
    if (depth <= 3) {
        return depth == 1 ? kGoldLight : kGold;
    }
    if (depth == 6) {
        return kGoldDark;
    }
    SPartColour c = BlendColour(SPartColour{46, 56, 110, 255}, SPartColour{22, 24, 58, 255}, y, size.uiHeight);
    if ((x + y) % 12 == 0 || (x - y + 1200) % 12 == 0) {
        c = ShadeColour(c, 18);
    }
    const float cx = static_cast<float>(size.uiWidth) / 2.0f;
    const float cy = static_cast<float>(size.uiHeight) / 2.0f;
    const float radius = static_cast<float>(size.uiWidth) * 0.34f;
    const float disc = shape::Ellipse(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, cx, cy, radius, radius);
    if (disc > 1.0f) {
        return c;
    }
    if (disc > -1.0f) {
        return kGold;
    }
    const SPartColour ground = BlendColour(SPartColour{236, 226, 196, 255}, SPartColour{196, 180, 140, 255}, y - static_cast<int32_t>(cy - radius),
                                           static_cast<int32_t>(2 * radius));
    const auto top = static_cast<int32_t>(cy - radius * 0.8f);
    const auto side = static_cast<int32_t>(radius * 1.6f);
    const std::vector<uint8_t>& mark =
        BoxLettering(kUnknownCardPart, "?", size, static_cast<int32_t>(cx) - side / 2, top, side, side);
    const size_t at = static_cast<size_t>(y) * size.uiWidth + x;
    const int32_t ink = at < mark.size() ? mark[at] : 0;
    return BlendColour(ground, SPartColour{40, 44, 96, 255}, ink, 255);
}

// A gold shape's pixel by its signed distance d: a dark outline a pixel wide round it, the gold lit
// toward light (0 to 100), a soft glow of glow pixels beyond it; see-through further out.
SPartColour GoldShape(float d, int32_t light, float glow)
{
    if (d <= -1.0f) {
        return BlendColour(kGoldDark, kGoldLight, light, 100);
    }
    if (d <= 0.5f) {
        return kInk;
    }
    if (d < glow) {
        return WithAlpha(SPartColour{255, 226, 140, 255}, static_cast<int32_t>(150.0f * (1.0f - d / glow)));
    }
    return kClear;
}

// A fusion sign: two chevrons one after the other pointing toward the middle of the scene (the left
// sign to the right, the right sign to the left), gold in a glow.
SPartColour FusionSignPixel(bool pointsRight, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const float w = static_cast<float>(size.uiWidth);
    const float h = static_cast<float>(size.uiHeight);
    float px = static_cast<float>(x) + 0.5f;
    if (!pointsRight) {
        px = w - px;
    }
    const float py = static_cast<float>(y) + 0.5f;
    const float cy = h / 2.0f;
    const float reach = h * 0.3f;
    float d = 1e9f;
    for (int32_t k = 0; k < 2; ++k) {
        const float back = w * (0.12f + 0.38f * static_cast<float>(k));
        const float tip = back + w * 0.34f;
        d = std::min({d, shape::Capsule(px, py, back, cy - reach, tip, cy, 5.0f),
                      shape::Capsule(px, py, tip, cy, back, cy + reach, 5.0f)});
    }
    return GoldShape(d, static_cast<int32_t>(100.0f - 100.0f * std::fabs(py - cy) / reach), 6.0f);
}

// The reinforcement sign: a broad gold arrow pointing left, from the material's panel to the base
// card's, over "Reinforce" in light letters.
SPartColour ReinforceSignPixel(const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const float w = static_cast<float>(size.uiWidth);
    const float px = static_cast<float>(x) + 0.5f;
    const float py = static_cast<float>(y) + 0.5f;
    const float cy = static_cast<float>(size.uiHeight) * 0.36f;
    const float tip = w * 0.08f;
    const float headBase = w * 0.4f;
    const float head = 40.0f;
    // The shaft, and the head as the distance to a triangle's sides (approximated by its slanted edges
    // and its base).
    const float shaft = shape::Box(px, py, (headBase + w * 0.92f) / 2.0f, cy, (w * 0.92f - headBase) / 2.0f, 13.0f, 3.0f);
    const float slope = head / (headBase - tip);
    const float norm = std::sqrt(1.0f + slope * slope);
    const float slant = (std::fabs(py - cy) - (px - tip) * slope) / norm;
    const float triangle = std::max(slant, px - headBase);
    const float d = std::min(shaft, std::max(triangle, tip - px));
    const SPartColour arrow = GoldShape(d, static_cast<int32_t>(100.0f - 100.0f * std::fabs(py - cy) / head), 6.0f);
    const int32_t top = static_cast<int32_t>(cy + head) + 8;
    return Lettered(BoxLettering(kReinforceSignPart, "Reinforce", size, 8, top, size.uiWidth - 16, size.uiHeight - top - 4),
                    size, x, y, arrow);
}

// The fusion result's frame: a card in a bevelled gold rim round a burst of light, rays from its
// middle and a five-pointed star in it.
SPartColour FusionResultFramePixel(const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const int32_t depth = nCardDepth(size, x, y);
    if (depth <= 6) {
        return CardRim(depth, 6);
    }
    const float cx = static_cast<float>(size.uiWidth) / 2.0f;
    const float cy = static_cast<float>(size.uiHeight) * 0.44f;
    const float dx = static_cast<float>(x) + 0.5f - cx;
    const float dy = static_cast<float>(y) + 0.5f - cy;
    const float r = std::sqrt(dx * dx + dy * dy);
    const float angle = std::atan2(dy, dx);
    const float outer = static_cast<float>(size.uiHeight) * 0.7f;
    SPartColour c = BlendColour(SPartColour{255, 246, 214, 255}, SPartColour{92, 44, 96, 255},
                                static_cast<int32_t>(std::min(r / outer, 1.0f) * 100.0f), 100);
    if (std::cos(angle * 12.0f) > 0.6f) {
        c = ShadeColour(c, 28);
    }
    const float star = static_cast<float>(size.uiWidth) * 0.26f * (0.5f + 0.5f * std::pow(std::fabs(std::cos(2.5f * (angle + 1.5708f))), 3.0f));
    if (r <= star) {
        return r >= star - 1.5f ? kGoldDark : BlendColour(SPartColour{255, 252, 236, 255}, kGoldLight, static_cast<int32_t>(r), static_cast<int32_t>(std::max(star, 1.0f)));
    }
    return c;
}

}  // namespace online_card_marks_cpp

using namespace online_card_marks_cpp;

bool bIsOnlineCardMark(int32_t part)
{
    return part == kEmptyCardPlacePart || part == kMaterialTrayPart || part == kUnknownCardPart ||
           part == kFusionSignLeftPart || part == kFusionSignRightPart || part == kReinforceSignPart ||
           part == kFusionResultFramePart;
}

SPartColour OnlineCardMarkPixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    if (x < 0 || y < 0 || x >= size.uiWidth || y >= size.uiHeight) {
        return kClear;
    }
    switch (part) {
    case kEmptyCardPlacePart:
        return EmptyPlacePixel(size, x, y);
    case kMaterialTrayPart:
        return MaterialTrayPixel(size, x, y);
    case kUnknownCardPart:
        return UnknownCardPixel(size, x, y);
    case kFusionSignLeftPart:
    case kFusionSignRightPart:
        return FusionSignPixel(part == kFusionSignLeftPart, size, x, y);
    case kReinforceSignPart:
        return ReinforceSignPixel(size, x, y);
    case kFusionResultFramePart:
        return FusionResultFramePixel(size, x, y);
    default:
        return kClear;
    }
}

}  // namespace content_builder
