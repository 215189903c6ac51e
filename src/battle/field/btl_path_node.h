// The battle path grid's node: least form (coordinates and flag word) until the path finder exists.
#pragma once

#include <cstddef>
#include <cstdint>

// One node of the battle's 128 x 128 path grid.
struct SBtlPathNode {
    // Node flag: restricted ground.
    static constexpr uint32_t kFlagRestricted = 0x4000;

    int32_t nX = 0;  // node coordinates 0..127
    int32_t nY = 0;
    uint32_t uiFlags = 0;
};
static_assert(offsetof(SBtlPathNode, uiFlags) == 8, "the flag word is the node's word +8");
