// The shadow pictures the unit manager keeps for the soldier figures: the battle files' set of shadows
// read once per battle, each made at three fifths of the set's first picture (sides rounded down to a
// multiple of four), nearest pixel.
#include "battle/field/unit_manager.h"
#include "core/file/file_res_man_stream.h"
#include "ui/framework/quor_surface.h"

namespace {

// A side of a shadow: three fifths of the picture's, plus three, rounded down to a multiple of four.
int32_t nShadowSide(int32_t side) { return (side * 3 / 5 + 3) / 4 * 4; }

// Copies source into target at target's size, each pixel from the nearest source pixel.
bool bScaleInto(CQuorSurface& target, const CQuorSurface& source)
{
    const int32_t w = nShadowSide(source.nGetWidth());
    const int32_t h = nShadowSide(source.nGetHeight());
    if (w <= 0 || h <= 0 ||
        !target.bCreateEmptyImage(w, h, nullptr, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0)) {
        return false;
    }
    uint32_t* pixels = nullptr;
    const uint32_t pitch = target.pdwGetPixelDataAndLock(&pixels) / sizeof(uint32_t);
    if (pixels == nullptr) {
        return false;
    }
    for (int32_t y = 0; y < h; ++y) {
        for (int32_t x = 0; x < w; ++x) {
            pixels[static_cast<uint32_t>(y) * pitch + static_cast<uint32_t>(x)] =
                source.dwGetPixel(x * source.nGetWidth() / w, y * source.nGetHeight() / h);
        }
    }
    target.UnlockPixelData();
    return true;
}

}  // namespace

bool CUnitManager::bCreateShadows(ovra::IMemoryAllocator* allocator)
{
    DestroyShadows();
    CResManFileInputStream stream;
    if (allocator == nullptr || !stream.Open(kShadowResource, 0) || stream.GetFileSize() == 0) {
        return true;
    }
    CQuorSurface* set = nullptr;
    uint32_t count = 0;
    bool made = CQuorSurface::bCreateFromStream(&stream, set, count, allocator) && count == kShadowNum &&
                set[0].isImage();
    stream.Close();
    if (made) {
        m_pShadows = CQuorSurface::pNewArray(kShadowNum, allocator);
        for (uint32_t n = 0; made && n < kShadowNum; ++n) {
            made = m_pShadows != nullptr && bScaleInto(m_pShadows[n], set[0]);
        }
    }
    CQuorSurface::DestroyFromStream(set, count);
    if (!made) {
        DestroyShadows();
    }
    return made;
}

void CUnitManager::DestroyShadows()
{
    uint32_t count = m_pShadows != nullptr ? kShadowNum : 0;
    CQuorSurface::DestroyFromStream(m_pShadows, count);
}

CQuorSurface* CUnitManager::pcGetShadow(int32_t n) const
{
    return m_pShadows != nullptr && n >= 0 && n < static_cast<int32_t>(kShadowNum) ? &m_pShadows[n] : nullptr;
}
