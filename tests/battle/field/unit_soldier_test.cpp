// A soldier cell's own rules: turning one of twelve directions a step the shorter way (back by one when
// the wanted direction is opposite), hits that banner bearers and siege machines ignore, and a strike
// at an enemy cell.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle/field/unit_soldier.h"

namespace unit_soldier_test {

TEST(UnitSoldierTest, TurningOneStepTheShorterWay)
{
    struct SCase {
        int32_t nCurrent;
        int32_t nWanted;
        int32_t nNext;
    };
    for (const SCase& c : std::vector<SCase>{{0, 0, 0}, {0, 3, 1}, {0, 5, 1}, {0, 6, 11}, {0, 7, 11}, {0, 11, 11},
                                             {11, 0, 0}, {11, 2, 0}, {5, 4, 4}, {3, 9, 2}}) {
        EXPECT_EQ(CUnitSoldier::nStepDir(c.nCurrent, c.nWanted), c.nNext) << c.nCurrent << " to " << c.nWanted;
    }
}

TEST(UnitSoldierTest, HitsAndStrikes)
{
    CUnitSoldier cells[3];
    cells[1].SetCellFlags(CUnitSoldier::kCellBanner);
    cells[2].SetCellFlags(CUnitSoldier::kCellSiege);
    for (CUnitSoldier& cell : cells) {
        cell.Damage(2);
    }
    EXPECT_EQ(cells[0].nGetDamage(), 2);
    EXPECT_EQ(cells[1].nGetDamage(), 0) << "a banner bearer";
    EXPECT_EQ(cells[2].nGetDamage(), 0) << "not hittable";
    CUnitSoldier striker;
    striker.UpdateBattle();
    striker.SetTarget(&cells[0]);
    striker.UpdateBattle();
    EXPECT_EQ(cells[0].nGetDamage(), 3);
    EXPECT_EQ(striker.pcGetTarget(), &cells[0]);
    striker.ClearTarget();
    EXPECT_EQ(striker.pcGetTarget(), nullptr);
}

}  // namespace unit_soldier_test
