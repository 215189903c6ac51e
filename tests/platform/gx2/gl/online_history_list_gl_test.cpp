// The online mode's battle history list on the gl backend, opened by the scene manager as the mode
// shows it: three battles under their caption, newest first, the opponent of the second named with
// "%" signs, which the list draws as they stand; from id-coded UI parts and the synthetic font. The
// presented TV frame at half size is compared with its golden; the wait is then cancelled, which goes
// back to the home.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/system/safe_memory_allocator.h"
#include "gamedata/game_data.h"
#include "online/core/net_srv_data.h"
#include "online/core/quor_net.h"
#include "online/scenes/online_main_manager.h"
#include "ui/framework/surface_draw_journal.h"
#include "ui/lists/list_manager.h"
#include "ui/lists/list_run_log.h"
#include "ui/widgets/list_window.h"
#include "ui/widgets/inp_event.h"
#include "widget_gl_fixture.h"

namespace online_history_list_gl_test {

using S = _SNetCsSrvData;
using H = _SNetCSSrvHistory;

class OnlineHistoryListGl : public widget_gl_fixture::WidgetGlFixture {
protected:
    void SetUp() override
    {
        WidgetGlFixture::SetUp();
        // The sample's plates and sort symbols (82), the captions (83, 107) and the buttons' strips;
        // the test's own list windows' groups.
        StartScreen({79, 82, 83, 107, 225, 226, 227, 228, 229, 230, 231, 232, 233, 234, 240}, ListGroups());
        m_Work.resize(0x40000);
        ASSERT_TRUE(m_WorkHeap.Init(m_Work.data(), static_cast<uint32_t>(m_Work.size()), 4, 4, 16));
        ASSERT_NE(g_QuorNet.Initialize(&m_WorkHeap), nullptr);
        MakeNewSrvData(&g_NetSrvData.GetData());
        g_GameData.cGetNetHistoryElement()->Initialize();
        ResetListManagerForTests();
        list_run_log::SetListAnswer(nullptr);
    }
    void TearDown() override
    {
        ResetListManagerForTests();
        CListWindow::SetMouseOverList(0);
        g_QuorNet.Destroy();
        MakeNewSrvData(&g_NetSrvData.GetData());
        g_GameData.cGetNetHistoryElement()->Initialize();
        WidgetGlFixture::TearDown();
    }
    // A kept match of the ring in slot, against the named opponent, result 0 lost, 1 won, 2 drawn.
    static void PutMatch(uint32_t slot, const char* name, int32_t result)
    {
        H& h = *g_NetSrvData.psGetHistory(slot);
        h.MakeEmpty();
        h.Set<H::kValid>(1);
        std::strncpy(reinterpret_cast<char*>(h.aby + H::kName.uiOffset), name, H::kName.uiLength - 1);
        h.Set<H::kOtherAccountId>(static_cast<int32_t>(300 + slot));
        h.Set<H::kResult>(result);
        g_NetSrvData.GetData().Set<S::kHistoryIndex>(static_cast<int32_t>((slot + 1) % S::kHistorySlots));
    }

    std::vector<uint8_t> m_Work;
    ovra::CSafeMemoryAllocator m_WorkHeap;
};

TEST_F(OnlineHistoryListGl, ThreeBattlesAndANameWithPercentSigns)
{
    PutMatch(0, "Oldest", 0);
    PutMatch(1, "100%s %d", 1);
    PutMatch(2, "Newest", 2);
    COnlineMainManager manager;
    const _SOnlineHistory home = _SOnlineHistory::Make(ONLINE_SCENE_USER);
    const _SOnlineHistory list = _SOnlineHistory::Make(ONLINE_SCENE_HISTORY_LIST);
    manager.SetHistory(&home);
    manager.SetNextHistory(&list);

    void* selected = nullptr;
    int32_t scroll = 0;
    // Each frame of the list's wait: the texts drawn since the last frame gathered (the journal keeps the
    // first 256 calls of each: the list's lines are drawn after its frame was), the picture taken at
    // frame 40, every wait cancelled from then on.
    static std::vector<std::string> s_Texts;
    static int32_t s_nFrame;
    static plat::SGx2Frame s_Picture;
    s_Texts.clear();
    s_nFrame = 0;
    s_Picture = {};
    ClearDrawCalls();
    CInpEvent::SetFrame([]() -> int32_t {
        ++s_nFrame;
        if (s_nFrame == 40) {
            s_Picture = HalfSize(Frame());
        }
        for (uint32_t i = 0; i < uiGetDrawCallCount(); ++i) {
            const SDrawCall* call = pGetDrawCall(i);
            if (call != nullptr && call->eCall == EDrawCall::TEXT) {
                s_Texts.emplace_back(call->szText);
            }
        }
        ClearDrawCalls();
        if (s_nFrame >= 40) {
            CInpEvent::s_bCancel = 1;
            return 0;
        }
        StepInputFrame();
        return 0;
    });
    manager.ShowNetHistoryList(selected, scroll);
    CInpEvent::SetFrame(nullptr);
    const plat::SGx2Frame& picture = s_Picture;
    const std::vector<std::string>& texts = s_Texts;
    EXPECT_GE(s_nFrame, 40);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "100%s %d"), texts.end())
        << "the name is drawn as it stands, never read as a format";
    EXPECT_TRUE(picture_golden::MatchesGolden("online_history_list", picture));
    EXPECT_EQ(manager.pGetCurrentHistory()->eGetScene(), ONLINE_SCENE_USER);
    EXPECT_EQ(CListManager::uiGetCaptionNum(), 0u);
}

}  // namespace online_history_list_gl_test
