// The middle-map selections a list run opens: the map of the 40 cities on which a city, district, force,
// city technology or foreign force list is shown and chosen from. Each runs modally over the caller's
// rows and leaves the next list command in the active list control.
#pragma once

#include <cstdint>

#include "strategy/screen/middle_map.h"
#include "ui/lists/list_ctrl.h"

// Each takes the rows, their count, the minimum and maximum to choose, the list-box mode, the parent
// view (not used), the dialog's style word, the cancel mode (not used) and two allocators. The result
// is -1 without a first allocator (the district map: also without the second) or when the map was
// cancelled; otherwise the caller's index of the first chosen row, or count when none is chosen.
int32_t nSelectCityMiddleMapBase(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode,
                                 CView* parent, uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* list,
                                 ovra::IMemoryAllocator* pane);
int32_t nSelectDistrictMiddleMapBase(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode,
                                     CView* parent, uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* list,
                                     ovra::IMemoryAllocator* pane);
int32_t nSelectForceMiddleMapBase(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode,
                                  CView* parent, uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* list,
                                  ovra::IMemoryAllocator* pane);
// The city technologies' map takes no rows: the number of the first chosen city when below count, else
// count; -1 when cancelled. Null allocators take the default one.
int32_t nSelectCityTechMiddleMapBase(uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode, CView* parent,
                                     uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* list,
                                     ovra::IMemoryAllocator* pane);
int32_t nSelectForeignerForceMiddleMapBase(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum,
                                           ELBMode mode, CView* parent, uint32_t priority, ECancel cancel,
                                           ovra::IMemoryAllocator* list, ovra::IMemoryAllocator* pane);

// The middle-map controller's parameters over rows of the mode: the style word as the priority, the
// choice range, the list-box mode and the city the focus starts on.
SStrategyMiddleMapParam MakeMiddleMapParam(EMiddleMapMode mode, CSelData* rows, int32_t count, int32_t minimum,
                                           int32_t maximum, ELBMode lbMode, uint32_t style, int32_t firstCity);
