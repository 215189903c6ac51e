// The list window of the container's list select: the player picks from the container's records.
#pragma once

#include <cstdint>

#include "events/event_container.h"
#include "ui/lists/list_ctrl.h"

class CSelData;

namespace event_list_select {

// Whether the list opens for a container of count ids: 1 to 1,535.
constexpr bool isOpenable(int32_t count) { return count >= 1 && count < CEventContainer::kCapacity; }

// A modal list of an event: its rows by data kind, the two count operands, the mode, the tab set and
// the caption shown above it.
struct SEventList {
    EDataKind eKind;
    CSelData* pRows;
    int32_t nCount;
    int32_t nFirst;
    int32_t nSecond;
    ELBMode eMode;
    LIST_TAB_PARAM* pTabs;
    E_DLGCAPTION eCaption;
};
// Opens the list under its caption (it cannot be cancelled) and returns the list's result.
int32_t nOpenList(const SEventList& list);

// Shows the container's records (persons, cities, forces, districts, secret plans, skills, tactics;
// other kinds give empty rows) in a modal list with the two count operands, and rebuilds the
// container from the rows chosen, in row order (selection 0, or empty with selection -1 when none was
// chosen). Nothing when the count is not openable. The skip view is hidden while the list is open.
void Run(CEventContainer& container, int32_t first, int32_t second);

}  // namespace event_list_select
