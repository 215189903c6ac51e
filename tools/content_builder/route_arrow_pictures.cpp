// The route arrows' pictures: an arrow of shaft and head along the step's way in each key.
#include "content_builder/route_arrow_pictures.h"

#include <cmath>

#include "battle/field/btl_route_pictures.h"

namespace content_builder {

namespace {

constexpr uint32_t kLog2Key = 4;  // a key of 16 x 16 pixels
constexpr float kKey = 16.0f;
constexpr uint32_t kSafe = 0xF0E0A0u;
constexpr uint32_t kDanger = 0xE83828u;
constexpr uint32_t kRim = 0x201810u;

// Whether the point (along, across) of the arrow's own frame lies on the arrow grown by grow pixels:
// a head from 0 to 5 along, narrowing to its tip, and a shaft from -5 to 0, 1.2 pixels each side; a
// route square is about ten pixels on the nearest zoom, so the arrows of a route join into a line.
bool bOnArrow(float along, float across, float grow)
{
    const float side = std::fabs(across);
    const bool head = along >= 0.0f - grow && along <= 5.0f + grow && side <= (5.0f - along) * 0.9f + grow;
    const bool shaft = along >= -5.0f - grow && along <= 0.0f && side <= 1.2f + grow;
    return head || shaft;
}

uint32_t dwDimmed(uint32_t rgb)
{
    const auto channel = [&](int32_t shift) { return ((rgb >> shift & 0xFFu) * 3u / 4u) << shift; };
    return channel(16) | channel(8) | channel(0);
}

}  // namespace

bool bRouteArrowPictureSize(int32_t kind, uint32_t* log2Width, uint32_t* log2Height)
{
    if (btl_route_pictures::pcPictureOfKind(kind) == nullptr) {
        return false;
    }
    *log2Width = kLog2Key + 1;
    *log2Height = kLog2Key;
    return true;
}

uint32_t dwRouteArrowPixel(int32_t kind, uint32_t x, uint32_t y)
{
    bool danger = false;
    const btl_route_pictures::SPicture* picture = btl_route_pictures::pcPictureOfKind(kind, &danger);
    if (picture == nullptr) {
        return 0;
    }
    // The arrow points from this square to the next: against the step.
    const float length = std::sqrt(static_cast<float>(picture->nDx * picture->nDx + picture->nDy * picture->nDy));
    const float wayX = static_cast<float>(-picture->nDx) / length;
    const float wayY = static_cast<float>(-picture->nDy) / length;
    const bool dim = x >= (1u << kLog2Key);
    const float px = static_cast<float>(x % (1u << kLog2Key)) + 0.5f - kKey / 2.0f;
    const float py = static_cast<float>(y) + 0.5f - kKey / 2.0f;
    const float along = px * wayX + py * wayY;
    const float across = px * -wayY + py * wayX;
    const uint32_t fill = danger ? kDanger : kSafe;
    if (bOnArrow(along, across, 0.0f)) {
        return 0xFF000000u | (dim ? dwDimmed(fill) : fill);
    }
    if (bOnArrow(along, across, 1.0f)) {
        return 0xFF000000u | kRim;
    }
    return 0;
}

}  // namespace content_builder
