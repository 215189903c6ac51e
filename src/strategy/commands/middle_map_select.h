// The middle-map selections a list run opens: the map of the 40 cities on which a city, district, force,
// city technology or foreign force list is shown and chosen from. Each runs modally over the caller's
// rows and leaves the next list command in the active list control.
#pragma once

#include <cstdint>

#include "ui/lists/list_ctrl.h"

// Each takes the rows, their count, the minimum and maximum to choose, the mode, the parent view, the
// drawing priority, the cancel mode and the list and pane allocators; the result is the row chosen,
// -1 for none.
int32_t nSelectCityMiddleMapBase(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode,
                                 CView* parent, uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* list,
                                 ovra::IMemoryAllocator* pane);
int32_t nSelectDistrictMiddleMapBase(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode,
                                     CView* parent, uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* list,
                                     ovra::IMemoryAllocator* pane);
int32_t nSelectForceMiddleMapBase(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode,
                                  CView* parent, uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* list,
                                  ovra::IMemoryAllocator* pane);
// The city technologies' map takes no rows: it shows the count first.
int32_t nSelectCityTechMiddleMapBase(uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode, CView* parent,
                                     uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* list,
                                     ovra::IMemoryAllocator* pane);
int32_t nSelectForeignerForceMiddleMapBase(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum,
                                           ELBMode mode, CView* parent, uint32_t priority, ECancel cancel,
                                           ovra::IMemoryAllocator* list, ovra::IMemoryAllocator* pane);
