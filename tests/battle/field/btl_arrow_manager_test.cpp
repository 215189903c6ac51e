// Arrows over the sample castle's rendered grid: a flight's duration from its distance and speed and
// its end a frame after its lingering time, the rings' limits, the time stop, and the end effect and
// sound only for an arrow that ends on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "battle/field/btl_arrow_manager.h"
#include "battle/field/btl_map_manager.h"
#include "field_objects_fixture.h"
#include "support/battle_effects.h"
#include "support/test_heap.h"

namespace btl_arrow_manager_test {

using field_objects_test::CFieldObjectsTest;

constexpr EBTL_COLOR kColour = static_cast<EBTL_COLOR>(2);

class BtlArrowManagerTest : public CFieldObjectsTest {
protected:
    static constexpr uint32_t kHeapBytes = 24u << 20;
    static constexpr int32_t kSquare = 51'200;

    // The castle's rendered grids in the map's tables, a 1,280 x 720 screen looking at square (100, 100),
    // and the arrow rings made.
    void SetUp() override
    {
        CFieldObjectsTest::SetUp();
        ASSERT_TRUE(battle_field_world::CBattleFieldWorld::bLoadCastleRenderd());
        m_pSavedMap = g_pBtlMapManager;
        g_pBtlMapManager = &m_Map;
        m_Map.Init(1280, 720);
        CNPOINT focus;
        m_Map.MeterToMapBmp(static_cast<EZoomMode>(0), &focus, CNPOINT(100 * 50, 100 * 50), static_cast<EGridType>(0));
        m_Map.Update(focus);
        ASSERT_TRUE(m_Arrows.bInitialize(m_Heap.pGet()));
    }
    void TearDown() override
    {
        m_Arrows.Destroy();
        EXPECT_EQ(m_Heap.pGet()->GetUsedSize(), 0u);
        g_pBtlMapManager = m_pSavedMap;
        battle_field_world::CBattleFieldWorld::ClearRenderd();
        CFieldObjectsTest::TearDown();
    }
    static CNPOINT ptSquare(int32_t x, int32_t y) { return CNPOINT(x * kSquare, y * kSquare); }
    bool bShoot(int32_t kind, const CNPOINT& from, const CNPOINT& to)
    {
        return m_Arrows.bCreateArrow_2(from, to, static_cast<EArrowInfo>(kind), kColour, 0);
    }

    CTestHeap m_Heap{kHeapBytes};
    CBtlMapManager m_Map;
    CBtlArrowManager m_Arrows;
    CBtlMapManager* m_pSavedMap = nullptr;
};

// Speed 512 over 51,200: 100 ms of flight and 100 of lingering; the arrow goes on the first frame past
// 200 ms. The most negative speed flies 1 ms and ends on the next frame.
TEST_F(BtlArrowManagerTest, AFlightLastsDistanceOverSpeedAndLingers100Ms)
{
    struct SCase {
        int32_t nKind;
        int32_t nDuration;
        int32_t nLastActiveMs;
    };
    const SCase kCases[] = {{0, 100, 200}, {8, 1, 100}};
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.nKind);
        ASSERT_TRUE(bShoot(c.nKind, ptSquare(100, 100), ptSquare(101, 100)));
        ASSERT_EQ(m_Arrows.nGetActiveNum(0), 1);
        CBtlArrow* arrow = nullptr;
        for (int32_t n = 0; n < 512 && arrow == nullptr; ++n) {
            arrow = m_Arrows.pcGetArrow(0, n)->isActive() ? m_Arrows.pcGetArrow(0, n) : nullptr;
        }
        EXPECT_EQ(arrow->nGetDuration(), c.nDuration);
        int32_t lastActive = 0;
        for (int32_t ms = 10; ms <= 400; ms += 10) {
            m_Arrows.Update(10u, 10u);
            lastActive = arrow->isActive() ? ms : lastActive;
        }
        EXPECT_EQ(lastActive, c.nLastActiveMs);
    }
}

