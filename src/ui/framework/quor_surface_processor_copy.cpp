// A plain copy made in the processor's picture while the GPU backend draws nothing: the picture then
// holds what the GPU would have drawn, so that a picture composed of copies (a city's area shaped by
// its part) still tells where it is clear.
#include "platform/gx2/gx2_backend.h"
#include "ui/framework/quor_surface.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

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
    uint32_t* pixels = nullptr;
    const uint32_t pitch = pdwGetPixelDataAndLock(&pixels);
    // Each destination pixel takes the source texel under its centre (the copy replaces colour and
    // alpha alike); texels outside the source picture and pixels outside this one are left.
    for (int32_t y = std::max(to.y, 0); pixels != nullptr && y < std::min(to.y + to.height, m_nHeight); ++y) {
        const int64_t sy = from.y + ((static_cast<int64_t>(y - to.y) * 2 + 1) * from.height) / (2 * to.height);
        if (sy < 0 || sy >= source.m_nHeight) {
            continue;
        }
        const uint8_t* sourceRow = source.m_pImage + static_cast<size_t>(sy) * source.m_uiPitchBytes;
        uint8_t* row = reinterpret_cast<uint8_t*>(pixels) + static_cast<size_t>(y) * pitch;
        for (int32_t x = std::max(to.x, 0); x < std::min(to.x + to.width, m_nWidth); ++x) {
            const int64_t sx = from.x + ((static_cast<int64_t>(x - to.x) * 2 + 1) * from.width) / (2 * to.width);
            if (sx >= 0 && sx < source.m_nWidth) {
                std::memcpy(row + static_cast<size_t>(x) * 4u, sourceRow + static_cast<size_t>(sx) * 4u, 4u);
            }
        }
    }
    UnlockPixelData();
}
