// The new-game chain run from the main menu over the sample content: the New game room pushed by the
// input script, then each step's dialog answered as it opens (a scenario decided, the sovereign
// selection cancelled back to the scenario selection, which reopens with the 200 ms fade, a force
// picked on the map, the settings cancelled back to the sovereign selection and decided, the
// confirmation refused back to the settings and accepted). With no registered officer the chain goes
// from the scenario straight to the sovereign and back. The menu closes with status 8, kind 0 and the
// chosen scenario and force. The transcript of the steps is compared with
// tests/startup/golden/new_game_chain.txt (QUOR_UPDATE_GOLDEN=1 rewrites it). A registered officer who
// can enter brings the officers' step: read from the made-officer file, straight after the scenario;
// made afterwards, back from the sovereign selection.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "newgame_screen_fixture.h"
#include "registered_realm.h"
#include "shell/cafe_error_manager.h"
#include "shell/save_load.h"
#include "shell/save_test_support.h"
#include "shell/work_allocator.h"
#include "startup/config/startup_configuration_dlg.h"
#include "startup/newgame/new_bushou.h"
#include "startup/newgame/new_bushou_manage.h"
#include "startup/newgame/new_game_confirm.h"
#include "startup/newgame/scenario_select.h"
#include "startup/newgame/sovereign_select.h"
#include "startup/startup_menu.h"
#include "strategy/screen/middle_map.h"
#include "params/param_force.h"
#include "support/edit_images.h"
#include "support/lists/list_script.h"
#include "support/text_golden.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/nar_button.h"

