// Lettering a line of text from glyph cells.
#include "font_builder/text_lettering.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace font_builder {

namespace text_lettering {

// Splits a Shift-JIS line into characters, finds each one's glyph and has the painter draw it into
// a scratch cell that is then copied, clipped, into the area. Measuring and drawing both step
// through the text with NextCharacter and use the same cell widths, which keeps the centring
// right; a change to either rule must reach both loops.
bool isLeadByte(uint8_t byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }

// One character of the line: its code, whether it is half-width, and the bytes it took (0: the line ends).
struct SCharacter {
    uint16_t wCode;
    bool bHalf;
    size_t uiBytes;
};

// Needs at < sjis.size(). The second byte is not range-checked, so 0x82 0xA0 gives 0x82A0 and an
// unknown pair simply finds no glyph later. Bytes 0xE0-0xF9 count as lead bytes here, so the
// composed half-width kana are never reached from text.
SCharacter NextCharacter(std::string_view sjis, size_t at)
{
    const uint8_t first = static_cast<uint8_t>(sjis[at]);
    if (!isLeadByte(first)) {
        return {first, true, 1};
    }
    if (at + 1 >= sjis.size()) {
        return {0, false, 0};
    }
    return {static_cast<uint16_t>(first << 8 | static_cast<uint8_t>(sjis[at + 1])), false, 2};
}

}  // namespace text_lettering

const SGlyph* pcFindGlyph(uint16_t code, bool halfWidth)
{
    const std::vector<SGlyph>& glyphs = halfWidth ? HalfWidthGlyphs() : FullWidthGlyphs();
    // The binary search relies on both lists ascending by wCode. It stops at the first code not
    // below the one sought: half-width 0x80 lands on 0xA0, and the equality test turns that into
    // null.
    const auto at = std::lower_bound(glyphs.begin(), glyphs.end(), code,
                                     [](const SGlyph& g, uint16_t c) { return g.wCode < c; });
    return at != glyphs.end() && at->wCode == code ? &*at : nullptr;
}

int32_t nLetteredWidth(std::string_view sjis, int32_t cellHeight)
{
    int32_t width = 0;
    for (size_t at = 0; at < sjis.size();) {
        const text_lettering::SCharacter c = text_lettering::NextCharacter(sjis, at);
        if (c.uiBytes == 0) {
            break;
        }
        width += c.bHalf ? cellHeight / 2 : cellHeight;
        at += c.uiBytes;
    }
    return width;
}

void LetterLine(IGlyphPainter& painter, std::string_view sjis, int32_t cellHeight, int32_t width, int32_t height,
                uint8_t* coverage)
{
    std::memset(coverage, 0, static_cast<size_t>(std::max(width, 0)) * static_cast<size_t>(std::max(height, 0)));
    if (cellHeight <= 0 || width <= 0 || height <= 0) {
        return;
    }
    // One full-width cell serves every character; a half-width one fills only the front, its rows
    // packed cellWidth apart.
    std::vector<uint8_t> cell(static_cast<size_t>(cellHeight) * static_cast<size_t>(cellHeight));
    // Negative when the line is wider than the area: width 100 and a line of 120 give -10, cutting
    // ten columns at each end.
    int32_t left = (width - nLetteredWidth(sjis, cellHeight)) / 2;
    const int32_t top = (height - cellHeight) / 2;
    for (size_t at = 0; at < sjis.size();) {
        const text_lettering::SCharacter c = text_lettering::NextCharacter(sjis, at);
        if (c.uiBytes == 0) {
            break;
        }
        at += c.uiBytes;
        const int32_t cellWidth = c.bHalf ? cellHeight / 2 : cellHeight;
        const SGlyph* glyph = pcFindGlyph(c.wCode, c.bHalf);
        if (glyph != nullptr) {
            painter.Paint(*glyph, cellWidth, cellHeight, cell.data());
            for (int32_t y = 0; y < cellHeight; ++y) {
                for (int32_t x = 0; x < cellWidth; ++x) {
                    const int32_t ax = left + x;
                    const int32_t ay = top + y;
                    if (ax >= 0 && ax < width && ay >= 0 && ay < height) {
                        uint8_t& to = coverage[static_cast<size_t>(ay) * static_cast<size_t>(width) + ax];
                        to = std::max(to, cell[static_cast<size_t>(y) * cellWidth + x]);
                    }
                }
            }
        }
        left += cellWidth;
    }
}

}  // namespace font_builder
