// The battle history list on the widget screen, driven by the input script through the pad: the list
// opens under its caption with the player's last battles, newest first, and DOWN and A on the second
// (against a player whose name holds "%") open that battle's result. The transcript (the openings and
// the run log, and the view tree while the list is open) is kept as a golden.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "online/scenes/online_main_manager.h"
#include "support/lists/list_screen.h"
#include "support/online/card_history.h"
#include "support/text_golden.h"
#include "ui/dialogs/modal_script_fixture.h"
#include "ui/lists/list_manager.h"
#include "ui/lists/list_run_log.h"
#include "ui/widgets/list_window.h"

namespace online_history_list_screen_test {

class OnlineHistoryListScreen : public modal_script_fixture::TModalScript<widget_screen_fixture::WidgetScreenFixture> {
protected:
    void SetUp() override
    {
        WidgetScreenFixture::SetUp();
        StartScreen({82, 79, 83, 225, 226, 227, 228, 229, 230, 231, 232, 233, 234, 240});
        StartScript();
        m_Card.Start();
        ResetListManagerForTests();
        list_run_log::SetListAnswer(nullptr);
        list_run_log::Clear();
    }
    void TearDown() override
    {
        ResetListManagerForTests();
        CListWindow::SetMouseOverList(0);
        m_Card.Stop();
        StopScript();
        WidgetScreenFixture::TearDown();
    }
    card_history::CCardWork m_Card;
};

TEST_F(OnlineHistoryListScreen, TheSecondBattleIsChosenThroughThePad)
{
    card_history::PutThreeBattles();
    COnlineMainManager manager;
    card_history::OpenHistoryFromHome(manager);

    list_screen::CListOpenings openings;
    m_EveryFrame = [&] {
        if (openings.bPoll(m_strLog)) {
            m_strLog += "-- the view tree with the history open\n" + screen_test::strDumpScreen(g_WindowSystem);
        }
    };
    void* selected = nullptr;
    int32_t scroll = 0;
    Run("on list 132: pick 1\n", [&] {
        manager.ShowNetHistoryList(selected, scroll);
        return 0;
    });
    m_EveryFrame = nullptr;

    // Newest first: the battle against the player whose name holds "%" is the second row.
    const _SOnlineHistory& now = *manager.pGetCurrentHistory();
    EXPECT_EQ(now.eGetScene(), ONLINE_SCENE_HISTORY_RESULT);
    EXPECT_EQ(now.uiGetNpId(), 302u);
    EXPECT_EQ(manager.GetOnlineError(), ONLINE_ERROR_MES_NONE);

    std::string transcript = m_strLog + "-- the list-run log\n";
    for (uint32_t i = 0; const list_run_log::SEntry* entry = list_run_log::pGetEntry(i); ++i) {
        char line[96] = {};
        list_run_log::Format(*entry, line, sizeof(line));
        transcript += std::string(line) + "\n";
    }
    transcript += "-- scene " + std::to_string(now.eGetScene()) + " about player " + std::to_string(now.uiGetNpId()) +
                  ", captions left " + std::to_string(CListManager::uiGetCaptionNum()) + "\n";
    EXPECT_TRUE(text_golden::MatchesGolden(std::string(QUOR_ONLINE_SCENES_GOLDEN_DIR) + "/online_history_list.txt", transcript));
    EXPECT_EQ(CListManager::uiGetCaptionNum(), 0u);
}

}  // namespace online_history_list_screen_test
