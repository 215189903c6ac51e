// The item use's screen feedback: the connecting indicator and the message window shown while the
// card storage uses an item and taken away after it, used or not, with the focus given back.
#include <gtest/gtest.h>

#include "gamedata/content_fixture.h"
#include "online/scenes/connect_anime.h"
#include "online/scenes/item_use_feedback.h"
#include "shell/frame_pump.h"
#include "text/mes_win.h"
#include "ui/framework/window_system.h"

namespace {

class ItemUseFeedbackTest : public scn_test::ContentFixture {
protected:
    void SetUp() override
    {
        ContentFixture::SetUp();
        ResetFramePump();
    }
    void TearDown() override
    {
        ResetFramePump();
        ContentFixture::TearDown();
    }
};

// A use that failed (one that succeeded first waits a moment for a button on the console's clock).
TEST_F(ItemUseFeedbackTest, TheIndicatorAndMessageLastExactlyAsLongAsTheUse)
{
    CView* focus = g_WindowSystem.pGetFocusView();
    g_ItemUseFeedback.pfnBegin();
    EXPECT_TRUE(bOpenConnectAnime());
    EXPECT_TRUE(pGetMesWin()->IsOpen());
    g_ItemUseFeedback.pfnEnd(false);
    EXPECT_FALSE(bOpenConnectAnime());
    EXPECT_FALSE(pGetMesWin()->IsOpen());
    EXPECT_EQ(g_WindowSystem.pGetFocusView(), focus);
}

}  // namespace
