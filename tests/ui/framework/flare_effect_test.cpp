// The flare: its picture from archive 517 and the radius, the corners around the centre, a full
// turn in about 7,200 steps back to 0.0, the colour pulse of five seconds, a missing archive, Destroy.
#include "ui/framework/flare_effect.h"

#include <gtest/gtest.h>

#include <cmath>

#include "content_builder/archive_writer.h"
#include "core/resource/resource_fixture.h"
#include "ui/framework/quor_sprite_screen.h"

namespace flare_effect_test {

class FlareEffectTest : public restest::ResourceFixture {
protected:
    void SetUp() override
    {
        ResourceFixture::SetUp();
        ASSERT_TRUE(m_Screen.bCreate());
    }
    void TearDown() override
    {
        m_Flare.Destroy();
        m_Screen.Destroy();
        ResourceFixture::TearDown();
    }

    CQuorSpriteScreen m_Screen;
    CFlareEffect m_Flare;
};

TEST_F(FlareEffectTest, TheFlareTurnsAroundItsCentreAndPulses)
{
    m_Resources[CFlareEffect::kPictureArchive] = content_builder::BuildLzpArchive(restest::BuildTextures({{8, 8, 5}}));
    StartArchives();
    ASSERT_TRUE(m_Flare.bCreate(769, 640, 336, 0x30403F40u, 0));
    const CQuorSprite& sprite = m_Flare.rGetSprite();
    EXPECT_NEAR(m_Flare.fGetRadius(), 181.02f, 0.01f);
    EXPECT_TRUE(sprite.isVisible());
    EXPECT_EQ(sprite.pcGetManager(), m_Screen.pcGetSpriteManager());
    EXPECT_EQ(sprite.uiGetPriority(), 769u);
    EXPECT_EQ(sprite.rcGetSrcRegion(), CREGION(0, 0, 256, 256));
    EXPECT_EQ(sprite.rGetDrawParameter().eAccessMode, CQuorSurface::kAccessCorners);

    // One step from angle 0: the upright square around the centre, a twentieth of a degree turned.
    m_Flare.Update(0, 0, 0);
    const auto& corners = sprite.rGetDrawParameter().aCorners;
    const float expected[4][2] = {{512, 208}, {768, 208}, {512, 464}, {768, 464}};
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(corners[i].x, expected[i][0], 0.25f) << i;
        EXPECT_NEAR(corners[i].y, expected[i][1], 0.25f) << i;
    }
    EXPECT_EQ(sprite.dwGetColour(), 0x30403F40u);  // 0 ms keeps the base colour
    m_Flare.Update(0, -20, 0);
    EXPECT_NEAR(corners[0].y, 188.0f, 0.5f);  // the offset moves the centre

    // The pulse: half the colour at 2,500 ms, the base again once the cycle wraps.
    struct SStep {
        uint32_t uiElapsed;
        uint32_t dwColour;
    };
    for (const SStep& s : {SStep{2500, 0x30201F20u}, SStep{1250, 0x30302F30u}, SStep{1250, 0x30403F40u},
                           SStep{1, 0x303F3E3Fu}}) {
        m_Flare.Update(0, 0, s.uiElapsed);
        EXPECT_EQ(sprite.dwGetColour(), s.dwColour) << s.uiElapsed;
    }

    // A full turn takes about 7,200 steps; the step past 2 pi sets the angle to 0.0.
    int32_t steps = 0;
    float previous = m_Flare.fGetAngle();
    while (m_Flare.fGetAngle() != 0.0f && steps < 10000) {
        previous = m_Flare.fGetAngle();
        m_Flare.Update(0, 0, 0);
        ++steps;
    }
    EXPECT_GT(previous, 6.28f);
    EXPECT_NEAR(steps + 6.0f, 7201.0f, 3.0f);  // six steps were taken above
}

TEST_F(FlareEffectTest, AMissingPictureStillCreatesAFlareThatDrawsNothing)
{
    StartArchives();
    ASSERT_TRUE(m_Flare.bCreate(5, 100, 100, 0x20404040u, 0));
    EXPECT_FALSE(m_Flare.rGetPicture().isImage());
    EXPECT_EQ(m_Flare.fGetRadius(), 0.0f);
    m_Flare.Update(0, 0, 33);
    EXPECT_TRUE(m_Flare.rGetSprite().isInManager());
    m_Flare.Destroy();
    EXPECT_FALSE(m_Flare.rGetSprite().isInManager());
}

}  // namespace flare_effect_test
