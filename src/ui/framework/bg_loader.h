// The background image loader: three full-screen work surfaces, one per still type, into which
// pictures from LZP archives or plain resources are loaded on request.
#pragma once
#include <cstdint>

#include "core/lowlib/geometry.h"

class CQuorSurface;

namespace ovra {
class IMemoryAllocator;
}

class CBgLoader {
public:
    enum E_STILL_TYPE : int32_t {
        STILL_TYPE_0 = 0,
        STILL_TYPE_1 = 1,
        STILL_TYPE_2 = 2,
        STILL_TYPE_COUNT = 3,
    };

    // Keeps the allocator and gives each still type a surface from it (tag 40) with an empty image of
    // the type's maximum size (the window system's screen, 1,280 x 720) in pixel format 9. A type
    // whose surface cannot be made has none. Surfaces of an earlier Init are released first.
    static void Init(ovra::IMemoryAllocator* allocator);
    // Releases the still surfaces and forgets them and the allocator.
    static void Term();

    // Loads the size.x x size.y picture of an LZP archive (uncompressed 32-bit pixels once decoded)
    // into the top left of the type's still surface, the rest of it cleared. The still surface, or
    // null for a type without surface, a size above the type's maximum, an archive that cannot be
    // opened, or a failed transfer (the surface then holds what the transfer left).
    static CQuorSurface* pLoadLz(uint32_t archiveId, const CNPOINT& size, E_STILL_TYPE type);
    // The same from a plain resource holding the pixels.
    static CQuorSurface* pLoadBin(uint32_t resourceId, const CNPOINT& size, E_STILL_TYPE type);

    // The still surface of a type, or null.
    static CQuorSurface* pGetStillSurface(E_STILL_TYPE type);
    // The largest picture a type takes.
    static CNPOINT ptGetStillMaxSize(E_STILL_TYPE type);
};
