// The column sort of data-list rows: rows ordered by one column's comparators.
#include <cstdint>

#include "core/file/err_log_file.h"
#include "params/list_param.h"
#include "rules/marge_sort.h"
#include "rules/sort_func.h"
#include "ui/lists/sel_data.h"

namespace sort_func {

namespace {

// The running column sort.
int32_t s_nParamColumn = 0;
int32_t s_nParamAscending = 0;
PFN_GET_LIST_PARAM s_pfnParamGetter = nullptr;

// The column is looked up again for every comparison; a missing column or comparator ties.
int32_t nParamCompare(const CSelData* a, const CSelData* b) {
    const LIST_PARAM* column = s_pfnParamGetter != nullptr ? s_pfnParamGetter(s_nParamColumn) : nullptr;
    if (column == nullptr || column->pfnCompare == nullptr) {
        return 0;
    }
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

// The rows move as whole rows through the typed merge sort.
bool bParamSort(CSelData* rows, uint32_t count, PFN_GET_LIST_PARAM getter, int32_t column, int32_t ascending) {
    s_nParamColumn = column;
    s_nParamAscending = ascending;
    s_pfnParamGetter = getter;
    const auto compare = [](const CSelData* a, const CSelData* b) { return nParamCompare(a, b); };
    if (!quorfunc::bMargeSortTyped(rows, count, compare)) {
        g_ErrLogFile.Write("bParamSort: no scratch memory for the sort; the rows keep their order\n");
        return false;
    }
    return true;
}

}  // namespace sort_func
