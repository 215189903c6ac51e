// City economy with houses and officers: unworked-house income, the city's whole income, the planning
// estimates, research cost with academies, patrol-station recovery, missing houses for a technique and
// transport capacity.
#include <gtest/gtest.h>

#include <algorithm>

#include "city_fixture.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/city_tech.h"
#include "gamedata/realm/gunzei.h"
#include "gamedata/realm/result.h"
#include "gamedata/stand_in_journal.h"
#include "house_fixture.h"
#include "rules/quorfunc.h"
#include "rules/sort_func.h"
#include "support/case_draw.h"

namespace {

constexpr int32_t kGold = PRODUCTION_TYPE_GOLD;
constexpr int32_t kFood = PRODUCTION_TYPE_FOOD;
constexpr int32_t kSoldier = PRODUCTION_TYPE_SOLDIER;

class EconomyMoreTest : public house_test::CHouseTest {
protected:
    void SetUp() override {
        house_test::CHouseTest::SetUp();
        city_test::BindCityTables();
        g_GameData.cGetResultElement()->Bind();
        g_GameData.cGetRankElement()->Bind();
        g_GameData.cGetCityTypeElement()->pGetRecord(0)->Set<SCityTypeSaveData::kNumber>(0);
    }
    // House slot k of city c is worked by officer p whose action unit u is executing a command.
    static void Work(int32_t c, int32_t k, int32_t p, int32_t u) {
        gd_test::SetPerson(g_GameData, p, kMibunGeneki, c, 256 + u);
        House(c * CHouse::kHousePerCity + k)->SetWorker(static_cast<EPerson>(p));
        SActionUnitSaveData* unit = g_GameData.cGetActionUnitElement()->pGetRecord(static_cast<uint32_t>(u));
        unit->Set<SActionUnitSaveData::kNumber>(u);
        unit->Set<SActionUnitSaveData::kCommand>(3);
    }
    // A serving officer of city c's district standing in city c.
    static SPersonSaveData* Serve(int32_t c, int32_t p) {
        SPersonSaveData* r = gd_test::SetPerson(g_GameData, p, kMibunGeneki, c, c);
        City(c)->AddStayer(CCity::STAYERS_GENEKI, static_cast<EPerson>(p));
        return r;
    }
    static CResult* Result(int32_t n) { return g_GameData.cGetResultElement()->pcGetResult(static_cast<EResult>(n)); }
};

TEST_F(EconomyMoreTest, UnworkedHousesEarnTheUpgradeBonus) {
    Build(0, 0, 0, 2);     // a finished market nobody works in
    Build(0, 1, 0, 1, 0);  // a market being built
    Build(0, 2, 1, 1);     // a field
    Build(0, 3, 0, 3);     // a market whose worker's unit is busy
    Work(0, 3, 20, 5);
    const int32_t untouched = Result(3)->pGetRecord()->nGetAt<SResultSaveData::kValue>(0);

    const CCity* city = City(0);
    // The upgrade bonuses without the revenue technology: gold 50, food 60, soldiers 40.
    EXPECT_EQ(city->nGetMihaizokuShisetsuShuunyuu(static_cast<EProductionType>(kGold), 1, nullptr), 50);
    EXPECT_EQ(Result(0)->pGetRecord()->nGet<SResultSaveData::kDesign>(), 1);
    EXPECT_EQ(Result(0)->pGetRecord()->nGet<SResultSaveData::kKind>(), 0);
    EXPECT_EQ(Result(0)->pGetRecord()->nGetAt<SResultSaveData::kValue>(0), 50);
    EXPECT_EQ(Result(0)->pGetRecord()->nGetAt<SResultSaveData::kValue>(1), -1);
    EXPECT_EQ(Result(3)->pGetRecord()->nGetAt<SResultSaveData::kValue>(0), untouched);  // the busy market

    // A given count replaces the walk over the houses; soldiers follow the recruitment rate.
    int32_t three = 3;
    EXPECT_EQ(city->nGetMihaizokuShisetsuShuunyuu(static_cast<EProductionType>(kGold), 0, &three), 150);
    SetParam(281, 50);
    g_GameData.pGetGameBlock()->Set<RawSignedBits(260, 3, 0)>(1);
    EXPECT_EQ(city->nGetMihaizokuShisetsuShuunyuu(static_cast<EProductionType>(kSoldier), 0, &three), 3 * 20);

    // Food loses the locust percentage.
    SetParam(284, 30);
    City(0)->pGetRecord()->Set<SCitySaveData::kInago>(1);
    EXPECT_EQ(city->nGetMihaizokuShisetsuShuunyuu(static_cast<EProductionType>(kFood), 0, nullptr), 60 * 70 / 100);

    // No income for fame, nor for a city without a force.
    EXPECT_EQ(city->nGetMihaizokuShisetsuShuunyuu(PRODUCTION_TYPE_FAME, 0, &three), 0);
    Build(2, 0, 0, 2);
    EXPECT_EQ(City(2)->nGetMihaizokuShisetsuShuunyuu(static_cast<EProductionType>(kGold), 0, nullptr), 0);
}

TEST_F(EconomyMoreTest, CityIncomeAddsHousesToTheBaseAndBalancesSalaries) {
    SetParam(2, 5);
    SetParam(289, 10);
    const int32_t base = 5 * 120 * 100 / 10 / 100;
    EXPECT_EQ(City(0)->CalcCityIncome(static_cast<EProductionType>(kGold)), base);
    Build(0, 0, 0, 2);  // nobody works in it: it earns the upgrade bonus only
    EXPECT_EQ(City(0)->CalcCityIncome(static_cast<EProductionType>(kGold)), base + 50);
    EXPECT_EQ(City(0)->CalcMoneyIncomeAndExpenditure(), base + 50);

    // Serving officers draw their salaries from the gold balance.
    Serve(0, 30);
    const CPerson* person = g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(30));
    int32_t salary = 0;
    person->bCalcHouroku(salary, 0);
    EXPECT_EQ(City(0)->CalcCityExpenditure(static_cast<EProductionType>(kGold)), salary);
    EXPECT_EQ(City(0)->CalcMoneyIncomeAndExpenditure(), base + 50 - salary);

