// Ordering predicates of the merge sort: whether a goes before b.
#pragma once

#include <cstdint>

// Descending (non-zero): a > b; ascending: a < b; unsigned comparison.
bool chkMergeSortOrder(int descending, uint32_t a, uint32_t b);
// The same with a signed comparison.
bool chkMergeSortOrderSigned(int descending, int32_t a, int32_t b);
