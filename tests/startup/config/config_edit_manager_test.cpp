// The game configuration's working copy over the save service: what it copies in and out of the game
// object and the running game's block by the in-game flag, the life-span and historical-event rules,
// the refused content delivery and controller, the volumes put back on cancel, and a committed setting
// read back by the next start's load of the system data.
#include "startup/config/config_edit_manager.h"

#include <gtest/gtest.h>

#include "gamedata/game_block.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/house_boost.h"
#include "online/core/srv_data_request.h"
#include "platform/boss/boss_service.h"
#include "shell/cafe_boss_manager.h"
#include "shell/game_system.h"
#include "shell/game_system_save.h"
#include "shell/save_test_support.h"
#include "support/made_messages.h"
#include "support/temp_dir.h"
#include "text/narration.h"
#include "ui/framework/cafe_pad_manager.h"
#include "ui/framework/window_system.h"
#include "platform/sci/sci_parental.h"

namespace config_edit_manager_test {

using made_messages::bNarrated;
using save_test_support::uiShown;

class ConfigEditManagerTest : public save_test_support::CNarratedSaveFixture {
protected:
    void SetUp() override
    {
        CNarratedSaveFixture::SetUp();
        Game().pGetSystemData()->Reset();
        Game().SetSysDataOld(Game().pGetSystemData());
        Game().SetMapShuffleMode(0);
        plat::SciSetParental(false, false);
        plat::BossReset();
    }
    void TearDown() override
    {
        CCafeBossManager::TermInstance();
        CCafePadManager::TermInstance();
        plat::BossReset();
        plat::SciSetParental(false, false);
        Game().SetMapShuffleMode(0);
        CNarratedSaveFixture::TearDown();
    }
    static CGame& Game() { return *pGetGame(); }
    static SGameBlock& Block() { return *g_GameData.pGetGameBlock(); }
    static void SetScenario(int32_t number, int32_t kind)
    {
        g_GameData.pGetScenarioHeader()->Set<SScenarioHeader::kScenario>(number);
        g_GameData.pGetScenarioHeader()->Set<SScenarioHeader::kType>(kind);
    }
    CCafeBossManager* StartDelivery()
    {
        EXPECT_TRUE(plat::bBossSetSourceDir(m_BossDir.str().c_str()));
        EXPECT_EQ(CCafeBossManager::bInitInstance(), 1);
        return CCafeBossManager::pGetInstance();
    }

