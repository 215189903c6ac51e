// Puts a surface draw of the text areas' glyphs and layers into the destination's pixels on the
// processor: the source rectangle scaled (nearest texel) to the destination rectangle, clipped to
// both images, each texel modulated by the draw's vertex colour (as the device's draws fold it)
// and blended by its draw type.
#pragma once

#include <cstdint>

#include "ui/framework/quor_surface.h"

// Blends param's source rectangle into target: draw type 0 (and the types without blending: 5,
// 11-15) writes the modulated texel, 1 keeps the larger of source and destination in every
// channel, 2 and 16 blend colour and alpha by the source alpha, 3 blends the colour and keeps the
// larger alpha. False (nothing written) for other types, images not of format 9 or no overlap.
// clearTarget: every target pixel under the draw is 0 (a scratch layer just cleared), which spares
// reading them; the pixels written are the same.
bool bCompositeGlyphDraw(CQuorSurface* target, const CQuorSurface::SDrawParameter& param, bool clearTarget = false);
