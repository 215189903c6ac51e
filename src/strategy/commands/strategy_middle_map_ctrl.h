// The middle-map commands: the middle-map dialog run modally over a parameter record, the diplomacy
// map the information window opens over the forces' rows, and the row converters of the diplomacy
// dialogs.
#pragma once

#include <cstdint>

#include "strategy/screen/middle_map.h"

class CStrategyMiddleMapCtrl {
public:
    // Runs the middle-map dialog over the parameters: 1 when it ended by decide or by a single pick
    // on the map, 0 when cancelled; the rows' flags carry the choice. A null allocator takes the
    // default one. parent is not used: the dialog is modal over the whole screen.
    static int32_t DoCommand(ovra::IMemoryAllocator* a, ovra::IMemoryAllocator* b, CView* parent,
                             SStrategyMiddleMapParam param);
};

// The diplomacy map over the caller's 40 force rows, used as they are: -1 without a first allocator
// or when cancelled, else the first selected row or count.
int32_t nShowDiplomacyMiddleMapBase(CSelData* rows, uint32_t count, int32_t minSel, int32_t maxSel, ELBMode mode,
                                    CView* parent, uint32_t style, ECancel cancel, ovra::IMemoryAllocator* a,
                                    ovra::IMemoryAllocator* b);

// The rows' objects replaced in place, up to the first row without an object or whose replacement
// cannot be found: a sovereign officer by his force and back, a foreign tribe's leader by his foreign
// force and back.
void ChangeDataSovereignToForce(CSelData* rows, uint32_t count);
void ChangeDataForceToSovereign(CSelData* rows, uint32_t count);
void ChangeDataSovereignToForeignerForce(CSelData* rows, uint32_t count);
void ChangeDataForeignerForceToSovereign(CSelData* rows, uint32_t count);
