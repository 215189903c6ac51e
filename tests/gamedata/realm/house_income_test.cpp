// A house's monthly output with its worker, the share enemy secret plans take from it, the net output
// held to the city's growth margin, and the arms a workshop makes.
#include <gtest/gtest.h>

#include <cstdint>

#include "city_fixture.h"
#include "house_fixture.h"

namespace house_test {
namespace {

constexpr int32_t kWorker = 9;
constexpr int32_t kLoyalty = 80;  // the worker value the designs here rely on (related value 4)

class HouseIncomeTest : public CHouseTest {
public:
    // For the case tables' preparation steps.
    void Param(int32_t id, int32_t value) { SetParam(id, value); }
    void Plan(int32_t a, int32_t h, int32_t t) { RunPlan(a, h, t, 3); }

protected:
    void SetUp() override {
        CHouseTest::SetUp();
        city_test::BindCityTables();
        g_GameData.cGetRankElement()->Bind();  // the officers' rank bonuses and items
        g_GameData.cGetItemElement()->Bind();
        for (int32_t n = 0; n < 40; ++n) {
            g_GameData.cGetHouseDesignElement()->pGetRecord(static_cast<uint32_t>(n))->Set<SHouseDesignSaveData::kKanrenParam>(4);
        }
        g_GameData.cGetCityTechElement()->SetLoadedCount(37);
        for (uint32_t n = 0; n < 12; ++n) {
            City(0)->SetCityTech(n, static_cast<ECityTech>(-1));
            City(1)->SetCityTech(n, static_cast<ECityTech>(-1));
        }
        SetParam(280, 100);
        SetParam(628, 1);
        SetParam(629, 100);
        gd_test::SetPerson(g_GameData, kWorker, 3, 0, 0)->Set<SPersonSaveData::kChuusei>(kLoyalty);
    }
    // Slot k of city 0 holds a completed house of (kind, level) worked by the worker.
    CHouse* Worked(int32_t k, int32_t kind, int32_t level) {
        CHouse* house = Build(0, k, kind, level);
        house->SetWorker(static_cast<EPerson>(kWorker));
        return house;
    }
    static CPerson* Worker() { return g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(kWorker)); }
    static void GiveSkill(int32_t skill) {
        g_GameData.cGetPersonElement()->pGetRecord(kWorker)->SetAt<SPersonSaveData::kSkill>(static_cast<uint32_t>(skill), 1);
    }
    // Technique t stands in slot n of the city; it needs no houses, so it works while the city has a force.
    static void InstallTech(int32_t city, uint32_t n, int32_t t) {
        City(city)->SetCityTech(n, static_cast<ECityTech>(t));
    }
};

// Base products with level 1 = 200, 2 = 400, 3 = 600; the force's upgrade bonuses at technology 12
// level 0 are 50 / 60 / 40; worker value 80, divisor 100.
TEST_F(HouseIncomeTest, OutputByTypeWithSkillsHarvestAndLocusts) {
    struct Case {
        const char* what;
        int32_t kind, level, type;
        void (*prepare)(HouseIncomeTest&);
        int32_t expected;
    };
    const Case cases[] = {
        // b0 = 25: (25 + 45) x 70 / 100 + 144 + 50
        {"gold", 0, 1, PRODUCTION_TYPE_GOLD, [](HouseIncomeTest&) {}, 243},
        // skill 0 adds parameter 320 to the worker value: (25 + 56) x 70 / 100 + 180 + 50
        {"gold, skill 0", 0, 1, PRODUCTION_TYPE_GOLD, [](HouseIncomeTest& t) { GiveSkill(0); t.Param(320, 20); }, 286},
        // skill 1 counts for food only
        {"gold, skill 1", 0, 1, PRODUCTION_TYPE_GOLD, [](HouseIncomeTest& t) { GiveSkill(1); t.Param(321, 20); }, 243},
        // technique 6 adds parameter 840
        {"gold, technique 6", 0, 1, PRODUCTION_TYPE_GOLD, [](HouseIncomeTest& t) { InstallTech(0, 0, 6); t.Param(840, 7); }, 250},
        // b1 = 111: (111 + 199) x 70 / 100 + 172 + 60
        {"food", 1, 2, PRODUCTION_TYPE_FOOD, [](HouseIncomeTest&) {}, 449},
        {"food, harvest", 1, 2, PRODUCTION_TYPE_FOOD,
         [](HouseIncomeTest& t) { City(0)->pGetRecord()->Set<SCitySaveData::kHousaku>(1); t.Param(285, 10); }, 493},
        {"food, locusts", 1, 2, PRODUCTION_TYPE_FOOD,
         [](HouseIncomeTest& t) { City(0)->pGetRecord()->Set<SCitySaveData::kInago>(1); t.Param(284, 30); }, 314},
        // technique 5 softens locusts to parameter 839; technique 7 then adds parameter 841 after the scaling
        {"food, locusts, techniques 5 and 7", 1, 2, PRODUCTION_TYPE_FOOD,
         [](HouseIncomeTest& t) {
             City(0)->pGetRecord()->Set<SCitySaveData::kInago>(1);
             t.Param(284, 30);
             t.Param(839, 10);
             InstallTech(0, 0, 5);
             InstallTech(0, 1, 7);
             t.Param(841, 5);
         },
         409},
        // b2 = 204: (204 + 163) x 70 / 100 + 115 + 40
        {"soldiers", 2, 3, PRODUCTION_TYPE_SOLDIER, [](HouseIncomeTest&) {}, 411},
        {"soldiers, skill 4", 2, 3, PRODUCTION_TYPE_SOLDIER, [](HouseIncomeTest& t) { GiveSkill(4); t.Param(324, 20); }, 469},
        // under enemy plan 22 the base is scaled by parameter 805 first: b2 = 68
        {"soldiers, plan 22", 2, 3, PRODUCTION_TYPE_SOLDIER,
         [](HouseIncomeTest& t) { t.Param(805, 50); t.Plan(1, 22, 0); }, 240},
        // the recruitment setting scales the whole soldier output
        {"soldiers, recruitment 1", 2, 3, PRODUCTION_TYPE_SOLDIER,
         [](HouseIncomeTest& t) {
             g_GameData.pGetGameBlock()->Set<RawSignedBits(260, 3, 0)>(1);
             t.Param(281, 50);
         },
         205},
        // fame is capped at 2 a month
        {"fame", 7, 1, PRODUCTION_TYPE_FAME, [](HouseIncomeTest&) {}, 2},
        {"fame, worker value 0", 7, 1, PRODUCTION_TYPE_FAME,
         [](HouseIncomeTest&) { g_GameData.cGetPersonElement()->pGetRecord(kWorker)->Set<SPersonSaveData::kChuusei>(0); }, 0},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        c.prepare(*this);
        const CHouse* house = Worked(0, c.kind, c.level);
        EXPECT_EQ(house->CalcOneHouseIncome(static_cast<EProductionType>(c.type), nullptr, nullptr), c.expected) << c.what;
    }
}

TEST_F(HouseIncomeTest, FameAndTradeTechnologiesRaiseGoldAndFood) {
    Force(0)->SetTechnologyLevel(15, 2);
    Force(0)->SetTechnologyLevel(21, 1);
    Force(0)->SetTechnologyLevel(20, 3);
    SetParam(326, 100);
    const int32_t fame = Force(0)->CalcMeisei();
    const int32_t x = ((2 * 100 * (fame / 2 + 5'000)) / 10'000) * 11 / 10;
    ASSERT_GT(x, 0);
    EXPECT_EQ(Worked(0, 0, 1)->CalcOneHouseIncome(PRODUCTION_TYPE_GOLD, nullptr, nullptr), 243 + x);
    // food: the fame term goes with the worker value at 216 %, technology 20 adds 3 % of base + U1
    EXPECT_EQ(Worked(1, 1, 2)->CalcOneHouseIncome(PRODUCTION_TYPE_FOOD, nullptr, nullptr),
              217 + ((80 + x) * 216) / 100 + 60 + (460 * 3) / 100);
    // without the trade technology the fame and the trade boost add nothing
    Force(0)->SetTechnologyLevel(15, 0);
    EXPECT_EQ(Worked(0, 0, 1)->CalcOneHouseIncome(PRODUCTION_TYPE_GOLD, nullptr, nullptr), 243);
}

TEST_F(HouseIncomeTest, MissingPiecesGiveZeroOrMinusOne) {
    CHouse* house = Worked(0, 0, 1);
    EXPECT_EQ(house->CalcOneHouseIncome(PRODUCTION_TYPE_FOOD, nullptr, nullptr), -1);  // another type
    house->SetStatus(HOUSE_STATUS_BUILDING);
    EXPECT_EQ(house->CalcOneHouseIncome(PRODUCTION_TYPE_GOLD, nullptr, nullptr), 0);
    house->SetStatus(HOUSE_STATUS_COMPLETED);
    house->SetWorker(static_cast<EPerson>(-1));
    EXPECT_EQ(house->CalcOneHouseIncome(PRODUCTION_TYPE_GOLD, nullptr, nullptr), 0);  // nobody works
    // a worker passed in stands for the house's own
    EXPECT_EQ(house->CalcOneHouseIncome(PRODUCTION_TYPE_GOLD, Worker(), nullptr), 243);
    EXPECT_EQ(House(1)->CalcOneHouseIncome(PRODUCTION_TYPE_GOLD, Worker(), nullptr), 0);  // empty plot

    Build(2, 0, 0, 1)->SetWorker(static_cast<EPerson>(kWorker));  // city 2 has no district
    EXPECT_EQ(House(24)->CalcOneHouseIncome(PRODUCTION_TYPE_GOLD, nullptr, nullptr), 0);
    gd_test::SetDistrict(g_GameData, 1, -1);  // district 1 without a force
    Build(1, 0, 0, 1)->SetWorker(static_cast<EPerson>(kWorker));
    EXPECT_EQ(House(12)->CalcOneHouseIncome(PRODUCTION_TYPE_GOLD, nullptr, nullptr), -1);
    // a corrupt house number naming no city
    CHouse* stray = Worked(3, 0, 1);
    stray->pGetRecord()->Set<SHouseSaveData::kNumber>(500);
    EXPECT_EQ(stray->CalcOneHouseIncome(PRODUCTION_TYPE_GOLD, nullptr, nullptr), -1);
    EXPECT_EQ(stray->CalcHouseIncome(PRODUCTION_TYPE_GOLD, nullptr), 0);
}

TEST_F(HouseIncomeTest, DesignOffsetGivesTheNextLevelsOutput) {
    const CHouse* low = Worked(0, 0, 1);
    const CHouse* high = Worked(1, 0, 2);
    const int32_t next = 1;
    EXPECT_EQ(low->CalcOneHouseIncome(PRODUCTION_TYPE_GOLD, nullptr, &next),
              high->CalcOneHouseIncome(PRODUCTION_TYPE_GOLD, nullptr, nullptr));
    EXPECT_GT(low->CalcOneHouseIncome(PRODUCTION_TYPE_GOLD, nullptr, &next),
              low->CalcOneHouseIncome(PRODUCTION_TYPE_GOLD, nullptr, nullptr));
    const int32_t far = 40;  // past the last design
    EXPECT_EQ(low->CalcOneHouseIncome(PRODUCTION_TYPE_GOLD, nullptr, &far), -1);
}

TEST_F(HouseIncomeTest, EnemyPlansTakeAShareOfTheOutput) {
    const CHouse* gold = Worked(0, 0, 1);  // output 243
    SetParam(63, 30);
    SetParam(64, 10);
    SetParam(400, 40);
    SetParam(401, 20);
    int32_t amount = 77;
    EXPECT_FALSE(gold->bCalcHisakuEffect(static_cast<EHisaku>(3), amount, static_cast<EForce>(0)));
    EXPECT_EQ(amount, 0);
    amount = 77;
    EXPECT_FALSE(Worked(1, 3, 1)->bCalcHisakuEffect(static_cast<EHisaku>(1), amount, static_cast<EForce>(0)));
    EXPECT_EQ(amount, 77);  // a workshop: left as it was
    EXPECT_TRUE(gold->bCalcHisakuEffect(static_cast<EHisaku>(2), amount, static_cast<EForce>(0)));
    EXPECT_EQ(amount, 0);  // nobody runs it

    MakeForce(2);
    RunPlan(1, 2, 0, 3);
    RunPlan(2, 1, 0, 3);
    struct Case {
        int32_t plan;
        bool boost1, boost2;
        int32_t expected;
    };
    const Case cases[] = {
        {2, false, false, 24}, {2, true, false, 72}, {2, false, true, 24},
        {1, false, false, 48}, {1, false, true, 97}, {1, true, false, 48},
    };
    for (const Case& c : cases) {
        Force(1)->SetHisakuBoost(c.boost1);
        Force(2)->SetHisakuBoost(c.boost2);
        amount = -5;
        EXPECT_TRUE(gold->bCalcHisakuEffect(static_cast<EHisaku>(c.plan), amount, static_cast<EForce>(1)));
        EXPECT_EQ(amount, c.expected) << c.plan << c.boost1 << c.boost2;
    }
    // a plan aimed elsewhere does not count
    Force(1)->SetHisakuTargetForce(static_cast<EForce>(2));
    EXPECT_TRUE(gold->bCalcHisakuEffect(static_cast<EHisaku>(2), amount, static_cast<EForce>(0)));
    EXPECT_EQ(amount, 0);
}

TEST_F(HouseIncomeTest, NetOutputTakesTheLargerLossAndStaysWithinTheMargin) {
    const CHouse* gold = Worked(0, 0, 1);  // output 243
    SetParam(64, 10);
    SetParam(401, 20);
    EXPECT_EQ(gold->CalcHouseIncome(PRODUCTION_TYPE_GOLD, nullptr), 243);
    MakeForce(2);
    RunPlan(1, 2, 0, 3);
    EXPECT_EQ(gold->CalcHouseIncome(PRODUCTION_TYPE_GOLD, nullptr), 243 - 24);
    RunPlan(2, 1, 0, 3);
    EXPECT_EQ(gold->CalcHouseIncome(PRODUCTION_TYPE_GOLD, nullptr), 243 - 48);  // the larger, not the sum
    District(0)->SetGold(CDistrict::kGoldMax - 100);
    EXPECT_EQ(gold->CalcHouseIncome(PRODUCTION_TYPE_GOLD, nullptr), 100);

    const CHouse* office = Worked(1, 2, 3);  // soldiers 411
    City(0)->SetSoldier(999'999 - 50);
    EXPECT_EQ(office->CalcHouseIncome(PRODUCTION_TYPE_SOLDIER, nullptr), 50);
    City(0)->SetSoldier(999'999);
    EXPECT_EQ(office->CalcHouseIncome(PRODUCTION_TYPE_SOLDIER, nullptr), 0);
    EXPECT_EQ(Build(0, 2, 0, 1)->CalcHouseIncome(PRODUCTION_TYPE_GOLD, nullptr), 0);  // nobody works
}

TEST_F(HouseIncomeTest, WorkshopArms) {
    const CHouse* shop = Build(0, 0, 3, 2);
    EXPECT_EQ(shop->CalcSeizouHeisou(static_cast<EHeisou>(0), static_cast<EPerson>(-1)), 1);
    EXPECT_EQ(shop->CalcSeizouHeisou(static_cast<EHeisou>(1), static_cast<EPerson>(-1)), 1);
    EXPECT_EQ(shop->CalcSeizouHeisou(static_cast<EHeisou>(2), static_cast<EPerson>(-1)), 0);

    const int32_t intelligence = Worker()->nGetChiryoku();
    // the recruiting office of level 2 (value 400): b = 115
    const int32_t y = ((115 + (115 * intelligence) / 100) * 70) / 100 + (intelligence * 144) / 100;
    ASSERT_GT(y, 0);
    SetParam(785, 50);
    SetParam(849, 30);
    SetParam(857, 20);
    SetParam(1003, 11);
    SetParam(1007, 13);
    SetParam(789, 17);
    const EPerson w = static_cast<EPerson>(kWorker);
    auto arms = [&](int32_t arm) { return shop->CalcSeizouHeisou(static_cast<EHeisou>(arm), w); };
    EXPECT_EQ(arms(2), y * 50 / 100);
    EXPECT_EQ(arms(6), y * 17 / 100);
    EXPECT_EQ(arms(7), 1);  // no terms: at least 1
    InstallTech(0, 0, 10);
    EXPECT_EQ(arms(2), y * 80 / 100);
    EXPECT_EQ(arms(6), y * 28 / 100);
    // an enemy neighbour with technique 34 adds the enemy term
    City(0)->pGetRecord()->SetAt<SCitySaveData::kNearby>(2, 1);
    InstallTech(1, 0, 34);
    Force(0)->SetAliance(1, 6);
    EXPECT_EQ(arms(2), y * 80 / 100);  // an ally's technique does not count
    Force(0)->SetAliance(1, 0);
    ASSERT_TRUE(Force(0)->IsEnemy(static_cast<EForce>(1)));
    EXPECT_EQ(arms(2), y * 100 / 100);
    EXPECT_EQ(arms(6), y * 41 / 100);
    // plan 23 boosted against the house's force scales by parameter 842
    SetParam(842, 50);
    RunPlan(1, 23, 0, 3, true);
    EXPECT_EQ(arms(2), y * 100 * 50 / 10'000);
    // without a force nothing is made
    gd_test::SetDistrict(g_GameData, 0, -1);
    EXPECT_EQ(arms(2), 0);
}

}  // namespace
}  // namespace house_test
