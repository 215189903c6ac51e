// The comparison orders of the catalogue's comparators: three-way results on two rows' values or
// texts (negative puts the first row first, positive the second, 0 keeps their order). Values are
// compared, never subtracted, so that no pair of values overflows; the sign is that of the difference.
#pragma once

#include <cstdint>

#include "params/list_param.h"

namespace param_order {

// -1, 0 or 1 as a is below, equal to or above b.
constexpr int32_t nCompare(int32_t a, int32_t b)
{
    return (a > b ? 1 : 0) - (a < b ? 1 : 0);
}

// Count order: values of 0 and more ascending, values below 0 (no value) after them, equal to each
// other.
constexpr int32_t nCount(int32_t a, int32_t b)
{
    if (a >= 0 && b >= 0) {
        return nCompare(a, b);
    }
    if (a >= 0) {
        return -1;
    }
    return b >= 0 ? 1 : 0;
}

// Descending count order: values of 0 and more descending, values below 0 still last.
constexpr int32_t nCountDesc(int32_t a, int32_t b)
{
    return a >= 0 && b >= 0 ? nCompare(b, a) : nCount(a, b);
}

// Stored-amount order: a value below 0 first (of two such the first row first), then ascending.
constexpr int32_t nStoredAmount(int32_t a, int32_t b)
{
    if (a < 0) {
        return -1;
    }
    return b < 0 ? 1 : nCompare(a, b);
}

// Signed order (and the plain difference): every value ascending, -1 the smallest.
constexpr int32_t nSigned(int32_t a, int32_t b)
{
    return nCompare(a, b);
}

// Flag order: rows whose flag (a value other than 0) is set first.
constexpr int32_t nFlag(int32_t a, int32_t b)
{
    const bool setA = a != 0;
    const bool setB = b != 0;
    if (setA == setB) {
        return 0;
    }
    return setA ? -1 : 1;
}

// Year order: later years first, values below 0 last.
constexpr int32_t nYear(int32_t a, int32_t b)
{
    if (a < 0) {
        return 1;
    }
    return b < 0 ? -1 : nCompare(b, a);
}

// No order: every pair equal.
constexpr int32_t nNone(int32_t, int32_t)
{
    return 0;
}

// Reading order on two texts (null counts as empty): empty texts after all others, the rest by the
// collation of the game's texts; the descending form orders the rest the other way, empty texts
// still last.
int32_t nReading(const char* a, const char* b);
int32_t nReadingDesc(const char* a, const char* b);
// Object reading order on the readings of two rows' records, null for a row without its record:
// such rows after all others; an empty reading takes part like any other text. The descending form
// orders the readings the other way, rows without a record still last.
int32_t nObjectReading(const char* a, const char* b);
int32_t nObjectReadingDesc(const char* a, const char* b);

// The reading order (or, descending, the descending reading order) on the readings (strGetRuby) of
// two rows' records; a missing record counts as an empty reading.
template <class TRecord>
int32_t nRecordReading(const TRecord* a, const TRecord* b, bool descending)
{
    const char* ra = a != nullptr ? a->strGetRuby() : nullptr;
    const char* rb = b != nullptr ? b->strGetRuby() : nullptr;
    return descending ? nReadingDesc(ra, rb) : nReading(ra, rb);
}
// The object reading order on the same: rows without their record last.
template <class TRecord>
int32_t nRecordObjectReading(const TRecord* a, const TRecord* b, bool descending)
{
    const char* ra = a != nullptr ? a->strGetRuby() : nullptr;
    const char* rb = b != nullptr ? b->strGetRuby() : nullptr;
    return descending ? nObjectReadingDesc(ra, rb) : nObjectReading(ra, rb);
}

// An order over two rows' values of the column's value function.
template <int32_t (*Order)(int32_t, int32_t), PFN_LIST_VALUE Value>
int32_t nRowOrder(const CSelData* a, const CSelData* b)
{
    return Order(Value(a->pGetData()), Value(b->pGetData()));
}

}  // namespace param_order
