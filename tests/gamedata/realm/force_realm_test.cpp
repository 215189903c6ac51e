// Tests of the force's view of its realm: district totals, neighbouring cities, envoys and the
// cut-off flags of its cities.
#include <gtest/gtest.h>

#include <vector>

#include "force_fixture.h"
#include "gamedata/realm/force.h"

namespace {

using force_test::CForceTest;

// Force 0 holds districts 0 (cities 0, 1, 2) and 1 (city 3); force 1 holds district 2 (cities 4, 5).
// Neighbours: 2-4, 3-5; city 5 also touches city 6 of force 2 (district 3).
class ForceRealmTest : public CForceTest {
protected:
    // The order matters: forces, districts and cities are written first, then each district gets
    // its list of cities, and only then does each force rebuild its list of districts from the
    // district records. The totals read through these lists.
    void SetUp() override {
        CForceTest::SetUp();
        MakeForce(0, true);
        MakeForce(1);
        MakeForce(2);
        const int32_t districtForce[4] = {0, 0, 1, 2};
        for (int32_t d = 0; d < 4; ++d) {
            gd_test::SetDistrict(g_GameData, d, districtForce[d]);
        }
        // Cities 7 to 39 get district -1, and all six neighbour slots of all 40 cities start at
        // -1, so the only neighbours in these tests are the pairs linked below.
        const int32_t cityDistrict[7] = {0, 0, 0, 1, 2, 2, 3};
        for (int32_t c = 0; c < 40; ++c) {
            gd_test::SetCity(g_GameData, c, c < 7 ? cityDistrict[c] : -1);
            for (uint32_t n = 0; n < 6; ++n) {
                g_GameData.cGetCityElement()->pGetRecord(static_cast<uint32_t>(c))->SetAt<SCitySaveData::kNearby>(n, -1);
            }
        }
        Link(2, 4);
        Link(3, 5);
        Link(5, 6);
        // Both ends belong to force 0, so this pair must not turn up among its neighbouring
        // cities.
        Link(0, 1);
        for (int32_t c = 0; c < 7; ++c) {
            g_GameData.cGetDistrictElement()->pcGetDistrict(static_cast<EDistrict>(cityDistrict[c]))->AddManagingCities(static_cast<ECity>(c));
        }
        for (int32_t f = 0; f < 3; ++f) {
            Force(f)->RecreateManagingDistricts();
        }
    }

