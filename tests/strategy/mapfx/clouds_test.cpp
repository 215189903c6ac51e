// The clouds: the pre-rolled set, the quiet time between appearances, the capped frame, the fades,
// leaving by the right and the top zones, the title's level drift, and the shadows that follow their
// clouds; the frames owed while nobody watches; and the birds' refusals.
#include <gtest/gtest.h>

#include "gamedata/game_data.h"
#include "shell/zero_nin_mode.h"

#include "strategy/mapfx/bird_manager.h"
#include "strategy/mapfx/cloud_manager.h"
#include "core/lowlib/int_math.h"
#include "ui/framework/quor_surface.h"
#include <memory>
#include <vector>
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
        SetZeroNinMode(false);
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

// With nobody watching, a set owes its pre-roll and its frames and runs them, in order and with the
// turn that stood when each came, once it is looked at: it then stands exactly where a set that ran
// them on time stands, through a turn change, a full owed list, and a second set made over the first.
TEST_F(Clouds, OwedFramesLeaveTheSetWhereFramesOnTimeLeaveIt)
{
    struct SCase {
        const char* pszWhat;
        ECloudType eType;
        int32_t nFrames;
        int32_t nTurnChangeAt;  // -1: none
        bool bMadeAgain;
    };
    const SCase cases[] = {
        {"the pre-roll alone", CLOUD_FORCE_MAP, 0, -1, false},
        {"a few frames", CLOUD_TOWN, 37, -1, false},
        {"a new turn among them", CLOUD_FORCE_MAP, 90, 40, false},
        {"more than the list holds", CLOUD_TOWN, CCloudManager::kOwedFrameNum * 2 + 5, -1, false},
        {"a set made over one still owing", CLOUD_FORCE_MAP, 20, -1, true},
    };
    // The state a frame leaves: every cloud's and shadow's, and the sprites drawn from them.
    const auto state = [](CCloudManager& clouds) {
        std::vector<int32_t> s{clouds.nGetQuietTime(), static_cast<int32_t>(clouds.uiGetLastTime()),
                               static_cast<int32_t>(clouds.uiGetFrameTime())};
        for (int32_t i = 0; i < 2 * CCloudManager::kCloudNum; ++i) {
            const CCloudObj& c = i < CCloudManager::kCloudNum ? clouds.rCloud(i) : clouds.rShadow(i - CCloudManager::kCloudNum);
            const CREGION& area = c.rGetSprite().rcGetArea();
            s.insert(s.end(), {c.nGetState(), c.nGetFadeTime(), c.ptGetPos().x, c.ptGetPos().y, c.ptGetVelocity().x,
                               c.ptGetVelocity().y, c.byGetAlpha(), c.rGetSprite().isVisible() ? 1 : 0,
                               c.rGetSprite().byGetAlpha(), area.x, area.y, area.width, area.height});
        }
        return s;
    };
    CGameData& data = g_GameData;
    const int32_t turn = data.nGetCurrentTurn();
    const int64_t origin = OSGetTime();
    for (const SCase& c : cases) {
        std::vector<int32_t> seen[2];
        for (const bool unseen : {false, true}) {
            SetZeroNinMode(unseen);
            ASSERT_EQ(isZeroNinUnseen(), unseen);
            data.SetCurrentTurn(turn);
            plat::SteppedClockStart(origin);  // both passes see the same clock
            CCloudManager clouds;
            ASSERT_TRUE(clouds.bCreate(m_Heap.pGet(), c.eType)) << c.pszWhat;
            if (c.bMadeAgain) {
                for (int32_t f = 0; f < 7; ++f) {
                    plat::SteppedClockAdvance(OSMillisecondsToTicks(300));
                    clouds.Update(0, 0);
                }
                ASSERT_TRUE(clouds.bCreate(m_Heap.pGet(), CLOUD_TOWN)) << c.pszWhat;
            }
            EXPECT_EQ(clouds.isOwing(), unseen) << c.pszWhat;
            for (int32_t f = 0; f < c.nFrames; ++f) {
                if (f == c.nTurnChangeAt) {
                    data.SetCurrentTurn(turn + 1);
                }
                plat::SteppedClockAdvance(OSMillisecondsToTicks(90 + (f * 37) % 700));
                clouds.Update(f % 3, -(f % 5));
            }
            data.SetCurrentTurn(turn + 2);  // looked at later, in another turn
            seen[unseen ? 1 : 0] = state(clouds);
            EXPECT_FALSE(clouds.isOwing()) << c.pszWhat;
            clouds.Destroy();
        }
        EXPECT_EQ(seen[1], seen[0]) << c.pszWhat;
    }
    SetZeroNinMode(false);
    data.SetCurrentTurn(turn);
}

