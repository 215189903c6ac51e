// The campaign training's lists a list run opens: the training skills, secret plans, tactics and bonds.
#pragma once

#include <cstdint>

#include "ui/lists/list_ctrl.h"

// Each takes what the selection entry functions take and answers as they do: -1 for a cancel or a
// navigation request, else the first chosen row, else the row count.
int32_t nSelectCampaignIkuseiSkill(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode,
                                   CView* parent, LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel,
                                   ovra::IMemoryAllocator* allocator);
int32_t nSelectCampaignIkuseiHisaku(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode,
                                    CView* parent, LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel,
                                    ovra::IMemoryAllocator* allocator);
int32_t nSelectCampaignIkuseiTactics(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode,
                                     CView* parent, LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel,
                                     ovra::IMemoryAllocator* allocator);
int32_t nSelectCampaignIkuseiKizuna(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode,
                                    CView* parent, LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel,
                                    ovra::IMemoryAllocator* allocator);
