// Whether a plate drawn over a region of a full-size frame closes at both ends: the tests that a row's
// caption or value plate keeps its rims inside its view instead of running past its right side.
#pragma once

#include <algorithm>
#include <cstdint>

#include "core/lowlib/geometry.h"
#include "platform/gx2/gl/picture_golden.h"

namespace plate_ends {

// Whether one end of the plate is closed: at the region's middle row, the end's outer four columns
// (from x, stepping by step inward) hold a rim pixel far lighter than the plate's fill at x inside,
// where no letter stands.
inline bool bClosedAt(const plat::SGx2Frame& frame, const CREGION& region, int32_t end, int32_t inside, int32_t step)
{
    const auto light = [&frame](int32_t x, int32_t y) {
        const uint8_t* p = picture_golden::pcPixel(frame, static_cast<uint32_t>(x), static_cast<uint32_t>(y));
        return p[0] + p[1] + p[2];
    };
    const int32_t middle = region.y + region.height / 2;
    int32_t rim = 0;
    for (int32_t k = 0; k < 4; ++k) {
        rim = std::max(rim, light(end + k * step, middle));
    }
    return rim >= light(inside, middle) + 150;
}

// The plate's right end closed inside the region (its value's well ends there).
inline bool bClosedAtRightEnd(const plat::SGx2Frame& frame, const CREGION& region)
{
    return bClosedAt(frame, region, region.x + region.width - 1, region.x + region.width - 13, -1);
}

// Both ends closed: the left end's rim at the region's left side, the right end's at its right side.
inline bool bClosedAtBothEnds(const plat::SGx2Frame& frame, const CREGION& region)
{
    return bClosedAt(frame, region, region.x, region.x + 12, 1) && bClosedAtRightEnd(frame, region);
}

}  // namespace plate_ends
