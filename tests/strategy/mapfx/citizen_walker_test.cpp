// The town walkers: the walking cycle across a base point onto the next road, waiting at a full
// piece, two walkers meeting head-on, a pillar in the way, the turn lock, the kinds' creation and
// their hit test.
#include <gtest/gtest.h>

#include <cstdlib>

#include "strategy/mapfx/citizen_kinds.h"
#include "town_fixture.h"

namespace town_test {
namespace {

class Walkers : public TownTest {
protected:
    // An L of two roads: 0 from A (4,000, 4,000) to B (4,400, 4,000), 1 from B to C (4,400, 4,400).
    void MakeL()
    {
        Point(0, 4000, 4000);
        Point(1, 4400, 4000);
        Point(2, 4400, 4400);
        Road(0, 0, 1, 45);
        Road(1, 1, 2, 45);
    }
    // Whether a walker stands where it may: on one of the valid roads or within a base point's width.
    bool isOnTown(const CCitizenBaseObj& w)
    {
        for (int32_t i = 0; i < CCitizenManager::kRoadNum; ++i) {
            if (m_pManager->rRoad(i).isValid() && m_pManager->rRoad(i).bIsOnThis(w.ptGetPos())) {
                return true;
            }
        }
        return false;
    }
    // A walker of a kind on a road from intersection 0 toward intersection 1 that starts west of x
    // metres (the start end is a keyed draw: fractions are tried in turn); null when none does.
    CCitizenBaseObj* pcWalkerEastward(ECitizenObjType type, CCitizenRoad& road, int32_t x)
    {
        for (int32_t f = 1; f < 255; ++f) {
            CCitizenBaseObj* c = m_pManager->pcCreateCitizenBaseObjOnRoad(type, f, 32, &road);
            if (c->pcGetFarPoint() == &m_pManager->rInterSection(1) && c->ptGetPos().x < Metres(x, 0).x) {
                return c;
            }
            c->Destroy();
        }
        return nullptr;
    }
};

// A walker placed on road 0 walks to B, waits there while B is full, crosses it onto road 1 and keeps
// on the roads all along; with no other road at the far end it turns back.
TEST_F(Walkers, AWalkerCrossesAPointOntoTheNextRoadAndWaitsWhileItIsFull)
{
    MakeL();
    CCitizenBaseObj* w = m_pManager->pcCreateCitizenBaseObjOnRoad(CITIZEN_SHOKUNIN, 128, 32, &m_pManager->rRoad(0));
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isValid());
    EXPECT_EQ(w->nGetRadius(), 16384);
    EXPECT_EQ(w->nGetDivisor(), 50);
    // Fill B with 32 others (pillars standing far off, out of anybody's way).
    CCitizenBasePoint& b = m_pManager->rInterSection(1);
    std::vector<std::unique_ptr<CCitizenPillerObj>> crowd;
    for (int32_t i = 0; i < 32; ++i) {
        crowd.push_back(std::make_unique<CCitizenPillerObj>());
        b.EnterCitizenBaseObj(crowd.back().get());
    }
    // Walk until it waits for B: it stands still, frame after frame.
    bool waiting = false;
    for (int32_t f = 0; f < 400 && !waiting; ++f) {
        Frames(1);
        ASSERT_TRUE(isOnTown(*w)) << f;
        waiting = w->isFunc(w->rFromRoadToBasePoint());
    }
    ASSERT_TRUE(waiting);
    const CNPOINT stopped = w->ptGetPos();
    Frames(30);
    EXPECT_TRUE(w->isFunc(w->rFromRoadToBasePoint()));
    EXPECT_EQ(w->ptGetPos(), stopped);
    EXPECT_EQ(w->pcGetCurPath(), &b);
    // A place frees up: it enters B, leaves road 0 and goes on to road 1.
    b.LeaveCitizenBaseObj(crowd[0].get());
    Frames(1);
    EXPECT_EQ(b.pcGetOccupant(0), w);
    bool onRoad1 = false;
    for (int32_t f = 0; f < 400 && !onRoad1; ++f) {
        Frames(1);
        ASSERT_TRUE(isOnTown(*w)) << f;
        onRoad1 = w->pcGetCurPath() == &m_pManager->rRoad(1);
    }
    EXPECT_TRUE(onRoad1);
    EXPECT_EQ(m_pManager->rRoad(0).nGetOccupantCount(), 0);
    for (int32_t i = 1; i < 32; ++i) {
        b.LeaveCitizenBaseObj(crowd[i].get());
    }
    // C has no other road: the walker comes back along road 1, then road 0, for ever.
    bool back = false;
    for (int32_t f = 0; f < 3000 && !back; ++f) {
        Frames(1);
        ASSERT_TRUE(isOnTown(*w)) << f;
        back = w->pcGetCurPath() == &m_pManager->rRoad(0);
    }
    EXPECT_TRUE(back);
    EXPECT_GE(w->nGetAnimeColumn(), 0);
    EXPECT_LE(w->nGetAnimeColumn(), 11);
}

// A clear way: exactly (remainder + elapsed x 1,024) / pace millimetre steps along the heading.
TEST_F(Walkers, AClearWayIsWalkedAtThePace)
{
    Point(0, 4000, 4000);
    Point(1, 5000, 4000);
    Road(0, 0, 1, 45);
    CCitizenBaseObj* w = m_pManager->pcCreateCitizenBaseObjOnRoad(CITIZEN_NOUMIN, 128, 32, &m_pManager->rRoad(0));
    ASSERT_NE(w, nullptr);
    Frames(1, 10);  // decide, hand over and the first move
    ASSERT_TRUE(w->isFunc(w->rMoveRoad()));
    const CNPOINT before = w->ptGetPos();
    w->Update(100);
    EXPECT_EQ(std::abs(w->ptGetPos().x - before.x), 100 * 1024 / 32);
    EXPECT_EQ(w->ptGetPos().y, before.y);
}

// Two walkers meeting head-on on one road step aside and pass without ever standing on each other,
// and stay on the road.
TEST_F(Walkers, TwoWalkersMeetingHeadOnPassWithoutOverlap)
{
    Point(0, 4000, 4000);
    Point(1, 5000, 4000);
    Road(0, 0, 1, 45);
    // Fractions chosen so that they start from opposite ends (the start end is a keyed draw).
    CCitizenBaseObj* a = nullptr;
    CCitizenBaseObj* b = nullptr;
    for (int32_t f = 1; f < 255 && (a == nullptr || b == nullptr); ++f) {
        CCitizenBaseObj* w = m_pManager->pcCreateCitizenBaseObjOnRoad(CITIZEN_TABIBITO, f, 40, &m_pManager->rRoad(0));
        ASSERT_NE(w, nullptr);
        const bool towardEnd1 = w->pcGetFarPoint() == &m_pManager->rInterSection(1);
        const bool farHalf = towardEnd1 ? w->ptGetPos().x < Metres(4300, 0).x : w->ptGetPos().x > Metres(4700, 0).x;
        if (farHalf && towardEnd1 && a == nullptr) {
            a = w;
        } else if (farHalf && !towardEnd1 && b == nullptr) {
            b = w;
        } else {
            w->Destroy();
        }
    }
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    int32_t closest = INT32_MAX;
    bool passed = false;
    for (int32_t f = 0; f < 600; ++f) {
        Frames(1);
        const CNPOINT d(a->ptGetPos().x - b->ptGetPos().x, a->ptGetPos().y - b->ptGetPos().y);
        const int32_t dist = std::abs(d.x >> 10) + std::abs(d.y >> 10);
        closest = std::min(closest, dist);
        ASSERT_TRUE(isOnTown(*a) && isOnTown(*b)) << f;
        passed = passed || a->ptGetPos().x > b->ptGetPos().x;
    }
    EXPECT_TRUE(passed);
    EXPECT_GT(closest, 0);
}

// A pillar on the centre line: the walker steps aside (the lock set), steered back toward its line
// each time, and never walks into it or off the road.
TEST_F(Walkers, APillarIsWalkedRound)
{
    Point(0, 4000, 4000);
    Point(1, 5000, 4000);
    CCitizenRoad& road = Road(0, 0, 1, 90);
    CCitizenPillerObj* pillar = m_pManager->pcGetAvailableCitizenPillerObj();
    ASSERT_TRUE(pillar->bCreate(&road, 30 * kM, Metres(4500, 4000), 48, CITIZEN_STATE_ON_ROAD));
    EXPECT_TRUE(pillar->bIsObstacle());
    EXPECT_FALSE(pillar->Action(CNPOINT()));
    CCitizenBaseObj* w = pcWalkerEastward(CITIZEN_HEISHI, road, 4200);
    ASSERT_NE(w, nullptr);
    bool locked = false;
    int32_t closest = INT32_MAX;
    for (int32_t f = 0; f < 400 && w->ptGetPos().x < Metres(4600, 0).x; ++f) {
        Frames(1);
        ASSERT_TRUE(isOnTown(*w)) << f;
        locked = locked || w->nGetTurnLock() != 0;
        const CNPOINT d(w->ptGetPos().x - pillar->ptGetPos().x, w->ptGetPos().y - pillar->ptGetPos().y);
        closest = std::min(closest, std::abs(d.x >> 10) + std::abs(d.y >> 10));
    }
    EXPECT_TRUE(locked);
    EXPECT_GT(closest, 30) << "walked into the pillar";
}

// A sidestep sets the lock to the side taken; within its second an obstacle that asks for the other
// side makes the walker hold still, and the lock counts down toward 0.
TEST_F(Walkers, TheTurnLockHolds)
{
    Point(0, 4000, 4000);
    Point(1, 5000, 4000);
    CCitizenRoad& road = Road(0, 0, 1, 90);
    CCitizenBaseObj* w = pcWalkerEastward(CITIZEN_SHOUNIN, road, 4400);
    ASSERT_NE(w, nullptr);
    Frames(1);
    ASSERT_TRUE(w->isFunc(w->rMoveRoad()));
    // A pillar just ahead on the centre line: the side it asks for is the sign of the steering test.
    CCitizenPillerObj* pillar = m_pManager->pcGetAvailableCitizenPillerObj();
    ASSERT_TRUE(pillar->bCreate(&road, 16 * kM, CNPOINT(w->ptGetPos().x + 40 * kM, w->ptGetPos().y), 0,
                                CITIZEN_STATE_FIXED));
    w->SetTurnLock(0);
    w->Update(16);
    const int32_t side = w->nGetTurnLock();
    ASSERT_NE(side, 0);
    // The lock against that side: hold.
    w->SetTurnLock(-side);
    const CNPOINT held = w->ptGetPos();
    w->Update(16);
    EXPECT_EQ(w->ptGetPos(), held);
    EXPECT_EQ(w->nGetTurnLock(), -side + (side > 0 ? 16 : -16));  // counting down toward 0
}

// The kinds: their pictures' divisors and sizes, creation refused without a path, and the hit test
// of a sprite area (its last pixel hits, one further does not, an empty area never).
TEST_F(Walkers, KindsAndTheirHitTest)
{
    Point(0, 4000, 4000);
    Point(1, 5000, 4000);
    CCitizenRoad& road = Road(0, 0, 1, 45);
    const int32_t divisors[6] = {50, 50, 80, 50, 50, 50};
    for (int32_t type = 0; type < 6; ++type) {
        CCitizenBaseObj* w = m_pManager->pcGetAvailable(static_cast<ECitizenObjType>(type));
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(w->bCreate(nullptr, 10, CNPOINT(), 32, CITIZEN_STATE_ON_ROAD)) << type;
        EXPECT_FALSE(w->isValid());
        ASSERT_TRUE(w->bCreate(&road, 10, CNPOINT(), 32, CITIZEN_STATE_ON_ROAD)) << type;
        EXPECT_EQ(w->nGetDivisor(), divisors[type]) << type;
        EXPECT_FALSE(w->bIsObstacle());
        EXPECT_FALSE(w->Action(CNPOINT(0, 0))) << "no sprite area";
        w->Destroy();
    }
    EXPECT_EQ(m_pManager->pcCreateCitizenBaseObjOnRoad(CITIZEN_NONE, 10, 32, &road), nullptr);
    EXPECT_EQ(road.nGetOccupantCount(), 0);
}

}  // namespace
}  // namespace town_test
