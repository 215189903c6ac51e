// The battle tutorial: each step runs once under the tutorial conditions as an advice page (step 90
// without one), steps outside 0..90 refused; the triggers play their sequences once in their tutorial
// type; nothing without the page flag or online against a player; the opening of types 0 and 2; the
// adviser and the player's officer; the battle-end steps; the page sequences before the battle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/scene/btl_record.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/scene/btl_tutorial.h"
#include "gamedata/realm/force.h"
#include "shell/game_system.h"
#include "text/mes_transcript.h"

#include "battle/battle_fixture.h"

namespace btl_scene_tutorial_test {

using battle_test::CBattleTest;
using V = std::vector<std::string>;

class BtlTutorialTest : public CBattleTest {
protected:
    void SetUp() override
    {
        CBattleTest::SetUp();
        m_Param = Record(1000, 1000, {0, 10});
        CreateScene(m_Param, 0, 0);
        m_Cutins.Initialize();
        m_Scene.SetTutorial(1, 1, 0);
        m_Scene.SetTutorialType(0);
        m_Scene.SetTutorialObserver([](void* context, int32_t step) { static_cast<std::vector<int32_t>*>(context)->push_back(step); },
                                    &m_Steps);
    }
    void TearDown() override
    {
        m_Scene.SetTutorialObserver(nullptr, nullptr);
        CBattleTest::TearDown();
    }