// Ring 0 holds 512 arrows: the 513th is refused while ring 1 still takes its 64 and refuses the 65th.
// A map war starts none.
TEST_F(BtlArrowManagerTest, AFullRingRefusesTheNextArrow)
{
    for (int32_t n = 0; n < 512; ++n) {
        ASSERT_TRUE(bShoot(0, ptSquare(100, 100), ptSquare(110, 100))) << n;
    }
    EXPECT_FALSE(bShoot(0, ptSquare(100, 100), ptSquare(110, 100)));
    EXPECT_EQ(m_Arrows.nGetActiveNum(0), 512);
    for (int32_t n = 0; n < 64; ++n) {
        ASSERT_TRUE(m_Arrows.bCreateArrow_1(ptSquare(100, 100), ptSquare(110, 100), 0, 512, 0, kColour,
                                            static_cast<EArrowType>(1), static_cast<EArrowEffectInfo>(0), 1));
    }
    EXPECT_FALSE(m_Arrows.bCreateArrow_1(ptSquare(100, 100), ptSquare(110, 100), 0, 512, 0, kColour,
                                         static_cast<EArrowType>(1), static_cast<EArrowEffectInfo>(0), 1));
    EXPECT_EQ(m_Arrows.nGetActiveNum(1), 64);
    // Once one has ended, its slot takes the next arrow.
    for (int32_t ms = 0; ms < 2'000; ms += 50) {
        m_Arrows.Update(50u, 0u);
    }
    EXPECT_EQ(m_Arrows.nGetActiveNum(0), 0);
    EXPECT_EQ(m_Arrows.nGetActiveNum(1), 64) << "ring 1 did not move";
    Scene().SetMapWar(1);
    EXPECT_FALSE(bShoot(0, ptSquare(100, 100), ptSquare(110, 100)));
    Scene().SetMapWar(0);
    // Start and end closer than the speed: no flight.
    EXPECT_FALSE(bShoot(0, ptSquare(100, 100), CNPOINT(100 * kSquare + 511, 100 * kSquare)));
}

// Rings made in a map war make no trail sprites; an arrow that flies anyway (the map war's effects
// clear the flag for a moment) makes its trail then and flies it as rings made for a shown battle do.
TEST_F(BtlArrowManagerTest, AMapWarsRingsMakeATrailOnlyForAnArrowThatFlies)
{
    struct SSegment {
        bool bVisible;
        bool bInManager;
        CREGION rcArea;
        CREGION rcSource;
    };
    // Shoots one arrow and records its trail after each of three frames.
    auto flight = [this] {
        std::vector<SSegment> trail;
        EXPECT_TRUE(bShoot(0, ptSquare(100, 100), ptSquare(104, 101)));
        const CBtlArrow* arrow = m_Arrows.pcGetArrow(0, 0);
        EXPECT_TRUE(arrow->isTrailMade());
        for (int32_t frame = 0; frame < 3; ++frame) {
            m_Arrows.Update(40u, 0u);
            for (int32_t k = 0; k < CBtlArrow::kSegmentNum; ++k) {
                const CQuorSprite& segment = arrow->rGetSegment(k);
                trail.push_back({segment.isVisible(), segment.isInManager(), segment.rcGetArea(),
                                 segment.rcGetSrcRegion()});
            }
        }
        return trail;
    };
    const std::vector<SSegment> shown = flight();
    m_Arrows.Destroy();
    Scene().SetMapWar(1);
    ASSERT_TRUE(m_Arrows.bInitialize(m_Heap.pGet()));
    Scene().SetMapWar(0);
    for (int32_t ring = 0; ring < CBtlArrowManager::kRingNum; ++ring) {
        for (int32_t n = 0; n < CBtlArrowManager::kRingSizes[ring]; ++n) {
            ASSERT_FALSE(m_Arrows.pcGetArrow(ring, n)->isTrailMade()) << ring << " " << n;
        }
    }
    const std::vector<SSegment> mapWar = flight();
    ASSERT_EQ(mapWar.size(), shown.size());
    int32_t drawn = 0;
    for (size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(mapWar[i].bVisible, shown[i].bVisible);
        EXPECT_EQ(mapWar[i].bInManager, shown[i].bInManager);
        EXPECT_EQ(mapWar[i].rcArea, shown[i].rcArea);
        EXPECT_EQ(mapWar[i].rcSource, shown[i].rcSource);
        drawn += shown[i].bVisible ? 1 : 0;
    }
    EXPECT_GT(drawn, 0) << "the flight drew no segment";
    EXPECT_FALSE(m_Arrows.pcGetArrow(0, 1)->isTrailMade());
}

