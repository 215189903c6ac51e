// Glyph drawing of text areas: one glyph of the font manager's pages drawn into a surface in the
// area's colours, and the decorations (shadow, outline, outer outline, underline) built in the
// scratch surfaces and composited onto the target.
#include <algorithm>
#include <iterator>

#include "ui/framework/font_mgr.h"
#include "ui/framework/glyph_composite.h"
#include "ui/framework/glyph_ring_cache.h"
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

constexpr auto kTypeCopy = static_cast<DRAW_TYPE>(0);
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

// Where the font manager keeps a character's glyph: looked up once for the layers of one
// decorated character (the pages do not change while it is drawn).
struct SGlyphSource {
    bool bFound = false;
    uint16_t wCode = 0;
    CQuorSurface* pFont = nullptr;
    uint32_t uiUnits = 0;
    CREGION rcFrom;
    SGlyphGather Gather;  // its texels as the layers take them
};

// The draw of one character of the font manager's pages at pos in a colour at alpha, journalled
// on target (source: where the glyph was found for the character before); false when there is no
// glyph or target refused the draw.
bool bJournalGlyph(CQuorSurface* target, const CNPOINT& pos, uint16_t code, uint32_t colour, uint8_t alpha,
                   SGlyphSource& glyph, CQuorSurface::SDrawParameter* param)
{
    CFontMgr* fonts = CFontMgr::pGetInstance();
    if (target == nullptr || fonts == nullptr) {
        return false;
    }
    if (!glyph.bFound || glyph.wCode != code) {
        glyph.pFont = fonts->pGetFontSurface(code, &glyph.uiUnits, &glyph.rcFrom);
        glyph.wCode = code;
        glyph.bFound = true;
        glyph.Gather.bValid = false;
    }
    if (glyph.pFont == nullptr) {
        return false;
    }
    const CNPOINT size = fonts->ptGetFontSize(FONT_TYPE_NONE);
    param->pSource = glyph.pFont;
    param->rcSource = glyph.rcFrom;
    param->rcDestination = CREGION(pos.x, pos.y, size.x * static_cast<int32_t>(glyph.uiUnits), size.y);
    param->byAlpha = alpha;
    // Every byte a quarter: 0x40 is full intensity for the modulation.
    param->dwColour = (colour >> 2) & 0x3F3F3F3Fu;
    param->eDrawType = kTypeOver;
    return target->DrawSurfaceOnProcessor(*param) != 0;
}

// One character of the font manager's pages drawn at pos in a colour at alpha (clearTarget: into
// pixels all 0; source: where the glyph was found for the character before, or null); the
// rectangle it was drawn in (nothing when it was not).
CREGION rcPutGlyph(CQuorSurface* target, const CNPOINT& pos, uint16_t code, uint32_t colour, uint8_t alpha,
                   bool clearTarget, SGlyphSource* source = nullptr)
{
    SGlyphSource found;
    SGlyphSource& glyph = source != nullptr ? *source : found;
    CQuorSurface::SDrawParameter param;
    if (!bJournalGlyph(target, pos, code, colour, alpha, glyph, &param)) {
        return CREGION();
    }
    bCompositeGlyphDraw(target, param, clearTarget, source != nullptr ? &glyph.Gather : nullptr);
    return param.rcDestination;
}

// The draw of a size x size rectangle from a source's top left corner to dstPos, untinted.
CQuorSurface::SDrawParameter LayerDraw(CQuorSurface* source, const CNPOINT& dstPos, const CNPOINT& size,
                                       uint8_t alpha, DRAW_TYPE type)
{
    CQuorSurface::SDrawParameter param;
    param.pSource = source;
    param.rcSource = CREGION(0, 0, size.x, size.y);
    param.rcDestination = CREGION(dstPos.x, dstPos.y, size.x, size.y);
    param.byAlpha = alpha;
    param.dwColour = kNeutralColour;
    param.eDrawType = type;
    return param;
}

