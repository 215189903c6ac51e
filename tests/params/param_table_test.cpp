// The catalogue's tables as lists and message texts rely on them: the two selection columns and their
// comparators, every kind's rows up to its end row, the checked column lookup for numbers taken
// from data, the rows later work fills (the empty text, -1, ties), the force and district tab sets
// with their shared column lists and the copies screens make into them, and the reset of every static
// of the catalogue.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "params/list_param.h"
#include "params/param_butai.h"
#include "params/param_catalogue.h"
#include "params/param_city.h"
#include "params/param_city_tech.h"
#include "params/param_city_tech_entity.h"
#include "params/param_district.h"
#include "params/param_force.h"
#include "params/param_foreigner_district.h"
#include "params/param_foreigner_force.h"
#include "params/param_foreigner_gunzei.h"
#include "params/param_gunzei.h"
#include "params/param_heika.h"
#include "params/param_hisaku.h"
#include "params/param_house.h"
#include "params/param_item.h"
#include "params/param_kingdom.h"
#include "params/param_kizuna.h"
#include "params/param_net_card.h"
#include "params/param_net_history.h"
#include "params/param_net_ranking.h"
#include "params/param_net_user_card.h"
#include "params/param_person.h"
#include "params/param_petition.h"
#include "params/param_rank.h"
#include "params/param_result.h"
#include "params/param_skill.h"
#include "params/param_tactics.h"
#include "params/param_technology.h"
#include "strategy/commands/strategy_shutsujin_cmd_ctrl.h"

