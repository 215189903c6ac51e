// The new game chosen on the sample content from an input script (tests/startup/scripts/
// choose_game.txt): the scenario selection, the chosen scenario loaded, the sovereign selection on
// the middle map with a shuffle (the city pushed by the test once the shuffle shows), and the
// confirmation, one after the other as the new-game chain runs them; the transcript names the chosen scenario and force and is compared with
// tests/startup/golden/choose_game.txt (QUOR_UPDATE_GOLDEN=1 rewrites it).
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "newgame_screen_fixture.h"
#include "rules/realm_lookup.h"
#include "startup/newgame/new_game_confirm.h"
#include "startup/newgame/scenario_select.h"
#include "startup/sovereign_map_select.h"
#include "support/text_golden.h"
#include "ui/lists/sel_data.h"
#include "startup/newgame/sovereign_select.h"
#include "strategy/screen/middle_map.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/nar_button.h"

namespace choose_game_screen_test {

class ChooseGameScreenTest : public newgame_screen::NewGameScreenFixture {};

TEST_F(ChooseGameScreenTest, ScenarioSovereignAndConfirmationFromAnInputScript)
{
#ifndef QUOR_STARTUP_GOLDEN_DIR
    GTEST_SKIP() << "this build has no golden folder";
#else
    WriteSampleScenarios();
    g_AdjustParamElement.Initialize();
    std::ifstream file(std::string(QUOR_STARTUP_GOLDEN_DIR) + "/../scripts/choose_game.txt");
    ASSERT_TRUE(file.good());
    std::stringstream script;
    script << file.rdbuf();

    SScenarioSelectParam select;
    // Once the shuffle shows, the push on the city that shows city 2's owner (force 1), as its switch
    // button sends it.
    bool pushed = false;
    m_EveryFrame = [&] {
        auto* dialog = dynamic_cast<CDavrOpeningMiddleMapSelectDialog*>(g_WindowSystem.pGetModalView());
        if (pushed || dialog == nullptr || dialog->pcGetMap() == nullptr || dialog->rGetShuffle().nGetNumber() != 1) {
            return;
        }
        const int32_t* table = dialog->rGetShuffle().pcGetTable();
        const int32_t city = static_cast<int32_t>(std::find(table, table + 40, 2) - table);
        CQuorNarButton* button = dialog->pcGetMap()->pcGetButton(city);
        if (button == nullptr) {
            return;
        }
        pushed = true;
        Log("push on city " + std::to_string(city));
        button->SetToggle(true);
        SEventRecord record{};
        record.nType = SEventRecord::kTypePush;
        record.uiId = button->uiGetId();
        dialog->EventHandle(record);
    };
    Run(script.str(), [&] {
        // The scenario selection, as the chain builds it: the whole screen, priority 16, a cancel
        // button and no decide button, the 250 ms fade.
        CDavrOpeningScenarioSelectionDialog scenario;
        SQuorDialogParam param;
        param.pAllocator = &m_Heap;
        param.rgRequest = CREGION(0, 0, 1280, 720);
        param.uiPriority = 16;
        param.uiDialogId = 4096;
        scenario.Initialize(param, 250u);
        scenario.m_dwFrameFlags |= CStartupBaseDialog::kFlagCancel;
        const int32_t decided = scenario.DoModal();
        scenario.GetSelectedParam(&select);
        Log("scenario selection: result " + std::to_string(decided) + ", scenario " + std::to_string(select.nScenario));
        if (decided == 0 || !g_GameData.LoadScenario(static_cast<EScenario>(select.nScenario))) {
            Log("no scenario loaded");
            return 0;
        }
        g_GameData.Initialize();
        const SScenarioHeader& header = *g_GameData.pGetScenarioHeader();
        Log("scenario " + std::to_string(select.nScenario) + " loaded: starts " +
            std::to_string(header.nGet<SScenarioHeader::kStartYear>()) + "/" +
            std::to_string(header.nGet<SScenarioHeader::kStartMonth>() + 1));

        // The sovereign selection over one row per valid force, in force order.
        std::vector<CSelData> rows;
        for (int32_t f = 0; f < 40; ++f) {
            if (CForce* force = realm_lookup::pcValidForce(static_cast<EForce>(f))) {
                rows.emplace_back(force, 1, 0);
            }
        }
        const int32_t row = nSelectSovereignMiddleMapBase(rows.data(), static_cast<uint32_t>(rows.size()), 1, 1,
                                                          LBMODE_NORMAL, nullptr, 0, static_cast<ECancel>(2), &m_Heap,
                                                          &m_Heap);
        if (row < 0 || row >= static_cast<int32_t>(rows.size())) {
            Log("sovereign selection: cancelled");
            return 0;
        }
        select.nForce = static_cast<const CForce*>(rows[static_cast<size_t>(row)].pGetData())->eGetNumber();
        Log("sovereign selection: row " + std::to_string(row) + ", force " + std::to_string(select.nForce) +
            ", shuffle " + std::to_string(pGetGame()->nGetShuffleWord()) + " shown " +
            std::to_string(pGetGame()->nGetMapShuffleMode()));

        const ESTARTUP_STATUS confirmed = CheckConfirm(STARTUP_STATUS_CONFIRM, select.nScenario, select.nForce);
        Log("confirmation: status " + std::to_string(confirmed));
        return 0;
    });
    Log("chosen: scenario " + std::to_string(select.nScenario) + ", force " + std::to_string(select.nForce));
    EXPECT_EQ(select.nScenario, content_builder::kSampleScenario2);
    EXPECT_GE(select.nForce, 0);
    EXPECT_TRUE(text_golden::MatchesGolden(std::string(QUOR_STARTUP_GOLDEN_DIR) + "/choose_game.txt", m_strLog));
#endif
}

}  // namespace choose_game_screen_test
