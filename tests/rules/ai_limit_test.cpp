// The strategy AI's receiving limits of a force: food and gold by its seat district, soldiers by all
// the soldiers of its districts, each rounded toward zero to a multiple of 500.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "gamedata/game_data.h"
#include "realm_fixture.h"
#include "strategy/ai/strategy_algo_util.h"

namespace {

class AiLimitTest : public realm_test::CRealmTest {
protected:
    void SetUp() override {
        CRealmTest::SetUp();
        // No army in the field: every army slot free, the troop units bound.
        g_GameData.cGetButaiElement()->Bind();
        for (uint32_t g = 0; g < CGunzeiElement::kCapacity; ++g) {
            g_GameData.cGetGunzeiElement()->pGetRecord(g)->Set<SGunzeiSaveData::kLeader>(-1);
        }
        // Force 0: seat district 0 (cities 0 and 1), district 1 (city 2); 50,000 soldiers in all.
        AddRealm(0, 0, 0, 10);
        AddCity(1, 0);
        AddDistrict(1, 0, 11);
        AddCity(2, 1, 11);
        Officer(11, 1, 2);
        // Another force's soldiers never count.
        AddRealm(1, 2, 3, 20);
        Rebuild();
        pcCity(0)->SetSoldier(30'000);
        pcCity(0)->SetWoundSoldier(2'000);
        pcCity(1)->SetSoldier(8'000);
        pcCity(2)->SetSoldier(10'000);
        pcCity(3)->SetSoldier(500'000);
        SetParam(290, 1);  // 100 food per 100 soldiers a month
        SetParam(372, 150);
        SetParam(367, 20'000);
    }
};

TEST_F(AiLimitTest, FoodLimit) {
    ASSERT_EQ(nGetEatFoodOneMonthPerHundred(static_cast<EForce>(0), 0, 0), 100);
    struct SCase {
        int32_t p67, seatFood, limit;
        const char* what;
    };
    // The need is 50,000 x 100 / 100 x 150 / 100 = 75,000.
    const SCase cases[] = {
        {60'000, 12'345, 47'500, "the ceiling below the need"},
        {100'000, 12'345, 62'500, "the need below the ceiling"},
        {100'000, 75'000, 0, "the seat holds exactly enough"},
        {60'000, 90'100, -30'000, "the seat holds more: below zero, rounded toward zero"},
    };
    for (const SCase& c : cases) {
        SetParam(67, c.p67);
        pcDistrict(0)->SetFood(c.seatFood);
        pcDistrict(1)->SetFood(99'999);  // another district's food does not count
        EXPECT_EQ(CStrategyAlgoUtil::nCalcJuryouLimitFood(pcForce(0)), c.limit) << c.what;
    }
}

TEST_F(AiLimitTest, GoldLimit) {
    struct SCase {
        int32_t seatGold, limit;
    };
    const SCase cases[] = {{7'777, 12'000}, {19'999, 0}, {0, 20'000}, {25'000, 0}};
    for (const SCase& c : cases) {
        pcDistrict(0)->SetGold(c.seatGold);
        EXPECT_EQ(CStrategyAlgoUtil::nCalcJuryouLimitGold(pcForce(0)), c.limit) << c.seatGold;
    }
}

TEST_F(AiLimitTest, SoldierLimit) {
    EXPECT_EQ(CStrategyAlgoUtil::nCalcJuryouLimitSoldier(pcForce(0)), 949'500);
    pcCity(2)->SetSoldier(999'999);
    pcCity(1)->SetSoldier(999'999);
    EXPECT_EQ(CStrategyAlgoUtil::nCalcJuryouLimitSoldier(pcForce(0)), -1'031'500)
        << "999,999 - 2,031,998, rounded toward zero";
}

TEST_F(AiLimitTest, MissingForceOrSeat) {
    SetParam(67, 60'000);
    EXPECT_EQ(CStrategyAlgoUtil::nCalcJuryouLimitFood(nullptr), 0);
    EXPECT_EQ(CStrategyAlgoUtil::nCalcJuryouLimitGold(nullptr), 0);
    EXPECT_EQ(CStrategyAlgoUtil::nCalcJuryouLimitSoldier(nullptr), 0);
    // The sovereign rules no district of his force: no seat, but the soldiers still count.
    pcDistrict(0)->SetRuler(static_cast<EPerson>(12));
    Rebuild();
    EXPECT_EQ(CStrategyAlgoUtil::nCalcJuryouLimitFood(pcForce(0)), 0);
    EXPECT_EQ(CStrategyAlgoUtil::nCalcJuryouLimitGold(pcForce(0)), 0);
    EXPECT_EQ(CStrategyAlgoUtil::nCalcJuryouLimitSoldier(pcForce(0)), 949'500);
}

}  // namespace

// The forces owning cities next to a force's cities: each once, in the order of those cities; only
// enemies when asked (an ally is no enemy); a force far away or the force itself never.
TEST_F(AiLimitTest, NearbyForces) {
    AddRealm(2, 3, 4, 30);
    AddRealm(3, 4, 5, 40);
    AddCity(6, 2);  // force 1's second city
    Rebuild();
    Link(0, 6);
    Link(1, 3);
    Link(2, 4);
    Link(2, 0);  // the force's own city
    Link(3, 5);  // force 1 next to force 3: not force 0's business
    pcForce(0)->SetAliance(2, 12);
    pcForce(2)->SetAliance(0, 12);

    struct SCase {
        int32_t enemiesOnly;
        std::vector<int32_t> forces;
    };
    const SCase cases[] = {{0, {1, 2}}, {1, {1}}};
    for (const SCase& c : cases) {
        EForce out[40];
        int32_t count = -1;
        CStrategyAlgoUtil::GatherNearbyForce(pcForce(0), out, count, c.enemiesOnly);
        EXPECT_EQ(std::vector<int32_t>(out, out + count), c.forces) << "enemies only " << c.enemiesOnly;
        int32_t counted = -1;
        CStrategyAlgoUtil::GatherNearbyForce(pcForce(0), nullptr, counted, c.enemiesOnly);
        EXPECT_EQ(counted, count);
    }
    int32_t none = -1;
    CStrategyAlgoUtil::GatherNearbyForce(nullptr, nullptr, none, 0);
    EXPECT_EQ(none, 0);
}
