// The selection entry functions: one per record kind, each opening a data list on that kind with the
// kind's column provider, its picture carousel and the modal function that suits it. Every one takes
// the rows, the count, the minimum and maximum of chosen rows, the mode, the parent view, the tabs, the
// drawing priority, the cancel mode and the allocator (null for the default one), and answers as the
// data list: -1 for a cancel or a navigation request, else the first chosen row, else the row count.
#pragma once

#include <cstdint>

#include "params/list_param.h"
#include "ui/lists/list_ctrl.h"

// Declares the modal list calls, which share one calling pattern: the caller builds a contiguous
// CSelData array, passes it with its count, and reads the outcome from both the return value and
// the rows' flags. A row holds its record as an untyped pointer, so the function chosen is what
// fixes the kind of record the rows must point at. The list may reorder the caller's array, so
// after the call a row is identified by its record pointer and not by its old position. Two
// functions take one more argument than the rest: this one ends with a message string,
// nSelectOnlineHisakuList with a background number.
int32_t nSelectPersonList(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode, CView* parent,
                         LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* allocator, const char* disabledMessage);
// From here on, the functions without an extra argument have identical signatures. The compiler
// accepts a call to the wrong one, because CSelData carries a void pointer and no kind, so check
// the record type by hand when copying a call.
int32_t nSelectPersonJissekiList(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode, CView* parent,
                         LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* allocator);
int32_t nSelectPersonCampaignList(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode, CView* parent,
                         LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* allocator);
// There are no default arguments, so a call spells out all ten, including a null allocator. The
// minimum comes before the maximum and both are int32_t, so swapping them still compiles.
int32_t nSelectCityList(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode, CView* parent,
                         LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* allocator);
int32_t nSelectCityTechList(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode, CView* parent,
                         LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* allocator);
// Takes exactly the same arguments as nSelectCityTechList and nSelectCityEditCityTechList, so
// mixing up the three gives no compile error.
int32_t nSelectCityTechEntityList(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode, CView* parent,
                         LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* allocator);
int32_t nSelectCityEditCityTechList(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode, CView* parent,
                         LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* allocator);
int32_t nSelectRankList(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode, CView* parent,
                         LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* allocator);
// Row 0 is a valid answer, so test the result against -1 and the count, not for being nonzero.
// With 5 rows, 0 to 4 is a chosen row, 5 means that nothing was chosen, and -1 is a cancel or a
// navigation request.
int32_t nSelectForceList(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode, CView* parent,
                         LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* allocator);
int32_t nSelectDistrictList(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode, CView* parent,
                         LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* allocator);
int32_t nSelectItemList(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode, CView* parent,
                         LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* allocator);
// With an empty list the row count is 0, so an answer of 0 does not mean that row 0 was chosen.
// Compare the answer with the count before using it as an index.
int32_t nSelectTacticsList(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode, CView* parent,
                         LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* allocator);
int32_t nSelectTechnologyList(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode, CView* parent,
                         LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* allocator);
int32_t nSelectButaiList(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode, CView* parent,
                         LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* allocator);
int32_t nSelectHouseList(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode, CView* parent,
                         LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* allocator);
// The answer names only the first chosen row. When the maximum is above 1, go through the whole
// array and test isSelected on each row to find the others.
int32_t nSelectHisakuList(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode, CView* parent,
                         LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* allocator);
int32_t nSelectHisakuHatsudouList(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode, CView* parent,
                         LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* allocator);
int32_t nSelectHisakuJissekiList(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode, CView* parent,
                         LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* allocator);
int32_t nSelectPersonEditHisakuList(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode, CView* parent,
                         LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* allocator);
// The trailing background is a plain int32_t placed after the allocator, which makes this
// signature differ from the other plan lists; a call moved here from one of them must add it.
int32_t nSelectOnlineHisakuList(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode, CView* parent,
                         LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* allocator, int32_t background);
int32_t nSelectSkillList(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode, CView* parent,
                         LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* allocator);
int32_t nSelectPetitionList(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode, CView* parent,
                         LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* allocator);
// The count is unsigned while the answer is signed. Comparing them directly turns -1 into
// 4294967295, so handle the negative answer first and cast afterwards.
int32_t nSelectKingdomList(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode, CView* parent,
                         LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* allocator);
int32_t nSelectHeikaList(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode, CView* parent,
                         LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* allocator);
int32_t nSelectResultList(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode, CView* parent,
                         LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* allocator);
int32_t nSelectNetCardList(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode, CView* parent,
                         LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* allocator);
// A row stores only the address of its record, so the records as well as the array must stay alive
// until the call returns.
int32_t nSelectNetUserCardList(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode, CView* parent,
                         LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* allocator);
int32_t nSelectNetHistoryList(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode, CView* parent,
                         LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* allocator);
int32_t nSelectForeignerForceList(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode, CView* parent,
                         LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* allocator);
// Rows move as whole values, flags together with the record pointer, so pGetData on a chosen row
// still gives the right record after sorting. A parallel array kept by the caller would no longer
// line up.
int32_t nSelectKizunaList(CSelData* rows, uint32_t count, int32_t minimum, int32_t maximum, ELBMode mode, CView* parent,
                         LIST_TAB_PARAM* tabs, uint32_t priority, ECancel cancel, ovra::IMemoryAllocator* allocator);
