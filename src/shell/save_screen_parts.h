// The small sprite helpers the save and load screens share: an own-surface picture sprite, optionally
// framed from a run of UI parts, and a text sprite, each made under a parent from an allocator, and
// the calls that show, register and drop them whether or not they could be made.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "ui/widgets/widget_alloc.h"

class CField;
class CFontSprite;
class CImageSprite;

namespace ovra {
class IMemoryAllocator;
}

namespace save_screen_parts {

// A sprite of region under parent with its own cleared surface; with first <= last the parts first..last
// composed over the whole of it as a frame. Null when it cannot be made.
CImageSprite* pMakePicture(CField* parent, ovra::IMemoryAllocator* allocator, const CREGION& region,
                           uint32_t priority, int32_t firstPart = 0, int32_t lastPart = -1);
// A text sprite of region under parent; null when it cannot be made.
CFontSprite* pMakeText(CField* parent, ovra::IMemoryAllocator* allocator, const CREGION& region, uint32_t priority);
// Draws text (empty: clears) into the sprite in colour, left-aligned (centre: centred).
void SetText(CFontSprite* sprite, const char* text, int32_t colour, bool centre = false);

template <class TSprite>
void Drop(TSprite*& sprite, ovra::IMemoryAllocator* allocator)
{
    if (sprite != nullptr) {
        sprite->Terminate();
    }
    DeleteWidgetObject(sprite, allocator);
}

template <class TSprite>
void Show(TSprite* sprite, int32_t visible)
{
    if (sprite != nullptr) {
        sprite->SetVisible(visible);
    }
}

template <class TSprite>
void Register(TSprite* sprite)
{
    if (sprite != nullptr) {
        sprite->bAddToManager();
    }
}

}  // namespace save_screen_parts
