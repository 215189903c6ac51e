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

// A row's key and its place in the rows: what the sorts by keys move. The key is the row's value, or
// where its text starts in the texts read (-1: the row has none).
struct SKeyedRow {
    int32_t nKey;
    uint32_t uiRow;
};

// The order the column's comparator of the direction is over the rows' values (or, for the text
// orders, their texts), with whether it is negated; null where the comparator is no such order (or the
// column is missing).
template <class TOrder>
TOrder pfnKeyOrderOf(const LIST_PARAM* column, int32_t ascending, TOrder order, TOrder orderDesc, bool& negate) {
    negate = false;
    if (column == nullptr || column->pfnCompare == nullptr || order == nullptr) {
        return nullptr;
    }
    if (ascending != 0) {
        return order;
    }
    if (column->pfnCompareDesc != nullptr) {
        return orderDesc;
    }
    negate = true;
    return orderDesc == nullptr ? order : nullptr;
}

// Each row's key read once by read(row, key) (false: the sort cannot go on), then the same merge over
// the keys and places with compare on two keys: its comparisons give what the column's comparator
// gives on the rows, so the rows end in the same order. False, the rows untouched, when no scratch can
// be had.
template <class Read, class Compare>
bool bSortByKeys(CSelData* rows, uint32_t count, const Read& read, const Compare& compare, bool negate) {
    constexpr uint64_t kRowBytes = sizeof(SKeyedRow) + sizeof(CSelData);
    static_assert(sizeof(SKeyedRow) % alignof(CSelData) == 0);
    if (rows == nullptr || static_cast<uint64_t>(count) * kRowBytes > UINT32_MAX) {
        return false;
    }
    void* block = quorfunc::pAllocMargeScratch(static_cast<uint32_t>(count * kRowBytes));
    if (block == nullptr) {
        return false;
    }
    auto* keyed = static_cast<SKeyedRow*>(block);
    auto* held = reinterpret_cast<CSelData*>(keyed + count);
    bool sorted = true;
    for (uint32_t i = 0; i < count && sorted; ++i) {
        keyed[i].uiRow = i;
        sorted = read(rows[i], keyed[i].nKey);
        new (&held[i]) CSelData(rows[i]);
    }
    if (sorted) {
        sorted = negate ? quorfunc::bMargeSortTyped(keyed, count,
                                                    [&compare](const SKeyedRow* a, const SKeyedRow* b) {
                                                        const int32_t r = compare(a->nKey, b->nKey);
                                                        return r > 0 ? -1 : (r < 0 ? 1 : 0);
                                                    })
                        : quorfunc::bMargeSortTyped(keyed, count, [&compare](const SKeyedRow* a, const SKeyedRow* b) {
                              return compare(a->nKey, b->nKey);
                          });
    }
    if (sorted) {
        for (uint32_t i = 0; i < count; ++i) {
            rows[i] = held[keyed[i].uiRow];
        }
    }
    quorfunc::FreeMargeScratch(block);
    return sorted;
}

bool bSortByValues(CSelData* rows, uint32_t count, PFN_LIST_VALUE pfnValue, PFN_LIST_VALUE_ORDER order, bool negate) {
    return bSortByKeys(
        rows, count,
        [pfnValue](const CSelData& row, int32_t& key) {
            key = pfnValue(row.pGetData());
            return true;
        },
        [order](int32_t a, int32_t b) { return order(a, b); }, negate);
}

// The texts read, one after the other with their ends, in scratch memory that grows as they come.
class CTextStore {
public:
    ~CTextStore() { quorfunc::FreeMargeScratch(m_pText); }

    // The text's start, or -1 for no text; false when no room can be had.
    bool bAdd(const char* text, int32_t& start) {
        if (text == nullptr) {
            start = -1;
            return true;
        }
        uint32_t length = 0;
        while (text[length] != '\0') {
            ++length;
        }
        const uint64_t need = static_cast<uint64_t>(m_uiUsed) + length + 1u;
        if (need > static_cast<uint64_t>(INT32_MAX)) {
            return false;
        }
        if (need > m_uiSize && !bGrow(static_cast<uint32_t>(need))) {
            return false;
        }
        start = static_cast<int32_t>(m_uiUsed);
        for (uint32_t i = 0; i <= length; ++i) {
            m_pText[m_uiUsed + i] = text[i];
        }
        m_uiUsed += length + 1u;
        return true;
    }
    const char* strAt(int32_t start) const { return start < 0 ? nullptr : m_pText + start; }

private:
    bool bGrow(uint32_t need) {
        uint64_t size = m_uiSize == 0 ? 4096u : m_uiSize;
        while (size < need) {
            size *= 2u;
        }
        size = size > static_cast<uint64_t>(INT32_MAX) ? static_cast<uint64_t>(INT32_MAX) : size;
        auto* grown = static_cast<char*>(quorfunc::pAllocMargeScratch(static_cast<uint32_t>(size)));
        if (grown == nullptr) {
            return false;
        }
        for (uint32_t i = 0; i < m_uiUsed; ++i) {
            grown[i] = m_pText[i];
        }
        quorfunc::FreeMargeScratch(m_pText);
        m_pText = grown;
        m_uiSize = static_cast<uint32_t>(size);
        return true;
    }

    char* m_pText = nullptr;
    uint32_t m_uiUsed = 0;
    uint32_t m_uiSize = 0;
};

bool bSortByTexts(CSelData* rows, uint32_t count, PFN_LIST_ROW_TEXT pfnText, PFN_LIST_TEXT_ORDER order, bool negate) {
    CTextStore texts;
    return bSortByKeys(
        rows, count, [pfnText, &texts](const CSelData& row, int32_t& key) { return texts.bAdd(pfnText(&row), key); },
        [order, &texts](int32_t a, int32_t b) { return order(texts.strAt(a), texts.strAt(b)); }, negate);
}

}  // namespace

// A column whose comparator is an order over the rows' values or texts sorts by them, each read once;
// any other moves the rows as whole rows through the typed merge sort.
bool bParamSort(CSelData* rows, uint32_t count, PFN_GET_LIST_PARAM getter, int32_t column, int32_t ascending) {
    s_nParamColumn = column;
    s_nParamAscending = ascending;
    s_pfnParamGetter = getter;
    const LIST_PARAM* param = getter != nullptr ? getter(column) : nullptr;
    bool negate = false;
    if (param != nullptr && param->pfnValue != nullptr) {
        const PFN_LIST_VALUE_ORDER order =
            pfnKeyOrderOf(param, ascending, param->pfnValueOrder, param->pfnValueOrderDesc, negate);
        if (order != nullptr && bSortByValues(rows, count, param->pfnValue, order, negate)) {
            return true;
        }
    }
    if (param != nullptr && param->pfnOrderText != nullptr) {
        const PFN_LIST_TEXT_ORDER order =
            pfnKeyOrderOf(param, ascending, param->pfnTextOrder, param->pfnTextOrderDesc, negate);
        if (order != nullptr && bSortByTexts(rows, count, param->pfnOrderText, order, negate)) {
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
