// The rank columns: the officer of the rank list's force, the forces whose rulers hold the rank, the
// ability bonuses by the rank's kind with their orders, court grade and fame; the information list's
// first tab taken from the force feature tab.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "gamedata/rank.h"
#include "params/catalogue_fixture.h"
#include "params/param_rank.h"

namespace param_rank_test {

using catalogue_test::CCatalogueTest;
using catalogue_test::ExpectColumns;
using catalogue_test::kCircle;
using catalogue_test::kCross;
using catalogue_test::ObjectRows;

// "%-8s  他%2d" of "RaRa" and 2.
constexpr char kThreeForces[] = "RaRa      \x91\xbc 2";

// Rank 7 (military, bonus 3) is held by the rulers of forces 4, 9 and 17 and by officer 205 of force
// 9; rank 8 (civil, bonus 2) by force 20's ruler and officer 210 of force 4; rank 9 (both, bonus 0)
// by nobody.
class ParamRankTest : public CCatalogueTest {
protected:
    void SetUp() override
    {
        CCatalogueTest::SetUp();
        Ranked(7, "Shogun", 1, 3, 4, 100);
        Ranked(8, "Shoji", 2, 2, 2, -5);
        Ranked(9, "Taii", 3, 0, -1, 10);
        AddRealm(4, 4, 4, 104).Rank(7);
        AddRealm(9, 9, 9, 109).Rank(7);
        AddRealm(17, 17, 17, 117).Rank(7);
        AddRealm(20, 20, 20, 120).Rank(8);
        Named(104, "Ra", "Ra", "rara");
        Named(109, "R", "R", "r");
        Named(117, "R", "S", "s");
        Named(120, "R", "R", "r");
        Officer(205, 9, 9).Rank(7);
        Officer(210, 4, 4).Rank(8);
        Named(205, "Ka", "Ku", "kaku");
        Named(210, "Ko", "Ke", "koke");
        Rebuild();
    }
    CRank* Ranked(int32_t n, const char* name, int32_t kind, int32_t bonus, int32_t grade, int32_t fame)
    {
        SRankSaveData* r = Rank(n, name);
        r->Set<SRankSaveData::kKind>(kind);
        r->Set<SRankSaveData::kBonus>(bonus);
        r->Set<SRankSaveData::kIkai>(grade);
        r->Set<SRankSaveData::kMeisei>(fame);
        return pcRank(n);
    }
    static CRank* pcRank(int32_t n)
    {
        return g_GameData.cGetRankElement()->pcGetRank(static_cast<ERank>(n));
    }
    static std::vector<int32_t> SortedRanks(int32_t column, bool ascending)
    {
        return Sorted(ObjectRows({pcRank(9), pcRank(8), pcRank(7)}), &SParamRank::GetListParam, column, ascending,
                      &SParamRank::i_index);
    }
};

TEST_F(ParamRankTest, ForcesOfRulersAndOfficerOfTheListForce)
{
    ExpectColumns(&SParamRank::GetListParam, pcRank(7), {{9, kThreeForces, 4 * 256 + 2}, {3, kParamEmptyText, -1}});
    ExpectColumns(&SParamRank::GetListParam, pcRank(8), {{9, "RR", 20 * 256}});
    ExpectColumns(&SParamRank::GetListParam, pcRank(9), {{9, kParamEmptyText, -1}});
    // The officer column follows the list's force; the force column does not.
    SParamRank::pcForce = pcForce(9);
    ExpectColumns(&SParamRank::GetListParam, pcRank(7), {{3, "RR", 109}, {9, kThreeForces, 4 * 256 + 2}});
    ExpectColumns(&SParamRank::GetListParam, pcRank(8), {{3, kParamEmptyText, -1}});
    SParamRank::pcForce = pcForce(4);
    ExpectColumns(&SParamRank::GetListParam, pcRank(7), {{3, "RaRa", 104}});
    ExpectColumns(&SParamRank::GetListParam, pcRank(8), {{3, "KoKe", 210}});
}

TEST_F(ParamRankTest, BonusesByKindAndOrders)
{
    const char* plus3 = "+3";
    ExpectColumns(&SParamRank::GetListParam, pcRank(7), {{4, plus3, 3}, {5, plus3, 3}, {6, kParamEmptyText, -1},
                                                         {7, kParamEmptyText, -1}, {8, "100", 100}, {2, "4", 4},
                                                         {11, kCircle, 1}, {12, "7", 7}, {14, kCross, 0}});
    ExpectColumns(&SParamRank::GetListParam, pcRank(8), {{4, kParamEmptyText, -1}, {7, "+2", 2},
                                                         {8, kParamEmptyText, -5}});
    ExpectColumns(&SParamRank::GetListParam, pcRank(9), {{4, kParamEmptyText, 0}, {6, kParamEmptyText, 0}});
    EXPECT_EQ(SParamRank::i_tousotsu(nullptr), -1);
    EXPECT_EQ(SParamRank::i_chiryoku(nullptr), -1);
    // Leadership: the largest bonus first descending, ranks without one last both ways.
    EXPECT_EQ(SortedRanks(4, false), (std::vector<int32_t>{7, 9, 8}));
    EXPECT_EQ(SortedRanks(4, true), (std::vector<int32_t>{9, 7, 8}));
    // Court grade: a negative grade first ascending, last descending.
    EXPECT_EQ(SortedRanks(2, true), (std::vector<int32_t>{9, 8, 7}));
    EXPECT_EQ(SortedRanks(2, false), (std::vector<int32_t>{7, 8, 9}));
}

TEST_F(ParamRankTest, InformationListTakesTheForceFeatureTab)
{
    LIST_TAB_PARAM* info = SParamRank::pGetTabSet(SParamRank::kTabSetInfo);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info[0].pnColumns[1], -1);
    const LIST_TAB_PARAM* feature = SParamRank::pcGetRelatedTab(SParamRank::kTabFeatureForce);
    ASSERT_NE(feature, nullptr);
    info[0] = *feature;
    const int32_t expected[] = {0, 1, 10, 4, 5, 7, 6, 8, 2, 9, -1};
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(info[0].pnColumns[i], expected[i]) << i;
    }
    EXPECT_STREQ(info[1].strTitle, "\x8f\xf0\x8c\x8f");  // "条件"
    EXPECT_EQ(SParamRank::pcGetRelatedTab(SParamRank::kTabFeaturePerson)->pnColumns[9], 3);
    EXPECT_EQ(SParamRank::pcGetRelatedTab(2), nullptr);
}

}  // namespace param_rank_test