// What each scratch layer holds: the rectangle written since its last clear, with zeros all
// around it. A clear fills that rectangle only, and a draw from a layer reads within it only (the
// layers are drawn with the blends under which a transparent texel changes nothing). A layer not
// known here (new, or made again) is cleared whole first.
struct SLayer {
    const CQuorSurface* pLayer;
    CREGION rcContent;  // width or height 0: nothing
};
SLayer g_aLayers[4] = {};

bool bEmpty(const CREGION& r) { return r.width <= 0 || r.height <= 0; }

CREGION Intersection(const CREGION& a, const CREGION& b)
{
    const int32_t x0 = std::max(a.x, b.x);
    const int32_t y0 = std::max(a.y, b.y);
    const int32_t x1 = std::min(a.x + a.width, b.x + b.width);
    const int32_t y1 = std::min(a.y + a.height, b.y + b.height);
    return x0 < x1 && y0 < y1 ? CREGION(x0, y0, x1 - x0, y1 - y0) : CREGION();
}

CREGION Hull(const CREGION& a, const CREGION& b)
{
    if (bEmpty(a) || bEmpty(b)) {
        return bEmpty(a) ? b : a;
    }
    const int32_t x0 = std::min(a.x, b.x);
    const int32_t y0 = std::min(a.y, b.y);
    return CREGION(x0, y0, std::max(a.x + a.width, b.x + b.width) - x0, std::max(a.y + a.height, b.y + b.height) - y0);
}

SLayer* pLayerOf(const CQuorSurface* layer)
{
    for (SLayer& known : g_aLayers) {
        if (known.pLayer == layer) {
            return &known;
        }
    }
    return nullptr;
}

void ClearLayer(CQuorSurface* layer)
{
    if (layer == nullptr) {
        return;
    }
    SLayer* known = pLayerOf(layer);
    if (known != nullptr) {
        layer->DrawFillClearWithin(known->rcContent, 0);
    } else {
        layer->DrawFillClear(0);
        known = pLayerOf(nullptr);
        if (known == nullptr) {
            return;  // more layers than kept: each is cleared whole
        }
        known->pLayer = layer;
    }
    known->rcContent = CREGION();
}

// ClearLayer of a layer whose pixels within rewrite are all written again before anything reads
// them: journalled the same, with the content outside rewrite cleared and the pixels inside it
// left as they are. The part of the old content left uncleared (for the caller to clear should it
// not write after all).
CREGION rcClearLayerAround(CQuorSurface* layer, const CREGION& rewrite)
{
    SLayer* known = layer != nullptr ? pLayerOf(layer) : nullptr;
    const CREGION inner = known != nullptr ? Intersection(known->rcContent, rewrite) : CREGION();
    if (bEmpty(inner)) {
        ClearLayer(layer);
        return CREGION();
    }
    // The bands above and below the part kept, and the pieces on its left and right.
    const CREGION& c = known->rcContent;
    const CREGION pieces[] = {
        CREGION(c.x, c.y, c.width, inner.y - c.y),
        CREGION(c.x, inner.y + inner.height, c.width, c.y + c.height - (inner.y + inner.height)),
        CREGION(c.x, inner.y, inner.x - c.x, inner.height),
        CREGION(inner.x + inner.width, inner.y, c.x + c.width - (inner.x + inner.width), inner.height),
    };
    layer->DrawFillClearWithin(pieces[0], 0);
    for (size_t k = 1; k < std::size(pieces); ++k) {
        if (!bEmpty(pieces[k])) {
            layer->DrawFill(pieces[k], 0, kTypeCopy, 0);
        }
    }
    known->rcContent = CREGION();
    return inner;
}

// A draw into a surface wrote within this rectangle: a layer's content grows by it.
void Wrote(const CQuorSurface* surface, const CREGION& written)
{
    SLayer* known = surface != nullptr ? pLayerOf(surface) : nullptr;
    if (known != nullptr) {
        known->rcContent =
            Hull(known->rcContent, Intersection(written, CREGION(0, 0, surface->nGetWidth(), surface->nGetHeight())));
    }
}

