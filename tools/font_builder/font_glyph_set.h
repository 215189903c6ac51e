// The characters the game's fonts hold, in file order: the full-width list (every two-byte code of
// the cp932 table and the game's own user-defined glyphs) and the 186 half-width glyphs (ASCII, the
// half-width katakana and the composed voiced kana 0xE0-0xF9), each with what draws it.
#pragma once

#include <cstdint>
#include <vector>

namespace font_builder {

// The user-defined glyphs of the game's own design.
// RETURN_HEAD and RETURN_TAIL are the two cells of the return sign the help's index rows lead back
// with: an arrow pointing left whose shaft turns up at its right end.
enum class EOwnDesign : uint8_t { NONE, DISC, TRIANGLE_UP, TRIANGLE_DOWN, DIAMOND, RETURN_HEAD, RETURN_TAIL };

// One glyph: its index in its font, the Shift-JIS code (two-byte code, or the byte of a half-width
// glyph) and what draws it: up to two characters (a base and a voicing mark drawn into one cell),
// or a design of our own. No character and no design: a blank cell.
struct SGlyph {
    uint32_t uiIndex = 0;
    uint16_t wCode = 0;
    char32_t cBase = 0;
    char32_t cMark = 0;
    EOwnDesign eDesign = EOwnDesign::NONE;
};

// Glyphs in a half-width font: bytes 0x20-0x7F, then 0xA0-0xF9.
inline constexpr uint32_t kHalfGlyphCount = 186;

// The full-width glyphs in ascending code order (index = position).
const std::vector<SGlyph>& FullWidthGlyphs();
// The half-width glyphs (index = the byte's half-width index).
const std::vector<SGlyph>& HalfWidthGlyphs();

}  // namespace font_builder
