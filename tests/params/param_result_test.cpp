// The result columns: a facility slot's result record (city through the facility, design, officer,
// number) and a district's per-city result rows, built over the design yields of each managed city's
// facility slots (the district's own results only, never past a city's twelve slots), with their
// orders.
#include <gtest/gtest.h>

#include <initializer_list>
#include <tuple>
#include <vector>

#include "gamedata/realm/house_design.h"
#include "gamedata/realm/result.h"
#include "params/catalogue_fixture.h"
#include "params/param_result.h"
#include "rules/city_tech_records.h"

namespace param_result_test {

using catalogue_test::CCatalogueTest;
using catalogue_test::kCircle;
using catalogue_test::ObjectRows;
using catalogue_test::PutText;
using city_tech_records::Design;

// Design kinds and the result kinds that report their yields.
constexpr int32_t kGoldKind = 0;
constexpr int32_t kWorkshopKind = 3;
constexpr int32_t kReported = 2;
constexpr int32_t kMade = 4;

// District 0 (force 0) manages cities 0, 1 and 3; district 1 (force 1) city 2; district 2 nothing.
// Design 1 is a gold facility named "Mint", design 2 a workshop.
class ParamResultTest : public CCatalogueTest {
protected:
    void SetUp() override
    {
        CCatalogueTest::SetUp();
        city_tech_records::LayOut();
        city_tech_records::LayOutResults();
        Design(1, kGoldKind, 1);
        Design(2, kWorkshopKind, 1);
        PutText(g_GameData.cGetHouseDesignElement()->pGetRecord(1), SHouseDesignSaveData::kName, "Mint");
        AddRealm(0, 0, 0, 10);
        AddCity(1, 0);
        AddCity(3, 0);
        AddRealm(1, 1, 2, 20);
        AddDistrict(2, 0, 10);
        Named(10, "Liu", "Bei", "liubei");
        for (int32_t c = 0; c < 4; ++c) {
            Slots(c, 4);
        }
        CityName(0, "Ye", "ye");
        CityName(1, "Wu", "wu");
        Rebuild();
    }

    static void Slots(int32_t c, int32_t n)
    {
        g_GameData.cGetCityElement()->pGetRecord(static_cast<uint32_t>(c))->Set<SCitySaveData::kHouseSlotNum>(n);
    }
    // Result h of the district: the design, result kind and two values.
    static CResult* Result(int32_t h, int32_t district, int32_t design, int32_t kind, int32_t value0,
                           int32_t value1 = -1)
    {
        SResultSaveData* r = g_GameData.cGetResultElement()->pGetRecord(static_cast<uint32_t>(h));
        r->Set<SResultSaveData::kDistrict>(district);
        r->Set<SResultSaveData::kDesign>(design);
        r->Set<SResultSaveData::kKind>(kind);
        r->SetAt<SResultSaveData::kValue>(0, value0);
        r->SetAt<SResultSaveData::kValue>(1, value1);
        return g_GameData.cGetResultElement()->pcGetResult(static_cast<EResult>(h));
    }
    static void ExpectColumns(void* object, std::initializer_list<catalogue_test::SCell> cells)
    {
        catalogue_test::ExpectColumns(&SParamResult::GetListParam, object, cells);
    }
    static SResultCityTmpData* Row(int32_t i) { return &SParamResult::ResultCityTmpData[i]; }
};

TEST_F(ParamResultTest, ResultRecordColumns)
{
    // Slot 1 of city 1 is facility and result 13.
    CResult* mint = Result(13, 0, 1, kReported, 30);
    g_GameData.cGetResultElement()->pGetRecord(13)->Set<SResultSaveData::kPerson>(10);
    ExpectColumns(mint, {{0, "Wu", 1}, {1, "Mint", 1}, {2, "LiuBei", 10}, {3, kParamEmptyText, 0},
                         {16, kCircle, 1}, {17, "13", 13}});
    // Without design or officer: the empty text and the stored -1.
    CResult* empty = Result(14, -1, -1, 0, -1);
    ExpectColumns(empty, {{1, kParamEmptyText, -1}, {2, kParamEmptyText, -1}, {3, kParamEmptyText, 0}});
    // The officer column puts a result without officer after those with one; "成果" ties every pair.
    const std::vector<CSelData> rows = ObjectRows({empty, mint});
    EXPECT_EQ(Sorted(rows, &SParamResult::GetListParam, 2, true, &SParamResult::i_index),
              (std::vector<int32_t>{13, 14}));
    EXPECT_EQ(Sorted(rows, &SParamResult::GetListParam, 3, true, &SParamResult::i_index),
              (std::vector<int32_t>{14, 13}));
}

TEST_F(ParamResultTest, PerCityRowsSumTheDistrictsYields)
{
    Result(0, 0, 1, kReported, 100);  // city 0 slot 0: gold 100
    Result(1, 0, 1, kReported, 50);   // city 0 slot 1: gold 50
    Result(2, 1, 1, kReported, 999);  // another district's result adds nothing
    Result(3, 0, 2, kMade, 1);        // a catapult
    Result(36, 0, 2, kMade, 0);       // city 3 slot 0: a battering ram
    Result(37, 0, 2, kMade, 6, 5);    // city 3 slot 1: five repeating crossbows
    Result(12, 0, 1, kReported, 7);   // city 1 slot 0
    // City 1's slot count reads 15; its "slots" 12 to 14 would be city 2's first facilities.
    Slots(1, 15);
    Result(24, 0, 1, kReported, 1000);
    ASSERT_EQ(SParamResult::nCreateResultCityTmpData(static_cast<EDistrict>(0)), 3);
    EXPECT_EQ(Row(0)->eCity, 0);
    EXPECT_EQ(Row(0)->nGold, 150);
    EXPECT_EQ(Row(0)->nTouseki, 1);
    EXPECT_EQ(Row(0)->nShousha, 0);
    EXPECT_EQ(Row(1)->eCity, 1);
    EXPECT_EQ(Row(1)->nGold, 7);
    EXPECT_EQ(Row(2)->eCity, 3);
    EXPECT_EQ(Row(2)->nShousha, 1);
    EXPECT_EQ(Row(2)->nRendo, 5);
    ExpectColumns(Row(0), {{4, "Ye", 0}, {5, "150", 150}, {6, "0", 0}, {8, "1", 1}, {15, "0", 0}});
    ExpectColumns(Row(2), {{4, "", 3}, {9, "1", 1}, {15, "5", 5}});
    // A district without cities and numbers that name none give no rows and leave the table alone.
    for (const int32_t district : {2, -1, 40, 127}) {
        EXPECT_EQ(SParamResult::nCreateResultCityTmpData(static_cast<EDistrict>(district)), 0) << district;
    }
    EXPECT_EQ(Row(0)->nGold, 150);
}

TEST_F(ParamResultTest, PerCityRowsSortByTheirTotals)
{
    Result(0, 0, 1, kReported, 10);
    Result(12, 0, 1, kReported, 30);
    Result(36, 0, 1, kReported, 10);
    ASSERT_EQ(SParamResult::nCreateResultCityTmpData(static_cast<EDistrict>(0)), 3);
    const std::vector<CSelData> rows = ObjectRows({Row(0), Row(1), Row(2)});
    EXPECT_EQ(Sorted(rows, &SParamResult::GetListParam, 5, false, &SParamResult::i_citytmp_city),
              (std::vector<int32_t>{1, 0, 3}));
    const LIST_PARAM* gold = SParamResult::GetListParam(5);
    EXPECT_EQ(gold->pfnCompare(&rows[0], &rows[2]), 0) << "equal totals compare equal";
}

}  // namespace param_result_test
