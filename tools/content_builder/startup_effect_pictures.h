// The start-up screens' effect pictures drawn for a person: the small drifting clouds of the main
// menu (effects 100-102), the glow that frames the focused room's label (103) and the flash of a room
// chosen (104). Each picture holds the effect's two keys side by side, its halves. And the title's
// flare: a soft light of eight rays that turns behind the logo.
#pragma once

#include <cstdint>

namespace content_builder {

// The log2 sides of a painted kind's picture; false for a kind this painter does not draw.
bool bStartupEffectPictureSize(int32_t kind, uint32_t* log2Width, uint32_t* log2Height);
// A pixel of the kind's picture (0xAARRGGBB), x across the whole picture (both keys).
uint32_t dwStartupEffectPixel(int32_t kind, uint32_t x, uint32_t y);

// The title flare's side (256 pixels, square) and a pixel of it (0xAARRGGBB): a warm white light,
// opaque at its middle and fading to nothing at its rim, with eight soft rays.
inline constexpr uint32_t kTitleFlareLog2Side = 8;
uint32_t dwTitleFlarePixel(uint32_t x, uint32_t y);

}  // namespace content_builder
