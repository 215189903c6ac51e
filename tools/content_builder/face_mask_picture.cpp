// The face mask (face_mask_picture.h): a black rounded square over the whole part, its last pixel
// fading out.
#include "content_builder/face_mask_picture.h"

#include <algorithm>

#include "content_builder/shape_distance.h"

namespace content_builder {

SPartColour FaceMaskPixel(const SIdCodedPartSize& size, int32_t x, int32_t y)
{
    const float round = static_cast<float>(std::min(size.uiWidth, size.uiHeight)) / 6.0f;
    const float d = shape::Plate(x, y, static_cast<float>(size.uiWidth), static_cast<float>(size.uiHeight), round);
    return SPartColour{0, 0, 0, shape::Coverage(d)};
}

}  // namespace content_builder