// Rings made in a map war hold arrows that only come when first reached: until then the rings count
// no flight, their frame and the end of the flight effects change nothing, and they go back whole;
// reached by a shot once the map war's flag is clear, or by a look at an arrow, they are those a
// map war's rings always were.
TEST_F(BtlArrowManagerTest, AMapWarsRingsComeWhenFirstReached)
{
    enum EReach { NONE, BY_A_SHOT, BY_A_LOOK };
    for (const EReach reach : {NONE, BY_A_SHOT, BY_A_LOOK}) {
        SCOPED_TRACE(static_cast<int32_t>(reach));
        m_Arrows.Destroy();
        EXPECT_EQ(m_Heap.pGet()->GetUsedSize(), 0u);
        Scene().SetMapWar(1);
        ASSERT_TRUE(m_Arrows.bInitialize(m_Heap.pGet()));
        EXPECT_FALSE(bShoot(0, ptSquare(100, 100), ptSquare(104, 101))) << "a map war starts none";
        m_Arrows.Update(40u, 40u);
        m_Arrows.EndFlightEffects();
        Scene().SetMapWar(0);
        for (int32_t ring = 0; ring < CBtlArrowManager::kRingNum; ++ring) {
            EXPECT_EQ(m_Arrows.nGetActiveNum(ring), 0);
            EXPECT_EQ(m_Arrows.nGetStartedNum(ring), 0);
        }
        if (reach == BY_A_SHOT) {
            ASSERT_TRUE(bShoot(0, ptSquare(100, 100), ptSquare(104, 101)));
            EXPECT_EQ(m_Arrows.nGetActiveNum(0), 1);
            EXPECT_TRUE(m_Arrows.pcGetArrow(0, 0)->isTrailMade());
            m_Arrows.Update(40u, 0u);
            EXPECT_TRUE(m_Arrows.pcGetArrow(0, 0)->isActive());
        }
        if (reach == BY_A_LOOK) {
            for (int32_t ring = 0; ring < CBtlArrowManager::kRingNum; ++ring) {
                const CBtlArrow* arrow = m_Arrows.pcGetArrow(ring, CBtlArrowManager::kRingSizes[ring] - 1);
                ASSERT_NE(arrow, nullptr);
                EXPECT_FALSE(arrow->isActive());
                EXPECT_FALSE(arrow->isTrailMade());
            }
        }
        EXPECT_EQ(m_Arrows.pcGetArrow(0, CBtlArrowManager::kRingSizes[0]), nullptr);
        EXPECT_EQ(m_Arrows.pcGetArrow(1, 1)->isTrailMade(), false);
    }
}

