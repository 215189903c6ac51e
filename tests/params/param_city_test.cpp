// The city columns on a small realm: standing, officers, troops, flags and the front line, neighbours,
// geography and defences, which functions accept a missing city, the AI's permission month sorted by
// its stored field, facility counts that never read past a city's twelve slots, the terms from the
// reference city, the slot technologies and technology states with their orders, the foreign tribe,
// the tab sets with the templates the command screens copy, and the city message parameters.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "gamedata/action_unit.h"
#include "gamedata/foreigner_gunzei.h"
#include "gamedata/realm/city_tech.h"
#include "gamedata/realm/house.h"
#include "params/catalogue_fixture.h"
#include "params/param_city.h"
#include "rules/city_tech_records.h"
#include "rules/city_util.h"
#include "text/msg_param_source.h"

namespace param_city_test {

using catalogue_test::CCatalogueTest;
using catalogue_test::kCircle;
using catalogue_test::kCross;
using catalogue_test::ObjectRows;
using catalogue_test::PutText;
using city_tech_records::Build;
using city_tech_records::Design;
using city_tech_records::Needs;
using city_tech_records::Offer;

constexpr char kHebei[] = "\x89\xcd\x96\x6b";   // "河北", province 0
constexpr char kHeld[] = "\x96\xa2";            // "未"
constexpr char kGained[] = "\x8a\x6c\x93\xbe";  // "獲得"
constexpr char kState[] = "\x8f\xf3\x91\xd4";   // "状態"
constexpr char kKanren[] = "\x8a\xd6\x98\x41";  // "関連"
constexpr char kChiri[] = "\x92\x6e\x97\x9d";   // "地理"
constexpr char kGundan[] = "\x8c\x52\x92\x63";  // "軍団"

// Force 0 (the player's) is ruled by Liu Bei (10) from city 0, whose district 0 also holds city 1
// (governor Guan Yu, 11); force 1 is ruled by Cao Cao (20) from city 2; city 3 belongs to nobody.
// City 0 neighbours cities 1 and 2; city 1 neighbours city 0 only. Every city has four facility
// slots; technologies 0..36 exist without requirements.
class ParamCityTest : public CCatalogueTest {
protected:
    void SetUp() override
    {
        CCatalogueTest::SetUp();
        city_tech_records::LayOut();
        CForeignerGunzeiElement* armies = g_GameData.cGetForeignerGunzeiElement();
        armies->Bind();
        for (uint32_t g = 0; g < CForeignerGunzeiElement::kCapacity; ++g) {
            SForeignerGunzeiSaveData* r = armies->pGetRecord(g);
            r->Set<SForeignerGunzeiSaveData::kLeader>(-1);
            r->Set<SForeignerGunzeiSaveData::kCity>(-1);
        }
        Design(1, 0, 1);
        AddRealm(0, 0, 0, 10, true);
        AddCity(1, 0, 11);
        AddRealm(1, 1, 2, 20);
        Named(10, "Liu", "Bei", "liubei");
        Named(11, "Guan", "Yu", "guanyu").Serve(0, 1);
        Named(20, "Cao", "Cao", "caocao");
        Person(12).Serve(0, 0);
        Person(13).Mibun(kMibunZaiya).Location(0);
        Person(14).Mibun(kMibunHoryo).Location(0);
        Link(0, 1);
        Link(0, 2);
        CityName(0, "Ye", "ye");
        CityName(1, "Wu", "wu");
        CityName(2, "Xu", "xu");
        CityName(3, "Ba", "ba");
        for (int32_t c = 0; c < 4; ++c) {
            Record(c)->Set<SCitySaveData::kHouseSlotNum>(4);
        }
        Troops(0, 5000, 300);
        Troops(2, 8000, 0);
        Troops(3, 100, 0);
        pcDistrict(0)->SetFood(7000);
        Rebuild();
    }

