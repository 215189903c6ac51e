// The list windows' shared helpers.
#include "ui/widgets/list_util.h"

#include "sound/sound_manager.h"
#include "ui/framework/quor_surface.h"

CQuorSurface* pMakeListSurface(int32_t width, int32_t height, ovra::IMemoryAllocator* allocator, int32_t textAlpha)
{
    if (width <= 0 || height <= 0) {
        return nullptr;
    }
    CQuorSurface* surface = CQuorSurface::pNewFromAllocator(allocator);
    if (surface == nullptr) {
        return nullptr;
    }
    // The surface object exists before its image does, so a failed image must still be given up
    // with Clear before null is returned; the list windows drop their surfaces the same way.
    if (!surface->bCreateEmptyImage(width, height, allocator, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
        surface->Clear();
        return nullptr;
    }
    if (textAlpha != 0) {
        surface->SetFlag(CQuorSurface::kFlagTextAlpha);
    }
    return surface;
}

CREGION rcListSurface(const CQuorSurface* surface)
{
    // A 640 by 32 surface gives (0, 0, 640, 32); null gives a default region instead of a read
    // through the pointer.
    return surface != nullptr ? CREGION(0, 0, surface->nGetWidth(), surface->nGetHeight()) : CREGION();
}

void PlayListSE(int32_t id) { sndmgrPlaySE(static_cast<eSE_ID>(id), false, static_cast<eSE_CANCEL_TYPE>(3)); }