    CConfigEditManager m_Copy;
    testsupport::CTempDir m_BossDir{"quor_config_boss"};
};

// Inside a running strategy game or battle (in-game flag 1) death in battle and the incomes come from
// the game block and go back into it, held to what it stores; otherwise the block is neither read nor
// written. The system data takes the copy's values unchanged either way.
TEST_F(ConfigEditManagerTest, TheRunningGamesBlockOnlyInGame)
{
    for (const int32_t inGame : {0, 1}) {
        SCOPED_TRACE(inGame);
        Game().SetDeathInBattleMode(1);
        Game().SetGoldIncome(0);
        Block().Set<SGameBlock::kDeathInBattle>(2);
        Block().Set<kProductBoostGold>(3);
        Block().Set<kProductBoostFood>(2);
        Block().Set<kProductBoostSoldier>(1);
        m_Copy.Init(inGame);
        EXPECT_EQ(m_Copy.nGet(CONFIG_FIELD_DEATH_IN_BATTLE), inGame != 0 ? 2 : 1);
        EXPECT_EQ(m_Copy.nGet(CONFIG_FIELD_GOLD_INCOME), inGame != 0 ? 3 : 0);
        EXPECT_EQ(m_Copy.nGet(CONFIG_FIELD_FOOD_INCOME), inGame != 0 ? 2 : 0);
        EXPECT_EQ(m_Copy.nGet(CONFIG_FIELD_SOLDIER_INCOME), inGame != 0 ? 1 : 0);
        // Out of range in the copy: the block takes 2, 3 and 0, the system data what the copy holds.
        m_Copy.Set(CONFIG_FIELD_DEATH_IN_BATTLE, 5);
        m_Copy.Set(CONFIG_FIELD_GOLD_INCOME, 7);
        m_Copy.Set(CONFIG_FIELD_FOOD_INCOME, -3);
        m_Copy.Set(CONFIG_FIELD_SOLDIER_INCOME, 0);
        m_Copy.Update();
        EXPECT_EQ(Block().nGet<SGameBlock::kDeathInBattle>(), 2);
        EXPECT_EQ(Block().nGet<kProductBoostGold>(), 3);  // 7 held to 3, or the block's own 3
        EXPECT_EQ(Block().nGet<kProductBoostFood>(), inGame != 0 ? 0 : 2);
        EXPECT_EQ(Block().nGet<kProductBoostSoldier>(), inGame != 0 ? 0 : 1);
        EXPECT_EQ(Game().nGetDeathInBattleModel(), 5);
        EXPECT_EQ(Game().nGetGoldIncomel(), 7);
        EXPECT_EQ(Game().nGetFoodIncomel(), -3);
    }
}

// Every setting is committed, whatever page shows it; the movie flag stays 1 and the battle scene's
// word passes through unchanged.
TEST_F(ConfigEditManagerTest, EverySettingIsCommitted)
{
    Game().pGetSystemData()->Set<CGameSystemData::kBattleSceneOption>(0x1234);
    m_Copy.Init(0);
    const struct {
        E_CONFIG_FIELD eField;
        int32_t nValue;
        int32_t (*pfnRead)();
    } cases[] = {
        {CONFIG_FIELD_DIFFICULTY, 2, [] { return Game().nGetGameLevel(); }},
        {CONFIG_FIELD_LIFE_SPAN, 1, [] { return Game().nGetLifeModel(); }},
        {CONFIG_FIELD_FEMALE, 1, [] { return Game().nGetFemaleModel(); }},
        {CONFIG_FIELD_GAME_MODE, 1, [] { return Game().nGetGameModel(); }},
        {CONFIG_FIELD_HISTORY_EVENT, 1, [] { return Game().nGetHisatoryEventModel(); }},
        {CONFIG_FIELD_GAME_RULE, 1, [] { return Game().nGetGameRule(); }},
        {CONFIG_FIELD_WATCH_OTHERS_WAR, 2, [] { return Game().nGetWatchOthersWarl(); }},
        {CONFIG_FIELD_BATTEKI, 1, [] { return Game().IsBattekiFlag(); }},
        {CONFIG_FIELD_BTL_OPE_MODE, 2, [] { return static_cast<int32_t>(Game().eGetBtlOpeMode()); }},
        {CONFIG_FIELD_SPEED_SCROLL, 3, [] { return Game().nGetSpeedScrolll(); }},
        {CONFIG_FIELD_SPEED_MESSAGE, 2, [] { return Game().nGetSpeedMessagel(); }},
        {CONFIG_FIELD_BGM_VOLUME, 30, [] { return static_cast<int32_t>(Game().uiGetBGMVol()); }},
        {CONFIG_FIELD_SE_VOLUME, 40, [] { return static_cast<int32_t>(Game().uiGetSEVol()); }},
        {CONFIG_FIELD_VOICE_VOLUME, 50, [] { return static_cast<int32_t>(Game().uiGetVoiceVol()); }},
        {CONFIG_FIELD_NEW_ITEM, 1, [] { return Game().nGetNewItem(); }},
        {CONFIG_FIELD_EDIT_HANEI, 3, [] { return Game().nGetEditHanei(); }},
        {CONFIG_FIELD_IN_GAME_EDIT, 1, [] { return Game().nGetInGameEdit(); }},
        {CONFIG_FIELD_SOLDIER_INFO, 1, [] { return Game().nGetSoldierInfo(); }},
        {CONFIG_FIELD_BATTLE_EFFECT, 3, [] { return static_cast<int32_t>(Game().eGetBattleEffect()); }},
        {CONFIG_FIELD_CAMERA_ZOOM, 1, [] { return Game().nGetCameraZoom(); }},
        {CONFIG_FIELD_MOVIE, 1, [] { return Game().nGetFlagMoviel(); }},
    };
    for (const auto& c : cases) {
        m_Copy.Set(c.eField, c.eField == CONFIG_FIELD_MOVIE ? 0 : c.nValue);
    }
    m_Copy.Update();
    for (const auto& c : cases) {
        EXPECT_EQ(c.pfnRead(), c.nValue) << c.eField;
    }
    EXPECT_EQ(Game().pGetSystemData()->nGet<CGameSystemData::kBattleSceneOption>(), 0x1234);
    EXPECT_EQ(uiShown(5352), 1u) << "the changed settings are saved";
}

// A running game without life span opens with "なし" and keeps it on decide.
TEST_F(ConfigEditManagerTest, NoLifeSpanInTheRunningGameIsKept)
{
    for (const int32_t lifespan : {0, 2}) {
        SCOPED_TRACE(lifespan);
        Game().SetLifeMode(0);
        Block().Set<SGameBlock::kLifespan>(lifespan);
        m_Copy.Init(0);
        EXPECT_EQ(m_Copy.nGet(CONFIG_FIELD_LIFE_SPAN), lifespan);
        EXPECT_EQ(CConfigEditManager::isLifeSpanLocked(), lifespan == 2);
        m_Copy.Update();
        EXPECT_EQ(Game().nGetLifeModel(), lifespan);
    }
}

// The historical events: under the shuffle flag "なし" in every scenario; without it scenario 11 keeps
// the stored value, and the scenario kinds 1, 3, 5 and 7 open "なし".
TEST_F(ConfigEditManagerTest, HistoricalEventsFollowTheShuffleAndTheScenarioKind)
{
    const struct {
        int32_t nShuffle;
        int32_t nScenario;
        int32_t nKind;
        int32_t nExpected;
    } cases[] = {
        {1, 11, 0, 1}, {1, 2, 0, 1}, {1, 11, 1, 1}, {0, 11, 1, 0}, {0, 11, 3, 0}, {0, 3, 1, 1},
        {0, 3, 3, 1},  {0, 3, 5, 1}, {0, 3, 7, 1},  {0, 3, 2, 0},  {0, 3, 0, 0},  {0, 3, 15, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nShuffle << " " << c.nScenario << " " << c.nKind);
        Game().SetMapShuffleMode(c.nShuffle);
        SetScenario(c.nScenario, c.nKind);
        Game().SetHisatoryEventMode(0);
        m_Copy.Init(0);
        EXPECT_EQ(m_Copy.nGet(CONFIG_FIELD_HISTORY_EVENT), c.nExpected);
        EXPECT_EQ(CConfigEditManager::isHistoryEventLocked(), c.nExpected == 1);
    }
}

// "受信する" under restricting parental controls shows error 1022911 and leaves the task and the flag
// as they were; "受信しない" always unregisters; without restriction "受信する" registers.
TEST_F(ConfigEditManagerTest, ContentDeliveryByReceptionAndParentalControls)
{
    const struct {
        bool bParental;
        int32_t nReceptionOff;
        bool bRegisteredBefore;
        bool bRegisteredAfter;
        int32_t nBossFlag;
        int32_t nError;
    } cases[] = {
        {true, 0, false, false, 7, CConfigEditManager::kParentalErrorCode},
        {true, 1, true, false, 1, 0},
        {false, 1, true, false, 1, 0},
        {false, 0, false, true, 0, 0},
    };
    CCafeBossManager* delivery = StartDelivery();
    ASSERT_NE(delivery, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bParental << " " << c.nReceptionOff);
        if (c.bRegisteredBefore) {
            delivery->bRegistTask(E_BOSS_TASK_ID_CARD);
        } else {
            delivery->bUnregistTask(E_BOSS_TASK_ID_CARD);
        }
        Game().SetBossFlag(7);
        plat::SciSetParental(c.bParental, c.bParental);
        m_Copy.Init(0);
        EXPECT_EQ(m_Copy.nGet(CONFIG_FIELD_RECEPTION_OFF), c.bRegisteredBefore ? 0 : 1);
        m_Copy.Set(CONFIG_FIELD_RECEPTION_OFF, c.nReceptionOff);
        m_Copy.Set(CONFIG_FIELD_DIFFICULTY, 2);
        m_Copy.Update();
        EXPECT_EQ(delivery->bIsRegistTask(E_BOSS_TASK_ID_CARD) != 0, c.bRegisteredAfter);
        EXPECT_EQ(Game().IsBossFlag(), c.nBossFlag);
        EXPECT_EQ(m_Errors.IsDisplayMsg() != 0 ? m_Errors.nGetRequestCode() : 0, c.nError);
        EXPECT_EQ(Game().nGetGameLevel(), 2) << "the other settings are committed";
        m_Errors.bRequestCloseErrMsg();
        m_Errors.Update();
        Game().SetGameLevel(0);
    }
}

