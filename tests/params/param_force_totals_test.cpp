// The force columns of troops, money, officers and holdings over a realm laid out in memory: soldiers
// less the cities' wounded (the armies' wounded stay in), the sums of the district columns over the
// managed districts (forecasts capped per district, not in their sum), a force without a district, no
// force given, the plain difference of the balance, and the treasures by their own force field.
#include <gtest/gtest.h>

#include <vector>

#include "params/catalogue_fixture.h"
#include "params/param_district.h"
#include "params/param_force.h"

namespace param_force_totals_test {

using catalogue_test::CCatalogueTest;
using catalogue_test::ExpectColumn;

// Force 0 of sovereign 10: district 0 (city 0) and district 1 of ruler 11 (city 1). Force 1 of
// sovereign 20: district 2 (city 4). Force 2 of sovereign 30 manages no district.
class ParamForceTotalsTest : public CCatalogueTest {
protected:
    void SetUp() override
    {
        CCatalogueTest::SetUp();
        AddRealm(0, 0, 0, 10);
        AddDistrict(1, 0, 11);
        AddCity(1, 1, 11);
        Officer(11, 1, 1);
        AddRealm(1, 2, 4, 20);
        AddForce(2, 30);
        Person(30).Mibun(kMibunGeneki);
    }
    static std::vector<int32_t> SortedForces(std::initializer_list<int32_t> numbers, int32_t column, bool ascending)
    {
        return Sorted(ForceRows(numbers), &SParamForce::GetListParam, column, ascending, &SParamForce::i_index);
    }
};

// 8,000 soldiers and 1,000 wounded in the cities, an army whose troop units hold 2,000 soldiers and
// 300 wounded: 11,300 in all, 1,000 wounded, 10,300 soldiers.
TEST_F(ParamForceTotalsTest, SoldiersLessTheCitiesWounded)
{
    Troops(0, 5000, 600);
    Troops(1, 3000, 400);
    Army(2, 1, 1, 11, 0, {{200, 0, 1500, 200, 0}, {201, 0, 500, 100, 0}});
    Rebuild();
    ExpectForceColumns({
        {0, 50, "11300", 11300}, {0, 4, "1000", 1000}, {0, 3, "10300", 10300},
        {1, 50, "0", 0},         {1, 4, "0", 0},       {1, 3, "0", 0},
    });
}

TEST_F(ParamForceTotalsTest, SumsOverTheManagedDistricts)
{
    SetParam(289, 10);
    SetParam(2, 1000);
    SetParam(3, 100);
    for (int32_t c : {0, 1}) {
        g_GameData.cGetCityElement()->pGetRecord(static_cast<uint32_t>(c))->Set<SCitySaveData::kHouseSlotNum>(5);
    }
    for (int32_t h = 0; h < 40 * 12; ++h) {
        g_GameData.cGetHouseElement()->pGetRecord(static_cast<uint32_t>(h))->Set<SHouseSaveData::kDesign>(-1);
    }
    Person(11).Houroku(400);
    SCitySaveData* city1 = g_GameData.cGetCityElement()->pGetRecord(1);
    city1->Set<SCitySaveData::kShousha>(3);
    city1->Set<SCitySaveData::kRendo>(250);
    Officer(12, 0, 0).Mibun(kMibunZaiya);
    Officer(13, 1, 1).Mibun(kMibunMihakken);
    Person(21).Mibun(kMibunHoryo).District(2).Location(0);
    Rebuild();
    // Both districts' forecasts are held to 10,000,000; their sum is not.
    for (int32_t d : {0, 1}) {
        pcDistrict(d)->SetGold(9'999'000);
        pcDistrict(d)->SetFood(9'999'500);
    }
    ExpectForceColumns({
        {0, 5, "19998000", 19'998'000}, {0, 6, "10000", 10000},       {0, 7, "400", 400},
        {0, 8, "9600", 9600},           {0, 9, "20000000", 20'000'000}, {0, 10, "19999000", 19'999'000},
        {0, 11, "1000", 1000},          {0, 12, "20000000", 20'000'000},
        {0, 13, "2", 2},                {0, 14, "1", 1},              {0, 15, "1", 1},
        {0, 16, "1", 1},                {0, 17, "2", 2},              {0, 51, "3", 3},
        {0, 52, "0", 0},                {0, 81, "250", 250},          {0, 77, "0", 0},
    });
    // A force without a district shows 0 everywhere.
    for (int32_t column : {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 50, 51, 52, 77, 78, 79, 80, 81}) {
        ExpectColumn(&SParamForce::GetListParam, column, pcForce(2), "0", 0);
    }
    // Without a force, -1, printed as it is.
    for (int32_t column : {6, 7, 11, 50, 51, 52, 77, 78, 79, 80, 81}) {
        ExpectColumn(&SParamForce::GetListParam, column, nullptr, "-1", -1);
    }
}

// The balance orders by its plain difference: a deficit before a surplus ascending.
TEST_F(ParamForceTotalsTest, BalanceByPlainDifference)
{
    Person(11).Houroku(500);
    Rebuild();
    ExpectForceColumns({{0, 8, "-500", -500}, {1, 8, "0", 0}});
    EXPECT_EQ(SortedForces({1, 0}, 8, true), (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(SortedForces({0, 1}, 8, false), (std::vector<int32_t>{1, 0}));
}

// An item counts for the force its own force field names, whoever holds it.
TEST_F(ParamForceTotalsTest, TreasuresByTheirOwnForceField)
{
    Rebuild();
    SItemSaveData* held = g_GameData.cGetItemElement()->pGetRecord(5);
    held->Set<SItemSaveData::kForce>(0);
    held->Set<SItemSaveData::kOwner>(20);  // an officer of force 1
    SItemSaveData* other = g_GameData.cGetItemElement()->pGetRecord(6);
    other->Set<SItemSaveData::kForce>(1);
    other->Set<SItemSaveData::kOwner>(10);  // the sovereign of force 0
    g_GameData.cGetItemElement()->pGetRecord(299)->Set<SItemSaveData::kForce>(0);
    ExpectForceColumns({{0, 66, "2", 2}, {1, 66, "1", 1}, {2, 66, "0", 0}});
}

}  // namespace param_force_totals_test
