// The five font files of the content, built from a glyph painter: the code list, the 24-dot
// full-width and half-width pages (G1T, one level of 32-bit RGBA: white with alpha = coverage) and
// the 64-dot raw 4-bit glyph files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content_builder/sample_content.h"
#include "font_builder/glyph_painter.h"

namespace font_builder {

inline constexpr char kCodeFileName[] = "Ux/font/f_table.vqx";
inline constexpr char kFullPagesName[] = "Ux/font/FontZen24.g1t";
inline constexpr char kHalfPagesName[] = "Ux/font/FontHan24.g1t";
inline constexpr char kFull64Name[] = "Ux/font/f_sjis64.vqx";
inline constexpr char kHalf64Name[] = "Ux/font/f_ascii64.vqx";

// Page geometry: 21 columns; 21 rows of 24 x 24 full-width cells in a 512 x 512 texture, 10 rows of
// 12 x 24 half-width cells in a 256 x 256 texture.
inline constexpr uint32_t kPageColumns = 21;
inline constexpr uint32_t kFullPageRows = 21;
inline constexpr uint32_t kHalfPageRows = 10;
inline constexpr uint32_t kFullPageLog2 = 9;
inline constexpr uint32_t kHalfPageLog2 = 8;
// The height of the pages' cells, the size the game's small text is drawn from (scaled down to its
// smaller cells).
inline constexpr int32_t kPageCellHeight = 24;

// The code file: a big-endian count, then the codes big-endian.
content_builder::Bytes BuildCodeFile(const std::vector<SGlyph>& glyphs);

// The glyphs' pages, cells row by row, as one G1T file; false when the writer refuses them.
bool bBuildGlyphPages(IGlyphPainter& painter, const std::vector<SGlyph>& glyphs, int32_t cellWidth,
                      uint32_t rows, uint32_t log2Side, content_builder::Bytes* file);

// The glyphs one after the other at cellWidth x 64, 4 bits a pixel (low nibble left), each
// coverage rounded to 16 levels.
content_builder::Bytes BuildRawGlyphs(IGlyphPainter& painter, const std::vector<SGlyph>& glyphs, int32_t cellWidth);

// The five files under their content names; false with a message in error on failure.
bool bBuildFontFiles(IGlyphPainter& painter, std::vector<content_builder::SContentFile>* files, std::string& error);

}  // namespace font_builder
