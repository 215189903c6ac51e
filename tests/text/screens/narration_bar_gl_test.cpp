// The one-line narration bar on the gl backend, drawn through the display as the game shows it: its
// background composed from id-coded UI parts across the bottom of the screen, the narration on the
// left and the key guide right-aligned, in the synthetic fonts; and in the player's set a dark strip
// behind its letters over the whole bar, on a light ground. The bottom strip of the presented TV
// frame is compared with its golden.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/gx2/gl/picture_golden.h"
#include "platform/gx2/gl/widget_gl_fixture.h"
#include "support/part_picture.h"
#include "text/one_narration_view_manager.h"
#include "ui/widgets/sprite_kinds.h"

namespace narration_bar_gl_test {

using part_picture::CPartPicture;
using widget_gl_fixture::kScreenHeight;
using widget_gl_fixture::kScreenWidth;

// The strip compared: the bar and a little above it.
constexpr int32_t kStripTop = 660;

class NarrationBarGl : public widget_gl_fixture::WidgetGlFixture {
protected:
    void SetUp() override
    {
        WidgetGlFixture::SetUp();
        // The bar's background (group 240) from the sample's archive of it.
        StartScreen({240}, {});
    }
};

// The bottom strip of a presented frame, from kStripTop.
plat::SGx2Frame BottomStrip(const plat::SGx2Frame& frame)
{
    const int32_t height = kScreenHeight - kStripTop;
    plat::SGx2Frame strip = {kScreenWidth, static_cast<uint32_t>(height),
                             std::vector<uint8_t>(static_cast<size_t>(kScreenWidth) * height * 4)};
    const uint8_t* from = picture_golden::pcPixel(frame, 0, kStripTop);
    std::copy(from, from + strip.Pixels.size(), strip.Pixels.begin());
    return strip;
}

TEST_F(NarrationBarGl, TheBarWithItsNarrationAndKeyGuide)
{
    COneNarrationViewManager bar;
    ASSERT_TRUE(bar.Create(&m_Heap));
    bar.SetOneNarration("Choose a city to govern.");
    bar.SetKeyGuide("A: Decide  B: Back");
    const plat::SGx2Frame frame = Frame();
    const CPartPicture parts = CPartPicture::FromFrame(frame, CREGION(0, 0, kScreenWidth, kScreenHeight));
    // The background's middle part across the bar's top (a strip of three parts keeps the height of
    // its first), nothing of the bar above it.
    EXPECT_TRUE(parts.bShows(kScreenWidth / 2, 672, 797));
    EXPECT_FALSE(parts.bShows(kScreenWidth / 2, 666, 797));

    EXPECT_TRUE(picture_golden::MatchesGolden("mes_win_narration_bar", BottomStrip(frame)));

    // Both texts cleared: the bar leaves the screen.
    bar.SetOneNarration(nullptr);
    bar.SetKeyGuide(nullptr);
    const CPartPicture after = CPartPicture::FromFrame(Frame(), CREGION(0, 0, kScreenWidth, kScreenHeight));
    EXPECT_FALSE(after.bShows(kScreenWidth / 2, 672, 797));
    bar.Destroy();
}

class PlayersNarrationBarGl : public widget_gl_fixture::WidgetGlFixture {
protected:
    void SetUp() override
    {
        WidgetGlFixture::SetUp();
        m_eLook = content_builder::EPartLook::PLAYER;
        StartScreen({240}, {});
    }
};

// Over a town's light green ground the player's bar stands dark from its top to its bottom row at
// both ends of the screen and between its two texts, so that its pale letters read there.
TEST_F(PlayersNarrationBarGl, TheBarIsADarkStripFromItsTopToItsBottomRow)
{
    CImageSprite ground;
    ASSERT_TRUE(ground.bInitialize(CNPOINT(0, 0), 0x100, CNPOINT(kScreenWidth, kScreenHeight), nullptr, nullptr,
                                   nullptr, nullptr, 0, 0, &m_Heap, 0));
    ground.pGetOwnSurface()->DrawFill(CREGION(0, 0, kScreenWidth, kScreenHeight), 0xFF8CB263u,
                                      static_cast<DRAW_TYPE>(0), 0);
    ground.bAddToManager();
    ground.SetVisible(1);
    COneNarrationViewManager bar;
    ASSERT_TRUE(bar.Create(&m_Heap));
    bar.SetOneNarration("Choose a city to govern.");
    bar.SetKeyGuide("A: Decide  B: Back");
    const plat::SGx2Frame frame = Frame();
    const CREGION& region = COneNarrationViewManager::kRegion;
    for (const int32_t x : {4, 880, kScreenWidth - 4}) {
        for (int32_t y = region.y + 2; y < region.y + region.height; ++y) {
            const uint8_t* p = picture_golden::pcPixel(frame, static_cast<uint32_t>(x), static_cast<uint32_t>(y));
            EXPECT_LT(p[0] + p[1] + p[2], 200) << x << ", " << y;
        }
    }
    // The ground above the bar and below it is left as it is.
    EXPECT_EQ(picture_golden::pcPixel(frame, 640, static_cast<uint32_t>(region.y - 2))[1], 0xB2);
    EXPECT_EQ(picture_golden::pcPixel(frame, 640, static_cast<uint32_t>(region.y + region.height + 2))[1], 0xB2);
    EXPECT_TRUE(picture_golden::MatchesGolden("mes_win_narration_bar_player", BottomStrip(frame)));
    bar.Destroy();
    ground.Terminate();
}

}  // namespace narration_bar_gl_test
