// What the catalogue guarantees to the lists that sort and colour their lines with it: the sort
// request on a tab position (the column's default order first, a repeated request reversing it, the
// position behind the tab's last column standing for the selection) and the colour of a line.
#pragma once

#include <cstdint>

#include "params/list_param.h"

// What a list remembers of its last sort request: the tab position and the tab it was made on (none
// at first, and again after a repeated request).
struct SParamSortMemory {
    int32_t nPosition = -1;
    const LIST_TAB_PARAM* pcTab = nullptr;
};

// The columns a tab shows: its column list up to the first negative entry (0 without a list).
uint32_t uiGetTabColumnNum(const LIST_TAB_PARAM& tab);

// A sort request on tab position `position` of tab, for rows of the kind whose column provider is
// given. A request on the position and tab remembered is a repeat: it reverses and forgets them;
// any other request is remembered. Below the tab's column count the rows are sorted by that column,
// in its default order (reversed for a repeat); at the count, by the selection (selected rows first,
// then last for a repeat); past it nothing is sorted. False only when a sort could not be made (the
// rows then keep their order; the error log says why).
bool bParamSortRequest(SParamSortMemory& memory, CSelData* rows, uint32_t count, PFN_GET_LIST_PARAM provider,
                       const LIST_TAB_PARAM& tab, int32_t position);

// The colour of a line that the list does not colour itself: false for a selected line, one under
// the cursor and one that cannot be selected (they take the list's own colours, and no hook is
// called); otherwise true with colour 0, or the colour the tab's line hook leaves for the row's object.
bool bParamLineColour(const LIST_TAB_PARAM& tab, const CSelData& row, bool underCursor, EFontColor& colour);