// A character drawn at the top left of a layer.
void PutsLayerText(CQuorSurface* layer, uint16_t code, uint32_t colour, uint8_t alpha, SGlyphSource* source)
{
    const SLayer* known = pLayerOf(layer);
    const bool clear = layer != nullptr && known != nullptr && bEmpty(known->rcContent);
    Wrote(layer, rcPutGlyph(layer, CNPOINT(0, 0), code, colour, alpha, clear, source));
}

// PutsTextSurface from a layer's top left corner, journalled: the draw to composite (reading the
// layer's content only) in param, false when the target refused it.
bool bLayerDrawTo(CQuorSurface* dst, CQuorSurface* layer, const CNPOINT& dstPos, const CNPOINT& size, uint8_t alpha,
                  DRAW_TYPE type, CQuorSurface::SDrawParameter* param)
{
    if (dst == nullptr || layer == nullptr) {
        return false;
    }
    *param = LayerDraw(layer, dstPos, size, alpha, type);
    if (dst->DrawSurfaceOnProcessor(*param) == 0) {
        return false;
    }
    const SLayer* known = pLayerOf(layer);
    const CREGION from = known != nullptr ? Intersection(param->rcSource, known->rcContent) : CREGION();
    if (!bEmpty(from) && (type == kTypeMax || type == kTypeOver)) {
        param->rcDestination = CREGION(dstPos.x + from.x, dstPos.y + from.y, from.width, from.height);
        param->rcSource = from;
    }
    return true;
}

// PutsTextSurface from a layer's top left corner: drawn and journalled the same, with the
// composition reading the layer's content only.
void PutsFromLayer(CQuorSurface* dst, CQuorSurface* layer, const CNPOINT& dstPos, const CNPOINT& size, uint8_t alpha,
                   DRAW_TYPE type)
{
    CQuorSurface::SDrawParameter param;
    if (bLayerDrawTo(dst, layer, dstPos, size, alpha, type, &param)) {
        bCompositeGlyphDraw(dst, param);
        Wrote(dst, param.rcDestination);
    }
}

// PutsFromLayer of first and then of second, the two composited in one pass where they can be.
void PutsFromLayers(CQuorSurface* dst, CQuorSurface* first, const CNPOINT& firstPos, const CNPOINT& firstSize,
                    CQuorSurface* second, const CNPOINT& secondPos, const CNPOINT& secondSize, uint8_t secondAlpha,
                    DRAW_TYPE type)
{
    CQuorSurface::SDrawParameter one;
    CQuorSurface::SDrawParameter two;
    const bool bFirst = bLayerDrawTo(dst, first, firstPos, firstSize, 255, type, &one);
    const bool bSecond = bLayerDrawTo(dst, second, secondPos, secondSize, secondAlpha, type, &two);
    if (bFirst && bSecond) {
        bCompositeGlyphDrawPair(dst, one, two);
    } else if (bFirst || bSecond) {
        bCompositeGlyphDraw(dst, bFirst ? one : two);
    }
    if (bFirst) {
        Wrote(dst, one.rcDestination);
    }
    if (bSecond) {
        Wrote(dst, two.rcDestination);
    }
}

