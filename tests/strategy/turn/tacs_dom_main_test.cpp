// The player's command loop: each request the screen posts tears the screen down and makes the next
// one (another city, the other view, a secret plan's opening effect, a tutorial battle, the end of
// the turn); a screen that cannot be made ends the loop and is never used.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstddef>
#include <string>
#include <vector>

#include "strategy/turn/tacs_dom_main.h"
#include "strategy/screen/picker_parts.h"
#include "turn_tacs_fixture.h"
#include "ui/widgets/mouse_cursor_manager.h"

namespace tacs_dom_main_test {

using namespace turn_tacs_fixture;

class TacsDomMainTest : public CTurnTacsTest {
protected:
    void SetUp() override {
        CTurnTacsTest::SetUp();
        m_PickerParts.Start();
    }
    void TearDown() override {
        delete m_pScreen;
        m_pScreen = nullptr;
        m_PickerParts.Stop();
        CTurnTacsTest::TearDown();
    }
    static CTacMainBase::SRequest CityRequest(int32_t city) {
        CTacMainBase::SRequest request;
        request.eRequestCity = static_cast<ECity>(city);
        return request;
    }
    static CTacMainBase::SRequest EndTurnRequest() {
        CTacMainBase::SRequest request;
        request.bProceedTurn = 1;
        return request;
    }

    // The screens' calls of the loop, with the music around them; the city picker's look-ups of the
    // next and previous city are no steps of the loop.
    static std::vector<std::string> LoopTrace(const std::vector<std::string>& prefixes = {
                                                  "CTacMainBase::", "CForceMap::", "CTacDomainCity::", "sndmgrChangeBGM",
                                                  "LoadTacsParts", "UnloadTacsParts", "doBattleTutorial"}) {
        std::vector<std::string> trace = Trace(prefixes);
        std::erase_if(trace, [](const std::string& name) { return name.find("UserDistrictCityID") != std::string::npos; });
        return trace;
    }

    picker_parts::CPickerParts m_PickerParts;
};

// From the force map the player opens a city, goes back to the map of the same city, and ends the
// turn: the city view comes with its city's music, the way back keeps the music, and the end of the
// turn leaves a force map on the city shown before, not taking input.
TEST_F(TacsDomMainTest, ScreensFollowTheRequestsUntilTheTurnEnds) {
    m_pScreen = pMakeOpenForceMap(kPlayerSeat);
    tac_main_script::PushRequest(CityRequest(kPlayerCity));
    tac_main_script::PushRequest(CityRequest(kPlayerCity));
    tac_main_script::PushRequest(EndTurnRequest());
    doDomMain(m_pScreen, static_cast<ECity>(kPlayerSeat));

    const std::vector<std::string> wait = {"CTacMainBase::SetActive(1)", "CTacMainBase::Update",
                                           "CTacMainBase::SetActive(0)", "CTacMainBase::SetUIVisible(0)"};
    std::vector<std::string> expected = {"CTacMainBase::ReflectMode"};
    expected.insert(expected.end(), wait.begin(), wait.end());
    for (const char* step : {// another city: a city view with its music, settled for input
                             "CForceMap::Close", "CForceMap::Destroy", "CForceMap::~CForceMap",
                             "CTacDomainCity::Create(2,6,1)", "CTacDomainCity::Open", "sndmgrChangeBGM(2)",
                             "CTacMainBase::SetActive(0)", "CTacMainBase::SetUIVisible(10000)",
                             "CTacMainBase::UpdateMarkerPos", "CTacMainBase::ReflectMode",
                             "CTacMainBase::SetActive(0)", "CTacMainBase::UpdateUI"}) {
        expected.emplace_back(step);
    }
    expected.insert(expected.end(), wait.begin(), wait.end());
    for (const char* step : {// the same city again: back to the force map, no music change
                             "CTacDomainCity::Close", "CTacDomainCity::Destroy", "CTacDomainCity::~CTacDomainCity",
                             "CForceMap::Create(1,6,1)", "CForceMap::Open", "CTacMainBase::SetUIVisible(10000)",
                             "CTacMainBase::SetActive(0)", "CTacMainBase::SetUIVisible(10000)",
                             "CTacMainBase::UpdateMarkerPos", "CTacMainBase::ReflectMode", "CTacMainBase::SetActive(0)",
                             "CTacMainBase::UpdateUI"}) {
        expected.emplace_back(step);
    }
    expected.insert(expected.end(), wait.begin(), wait.end());
    for (const char* step : {// the end of the turn: a force map on the city shown before
                             "CForceMap::Close", "CForceMap::Destroy", "CForceMap::~CForceMap",
                             "CForceMap::Create(1,6,0)", "CTacMainBase::EnableCityButtons(0)",
                             "CTacMainBase::SetActive(0)", "CTacMainBase::SetUIVisible(10000)", "CForceMap::Open"}) {
        expected.emplace_back(step);
    }
    EXPECT_EQ(LoopTrace(), expected);
    // The city view of the player's own district brought its first-time explanation, once.
    const std::vector<int32_t> shown = ShownMessages();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), 11532), 1);

    ASSERT_NE(m_pScreen, nullptr);
    EXPECT_EQ(m_pScreen->nGetScreenKind(), CTacMainBase::kScreenKindForceMap);
    EXPECT_EQ(m_pScreen->isUserTurn(), 0);
    EXPECT_EQ(nGetCurrentCity(), kPlayerCity);
    EXPECT_FALSE(pGetMouseCursorManager()->isShown());
    EXPECT_EQ(pGetMouseCursorManager()->isCmdLoop(), 0);
}

