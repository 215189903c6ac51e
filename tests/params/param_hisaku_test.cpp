// The secret-plan columns: kind, term and their orders, base point, the counter plan and its order,
// the temporary rows with their columns and the temporary-points order, use counts in and out of the
// start-up achievements, the campaign rank of kind; the command's first tab from the spare tab.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "params/catalogue_fixture.h"
#include "params/param_hisaku.h"
#include "shell/game_system.h"
#include "ui/lists/list_ctrl.h"
#include "ui/lists/list_manager.h"

namespace param_hisaku_test {

using catalogue_test::CCatalogueTest;
using catalogue_test::ExpectColumns;
using catalogue_test::kCircle;
using catalogue_test::ObjectRows;

constexpr char kMonths3[] = "3\x83\x4a\x8c\x8e";  // "3カ月"
constexpr char kBattle[] = "\x90\xed\x93\xac";    // "戦闘"
constexpr char kStrategy[] = "\x90\xed\x97\xaa";  // "戦略"

// Plans: 1 "Rikan" against other forces (term 3, 30 points, countered by plan 9 "Bousaku"), 2
// "Shudatsu" for the own force (term 0), 5 "Senryo" a battle plan (term 2), 9 a counter plan (term 4).
// Officer 100 (intelligence 80) and officer 101 (reading "a").
class ParamHisakuTest : public CCatalogueTest {
protected:
    void SetUp() override
    {
        CCatalogueTest::SetUp();
        Planned(1, "Rikan", "rikan", 1, 30, 3, 9, 2);
        Planned(2, "Shudatsu", "shudatsu", 0, 10, 0, -1, 1);
        Planned(5, "Senryo", "senryo", 2, 15, 2, -1, 3);
        Planned(9, "Bousaku", "bousaku", 3, 12, 4, -1, 0);
        Named(100, "Ka", "Ku", "kaku").Abilities(50, 50, 80, 50);
        Named(101, "A", "A", "a").Abilities(50, 50, 40, 50);
    }
    void TearDown() override
    {
        CListManager::SetActiveListCtrl(nullptr);
        CCatalogueTest::TearDown();
    }
    void Planned(int32_t n, const char* name, const char* ruby, int32_t kind, int32_t point, int32_t term,
                 int32_t counter, int32_t order)
    {
        SHisakuSaveData* r = Plan(n, name, ruby, kind, point);
        r->Set<SHisakuSaveData::kTerm>(term);
        r->Set<SHisakuSaveData::kGuardHisaku>(counter);
        r->Set<SHisakuSaveData::kDispOrder>(order);
    }
    static CHisaku* pcPlan(int32_t n)
    {
        return g_GameData.cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(n));
    }
    static std::vector<int32_t> SortedPlans(std::initializer_list<int32_t> plans, int32_t column, bool ascending)
    {
        std::vector<CSelData> rows;
        for (int32_t n : plans) {
            rows.emplace_back(pcPlan(n));
        }
        return Sorted(rows, &SParamHisaku::GetListParam, column, ascending, &SParamHisaku::i_index);
    }
};

