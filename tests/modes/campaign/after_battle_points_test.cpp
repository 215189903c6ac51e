// The result dialog's figures and handlers: the worked example of the time points, the survival
// floor, a defeat, the first-clear bonus, the cap of the training points, a newly reached mission and
// the officer lists that L and R open.
#include <gtest/gtest.h>

#include "battle/scene/btl_record.h"
#include "battle/scene/campaign_config.h"
#include "gamedata/campaign_stage.h"
#include "gamedata/stand_in_journal.h"
#include "modes/campaign/after_battle_dialog.h"
#include "modes/campaign/campaign_data.h"
#include "rules/realm_fixture.h"
#include "support/campaign_data_scope.h"

namespace after_battle_points_test {

constexpr int32_t kStage = 4;

class AfterBattlePointsTest : public realm_test::CRealmTest {
protected:
    void SetUp() override
    {
        CRealmTest::SetUp();
        g_GameData.cGetCampaignStageElement()->Bind();
        Stage(kStage, 3);
        Stage(0, 1);
        SetParam(1429, 120);  // rate of rank 3
        SetParam(1454, 80);   // rate of stage 0
        SetParam(1384, 50);   // time
        SetParam(1382, 300);  // survival
        SetParam(1383, 200);  // losses
        SetParam(1460, 100);  // base
        SetParam(1461, 50);   // share of the survival points
        SetParam(1451, 700);  // first clear, rank 3
        SetParam(1448, 400);  // first clear, stage 0
        CBtlRecord::SetBattleTime(900000 - 95500, 900000);
        m_Campaign.emplace();
        Data().SetStage(static_cast<ECampaignStage>(kStage));
        m_Param = SAfterBattleDlgParam{};
        m_Param.anWinner[0] = 1;
        Army(0, 1000, 500);
        Army(2, 2000, 500);
    }
    void TearDown() override
    {
        pcGetCampaignConfig()->Reset();
        m_Campaign.reset();
        CBtlRecord::SetBattleTime(0, 0);
        CRealmTest::TearDown();
    }
    static void Stage(int32_t s, int32_t rank)
    {
        g_GameData.cGetCampaignStageElement()->pGetRecord(static_cast<uint32_t>(s))->Set<SCampaignStageSaveData::kGrade>(rank);
    }
    void Army(int32_t j, int32_t initial, int32_t remaining)
    {
        m_Param.asGroup[j].nDeparture = initial;
        m_Param.asGroup[j].nStanding = remaining;
    }
    static CCampaignData& Data() { return *CCampaignDataManager::pcGetCampaignData(0); }