// The end of the turn from a city view leaves the force map on the city shown before the view.
TEST_F(TacsDomMainTest, EndTurnFromACityViewLeavesTheMapOfThePreviousCity) {
    m_pScreen = pMakeOpenForceMap(kPlayerSeat);
    tac_main_script::PushRequest(CityRequest(kPlayerCity));
    tac_main_script::PushRequest(EndTurnRequest());
    doDomMain(m_pScreen, static_cast<ECity>(kPlayerSeat));
    ASSERT_NE(m_pScreen, nullptr);
    EXPECT_EQ(m_pScreen->nGetScreenKind(), CTacMainBase::kScreenKindForceMap);
    EXPECT_EQ(m_pScreen->eGetCity(), kPlayerCity);
    const std::vector<std::string> trace = ScreenTrace();
    EXPECT_NE(std::find(trace.begin(), trace.end(), "CForceMap::Create(1,6,0)"), trace.end());
}

// A tutorial battle runs without the strategy screens' resources and comes back to a screen of the
// kind that asked for it; when the player quit the game from it the game is over and no screen is
// made.
TEST_F(TacsDomMainTest, TutorialBattleReloadsThePartsOrEndsTheGame) {
    for (bool quit : {false, true}) {
        SCOPED_TRACE(quit ? "quit" : "back");
        ResetTurnState();
        delete m_pScreen;
        m_pScreen = pMakeOpenForceMap(kPlayerSeat);
        LoadTacsParts();
        tac_main_script::PushRequest(CityRequest(kPlayerCity));
        CTacMainBase::SRequest tutorial = CityRequest(kPlayerCity);
        tutorial.bSystemRequest = 1;
        tutorial.nSystemRequest = 2;
        tac_main_script::PushRequest(tutorial);
        tac_main_script::PushRequest(EndTurnRequest());
        btl_entry_script::PushTutorialQuit(quit);
        g_StandInJournal.Clear();
        doDomMain(m_pScreen, static_cast<ECity>(kPlayerSeat));

        std::vector<std::string> expected = {"CTacDomainCity::Close", "CTacDomainCity::Destroy",
                                             "CTacDomainCity::~CTacDomainCity", "UnloadTacsParts(1)",
                                             "CBtlRecord::Initialize", "doBattleTutorial(2)", "LoadTacsParts(1)"};
        if (!quit) {
            expected.insert(expected.end(), {"CTacDomainCity::Create(2,6,1)", "CTacDomainCity::Open"});
        }
        const std::vector<std::string> trace = LoopTrace({"CTacMainBase::", "CForceMap::", "CTacDomainCity::",
                                                          "LoadTacsParts", "UnloadTacsParts", "doBattleTutorial",
                                                          "CBtlRecord::Initialize"});
        const auto unload = std::find(trace.begin(), trace.end(), "UnloadTacsParts(1)");
        ASSERT_GE(unload - trace.begin(), 3);
        ASSERT_GE(trace.end() - (unload - 3), static_cast<std::ptrdiff_t>(expected.size()));
        EXPECT_EQ(std::vector<std::string>(unload - 3, unload - 3 + static_cast<std::ptrdiff_t>(expected.size())),
                  expected);
        EXPECT_EQ(pGetGame()->nGetGameEndState(), quit ? CGame::kGameEndOver : CGame::kGameEndNone);
        EXPECT_EQ(m_pScreen == nullptr, quit);
        EXPECT_EQ(g_StandInJournal.uiCountOf("CTacMainBase::Update"), quit ? 2u : 3u);
        EXPECT_TRUE(isTacsPartsLoaded());
        UnloadTacsParts();
    }
}

