// A blink cycle rises to its maximum, turns, falls to 0 and turns again, never leaving its range.
#include <gtest/gtest.h>

#include <vector>

#include "battle/field/unit_formation.h"
#include "battle/ui/unit_icon.h"

namespace unit_cycle_test {

TEST(UnitCycleTest, RisesTurnsAtTheMaximumFallsAndTurnsAtZero)
{
    SCycle cycle{0, 1000, 1};
    std::vector<int32_t> values;
    for (int32_t n = 0; n < 9; ++n) {
        UpdateCycle(cycle, 300);
        values.push_back(cycle.nValue);
    }
    EXPECT_EQ(values, (std::vector<int32_t>{300, 600, 900, 1000, 700, 400, 100, 0, 300}));
    EXPECT_EQ(cycle.nRising, 1);
    // A step past both ends in one go still lands on the end and turns.
    SCycle wide{500, 1000, 0};
    UpdateCycle(wide, 5000);
    EXPECT_EQ(wide.nValue, 0);
    EXPECT_EQ(wide.nRising, 1);
}

}  // namespace unit_cycle_test
