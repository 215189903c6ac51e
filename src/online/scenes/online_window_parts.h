// What the online scenes' windows share: the scene view their pieces stand in, and the sprites they
// put on the screen with themselves and take off with themselves.
#pragma once

#include <cstddef>
#include <cstdint>

#include "ui/framework/view.h"
#include "ui/widgets/widget_alloc.h"

namespace online_window_parts {

// The window's scene view over region, added to it (kept in sceneView); the view the window's
// pieces go under: the scene view, or the window itself when none could be had.
inline CView* pcMakeSceneView(CView& window, CView*& sceneView, uint32_t priority, const CREGION& region,
                              ovra::IMemoryAllocator* allocator)
{
    sceneView = pNewWidgetObject<CView>(allocator);
    if (sceneView == nullptr) {
        return &window;
    }
    sceneView->Create(0, priority, region, &window, allocator);
    window.AddView(sceneView);
    return sceneView;
}

// Every sprite of the set (nulls skipped) into the sprite manager (on) or out of it.
template <class TSprite, size_t N>
void SetInManager(TSprite* const (&sprites)[N], bool on)
{
    for (TSprite* sprite : sprites) {
        if (sprite == nullptr) {
            continue;
        }
        if (on) {
            sprite->bAddToManager();
        } else {
            sprite->bRemoveFromManager();
        }
    }
}

}  // namespace online_window_parts
