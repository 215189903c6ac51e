// Ordering predicates of the merge sort.
#include "core/lowlib/sort_check.h"

bool chkMergeSortOrder(int descending, uint32_t a, uint32_t b)
{
    return descending != 0 ? a > b : a < b;
}

bool chkMergeSortOrderSigned(int descending, int32_t a, int32_t b)
{
    return descending != 0 ? a > b : a < b;
}
