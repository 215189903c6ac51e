// Effect animation: duration and key choice, loop and end, fades, drift, placement with and without
// rotation (the anchor taken at full size when not rotated), the Z value, positional parents and the
// map's scroll, configurations without keys refused, and the key index kept inside the table.
#include "ui/framework/effect_anime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/system/pd_math.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/framework/quor_surface.h"

namespace effect_anime_test {

constexpr float kPi = 3.14159265358979323846f;

// Every test gets a fresh fixture, and its tests share one pattern: Start binds m_Picture and
// m_Config to m_Effect, At steps it to an absolute time, and the sprite's region, area, alpha or
// draw parameters are then read back. m_Config points into m_Keys and the effect is handed a
// pointer to m_Config, so a test that wants another configuration changes m_Config before Start or
// passes its own copy, which must outlive its use.
class EffectAnimeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Screen.bCreate());
        ASSERT_TRUE(m_Picture.bCreateEmptyImage(128, 128, nullptr, ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 0));
        // Ten keys of 64 x 64 pixels, key i at (i * 6 pixels, 0), anchored at the frame's middle.
        for (int32_t i = 0; i < 10; ++i) {
            // The values are fractions of the 128 pixel picture, so key 5 starts at 30 / 128 and
            // reads back as source x 30, size 0.5 as 64 pixels and anchor 0.25 as 32.
            m_Keys.push_back(SEffectKey{static_cast<float>(i * 6) / 128.0f, 0.0f, 0.5f, 0.5f, 0.25f, 0.25f});
        }
        // The pointer is taken only after the last push_back, since growing the vector may move
        // its storage and leave fKeys pointing at freed memory.
        m_Config = SEffectConfig{10, 20.0f, 1.0f, 0, m_Keys.data()};
    }
    void TearDown() override
    {
        // Destroy takes the effect's sprite out of the manager, so it runs while the screen still
        // exists.
        m_Effect.Destroy();
        m_Screen.Destroy();
    }

    // Starts m_Effect at centre (100, 100).
    void Start(int32_t loop, SEffectControl* control = nullptr)
    {
        m_Effect.InitCEffectAnime();
        // The sixth argument, 1, asks for a restart: time goes back to 0, which At relies on when
        // a test calls Start again. With 0 the running state is kept, as the rebinding test shows.
        ASSERT_TRUE(m_Effect.bActive(&m_Picture, &m_Config, static_cast<EEffect>(3), 0, loop, 1, control));
        m_Effect.SetCenterPos(CNPOINT(100, 100));
    }
    // Moves the effect to time ms (from a fresh start) without scroll.
    int32_t At(int32_t ms) { return m_Effect.Update(ms - m_Effect.nGetTime(), CNPOINT()); }

    CQuorSpriteScreen m_Screen;
    CQuorSurface m_Picture;
    std::vector<SEffectKey> m_Keys;
    SEffectConfig m_Config{};
    CEffectAnime m_Effect;
};

TEST_F(EffectAnimeTest, TenKeysAtTwentyPerSecondLastHalfASecondAndEndOrLoop)
{
    Start(0);
    // 10 keys / 20 per second = 500 ms.
    EXPECT_EQ(m_Effect.nGetDuration(), 500);
    EXPECT_TRUE(m_Effect.bIsVisible());
    EXPECT_TRUE(m_Effect.rGetSprite().isInManager());
    // 10 x 275 / 500 = 5.5, cut down to key 5; likewise 480 ms gives 9.6 and key 9.
    EXPECT_EQ(At(275), 5);
    EXPECT_EQ(m_Effect.rGetSprite().rcGetSrcRegion(), CREGION(30, 0, 64, 64));
    EXPECT_EQ(At(480), 9);
    // 480 + 33 = 513 passes the 500 ms end. Only this one step returns the key count; once
    // inactive, further updates return -1.
    EXPECT_EQ(m_Effect.Update(33, CNPOINT()), 10);  // ended: the key count
    EXPECT_FALSE(m_Effect.isActive());
    EXPECT_FALSE(m_Effect.bIsVisible());
    EXPECT_TRUE(m_Effect.rGetSprite().isInManager());  // hidden, still registered
    EXPECT_EQ(m_Effect.Update(33, CNPOINT()), -1);

    Start(1);
    At(480);
    EXPECT_EQ(m_Effect.Update(33, CNPOINT()), 0);  // time 0, not 13
    EXPECT_EQ(m_Effect.nGetTime(), 0);
    EXPECT_TRUE(m_Effect.isActive());
}

