// The desktop overlays' text font: IPA Gothic opened once through FreeType, lines of UTF-16 text laid
// out glyph by glyph into a coverage picture. Used from the main thread only (the overlays draw at the
// present).
#include "platform/sdl/desktop_text_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

namespace plat {

namespace desktop_text_font {

constexpr int32_t kMaxPixelHeight = 256;

struct SFace {
    bool bTried = false;
    FT_Library pLibrary = nullptr;
    FT_Face pFace = nullptr;
};

// The face, opened on the first call; null when the font cannot be opened. It stays open to the end
// of the process.
FT_Face pGetFace()
{
    static SFace s_Face;
    if (!s_Face.bTried) {
        s_Face.bTried = true;
        if (FT_Init_FreeType(&s_Face.pLibrary) != 0) {
            s_Face.pLibrary = nullptr;
        } else if (FT_New_Face(s_Face.pLibrary, kDesktopTextFontPath, 0, &s_Face.pFace) != 0) {
            s_Face.pFace = nullptr;
            FT_Done_FreeType(s_Face.pLibrary);
            s_Face.pLibrary = nullptr;
        }
    }
    return s_Face.pFace;
}

// The characters of a UTF-16 text: a pair of units as one, a lone half of a pair left out.
std::vector<char32_t> Characters(const char16_t* text)
{
    std::vector<char32_t> characters;
    for (const char16_t* p = text; p != nullptr && *p != 0; ++p) {
        const char32_t unit = *p;
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            const char32_t low = p[1];
            if (low >= 0xDC00 && low <= 0xDFFF) {
                characters.push_back(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                ++p;
            }
        } else if (unit < 0xDC00 || unit > 0xDFFF) {
            characters.push_back(unit);
        }
    }
    return characters;
}

// A character's rendered glyph: its coverage rows, where it stands from the pen and the baseline, and
// how far it moves the pen.
struct SGlyph {
    int32_t nLeft = 0;
    int32_t nTop = 0;
    int32_t nWidth = 0;
    int32_t nHeight = 0;
    int32_t nAdvance = 0;
    std::vector<uint8_t> Rows;
};

SGlyph RenderGlyph(FT_Face face, char32_t character)
{
    SGlyph glyph;
    // A character the face lacks maps to glyph 0, the face's own mark for a missing character.
    const FT_UInt index = FT_Get_Char_Index(face, static_cast<FT_ULong>(character));
    if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) != 0 || FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) != 0) {
        return glyph;
    }
    const FT_GlyphSlot slot = face->glyph;
    glyph.nAdvance = static_cast<int32_t>(slot->advance.x >> 6);
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.buffer == nullptr) {
        return glyph;
    }
    glyph.nLeft = slot->bitmap_left;
    glyph.nTop = slot->bitmap_top;
    glyph.nWidth = static_cast<int32_t>(bitmap.width);
    glyph.nHeight = static_cast<int32_t>(bitmap.rows);
    glyph.Rows.resize(static_cast<size_t>(glyph.nWidth) * glyph.nHeight);
    for (int32_t y = 0; y < glyph.nHeight; ++y) {
        // The pitch goes down one row whichever way the bitmap flows.
        const unsigned char* row = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
        std::copy(row, row + glyph.nWidth, glyph.Rows.begin() + static_cast<ptrdiff_t>(y) * glyph.nWidth);
    }
    return glyph;
}

}  // namespace desktop_text_font

bool bDesktopTextPicture(const char16_t* text, int32_t pixelHeight, SDesktopTextPicture* out)
{
    namespace dtf = desktop_text_font;
    *out = SDesktopTextPicture{};
    FT_Face face = dtf::pGetFace();
    if (face == nullptr || pixelHeight < 1 || pixelHeight > dtf::kMaxPixelHeight ||
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelHeight)) != 0) {
        return false;
    }
    const int32_t ascender = static_cast<int32_t>(face->size->metrics.ascender >> 6);
    const int32_t descender = static_cast<int32_t>(-(face->size->metrics.descender >> 6));
    std::vector<dtf::SGlyph> glyphs;
    int32_t width = 0;
    for (const char32_t character : dtf::Characters(text)) {
        glyphs.push_back(dtf::RenderGlyph(face, character));
        width += std::max(glyphs.back().nAdvance, 0);
    }
    out->nWidth = width;
    out->nHeight = std::max(ascender + descender, 1);
    out->Coverage.assign(static_cast<size_t>(out->nWidth) * out->nHeight, 0);
    int32_t pen = 0;
    for (const dtf::SGlyph& glyph : glyphs) {
        // Each glyph's pixels that fall inside the line, the brighter coverage kept where two meet.
        for (int32_t y = 0; y < glyph.nHeight; ++y) {
            const int32_t py = ascender - glyph.nTop + y;
            if (py < 0 || py >= out->nHeight) {
                continue;
            }
            for (int32_t x = 0; x < glyph.nWidth; ++x) {
                const int32_t px = pen + glyph.nLeft + x;
                if (px < 0 || px >= out->nWidth) {
                    continue;
                }
                uint8_t& to = out->Coverage[static_cast<size_t>(py) * out->nWidth + px];
                to = std::max(to, glyph.Rows[static_cast<size_t>(y) * glyph.nWidth + x]);
            }
        }
        pen += std::max(glyph.nAdvance, 0);
    }
    return true;
}

}  // namespace plat
