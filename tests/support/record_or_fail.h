// A record table's raw record by number for test set-ups, failing the test for a number past the
// table instead of handing back a null record to write through.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>

namespace testsupport {

// Record n of the table, or null with the test failed. The check is a plain branch rather than an
// assertion: the optimiser cannot tell that a failed assertion returns, and would keep a path that
// writes through the null record (and warn of it).
template <class TTable>
auto* pRecordOrFail(TTable* table, int32_t n) {
    auto* record = table->pGetRecord(static_cast<uint32_t>(n));
    if (record == nullptr) {
        ADD_FAILURE() << "no record " << n;
    }
    return record;
}

}  // namespace testsupport
