// The text areas of one line of a list tab, set as the list sets them (10 pixels a byte, placed by the
// column's alignment, the columns one after another with a gap between), for the checks that no
// cell's text runs into the cell beside it.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include "params/list_param.h"
#include "support/screen/meeting_areas.h"
#include "ui/widgets/draw_list_line.h"

namespace list_line_cells {

// The item columns' texts of the object's line (the name column stands on a surface of its own), from
// x 0, each as wide as its bytes; a column's rows come from columnOf.
inline std::vector<meeting_areas::SNamedArea> CellsOf(const LIST_TAB_PARAM& tab, PFN_GET_LIST_PARAM columnOf,
                                                      void* object)
{
    std::vector<meeting_areas::SNamedArea> cells;
    int32_t x = 0;
    for (const int32_t* column = tab.pnColumns + 1; *column >= 0; ++column) {
        const LIST_PARAM* param = columnOf(*column);
        const int32_t bytes = param->pfnText != nullptr ? static_cast<int32_t>(std::strlen(param->pfnText(object))) : 0;
        if (bytes > 0) {
            const int32_t at = nGetListCellTextX(x, param->nWidth, param->uiAlign, bytes);
            cells.push_back({"column " + std::to_string(*column), CREGION(at, 0, bytes * CDrawListLine::kByteWidth,
                                                                          CDrawListLine::kSubRowHeight)});
        }
        x += nGetListColumnCells(param->nWidth) * CDrawListLine::kByteWidth + CDrawListLine::kColumnGap;
    }
    return cells;
}

// The first few faults, one a line, for a failure's message.
inline std::string strFirstFaults(const std::vector<std::string>& faults, size_t shown = 5)
{
    std::string first;
    for (size_t i = 0; i < faults.size() && i < shown; ++i) {
        first += "\n" + faults[i];
    }
    return first;
}

}  // namespace list_line_cells
