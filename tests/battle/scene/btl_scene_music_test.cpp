// The battle's music: the track and the map's own state by the player's side, the versus maps and the
// region of the city a stage belongs to (its first or second stage; none for a stage no city names);
// the plan states' tracks; and the state kept each frame: the plan states swap while one side's plan
// runs alone, stay while both run, give way to the map's state when none runs, wait while a plan
// cut-in plays, and reach the sound manager only when they change.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/presentation/btl_direction_manager.h"
#include "battle/scene/btl_scene_manager.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "gamedata/stand_in_journal.h"

#include "battle/battle_fixture.h"

namespace btl_scene_music_test {

constexpr EHisaku kNoPlan = static_cast<EHisaku>(-1);
constexpr EHisaku kPlan = static_cast<EHisaku>(12);

class BtlMusicTest : public battle_test::CBattleTest {
protected:
    void SetUp() override {
        CBattleTest::SetUp();
        AddRealm(1, 1, 1, 10);
        AddRealm(2, 2, 2, 20);
        Rebuild();
        SCitySaveData* city = g_GameData.cGetCityElement()->pGetRecord(2);
        city->Set<SCitySaveData::kStage>(7);
        city->Set<SCitySaveData::kStage2>(8);
        city->Set<SCitySaveData::kProvince>(3);
        m_Scene.SetHisakuEffected(0, kNoPlan);
        m_Scene.SetHisakuEffected(1, kNoPlan);
    }
    void TearDown() override {
        CBtlSceneManager::SetPlayerSide(2);
        CBattleTest::TearDown();
    }
    // The states handed to the sound manager since the journal was cleared.
    static std::vector<int32_t> States() {
        std::vector<int32_t> out;
        for (uint32_t i = 0; const SStandInCall* call = g_StandInJournal.pGetCall(i); ++i) {
            if (std::string(call->pszName) == "sndmgrSetBgmStateId") {
                out.push_back(call->anArg[0]);
            }
        }
        return out;
    }
};

TEST_F(BtlMusicTest, TheTrackAndTheMapsStateByMap) {
    struct SCase {
        const char* pszName;
        int32_t nPlayerSide;
        uint32_t uiStage;
        int32_t nStateBefore;
        int32_t nTrack;
        int32_t nDefault;
    };
    const std::vector<SCase> cases = {
        {"the player defends", 1, 7, -1, 20, 6},
        {"the player defends a versus map", 1, 49, -1, 20, 6},
        {"versus map 0", 0, 45, -1, 15, 1},
        {"versus map 2", 0, 47, -1, 19, 5},
        {"versus map 4", 0, 49, -1, 16, 0},
        {"the city's first stage, region 3", 0, 7, -1, 17, 3},
        {"the city's second stage", 0, 8, -1, 17, 3},
        {"a stage no city names keeps the state", 0, 30, 2, 14, 2},
        {"the player's plan state", 0, 7, 9, 38, 3},
        {"the enemy's plan state", 1, 45, 7, 39, 6},
    };
    for (const SCase& c : cases) {
        m_Scene.Initialize();
        m_Scene.SetHisakuEffected(0, kNoPlan);
        m_Scene.SetHisakuEffected(1, kNoPlan);
        CBtlSceneManager::SetPlayerSide(c.nPlayerSide);
        m_Scene.SetStageID(c.uiStage);
        if (c.nStateBefore >= 0) {
            m_Scene.SetBgmStateid(c.nStateBefore);
        }
        EXPECT_EQ(m_Scene.nGetBtlBgmId(), c.nTrack) << c.pszName;
        m_Scene.SetDefaultBgmStateid();
        EXPECT_EQ(m_Scene.nGetBgmStateid(), c.nDefault) << c.pszName;
    }
}

TEST_F(BtlMusicTest, ThePlanStatesWhilePlansRun) {
    CBtlSceneManager::SetPlayerSide(0);
    m_Scene.SetStageID(7);
    g_StandInJournal.Clear();
    m_Scene.UpdateBgmState();
    m_Scene.UpdateBgmState();
    EXPECT_EQ(States(), (std::vector<int32_t>{3})) << "the map's state, once";

    // The player's plan cut-in set state 9; both sides' plans run: the state stays.
    m_Scene.SetBgmStateid(9);
    m_Scene.SetHisakuEffected(0, kPlan);
    m_Scene.SetHisakuEffected(1, kPlan);
    m_Scene.UpdateBgmState();
    EXPECT_EQ(m_Scene.nGetBgmStateid(), 9);
    // The player's plan ends first: the enemy's alone runs.
    m_Scene.SetHisakuEffected(0, kNoPlan);
    m_Scene.UpdateBgmState();
    EXPECT_EQ(m_Scene.nGetBgmStateid(), 7);
    EXPECT_EQ(m_Scene.nGetBtlBgmId(), 39);
    // The player casts again while the enemy's ends, during the plan's cut-in: nothing changes until
    // the cut-in is over.
    m_Scene.SetHisakuEffected(0, kPlan);
    m_Scene.SetHisakuEffected(1, kNoPlan);
    CBtlDirectionManager cutins;
    ASSERT_TRUE(cutins.bCreate(m_Main.pGet()));
    // The enemy's plan cut-in sets the enemy's plan state itself as it starts.
    cutins.SetDirectionData(DIRECTION_HISAKU, 1, 12);
    cutins.Update(0);
    ASSERT_EQ(cutins.eGetActiveDirection(), DIRECTION_HISAKU);
    CBtlDirectionManager* saved = g_pBtlDirectionManager;
    g_pBtlDirectionManager = &cutins;
    m_Scene.UpdateBgmState();
    EXPECT_EQ(m_Scene.nGetBgmStateid(), 7) << "during the cut-in";
    g_pBtlDirectionManager = saved;
    m_Scene.UpdateBgmState();
    EXPECT_EQ(m_Scene.nGetBgmStateid(), 9) << "the player's alone";
    // Both end: the map's state returns.
    m_Scene.SetHisakuEffected(0, kNoPlan);
    m_Scene.UpdateBgmState();
    EXPECT_EQ(m_Scene.nGetBgmStateid(), 3);
    EXPECT_EQ(States(), (std::vector<int32_t>{3, 9, 7, 9, 3}));
}

}  // namespace btl_scene_music_test