namespace new_game_chain_test {

class NewGameChainTest : public newgame_screen::NewGameScreenFixture {
protected:
    // The step a modal dialog stands for; "" for none of the chain's.
    static std::string StepOf(CView* view)
    {
        if (auto* scenario = dynamic_cast<CDavrOpeningScenarioSelectionDialog*>(view)) {
            return "scenario selection (fade " + std::to_string(scenario->uiGetFadeMs()) + " ms)";
        }
        if (dynamic_cast<CNewBushouManageDlg*>(view) != nullptr) {
            return "new officers";
        }
        if (dynamic_cast<CDavrOpeningMiddleMapSelectDialog*>(view) != nullptr) {
            return "sovereign selection";
        }
        if (dynamic_cast<CStartupConfigurationDlg*>(view) != nullptr) {
            return "settings";
        }
        if (dynamic_cast<CStartupConfirmationDialog*>(view) != nullptr) {
            return "confirmation";
        }
        return "";
    }
    // A push of button as its event reaches view and then the dialog.
    static void Push(CView* button, CView* view, CView* dialog)
    {
        SEventRecord record{};
        record.nType = SEventRecord::kTypePush;
        record.uiId = button->uiGetId();
        if (view != nullptr) {
            view->EventHandle(record);
        }
        dialog->EventHandle(record);
    }
    // The answer of the n-th step opened: decide (true) or go back (false).
    void Answer(CView* modal, bool decide)
    {
        auto* base = dynamic_cast<CStartupBaseDialog*>(modal);
        if (!decide) {
            Log("  cancelled");
            base->EnterCancelButton();
            return;
        }
        if (auto* scenario = dynamic_cast<CDavrOpeningScenarioSelectionDialog*>(modal)) {
            CStartupScenarioView* view = scenario->pcGetView();
            CQuorStrNarButton* second = view->pcGetRowButton(1);
            Log("  scenario " + std::to_string(view->pcGetHeader(view->nGetTop() + 1)->nGet<SScenarioHeader::kScenario>()) +
                " decided");
            Push(second, view, scenario);
            return;
        }
        if (auto* sovereign = dynamic_cast<CDavrOpeningMiddleMapSelectDialog*>(modal)) {
            // City 2's owner pushed on the map, then decided.
            CQuorNarButton* city = sovereign->pcGetMap()->pcGetButton(2);
            city->SetToggle(true);
            Push(city, nullptr, sovereign);
            Log("  city 2 pushed, decided");
            sovereign->EnterDecideButton();
            return;
        }
        Log("  decided");
        base->EnterDecideButton();
    }
    // The main menu of the walks, at the screen's size.
    void InitMenu(CDavrOpeningStartAnimeDialog& menu)
    {
        SQuorDialogParam param;
        param.pAllocator = &m_Heap;
        param.uiPriority = 15;
        param.uiDialogId = 4096;
        param.rgRequest = CREGION(0, 0, 1280, 720);
        menu.Initialize(param, STARTUP_STATUS_NONE, nullptr);
    }
    // The chain walked from the main menu with the first scenario selection decided and every later
    // step cancelled, each once its fade-in is over, back to the menu, which is then left: the steps in
    // the order they opened. Before each frame's look at the steps, onFrame sees those seen so far.
    std::vector<std::string> StepsDecidingOnlyTheFirst(CDavrOpeningStartAnimeDialog& menu,
                                                       const std::function<void(const std::vector<std::string>&)>& onFrame)
    {
        std::vector<std::string> steps;
        size_t next = 0;
        CView* shown = nullptr;
        int32_t frames = 0;
        m_EveryFrame = [&] {
            onFrame(steps);
            CView* modal = g_WindowSystem.pGetModalView();
            const std::string step = StepOf(modal);
            if (modal != shown) {
                shown = modal;
                frames = 0;
                if (!step.empty()) {
                    steps.push_back(step);
                }
                return;
            }
            if (step.empty() || ++frames != 10) {
                return;
            }
            Answer(modal, next++ == 0);
        };
        InitMenu(menu);
        m_nBudget = 700;
        Run("wait 10\npress RIGHT\npress A\nwait 500\npress B\nwait 60\n", [&] { return menu.DoModal(nullptr); });
        m_EveryFrame = nullptr;
        return steps;
    }
};

TEST_F(NewGameChainTest, EveryStepForwardAndBackToAnAcceptedNewGame)
{
#ifndef QUOR_STARTUP_GOLDEN_DIR
    GTEST_SKIP() << "this build has no golden folder";
#else
    LoadSampleRealm();
    ASSERT_EQ(STARTUP_UTIL::unGetEnterNewBushouCandidateNum(), 0u);
    // The answers of the steps in the order they open.
    const std::vector<bool> answers = {true, false, true, true, false, true, true, false, true, true};
    size_t next = 0;
    CView* shown = nullptr;
    int32_t frames = 0;
    m_EveryFrame = [&] {
        // The sounds so far into the transcript and the journal emptied, so that the whole walk's
        // sounds stay within the journal's capacity.
        ClearJournal();
        CView* modal = g_WindowSystem.pGetModalView();
        const std::string step = StepOf(modal);
        if (modal != shown) {
            shown = modal;
            frames = 0;
            if (!step.empty()) {
                Log(step);
            }
            return;
        }
        // Each step answered once its fade-in is over.
        if (step.empty() || ++frames != 10 || next >= answers.size()) {
            return;
        }
        Answer(modal, answers[next++]);
    };
    CDavrOpeningStartAnimeDialog menu;
    InitMenu(menu);
    // The New game room pushed once the menu has faded in; the steps answer themselves.
    m_nBudget = 1000;
    const int32_t result = Run("wait 10\npress RIGHT\npress A\nwait 990\n", [&] { return menu.DoModal(nullptr); });
    m_EveryFrame = nullptr;
    SScenarioSelectParam select;
    menu.GetSelectParam(&select);
    Log("menu closed: result " + std::to_string(result) + ", status " + std::to_string(menu.eGetResultStatus()) +
        ", kind " + std::to_string(menu.GetGameCreateKind()) + ", scenario " + std::to_string(select.nScenario) +
        ", force " + std::to_string(select.nForce));
    EXPECT_EQ(next, answers.size());
    EXPECT_EQ(menu.eGetResultStatus(), STARTUP_STATUS_SELECTED);
    EXPECT_EQ(menu.GetGameCreateKind(), GAMECREATE_KIND_NEW);
    EXPECT_EQ(select.nScenario, content_builder::kSampleScenario2);
    EXPECT_GE(select.nForce, 0);
    EXPECT_TRUE(text_golden::MatchesGolden(std::string(QUOR_STARTUP_GOLDEN_DIR) + "/new_game_chain.txt", m_strLog));
#endif
}

// With a registered officer who can enter (made once the scenario is loaded), cancelling the sovereign
// selection goes back to the officers' step, entered backwards, and leaving that step with nothing
// entered goes back to the scenario selection.
TEST_F(NewGameChainTest, ARegisteredOfficerBringsTheOfficersStepBackFromTheSovereign)
{
    LoadSampleRealm();
    CDavrOpeningStartAnimeDialog menu;
    const std::vector<std::string> steps = StepsDecidingOnlyTheFirst(menu, [](const std::vector<std::string>& seen) {
        // The officer made once the scenario is loaded, in the frames the loads after it present.
        if (StepOf(g_WindowSystem.pGetModalView()).empty() && !seen.empty() && seen.back().rfind("scenario", 0) == 0 &&
            g_GameData.pGetScenarioHeader()->nGet<SScenarioHeader::kScenario>() == content_builder::kSampleScenario2) {
            // Not entered yet (status 5): a candidate to enter.
            registered_realm::MakeRegistered(1030)->pGetRecord()->Set<SPersonSaveData::kMibun>(kMibunShibou);
        }
    });
    EXPECT_EQ(steps, (std::vector<std::string>{"scenario selection (fade 250 ms)", "sovereign selection", "new officers",
                                               "scenario selection (fade 250 ms)"}));
    EXPECT_EQ(menu.eGetResultStatus(), STARTUP_STATUS_QUIT);
}

// A registered officer who can enter, from the player's made-officer file, which the chain reads once
// the scenario is loaded: the officers' step follows the scenario selection; left with nothing
// entered, it goes back to the scenario selection.
TEST_F(NewGameChainTest, AMadeOfficerWhoCanEnterBringsTheOfficersStepAfterTheScenario)
{
    LoadSampleRealm();
    // Not entered yet (status 5): a candidate to enter, kept only in the file.
    registered_realm::MakeRegistered(1030)->pGetRecord()->Set<SPersonSaveData::kMibun>(kMibunShibou);
    ASSERT_GT(STARTUP_UTIL::unGetEnterNewBushouCandidateNum(), 0u);
    save_test_support::WriteHostBytes(m_Folders.Save() / "01" / "QuorUx" / "EditDataUx.vqx",
                                      edit_images::MadePersonFile());
    ASSERT_TRUE(g_GameData.LoadScenario(static_cast<EScenario>(content_builder::kSampleScenario2)));
    ASSERT_EQ(STARTUP_UTIL::unGetEnterNewBushouCandidateNum(), 0u);
    // The save service the made-officer file is read through.
    constexpr uint32_t kWorkHeapSize = 8u << 20;
    std::unique_ptr<uint8_t[]> work(new uint8_t[kWorkHeapSize]);
    ASSERT_TRUE(pGetWorkAllocator()->Init(work.get(), kWorkHeapSize, 4, 4, 16));
    CCafeErrorManager errors;
    ASSERT_EQ(errors.bSetupErrEula(), 1);
    CCafeErrorManager::SetInstance(&errors);
    CSaveLoad::CreateInstance(pGetWorkAllocator());
    ASSERT_NE(CSaveLoad::pGetInstance(), nullptr);
    CDavrOpeningStartAnimeDialog menu;
    const std::vector<std::string> steps = StepsDecidingOnlyTheFirst(menu, [](const std::vector<std::string>&) {});
    const CPerson* made = registered_realm::pcPerson(1030);
    const bool entered = made != nullptr && made->IsDataValid();
    CSaveLoad::DeleteInstance(pGetWorkAllocator());
    CCafeErrorManager::SetInstance(nullptr);
    errors.CleanupErrEula();
    pGetWorkAllocator()->Term();
    EXPECT_EQ(steps, (std::vector<std::string>{"scenario selection (fade 250 ms)", "new officers",
                                               "scenario selection (fade 250 ms)"}));
    EXPECT_TRUE(entered) << "the made officer was read from the file";
    EXPECT_EQ(menu.eGetResultStatus(), STARTUP_STATUS_QUIT);
}

// L2 on the sovereign map shows the forces as a list: it opens on the force catalogue's start-up tabs
// (standing, the three plan pages, the counter plans), not on the diplomacy command's set. The list
// cancelled, the chain goes back to the scenario selection.
TEST_F(NewGameChainTest, TheSovereignSelectionShownAsAListOpensOnTheStartUpTabs)
{
    LoadSampleRealm();
    list_ctrl_script::Clear();
    list_ctrl_script::PushChoice(-1);
    int32_t frames = 0;
    bool switched = false;
    CDavrOpeningStartAnimeDialog menu;
    const std::vector<std::string> steps = StepsDecidingOnlyTheFirst(menu, [&](const std::vector<std::string>&) {
        auto* map = dynamic_cast<CDavrOpeningMiddleMapSelectDialog*>(g_WindowSystem.pGetModalView());
        if (map != nullptr && !switched && ++frames == 5) {
            switched = true;
            map->on_l2_up(nullptr);
        }
    });
    ASSERT_TRUE(switched);
    ASSERT_EQ(list_ctrl_script::uiGetOpenCount(), 1u);
    const list_ctrl_script::SOpenCall call = *list_ctrl_script::pGetOpenCall(0);
    list_ctrl_script::Stop();
    EXPECT_EQ(call.eKind, static_cast<EDataKind>(43));
    ASSERT_NE(call.pcTabs, nullptr);
    EXPECT_EQ(call.pcTabs, SParamForce::pGetTabSet(2));
    EXPECT_STREQ(call.pcTabs[0].strTitle, "\x8f\xf3\x91\xd4");
    EXPECT_EQ(steps, (std::vector<std::string>{"scenario selection (fade 250 ms)", "sovereign selection",
                                               "scenario selection (fade 200 ms)"}));
}

}  // namespace new_game_chain_test