TEST_F(EffectAnimeTest, TheKeyIndexStaysInsideTheTable)
{
    // 100 keys at 0.005 per second last 20,000,000 ms; one millisecond before the end the float
    // quotient 100 x 19,999,999 / 20,000,000 rounds to 100.0, one past the table.
    std::vector<SEffectKey> keys(100, SEffectKey{0.0f, 0.0f, 0.25f, 0.25f, 0.0f, 0.0f});
    // Only the last key starts at 0.5, that is at pixel 64, so the source region proves that key
    // 99 was really applied and not just returned.
    keys[99].fU = 0.5f;
    SEffectConfig config{100, 0.005f, 1.0f, 0, keys.data()};
    m_Effect.InitCEffectAnime();
    ASSERT_TRUE(m_Effect.bActive(&m_Picture, &config, static_cast<EEffect>(3), 0, 0, 1, nullptr));
    ASSERT_EQ(m_Effect.nGetDuration(), 20000000);
    EXPECT_EQ(m_Effect.Update(19999999, CNPOINT()), 99);
    EXPECT_EQ(m_Effect.rGetSprite().rcGetSrcRegion(), CREGION(64, 0, 32, 32));
    // A negative step puts the time before 0: still a key of the table.
    EXPECT_EQ(m_Effect.Update(-20000100, CNPOINT()), 0);
}

TEST_F(EffectAnimeTest, ConfigurationsWithoutKeysAndSurfacesWithoutImageAreRefused)
{
    CQuorSurface empty;
    SEffectConfig noKeys{0, 20.0f, 1.0f, 0, m_Keys.data()};
    SEffectConfig nullKeys{4, 20.0f, 1.0f, 0, nullptr};
    m_Effect.InitCEffectAnime();
    EXPECT_FALSE(m_Effect.bActive(&empty, &m_Config, static_cast<EEffect>(0), 0, 1, 1, nullptr));
    // The cast gives the null entry the same type as the other two; a bare nullptr in the list
    // would stop the element type from being deduced.
    for (SEffectConfig* config : {&noKeys, &nullKeys, static_cast<SEffectConfig*>(nullptr)}) {
        EXPECT_FALSE(m_Effect.bActive(&m_Picture, config, static_cast<EEffect>(0), 0, 1, 1, nullptr));
    }
    // A refused call must leave nothing half bound: surface, configuration and kind still read as
    // they do on an effect that was never started.
    EXPECT_FALSE(m_Effect.isActive());
    EXPECT_EQ(m_Effect.pGetSurface(), nullptr);
    EXPECT_EQ(m_Effect.pGetConfig(), nullptr);
    EXPECT_EQ(m_Effect.eGetKind(), EFFECT_NONE);
}

TEST_F(EffectAnimeTest, FadesFollowTheControlRecord)
{
    struct SCase {
        int32_t nFadeIn;
        int32_t nFadeOutStart;
        int32_t nTime;
        uint8_t byAlpha;
    };
    // With the 500 ms duration, 50 ms into a 200 ms fade-in gives 255 x 50 / 200 = 63.75, cut to
    // 63. At 450 ms the fade-out from 400 has 50 of its 100 ms left, giving 127. A fade-in of 0
    // means full alpha from the first frame, with no division by zero.
    const SCase cases[] = {
        {200, 400, 50, 63}, {200, 400, 399, 255}, {200, 400, 450, 127}, {0, 400, 0, 255}, {200, 400, 200, 255},
    };
    for (const SCase& c : cases) {
        SEffectControl control{0, 0, 0, c.nFadeIn, c.nFadeOutStart};
        Start(0, &control);
        At(c.nTime);
        EXPECT_EQ(m_Effect.rGetSprite().byGetAlpha(), c.byAlpha) << c.nFadeIn << " " << c.nFadeOutStart << " " << c.nTime;
    }
}