    static void Link(int32_t a, int32_t b) { gd_test::LinkCities(g_GameData, a, b); }
    CCity* City(int32_t c) { return g_GameData.cGetCityElement()->pcGetCity(static_cast<ECity>(c)); }
};

TEST_F(ForceRealmTest, TotalsAddTheDistricts) {
    g_GameData.cGetDistrictElement()->pcGetDistrict(static_cast<EDistrict>(0))->SetGold(100);
    g_GameData.cGetDistrictElement()->pcGetDistrict(static_cast<EDistrict>(1))->SetGold(23);
    g_GameData.cGetDistrictElement()->pcGetDistrict(static_cast<EDistrict>(1))->SetFood(7);
    // District 0 brings three cities and district 1 brings one. Force 5 was never made and has no
    // districts, so its totals are 0 and not an error.
    EXPECT_EQ(Force(0)->CalcTotalCityNum(), 4);
    EXPECT_EQ(Force(0)->nGetGoldTotal(), 123);
    EXPECT_EQ(Force(0)->nGetFoodTotal(), 7);
    EXPECT_EQ(Force(5)->CalcTotalCityNum(), 0);
    EXPECT_EQ(Force(5)->nGetGoldTotal(), 0);
}

TEST_F(ForceRealmTest, NeighboursAndPlanTargets) {
    EXPECT_TRUE(Force(0)->IsNearByForce(static_cast<EForce>(1)));
    EXPECT_FALSE(Force(0)->IsNearByForce(static_cast<EForce>(2)));
    // 40 is one past the last force number and answers false instead of reading outside the table.
    EXPECT_FALSE(Force(0)->IsNearByForce(static_cast<EForce>(40)));
    ECity out[40];
    ASSERT_EQ(Force(0)->GatherNearbyCities(out, 0), 2);
    EXPECT_EQ(out[0], 4);
    EXPECT_EQ(out[1], 5);
    Force(0)->SetNoWarfare(1, 3);  // no longer an enemy
    // With 1 as the second argument only cities of enemies count, so the pact drops both 4 and 5.
    // With 0 they still count, and a null array asks for the number alone.
    EXPECT_EQ(Force(0)->GatherNearbyCities(out, 1), 0);
    EXPECT_EQ(Force(0)->GatherNearbyCities(nullptr, 0), 2);
    int32_t isTarget[40];
    // The array is indexed by force number. Force 1 touches force 0 through 2-4 and 3-5 and force
    // 2 through 5-6, so two forces are marked, not three links. The pact set on force 0 does not
    // take it off force 1's targets.
    EXPECT_EQ(Force(1)->nCalcTargetHisaku(isTarget), 2);
    EXPECT_EQ(isTarget[0], 1);
    EXPECT_EQ(isTarget[2], 1);
    EXPECT_EQ(Force(0)->nCalcTargetHisaku(isTarget), 0);  // its one neighbour is at peace with it
    EXPECT_EQ(isTarget[1], 0);
}

TEST_F(ForceRealmTest, EnvoysUnderWayRemoveDiplomacyTargets) {
    gd_test::SetPerson(g_GameData, 60, 3, 0, 256 + 12);  // serving force 0, in unit 12
    SActionUnitSaveData* unit = g_GameData.cGetActionUnitElement()->pGetRecord(12);
    unit->Set<SActionUnitSaveData::kCommand>(10);
    // The officer's location names unit 12, and the unit's command 10 with target 2 makes it an
    // envoy to force 2. A null argument asks for an envoy to whichever force.
    unit->Set<SActionUnitSaveData::kTarget>(2);
    EXPECT_TRUE(Force(0)->bExistShishaUnit(nullptr));
    EXPECT_TRUE(Force(0)->bExistShishaUnit(Force(2)));
    EXPECT_FALSE(Force(0)->bExistShishaUnit(Force(1)));
    EXPECT_FALSE(Force(1)->bExistShishaUnit(nullptr));
    EForce out[40];
    // Forces 1 and 2 could both receive an envoy; the one under way to force 2 leaves only force
    // 1.
    ASSERT_EQ(Force(0)->nCalcGaikouTarget(out), 1);
    EXPECT_EQ(out[0], 1);
    unit->Set<SActionUnitSaveData::kCommand>(11);  // a transport is no envoy
    EXPECT_EQ(Force(0)->nCalcGaikouTarget(out), 2);
}

TEST_F(ForceRealmTest, CutOffFlagsFollowTheSeatsCosts) {
    gd_test::SetPerson(g_GameData, 100, 3, 0, 1);  // the sovereign serves in city 1
    SCityCostData& costs = City(1)->GetCityCostData();
    for (int32_t& c : costs.anCost) {
        c = 5;
    }
    costs.anCost[3] = -1;
    // Starts at 1 to show that the update also clears a flag: city 0 costs 5 from the seat, so it
    // is reachable, while the -1 for city 3 means cut off.
    City(0)->SetBundanFlag(1);
    Force(0)->UpdateBundanFlag();
    EXPECT_EQ(City(0)->nGetBundanFlag(), 0);
    EXPECT_EQ(City(2)->nGetBundanFlag(), 0);
    EXPECT_EQ(City(3)->nGetBundanFlag(), 1);
    EXPECT_EQ(City(4)->nGetBundanFlag(), 0);  // another force's city is not touched
}

TEST_F(ForceRealmTest, CapturedSovereignCountsFromTheNearestOwnCity) {
    gd_test::SetPerson(g_GameData, 100, 4, 2, 4);  // a prisoner in force 1's city 4
    SCityCostData& captivity = City(4)->GetCityCostData();
    for (int32_t& c : captivity.anCost) {
        c = -1;
    }
    // City 2 at cost 1 beats city 0 at cost 3, so city 2 stands in for the seat and its own costs
    // decide the flags. City 3 shows this: it is -1 from the prison but 2 from city 2, and stays
    // connected.
    captivity.anCost[2] = 1;  // the nearest own city
    captivity.anCost[0] = 3;
    SCityCostData& seat = City(2)->GetCityCostData();
    for (int32_t& c : seat.anCost) {
        c = 2;
    }
    seat.anCost[1] = -1;
    Force(0)->UpdateBundanFlag();
    EXPECT_EQ(City(0)->nGetBundanFlag(), 0);
    EXPECT_EQ(City(1)->nGetBundanFlag(), 1);
    EXPECT_EQ(City(2)->nGetBundanFlag(), 0);
    EXPECT_EQ(City(3)->nGetBundanFlag(), 0);
}

TEST_F(ForceRealmTest, MissingSovereignOrSeatChangesNothing) {
    // Starts at 1 because a wrongly run update could reset it to 0 unnoticed if it began there.
    City(3)->SetBundanFlag(1);
    Force(0)->UpdateBundanFlag();  // the sovereign's slot holds no officer location: no seat
    EXPECT_EQ(City(3)->nGetBundanFlag(), 1);
}

}  // namespace
