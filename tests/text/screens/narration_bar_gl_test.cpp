// The one-line narration bar on the gl backend, drawn through the display as the game shows it: its
// background composed from id-coded UI parts across the bottom of the screen, the narration on the
// left and the key guide right-aligned, in the synthetic fonts. The bottom strip of the presented TV
// frame is compared with its golden.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/gx2/gl/picture_golden.h"
#include "platform/gx2/gl/widget_gl_fixture.h"
#include "support/part_picture.h"
#include "text/one_narration_view_manager.h"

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

    const int32_t height = kScreenHeight - kStripTop;
    plat::SGx2Frame strip = {kScreenWidth, static_cast<uint32_t>(height),
                             std::vector<uint8_t>(static_cast<size_t>(kScreenWidth) * height * 4)};
    const uint8_t* from = picture_golden::pcPixel(frame, 0, kStripTop);
    std::copy(from, from + strip.Pixels.size(), strip.Pixels.begin());
    EXPECT_TRUE(picture_golden::MatchesGolden("mes_win_narration_bar", strip));

    // Both texts cleared: the bar leaves the screen.
    bar.SetOneNarration(nullptr);
    bar.SetKeyGuide(nullptr);
    const CPartPicture after = CPartPicture::FromFrame(Frame(), CREGION(0, 0, kScreenWidth, kScreenHeight));
    EXPECT_FALSE(after.bShows(kScreenWidth / 2, 672, 797));
    bar.Destroy();
}

}  // namespace narration_bar_gl_test
