// The town's road network: its geometry (points passed, the band of a road, heights and bridges,
// directions and lengths, with negative coordinates where a shift and a division differ), the
// occupancy of a piece and the look-ahead, and the index bounds of its links.
#include <gtest/gtest.h>

#include <vector>

#include "strategy/mapfx/citizen_kinds.h"
#include "town_fixture.h"

namespace town_test {
namespace {

using RoadNetwork = TownTest;

TEST_F(RoadNetwork, PointsAndRoadBandsCountWholeMetresTowardMinusInfinity)
{
    CCitizenInterSection& origin = Point(0, 0, 0);
    Point(1, 100, 0);
    const CCitizenRoad& road = Road(0, 0, 1, 10);
    struct SCase {
        const char* pszName;
        CNPOINT pt;
        bool bOnRoad;
    };
    const SCase cases[] = {
        {"on the centre line", Metres(50, 0), true},
        {"exactly the width aside", Metres(50, 10), true},
        {"a metre beyond the width", Metres(50, 11), false},
        {"exactly the width past the far end", Metres(110, 0), true},
        {"exactly the width before the near end", Metres(-10, 0), true},
        {"a millimetre more before the near end (-11 m by shift, -10 m by division)", CNPOINT(-10 * kM - 1, 0), false},
        {"a millimetre below the centre line's side (-11 m by shift)", CNPOINT(50 * kM, -10 * kM - 1), false},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(road.bIsOnThis(c.pt), c.bOnRoad) << c.pszName;
    }
    // Passed the point: -1 mm is -1 m, behind a point at 0 looking along +x; 0 m would count as passed.
    EXPECT_FALSE(origin.bIsOnPoint(CNPOINT(-1, 0), CNPOINT(16384, 0), 0));
    EXPECT_TRUE(origin.bIsOnPoint(CNPOINT(0, 0), CNPOINT(16384, 0), 0));
    EXPECT_TRUE(origin.bIsOnPoint(Metres(-5, 0), CNPOINT(16384, 0), -5 * kM));
    EXPECT_FALSE(origin.bIsOnPoint(Metres(-6, 0), CNPOINT(16384, 0), -5 * kM));
    // On the line from a given end: never past the far end, whatever the near end; not from a stranger.
    const CCitizenBasePoint* end1 = road.pcGetCitizenBasePoint(1);
    EXPECT_TRUE(road.bIsOnLine(Metres(100, 5), &origin));
    EXPECT_FALSE(road.bIsOnLine(Metres(101, 0), &origin));
    EXPECT_TRUE(road.bIsOnLine(Metres(-50, 0), &origin));
    EXPECT_TRUE(road.bIsOnLine(Metres(0, 0), end1));
    EXPECT_FALSE(road.bIsOnLine(CNPOINT(-1, 0), end1)) << "-1 mm is -1 m: past the far end";
    EXPECT_FALSE(road.bIsOnLine(Metres(50, 0), &Point(2, 0, 50)));
}

TEST_F(RoadNetwork, DirectionsLengthsHeightsAndBridges)
{
    btl_map_grid::GetHeightTable()[(1000 / 50) * 257 + 1000 / 50] = 300;
    btl_map_grid::GetHeightTable()[0] = 7;
    CCitizenInterSection& a = Point(0, 1000, 1000);
    CCitizenInterSection& b = Point(1, 1003, 1004);
    CCitizenInterSection& c = Point(2, 1200, 1000);
    CCitizenInterSection& stranger = Point(3, 2000, 2000);
    const CCitizenRoad& shortRoad = Road(0, 0, 1, 5);
    const CCitizenRoad& bridge = Road(1, 0, 2, 20, 1);
    EXPECT_EQ(shortRoad.nGetMeterLength(), 5);
    EXPECT_EQ(shortRoad.ptGetMilliMeterDir(&a), Metres(3, 4));
    EXPECT_EQ(shortRoad.ptGetMilliMeterDir(&b), Metres(-3, -4));
    EXPECT_EQ(shortRoad.ptGetMilliMeterDir(&stranger), CNPOINT(0, 0));
    EXPECT_EQ(shortRoad.ptGetMilliMeterDir(nullptr), CNPOINT(0, 0));
    EXPECT_EQ(shortRoad.pcGetOppositeCitizenBasePoint(&a), &b);
    EXPECT_EQ(shortRoad.pcGetOppositeCitizenBasePoint(&stranger), nullptr);
    // Base points read the grid where they stand; a column of 257 lies outside and reads cell 0.
    EXPECT_EQ(a.nGetHeight(CNPOINT()), 300);
    EXPECT_EQ(CCitizenManager::nGetHeight(Metres(257 * 50, 0)), 7);
    EXPECT_EQ(CCitizenManager::nGetHeight(Metres(-50, -50)), 7);
    // The bridge: the ground line between its ends (300 and 0) plus the arch, 37 at the middle, none at
    // the ends; a plain road forces nobody up, the bridge does.
    EXPECT_EQ(c.nGetHeight(CNPOINT()), 0);
    EXPECT_EQ(bridge.nGetHeight(Metres(1100, 1000)), 150 + 37);
    EXPECT_EQ(bridge.nGetHeight(Metres(1000, 1000)), 300);
    EXPECT_EQ(bridge.nGetHeight(Metres(1200, 1000)), 0);
    EXPECT_EQ(shortRoad.nGetMinHeight(Metres(1001, 1001)), 0);
    EXPECT_EQ(bridge.nGetMinHeight(Metres(1100, 1000)), 187);
    EXPECT_EQ(c.nGetMinHeight(Metres(1100, 1000)), 187);
    EXPECT_EQ(stranger.nGetMinHeight(Metres(2000, 2000)), 0);
    // Links: null outside 0-3 and 0-1 (never a read past them).
    EXPECT_NE(a.pcGetCitizenRoad(0), nullptr);
    for (int32_t i : {-1, 4, 5, 100}) {
        EXPECT_EQ(a.pcGetCitizenRoad(i), nullptr) << i;
    }
    for (int32_t i : {-1, 2, 4}) {
        EXPECT_EQ(bridge.pcGetCitizenBasePoint(i), nullptr) << i;
    }
}

// A fifth road at a point is refused by it: the road stays valid, flat, and listed by neither end
// when its first end refused; destroying a road unhooks it from both ends.
TEST_F(RoadNetwork, AFifthRoadIsRefusedButStaysValid)
{
    Point(0, 1000, 1000);
    for (int32_t i = 1; i <= 5; ++i) {
        Point(i, 1000 + 100 * i, 1200);
    }
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(Road(i, 0, i + 1, 25).isValid());
    }
    CCitizenBasePoint* const ends[2] = {&m_pManager->rInterSection(0), &m_pManager->rInterSection(5)};
    CCitizenRoad& fifth = m_pManager->rRoad(4);
    EXPECT_FALSE(fifth.bCreate(ends, 25 * kM, 2));
    EXPECT_TRUE(fifth.isValid());
    EXPECT_EQ(fifth.uiGetArch(), 0u);
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_NE(m_pManager->rInterSection(0).pcGetCitizenRoad(i), &fifth);
        EXPECT_EQ(m_pManager->rInterSection(5).pcGetCitizenRoad(i), nullptr);
    }
    EXPECT_EQ(m_pManager->rInterSection(0).nGetWidth(), 25 * kM);
    m_pManager->rRoad(0).Destroy();
    EXPECT_EQ(m_pManager->rInterSection(0).pcGetCitizenRoad(0), nullptr);
    EXPECT_EQ(m_pManager->rInterSection(1).pcGetCitizenRoad(0), nullptr);
    const CCitizenBasePoint* const none[2] = {&m_pManager->rInterSection(0), nullptr};
    EXPECT_FALSE(m_pManager->rRoad(9).bCreate(const_cast<CCitizenBasePoint* const*>(none), 25 * kM, 0));
    EXPECT_FALSE(m_pManager->rRoad(9).bCreate(ends, 0, 0));
    EXPECT_FALSE(m_pManager->rRoad(9).isValid());
}

