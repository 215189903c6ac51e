// The sovereigns' middle map a list run opens (the start-up map of rulers) and the officer dictionary
// that an officer's pane opens in record mode.
#pragma once

#include <cstdint>

#include "ui/lists/list_ctrl.h"

// Runs the sovereigns' map over the rows; the row chosen, -1 for none. It leaves the next list command
// in the active list control.
int32_t nSelectSovereignMiddleMapBase(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode,
                                      CView* parent, uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* list,
                                      ovra::IMemoryAllocator* pane);

// Opens the dictionary entry of officer over the rows; the exit choice (5: closed). closeAll is set
// when the player closes everything; firstScenario is 1 in the first scenario.
int32_t OpenPersonDictionary(ovra::IMemoryAllocator* allocator, CSelData* rows, uint32_t count, EPerson officer,
                             int32_t& closeAll, CView* parent, int32_t firstScenario);
