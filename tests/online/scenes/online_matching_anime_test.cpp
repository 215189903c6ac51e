// The matched-opponent presentation as the online loop runs it: the player's own record card is the head
// of the player's user data, so the brave changes it announces are the match's brave after a win or a
// loss less the player's brave now.
#include "online/scenes/online_matching_anime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/scene/net_entry_history.h"
#include "gamedata/game_data.h"
#include "online/core/net_srv_data.h"
#include "online/core/net_util.h"
#include "online/core/online_layer_events.h"
#include "online/scenes/online_frame_buffer.h"
#include "online/scenes/online_main_manager.h"
#include "online_own_player_fixture.h"
#include "shell/frame_pump.h"
#include "support/screen/screen_test_harness.h"

namespace online_matching_anime_test {

class OnlineMatchingAnimeRun : public online_own_player_fixture::OnlineOwnPlayerTest {};

TEST_F(OnlineMatchingAnimeRun, TheOwnChangesAreReckonedFromThePlayersOwnBrave)
{
    // The player's brave in the card-mode block, read into the user data as the menu's request does.
    const SNetUserData saved = g_GameData.pGetNetUser()->GetData();
    g_NetSrvData.GetData().Set<_SNetCsSrvData::kBrave>(500);
    ASSERT_EQ(net_util::sql_storage_get_user_data(), 1);
    _SNetMakeUserMatchResult& made = g_QuorNet.pGetWorkData()->rGetMakeUserMatchResult().GetData();
    made.Set<_SNetMakeUserMatchResult::kBraveIfWin>(520);
    made.Set<_SNetMakeUserMatchResult::kBraveIfLose>(490);
    static std::vector<std::string> s_Lines;
    s_Lines.clear();
    online_layer_events::SetListener(
        [](void*, online_layer_events::EEvent event, int32_t, int32_t, const char* text) {
            if (event == online_layer_events::EVENT_SCENE_TEXT && text != nullptr) {
                s_Lines.emplace_back(text);
            }
        },
        nullptr);
    // Every frame the presentation renders moves the clock on by a frame.
    SetRenderSceneHook([](void*) { screen_test::CSteppedClock::AdvanceMs(33); }, nullptr);
    _SNetEntryHistory history{};
    doMatchingAnime(history, &m_Heap);
    SetRenderSceneHook(nullptr, nullptr);
    online_layer_events::SetListener(nullptr, nullptr);
    g_GameData.pGetNetUser()->GetData() = saved;
    ASSERT_EQ(s_Lines.size(), 1u);
    EXPECT_EQ(s_Lines[0].rfind("versus own brave=500 win=+20 loss=-10 ", 0), 0u) << s_Lines[0];
}

// The presentation runs inside the online loop, whose frame buffer draws every online picture: the
// loop's buffer outlives it (the after-battle screen's record cards draw through it), and a buffer the
// presentation had to make itself, with none there, is gone after it.
TEST_F(OnlineMatchingAnimeRun, TheLoopsFrameBufferOutlivesThePresentation)
{
    SetRenderSceneHook([](void*) { screen_test::CSteppedClock::AdvanceMs(33); }, nullptr);
    _SNetEntryHistory history{};
    // (This fixture's content lacks the online pictures, so the buffer's initialisation fails; it stays
    // the one frame buffer all the same.)
    InitOnlineFrameBuffer(&m_Heap);
    const COnlineFrameBuffer* loop = GetOnlineFrameBuffer();
    ASSERT_NE(loop, nullptr);
    doMatchingAnime(history, &m_Heap);
    EXPECT_EQ(GetOnlineFrameBuffer(), loop) << "the loop's frame buffer was ended by the presentation";
    TermOnlineFrameBuffer();
    doMatchingAnime(history, &m_Heap);
    EXPECT_EQ(GetOnlineFrameBuffer(), nullptr) << "the presentation's own frame buffer was left behind";
    SetRenderSceneHook(nullptr, nullptr);
}

}  // namespace online_matching_anime_test
