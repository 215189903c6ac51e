// The district columns over a realm laid out in memory: the name, ruler and force with their reading
// orders and a district without a ruler; the district totals, which count the cities and, for the
// soldiers and the equipment, the district's armies; the gold and food forecasts with their ceiling
// and no floor, and the orders they sort by; the policy columns of delegated districts with the plan
// and target orders, and the domestic-plan flags of every district.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "params/catalogue_fixture.h"
#include "params/param_district.h"

namespace param_district_test {

using catalogue_test::CCatalogueTest;
using catalogue_test::ExpectColumn;
using catalogue_test::kCircle;
using catalogue_test::kCross;

constexpr char kGundan[] = "\x8c\x52\x92\x63";  // "軍団"
// The plans' texts: "指定攻略", "任意輸送", "輸送禁止".
constexpr char kPlanShitei[] = "\x8e\x77\x92\xe8\x8d\x55\x97\xaa";
constexpr char kTransNin_i[] = "\x94\x43\x88\xd3\x97\x41\x91\x97";
constexpr char kTransKinshi[] = "\x97\x41\x91\x97\x8b\xd6\x8e\x7e";

// Force 0, the player's, of sovereign 10: district 0 (his own; cities 0 and 1) and the delegated
// district 1 of ruler 11 (city 2). Force 1 of sovereign 20: district 2 (city 4) and district 3, which
// has neither ruler nor city. City 1 borders city 4.
class ParamDistrictTest : public CCatalogueTest {
protected:
    void SetUp() override
    {
        CCatalogueTest::SetUp();
        AddRealm(0, 0, 0, 10, true);
        Named(10, "Liu", "Bei", "ryuubi");
        AddCity(1, 0);
        AddDistrict(1, 0, 11);
        AddCity(2, 1, 11);
        Officer(11, 1, 2);
        Named(11, "Guan", "Yu", "kanu");
        AddRealm(1, 2, 4, 20);
        Named(20, "Cao", "Cao", "sousou");
        AddDistrict(3, 1, -1);
        Link(1, 4);
    }
    static std::vector<int32_t> SortedDistricts(std::initializer_list<int32_t> numbers, int32_t column,
                                                bool ascending)
    {
        return Sorted(DistrictRows(numbers), &SParamDistrict::GetListParam, column, ascending,
                      &SParamDistrict::i_index);
    }
    static void Expect(int32_t d, int32_t column, const char* text, int32_t value)
    {
        ExpectColumn(&SParamDistrict::GetListParam, column, pcDistrict(d), text, value);
    }
};

TEST_F(ParamDistrictTest, NameRulerAndForce)
{
    Rebuild();
    const std::string liuBei = std::string("LiuBei") + kGundan;
    ExpectDistrictColumns({
        {0, 0, liuBei.c_str(), 0},   {0, 1, "LiuBei", 10},     {0, 2, "ryuubi", 10}, {0, 3, "LiuBei", 0},
        {1, 1, "GuanYu", 11},        {2, 3, "CaoCao", 1},      {0, 43, kCircle, 1},  {0, 44, "0", 0},
        {0, 23, kCircle, 1},         {2, 23, kCross, 0},
        // Without a ruler: nothing shown, the value -1, but column 0 keeps the district's number.
        {3, 0, kParamEmptyText, 3},  {3, 1, kParamEmptyText, -1}, {3, 2, kParamEmptyText, -1},
        // A district of no force.
        {7, 3, kParamEmptyText, -1}, {7, 43, kCross, 0},
    });
    // The ruler's reading orders columns 0 to 2 (kanu, ryuubi, sousou); no ruler last ascending and,
    // by the negated comparator, first descending.
    for (int32_t column : {0, 1, 2}) {
        EXPECT_EQ(SortedDistricts({3, 2, 0, 1}, column, true), (std::vector<int32_t>{1, 0, 2, 3})) << column;
        EXPECT_EQ(SortedDistricts({3, 2, 0, 1}, column, false), (std::vector<int32_t>{3, 2, 0, 1})) << column;
    }
    // Column 3 by the force's reading: ryuubi's force before sousou's.
    EXPECT_EQ(SortedDistricts({2, 0, 3, 1}, 3, true), (std::vector<int32_t>{0, 1, 2, 3}));
}

// The district's cities count for every total; its armies for the soldiers (led armies only, with
// their reserve) and for the equipment (every army of the district, led or not); the wounded of
// column 8 are the cities' alone, those of column 28 the armies' too.
TEST_F(ParamDistrictTest, TotalsCountCitiesAgainstArmies)
{
    Troops(0, 5000, 600);
    Troops(1, 3000, 400);
    SCitySaveData* city0 = g_GameData.cGetCityElement()->pGetRecord(0);
    city0->Set<SCitySaveData::kShousha>(2);
    city0->Set<SCitySaveData::kJuusou>(700);
    g_GameData.cGetCityElement()->pGetRecord(1)->Set<SCitySaveData::kShousha>(1);
    Officer(14, 0, 1);
    // Army 3, led, of district 0: a ram unit, a heavy-armour unit and a great-shield unit.
    Officer(12, 0, 0).Location(2048 + 3);
    Army(3, 0, 0, 12, 100, {{100, 3, 500, 50, 0}, {101, 5, 1000, 200, 800}, {102, 8, 400, 0, 400}});
    // Army 4 of district 0 without a leader: its ram counts, its soldiers do not.
    Army(4, 0, 1, -1, 0, {{103, 3, 999, 99, 0}});
    // Army 6 of district 3, which has no city: a catapult unit.
    Army(6, 3, 5, 13, 0, {{104, 4, 300, 30, 0}});
    // Officer 21 of district 2 held in city 1.
    Person(21).Mibun(kMibunHoryo).District(2).Location(1);
    Rebuild();
    ExpectDistrictColumns({
        {0, 4, "2", 2},         {0, 5, "2", 2},       {0, 6, "1", 1},       {0, 29, "0", 0},
        {2, 29, "1", 1},        {2, 6, "0", 0},
        {0, 7, "10000", 10000}, {0, 28, "11250", 11250}, {0, 8, "1000", 1000},
        {0, 25, "5", 5},        {0, 45, "1500", 1500},   {0, 46, "400", 400}, {0, 26, "0", 0},
        // No city, but an army.
        {3, 4, "0", 0},         {3, 5, "0", 0},          {3, 6, "0", 0},      {3, 8, "0", 0},
        {3, 10, "0", 0},        {3, 11, "0", 0},         {3, 12, "0", 0},     {3, 24, "0", 0},
        {3, 7, "300", 300},     {3, 28, "330", 330},     {3, 26, "1", 1},
        // City 1 borders force 1; district 1 borders nobody.
        {0, 27, kCircle, 1},    {1, 27, kParamEmptyText, 0},
    });
    // Column 28 sorts by the total it shows, the wounded included: district 3 (330) before district 1
    // (0 soldiers) descending, and district 0 first.
    Troops(2, 320, 0);
    EXPECT_EQ(SortedDistricts({1, 3, 0}, 28, false), (std::vector<int32_t>{0, 3, 1}));
    EXPECT_EQ(SortedDistricts({1, 3, 0}, 7, false), (std::vector<int32_t>{0, 1, 3}));
}

// Gold plus the gold balance and food plus the food income, held to 10,000,000 and not below 0.
TEST_F(ParamDistrictTest, Forecasts)
{
    SetParam(289, 10);
    SetParam(2, 1000);  // gold a house slot brings in
    SetParam(3, 100);   // food a house slot brings in
    SetParam(290, 1);   // a soldier eats one food a month
    g_GameData.cGetCityElement()->pGetRecord(0)->Set<SCitySaveData::kHouseSlotNum>(5);
    g_GameData.cGetCityElement()->pGetRecord(4)->Set<SCitySaveData::kHouseSlotNum>(3);
    for (int32_t h = 0; h < 40 * 12; ++h) {
        g_GameData.cGetHouseElement()->pGetRecord(static_cast<uint32_t>(h))->Set<SHouseSaveData::kDesign>(-1);
    }
    Person(11).Houroku(500);
    Troops(4, 500, 0);
    pcDistrict(0)->SetGold(9'999'000);
    pcDistrict(1)->SetGold(100);
    pcDistrict(2)->SetFood(1000);
    Rebuild();
    ExpectDistrictColumns({
        {0, 10, "5000", 5000},             {0, 11, "0", 0},        {0, 12, "5000", 5000},
        {0, 13, "10000000", 10'000'000},
        {1, 10, "0", 0},                   {1, 11, "500", 500},    {1, 12, "-500", -500},
        {1, 13, "-400", -400},
        {2, 14, "1000", 1000},             {2, 15, "300", 300},    {2, 16, "500", 500},
        {2, 17, "300", 300},               {2, 18, "1300", 1300},
    });
    // A forecast below 0 comes after every other ascending, before them descending; the balance is
    // a signed order.
    EXPECT_EQ(SortedDistricts({1, 2, 0}, 13, true), (std::vector<int32_t>{2, 0, 1}));
    EXPECT_EQ(SortedDistricts({1, 2, 0}, 13, false), (std::vector<int32_t>{1, 0, 2}));
    EXPECT_EQ(SortedDistricts({0, 2, 1}, 12, true), (std::vector<int32_t>{1, 2, 0}));
    EXPECT_EQ(SortedDistricts({0, 2, 1}, 9, true), (std::vector<int32_t>{2, 1, 0}));
}

// Only a delegated district (the player's, not ruled by the sovereign) shows its plans; the flags
// show for every district.
TEST_F(ParamDistrictTest, PolicyColumnsOfDelegatedDistricts)
{
    CityName(7, "Ye", "gyou");
    CityName(8, "Ye2", "gyou");
    CityName(9, "Wan", "en");
    // District 4 of force 0, ruled by 15, delegated: a plan past the named ones, and a transport plan 1
    // without a target.
    AddDistrict(4, 0, 15);
    AddCity(6, 4, 15);
    Officer(15, 4, 6);
    // District 5 of force 0, ruled by 16, delegated, with the same target reading as district 1.
    AddDistrict(5, 0, 16);
    AddCity(10, 5, 16);
    Officer(16, 5, 10);
    Rebuild();
    CDistrict* d0 = pcDistrict(0);
    d0->SetPlan(static_cast<EDistrictPlan>(1));
    d0->SetPlanTarget(static_cast<ECity>(7));
    CDistrict* d1 = pcDistrict(1);
    d1->SetPlan(static_cast<EDistrictPlan>(1));
    d1->SetPlanTarget(static_cast<ECity>(7));
    d1->SetTransPlan(static_cast<ETransPlan>(2));
    d1->SetTransTarget(static_cast<ECity>(9));
    g_GameData.cGetDistrictElement()->pGetRecord(4)->Set<SDistrictSaveData::kPlan>(5);
    pcDistrict(4)->SetPlanTarget(static_cast<ECity>(7));
    pcDistrict(4)->SetTransPlan(static_cast<ETransPlan>(1));
    pcDistrict(5)->SetPlan(static_cast<EDistrictPlan>(1));
    pcDistrict(5)->SetPlanTarget(static_cast<ECity>(8));
    pcDistrict(5)->SetTransPlan(static_cast<ETransPlan>(1));
    pcDistrict(5)->SetTransTarget(static_cast<ECity>(9));
    CDistrict* d2 = pcDistrict(2);
    d2->SetPlan(static_cast<EDistrictPlan>(1));
    d2->SetPlanTarget(static_cast<ECity>(7));
    d2->SetNaiseiPlan(0, 1);
    d2->SetNaiseiPlan(4, 1);
    d2->SetNaiseiPlan(12, 1);
    ExpectDistrictColumns({
        {1, 19, kPlanShitei, 1},          {1, 20, "Ye", 7},                {1, 21, kTransKinshi, 2},
        {1, 22, kParamNoneText, -1},
        {4, 19, "", 5},      {4, 20, kParamNoneText, -1},     {4, 21, "\x8e\x77\x92\xe8\x97\x41\x91\x97", 1},
        {4, 22, kParamNoneText, -1},      {5, 22, "Wan", 9},
        // The sovereign's own district and another force's: nothing, whatever they store.
        {0, 19, kParamNoneText, -1},      {0, 20, kParamNoneText, -1},     {0, 21, kParamNoneText, -1},
        {2, 19, kParamNoneText, -1},      {2, 20, kParamNoneText, -1},     {2, 22, kParamNoneText, -1},
        // Flags of a district of another force.
        {2, 30, kCircle, 1},              {2, 31, kCross, 0},              {2, 34, kCircle, 1},
        {2, 42, kCircle, 1},              {0, 42, kCross, 0},
    });
    pcDistrict(5)->SetTransPlan(static_cast<ETransPlan>(0));
    Expect(5, 21, kTransNin_i, 0);
    // Plans: 1 before 5 ascending, 5 before 1 descending; districts without a plan last both ways.
    EXPECT_EQ(SortedDistricts({0, 4, 2, 1}, 19, true), (std::vector<int32_t>{1, 4, 0, 2}));
    EXPECT_EQ(SortedDistricts({0, 4, 2, 1}, 19, false), (std::vector<int32_t>{4, 1, 0, 2}));
    // Equal target readings tie; then "en" before "gyou"; districts without a target last both ways.
    CSelData a(pcDistrict(1));
    CSelData b(pcDistrict(5));
    EXPECT_EQ(SParamDistrict::less_target_acend(&a, &b), 0);
    EXPECT_EQ(SParamDistrict::less_target_decend(&a, &b), 0);
    pcDistrict(5)->SetPlanTarget(static_cast<ECity>(9));
    EXPECT_EQ(SortedDistricts({0, 1, 5}, 20, true), (std::vector<int32_t>{5, 1, 0}));
    EXPECT_EQ(SortedDistricts({0, 5, 1}, 20, false), (std::vector<int32_t>{1, 5, 0}));
    // Flags set first; the flag order is the same for every district.
    EXPECT_EQ(SortedDistricts({0, 1, 2}, 30, true), (std::vector<int32_t>{2, 0, 1}));
}

}  // namespace param_district_test