// A set that ends unlooked-at drops what it owed; the next set starts clean.
TEST_F(Clouds, AnEndedSetOwesNothing)
{
    SetZeroNinMode(true);
    ASSERT_TRUE(isZeroNinUnseen());
    ASSERT_TRUE(m_Clouds.bCreate(m_Heap.pGet(), CLOUD_FORCE_MAP));
    Step(500);
    EXPECT_TRUE(m_Clouds.isOwing());
    m_Clouds.Destroy();
    EXPECT_FALSE(m_Clouds.isOwing());
    SetZeroNinMode(false);
    ASSERT_TRUE(m_Clouds.bCreate(m_Heap.pGet(), CLOUD_FORCE_MAP));
    EXPECT_FALSE(m_Clouds.isOwing());
    EXPECT_LT(nInState(CCloudObj::IDLE), CCloudManager::kCloudNum) << "the pre-roll ran at once";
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

// The birds' flight, over a sheet of the test's own. The first update launches a leader whatever the
// frame counter (no bird is active); more flocks come only on the 512-frame beat, one time in three; a
// flock of a leader and four followers flies as a V (two above and two below, one and two spacings
// behind); a bird drifts a pixel up or down every drift period; it is retired at origin.x + 2,048; the
// records stop at 15, a launch at 14 active brings no followers, and a full set has no empty index.
TEST_F(Clouds, BirdsLaunchFlyAsAVDriftAndRetire)
{
    CQuorSurface* sheet = CQuorSurface::pNewFromAllocator(m_Heap.pGet());
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(sheet->bCreateEmptyImage(288, 36, m_Heap.pGet(), ovra::OVRA_PIXEL_FORMAT_R8G8B8A8, 1));
    const CNPOINT origin(100, 200);
    // A flock launched on the first update, from the first seed that gives followers.
    std::unique_ptr<CBirdManager> birds;
    for (int32_t seed = 1; seed < 400; ++seed) {
        birds = std::make_unique<CBirdManager>();
        ASSERT_TRUE(birds->bCreate(m_Heap.pGet(), sheet));
        birds->SetFrame(100);
        Srand(seed);
        birds->Update(origin);
        ASSERT_GE(birds->nGetActiveCount(), 1) << "the first update launches";
        if (birds->nGetActiveCount() == 5) {
            break;
        }
    }
    ASSERT_EQ(birds->nGetActiveCount(), 5) << "no seed gave a flock";
    const CBirdManager::SBird& leader = birds->rGetBird(0);
    EXPECT_EQ(leader.x, 1);
    EXPECT_GE(leader.y, origin.y + 64 - 1);
    EXPECT_LE(leader.y, origin.y + 64 + 255 + 1);
    int32_t behind[4];
    for (int32_t j = 0; j < 4; ++j) {
        const CBirdManager::SBird& follower = birds->rGetBird(1 + j);
        behind[j] = leader.x - follower.x;
        EXPECT_EQ(j < 2, follower.y < leader.y) << j;
        EXPECT_EQ(follower.nDriftPeriod, leader.nDriftPeriod);
    }
    // One spacing (32..55, give or take 5) for followers 0 and 2, two for 1 and 3.
    for (const int32_t j : {0, 2}) {
        EXPECT_GE(behind[j], 27);
        EXPECT_LE(behind[j], 60);
    }
    for (const int32_t j : {1, 3}) {
        EXPECT_GE(behind[j], 2 * 32 - 5);
        EXPECT_LE(behind[j], 2 * 55 + 5);
    }
    // No launch off the beat; the drift moves the leader a pixel every drift period.
    const int32_t y0 = leader.y;
    int32_t drifts = 0;
    for (uint32_t frame = 102; frame < 512; ++frame) {
        birds->Update(origin);
        drifts += leader.nDriftPeriod != 0 && frame % static_cast<uint32_t>(leader.nDriftPeriod) == 0 ? 1 : 0;
    }
    EXPECT_EQ(birds->nGetActiveCount(), 5);
    EXPECT_EQ(leader.x, 411);
    EXPECT_EQ(leader.y, y0 + (leader.nDriftUp != 0 ? -drifts : drifts));
    // Retired at origin.x + 2,048, measured in the frame it is moved in.
    while (leader.isActive != 0 && leader.x < origin.x + 2047) {
        birds->SetFrame(1);
        birds->Update(origin);
    }
    EXPECT_EQ(leader.x, origin.x + 2047);
    EXPECT_EQ(leader.isActive, 1);
    birds->SetFrame(1);
    birds->Update(origin);
    EXPECT_EQ(leader.isActive, 0);
    EXPECT_EQ(leader.x, origin.x + 2048);
    birds->Destroy();

    // The beat, one time in three, and the cap: launches only on the beat; never more than 15; a
    // launch at 14 brings the leader alone; a full set has no empty index.
    int32_t beats = 0;
    int32_t launches = 0;
    bool sawFourteen = false;
    bool sawFull = false;
    for (int32_t seed = 1; seed < 40 && !(sawFourteen && sawFull); ++seed) {
        CBirdManager flock;
        ASSERT_TRUE(flock.bCreate(m_Heap.pGet(), sheet));
        Srand(seed);
        flock.Update(CNPOINT(0, 0));
        for (int32_t beat = 1; beat < 60 && flock.nGetActiveCount() < CBirdManager::kBirdNum + 1; ++beat) {
            const int32_t before = flock.nGetActiveCount();
            flock.SetFrame(static_cast<uint32_t>(512 * beat - 2));
            flock.Update(CNPOINT(0, 0));
            EXPECT_EQ(flock.nGetActiveCount(), before) << "off the beat";
            flock.Update(CNPOINT(0, 0));
            const int32_t after = flock.nGetActiveCount();
            ASSERT_LE(after, CBirdManager::kBirdNum);
            if (before < CBirdManager::kBirdNum) {
                ++beats;
                launches += after > before ? 1 : 0;
            }
            if (before == CBirdManager::kBirdNum - 1 && after > before) {
                EXPECT_EQ(after, CBirdManager::kBirdNum) << "no followers at 14";
                sawFourteen = true;
            }
            if (after == CBirdManager::kBirdNum) {
                EXPECT_EQ(flock.nGetEmptyBirdID(), CBirdManager::kBirdNum);
                sawFull = true;
                break;
            }
        }
        flock.Destroy();
    }
    EXPECT_TRUE(sawFourteen);
    EXPECT_TRUE(sawFull);
    ASSERT_GT(beats, 30);
    EXPECT_GT(launches * 5, beats) << launches << " launches in " << beats << " beats";
    EXPECT_LT(launches * 2, beats) << launches << " launches in " << beats << " beats";
    sheet->Clear();
    EXPECT_EQ(m_Heap.pGet()->GetUsedSize(), 0u);
}

}  // namespace
}  // namespace town_test