    // A city without a district earns nothing.
    Build(2, 0, 0, 2);
    City(2)->pGetRecord()->Set<SCitySaveData::kHouseSlotNum>(12);
    EXPECT_EQ(City(2)->CalcCityIncome(static_cast<EProductionType>(kGold)), 0);
}

// The city's salaries are the pay of its serving officers whom their force pays: not the sovereign
// (person 100 of force 0), nor his close kin (a parent, a child, a mate, a sibling, a grandparent or
// grandchild, a sworn brother), whatever the pay; a distant blood relative is paid. Officers on no pay
// add nothing whoever they are. The sum is each officer's own salary test added up.
TEST_F(EconomyMoreTest, SalariesArePaidToAllButTheSovereignAndHisCloseKin) {
    struct SOfficer {
        int32_t nPerson;
        int32_t nPay;
        int32_t nFather, nMother, nMate, nSworn, nBlood;
        bool bPaid;
    };
    constexpr int32_t kN = -1;
    const SOfficer officers[] = {
        {100, 50, kN, kN, kN, kN, 7, false},   // the sovereign
        {30, 40, kN, kN, kN, kN, kN, true},    // unrelated
        {31, 70, 100, kN, kN, kN, kN, false},  // his son
        {32, 0, kN, kN, kN, kN, kN, true},     // unrelated, on no pay
        {33, 0, 100, kN, kN, kN, kN, false},   // his son, on no pay
        {34, 20, 31, kN, kN, kN, kN, false},   // his grandson
        {35, 25, kN, kN, kN, kN, 7, true},     // of his blood, distantly
        {36, 15, kN, kN, 100, kN, kN, false},  // his mate
        {37, 60, kN, kN, kN, 4, kN, true},     // sworn to nobody here
        {38, 35, 31, kN, kN, kN, kN, false},   // another grandson
        {39, 10, kN, 90, kN, kN, kN, true},    // a stranger's child
    };
    int32_t paid = 0;
    for (const SOfficer& o : officers) {
        SPersonSaveData* r = Serve(0, o.nPerson);
        r->Set<SPersonSaveData::kHouroku>(o.nPay);
        r->Set<SPersonSaveData::kFather>(o.nFather);
        r->Set<SPersonSaveData::kMother>(o.nMother);
        for (uint32_t i = 0; i < CPerson::kMateNum; ++i) {
            r->SetAt<SPersonSaveData::kMatePerson>(i, i == 0 ? o.nMate : kN);
        }
        r->Set<SPersonSaveData::kBrotherInLaw>(o.nSworn);
        r->Set<SPersonSaveData::kBloodRelation>(o.nBlood);
        paid += o.bPaid ? o.nPay : 0;
    }
    int32_t tested = 0;
    for (const SOfficer& o : officers) {
        int32_t salary = 0;
        const CPerson* person = g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(o.nPerson));
        const bool drawn = person->bCalcHouroku(salary, 0);
        EXPECT_EQ(drawn, o.bPaid) << o.nPerson;
        tested += salary;
    }
    EXPECT_EQ(tested, paid);
    EXPECT_EQ(City(0)->CalcCityExpenditure(static_cast<EProductionType>(kGold)), paid);

    // Sworn to the sovereign: no longer paid.
    g_GameData.cGetPersonElement()->pGetRecord(100)->Set<SPersonSaveData::kBrotherInLaw>(4);
    EXPECT_EQ(City(0)->CalcCityExpenditure(static_cast<EProductionType>(kGold)), paid - 60);
}