TEST_F(ParamHisakuTest, KindTermPointsAndCounterPlan)
{
    ExpectColumns(&SParamHisaku::GetListParam, pcPlan(1),
                  {{0, "Rikan", 2}, {4, kMonths3, 3}, {5, kMonths3, 3}, {6, kMonths3, 3}, {7, kStrategy, 0},
                   {8, "30", 30}, {9, "Bousaku", 9}, {13, kCircle, 1}, {14, "1", 1}});
    ExpectColumns(&SParamHisaku::GetListParam, pcPlan(5), {{4, kParamEmptyText, 2}, {7, kBattle, 1}});
    ExpectColumns(&SParamHisaku::GetListParam, pcPlan(2), {{4, kParamEmptyText, 0}, {9, kParamEmptyText, -1}});
    ExpectColumns(&SParamHisaku::GetListParam, pcPlan(9), {{8, kParamNoneText, 0}});
    // The campaign's rank of kind: battle, own force, other forces, counter plan.
    EXPECT_EQ(SParamHisaku::i_type_campaign(pcPlan(5)), 0);
    EXPECT_EQ(SParamHisaku::i_type_campaign(pcPlan(2)), 1);
    EXPECT_EQ(SParamHisaku::i_type_campaign(pcPlan(1)), 2);
    EXPECT_EQ(SParamHisaku::i_type_campaign(pcPlan(9)), 3);
    EXPECT_STREQ(SParamHisaku::str_type_campaign(pcPlan(1)), SParamHisaku::str_type(pcPlan(1)));
    ExpectColumns(&SParamHisaku::GetListParam, nullptr, {{3, kParamEmptyText, -1}, {9, kParamEmptyText, -1},
                                                         {19, kParamEmptyText, -1}, {20, kParamEmptyText, -1}});
    // Term: battle plans after every plan with a term ascending, as a term of 0 descending.
    EXPECT_EQ(SortedPlans({5, 9, 1, 2}, 4, true), (std::vector<int32_t>{2, 1, 9, 5}));
    EXPECT_EQ(SortedPlans({5, 9, 1, 2}, 4, false), (std::vector<int32_t>{9, 1, 5, 2}));
    // Plans without a counter plan last both ways.
    EXPECT_EQ(SortedPlans({2, 1}, 9, true), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(SortedPlans({2, 1}, 9, false), (std::vector<int32_t>{1, 2}));
    // Name by name order; number by the number.
    EXPECT_EQ(SortedPlans({1, 2, 5, 9}, 0, true), (std::vector<int32_t>{9, 2, 1, 5}));
}

TEST_F(ParamHisakuTest, TemporaryRows)
{
    // At start and after a reset no row has an officer.
    ExpectColumns(&SParamHisaku::GetListParam, pcPlan(1), {{10, kParamEmptyText, -1}, {11, kParamEmptyText, -1},
                                                           {12, kParamEmptyText, -1}});
    SParamHisaku::CreateInfoTmpData();
    EXPECT_EQ(SParamHisaku::InfoTmpData[7].nHisaku, 7);
    SParamHisaku::SetInfoTmpData(static_cast<EHisaku>(1), static_cast<EPerson>(100), 25);
    ExpectColumns(&SParamHisaku::GetListParam, pcPlan(1), {{10, "KaKu", 100}, {11, "80", 80}, {12, "25", 25}});
    // Officers outside 0..1,499 and plans outside 0..59 change nothing.
    SParamHisaku::SetInfoTmpData(static_cast<EHisaku>(1), static_cast<EPerson>(-1), 5);
    SParamHisaku::SetInfoTmpData(static_cast<EHisaku>(1), static_cast<EPerson>(1500), 5);
    SParamHisaku::SetInfoTmpData(static_cast<EHisaku>(60), static_cast<EPerson>(101), 5);
    SParamHisaku::SetInfoTmpData(static_cast<EHisaku>(-1), static_cast<EPerson>(101), 5);
    ExpectColumns(&SParamHisaku::GetListParam, pcPlan(1), {{10, "KaKu", 100}, {12, "25", 25}});
    for (int32_t i = 0; i < SParamHisaku::kPlanNum; ++i) {
        EXPECT_EQ(SParamHisaku::InfoTmpData[i].nPerson, i == 1 ? 100 : -1) << i;
    }
    // Officer order: by reading, plans without an officer last ascending, first descending.
    SParamHisaku::SetInfoTmpData(static_cast<EHisaku>(2), static_cast<EPerson>(101), 5);
    EXPECT_EQ(SortedPlans({5, 1, 2}, 10, true), (std::vector<int32_t>{2, 1, 5}));
    EXPECT_EQ(SortedPlans({1, 2, 5}, 10, false), (std::vector<int32_t>{5, 1, 2}));
}

// Pinned: the temporary-points order ties a second row without points with anything and puts a first
// row without points first, so its outcome follows the rows' order.
TEST_F(ParamHisakuTest, TemporaryPointsOrderIsNoStrictOrdering)
{
    SParamHisaku::CreateInfoTmpData();
    SParamHisaku::SetInfoTmpData(static_cast<EHisaku>(1), static_cast<EPerson>(100), 20);
    EXPECT_EQ(SortedPlans({1, 2}, 12, true), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(SortedPlans({2, 1}, 12, true), (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(SortedPlans({1, 2}, 12, false), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(SortedPlans({2, 1}, 12, false), (std::vector<int32_t>{1, 2}));
    SParamHisaku::SetInfoTmpData(static_cast<EHisaku>(5), static_cast<EPerson>(101), 10);
    EXPECT_EQ(SortedPlans({1, 5}, 12, true), (std::vector<int32_t>{5, 1}));
}

TEST_F(ParamHisakuTest, UseCountsInAndOutOfTheAchievements)
{
    g_GameData.SetHisakuNumber(1, 4);
    pGetGame()->SetCntHisaku(static_cast<EHisaku>(1), 9);
    pGetGame()->SetFlagHisaku(static_cast<EHisaku>(1), 1);
    ExpectColumns(&SParamHisaku::GetListParam, pcPlan(1), {{16, "4", 4}, {17, "4", 4}, {18, kCircle, 1},
                                                           {15, kCircle, 1}});
    ExpectColumns(&SParamHisaku::GetListParam, pcPlan(2), {{18, kParamEmptyText, 0}, {15, kParamEmptyText, 0}});
    CListCtrl startup;
    startup.SetFlag(CListCtrl::FLAG_SHOKI, 1);
    CListManager::SetActiveListCtrl(&startup);
    ExpectColumns(&SParamHisaku::GetListParam, pcPlan(1), {{16, "9", 9}, {17, "9", 9}});
    CListManager::SetActiveListCtrl(nullptr);
    EXPECT_EQ(g_GameData.nGetHisakuNumber(60), 0);
    EXPECT_EQ(g_GameData.nGetHisakuNumber(-1), 0);
}

TEST_F(ParamHisakuTest, CommandFirstTabFromTheSpare)
{
    LIST_TAB_PARAM* command = SParamHisaku::pGetTabSet(SParamHisaku::kTabSetCommand);
    ASSERT_NE(command, nullptr);
    const int32_t before[] = {0, 3, 4, 8, 12, 10, -1};
    for (size_t i = 0; i < std::size(before); ++i) {
        EXPECT_EQ(command[0].pnColumns[i], before[i]) << i;
    }
    command[0] = *SParamHisaku::pcGetRelatedTab(SParamHisaku::kTabSpare);
    const int32_t after[] = {0, 12, 10, 2, -1};
    for (size_t i = 0; i < std::size(after); ++i) {
        EXPECT_EQ(command[0].pnColumns[i], after[i]) << i;
    }
    // The other tabs stay; the set ends after its third tab.
    EXPECT_EQ(command[1].pnColumns[1], 3);
    EXPECT_EQ(command[3].pnColumns, nullptr);
    EXPECT_EQ(SParamHisaku::pGetTabSet(11), nullptr);
}

}  // namespace param_hisaku_test
