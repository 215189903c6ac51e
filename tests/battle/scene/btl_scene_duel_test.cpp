// A duel from the battle by the duel rules over the duel screen: who plays it (the player for his own
// army when he does not delegate duels, the computer otherwise, after the player answers yes to its
// question, and always in a map war, where there is no screen; the screen's opening speeches show it), the battle's sounds and music making way and coming back (none of it in a map
// war), the duel-done flag, the duel's banner for an outcome, the short presentation of a simple duel,
// an online duel broken off (the rules' code 0 or 1) that hands the battle to the computer, and a
// missing unit.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/field/unit_formation.h"
#include "battle/presentation/btl_single_combat.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/ui/btl_battle_menus.h"
#include "gamedata/stand_in_journal.h"
#include "platform/kernel/os_time.h"
#include "shell/frame_pump.h"
#include "shell/game_system.h"
#include "text/person_mes.h"
#include "text/yes_no_narration.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/framework/view.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/mouse_cursor_manager.h"

#include "battle/battle_fixture.h"
#include "battle/parts_support.h"

namespace btl_scene_duel_test {

class BtlDuelTest : public battle_test::CBattleTest {
protected:
    void TearDown() override {
        pGetGame()->SetBattleEffect(m_eEffect);
        CBattleTest::TearDown();
    }
    // The battle of armies 0 and 10, one unit each (slots 0 and 16), shown or a map war, the player
    // leading army 0.
    void Start(int32_t mapWar) {
        CBtlSceneManager::SInitParam param = Record(1000, 1000, {0, 10});
        CreateScene(param, mapWar, 0);
        m_Scene.SetBgmStateid(3);
    }
    bool bDuel(int32_t* onlineType = nullptr, std::function<void()> everyFrame = {}) {
        CUnitFormation* pair[2] = {m_Units.pcGetUnit(0), m_Units.pcGetUnit(16)};
        g_StandInJournal.Clear();
        ClearPersonMesJournal();
        yes_no_script::Clear();
        // The screen and the short presentation run on the system clock: a stepped one, 16 ms a frame.
        plat::SteppedClockStart(0);
        m_EveryFrame = std::move(everyFrame);
        SetRenderSceneHook(
            [](void* context) {
                plat::SteppedClockAdvance(OSMillisecondsToTicks(16));
                if (const auto& hook = static_cast<BtlDuelTest*>(context)->m_EveryFrame) {
                    hook();
                }
            },
            this);
        const bool done = m_Scene.bDoSingleCombat(pair, &m_Result);
        plat::SteppedClockStop();
        SetRenderSceneHook([](void* context) { static_cast<battle_test::STestClock*>(context)->AdvanceFrame(); }, &m_Clock);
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
            if (name == "CBtlSingleCombatUI::Create" || name == "CBtlSingleCombatUI::ShowDirectionSimpleSingleCombat") {
                out.push_back(name + " " + std::to_string(call->anArg[0]) + "," + std::to_string(call->anArg[1]));
            } else if (name == "sndmgrSetBgmStateId" || name == "CBtlSingleCombatUI::EndSingleCombat" ||
                       name == "CComboCombatManager::SetSingleCombatDirection") {
                out.push_back(name + " " + std::to_string(call->anArg[0]));
            }
        }
        return out;
    }
    std::function<void()> m_EveryFrame;
    CSingleCombatResult m_Result{{-1, -1, 2'147'483'647, 0}};
    const EBattleEffect m_eEffect = pGetGame()->eGetBattleEffect();
};

TEST_F(BtlDuelTest, WhoPlaysTheDuelAndWhatMakesWay) {
    struct SCase {
        const char* pszName;
        int32_t nMapWar;
        int32_t nDelegates;  // the player's army's duel delegation flag (0: the computer plays)
        int32_t nSimple;     // the short-duel setting
        std::vector<std::string> calls;  // the banner's word is the result's winner, added below
        uint32_t uiSpeeches;             // the screen's opening speeches
        uint32_t uiQuestions;            // whether the computer is to play the player's cards
    };
    const std::vector<SCase> cases = {
        {"the player plays", 0, 1, 0, {"sndmgrSetBgmStateId 8", "sndmgrSetBgmStateId 3"}, 2, 0},
        {"delegated", 0, 0, 0, {"sndmgrSetBgmStateId 8", "sndmgrSetBgmStateId 3"}, 2, 1},
        {"a simple duel: no screen, the short presentation", 0, 1, 1,
         {"sndmgrSetBgmStateId 8", "sndmgrSetBgmStateId 3"}, 0, 0},
        {"a map war: no screen, no music", 1, 1, 0, {}, 0, 0},
    };
    for (const SCase& c : cases) {
        pGetGame()->SetBattleEffect(c.nSimple != 0 ? BATTLE_EFFECT_TINY_IKKIUCHI : static_cast<EBattleEffect>(0));
        Start(c.nMapWar);
        m_Scene.SetIninFlag(0, 3, c.nDelegates);
        ASSERT_TRUE(bDuel()) << c.pszName;
        std::vector<std::string> calls = Calls();
        std::vector<std::string> expected = c.calls;
        // The rules' end lives: the two lives always add up to 200.
        for (std::string& call : calls) {
            if (call.rfind("CBtlSingleCombatUI::EndSingleCombat", 0) == 0) {
                call = "CBtlSingleCombatUI::EndSingleCombat";
            }
        }
        if (m_Result.anWord[0] != -1) {
            expected.push_back("CComboCombatManager::SetSingleCombatDirection " + std::to_string(m_Result.anWord[0]));
            EXPECT_TRUE((m_Result.anWord[0] == 0 && m_Result.anWord[1] == 16) ||
                        (m_Result.anWord[0] == 16 && m_Result.anWord[1] == 0))
                << c.pszName;
            EXPECT_GT(m_Result.anWord[2], 0) << c.pszName;
            EXPECT_LE(m_Result.anWord[2], 200) << c.pszName;
        } else {
            EXPECT_EQ(m_Result.anWord[2], 0) << c.pszName;
            if (c.nMapWar == 0) {
                expected.push_back("CComboCombatManager::SetSingleCombatDirection -1");
            }
        }
        EXPECT_EQ(calls, expected) << c.pszName;
        uint32_t speeches = 0;
        for (uint32_t i = 0; i < uiGetPersonMesCount(); ++i) {
            const int32_t message = pGetPersonMesCall(i)->message.nMessage;
            speeches += message == 5958 || message == 5959 ? 1 : 0;
        }
        EXPECT_EQ(speeches, c.uiSpeeches) << c.pszName;
        EXPECT_EQ(yes_no_script::uiGetQuestionCount(), c.uiQuestions) << c.pszName;
        EXPECT_EQ(m_Scene.isDoneSingleCombat(), 1) << c.pszName;
        EXPECT_EQ(m_Scene.isRunningSingleCombat(), 0) << c.pszName;
        m_Scene.Destroy();
        m_Scene.Initialize();
    }
}

// An online duel against a player whose choice cannot be sent: the rules break off with code 1 (not
// the old "below 5" reading of a finished duel), the computer takes the other side while the server
// is reached, and neither the clock nor the banner is touched; the stick works as before.
TEST_F(BtlDuelTest, ADuelBrokenOffHandsTheBattleToTheComputer) {
    Start(0);
    m_Scene.SetOnlineType(1);
    const uint8_t stick = CView::bNoStickEmulate;
    CView::bNoStickEmulate = 1;
    int32_t onlineType = 0;
    ASSERT_TRUE(bDuel(&onlineType));
    EXPECT_EQ(onlineType, 3);
    EXPECT_EQ(m_Scene.isDoneSingleCombat(), 1);
    EXPECT_EQ(CView::bNoStickEmulate, 1);
    CView::bNoStickEmulate = stick;
    for (const std::string& call : Calls()) {
        EXPECT_EQ(call.find("SetSingleCombatDirection"), std::string::npos);
        EXPECT_EQ(call.find("EndSingleCombat"), std::string::npos);
    }
}

// The duel closes an open delegation dialog and takes the pointer away while it plays; the pointer
// comes back where it was. The short presentation of a simple duel also plays without the focus,
// which goes back to the battle afterwards, and the pointer stays hidden, its place kept for the
// battle's next input check.
TEST_F(BtlDuelTest, ThePointerAndTheFocusMakeWayAndComeBack) {
    CMouseCursorManager* cursor = pGetMouseCursorManager();
    const CNPOINT at(412, 296);
    for (const int32_t simple : {0, 1}) {
        pGetGame()->SetBattleEffect(simple != 0 ? BATTLE_EFFECT_TINY_IKKIUCHI : static_cast<EBattleEffect>(0));
        Start(0);
        // The short presentation plays its frames only with its pictures and a screen to show them on
        // (taken after the battle's UI, which then comes whole without pictures).
        battle_test::CPartsSupport parts;
        CQuorSpriteScreen screen;
        if (simple != 0) {
            ASSERT_TRUE(parts.bInit());
            for (const int32_t g : {308, 309, 310, 311, 312, 127, 69}) {
                ASSERT_TRUE(battle_test::CPartsSupport::bHold(g)) << g;
            }
            CQuorSpriteScreenManager::AddSpriteScreen(&screen);
        }
        ASSERT_TRUE(cursor->isShown()) << simple;
        cursor->SetCursorPos(at, 0);
        g_WindowSystem.SetFocusView(&m_Scene, 0);
        // (The dialog takes the focus: the simple duel starts from the battle's.)
        CBtlIninMenu& menu = CBtlIninMenu::rGetMenu();
        if (simple == 0) {
            menu.DoTrustDialog();
            ASSERT_EQ(menu.isOpen(), 1);
        }
        uint32_t frames = 0;
        uint32_t shown = 0;
        uint32_t focused = 0;
        ASSERT_TRUE(bDuel(nullptr, [&] {
            ++frames;
            shown += cursor->isShown() ? 1 : 0;
            focused += g_WindowSystem.pGetFocusView() != nullptr ? 1 : 0;
            EXPECT_EQ(menu.isOpen(), 0);
        })) << simple;
        EXPECT_GT(frames, 0u) << simple;
        EXPECT_EQ(shown, 0u) << simple;
        if (simple != 0) {
            EXPECT_EQ(focused, 0u) << "the short presentation plays without the focus";
            EXPECT_EQ(g_WindowSystem.pGetFocusView(), &m_Scene);
            EXPECT_FALSE(cursor->isShown());
            EXPECT_EQ(m_Scene.rGetInput().ptSavedCursor, at);
        } else {
            EXPECT_TRUE(cursor->isShown());
            EXPECT_EQ(cursor->ptGetCursorPos(), at);
        }
        if (simple != 0) {
            CQuorSpriteScreenManager::RemoveSpriteScreen(&screen);
            parts.Term();
        }
        m_Scene.Destroy();
        m_Scene.Initialize();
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
