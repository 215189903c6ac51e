// Processor composition of glyph draws: vertex colour, nearest-texel scaling, modulation and the
// blends of the draw types the text areas use.
#include "ui/framework/glyph_composite.h"

#include <algorithm>

#include "ui/framework/display/quor_surface_vertex.h"

namespace glyph_composite {

enum class EBlend { WRITE, MAX, ALPHA, ALPHA_MAX, NONE };

EBlend eBlendOf(int32_t type)
{
    switch (type) {
    case 0:
    case 5:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
        return EBlend::WRITE;
    case 1:
        return EBlend::MAX;
    case 2:
    case 16:
        return EBlend::ALPHA;
    case 3:
        return EBlend::ALPHA_MAX;
    default:
        return EBlend::NONE;
    }
}

// s over d at source alpha a (0-255), rounded.
uint32_t uiOver(uint32_t s, uint32_t d, uint32_t a) { return (s * a + d * (255 - a) + 127) / 255; }

}  // namespace glyph_composite

bool bCompositeGlyphDraw(CQuorSurface* target, const CQuorSurface::SDrawParameter& param)
{
    using namespace glyph_composite;
    CQuorSurface* source = param.pSource;
    const EBlend blend = eBlendOf(param.eDrawType);
    const CREGION& from = param.rcSource;
    const CREGION& to = param.rcDestination;
    if (target == nullptr || source == nullptr || blend == EBlend::NONE || !target->isImage() || !source->isImage() ||
        target->eGetFormat() != ovra::OVRA_PIXEL_FORMAT_R8G8B8A8 ||
        source->eGetFormat() != ovra::OVRA_PIXEL_FORMAT_R8G8B8A8 || from.width <= 0 || from.height <= 0 ||
        to.width <= 0 || to.height <= 0) {
        return false;
    }
    const int32_t x0 = std::max(to.x, 0);
    const int32_t y0 = std::max(to.y, 0);
    const int32_t x1 = std::min(to.x + to.width, target->nGetWidth());
    const int32_t y1 = std::min(to.y + to.height, target->nGetHeight());
    if (x0 >= x1 || y0 >= y1) {
        return false;
    }
    const ovra::S_RGBA8 vertex = SurfaceVertexColour(param.dwColour, param.byAlpha, param.eDrawType);
    const uint8_t v[4] = {vertex.r, vertex.g, vertex.b, vertex.a};
    uint32_t* srcWords = nullptr;
    uint32_t* dstWords = nullptr;
    const uint32_t srcPitch = source->pdwGetPixelDataAndLock(&srcWords);
    const uint32_t dstPitch = target->pdwGetPixelDataAndLock(&dstWords);
    const auto* srcBytes = reinterpret_cast<const uint8_t*>(srcWords);
    auto* dstBytes = reinterpret_cast<uint8_t*>(dstWords);
    for (int32_t y = y0; y < y1; ++y) {
        const int32_t sy = from.y + static_cast<int32_t>((static_cast<int64_t>(y - to.y) * from.height) / to.height);
        if (sy < 0 || sy >= source->nGetHeight()) {
            continue;
        }
        for (int32_t x = x0; x < x1; ++x) {
            const int32_t sx = from.x + static_cast<int32_t>((static_cast<int64_t>(x - to.x) * from.width) / to.width);
            if (sx < 0 || sx >= source->nGetWidth()) {
                continue;
            }
            const uint8_t* s = srcBytes + static_cast<uint32_t>(sy) * srcPitch + 4u * static_cast<uint32_t>(sx);
            uint8_t* d = dstBytes + static_cast<uint32_t>(y) * dstPitch + 4u * static_cast<uint32_t>(x);
            uint32_t m[4];
            for (uint32_t i = 0; i < 4; ++i) {
                m[i] = std::min((static_cast<uint32_t>(s[i]) * v[i]) / 128u, 255u);
            }
            for (uint32_t i = 0; i < 4; ++i) {
                const bool isAlpha = i == 3;
                uint32_t out = m[i];
                switch (blend) {
                case EBlend::MAX:
                    out = std::max<uint32_t>(m[i], d[i]);
                    break;
                case EBlend::ALPHA:
                    out = uiOver(m[i], d[i], m[3]);
                    break;
                case EBlend::ALPHA_MAX:
                    out = isAlpha ? std::max<uint32_t>(m[3], d[3]) : uiOver(m[i], d[i], m[3]);
                    break;
                default:
                    break;
                }
                d[i] = static_cast<uint8_t>(out);
            }
        }
    }
    target->UnlockPixelData();
    source->UnlockPixelData();
    return true;
}
