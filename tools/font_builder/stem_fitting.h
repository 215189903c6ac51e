// Stem fitting of small glyph cells: a stroke one texel thick is thickened by one texel on its
// heavier side, where a texel of gap to the next stroke remains, so that the strokes keep their
// full coverage in a row or column of every sample when the cell is drawn scaled down.
#pragma once

#include <cstdint>

namespace font_builder {

// The least coverage of a stroke's core texels, and the most of a gap's.
inline constexpr uint8_t kStemCore = 0xC0;
inline constexpr uint8_t kStemGap = 0x60;
// The fewest core texels in a line that make a stroke.
inline constexpr int32_t kStemRun = 3;

// Thickens the one-texel strokes of a cell (width x height coverage bytes, rows top first): each run
// of at least kStemRun core texels along a row (a stroke across) or a column (an upright) with no
// core texel beside most of it gains the line on the side of its heavier neighbours (below or right
// when they weigh the same, the other side where that one leaves no gap), each of its texels copied
// where the texel beyond is gap and kept where it is not. The gaps kept are those between strokes of
// one direction (either direction's thickening counts as it grows); the two directions' are merged.
void FitStems(int32_t width, int32_t height, uint8_t* coverage);

}  // namespace font_builder
