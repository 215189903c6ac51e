// The force columns of secret plans and research (the technology researched, the plan in effect
// effective and as stored with its counter and target, the held plans one by one and compacted with
// the plan-count order, the plan being developed, points and counts, the seal) and the force
// secret-plan table with the columns that read it.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "gamedata/action_unit.h"
#include "gamedata/technology.h"
#include "params/catalogue_fixture.h"
#include "params/param_force.h"
#include "rules/city_tech_records.h"

namespace param_force_plan_test {

using catalogue_test::CCatalogueTest;
using catalogue_test::ExpectColumn;
using catalogue_test::kCircle;
using catalogue_test::kCross;
using catalogue_test::PutText;

constexpr char kTriangle[] = "\x81\xa2";      // "△"
constexpr char kMonths3[] = "3\x83\x4a\x8c\x8e";  // "3カ月"
constexpr char kMonths0[] = "0\x83\x4a\x8c\x8e";  // "0カ月"

// Plans: 1 "Rikan" aimed at another force (30 points), 2 "Shudatsu" for the own force (10), 5
// "Senryo" a battle plan (15), 8 "Fuuin" the seal, aimed at another force (20). Forces 0 to 3 each
// hold one city and are ruled by officers 100 to 103 (readings d, c, b, a), with no plan, no
// development, no research.
class ParamForcePlanTest : public CCatalogueTest {
protected:
    void SetUp() override
    {
        CCatalogueTest::SetUp();
        Plan(1, "Rikan", "rikan", 1, 30);
        Plan(2, "Shudatsu", "shudatsu", 0, 10);
        Plan(5, "Senryo", "senryo", 2, 15);
        Plan(8, "Fuuin", "fuuin", 1, 20);
        const char* readings[] = {"d", "c", "b", "a"};
        for (int32_t f = 0; f < 4; ++f) {
            AddRealm(f, f, f, 100 + f);
            Named(100 + f, "R", readings[f], readings[f]);
            CForce* force = pcForce(f);
            Held(f, {-1, -1, -1});
            force->SetHisakuActive(static_cast<EHisaku>(-1));
            force->SetHisakuTargetForce(static_cast<EForce>(-1));
            force->SetHisakuUnit(static_cast<EActionUnit>(-1));
            force->SetTechnologyUnit(static_cast<EActionUnit>(-1));
            force->ClearAttackHisaku();
        }
        Rebuild();
    }
    void TearDown() override
    {
        for (int32_t f = 0; f < 4; ++f) {
            pcForce(f)->ClearAttackHisaku();
        }
        CCatalogueTest::TearDown();
    }

