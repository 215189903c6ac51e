// The start-up screens' free helpers: an own-surface sprite under a parent, and a start-up picture
// drawn into a surface.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"

class CField;
class CImageSprite;
class CQuorSurface;

namespace ovra {
class IMemoryAllocator;
}

namespace STARTUP_UTIL {

// A sprite of size at pos under parent with its own cleared surface; null when it cannot be made.
CImageSprite* pMakeSprite(CField* parent, ovra::IMemoryAllocator* allocator, const CNPOINT& pos, const CNPOINT& size,
                          uint32_t priority);
// Start-up picture id (loaded for this drawing and given back) drawn scaled into region of surface
// with the access mode; nothing when the picture or the surface is missing.
void DrawPicture(CQuorSurface* surface, uint32_t id, const CREGION& region, int32_t mode,
                 ovra::IMemoryAllocator* allocator);

}  // namespace STARTUP_UTIL
