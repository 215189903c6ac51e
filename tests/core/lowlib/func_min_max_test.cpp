// The clamp family: bounds tested lower first, ties, enumerations.
#include "core/lowlib/func_min_max.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

namespace {

enum ETestForce : int32_t { TEST_FORCE_NONE = -1, TEST_FORCE_0 = 0, TEST_FORCE_39 = 39, TEST_FORCE_77 = 77 };

TEST(FuncMinMax, ClampsWithTheLowerBoundFirst) {
    const struct {
        int32_t min;
        int32_t value;
        int32_t max;
        int32_t expected;
    } kCases[] = {
        {0, -5, 100, 0},   {0, 150, 100, 100}, {0, 50, 100, 50},   {0, 0, 100, 0},
        {0, 100, 100, 100}, {10, 5, 0, 10},     {10, 20, 0, 0},     {10, 10, 0, 10},
        {0, INT32_MIN, 999999, 0}, {0, INT32_MAX, 999999, 999999}, {-1, -1, 36, -1},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.min << " " << c.value << " " << c.max);
        EXPECT_EQ(FuncMinMax(c.min, c.value, c.max), c.expected);
    }
    EXPECT_EQ(FuncMinMax(TEST_FORCE_0, TEST_FORCE_77, TEST_FORCE_39), TEST_FORCE_39);
    EXPECT_EQ(FuncMinMax(TEST_FORCE_0, TEST_FORCE_NONE, TEST_FORCE_39), TEST_FORCE_0);
}

TEST(FuncMinMax, MinAndMaxCompareInTheirOwnType) {
    EXPECT_EQ(FuncMin(3, -4), -4);
    EXPECT_EQ(FuncMax(3, -4), 3);
    // Unsigned: -1 taken as an unsigned number is the largest.
    EXPECT_EQ(FuncMin(3u, static_cast<uint32_t>(-1)), 3u);
    EXPECT_EQ(FuncMax(3u, static_cast<uint32_t>(-1)), 0xFFFFFFFFu);
}

}  // namespace