    static void Held(int32_t f, std::initializer_list<int32_t> plans)
    {
        uint32_t slot = 0;
        for (int32_t h : plans) {
            pcForce(f)->SetHisaku(slot++, static_cast<EHisaku>(h));
        }
    }
    // Force f runs plan h for the months against target.
    static void Runs(int32_t f, int32_t h, int32_t months, int32_t target)
    {
        pcForce(f)->SetHisakuActive(static_cast<EHisaku>(h));
        pcForce(f)->SetHisakuCounter(months);
        pcForce(f)->SetHisakuTargetForce(static_cast<EForce>(target));
        if (target >= 0) {
            pcForce(target)->AddAttackHisaku(static_cast<EForce>(f));
        }
    }
    static std::vector<int32_t> SortedForces(std::initializer_list<int32_t> numbers, int32_t column, bool ascending)
    {
        return Sorted(ForceRows(numbers), &SParamForce::GetListParam, column, ascending, &SParamForce::i_index);
    }
};

TEST_F(ParamForcePlanTest, HeldPlansCompactedAndCounted)
{
    // Force 0 holds plans in slots 0 and 2 only; force 1 holds three; force 2 none.
    Held(0, {1, -1, 2});
    Held(1, {2, 1, 5});
    ExpectForceColumns({
        {0, 55, "Rikan", 1},         {0, 56, kParamEmptyText, -1}, {0, 57, "Shudatsu", 2},
        {0, 59, "2", 2},             {0, 58, "Rikan Shudatsu ", 2},
        {1, 58, "Shudatsu Rikan Senryo", 8},  {2, 58, "  ", -3},    {2, 59, "0", 0},
    });
    EXPECT_STREQ(SParamForce::str_hisaku(1, pcForce(0)), "Shudatsu");
    EXPECT_EQ(SParamForce::str_hisaku(2, pcForce(0)), kParamEmptyText);
    EXPECT_EQ(SParamForce::str_hisaku(-1, pcForce(0)), kParamEmptyText);
    EXPECT_EQ(SParamForce::str_hisaku(3, pcForce(1)), kParamEmptyText);
    EXPECT_EQ(SParamForce::str_hisaku1(nullptr), kParamEmptyText);
    EXPECT_EQ(SParamForce::i_hisaku3(nullptr), -1);
}

// Pinned: the plan-count order answers 1 when the first force holds fewer plans and 0 when it holds
// more, which the stable list sort turns into "more plans first" ascending.
TEST_F(ParamForcePlanTest, PlanCountOrderThroughTheStableSort)
{
    Held(0, {2, -1, -1});
    Held(1, {2, 1, 5});
    Held(2, {1, 2, -1});
    Held(3, {-1, 5, -1});
    const LIST_PARAM* column = SParamForce::GetListParam(58);
    const std::vector<CSelData> rows = ForceRows({0, 1});
    EXPECT_EQ(column->pfnCompare(&rows[0], &rows[1]), 1);
    EXPECT_EQ(column->pfnCompare(&rows[1], &rows[0]), 0);
    EXPECT_EQ(column->pfnCompareDesc(&rows[0], &rows[1]), 0);
    EXPECT_EQ(column->pfnCompareDesc(&rows[1], &rows[0]), 1);
    EXPECT_EQ(SortedForces({0, 1, 2, 3}, 58, true), (std::vector<int32_t>{1, 2, 0, 3}));
    EXPECT_EQ(SortedForces({0, 1, 2, 3}, 58, false), (std::vector<int32_t>{0, 3, 2, 1}));
    // Equal counts go by slot 0's plan; an empty slot 0 last.
    Held(2, {1, -1, -1});
    EXPECT_EQ(SortedForces({3, 0, 2}, 58, true), (std::vector<int32_t>{2, 0, 3}));
}

TEST_F(ParamForcePlanTest, PlanInEffectEffectiveAndStored)
{
    // Force 1 seals force 0 while force 0 runs plan 2; force 2 aims plan 1 at force 3; force 3
    // runs the battle plan 5 with a target field naming force 1 and a counter of 0.
    Runs(0, 2, 3, -1);
    Runs(1, 8, 4, 0);
    Runs(2, 1, 3, 3);
    Runs(3, 5, 0, 1);
    ExpectForceColumns({
        {0, 42, kParamEmptyText, -1}, {0, 43, kParamEmptyText, -1}, {0, 82, "Shudatsu", 2},
        {0, 83, kMonths3, 3},          {0, 85, kCircle, 1},
        {2, 42, "Rikan", 1},           {2, 43, kMonths3, 3},         {2, 69, "Ra", 3},   {2, 84, "Ra", 3},
        {3, 42, "Senryo", 5},          {3, 43, kParamEmptyText, 0},  {3, 69, kParamEmptyText, 1},
        {1, 85, kParamEmptyText, 0},   {2, 85, kParamEmptyText, 0},
    });
    // A force running plan 8 itself is not sealed, even with another force's plan 8 aimed at it
    // (the plans' target table left unbuilt, so that both plans stay in effect).
    pcForce(2)->SetHisakuActive(static_cast<EHisaku>(8));
    pcForce(3)->SetHisakuActive(static_cast<EHisaku>(8));
    pcForce(3)->SetHisakuTargetForce(static_cast<EForce>(-1));
    EXPECT_EQ(SParamForce::i_fuuin_chuu(pcForce(3)), 0);
    pcForce(3)->SetHisakuActive(static_cast<EHisaku>(2));
    EXPECT_EQ(SParamForce::i_fuuin_chuu(pcForce(3)), 1);
    EXPECT_EQ(SParamForce::i_fuuin_chuu(nullptr), -1);
    EXPECT_EQ(SParamForce::str_fuuin_chuu(nullptr), kParamEmptyText);
}

TEST_F(ParamForcePlanTest, PlanTargetOrder)
{
    // Forces 0 and 1 aim plan 1 at forces 3 (reading "a") and 2 ("b"); force 2 runs plan 2; force 3
    // none.
    Runs(0, 1, 2, 3);
    Runs(1, 1, 2, 2);
    Runs(2, 2, 2, 1);
    EXPECT_EQ(SortedForces({3, 2, 1, 0}, 69, true), (std::vector<int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(SortedForces({3, 2, 0, 1}, 69, false), (std::vector<int32_t>{3, 2, 1, 0}));
    EXPECT_EQ(SortedForces({3, 2, 1, 0}, 84, true), (std::vector<int32_t>{0, 1, 2, 3}));
}

TEST_F(ParamForcePlanTest, DevelopmentResearchPointsAndCounts)
{
    g_GameData.cGetTechnologyElement()->Bind();
    STechnologySaveData* technology = g_GameData.cGetTechnologyElement()->pGetRecord(4);
    technology->Set<STechnologySaveData::kNumber>(4);
    PutText(technology, STechnologySaveData::kName, "Kyuba");
    CActionUnit* develop = g_GameData.cGetActionUnitElement()->pcGetActionUnit(static_cast<EActionUnit>(7));
    develop->pGetRecord()->Set<SActionUnitSaveData::kCommand>(1);
    develop->SetTarget(2);
    develop->SetCounter(0);
    CActionUnit* research = g_GameData.cGetActionUnitElement()->pcGetActionUnit(static_cast<EActionUnit>(8));
    research->pGetRecord()->Set<SActionUnitSaveData::kCommand>(1);
    research->SetTarget(4);
    CForce* force = pcForce(0);
    force->SetHisakuUnit(static_cast<EActionUnit>(7));
    force->SetTechnologyUnit(static_cast<EActionUnit>(8));
    force->SetHisakuPoint(120);
    force->SetHisakuShiyou(3);
    force->SetHisakuKaikin(-2);
    force->SetGihouKenkyuu(5);
    force->SetHisakuSearched(true);
    ExpectForceColumns({
        {0, 60, "Shudatsu", 2},        {0, 61, "0", 0},             {1, 60, kParamEmptyText, -1},
        {1, 61, kParamEmptyText, -1},  {0, 34, "Kyuba", 4},         {1, 34, kParamEmptyText, -1},
        {0, 35, kMonths0, 0},          {1, 35, kMonths0, 0},
        {0, 68, "120", 120},           {0, 74, "3", 3},             {0, 75, "-2", -2},   {0, 76, "5", 5},
        {0, 53, kCircle, 1},           {1, 53, kCross, 0},          {0, 54, kCross, 0},
    });
    EXPECT_EQ(SParamForce::i_kaihatsu_kikan(nullptr), -1);
    EXPECT_EQ(SParamForce::str_kaihatsuchuu_hisaku(nullptr), kParamEmptyText);
    // Research groups by technology; forces researching nothing last both ways.
    EXPECT_EQ(SortedForces({1, 0}, 34, true), (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(SortedForces({1, 0}, 34, false), (std::vector<int32_t>{0, 1}));
}

// The table: force 0's sovereign knows plan 1, whose cost is its base point (no intelligence
// discount); force 0 holds stratagem offices of levels 3 and 5 in its city.
class ParamForcePlanTableTest : public ParamForcePlanTest {
protected:
    void SetUp() override
    {
        ParamForcePlanTest::SetUp();
        SetParam(998, 0);
        SetParam(984, 0);
        SetParam(712, 2000);
        SetParam(703, 2);
        SetParam(704, 1);
        SetParam(705, 5);
        Person(100).Hisaku(0, 1);
        city_tech_records::LayOut();
        city_tech_records::Design(1, 4, 3);
        city_tech_records::Design(2, 4, 5);
        g_GameData.cGetCityElement()->pGetRecord(0)->Set<SCitySaveData::kHouseSlotNum>(2);
        city_tech_records::Build(0, 0, 1);
        city_tech_records::Build(0, 1, 2);
        pcForce(0)->SetHisakuPoint(20);
    }
    static void ExpectPlan1(int32_t f, const char* text, int32_t value)
    {
        ExpectColumn(&SParamForce::GetListParam, 87, pcForce(f), text, value);
    }
};

TEST_F(ParamForcePlanTableTest, StatesByPointsAndIgnoringPoints)
{
    // Before any build every per-plan column is empty and the recovery 0.
    ExpectPlan1(0, kParamEmptyText, 0);
    ExpectColumn(&SParamForce::GetListParam, 73, pcForce(0), "0", 0);
    SParamForce::CreateForceHisakuData(0);
    ExpectPlan1(0, kTriangle, 1);
    // Recovery 2 + min(8 x 1, 5).
    ExpectColumn(&SParamForce::GetListParam, 73, pcForce(0), "7", 7);
    EXPECT_EQ(SParamForce::ForceHisakuData[0].anCost[1], 30);
    // A plan nobody knows keeps its base point as the cost.
    ExpectColumn(&SParamForce::GetListParam, 88, pcForce(0), kParamEmptyText, 0);
    EXPECT_EQ(SParamForce::ForceHisakuData[0].anCost[2], 10);
    SParamForce::CreateForceHisakuData(1);
    ExpectPlan1(0, kCircle, 2);
    // A cost equal to the points can be paid.
    pcForce(0)->SetHisakuPoint(30);
    SParamForce::CreateForceHisakuData(0);
    ExpectPlan1(0, kCircle, 2);
    EXPECT_EQ(SParamForce::i_hisaku_1(nullptr), -1);
    EXPECT_EQ(SParamForce::i_hisaku_point_up(nullptr), -1);
}

TEST_F(ParamForcePlanTableTest, OneForceBuildsAndTheLastBuildStays)
{
    SParamForce::CreateForceHisakuData(0);
    // Points spent after the build do not show until the next one: a list that does not build
    // shows the last build.
    pcForce(0)->SetHisakuPoint(0);
    ExpectPlan1(0, kTriangle, 1);
    pcForce(0)->SetHisakuPoint(40);
    SParamForce::CreateForceHisakuData(static_cast<EForce>(0), 0);
    ExpectPlan1(0, kCircle, 2);
    // Numbers outside the table change nothing; an invalid force's record is all zero.
    SParamForce::CreateForceHisakuData(static_cast<EForce>(40), 0);
    SParamForce::CreateForceHisakuData(static_cast<EForce>(-1), 0);
    ExpectPlan1(0, kCircle, 2);
    g_GameData.cGetForceElement()->pGetRecord(0)->Set<SForceSaveData::kSovereign>(-1);
    SParamForce::CreateForceHisakuData(static_cast<EForce>(0), 0);
    ExpectPlan1(0, kParamEmptyText, 0);
    ExpectColumn(&SParamForce::GetListParam, 73, pcForce(0), "0", 0);
    EXPECT_EQ(SParamForce::ForceHisakuData[0].anCost[2], 0);
}

}  // namespace param_force_plan_test
