// The clouds: the pre-rolled set, the quiet time between appearances, the capped frame, the fades,
// leaving by the right and the top zones, the title's level drift, and the shadows that follow their
// clouds; and the birds' refusals.
#include <gtest/gtest.h>

#include "strategy/mapfx/bird_manager.h"
#include "strategy/mapfx/cloud_manager.h"
#include "support/refusing_heap.h"
#include "town_fixture.h"
#include "ui/framework/window_system.h"

namespace town_test {
namespace {

// Sets the display's screen size (a protected member reached through its own class).
struct SScreenSize : CQuorDisplayManager {
    static void Set(CQuorDisplayManager& display, int32_t width, int32_t height)
    {
        (display.*(&SScreenSize::SetScreenSize))(width, height);
    }
};

class Clouds : public TownTest {
protected:
    void SetUp() override
    {
        TownTest::SetUp();
        m_SavedScreen = g_WindowSystem.ptGetScreenSize();
        SScreenSize::Set(g_WindowSystem, 1280, 720);
    }
    void TearDown() override
    {
        m_Clouds.Destroy();
        SScreenSize::Set(g_WindowSystem, m_SavedScreen.x, m_SavedScreen.y);
        TownTest::TearDown();
    }
    void Step(int32_t ms)
    {
        plat::SteppedClockAdvance(OSMillisecondsToTicks(ms));
        m_Clouds.Update(0, 0);
    }
    int32_t nInState(int32_t state)
    {
        int32_t n = 0;
        for (int32_t i = 0; i < CCloudManager::kCloudNum; ++i) {
            n += m_Clouds.rCloud(i).nGetState() == state ? 1 : 0;
        }
        return n;
    }

