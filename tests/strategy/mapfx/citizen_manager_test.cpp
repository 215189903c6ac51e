// The citizen manager: the 20 town layouts' bounds and terminators, the walker count, the town made
// for a city with its house plots, a plot past the field objects, the pools and their hints, the capped clock, the ending, the same
// town twice from the same state, and properties of every map's town over many frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <tuple>
#include <string>
#include <vector>

#include "battle/field/btl_map_manager.h"
#include "battle/field/btl_obj_manager.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/house.h"
#include "strategy/mapfx/town_layouts.h"
#include "town_fixture.h"
#include "ui/framework/event_record.h"

namespace town_test {
namespace {

using town_layouts::isEnd;

// Every list ends within its maximum; roads name intersections of their map, points lie in the town
// band (where walkers may walk) and no point has more than four roads; terrain spans lie on the grid
// along one row or column; pillars stand on roads of the map.
TEST(TownLayouts, EveryLayoutKeepsItsBoundsAndTerminators)
{
    EXPECT_EQ(town_layouts::pcGetLayout(-1), nullptr);
    EXPECT_EQ(town_layouts::pcGetLayout(20), nullptr);
    for (int32_t map = 0; map < town_layouts::kMapNum; ++map) {
        SCOPED_TRACE(map);
        const town_layouts::SLayout* l = town_layouts::pcGetLayout(map);
        ASSERT_NE(l, nullptr);
        int32_t points = 0;
        while (points <= town_layouts::kInterSectionMax && !isEnd(l->aInterSection[points])) {
            const town_layouts::SInterSection& p = l->aInterSection[points];
            EXPECT_GE((p.x >> 10) / 50, 64);
            EXPECT_LE((p.x >> 10) / 50, 192);
            EXPECT_GE((p.y >> 10) / 50, 64);
            EXPECT_LE((p.y >> 10) / 50, 192);
            ++points;
        }
        ASSERT_LE(points, town_layouts::kInterSectionMax);
        EXPECT_GE(points, 2);
        std::vector<int32_t> degree(static_cast<size_t>(points), 0);
        int32_t roads = 0;
        std::set<std::pair<int32_t, int32_t>> seen;
        while (roads <= town_layouts::kRoadMax && !isEnd(l->aRoad[roads])) {
            const town_layouts::SRoad& r = l->aRoad[roads];
            ASSERT_GE(r.a, 0);
            ASSERT_LT(r.a, points);
            ASSERT_GE(r.b, 0);
            ASSERT_LT(r.b, points);
            EXPECT_NE(r.a, r.b);
            EXPECT_TRUE(seen.insert({std::min(r.a, r.b), std::max(r.a, r.b)}).second) << "road " << roads << " twice";
            EXPECT_GE(r.width, 20);
            EXPECT_LE(r.width, 90);
            EXPECT_GE(r.arch, 0);
            ++degree[static_cast<size_t>(r.a)];
            ++degree[static_cast<size_t>(r.b)];
            ++roads;
        }
        ASSERT_LE(roads, town_layouts::kRoadMax);
        EXPECT_GE(roads, 1);
        for (int32_t p = 0; p < points; ++p) {
            EXPECT_LE(degree[static_cast<size_t>(p)], 4) << "point " << p;
            EXPECT_GE(degree[static_cast<size_t>(p)], 1) << "point " << p;
        }
        int32_t terrain = 0;
        while (terrain <= town_layouts::kTerrainMax && !isEnd(l->aTerrain[terrain])) {
            const town_layouts::STerrain& t = l->aTerrain[terrain];
            for (int32_t v : {t.x0, t.y0, t.x1, t.y1, t.qx0, t.qy0, t.qx1, t.qy1}) {
                EXPECT_GE(v, 0);
                EXPECT_LE(v, 256);
            }
            EXPECT_TRUE((t.y0 == t.y1 && t.x1 > t.x0) || (t.x0 == t.x1 && t.y1 > t.y0));
            ++terrain;
        }
        ASSERT_LE(terrain, town_layouts::kTerrainMax);
        int32_t pillars = 0;
        while (pillars <= town_layouts::kPillerMax && !isEnd(l->aPiller[pillars])) {
            EXPECT_LT(l->aPiller[pillars].road, roads);
            ++pillars;
        }
        ASSERT_LE(pillars, town_layouts::kPillerMax);
        EXPECT_EQ(pillars > 0, town_layouts::nDrawnTown(map) == 4);
        // A map shows one of the drawn towns, and every drawn town shows itself.
        EXPECT_EQ(l, town_layouts::pcGetLayout(town_layouts::nDrawnTown(map)));
        EXPECT_EQ(town_layouts::nDrawnTown(town_layouts::nDrawnTown(map)), town_layouts::nDrawnTown(map));
    }
}

class CitizenManagerTest : public TownTest {
protected:
    void SetUp() override
    {
        TownTest::SetUp();
        for (uint32_t h = 0; h < 480; ++h) {
            SHouseSaveData* r = g_GameData.cGetHouseElement()->pGetRecord(h);
            r->Set<SHouseSaveData::kNumber>(static_cast<int32_t>(h));
            r->Set<SHouseSaveData::kDesign>(-1);
            r->Set<SHouseSaveData::kStatus>(-1);
        }
        SetParam(438, 40);
        SetParam(439, 0);
        SetParam(440, 0);
    }
    bool bCreateTown(int32_t city = kCity)
    {
        return m_pManager->bCreate(static_cast<ECity>(city), m_apHouses, 12, m_Heap.pGet());
    }
    int32_t nValidWalkers(int32_t type)
    {
        int32_t n = 0;
        for (int32_t i = 0; i < CCitizenManager::kPoolNum; ++i) {
            n += m_pManager->rWalker(type, i).isValid() ? 1 : 0;
        }
        return n;
    }
    CHouse* m_apHouses[12] = {};
};

// N = P438 + max(F x P439, 1) x max(G x P440, 1) / 10,000, F the built facilities (+2 for a city of
// type 0) and G the ruler's court grade.
TEST_F(CitizenManagerTest, TheWalkerCountFollowsItsParameters)
{
    const CCity& city = *cGetCityElement()->pcGetCity(static_cast<ECity>(kCity));
    struct SCase {
        int32_t p438, p439, p440, expected;
    };
    const int32_t f = city.nGetHouseNum(1) + (city.eGetCityType() == 0 ? 2 : 0);
    for (const SCase& c : {SCase{40, 0, 0, 40}, SCase{0, 0, 0, 0}, SCase{-5, 0, 0, -5},
                           SCase{10, 5000, 0, 10 + std::max(f * 5000, 1) / 10000}, SCase{10, 20000, 3, 10 + std::max(f * 20000, 1) / 10000}}) {
        SetParam(438, c.p438);
        SetParam(439, c.p439);
        SetParam(440, c.p440);
        EXPECT_EQ(CCitizenManager::nWalkerCount(city), c.expected) << c.p438 << " " << c.p439 << " " << c.p440;
    }
}

// The town of a city: its map's roads and points, its walkers by kind in turn (every seventh a
// pillar on the roads), on valid roads; the refusals; a click asks everybody; the ending ends all.
TEST_F(CitizenManagerTest, ATownIsMadeDrivenAndEnded)
{
    EXPECT_FALSE(m_pManager->bCreate(static_cast<ECity>(kCity), nullptr, 12, m_Heap.pGet()));
    EXPECT_FALSE(m_pManager->bCreate(static_cast<ECity>(kCity), m_apHouses, 12, nullptr));
    EXPECT_FALSE(m_pManager->bCreate(static_cast<ECity>(40), m_apHouses, 12, m_Heap.pGet())) << "no record";
    ASSERT_TRUE(bCreateTown());
    EXPECT_EQ(m_pManager->nGetMapNo(), static_cast<int32_t>(CBtlMapManager::uiCityMapIndex(CBtlMapManager::kFirstCityStage + kCity)));
    EXPECT_GT(m_pManager->nGetRoadCount(), 0);
    // 40 walkers: 6 of kinds 0-4, 5 of kind 5 and 5 pillars (a pillar pool of 16), as the draws place them.
    const int32_t expected[6] = {6, 6, 6, 6, 6, 5};
    for (int32_t type = 0; type < 6; ++type) {
        EXPECT_EQ(nValidWalkers(type), expected[type]) << type;
    }
    int32_t pillars = 0;
    for (int32_t i = 0; i < CCitizenManager::kPillerNum; ++i) {
        pillars += m_pManager->rPiller(i).isValid() ? 1 : 0;
    }
    EXPECT_EQ(pillars, 5 + (m_pManager->nGetMapNo() == 4 ? 1 : 0));
    Frames(100);
    EVENT_DATA click{};
    click.ptPos = CNPOINT(100, 100);
    m_pManager->OnMouseLeftUp(&click);
    m_pManager->Destroy();
    for (int32_t type = 0; type < 6; ++type) {
        EXPECT_EQ(nValidWalkers(type), 0) << type;
    }
    for (int32_t i = 0; i < CCitizenManager::kRoadNum; ++i) {
        EXPECT_FALSE(m_pManager->rRoad(i).isValid());
        EXPECT_EQ(m_pManager->rRoad(i).nGetOccupantCount(), 0) << "a walker left behind on road " << i;
        EXPECT_FALSE(m_pManager->rInterSection(i).isValid());
        EXPECT_EQ(m_pManager->rInterSection(i).nGetOccupantCount(), 0);
    }
    EXPECT_FALSE(m_pManager->isCreated());
    m_pManager->OnMouseLeftUp(&click);  // no town: nothing
    m_pManager->Update();
}

// A house plot whose field object lies past the field objects' table is skipped, nothing read past
// it: over an empty table no plot is made of the twelve houses, and the town is made all the same.
TEST_F(CitizenManagerTest, AHousePlotPastTheFieldObjectsIsSkipped)
{
    const auto objects = std::make_unique<CBtlObjManager>();
    CBtlObjManager* saved = g_pBtlObjManager;
    g_pBtlObjManager = objects.get();
    for (int32_t k = 0; k < 12; ++k) {
        m_apHouses[k] = g_GameData.cGetHouseElement()->pcGetHouse(static_cast<EHouse>(kCity * 12 + k));
        ASSERT_NE(m_apHouses[k], nullptr);
    }
    ASSERT_EQ(objects->nGetArrDataNum(), 0);
    ASSERT_TRUE(bCreateTown());
    for (int32_t k = 0; k < CCitizenManager::kHouseNum; ++k) {
        EXPECT_FALSE(m_pManager->rHouse(k).isValid()) << k;
    }
    EXPECT_GT(nValidWalkers(0), 0);
    m_pManager->Destroy();
    g_pBtlObjManager = saved;
}

// A pool hands out its slots from its hint round; 64 then null (that walker is simply missing); a
// freed slot behind the hint is found on the way round.
TEST_F(CitizenManagerTest, PoolsAreSearchedFromTheirHintsAndRunOut)
{
    Point(0, 4000, 4000);
    Point(1, 5000, 4000);
    CCitizenRoad& road = Road(0, 0, 1, 45);
    std::vector<CCitizenBaseObj*> made;
    for (int32_t i = 0; i < CCitizenManager::kPoolNum; ++i) {
        CCitizenBaseObj* w = m_pManager->pcCreateCitizenBaseObjOnRoad(CITIZEN_BUNKAN, i % 250, 32, &road);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w, &m_pManager->rWalker(CITIZEN_BUNKAN, i));
        EXPECT_EQ(m_pManager->nGetHint(CITIZEN_BUNKAN), i);
        made.push_back(w);
    }
    EXPECT_EQ(m_pManager->pcCreateCitizenBaseObjOnRoad(CITIZEN_BUNKAN, 3, 32, &road), nullptr);
    EXPECT_LE(m_pManager->rInterSection(0).nGetOccupantCount(), 32);
    EXPECT_LE(m_pManager->rInterSection(1).nGetOccupantCount(), 32);
    made[10]->Destroy();
    EXPECT_EQ(m_pManager->pcGetAvailableCitizenBunkanObj(), made[10]);
    EXPECT_EQ(m_pManager->nGetHint(CITIZEN_BUNKAN), 10);
    for (int32_t i = 0; i < CCitizenManager::kPillerNum; ++i) {
        ASSERT_NE(m_pManager->pcGetAvailableCitizenPillerObj(), nullptr);
        m_pManager->rPiller(i).bCreate(&road, 1, Metres(4500, 4000), 0, CITIZEN_STATE_FIXED);
    }
    EXPECT_EQ(m_pManager->pcGetAvailableCitizenPillerObj(), nullptr);
}

// The same city in the same game state gives the same town, and after 1,000 frames the same
// positions and states; a frame after a 3-second pause and one whose clock went backwards both count
// as 500 ms.
TEST_F(CitizenManagerTest, TheSameTownTwiceAndTheCappedClock)
{
    // The valid walkers of each kind by place (the pools' hints carry over from one town to the next,
    // so the same walker may stand in another slot).
    struct SSnapshot {
        std::vector<std::tuple<int32_t, int32_t, int32_t, const void*, int32_t>> walkers;
        bool operator==(const SSnapshot&) const = default;
    };
    auto snapshot = [this] {
        SSnapshot s;
        for (int32_t type = 0; type < 6; ++type) {
            for (int32_t i = 0; i < CCitizenManager::kPoolNum; ++i) {
                const CCitizenBaseObj& o = m_pManager->rWalker(type, i);
                if (o.isValid()) {
                    s.walkers.emplace_back(type, o.ptGetPos().x, o.ptGetPos().y, o.pcGetCurPath(), o.nGetTurnLock());
                }
            }
        }
        std::sort(s.walkers.begin(), s.walkers.end());
        return s;
    };
    ASSERT_TRUE(bCreateTown());
    const SSnapshot first0 = snapshot();
    Frames(1000);
    const SSnapshot first = snapshot();
    m_pManager->Destroy();
    ASSERT_TRUE(bCreateTown());
    EXPECT_EQ(snapshot(), first0);
    Frames(1000);
    EXPECT_EQ(snapshot(), first);
    EXPECT_NE(first, first0) << "the walkers walked";

    // Three runs of one frame from the same town: 500 ms, a 3-second pause, a clock gone backwards.
    std::vector<SSnapshot> after;
    for (int32_t run = 0; run < 3; ++run) {
        m_pManager->Destroy();
        ASSERT_TRUE(bCreateTown());
        Frames(5);
        if (run == 0) {
            Frames(1, 500);
        } else if (run == 1) {
            Frames(1, 3000);
        } else {
            plat::SteppedClockStart(OSGetTime() - OSMillisecondsToTicks(2000));
            m_pManager->Update();
        }
        after.push_back(snapshot());
        // Put the clock where the first run had it, so that the towns start alike.
        plat::SteppedClockStart(kClockStartSeconds * kTicksPerSecond);
    }
    EXPECT_EQ(after[1], after[0]);
    EXPECT_EQ(after[2], after[0]);
}

// Over every map's town and several game states: no walker leaves the roads and points, no piece
// holds more than 32, no position lies outside the town band.
TEST_F(CitizenManagerTest, EveryMapsWalkersKeepToTheTown)
{
    SetParam(438, 120);
    std::set<int32_t> maps;
    for (int32_t c = 0; c < 40 && maps.size() < 20; ++c) {
        const int32_t map = static_cast<int32_t>(CBtlMapManager::uiCityMapIndex(CBtlMapManager::kFirstCityStage + c));
        if (!maps.insert(map).second) {
            continue;
        }
        AddCity(c, kDistrict);
        Rebuild();
        for (int32_t seed = 0; seed < 2; ++seed) {
            SCOPED_TRACE(testing::Message() << "map " << map << " seed " << seed);
            SetYear(200 + seed);
            ASSERT_TRUE(bCreateTown(c));
            for (int32_t f = 0; f < 150; ++f) {
                Frames(1, 33);
                for (int32_t i = 0; i < CCitizenManager::kRoadNum; ++i) {
                    ASSERT_LE(m_pManager->rRoad(i).nGetOccupantCount(), 32);
                }
                bool ok = true;
                m_pManager->ForEachObj([&](CCitizenBaseObj& o) {
                    if (!o.isValid() || o.bIsObstacle()) {
                        return;
                    }
                    const CNPOINT m((o.ptGetPos().x >> 10) / 50, (o.ptGetPos().y >> 10) / 50);
                    ok = ok && m.x >= 64 && m.x <= 192 && m.y >= 64 && m.y <= 192;
                    bool onRoad = false;
                    for (int32_t i = 0; i < CCitizenManager::kRoadNum && !onRoad; ++i) {
                        onRoad = m_pManager->rRoad(i).isValid() && m_pManager->rRoad(i).bIsOnThis(o.ptGetPos());
                    }
                    ok = ok && onRoad;
                });
                ASSERT_TRUE(ok) << "frame " << f;
            }
            m_pManager->Destroy();
        }
    }
    EXPECT_EQ(maps.size(), 20u);
}

}  // namespace
}  // namespace town_test
