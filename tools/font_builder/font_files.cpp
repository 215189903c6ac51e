// Building the font files from painted glyph cells.
#include "font_builder/font_files.h"

#include "content_builder/g1t_writer.h"
#include "content_builder/link_file_writer.h"

namespace font_builder {

using content_builder::Bytes;

// Paints glyph lists into the files the game draws text from. bBuildFontFiles runs the lists
// through two layouts: texture pages with cells in a grid, and raw files with glyphs back to back.
// Both place a glyph by its index in the list, and the code file keeps the full-width list's
// order, so position ties a code to its picture.
Bytes BuildCodeFile(const std::vector<SGlyph>& glyphs)
{
    Bytes out;
    content_builder::AppendBe32(out, static_cast<uint32_t>(glyphs.size()));
    for (const SGlyph& g : glyphs) {
        out.push_back(static_cast<uint8_t>(g.wCode >> 8));
        out.push_back(static_cast<uint8_t>(g.wCode));
    }
    return out;
}

bool bBuildGlyphPages(IGlyphPainter& painter, const std::vector<SGlyph>& glyphs, int32_t cellWidth,
                      uint32_t rows, uint32_t log2Side, Bytes* file)
{
    constexpr int32_t kCellHeight = kPageCellHeight;
    const uint32_t perPage = kPageColumns * rows;
    const uint32_t side = 1u << log2Side;
    // Rounds up: with 441 cells to a page, 442 glyphs need 2 pages. An empty list still gets one
    // blank texture.
    const size_t pages = (glyphs.size() + perPage - 1) / perPage;
    std::vector<content_builder::SG1TTexture> textures(pages == 0 ? 1 : pages);
    // Reused for all glyphs and not cleared in between, so Paint has to set every pixel of the
    // cell.
    std::vector<uint8_t> cell(static_cast<size_t>(cellWidth) * kCellHeight);
    for (content_builder::SG1TTexture& t : textures) {
        t.uiLog2Width = log2Side;
        t.uiLog2Height = log2Side;
        t.levels.assign(1, Bytes(static_cast<size_t>(side) * side * 4, 0));
    }
    for (size_t i = 0; i < glyphs.size(); ++i) {
        painter.Paint(glyphs[i], cellWidth, kCellHeight, cell.data());
        Bytes& pixels = textures[i / perPage].levels[0];
        // For 441 cells of width 24, glyph 463 is cell 22 of the second page: column 1, row 1, at
        // pixel 24, 24.
        const uint32_t j = static_cast<uint32_t>(i % perPage);
        const uint32_t left = (j % kPageColumns) * static_cast<uint32_t>(cellWidth);
        const uint32_t top = (j / kPageColumns) * kCellHeight;
        for (int32_t y = 0; y < kCellHeight; ++y) {
            for (int32_t x = 0; x < cellWidth; ++x) {
                const uint8_t alpha = cell[static_cast<size_t>(y) * cellWidth + x];
                uint8_t* p = &pixels[((top + y) * side + left + x) * 4];
                // Bytes R, G, B, A: white, coverage in alpha (a blank pixel stays all 0).
                if (alpha != 0) {
                    p[0] = p[1] = p[2] = 0xFF;
                    p[3] = alpha;
                }
            }
        }
    }
    return content_builder::bBuildG1T(textures, file);
}

Bytes BuildRawGlyphs(IGlyphPainter& painter, const std::vector<SGlyph>& glyphs, int32_t cellWidth)
{
    constexpr int32_t kCellHeight = 64;
    // Two pixels share a byte and an odd width is rounded up, so a 64-wide glyph takes 32 bytes a
    // row and 2048 in all.
    const int32_t rowBytes = (cellWidth + 1) / 2;
    std::vector<uint8_t> cell(static_cast<size_t>(cellWidth) * kCellHeight);
    Bytes out(glyphs.size() * static_cast<size_t>(rowBytes) * kCellHeight, 0);
    for (size_t i = 0; i < glyphs.size(); ++i) {
        painter.Paint(glyphs[i], cellWidth, kCellHeight, cell.data());
        uint8_t* glyph = &out[i * static_cast<size_t>(rowBytes) * kCellHeight];
        for (int32_t y = 0; y < kCellHeight; ++y) {
            for (int32_t x = 0; x < cellWidth; ++x) {
                // Adding 127 rounds to the nearest of the levels 0 to 15: coverage 8 gives 0, 9
                // gives 1, 128 gives 8 and 255 gives 15.
                const uint32_t level = (cell[static_cast<size_t>(y) * cellWidth + x] * 15u + 127u) / 255u;
                // Merging with OR relies on out starting as zeros. Pixel 5 goes to the high nibble
                // of byte 2.
                glyph[y * rowBytes + x / 2] |= static_cast<uint8_t>(x % 2 == 0 ? level : level << 4);
            }
        }
    }
    return out;
}

bool bBuildFontFiles(IGlyphPainter& painter, std::vector<content_builder::SContentFile>* files, std::string& error)
{
    const std::vector<SGlyph>& full = FullWidthGlyphs();
    const std::vector<SGlyph>& half = HalfWidthGlyphs();
    Bytes fullPages;
    Bytes halfPages;
    // The pages come first, as only they can be refused; on failure files is left as it was.
    if (!bBuildGlyphPages(painter, full, 24, kFullPageRows, kFullPageLog2, &fullPages) ||
        !bBuildGlyphPages(painter, half, 12, kHalfPageRows, kHalfPageLog2, &halfPages)) {
        error = "the texture writer refused a glyph page";
        return false;
    }
    files->push_back({kCodeFileName, BuildCodeFile(full)});
    files->push_back({kFullPagesName, std::move(fullPages)});
    files->push_back({kHalfPagesName, std::move(halfPages)});
    files->push_back({kFull64Name, BuildRawGlyphs(painter, full, 64)});
    files->push_back({kHalf64Name, BuildRawGlyphs(painter, half, 32)});
    return true;
}

}  // namespace font_builder
