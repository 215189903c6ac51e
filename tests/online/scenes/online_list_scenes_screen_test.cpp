// The manager's lists on the widget screen, driven by the input script through the pad. The battle
// history opens under its caption with the player's last battles, newest first, and DOWN and A on the
// second (against a player whose name holds "%") open that battle's result. With a full card box the
// cards open under theirs: B closes them and the question to give the new card up is answered no, the
// list opens again, and A on the third card answered yes removes that card. The transcripts (the
// openings, the questions and the run log, and the view tree while the history is open) are goldens.
// The player's card list opens the card pane on the card pushed (A); B closes the pane and the list
// shows again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "online/scenes/online_main_manager.h"
#include "support/lists/list_screen.h"
#include "support/online/card_scene_data.h"
#include "support/screen/pane_screen.h"
#include "support/text_golden.h"
#include "text/yes_no_narration.h"
#include "ui/dialogs/modal_script_fixture.h"
#include "ui/lists/list_manager.h"
#include "ui/lists/list_run_log.h"
#include "ui/widgets/list_window.h"

namespace online_list_scenes_screen_test {

class OnlineListScenesScreen : public modal_script_fixture::TModalScript<widget_screen_fixture::WidgetScreenFixture> {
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
        yes_no_script::Clear();
    }
    void TearDown() override
    {
        ResetListManagerForTests();
        CListWindow::SetMouseOverList(0);
        m_Card.Stop();
        yes_no_script::Clear();
        StopScript();
        WidgetScreenFixture::TearDown();
    }
    // The list-run log as transcript lines.
    static std::string strRunLog()
    {
        std::string lines;
        for (uint32_t i = 0; const list_run_log::SEntry* entry = list_run_log::pGetEntry(i); ++i) {
            char line[96] = {};
            list_run_log::Format(*entry, line, sizeof(line));
            lines += std::string(line) + "\n";
        }
        return lines;
    }

    card_scene_data::CCardWork m_Card;
};

TEST_F(OnlineListScenesScreen, TheSecondBattleIsChosenThroughThePad)
{
    card_scene_data::PutThreeBattles();
    COnlineMainManager manager;
    card_scene_data::OpenHistoryFromHome(manager);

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

    std::string transcript = m_strLog + "-- the list-run log\n" + strRunLog();
    transcript += "-- scene " + std::to_string(now.eGetScene()) + " about player " + std::to_string(now.uiGetNpId()) +
                  ", captions left " + std::to_string(CListManager::uiGetCaptionNum()) + "\n";
    EXPECT_TRUE(text_golden::MatchesGolden(std::string(QUOR_ONLINE_SCENES_GOLDEN_DIR) + "/online_history_list.txt", transcript));
    EXPECT_EQ(CListManager::uiGetCaptionNum(), 0u);
}

TEST_F(OnlineListScenesScreen, AFullBoxGivesUpTheCardChosenOnTheScreen)
{
    card_scene_data::OwnCards({5, 12, 20, 33});
    COnlineMainManager manager;
    list_screen::CListOpenings openings;
    m_EveryFrame = [&] { openings.bPoll(m_strLog); };
    yes_no_script::PushAnswer(false);
    yes_no_script::PushAnswer(true);
    const bool removed = Run("on list 125/1: cancel\non list 125/2: pick 2\n", [&] {
        return manager.bShowNetUserDeleteCard();
    });
    m_EveryFrame = nullptr;

    EXPECT_TRUE(removed);
    std::string transcript = m_strLog + "-- the questions\n";
    for (uint32_t i = 0; i < yes_no_script::uiGetQuestionCount(); ++i) {
        const yes_no_script::SQuestion* q = yes_no_script::pGetQuestion(i);
        transcript += "message " + std::to_string(q->message.nMessage) + (q->bAnswer ? ": yes\n" : ": no\n");
    }
    transcript += "-- the list-run log\n" + strRunLog() + "-- the cards left:";
    for (uint32_t i = 0; i < 4; ++i) {
        transcript += " " + std::to_string(pGetNetSrvData()->psGetSrvUserCard(i)->nGet<_SNetCSSrvUserCardData::kCard>());
    }
    transcript += "\n";
    EXPECT_TRUE(text_golden::MatchesGolden(std::string(QUOR_ONLINE_SCENES_GOLDEN_DIR) + "/online_delete_card.txt", transcript));
    EXPECT_EQ(manager.GetOnlineError(), ONLINE_ERROR_MES_NONE);
    EXPECT_EQ(CListManager::uiGetCaptionNum(), 0u);
}

TEST_F(OnlineListScenesScreen, ACardPushedInTheCardListOpensTheCardPane)
{
    card_scene_data::OwnCards({5, 12, 20});
    COnlineMainManager manager;
    const _SOnlineHistory list = _SOnlineHistory::Make(ONLINE_SCENE_USER_CARD_LIST, 0);
    manager.SetNextHistory(&list);
    list_screen::CListOpenings openings;
    pane_screen::CPaneWatch panes;
    detail_pane_log::Clear();
    m_EveryFrame = [&] {
        openings.bPoll(m_strLog);
        panes.Poll(m_strLog);
    };
    Run("on list 125/1: pick 1\non pane card: close\non list 125/2: cancel\n", [&] {
        manager.ShowNetUserCardList();
        return 0;
    });
    m_EveryFrame = nullptr;
    // The second card pushed: the pane opened on the list of the three, closed with B, then the list.
    EXPECT_NE(m_strLog.find("list 125 open #1.\npane card open #1."), std::string::npos) << m_strLog;
    EXPECT_NE(m_strLog.find("list 125 open #2."), std::string::npos) << m_strLog;
    ASSERT_NE(detail_pane_log::pGetEntry(0), nullptr);
    EXPECT_EQ(detail_pane_log::pGetEntry(1), nullptr) << "one pane";
    EXPECT_STREQ(detail_pane_log::pGetEntry(0)->pszKind, "card");
    EXPECT_EQ(detail_pane_log::pGetEntry(0)->nRow, 1) << "the row shown: the second card";
    EXPECT_EQ(manager.GetOnlineError(), ONLINE_ERROR_MES_NONE);
    EXPECT_EQ(CListManager::uiGetCaptionNum(), 0u);
}

}  // namespace online_list_scenes_screen_test
