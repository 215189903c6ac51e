// The layout helpers that load uncompressed 32-bit images into surfaces.
#pragma once
#include <cstdint>

#include "core/lowlib/geometry.h"

class CQuorSurface;

namespace ovra {
class IInputStream;
class IMemoryAllocator;
}  // namespace ovra

namespace LayoutHelper {

// Reads an uncompressed image of imageSize pixels (4 bytes a pixel, rows of imageSize.x pixels, top
// row first, no header) from the stream's position and copies its from rectangle into the to
// rectangle of the surface; the copy is as wide and as high as the smaller of the two rectangles.
// When surface is null it is first created from the allocator (tag 40), large enough for the to
// rectangle, in pixel format 9; with clear set the surface is cleared to 0 first. Fails, copying
// nothing more, for a null stream, a null surface without allocator, a rectangle that does not lie
// inside the image or the surface, or a stream that ends before the rectangle; a surface created by
// the call is then released again and the pointer set back to null.
bool bLoadBMPSurface(ovra::IInputStream* stream, CQuorSurface*& surface, CNPOINT imageSize, CREGION from,
                     CREGION to, ovra::IMemoryAllocator* allocator, int32_t clear);

// The same with the image read whole from global resource id into a temporary block of the shell's
// work allocator; fails also when the resource cannot be had or the block cannot be allocated.
bool bLoadBMPSurface(int32_t id, CQuorSurface*& surface, CNPOINT imageSize, CREGION from, CREGION to,
                     ovra::IMemoryAllocator* allocator, int32_t clear);

}  // namespace LayoutHelper