TEST_F(EconomyMoreTest, EstimatesCombinePopulationHousesAndTechnology) {
    SetParam(2, 5);
    SetParam(3, 7);
    SetParam(289, 10);
    SetCityTypeEffect(0, 0, 20);
    SetCityTypeEffect(0, 1, -10);
    SetCityTypeEffect(0, 2, 500);  // never read by the estimates
    // Without houses only the population term is left.
    EXPECT_EQ(City(0)->nCalcMinashiKinShuunyuu(), 5 * 120 * 120 / 10 / 100);
    EXPECT_EQ(City(0)->nCalcMinashiHyourouShuunyuu(), 7 * 120 * 90 / 10 / 100);
    EXPECT_EQ(City(0)->nCalcMinashiBoheiryou(), 0);

    SetParam(73, 30);
    SetParam(74, 20);
    SetParam(75, 40);
    SetParam(326, 7);
    SetParam(338, 10);
    Build(0, 0, 0, 1);
    Build(0, 1, 0, 2, 0);  // being built: still counted
    Build(0, 2, 2, 3);
    Build(0, 3, 1, 4);
    Serve(0, 30);
    Serve(0, 31);
    Force(0)->SetTechnologyLevel(15, 2);
    Force(0)->SetTechnologyLevel(18, 3);
    Force(0)->SetTechnologyLevel(20, 4);
    // n = 4 houses, m = 2 officers.
    const int32_t gold = 5 * 120 * 120 / 10 / 100 + (30 * 2 * 120 * 2 / 100) / 4 + 2 * (2 * 7 + 50);
    EXPECT_EQ(City(0)->nCalcMinashiKinShuunyuu(), gold);
    const int32_t food = 7 * 120 * 90 / 10 / 100 + (20 * 1 * 90 * 2 / 100) / 4 + 1 * (2 * 7 + 60) +
                         ((20 + 60) * 1 * 4 * 10) / 100;
    EXPECT_EQ(City(0)->nCalcMinashiHyourouShuunyuu(), food);
    // The soldier estimate reads city-type effect 1, like the food estimate.
    const int32_t soldiers = 40 * 1 * 90 * 2 / 100 / 4 + 1 * 40 + ((40 + 40) * 1 * 3 * 10 / 100) * 100 / 100;
    EXPECT_EQ(City(0)->nCalcMinashiBoheiryou(), soldiers);

    // A city whose type does not exist gets no estimate.
    City(0)->pGetRecord()->Set<SCitySaveData::kType>(-1);
    EXPECT_EQ(City(0)->nCalcMinashiKinShuunyuu(), 0);
    EXPECT_EQ(City(0)->nCalcMinashiBoheiryou(), 0);
}

