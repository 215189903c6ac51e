// The drawing steps the map animations share: alpha ramps over frames, grey colour words, and draws
// of UI parts or surfaces into a destination (mirrored when asked), skipped when they would show
// nothing.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_surface.h"

namespace tac_anime_draw {

// Colour words: 0x40 in a channel is full strength.
inline constexpr uint32_t kNeutral = 0x40404040u;

inline int32_t nClamp(int64_t v, int32_t lo, int32_t hi)
{
    return v < lo ? lo : (v > hi ? hi : static_cast<int32_t>(v));
}

// The alpha rising from 0 at frame a to 255 at frame b; falling from 255 at frame a to 0 at frame b.
inline int32_t nRamp(uint32_t f, int32_t a, int32_t b)
{
    return nClamp(255 * (static_cast<int64_t>(f) - a) / (b - a), 0, 255);
}
inline int32_t nFall(uint32_t f, int32_t a, int32_t b)
{
    return nClamp(255 * (b - static_cast<int64_t>(f)) / (b - a), 0, 255);
}
// The colour word of grey level g (64 neutral, 128 double brightness, 16 a quarter).
inline uint32_t dwGrey(int32_t g)
{
    const uint32_t c = static_cast<uint32_t>(g) & 0xFFu;
    return 0x40000000u | c << 16 | c << 8 | c;
}

// How a source rectangle is turned: as it is, mirrored left to right, upside down, or both.
enum EMirror : int32_t { MIRROR_NONE = 0, MIRROR_X = 1, MIRROR_Y = 2, MIRROR_XY = 3 };

// The source rectangle turned: mirrored along x as (x + w - 1, y, -w, h), along y as (x, y + h - 1,
// w, -h).
inline CREGION rgMirrored(const CREGION& r, int32_t mirror)
{
    CREGION out = r;
    if ((mirror & MIRROR_X) != 0) {
        out.x = r.x + r.width - 1;
        out.width = -r.width;
    }
    if ((mirror & MIRROR_Y) != 0) {
        out.y = r.y + r.height - 1;
        out.height = -r.height;
    }
    return out;
}

// One draw of the whole of src (or of its rectangle) into dst; nothing for a null surface or at
// alpha 0.
void DrawSurf(CQuorSurface* dst, CQuorSurface* src, const CREGION& to, int32_t alpha, int32_t mode, int32_t type,
              uint32_t colour = kNeutral);
void DrawSurfRect(CQuorSurface* dst, CQuorSurface* src, const CREGION& from, const CREGION& to, int32_t alpha,
                  int32_t mode, int32_t type, uint32_t colour = kNeutral);
// One draw of a UI part (turned as asked); nothing for a part not loaded or at alpha 0.
void DrawPart(CQuorSurface* dst, int32_t part, const CREGION& to, int32_t alpha, int32_t mode, int32_t type,
              uint32_t colour = kNeutral, int32_t mirror = MIRROR_NONE);
// The same from a rectangle of the part's sheet given in the sheet's coordinates.
void DrawPartRect(CQuorSurface* dst, int32_t part, const CREGION& from, const CREGION& to, int32_t alpha,
                  int32_t mode, int32_t type, uint32_t colour = kNeutral);
// A surface of width x height, format 9, cleared, from the allocator (tag 40); with text set, it
// carries the alpha-text flag. Null when it cannot be made.
CQuorSurface* pNewClearSurface(ovra::IMemoryAllocator* allocator, int32_t width, int32_t height, bool text);
// Clear() on a surface and null.
void FreeSurface(CQuorSurface*& surface);
// Loads a UI-part group (a use more), or unloads it (a use less); nothing without a parts manager.
void LoadPartGroup(int32_t group, bool load);

}  // namespace tac_anime_draw
