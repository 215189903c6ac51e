// What the command bar's and the face buttons' files share: tests and changes of a battle unit (lost,
// commandable, selected), the operation mode, the order of group numbers with "none" last, UI parts
// and the images they make.
#pragma once

#include <cstdint>

#include "battle/field/unit_formation.h"
#include "core/lowlib/geometry.h"
#include "ui/framework/display/quor_surface_vertex.h"

class CQuorSurface;
class IBtlFocusableObj;
namespace ovra {
class IMemoryAllocator;
}

namespace btl_bar {

// The unit a list node holds, null for another object.
CUnitFormation* pcAsUnit(IBtlFocusableObj* obj);

// Left the battle (captured, killed or withdrawn).
inline bool isLost(const CUnitFormation& unit) { return unit.isOutOfPlay(); }
// A unit of the player's that is neither routed nor waiting to re-awake.
inline bool isCommandable(const CUnitFormation& unit)
{
    return (unit.dwGetDispFlags() & CUnitFormation::kDispPlayers) != 0 &&
           (unit.dwGetState() & (CUnitFormation::kUnitRouted | CUnitFormation::kUnitReawake)) == 0;
}
inline bool isSelected(const CUnitFormation& unit) { return (unit.dwGetDispFlags() & CUnitFormation::kDispSelected) != 0; }
inline void SetDispFlag(CUnitFormation& unit, uint32_t flag, bool on)
{
    unit.SetDispFlags(on ? unit.dwGetDispFlags() | flag : unit.dwGetDispFlags() & ~flag);
}
inline void SetSelected(CUnitFormation& unit, bool on) { SetDispFlag(unit, CUnitFormation::kDispSelected, on); }

// The battle operation mode setting (0 and 1 the standard modes, 2 the expert mode).
int32_t nOpeMode();

// A UI part's surface and source rectangle; null (an empty rectangle) when it is not loaded.
CQuorSurface* pUIPart(int32_t part, CREGION& source);
// An empty image of the size from the allocator, remembering it; null when it cannot be made.
CQuorSurface* pNewImage(int32_t width, int32_t height, ovra::IMemoryAllocator* allocator);
// Gives an image of pNewImage back and nulls it (nothing for null).
void ReleaseImage(CQuorSurface*& surface);

// The filled sector of the secret-plan gauge for percent readiness over a w x h frame: one triangle
// and up to two rectangles (angles anticlockwise from the right, screen y downwards).
struct SHisakuSector {
    float fAngle = 0.0f;
    SSurfaceTriangle triangle{};
    CREGION aRect[2];
    int32_t nRects = 0;
};
SHisakuSector sGetHisakuSector(uint32_t percent, int32_t width, int32_t height);

// Ascending, with -1 ("none") after every other value.
inline int32_t nCompareKey(int32_t x, int32_t y)
{
    if (x == y) {
        return 0;
    }
    if (x == -1) {
        return 1;
    }
    if (y == -1) {
        return -1;
    }
    return x < y ? -1 : 1;
}

}  // namespace btl_bar