// A controller that is not connected is refused with narration 7283 and the controller stays; every
// other setting is committed.
TEST_F(ConfigEditManagerTest, AControllerThatIsNotConnectedIsRefused)
{
    ASSERT_TRUE(CCafePadManager::bInitInstance());
    CCafePadManager* pads = CCafePadManager::pGetInstance();
    const struct {
        int32_t nChosen;
        uint32_t bGamePad;
        uint32_t bPro;
        int32_t nAfter;
    } cases[] = {{1, 1, 0, 0}, {1, 1, 1, 1}, {0, 0, 1, 1}, {0, 1, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nChosen << " " << c.bGamePad << c.bPro);
        ClearNarrationJournal();
        pads->bVpadConnected = c.bGamePad;
        pads->bKpadConnected = c.bPro;
        Game().SetControllerType(1 - c.nChosen);
        m_Copy.Init(0);
        m_Copy.Set(CONFIG_FIELD_CONTROLLER, c.nChosen);
        m_Copy.Set(CONFIG_FIELD_CAMERA_ZOOM, 1);
        m_Copy.Update();
        EXPECT_EQ(Game().GetControllerType(), c.nAfter == c.nChosen ? c.nChosen : 1 - c.nChosen);
        EXPECT_EQ(bNarrated(static_cast<int32_t>(CConfigEditManager::kMsgControllerMissing)), c.nAfter != c.nChosen);
        EXPECT_EQ(Game().nGetCameraZoom(), 1);
        Game().SetCameraZoom(0);
    }
}

