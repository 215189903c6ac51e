// Rings of glyphs outlined before, kept with the texels they were raised from: a glyph outlined
// again in the same colours into the same layers has its ring copied instead of raised again.
#pragma once

#include <cstddef>

#include "ui/framework/glyph_composite.h"

// A ring kept for the ring of offsets that bGatherGlyphAlphas and StampRingOfAlphas would raise in
// ring from these gathered texels of stamp: found for exactly these texels, draw, offsets and
// layers, or null.
struct SKeptRing;
const SKeptRing* pFindKeptRing(const CQuorSurface* ring, const CQuorSurface::SDrawParameter& stamp,
                               int32_t layerWidth, int32_t layerHeight, const SGlyphGather& gather,
                               const CNPOINT* offsets, size_t count);

// The layer pixels the kept ring's draw reaches (as bGatherGlyphAlphas gives them).
CREGION rcKeptRingDraw(const SKeptRing& kept);

// Writes the kept ring into ring (its pixels under the ring all 0): the pixels StampRingOfAlphas
// would write.
void PutKeptRing(CQuorSurface* ring, const SKeptRing& kept);

// The ring StampRingOfAlphas has just written into ring from the alphas that bGatherGlyphAlphas
// laid out of these texels of stamp: kept once the same glyph has been seen several times lately
// (a glyph drawn now and then takes no room), small glyphs only.
void KeepRing(CQuorSurface* ring, const CQuorSurface::SDrawParameter& stamp, int32_t layerWidth, int32_t layerHeight,
              const SGlyphGather& gather, const CNPOINT* offsets, size_t count, const SGlyphAlphas& alphas);

// Forgets every ring kept (the scratch layers made again).
void ForgetKeptRings();