TEST_F(EffectAnimeTest, DriftStopsAfterTheMoveTime)
{
    // The slower rate keeps the effect alive at 1000 ms; at 20 keys per second it would have ended
    // at 500.
    m_Config.fFrameRate = 5.0f;  // 2 s
    // Drift of 100 and -50 pixels per second for 300 ms, giving +30 and -15 however much later the
    // frame is. The fade-out start of 5000 lies past the end, so no fade takes part.
    SEffectControl control{100, -50, 300, 0, 5000};
    Start(0, &control);
    At(1000);
    // Key 5's frame is anchored at its middle (32, 32): the area's corner is 32 left of and above the
    // drawn centre, which is 30 right of and 15 above the effect's centre.
    EXPECT_EQ(m_Effect.rGetSprite().rcGetArea(), CREGION(130 - 32, 85 - 32, 64, 64));
    // Drift shifts only the drawn position; the stored centre stays put, so it does not build up
    // from update to update.
    EXPECT_EQ(m_Effect.ptGetCenter(), CNPOINT(100, 100));
}

TEST_F(EffectAnimeTest, ScaleShrinksTheFrameButNotTheAnchor)
{
    m_Config.fScale = 0.5f;
    Start(1);
    At(0);
    // The size halves to 32 but the anchor stays at 32 pixels, so the corner is 100 - 32 = 68; a
    // scaled anchor would give 84.
    EXPECT_EQ(m_Effect.rGetSprite().rcGetArea(), CREGION(68, 68, 32, 32));
    EXPECT_EQ(m_Effect.rGetSprite().rGetDrawParameter().eAccessMode, 0);
}

TEST_F(EffectAnimeTest, RotationPlacesFourCornersAroundTheCentre)
{
    Start(1);
    m_Effect.SetRotate(1);
    m_Effect.SetAngle(kPi / 2.0f);
    const CREGION areaBefore = m_Effect.rGetSprite().rcGetArea();
    At(0);
    // This is a reference, so the checks further down see the corners written by later updates.
    const auto& draw = m_Effect.rGetSprite().rGetDrawParameter();
    EXPECT_EQ(draw.eAccessMode, CQuorSurface::kAccessCorners);
    // Order is top-left, top-right, bottom-left, bottom-right. A quarter turn clockwise on screen
    // takes the top-left offset (-32, -32) to (32, -32), hence (132, 68).
    const float expected[4][2] = {{132, 68}, {132, 132}, {68, 68}, {68, 132}};
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(draw.aCorners[i].x, expected[i][0], 1e-3) << i;
        EXPECT_NEAR(draw.aCorners[i].y, expected[i][1], 1e-3) << i;
    }
    // Rotated frames are placed by their corners alone, and the sprite's area keeps its earlier
    // value.
    EXPECT_EQ(m_Effect.rGetSprite().rcGetArea(), areaBefore);
    // The angle 0 gives the upright frame; a restart turns the rotation off.
    m_Effect.SetAngle(0.0f);
    At(0);
    EXPECT_NEAR(draw.aCorners[0].x, 68.0f, 1e-4);
    EXPECT_NEAR(draw.aCorners[3].y, 132.0f, 1e-4);
    Start(1);
    EXPECT_EQ(m_Effect.isRotate(), 0);
}

