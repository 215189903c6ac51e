// Surfaces composed from UI parts: the draw wrappers, one stretched part, strips across and down, the
// six-part pair, the nine-part frame, tiles and the font base.
#include <algorithm>

#include "ui/framework/cafe_surface_util.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"

namespace {

constexpr uint8_t kOpaque = 255;
constexpr DRAW_ACCESS_MODE kAsIs = static_cast<DRAW_ACCESS_MODE>(0);
constexpr DRAW_ACCESS_MODE kStretched = static_cast<DRAW_ACCESS_MODE>(1);
constexpr DRAW_TYPE kFontBaseDrawType = static_cast<DRAW_TYPE>(2);
constexpr int32_t kFontBaseFirstOf141 = 2967;
constexpr EG1T kFontBaseGroup = static_cast<EG1T>(141);
constexpr EG1T kFontBaseOtherGroup = static_cast<EG1T>(142);

// A part of a loaded group: its surface (null when not loaded) and rectangle (empty then).
struct SPart {
    CQuorSurface* pSurface = nullptr;
    CREGION rc;
};

SPart Part(int32_t part)
{
    SPart out;
    if (CPartsMgr* parts = pGetPartsMgr(); parts != nullptr) {
        out.pSurface = parts->pGetParts(static_cast<ESurfaceParts>(part), &out.rc);
    }
    if (out.pSurface == nullptr) {
        out.rc = CREGION(0, 0, 0, 0);
    }
    return out;
}

void Draw(CQuorSurface* dst, CQuorSurface* src, const CREGION& from, const CREGION& to, uint32_t colour,
          uint8_t alpha, DRAW_ACCESS_MODE mode, DRAW_TYPE type, int32_t noWait)
{
    if (dst == nullptr) {
        return;
    }
    CQuorSurface::SDrawParameter param;
    param.pSource = src;
    param.rcSource = from;
    param.rcDestination = to;
    param.byAlpha = alpha;
    param.dwColour = colour;
    param.eAccessMode = mode;
    param.eDrawType = type;
    param.isNoWait = noWait;
    dst->DrawSurface(param);
}

// A piece of a composition (no wait of its own); nothing for a piece less than one pixel wide or high.
void Piece(CQuorSurface* dst, const SPart& part, const CREGION& from, const CREGION& to, DRAW_ACCESS_MODE mode,
           DRAW_TYPE type)
{
    if (from.width < 1 || from.height < 1 || to.width < 1 || to.height < 1) {
        return;
    }
    LayoutHelper::DrawSurfaceSimple(dst, part.pSurface, from, to, kOpaque, mode, type);
}

// source (a rectangle of part) repeated over to from its top left at its own size, the last row and
// column cut. A source without area is left out: it would never advance.
void Tile(CQuorSurface* dst, const SPart& part, const CREGION& source, const CREGION& to, DRAW_ACCESS_MODE mode,
          DRAW_TYPE type)
{
    if (source.width < 1 || source.height < 1) {
        return;
    }
    for (int32_t y = 0; y < to.height; y += source.height) {
        const int32_t h = std::min(source.height, to.height - y);
        for (int32_t x = 0; x < to.width; x += source.width) {
            const int32_t w = std::min(source.width, to.width - x);
            Piece(dst, part, CREGION(source.x, source.y, w, h), CREGION(to.x + x, to.y + y, w, h), mode, type);
        }
    }
}

// The middle of a strip: stretched once, or repeated at the part's own size.
void Middle(CQuorSurface* dst, const SPart& part, const CREGION& source, const CREGION& to, int32_t stretch,
            DRAW_TYPE type)
{
    if (to.width < 1 || to.height < 1) {
        return;
    }
    if (stretch != 0) {
        Piece(dst, part, source, to, kStretched, type);
    } else {
        Tile(dst, part, source, to, kAsIs, type);
    }
}

void StripAcross(CQuorSurface* dst, const SPart& a, const SPart& b, const SPart& c, const CREGION& r,
                 int32_t stretch, DRAW_TYPE type)
{
    const int32_t h = std::min(a.rc.height, r.height);
    Piece(dst, a, CREGION(a.rc.x, a.rc.y, a.rc.width, h), CREGION(r.x, r.y, a.rc.width, h), kAsIs, type);
    Piece(dst, c, CREGION(c.rc.x, c.rc.y, c.rc.width, h), CREGION(r.x + r.width - c.rc.width, r.y, c.rc.width, h),
          kAsIs, type);
    Middle(dst, b, CREGION(b.rc.x, b.rc.y, b.rc.width, h),
           CREGION(r.x + a.rc.width, r.y, r.width - a.rc.width - c.rc.width, h), stretch, type);
}

void StripDown(CQuorSurface* dst, const SPart& a, const SPart& b, const SPart& c, const CREGION& r,
               int32_t stretch, DRAW_TYPE type)
{
    Piece(dst, a, a.rc, CREGION(r.x, r.y, a.rc.width, a.rc.height), kAsIs, type);
    Piece(dst, c, c.rc, CREGION(r.x, r.y + r.height - c.rc.height, c.rc.width, c.rc.height), kAsIs, type);
    Middle(dst, b, b.rc, CREGION(r.x, r.y + a.rc.height, b.rc.width, r.height - a.rc.height - c.rc.height), stretch,
           type);
}

// Whether three pieces make a strip across (ends left and right of the middle) rather than down (ends
// above and below it). Pieces one under the other in one column of their sheet make a strip down, pieces
// side by side in one row a strip across. Elsewhere (the sheet's row broke between them, or the sheet
// packs by size) their shapes tell: ends as wide as the middle and not as high make a strip down; any
// other is across, as a row of the sheet reads.
bool bAcross(const SPart& a, const SPart& b, const SPart& c)
{
    if (a.rc.x == b.rc.x && b.rc.x == c.rc.x && a.rc.y < b.rc.y) {
        return false;
    }
    if (a.rc.y == b.rc.y && b.rc.y == c.rc.y) {
        return true;
    }
    const bool sameHeight = a.rc.height == b.rc.height && b.rc.height == c.rc.height;
    const bool sameWidth = a.rc.width == b.rc.width && b.rc.width == c.rc.width;
    return !(sameWidth && !sameHeight);
}

// The composition of n parts from first into surface, inside a composition already checked.
void Compose(int32_t first, int32_t n, CQuorSurface*& surface, const CREGION& r, int32_t stretch,
             ovra::IMemoryAllocator* allocator, DRAW_TYPE type)
{
    auto strip = [&](int32_t from, const CREGION& region) {
        LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(from), static_cast<ESurfaceParts>(from + 2),
                                       surface, region, 1, allocator, type, 1);
    };
    switch (n) {
    case 1: {
        const SPart part = Part(first);
        Piece(surface, part, part.rc, r, kStretched, type);
        break;
    }
    case 3: {
        const SPart a = Part(first);
        const SPart b = Part(first + 1);
        const SPart c = Part(first + 2);
        if (bAcross(a, b, c)) {
            StripAcross(surface, a, b, c, r, stretch, type);
        } else {
            StripDown(surface, a, b, c, r, stretch, type);
        }
        break;
    }
    case 6: {
        const int32_t topHeight = Part(first).rc.height;
        const int32_t bottomHeight = Part(first + 3).rc.height;
        strip(first, CREGION(r.x, r.y, r.width, topHeight));
        strip(first + 3, CREGION(r.x, r.y + r.height - bottomHeight, r.width, bottomHeight));
        break;
    }
    case 9: {
        const int32_t topHeight = Part(first).rc.height;
        const int32_t rowHeight = Part(first + 3).rc.height;
        const int32_t bottomHeight = Part(first + 6).rc.height;
        const int32_t bandEnd = r.y + r.height - bottomHeight;
        // Rows of no height would never fill the band.
        for (int32_t y = r.y + topHeight; rowHeight >= 1 && y < bandEnd; y += rowHeight) {
            strip(first + 3, CREGION(r.x, y, r.width, std::min(rowHeight, bandEnd - y)));
        }
        strip(first, CREGION(r.x, r.y, r.width, topHeight));
        strip(first + 6, CREGION(r.x, bandEnd, r.width, bottomHeight));
        break;
    }
    default:
        break;
    }
}

}  // namespace

