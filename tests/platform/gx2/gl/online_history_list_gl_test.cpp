// The online mode's battle history list on the gl backend, opened by the scene manager as the mode
// shows it: three battles under their caption, newest first, the opponent of the second named with
// "%" signs, which the list draws as they stand; from id-coded UI parts and the synthetic font. The
// presented TV frame at half size is compared with its golden; the wait is then cancelled, which goes
// back to the home.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "online/scenes/online_main_manager.h"
#include "support/online/card_scene_data.h"
#include "ui/framework/surface_draw_journal.h"
#include "ui/lists/list_manager.h"
#include "ui/lists/list_run_log.h"
#include "ui/widgets/list_window.h"
#include "ui/widgets/inp_event.h"
#include "widget_gl_fixture.h"

namespace online_history_list_gl_test {

class OnlineHistoryListGl : public widget_gl_fixture::WidgetGlFixture {
protected:
    void SetUp() override
    {
        WidgetGlFixture::SetUp();
        // The sample's plates and sort symbols (82), the captions (83, 107) and the buttons' strips;
        // the test's own list windows' groups.
        StartScreen({79, 82, 83, 107, 225, 226, 227, 228, 229, 230, 231, 232, 233, 234, 240}, ListGroups());
        m_Card.Start();
        ResetListManagerForTests();
        list_run_log::SetListAnswer(nullptr);
    }
    void TearDown() override
    {
        ResetListManagerForTests();
        CListWindow::SetMouseOverList(0);
        m_Card.Stop();
        WidgetGlFixture::TearDown();
    }
    card_scene_data::CCardWork m_Card;
};

TEST_F(OnlineHistoryListGl, ThreeBattlesAndANameWithPercentSigns)
{
    card_scene_data::PutThreeBattles();
    COnlineMainManager manager;
    card_scene_data::OpenHistoryFromHome(manager);

    void* selected = nullptr;
    int32_t scroll = 0;
    // Each frame of the list's wait: the texts drawn since the last frame gathered (the journal keeps the
    // first 1024 calls of each: the list's lines are drawn after its tabs and its frame were), the picture taken at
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
