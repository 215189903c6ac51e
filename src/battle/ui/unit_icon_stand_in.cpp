// Least forms of the unit icons' services until the unit icons exist: the shared cycles rest at 0,
// rising, and no unit shows a status icon (the sprite is hidden, the kind 0).
#include "battle/ui/unit_icon.h"

#include "ui/framework/quor_sprite.h"

namespace {

SCycle s_aCycle[CUnitIcon::kCycleNum] = {{0, 600, 1}, {0, 600, 1}};

}  // namespace

SCycle& CUnitIcon::rGetCommonCycle(int32_t n) { return s_aCycle[n == 0 ? 0 : 1]; }

void CUnitIcon::UpdateCommonCycle(uint32_t /*ms*/) {}

int32_t UpdateUnitStatusIcon(CQuorSprite* sprite, const CUnitFormation* /*unit*/)
{
    if (sprite != nullptr) {
        sprite->SetVisible(0);
    }
    return 0;
}
