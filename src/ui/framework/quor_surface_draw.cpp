// Surface draws: the draw record's checks and the journal of draws asked for, the copy, blend and
// tile forms (drawn through the device when there is one), fills (stored or alpha-blended into the
// image on the CPU), triangles and lines.
#include <algorithm>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "ui/framework/quor_surface.h"
#include "ui/framework/surface_draw_journal.h"

namespace quor_surface_draw {

constexpr int32_t kTypeCopy = 0;
constexpr int32_t kTypeBlend = 2;

bool hasArea(const CREGION& region) { return region.width != 0 && region.height != 0; }

// Blends count pixels toward colour at alpha a: (c * (a + 1) + p * (256 - a)) >> 8 per channel, which
// never exceeds 16 bits (255 * (a + 1) + 255 * (256 - a) is 65,535). The colour's share is the same for
// every pixel of a fill, so it is worked out once (a fade blends the whole screen every frame). Four
// pixels at a time go through 16-bit lanes, one channel a lane; the rest two 8-bit channels of a
// 16-bit lane at once.
void BlendRow(uint32_t* row, int32_t count, uint32_t colour, uint32_t alpha)
{
    const uint32_t mask = 0x00FF00FFu;
    const uint32_t colourLow = (colour & mask) * (alpha + 1);
    const uint32_t colourHigh = ((colour >> 8) & mask) * (alpha + 1);
    const uint32_t keep = 256 - alpha;
    uint32_t* const end = row + count;
#if defined(__SSE2__)
    const auto share = [&](uint32_t shift) {
        return static_cast<int16_t>(((colour >> shift) & 0xFFu) * (alpha + 1));
    };
    const __m128i colourShare = _mm_setr_epi16(share(0), share(8), share(16), share(24), share(0), share(8),
                                               share(16), share(24));
    const __m128i keepLanes = _mm_set1_epi16(static_cast<int16_t>(keep));
    const __m128i zero = _mm_setzero_si128();
    for (; end - row >= 4; row += 4) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row));
        const __m128i low = _mm_unpacklo_epi8(pixels, zero);
        const __m128i high = _mm_unpackhi_epi8(pixels, zero);
        const __m128i low2 = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(low, keepLanes), colourShare), 8);
        const __m128i high2 = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(high, keepLanes), colourShare), 8);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row), _mm_packus_epi16(low2, high2));
    }
#endif
    for (; row < end; ++row) {
        const uint32_t pixel = *row;
        const uint32_t low = ((colourLow + (pixel & mask) * keep) >> 8) & mask;
        const uint32_t high = ((colourHigh + ((pixel >> 8) & mask) * keep) >> 8) & mask;
        *row = low | high << 8;
    }
}

}  // namespace quor_surface_draw

void CQuorSurface::Journal(const SDrawParameter& param)
{
    ++m_uiDrawCount;
    m_LastDraw = param;
    RecordSurfaceDraw(this, param);
}

bool CQuorSurface::bAcceptDraw(const SDrawParameter& param)
{
    using quor_surface_draw::hasArea;
    Journal(param);
    const CQuorSurface* source = param.pSource;
    if (source == nullptr || !hasArea(param.rcSource) || !hasArea(param.rcDestination) ||
        (!source->isImage() && !source->hasZAlpha()) || !isWritable()) {
        return false;
    }
    ResetFlag(kFlagUpdate);
    return true;
}

bool CQuorSurface::isKnownTransparentBlack() const
{
    // Only a format-9 picture of zero bytes is transparent black; one the device drew into since, one
    // locked for writing, or one with a draw still to be made in it, is not known.
    if (m_pImage == nullptr || m_eFormat != ovra::OVRA_PIXEL_FORMAT_R8G8B8A8 || m_pdwPixels != nullptr || m_bPictureStale ||
        m_bDrawOwed) {
        return false;
    }
    return m_bFillPending ? m_uiPendingFill == 0 : m_bClearPending;
}

bool CQuorSurface::bDrawLeavesPicture(const SDrawParameter& param) const
{
    // A plain copy samples only the source's picture, modulated: transparent black stays transparent
    // black, so over a picture of nothing else (without a Z/alpha image to test or clear) no pixel
    // changes.
    return param.eDrawType == quor_surface_draw::kTypeCopy && param.pZSource == nullptr && param.dwZValue == 0 &&
           param.isZTest == 0 && param.isZWrite == 0 && param.nSideColour == -1 && m_pZImage == nullptr &&
           param.pSource->isKnownTransparentBlack() && isKnownTransparentBlack();
}

