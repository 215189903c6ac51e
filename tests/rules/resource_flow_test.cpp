// Resource flows: bundles added to district and city stocks within their bounds, payments through a
// building, and a troop unit leaving a city with its soldiers and siege engine.
#include <gtest/gtest.h>

#include <climits>

#include "gamedata/realm/butai.h"
#include "gamedata/realm/house.h"
#include "realm_fixture.h"
#include "rules/quorfunc_resource_flow.h"

namespace {

using realm_test::CRealmTest;

// Applies signed resource bundles, payments and a unit's departure to one small realm and checks
// that each stock stops at its bound. The fixture makes city 3 part of district 0, and its helpers
// fill a city's stocks and build bundles. Gold and food are kept by the district, soldiers and
// engines by the city, so a change made through a city or a building has to reach two objects. The
// table tests reuse the same realm, so each pass resets the stocks it checks before calling the
// rule.
class ResourceFlowTest : public CRealmTest {
protected:
    void SetUp() override {
        CRealmTest::SetUp();
        AddRealm(0, 0, 3, 0);
        // A record's number is set to its index. Twelve houses belong to a city, so index / 12
        // gives the city: 36..47 fall in city 3.
        for (uint32_t h = 0; h < CHouseElement::kCapacity; ++h) {
            g_GameData.cGetHouseElement()->pGetRecord(h)->Set<SHouseSaveData::kNumber>(static_cast<int32_t>(h));
        }
        Rebuild();
    }

    static void SetStock(int32_t c, int32_t soldiers, int32_t wounded, int32_t rams, int32_t catapults) {
        CCity* city = pcCity(c);
        city->SetSoldier(soldiers);
        city->SetWoundSoldier(wounded);
        city->SetShousha(rams);
        city->SetTouseki(catapults);
    }
    // Engine kind 0 reads back what SetShousha() stored and kind 1 what SetTouseki() stored.
    static int32_t nRams(int32_t c) { return pcCity(c)->nGetHeisouNum(static_cast<EHeisou>(0)); }
    static int32_t nCatapults(int32_t c) { return pcCity(c)->nGetHeisouNum(static_cast<EHeisou>(1)); }

