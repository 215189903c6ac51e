// A draw of a picture made in the processor's picture as well while the GPU backend draws nothing: a
// plain copy byte for byte, any other draw type with its modulation and its blend worked out as the
// GPU works them. The picture then holds what the GPU would have drawn, so that a picture composed of
// such draws (a city's area shaped by its part and tinted by its owner) still tells where it is clear.
#include "platform/gx2/gx2_backend.h"
#include "ui/framework/display/quor_surface_blend.h"
#include "ui/framework/display/quor_surface_vertex.h"
#include "ui/framework/quor_surface.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// The source texel, along one axis, under the centre of the destination pixel at the offset from the
// destination's start.
int64_t nTexelUnder(int32_t offset, int32_t fromPos, int32_t fromSize, int32_t toSize)
{
    return fromPos + ((static_cast<int64_t>(offset) * 2 + 1) * fromSize) / (2 * toSize);
}

// A draw that replaces colour and alpha alike by the source texel (draw type 0, neutral colour).
bool bPlainCopy(const CQuorSurface::SDrawParameter& param)
{
    return param.eDrawType == 0 && param.dwColour == CQuorSurface::kNeutralColour && param.byAlpha == 255;
}

// One factor of a blend (255 is 1.0) for the source texel s and the pixel d.
uint32_t uiBlendFactor(int32_t factor, const uint8_t* s, const uint8_t* d)
{
    switch (factor) {
    case ovra::OVRA_GD_BLEND_ZERO:
        return 0;
    case ovra::OVRA_GD_BLEND_SRCALPHA:
        return s[3];
    case ovra::OVRA_GD_BLEND_INVSRCALPHA:
        return 255u - s[3];
    case ovra::OVRA_GD_BLEND_DESTALPHA:
        return d[3];
    default:
        return 255;
    }
}

// One channel of a blend: source x its factor, the pixel x its factor, joined by op and held to a
// byte (MAX takes no factors).
uint8_t byBlendChannel(int32_t op, uint32_t s, uint32_t sf, uint32_t d, uint32_t df)
{
    const int32_t a = static_cast<int32_t>((s * sf + 127) / 255);
    const int32_t b = static_cast<int32_t>((d * df + 127) / 255);
    int32_t out = a + b;
    switch (op) {
    case ovra::OVRA_GD_BLENDOP_SUBTRACT:
        out = a - b;
        break;
    case ovra::OVRA_GD_BLENDOP_REVSUBTRACT:
        out = b - a;
        break;
    case ovra::OVRA_GD_BLENDOP_MAX:
        out = static_cast<int32_t>(std::max(s, d));
        break;
    default:
        break;
    }
    return static_cast<uint8_t>(std::clamp(out, 0, 255));
}

// A draw type's blend, its word's fields read once for the whole draw.
struct SBlendOps {
    bool bBlend = false;
    int32_t nColourOp = 0, nAlphaOp = 0;
    int32_t nColourSrc = 0, nAlphaSrc = 0, nColourDst = 0, nAlphaDst = 0;
};

SBlendOps ReadBlendOps(const SDrawTypeBlend& blend)
{
    using B = ovra::S_GD_BLEND;
    const uint32_t word = blend.uiBlendWord;
    SBlendOps ops;
    ops.bBlend = blend.bBlend;
    ops.nColourOp = B::nField(word, B::kColourOpShift, B::kOpMask);
    ops.nAlphaOp = B::nField(word, B::kAlphaOpShift, B::kOpMask);
    ops.nColourSrc = B::nField(word, B::kColourSrcShift, B::kFuncMask);
    ops.nAlphaSrc = B::nField(word, B::kAlphaSrcShift, B::kFuncMask);
    ops.nColourDst = B::nField(word, B::kColourDstShift, B::kFuncMask);
    ops.nAlphaDst = B::nField(word, B::kAlphaDstShift, B::kFuncMask);
    return ops;
}

// The pixel d after the blend of the modulated texel m.
void BlendTexel(const SBlendOps& ops, const uint8_t* m, uint8_t* d)
{
    if (!ops.bBlend) {
        std::memcpy(d, m, 4);
        return;
    }
    const uint32_t colourSrc = uiBlendFactor(ops.nColourSrc, m, d);
    const uint32_t colourDst = uiBlendFactor(ops.nColourDst, m, d);
    uint8_t out[4];
    for (int32_t i = 0; i < 3; ++i) {
        out[i] = byBlendChannel(ops.nColourOp, m[i], colourSrc, d[i], colourDst);
    }
    out[3] = byBlendChannel(ops.nAlphaOp, m[3], uiBlendFactor(ops.nAlphaSrc, m, d), d[3],
                            uiBlendFactor(ops.nAlphaDst, m, d));
    std::memcpy(d, out, 4);
}

}  // namespace

