// Walks over the records of a table themselves, for scans that read a field or two of every record
// and look up the handles of the few that match: a table binds handle u to record u or to none, so
// a record's match is confirmed by its handle (bound or not, in or past the table's bound).
#pragma once

#include <cstdint>

// Calls f(u, record u) for the records 0..count-1 of table (count at most its capacity) until f
// returns true; the u of that record, or -1 when f never did.
template <class TTable, class F>
int32_t nFindRecord(const TTable& table, uint32_t count, F&& f) {
    static_assert(TTable::kCapacity > 0);
    // One pointer steps over the array; a record's number is worked out where f reads it.
    const auto* const first = table.pGetRecord(0);
    const auto* const end = first + (count < TTable::kCapacity ? count : TTable::kCapacity);
    for (const auto* record = first; record != end; ++record) {
        if (f(static_cast<uint32_t>(record - first), *record)) {
            return static_cast<int32_t>(record - first);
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
