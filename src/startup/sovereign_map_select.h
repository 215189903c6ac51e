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

// Opens the officer dictionary over the rows (at most 1,500 shown) on officer; startup is 1 in the
// start-up menus (no game loaded), which offers the alternate faces. leftWithX is 1 when the player
// left with X, else 0; the answer is the last row chosen in the name list, -1 for none.
int32_t OpenPersonDictionary(ovra::IMemoryAllocator* allocator, CSelData* rows, uint32_t count, EPerson officer,
                             int32_t& leftWithX, CView* parent, int32_t startup);
