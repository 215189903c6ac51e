// The online matching screen on the gl backend, drawn through the display as the game shows it: the
// backdrop part over the whole screen, the connecting indicator turning in its middle and the
// narration that the search runs, from id-coded UI parts. The presented TV frame is kept as a golden
// at half size.
#include <gtest/gtest.h>

#include "online/scenes/connect_anime.h"
#include "online/scenes/online_btl_matching_ui.h"
#include "support/part_picture.h"
#include "text/mes_win.h"
#include "widget_gl_fixture.h"

namespace online_matching_gl_test {

using part_picture::CPartPicture;
using widget_gl_fixture::kScreenHeight;
using widget_gl_fixture::kScreenWidth;

class OnlineMatchingGl : public widget_gl_fixture::WidgetGlFixture {
protected:
    void SetUp() override
    {
        WidgetGlFixture::SetUp();
        // The message window's groups, the indicator's (107) and the matching screen's backdrop (158).
        StartScreen({82, 79, 225, 226, 227, 228, 229, 230, 231, 232, 233, 234, 269, 270, 107, 158}, {});
    }
};

TEST_F(OnlineMatchingGl, TheBackdropTheIndicatorAndTheNarrationOfTheSearch)
{
    CMesWin* window = pGetMesWin();
    window->Create(&m_Heap, 0);
    ASSERT_TRUE(window->isCreated());
    COnlineBtlMatchingUI screen;
    SOnlineBtlMatchingUiInitParam init;
    init.pAllocator = &m_Heap;
    screen.Initialize(init);
    screen.Open();
    ASSERT_NE(screen.pGetBackground(), nullptr);
    EXPECT_TRUE(bOpenConnectAnime());
    EXPECT_EQ(g_WindowSystem.pGetFocusView(), &screen);
    // The narration as the search shows it (the sample's message 6536).
    window->Narration("Looking for an opponent. Please wait.\nPress B to stop the search.", nullptr, 0, 0, 1);
    for (int32_t i = 0; i < 3; ++i) {
        StepInputFrame();
    }
    const plat::SGx2Frame frame = Frame();
    const CPartPicture parts = CPartPicture::FromFrame(frame, CREGION(0, 0, kScreenWidth, kScreenHeight));
    // The backdrop from corner to corner, the indicator's picture in the middle.
    EXPECT_TRUE(parts.bShows(8, 8, COnlineBtlMatchingUI::kBackgroundPart));
    EXPECT_TRUE(parts.bShows(kScreenWidth - 8, 8, COnlineBtlMatchingUI::kBackgroundPart));
    const int32_t shown = pGetConnectAnime()->nGetShownPart();
    EXPECT_GE(shown, COnlineConnectAnime::kFirstPart);
    EXPECT_TRUE(parts.bShows(kScreenWidth / 2, kScreenHeight / 2, shown));
    EXPECT_TRUE(picture_golden::MatchesGolden("online_matching", HalfSize(frame)));
    screen.Close();
    EXPECT_FALSE(bOpenConnectAnime());
    EXPECT_FALSE(window->IsOpen());
    window->Destroy();
}

}  // namespace online_matching_gl_test