TEST_F(EffectAnimeTest, ConfigurationFlagsGivePriorityZTestDrawTypeAndZValue)
{
    struct SCase {
        uint32_t dwFlags;
        uint32_t uiPriority;
        int32_t isZTest;
        int32_t nDrawType;
    };
    // Combined flags show which one wins: 0x01 over 0x02 for priority, 0x08 over 0x10 and 0x10
    // over 0x20 for the draw type. Either of the two lowest bits also turns the Z test off.
    const SCase cases[] = {
        {0x00, 768, 1, 2},  {0x01, 1056, 0, 2}, {0x02, 4096, 0, 2}, {0x03, 1056, 0, 2},
        {0x08, 768, 1, 4},  {0x18, 768, 1, 4},  {0x10, 768, 1, 8},  {0x30, 768, 1, 8},
        {0x20, 768, 1, 14},
    };
    for (const SCase& c : cases) {
        SEffectConfig config = m_Config;
        config.dwFlags = c.dwFlags;
        CEffectAnime effect;
        effect.InitCEffectAnime();
        ASSERT_TRUE(effect.bActive(&m_Picture, &config, static_cast<EEffect>(1), 0, 1, 1, nullptr));
        EXPECT_EQ(effect.rGetSprite().uiGetPriority(), c.uiPriority) << c.dwFlags;
        EXPECT_EQ(effect.rGetSprite().rGetDrawParameter().isZTest, c.isZTest) << c.dwFlags;
        EXPECT_EQ(effect.rGetSprite().eGetDrawType(), c.nDrawType) << c.dwFlags;
        effect.Destroy();
    }

    Start(1);
    const auto& draw = m_Effect.rGetSprite().rGetDrawParameter();
    SEffectConfig lowered = m_Config;
    lowered.dwFlags = SEffectConfig::kFlagZLowered;
    ASSERT_TRUE(m_Effect.bActive(&m_Picture, &lowered, static_cast<EEffect>(3), 5000, 1, 1, nullptr));
    // The lowered flag takes 4096 off the Z value: 5000 - 4096 = 904. For 3000 the result stops at
    // 0, where an unsigned subtraction would wrap to a huge value.
    EXPECT_EQ(draw.dwZValue, 904u);
    m_Effect.SetZAlpha(3000);
    EXPECT_EQ(draw.dwZValue, 0u);
    // Binding a configuration without the flag ends the lowering, both for this value and for
    // later SetZAlpha calls.
    ASSERT_TRUE(m_Effect.bActive(&m_Picture, &m_Config, static_cast<EEffect>(3), 5000, 1, 1, nullptr));
    EXPECT_EQ(draw.dwZValue, 5000u);
    m_Effect.SetZAlpha(3000);
    EXPECT_EQ(draw.dwZValue, 3000u);

    const std::pair<int32_t, uint32_t> colours[] = {
        {0, 0x40253E40u}, {1, 0x40253E40u}, {2, 0x40401C16u}, {3, 0x40401C16u}, {4, 0x403C3C3Cu}};
    for (const auto& [index, colour] : colours) {
        m_Effect.SetBtlColor(static_cast<EBTL_COLOR>(index));
        EXPECT_EQ(m_Effect.rGetSprite().dwGetColour(), colour) << index;
    }
    // Index 5 is past the five colours listed and reads back the same colour as index 4.
    m_Effect.SetBtlColor(static_cast<EBTL_COLOR>(5));
    EXPECT_EQ(m_Effect.rGetSprite().dwGetColour(), 0x403C3C3Cu);
}

