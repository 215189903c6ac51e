// A campaign sortie after the formation: the four borrowed armies with the player's choices on his
// side, the battle fought through the battle runner and its aftermath by outcome (council left,
// abandoned, lost, won with missions), and the card draw of a won stage by rarity pools and keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "battle/ui/council_scene_manager.h"
#include "battle/scene/campaign_config.h"
#include "gamedata/campaign_stage.h"
#include "gamedata/game_data.h"
#include "gamedata/kizuna.h"
#include "gamedata/realm/gunzei.h"
#include "gamedata/stand_in_journal.h"
#include "modes/campaign/campaign_card_get_cmd_ctrl.h"
#include "modes/campaign/campaign_data.h"
#include "modes/campaign/campaign_hensei_cmd_ctrl.h"
#include "platform/kernel/os_time.h"
#include "support/campaign_data_scope.h"
#include "ui/panes/balloon_info.h"

#include "battle/battle_fixture.h"

namespace campaign_sortie_test {

using Ctrl = CStrategyCampaignHenseiCmdCtrl;
using Cards = CStrategyCampaignCardGetCmdCtrl;

constexpr EPerson kCampaignPerson = static_cast<EPerson>(CCampaignDataManager::kCampaignPerson);

// What the frame hook does to the battle after a few frames: the winning side (-1 none), the outcome
// word the council or the menu would leave (0: none), the missions reached.
struct SEndHook {
    battle_test::STestClock* pClock;
    int32_t nWinner = -1;
    int32_t nOutcome = 0;
    bool bQuit = false;
    std::vector<int32_t> missions;
    int32_t nFrames = 0;
};

void EndFrame(void* context)
{
    SEndHook& hook = *static_cast<SEndHook*>(context);
    hook.pClock->AdvanceFrame();
    if (++hook.nFrames != 20 || g_pBtlSceneManager == nullptr) {
        return;
    }
    CCampaignData* data = CCampaignDataManager::pcGetCampaignData(0);
    if (hook.nOutcome != 0 && data != nullptr) {
        data->SetBattleResult(hook.nOutcome);
    }
    for (const int32_t m : hook.missions) {
        data->SetMissionGet(m, 1);
    }
    if (hook.nWinner >= 0) {
        g_pBtlSceneManager->SetWinner(hook.nWinner, 1);
    }
    if (hook.bQuit) {
        SetBtlQuitGame(true);
    }
    g_pBtlSceneManager->RequestEnd(hook.bQuit);
}

class CampaignSortieTest : public battle_test::CBattleTest {
protected:
    void SetUp() override
    {
        CBattleTest::SetUp();
        // Nobody sits at the war council before the battle: it goes on with its preset plan.
        CCouncilSceneManager::SetDecideAtOnce(1);
        g_GameData.cGetCampaignStageElement()->Bind();
        g_GameData.cGetKizunaElement()->Bind();
        for (int32_t s = 0; s < 30; ++s) {
            for (uint32_t m = 0; m < 5; ++m) {
                Stage(s)->SetAt<SCampaignStageSaveData::kJoinPerson>(m, -1);
            }
        }
        Person(kCampaignPerson).Name("Ka", "Ri").Abilities(60, 60, 60, 60);
        Person(300).Name("Mi", "Kata").Abilities(50, 50, 50, 50);
        Person(301).Name("Tomo", "Ni").Abilities(50, 50, 50, 50);
        Person(400).Name("Teki", "Gun").Abilities(50, 50, 50, 50);
        Person(500).Name("Gun", "Shi").Abilities(50, 50, 90, 50);
        Config().Reset();
    }
    void TearDown() override
    {
        CCouncilSceneManager::SetDecideAtOnce(0);
        SetBtlQuitGame(false);
        Config().Reset();
        Ctrl::AllClearGunzei();
        if (CBalloonInfoManager::isCreated()) {
            CBalloonInfoManager::Destroy();
        }
        CBattleTest::TearDown();
    }
    static CCampaignConfig& Config() { return *pcGetCampaignConfig(); }
    static SCampaignStageSaveData* Stage(int32_t s) { return g_GameData.cGetCampaignStageElement()->pGetRecord(static_cast<uint32_t>(s)); }
    static void Entry(int32_t group, int32_t slot, int32_t officer, int32_t troops)
    {
        SCampaignUnitEntry& entry = Config().rGetEntry(CCampaignConfig::nEntryOf(group, slot));
        entry.Set<SCampaignUnitEntry::kOfficer>(officer);
        entry.Set<SCampaignUnitEntry::kHeika>(0);
        entry.Set<SCampaignUnitEntry::kTroops>(troops);
    }
    // A stage fought on battlefield 3 by the player's side (0 or 1): his main group with the fixed
    // officer 300 in slot 0 and open slots, the enemy's with officer 400; enemy strategist 500.
    void MakeStage(int32_t playerSide)
    {
        Config().Reset();
        Config().rGetSetting().Set<SCampaignBattleSetting::kBattlefield>(3);
        Config().rGetSetting().Set<SCampaignBattleSetting::kPlayerSide>(playerSide);
        Config().rGetSetting().Set<SCampaignBattleSetting::kEnemyStrategist>(500);
        Config().rGetSetting().SetAt<SCampaignBattleSetting::kYobihei>(0, 2000);
        Config().rGetSetting().SetAt<SCampaignBattleSetting::kYobihei>(1, 3000);
        const int32_t player = playerSide * 2;
        for (int32_t slot = 0; slot < 6; ++slot) {
            Entry(player, slot, slot == 0 ? 300 : -1, 1000 + slot);
            Entry(2 - player, slot, slot == 0 ? 400 : -1, 900);
        }
    }
    static SStrategyCampaignHenseiCmdParam Formation(ECampaignStage stage)
    {
        SStrategyCampaignHenseiCmdParam param;
        param.eStage = stage;
        param.aePerson[1] = kCampaignPerson;
        param.aeHeika[1] = static_cast<EHeika>(0);
        param.aePerson[3] = static_cast<EPerson>(301);
        param.aeHeika[3] = static_cast<EHeika>(1);
        return param;
    }
    static const CGunzei& Army(int32_t n) { return *g_GameData.cGetGunzeiElement()->pcGetGunzei(static_cast<EGunzei>(n)); }
    static std::vector<int32_t> Units(int32_t n)
    {
        std::vector<int32_t> units;
        for (uint32_t i = 0; i < CGunzei::kButaiSlots; ++i) {
            units.push_back(Army(n).eGetButai(i));
        }
        return units;
    }
};

// Side 0: the player's choices follow his fixed officer in army 0 with the campaign officer as its
// strategist and the enemy's in army 10; side 1 swaps them. The soldier totals hold the reserve
// found in the record and the troops of the officers placed.
TEST_F(CampaignSortieTest, TheArmiesCarryThePlayersChoicesOnHisSide)
{
    for (const int32_t side : {0, 1}) {
        SCOPED_TRACE(side);
        CCampaignDataScope campaign;
        MakeStage(side);
        Ctrl::AllClearGunzei();
        Ctrl::CreateGunzei(Formation(static_cast<ECampaignStage>(0)));
        const int32_t mine = side == 0 ? 0 : 10;
        const int32_t theirs = side == 0 ? 10 : 0;
        EXPECT_EQ(Units(mine), (std::vector<int32_t>{300, kCampaignPerson, 301, -1, -1, -1, -1, -1, -1, -1}));
        EXPECT_EQ(Units(theirs), (std::vector<int32_t>{400, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
        EXPECT_EQ(Army(mine).eGetLeader(), 300);
        EXPECT_EQ(Army(mine).eGetStrategist(), kCampaignPerson);
        EXPECT_EQ(Army(theirs).eGetStrategist(), 500);
        EXPECT_EQ(Army(mine).nGetDepartureSoldier(), 1000 + 1001 + 1003);
        EXPECT_EQ(Army(mine).nGetYobihei(), side == 0 ? 2000 : 3000);
        EXPECT_EQ(Army(0).nGetBattleStart(), 1);
        EXPECT_EQ(Army(10).nGetBattleStart(), 0);
        EXPECT_EQ(Army(0).nGetState(), 0);
        EXPECT_EQ(Army(10).nGetState(), 1);
        // The second armies have no configured officer: nothing set beyond their handle flag.
        EXPECT_FALSE(Army(1).IsUsed());
        EXPECT_FALSE(Army(11).IsUsed());
    }
}

// Leaving at the council (3) or abandoning the battle (4) shows no result, adds no companion,
// records no mission, draws no card; a lost battle shows the result and nothing after it; a won one
// achieving missions 1 and 3 makes their joining officers companions, records those two missions
// and draws cards. The armies are empty after every outcome.
TEST_F(CampaignSortieTest, TheAftermathFollowsTheOutcome)
{
    SetParam(Cards::kParamRare2Fixed + 1, 0);
    Stage(0)->Set<SCampaignStageSaveData::kGrade>(1);
    Stage(0)->SetAt<SCampaignStageSaveData::kJoinPerson>(0, 600);
    Stage(0)->SetAt<SCampaignStageSaveData::kJoinPerson>(1, 601);
    Stage(0)->SetAt<SCampaignStageSaveData::kJoinPerson>(2, 602);
    for (const int32_t p : {600, 601, 602, 700, 701}) {
        Person(p).Name("Na", "Ka").Abilities(40, 40, 40, 40);
    }
    struct SCase {
        const char* name;
        int32_t nWinner;
        int32_t nOutcome;
        bool bQuit;
        std::vector<int32_t> missions;
        int32_t nResult;
        bool bShown;
    } const cases[] = {
        {"council left", -1, 3, false, {0, 2}, 3, false},
        {"abandoned", -1, 0, true, {0, 2}, 4, false},
        {"lost", 1, 0, false, {0, 2}, 0, true},
        {"won", 0, 0, false, {0, 2}, 1, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CCampaignDataScope campaign;
        CCampaignData* data = campaign.pGet();
        data->SetNakama(kCampaignPerson, 1);
        MakeStage(0);
        SEndHook hook{&m_Clock, c.nWinner, c.nOutcome, c.bQuit, c.missions};
        SetRenderSceneHook(&EndFrame, &hook);
        g_StandInJournal.Clear();
        SStrategyCampaignHenseiCmdParam param = Formation(static_cast<ECampaignStage>(0));
        Ctrl::PostProcess(param, campaign.pGetHeap());
        ASSERT_GE(hook.nFrames, 20) << "the battle ran";
        EXPECT_EQ(data->nGetBattleResult(), c.nResult);
        EXPECT_EQ(g_StandInJournal.nFind("CAfterBattleCtrl::DoCommand") >= 0, c.bShown);
        const bool won = c.nResult == 1;
        EXPECT_EQ(data->IsGetNakama(static_cast<EPerson>(600)), won);
        EXPECT_FALSE(data->IsGetNakama(static_cast<EPerson>(601)));
        EXPECT_EQ(data->IsGetNakama(static_cast<EPerson>(602)), won);
        EXPECT_EQ(data->IsGetMissionClear(0, 0), won);
        EXPECT_FALSE(data->IsGetMissionClear(0, 1));
        EXPECT_EQ(data->IsGetMissionClear(0, 2), won);
        // The cards: the officers no stage brings, made companions only after a victory.
        EXPECT_EQ(data->IsGetNakama(static_cast<EPerson>(700)), won);
        EXPECT_EQ(data->IsGetNakama(static_cast<EPerson>(701)), won);
        for (const int32_t n : {0, 1, 10, 11}) {
            EXPECT_FALSE(Army(n).IsUsed()) << n;
            EXPECT_EQ(Army(n).eGetButai(0), -1) << n;
        }
        // The balloons were made in the campaign's heap, which goes with the scope.
        if (CBalloonInfoManager::isCreated()) {
            CBalloonInfoManager::Destroy();
        }
    }
}

// Without campaign record 0 there is nothing to settle after the battle, but the four borrowed
// armies are emptied all the same: the next battle must not find them holding this one's officers.
TEST_F(CampaignSortieTest, TheArmiesAreEmptiedWithoutACampaignRecord)
{
    ASSERT_EQ(CCampaignDataManager::pcGetCampaignData(0), nullptr);
    MakeStage(0);
    SEndHook hook{&m_Clock, 0};
    SetRenderSceneHook(&EndFrame, &hook);
    g_StandInJournal.Clear();
    SStrategyCampaignHenseiCmdParam param = Formation(static_cast<ECampaignStage>(0));
    Ctrl::PostProcess(param, nullptr);
    ASSERT_GE(hook.nFrames, 20) << "the battle ran";
    EXPECT_LT(g_StandInJournal.nFind("CAfterBattleCtrl::DoCommand"), 0);
    for (const int32_t n : {0, 1, 10, 11}) {
        EXPECT_FALSE(Army(n).IsUsed()) << n;
        EXPECT_EQ(Army(n).eGetButai(0), -1) << n;
    }
}

// The result screen's record of a fought battle: the player's side and the winner words, the army
// numbers of the armies with a commander, and each group's starting, remaining and wounded soldiers
// from the stage's reserves and troops and the troop tables.
TEST_F(CampaignSortieTest, TheResultRecordSumsTheTroopTablesPerArmy)
{
    CCampaignDataScope campaign;
    CCampaignData* data = campaign.pGet();
    MakeStage(1);
    Ctrl::CreateGunzei(Formation(static_cast<ECampaignStage>(0)));
    data->AddHeiryoku(CCampaignConfig::nEntryOf(2, 0), 700);
    data->AddHeiryoku(CCampaignConfig::nEntryOf(2, 1), 500);
    data->AddFushouhei(CCampaignConfig::nEntryOf(2, 1), 30);
    data->AddHeiryoku(CCampaignConfig::nEntryOf(0, 0), 100);
    m_Scene.SetWinner(1, 1);
    SAfterBattleDlgParam out;
    Ctrl::SetAfterBattleDlgParam(out);
    EXPECT_EQ(out.nShownSide, 1);
    EXPECT_EQ(out.anWinner[1], 1);
    EXPECT_EQ(out.anWinner[0], 0);
    EXPECT_EQ(data->nGetBattleResult(), 1);
    EXPECT_EQ(out.aeGunzei[0], 0);
    EXPECT_EQ(out.aeGunzei[1], -1);
    EXPECT_EQ(out.aeGunzei[2], 10);
    EXPECT_EQ(out.aeGunzei[3], -1);
    EXPECT_EQ(Army(10).nGetBattleResult(), 0);
    EXPECT_EQ(Army(0).nGetBattleResult(), 1);
    // Group 2 (the player's): reserve 3000 and the troops of entries 0, 1 and 3 at the start, though
    // the army holds their officers in its unit slots 0, 1 and 2 (the tables are kept by entry).
    EXPECT_EQ(out.asGroup[2].nDeparture, 3000 + 1000 + 1001 + 1003);
    EXPECT_EQ(out.asGroup[2].nStanding, 700 + 500 + m_Scene.nGetYobihei(1));
    EXPECT_EQ(out.asGroup[2].nWounded, 30);
    EXPECT_EQ(out.asGroup[0].nDeparture, 2000 + 900);
    EXPECT_EQ(out.asGroup[0].nStanding, 100 + m_Scene.nGetYobihei(0));
}

// ---- the card draw ----

class CampaignCardDrawTest : public CampaignSortieTest {
protected:
    void SetUp() override
    {
        CampaignSortieTest::SetUp();
        SetParam(1424, 90);  // rarity 3 from leadership 90
        SetParam(1425, 70);  // rarity 2 from 70 (and every bond officer)
        SetParam(1426, 40);  // rarity 1 from 40
        Stage(1)->Set<SCampaignStageSaveData::kGrade>(2);
        // Twelve officers of rarity 2, one bond officer (leadership 50), two of rarity 1 and 0 each.
        for (int32_t p = 20; p < 32; ++p) {
            Person(p).Name("Ni", "Ban").Abilities(75, 40, 40, 40);
        }
        Person(14).Name("Ki", "Zu").Abilities(50, 40, 40, 40);
        for (const int32_t p : {40, 41}) {
            Person(p).Name("Ichi", "Ban").Abilities(50, 40, 40, 40);
        }
        for (const int32_t p : {50, 51}) {
            Person(p).Name("Rei", "Ban").Abilities(10, 40, 40, 40);
        }
        SKizunaSaveData* bond = g_GameData.cGetKizunaElement()->pGetRecord(0);
        bond->pbyGet<SKizunaSaveData::kName>()[0] = 'K';
        for (uint32_t k = 0; k < 5; ++k) {
            bond->SetAt<SKizunaSaveData::kPerson>(k, k == 0 ? 14 : -1);
        }
        // Every other officer of the realm that is valid is the test's own: none besides these.
    }
    static std::vector<int32_t> Drawn(const SStrategyCampaignCardGetCmdParam& param)
    {
        std::vector<int32_t> drawn(param.aePerson, param.aePerson + param.nCount);
        std::sort(drawn.begin(), drawn.end());
        return drawn;
    }
};

// The first win of a stage takes its first guaranteed rarity-2 card from the bond officers; a stage
// cleared before with the bond roll never above its threshold takes it from the others, and the
// fill-up to ten leaves the bond officer out while ordinary rarity-2 officers remain.
TEST_F(CampaignCardDrawTest, AFirstWinFavoursTheBondOfficer)
{
    SetParam(Cards::kParamRare2Fixed + 2, 1);
    SetParam(Cards::kParamBondRoll, 99);
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first ? "first win" : "cleared before");
        CCampaignDataScope campaign;
        CCampaignData* data = campaign.pGet();
        data->SetBattleResult(1);
        data->SetClear(1, first ? 0 : 1);
        SStrategyCampaignCardGetCmdParam param;
        param.eStage = static_cast<ECampaignStage>(1);
        ASSERT_TRUE(Cards::bGetNakama(param));
        EXPECT_EQ(param.nCount, 10);
        const std::vector<int32_t> drawn = Drawn(param);
        EXPECT_EQ(std::count(drawn.begin(), drawn.end(), 14), first ? 1 : 0);
        EXPECT_EQ(data->IsGetNakama(static_cast<EPerson>(14)), first);
        for (const int32_t p : drawn) {
            EXPECT_TRUE(data->IsGetNakama(static_cast<EPerson>(p))) << p;
        }
    }
}

// Nothing is drawn or shown when every candidate is a companion already, for a stage rank of 0 or
// above 5, and without campaign data; bDoCommand then answers true at once.
TEST_F(CampaignCardDrawTest, NothingToDrawShowsNothing)
{
    struct SCase {
        const char* name;
        int32_t nRank;
        bool bAllCompanions;
        bool bData;
    } const cases[] = {
        {"all companions", 2, true, true}, {"rank 0", 0, false, true}, {"rank 6", 6, false, true},
        {"no campaign data", 2, false, false}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        Stage(1)->Set<SCampaignStageSaveData::kGrade>(c.nRank);
        CCampaignDataScope campaign;
        if (c.bAllCompanions) {
            for (int32_t p = 0; p < 900; ++p) {
                campaign.pGet()->SetNakama(static_cast<EPerson>(p), 1);
            }
        }
        if (!c.bData) {
            CCampaignDataManager::DeleteCampaignData(campaign.pGetHeap());
        }
        g_StandInJournal.Clear();
        SStrategyCampaignCardGetCmdParam param;
        EXPECT_TRUE(Cards::bDoCommand(nullptr, nullptr, static_cast<ECampaignStage>(1), param));
        EXPECT_EQ(param.nCount, 0);
        EXPECT_EQ(param.eStage, 1);
        EXPECT_EQ(param.aePerson[0], -1);
        if (!c.bData) {
            CCampaignDataManager::CreateCampaignData(campaign.pGetHeap());
        }
    }
}

// The officers drawn depend on the keys and the game state only: the campaign saved before the draw
// and loaded again draws the same ten, whatever the clock says (it orders them only).
TEST_F(CampaignCardDrawTest, ReloadingTheCampaignDrawsTheSameOfficers)
{
    SetParam(Cards::kParamRare2Fixed + 2, 2);
    SetParam(Cards::kParamRare2Tries + 2, 3);
    SetParam(Cards::kParamRare2Chance + 2, 60);
    SetParam(Cards::kParamRare1Share, 50);
    CCampaignDataScope campaign;
    campaign.pGet()->SetIkuseiPoint(321);
    const SCampaignDataSaveData saved = *CCampaignDataManager::pcGetCampaignDataSaveData();
    std::vector<std::vector<int32_t>> draws;
    for (int32_t run = 0; run < 2; ++run) {
        CCampaignDataManager::pcGetCampaignData(0)->CopyCampaignDataSaveData(&saved);
        plat::SteppedClockAdvance(OSMillisecondsToTicks(777 * (run + 1)));
        SStrategyCampaignCardGetCmdParam param;
        param.eStage = static_cast<ECampaignStage>(1);
        ASSERT_TRUE(Cards::bGetNakama(param));
        draws.push_back(Drawn(param));
    }
    EXPECT_EQ(draws[0], draws[1]);
    EXPECT_EQ(draws[0].size(), 10u);
}

}  // namespace campaign_sortie_test
