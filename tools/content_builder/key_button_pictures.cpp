// The player's pictures of the controller's buttons: each shape a distance field (negative inside)
// drawn as an outline band round a dark body, the label's letters over it.
#include "content_builder/key_button_pictures.h"

#include <algorithm>
#include <cmath>

#include "content_builder/shape_distance.h"

namespace content_builder {

namespace key_button_pictures_cpp {

constexpr SPartColour kSeeThrough{0, 0, 0, 0};
constexpr SPartColour kRim{232, 232, 238, 255};
constexpr SPartColour kBody{44, 46, 56, 255};
constexpr SPartColour kInk{255, 255, 255, 255};
constexpr SPartColour kLit{236, 196, 96, 255};
// The outline's width, in pixels.
constexpr float kRimWidth = 1.5f;

// Below zero inside the disc, zero on its edge: with radius 15.5, a point 14 from the centre gives
// -1.5.
float fDisc(float px, float py, float cx, float cy, float radius) { return std::hypot(px - cx, py - cy) - radius; }

// A rectangle's distance with its corners rounded by radius.
float fRoundedBox(float px, float py, float left, float top, float right, float bottom, float radius)
{
    // The edges become a centre and half extents, the form the shared box field is given.
    return shape::Box(px, py, (left + right) / 2, (top + bottom) / 2, (right - left) / 2, (bottom - top) / 2, radius);
}

// Amount runs from 0 (all a) to 255 (all b). The result is opaque whatever a's alpha, so a
// see-through pixel must not be passed in.
SPartColour Mix(const SPartColour& a, const SPartColour& b, int32_t amount)
{
    auto channel = [amount](uint8_t from, uint8_t to) {
        // The difference is taken signed, so a channel can also fall. From 44 to 255 at amount
        // 128: 44 + 211 * 128 / 255 = 149.
        return static_cast<uint8_t>(from + (static_cast<int32_t>(to) - from) * amount / 255);
    };
    return SPartColour{channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), 255};
}

// A body with its outline: see-through outside, the rim along the edge, fill inside.
SPartColour Outlined(float distance, const SPartColour& fill)
{
    if (distance > 0.0f) {
        return kSeeThrough;
    }
    return distance > -kRimWidth ? kRim : fill;
}

}  // namespace key_button_pictures_cpp

bool isKeyShape(char letter)
{
    // These letters repeat the values of EKeyShape; a shape added there is refused until its
    // letter stands here too.
    constexpr char kShapes[] = {'f', 's', 'm', 't', 'k', 'c', 'v', 'h', 'u', 'd'};
    return std::find(std::begin(kShapes), std::end(kShapes), letter) != std::end(kShapes);
}

SKeyLetterArea KeyLetterArea(EKeyShape shape, const SIdCodedPartSize& size)
{
    const int32_t w = size.uiWidth;
    const int32_t h = size.uiHeight;
    switch (shape) {
    case EKeyShape::FACE:
        // Taking the rounded margin off twice keeps the area centred: a width of 32 gives a margin
        // of 5 and 22 for the letter.
        return {w / 6, h / 6, w - 2 * (w / 6), h - 2 * (h / 6)};
    case EKeyShape::SHOULDER:
        return {2, h / 5, w - 4, h - 2 * (h / 5)};
    case EKeyShape::SMALL:
        return {w / 4, h / 4, w - 2 * (w / 4), h - 2 * (h / 4)};
    case EKeyShape::STICK:
    case EKeyShape::STICK_PRESS:
        return {w / 4, h / 4, w - 2 * (w / 4), h - 2 * (h / 4)};
    default:
        return {0, 0, 0, 0};
    }
}

// The shape's colour is chosen first, then the label's ink is mixed over it; the cross keys return
// before the ink step.
SPartColour KeyButtonPixel(EKeyShape shape, const std::vector<uint8_t>& letters, const SIdCodedPartSize& size,
                           int32_t x, int32_t y)
{
    using namespace key_button_pictures_cpp;
    const float w = size.uiWidth;
    const float h = size.uiHeight;
    // Sampling at pixel centres keeps the picture symmetrical: in a width of 32, columns 15 and 16
    // both lie 0.5 from the middle.
    const float px = static_cast<float>(x) + 0.5f;
    const float py = static_cast<float>(y) + 0.5f;
    const float cx = w / 2;
    const float cy = h / 2;
    const float half = std::min(w, h) / 2;
    SPartColour colour = kSeeThrough;
    switch (shape) {
    case EKeyShape::FACE:
        colour = Outlined(fDisc(px, py, cx, cy, half - 0.5f), kBody);
        break;
    case EKeyShape::SHOULDER:
        colour = Outlined(fRoundedBox(px, py, 0.5f, h * 0.18f, w - 0.5f, h * 0.82f, h * 0.26f), kBody);
        break;
    case EKeyShape::SMALL:
        colour = Outlined(fDisc(px, py, cx, cy, half * 0.72f), kBody);
        break;
    case EKeyShape::STICK:
    case EKeyShape::STICK_PRESS: {
        // The ring, a gap, and the stick's top inside it.
        const float ring = fDisc(px, py, cx, cy, half - 0.5f);
        const float top = fDisc(px, py, cx, cy, half * 0.62f);
        if (ring > 0.0f) {
            return kSeeThrough;
        }
        // In a 32 x 32 part the ring's light band runs from 15.5 down to 13 from the centre, then
        // body to 10.92. From there to the top's edge at 9.92, Outlined gives the see-through gap.
        if (top > 1.0f) {
            colour = ring > -kRimWidth - 1.0f ? kRim : kBody;
        } else {
            colour = Outlined(top, shape == EKeyShape::STICK_PRESS ? kLit : kBody);
        }
        break;
    }
    default: {
        // The cross keys: two bars a third of the part wide; the arms the shape names lit.
        const float arm = half / 3;
        const float across = fRoundedBox(px, py, 0.5f, cy - arm, w - 0.5f, cy + arm, 1.5f);
        const float down = fRoundedBox(px, py, cx - arm, 0.5f, cx + arm, h - 0.5f, 1.5f);
        // The smaller distance joins the bars into one shape, so no rim is drawn across the middle
        // where one bar's edge lies deep inside the other.
        const float distance = std::min(across, down);
        // The middle square belongs to no arm and stays dark in every cross shape.
        const bool upArm = py < cy - arm;
        const bool downArm = py > cy + arm;
        const bool sideArm = std::fabs(px - cx) > arm;
        const bool lit = shape == EKeyShape::CROSS                ? upArm || downArm || sideArm
                         : shape == EKeyShape::CROSS_UP_DOWN      ? upArm || downArm
                         : shape == EKeyShape::CROSS_LEFT_RIGHT ? sideArm
                         : shape == EKeyShape::CROSS_UP         ? upArm
                                                                : downArm;
        // Light starts 2 pixels in, leaving half a pixel of dark body between it and the 1.5 pixel
        // rim.
        return Outlined(distance, lit && distance < -kRimWidth - 0.5f ? kLit : kBody);
    }
    }
    const size_t at = static_cast<size_t>(y) * size.uiWidth + x;
    // See-through pixels take no ink, since Mix would make them opaque; an empty label fails the
    // size test and gives none.
    const uint8_t ink = colour.a != 0 && at < letters.size() ? letters[at] : 0;
    // The pressed stick's top is light gold, so its letter is dark to stand out.
    const SPartColour inkColour = shape == EKeyShape::STICK_PRESS ? kBody : kInk;
    return ink == 0 ? colour : Mix(colour, inkColour, ink);
}

}  // namespace content_builder
