// Stem fitting of small glyph cells: a stroke one texel thick is thickened by one texel on its
// heavier side, where a texel of gap to the next stroke remains, so that the strokes keep their
// full coverage in a row or column of every sample when the cell is drawn scaled down.
#pragma once

#include <cstdint>

namespace font_builder {

// Thickens the one-texel strokes of a cell (width x height coverage bytes, rows top first): each run
// of at least three core texels (coverage 0xC0 and above) along a row (a stroke across) or a column
// (an upright) with no core texel beside most of it gains the line on the side of its heavier
// neighbours (below or right when they weigh the same, the other side where that one leaves no gap),
// each of its texels copied where the texel beyond is gap (coverage below 0x60) and kept where it is
// not. The rows and the columns are thickened apart, each keeping the gaps between its own strokes
// as they have grown so far, and then merged.
void FitStems(int32_t width, int32_t height, uint8_t* coverage);

}  // namespace font_builder