uint32_t CQuorSurface::DrawSurface(const SDrawParameter& param)
{
    if (!bAcceptDraw(param)) {
        return 0;
    }
    // A draw that changes no pixel is not sent to the device (a button's highlight copied from a
    // picture not yet drawn into).
    if (!bDrawLeavesPicture(param)) {
        // While the backend draws nothing, a draw of a picture without depth is made in the picture
        // as well: the picture then misses nothing of it.
        const bool onProcessor = bCopiesOnProcessor(param);
        const bool missing = m_bPictureMissingDraws;
        if (onProcessor && m_bDrawWhenReached) {
            // The device draws nothing and the picture is made when reached: the draw waits for that
            // alone, without a scene of the device that would change nothing.
            OweDraw(param);
            return param.isNoWait != 0 ? 0 : kDrawDone;
        }
        bDrawOnDevice(param);
        if (onProcessor) {
            CopyOnProcessor(param);
            m_bPictureMissingDraws = missing;
        }
    }
    return param.isNoWait != 0 ? 0 : kDrawDone;
}

uint32_t CQuorSurface::DrawSurfaceOnProcessor(const SDrawParameter& param)
{
    if (!bAcceptDraw(param)) {
        return 0;
    }
    return param.isNoWait != 0 ? 0 : kDrawDone;
}

uint32_t CQuorSurface::DrawSurface(CQuorSurface* source, const CREGION& from, const CREGION& to, uint8_t alpha,
                                   uint32_t colour, uint32_t zValue, uint32_t reserved, int32_t zTest, int32_t zWrite,
                                   DRAW_ACCESS_MODE mode, DRAW_TYPE type, int32_t noWait)
{
    SDrawParameter param;
    param.pSource = source;
    param.rcSource = from;
    param.rcDestination = to;
    param.byAlpha = alpha;
    param.dwColour = colour;
    param.dwZValue = zValue;
    param.dwReserved = reserved;
    param.isZTest = zTest;
    param.isZWrite = zWrite;
    param.eAccessMode = mode;
    param.eDrawType = type;
    param.isNoWait = noWait;
    return DrawSurface(param);
}

void CQuorSurface::DrawSurfaceCopy(CQuorSurface* source, const CREGION& from, const CREGION& to, int32_t noWait)
{
    const bool sameSize = from.width == to.width && from.height == to.height;
    DrawSurface(source, from, to, 255, kNeutralColour, 0, 0, 0, 0, static_cast<DRAW_ACCESS_MODE>(sameSize ? 0 : 1),
                static_cast<DRAW_TYPE>(quor_surface_draw::kTypeCopy), noWait);
}

void CQuorSurface::DrawSurfaceCopy(CQuorSurface* source, const CREGION& from, const CNPOINT& to, int32_t noWait)
{
    DrawSurfaceCopy(source, from, CREGION(to.x, to.y, from.width, from.height), noWait);
}

void CQuorSurface::DrawSurfaceBlend(CQuorSurface* source, const CREGION& from, const CREGION& to, uint8_t alpha)
{
    DrawSurface(source, from, to, alpha, kNeutralColour, 0, 0, 0, 0, static_cast<DRAW_ACCESS_MODE>(1),
                static_cast<DRAW_TYPE>(quor_surface_draw::kTypeBlend), 0);
}

void CQuorSurface::DrawSurfaceTile(CQuorSurface* source, const CREGION& from, const CREGION& to)
{
    // A source without area would never advance across the destination.
    if (source == nullptr || from.width <= 0 || from.height <= 0) {
        return;
    }
    const int32_t right = to.x + to.width;
    const int32_t bottom = to.y + to.height;
    for (int32_t y = to.y; y < bottom; y += from.height) {
        const int32_t h = std::min(from.height, bottom - y);
        for (int32_t x = to.x; x < right;) {
            const int32_t w = std::min(from.width, right - x);
            DrawSurfaceCopy(source, CREGION(from.x, from.y, w, h), CREGION(x, y, w, h), 0);
            x += w;
        }
    }
}

