// Glyph drawing of text areas: one glyph of the font manager's pages drawn into a surface in the
// area's colours, and the decorations (shadow, outline, outer outline, underline) built in the
// scratch surfaces and composited onto the target.
#include "ui/framework/glyph_composite.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/text_area.h"

namespace text_glyph_draw {

enum EScratch : uint32_t { GLYPH = 0, RING = 1, STAMP = 2, UNDERLINE = 3 };

constexpr uint32_t kShadow = 0x01;
constexpr uint32_t kOutline = 0x02;
constexpr uint32_t kOuterOutline = 0x04;
constexpr uint32_t kUnderline = 0x08;
constexpr uint32_t kGradation = 0x30;
constexpr uint32_t kEdges = kShadow | kOutline | kOuterOutline;

constexpr auto kTypeMax = static_cast<DRAW_TYPE>(1);
constexpr auto kTypeOver = static_cast<DRAW_TYPE>(3);
constexpr uint32_t kNeutralColour = 0x40404040u;

// Offsets of the 2-pixel ring and of the 1-pixel ring around a glyph, from the ring's corner.
constexpr CNPOINT kOuterRing[] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {0, 1}, {4, 1}, {0, 2},
                                  {4, 2}, {0, 3}, {4, 3}, {0, 4}, {1, 4}, {2, 4}, {3, 4}, {4, 4}};
constexpr CNPOINT kInnerRing[] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}};

// A one-byte character underlines with '_', a two-byte one with the full-width low line.
uint16_t wUnderscore(uint16_t code) { return (code >> 8) == 0 ? uint16_t{0x005F} : uint16_t{0x5181}; }

uint8_t byAlphaOf(uint32_t colour) { return static_cast<uint8_t>(colour >> 24); }

void ClearLayer(CQuorSurface* layer)
{
    if (layer != nullptr) {
        layer->DrawFillClear(0);
    }
}

// Stamps the stamp into the ring layer at each offset (the ring then holds the composed outline).
template <size_t N>
void StampRing(CQuorSurface* ring, CQuorSurface* stamp, const CNPOINT& work, const CNPOINT (&offsets)[N])
{
    for (const CNPOINT& o : offsets) {
        PutsTextSurface(ring, stamp, CNPOINT(0, 0), o, work, 255, kTypeMax, 1);
    }
}

// Builds a ring of the glyph in an edge colour (draw alpha: the colour's own) in the ring layer and
// composites it onto target around pos, margin pixels wider on every side than the working
// rectangle.
template <size_t N>
void PutRing(CQuorSurface* target, const CNPOINT& pos, uint16_t code, uint32_t edge, const CNPOINT& work,
             const CNPOINT (&offsets)[N], int32_t margin, DRAW_TYPE type)
{
    CQuorSurface* stamp = pGetTextAreaSurface(STAMP);
    CQuorSurface* ring = pGetTextAreaSurface(RING);
    ClearLayer(stamp);
    PutsText(stamp, CNPOINT(0, 0), code, edge, edge, byAlphaOf(edge), 0, nullptr);
    ClearLayer(ring);
    StampRing(ring, stamp, work, offsets);
    PutsTextSurface(target, ring, CNPOINT(0, 0), CNPOINT(pos.x - margin, pos.y - margin),
                    CNPOINT(work.x + 2 * margin, work.y + 2 * margin), 255, type, 0);
}

// Clears the glyph and underline layers and draws the character (and, with underline, its
// underscore) into them at (0, 0) in the text colour at alpha.
void FillGlyphLayers(uint16_t code, uint32_t colour, uint32_t colour2, uint8_t alpha, bool underline)
{
    CQuorSurface* glyph = pGetTextAreaSurface(GLYPH);
    CQuorSurface* under = pGetTextAreaSurface(UNDERLINE);
    ClearLayer(glyph);
    ClearLayer(under);
    PutsText(glyph, CNPOINT(0, 0), code, colour, colour2, alpha, 0, nullptr);
    if (underline) {
        PutsText(under, CNPOINT(0, 0), wUnderscore(code), colour, colour2, alpha, 0, nullptr);
    }
}

}  // namespace text_glyph_draw

