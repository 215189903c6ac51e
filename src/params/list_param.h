// A column of the parameter catalogue as the list sorts see it: its row comparators.
#pragma once

#include <cstdint>

#include "ui/lists/sel_data.h"

// Compares two rows by the column: negative, 0 or positive, a three-way result.
using PFN_LIST_COMPARE = int32_t (*)(const CSelData* a, const CSelData* b);

// Least form until the parameter catalogue's columns exist: only the comparator pair that the
// column sort uses. The descending comparator is optional (null: the ascending one, negated).
struct LIST_PARAM {
    PFN_LIST_COMPARE pfnCompare = nullptr;
    PFN_LIST_COMPARE pfnCompareDesc = nullptr;
};
