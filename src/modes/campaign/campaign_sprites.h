// The campaign screens' small sprite helpers: a picture sprite with its own surface composed from a UI
// part (stretched) or a nine-part frame, a text sprite and its text, a surface of its own composed the
// same way, the drawing of a picture clipped to the stage map's viewport under its edge mask, and their
// release, and the views of an array made children of their parent.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/lowlib/geometry.h"
#include "ui/widgets/child_button.h"

class CField;
class CFontSprite;
class CImageSprite;
class CQuorSurface;
namespace ovra {
class IMemoryAllocator;
}

namespace campaign_sprites {

// A sprite at region (inside parent) with a surface of its own of the region's size, drawn from part
// first stretched (last 0) or the nine-part frame first..last (first -1: left empty); null when it
// cannot be made. A part whose group no one has loaded has its group held loaded while it is composed.
CImageSprite* pMakePartSprite(CField* parent, ovra::IMemoryAllocator* allocator, const CREGION& region,
                              uint32_t priority, int32_t first, int32_t last = 0);
// A surface of width x height, cleared, with part first stretched over it (or the frame first..last;
// first -1: left empty); null when it cannot be made.
CQuorSurface* pMakePartSurface(ovra::IMemoryAllocator* allocator, int32_t width, int32_t height, int32_t first,
                               int32_t last = 0);
// Part first stretched over the region of surface, or the frame first..last (first -1: nothing).
void Compose(CQuorSurface* surface, const CREGION& whole, int32_t first, int32_t last,
             ovra::IMemoryAllocator* allocator);
// The stage map's viewport (the width and height of its edge mask).
inline constexpr int32_t kViewportWidth = 854;
inline constexpr int32_t kViewportHeight = 408;
// Sprite's own surface cleared, then the part of source (as large as the surface) that lies inside the
// viewport when the surface's top left is at viewport point at, the edge mask's matching part (when
// there is a mask) drawn over it with draw type 10. The width drawn: 0 when nothing lies inside.
int32_t nDrawClipped(CImageSprite* sprite, CQuorSurface* source, CQuorSurface* mask, const CNPOINT& at);
// The numbered resource picture stretched over the whole of sprite's own surface; false when it cannot
// be read (the surface left as it was).
bool bDrawPicture(CImageSprite* sprite, uint32_t resource, ovra::IMemoryAllocator* allocator);
// A text sprite at region; null when it cannot be made.
CFontSprite* pMakeText(CField* parent, ovra::IMemoryAllocator* allocator, const CREGION& region, uint32_t priority);
// The text (null: cleared) drawn with the placement (0 left, 1 centred) and the font colour.
void DrawText(CFontSprite* sprite, const char* text, int32_t locate, int32_t colour);
// Every made view of the array put in parent's child list when it is not there yet.
template <class T, size_t N>
void AddChildren(CView& parent, T* const (&views)[N])
{
    for (T* view : views) {
        if (view != nullptr && !isChildView(parent, view)) {
            parent.AddView(view);
        }
    }
}
// Ends and gives back a sprite (nothing for null); the pointer is null after.
void Drop(CImageSprite*& sprite, ovra::IMemoryAllocator* allocator);
void Drop(CFontSprite*& sprite, ovra::IMemoryAllocator* allocator);

}  // namespace campaign_sprites