void PutsText(CQuorSurface* target, const CNPOINT& pos, uint16_t code, uint32_t colour, uint32_t /*colour2*/,
              uint8_t alpha, int32_t /*copyRoutine*/, const uint8_t* /*ramp*/)
{
    CFontMgr* fonts = CFontMgr::pGetInstance();
    if (target == nullptr || fonts == nullptr) {
        return;
    }
    uint32_t units = 0;
    CREGION from;
    CQuorSurface* font = fonts->pGetFontSurface(code, &units, &from);
    if (font == nullptr) {
        return;
    }
    const CNPOINT size = fonts->ptGetFontSize(FONT_TYPE_NONE);
    CQuorSurface::SDrawParameter param;
    param.pSource = font;
    param.rcSource = from;
    param.rcDestination = CREGION(pos.x, pos.y, size.x * static_cast<int32_t>(units), size.y);
    param.byAlpha = alpha;
    // Every byte a quarter: 0x40 is full intensity for the modulation.
    param.dwColour = (colour >> 2) & 0x3F3F3F3Fu;
    param.eDrawType = text_glyph_draw::kTypeOver;
    if (target->DrawSurfaceOnProcessor(param) != 0) {
        bCompositeGlyphDraw(target, param);
    }
}

void PutsTextSurface(CQuorSurface* dst, CQuorSurface* src, const CNPOINT& srcPos, const CNPOINT& dstPos,
                     const CNPOINT& size, uint8_t alpha, DRAW_TYPE type, int32_t /*simple*/)
{
    if (dst == nullptr || src == nullptr) {
        return;
    }
    CQuorSurface::SDrawParameter param;
    param.pSource = src;
    param.rcSource = CREGION(srcPos.x, srcPos.y, size.x, size.y);
    param.rcDestination = CREGION(dstPos.x, dstPos.y, size.x, size.y);
    param.byAlpha = alpha;
    param.dwColour = text_glyph_draw::kNeutralColour;
    param.eDrawType = type;
    if (dst->DrawSurfaceOnProcessor(param) != 0) {
        bCompositeGlyphDraw(dst, param);
    }
}

void CTextArea::PutsFunc(const CNPOINT& pos, uint16_t code, int32_t keyGuide)
{
    if (m_pSurface == nullptr) {
        return;
    }
    const uint32_t colours[4] = {m_uiColour, m_uiColour2, m_uiEdgeColour, m_uiEdgeColour2};
    if (keyGuide != 0) {
        // A button picture is drawn untinted and its edges transparent.
        m_uiColour = m_uiColour2 = kDefaultTextColour;
        m_uiEdgeColour = m_uiEdgeColour2 = 0;
    }
    if ((m_pSurface->wGetFlag() & CQuorSurface::kFlagTextAlpha) != 0) {
        PutsFuncAlpha(pos, code);
    } else {
        PutsFuncNoAlpha(pos, code);
    }
    m_uiColour = colours[0];
    m_uiColour2 = colours[1];
    m_uiEdgeColour = colours[2];
    m_uiEdgeColour2 = colours[3];
    m_pSurface->SetFlag(CQuorSurface::kFlagUpdate);
}

