// A text area drawing on a surface: colours, decorations, font and the position of the next text.
// Least form until glyphs are drawn: each text is recorded in the draw journal with its position and
// style.
#pragma once

#include <cstdint>

#include "ui/framework/font_color.h"
#include "ui/framework/font_mgr.h"

class CQuorSurface;
namespace ovra {
class IMemoryAllocator;
}

// The four scratch surfaces glyphs are drawn through, made once when the window system starts.
// Least form until glyphs are drawn: the calls are recorded and no surface is made.
void CreateTextAreaSurface(ovra::IMemoryAllocator* allocator);
void DestroyTextAreaSurface();

class CTextArea {
public:
    explicit CTextArea(CQuorSurface* surface) : m_pSurface(surface) {}
    virtual ~CTextArea() = default;

    // The text colour and the second (gradation) text colour.
    virtual void SetTextColor(uint32_t colour, uint32_t colour2) {
        m_uiColour = colour;
        m_uiColour2 = colour2;
    }
    // The edge colour and the second (outer outline) edge colour.
    void SetEdgeColor(uint32_t edge, uint32_t edge2) {
        m_uiEdgeColour = edge;
        m_uiEdgeColour2 = edge2;
    }
    void SetDecorationFlags(uint32_t flags) { m_uiDecoration = flags; }
    // Takes the look of a font colour table entry.
    void SetFontColor(EFontColor colour) { ::SetFontColor(this, colour); }
    uint32_t dwGetTextColor() const { return m_uiColour; }
    uint32_t dwGetTextColor2() const { return m_uiColour2; }
    uint32_t dwGetEdgeColor() const { return m_uiEdgeColour; }
    uint32_t dwGetEdgeColor2() const { return m_uiEdgeColour2; }
    uint32_t uiGetDecorationFlags() const { return m_uiDecoration; }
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
    uint32_t m_uiColour2 = 0;
    uint32_t m_uiEdgeColour = 0;
    uint32_t m_uiEdgeColour2 = 0;
    uint32_t m_uiDecoration = 0;
    EFontType m_eFont = static_cast<EFontType>(0);
    int32_t m_nX = 0;
    int32_t m_nY = 0;
};