TEST_F(EconomyMoreTest, ResearchCostFallsWithTheTwoBestAcademies) {
    for (int32_t level = 0; level <= 4; ++level) {
        SetParam(604 + level, 1000 * (level + 1));
    }
    SetParam(404, 500);
    struct {
        std::vector<std::pair<int32_t, int32_t>> academies;  // (slot, level)
        int32_t expected;  // at research level 1 (base 2000)
    } const cases[] = {
        {{}, 2000},                                   // two missing academies count as level 1 each
        {{{4, 4}}, 2000 - 2000 * 3 * 500 / 10000},    // 4 + 1
        {{{2, 1}, {4, 3}, {7, 5}}, 2000 - 2000 * 6 * 500 / 10000},  // the two best: 5 + 3
        {{{2, 5}, {4, 5}, {7, 5}}, 2000 - 2000 * 8 * 500 / 10000},
    };
    for (const auto& c : cases) {
        for (int32_t k = 0; k < 12; ++k) {
            House(k)->SetDesign(static_cast<EHouseDesign>(-1));
        }
        for (const auto& [slot, level] : c.academies) {
            Build(0, slot, 5, level);
        }
        EXPECT_EQ(City(0)->CalcCostToStudyTechnology(1), c.expected) << c.academies.size();
    }
    // Research level outside 0..4 has no base cost.
    EXPECT_EQ(City(0)->CalcCostToStudyTechnology(5), -1 - (-1 * 8 * 500) / 10000);
    // The technology form reads the force's base level; an unknown technology counts as level 0.
    Force(0)->SetTechnologyLevel(9, 2);
    EXPECT_EQ(City(0)->CalcCostToStudyTechnology(static_cast<ETechnology>(9)), City(0)->CalcCostToStudyTechnology(2));
    EXPECT_EQ(City(0)->CalcCostToStudyTechnology(static_cast<ETechnology>(40)), City(0)->CalcCostToStudyTechnology(0));
}

TEST_F(EconomyMoreTest, PatrolStationsRecoverOrderUpToTheCap) {
    for (int32_t level = 1; level <= 5; ++level) {
        SetParam(901 + level, 10 * level);
    }
    SetParam(907, 100);
    Build(0, 0, 7, 2);     // finished patrol station, no worker: q only
    Build(0, 1, 7, 3, 0);  // being built
    Build(0, 2, 0, 3);     // a market
    EXPECT_EQ(City(0)->nCalcRecoverSecurity(static_cast<EHouse>(0)), 20);
    EXPECT_EQ(City(0)->nCalcRecoverSecurity(static_cast<EHouse>(1)), 0);
    EXPECT_EQ(City(0)->nCalcRecoverSecurity(static_cast<EHouse>(2)), 0);
    EXPECT_EQ(City(0)->nCalcRecoverSecurity(), 20);

    // The worker's war ability raises the recovery.
    Work(0, 0, 40, 6);
    const int32_t power = g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(40))->nGetBuryoku();
    EXPECT_EQ(City(0)->nCalcRecoverSecurity(static_cast<EHouse>(0)), 20 + 20 * 20 * power / 100);

    // Twelve level-5 stations would give 1,200: the total stops at 999.
    SetParam(906, 100);
    for (int32_t k = 0; k < 12; ++k) {
        Build(0, k, 7, 5);
        House(k)->SetWorker(static_cast<EPerson>(-1));
    }
    EXPECT_EQ(City(0)->nCalcRecoverSecurity(), 999);
    // Without a force nothing recovers.
    Build(2, 0, 7, 5);
    City(2)->pGetRecord()->Set<SCitySaveData::kHouseSlotNum>(12);
    EXPECT_EQ(City(2)->nCalcRecoverSecurity(), 0);
    EXPECT_EQ(City(2)->nCalcRecoverSecurity(static_cast<EHouse>(24)), 0);
}

