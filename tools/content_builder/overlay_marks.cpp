// The pointer cursor's pictures, the middle map's start ring and the formation slot's lock, drawn from
// signed distances to simple shapes.
#include "content_builder/overlay_marks.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "content_builder/colour_mix.h"
#include "content_builder/shape_distance.h"

namespace content_builder {

namespace overlay_marks_cpp {

constexpr SPartColour kClear{0, 0, 0, 0};
constexpr SPartColour kOutline{28, 20, 12, 255};
constexpr SPartColour kWhite{255, 255, 255, 255};
constexpr SPartColour kGold{214, 176, 92, 255};
constexpr SPartColour kGoldLight{248, 226, 150, 255};
constexpr SPartColour kSteel{176, 180, 188, 255};
// The cursor types' tints (the normal cursor's, then the battle's other kinds'), and the still cursor's.
constexpr SPartColour kPointerTints[kPointerFrames] = {
    {250, 242, 220, 255}, {248, 214, 120, 255}, {236, 120, 100, 255},
    {130, 176, 240, 255}, {140, 214, 130, 255}, {206, 150, 226, 255},
};
// The outline's width and the pixel's distance measured from its middle.
constexpr float kOutlineWidth = 1.2f;

// The arrow's corners, its tip first, in the pixels of a 24 x 24 part with the hot spot at (6, 6).
constexpr float kArrow[][2] = {{6.0f, 6.0f}, {6.0f, 21.0f}, {10.0f, 17.5f}, {13.0f, 23.0f},
                               {16.0f, 21.5f}, {13.2f, 16.2f}, {18.5f, 16.2f}};

// The signed distance to the arrow (negative inside), its corners scaled from 24 x 24 to the part.
float ArrowDistance(float x, float y, float scale)
{
    constexpr size_t kCorners = std::size(kArrow);
    float nearest = 1e9f;
    bool inside = false;
    for (size_t i = 0, j = kCorners - 1; i < kCorners; j = i++) {
        const float ax = kArrow[j][0] * scale;
        const float ay = kArrow[j][1] * scale;
        const float bx = kArrow[i][0] * scale;
        const float by = kArrow[i][1] * scale;
        nearest = std::min(nearest, shape::Capsule(x, y, ax, ay, bx, by, 0.0f));
        if ((ay > y) != (by > y) && x < (bx - ax) * (y - ay) / (by - ay) + ax) {
            inside = !inside;
        }
    }
    return inside ? -nearest : nearest;
}

}  // namespace overlay_marks_cpp

SPartColour PointerPixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    using namespace overlay_marks_cpp;
    const int32_t cell = part - kPointerFirst;
    const bool still = part == kPointerLast;
    const int32_t type = still ? 0 : std::clamp(cell / kPointerFrames, 0, kPointerFrames - 1);
    const int32_t frame = still ? 0 : cell % kPointerFrames;
    const float scale = static_cast<float>(std::min(size.uiWidth, size.uiHeight)) / 24.0f;
    const float d = ArrowDistance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, scale);
    if (d > 0.0f) {
        return kClear;
    }
    if (d > -kOutlineWidth) {
        return kOutline;
    }
    // A pulse up to half way to white and back over the frames.
    const int32_t pulse = std::min(frame, kPointerFrames - frame);
    return BlendColour(kPointerTints[type], kWhite, pulse, kPointerFrames);
}

SPartColour StartRingPixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    using namespace overlay_marks_cpp;
    const int32_t frame = std::clamp(part - kStartRingFirst, 0, kStartRingLast - kStartRingFirst);
    const float cx = static_cast<float>(size.uiWidth) / 2.0f;
    const float cy = static_cast<float>(size.uiHeight) / 2.0f;
    const float outer = std::min(cx, cy) - 1.0f;
    const float radius = outer - 3.0f - 0.3f * static_cast<float>(kStartRingLast - kStartRingFirst - frame);
    const float d = std::fabs(shape::Ellipse(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, cx, cy,
                                             radius, radius));
    if (d < 1.4f) {
        return BlendColour(kGold, kGoldLight, frame, kStartRingLast - kStartRingFirst);
    }
    return d < 1.4f + kOutlineWidth ? kOutline : kClear;
}

SPartColour SlotLockPixel(const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    using namespace overlay_marks_cpp;
    // In the pixels of a 32 x 36 part, scaled to the part.
    const float sx = static_cast<float>(size.uiWidth) / static_cast<float>(kSlotLockSize.uiWidth);
    const float sy = static_cast<float>(size.uiHeight) / static_cast<float>(kSlotLockSize.uiHeight);
    const float px = (static_cast<float>(x) + 0.5f) / sx;
    const float py = (static_cast<float>(y) + 0.5f) / sy;
    const float body = shape::Box(px, py, 16.0f, 25.0f, 11.0f, 8.5f, 2.5f);
    const float hole = std::min(shape::Ellipse(px, py, 16.0f, 23.0f, 2.2f, 2.2f),
                                shape::Capsule(px, py, 16.0f, 23.5f, 16.0f, 28.0f, 1.1f));
    // The shackle: a half ring over the body and its two legs down into it.
    const float arc = py <= 13.0f ? std::fabs(shape::Ellipse(px, py, 16.0f, 13.0f, 7.0f, 7.0f)) - 1.6f
                                  : std::min(std::fabs(px - 9.0f), std::fabs(px - 23.0f)) - 1.6f;
    const float shackle = py > 17.5f ? 1e9f : arc;
    if (body < -kOutlineWidth) {
        if (hole < 0.0f) {
            return kOutline;
        }
        return BlendColour(kGoldLight, kGold, static_cast<int32_t>(py), 34);
    }
    if (body <= 0.0f) {
        return kOutline;
    }
    if (shackle < -kOutlineWidth) {
        return kSteel;
    }
    return shackle <= 0.0f ? kOutline : kClear;
}

}  // namespace content_builder