// Stamps the stamp into the ring layer at each offset (the ring then holds the composed outline):
// each stamp journalled as PutsFromLayer does, then all composed in one pass where they can be.
template <size_t N>
void StampRing(CQuorSurface* ring, CQuorSurface* stamp, const CNPOINT& work, const CNPOINT (&offsets)[N])
{
    const SLayer* known = pLayerOf(stamp);
    if (ring == nullptr || stamp == nullptr || known == nullptr) {
        for (const CNPOINT& o : offsets) {
            PutsFromLayer(ring, stamp, o, work, 255, kTypeMax);
        }
        return;
    }
    CNPOINT accepted[N];
    size_t count = 0;
    for (const CNPOINT& o : offsets) {
        if (ring->DrawSurfaceOnProcessor(LayerDraw(stamp, o, work, 255, kTypeMax)) != 0) {
            accepted[count++] = o;
        }
    }
    const CREGION from = Intersection(CREGION(0, 0, work.x, work.y), known->rcContent);
    if (bEmpty(from)) {
        // Nothing drawn in the stamp: each stamp as it was asked (it changes no pixel).
        for (size_t k = 0; k < count; ++k) {
            bCompositeGlyphDraw(ring, LayerDraw(stamp, accepted[k], work, 255, kTypeMax));
        }
        return;
    }
    CQuorSurface::SDrawParameter one = LayerDraw(stamp, CNPOINT(0, 0), work, 255, kTypeMax);
    one.rcSource = from;
    const bool together = bStampMax(ring, one, accepted, count);
    for (size_t k = 0; k < count; ++k) {
        const CNPOINT& o = accepted[k];
        CQuorSurface::SDrawParameter param = one;
        param.rcDestination = CREGION(o.x + from.x, o.y + from.y, from.width, from.height);
        if (!together) {
            bCompositeGlyphDraw(ring, param);
        }
        Wrote(ring, param.rcDestination);
    }
}

// The 1-pixel ring of the glyph in an edge colour built in the ring layer from the glyph's texels
// gathered for the glyph layer, where they allow it (see bGatherGlyphAlphas): drawn and journalled
// as BuildRing draws it, the stamp layer left empty. False (nothing done) where they do not.
template <size_t N>
bool bBuildRingFromGather(uint16_t code, uint32_t edge, const CNPOINT& work, const CNPOINT (&offsets)[N],
                          SGlyphSource* source)
{
    CQuorSurface* stamp = pGetTextAreaSurface(STAMP);
    CQuorSurface* ring = pGetTextAreaSurface(RING);
    const SLayer* known = pLayerOf(stamp);
    if (source == nullptr || !source->Gather.bValid || stamp == nullptr || ring == nullptr || known == nullptr ||
        !bEmpty(known->rcContent) || pLayerOf(ring) == nullptr) {
        return false;
    }
    static SGlyphAlphas alphas;
    CQuorSurface::SDrawParameter draw;
    const bool bDrawn = bJournalGlyph(stamp, CNPOINT(0, 0), code, edge, byAlphaOf(edge), *source, &draw);
    // The ring of a glyph outlined before in the same colours is kept; another is raised from the
    // texels' alphas. The stamp's content would be the draw's pixels, all within the working
    // rectangle.
    const SKeptRing* kept = bDrawn ? pFindKeptRing(ring, draw, stamp->nGetWidth(), stamp->nGetHeight(),
                                                   source->Gather, offsets, N)
                                   : nullptr;
    const bool bRaised = bDrawn && kept == nullptr &&
                         bGatherGlyphAlphas(ring, draw, stamp->nGetWidth(), stamp->nGetHeight(), source->Gather,
                                            offsets, N, &alphas);
    const CREGION reached = kept != nullptr ? rcKeptRingDraw(*kept) : alphas.rcClipped;
    const bool bFits = (kept != nullptr || bRaised) && Intersection(CREGION(0, 0, work.x, work.y), reached) == reached;
    // The stamp drawn after all, as PutsLayerText draws it.
    const auto drawStamp = [&] {
        bCompositeGlyphDraw(stamp, draw, true, &source->Gather);
        Wrote(stamp, draw.rcDestination);
    };
    if (!bFits) {
        if (bDrawn) {
            drawStamp();
        }
        ClearLayer(ring);
        StampRing(ring, stamp, work, offsets);
        return true;
    }
    // The ring written below covers the glyph's rectangle one pixel wider on every side, every pixel
    // of it (within the layer): the old content there need not be cleared first.
    const CREGION rewrite =
        Intersection(CREGION(reached.x, reached.y, reached.width + 2, reached.height + 2),
                     CREGION(0, 0, ring->nGetWidth(), ring->nGetHeight()));
    const CREGION uncleared = rcClearLayerAround(ring, rewrite);
    // The stamps journalled as StampRing journals them. They differ in their place only, so the ring
    // takes all or none of them; with none it is left cleared and only the stamp drawn.
    bool bAll = true;
    CQuorSurface::SDrawParameter each = LayerDraw(stamp, CNPOINT(0, 0), work, 255, kTypeMax);
    for (const CNPOINT& o : offsets) {
        each.rcDestination.x = o.x;
        each.rcDestination.y = o.y;
        bAll = ring->DrawSurfaceOnProcessor(each) != 0 && bAll;
    }
    if (!bAll) {
        if (!bEmpty(uncleared)) {
            ring->DrawFill(uncleared, 0, kTypeCopy, 0);
        }
        drawStamp();
        return true;
    }
    if (kept != nullptr) {
        PutKeptRing(ring, *kept);
    } else {
        StampRingOfAlphas(ring, alphas);
        KeepRing(ring, draw, stamp->nGetWidth(), stamp->nGetHeight(), source->Gather, offsets, N, alphas);
    }
    // What the stamps wrote: the glyph's rectangle at every offset, together the rectangle one
    // pixel wider on every side (the offsets ring the square from (0, 0) to (2, 2)).
    const CREGION& from = reached;
    Wrote(ring, CREGION(from.x, from.y, from.width + 2, from.height + 2));
    return true;
}

