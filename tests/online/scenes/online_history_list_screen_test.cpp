// The battle history list on the widget screen, driven by the input script through the pad: the list
// opens under its caption with the player's last battles, newest first, and DOWN and A on the second
// (against a player whose name holds "%") open that battle's result. The transcript (the openings and
// the run log, and the view tree while the list is open) is kept as a golden.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/system/safe_memory_allocator.h"
#include "gamedata/game_data.h"
#include "online/core/net_srv_data.h"
#include "online/core/quor_net.h"
#include "online/scenes/online_main_manager.h"
#include "support/lists/list_screen.h"
#include "support/text_golden.h"
#include "ui/dialogs/modal_script_fixture.h"
#include "ui/lists/list_manager.h"
#include "ui/lists/list_run_log.h"
#include "ui/widgets/list_window.h"

namespace online_history_list_screen_test {

using S = _SNetCsSrvData;
using H = _SNetCSSrvHistory;

class OnlineHistoryListScreen : public modal_script_fixture::TModalScript<widget_screen_fixture::WidgetScreenFixture> {
protected:
    void SetUp() override
    {
        WidgetScreenFixture::SetUp();
        StartScreen({82, 79, 83, 225, 226, 227, 228, 229, 230, 231, 232, 233, 234, 240});
        StartScript();
        m_Work.resize(0x40000);
        ASSERT_TRUE(m_WorkHeap.Init(m_Work.data(), static_cast<uint32_t>(m_Work.size()), 4, 4, 16));
        ASSERT_NE(g_QuorNet.Initialize(&m_WorkHeap), nullptr);
        MakeNewSrvData(&g_NetSrvData.GetData());
        g_GameData.cGetNetHistoryElement()->Initialize();
        ResetListManagerForTests();
        list_run_log::SetListAnswer(nullptr);
        list_run_log::Clear();
    }
    void TearDown() override
    {
        ResetListManagerForTests();
        CListWindow::SetMouseOverList(0);
        g_QuorNet.Destroy();
        MakeNewSrvData(&g_NetSrvData.GetData());
        g_GameData.cGetNetHistoryElement()->Initialize();
        StopScript();
        WidgetScreenFixture::TearDown();
    }
    // A kept match of the ring in slot, against opponent by name, result 0 lost, 1 won, 2 drawn.
    static void PutMatch(uint32_t slot, const char* name, uint32_t opponent, int32_t result)
    {
        H& h = *g_NetSrvData.psGetHistory(slot);
        h.MakeEmpty();
        h.Set<H::kValid>(1);
        std::strncpy(reinterpret_cast<char*>(h.aby + H::kName.uiOffset), name, H::kName.uiLength - 1);
        h.Set<H::kOtherAccountId>(static_cast<int32_t>(opponent));
        h.Set<H::kResult>(result);
        g_NetSrvData.GetData().Set<S::kHistoryIndex>(static_cast<int32_t>((slot + 1) % S::kHistorySlots));
    }

    std::vector<uint8_t> m_Work;
    ovra::CSafeMemoryAllocator m_WorkHeap;
};

TEST_F(OnlineHistoryListScreen, TheSecondBattleIsChosenThroughThePad)
{
    PutMatch(0, "Oldest", 301, 0);
    PutMatch(1, "100%s %d", 302, 1);
    PutMatch(2, "Newest", 303, 2);
    COnlineMainManager manager;
    const _SOnlineHistory home = _SOnlineHistory::Make(ONLINE_SCENE_USER);
    const _SOnlineHistory list = _SOnlineHistory::Make(ONLINE_SCENE_HISTORY_LIST);
    manager.SetHistory(&home);
    manager.SetNextHistory(&list);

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