    static SCitySaveData* Record(int32_t c) { return g_GameData.cGetCityElement()->pGetRecord(static_cast<uint32_t>(c)); }
    static void Expect(int32_t c, std::initializer_list<catalogue_test::SCell> cells)
    {
        SCOPED_TRACE(c);
        catalogue_test::ExpectColumns(&SParamCity::GetListParam, c >= 0 ? pcCity(c) : nullptr, cells);
    }
    // The city numbers of the rows sorted by the column.
    static std::vector<int32_t> SortedCities(std::initializer_list<int32_t> cities, int32_t column, bool ascending)
    {
        std::vector<CSelData> rows;
        for (int32_t c : cities) {
            rows.emplace_back(pcCity(c));
        }
        return Sorted(rows, &SParamCity::GetListParam, column, ascending, &SParamCity::i_index);
    }
    // Technology t named with its reading.
    static void Tech(int32_t t, const char* name, const char* ruby)
    {
        SCityTechSaveData* r = g_GameData.cGetCityTechElement()->pGetRecord(static_cast<uint32_t>(t));
        PutText(r, SCityTechSaveData::kName, name);
        PutText(r, SCityTechSaveData::kRuby, ruby);
    }
};

// The Parts' examples on the realm: identity and owners, stayers, troops, flags, neighbours (two
// names, then four empty places), geography, defences and the district's food; a city without a
// district shows nothing of a force, "－" for the front line and no income.
TEST_F(ParamCityTest, StandingColumns)
{
    Record(0)->Set<SCitySaveData::kProvince>(0);
    Record(0)->Set<SCitySaveData::kArea>(14);  // no area of that number
    g_GameData.cGetForceElement()->pGetRecord(0)->Set<SForceSaveData::kKingdom>(-1);
    Record(0)->Set<SCitySaveData::kPrincipal>(1);
    Record(0)->Set<SCitySaveData::kEkibyou>(3);
    Record(0)->Set<SCitySaveData::kHousaku>(1);
    Record(0)->Set<SCitySaveData::kShousha>(12);
    Record(0)->SetAt<SCitySaveData::kGate>(1, 640);
    Record(3)->Set<SCitySaveData::kStage>(-1);  // no gates and no barrier
    Record(3)->Set<SCitySaveData::kStage2>(-1);
    pcCity(1)->SetBundanFlag(1);
    Expect(0, {{0, "Ye", 0}, {1, "ye", 0}, {2, "LiuBei", 0}, {3, "LiuBei", 10}, {4, "LiuBei", 0}, {5, "2", 2},
               {6, "4", 4}, {7, "1", 1}, {8, "1", 1}, {9, "0", 0}, {11, "5000", 5000}, {12, "300", 300},
               {13, "12", 12}, {18, kCircle, 1}, {19, kCircle, 1}, {20, kCircle, 1}, {21, kCircle, 1},
               {22, kParamEmptyText, 0}, {23, kCircle, 1}, {24, "Wu  Xu        ", 2 * 40 + 0}, {25, kHebei, 0},
               {26, kParamNoneText, 14}, {27, kCircle, 1}, {28, "4", 4}, {30, "640", 640}, {35, kCross, 0},
               {36, kCircle, 1}, {46, "7000", 7000}, {47, "LiuBei\x8c\x52", 0}, {110, kCircle, 1}, {111, "0", 0}});
    EXPECT_STREQ(SParamCity::str_gundan(pcCity(0)), (std::string("LiuBei") + kGundan).c_str());
    // A governor who does not rule the force; a city cut off; a neighbour of the own force only.
    Expect(1, {{3, "GuanYu", 11}, {18, kCircle, 1}, {19, kParamEmptyText, 0}, {20, kParamEmptyText, 0},
               {35, kCircle, 1}, {36, kParamEmptyText, 0}, {24, "Ye          ", 1 * 40 + 1}});
    Expect(2, {{18, kCross, 0}, {20, kCircle, 1}});
    Expect(3, {{2, kParamEmptyText, -1}, {3, kParamEmptyText, -1}, {4, kParamEmptyText, -1},
               {15, "0", 0}, {16, "0", 0}, {20, kParamNoneText, -1}, {36, kParamNoneText, -1},
               {29, "-1", -1}, {32, "-1", -1}, {33, kParamNoneText, -1}, {43, "0", 0},
               {46, kParamEmptyText, -1}, {47, kParamEmptyText, -1}, {24, "          ", 3}});
    EXPECT_EQ(SParamCity::str_gundan(pcCity(3)), kParamEmptyText);
}

// The effective front line: a neighbour of another force allied for at most tuning parameter 489
// months leaves the city off the front line but exposed; one allied longer shields it.
TEST_F(ParamCityTest, EffectiveFrontLine)
{
    SetParam(489, 6);
    struct SCase {
        int32_t nAlliance;
        int32_t nFront;
        int32_t nExposed;
    };
    for (const SCase& c : {SCase{0, 1, 1}, SCase{6, 0, 1}, SCase{7, 0, 0}}) {
        SCOPED_TRACE(c.nAlliance);
        pcForce(0)->SetAliance(1, c.nAlliance);
        pcForce(1)->SetAliance(0, c.nAlliance);
        Expect(0, {{20, c.nFront != 0 ? kCircle : kParamEmptyText, c.nFront},
                   {36, c.nExposed != 0 ? kCircle : kParamEmptyText, c.nExposed}});
    }
}

// Only the Parts' few functions take a missing city: the texts of columns 0, 24, 25, 26 and 49, the
// values of 0, 24, 29 to 31, 34, 37 to 40, 43, 44, 49 and the technology states.
TEST_F(ParamCityTest, MissingCity)
{
    Expect(-1, {{0, kParamEmptyText, -1}, {24, kParamEmptyText, -1}, {49, kParamEmptyText, 0}});
    for (int32_t column : {25, 26}) {
        EXPECT_EQ(SParamCity::GetListParam(column)->pfnText(nullptr), kParamEmptyText) << column;
    }
    for (int32_t column : {29, 30, 31, 34, 37, 38, 39, 40, 43, 73, 109}) {
        EXPECT_EQ(SParamCity::GetListParam(column)->pfnValue(nullptr), -1) << column;
    }
    EXPECT_EQ(SParamCity::i_meireiable_bushou_num(nullptr), 0);
}

// Column 34 shows the months left until the AI may attack ("-5" five months past), and sorts by the
// stored month itself: a stored month below 0 first, then ascending, where the differences, all below
// 0 here, would leave the rows as they were.
TEST_F(ParamCityTest, AiPermissionMonthSortsByTheStoredField)
{
    g_GameData.SetCurrentTurn(15);
    const int32_t stored[] = {10, 7, -1, 3};
    for (int32_t c = 0; c < 4; ++c) {
        Record(c)->Set<SCitySaveData::kAiPermitTurn>(stored[c]);
    }
    Expect(0, {{34, "-5", -5}});
    Expect(2, {{34, "-16", -16}});
    EXPECT_EQ(SortedCities({0, 1, 2, 3}, 34, true), (std::vector<int32_t>{2, 3, 1, 0}));
    EXPECT_EQ(SortedCities({0, 1, 2, 3}, 34, false), (std::vector<int32_t>{0, 1, 3, 2}));
}

// Facility counts: at work (a worker on an order), built and under construction, vacant lots
// nowhere. City 0's slot count reads 15 (a 5-bit field), but a city has twelve slots: the three
// built facilities of city 1's first slots, which slots 12 to 14 would name, are not city 0's.
TEST_F(ParamCityTest, FacilityCountsStopAtTwelveSlots)
{
    Record(0)->Set<SCitySaveData::kHouseSlotNum>(15);
    CHouse* worked = Build(0, 0, 1);
    Build(0, 1, 1, HOUSE_STATUS_BUILDING);
    for (int32_t k = 0; k < 3; ++k) {
        Build(1, k, 1)->SetWorker(static_cast<EPerson>(12));
    }
    g_GameData.cGetActionUnitElement()->pGetRecord(5)->Set<SActionUnitSaveData::kNumber>(5);
    pcPerson(12)->SetLocationActionUnit(static_cast<EActionUnit>(5));
    worked->SetWorker(static_cast<EPerson>(12));
    Build(0, 11, 1)->SetWorker(static_cast<EPerson>(11));  // in a city, on no order
    Expect(0, {{28, "15", 15}, {38, "1", 1}, {39, "2", 2}, {40, "1", 1}});
    Expect(1, {{38, "3", 3}, {39, "3", 3}, {40, "0", 0}});
    Record(2)->Set<SCitySaveData::kHouseSlotNum>(0);
    Expect(2, {{38, "0", 0}, {39, "0", 0}, {40, "0", 0}});
}

// The terms from the reference city: none before a screen sets it or from the city itself; the move
// term from the reference city's movement costs, none for a city it cannot reach; the transport
// term as the rules give it. Sorted by the transport term, cities without one stay last both ways.
TEST_F(ParamCityTest, TermsFromTheReferenceCity)
{
    SetParam(48, 2);
    SetParam(49, 2);
    Expect(1, {{45, kParamEmptyText, -1}, {48, kParamEmptyText, -1}});
    SParamCity::pcBaseCity = pcCity(0);
    SCityCostData& costs = pcCity(0)->GetCityCostData();
    for (int32_t& cost : costs.anCost) {
        cost = -1;
    }
    costs.anCost[1] = 5;
    Expect(0, {{45, kParamEmptyText, -1}, {48, kParamEmptyText, -1}});
    Expect(1, {{48, "3", 3}});
    Expect(2, {{48, kParamEmptyText, -1}});
    for (int32_t c : {1, 2, 3}) {
        EXPECT_EQ(SParamCity::i_yusou_term(pcCity(c)), city_util::nGetYusouNeedTurn(pcCity(0), pcCity(c))) << c;
    }
    ASSERT_GT(SParamCity::i_yusou_term(pcCity(1)), 0);
    EXPECT_EQ(SortedCities({0, 1}, 45, true), (std::vector<int32_t>{1, 0}));
    EXPECT_EQ(SortedCities({0, 1}, 45, false), (std::vector<int32_t>{1, 0}));
}

// The orders on other records: by force, governor or district reading, cities without one last in
// both directions; by soldiers descending the largest garrison first; capitals after the other
// cities ascending, first at a first click (descending).
TEST_F(ParamCityTest, OrdersOnOtherRecords)
{
    Record(2)->Set<SCitySaveData::kPrincipal>(1);
    EXPECT_EQ(SortedCities({3, 0, 2}, 2, true), (std::vector<int32_t>{2, 0, 3}));
    EXPECT_EQ(SortedCities({3, 0, 2}, 2, false), (std::vector<int32_t>{0, 2, 3}));
    EXPECT_EQ(SortedCities({3, 1, 0}, 3, true), (std::vector<int32_t>{1, 0, 3}));
    EXPECT_EQ(SortedCities({3, 1, 0}, 3, false), (std::vector<int32_t>{0, 1, 3}));
    EXPECT_EQ(SortedCities({0, 3, 2}, 47, false), (std::vector<int32_t>{0, 2, 3}));
    EXPECT_EQ(SortedCities({3, 0, 2}, 11, false), (std::vector<int32_t>{2, 0, 3}));
    EXPECT_EQ(SortedCities({2, 1, 0}, 27, true), (std::vector<int32_t>{1, 0, 2}));
    EXPECT_EQ(SParamCity::GetListParam(27)->isDefaultAscending, 0);
    // The neighbour value orders by the number of neighbours, then by city number.
    EXPECT_EQ(SortedCities({0, 1, 2, 3}, 24, true), (std::vector<int32_t>{3, 1, 2, 0}));
}

// Technologies in slots 0, 1 and 5: three held, their names in columns 50, 51 and 55, the other slot
// columns empty, 62 to 64 always empty; sorted by the second slot, cities with it empty last both
// ways.
TEST_F(ParamCityTest, SlotTechnologies)
{
    Tech(3, "Walls", "b");
    Tech(4, "Roads", "a");
    Offer(0, 0, 3);
    Offer(0, 1, 4);
    Offer(0, 5, 3);
    Offer(1, 1, 3);
    Expect(0, {{49, "3", 3}, {50, "Walls", 3}, {51, "Roads", 4}, {52, kParamEmptyText, -1}, {55, "Walls", 3},
               {61, kParamEmptyText, -1}, {62, kParamEmptyText, -1}, {63, kParamEmptyText, -1},
               {64, kParamEmptyText, -1}});
    Expect(2, {{49, "0", 0}, {50, kParamEmptyText, -1}});
    EXPECT_EQ(SortedCities({2, 1, 0}, 51, true), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(SortedCities({2, 0, 1}, 51, false), (std::vector<int32_t>{1, 0, 2}));
}

// Technology 16 held without its facilities is "未" (1) in column 89; once met "獲得" (2); not held
// "－" (0). Column 73 ascending runs from cities without technology 0 to cities that can use it.
TEST_F(ParamCityTest, TechnologyStates)
{
    Needs(16, {{0, 1}});
    Offer(0, 3, 16);
    Expect(0, {{89, kHeld, 1}});
    Build(0, 2, 1);
    Expect(0, {{89, kGained, 2}});
    Expect(1, {{89, kParamNoneText, 0}});
    Needs(0, {{0, 1}});
    Offer(1, 0, 0);
    Offer(0, 0, 0);
    EXPECT_EQ(SortedCities({0, 1, 2}, 73, true), (std::vector<int32_t>{2, 1, 0}));
    EXPECT_EQ(SortedCities({0, 1, 2}, 73, false), (std::vector<int32_t>{0, 1, 2}));
}

// The foreign tribe whose army stays in the city; cities without one show nothing and sort last in
// both directions.
TEST_F(ParamCityTest, ForeignTribe)
{
    AddForeignerForce(2, 2, 1, 30);
    AddForeignerForce(3, 3, 2, 31);
    g_GameData.cGetForeignerForceElement()->pGetRecord(2)->Set<SForeignerForceSaveData::kKingdom>(5);
    g_GameData.cGetForeignerForceElement()->pGetRecord(3)->Set<SForeignerForceSaveData::kKingdom>(6);
    PutText(Kingdom(5, "Qiang"), SKingdomSaveData::kRuby, "b");
    PutText(Kingdom(6, "Wuhuan"), SKingdomSaveData::kRuby, "a");
    struct SArmy {
        uint32_t uiArmy;
        int32_t nDistrict;
        int32_t nCity;
    };
    for (const SArmy& a : {SArmy{0, 2, 1}, SArmy{1, 3, 2}}) {
        SForeignerGunzeiSaveData* r = g_GameData.cGetForeignerGunzeiElement()->pGetRecord(a.uiArmy);
        r->Set<SForeignerGunzeiSaveData::kLeader>(30);
        r->Set<SForeignerGunzeiSaveData::kForeignerDistrict>(a.nDistrict);
        r->Set<SForeignerGunzeiSaveData::kCity>(a.nCity);
    }
    Expect(1, {{71, "Qiang", 2}});
    Expect(0, {{71, kParamEmptyText, -1}});
    EXPECT_EQ(SortedCities({0, 1, 2}, 71, true), (std::vector<int32_t>{2, 1, 0}));
    EXPECT_EQ(SortedCities({0, 1, 2}, 71, false), (std::vector<int32_t>{1, 2, 0}));
}

// The emperor's column: his name in the city he stays in, nothing elsewhere.
TEST_F(ParamCityTest, Emperor)
{
    Named(40, "Liu", "Xie", "liuxie").Mibun(kMibunZaiya).Location(2);
    g_GameData.pGetGameBlock()->Set<SGameBlock::kEmperor>(40);
    Expect(2, {{37, "LiuXie", 1}});
    Expect(0, {{37, kParamEmptyText, 0}});
    g_GameData.pGetGameBlock()->Set<SGameBlock::kEmperor>(-1);
    Expect(2, {{37, kParamEmptyText, 0}});
}

// The column titles of a tab.
std::vector<std::string> Titles(const LIST_TAB_PARAM* tabs)
{
    std::vector<std::string> out;
    for (; tabs != nullptr && tabs->pnColumns != nullptr; ++tabs) {
        out.emplace_back(tabs->strTitle);
    }
    return out;
}
std::vector<int32_t> Columns(const LIST_TAB_PARAM& tab)
{
    std::vector<int32_t> out;
    for (uint32_t i = 0; tab.pnColumns[i] >= 0; ++i) {
        out.push_back(tab.pnColumns[i]);
    }
    return out;
}

// Set B has the eight tabs from "状態"; set A nine, its first the placeholder until a command copies
// its template over it (the sortie's, then the transport's); the new force's lists open set C on its
// record 8: four tabs, no technology tab, the last "地理". The reset writes set A back.
TEST_F(ParamCityTest, TabSetsAndTheirCopies)
{
    const LIST_TAB_PARAM* listSet = SParamCity::pGetTabSet(SParamCity::kTabSetCityList);
    LIST_TAB_PARAM* command = SParamCity::pGetTabSet(SParamCity::kTabSetCommand);
    ASSERT_EQ(Titles(listSet).size(), 8u);
    EXPECT_EQ(Titles(listSet)[0], kState);
    ASSERT_EQ(Titles(command).size(), 9u);
    EXPECT_EQ(Titles(command)[0], kKanren);
    EXPECT_EQ(Columns(command[0]), (std::vector<int32_t>{0}));
    for (uint32_t t = 1; t < 9; ++t) {
        EXPECT_EQ(command[t].pnColumns, listSet[t - 1].pnColumns) << t;
    }

    EXPECT_EQ(SParamCity::pUseTemplateTab(SParamCity::kTemplateShutsujin), command);
    EXPECT_EQ(Columns(command[0]), (std::vector<int32_t>{0, 2, 3, 5, 11, 46, 33, 13, 14, 10, 35}));
    EXPECT_EQ(SParamCity::pUseTemplateTab(SParamCity::kTemplateYusou), command);
    EXPECT_EQ(Columns(command[0]), (std::vector<int32_t>{0, 45, 4, 3, 20, 11, 12, 13, 14, 5, 35}));
    EXPECT_EQ(Titles(command).size(), 9u);
    for (int32_t n : {-1, SParamCity::kRecordNewForce, 100}) {
        EXPECT_EQ(SParamCity::pUseTemplateTab(n), nullptr) << n;
    }
    EXPECT_EQ(Columns(command[0])[1], 45) << "a refused copy leaves the first tab alone";

    const LIST_TAB_PARAM* newForce = SParamCity::pGetNewForceTabs();
    const std::vector<std::string> titles = Titles(newForce);
    ASSERT_EQ(titles.size(), 4u);
    EXPECT_EQ(titles[0], kState);
    EXPECT_EQ(titles[3], kChiri);
    EXPECT_EQ(Columns(newForce[1]), (std::vector<int32_t>{0, 20, 33, 11, 12, 43, 5, 7, 13, 14}));
    EXPECT_EQ(newForce[3].pnColumns, command[8].pnColumns);

    ResetCatalogueStateForTests();
    EXPECT_EQ(Columns(command[0]), (std::vector<int32_t>{0}));
}

// The city message parameters read the real columns: texts and values, the neighbour text too.
TEST_F(ParamCityTest, MessageParameters)
{
    struct SCase {
        uint32_t uiColumn;
        std::string strText;
        int32_t nValue;
    };
    const SCase cases[] = {{0, "Ye", 0}, {2, "LiuBei", 0}, {3, "LiuBei", 10}, {4, "LiuBei", 0},
                           {11, "5000", 5000}, {24, "Wu  Xu        ", 80}, {111, "0", 0}};
    for (const SCase& c : cases) {
        char text[kMsgParamTextSize] = "stale";
        EXPECT_EQ(nReadMsgColumn(MSG_OBJ_CITY, c.uiColumn, pcCity(0), text), c.nValue) << c.uiColumn;
        EXPECT_EQ(std::string(text), c.strText) << c.uiColumn;
    }
    char text[kMsgParamTextSize] = "stale";
    EXPECT_EQ(nReadMsgColumn(MSG_OBJ_CITY, SParamCity::kColumnNum, pcCity(0), text), 0);
    EXPECT_EQ(std::string(text), "");
}

}  // namespace param_city_test
