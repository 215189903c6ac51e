// The presentation steps through the manager: a camera move of no time ends in its first update, the
// arrow's effect by the screen cell of its point (the centre's is the top-left's), an effect held for
// its time with the camera locked, a picture without fade-in opaque at once, and a wait of 0.
#include <gtest/gtest.h>

#include <cstdint>

#include "battle/presentation/btl_direction_kinds.h"
#include "battle/presentation/btl_direction_manager.h"
#include "battle/scene/btl_camera_manager.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/window_system.h"

#include "battle/battle_fixture.h"

namespace btl_direction_steps_test {

class BtlDirectionStepsTest : public battle_test::CBattleTest {
protected:
    void SetUp() override
    {
        CBattleTest::SetUp();
        ASSERT_TRUE(m_Cutins.bCreate(m_Second.pGet()));
    }
    void TearDown() override
    {
        m_Cutins.Destroy();
        CBattleTest::TearDown();
    }
    // Frames of ms until the step ends; the frames it took.
    int32_t nFramesToEnd(uint32_t ms)
    {
        int32_t frames = 0;
        do {
            m_Cutins.Update(ms);
            ++frames;
        } while (m_Cutins.isActive() && frames < 10'000);
        return frames;
    }
};

TEST_F(BtlDirectionStepsTest, ACameraMoveOfNoTimeAndAWaitOfNoTimeEndAtOnce)
{
    m_Cutins.SetDirectionData(DIRECTION_CAMERA_MOVE, 5000, 5000, 0);
    EXPECT_EQ(nFramesToEnd(16), 1);
    m_Cutins.SetDirectionData(DIRECTION_WAIT, 0);
    EXPECT_EQ(nFramesToEnd(16), 1);
    if (g_pBtlCameraManager != nullptr) {
        EXPECT_EQ(g_pBtlCameraManager->isLock(), 0);
    }
}

TEST_F(BtlDirectionStepsTest, TheArrowPointsByTheScreenCell)
{
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    const int32_t w = screen.x / 3;
    const int32_t h = screen.y / 3;
    struct SCase {
        CNPOINT point;
        int32_t nEffect;
    };
    const SCase cases[] = {
        {{screen.x / 2, screen.y / 2}, 39}, {{0, 0}, 39},           {{w, 0}, 32},     {{2 * w, h - 1}, 33},
        {{0, h}, 38},                       {{2 * w + 1, h}, 34},   {{0, 2 * h}, 37}, {{w, 2 * h}, 36},
        {{3 * w - 1, 3 * h - 1}, 35},       {{3 * w, 3 * h}, -1},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(CBtlDirectionEffectArrow::nArrowEffect(c.point), c.nEffect) << c.point.x << "," << c.point.y;
    }
    // A queued arrow at a screen point with a negative second point: one arrow, held its time.
    const int32_t params[8] = {screen.x / 2, screen.y / 2, -1, -1, 1, 0, 0, 100};
    m_Cutins.SetDirectionData(DIRECTION_EFFECT_ARROW, params, 8);
    m_Cutins.Update(16);
    const auto* arrow = static_cast<const CBtlDirectionEffectArrow*>(m_Cutins.pcGetDirection(DIRECTION_EFFECT_ARROW));
    EXPECT_EQ(arrow->nGetEffectKind(1), -1);
    EXPECT_EQ(nFramesToEnd(16), 6);  // 100 ms at 16 ms a frame
}

TEST_F(BtlDirectionStepsTest, APictureWithoutFadeInIsOpaqueAtOnce)
{
    m_Cutins.SetDirectionData(DIRECTION_IMAGE, 2413, -1, 0, 100, 100);
    m_Cutins.Update(16);
    const auto* image = static_cast<const CBtlDirectionImage*>(m_Cutins.pcGetDirection(DIRECTION_IMAGE));
    ASSERT_NE(image->pcGetSprite(), nullptr);
    EXPECT_EQ(image->pcGetSprite()->byGetAlpha(), 255);
    EXPECT_EQ(nFramesToEnd(16), 13);
    EXPECT_EQ(image->pcGetSprite(), nullptr);
}

}  // namespace btl_direction_steps_test