// Builds a ring of the glyph in an edge colour (draw alpha: the colour's own) in the ring layer.
template <size_t N>
void BuildRing(uint16_t code, uint32_t edge, const CNPOINT& work, const CNPOINT (&offsets)[N], SGlyphSource* source)
{
    CQuorSurface* stamp = pGetTextAreaSurface(STAMP);
    CQuorSurface* ring = pGetTextAreaSurface(RING);
    ClearLayer(stamp);
    if (bBuildRingFromGather(code, edge, work, offsets, source)) {
        return;
    }
    PutsLayerText(stamp, code, edge, byAlphaOf(edge), source);
    ClearLayer(ring);
    StampRing(ring, stamp, work, offsets);
}

// The ring built and composited onto target around pos, margin pixels wider on every side than the
// working rectangle.
template <size_t N>
void PutRing(CQuorSurface* target, const CNPOINT& pos, uint16_t code, uint32_t edge, const CNPOINT& work,
             const CNPOINT (&offsets)[N], int32_t margin, DRAW_TYPE type, SGlyphSource* source)
{
    BuildRing(code, edge, work, offsets, source);
    PutsFromLayer(target, pGetTextAreaSurface(RING), CNPOINT(pos.x - margin, pos.y - margin),
                  CNPOINT(work.x + 2 * margin, work.y + 2 * margin), 255, type);
}

// Clears the glyph and underline layers and draws the character (and, with underline, its
// underscore) into them at (0, 0) in the text colour at alpha.
void FillGlyphLayers(uint16_t code, uint32_t colour, uint8_t alpha, bool underline, SGlyphSource* source)
{
    CQuorSurface* glyph = pGetTextAreaSurface(GLYPH);
    CQuorSurface* under = pGetTextAreaSurface(UNDERLINE);
    ClearLayer(glyph);
    ClearLayer(under);
    PutsLayerText(glyph, code, colour, alpha, source);
    if (underline) {
        PutsLayerText(under, wUnderscore(code), colour, alpha, nullptr);
    }
}

}  // namespace text_glyph_draw

void ForgetTextLayerRows()
{
    for (text_glyph_draw::SLayer& known : text_glyph_draw::g_aLayers) {
        known = {};
    }
    ForgetKeptRings();
}

