// The item use's screen feedback: the connecting indicator and the message window shown while the
// card storage uses an item and taken away after it, used or not, with the focus given back.
#include <gtest/gtest.h>

#include "gamedata/content_fixture.h"
#include "online/scenes/connect_anime.h"
#include "platform/kernel/os_time.h"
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
        SetRenderSceneHook(&Frame, this);
    }
    void TearDown() override
    {
        SetRenderSceneHook(nullptr, nullptr);
        ResetFramePump();
        ContentFixture::TearDown();
    }
    // Each frame moves the stepped clock on by 20 ms.
    static void Frame(void* context)
    {
        ++static_cast<ItemUseFeedbackTest*>(context)->m_nFrames;
        plat::SteppedClockAdvance(OSMillisecondsToTicks(20));
    }
    int32_t m_nFrames = 0;
};

// Used or not (a use that succeeded first waits a tenth of a second in frames for a button).
TEST_F(ItemUseFeedbackTest, TheIndicatorAndMessageLastExactlyAsLongAsTheUse)
{
    for (const bool used : {false, true}) {
        m_nFrames = 0;
        CView* focus = g_WindowSystem.pGetFocusView();
        g_ItemUseFeedback.pfnBegin();
        EXPECT_TRUE(bOpenConnectAnime()) << used;
        EXPECT_TRUE(pGetMesWin()->IsOpen()) << used;
        const int32_t framesBefore = m_nFrames;
        g_ItemUseFeedback.pfnEnd(used);
        EXPECT_FALSE(bOpenConnectAnime()) << used;
        EXPECT_FALSE(pGetMesWin()->IsOpen()) << used;
        EXPECT_EQ(g_WindowSystem.pGetFocusView(), focus) << used;
        // 20 ms frames: past 100 ms after the sixth.
        EXPECT_EQ(m_nFrames - framesBefore, used ? 6 : 0) << used;
    }
}

}  // namespace
