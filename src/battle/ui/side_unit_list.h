// The list of one side's battle units that the war council and the unit placement open over themselves:
// the units a filter takes from the side's focus list, counted, made into view rows and shown in a view
// list with the side-list background, the focus given back afterwards.
#pragma once

#include <cstdint>

class CFocusableObjList;
class CSelData;
class CUnitFormation;
namespace ovra {
class IMemoryAllocator;
}

namespace side_unit_list {

// Whether a unit of the side's list is listed.
using PFN_KEEP = bool (*)(const CUnitFormation* unit);

// The units of list (null: none) that keep takes.
int32_t nCount(CFocusableObjList* list, PFN_KEEP keep);
// Rows 0.. (at most capacity) from those units in the list's order, unselected.
void MakeRows(CFocusableObjList* list, PFN_KEEP keep, CSelData* rows, int32_t capacity);
// The rows made in a block of allocator (none for no unit); when open, the view list over them at
// dialogPriority + 0x1000 with the focus kept around it; the block given back.
void Show(CFocusableObjList* list, PFN_KEEP keep, uint32_t dialogPriority, ovra::IMemoryAllocator* allocator,
          bool open);

}  // namespace side_unit_list
