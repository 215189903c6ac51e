// A plain copy made in the processor's picture while the GPU backend draws nothing: the picture then
// holds what the GPU would have drawn, so that a picture composed of copies (a city's area shaped by
// its part) still tells where it is clear.
#include "platform/gx2/gx2_backend.h"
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

}  // namespace

bool CQuorSurface::bCopiesOnProcessor(const SDrawParameter& param) const
{
    const CQuorSurface* source = param.pSource;
    const bool plain = param.eDrawType == 0 && param.dwColour == kNeutralColour && param.byAlpha == 255 &&
                       param.pZSource == nullptr && param.dwZValue == 0 && param.isZTest == 0 && param.isZWrite == 0 &&
                       param.nSideColour == -1 && (param.eAccessMode == 0 || param.eAccessMode == 1);
    return plain && !plat::Gx2Backend().bRenders() && source != nullptr && source != this && source->isImage() &&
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
    // Each destination pixel takes the source texel under its centre (the copy replaces colour and
    // alpha alike); texels outside the source picture and pixels outside this one are left. The texel
    // under a pixel only grows along a row, so the pixels that take one form one span, the same in
    // every row: the columns are worked out once, and a row under the same source row as the one
    // before is that row again.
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
    // A copy over every pixel of the picture need not write a clear or a fill still pending first.
    if (first == 0 && end == m_nWidth && y0 == 0 && y1 == m_nHeight && y1 > 0 &&
        nTexelUnder(-to.y, from.y, from.height, to.height) >= 0 &&
        nTexelUnder(y1 - 1 - to.y, from.y, from.height, to.height) < source.m_nHeight) {
        PrepareToWriteEveryPixel();
    }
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
