// Tests of the force figures drawn from the houses of its cities: the academy level sum that
// shortens research, the stratagem offices, and the patrol stations' fame.
#include <gtest/gtest.h>

#include "gamedata/realm/force.h"
#include "house_fixture.h"

namespace {

class ForceHouseTest : public house_test::CHouseTest {
protected:
    void SetUp() override {
        house_test::CHouseTest::SetUp();
        District(0)->AddManagingCities(static_cast<ECity>(0));
        District(1)->AddManagingCities(static_cast<ECity>(1));
        Force(0)->RecreateManagingDistricts();
        Force(1)->RecreateManagingDistricts();
    }
};

TEST_F(ForceHouseTest, AcademiesOfTheForcesCitiesShortenResearch) {
    Build(0, 0, 5, 3);     // finished academy, level 3
    Build(0, 1, 5, 2);     // finished academy, level 2
    Build(0, 2, 5, 4, 0);  // under construction: not counted
    Build(1, 0, 5, 5);     // another force's academy
    Build(0, 3, 4, 2);     // a stratagem office
    EXPECT_EQ(Force(0)->GetGihoujoLvSum(), 5);
    EXPECT_EQ(Force(0)->GetKeiryakufuLvSum(), 2);
    SetParam(493, 10);
    SetParam(498, 5);
    SetParam(499, 6);
    SetParam(503, 3);
    SetParam(504, 4);
    for (int32_t i = 500; i <= 502; ++i) {
        SetParam(i, 100);
    }
    EXPECT_EQ(Force(0)->CalcKenkyuuTurnFromLevel(0), 7);  // sum 5 saves 3 months
    Build(0, 4, 5, 1);                                     // sum 6 saves 4
    EXPECT_EQ(Force(0)->CalcKenkyuuTurnFromLevel(0), 6);
}

TEST_F(ForceHouseTest, WorkingPatrolStationsRaiseTheFame) {
    SetParam(391, 10);
    Force(0)->SetFaith(9000);
    Build(0, 0, 7, 3)->SetWorker(static_cast<EPerson>(5));     // counted: level 3
    Build(0, 1, 7, 2);                                          // no worker
    Build(0, 2, 7, 4, 0)->SetWorker(static_cast<EPerson>(6));  // under construction
    EXPECT_EQ(Force(0)->CalcMeisei(), 9030);
    SetParam(391, 1000);
    EXPECT_EQ(Force(0)->CalcMeisei(), 9999);  // never above the cap
    SetParam(391, -5000);
    EXPECT_EQ(Force(0)->CalcMeisei(), 0);  // nor below 0
}

}  // namespace
