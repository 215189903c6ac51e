// The tutorial stills: the 66-entry resource table, the quadratic 500 ms fades at chosen milliseconds,
// a still shown and replaced on the stepped clock (fade out, fade in, the load buffer given back), the
// ids and placements that show nothing, and a work heap without a load buffer, which skips the still
// with a line in the error log.
#include "shell/tuto_still.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "content_builder/archive_writer.h"
#include "content_builder/sample_content.h"
#include "core/resource/res_manager.h"
#include "gamedata/content_fixture.h"
#include "rules/cmd_ctrl_util.h"
#include "text/mes_win.h"
#include "ui/framework/quor_sprite_screen.h"
#include "shell/frame_pump.h"
#include "shell/log_capture.h"
#include "shell/work_allocator.h"

namespace tuto_still_test {

TEST(TutoStillTable, EachStillIdNamesItsResource)
{
    const struct {
        int32_t nId;
        uint32_t uiResource;
    } cases[] = {{0, 1647},  {1, 1808},  {8, 1655},  {10, 1816}, {21, 1827}, {22, 1833}, {24, 1828},
                 {28, 1832}, {29, 775},  {38, 784},  {39, 786},  {40, 793},  {45, 798},  {46, 787},
                 {51, 792},  {52, 1838}, {61, 1847}, {62, 1835}, {64, 1837}, {65, 785}};
    for (const auto& c : cases) {
        EXPECT_EQ(CTutoStill::uiGetResource(c.nId), c.uiResource) << c.nId;
    }
    EXPECT_EQ(CTutoStill::uiGetResource(66), 0xFFFFFFFFu);
    EXPECT_EQ(CTutoStill::uiGetResource(-1), 0xFFFFFFFFu);
    // Every still has its own picture.
    for (int32_t a = 0; a < CTutoStill::kStillNum; ++a) {
        for (int32_t b = a + 1; b < CTutoStill::kStillNum; ++b) {
            EXPECT_NE(CTutoStill::uiGetResource(a), CTutoStill::uiGetResource(b)) << a << " " << b;
        }
    }
}

TEST(TutoStillTable, TheFadesAreQuadraticOverHalfASecond)
{
    // Milliseconds, alpha fading in, alpha fading out (truncated).
    const struct {
        int32_t nMs;
        int32_t nIn;
        int32_t nOut;
    } cases[] = {{-5, 0, 64},  {0, 0, 64},   {1, 0, 63},    {100, 23, 40}, {250, 48, 16},
                 {300, 53, 10}, {400, 61, 2}, {499, 63, 0}, {500, 64, 0},  {2000, 64, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(CTutoStill::nFadeInAlpha(c.nMs), c.nIn) << c.nMs;
        EXPECT_EQ(CTutoStill::nFadeOutAlpha(c.nMs), c.nOut) << c.nMs;
    }
}

// The sprite's alpha at the end of each frame; the clock steps by stepMs a frame.
struct SFadeWatch {
    const CTutoStill* pStill = nullptr;
    int64_t llStepMs = 100;
    std::vector<int32_t> anAlpha;
};
void WatchFade(void* context)
{
    SFadeWatch* watch = static_cast<SFadeWatch*>(context);
    watch->anAlpha.push_back(static_cast<int32_t>(watch->pStill->GetSprite().dwGetColour() >> 24));
    plat::SteppedClockAdvance(OSMillisecondsToTicks(watch->llStepMs));
}

class TutoStillTest : public scn_test::ContentFixture {
protected:
    static constexpr uint32_t kWorkSize = 1u << 20;

    void SetUp() override
    {
        ContentFixture::SetUp();
        ResetFramePump();
        // Stills 5 and 6 exist as small pictures; the others do not.
        const std::vector<content_builder::SContentResource> stills = {
            {CTutoStill::uiGetResource(5), content_builder::BuildSingleTexture(4, 3, 0xFF102030u)},
            {CTutoStill::uiGetResource(6), content_builder::BuildSingleTexture(3, 3, 0xFF405060u)},
        };
        for (const content_builder::SContentFile& file : content_builder::BuildContentTree({}, stills)) {
            WriteContent(file.strName, file.data);
        }
        ASSERT_TRUE(InitResManager(&m_Heap));
        m_pWork.reset(new uint8_t[kWorkSize]);
        ASSERT_TRUE(pGetWorkAllocator()->Init(m_pWork.get(), kWorkSize, 4, 4, 16));
        m_Watch.pStill = &m_Still;
        SetRenderSceneHook(&WatchFade, &m_Watch);
        // Stills register their sprite with the active sprite screen.
        CQuorSpriteScreenManager::AddSpriteScreen(&m_Screen);
    }
    void TearDown() override
    {
        m_Still.Close();
        SetRenderSceneHook(nullptr, nullptr);
        ResetFramePump();
        EXPECT_EQ(pGetWorkAllocator()->GetUsedSize(), 0u) << "a load buffer was not given back";
        pGetWorkAllocator()->Term();
        TermResManager();
        ContentFixture::TearDown();
    }

    std::unique_ptr<uint8_t[]> m_pWork;
    CQuorSpriteScreen m_Screen;
    CTutoStill m_Still;
    SFadeWatch m_Watch;
};

TEST_F(TutoStillTest, AStillFadesInAndAnotherReplacesItThroughAFullFadeOut)
{
    m_Still.Show(static_cast<eTUTOSTILL>(5), static_cast<E_PUT_POS>(1));
    ASSERT_TRUE(m_Still.isShow());
    EXPECT_EQ(m_Watch.anAlpha, (std::vector<int32_t>{0, 23, 40, 53, 61, 64, 64}));
    const CQuorSprite& sprite = m_Still.GetSprite();
    EXPECT_EQ(sprite.dwGetColour(), 0x40404040u);
    // Placement 1, (349, 6), beside the corner of the adviser's portrait, (204, 76) on this screen.
    EXPECT_EQ(sprite.rcGetArea().x, 553);
    EXPECT_EQ(sprite.rcGetArea().y, 82);
    EXPECT_EQ(sprite.rcGetArea().width, 532);
    EXPECT_EQ(sprite.rcGetArea().height, 400);
    EXPECT_EQ(sprite.uiGetPriority(), CTutoStill::kSpritePriority);
    EXPECT_TRUE(sprite.isVisible());
    EXPECT_EQ(pGetWorkAllocator()->GetUsedSize(), 0u);

    // Still 6 at placement 0: still 5 fades out first (its last frame at 0), then 6 fades in.
    m_Watch.anAlpha.clear();
    m_Still.Show(static_cast<eTUTOSTILL>(6), static_cast<E_PUT_POS>(0));
    EXPECT_EQ(m_Watch.anAlpha, (std::vector<int32_t>{64, 40, 23, 10, 2, 0, 0, 0, 23, 40, 53, 61, 64, 64}));
    EXPECT_TRUE(m_Still.isShow());
    EXPECT_EQ(m_Still.GetSprite().rcGetArea().x, 424);
    EXPECT_EQ(m_Still.GetSprite().rcGetArea().y, 82);

    // A frame longer than the fade ends it at once.
    m_Watch.anAlpha.clear();
    m_Watch.llStepMs = 800;
    m_Still.Close();
    EXPECT_FALSE(m_Still.isShow());
    EXPECT_EQ(m_Watch.anAlpha, (std::vector<int32_t>{64, 0, 0}));
    // Nothing to close: no frame.
    m_Watch.anAlpha.clear();
    m_Still.Close();
    EXPECT_TRUE(m_Watch.anAlpha.empty());
    EXPECT_EQ(m_Still.uiGetCloseCount(), 2u);
    EXPECT_EQ(m_Still.uiGetShowCount(), 2u);
}

TEST_F(TutoStillTest, IdsAndPlacementsOutOfRangeAndMissingPicturesShowNothing)
{
    m_Watch.llStepMs = 1000;
    m_Still.Show(static_cast<eTUTOSTILL>(5), static_cast<E_PUT_POS>(1));
    ASSERT_TRUE(m_Still.isShow());
    // An id of 66 still closes the still shown (with its fade) and shows nothing.
    m_Watch.anAlpha.clear();
    m_Still.Show(static_cast<eTUTOSTILL>(66), static_cast<E_PUT_POS>(1));
    EXPECT_FALSE(m_Still.isShow());
    EXPECT_EQ(m_Watch.anAlpha, (std::vector<int32_t>{64, 0, 0}));
    m_Watch.anAlpha.clear();
    m_Still.Show(static_cast<eTUTOSTILL>(5), static_cast<E_PUT_POS>(2));
    m_Still.Show(static_cast<eTUTOSTILL>(-1), static_cast<E_PUT_POS>(1));
    // Still 7's resource is missing from the bundles.
    m_Still.Show(static_cast<eTUTOSTILL>(7), static_cast<E_PUT_POS>(1));
    EXPECT_FALSE(m_Still.isShow());
    EXPECT_TRUE(m_Watch.anAlpha.empty());
    EXPECT_EQ(m_Still.eGetLastStill(), 7);
}

TEST_F(TutoStillTest, WithoutALoadBufferTheStillIsSkippedAndTheErrorLogSaysSo)
{
    // The work heap taken whole: no free block is left for the picture.
    void* all = pGetWorkAllocator()->Alloc(pGetWorkAllocator()->GetMaxFreeAreaSize(), ovra::S_MEM_ALLOC_INFO{40, 0, 0});
    ASSERT_NE(all, nullptr);
    shell_test::CLogCapture log;
    m_Still.Show(static_cast<eTUTOSTILL>(5), static_cast<E_PUT_POS>(1));
    EXPECT_FALSE(m_Still.isShow());
    EXPECT_TRUE(m_Watch.anAlpha.empty());
    EXPECT_NE(log.strText().find("CTutoStill: no load buffer for resource 1812"), std::string::npos) << log.strText();
    pGetWorkAllocator()->Free(all);
    m_Still.Show(static_cast<eTUTOSTILL>(5), static_cast<E_PUT_POS>(1));
    EXPECT_TRUE(m_Still.isShow());
}

// Without a sprite screen to register with, a still shows nothing, fades nothing and holds nothing:
// the next still shows once there is a screen.
TEST_F(TutoStillTest, WithoutASpriteScreenNothingIsShownOrHeld)
{
    CQuorSpriteScreenManager::RemoveSpriteScreen(&m_Screen);
    m_Still.Show(static_cast<eTUTOSTILL>(5), static_cast<E_PUT_POS>(1));
    EXPECT_FALSE(m_Still.isShow());
    EXPECT_TRUE(m_Watch.anAlpha.empty());
    CQuorSpriteScreenManager::AddSpriteScreen(&m_Screen);
    m_Still.Show(static_cast<eTUTOSTILL>(6), static_cast<E_PUT_POS>(1));
    EXPECT_TRUE(m_Still.isShow());
}

// A still shown when its viewer goes is taken away at once, without a fade.
TEST_F(TutoStillTest, DestroyingTheViewerRemovesTheStillWithoutAFade)
{
    {
        CTutoStill still;
        m_Watch.pStill = &still;
        still.Show(static_cast<eTUTOSTILL>(6), static_cast<E_PUT_POS>(1));
        ASSERT_TRUE(still.isShow());
        m_Watch.anAlpha.clear();
    }
    m_Watch.pStill = &m_Still;
    EXPECT_TRUE(m_Watch.anAlpha.empty());
    EXPECT_EQ(pGetWorkAllocator()->GetUsedSize(), 0u);
}

// The tutorial lines with a still: the first still reopens the message window above it, a second one
// replaces it without reopening, a line without a picture closes it and reopens the window.
TEST_F(TutoStillTest, TutorialLinesShowReplaceAndCloseTheStill)
{
    CMesWin* window = pGetMesWin();
    window->ResetRecord();
    // Still id, whether the window is reopened, the still shown after, the still's alpha frames.
    const struct {
        int32_t nStill;
        bool bReopen;
        bool bShownAfter;
        uint32_t uiFrames;
    } steps[] = {
        {5, true, true, 7},    // fade-in
        {6, false, true, 14},  // fade-out of 5, fade-in of 6
        {70, true, false, 7},  // fade-out
        {66, false, false, 0}, // nothing up, nothing to close
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.nStill);
        const uint32_t opens = window->uiGetOpenCount();
        m_Watch.anAlpha.clear();
        DoTutorialMes(nullptr, m_Still, "\x82\xa0", static_cast<eTUTOSTILL>(step.nStill));
        EXPECT_EQ(window->uiGetOpenCount() - opens, step.bReopen ? 1u : 0u);
        EXPECT_EQ(m_Still.isShow(), step.bShownAfter);
        EXPECT_EQ(m_Watch.anAlpha.size(), step.uiFrames);
    }
    window->Close();
    window->ResetRecord();
}

}  // namespace tuto_still_test