namespace param_table_test {

constexpr char kTitleSelect[] = "\x91\x49\x91\xf0";  // "選択"
constexpr char kTitleKanren[] = "\x8a\xd6\x98\x41";  // "関連"

TEST(ParamTable, SelectionColumnsAndTheirEndRow)
{
    for (int32_t column : {SParam::kColumnSelected, SParam::kColumnSelectable}) {
        const LIST_PARAM* row = SParam::GetListParam(column);
        EXPECT_EQ(row->uiAlign, 0u);
        EXPECT_EQ(row->uiAlign2, 0u);
        EXPECT_EQ(row->nWidth, 40);
        EXPECT_STREQ(row->strTitle, kTitleSelect);
        int32_t anything = 7;
        for (void* object : {static_cast<void*>(nullptr), static_cast<void*>(&anything)}) {
            EXPECT_EQ(row->pfnText(object), kParamEmptyText);
            EXPECT_EQ(row->pfnValue(object), -1);
        }
        EXPECT_EQ(row->pfnCompareDesc, nullptr);
        EXPECT_EQ(row->pfnColour, nullptr);
        EXPECT_EQ(row->isDefaultAscending, 0);
    }
    EXPECT_EQ(SParam::GetListParam(0)->pfnCompare, &SParam::less_selected);
    EXPECT_EQ(SParam::GetListParam(1)->pfnCompare, &SParam::less_selectable);
    const LIST_PARAM* end = SParam::GetListParam(SParam::kColumnNum);
    EXPECT_EQ(end->nWidth, -1);
    EXPECT_STREQ(end->strTitle, "");
    EXPECT_EQ(end->uiAlign, 2u);
    EXPECT_EQ(end->pfnText, nullptr);
    EXPECT_EQ(end->pfnCompare, nullptr);
    EXPECT_EQ(end->pfnValue, nullptr);
    EXPECT_EQ(SParam::i_none(nullptr), -1);
}

TEST(ParamTable, SelectionComparatorsPutTheFlaggedRowLast)
{
    struct SCase {
        bool a, b;
        int32_t nResult;
    };
    const SCase cases[] = {{true, false, 1}, {false, true, -1}, {true, true, 0}, {false, false, 0}};
    for (const SCase& c : cases) {
        CSelData a(nullptr);
        CSelData b(nullptr);
        a.SetSelected(c.a);
        b.SetSelected(c.b);
        EXPECT_EQ(SParam::less_selected(&a, &b), c.nResult) << c.a << c.b;
        // The selectable flags are another pair of words: both rows are selectable here.
        EXPECT_EQ(SParam::less_selectable(&a, &b), 0);
        CSelData sa(nullptr, c.a);
        CSelData sb(nullptr, c.b);
        EXPECT_EQ(SParam::less_selectable(&sa, &sb), c.nResult) << c.a << c.b;
        EXPECT_EQ(SParam::less_selected(&sa, &sb), 0);
    }
}

// Each kind's rows: every column has a text, a value and an ascending comparator, a width and a title
// (but the city technologies' state columns that no tab shows, whose title is empty); the row behind
// the last column is the end row; a descending comparator exactly where the kind's table file names
// one, a colour function exactly where it names one.
TEST(ParamTable, EveryKindsRowsUpToTheEndRow)
{
    struct SKind {
        const char* pszName;
        uint32_t uiColumns;
        std::vector<uint32_t> untitled;
    };
    const std::vector<uint32_t> cityUntitled = {91, 92, 93, 94, 95, 99, 100, 103, 104, 106};
    for (const SKind& k : {SKind{"person", 240, {}}, SKind{"force", 146, {}}, SKind{"district", 50, {}},
                          SKind{"city", 112, cityUntitled}, SKind{"citytech", 16, {}}, SKind{"citytechentity", 15, {}},
                          SKind{"result", 18, {}}, SKind{"house", 8, {}}, SKind{"housedesign", 13, {}},
                          SKind{"hisaku", 21, {}}, SKind{"tactics", 25, {}}, SKind{"skill", 7, {}},
                          SKind{"heika", 15, {}}, SKind{"rank", 15, {}}, SKind{"technology", 15, {}},
                          SKind{"butai", 48, {}}, SKind{"netcard", 24, {}}, SKind{"netusercard", 26, {}},
                          SKind{"nethistory", 3, {}}, SKind{"netranking", 7, {}},
                          SKind{"kingdom", 6, {}}, SKind{"petition", 9, {}}, SKind{"kizuna", 9, {}},
                          SKind{"gunzei", 12, {}},
                          SKind{"foreignerforce", 25, {}},
                          SKind{"foreignerdistrict", 8, {}},
                          SKind{"foreignergunzei", 11, {}},
                          SKind{"item", 16, {}}}) {
        SCOPED_TRACE(k.pszName);
        const SParamKindInfo* kind = pcFindParamKind(k.pszName);
        ASSERT_NE(kind, nullptr);
        ASSERT_EQ(kind->uiColumnNum, k.uiColumns);
        for (uint32_t i = 0; i < k.uiColumns; ++i) {
            const LIST_PARAM* row = kind->pfnGetListParam(static_cast<int32_t>(i));
            const SParamColumnInfo& info = kind->pcColumns[i];
            SCOPED_TRACE(info.pszStem);
            EXPECT_NE(row->pfnText, nullptr);
            EXPECT_NE(row->pfnValue, nullptr);
            EXPECT_NE(row->pfnCompare, nullptr);
            EXPECT_GT(row->nWidth, 0);
            const bool untitled = std::find(k.untitled.begin(), k.untitled.end(), i) != k.untitled.end();
            EXPECT_EQ(std::strlen(row->strTitle) == 0, untitled);
            EXPECT_LE(row->uiAlign, 2u);
            EXPECT_LE(row->uiAlign2, 2u);
            EXPECT_EQ(row->pfnCompareDesc == nullptr, std::strstr(info.pszCompare, "/negated") != nullptr);
            EXPECT_EQ(row->pfnColour == nullptr, info.pszColour == nullptr);
        }
        const LIST_PARAM* end = kind->pfnGetListParam(static_cast<int32_t>(k.uiColumns));
        EXPECT_EQ(end->nWidth, -1);
        EXPECT_STREQ(end->strTitle, "");
        EXPECT_EQ(end->pfnText, nullptr);
        EXPECT_EQ(end->pfnCompare, nullptr);
        EXPECT_EQ(end->pfnCompareDesc, nullptr);
        EXPECT_EQ(end->pfnValue, nullptr);
        EXPECT_EQ(end->pfnColour, nullptr);
        EXPECT_EQ(end->isDefaultAscending, 0);
    }
    EXPECT_EQ(pcFindParamKind("town"), nullptr);
    EXPECT_EQ(pcFindParamKind(nullptr), nullptr);
    EXPECT_EQ(pcGetParamKind(28), nullptr);
}

// A column number taken from data is looked up checked: a number of the table gives its row, any
// other number nothing, never the end row or a row past it.
TEST(ParamTable, CheckedLookupOfColumnNumbersFromData)
{
    struct SKind {
        PFN_GET_LIST_PARAM pfnRow;
        PFN_GET_LIST_PARAM pfnChecked;
        int32_t nColumns;
    };
    const SKind kinds[] = {{&SParam::GetListParam, &SParam::GetListParamChecked, 2},
                           {&SParamPerson::GetListParam, &SParamPerson::GetListParamChecked, 240},
                           {&SParamForce::GetListParam, &SParamForce::GetListParamChecked, 146},
                           {&SParamDistrict::GetListParam, &SParamDistrict::GetListParamChecked, 50},
                           {&SParamCity::GetListParam, &SParamCity::GetListParamChecked, 112},
                           {&SParamCityTech::GetListParam, &SParamCityTech::GetListParamChecked, 16},
                           {&SParamCityTechEntity::GetListParam, &SParamCityTechEntity::GetListParamChecked, 15},
                           {&SParamResult::GetListParam, &SParamResult::GetListParamChecked, 18},
                           {&SParamHouse::GetListParam, &SParamHouse::GetListParamChecked, 8},
                           {&SParamHouseDesign::GetListParam, &SParamHouseDesign::GetListParamChecked, 13},
                           {&SParamHisaku::GetListParam, &SParamHisaku::GetListParamChecked, 21},
                           {&SParamTactics::GetListParam, &SParamTactics::GetListParamChecked, 25},
                           {&SParamSkill::GetListParam, &SParamSkill::GetListParamChecked, 7},
                           {&SParamHeika::GetListParam, &SParamHeika::GetListParamChecked, 15},
                           {&SParamRank::GetListParam, &SParamRank::GetListParamChecked, 15},
                           {&SParamTechnology::GetListParam, &SParamTechnology::GetListParamChecked, 15},

                           {&SParamButai::GetListParam, &SParamButai::GetListParamChecked, 48},
                           {&SParamNetCard::GetListParam, &SParamNetCard::GetListParamChecked, 24},
                           {&SParamNetUserCard::GetListParam, &SParamNetUserCard::GetListParamChecked, 26},
                           {&SParamNetHistory::GetListParam, &SParamNetHistory::GetListParamChecked, 3},
                           {&SParamNetRanking::GetListParam, &SParamNetRanking::GetListParamChecked, 7},
                           {&SParamKingdom::GetListParam, &SParamKingdom::GetListParamChecked, 6},
                           {&SParamPetition::GetListParam, &SParamPetition::GetListParamChecked, 9},
                           {&SParamKizuna::GetListParam, &SParamKizuna::GetListParamChecked, 9},
                           {&SParamGunzei::GetListParam, &SParamGunzei::GetListParamChecked, 12},
                           {&SParamForeignerForce::GetListParam, &SParamForeignerForce::GetListParamChecked, 25},
                           {&SParamForeignerDistrict::GetListParam, &SParamForeignerDistrict::GetListParamChecked, 8},
                           {&SParamForeignerGunzei::GetListParam, &SParamForeignerGunzei::GetListParamChecked, 11},
                           {&SParamItem::GetListParam, &SParamItem::GetListParamChecked, 16}};
    for (const SKind& k : kinds) {
        for (int32_t n : {0, k.nColumns / 2, k.nColumns - 1}) {
            EXPECT_EQ(k.pfnChecked(n), k.pfnRow(n)) << n;
        }
        for (int32_t n : {-1, k.nColumns, k.nColumns + 1, 255, INT_MAX, INT_MIN}) {
            EXPECT_EQ(k.pfnChecked(n), nullptr) << n;
        }
    }
}

// Rows a later step fills take the empty text, the value -1, every pair tied and the line's own
// colour (the force's rows that stood for them are built now); row 153 sorts by the officer's own
// reading.
TEST(ParamTable, RowsNotBuiltYetShowNothing)
{
    int32_t object = 0;
    CSelData a(&object);
    CSelData b(&object);
    EXPECT_EQ(SParam::str_empty(&object), kParamEmptyText);
    EXPECT_EQ(SParam::i_none(&object), -1);
    EXPECT_EQ(SParam::less_none(&a, &b), 0);
    EXPECT_EQ(SParam::e_none(&object), kListColourOfLine);
    EXPECT_EQ(SParamPerson::GetListParam(153)->pfnCompare, SParamPerson::GetListParam(0)->pfnCompare);
    EXPECT_EQ(SParamPerson::GetListParam(153)->pfnCompareDesc, SParamPerson::GetListParam(0)->pfnCompareDesc);
}

// The column list of a tab up to its first negative entry.
std::vector<int32_t> Columns(const LIST_TAB_PARAM& tab)
{
    std::vector<int32_t> out;
    for (uint32_t i = 0; tab.pnColumns != nullptr && tab.pnColumns[i] >= 0; ++i) {
        out.push_back(tab.pnColumns[i]);
    }
    return out;
}

TEST(ParamTable, ForceTabSets)
{
    ResetCatalogueStateForTests();
    struct SSet {
        int32_t nNumber;
        uint32_t uiTabs;
    };
    for (const SSet& s : {SSet{1, 9}, SSet{2, 5}, SSet{3, 8}}) {
        const LIST_TAB_PARAM* set = SParamForce::pGetTabSet(s.nNumber);
        ASSERT_NE(set, nullptr);
        for (uint32_t t = 0; t < s.uiTabs; ++t) {
            const std::vector<int32_t> columns = Columns(set[t]);
            ASSERT_FALSE(columns.empty()) << s.nNumber << " " << t;
            EXPECT_EQ(columns[0], 0) << "every tab starts with the force's name";
            EXPECT_EQ(set[t].pfnLineHook, nullptr);
            for (int32_t c : columns) {
                EXPECT_LT(c, 146);
            }
        }
        EXPECT_EQ(set[s.uiTabs].pnColumns, nullptr);
        EXPECT_STREQ(set[s.uiTabs].strTitle, "");
        EXPECT_EQ(set[s.uiTabs].pfnLineHook, nullptr);
    }
    const LIST_TAB_PARAM* set1 = SParamForce::pGetTabSet(1);
    const LIST_TAB_PARAM* set2 = SParamForce::pGetTabSet(2);
    const LIST_TAB_PARAM* set3 = SParamForce::pGetTabSet(3);
    const LIST_TAB_PARAM* record4 = SParamForce::pGetTabSet(4);
    ASSERT_NE(record4, nullptr);
    // Set 1 as written: "関連" shows the name alone; record 4 holds the diplomacy command's first tab.
    EXPECT_STREQ(set1[0].strTitle, kTitleKanren);
    EXPECT_EQ(Columns(set1[0]), (std::vector<int32_t>{0}));
    EXPECT_STREQ(record4->strTitle, kTitleKanren);
    EXPECT_EQ(Columns(*record4), (std::vector<int32_t>{0, 64, 65, 19, 46, 5, 10, 3, 66, 67}));
    EXPECT_EQ(Columns(set3[0]), (std::vector<int32_t>{0, 47, 40, 46, 5, 10, 50, 17, 13, 49}));
    // A title used in several sets names the same column list.
    EXPECT_EQ(set1[1].pnColumns, set2[0].pnColumns);
    EXPECT_EQ(set1[1].pnColumns, set3[0].pnColumns);
    EXPECT_EQ(set1[3].pnColumns, set2[1].pnColumns);
    EXPECT_EQ(set1[8].pnColumns, set3[7].pnColumns);
    for (int32_t n : {0, 5, -1}) {
        EXPECT_EQ(SParamForce::pGetTabSet(n), nullptr) << n;
    }
}

// The district sets: every tab starts with the ruler; set 2's "方針３" shows the very column list of set
// 1's "軍団"; record 3 has no end record.
TEST(ParamTable, DistrictTabSets)
{
    ResetCatalogueStateForTests();
    const LIST_TAB_PARAM* set1 = SParamDistrict::pGetTabSet(SParamDistrict::kTabSetNewDistrict);
    const LIST_TAB_PARAM* set2 = SParamDistrict::pGetTabSet(SParamDistrict::kTabSetDistrictList);
    const LIST_TAB_PARAM* record3 = SParamDistrict::pGetTabSet(SParamDistrict::kTabRecordNewDistrict);
    ASSERT_NE(set1, nullptr);
    ASSERT_NE(set2, nullptr);
    ASSERT_NE(record3, nullptr);
    for (const auto& [set, tabs] : {std::pair{set1, 7u}, std::pair{set2, 6u}}) {
        for (uint32_t t = 0; t < tabs; ++t) {
            EXPECT_EQ(Columns(set[t]).at(0), 1) << t;
            EXPECT_EQ(set[t].pfnLineHook, nullptr);
        }
        EXPECT_EQ(set[tabs].pnColumns, nullptr);
    }
    EXPECT_EQ(Columns(set1[6]), (std::vector<int32_t>{1, 32, 33, 38, 39, 40, 41, 42}));
    EXPECT_EQ(set2[5].pnColumns, set1[6].pnColumns);
    EXPECT_STRNE(set2[5].strTitle, set1[6].strTitle);
    for (uint32_t t = 1; t < 6; ++t) {
        EXPECT_EQ(set1[t].pnColumns, set2[t - 1].pnColumns) << t;
    }
    EXPECT_EQ(Columns(*record3), (std::vector<int32_t>{1, 4, 5, 7, 9, 12, 14, 17, 19, 21}));
    for (int32_t n : {0, 4, -1}) {
        EXPECT_EQ(SParamDistrict::pGetTabSet(n), nullptr) << n;
    }
}

// Before they open their lists the diplomacy command copies force record 4 over force set 1's first
// record, the new-district command district record 3 over district set 1's: the first tab then shows
// the command's columns under the same title, the other tabs stay; the reset writes the sets back.
TEST(ParamTable, CommandsCopyTheirFirstTabIntoTheSet)
{
    ResetCatalogueStateForTests();
    struct SCopy {
        LIST_TAB_PARAM* (*pfnTabSet)(int32_t);
        int32_t nSet;
        int32_t nRecord;
        std::vector<int32_t> before;
        std::vector<int32_t> after;
    };
    const SCopy copies[] = {
        {&SParamForce::pGetTabSet, 1, 4, {0}, {0, 64, 65, 19, 46, 5, 10, 3, 66, 67}},
        {&SParamDistrict::pGetTabSet, SParamDistrict::kTabSetNewDistrict, SParamDistrict::kTabRecordNewDistrict, {1},
         {1, 4, 5, 7, 9, 12, 14, 17, 19, 21}},
    };
    for (const SCopy& c : copies) {
        LIST_TAB_PARAM* set = c.pfnTabSet(c.nSet);
        const LIST_TAB_PARAM second = set[1];
        EXPECT_EQ(Columns(set[0]), c.before);
        EXPECT_STREQ(set[0].strTitle, kTitleKanren);
        set[0] = *c.pfnTabSet(c.nRecord);
        EXPECT_EQ(Columns(set[0]), c.after);
        EXPECT_STREQ(set[0].strTitle, kTitleKanren);
        EXPECT_EQ(set[1].pnColumns, second.pnColumns);
        ResetCatalogueStateForTests();
        EXPECT_EQ(Columns(set[0]), c.before);
    }
}

// What screens leave in the catalogue's statics, and what the reset puts back.
TEST(ParamTable, TheResetPutsBackEveryStatic)
{
    ResetCatalogueStateForTests();
    LIST_TAB_PARAM* set1 = SParamForce::pGetTabSet(1);
    const LIST_TAB_PARAM written = set1[0];
    // The diplomacy command's copy of record 4 over set 1's first record.
    set1[0] = *SParamForce::pGetTabSet(4);
    int32_t dummy = 0;
    SStrategyShutsujinCmdParam sortie;
    SParamForce::pcForce = reinterpret_cast<CForce*>(&dummy);
    SParamForce::pcCity = reinterpret_cast<CCity*>(&dummy);
    SParamPerson::pTouyouPerson = reinterpret_cast<CPerson*>(&dummy);
    SParamPerson::pTouyouHouseDesign = reinterpret_cast<CHouseDesign*>(&dummy);
    SParamPerson::pYobiyoseCity = reinterpret_cast<CCity*>(&dummy);
    SParamPerson::bZetsudou = 1;
    SParamPerson::pShutsujinParam = &sortie;
    SParamPerson::pToubatsuParam = reinterpret_cast<SStrategyToubatsuCmdParam*>(&dummy);
    SParamPerson::bGaikouSeiji = 1;
    SParamPerson::sHoryoGaikou.pcForceA = reinterpret_cast<CForce*>(&dummy);
    SParamPerson::sHoryoGaikou.nShownShinshou = 40;

    ResetCatalogueStateForTests();
    EXPECT_EQ(set1[0].pnColumns, written.pnColumns);
    EXPECT_EQ(set1[0].strTitle, written.strTitle);
    EXPECT_EQ(SParamForce::pcForce, nullptr);
    EXPECT_EQ(SParamForce::pcCity, nullptr);
    EXPECT_EQ(SParamPerson::pTouyouPerson, nullptr);
    EXPECT_EQ(SParamPerson::pTouyouHouseDesign, nullptr);
    EXPECT_EQ(SParamPerson::pYobiyoseCity, nullptr);
    EXPECT_EQ(SParamPerson::bZetsudou, 0);
    EXPECT_EQ(SParamPerson::pShutsujinParam, nullptr);
    EXPECT_EQ(SParamPerson::pToubatsuParam, nullptr);
    EXPECT_EQ(SParamPerson::bGaikouSeiji, 0);
    EXPECT_EQ(SParamPerson::sHoryoGaikou.pcForceA, nullptr);
    EXPECT_EQ(SParamPerson::sHoryoGaikou.nShownShinshou, 0);
}

}  // namespace param_table_test
