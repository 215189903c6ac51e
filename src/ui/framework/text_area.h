// A text area drawing on a surface: colours, font and the position of the next text. Least form
// until glyphs are drawn: each text is recorded in the draw journal with its position and style.
#pragma once

#include <cstdint>

class CQuorSurface;
namespace ovra {
class IMemoryAllocator;
}

// The four scratch surfaces glyphs are drawn through, made once when the window system starts.
// Least form until glyphs are drawn: the calls are recorded and no surface is made.
void CreateTextAreaSurface(ovra::IMemoryAllocator* allocator);
void DestroyTextAreaSurface();

enum EFontType : int32_t {};

class CTextArea {
public:
    explicit CTextArea(CQuorSurface* surface) : m_pSurface(surface) {}

    void SetTextColor(uint32_t colour, uint32_t edgeColour) {
        m_uiColour = colour;
        m_uiEdgeColour = edgeColour;
    }
    void SetFontType(EFontType font) { m_eFont = font; }
    // Where the next text starts, in the surface's pixels.
    void SetPos(int32_t x, int32_t y) {
        m_nX = x;
        m_nY = y;
    }
    // Draws text at the current position; returns text.
    const char* strDrawText(const char* text);

private:
    CQuorSurface* m_pSurface;
    uint32_t m_uiColour = 0xFFFFFFFFu;
    uint32_t m_uiEdgeColour = 0;
    EFontType m_eFont = static_cast<EFontType>(0);
    int32_t m_nX = 0;
    int32_t m_nY = 0;
};
