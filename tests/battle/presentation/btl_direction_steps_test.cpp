// The presentation steps through the manager: a camera move of no time ends in its first update, the
// arrow's effect by the screen cell of its point (the centre's is the top-left's), an effect held for
// its time with the camera locked, a picture without fade-in opaque at once, a wait of 0, the
// adviser's form of address and its message, and the still held until the player confirms.
#include <gtest/gtest.h>

#include <cstdint>

#include "battle/presentation/btl_direction_kinds.h"
#include "battle/presentation/btl_direction_manager.h"
#include "battle/scene/btl_camera_manager.h"
#include "text/mes_transcript.h"
#include "ui/framework/quor_sprite.h"
#include "ui/widgets/yn_window.h"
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

// The address of forms other than 0: the army name and "殿"; from 10 bytes on it is cut to 9 bytes on a
// whole character, followed by "…".
TEST_F(BtlDirectionStepsTest, TheAdvisersFormOfAddress)
{
    struct SCase {
        const char* army;
        const char* address;
    };
    const SCase cases[] = {
        {"", "\x93\x61"},
        {"ABCDEFGHI", "ABCDEFGHI\x93\x61"},
        {"ABCDEFGHIJ", "ABCDEFGHI\x81\x63\x93\x61"},
        // Four two-byte characters and a fifth that would straddle byte 9: cut after 8 bytes.
        {"\x8c\x52\x8c\x52\x8c\x52\x8c\x52\x8c\x52", "\x8c\x52\x8c\x52\x8c\x52\x8c\x52\x81\x63\x93\x61"},
        {"A\x8c\x52\x8c\x52\x8c\x52\x8c\x52Z", "A\x8c\x52\x8c\x52\x8c\x52\x8c\x52\x81\x63\x93\x61"},
    };
    for (const SCase& c : cases) {
        char out[64];
        CBtlDirectionMsgAdvice::MakeAddress(out, sizeof(out), c.army);
        EXPECT_STREQ(out, c.address) << c.army;
    }
    // The step shows its message in the message window and ends in its first update.
    const uint32_t shown = mes_transcript::uiGetCount();
    m_Cutins.SetDirectionData(DIRECTION_ADVICE, 5000, 1, 66);
    EXPECT_EQ(nFramesToEnd(16), 1);
    EXPECT_GT(mes_transcript::uiGetCount(), shown);
}

// The still: the screen darkened, the picture and the notice window under it; held until the player
// confirms, then everything goes.
TEST_F(BtlDirectionStepsTest, TheStillWaitsForTheConfirmation)
{
    m_Cutins.SetDirectionData(DIRECTION_IMAGE2, 900, 0, 0, 0, 640, 360);
    const auto* still = static_cast<const CBtlDirectionImage2*>(m_Cutins.pcGetDirection(DIRECTION_IMAGE2));
    for (int32_t frame = 0; frame < 50; ++frame) {
        m_Cutins.Update(16);
    }
    EXPECT_TRUE(m_Cutins.isActive());
    ASSERT_NE(still->pcGetSprite(), nullptr);
    ASSERT_NE(still->pcGetNotice(), nullptr);
    EXPECT_TRUE(still->pcGetSprite()->isVisible());
    EXPECT_EQ(still->pcGetSprite()->uiGetPriority(), 0x10001002u);
    if (g_pBtlCameraManager != nullptr) {
        EXPECT_NE(g_pBtlCameraManager->isLock(), 0);
    }
    SEventRecord push{};
    push.nType = SEventRecord::kTypePush;
    push.uiId = CNoticeWindow::kConfirmId;
    still->pcGetNotice()->EventHandle(push);
    EXPECT_EQ(nFramesToEnd(16), 1);
    EXPECT_EQ(still->pcGetSprite(), nullptr);
    EXPECT_EQ(still->pcGetNotice(), nullptr);
}

}  // namespace btl_direction_steps_test
