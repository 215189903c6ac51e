// The lists' sort requests on the catalogue's columns and the colour of their lines.
#include "params/param_sort.h"

#include "core/lowlib/geometry.h"
#include "rules/sort_func.h"

uint32_t uiGetTabColumnNum(const LIST_TAB_PARAM& tab)
{
    uint32_t n = 0;
    if (tab.pnColumns != nullptr) {
        // The list must end with a negative entry, or the loop runs past it. Column 0 counts: 4,
        // 0, 7, -1 gives 3.
        while (tab.pnColumns[n] >= 0) {
            ++n;
        }
    }
    return n;
}

bool bParamSortRequest(SParamSortMemory& memory, CSelData* rows, uint32_t count, PFN_GET_LIST_PARAM provider,
                       const LIST_TAB_PARAM& tab, int32_t position)
{
    // The tab is compared by address, so a copy with equal contents counts as a new request.
    const bool repeated = memory.nPosition == position && memory.pcTab == &tab;
    if (repeated) {
        // Forgetting the request makes a third one on the same position start again with the
        // default order.
        memory = SParamSortMemory{};
    } else {
        memory.nPosition = position;
        memory.pcTab = &tab;
    }
    const int32_t reversed = repeated ? 1 : 0;
    const auto n = static_cast<int32_t>(uiGetTabColumnNum(tab));
    if (position < 0 || position > n) {
        return true;
    }
    // Position n is the index of the end marker, so it must be handled before pnColumns is read;
    // this also covers a tab without a list, where n is 0.
    if (position == n) {
        return sort_func::bParamSort(rows, count, &SParam::GetListParam, SParam::kColumnSelected, reversed);
    }
    const int32_t column = tab.pnColumns[position];
    const LIST_PARAM* param = provider(column);
    // A repeat flips the column's default: with default 1 the first request gives 0 ^ 1 = 1 and
    // the repeat 1 ^ 1 = 0. A null row counts as default 0.
    const int32_t ascending = reversed ^ (param != nullptr && param->isDefaultAscending != 0 ? 1 : 0);
    return sort_func::bParamSort(rows, count, provider, column, ascending);
}

bool bParamLineColour(const LIST_TAB_PARAM& tab, const CSelData& row, bool underCursor, EFontColor& colour)
{
    if (row.isSelected() || underCursor || !row.isSelectable()) {
        return false;
    }
    // Set before the hook runs, so a hook that writes no colour leaves 0.
    colour = static_cast<EFontColor>(0);
    if (tab.pfnLineHook != nullptr) {
        CNPOINT point{};
        uint32_t value = 0;
        tab.pfnLineHook(nullptr, row.pGetData(), 0, 0, point, value, colour);
    }
    return true;
}
