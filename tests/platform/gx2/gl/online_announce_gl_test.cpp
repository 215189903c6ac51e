// The online mode's first-entry windows on the gl backend, from id-coded UI parts: the announcement
// window centred on the screen with its title, the delivered lines in the scrolled list and the OK
// button; and the name window with its caption, the name field showing a name and the key guide (on
// the player's parts too). The presented TV frames, at half size, are compared with their goldens.
#include <gtest/gtest.h>

#include "online/scenes/online_announce_window.h"
#include "online/scenes/online_scene_announce_view.h"
#include "online/scenes/user_name_input_window.h"
#include "widget_gl_fixture.h"

namespace online_announce_gl_test {

using widget_gl_fixture::kScreenHeight;
using widget_gl_fixture::kScreenWidth;

class OnlineAnnounceGl : public widget_gl_fixture::WidgetGlFixture {
protected:
    void SetUp() override
    {
        WidgetGlFixture::SetUp();
        // The windows' frames (68, 69), the name window's background (107), the buttons (79, 82).
        StartScreen({68, 69, 107, 79, 82}, {});
    }
    // Where a window of size stands, centred on the screen.
    static CREGION rgCentred(int32_t width, int32_t height)
    {
        const CNPOINT at = COnlineSceneAnnounceView::ptCentred(CNPOINT(kScreenWidth, kScreenHeight),
                                                               CNPOINT(width, height), CNPOINT(0, 0));
        return CREGION(at.x, at.y, width, height);
    }
    // The name window centred, its caption and the name "QUOR1", against golden.
    void ExpectNameWindow(const char* golden);
};

TEST_F(OnlineAnnounceGl, TheAnnouncementWithItsLinesAndOk)
{
    const char* text =
        "Welcome to the new season of online battles.\n\n"
        "From this week every official battle counts toward the national ranking, and the best hundred "
        "players receive a rare card.\n"
        "Rates: 100% of the brave points you win count.";
    COnlineAnnounceWindow window;
    window.Create(0x20000, 0x50000, rgCentred(COnlineAnnounceWindow::kWidth, COnlineAnnounceWindow::kHeight), text,
                  nullptr, &m_Heap, "");
    EXPECT_EQ(window.nGetRowCount(), 5);
    window.Open();
    for (int32_t i = 0; i < 3; ++i) {
        StepInputFrame();
    }
    const plat::SGx2Frame picture = HalfSize(Frame());
    window.Close();
    window.Destroy();
    EXPECT_TRUE(picture_golden::MatchesGolden("online_announce", picture));
}

void OnlineAnnounceGl::ExpectNameWindow(const char* golden)
{
    CUserNameInputWindow window;
    window.Create(0x20000, 0x50000, rgCentred(CUserNameInputWindow::kWidth, CUserNameInputWindow::kHeight),
                  "Choose the name other players will see on\nyour record card.", "QUOR1", nullptr, &m_Heap, 1);
    window.Open();
    for (int32_t i = 0; i < 3; ++i) {
        StepInputFrame();
    }
    const plat::SGx2Frame picture = HalfSize(Frame());
    window.Close();
    window.Destroy();
    EXPECT_TRUE(picture_golden::MatchesGolden(golden, picture));
}

TEST_F(OnlineAnnounceGl, TheNameWindowWithItsCaptionAndName) { ExpectNameWindow("online_name_input"); }

// The player's parts: the window's background a window of its own, the name on a field in it under
// the caption's frame.
class OnlineAnnouncePlayerGl : public OnlineAnnounceGl {
protected:
    OnlineAnnouncePlayerGl() { m_eLook = content_builder::EPartLook::PLAYER; }
};

TEST_F(OnlineAnnouncePlayerGl, TheNameWindowOverThePlayersParts) { ExpectNameWindow("online_name_input_player"); }

}  // namespace online_announce_gl_test
