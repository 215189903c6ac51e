// Least body of composing a surface from UI parts: each part drawn over the whole region.
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_surface.h"
#include "ui/widgets/layout_helper.h"

namespace LayoutHelper {

// Stacks the parts numbered first to last, both included, into one surface, with higher ids drawn
// over lower ones. The caller may pass a surface to draw into or a null pointer to have one made
// from allocator. Ids without a part are skipped, and the result is true once at least one part
// was drawn.
bool bCreateFromParts(ESurfaceParts first, ESurfaceParts last, CQuorSurface*& surface, const CREGION& region,
                      int32_t clear, ovra::IMemoryAllocator* allocator, DRAW_TYPE type, int32_t noWait)
{
    CPartsMgr* parts = pGetPartsMgr();
    if (parts == nullptr || region.width < 1 || region.height < 1) {
        return false;
    }
    const bool made = surface == nullptr;
    if (made) {
        surface = CQuorSurface::pNewFromAllocator(allocator);
        if (surface == nullptr) {
            return false;
        }
    }
    // A size mismatch makes the image anew; clear is looked at only when the existing image
    // already fits.
    if (surface->nGetWidth() != region.width || surface->nGetHeight() != region.height) {
        if (!surface->bCreateEmptyImage(region.width, region.height, allocator, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0)) {
            if (made) {
                surface->Clear();
                surface = nullptr;
            }
            return false;
        }
    } else if (clear != 0) {
        surface->DrawFillClear(noWait);
    }
    bool drawn = false;
    for (int32_t part = first; part <= last; ++part) {
        CREGION from;
        CQuorSurface* source = parts->pGetParts(static_cast<ESurfaceParts>(part), &from);
        if (source == nullptr) {
            continue;
        }
        CQuorSurface::SDrawParameter param;
        param.pSource = source;
        param.rcSource = from;
        param.rcDestination = CREGION(0, 0, region.width, region.height);
        // Mode 0 serves a part already of the region's size, mode 1 one that must be scaled.
        param.eAccessMode = static_cast<DRAW_ACCESS_MODE>(from.width == region.width && from.height == region.height ? 0 : 1);
        param.eDrawType = type;
        param.isNoWait = noWait;
        surface->DrawSurface(param);
        drawn = true;
    }
    // A surface passed in by the caller stays alive even when nothing was drawn.
    if (!drawn && made) {
        surface->Clear();
        surface = nullptr;
    }
    return drawn;
}

}  // namespace LayoutHelper
