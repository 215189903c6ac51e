// The unit manager's slots the battle's units take, in creation order: group = side x 2 (+ 1 for an
// army other than the side's main army), slot = group x 8 + the group's running count; -1 once the
// group is full. The creation, the campaign's placement and the deployment count alike.
#pragma once

#include <cstdint>

#include "battle/field/btl_types.h"
#include "battle/scene/btl_scene_manager.h"

namespace btl {

struct SUnitSlots {
    int32_t anCount[kSideNum * 2] = {};
    int32_t nNext(int32_t army)
    {
        const int32_t group = nSideOfArmy(army) * 2 + (bMainArmy(army) ? 0 : 1);
        if (anCount[group] >= CBtlSceneManager::kSlotsPerGroup) {
            return -1;
        }
        return group * CBtlSceneManager::kSlotsPerGroup + anCount[group]++;
    }
};

}  // namespace btl