bool CQuorSurface::bCopiesOnProcessor(const SDrawParameter& param) const
{
    const CQuorSurface* source = param.pSource;
    const bool flat = param.pZSource == nullptr && param.dwZValue == 0 && param.isZTest == 0 && param.isZWrite == 0 &&
                      param.nSideColour == -1 && (param.eAccessMode == 0 || param.eAccessMode == 1);
    return flat && !m_bPictureNotReadBack && !plat::bGx2BackendRenders() && source != nullptr && source != this && source->isImage() &&
           !source->isPictureMissingDraws() && source->m_eFormat == ovra::OVRA_PIXEL_FORMAT_R8G8B8A8 &&
           m_eFormat == ovra::OVRA_PIXEL_FORMAT_R8G8B8A8 && m_pZImage == nullptr && param.rcSource.width > 0 &&
           param.rcSource.height > 0 && param.rcDestination.width > 0 && param.rcDestination.height > 0;
}

void CQuorSurface::CopyOnProcessor(const SDrawParameter& param)
{
    const CQuorSurface& source = *param.pSource;
    const CREGION& from = param.rcSource;
    const CREGION& to = param.rcDestination;
    source.BringPictureUpToDate();
    // Each destination pixel takes the source texel under its centre (a plain copy replaces colour
    // and alpha alike, another draw blends the modulated texel into it); texels outside the source
    // picture and pixels outside this one are left. The texel under a pixel only grows along a row,
    // so the pixels that take one form one span, the same in every row: the columns are worked out
    // once, and a copied row under the same source row as the one before is that row again.
    const int32_t x0 = std::max(to.x, 0);
    const int32_t x1 = std::min(to.x + to.width, m_nWidth);
    const int32_t y0 = std::max(to.y, 0);
    const int32_t y1 = std::min(to.y + to.height, m_nHeight);
    int32_t first = x1;
    int32_t end = x1;
    thread_local std::vector<uint32_t> t_columns;
    t_columns.clear();
    for (int32_t x = x0; m_pImage != nullptr && x < x1; ++x) {
        const int64_t sx = nTexelUnder(x - to.x, from.x, from.width, to.width);
        if (sx >= source.m_nWidth) {
            end = x;
            break;
        }
        if (sx >= 0) {
            first = first == x1 ? x : first;
            t_columns.push_back(static_cast<uint32_t>(sx) * 4u);
        }
    }
    end = first == x1 ? x1 : std::min(end, first + static_cast<int32_t>(t_columns.size()));
    const size_t spanBytes = static_cast<size_t>(end - first) * 4u;
    const bool plain = bPlainCopy(param);
    // A copy over every pixel of the picture need not write a clear or a fill still pending first (a
    // blend reads them).
    if (plain && first == 0 && end == m_nWidth && y0 == 0 && y1 == m_nHeight && y1 > 0 &&
        nTexelUnder(-to.y, from.y, from.height, to.height) >= 0 &&
        nTexelUnder(y1 - 1 - to.y, from.y, from.height, to.height) < source.m_nHeight) {
        PrepareToWriteEveryPixel();
    }
    const SBlendOps blend = ReadBlendOps(*pcGetDrawTypeBlend(param.eDrawType));
    const ovra::S_RGBA8 vertex = SurfaceVertexColour(param.dwColour, param.byAlpha, param.eDrawType);
    const uint32_t v[4] = {vertex.r, vertex.g, vertex.b, vertex.a};
    uint32_t* pixels = nullptr;
    const uint32_t pitch = pdwGetPixelDataAndLock(&pixels);
    const bool sameWidth = from.width == to.width;
    const uint8_t* lastSourceRow = nullptr;
    const uint8_t* lastRow = nullptr;
    for (int32_t y = y0; pixels != nullptr && spanBytes > 0 && y < y1; ++y) {
        const int64_t sy = nTexelUnder(y - to.y, from.y, from.height, to.height);
        if (sy < 0 || sy >= source.m_nHeight) {
            continue;
        }
        const uint8_t* sourceRow = source.m_pImage + static_cast<size_t>(sy) * source.m_uiPitchBytes;
        uint8_t* row = reinterpret_cast<uint8_t*>(pixels) + static_cast<size_t>(y) * pitch + static_cast<size_t>(first) * 4u;
        if (!plain) {
            // Each texel modulated by the vertex colour (a byte of 128 is 1.0, held to a byte), then
            // blended into its pixel.
            const uint32_t* column = t_columns.data();
            for (size_t b = 0; b < spanBytes; b += 4u, ++column) {
                const uint8_t* texel = sourceRow + *column;
                uint8_t m[4];
                for (int32_t i = 0; i < 4; ++i) {
                    m[i] = static_cast<uint8_t>(std::min<uint32_t>((texel[i] * v[i]) >> 7, 255u));
                }
                BlendTexel(blend, m, row + b);
            }
            continue;
        }
        if (sourceRow == lastSourceRow) {
            std::memcpy(row, lastRow, spanBytes);
        } else if (sameWidth) {
            std::memcpy(row, sourceRow + t_columns.front(), spanBytes);
        } else {
            const uint32_t* column = t_columns.data();
            for (size_t b = 0; b < spanBytes; b += 4u, ++column) {
                std::memcpy(row + b, sourceRow + *column, 4u);
            }
        }
        lastSourceRow = sourceRow;
        lastRow = row;
    }
    UnlockPixelData();
}
