// The buttons a window makes for itself: made from an allocator, marked for the pixel hit test and put
// into the window's child list; taken out, destroyed and given back.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "ui/framework/view.h"
#include "ui/widgets/widget_alloc.h"

// Whether child stands in parent's child list.
inline bool isChildView(const CView& parent, const CView* child)
{
    for (const CView* c = parent.pcGetFirstChild(); c != nullptr; c = c->pcGetNextView()) {
        if (c == child) {
            return true;
        }
    }
    return false;
}

// A TButton made from allocator with id at priority over region of owner and shown as its child; null
// when it cannot be made.
template <class TButton>
TButton* pMakeChildButton(CView& owner, ovra::IMemoryAllocator* allocator, uint32_t id, uint32_t priority,
                          const CREGION& region)
{
    TButton* button = pNewWidgetObject<TButton>(allocator);
    if (button == nullptr) {
        return nullptr;
    }
    button->Create(id, priority, region, &owner, allocator);
    button->SetViewFlag(CView::kFlagPixelHit, true);
    owner.AddView(button);
    return button;
}

// The button out of owner's child list (when it is in it), destroyed and given back; null after.
template <class TButton>
void DropChildButton(CView& owner, TButton*& button, ovra::IMemoryAllocator* allocator)
{
    if (button == nullptr) {
        return;
    }
    if (isChildView(owner, button)) {
        owner.DelView(button);
    }
    button->Destroy();
    DeleteWidgetObject(button, allocator);
}