void CTextArea::PutsFuncAlpha(const CNPOINT& pos, uint16_t code)
{
    using namespace text_glyph_draw;
    const uint32_t flags = m_uiDecoration;
    const uint8_t alpha = (flags & kGradation) != 0 ? uint8_t{255} : byAlphaOf(m_uiColour);
    if ((flags & kEdges) == 0) {
        PutsText(m_pSurface, pos, code, m_uiColour, m_uiColour2, alpha, 0, nullptr);
        if ((flags & kUnderline) != 0) {
            PutsText(m_pSurface, pos, wUnderscore(code), m_uiColour, m_uiColour2, alpha, 0, nullptr);
        }
        return;
    }
    CQuorSurface* glyph = pGetTextAreaSurface(GLYPH);
    CQuorSurface* stamp = pGetTextAreaSurface(STAMP);
    CQuorSurface* underline = pGetTextAreaSurface(UNDERLINE);
    const CNPOINT size = ptGetFontSize();
    const CNPOINT work(4 * size.x, size.y);
    FillGlyphLayers(code, m_uiColour, m_uiColour2, alpha, (flags & kUnderline) != 0);
    if ((flags & kOuterOutline) != 0) {
        PutRing(m_pSurface, pos, code, m_uiEdgeColour2, work, kOuterRing, 2, kTypeMax);
    }
    if ((flags & kOutline) != 0) {
        PutRing(m_pSurface, pos, code, m_uiEdgeColour, work, kInnerRing, 1,
                (flags & kOuterOutline) != 0 ? kTypeOver : kTypeMax);
    }
    if ((flags & kShadow) != 0) {
        ClearLayer(stamp);
        PutsText(stamp, CNPOINT(0, 0), code, m_uiEdgeColour, m_uiEdgeColour2, byAlphaOf(m_uiEdgeColour), 0, nullptr);
        PutsTextSurface(m_pSurface, stamp, CNPOINT(0, 0), CNPOINT(pos.x, pos.y + 1), work, 255,
                        (flags & (kOutline | kOuterOutline)) != 0 ? kTypeOver : kTypeMax, 0);
    }
    PutsTextSurface(m_pSurface, glyph, CNPOINT(0, 0), pos, work, 255, (flags & kShadow) != 0 ? kTypeMax : kTypeOver, 0);
    if ((flags & kUnderline) != 0) {
        PutsTextSurface(m_pSurface, underline, CNPOINT(0, 0), pos, work, 255, kTypeMax, 0);
    }
}

void CTextArea::PutsFuncNoAlpha(const CNPOINT& pos, uint16_t code)
{
    using namespace text_glyph_draw;
    const uint32_t flags = m_uiDecoration;
    CQuorSurface* glyph = pGetTextAreaSurface(GLYPH);
    CQuorSurface* ring = pGetTextAreaSurface(RING);
    CQuorSurface* underline = pGetTextAreaSurface(UNDERLINE);
    const CNPOINT size = ptGetFontSize();
    const CNPOINT work(4 * size.x, size.y);
    FillGlyphLayers(code, m_uiColour, m_uiColour2, 255, (flags & kUnderline) != 0);
    if ((flags & kOuterOutline) != 0) {
        PutRing(m_pSurface, pos, code, m_uiEdgeColour2, work, kOuterRing, 2, kTypeOver);
    }
    if ((flags & kOutline) != 0) {
        PutRing(m_pSurface, pos, code, m_uiEdgeColour, work, kInnerRing, 1, kTypeOver);
    }
    if ((flags & kShadow) != 0) {
        ClearLayer(ring);
        PutsText(ring, CNPOINT(0, 0), code, m_uiEdgeColour, m_uiEdgeColour2, 255, 0, nullptr);
        PutsTextSurface(m_pSurface, ring, CNPOINT(0, 0), CNPOINT(pos.x, pos.y + 1), work, byAlphaOf(m_uiEdgeColour),
                        kTypeOver, 0);
    }
    const uint8_t textAlpha = byAlphaOf(m_uiColour);
    PutsTextSurface(m_pSurface, glyph, CNPOINT(0, 0), pos, work, textAlpha, kTypeOver, 0);
    if ((flags & kUnderline) != 0) {
        PutsTextSurface(m_pSurface, underline, CNPOINT(0, 0), pos, work, textAlpha, kTypeOver, 0);
    }
}
