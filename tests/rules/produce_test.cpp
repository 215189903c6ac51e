// Production rules: spans per arm with and without a relevant officer, costs by building level, and
// the result record refreshed from its building.
#include <gtest/gtest.h>

#include <cstdint>

#include "gamedata/realm/house.h"
#include "gamedata/realm/house_design.h"
#include "gamedata/realm/result.h"
#include "realm_fixture.h"
#include "rules/quorfunc_produce.h"

namespace {

using realm_test::CRealmTest;

// Checks the production spans, the production costs and the result record against one small set of
// tables. Set-up adds the design and result tables to the base realm, fills in workshop design 15
// and sets the parameters for the spans and the officer threshold. The span test and the result
// test both rely on design 15, the first for the ability it measures and the second for its level.
// The cost test sets its own two parameters.
class ProduceTest : public CRealmTest {
protected:
    void SetUp() override {
        CRealmTest::SetUp();
        g_GameData.cGetHouseDesignElement()->Bind();
        g_GameData.cGetResultElement()->Bind();
        // The workshop design 15 measures an officer's intelligence.
        SHouseDesignSaveData* design = g_GameData.cGetHouseDesignElement()->pGetRecord(15);
        design->Set<SHouseDesignSaveData::kNumber>(15);
        design->Set<SHouseDesignSaveData::kKind>(HOUSE_DESIGN_KIND_KOUBOU);
        design->Set<SHouseDesignSaveData::kLevel>(1);
        // Index 2 selects the third ability, the one the span test sets to 70 and 69.
        design->Set<SHouseDesignSaveData::kKanrenParam>(2);
        // The pairs stand in arm order although the parameter numbers jump from 312 to 780. All
        // values differ, so two arms that were swapped would show.
        const int32_t spans[][2] = {{311, 4}, {312, 5}, {780, 6}, {781, 7}, {782, 8}, {783, 9}, {784, 10}};
        for (const auto& [id, value] : spans) {
            SetParam(id, value);
        }
        // The threshold is inclusive: 70 earns the shorter span, 69 does not.
        SetParam(313, 70);
    }
};

TEST_F(ProduceTest, SpansShortenOnlyForARelevantOfficer) {
    AddRealm(0, 0, 0, 1);
    Officer(2, 0, 0).Abilities(50, 50, 70, 50);   // relevance exactly at the threshold
    Officer(3, 0, 0).Abilities(50, 50, 69, 50);   // one short
    const struct {
        int32_t nOfficer;
        // The bonus is one off every arm, so officer 2 gets 3 for arm 0 where the others get 4.
        // Numbers without a fitting officer, such as -1 and 5000, simply earn no bonus.
        int32_t nBonus;
    } cases[] = {{-1, 0}, {2, 1}, {3, 0}, {1499, 0}, {5000, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nOfficer);
        int32_t spans[quorfunc::kProduceArmNum] = {};
        quorfunc::CalcSpanToProduce(spans, static_cast<EPerson>(c.nOfficer));
        const int32_t expected[] = {4, 5, 6, 7, 8, 9, 10};
        for (int32_t arm = 0; arm < quorfunc::kProduceArmNum; ++arm) {
            EXPECT_EQ(spans[arm], expected[arm] - c.nBonus) << arm;
        }
    }
    // A missing parameter reads 0: the shortened span goes below zero.
    SetParam(311, 0);
    int32_t spans[quorfunc::kProduceArmNum] = {};
    quorfunc::CalcSpanToProduce(spans, static_cast<EPerson>(2));
    EXPECT_EQ(spans[0], -1);
}

TEST_F(ProduceTest, CostsFallByThreeTwentiethsPerLevel) {
    SetParam(309, 100);
    SetParam(310, 7);
    // Level n costs (20 - 3 x (n - 1)) / 20 of the parameter, with the fraction dropped. Level 3
    // takes 14/20: 100 gives 70, and 7 gives 4.9, so 4. Level 0 goes the other way with 23/20: 115
    // and 8.
    const struct {
        int32_t nLevel;
        int32_t nFirst;
        int32_t nSecond;
    } cases[] = {{1, 100, 7}, {2, 85, 5}, {3, 70, 4}, {5, 40, 2}, {0, 115, 8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nLevel);
        // No case expects -9, so an output left unwritten would be noticed.
        int32_t first = -9;
        int32_t second = -9;
        quorfunc::CalcCostToProduce(first, second, c.nLevel);
        EXPECT_EQ(first, c.nFirst);
        EXPECT_EQ(second, c.nSecond);
    }
}

TEST_F(ProduceTest, ResultTakesTheBuildingAndKeepsWhatIsNotGiven) {
    AddRealm(0, 3, 2, 1);
    // The second building of city 2. The result record is looked up under the same number.
    const EHouse number = static_cast<EHouse>(2 * CHouse::kHousePerCity + 1);
    SHouseSaveData* house = g_GameData.cGetHouseElement()->pGetRecord(static_cast<uint32_t>(number));
    house->Set<SHouseSaveData::kNumber>(number);
    house->Set<SHouseSaveData::kDesign>(15);
    g_GameData.cGetHouseElement()->pcGetHouse(number)->SetWorker(static_cast<EPerson>(1));
    CResult* result = g_GameData.cGetResultElement()->pcGetResult(static_cast<EResult>(number));

    quorfunc::SetResult(number, static_cast<EResultKind>(4), 3, 1200000);
    // The district comes by way of city 2, and the level from design 15. The value 1200000 is cut
    // to kValueMax.
    EXPECT_EQ(result->eGetDistrict(), 3);
    EXPECT_EQ(result->eGetDesign(), 15);
    EXPECT_EQ(result->nGetDesignLevel(), 1);
    EXPECT_EQ(result->eGetPerson(), 1);
    EXPECT_EQ(result->eGetResultKind(), 4);
    EXPECT_EQ(result->nGetResultValue(0), 3);
    EXPECT_EQ(result->nGetResultValue(1), CResult::kValueMax);

    // Kind and values -1 refresh only the building's part: an emptied plot, no worker.
    house->Set<SHouseSaveData::kDesign>(-1);
    g_GameData.cGetHouseElement()->pcGetHouse(number)->SetWorker(static_cast<EPerson>(-1));
    quorfunc::SetResult(number, static_cast<EResultKind>(-1), -1, -1);
    EXPECT_EQ(result->eGetDesign(), -1);
    EXPECT_EQ(result->nGetDesignLevel(), 0);
    EXPECT_EQ(result->eGetPerson(), -1);
    EXPECT_EQ(result->eGetResultKind(), 4);
    EXPECT_EQ(result->nGetResultValue(0), 3);
    EXPECT_EQ(result->nGetResultValue(1), CResult::kValueMax);

    // A house outside the table changes nothing.
    quorfunc::SetResult(static_cast<EHouse>(480), static_cast<EResultKind>(1), 1, 1);
    quorfunc::SetResult(static_cast<EHouse>(-1), static_cast<EResultKind>(1), 1, 1);
    // Both calls carried kind 1, so the 4 shows that neither reached this record.
    EXPECT_EQ(result->eGetResultKind(), 4);
}

}  // namespace
