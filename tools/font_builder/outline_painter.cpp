// The outline painter: glyphs rendered by FreeType from a font file, placed on a common baseline
// and centred in their cell by their advance. A composed voiced kana draws its base narrowed to the
// left of the cell and its mark narrowed to the right, so that both fit one half-width cell. Cells
// no higher than the painter's fitted height have their stems fitted.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstring>

#include "font_builder/glyph_painter.h"
#include "font_builder/stem_fitting.h"

namespace font_builder {

namespace outline_painter {

class COutlinePainter : public IGlyphPainter {
public:
    explicit COutlinePainter(int32_t fittedHeight) : m_nFittedHeight(fittedHeight) {}
    ~COutlinePainter() override
    {
        if (m_Face != nullptr) {
            FT_Done_Face(m_Face);
        }
        if (m_Library != nullptr) {
            FT_Done_FreeType(m_Library);
        }
    }
    COutlinePainter(const COutlinePainter&) = delete;
    COutlinePainter& operator=(const COutlinePainter&) = delete;

    bool bOpen(const std::string& path, std::string& error)
    {
        if (FT_Init_FreeType(&m_Library) != 0) {
            error = "FreeType does not start";
            return false;
        }
        if (FT_New_Face(m_Library, path.c_str(), 0, &m_Face) != 0) {
            error = "cannot open the font " + path;
            return false;
        }
        return true;
    }

    void Paint(const SGlyph& glyph, int32_t width, int32_t height, uint8_t* coverage) override
    {
        std::memset(coverage, 0, static_cast<size_t>(width) * static_cast<size_t>(height));
        if (glyph.eDesign != EOwnDesign::NONE) {
            PaintOwnDesign(glyph.eDesign, width, height, coverage);
            return;
        }
        if (glyph.cBase == 0 || FT_Set_Pixel_Sizes(m_Face, 0, static_cast<FT_UInt>(height)) != 0) {
            return;
        }
        // The baseline divides the cell as the font's ascender and descender divide its em.
        const double ascender = m_Face->ascender;
        const double descender = -static_cast<double>(m_Face->descender);
        const int32_t baseline =
            ascender + descender > 0 ? static_cast<int32_t>(std::lround(height * ascender / (ascender + descender)))
                                     : height * 7 / 8;
        if (glyph.cMark == 0) {
            Draw(glyph.cBase, 1.0, -1.0, baseline, width, height, coverage);
        } else {
            Draw(glyph.cBase, 0.7, 0.0, baseline, width, height, coverage);
            Draw(glyph.cMark, 0.7, width * 0.45, baseline, width, height, coverage);
        }
        if (height <= m_nFittedHeight) {
            FitStems(width, height, coverage);
        }
    }

private:
    // Renders c scaled horizontally by xScale with its pen at penX (negative: centred by advance),
    // keeping the larger coverage where glyphs meet.
    void Draw(char32_t c, double xScale, double penX, int32_t baseline, int32_t width, int32_t height,
              uint8_t* coverage)
    {
        FT_Matrix matrix;
        matrix.xx = static_cast<FT_Fixed>(std::lround(xScale * 65536.0));
        matrix.xy = 0;
        matrix.yx = 0;
        matrix.yy = 0x10000;
        FT_Set_Transform(m_Face, &matrix, nullptr);
        const FT_UInt index = FT_Get_Char_Index(m_Face, static_cast<FT_ULong>(c));
        if (index == 0 || FT_Load_Glyph(m_Face, index, FT_LOAD_NO_BITMAP) != 0 ||
            FT_Render_Glyph(m_Face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
            return;
        }
        const FT_GlyphSlot slot = m_Face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) {
            return;
        }
        const int32_t advance = static_cast<int32_t>(slot->advance.x >> 6);
        const int32_t pen = penX < 0 ? (width - advance) / 2 : static_cast<int32_t>(std::lround(penX));
        const int32_t left = pen + slot->bitmap_left;
        const int32_t top = baseline - slot->bitmap_top;
        for (int32_t row = 0; row < static_cast<int32_t>(bitmap.rows); ++row) {
            const int32_t y = top + row;
            if (y < 0 || y >= height) {
                continue;
            }
            const unsigned char* source = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
            for (int32_t col = 0; col < static_cast<int32_t>(bitmap.width); ++col) {
                const int32_t x = left + col;
                if (x < 0 || x >= width) {
                    continue;
                }
                uint8_t& at = coverage[y * width + x];
                at = std::max(at, static_cast<uint8_t>(source[col]));
            }
        }
    }

    int32_t m_nFittedHeight;
    FT_Library m_Library = nullptr;
    FT_Face m_Face = nullptr;
};

}  // namespace outline_painter

std::unique_ptr<IGlyphPainter> pMakeOutlinePainter(const std::string& path, std::string& error, int32_t fittedHeight)
{
    auto painter = std::make_unique<outline_painter::COutlinePainter>(fittedHeight);
    if (!painter->bOpen(path, error)) {
        return nullptr;
    }
    return painter;
}

}  // namespace font_builder
