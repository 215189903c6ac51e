// Merge-sort ordering predicates, unsigned and signed.
#include "core/lowlib/sort_check.h"

#include <gtest/gtest.h>

namespace {

TEST(SortCheck, DirectionAndSignedness)
{
    // Equal keys expect false in both directions, so the predicates are strict. Row {1,
    // 0xFFFFFFFF, 1} shows the split: unsigned, 4294967295 comes before 1 in descending order,
    // while signed, -1 does not.
    const struct {
        int descending;
        uint32_t a;
        uint32_t b;
        bool unsignedResult;
        bool signedResult;
    } cases[] = {
        {0, 1, 2, true, true},
        {1, 1, 2, false, false},
        {0, 2, 1, false, false},
        {1, 2, 1, true, true},
        {0, 5, 5, false, false},
        {1, 5, 5, false, false},
        {0, 0xFFFFFFFFu, 1, false, true},  // -1 below 1 only when signed
        {1, 0xFFFFFFFFu, 1, true, false},
        {-3, 0x80000000u, 0x7FFFFFFFu, true, false},  // any non-zero flag is descending
    };
    for (const auto& c : cases) {
        EXPECT_EQ(chkMergeSortOrder(c.descending, c.a, c.b), c.unsignedResult)
            << c.descending << " " << c.a << " " << c.b;
        // The casts keep the same 32 bits, so one row drives both predicates and only the reading
        // of the top bit differs.
        EXPECT_EQ(chkMergeSortOrderSigned(c.descending, static_cast<int32_t>(c.a), static_cast<int32_t>(c.b)),
                  c.signedResult)
            << c.descending << " " << c.a << " " << c.b;
    }
}

}  // namespace
