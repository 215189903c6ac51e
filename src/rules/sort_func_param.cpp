// The column sort of data-list rows: rows ordered by one column's comparators.
#include <cstdint>

#include "core/file/err_log_file.h"
#include "params/list_param.h"
#include "rules/quorfunc.h"
#include "rules/sort_func.h"
#include "ui/lists/sel_data.h"

namespace sort_func {

namespace {

// The running column sort.
int32_t s_nParamColumn = 0;
int32_t s_nParamAscending = 0;
PFN_GET_LIST_PARAM s_pfnParamGetter = nullptr;

// The column is looked up again for every comparison; a missing column or comparator ties.
int32_t nParamCompare(void* /*array*/, const void* left, const void* right) {
    const LIST_PARAM* column = s_pfnParamGetter != nullptr ? s_pfnParamGetter(s_nParamColumn) : nullptr;
    if (column == nullptr || column->pfnCompare == nullptr) {
        return 0;
    }
    const CSelData* a = static_cast<const CSelData*>(left);
    const CSelData* b = static_cast<const CSelData*>(right);
    if (s_nParamAscending != 0) {
        return column->pfnCompare(a, b);
    }
    if (column->pfnCompareDesc != nullptr) {
        return column->pfnCompareDesc(a, b);
    }
    const int32_t r = column->pfnCompare(a, b);
    return r > 0 ? -1 : (r < 0 ? 1 : 0);
}

}  // namespace

bool bParamSort(CSelData* rows, uint32_t count, PFN_GET_LIST_PARAM getter, int32_t column, int32_t ascending) {
    s_nParamColumn = column;
    s_nParamAscending = ascending;
    s_pfnParamGetter = getter;
    if (!quorfunc::MargeSort(rows, count, sizeof(CSelData), &nParamCompare, rows)) {
        g_ErrLogFile.Write("bParamSort: no scratch memory for the sort; the rows keep their order\n");
        return false;
    }
    return true;
}

}  // namespace sort_func
