// The surface utility's copies out of the work texture context: one element's image into a texture,
// and the create and reload loops that turn the context's elements into surfaces.
#include <cstring>

#include "gfx/resources/cafe_tex_context.h"
#include "gfx/resources/cafe_texture.h"
#include "ui/framework/cafe_surface_util.h"
#include "ui/framework/quor_surface.h"

// Takes whole elements by index from the context that SetupWorkTexContext made current, so that
// call has to come first for anything to be copied. The single-texture copy locks both sides and
// moves the bytes itself, while both bReadG1TData loops leave that to each surface's
// bLoadImageFromElement. The creating loop hands its array over only after the last element has
// loaded; the reloading loop writes straight into the caller's surfaces.
bool CCafeSurfaceUtil::bLoadTextureImage(ovra::CCafeTexture* texture, int32_t element)
{
    ovra::CCafeTexContext* context = pGetWorkTexContext();
    if (texture == nullptr) {
        return true;
    }
    void* pixels = nullptr;
    texture->Lock(&pixels, 0, ovra::OVRA_LOCK_HINT_NONE);
    const ovra::S_CAFE_TEXCTX_ELEM& to = texture->GetElem();
    ovra::S_CAFE_TEXCTX_ELEM* from = context != nullptr && element >= 0 &&
                                             static_cast<uint32_t>(element) < context->uiGetCount()
                                         ? context->pGetHandle(static_cast<uint32_t>(element))
                                         : nullptr;
    // The element must be what the texture was made for: the copy takes the texture's byte count.
    if (pixels != nullptr && from != nullptr && CQuorSurface::isStreamCopiedFormat(to.eGetFormat()) &&
        from->eGetFormat() == to.eGetFormat() && from->width == to.width && from->height == to.height &&
        from->texture.surface.imageSize == to.texture.surface.imageSize) {
        if (const void* view = from->Lock(0, 0)) {
            std::memcpy(pixels, view, to.texture.surface.imageSize);
            from->Unlock();
        }
    }
    texture->Unlock(0);
    return true;
}

bool CCafeSurfaceUtil::bReadG1TData(CQuorSurface*& surfaces, uint32_t& count, ovra::IMemoryAllocator* allocator)
{
    ovra::CCafeTexContext* context = pGetWorkTexContext();
    if (context == nullptr || surfaces != nullptr || count != 0) {
        return false;
    }
    const uint32_t elements = context->uiGetCount();
    CQuorSurface* array = CQuorSurface::pNewArray(elements, allocator);
    if (array == nullptr) {
        return false;
    }
    for (uint32_t i = 0; i < elements; ++i) {
        ovra::S_CAFE_TEXCTX_ELEM* element = context->pGetHandle(i);
        // The order counts: the empty image gives the surface its size and format, and only then
        // can the element's pixels go in.
        if (element == nullptr ||
            !array[i].bCreateEmptyImage(element->width, element->height, nullptr, element->eGetFormat(), 0) ||
            !array[i].bLoadImageFromElement(element)) {
            // The whole array is given back, not just the surfaces filled so far. The caller's
            // surfaces and count have not been written yet, so they stay null and 0.
            uint32_t made = elements;
            CQuorSurface::DestroyFromStream(array, made);
            return false;
        }
    }
    surfaces = array;
    count = elements;
    return true;
}

bool CCafeSurfaceUtil::bReadG1TData(CQuorSurface* surfaces, uint32_t count)
{
    ovra::CCafeTexContext* context = pGetWorkTexContext();
    // A null array is accepted with count 0: the loop then does nothing and the answer is true.
    if (context == nullptr || (surfaces == nullptr && count != 0) || count > context->uiGetCount()) {
        return false;
    }
    for (uint32_t i = 0; i < count; ++i) {
        if (!surfaces[i].bLoadImageFromElement(context->pGetHandle(i))) {
            return false;
        }
    }
    return true;
}
