// A campaign stage's battle fought through the battle runner: at its end the campaign record's troop
// tables hold each unit slot's remaining and wounded troops; a battle the player abandons from its menu
// is recorded as abandoned and leaves the tables as they were.
#include <gtest/gtest.h>

#include "battle/field/unit_formation.h"
#include "battle/scene/campaign_config.h"
#include "battle/ui/council_scene_manager.h"
#include "modes/campaign/campaign_battle.h"
#include "modes/campaign/campaign_data.h"
#include "support/campaign_data_scope.h"

#include "battle/battle_fixture.h"

namespace campaign_battle_run_test {

// The frame hook: the clock steps; after a few frames the battle ends, abandoned from its menu when
// asked, else without a winner as a time-out would; the troops the units hold then are noted.
struct SEndHook {
    battle_test::STestClock* pClock;
    bool bAbandon;
    int32_t nFrames = 0;
    int32_t anHeiryoku[2] = {-1, -1};
};

void EndFrame(void* context)
{
    SEndHook& hook = *static_cast<SEndHook*>(context);
    hook.pClock->AdvanceFrame();
    if (++hook.nFrames != 30 || g_pBtlSceneManager == nullptr) {
        return;
    }
    for (int32_t side = 0; side < 2; ++side) {
        const CUnitFormation* unit = g_pUnitManager->pcGetUnitFormation(static_cast<uint32_t>(16 * side));
        hook.anHeiryoku[side] = unit != nullptr && unit->isCreated() ? unit->nGetHeiryoku() : -1;
    }
    if (hook.bAbandon) {
        SetBtlQuitGame(true);
    }
    g_pBtlSceneManager->RequestEnd(hook.bAbandon);
}

class CampaignBattleRunTest : public battle_test::CBattleTest {
protected:
    void SetUp() override
    {
        CBattleTest::SetUp();
        // Nobody sits at the war council before the battle: it goes on with its preset plan.
        CCouncilSceneManager::SetDecideAtOnce(1);
        Person(CCampaignDataManager::kCampaignPerson).Name("Ka", "Ri").Abilities(60, 60, 60, 60);
        Person(300).Name("Mi", "Kata").Abilities(50, 50, 50, 50);
        Person(400).Name("Teki", "Gun").Abilities(50, 50, 50, 50);
        Config().Reset();
        Config().rGetSetting().Set<SCampaignBattleSetting::kBattlefield>(3);
        Config().rGetSetting().Set<SCampaignBattleSetting::kEnemyStrategist>(-1);
        Entry(0, 0, -1, 1000);  // the open slot the formation fills
        Entry(0, 1, 300, 1200);
        Entry(2, 0, 400, 900);
    }
    void TearDown() override
    {
        SetBtlQuitGame(false);
        Config().Reset();
        CCouncilSceneManager::SetDecideAtOnce(0);
        CBattleTest::TearDown();
    }
    static CCampaignConfig& Config() { return *pcGetCampaignConfig(); }
    static void Entry(int32_t group, int32_t slot, int32_t officer, int32_t troops)
    {
        SCampaignUnitEntry& entry = Config().rGetEntry(CCampaignConfig::nEntryOf(group, slot));
        entry.Set<SCampaignUnitEntry::kOfficer>(officer);
        entry.Set<SCampaignUnitEntry::kHeika>(0);
        entry.Set<SCampaignUnitEntry::kTroops>(troops);
    }
};

TEST_F(CampaignBattleRunTest, TheTroopTablesFollowAFoughtBattleAndStayForAnAbandonedOne)
{
    for (const bool abandon : {false, true}) {
        SCOPED_TRACE(abandon ? "abandoned" : "fought");
        CCampaignDataScope campaign;
        CCampaignData* data = campaign.pGet();
        data->AddHeiryoku(5, 500);
        data->AddFushouhei(5, 40);
        SEndHook hook{&m_Clock, abandon};
        SetRenderSceneHook(&EndFrame, &hook);
        const EPerson officers[6] = {static_cast<EPerson>(CCampaignDataManager::kCampaignPerson), kNoPerson,
                                     kNoPerson, kNoPerson, kNoPerson, kNoPerson};
        const EHeika heika[6] = {static_cast<EHeika>(0), static_cast<EHeika>(-1), static_cast<EHeika>(-1),
                                 static_cast<EHeika>(-1), static_cast<EHeika>(-1), static_cast<EHeika>(-1)};
        doBattleCampaign(officers, heika);
        ASSERT_GE(hook.nFrames, 30) << "the battle ran";
        if (abandon) {
            EXPECT_EQ(data->nGetBattleResult(), 4);
            EXPECT_EQ(data->nGetHeiryoku(5), 500);
            EXPECT_EQ(data->nGetFushouhei(5), 40);
        } else {
            // Slot 0 of group 0 (the player's officer) and slot 0 of group 2 (the enemy's) hold their
            // units' troops; the slot that held figures from before is cleared.
            EXPECT_EQ(data->nGetHeiryoku(0), hook.anHeiryoku[0]);
            EXPECT_GT(data->nGetHeiryoku(0), 0);
            EXPECT_EQ(data->nGetHeiryoku(CCampaignConfig::nEntryOf(2, 0)), hook.anHeiryoku[1]);
            EXPECT_EQ(data->nGetHeiryoku(5), 0);
            EXPECT_EQ(data->nGetFushouhei(5), 0);
        }
    }
}

}  // namespace campaign_battle_run_test
