// Lettering a line of Shift-JIS text with a glyph painter: each character's glyph cell (a full-width
// cell as wide as it is high, a half-width cell half as wide) laid side by side, the line centred in
// its area. The fonts and the sample's lettered pictures draw their characters so through one painter.
#pragma once

#include <cstdint>
#include <string_view>

#include "font_builder/font_glyph_set.h"
#include "font_builder/glyph_painter.h"

namespace font_builder {

// The glyph of a Shift-JIS two-byte code or half-width byte; null for a code the fonts do not hold.
const SGlyph* pcFindGlyph(uint16_t code, bool halfWidth);

// The width of the line lettered in cells cellHeight high: a full-width character takes cellHeight,
// a half-width byte half of it. A lead byte without its second byte ends the line.
int32_t nLetteredWidth(std::string_view sjis, int32_t cellHeight);

// Fills coverage (width x height bytes, cleared first) with the line lettered in cells cellHeight
// high, centred in the area both ways; what lies outside the area is cut off, and a character the
// fonts do not hold leaves its cell blank.
void LetterLine(IGlyphPainter& painter, std::string_view sjis, int32_t cellHeight, int32_t width, int32_t height,
                uint8_t* coverage);

}  // namespace font_builder
