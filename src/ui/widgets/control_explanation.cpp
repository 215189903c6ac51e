// The control explanation's full-screen picture and its wait.
#include "ui/widgets/control_explanation.h"

#include "core/fs/input_stream.h"
#include "shell/cafe_cache_manager.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/inp_event.h"
#include "ui/framework/view.h"
#include "ui/widgets/widget_alloc.h"

namespace control_explanation {

// Chooses the picture number for a pad and scheme, then shows that picture in a wait that runs the
// frames itself, so Show returns only when the wait ends. Pad type 1 with scheme 2 gives 657;
// another pad type with scheme 7 falls back to 652. The focus rests on a blank view from before
// loading until the picture is gone.
uint32_t uiPicture(int32_t padType, int32_t operation)
{
    const int32_t shown = operation >= 0 && operation <= 2 ? operation : 0;
    return kPicture[padType == 1 ? 1 : 0] + static_cast<uint32_t>(shown);
}

void Show(ovra::IMemoryAllocator* allocator, uint32_t picture)
{
    CView* before = g_WindowSystem.pGetFocusView();
    CView* blank = pNewWidgetObject<CView>(allocator);
    g_WindowSystem.SetFocusView(blank, 0);
    CQuorSurface* surface = nullptr;
    CCafeCacheManager* cache = CCafeCacheManager::pGetInstance();
    uint32_t size = 0;
    const uint8_t* data = cache != nullptr ? cache->pGetCtrlExpData(&size, picture) : nullptr;
    if (data == nullptr && cache != nullptr && cache->ReloadCtrlExpData(picture)) {
        data = cache->pGetCtrlExpData(&size, picture);
    }
    if (data != nullptr && size != 0) {
        surface = CQuorSurface::pNewFromAllocator(allocator);
        ovra::CByteArrayInputStream stream;
        // The texture is made only if the stream opened; after either failure the surface is
        // dropped, and the null pointer skips the sprite.
        if (surface != nullptr && (!stream.Open(data, 0, size) || !surface->bCreateOneTexFromStream(&stream))) {
            surface->Clear();
            surface = nullptr;
        }
    }
    CQuorSprite* sprite = nullptr;
    if (surface != nullptr) {
        sprite = pNewWidgetObject<CQuorSprite>(allocator);
        const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
        if (sprite != nullptr) {
            sprite->Initialize(kPriority, CREGION(0, 0, screen.x, screen.y), nullptr, static_cast<DRAW_TYPE>(0));
            sprite->SetSurface(surface);
            sprite->SetSrcRegion(CREGION(0, 0, screen.x, screen.y));
            sprite->bAddToManager();
            sprite->SetVisible(1);
        }
    }
    // Each pass runs a frame before the cancel flag and the buttons are tested; a non-zero frame
    // result also ends the wait.
    while (CInpEvent::nRunFrame() == 0 && CInpEvent::s_bCancel == 0 && g_WindowSystem.is_pad_trigger(kCloseMask) == 0) {
    }
    if (sprite != nullptr) {
        sprite->SetVisible(0);
        sprite->Terminate();
        DeleteWidgetObject(sprite, allocator);
    }
    if (surface != nullptr) {
        surface->Clear();
    }
    // This frame runs with the focus still on the blank view, so its input does not go to the
    // earlier one.
    CInpEvent::nRunFrame();
    g_WindowSystem.SetFocusView(before, 0);
    // Deleted only after the focus has moved away, or the window system would be left with a dead
    // view.
    DeleteWidgetObject(blank, allocator);
}

}  // namespace control_explanation
