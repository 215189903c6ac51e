// The title backdrop: the background picture drawn where its layout item falls and shown over the
// standard region; a missing picture leaves it empty; closing takes it away but keeps the part
// groups; remaking and hiding; and the touch wait on the stepped clock.
#include "shell/show_title.h"

#include <gtest/gtest.h>

#include "gamedata/stand_in_journal.h"
#include "platform/kernel/os_time.h"
#include "shell/frame_pump.h"
#include "startup/startup_picture_fixture.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/system_manager.h"
#include "ui/framework/window_system.h"

namespace show_title_test {

class ShowTitle : public startup_test::StartupPictureFixture {
protected:
    void SetUp() override
    {
        // The title loads the start-up groups 82 and 86 whole.
        SetUpWith({}, kProgramWorkSize);
        ResetFramePump();
        CShowTitle::ResetOpenCount();
    }
    void TearDown() override
    {
        if (CShowTitle::nGetOpenFlag() != 0) {
            CShowTitle::Close();
        }
        SetRenderSceneHook(nullptr, nullptr);
        ResetFramePump();
        g_WindowSystem.SetMouseDown(false);
        StartupPictureFixture::TearDown();
    }
};

TEST_F(ShowTitle, TheBackdropShowsTheBackgroundOverTheStandardRegion)
{
    LoadPictureGroup(CShowTitle::kBackgroundPicture, 1280, 720);
    CShowTitle::Open();
    EXPECT_EQ(CShowTitle::nGetOpenFlag(), 1);
    const CQuorSprite& sprite = CShowTitle::GetSprite();
    const CQuorSurface& surface = CShowTitle::GetSurface();
    EXPECT_TRUE(sprite.isInManager());
    EXPECT_TRUE(sprite.isVisible());
    EXPECT_EQ(sprite.uiGetPriority(), CShowTitle::kSpritePriority);
    EXPECT_EQ(sprite.pGetSurface(), &surface);
    EXPECT_EQ(sprite.rcGetSrcRegion(), CREGION(0, 0, 1280, 720));
    EXPECT_EQ(sprite.rcGetArea(), CREGION(0, 0, 1280, 720));
    EXPECT_EQ(sprite.byGetAlpha(), 255);
    EXPECT_EQ(surface.nGetWidth(), 1280);
    EXPECT_EQ(surface.nGetHeight(), 720);
    // The picture drawn once, whole, blended and scaled to its place; then given back.
    const std::vector<CQuorSurface::SDrawParameter> draws = DrawsOnto(&surface);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].rcSource, CREGION(0, 0, 1280, 720));
    EXPECT_EQ(draws[0].rcDestination, CREGION(0, 0, 1280, 720));
    EXPECT_EQ(draws[0].byAlpha, 255);
    EXPECT_EQ(draws[0].eAccessMode, 1);
    EXPECT_EQ(draws[0].eDrawType, 2);
    EXPECT_EQ(pGetWorkAllocator()->GetUsedSize(), 0u);

    // Hidden, it stays registered.
    CShowTitle::Hide();
    EXPECT_FALSE(sprite.isVisible());
    EXPECT_TRUE(sprite.isInManager());
    // Remade while open: shown again.
    CShowTitle::RemakeBackground();
    EXPECT_TRUE(sprite.isVisible());
    EXPECT_EQ(CShowTitle::uiGetOpenCount(), 2u);

    CShowTitle::Close();
    EXPECT_EQ(CShowTitle::nGetOpenFlag(), 0);
    EXPECT_FALSE(sprite.isInManager());
    EXPECT_FALSE(surface.isImage());
    // Remaking a closed backdrop does nothing.
    CShowTitle::RemakeBackground();
    EXPECT_EQ(CShowTitle::nGetOpenFlag(), 0);
    EXPECT_FALSE(sprite.isInManager());
    EXPECT_EQ(CShowTitle::uiGetOpenCount(), 2u);
}

TEST_F(ShowTitle, WithoutItsPictureTheBackdropStaysEmptyAndThePartGroupsStayLoaded)
{
    // The background's group holds its part without area.
    LoadPictureGroup(CShowTitle::kBackgroundPicture, 0, 0);
    CShowTitle::Open();
    EXPECT_TRUE(CShowTitle::GetSprite().isInManager());
    EXPECT_TRUE(CShowTitle::GetSurface().isImage());
    EXPECT_TRUE(DrawsOnto(&CShowTitle::GetSurface()).empty());
    CShowTitle::Close();
    // Each opening loads the two groups once more; closing does not give them back.
    for (int32_t group : CShowTitle::kPartGroups) {
        EXPECT_EQ(pGetPartsMgr()->nGetRefCount(static_cast<EG1T>(group)), 1) << group;
    }
    // Nothing happens to a null sprite or surface.
    CQuorSurface surface;
    CShowTitle::CreateBackground(nullptr, &surface);
    EXPECT_FALSE(surface.isImage());
}

// The frames of a touch wait: the clock steps 100 ms a frame; the screen is touched from frame
// nTouchFrom to frame nTouchTo (inclusive).
struct STouchScript {
    int32_t nFrames = 0;
    int32_t nTouchFrom = -1;
    int32_t nTouchTo = -1;
};
void StepAndTouch(void* context)
{
    STouchScript* s = static_cast<STouchScript*>(context);
    ++s->nFrames;
    plat::SteppedClockAdvance(OSMillisecondsToTicks(100));
    g_WindowSystem.SetMouseDown(s->nFrames >= s->nTouchFrom && s->nFrames <= s->nTouchTo);
}

TEST_F(ShowTitle, TheTouchWaitEndsOnATouchOrWhenItsSecondsHavePassed)
{
    const struct {
        const char* pszName;
        bool bHeldAtStart;
        int32_t nTouchFrom;
        int32_t nTouchTo;
        bool bTouched;
        int32_t nFrames;
    } cases[] = {
        // One frame, then the wait: more than 3,000 ms after its start is 31 frames of 100 ms.
        {"nobody touches", false, -1, -1, false, 32},
        // Touched in frames 5 to 7: the wait ends in frame 5, then frames until the release in frame 8.
        {"a touch", false, 5, 7, true, 8},
        // A touch held from before is waited out first (frames 1 to 4) and does not count.
        {"a touch held from before", true, 1, 3, false, 35},
    };
    ASSERT_TRUE(g_SystemManager.bInit(ovra::CCafeSystem::pGetSystem()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        plat::SteppedClockStart(OSMillisecondsToTicks(1000000));
        g_StandInJournal.Clear();
        g_WindowSystem.SetMouseDown(c.bHeldAtStart);
        STouchScript script;
        script.nTouchFrom = c.nTouchFrom;
        script.nTouchTo = c.nTouchTo;
        SetRenderSceneHook(&StepAndTouch, &script);
        EXPECT_EQ(CShowTitle::bInpWait(3), c.bTouched);
        EXPECT_EQ(script.nFrames, c.nFrames);
        EXPECT_FALSE(g_WindowSystem.isMouseDown());
        EXPECT_EQ(g_StandInJournal.uiCountOf("sndmgrPlaySE"), c.bTouched ? 1u : 0u);
        SetRenderSceneHook(nullptr, nullptr);
        g_WindowSystem.SetMouseDown(false);
    }
    g_SystemManager.Term();
}

}  // namespace show_title_test
