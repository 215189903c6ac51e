// The column sort of data-list rows: rows ordered by one column's comparators.
#include <cstdint>
#include <new>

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

// A row's value and its place in the rows: what the sort by values moves.
struct SValueRow {
    int32_t nValue;
    uint32_t uiRow;
};

// The order the column's comparator of the direction is over the rows' values, with whether it is
// negated; null where the comparator is no such order (or the column is missing).
PFN_LIST_VALUE_ORDER pfnValueOrderOf(const LIST_PARAM* column, int32_t ascending, bool& negate) {
    negate = false;
    if (column == nullptr || column->pfnCompare == nullptr || column->pfnValue == nullptr) {
        return nullptr;
    }
    if (ascending != 0) {
        return column->pfnValueOrder;
    }
    if (column->pfnCompareDesc != nullptr) {
        return column->pfnValueOrder != nullptr ? column->pfnValueOrderDesc : nullptr;
    }
    negate = true;
    return column->pfnValueOrderDesc == nullptr ? column->pfnValueOrder : nullptr;
}

// Each row's value read once, then the same merge over the values and places: its comparisons give
// what the column's comparator gives on the rows, so the rows end in the same order. False, the rows
// untouched, when no scratch can be had.
bool bSortByValues(CSelData* rows, uint32_t count, PFN_LIST_VALUE pfnValue, PFN_LIST_VALUE_ORDER order, bool negate) {
    constexpr uint64_t kRowBytes = sizeof(SValueRow) + sizeof(CSelData);
    static_assert(sizeof(SValueRow) % alignof(CSelData) == 0);
    if (static_cast<uint64_t>(count) * kRowBytes > UINT32_MAX) {
        return false;
    }
    void* block = quorfunc::pAllocMargeScratch(static_cast<uint32_t>(count * kRowBytes));
    if (block == nullptr) {
        return false;
    }
    auto* values = static_cast<SValueRow*>(block);
    auto* held = reinterpret_cast<CSelData*>(values + count);
    for (uint32_t i = 0; i < count; ++i) {
        values[i] = SValueRow{pfnValue(rows[i].pGetData()), i};
        new (&held[i]) CSelData(rows[i]);
    }
    const bool sorted =
        negate ? quorfunc::bMargeSortTyped(values, count,
                                           [order](const SValueRow* a, const SValueRow* b) {
                                               const int32_t r = order(a->nValue, b->nValue);
                                               return r > 0 ? -1 : (r < 0 ? 1 : 0);
                                           })
               : quorfunc::bMargeSortTyped(values, count, [order](const SValueRow* a, const SValueRow* b) {
                     return order(a->nValue, b->nValue);
                 });
    if (sorted) {
        for (uint32_t i = 0; i < count; ++i) {
            rows[i] = held[values[i].uiRow];
        }
    }
    quorfunc::FreeMargeScratch(block);
    return sorted;
}

}  // namespace

// A column whose comparator is an order over the rows' values sorts by the values, each read once;
// any other moves the rows as whole rows through the typed merge sort.
bool bParamSort(CSelData* rows, uint32_t count, PFN_GET_LIST_PARAM getter, int32_t column, int32_t ascending) {
    s_nParamColumn = column;
    s_nParamAscending = ascending;
    s_pfnParamGetter = getter;
    const LIST_PARAM* param = getter != nullptr ? getter(column) : nullptr;
    bool negate = false;
    if (const PFN_LIST_VALUE_ORDER order = pfnValueOrderOf(param, ascending, negate); order != nullptr) {
        if (rows != nullptr && bSortByValues(rows, count, param->pfnValue, order, negate)) {
            return true;
        }
    }
    const auto compare = [](const CSelData* a, const CSelData* b) { return nParamCompare(a, b); };
    if (!quorfunc::bMargeSortTyped(rows, count, compare)) {
        g_ErrLogFile.Write("bParamSort: no scratch memory for the sort; the rows keep their order\n");
        return false;
    }
    return true;
}

}  // namespace sort_func