TEST_F(EffectAnimeTest, ScrollMovesMapEffectsButNotFixedOnesOrChildren)
{
    SEffectConfig fixed = m_Config;
    fixed.dwFlags = SEffectConfig::kFlagScreenFixed;
    CEffectAnime onScreen;
    onScreen.InitCEffectAnime();
    ASSERT_TRUE(onScreen.bActive(&m_Picture, &fixed, static_cast<EEffect>(4), 0, 1, 1, nullptr));
    onScreen.SetCenterPos(CNPOINT(100, 100));
    Start(1);
    CEffectAnime child;
    child.InitCEffectAnime();
    ASSERT_TRUE(child.bActive(&m_Picture, &m_Config, static_cast<EEffect>(5), 0, 1, 1, nullptr));
    child.SetCenterPos(CNPOINT(10, 20));
    child.SetPositionalParent(&m_Effect);

    // The parent comes before the child on purpose: the child's area is worked out from the
    // parent's centre after this round's scroll, (95, 103). Scroll is subtracted, so (5, -3) moves
    // the map effect left and down.
    for (CEffectAnime* e : {&onScreen, &m_Effect, &child}) {
        e->Update(10, CNPOINT(5, -3));
    }
    EXPECT_EQ(onScreen.ptGetCenter(), CNPOINT(100, 100));
    EXPECT_EQ(m_Effect.ptGetCenter(), CNPOINT(95, 103));
    EXPECT_EQ(child.ptGetCenter(), CNPOINT(10, 20));
    // The child is drawn relative to its parent's centre.
    EXPECT_EQ(child.rGetSprite().rcGetArea(), CREGION(95 + 10 - 32, 103 + 20 - 32, 64, 64));

    m_Effect.Inactive();
    // A child ends itself on its next update once its parent is inactive.
    EXPECT_EQ(child.Update(10, CNPOINT()), -1);
    EXPECT_FALSE(child.isActive());
    EXPECT_FALSE(child.bIsVisible());
    // Both are locals registered with the screen, so they are destroyed here, before TearDown
    // destroys it.
    child.Destroy();
    onScreen.Destroy();
}

TEST_F(EffectAnimeTest, RebindingKeepsTimeKindAndCentre)
{
    Start(1);
    At(275);
    m_Effect.SetRotate(1);
    SEffectControl control{1, 1, 1, 1, 1};
    // The sixth argument is 0, so the different kind 9 and loop 0 passed here are ignored while
    // the effect runs. Rotation is the exception and is switched off.
    ASSERT_TRUE(m_Effect.bActive(&m_Picture, &m_Config, static_cast<EEffect>(9), 0, 0, 0, &control));
    EXPECT_EQ(m_Effect.nGetTime(), 275);
    EXPECT_EQ(m_Effect.eGetKind(), static_cast<EEffect>(3));
    EXPECT_EQ(m_Effect.isLoop(), 1);
    EXPECT_EQ(m_Effect.ptGetCenter(), CNPOINT(100, 100));
    EXPECT_EQ(m_Effect.isRotate(), 0);

    // A standalone effect binds once and waits hidden until it is started.
    CEffectAnime standalone;
    ASSERT_TRUE(standalone.bCreate(&m_Picture, &m_Config));
    EXPECT_FALSE(standalone.bCreate(&m_Picture, &m_Config));
    EXPECT_FALSE(standalone.isActive());
    EXPECT_FALSE(standalone.bIsVisible());
    EXPECT_TRUE(standalone.rGetSprite().isInManager());
    EXPECT_EQ(standalone.nGetDuration(), 500);
    standalone.Destroy();
    EXPECT_FALSE(standalone.rGetSprite().isInManager());
}

TEST(PdMathTest, TableSineAndCosineInterpolateBetweenSteps)
{
    // The range goes past a full turn in both directions, so angles that need wrapping are
    // covered, and the odd step lands between table entries.
    for (float a = -7.0f; a < 7.0f; a += 0.013f) {
        ASSERT_NEAR(ovra::S_PD_MATH::SinF(a), std::sin(a), 2e-4) << a;
        ASSERT_NEAR(ovra::S_PD_MATH::CosF(a), std::cos(a), 2e-4) << a;
    }
    // Not-a-number cannot pick a table entry, so the result is fixed at 0.
    EXPECT_EQ(ovra::S_PD_MATH::SinF(std::numeric_limits<float>::quiet_NaN()), 0.0f);
}

}  // namespace effect_anime_test
