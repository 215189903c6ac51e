// Leaving a battle: a side's first army retreats the whole side (the opponent wins, end reason 3 or 4,
// the end tests stop), another army retreats alone (its units leave the field with their officers'
// fates and the rest is a map war nobody commands), and online against a player either side gives up
// while it may (end reason 5 for the local player's side, 6 for the other's; nobody after a win). A
// retreat carried out ends the pause and its sign; a refused one leaves both.
#include <gtest/gtest.h>

#include <cstdint>

#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/presentation/btl_direction_manager.h"
#include "battle/scene/btl_record.h"
#include "battle/scene/btl_scene_manager.h"
#include "text/yes_no_narration.h"

#include "battle/battle_fixture.h"

namespace btl_scene_retreat_test {

using battle_test::CBattleTest;

class BtlRetreatTest : public CBattleTest {};

TEST_F(BtlRetreatTest, AFirstArmyRetreatsItsWholeSide) {
    struct SCase {
        int32_t nArmy;
        int32_t nWinner;
        int32_t nReason;
    };
    for (const SCase& c : {SCase{0, 1, 3}, SCase{10, 0, 4}}) {
        SCOPED_TRACE(c.nArmy);
        CBtlSceneManager::SInitParam param = Record(0, 0, {0, 10});
        CreateScene(param, 1);
        CBtlRecord::Initialize();
        m_Scene.SetStateFlags(m_Scene.uiGetStateFlags() | CBtlSceneManager::kStateRunning);
        m_Scene.AllUnitsRetreat(c.nArmy);
        EXPECT_TRUE(CBtlRecord::IsAllRetreat());
        EXPECT_EQ(m_Scene.nGetWinner(c.nWinner), 1);
        EXPECT_EQ(m_Scene.nGetWinner(1 - c.nWinner), 0);
        EXPECT_EQ(m_Scene.nGetEndReason(), c.nReason);
        EXPECT_EQ(m_Scene.rGetMapWarEffects().nEndReason, c.nReason);
        EXPECT_FALSE(m_Scene.isRunning());
        m_Scene.Destroy();
        m_Scene.Initialize();
    }
    CBtlRecord::Initialize();
}

// A campaign's tutorial battle ends at the retreat with the adviser's word, queueing no end cut-in.
TEST_F(BtlRetreatTest, ACampaignTutorialEndsWithTheAdvisersWord) {
    CBtlSceneManager::SInitParam param = Record(0, 0, {0, 10});
    CreateScene(param, 1);
    CBtlRecord::Initialize();
    m_Scene.SetTutorial(1, 1, 1);
    m_Scene.SetStateFlags(m_Scene.uiGetStateFlags() | CBtlSceneManager::kStateRunning);
    m_Scene.AllUnitsRetreat(0);
    EXPECT_EQ(m_Scene.nGetWinner(1), 1);
    EXPECT_NE(m_Scene.nGetEndReason(), 3);
    EXPECT_FALSE(m_Scene.isRunning());
    EXPECT_NE(m_Scene.uiGetStateFlags() & CBtlSceneManager::kStateEndRequested, 0u);
    EXPECT_TRUE(CBtlRecord::IsAllRetreat());
    EXPECT_EQ(g_pBtlDirectionManager != nullptr ? g_pBtlDirectionManager->nGetQueuedCount() : 0, 0);
    m_Scene.SetTutorial(0, 0, 0);
    CBtlRecord::Initialize();
}

TEST_F(BtlRetreatTest, AnotherArmyRetreatsAloneAndTheRestIsAMapWar) {
    CBtlSceneManager::SInitParam param = Record(0, 0, {0, 10, 11});
    CreateScene(param);
    m_Scene.SetSideMasks(0, 3);
    m_Scene.AllUnitsRetreat(11);
    const CUnitFormation* unit = m_Units.pcGetUnit(24);
    EXPECT_NE(unit->dwGetState() & CUnitFormation::kStateGone, 0u);
    EXPECT_NE(unit->dwGetState() & 0x2u, 0u);
    EXPECT_EQ(m_Units.pcGetUnit(16)->dwGetState() & CUnitFormation::kStateGone, 0u);
    EXPECT_EQ(m_Scene.nGetWinner(0), 0);
    EXPECT_EQ(m_Scene.isMapWarBattle(), 1);
    EXPECT_EQ(m_Scene.isMapWar(), 1);
    EXPECT_EQ(m_Scene.byGetPlayerSideMask(), 0);
}

// The pause sign while a paused battle is left: a refused question leaves the battle paused with its
// sign; a retreat carried out, of the whole side or of one army, ends the pause and its sign.
TEST_F(BtlRetreatTest, ARetreatCarriedOutEndsThePauseARefusedOneKeepsIt) {
    struct SCase {
        const char* pszName;
        int32_t nArmy;
        bool bYes;
        int32_t nPaused;
    };
    const SCase cases[] = {
        {"the side, refused", 0, false, 1},
        {"the side", 0, true, 0},
        {"one army, refused", 1, false, 1},
        {"one army", 1, true, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        CBtlSceneManager::SInitParam param = Record(0, 0, {0, 1, 10});
        CreateScene(param);
        CBtlRecord::Initialize();
        m_Scene.SetStateFlags(m_Scene.uiGetStateFlags() | CBtlSceneManager::kStateRunning);
        m_Scene.SetSideMasks(1, 3);
        m_Scene.SetPaused(1);
        m_Scene.SetShownPause(1);
        yes_no_script::Clear();
        yes_no_script::PushAnswer(c.bYes);
        m_Scene.AllUnitsRetreat(c.nArmy);
        EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 1u);
        EXPECT_EQ(m_Scene.isPaused(), c.nPaused);
        EXPECT_EQ(m_Scene.isShownPause(), c.nPaused);
        EXPECT_EQ(m_Scene.uiGetUIFlags() & CBtlSceneManager::kUIFlagPause, c.nPaused != 0 ? CBtlSceneManager::kUIFlagPause : 0u);
        EXPECT_EQ(m_Scene.isRunning() && m_Scene.isMapWar() == 0, !c.bYes) << "a refused retreat changes nothing";
        m_Scene.Destroy();
        m_Scene.Initialize();
    }
    yes_no_script::Clear();
    CBtlRecord::Initialize();
}

TEST_F(BtlRetreatTest, OnlineEitherSideGivesUpWhileItMay) {
    SetParam(415, 1'000'000);
    struct SCase {
        int32_t nSide;
        int32_t nReason;
    };
    for (const SCase& c : {SCase{0, 5}, SCase{1, 6}}) {
        SCOPED_TRACE(c.nSide);
        CBtlSceneManager::SInitParam param = Record(0, 0, {0, 10});
        CreateScene(param, 1);
        m_Scene.SetOnlineType(1);
        m_Scene.SetSideMasks(1, 1);
        EXPECT_TRUE(m_Scene.bEnableToGiveUp(c.nSide));
        m_Scene.GiveUp(c.nSide);
        EXPECT_EQ(m_Scene.nGetWinner(1 - c.nSide), 1);
        EXPECT_EQ(m_Scene.nGetEndReason(), c.nReason);
        EXPECT_FALSE(m_Scene.bEnableToGiveUp(0));
        EXPECT_FALSE(m_Scene.bEnableToGiveUp(1));
        EXPECT_FALSE(m_Scene.bEnableToGiveUp(2));
        m_Scene.Destroy();
        m_Scene.Initialize();
    }
    // Offline nobody gives up.
    CBtlSceneManager::SInitParam param = Record(0, 0, {0, 10});
    CreateScene(param, 1);
    m_Scene.GiveUp(0);
    EXPECT_EQ(m_Scene.nGetWinner(1), 0);
}

}  // namespace btl_scene_retreat_test
