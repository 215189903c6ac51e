// A campaign battle's start record filled from the stage configuration and the player's formation:
// the player's side, the army names, strategists and army words, open slots filled and fixed slots
// kept, the commanders and the castle defences.
#include <gtest/gtest.h>

#include <cstring>

#include "battle/scene/campaign_config.h"
#include "modes/campaign/campaign_battle.h"
#include "modes/campaign/campaign_data.h"
#include "rules/realm_fixture.h"
#include "support/campaign_data_scope.h"

namespace campaign_battle_test {

constexpr int32_t kCampaignPerson = CCampaignDataManager::kCampaignPerson;

class CampaignBattleTest : public realm_test::CRealmTest {
protected:
    void SetUp() override
    {
        CRealmTest::SetUp();
        Person(kCampaignPerson).Name("Ka", "Ri");
        Person(400).Name("Teki", "Gun");
        for (int32_t n = 300; n < 306; ++n) {
            Person(n).Name("Bu", "Shou");
        }
        Config().Reset();
    }
    void TearDown() override
    {
        Config().Reset();
        CRealmTest::TearDown();
    }
    static CCampaignConfig& Config() { return *pcGetCampaignConfig(); }
    static void Entry(int32_t group, int32_t slot, int32_t officer, int32_t heika, int32_t troops)
    {
        SCampaignUnitEntry& entry = Config().rGetEntry(CCampaignConfig::nEntryOf(group, slot));
        entry.Set<SCampaignUnitEntry::kOfficer>(officer);
        entry.Set<SCampaignUnitEntry::kHeika>(heika);
        entry.Set<SCampaignUnitEntry::kTroops>(troops);
    }
    static std::string Name(const CBtlSceneManager::SInitParam& param, int32_t army)
    {
        return std::string(param.aszGunzeiName[army]);
    }
};

// The player on side 0 or side 1: the campaign officer leads the player's main army, the enemy
// strategist the other; the second armies are named "味方援" and "敵援"; the formation fills the open
// slots of the player's first group only, a fixed slot keeps its officer; the commanders are the first
// entries of groups 0 and 2.
TEST_F(CampaignBattleTest, TheFormationFillsThePlayersOpenSlotsOnEitherSide)
{
    const std::string ally = "\x96\xa1\x95\xfb\x89\x87";
    const std::string enemy = "\x93\x47\x89\x87";
    for (int32_t p = 0; p < 2; ++p) {
        SCOPED_TRACE(p);
        Config().Reset();
        const int32_t mine = 2 * p;
        const int32_t theirs = 2 - 2 * p;
        Entry(mine, 1, 305, 3, 1500);  // a fixed ally
        Entry(theirs, 0, 304, 2, 900);
        Entry(theirs + 1, 0, 303, 1, 700);
        Config().rGetSetting().Set<SCampaignBattleSetting::kPlayerSide>(p);
        Config().rGetSetting().Set<SCampaignBattleSetting::kEnemyStrategist>(400);
        Config().rGetSetting().Set<SCampaignBattleSetting::kEnemyArmy>(7);
        Config().rGetSetting().SetAt<SCampaignBattleSetting::kYobihei>(0, 500);
        Config().rGetSetting().SetAt<SCampaignBattleSetting::kYobihei>(1, 600);
        const EPerson officers[6] = {static_cast<EPerson>(300), static_cast<EPerson>(301),
                                     static_cast<EPerson>(302), kNoPerson, kNoPerson, kNoPerson};
        const EHeika heika[6] = {static_cast<EHeika>(1), static_cast<EHeika>(2), static_cast<EHeika>(0),
                                 static_cast<EHeika>(-1), static_cast<EHeika>(-1), static_cast<EHeika>(-1)};
        CBtlSceneManager::SInitParam param;
        campaign_battle::FillCampaignInitParam(param, officers, heika);

        EXPECT_EQ(Name(param, 10 * p), std::string(pcPerson(static_cast<EPerson>(kCampaignPerson))->strGetFullName()));
        EXPECT_EQ(Name(param, 10 * p + 1), ally);
        EXPECT_EQ(Name(param, 10 - 10 * p), std::string(pcPerson(static_cast<EPerson>(400))->strGetFullName()));
        EXPECT_EQ(Name(param, 11 - 10 * p), enemy);
        EXPECT_EQ(param.aeStrategist[p], static_cast<EPerson>(kCampaignPerson));
        EXPECT_EQ(param.aeStrategist[1 - p], static_cast<EPerson>(400));
        EXPECT_EQ(param.aeHisaku[p], static_cast<EHisaku>(-1)) << "the player's side has no army word";
        EXPECT_EQ(param.aeHisaku[1 - p], static_cast<EHisaku>(7)) << "the enemy's side has the stage's";
        EXPECT_EQ(param.anYobihei[0], 500);
        EXPECT_EQ(param.anYobihei[1], 600);

        const auto& player = param.aUnitSrc[10 * p];
        EXPECT_EQ(player[0].ePerson, static_cast<EPerson>(300));
        EXPECT_EQ(player[0].eHeika, static_cast<EHeika>(1));
        EXPECT_EQ(player[1].ePerson, static_cast<EPerson>(305)) << "a fixed slot keeps its officer";
        EXPECT_EQ(player[1].eHeika, static_cast<EHeika>(3));
        EXPECT_EQ(player[1].nHeiryoku, 1500);
        EXPECT_EQ(player[2].ePerson, static_cast<EPerson>(302));
        EXPECT_FALSE(player[3].isValid());
        EXPECT_FALSE(param.aUnitSrc[10 * p + 1][0].isValid()) << "the formation fills the first group only";
        EXPECT_EQ(param.aUnitSrc[10 - 10 * p][0].ePerson, static_cast<EPerson>(304));
        EXPECT_EQ(param.aUnitSrc[11 - 10 * p][0].ePerson, static_cast<EPerson>(303));
        EXPECT_EQ(param.aeCommander[1 - p], static_cast<EPerson>(304));
        EXPECT_EQ(param.aeCommander[p], static_cast<EPerson>(0)) << "an open first slot names no commander";
    }
}

// The gates: 800, 1,000, 1,000 on battlefield 15, 800 each elsewhere; the other defences fixed.
TEST_F(CampaignBattleTest, CastleDefencesDependOnTheBattlefield)
{
    for (const int32_t battlefield : {15, 0, 14}) {
        SCOPED_TRACE(battlefield);
        Config().rGetSetting().Set<SCampaignBattleSetting::kBattlefield>(battlefield);
        CBtlSceneManager::SInitParam param;
        campaign_battle::FillCampaignInitParam(param, nullptr, nullptr);
        const int32_t strong = battlefield == 15 ? 1000 : 800;
        EXPECT_EQ(param.nStage, battlefield);
        EXPECT_EQ(param.anGateDef[0], 800);
        EXPECT_EQ(param.anGateDef[1], strong);
        EXPECT_EQ(param.anGateDef[2], strong);
        EXPECT_EQ(param.nBarrierDef, 1200);
        for (const int32_t def : param.anKyoukaJinDef) {
            EXPECT_EQ(def, 100);
        }
        EXPECT_EQ(param.nHeihouJinDef, 300);
    }
}

// A battle that cannot be created (no battle scene) settles nothing: the troop tables keep their values.
TEST_F(CampaignBattleTest, ABattleThatDidNotRunLeavesTheTroopTables)
{
    CCampaignDataScope campaign;
    CCampaignData* data = CCampaignDataManager::pcGetCampaignData(0);
    ASSERT_NE(data, nullptr);
    data->AddHeiryoku(3, 500);
    data->AddFushouhei(3, 40);
    ASSERT_EQ(g_pBtlSceneManager, nullptr);
    doBattleCampaign();
    EXPECT_EQ(data->nGetHeiryoku(3), 500);
    EXPECT_EQ(data->nGetFushouhei(3), 40);
}

}  // namespace campaign_battle_test
