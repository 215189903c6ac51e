// Painters of glyph cells: coverage bytes (0-255, rows top first) of one glyph at a cell size. The
// outline painter renders the characters with FreeType from a font file; the synthetic painter draws
// every glyph as a pattern of its index, so that tests can predict each pixel exactly.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "font_builder/font_glyph_set.h"

namespace font_builder {

class IGlyphPainter {
public:
    virtual ~IGlyphPainter() = default;
    // Fills coverage (width x height bytes, cleared first by the painter) with the glyph.
    virtual void Paint(const SGlyph& glyph, int32_t width, int32_t height, uint8_t* coverage) = 0;
};

// The synthetic pattern's coverage level (0-15) at (x, y) of glyph index: column x shows bit
// (x mod 16) of the index; a set bit is drawn at level 1 + (y mod 15), a clear bit is empty. Two
// glyphs of different indices differ in some column of every row of a cell at least 16 wide; the
// half-width cells, 12 wide, show the 12 bits every half-width index fits in.
constexpr uint8_t bySyntheticLevel(uint32_t index, int32_t x, int32_t y)
{
    return ((index >> (static_cast<uint32_t>(x) % 16u)) & 1u) != 0 ? static_cast<uint8_t>(1 + y % 15) : 0;
}

class CSyntheticPainter : public IGlyphPainter {
public:
    // Coverage = level x 17, so that the 4-bit files hold the level itself.
    void Paint(const SGlyph& glyph, int32_t width, int32_t height, uint8_t* coverage) override;
};

// The outline font the sample content is lettered with: the IPA Gothic of Debian's fonts-ipafont-gothic.
inline constexpr char kOutlineFontPath[] = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";

// The painter over the font file at path; null with a message in error when FreeType cannot open it.
// Cells no higher than fittedHeight rows get their stems fitted (FitStems), so that text drawn from
// them scaled down keeps every stroke; taller cells, and all with 0, are painted as rendered.
std::unique_ptr<IGlyphPainter> pMakeOutlinePainter(const std::string& path, std::string& error,
                                                   int32_t fittedHeight = 0);

// Draws one of the game's own user-defined designs into a cell (anti-aliased by 4 x 4 samples).
void PaintOwnDesign(EOwnDesign design, int32_t width, int32_t height, uint8_t* coverage);

}  // namespace font_builder
