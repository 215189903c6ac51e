// The stable sort of packed keys against std::stable_sort over random keys of one and two words, for
// every length up to a few runs and the longest lists, ties many and few; and the packed value of a key
// ordering as the three-way key order does, in both directions and at the 32-bit limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "rules/packed_sort.h"
#include "rules/sort_func_frame.h"

namespace {

// Sorts random records of Words words (each word drawn from range values; 0: any 64-bit value) with
// the packed sort and with std::stable_sort and compares the orders of their positions.
template <uint32_t Words>
void ExpectSortedAsStableSort(uint32_t n, uint64_t range, std::mt19937_64& random) {
    using TPacked = quorfunc::TPackedKey<Words>;
    std::vector<TPacked> records(n);
    for (uint32_t i = 0; i < n; ++i) {
        for (uint64_t& word : records[i].auKey) {
            word = range == 0 ? random() : random() % range;
        }
        records[i].uiIndex = i;
    }
    std::vector<TPacked> expected = records;
    std::stable_sort(expected.begin(), expected.end(),
                     [](const TPacked& a, const TPacked& b) { return quorfunc::bPackedBelow(a, b); });
    std::vector<TPacked> scratch(n);
    quorfunc::StableSortPacked(records.data(), scratch.data(), n);
    for (uint32_t i = 0; i < n; ++i) {
        ASSERT_EQ(records[i].uiIndex, expected[i].uiIndex) << Words << " words, " << n << " records, range "
                                                           << range << ", at " << i;
    }
}

TEST(PackedSortTest, SortsAsStdStableSortForEveryLength) {
    std::mt19937_64 random(5);
    std::vector<uint32_t> lengths;
    for (uint32_t n = 0; n <= 4u * quorfunc::kPackedRun + 3u; ++n) {
        lengths.push_back(n);
    }
    for (const uint32_t n : {127u, 128u, 129u, 1000u, 1500u}) {
        lengths.push_back(n);
    }
    for (const uint32_t n : lengths) {
        // One value for all, a few (ties everywhere), many, and words of any value.
        for (const uint64_t range : {uint64_t{1}, uint64_t{3}, uint64_t{1000}, uint64_t{0}}) {
            ExpectSortedAsStableSort<1>(n, range, random);
            ExpectSortedAsStableSort<2>(n, range, random);
        }
    }
}

TEST(PackedSortTest, PackedValuesOrderAsTheKeyOrder) {
    // Each value as an unsigned value below another exactly when the key places it first, and equal
    // only for equal values, in both directions.
    const int32_t values[] = {-2147483647 - 1, -2147483647, -65536, -2, -1, 0, 1, 2, 65535, 2147483646, 2147483647};
    for (const int32_t ascending : {0, 1, 7}) {
        for (const int32_t a : values) {
            for (const int32_t b : values) {
                const uint32_t pa = quorfunc::uiPackedValue(a, ascending);
                const uint32_t pb = quorfunc::uiPackedValue(b, ascending);
                if (a == b) {
                    EXPECT_EQ(pa, pb) << a;
                } else {
                    EXPECT_EQ(pa < pb, sort_func::nKeyOrder(a, b, ascending) < 0)
                        << a << " " << b << " ascending " << ascending;
                }
            }
        }
    }
}

}  // namespace