    // Amounts are signed: a positive one adds to a stock, a negative one takes from it.
    static SResourceData Bundle(int32_t gold, int32_t food, int32_t soldiers, int32_t wounded, int32_t rams,
                                int32_t catapults) {
        SResourceData r;
        r[SResourceData::GOLD] = gold;
        r[SResourceData::FOOD] = food;
        r[SResourceData::SOLDIER] = soldiers;
        r[SResourceData::WOUND_SOLDIER] = wounded;
        r[SResourceData::SHOUSHA] = rams;
        r[SResourceData::TOUSEKI] = catapults;
        return r;
    }
};

TEST_F(ResourceFlowTest, DistrictGoldAndFoodStayWithinTheirBounds) {
    struct Case {
        int32_t gold, food, addGold, addFood, wantGold, wantFood;
    };
    // Results are held within 0..10,000,000: 9,999,000 + 5,000 would be 10,004,000 and ends at the
    // bound. 10,000,000 + INT_MAX does not fit in 32 bits, so the sum cannot be formed in int32_t
    // before it is limited.
    const Case cases[] = {
        {1000, 2000, 500, -500, 1500, 1500},
        {300, 0, -500, 0, 0, 0},                                  // taking more than there is leaves 0
        {9'999'000, 9'999'999, 5000, 1, 10'000'000, 10'000'000},  // a refund stops at the bound
        {10'000'000, 5, INT_MAX, INT_MIN, 10'000'000, 0},          // extreme amounts do not wrap
        {0, 10'000'000, 0, 0, 0, 10'000'000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gold << "+" << c.addGold << " / " << c.food << "+" << c.addFood);
        CDistrict* d = pcDistrict(0);
        d->SetGold(c.gold);
        d->SetFood(c.food);
        // The soldier and engine amounts are non-zero on purpose: the district form must leave
        // gold and food unaffected by them.
        SResourceData r = Bundle(c.addGold, c.addFood, 77, 77, 7, 7);
        quorfunc::InOutResource(d, r);
        EXPECT_EQ(d->nGetGold(), c.wantGold);
        EXPECT_EQ(d->nGetFood(), c.wantFood);
    }
    SResourceData r = Bundle(1, 1, 1, 1, 1, 1);
    // The cast selects the district overload; a bare nullptr would be ambiguous between the
    // district, city and house forms.
    quorfunc::InOutResource(static_cast<CDistrict*>(nullptr), r);  // nothing to change, no crash
}

// Each stock is limited separately: soldiers and wounded to 0..999,999, engines to 0..500. Adding
// 600 rams to 2 therefore gives 500, while the same bundle's other amounts are still applied.
TEST_F(ResourceFlowTest, CityFormMovesEachStockAndItsDistrictsGoldAndFood) {
    struct Case {
        SResourceData add;
        int32_t soldiers, wounded, rams, catapults, gold, food;
    };
    // The city starts with 5,000 soldiers, 50 wounded, 2 rams, 3 catapults; its district with 1,000
    // gold and 1,000 food.
    const Case cases[] = {
        {Bundle(100, -200, 1000, 10, 1, 2), 6000, 60, 3, 5, 1100, 800},
        {Bundle(0, 0, -6000, -60, -5, -5), 0, 0, 0, 0, 1000, 1000},
        {Bundle(0, 0, 999'999, 999'999, 600, 600), 999'999, 999'999, 500, 500, 1000, 1000},
        {Bundle(0, 0, 0, 0, -1, 0), 5000, 50, 1, 3, 1000, 1000},  // a ram, not a catapult
        {Bundle(0, 0, 0, 0, 0, -1), 5000, 50, 2, 2, 1000, 1000},  // a catapult, not a ram
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        // Rams and catapults start from different counts, so a mix-up of the two kinds shows in
        // the results.
        SetStock(3, 5000, 50, 2, 3);
        pcDistrict(0)->SetGold(1000);
        pcDistrict(0)->SetFood(1000);
        SResourceData r = cases[i].add;
        quorfunc::InOutResource(pcCity(3), r);
        EXPECT_EQ(pcCity(3)->nGetSoldier(), cases[i].soldiers);
        EXPECT_EQ(pcCity(3)->nGetWoundSoldier(), cases[i].wounded);
        EXPECT_EQ(nRams(3), cases[i].rams);
        EXPECT_EQ(nCatapults(3), cases[i].catapults);
        EXPECT_EQ(pcDistrict(0)->nGetGold(), cases[i].gold);
        EXPECT_EQ(pcDistrict(0)->nGetFood(), cases[i].food);
    }
}

TEST_F(ResourceFlowTest, CityWithoutDistrictChangesOnlyItsOwnStocks) {
    AddCity(7, -1);
    SetStock(7, 100, 0, 0, 0);
    pcDistrict(0)->SetGold(1000);
    // The 500 gold has no district to come from. The 50 soldiers are still added, and district 0
    // must not be charged instead.
    SResourceData r = Bundle(-500, 0, 50, 0, 0, 0);
    quorfunc::InOutResource(pcCity(7), r);
    EXPECT_EQ(pcCity(7)->nGetSoldier(), 150);
    EXPECT_EQ(pcDistrict(0)->nGetGold(), 1000);
    quorfunc::InOutResource(static_cast<CCity*>(nullptr), r);
}

TEST_F(ResourceFlowTest, PaymentsGoThroughTheBuildingsCity) {
    struct Case {
        // A cost has the opposite sign to a bundle amount: cost 300 turns 1,000 gold into 700, and
        // cost -1000 is a refund.
        int32_t house, gold, cost, wantGold;
    };
    // Houses 36..47 stand in city 3 (district 0); house 0 in city 0, which has no district.
    const Case cases[] = {
        {36, 1000, 300, 700},
        {47, 300, 500, 0},                    // paying more than there is leaves 0
        {40, 9'999'500, -1000, 10'000'000},   // a refund stops at the bound
        {0, 1000, 300, 1000},                 // another city's house pays nothing here
        {-1, 1000, 300, 1000},                // no house
        {480, 1000, 300, 1000},               // past the table
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.house);
        pcDistrict(0)->SetGold(c.gold);
        // Food and the city's own stocks hold non-zero values so that a payment touching more than
        // gold would be noticed.
        pcDistrict(0)->SetFood(4321);
        SetStock(3, 10, 10, 1, 1);
        // The cast lets -1 and 480 through as house numbers; 480 is 40 cities x 12 houses, the
        // first index past the end.
        quorfunc::PayCost(static_cast<EHouse>(c.house), c.cost);
        EXPECT_EQ(pcDistrict(0)->nGetGold(), c.wantGold);
        EXPECT_EQ(pcDistrict(0)->nGetFood(), 4321);
        EXPECT_EQ(pcCity(3)->nGetSoldier(), 10);
        EXPECT_EQ(nRams(3), 1);
    }
    // The handle form reaches the same city.
    pcDistrict(0)->SetGold(1000);
    // Here the bundle is applied as it stands, so paying 250 is written as -250 and 1,000 gold
    // becomes 750.
    SResourceData r = Bundle(-250, 0, 0, 0, 0, 0);
    quorfunc::InOutResource(g_GameData.cGetHouseElement()->pcGetHouse(static_cast<EHouse>(38)), r);
    EXPECT_EQ(pcDistrict(0)->nGetGold(), 750);
    quorfunc::InOutResource(static_cast<CHouse*>(nullptr), r);
    EXPECT_EQ(pcDistrict(0)->nGetGold(), 750);
}