    // The cut-ins queued, played out: "kind:p1,p2,p3".
    V Played()
    {
        V out;
        m_Cutins.SetStartObserver(
            [](void* context, const SBtlDirectionData& data, bool /*enabled*/) {
                const int32_t* p = data.anParam;
                static_cast<V*>(context)->push_back(std::to_string(data.eKind) + ":" + std::to_string(p[0]) + "," +
                                                    std::to_string(p[1]) + "," + std::to_string(p[2]));
            },
            &out);
        for (m_Cutins.Update(0); m_Cutins.isActive() || m_Cutins.nGetQueuedCount() > 0; m_Cutins.Update(1'000)) {
        }
        m_Cutins.SetStartObserver(nullptr, nullptr);
        return out;
    }
    std::vector<int32_t> TakeSteps()
    {
        std::vector<int32_t> steps = m_Steps;
        m_Steps.clear();
        return steps;
    }

    CBtlSceneManager::SInitParam m_Param;
    std::vector<int32_t> m_Steps;
};

// A step runs once: its advice page queued with its message and still; a second call, a step outside
// 0..90, the duel's step 90 after its first call: -1 and nothing queued. Steps 63 and 64 live in the
// two words of the step set apart.
TEST_F(BtlTutorialTest, AStepRunsOnceAsAnAdvicePage)
{
    EXPECT_EQ(m_Scene.TriggerTutorial(17, 31), 6941);
    EXPECT_EQ(Played(), V{"17:6941,0,31"});
    EXPECT_TRUE(m_Scene.isTutorialFlag(17));
    EXPECT_EQ(m_Scene.TriggerTutorial(17, 31), -1);
    EXPECT_EQ(Played(), V{});
    for (int32_t step : {-1, 91, 127, 128, 1000}) {
        SCOPED_TRACE(step);
        EXPECT_EQ(m_Scene.TriggerTutorial(step), -1);
        EXPECT_FALSE(m_Scene.isTutorialFlag(step));
    }
    EXPECT_EQ(m_Scene.TriggerTutorial(90), 6915);
    EXPECT_EQ(m_Scene.TriggerTutorial(90), -1);
    EXPECT_EQ(Played(), V{}) << "the duel shows step 90 itself";
    EXPECT_EQ(m_Scene.TriggerTutorial(64), 7089);
    EXPECT_FALSE(m_Scene.isTutorialFlag(63));
    EXPECT_EQ(m_Scene.TriggerTutorial(63), 7074);
    EXPECT_EQ(Played(), (V{"17:7089,0,-1", "17:7074,0,-1"}));
    EXPECT_EQ(TakeSteps(), (std::vector<int32_t>{17, 90, 64, 63}));
    // The step table's irregular entries.
    const int32_t kMessages[][2] = {{4, 6838}, {15, 6940}, {16, 6939}, {20, 6946}, {22, 6945}, {89, 7114}};
    for (const auto& [step, message] : kMessages) {
        EXPECT_EQ(CBtlSceneManager::nGetTutorialMessage(step), message) << step;
    }
}

// Outside the tutorial conditions nothing runs: no tutorial battle, no page flag, online against a
// player.
TEST_F(BtlTutorialTest, NothingRunsOutsideTheTutorialConditions)
{
    struct SCase {
        const char* pszName;
        int32_t nTutorial;
        int32_t nPage;
        int32_t nOnline;
    };
    for (const SCase& c : {SCase{"not a tutorial battle", 0, 1, 0}, SCase{"no page flag", 1, 0, 0},
                           SCase{"online against a player", 1, 1, 1}}) {
        SCOPED_TRACE(c.pszName);
        m_Scene.SetTutorial(c.nTutorial, c.nPage, 0);
        m_Scene.SetOnlineType(c.nOnline);
        m_Scene.SetTutorialType(1);
        EXPECT_EQ(m_Scene.TriggerTutorial(45), -1);
        m_Scene.TriggerTutorialGrouping();
        m_Scene.TriggerTutorialTactics();
        m_Scene.TriggerTutorialGateDestruction(CNPOINT(1000, 1000));
        m_Scene.TriggerTutorialBattleEnd();
        EXPECT_EQ(Played(), V{});
        EXPECT_EQ(TakeSteps(), std::vector<int32_t>{});
    }
    m_Scene.SetOnlineType(0);
}

// After a whole side's retreat the battle's end adds no tutorial steps.
TEST_F(BtlTutorialTest, TheEndSaysNothingAfterAnAllUnitsRetreat)
{
    m_Scene.SetTutorial(1, 1, 0);
    m_Scene.SetTutorialType(0);
    CBtlRecord::SetAllRetreat();
    m_Scene.TriggerTutorialBattleEnd();
    EXPECT_EQ(Played(), V{});
    EXPECT_EQ(TakeSteps(), std::vector<int32_t>{});
    CBtlRecord::Initialize();
    EXPECT_FALSE(CBtlRecord::IsAllRetreat());
}

// Each trigger plays its sequence once, in its tutorial type only.
TEST_F(BtlTutorialTest, EachTriggerPlaysItsStepsOnce)
{
    struct SCase {
        const char* pszName;
        int32_t nType;
        void (*pfnTrigger)(CBtlSceneManager&);
        std::vector<int32_t> steps;
    };
    const SCase cases[] = {
        {"grouping", 1, [](CBtlSceneManager& s) { s.TriggerTutorialGrouping(); }, {41, 42, 43, 44}},
        {"tactics", 1, [](CBtlSceneManager& s) { s.TriggerTutorialTactics(); }, {45, 46, 47, 48, 49, 50}},
        {"tactics outside type 1", 0, [](CBtlSceneManager& s) { s.TriggerTutorialTactics(); }, {}},
        {"gate", 1, [](CBtlSceneManager& s) { s.TriggerTutorialGateDestruction(CNPOINT(51'200, 51'200)); }, {59, 60}},
        {"ambush", 1, [](CBtlSceneManager& s) { s.TriggerTutorialAmbush(0); }, {61}},
        {"latent", 2, [](CBtlSceneManager& s) { s.TriggerTutorialSenzai(0); }, {71, 72, 73, 74, 75}},
        {"latent outside type 2", 1, [](CBtlSceneManager& s) { s.TriggerTutorialSenzai(0); }, {}},
        {"delegation, scheme 1", 0, [](CBtlSceneManager& s) { s.TriggerTutorialInin(); }, {36, 39}},
        {"end of type 0", 0, [](CBtlSceneManager& s) { s.TriggerTutorialBattleEnd(); }, {35, 36, 39, 40}},
        {"end of type 1", 1, [](CBtlSceneManager& s) { s.TriggerTutorialBattleEnd(); }, {62, 63}},
        {"end of type 2", 2, [](CBtlSceneManager& s) { s.TriggerTutorialBattleEnd(); }, {78, 79}},
    };
    pGetGame()->SetBtlOpeMode(static_cast<EBtlOpeMode>(1));
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        m_Scene.Destroy();
        m_Scene.Initialize();
        CreateScene(m_Param, 0, 0);
        CBtlRecord::Initialize();
        m_Cutins.Initialize();
        m_Scene.SetTutorial(1, 1, 0);
        m_Scene.SetTutorialType(c.nType);
        c.pfnTrigger(m_Scene);
        const V played = Played();
        EXPECT_EQ(TakeSteps(), c.steps);
        EXPECT_EQ(std::count_if(played.begin(), played.end(), [](const std::string& p) { return p.rfind("17:", 0) == 0; }),
                  static_cast<std::ptrdiff_t>(c.steps.size()));
        c.pfnTrigger(m_Scene);
        EXPECT_EQ(Played(), V{}) << "a second time";
        EXPECT_EQ(TakeSteps(), std::vector<int32_t>{});
    }
}

// The opening of type 0 (offline: steps 0 and 3; the scheme's pair) and of type 2; type 1 starts with
// the grouping; the step set is cleared first.
TEST_F(BtlTutorialTest, TheOpeningOfEachType)
{
    struct SCase {
        int32_t nType;
        int32_t nScheme;
        std::vector<int32_t> steps;
    };
    const SCase cases[] = {
        {0, 0, {0, 2, 3, 5, 6, 9, 10}},
        {0, 2, {0, 2, 3, 5, 6, 7, 8}},
        {0, 3, {0, 2, 3, 5, 6}},
        {1, 0, {41, 42, 43, 44}},
        {2, 0, {64, 65, 66, 67}},
        {5, 0, {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nType * 10 + c.nScheme);
        pGetGame()->SetBtlOpeMode(static_cast<EBtlOpeMode>(c.nScheme));
        m_Scene.SetTutorialType(c.nType);
        m_Scene.TriggerTutorial(41);
        TakeSteps();
        m_Scene.InitializeTutorial();
        Played();
        EXPECT_EQ(TakeSteps(), c.steps);
    }
    pGetGame()->SetBtlOpeMode(static_cast<EBtlOpeMode>(0));
}

// The adviser: officer 194 online; else officer 1350, with the campaign's officer as the player's
// officer in a tutorial of a non-zero kind; else the best-scoring officer of the player ruler's
// district.
TEST_F(BtlTutorialTest, TheAdviserAndThePlayersOfficer)
{
    Person(194);
    Person(1350);
    Person(1297);
    m_Scene.SetOnlineType(4);
    m_Scene.DecideTutorialPerson(0);
    EXPECT_EQ(m_Scene.pcGetTutorialAdviser(), pcPerson(194));
    m_Scene.SetOnlineType(0);
    m_Scene.SetTutorial(1, 1, 1);
    m_Scene.DecideTutorialPerson(0);
    EXPECT_EQ(m_Scene.pcGetTutorialAdviser(), pcPerson(1350));
    EXPECT_EQ(m_Scene.pcGetTutorialPlayer(), pcPerson(1297));
    m_Scene.SetTutorial(1, 1, 0);
    m_Scene.DecideTutorialPerson(0);
    EXPECT_EQ(m_Scene.pcGetTutorialAdviser(), pcPerson(1350)) << "no player force";
    EXPECT_EQ(m_Scene.pcGetTutorialPlayer(), nullptr);
}

}  // namespace btl_scene_tutorial_test

namespace btl_scene_tutorial_test {

// The page sequences before the battle: the council's pages of each type (the camera-slide option
// choosing the last wording; online, 6922 with the speaker alone), the deployment pages of type 2,
// nothing offline without a player's officer, the foreign-tribe page but under game rule 1.
TEST_F(BtlTutorialTest, ThePageSequencesOfTheCouncilAndTheDeployment)
{
    Person(194);
    Person(1350);
    Person(1297);
    const auto pages = [] {
        std::vector<int32_t> out;
        for (uint32_t i = 0; i < mes_transcript::uiGetCount(); ++i) {
            out.push_back(mes_transcript::pGetEntry(i)->message.nMessage);
        }
        mes_transcript::Clear();
        return out;
    };
    struct SCase {
        int32_t nType;
        int32_t nSlide;
        int32_t nOnline;
        std::vector<int32_t> council;
        std::vector<int32_t> deployment;
    };
    const SCase cases[] = {
        {0, 0, 0, {6921, 6923, 6924}, {}},
        {0, 0, 1, {6922, 6923, 6924}, {}},
        {1, 0, 0, {7042, 7043, 7044, 7045, 7046, 7047, 7048, 7049, 7050}, {}},
        {1, 1, 0, {7042, 7043, 7044, 7045, 7046, 7047, 7048, 7049, 7051}, {}},
        {2, 0, 0, {7075, 7076, 7077, 7078, 7079, 7080}, {7082, 7084, 7085, 7087}},
        {2, 1, 0, {7075, 7076, 7077, 7078, 7079, 7081}, {7083, 7084, 7086, 7088}},
        {3, 0, 0, {}, {}},
    };
    // A tutorial of kind 1: the player's officer is the campaign's.
    m_Scene.SetTutorial(1, 1, 1);
    m_Scene.DecideTutorialPerson(0);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nType * 100 + c.nSlide * 10 + c.nOnline);
        m_Scene.SetTutorialType(c.nType);
        m_Scene.SetCameraSlide(c.nSlide);
        mes_transcript::Clear();
        CBtlTutorial tutorial;
        tutorial.Create(c.nOnline);
        tutorial.DoTutorial();
        EXPECT_EQ(pages(), c.council);
        tutorial.DoTutorialUnitRelocate();
        EXPECT_EQ(pages(), c.deployment);
    }
    // Offline without a player's officer: no pages.
    m_Scene.SetTutorial(1, 1, 0);
    m_Scene.DecideTutorialPerson(0);
    m_Scene.SetTutorialType(0);
    CBtlTutorial tutorial;
    tutorial.Create(0);
    tutorial.DoTutorial();
    tutorial.DoTutorialForeignerBattle();
    EXPECT_EQ(pages(), std::vector<int32_t>{});
}

}  // namespace btl_scene_tutorial_test