TEST_F(EconomyMoreTest, MissingHousesForATechniqueCountFiveLevelsPerHouse) {
    CCityTechElement* techs = g_GameData.cGetCityTechElement();
    techs->SetLoadedCount(37);
    SCityTechSaveData* r = techs->pGetRecord(4);
    r->Set<SCityTechSaveData::kNumber>(4);
    r->SetAt<SCityTechSaveData::kHouse>(0, 3);
    r->SetAt<SCityTechSaveData::kHouse>(1, -1);
    r->SetAt<SCityTechSaveData::kHouse>(2, -1);
    r->SetAt<SCityTechSaveData::kRequiredLv>(0, 6);
    const CCityTech* tech = techs->pcGetCityTech(static_cast<ECityTech>(4));
    ASSERT_NE(tech, nullptr);
    const EHouseDesignKind workshop = static_cast<EHouseDesignKind>(3);
    struct {
        std::vector<int32_t> levels;
        int32_t missing, shortfall;
    } const cases[] = {
        {{}, 2, 6},
        {{5}, 1, 1},
        {{5, 1}, 0, 0},
        {{5, 5}, 0, -4},
    };
    for (const auto& c : cases) {
        for (int32_t k = 0; k < 12; ++k) {
            House(k)->SetDesign(static_cast<EHouseDesign>(-1));
        }
        for (uint32_t i = 0; i < c.levels.size(); ++i) {
            Build(0, static_cast<int32_t>(i), 3, c.levels[i]);
        }
        int32_t shortfall = 99;
        EXPECT_EQ(City(0)->nGetFusokuShisetsuNumForCityTech(tech, workshop, &shortfall), c.missing);
        EXPECT_EQ(shortfall, c.shortfall);
        EXPECT_EQ(City(0)->nGetFusokuShisetsuNumForCityTech(tech, workshop, nullptr), c.missing);
    }
    // A kind the technique does not require needs nothing more.
    EXPECT_EQ(City(0)->nGetFusokuShisetsuNumForCityTech(tech, static_cast<EHouseDesignKind>(0), nullptr), 0);
    EXPECT_EQ(City(0)->nGetFusokuShisetsuNumForCityTech(nullptr, workshop, nullptr), -2);
}

