// Counting the light pixels of a box of a presented frame: the program tests' check that a plate or a
// column holds letters (light ink on a darker face), or that a gap between columns holds none.
#pragma once

#include <algorithm>
#include <cstdint>

#include "core/lowlib/geometry.h"
#include "platform/gx2/gx2_frame_capture.h"

namespace light_pixels {

// What makes a pixel light: each of red, green and blue above the floor (white letters), or the
// brightest of the three at least the floor (letters in a light colour).
enum class ELightTest {
    EVERY_CHANNEL_ABOVE,
    BRIGHTEST_REACHES,
};

struct SLightInk {
    ELightTest eTest = ELightTest::EVERY_CHANNEL_ABOVE;
    uint8_t byFloor = 150;
};

inline bool bLight(const uint8_t* rgba, const SLightInk& ink)
{
    return ink.eTest == ELightTest::EVERY_CHANNEL_ABOVE
               ? rgba[0] > ink.byFloor && rgba[1] > ink.byFloor && rgba[2] > ink.byFloor
               : std::max({rgba[0], rgba[1], rgba[2]}) >= ink.byFloor;
}

// How many pixels of the box pass a test of their RGBA bytes (pass(const uint8_t*)); what of the box
// lies beyond the frame counts none.
template <class F>
uint32_t uiPixelsPassingIn(const plat::SGx2Frame& frame, const CREGION& box, F&& pass)
{
    const int64_t left = std::max<int64_t>(box.x, 0);
    const int64_t top = std::max<int64_t>(box.y, 0);
    const int64_t right = std::min<int64_t>(int64_t{box.x} + box.width, frame.uiWidth);
    const int64_t bottom = std::min<int64_t>(int64_t{box.y} + box.height, frame.uiHeight);
    uint32_t count = 0;
    for (int64_t y = top; y < bottom; ++y) {
        for (int64_t x = left; x < right; ++x) {
            count += pass(&frame.Pixels[(static_cast<size_t>(y) * frame.uiWidth + static_cast<size_t>(x)) * 4]) ? 1u : 0u;
        }
    }
    return count;
}

// The light pixels of the box; what of the box lies beyond the frame counts none.
inline uint32_t uiLightPixelsIn(const plat::SGx2Frame& frame, const CREGION& box, const SLightInk& ink = {})
{
    return uiPixelsPassingIn(frame, box, [&ink](const uint8_t* rgba) { return bLight(rgba, ink); });
}

// The pixels of the box that are light in one frame and not in the other (frames of one size): the
// letters compared, not a see-through ground behind them.
inline uint32_t uiDifferingLightPixelsIn(const plat::SGx2Frame& a, const plat::SGx2Frame& b, const CREGION& box,
                                         const SLightInk& ink = {})
{
    if (a.uiWidth != b.uiWidth || a.uiHeight != b.uiHeight) {
        return static_cast<uint32_t>(box.width) * static_cast<uint32_t>(box.height);
    }
    return uiPixelsPassingIn(a, box, [&](const uint8_t* rgba) {
        const size_t at = static_cast<size_t>(rgba - a.Pixels.data());
        return bLight(rgba, ink) != bLight(&b.Pixels[at], ink);
    });
}

}  // namespace light_pixels
