// A text area drawing on a surface: the layout of CTextAreaBase with the target surface, the font,
// the text and edge colours and the decorations, putting each glyph into the surface.
#pragma once

#include <cstdint>

#include "ui/framework/font_color.h"
#include "ui/framework/font_mgr.h"
#include "ui/framework/text_area_base.h"

class CQuorSurface;
namespace ovra {
class IMemoryAllocator;
}

// The four 72 x 72 scratch surfaces decorated glyphs are built in (glyph, ring, stamp, underline),
// shared by every text area; made once when the window system starts. Create destroys any made
// before; each surface object comes from the allocator (none is made without one).
void CreateTextAreaSurface(ovra::IMemoryAllocator* allocator);
void DestroyTextAreaSurface();
// Forgets which rows of the scratch surfaces the glyph drawing wrote (they are made anew): their
// next clears fill them whole; and the outlines kept from them.
void ForgetTextLayerRows();

class CTextArea : public CTextAreaBase {
public:
    static constexpr uint32_t kDefaultTextColour = 0xFFF8F8F8u;
    static constexpr uint32_t kDefaultEdgeColour = 0xFF202020u;

    CTextArea();
    // The area covers the whole surface.
    explicit CTextArea(CQuorSurface* surface);

    // A new surface is taken with the area reset to it.
    void SetTextSurface(CQuorSurface* surface);
    CQuorSurface* pGetTextSurface() const { return m_pSurface; }
    // With a surface: the area is the whole surface and the pen its corner.
    void ResetArea();

    // Fonts 0-3 only; the glyph size and the layout cell both become the font's half-width cell.
    void SetFontType(EFontType type);
    // The layout cell alone.
    void SetFontAddSize(const CNPOINT& size) { m_ptFontAddSize = size; }
    // The glyph size follows the font type only.
    void SetFontSize(const CNPOINT& /*size*/) {}

    // Takes the look of a font colour table entry.
    void SetFontColor(EFontColor colour) override { ::SetFontColor(this, colour); }
    // The text colour and the second (gradation) text colour.
    void SetTextColor(uint32_t colour, uint32_t colour2) override
    {
        m_uiColour = colour;
        m_uiColour2 = colour2;
    }
    // The edge colour and the second (outer outline) edge colour.
    void SetEdgeColor(uint32_t edge, uint32_t edge2)
    {
        m_uiEdgeColour = edge;
        m_uiEdgeColour2 = edge2;
    }
    void SetDecorationFlags(uint32_t flags) { m_uiDecoration = flags; }
    uint32_t dwGetTextColor() const { return m_uiColour; }
    uint32_t dwGetTextColor2() const { return m_uiColour2; }
    uint32_t dwGetEdgeColor() const { return m_uiEdgeColour; }
    uint32_t dwGetEdgeColor2() const { return m_uiEdgeColour2; }
    uint32_t uiGetDecorationFlags() const { return m_uiDecoration; }

    EFontType eGetFontType() const override { return m_eFont; }
    CNPOINT ptGetFontSize() const override { return m_ptFontSize; }
    CNPOINT ptGetFontAddSize() const override { return m_ptFontAddSize; }

    // Puts one glyph at pos in the area's colours and decorations (a key guide untinted and without
    // edges); marks the surface as holding text.
    void PutsFunc(const CNPOINT& pos, uint16_t code, int32_t keyGuide) override;

protected:
    // Records each text drawn in the draw journal (surface, pen, text and edge colour, font).
    void OnDrawText(const char* text) override;

private:
    // The two ways a glyph is put: the target's text-alpha flag picks one.
    void PutsFuncAlpha(const CNPOINT& pos, uint16_t code);
    void PutsFuncNoAlpha(const CNPOINT& pos, uint16_t code);

    CQuorSurface* m_pSurface = nullptr;
    EFontType m_eFont = FONT_TYPE_20;
    uint32_t m_uiColour = kDefaultTextColour;
    uint32_t m_uiColour2 = kDefaultTextColour;
    uint32_t m_uiEdgeColour = kDefaultEdgeColour;
    uint32_t m_uiEdgeColour2 = kDefaultEdgeColour;
    CNPOINT m_ptFontSize;
    CNPOINT m_ptFontAddSize;
    uint32_t m_uiDecoration = 0;
};

// Draws one glyph: the font's rectangle for code scaled to (pos, font width x units, font height) of
// target, modulated by colour with each byte shifted right by 2 (0x40 is full intensity), at alpha
// (draw type 3). colour2, copyRoutine and ramp are not used.
void PutsText(CQuorSurface* target, const CNPOINT& pos, uint16_t code, uint32_t colour, uint32_t colour2,
              uint8_t alpha, int32_t copyRoutine, const uint8_t* ramp);
// Draws the rectangle (srcPos, size) of src unscaled to (dstPos, size) of dst in neutral colour at
// alpha with the draw type.
void PutsTextSurface(CQuorSurface* dst, CQuorSurface* src, const CNPOINT& srcPos, const CNPOINT& dstPos,
                     const CNPOINT& size, uint8_t alpha, DRAW_TYPE type, int32_t simple);
// The scratch surfaces (null when not made): 0 glyph layer, 1 ring layer, 2 stamp, 3 underline layer.
CQuorSurface* pGetTextAreaSurface(uint32_t i);
