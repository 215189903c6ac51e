// The text areas' four scratch surfaces (glyph layer, ring layer, stamp, underline layer): 72 x 72
// render targets of format 9, cleared, shared by every text area.
#include <new>

#include "ui/framework/quor_surface.h"
#include "ui/framework/text_area.h"

namespace text_area_surface {

constexpr uint32_t kScratchCount = 4;
constexpr int32_t kScratchSide = 72;

CQuorSurface* g_apScratch[kScratchCount] = {};

// A surface object from the allocator, or from the heap when there is none.
CQuorSurface* pNewScratch(ovra::IMemoryAllocator* allocator)
{
    CQuorSurface* surface =
        allocator != nullptr ? CQuorSurface::pNewFromAllocator(allocator) : new (std::nothrow) CQuorSurface();
    if (surface != nullptr &&
        !surface->bCreateEmptyImage(kScratchSide, kScratchSide, allocator, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1)) {
        surface->Clear();
        if (allocator == nullptr) {
            delete surface;
        }
        return nullptr;
    }
    return surface;
}

}  // namespace text_area_surface

void CreateTextAreaSurface(ovra::IMemoryAllocator* allocator)
{
    using namespace text_area_surface;
    DestroyTextAreaSurface();
    ForgetTextLayerRows();
    for (CQuorSurface*& s : g_apScratch) {
        s = pNewScratch(allocator);
    }
}

void DestroyTextAreaSurface()
{
    using namespace text_area_surface;
    ForgetTextLayerRows();
    for (CQuorSurface*& s : g_apScratch) {
        if (s == nullptr) {
            continue;
        }
        // Clear gives an allocator's object back; a heap object is deleted here.
        if (s->pGetAllocator() != nullptr) {
            s->Clear();
        } else {
            delete s;
        }
        s = nullptr;
    }
}

CQuorSurface* pGetTextAreaSurface(uint32_t i)
{
    return i < text_area_surface::kScratchCount ? text_area_surface::g_apScratch[i] : nullptr;
}