// Cancel: the volumes go back to their values at opening; the output ratio at opening is the screen's.
TEST_F(ConfigEditManagerTest, ResetVolumePutsBackTheVolumesAtOpening)
{
    Game().SetBGMVol(70);
    Game().SetSEVol(60);
    Game().SetVoiceVol(50);
    g_WindowSystem.SetOutputRatio(93);
    m_Copy.Init(0);
    EXPECT_EQ(m_Copy.nGet(CONFIG_FIELD_OUTPUT_RATIO_AT_OPEN), 93);
    m_Copy.Set(CONFIG_FIELD_BGM_VOLUME, 10);
    m_Copy.Set(CONFIG_FIELD_SE_VOLUME, 0);
    m_Copy.Set(CONFIG_FIELD_VOICE_VOLUME, 100);
    m_Copy.ResetVolume();
    EXPECT_EQ(m_Copy.nGet(CONFIG_FIELD_BGM_VOLUME), 70);
    EXPECT_EQ(m_Copy.nGet(CONFIG_FIELD_SE_VOLUME), 60);
    EXPECT_EQ(m_Copy.nGet(CONFIG_FIELD_VOICE_VOLUME), 50);
    g_WindowSystem.SetOutputRatio(Game().nGetOutputRatio());
}

// A decided setting is in the system data the next start loads.
TEST_F(ConfigEditManagerTest, ADecidedSettingIsReadByTheNextStart)
{
    m_Copy.Init(0);
    m_Copy.Set(CONFIG_FIELD_DIFFICULTY, 2);
    m_Copy.Set(CONFIG_FIELD_BGM_VOLUME, 40);
    m_Copy.Update();
    // The next start: the settings at their defaults until the system data is loaded.
    Game().pGetSystemData()->Reset();
    ASSERT_TRUE(bGameSystemLoad());
    EXPECT_EQ(Game().nGetGameLevel(), 2);
    EXPECT_EQ(Game().uiGetBGMVol(), 40u);
}

}  // namespace config_edit_manager_test
