// The font manager: the code list of the full-width font, the 24-dot glyph pages, the 64-dot
// texture whose 192 cells are rendered on demand from the raw 4-bit glyph files, and the answer to
// "which surface and rectangle hold this character's glyph".
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "ui/framework/quor_surface.h"

namespace ovra {
class IMemoryAllocator;
}

// A font: 0-2 are the 24-dot glyphs at cells of 10 x 20, 11 x 22 and 12 x 24 (half width), 3 the
// 64-dot glyphs at 32 x 64; -1 is no font.
enum EFontType : int32_t {
    FONT_TYPE_NONE = -1,
    FONT_TYPE_20 = 0,
    FONT_TYPE_22 = 1,
    FONT_TYPE_24 = 2,
    FONT_TYPE_64 = 3,
};

class CFontMgr {
public:
    static constexpr uint32_t kFullPerPage = 441;    // 21 x 21 cells of 24 x 24
    static constexpr uint32_t kHalfPerPage = 210;    // 21 x 10 cells of 12 x 24
    static constexpr uint32_t kPageColumns = 21;
    static constexpr uint32_t k64Cells = 192;        // 16 x 12 cells of 64 x 64
    static constexpr int32_t k64TextureWidth = 1024;
    static constexpr int32_t k64TextureHeight = 768;
    static constexpr uint32_t kCodeCapacity = 8192;  // codes the code buffer holds
    static constexpr uint32_t kHalfGlyphBytes = 1024;
    static constexpr uint32_t kFullGlyphBytes = 2048;

    CFontMgr();
    // Gives back what Terminate gives back.
    ~CFontMgr();
    CFontMgr(const CFontMgr&) = delete;
    CFontMgr& operator=(const CFontMgr&) = delete;

    // Loads the code list, the key-guide pictures, the 24-dot pages (read through the work heap's
    // whole free space, made with the engine system's allocator) and makes the 64-dot texture.
    // Stops at the first page file that gives no pages; true unless no allocator is there.
    bool bInitialize();
    // The same with the heap the page files are read through and the allocator of the surfaces.
    bool bInitialize(ovra::IMemoryAllocator* readHeap, ovra::IMemoryAllocator* surfaceAllocator);
    // Destroys the 64-dot texture, releases the key-guide pictures, then the half-width and the
    // full-width pages.
    void Terminate();

    void SetFontType(EFontType type) { m_eFontType = type; }
    EFontType eGetFontType() const { return m_eFontType; }
    // The half-width cell of a font (-1: the current one); 0 x 0 for no font.
    CNPOINT ptGetFontSize(EFontType type) const;
    // The half-width cell of fonts 0-3; 0 x 0 for any other value.
    static CNPOINT ptGetTypeCellSize(EFontType type);

    // The half-width glyph index of a byte: 0x20-0x7F give 0-95, 0xA0-0xF9 give 96-185 (0xE0-0xF9 are
    // the composed voiced kana), every other byte 32.
    static uint32_t nGetHalfCode(uint8_t c);

    // The surface and rectangle of a character's glyph in the current font, and its width in
    // half-width cells through units. code: the first byte in the low 8 bits, the second byte (0 for
    // a one-byte character) in the high 8. Null when the font has no surface to give.
    CQuorSurface* pGetFontSurface(uint16_t code, uint32_t* units, CREGION* src);

    // Enters every character of a text into the 64-dot table; false only for a null text.
    bool bAdd64Font(const char* text);
    // Enters one character: half non-zero, code is the byte x 256; else the first byte in the low 8
    // bits and the second in the high 8. True when it is (or already was) in the table.
    bool bAdd64FontTable(uint16_t code, int32_t half);
    // Empties the table, clears the texture and enters the half-width space.
    void Reset64FontTable();
    // Renders raw glyph fileIndex of the half-width (half non-zero) or full-width file into a cell.
    bool bMake64FontTexture(uint32_t fileIndex, uint32_t cell, int32_t half);

    // Voiced-sound composition of half-width katakana: c takes the semi-voiced mark (HA-HO), the
    // voiced mark (U, KA-TO, HA-HO); p holds a kana and a mark it takes; the composed code at p
    // (0xE0-0xF9) or the kana itself.
    static bool isEnableHandakuten(uint16_t c);
    static bool isEnableDakuten(uint16_t c);
    static bool isTransportDakuten(const char* p);
    static uint8_t TransportDakuten(const char* p);

    // The font manager the text areas draw with (the display manager's); null until one is set.
    static CFontMgr* pGetInstance();
    static void SetInstance(CFontMgr* fonts);

    static bool bFontPatch() { return false; }
    static void* pGetImageAddress(uint16_t /*code*/, uint32_t* /*out*/) { return nullptr; }

    // The code list: its length and its entry i (0 past the end).
    uint32_t uiGetCodeCount() const { return m_uiCodeCount; }
    uint16_t wGetCode(uint32_t i) const;
    // The glyph index of a two-byte code (lead byte high) in the code list; -1 when absent.
    int32_t nFindCode(uint16_t code) const;
    uint32_t uiGetFullPageCount() const { return m_uiFullPageCount; }
    uint32_t uiGetHalfPageCount() const { return m_uiHalfPageCount; }
    // The 64-dot table: entry k (the code stored, 0 free) and the used count.
    uint16_t wGet64Entry(uint32_t k) const { return k < k64Cells ? m_aw64Table[k] : 0; }
    uint32_t uiGet64Count() const { return m_ui64Count; }
    CQuorSurface* pGet64Texture() { return &m_64Texture; }

private:
    bool bLoadCodeFile();
    bool bLoadPages(const char* name, uint8_t* buffer, uint32_t size, CQuorSurface*& pages, uint32_t& count,
                    ovra::IMemoryAllocator* allocator);
    // The cell rectangle of entry k of the 64-dot table at a width.
    static CREGION Cell64(uint32_t k, int32_t width);

    EFontType m_eFontType;
    uint32_t m_uiCodeCount;
    const uint8_t* m_pbyCodes;  // big-endian codes in the code buffer
    CQuorSurface* m_pFullPages;
    CQuorSurface* m_pHalfPages;
    CQuorSurface m_64Texture;
    uint32_t m_uiFullPageCount;
    uint32_t m_uiHalfPageCount;
    uint16_t m_aw64Table[k64Cells];
    uint32_t m_ui64Count;
    bool m_isKeyGuideLoaded;
};

// Writes a raw 4-bit glyph (rows of (width + 1) / 2 bytes, low nibble left) into a surface at the
// rectangle, clipped to the surface: each pixel of level n > 0 becomes bytes R, G, B = 0xFF and
// A = ((alpha + 1) x ramp[n]) >> 8; pixels of level 0 keep what the surface holds.
void CopyText(const CREGION& rect, const uint8_t* bits, CQuorSurface* surface, uint8_t alpha, const uint8_t* ramp);
