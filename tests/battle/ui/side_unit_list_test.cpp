// The side's unit list of the war council and the unit placement: the units the filter takes from one
// side's focus list, counted and made into rows in the list's order, the rows cut at their capacity.
#include "battle/ui/side_unit_list.h"

#include <gtest/gtest.h>

#include "battle/field/unit_formation.h"
#include "ui/lists/sel_data.h"

#include "battle/battle_fixture.h"

namespace side_unit_list_test {

class SideUnitListTest : public battle_test::CBattleTest {};

bool bAny(const CUnitFormation* unit) { return unit != nullptr; }
bool bNotArmy10(const CUnitFormation* unit) { return unit != nullptr && unit->nGetGunzei() != 10; }

int32_t nArmyOf(const CSelData& row) { return static_cast<const CUnitFormation*>(row.pGetData())->nGetGunzei(); }

TEST_F(SideUnitListTest, TheUnitsTheFilterTakesInTheListsOrder)
{
    // Side 0's army 0, side 1's armies 10 and 11: one unit each.
    CBtlSceneManager::SInitParam param = Record(1000, 1000, {0, 10, 11});
    CreateScene(param, 0, 0);
    ASSERT_FALSE(HasFatalFailure());
    CFocusableObjList* enemy = g_pUnitManager->pcGetListSides(1);
    EXPECT_EQ(side_unit_list::nCount(g_pUnitManager->pcGetListSides(0), bAny), 1);
    EXPECT_EQ(side_unit_list::nCount(enemy, bAny), 2);
    EXPECT_EQ(side_unit_list::nCount(enemy, bNotArmy10), 1);
    EXPECT_EQ(side_unit_list::nCount(nullptr, bAny), 0);

    CSelData rows[3];
    side_unit_list::MakeRows(enemy, bAny, rows, 3);
    EXPECT_EQ(nArmyOf(rows[0]), 10);
    EXPECT_EQ(nArmyOf(rows[1]), 11);
    EXPECT_FALSE(rows[0].isSelected());
    EXPECT_EQ(rows[2].pGetData(), nullptr);

    CSelData filtered[2];
    side_unit_list::MakeRows(enemy, bNotArmy10, filtered, 2);
    EXPECT_EQ(nArmyOf(filtered[0]), 11);
    EXPECT_EQ(filtered[1].pGetData(), nullptr);

    // The capacity cuts the rows: the second unit is left out.
    CSelData one[2];
    side_unit_list::MakeRows(enemy, bAny, one, 1);
    EXPECT_EQ(nArmyOf(one[0]), 10);
    EXPECT_EQ(one[1].pGetData(), nullptr);
}

}  // namespace side_unit_list_test
