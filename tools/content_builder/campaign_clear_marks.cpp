// The player's pictures of the campaign's marks round its officers: the all-missions mark, the
// all-clear badge and the field preview's face frame.
#include "content_builder/campaign_clear_marks.h"

#include <algorithm>
#include <cmath>

#include "content_builder/colour_mix.h"
#include "content_builder/mission_marks.h"
#include "content_builder/shape_distance.h"

namespace content_builder {

namespace campaign_clear_marks {

// The mission badges' palette: the all-missions mark is their seal in another shape.
using namespace mission_palette;
constexpr SPartColour kWellTop{30, 34, 46, 255};
constexpr SPartColour kWellBottom{52, 58, 74, 255};

// The all-missions mark: a seal rounded at its ends (a capsule across the part), a pixel of dark
// outline, three of gold rim, the red inside with a tick as the mission badges draw it.
SPartColour AllMissionsPixel(const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const float w = static_cast<float>(size.uiWidth);
    const float h = static_cast<float>(size.uiHeight);
    const float px = static_cast<float>(x) + 0.5f;
    const float py = static_cast<float>(y) + 0.5f;
    const float d = shape::Box(px, py, w / 2.0f, h / 2.0f, w / 2.0f - 0.5f, h / 2.0f - 0.5f, h / 2.0f - 0.5f);
    if (d > 0.0f) {
        return kClear;
    }
    if (d > -1.0f) {
        return kDark;
    }
    if (d > -3.0f) {
        return py < h / 2.0f ? kGoldLight : kGold;
    }
    // The tick across the seal's middle, in units of its half height.
    const float r = h / 2.0f;
    const float u = (px - w / 2.0f) / r;
    const float v = (py - h / 2.0f) / r;
    const float ink = std::min(shape::Capsule(u, v, -0.62f, -0.02f, -0.18f, 0.42f, 0.0f),
                               shape::Capsule(u, v, -0.18f, 0.42f, 0.66f, -0.44f, 0.0f));
    if (ink < 0.16f) {
        return kWhite;
    }
    if (ink < 0.24f) {
        return kSealDeep;
    }
    return BlendColour(kSealRed, kSealDeep, y, std::max<int32_t>(size.uiHeight - 1, 1));
}

// The all-clear badge: a rounded plaque, a dark outline, a gold rim lit along its top, a dark line, a
// thin inner gold line, then the red field with the label lettered light over it.
SPartColour AllClearPixel(const SIdCodedPartSize& size, int32_t x, int32_t y, uint8_t letter)
{
    const int32_t depth = shape::nInsideRounded(x, y, 0, 0, size.uiWidth, size.uiHeight, 5);
    if (depth < 0) {
        return kClear;
    }
    if (depth == 0 || depth == 3) {
        return kDark;
    }
    if (depth <= 2) {
        return depth == 1 && y < size.uiHeight / 2 ? kGoldLight : kGold;
    }
    if (depth == 4) {
        return BlendColour(kGold, kSealDeep, 1, 2);
    }
    const SPartColour field = BlendColour(kSealRed, kSealDeep, y, std::max<int32_t>(size.uiHeight - 1, 1));
    return BlendColour(field, kWhite, letter, 255);
}

// The face frame: outline, light gold, gold, dark inner line, then the well the face covers.
SPartColour FaceFramePixel(const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const int32_t edge = std::min({x, y, size.uiWidth - 1 - x, size.uiHeight - 1 - y});
    if (edge == 0 || edge == kCampaignFaceFrameInset - 1) {
        return kDark;
    }
    if (edge < kCampaignFaceFrameInset - 1) {
        const bool lit = edge == 1 && (x == 1 || y == 1);
        return lit ? kGoldLight : kGold;
    }
    return BlendColour(kWellTop, kWellBottom, y, std::max<int32_t>(size.uiHeight - 1, 1));
}

}  // namespace campaign_clear_marks

SPartColour CampaignClearMarkPixel(int32_t part, const SIdCodedPartSize& size, int32_t x, int32_t y, uint8_t letter)
{
    using namespace campaign_clear_marks;
    switch (part) {
    case kCampaignAllMissionsMark:
        return AllMissionsPixel(size, x, y);
    case kCampaignAllClearBadge:
        return AllClearPixel(size, x, y, letter);
    case kCampaignFaceFrame:
        return FaceFramePixel(size, x, y);
    default:
        return kClear;
    }
}

}  // namespace content_builder
