// The middle-map commands of the strategy screen: a map shown in a given mode under the middle-map
// dialog, and the diplomacy map over the forces.
#pragma once

#include <cstdint>

#include "strategy/screen/middle_map.h"

class CStrategyMiddleMapCtrl {
public:
    // Shows a middle map in param's mode until the player closes it. Least form until the middle-map
    // dialog exists: records the call ("CStrategyMiddleMapCtrl::DoCommand": mode, row count, priority,
    // last word) and leaves the cancel command in the active list control.
    static void DoCommand(ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* allocator2, CView* parent,
                          const SStrategyMiddleMapParam& param, int32_t lastWord);
};

// The diplomacy map over the 40 forces' rows; the chosen row or -1, with a list command left in the
// active list control. Least form: records the call ("nShowDiplomacyMiddleMapBase": count, selection
// mode, priority, the first selected row or -1), leaves the cancel command and returns -1.
int32_t nShowDiplomacyMiddleMapBase(CSelData* rows, uint32_t count, int32_t minSel, int32_t maxSel, ELBMode mode,
                                    CView* parent, uint32_t priority, ECancel cancel);