    std::optional<CCampaignDataScope> m_Campaign;
    SAfterBattleDlgParam m_Param{};
};

// Rank 3 at rate 120, time parameter 50 and 95.5 seconds left: (95 x 50 / 100) x 120 / 100 = 56.
// The player's army keeps half its troops: base 120 + (300 x 50 / 100 x 120 / 100) x 50 / 100 = 210;
// the enemy lost three quarters: 200 x 75 / 100 x 120 / 100 = 180.
TEST_F(AfterBattlePointsTest, TheWorkedExampleAndTheArmiesPoints)
{
    CAfterBattleDialog dialog(m_Param, true);
    dialog.CalcIkuseiPoint();
    EXPECT_EQ(CAfterBattleDialog::nGetRemainSeconds(), 95);
    EXPECT_EQ(dialog.nGetTimeIkuseiPoint(), 56);
    EXPECT_EQ(dialog.nGetSurvivalRate(0), 50);
    EXPECT_EQ(dialog.nGetIkuseiPoint(0), 210);
    EXPECT_EQ(dialog.nGetSurvivalRate(2), 25);
    EXPECT_EQ(dialog.nGetIkuseiPoint(2), 180);
    EXPECT_EQ(dialog.nGetTotalIkuseiPoint(), 56 + 210 + 180);
    EXPECT_EQ(dialog.nGetShokaiBonus(), 700);
    // Two columns: the player's army in column 0, the enemy's in column 1, no second armies.
    EXPECT_EQ(dialog.nGetPutIndex(0), 0);
    EXPECT_EQ(dialog.nGetPutIndex(2), 1);
    EXPECT_EQ(dialog.nGetPutIndex(1), -1);
    EXPECT_EQ(dialog.nGetPutIndex(3), -1);

    // Stage 0 reads its own rate and bonus; outside a campaign battle nothing is worked out.
    Data().SetStage(static_cast<ECampaignStage>(0));
    dialog.CalcIkuseiPoint();
    EXPECT_EQ(dialog.nGetTimeIkuseiPoint(), 95 * 50 / 100 * 80 / 100);
    EXPECT_EQ(dialog.nGetShokaiBonus(), 400);
    CAfterBattleDialog strategy(m_Param, false);
    strategy.CalcIkuseiPoint();
    EXPECT_EQ(strategy.nGetTotalIkuseiPoint(), 0);
    EXPECT_EQ(strategy.nGetShokaiBonus(), -1);
}

// Survival: 4 of 1,000 is raised to 1, none left is 0; a defeat keeps only the enemy's losses; a
// cleared stage or a stage without a rank gives no bonus.
TEST_F(AfterBattlePointsTest, SurvivalFloorDefeatAndBonus)
{
    struct SCase {
        const char* pszName;
        int32_t nRemaining;
        int32_t nWinner;
        bool bCleared;
        int32_t nRank;
        int32_t nSurvival;
        int32_t nPlayerPoints;
        int32_t nTimePoints;
        int32_t nBonus;
    };
    const SCase cases[] = {
        {"four left", 4, 1, false, 3, 1, 120 + 3 * 120 / 100 * 50 / 100, 56, 700},
        {"none left", 0, 1, false, 3, 0, 120, 56, 700},
        {"defeat", 500, 0, false, 3, 50, 0, 0, -1},
        {"cleared", 500, 1, true, 3, 50, 210, 56, -1},
        {"rank 6", 500, 1, false, 6, 0, 0, 0, -1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        Army(0, 1000, c.nRemaining);
        m_Param.anWinner[0] = c.nWinner;
        Data().SetClear(kStage, c.bCleared ? 1 : 0);
        Stage(kStage, c.nRank);
        CAfterBattleDialog dialog(m_Param, true);
        dialog.CalcIkuseiPoint();
        EXPECT_EQ(dialog.nGetSurvivalRate(0), c.nSurvival);
        EXPECT_EQ(dialog.nGetIkuseiPoint(0), c.nPlayerPoints);
        EXPECT_EQ(dialog.nGetTimeIkuseiPoint(), c.nTimePoints);
        EXPECT_EQ(dialog.nGetIkuseiPoint(2), c.nRank == 3 ? 180 : 0);
        EXPECT_EQ(dialog.nGetShokaiBonus(), c.nBonus);
    }
}

// The confirmation commits: points capped at 999,999, the high score, and after a victory the
// missions the battle reached that were not cleared yet, shown in the mission window; only the
// second of the three flags is set when mission 2 alone was reached.
TEST_F(AfterBattlePointsTest, TheConfirmationCommitsPointsHighScoreAndNewMissions)
{
    CTestHeap heap(1u << 20);
    pcGetCampaignConfig()->SetMission(0, 1);
    pcGetCampaignConfig()->SetMission(1, 1);
    Data().SetMissionClear(kStage, 0, 1);  // mission 1 cleared before
    Data().SetBattleResult(1);
    Data().SetIkuseiPoint(999990);
    Data().SetHighScore(kStage, 100);
    CAfterBattleDialog dialog(m_Param, true);
    SQuorDialogParam param;
    param.pAllocator = heap.pGet();
    dialog.Initialize(param);
    dialog.CalcIkuseiPoint();
    g_StandInJournal.Clear();
    dialog.on_rr_up(nullptr);
    EXPECT_EQ(dialog.nGetResult(), CAfterBattleDialog::kResultDecided);
    EXPECT_EQ(Data().nGetIkuseiPoint(), 999999);
    EXPECT_EQ(Data().nGetHighScore(kStage), 56 + 210 + 180);
    EXPECT_FALSE(Data().IsGetMissionGet(0));
    EXPECT_TRUE(Data().IsGetMissionGet(1));
    EXPECT_FALSE(Data().IsGetMissionGet(2));
    const int32_t window = g_StandInJournal.nFind("CCampaignMissionInfoWin::DoModal");
    ASSERT_GE(window, 0);
    const SStandInCall* call = g_StandInJournal.pGetCall(static_cast<uint32_t>(window));
    EXPECT_EQ(call->anArg[0], kStage);
    EXPECT_EQ(call->anArg[1], 0);
    EXPECT_EQ(call->anArg[2], 1);
    EXPECT_EQ(call->anArg[3], 0);
    EXPECT_EQ(heap.pGet()->GetUsedSize(), 0u);

    // A higher high score stays; a defeat reaches no mission.
    Data().SetMissionGet(1, 0);
    Data().SetHighScore(kStage, 60000);
    Data().SetBattleResult(0);
    g_StandInJournal.Clear();
    CAfterBattleDialog again(m_Param, true);
    again.on_rr_up(nullptr);
    EXPECT_EQ(Data().nGetHighScore(kStage), 60000);
    EXPECT_FALSE(Data().IsGetMissionGet(1));
    EXPECT_EQ(g_StandInJournal.uiCountOf("CCampaignMissionInfoWin::DoModal"), 0u);
}

// L opens the prisoners' list and R the killed officers' when either side has any; the decide button
// bound to the upper right does nothing; four columns for a side with a second army.
TEST_F(AfterBattlePointsTest, TheListsKeysAndTheColumns)
{
    const EPerson prisoners[2] = {static_cast<EPerson>(5), static_cast<EPerson>(6)};
    m_Param.asList[2] = {prisoners, 2};
    m_Param.anReinforced[0] = 1;
    CAfterBattleDialog dialog(m_Param, false);
    EXPECT_TRUE(dialog.IsPrisonerList());
    EXPECT_FALSE(dialog.IsKilledList());
    EXPECT_EQ(dialog.nGetResult(), -1);
    dialog.on_ru_up(nullptr);
    dialog.on_r1_up(nullptr);
    EXPECT_EQ(dialog.nGetResult(), -1);
    dialog.on_l1_up(nullptr);
    EXPECT_EQ(dialog.nGetResult(), CAfterBattleDialog::kResultPrisoners);
    EXPECT_EQ(dialog.nGetPutIndex(0), 2);
    EXPECT_EQ(dialog.nGetPutIndex(1), 3);
    EXPECT_EQ(dialog.nGetPutIndex(2), 1);
    // Outside a campaign battle the confirmation only closes.
    dialog.on_rr_up(nullptr);
    EXPECT_EQ(dialog.nGetResult(), CAfterBattleDialog::kResultDecided);
}

}  // namespace after_battle_points_test
