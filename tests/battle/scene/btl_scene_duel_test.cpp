// A duel from the battle over the least duel screen: who plays it (the player for his own army when he
// does not delegate duels, the computer otherwise and always in a map war), the battle's sounds and
// music making way and coming back (none of it in a map war), the duel-done flag, the duel's banner
// for an outcome, a duel the network cut short that hands the battle to the computer, and a missing
// unit.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/field/unit_formation.h"
#include "battle/presentation/btl_single_combat.h"
#include "battle/scene/btl_scene_manager.h"
#include "gamedata/stand_in_journal.h"

#include "battle/battle_fixture.h"

namespace btl_scene_duel_test {

class BtlDuelTest : public battle_test::CBattleTest {
protected:
    void TearDown() override {
        CBtlSingleCombatUI::SetScriptedDuel(CBtlSingleCombatUI::kCodeFinished, CSingleCombatResult{{-1, -1, 0, 0}});
        CBattleTest::TearDown();
    }
    // The battle of armies 0 and 10, one unit each (slots 0 and 16), shown or a map war, the player
    // leading army 0.
    void Start(int32_t mapWar) {
        CBtlSceneManager::SInitParam param = Record(1000, 1000, {0, 10});
        CreateScene(param, mapWar, 0);
        m_Scene.SetBgmStateid(3);
    }
    bool bDuel(int32_t* onlineType = nullptr) {
        CUnitFormation* pair[2] = {m_Units.pcGetUnit(0), m_Units.pcGetUnit(16)};
        g_StandInJournal.Clear();
        const bool done = m_Scene.bDoSingleCombat(pair, &m_Result);
        if (onlineType != nullptr) {
            *onlineType = m_Scene.eGetOnlineType(0);
        }
        return done;
    }
    // The recorded calls of the duel with their first argument.
    static std::vector<std::string> Calls() {
        std::vector<std::string> out;
        for (uint32_t i = 0; const SStandInCall* call = g_StandInJournal.pGetCall(i); ++i) {
            const std::string name = call->pszName;
            if (name.rfind("CBtlSingleCombatUI::Create", 0) == 0) {
                out.push_back(name + " " + std::to_string(call->anArg[0]) + "," + std::to_string(call->anArg[1]) + "," +
                              std::to_string(call->anArg[2]) + "," + std::to_string(call->anArg[3]));
            } else if (name == "sndmgrSetBgmStateId" || name == "CBtlSingleCombatUI::DoBattle" ||
                       name == "CComboCombatManager::SetSingleCombatDirection") {
                out.push_back(name + " " + std::to_string(call->anArg[0]));
            }
        }
        return out;
    }
    CSingleCombatResult m_Result{{-1, -1, 2'147'483'647, 0}};
};

TEST_F(BtlDuelTest, WhoPlaysTheDuelAndWhatMakesWay) {
    struct SCase {
        const char* pszName;
        int32_t nMapWar;
        int32_t nDelegates;  // the player's army's duel delegation flag (0: the computer plays)
        CSingleCombatResult result;
        std::vector<std::string> calls;
    };
    const std::vector<SCase> cases = {
        {"the player plays, an outcome", 0, 1, {{0, 16, 250, 0}},
         {"sndmgrSetBgmStateId 8", "CBtlSingleCombatUI::Create 0,0,0,0", "CBtlSingleCombatUI::DoBattle 5",
          "sndmgrSetBgmStateId 3", "CComboCombatManager::SetSingleCombatDirection 0"}},
        {"delegated, no outcome", 0, 0, {{-1, -1, 0, 0}},
         {"sndmgrSetBgmStateId 8", "CBtlSingleCombatUI::Create 0,0,1,0", "CBtlSingleCombatUI::DoBattle 5",
          "sndmgrSetBgmStateId 3", "CComboCombatManager::SetSingleCombatDirection -1"}},
        {"a map war", 1, 1, {{16, 0, 300, 0}},
         {"CBtlSingleCombatUI::Create 0,0,1,1", "CBtlSingleCombatUI::DoBattle 5",
          "CComboCombatManager::SetSingleCombatDirection 16"}},
    };
    for (const SCase& c : cases) {
        Start(c.nMapWar);
        m_Scene.SetIninFlag(0, 3, c.nDelegates);
        CBtlSingleCombatUI::SetScriptedDuel(CBtlSingleCombatUI::kCodeFinished, c.result);
        ASSERT_TRUE(bDuel()) << c.pszName;
        EXPECT_EQ(Calls(), c.calls) << c.pszName;
        EXPECT_EQ(m_Result.anWord[0], c.result.anWord[0]) << c.pszName;
        EXPECT_EQ(m_Scene.isDoneSingleCombat(), 1) << c.pszName;
        EXPECT_EQ(m_Scene.isRunningSingleCombat(), 0) << c.pszName;
        m_Scene.Destroy();
        m_Scene.Initialize();
    }
}

// A duel cut short by the network (a code below 5) with the server still reached: the computer takes
// the other side, and neither the clock nor the banner is touched.
TEST_F(BtlDuelTest, ADuelCutShortHandsTheBattleToTheComputer) {
    Start(0);
    CBtlSingleCombatUI::SetScriptedDuel(3, CSingleCombatResult{{0, 16, 250, 0}});
    int32_t onlineType = 0;
    ASSERT_TRUE(bDuel(&onlineType));
    EXPECT_EQ(onlineType, 3);
    EXPECT_EQ(m_Scene.isDoneSingleCombat(), 1);
    for (const std::string& call : Calls()) {
        EXPECT_EQ(call.find("SetSingleCombatDirection"), std::string::npos);
    }
}

TEST_F(BtlDuelTest, AMissingUnitHasNoDuel) {
    Start(0);
    CUnitFormation* pair[2] = {m_Units.pcGetUnit(0), nullptr};
    EXPECT_FALSE(m_Scene.bDoSingleCombat(pair, &m_Result));
    EXPECT_EQ(m_Scene.isRunningSingleCombat(), 0);
    EXPECT_EQ(m_Scene.isDoneSingleCombat(), 0);
}

}  // namespace btl_scene_duel_test
