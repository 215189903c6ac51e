// The command bar's shared helpers: UI parts and the images the bar and its face buttons make.
#include "battle/ui/btl_command_window_util.h"

#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_surface.h"

namespace btl_bar {

CQuorSurface* pUIPart(int32_t part, CREGION& source)
{
    source = CREGION();
    CPartsMgr* parts = pGetPartsMgr();
    return parts != nullptr ? parts->pGetParts(static_cast<ESurfaceParts>(part), &source) : nullptr;
}

CQuorSurface* pNewImage(int32_t width, int32_t height, ovra::IMemoryAllocator* allocator)
{
    CQuorSurface* surface = CQuorSurface::pNewFromAllocator(allocator);
    if (surface != nullptr && !surface->bCreateEmptyImage(width, height, allocator, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0)) {
        surface->Clear();
        return nullptr;
    }
    return surface;
}

void ReleaseImage(CQuorSurface*& surface)
{
    if (surface != nullptr) {
        surface->Clear();
        surface = nullptr;
    }
}

}  // namespace btl_bar
