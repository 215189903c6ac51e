// The campaign screens' small sprite helpers: a picture sprite with its own surface composed from a UI
// part (stretched) or a nine-part frame, a text sprite and its text, and their release.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"

class CField;
class CFontSprite;
class CImageSprite;
namespace ovra {
class IMemoryAllocator;
}

namespace campaign_sprites {

// A sprite at region (inside parent) with a surface of its own of the region's size, drawn from part
// first stretched (last 0) or the nine-part frame first..last; null when it cannot be made. A part
// whose group is not loaded leaves the surface empty.
CImageSprite* pMakePartSprite(CField* parent, ovra::IMemoryAllocator* allocator, const CREGION& region,
                              uint32_t priority, int32_t first, int32_t last = 0);
// A text sprite at region; null when it cannot be made.
CFontSprite* pMakeText(CField* parent, ovra::IMemoryAllocator* allocator, const CREGION& region, uint32_t priority);
// The text (null: cleared) drawn with the placement (0 left, 1 centred) and the font colour.
void DrawText(CFontSprite* sprite, const char* text, int32_t locate, int32_t colour);
// Ends and gives back a sprite (nothing for null); the pointer is null after.
void Drop(CImageSprite*& sprite, ovra::IMemoryAllocator* allocator);
void Drop(CFontSprite*& sprite, ovra::IMemoryAllocator* allocator);

}  // namespace campaign_sprites