    CCloudManager m_Clouds;
    CNPOINT m_SavedScreen;
};

// Right after creation the set has run for 250 seconds: clouds are on the screen; no cloud begins to
// appear while the quiet time is 10 s or less, and a frame longer than 500 ms counts as 500 ms.
TEST_F(Clouds, ThePreRollTheQuietTimeAndTheCappedFrame)
{
    EXPECT_FALSE(m_Clouds.bCreate(nullptr, CLOUD_FORCE_MAP));
    ASSERT_TRUE(m_Clouds.bCreate(m_Heap.pGet(), CLOUD_FORCE_MAP));
    EXPECT_FALSE(m_Clouds.hasShadows());
    EXPECT_LT(nInState(CCloudObj::IDLE), CCloudManager::kCloudNum) << "no cloud after the pre-roll";
    m_Clouds.SetQuietTime(0);
    for (int32_t f = 0; f < 20; ++f) {  // 10 s of 500-ms frames: the quiet time reaches 10,000
        int32_t before[CCloudManager::kCloudNum];
        for (int32_t i = 0; i < CCloudManager::kCloudNum; ++i) {
            before[i] = m_Clouds.rCloud(i).nGetState();
        }
        Step(500);
        for (int32_t i = 0; i < CCloudManager::kCloudNum; ++i) {
            EXPECT_FALSE(before[i] == CCloudObj::IDLE && m_Clouds.rCloud(i).nGetState() == CCloudObj::FADE_IN) << f;
        }
    }
    EXPECT_EQ(m_Clouds.nGetQuietTime(), 10000);
    Step(3000);
    EXPECT_EQ(m_Clouds.nGetQuietTime() % 500, 0);
    EXPECT_TRUE(m_Clouds.nGetQuietTime() == 10500 || m_Clouds.nGetQuietTime() == 0) << m_Clouds.nGetQuietTime();
}

// A cloud fades in over two seconds (alpha fade x 255 / 2,000) and drifts up and to the right; in the
// right or the top zone it leaves and fades out, in the middle it stays.
TEST_F(Clouds, FadingAndLeavingByEachEdgeZone)
{
    ASSERT_TRUE(m_Clouds.bCreate(m_Heap.pGet(), CLOUD_FORCE_MAP));
    CCloudObj& cloud = m_Clouds.rCloud(0);
    cloud.FadeIn(1234, 0);
    EXPECT_EQ(cloud.nGetState(), CCloudObj::FADE_IN);
    EXPECT_GT(cloud.ptGetVelocity().x, 0);
    EXPECT_LT(cloud.ptGetVelocity().y, 0);
    Step(500);
    EXPECT_EQ(cloud.nGetFadeTime(), 500);
    EXPECT_EQ(cloud.byGetAlpha(), 500 * 255 / 2000);
    for (int32_t f = 0; f < 3; ++f) {
        Step(500);
    }
    EXPECT_EQ(cloud.nGetState(), CCloudObj::DRIFT);
    EXPECT_EQ(cloud.byGetAlpha(), 255);
    struct SCase {
        const char* pszZone;
        CNPOINT pos;
        bool bLeaves;
    };
    for (const SCase& c : {SCase{"the middle", CNPOINT(640 * 1024, 360 * 1024), false},
                           SCase{"the right zone", CNPOINT(1250 * 1024, 360 * 1024), true},
                           SCase{"the top zone", CNPOINT(640 * 1024, 5 * 1024), true}}) {
        bool left = false;
        for (int32_t f = 0; f < 1500 && !left; ++f) {
            cloud.SetPos(c.pos);
            Step(500);
            left = cloud.nGetState() == CCloudObj::FADE_OUT;
            EXPECT_NE(cloud.nGetState(), CCloudObj::LEAVING) << "leaving lasts no frame";
        }
        EXPECT_EQ(left, c.bLeaves) << c.pszZone;
        if (left) {
            for (int32_t f = 0; f < 4; ++f) {
                Step(500);
            }
            EXPECT_EQ(cloud.nGetState(), CCloudObj::IDLE) << c.pszZone;
            EXPECT_FALSE(cloud.rGetSprite().isVisible());
            cloud.FadeIn(99, 0);
            for (int32_t f = 0; f < 4; ++f) {
                Step(500);
            }
            ASSERT_EQ(cloud.nGetState(), CCloudObj::DRIFT);
        }
    }
}

// The title's clouds drift level; the city view's have shadows that copy their state, alpha and
// place (200 left of and 150 below their cloud); a set without shadows leaves them untouched.
TEST_F(Clouds, TheTitleDriftsLevelAndShadowsFollowTheirClouds)
{
    ASSERT_TRUE(m_Clouds.bCreate(m_Heap.pGet(), CLOUD_TITLE));
    EXPECT_EQ(m_Clouds.rShadow(0).rGetSprite().isCreated(), false);
    m_Clouds.rCloud(3).FadeIn(777, 0);
    EXPECT_EQ(m_Clouds.rCloud(3).ptGetVelocity().y, 0);
    EXPECT_GT(m_Clouds.rCloud(3).ptGetVelocity().x, 0);
    m_Clouds.Destroy();
    ASSERT_TRUE(m_Clouds.bCreate(m_Heap.pGet(), CLOUD_TOWN));
    EXPECT_TRUE(m_Clouds.hasShadows());
    m_Clouds.rCloud(2).FadeIn(4321, 1);
    for (int32_t f = 0; f < 10; ++f) {
        Step(250);
        for (int32_t i = 0; i < CCloudManager::kCloudNum; ++i) {
            const CCloudObj& cloud = m_Clouds.rCloud(i);
            const CCloudObj& shadow = m_Clouds.rShadow(i);
            ASSERT_EQ(shadow.nGetState(), cloud.nGetState());
            ASSERT_EQ(shadow.byGetAlpha(), cloud.byGetAlpha());
            ASSERT_EQ(shadow.ptGetPos(), cloud.ptGetPos());
            ASSERT_EQ(shadow.rGetSprite().isVisible(), cloud.nGetState() != CCloudObj::IDLE);
            if (cloud.nGetState() != CCloudObj::IDLE) {
                const CREGION& a = shadow.rGetSprite().rcGetArea();
                EXPECT_EQ(a.x + a.width / 2, (cloud.ptGetPos().x >> 10) - 200);
                EXPECT_EQ(a.y + a.height / 2, (cloud.ptGetPos().y >> 10) + 150);
            }
        }
    }
    // The title's scroll moves what is drawn, not what is stored.
    const CNPOINT stored = m_Clouds.rCloud(2).ptGetPos();
    m_Clouds.Update(0, -300);
    EXPECT_EQ(m_Clouds.rCloud(2).ptGetPos(), stored);
    EXPECT_EQ(m_Clouds.rCloud(2).rGetSprite().rcGetArea().y + m_Clouds.rCloud(2).rGetSprite().rcGetArea().height / 2,
              (stored.y >> 10) - 300);
}

// Birds: a refused array fails them; without their sheet none is made or launched; all 15 records
// free gives index 0.
TEST_F(Clouds, BirdsWithoutMemoryOrSheet)
{
    {
        CRefusingHeap heap(*m_Heap.pGet(), sizeof(CBirdAnime) * CBirdManager::kBirdNum);
        CBirdManager birds;
        EXPECT_FALSE(birds.bCreate(&heap));
        EXPECT_FALSE(birds.isCreated());
        EXPECT_FALSE(birds.bCreate(nullptr));
    }
    CBirdManager birds;
    ASSERT_TRUE(birds.bCreate(m_Heap.pGet()));
    EXPECT_FALSE(birds.hasSheet());
    EXPECT_EQ(birds.nGetEmptyBirdID(), 0);
    for (int32_t f = 0; f < 600; ++f) {
        birds.Update(CNPOINT(0, 0));
    }
    EXPECT_EQ(birds.nGetActiveCount(), 0);
    birds.Destroy();
    EXPECT_EQ(m_Heap.pGet()->GetUsedSize(), 0u);
}

}  // namespace
}  // namespace town_test
