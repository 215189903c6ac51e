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
// The texels of a scaled draw gathered in destination order, kept so that another draw of the same
// source rectangle onto the same destination rectangle need not gather them again. The caller
// keeps one only while the source's pixels cannot change (the glyph layers of one character).
struct SGlyphGather {
    static constexpr int32_t kMaxTexels = 72 * 72;
    bool bValid = false;
    const CQuorSurface* pSource = nullptr;
    CREGION rcFrom;
    CREGION rcTo;
    CREGION rcClipped;  // the destination pixels gathered
    uint32_t auiTexels[kMaxTexels];
};

// clearTarget: every target pixel under the draw is 0 (a scratch layer just cleared), which spares
// reading them; gather: texels gathered before (or to be kept) for a scaled draw, or null. The
// pixels written are the same.
bool bCompositeGlyphDraw(CQuorSurface* target, const CQuorSurface::SDrawParameter& param, bool clearTarget = false,
                         SGlyphGather* gather = nullptr);

// The draws of param's source rectangle, type 1 at the neutral colour (the texel unmodulated, the
// larger byte kept), at each offset from param's source position, in one pass: as
// bCompositeGlyphDraw of each with its destination at the source rectangle moved by the offset.
// False (nothing written) where that does not hold: another draw type or colour, the source the
// target itself or the source rectangle outside it, images not of format 9.
bool bStampMax(CQuorSurface* target, const CQuorSurface::SDrawParameter& param, const CNPOINT* offsets,
               size_t count);

// Two unscaled draws of type 3 at the neutral colour onto one target, the second over the first, in
// one pass: where both reach a pixel it is read once, blended by the first and then the second and
// written once. The pixels are those of bCompositeGlyphDraw of the first and then of the second.
// Draws that cannot be taken together (scaled, of another type or colour, from the target itself,
// images not of format 9) are composited one after the other. False when neither wrote anything.
bool bCompositeGlyphDrawPair(CQuorSurface* target, const CQuorSurface::SDrawParameter& first,
                             const CQuorSurface::SDrawParameter& second);
