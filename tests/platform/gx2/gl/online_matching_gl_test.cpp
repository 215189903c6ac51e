// The online matching screen on the gl backend, drawn through the display as the game shows it: the
// backdrop part over the whole screen, the connecting indicator turning in its middle and the
// narration that the search runs, from id-coded UI parts and from the player's. The presented TV
// frame is kept as a golden at half size.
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

// The search as the screen shows it: the screen opened over the message window, then (Narrate) the
// narration of the search, the sample's message 6536. The screen and the window are closed when the
// search ends.
class CSearchShown {
public:
    explicit CSearchShown(ovra::IMemoryAllocator* heap) : m_pWindow(pGetMesWin())
    {
        m_pWindow->Create(heap, 0);
        SOnlineBtlMatchingUiInitParam init;
        init.pAllocator = heap;
        m_Screen.Initialize(init);
        m_Screen.Open();
    }
    void Narrate()
    {
        m_pWindow->Narration("Looking for an opponent. Please wait.\nPress B to stop the search.", nullptr, 0, 0, 1);
    }
    ~CSearchShown()
    {
        m_Screen.Close();
        EXPECT_FALSE(bOpenConnectAnime());
        EXPECT_FALSE(m_pWindow->IsOpen());
        m_pWindow->Destroy();
    }
    COnlineBtlMatchingUI& Screen() { return m_Screen; }
    CMesWin* Window() { return m_pWindow; }

private:
    CMesWin* m_pWindow;
    COnlineBtlMatchingUI m_Screen;
};

TEST_F(OnlineMatchingGl, TheBackdropTheIndicatorAndTheNarrationOfTheSearch)
{
    CSearchShown search(&m_Heap);
    ASSERT_TRUE(search.Window()->isCreated());
    ASSERT_NE(search.Screen().pGetBackground(), nullptr);
    EXPECT_TRUE(bOpenConnectAnime());
    EXPECT_EQ(g_WindowSystem.pGetFocusView(), &search.Screen());
    search.Narrate();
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
}

// The player's parts: the indicator's ring of dots turning at its own size in the middle, over the
// backdrop.
class OnlineMatchingPlayerGl : public OnlineMatchingGl {
protected:
    OnlineMatchingPlayerGl() { m_eLook = content_builder::EPartLook::PLAYER; }
};

TEST_F(OnlineMatchingPlayerGl, TheSearchOverThePlayersParts)
{
    CSearchShown search(&m_Heap);
    search.Narrate();
    for (int32_t i = 0; i < 3; ++i) {
        StepInputFrame();
    }
    EXPECT_TRUE(picture_golden::MatchesGolden("online_matching_player", HalfSize(Frame())));
}

}  // namespace online_matching_gl_test
