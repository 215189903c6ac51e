// The characters of the game's fonts: the cp932 list generated at build time, the user-defined
// glyphs merged into it in code order, and the half-width set with its drawing substitutions.
#include "font_builder/font_glyph_set.h"

#include <algorithm>

namespace font_builder {

namespace font_glyph_set {

struct SCodePair {
    uint16_t wCode;
    uint16_t wUnit;
};

constexpr SCodePair kCp932Pairs[] = {
#include "font_codes.inc"
};

struct SOwnGlyph {
    uint16_t wCode;
    EOwnDesign eDesign;
};

// The user-defined codes the game prints.
constexpr SOwnGlyph kOwnGlyphs[] = {
    {0xF04B, EOwnDesign::DISC},    {0xF0B1, EOwnDesign::TRIANGLE_UP}, {0xF0B2, EOwnDesign::TRIANGLE_DOWN},
    {0xF0B3, EOwnDesign::DIAMOND}, {0xF0E8, EOwnDesign::RETURN_HEAD}, {0xF0E9, EOwnDesign::RETURN_TAIL},
};

constexpr char32_t kVoicedMark = 0xFF9E;      // ﾞ
constexpr char32_t kSemiVoicedMark = 0xFF9F;  // ﾟ

// The half-width katakana of a byte 0xA1-0xDF.
constexpr char32_t cHalfKatakana(uint32_t byte) { return 0xFF61 + (byte - 0xA1); }

std::vector<SGlyph> MakeFullWidth()
{
    std::vector<SGlyph> glyphs;
    for (const SCodePair& pair : kCp932Pairs) {
        SGlyph g;
        g.wCode = pair.wCode;
        g.cBase = pair.wUnit;
        glyphs.push_back(g);
    }
    for (const SOwnGlyph& own : kOwnGlyphs) {
        SGlyph g;
        g.wCode = own.wCode;
        g.eDesign = own.eDesign;
        glyphs.push_back(g);
    }
    std::sort(glyphs.begin(), glyphs.end(), [](const SGlyph& a, const SGlyph& b) { return a.wCode < b.wCode; });
    for (size_t i = 0; i < glyphs.size(); ++i) {
        glyphs[i].uiIndex = static_cast<uint32_t>(i);
    }
    return glyphs;
}

// The base katakana and mark of a composed code 0xE0-0xF9 (the inverse of the text layer's
// composition): 0xE0-0xEE are 0xB6-0xC4 voiced, 0xEF-0xF8 alternate voiced and semi-voiced 0xCA-0xCE,
// 0xF9 is 0xB3 voiced.
void ComposedParts(uint32_t byte, uint32_t* base, char32_t* mark)
{
    if (byte <= 0xEE) {
        *base = byte - 42;
        *mark = kVoicedMark;
    } else if (byte <= 0xF8) {
        const uint32_t offset = byte - 0xEF;
        *base = 0xCA + offset / 2;
        *mark = offset % 2 == 0 ? kVoicedMark : kSemiVoicedMark;
    } else {
        *base = 0xB3;
        *mark = kVoicedMark;
    }
}

std::vector<SGlyph> MakeHalfWidth()
{
    std::vector<SGlyph> glyphs;
    for (uint32_t i = 0; i < kHalfGlyphCount; ++i) {
        const uint32_t byte = i < 96 ? i + 0x20 : i + 0x40;
        SGlyph g;
        g.uiIndex = i;
        g.wCode = static_cast<uint16_t>(byte);
        if (byte == 0x5C) {
            g.cBase = 0x00A5;  // the yen sign
        } else if (byte == 0x7E) {
            g.cBase = 0x203E;  // the overline
        } else if (byte >= 0x21 && byte < 0x7F) {
            g.cBase = byte;
        } else if (byte >= 0xA1 && byte <= 0xDF) {
            g.cBase = cHalfKatakana(byte);
        } else if (byte >= 0xE0) {
            uint32_t base = 0;
            ComposedParts(byte, &base, &g.cMark);
            g.cBase = cHalfKatakana(base);
        }
        glyphs.push_back(g);
    }
    return glyphs;
}

}  // namespace font_glyph_set

const std::vector<SGlyph>& FullWidthGlyphs()
{
    static const std::vector<SGlyph> glyphs = font_glyph_set::MakeFullWidth();
    return glyphs;
}

const std::vector<SGlyph>& HalfWidthGlyphs()
{
    static const std::vector<SGlyph> glyphs = font_glyph_set::MakeHalfWidth();
    return glyphs;
}

}  // namespace font_builder