namespace LayoutHelper {

void DrawSurface(CQuorSurface* dst, CQuorSurface* src, const CREGION& srcRegion, const CREGION& dstRegion,
                 uint8_t alpha, DRAW_ACCESS_MODE mode, DRAW_TYPE type)
{
    Draw(dst, src, srcRegion, dstRegion, CQuorSurface::kNeutralColour, alpha, mode, type, 0);
}

void DrawSurface(CQuorSurface* dst, CQuorSurface* src, const CREGION& srcRegion, const CREGION& dstRegion,
                 uint32_t colour, uint8_t alpha, DRAW_ACCESS_MODE mode, DRAW_TYPE type)
{
    Draw(dst, src, srcRegion, dstRegion, colour, alpha, mode, type, 0);
}

void DrawSurfaceSimple(CQuorSurface* dst, CQuorSurface* src, const CREGION& srcRegion, const CREGION& dstRegion,
                       uint8_t alpha, DRAW_ACCESS_MODE mode, DRAW_TYPE type)
{
    Draw(dst, src, srcRegion, dstRegion, CQuorSurface::kNeutralColour, alpha, mode, type, 1);
}

void DrawSurfaceSimple(CQuorSurface* dst, CQuorSurface* src, const CREGION& srcRegion, const CREGION& dstRegion,
                       uint32_t colour, uint8_t alpha, DRAW_ACCESS_MODE mode, DRAW_TYPE type)
{
    Draw(dst, src, srcRegion, dstRegion, colour, alpha, mode, type, 1);
}

bool bCreateFromParts(ESurfaceParts first, ESurfaceParts last, CQuorSurface*& surface, const CREGION& region,
                      int32_t stretch, ovra::IMemoryAllocator* allocator, DRAW_TYPE type, int32_t nested)
{
    const int32_t n = last - first + 1;
    if (n < 1) {
        return false;
    }
    bool made = false;
    if (surface == nullptr) {
        surface = pNewWidgetSurface(allocator);
        if (surface == nullptr) {
            return false;
        }
        made = true;
        if (surface->bCreateEmptyImage(region.width, region.height, allocator, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
            surface->DrawFillClear(0);
        }
    }
    if (nested == 0 && !surface->isImage()) {
        if (made) {
            surface->Clear();
            surface = nullptr;
        }
        return false;
    }
    Compose(first, n, surface, region, stretch, allocator, type);
    if (nested == 0) {
        CCafeSurfaceUtil::WaitDrawDone();
    }
    return true;
}

uint32_t CreateFromSingleParts(ESurfaceParts part, CQuorSurface* surface, const CREGION& region, DRAW_TYPE type,
                               DRAW_ACCESS_MODE mode)
{
    if (surface == nullptr) {
        return 0;
    }
    const SPart p = Part(part);
    CQuorSurface::SDrawParameter param;
    param.pSource = p.pSurface;
    param.rcSource = p.rc;
    param.rcDestination = region;
    param.eAccessMode = mode;
    param.eDrawType = type;
    return surface->DrawSurface(param);
}

void CreateTileFromSingleParts(ESurfaceParts part, CQuorSurface* surface, const CREGION& region, DRAW_TYPE type,
                               DRAW_ACCESS_MODE mode)
{
    if (region.width < 1 || region.height < 1 || surface == nullptr || !surface->isImage()) {
        return;
    }
    const SPart p = Part(part);
    if (p.pSurface == nullptr || p.rc.width < 1 || p.rc.height < 1) {
        return;
    }
    Tile(surface, p, p.rc, region, mode, type);
    CCafeSurfaceUtil::WaitDrawDone();
}

bool bCreateFontBase(ESurfaceParts first, ESurfaceParts last, CQuorSurface*& surface, const CREGION& region,
                     int32_t leftWidth, int32_t rightWidth, ovra::IMemoryAllocator* allocator, DRAW_TYPE /*type*/)
{
    if (allocator == nullptr || surface == nullptr) {
        return false;
    }
    const EG1T group = first == kFontBaseFirstOf141 ? kFontBaseGroup : kFontBaseOtherGroup;
    LoadParts(group, 1);
    const SPart cap = Part(first);
    const SPart fill = Part(first + 1);
    const SPart inner = Part(first + 2);
    const SPart middle = Part(first + 3);
    const SPart rightInner = Part(last - 2);
    const SPart rightFill = Part(last - 1);
    const SPart rightCap = Part(last);
    const DRAW_TYPE type = kFontBaseDrawType;
    auto own = [](const SPart& p, int32_t x, int32_t width) { return CREGION(x, 0, width, p.rc.height); };
    auto height = [](const SPart& p, int32_t width) { return CREGION(p.rc.x, p.rc.y, width, p.rc.height); };

    // The left end, from x 0 to the right.
    Piece(surface, cap, cap.rc, own(cap, 0, cap.rc.width), kAsIs, type);
    int32_t left = std::max(cap.rc.width, 0);
    Tile(surface, fill, height(fill, fill.rc.width), own(fill, left, std::max(leftWidth, 0)), kAsIs, type);
    left += std::max(leftWidth, 0);
    Piece(surface, inner, inner.rc, own(inner, left, inner.rc.width), kAsIs, type);
    left += std::max(inner.rc.width, 0);

    // The right end, from the right edge to the left: the cut copy of the fill is the leftmost one and
    // keeps the right side of its part.
    int32_t right = region.width - std::max(rightCap.rc.width, 0);
    Piece(surface, rightCap, rightCap.rc, own(rightCap, right, rightCap.rc.width), kAsIs, type);
    const int32_t fillEnd = right;
    right -= std::max(rightWidth, 0);
    for (int32_t x = fillEnd; rightFill.rc.width >= 1 && x > right; x -= rightFill.rc.width) {
        const int32_t w = std::min(rightFill.rc.width, x - right);
        Piece(surface, rightFill,
              CREGION(rightFill.rc.x + rightFill.rc.width - w, rightFill.rc.y, w, rightFill.rc.height),
              own(rightFill, x - w, w), kAsIs, type);
    }
    right -= std::max(rightInner.rc.width, 0);
    Piece(surface, rightInner, rightInner.rc, own(rightInner, right, rightInner.rc.width), kAsIs, type);

    // The middle between the two ends.
    Tile(surface, middle, height(middle, middle.rc.width), own(middle, left, right - left), kAsIs, type);
    CCafeSurfaceUtil::WaitDrawDone();
    LoadParts(group, 0);
    return true;
}

// ---- the capped strip ----

void DrawSubCmdPieces(CQuorSurface* surface, int32_t part, int32_t width, int32_t height, uint32_t colour)
{
    constexpr int32_t kCap = 8;
    const SPart piece = surface != nullptr ? Part(part) : SPart{};
    CQuorSurface* source = piece.pSurface;
    const CREGION& from = piece.rc;
    if (source == nullptr) {
        return;
    }
    const DRAW_ACCESS_MODE mode = static_cast<DRAW_ACCESS_MODE>(1);
    const DRAW_TYPE type = static_cast<DRAW_TYPE>(0);
    const int32_t middle = from.width - 2 * kCap;
    surface->DrawSurface(source, CREGION(from.x, from.y, kCap, from.height), CREGION(0, 0, kCap, height), 255,
                         colour, 0, 0, 0, 0, mode, type, 0);
    surface->DrawSurface(source, CREGION(from.x + kCap, from.y, middle > 0 ? middle : 1, from.height),
                         CREGION(kCap, 0, width - 2 * kCap, height), 255, colour, 0, 0, 0, 0, mode, type, 0);
    surface->DrawSurface(source, CREGION(from.x + from.width - kCap, from.y, kCap, from.height),
                         CREGION(width - kCap, 0, kCap, height), 255, colour, 0, 0, 0, 0, mode, type, 0);
}

}  // namespace LayoutHelper