// A secret plan's opening effect plays on a force map and ends on the kind of screen that asked.
TEST_F(TacsDomMainTest, SecretPlanEffectEndsOnTheScreenThatAskedForIt) {
    m_pScreen = pMakeOpenForceMap(kPlayerSeat);
    tac_main_script::PushRequest(CityRequest(kPlayerCity));
    CTacMainBase::SRequest plan = CityRequest(kPlayerCity);
    plan.anHisakuRequest[CTacMainBase::HISAKU_REQUEST_PLAN] = 2;
    plan.anHisakuRequest[CTacMainBase::HISAKU_REQUEST_FORCE] = kCompForce;
    tac_main_script::PushRequest(plan);
    tac_main_script::PushRequest(EndTurnRequest());
    doDomMain(m_pScreen, static_cast<ECity>(kPlayerSeat));

    const std::vector<std::string> trace = LoopTrace();
    const auto effect = std::find(trace.begin(), trace.end(), "CForceMap::Create(1,6,1)");
    ASSERT_NE(effect, trace.end());
    EXPECT_EQ(*(effect - 1), "CTacDomainCity::~CTacDomainCity");
    const auto back = std::find(effect, trace.end(), "CTacDomainCity::Create(2,6,1)");
    EXPECT_NE(back, trace.end());
    // After the effect the search explanation of the first time.
    EXPECT_GE(nShownAt(11554), 0);
}

// A screen that cannot be made ends the loop with no screen; nothing is asked of it afterwards.
TEST_F(TacsDomMainTest, FailedScreenEndsTheLoop) {
    m_pScreen = pMakeOpenForceMap(kPlayerSeat);
    tac_main_script::PushRequest(CityRequest(kPlayerCity));
    g_StandInJournal.FailNext("CTacDomainCity::Create");
    doDomMain(m_pScreen, static_cast<ECity>(kPlayerSeat));
    EXPECT_EQ(m_pScreen, nullptr);
    const std::vector<std::string> trace = ScreenTrace();
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace.back(), "CTacDomainCity::~CTacDomainCity");
    EXPECT_EQ(g_StandInJournal.uiCountOf("CTacMainBase::Update"), 1u);
    EXPECT_EQ(pGetMouseCursorManager()->isCmdLoop(), 0);
}

// Without a city or a screen the loop does nothing.
TEST_F(TacsDomMainTest, NothingWithoutACityOrAScreen) {
    doDomMain(m_pScreen, static_cast<ECity>(kPlayerSeat));
    m_pScreen = pMakeOpenForceMap(kPlayerSeat);
    doDomMain(m_pScreen, static_cast<ECity>(-1));
    EXPECT_EQ(g_StandInJournal.uiGetCount(), 0u);
}

// A screen torn down while it is open (in the managers) keeps none of the views it gave back in its
// child list: a view unlinked afterwards would otherwise write into a freed neighbour.
TEST_F(TacsDomMainTest, AnOpenScreenTornDownKeepsNoFreedViewAmongItsChildren) {
    m_pScreen = pMakeOpenForceMap(kPlayerSeat);
    int32_t children = 0;
    for (const CView* child = m_pScreen->pcGetFirstChild(); child != nullptr; child = child->pcGetNextView()) {
        ++children;
    }
    ASSERT_GT(children, 0);
    m_pScreen->Destroy();
    EXPECT_EQ(m_pScreen->pcGetFirstChild(), nullptr);
}

}  // namespace tacs_dom_main_test