TEST_F(ResourceFlowTest, UnitLeavingTakesItsSoldiersWoundedAndEngine) {
    struct Case {
        // The arm decides which engine goes along: kHeikaShousha takes one ram, kHeikaTouseki one
        // catapult, and arms 0 and 5 take neither.
        int32_t arm, soldiers, wounded;
        int32_t wantSoldiers, wantWounded, wantRams, wantCatapults;
    };
    // The city holds 5,000 soldiers, 50 wounded, 2 rams and 2 catapults.
    const Case cases[] = {
        {kHeikaShousha, 1200, 100, 3800, 0, 1, 2},
        {kHeikaTouseki, 1000, 20, 4000, 30, 2, 1},
        {0, 5000, 50, 0, 0, 2, 2},
        {5, 6000, 0, 0, 50, 2, 2},  // more than the city holds leaves 0
    };
    CButai* unit = g_GameData.cGetButaiElement()->pcGetButai(static_cast<EButai>(0));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arm);
        // The call deducts from the city, so its stocks are refilled for each case. In the first,
        // 5,000 - 1,200 leaves 3,800 soldiers, and 50 - 100 wounded stops at 0.
        SetStock(3, 5000, 50, 2, 2);
        pcDistrict(0)->SetGold(800);
        pcDistrict(0)->SetFood(900);
        // The same unit serves all cases, so its arm, soldiers and wounded are all overwritten
        // each time.
        unit->pGetRecord()->Set<SButaiSaveData::kHeika>(c.arm);
        unit->pGetRecord()->Set<SButaiSaveData::kSoldier>(c.soldiers);
        unit->pGetRecord()->Set<SButaiSaveData::kWounded>(c.wounded);
        quorfunc::EnterButaiResource(static_cast<ECity>(3), unit);
        EXPECT_EQ(pcCity(3)->nGetSoldier(), c.wantSoldiers);
        EXPECT_EQ(pcCity(3)->nGetWoundSoldier(), c.wantWounded);
        EXPECT_EQ(nRams(3), c.wantRams);
        EXPECT_EQ(nCatapults(3), c.wantCatapults);
        EXPECT_EQ(pcDistrict(0)->nGetGold(), 800);
        EXPECT_EQ(pcDistrict(0)->nGetFood(), 900);
    }
    // The last case left the city without soldiers; refill it so that a wrong deduction by the
    // calls below can be seen.
    SetStock(3, 5000, 50, 2, 2);
    quorfunc::EnterButaiResource(static_cast<ECity>(-1), unit);
    quorfunc::EnterButaiResource(static_cast<ECity>(40), unit);
    quorfunc::EnterButaiResource(static_cast<ECity>(3), nullptr);
    EXPECT_EQ(pcCity(3)->nGetSoldier(), 5000);
}

}  // namespace
