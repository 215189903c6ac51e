// Text layout: the pen, line breaks at line feeds and at the area's edge, the line-breaking rules for
// Japanese punctuation, colour and half-width escapes, vertical writing, key guides and composed
// half-width kana. A derived class puts each glyph (PutsFunc); this class knows no surface.
#pragma once

#include <cstdarg>
#include <cstdint>

#include "core/lowlib/geometry.h"
#include "ui/framework/font_color.h"
#include "ui/framework/font_mgr.h"

// Placement of a text and of each following line.
enum ETextLocate : int32_t {
    TEXT_LOCATE_LEFT = 0,
    TEXT_LOCATE_RIGHT = 1,
    TEXT_LOCATE_CENTER = 2,
};

class CTextAreaBase {
public:
    // Bytes of each of the two shared format buffers, terminator included.
    static constexpr uint32_t kFormatBufferSize = 1024;

    CTextAreaBase() = default;
    virtual ~CTextAreaBase() = default;

    virtual void Flush() {}
    // Puts one glyph at pos; code: first byte low, second byte (0 for one byte) high; keyGuide
    // non-zero for a key-guide picture.
    virtual void PutsFunc(const CNPOINT& pos, uint16_t code, int32_t keyGuide) = 0;
    virtual void SetFontColor(EFontColor colour) = 0;
    virtual void SetTextColor(uint32_t colour, uint32_t colour2) = 0;
    virtual EFontType eGetFontType() const = 0;
    // The cell glyphs are drawn at, and the cell the layout advances by.
    virtual CNPOINT ptGetFontSize() const = 0;
    virtual CNPOINT ptGetFontAddSize() const = 0;

    // Lays text out from the pen; the position in the text where drawing stopped (at its end when
    // everything was drawn), null for a null text.
    const char* strDrawText(const char* text);
    // Stores locate and places the first line by it, centred vertically in the area, moved by offset.
    const char* strDrawTextXY(ETextLocate locate, const char* text, const CNPOINT* offset);
    // Centres the text horizontally on the pen's line.
    const char* strDrawHCenter(const char* text);
    // printf-style text drawn at the pen; the formatted text is cut to its buffer at a character
    // boundary (1,024 bytes, or size bytes from the heap when size is larger).
    void DrawFormatText(const char* format, ...);
    void DrawFormatText(uint32_t size, const char* format, ...);
    // The same from the area's origin moved by (x, y).
    void DrawFormatTextXY(int32_t x, int32_t y, const char* format, ...);
    void DrawFormatTextXY(int32_t x, int32_t y, uint32_t size, const char* format, ...);
    // Aligned at x (left edge, right edge or centre) from the area's origin; another locate draws at
    // the pen. The stored locate does not change.
    void DrawFormatTextXY(ETextLocate locate, int32_t x, int32_t y, const char* format, ...);
    void DrawTextCore(uint32_t size, const char* format, va_list args);
    // Starts the line that begins at next, placed by the stored locate.
    void CarrigeReturn(const char* next);

    void SetLocate(ETextLocate locate) { m_eLocate = locate; }
    ETextLocate eGetLocate() const { return m_eLocate; }
    void SetArea(const CREGION& area) { m_Area = area; }
    const CREGION& GetArea() const { return m_Area; }
    void SetKinsoku(int32_t on) { m_nKinsoku = on; }
    void SetVertical(int32_t on) { m_nVertical = on; }
    void SetPitch(int32_t x, int32_t y)
    {
        m_nPitchX = x;
        m_nPitchY = y;
    }
    void SetPos(const CNPOINT& pos) { m_Pen = pos; }
    const CNPOINT& ptGetPos() const { return m_Pen; }
    void SetIndent(int32_t indent) { m_nIndent = indent; }
    void SetDefaultFontColor(EFontColor colour) { m_eDefaultColor = colour; }
    EFontColor eGetDefaultFontColor() const { return m_eDefaultColor; }

    // Width in half-width cells: a byte counts 1, a kana with the mark it composes with 1, a key
    // guide its units, an escape 0; 0 for null.
    static int32_t nStrLen(const char* text);
    // The longest line in half-width cells, and the number of lines through lines (may be null): a
    // line ends at LF, CR (CR LF once) and on reaching maxLen cells (at least 1).
    static int32_t nStrLen2(int32_t* lines, const char* text, int32_t maxLen);

    static bool isEnableHandakuten(uint16_t c) { return CFontMgr::isEnableHandakuten(c); }
    static bool isEnableDakuten(uint16_t c) { return CFontMgr::isEnableDakuten(c); }
    static bool isTransportDakuten(const char* p) { return CFontMgr::isTransportDakuten(p); }
    static uint8_t TransportDakuten(const char* p) { return CFontMgr::TransportDakuten(p); }

protected:
    // Told of every text strDrawText is given, before any check (a journal of texts drawn).
    virtual void OnDrawText(const char* /*text*/) {}

private:
    ETextLocate m_eLocate = TEXT_LOCATE_LEFT;
    CREGION m_Area;
    int32_t m_nKinsoku = 1;
    int32_t m_nVertical = 0;
    int32_t m_nPitchX = 0;
    int32_t m_nPitchY = 4;
    CNPOINT m_Pen;
    int32_t m_nIndent = 0;
    EFontColor m_eDefaultColor = FONT_COLOR_DEFAULT;
};

// A character that may hang past the line's end (closing punctuation, "…" or "―" with text after).
bool isLineEndSpecialChar(const char* p);
// A character that must not end a line (opening brackets, a doubled "…" or "―").
bool isLineTopSpecialChar(const char* p);
// (longest line x (cell.x + pitch.x), lines x (cell.y + pitch.y)); trim takes one pitch off each
// non-zero side; (0, 0) for null.
CNPOINT ptGetTextSize(const char* text, const CNPOINT& cell, const CNPOINT& pitch, int32_t trim, int32_t maxLen);
// The point lies in the region, edges included; an empty region holds nothing.
bool isInside(const CNPOINT& point, const CREGION& region);
// Ends text at the last whole character: a lead byte before the terminator is dropped.
void CutAtCharacterBoundary(char* text);
// Copies text (null: empty) into to, size bytes with the terminator, cut at the last whole character.
void CopyCutAtCharacterBoundary(char* to, uint32_t size, const char* text);