uint32_t CQuorSurface::DrawFill(const CREGION& region, uint32_t colour, DRAW_TYPE type, int32_t /*noWait*/)
{
    if (!isWritable()) {
        return 0;
    }
    ResetFlag(kFlagUpdate);
    const int32_t x0 = std::max(region.x, 0);
    const int32_t y0 = std::max(region.y, 0);
    const int32_t x1 = std::min(region.x + region.width, m_nWidth);
    const int32_t y1 = std::min(region.y + region.height, m_nHeight);
    if (type != quor_surface_draw::kTypeCopy && type != quor_surface_draw::kTypeBlend) {
        return 1;
    }
    // A blend at alpha 0 gives every pixel back unchanged: (c + p * 256) >> 8 is p for c below 256.
    if (type == quor_surface_draw::kTypeBlend && (colour >> 24) == 0) {
        return m_pImage != nullptr ? 1 : 0;
    }
    // The colour as the pixel stores it: bytes R, G, B, A.
    const ovra::S_RGBA8 rgba = SurfacePlainColour(colour);
    uint32_t stored = 0;
    static_assert(sizeof(stored) == sizeof(rgba));
    std::memcpy(&stored, &rgba, sizeof(stored));
    // A stored fill of the whole picture is written when the picture is next read.
    if (type == quor_surface_draw::kTypeCopy && x0 == 0 && y0 == 0 && x1 == m_nWidth && y1 == m_nHeight &&
        bDeferWholeFill(stored)) {
        return 1;
    }
    uint32_t* pixels = nullptr;
    const uint32_t pitch = pdwGetPixelDataAndLock(&pixels) / 4u;
    if (pixels == nullptr) {
        return UnlockPixelData();
    }
    const uint32_t alpha = colour >> 24;
    for (int32_t y = y0; y < y1 && x0 < x1; ++y) {
        uint32_t* row = pixels + static_cast<size_t>(y) * pitch + x0;
        if (type == quor_surface_draw::kTypeCopy) {
            std::fill(row, row + (x1 - x0), stored);
        } else {
            quor_surface_draw::BlendRow(row, x1 - x0, stored, alpha);
        }
    }
    return UnlockPixelData();
}

uint32_t CQuorSurface::DrawFillClear(int32_t noWait)
{
    return DrawFillClearWithin(CREGION(0, 0, m_nWidth, m_nHeight), noWait);
}

uint32_t CQuorSurface::DrawFillClearWithin(const CREGION& region, int32_t noWait)
{
    SDrawCall call{};
    call.eCall = EDrawCall::FILL;
    call.pTarget = this;
    call.nValue = noWait;
    RecordDrawCall(call);
    return DrawFill(region, 0, static_cast<DRAW_TYPE>(quor_surface_draw::kTypeCopy), noWait);
}

uint32_t CQuorSurface::DrawFillTriangle(const SSurfaceTriangle& triangle, uint32_t colour, DRAW_TYPE type,
                                        int32_t noWait)
{
    if (!isImage() && !hasZAlpha()) {
        return 0;
    }
    SDrawParameter param;
    param.dwColour = colour;
    param.eDrawType = type;
    param.isNoWait = noWait;
    for (int32_t i = 0; i < 3; ++i) {
        param.aCorners[i] = triangle.p[i];
    }
    Journal(param);
    bFillTriangleOnDevice(triangle, colour, type, noWait);
    ResetFlag(kFlagUpdate);
    return noWait != 0 ? 0 : kDrawDone;
}

uint32_t CQuorSurface::DrawLine(const CNPOINT& from, const CNPOINT& to, uint32_t colour, DRAW_TYPE type,
                                int32_t noWait)
{
    const auto inside = [this](const CNPOINT& p) { return p.x >= 0 && p.y >= 0 && p.x < m_nWidth && p.y < m_nHeight; };
    if (!isImage() || (from.x == to.x && from.y == to.y) || !inside(from) || !inside(to)) {
        return 0;
    }
    SDrawParameter param;
    param.rcDestination = CREGION(from.x, from.y, to.x - from.x, to.y - from.y);
    param.dwColour = colour;
    param.eDrawType = type;
    param.isNoWait = noWait;
    Journal(param);
    bLineOnDevice(from, to, colour, type, noWait);
    ResetFlag(kFlagUpdate);
    return noWait != 0 ? 0 : kDrawDone;
}
