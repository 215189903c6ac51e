// The display manager's off-screen picture and the screen quad it shows the picture through at a
// scale.
#include "ui/framework/quor_display_manager.h"

#include <gtest/gtest.h>

#include <array>

#include "core/lowlib/geometry.h"
#include "ui/framework/quor_surface.h"

namespace quor_display_manager_test {

class QuorDisplayManagerTestDisplay : public CQuorDisplayManager {};

TEST(QuorDisplayManagerTest, CreationMakesAClearedOffScreenPictureAndReleasesTheRendering)
{
    QuorDisplayManagerTestDisplay display;
    EXPECT_EQ(display.pcGetOffScreenSurface(), nullptr);
    display.RenderHold();
    ASSERT_TRUE(display.bCreate("display", CNPOINT(1280, 720), nullptr));
    EXPECT_FALSE(display.isRenderHeld());
    const CQuorSurface* picture = display.pcGetOffScreenSurface();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->nGetWidth(), 1280);
    EXPECT_EQ(picture->nGetHeight(), 720);
    EXPECT_EQ(picture->eGetFormat(), ovra::OVRA_PIXEL_FORMAT_R8G8B8A8);
    EXPECT_TRUE(picture->isRenderTarget());
    EXPECT_EQ(picture->dwGetPixel(1279, 719), 0u);
    EXPECT_EQ(display.nGetScreenScale(), 100);
    // A second creation replaces the picture; Destroy gives it up.
    ASSERT_TRUE(display.bCreate("display", CNPOINT(1280, 720), nullptr));
    EXPECT_NE(display.pcGetOffScreenSurface(), nullptr);
    display.Destroy();
    EXPECT_EQ(display.pcGetOffScreenSurface(), nullptr);
}

TEST(QuorDisplayManagerTest, TheScreenQuadShrinksAroundTheCentreWithTheScale)
{
    const struct {
        int32_t nScale;
        std::array<float, 4> expected;
    } cases[] = {
        {100, {0.0f, 0.0f, 1280.0f, 720.0f}},
        {50, {320.0f, 180.0f, 960.0f, 540.0f}},
        {0, {640.0f, 360.0f, 640.0f, 360.0f}},
        {120, {-128.0f, -72.0f, 1408.0f, 792.0f}},
    };
    for (const auto& c : cases) {
        const ovra::S_FLOAT_RECT quad = CQuorDisplayManager::ScreenQuad(c.nScale);
        EXPECT_EQ((std::array<float, 4>{quad.left, quad.top, quad.right, quad.bottom}), c.expected) << c.nScale;
    }
}

}  // namespace quor_display_manager_test
