// The officer columns of status, allegiance and placement over a realm laid out in memory: salary,
// status, loyalty and service of a sovereign, his son and other officers; the status order's weights;
// district, location, facility, refused force, health and the other placement columns; force or
// foreign force with the force order, kingdom and the tribe flags; rank columns; a missing officer
// where the columns take one.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "gamedata/realm/house.h"
#include "gamedata/realm/house_design.h"
#include "params/catalogue_fixture.h"
#include "params/param_person.h"

namespace param_person_status_test {

using catalogue_test::CCatalogueTest;
using catalogue_test::ExpectColumn;
using catalogue_test::kCircle;
using catalogue_test::kCross;
using catalogue_test::PutText;

// The status texts: "君主", "都督", "太守", "在野", "一般", "捕虜".
constexpr char kSovereign[] = "\x8c\x4e\x8e\xe5";
constexpr char kDistrictRuler[] = "\x93\x73\x93\xc2";
constexpr char kCityMayor[] = "\x91\xbe\x8e\xe7";
constexpr char kZaiya[] = "\x8d\xdd\x96\xec";
constexpr char kIppan[] = "\x88\xea\x94\xca";
constexpr char kHoryo[] = "\x95\xdf\x97\xb8";
constexpr char kArmy[] = "\x8c\x52";  // "軍"

// Force 0, the player's, of sovereign 10 (district 0, city 0) with his son 11 and officer 12;
// district 1 ruled by 13 with city 1 governed by 14. Force 1 of sovereign 20 (district 2, city 4).
// Officer 15 free, 16 a prisoner, 17 undiscovered, 18 not yet appeared, 19 dead, all in city 0.
// Foreign force 2 of chief 1380 (kingdom 5 "Wuhu") with officer 1381.
class ParamPersonStatusTest : public CCatalogueTest {
protected:
    void SetUp() override
    {
        CCatalogueTest::SetUp();
        SetYear(200);
        AddRealm(0, 0, 0, 10, true);
        Named(10, "Liu", "Bei", "ryuubi");
        Officer(11, 0, 0).Father(10);
        Officer(12, 0, 0).Chuusei(120).Houroku(300).ShikanNen(195);
        AddDistrict(1, 0, 13);
        AddCity(1, 1, 14);
        Officer(13, 1, 1);
        Named(13, "Zhao", "Yun", "chouun");
        Officer(14, 1, 1);
        AddRealm(1, 2, 4, 20);
        Named(20, "Cao", "Cao", "sousou");
        Person(15).Mibun(kMibunZaiya).Location(0);
        Person(16).Mibun(kMibunHoryo).District(2).Location(0);
        Person(17).Mibun(kMibunMihakken).Location(0);
        Person(18).Mibun(kMibunMitoujou);
        Person(19).Dead();
        Kingdom(5, "Wuhu");
        PutText(g_GameData.cGetKingdomElement()->pGetRecord(5), SKingdomSaveData::kRuby, "uganu");
        AddForeignerForce(2, 2, 2, 1380);
        g_GameData.cGetForeignerForceElement()->pGetRecord(2)->Set<SForeignerForceSaveData::kKingdom>(5);
        Person(1381).Mibun(kMibunGeneki).ForeignerDistrict(2);
        Rebuild();
    }
    static std::vector<int32_t> SortedPersons(std::initializer_list<int32_t> numbers, int32_t column, bool ascending)
    {
        return Sorted(PersonRows(numbers), &SParamPerson::GetListParam, column, ascending, &SParamPerson::i_index);
    }
};

TEST_F(ParamPersonStatusTest, SalaryStatusLoyaltyAndService)
{
    ExpectPersonColumns({
        // The sovereign: his office, no salary, loyalty or years of service.
        {10, 29, kSovereign, kMibunGeneki}, {10, 27, kParamNoneText, -1}, {10, 56, kParamNoneText, -1},
        {10, 57, kParamNoneText, -1},       {10, 71, kCircle, 1},         {10, 70, kCircle, 1},
        // His son: serving, but no salary and no loyalty shown.
        {11, 29, kIppan, kMibunGeneki},     {11, 27, kParamNoneText, -1}, {11, 56, kParamNoneText, -1},
        {11, 71, kCross, 0},
        // An officer of loyalty 120: 100 shown, 120 stored; paid, six years in service.
        {12, 56, "100", 100},               {12, 149, "120", 120},        {12, 27, "300", 300},
        {12, 57, "6", 6},
        {13, 29, kDistrictRuler, kMibunGeneki}, {14, 29, kCityMayor, kMibunGeneki}, {13, 72, kCircle, 1},
        {14, 73, kCircle, 1},               {12, 72, kCross, 0},
        // Free, captive and the others.
        {15, 29, kZaiya, kMibunZaiya},      {15, 27, kParamNoneText, -1}, {15, 56, kParamNoneText, -1},
        {16, 29, kHoryo, kMibunHoryo},      {17, 29, kParamNoneText, kMibunMihakken},
        {18, 29, kParamNoneText, kMibunMitoujou}, {19, 29, kParamNoneText, kMibunShibou},
        {15, 75, kCircle, 1},               {16, 78, kCircle, 1},         {17, 77, kCircle, 1},
        {18, 76, kCircle, 1},               {19, 79, kCircle, 1},         {12, 74, kCircle, 1},
        {15, 74, kCross, 0},                {20, 70, kCross, 0},
    });
    // A status past the named ones shows nothing.
    Person(18).Mibun(7);
    ExpectPersonColumns({{18, 29, kParamEmptyText, 7}});
    // The rules read the loyalty as shown.
    EXPECT_EQ(SParamPerson::i_chuusei(static_cast<const CPerson*>(pcPerson(11))), -1);
    EXPECT_EQ(SParamPerson::i_chuusei(static_cast<const CPerson*>(pcPerson(12))), 100);
    EXPECT_EQ(SParamPerson::i_chuusei(static_cast<const CPerson*>(nullptr)), -1);
}

// The first of the eight tests that differs decides, with its weight: (first - second) x weight
// ascending, the other way descending, 0 when no test differs.
TEST_F(ParamPersonStatusTest, TheStatusOrdersWeights)
{
    struct SCase {
        int32_t a, b, nAscending;
    };
    const SCase cases[] = {
        {10, 12, 128}, {13, 12, 64}, {14, 12, 32}, {12, 16, 16}, {16, 15, 8},
        {15, 17, 4},   {17, 18, 2},  {18, 19, 1},  {12, 11, 0},  {19, 21, 0},
    };
    Person(21).Mibun(kMibunOutOfPlay);
    const LIST_PARAM* row = SParamPerson::GetListParam(29);
    for (const SCase& c : cases) {
        CSelData a(pcPerson(c.a));
        CSelData b(pcPerson(c.b));
        EXPECT_EQ(row->pfnCompare(&a, &b), c.nAscending) << c.a << " " << c.b;
        EXPECT_EQ(row->pfnCompareDesc(&a, &b), -c.nAscending) << c.a << " " << c.b;
        EXPECT_EQ(row->pfnCompare(&b, &a), -c.nAscending) << c.a << " " << c.b;
    }
    // The default order lists sovereigns first and the dead last.
    EXPECT_EQ(SortedPersons({19, 18, 17, 15, 16, 12, 14, 13, 10}, 29, false),
              (std::vector<int32_t>{10, 13, 14, 12, 16, 15, 17, 18, 19}));
    EXPECT_EQ(SortedPersons({10, 13, 14, 12, 16, 15, 17, 18, 19}, 29, true),
              (std::vector<int32_t>{19, 18, 17, 15, 16, 12, 14, 13, 10}));
}

TEST_F(ParamPersonStatusTest, PlacementColumns)
{
    CityName(4, "Wan", "en");
    // Officer 12 with army 3, which stands in city 4; officer 11 with army 5, which stands nowhere.
    Army(3, 0, 4, 12, 0, {});
    Army(5, 0, -1, 11, 0, {});
    Person(12).Location(2048 + 3);
    Person(11).Location(2048 + 5);
    // Facilities: officer 12 works in house 5 (design 2), officer 13 in house 7 (design 1).
    CGameData& gd = g_GameData;
    gd.cGetHouseDesignElement()->Bind();
    PutText(gd.cGetHouseDesignElement()->pGetRecord(2), SHouseDesignSaveData::kName, "Market");
    PutText(gd.cGetHouseDesignElement()->pGetRecord(1), SHouseDesignSaveData::kName, "Farm");
    for (const auto& [house, design] : {std::pair{5, 2}, std::pair{7, 1}}) {
        SHouseSaveData* h = gd.cGetHouseElement()->pGetRecord(static_cast<uint32_t>(house));
        h->Set<SHouseSaveData::kNumber>(house);
        h->Set<SHouseSaveData::kDesign>(design);
    }
    Person(12).House(5).Giri(3).Health(1).NatureRank(3).Put<SPersonSaveData::kDoneFlag>(1);
    Person(13).House(7).NatureRank(0);
    Person(15).House(-1).NatureRank(-1);
    // Refusals: officer 15 of a force that does not resolve, officer 16 of force 1.
    Person(15).Put<SPersonSaveData::kRefusalForce>(-1).Put<SPersonSaveData::kRefusalCounter>(3);
    Person(16).Put<SPersonSaveData::kRefusalForce>(1).Put<SPersonSaveData::kRefusalCounter>(2);
    ExpectPersonColumns({
        {12, 93, kCircle, 1},         {12, 59, "Wan", 2051},               {12, 97, "Wan", 4},
        {11, 93, kCircle, 1},         {11, 59, kParamEmptyText, 2053},     {11, 97, kParamEmptyText, -1},
        {13, 93, kCross, 0},          {13, 58, "ZhaoYun", 1},              {12, 58, "LiuBei", 0},
        {15, 58, kParamEmptyText, -1},
        {12, 60, "Market", 5},        {13, 60, "Farm", 7},                 {15, 60, kParamEmptyText, -1},
        {12, 61, kCircle, 1},         {13, 61, kCross, 0},
        {15, 62, "3", -1},            {16, 62, "CaoCao2", 1},
        {13, 63, kParamEmptyText, 0}, {12, 63, "\x95\x89\x8f\x9d", 1},
        {12, 64, "\x82\x72", 3},      {13, 64, "\x82\x62", 0},             {15, 64, "", -1},
        {12, 54, kParamEmptyText, -1}, {12, 55, "4", 3},
    });
    // Districts by their ruler's reading (chouun, ryuubi), officers of none last both ways; facilities
    // by their design numbers, officers without one last both ways; refusing no force last.
    EXPECT_EQ(SortedPersons({15, 12, 13}, 58, true), (std::vector<int32_t>{13, 12, 15}));
    EXPECT_EQ(SortedPersons({15, 13, 12}, 58, false), (std::vector<int32_t>{12, 13, 15}));
    EXPECT_EQ(SortedPersons({15, 12, 13}, 60, true), (std::vector<int32_t>{13, 12, 15}));
    EXPECT_EQ(SortedPersons({15, 13, 12}, 60, false), (std::vector<int32_t>{12, 13, 15}));
    EXPECT_EQ(SortedPersons({15, 16}, 62, false), (std::vector<int32_t>{16, 15}));
    // The emblem never reorders the rows.
    EXPECT_EQ(SortedPersons({15, 12, 13}, 54, true), (std::vector<int32_t>{15, 12, 13}));
    EXPECT_EQ(SortedPersons({15, 12, 13}, 54, false), (std::vector<int32_t>{15, 12, 13}));
    // The voice and its talk type: the texts of the value.
    Person(12).VoiceType(4);
    const LIST_PARAM* voice = SParamPerson::GetListParam(53);
    EXPECT_EQ(voice->pfnValue(pcPerson(12)), 4);
    EXPECT_GT(std::strlen(voice->pfnText(pcPerson(12))), 0u);
}

TEST_F(ParamPersonStatusTest, ForceForeignForceKingdomAndTribes)
{
    Kingdom(3, "Han");
    g_GameData.cGetForceElement()->pGetRecord(0)->Set<SForceSaveData::kKingdom>(3);
    Person(12).Put<SPersonSaveData::kShikanForeigner>(0x21);
    ExpectPersonColumns({
        {12, 69, "LiuBei", 0},       {20, 69, "CaoCao", 1},          {1381, 69, "Wuhu", 2},
        {15, 69, kParamEmptyText, -1},
        {12, 91, kCircle, 1},        {1381, 91, kCross, 0},          {1381, 155, "Wuhu", 2},
        {12, 155, kParamEmptyText, -1},
        {12, 96, (std::string("Han") + kArmy).c_str(), 3},           {15, 96, kParamEmptyText, -1},
        {12, 162, kCircle, 1},       {12, 163, kCross, 0},           {12, 166, kCross, 0},
        {12, 167, kCircle, 1},       {13, 162, kCross, 0},
        // Event officers: status 6, or numbered from 1,300.
        {12, 92, kCross, 0},         {12, 94, kCross, 0},            {1300, 92, kCircle, 1},
    });
    Person(21).Mibun(kMibunOutOfPlay);
    ExpectPersonColumns({{21, 92, kCircle, 1}, {21, 94, kCircle, 1}});
    // Officers of forces before those of foreign forces ascending, after them descending; officers
    // of none last both ways.
    EXPECT_EQ(SortedPersons({1381, 15, 20, 12}, 69, true), (std::vector<int32_t>{12, 20, 1381, 15}));
    EXPECT_EQ(SortedPersons({15, 12, 20, 1381}, 69, false), (std::vector<int32_t>{1381, 20, 12, 15}));
    // The title of the sixth tribe begins with the stored "□".
    EXPECT_STREQ(SParamPerson::GetListParam(167)->strTitle, "\x81\xa0\xe3\xb3");
}

TEST_F(ParamPersonStatusTest, RankColumns)
{
    Rank(20, "General")->Set<SRankSaveData::kIkai>(5);
    Person(12).Rank(20);
    Person(15).Rank(-1);
    ExpectPersonColumns({
        {12, 28, "General", 20},      {12, 95, "General", 20}, {12, 114, "5", 5},
        {15, 28, kParamEmptyText, -1}, {15, 95, kParamEmptyText, -1}, {15, 114, kParamEmptyText, 0},
    });
}

// Columns 56, 91 to 95 and 97 take a missing officer: -1 (so "○" where the text shows any value
// other than 0).
TEST_F(ParamPersonStatusTest, AMissingOfficer)
{
    struct SCase {
        int32_t nColumn;
        const char* pszText;
    };
    const SCase cases[] = {{56, kParamNoneText}, {91, kCircle}, {92, kCircle}, {93, kCircle},
                           {94, kCircle},        {95, kParamEmptyText}, {97, kParamEmptyText}};
    for (const SCase& c : cases) {
        ExpectColumn(&SParamPerson::GetListParam, c.nColumn, nullptr, c.pszText, -1);
    }
}

}  // namespace param_person_status_test