// A map war's texture gets the pixels a shown battle's has once an arrow flies in it (the map war's
// effects clear the flag for a moment): its trail draws from them.
TEST_F(BtlArrowManagerTest, AMapWarsTextureHoldsTheShownBattlesPixelsOnceAnArrowFlies)
{
    constexpr int32_t kSide = CBtlArrowManager::kTextureSide;
    // The pixels each arrow's trail draws from after a shot.
    auto trailPixels = [this] {
        std::vector<uint32_t> pixels;
        EXPECT_TRUE(bShoot(0, ptSquare(100, 100), ptSquare(104, 101)));
        const CBtlArrow* arrow = m_Arrows.pcGetArrow(0, 0);
        const CQuorSurface* texture = arrow != nullptr ? arrow->rGetSegment(0).pGetSurface() : nullptr;
        EXPECT_NE(texture, nullptr);
        for (int32_t y = 0; texture != nullptr && y < kSide; ++y) {
            for (int32_t x = 0; x < kSide; ++x) {
                pixels.push_back(texture->dwGetPixel(x, y));
            }
        }
        return pixels;
    };
    const std::vector<uint32_t> shown = trailPixels();
    ASSERT_EQ(shown.size(), static_cast<size_t>(kSide * kSide));
    ASSERT_NE(std::count(shown.begin(), shown.end(), shown.front()), static_cast<std::ptrdiff_t>(shown.size()))
        << "the shown battle's texture is all one colour";
    m_Arrows.Destroy();
    Scene().SetMapWar(1);
    ASSERT_TRUE(m_Arrows.bInitialize(m_Heap.pGet()));
    Scene().SetMapWar(0);
    EXPECT_EQ(trailPixels(), shown);
}

// A time stop freezes an arrow in flight (its time and head stay) and removes an arrow that has arrived.
TEST_F(BtlArrowManagerTest, TheTimeStopFreezesAFlightAndEndsAnArrival)
{
    ASSERT_TRUE(bShoot(0, ptSquare(100, 100), ptSquare(104, 100)));  // 400 ms
    CBtlArrow& arrow = *m_Arrows.pcGetArrow(0, 0);
    for (int32_t k = 0; k < 5; ++k) {
        m_Arrows.Update(20u, 0u);
    }
    const CNPOINT head = arrow.ptGetHead();
    Scene().SetPaused(1);
    for (int32_t k = 0; k < 5; ++k) {
        m_Arrows.Update(20u, 0u);
    }
    EXPECT_EQ(arrow.nGetTime(), 100);
    EXPECT_EQ(arrow.ptGetHead(), head);
    EXPECT_TRUE(arrow.isActive());
    Scene().SetPaused(0);
    for (int32_t k = 0; k < 16; ++k) {
        m_Arrows.Update(20u, 0u);
    }
    ASSERT_TRUE(arrow.isActive());
    ASSERT_GT(arrow.nGetTime(), arrow.nGetDuration());
    Scene().SetPaused(1);
    m_Arrows.Update(20u, 0u);
    EXPECT_FALSE(arrow.isActive());
    Scene().SetPaused(0);
}

// The end effect (and sound, for kinds that have one) on the frame of arrival, only when the arrow's
// head is on the screen.
TEST_F(BtlArrowManagerTest, AnEndOffTheScreenShowsAndPlaysNothing)
{
    struct SCase {
        const char* pszName;
        CNPOINT to;
        bool bShown;
    };
    const SCase kCases[] = {
        {"on the screen", ptSquare(104, 100), true},
        {"far to the east", ptSquare(190, 100), false},
    };
    battle_effects::CBattleEffects effects;
    ASSERT_TRUE(effects.bStart());
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.pszName);
        g_StandInJournal.Clear();
        effects.Started();
        ASSERT_TRUE(bShoot(6, ptSquare(100, 100), c.to));  // end effect 11, sound 172
        // The kinds of the effects started on the way.
        std::vector<int32_t> kinds;
        const auto note = [&] {
            for (const std::string& started : effects.Started()) {
                kinds.push_back(std::stoi(started));
            }
        };
        note();
        for (int32_t ms = 0; ms < 3'000; ms += 20) {
            m_Arrows.Update(20u, 0u);
            note();
        }
        EXPECT_EQ(uiCount("BtlSound::Play3D"), c.bShown ? 1u : 0u);
        EXPECT_EQ(std::count(kinds.begin(), kinds.end(), 11), c.bShown ? 1 : 0);
        EXPECT_EQ(std::count(kinds.begin(), kinds.end(), 26), 1) << "the flight effect";
    }
    // The arrows let go of their effects before the effects go.
    m_Arrows.Destroy();
    effects.Stop();
}

}  // namespace btl_arrow_manager_test
