// Drawing surfaces made from resources of the bundles: one image, a strip of images side by side,
// and one image sliced and stretched over a region.
#pragma once
#include <cstdint>

#include "core/lowlib/geometry.h"

class CQuorSurface;

namespace ovra {
class IMemoryAllocator;
}

// The slicing of an image.
struct S_PARTSINFO {
    uint32_t uiPartType;  // 0 horizontal three-slice, 1 vertical three-slice, 2 nine-slice
    uint32_t uiReserved;  // not read by the drawing
    // Source rectangles in rows of three from the top left (0 top-left .. 8 bottom-right); types 0
    // and 1 use 0, 1 and 2 as first cap, middle and last cap.
    CREGION aSlices[9];
};

class CResManCreateSurface {
public:
    // Creates surface (null on entry) from the image of resource id; the surface belongs to the
    // caller, who gives it back with DestroyFromStream.
    static bool bCreateFromStream(uint32_t id, CQuorSurface*& surface, ovra::IMemoryAllocator* allocator);
    static void DestroyFromStream(CQuorSurface*& surface);
    // A strip: a new surface (tag 40) of cell.width x count by cell.height, pixel format 9, with
    // image i copied from cell of resource ids[i] to x = cell.x + cell.width x i, y = cell.y. False
    // when the surface cannot be made or an image cannot be loaded (the strip, once made, stays the
    // caller's). A count of 0 gives a surface without an image and true.
    static bool bCreateFromStream(const uint32_t* ids, uint32_t count, CQuorSurface*& surface, CREGION& cell,
                                  ovra::IMemoryAllocator* allocator);
    // The slicing of resource id: part type 0, nothing else set.
    static bool bGetPartsInfo(uint32_t id, S_PARTSINFO& info);
    // The image of resource id sliced by bGetPartsInfo and stretched over region: drawn into surface
    // when intoExisting is set (false for a null surface), else into a new surface of the region's
    // size (pixel format 9) returned through surface. Type 0 keeps the caps' widths at both ends and
    // stretches the middle between them, type 1 the same along the height, type 2 keeps the corners
    // and stretches the edges and the centre; other types draw nothing.
    static bool bCreateFromStream(uint32_t id, CQuorSurface*& surface, CREGION& region,
                                  ovra::IMemoryAllocator* allocator, int32_t intoExisting);
};