// 32 occupants then a refusal; a second entry of the same object takes no second place (its leave
// would otherwise leave a ghost that eats the piece's room); the look-ahead finds the nearest one
// ahead within the corridor, never itself or one behind.
TEST_F(RoadNetwork, OccupancyAndTheLookAhead)
{
    Point(0, 4000, 4000);
    Point(1, 4400, 4000);
    CCitizenRoad& road = Road(0, 0, 1, 45);
    std::vector<std::unique_ptr<CCitizenPillerObj>> objs;
    for (int32_t i = 0; i < 33; ++i) {
        objs.push_back(std::make_unique<CCitizenPillerObj>());
    }
    for (int32_t i = 0; i < 32; ++i) {
        EXPECT_TRUE(road.bHasCapacity());
        road.EnterCitizenBaseObj(objs[i].get());
    }
    EXPECT_EQ(road.nGetOccupantCount(), 32);
    EXPECT_FALSE(road.bHasCapacity());
    road.EnterCitizenBaseObj(objs[32].get());
    EXPECT_EQ(road.nGetOccupantCount(), 32);
    road.LeaveCitizenBaseObj(objs[32].get());  // absent: nothing
    EXPECT_EQ(road.nGetOccupantCount(), 32);
    road.LeaveCitizenBaseObj(objs[5].get());
    EXPECT_TRUE(road.bHasCapacity());
    road.EnterCitizenBaseObj(objs[6].get());  // already present
    EXPECT_EQ(road.nGetOccupantCount(), 31);
    road.LeaveCitizenBaseObj(objs[6].get());
    EXPECT_EQ(road.nGetOccupantCount(), 30);
    for (int32_t i = 0; i < 33; ++i) {
        road.LeaveCitizenBaseObj(objs[i].get());
    }
    EXPECT_EQ(road.nGetOccupantCount(), 0);

    // Pillars of radius 16 m placed along the road; self at 4,100 m looking along +x.
    auto place = [&](int32_t i, int32_t x, int32_t y) {
        EXPECT_TRUE(objs[i]->bCreate(&road, 16 * kM, Metres(x, y), 0, CITIZEN_STATE_FIXED));
    };
    place(0, 4100, 4000);  // self
    EXPECT_EQ(road.pcGetInternExistCitizenBaseObj(objs[0].get(), CNPOINT(16384, 0), 8, 32), nullptr) << "alone";
    place(1, 4080, 4000);   // behind
    place(2, 4200, 4000);   // ahead, 100 m
    place(3, 4150, 4040);   // ahead but 40 m aside (the corridor is 32 m)
    place(4, 4400, 4000);   // ahead beyond 8 x 32 m
    EXPECT_EQ(road.pcGetInternExistCitizenBaseObj(objs[0].get(), CNPOINT(16384, 0), 8, 32), objs[2].get());
    place(5, 4150, 4020);   // ahead, 20 m aside, nearer
    EXPECT_EQ(road.pcGetInternExistCitizenBaseObj(objs[0].get(), CNPOINT(16384, 0), 8, 32), objs[5].get());
    EXPECT_EQ(road.pcGetInternExistCitizenBaseObj(objs[0].get(), CNPOINT(-16384, 0), 8, 32), objs[1].get());
    EXPECT_EQ(road.pcGetInternExistCitizenBaseObj(objs[0].get(), CNPOINT(16384, 0), 2, 16), nullptr) << "within 32 m only";
    EXPECT_EQ(road.pcGetInternExistCitizenBaseObj(nullptr, CNPOINT(16384, 0), 8, 32), nullptr);
    for (auto& o : objs) {
        o->Destroy();
    }
    EXPECT_EQ(road.nGetOccupantCount(), 0);
}

}  // namespace
}  // namespace town_test
