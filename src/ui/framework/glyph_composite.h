// Puts a surface draw of the text areas' glyphs and layers into the destination's pixels on the
// processor: the source rectangle scaled to the destination rectangle (each pixel filtered between
// the four nearest texels, as the device samples with its default linear filter), clipped to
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

// The alphas of a glyph's gathered texels for the ring of bStampMax, with the texel a draw of them
// gives by alpha.
struct SGlyphAlphas {
    static constexpr int32_t kMaxSide = 72;
    static constexpr int32_t kPitch = 96;  // the side, four zero alphas and a group's slack
    CREGION rcClipped;                  // the layer pixels the draw reaches
    const uint32_t* puiDrawn = nullptr;  // the drawn texel of each alpha
    uint8_t abyAlphas[(kMaxSide + 4) * kPitch];  // two zero alphas on every side
};

// Whether the ring that bStampMax of offsets (the eight neighbours of the square from (0, 0) to
// (2, 2)) would raise in ring, all 0, from a layer into which stamp (type 3, its pixels all 0 before,
// layerWidth x layerHeight) had drawn, can be had from the texels gathered for that draw, without
// the layer: where every texel that shows has one colour, the drawn texel grows with its alpha
// alone in every byte, and the larger of drawn texels is the drawn texel of the largest alpha. The
// alphas laid out in out when it can; false when it cannot (another draw, scaled only in part, more
// than one colour, other offsets or images).
bool bGatherGlyphAlphas(const CQuorSurface* ring, const CQuorSurface::SDrawParameter& stamp, int32_t layerWidth,
                        int32_t layerHeight, const SGlyphGather& gather, const CNPOINT* offsets, size_t count,
                        SGlyphAlphas* out);

// Writes into ring (its pixels under the ring all 0) the ring of the alphas bGatherGlyphAlphas laid
// out: the pixels bStampMax would raise from the layer the draw had written.
void StampRingOfAlphas(CQuorSurface* ring, const SGlyphAlphas& alphas);