void PutsText(CQuorSurface* target, const CNPOINT& pos, uint16_t code, uint32_t colour, uint32_t /*colour2*/,
              uint8_t alpha, int32_t /*copyRoutine*/, const uint8_t* /*ramp*/)
{
    text_glyph_draw::rcPutGlyph(target, pos, code, colour, alpha, false);
}

void PutsTextSurface(CQuorSurface* dst, CQuorSurface* src, const CNPOINT& srcPos, const CNPOINT& dstPos,
                     const CNPOINT& size, uint8_t alpha, DRAW_TYPE type, int32_t /*simple*/)
{
    if (dst == nullptr || src == nullptr) {
        return;
    }
    CQuorSurface::SDrawParameter param = text_glyph_draw::LayerDraw(src, dstPos, size, alpha, type);
    param.rcSource = CREGION(srcPos.x, srcPos.y, size.x, size.y);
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
    SGlyphSource source;
    FillGlyphLayers(code, m_uiColour, alpha, (flags & kUnderline) != 0, &source);
    if ((flags & kOuterOutline) != 0) {
        PutRing(m_pSurface, pos, code, m_uiEdgeColour2, work, kOuterRing, 2, kTypeMax, &source);
    }
    if ((flags & kOutline) != 0) {
        PutRing(m_pSurface, pos, code, m_uiEdgeColour, work, kInnerRing, 1,
                (flags & kOuterOutline) != 0 ? kTypeOver : kTypeMax, &source);
    }
    if ((flags & kShadow) != 0) {
        ClearLayer(stamp);
        PutsLayerText(stamp, code, m_uiEdgeColour, byAlphaOf(m_uiEdgeColour), &source);
        PutsFromLayer(m_pSurface, stamp, CNPOINT(pos.x, pos.y + 1), work, 255,
                      (flags & (kOutline | kOuterOutline)) != 0 ? kTypeOver : kTypeMax);
    }
    PutsFromLayer(m_pSurface, glyph, pos, work, 255, (flags & kShadow) != 0 ? kTypeMax : kTypeOver);
    if ((flags & kUnderline) != 0) {
        PutsFromLayer(m_pSurface, underline, pos, work, 255, kTypeMax);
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
    SGlyphSource source;
    FillGlyphLayers(code, m_uiColour, 255, (flags & kUnderline) != 0, &source);
    if ((flags & kOuterOutline) != 0) {
        PutRing(m_pSurface, pos, code, m_uiEdgeColour2, work, kOuterRing, 2, kTypeOver, &source);
    }
    const uint8_t textAlpha = byAlphaOf(m_uiColour);
    if ((flags & (kOutline | kShadow)) == kOutline) {
        // The outline and then the glyph onto the target, taken together.
        BuildRing(code, m_uiEdgeColour, work, kInnerRing, &source);
        PutsFromLayers(m_pSurface, ring, CNPOINT(pos.x - 1, pos.y - 1), CNPOINT(work.x + 2, work.y + 2), glyph, pos,
                       work, textAlpha, kTypeOver);
        if ((flags & kUnderline) != 0) {
            PutsFromLayer(m_pSurface, underline, pos, work, textAlpha, kTypeOver);
        }
        return;
    }
    if ((flags & kOutline) != 0) {
        PutRing(m_pSurface, pos, code, m_uiEdgeColour, work, kInnerRing, 1, kTypeOver, &source);
    }
    if ((flags & kShadow) != 0) {
        ClearLayer(ring);
        PutsLayerText(ring, code, m_uiEdgeColour, 255, &source);
        PutsFromLayer(m_pSurface, ring, CNPOINT(pos.x, pos.y + 1), work, byAlphaOf(m_uiEdgeColour),
                      kTypeOver);
    }
    PutsFromLayer(m_pSurface, glyph, pos, work, textAlpha, kTypeOver);
    if ((flags & kUnderline) != 0) {
        PutsFromLayer(m_pSurface, underline, pos, work, textAlpha, kTypeOver);
    }
}