TEST_F(EconomyMoreTest, TransportIsLimitedByOfficerFoodAndRoom) {
    SetParam(49, 2);
    SetParam(382, 1);
    SetParam(442, 1000);
    SetParam(290, 10);   // food a hundred soldiers eat in a month
    SetParam(441, 100);  // on transport
    City(0)->GetCityCostData().anCost[1] = 3;  // two months
    City(0)->GetCityCostData().anCost[2] = -1;
    City(0)->SetSoldier(50'000);
    Serve(0, 30)->Set<SPersonSaveData::kTousotsuBase>(60);
    const int32_t lead = g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(30))->nGetShikiHeiryoku();
    ASSERT_GT(lead, 0);
    const int32_t perHundred = nGetEatFoodOneMonthPerHundred(static_cast<EForce>(0), 0, 1);
    ASSERT_GT(perHundred, 0);
    struct {
        int32_t food, destSoldiers, officer, expected;
        bool possible;
    } const cases[] = {
        {10'000'000, 0, 30, 1000 + lead, true},                        // the officer's reach
        {perHundred * 2 * 3, 0, 30, 300, true},                        // the food for two months
        {10'000'000, 999'999 - 200, 30, 200, true},                    // the room at the destination
        {10'000'000, 999'999, 30, 0, false},                           // no room for anything this city holds
        {10'000'000, 0, -1, 0, true},                                  // nobody to lead
    };
    for (const auto& c : cases) {
        District(0)->SetFood(c.food);
        City(1)->SetSoldier(c.destSoldiers);
        int32_t soldiers = -7;
        int32_t arms[7];
        std::fill(std::begin(arms), std::end(arms), -7);
        EXPECT_EQ(City(0)->bGetPossibleYusouValue(static_cast<ECity>(1), static_cast<EPerson>(c.officer), soldiers, arms),
                  c.possible);
        EXPECT_EQ(soldiers, c.expected) << c.food << " " << c.destSoldiers;
        for (const int32_t a : arms) {
            EXPECT_GE(a, 0);  // the arms are filled even when no soldier can go
        }
    }

    // Arms: the stock here against the room there.
    City(0)->SetHeisouNum(static_cast<EHeisou>(2), 500);
    int32_t capacity = 0;
    City(1)->nGetHeisouNum(static_cast<EHeisou>(2), nullptr, nullptr, &capacity);
    City(1)->SetHeisouNum(static_cast<EHeisou>(2), FuncMax(0, capacity - 100));
    int32_t soldiers = 0;
    int32_t arms[7] = {};
    ASSERT_TRUE(City(0)->bGetPossibleYusouValue(static_cast<ECity>(1), static_cast<EPerson>(30), soldiers, arms));
    EXPECT_EQ(arms[2], FuncMin(500, capacity - City(1)->nGetHeisouNum(static_cast<EHeisou>(2))));

    // An unreachable destination: nothing goes, and the answer says so.
    soldiers = -7;
    std::fill(std::begin(arms), std::end(arms), -7);
    EXPECT_FALSE(City(0)->bGetPossibleYusouValue(static_cast<ECity>(2), static_cast<EPerson>(30), soldiers, arms));
    EXPECT_EQ(soldiers, 0);
    for (const int32_t a : arms) {
        EXPECT_EQ(a, 0);
    }
    // A missing destination leaves the outputs alone.
    soldiers = -7;
    EXPECT_FALSE(City(0)->bGetPossibleYusouValue(static_cast<ECity>(-1), static_cast<EPerson>(30), soldiers, nullptr));
    EXPECT_EQ(soldiers, -7);

    // A boosted plan 4 lifts the food limit.
    District(0)->SetFood(0);
    Force(0)->SetHisakuActive(static_cast<EHisaku>(4));
    Force(0)->SetHisakuBoost(true);
    ASSERT_TRUE(City(0)->bGetPossibleYusouValue(static_cast<ECity>(1), static_cast<EPerson>(30), soldiers, nullptr));
    EXPECT_EQ(soldiers, FuncMin(1000 + lead, 50'000));
}

// The four best leaders' sum is what the plain rule gives, the officers sorted by the soldiers they
// lead (then by number) and the last four summed: over many drawn cities of up to twelve officers,
// equal leads among them, with and without the cap.
TEST_F(EconomyMoreTest, SortieSumAsTheSortedOfficersGiveIt) {
    const auto plainSum = [](const CCity& city, int32_t capAlways) {
        EPerson list[CCity::kStayerMax + 1];
        int32_t count = 0;
        quorfunc::GetEnableOrderPersonArray(const_cast<CCity*>(&city), list, count, 1, 0, 0);
        constexpr E_PERSONSORT kKeys[] = {PERSONSORT_SHIKI_HEIRYOKU, PERSONSORT_NUMBER};
        constexpr int32_t kAscending[] = {1, 0};
        sort_func::bPersonSort(list, static_cast<uint32_t>(count), kKeys, kAscending, 2, static_cast<EPerson>(-1),
                               nullptr, nullptr);
        const bool cap = capAlways != 0 || city.bZetsudouKouka();
        int32_t sum = 0;
        for (int32_t i = std::max(0, count - 4); i < count; ++i) {
            const int32_t lead = g_GameData.cGetPersonElement()->pcGetPerson(list[i])->nGetShikiHeiryoku();
            sum += cap ? std::min(lead, nAdjustParam(490)) : lead;
        }
        return std::min(city.nGetSoldier(), sum);
    };
    testsupport::CCaseDraw next(29);
    City(0)->SetSoldier(999'999);
    for (int32_t trial = 0; trial < 300; ++trial) {
        for (int32_t p = 30; p < 42; ++p) {
            City(0)->RemoveStayer(CCity::STAYERS_GENEKI, static_cast<EPerson>(p), 0);
        }
        const int32_t officers = next(13);
        for (int32_t i = 0; i < officers; ++i) {
            // Few distinct abilities, so equal leads are common.
            Serve(0, 30 + i)->Set<SPersonSaveData::kTousotsuBase>(20 + 10 * next(6));
        }
        SetParam(490, 500 * next(12));
        if (next(8) == 0) {
            City(0)->SetSoldier(next(20'000));
        }
        for (const int32_t capAlways : {0, 1}) {
            ASSERT_EQ(City(0)->nGetShutsujinableNum(capAlways), plainSum(*City(0), capAlways))
                << "trial " << trial << " cap " << capAlways;
        }
    }
}

TEST_F(EconomyMoreTest, SortieTakesTheFourBestLeadersAndStayNeedsTwoOfficers) {
    std::vector<int32_t> leads;
    for (int32_t i = 0; i < 5; ++i) {
        Serve(0, 30 + i)->Set<SPersonSaveData::kTousotsuBase>(20 + 20 * i);
        leads.push_back(g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(30 + i))->nGetShikiHeiryoku());
    }
    ASSERT_LT(leads[0], leads[1]);  // the weakest leader stays home
    const int32_t best4 = leads[1] + leads[2] + leads[3] + leads[4];
    City(0)->SetSoldier(999'999);
    SetParam(490, leads[2]);
    const int32_t capped = leads[1] + 3 * leads[2];
    EXPECT_EQ(City(0)->nGetShutsujinableNum(0), best4);
    EXPECT_EQ(City(0)->nGetShutsujinableNum(1), capped);
    // A supply cut against the force caps the leaders as well.
    RunPlan(1, 6, 0, 3);
    EXPECT_EQ(City(0)->nGetShutsujinableNum(0), capped);
    // Never more than the city holds.
    City(0)->SetSoldier(1000);
    EXPECT_EQ(City(0)->nGetShutsujinableNum(1), FuncMin(1000, capped));

    // Without an enemy next door the city may stay; beside an enemy it needs two officers at hand.
    for (uint32_t i = 0; i < 6; ++i) {
        City(0)->pGetRecord()->SetAt<SCitySaveData::kNearby>(i, -1);
    }
    EXPECT_TRUE(City(0)->bIsStay());
    City(0)->pGetRecord()->SetAt<SCitySaveData::kNearby>(0, 1);
    EXPECT_TRUE(City(0)->bIsStay());
    for (int32_t i = 1; i < 5; ++i) {
        City(0)->RemoveStayer(CCity::STAYERS_GENEKI, static_cast<EPerson>(30 + i), 0);
    }
    EXPECT_FALSE(City(0)->bIsStay());
    Serve(0, 40);
    EXPECT_TRUE(City(0)->bIsStay());
}

}  // namespace
