// Walks over the records of a table themselves, for scans that read a field or two of every record
// and look up the handles of the few that match: a table binds handle u to record u or to none, so
// a record's match is confirmed by its handle (bound or not, in or past the table's bound).
#pragma once

#include <cstdint>

#include "core/lowlib/raw_field_in_place.h"

// Calls f(u, record u) for the records 0..count-1 of table (count at most its capacity) until f
// returns true; the u of that record, or -1 when f never did.
template <class TTable, class F>
int32_t nFindRecord(const TTable& table, uint32_t count, F&& f) {
    static_assert(TTable::kCapacity > 0);
    const auto* const first = table.pGetRecord(0);
    const uint32_t end = count < TTable::kCapacity ? count : TTable::kCapacity;
    // The record's number is counted beside the step rather than worked out from its address: the
    // division by the record's size would be paid for every record, matching or not.
    uint32_t u = 0;
    // Four records a step (in order, stopping at the first match): the step's count and branch are
    // paid once for four tests, most of which are a load and a branch.
    for (; end - u >= 4; u += 4) {
        if (f(u, first[u])) {
            return static_cast<int32_t>(u);
        }
        if (f(u + 1, first[u + 1])) {
            return static_cast<int32_t>(u + 1);
        }
        if (f(u + 2, first[u + 2])) {
            return static_cast<int32_t>(u + 2);
        }
        if (f(u + 3, first[u + 3])) {
            return static_cast<int32_t>(u + 3);
        }
    }
    for (; u != end; ++u) {
        if (f(u, first[u])) {
            return static_cast<int32_t>(u);
        }
    }
    return -1;
}

// Calls f(u, record u) for every record 0..count-1 of table (count at most its capacity).
template <class TTable, class F>
void ForEachRecord(const TTable& table, uint32_t count, F&& f) {
    nFindRecord(table, count, [&f](uint32_t u, const auto& record) {
        f(u, record);
        return false;
    });
}
