// The walled defences on constructed battles: the hold after a change of strategy, the gate guards
// (melee at the gate, the ranged kept for the walls, a guard on the walls taking every weak gate and
// going home), the capacity of gate and headquarters points, the threats once the last line falls,
// the last stands' sortie along the safest route by power, the reckless last stand's reflex step
// that issues nothing, the wall duty of every climber at gate rate 100, and the barrier defence
// striking the enemies at the barrier, its climbers taken onto the walls before anyone strikes, and
// the climbers sent onto the walls at a standing barrier but not once a barrier has fallen.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle/ai/algo_fixture.h"
#include "battle/ai/btl_algo_strategies.h"
#include "battle/ai/btl_algo_units.h"
#include "battle/field/btl_obj_door.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/field/btl_path_node.h"
#include "gamedata/heika.h"

namespace algo_test {
namespace {

using Algo = CUnitFormation::SAlgoBlock;

// The strategies with their protected steps in reach.
class CBesieged : public CBtlAlgoDefenceBesieged {
public:
    using CBtlAlgoDefenceBesieged::CollectThreats;
};

class CAlgoBesiegedTest : public CAlgoTest {
protected:
    void SetUp() override
    {
        CAlgoTest::SetUp();
        m_pWorld->PutHeadQuarters(0, CNPOINT(70, 100));
        m_pWorld->PutHeadQuarters(1, CNPOINT(140, 100));
        // Arms 1 climbs walls.
        Arms(1).Set<SHeikaSaveData::kTerrainFlags>(3);
    }
    // The manager over an analysis of stage 14 with the given points; side 1's current line as given.
    void MakeMap(const std::vector<SAlgoPoint>& given, int32_t line)
    {
        ASSERT_TRUE(m_Manager.bCreate(0, &m_pWorld->Heap()));
        CBtlAlgoMapInfo* map = m_Manager.pcGetMapInfo();
        map->Destroy();
        SAlgoPoint points[CBtlAlgoMapInfo::kPointNum];
        for (size_t n = 0; n < given.size() && n < CBtlAlgoMapInfo::kPointNum; ++n) {
            points[n] = given[n];
        }
        ASSERT_TRUE(map->bCreateFromPoints(14, &m_pWorld->Heap(), 0, points));
        map->SetCurrentLine(1, line);
        m_Manager.SetAlgoIndex(1, 4);
    }
    static SAlgoPoint Point(int32_t x, int32_t weight, int32_t priority, IBtlFocusableObj* obj, int32_t route = 0)
    {
        SAlgoPoint p;
        p.nX = x;
        p.nY = 100;
        p.abyWeight[0] = static_cast<uint8_t>(weight);
        p.abyWeight[1] = static_cast<uint8_t>(weight);
        p.abyPriority[0] = static_cast<uint8_t>(priority);
        p.abyPriority[1] = static_cast<uint8_t>(priority);
        p.abyRoute[0] = static_cast<uint8_t>(route);
        p.pObj = obj;
        return p;
    }
    IBtlFocusableObj* Home(int32_t side) { return m_pWorld->Objects().pcGetHeadQuartersBySide(side); }
    template <class T>
    void Start(T& algo, const std::vector<CUnitFormation*>& active)
    {
        ASSERT_TRUE(algo.bCreate(0, &m_pWorld->Heap()));
        for (auto it = active.rbegin(); it != active.rend(); ++it) {
            algo.pcGetActiveList()->Add(*it, 0, 0);
        }
    }
};

TEST_F(CAlgoBesiegedTest, AfterTheChangeTheUnitsHoldForSixStepsThenTheReflexesRun)
{
    MakeMap({}, 1);
    CBtlAlgoDefenceBesieged algo;
    CUnitFormation& raider = Unit(16, 40, 60);
    CUnitFormation& other = Unit(17, 42, 60);
    CUnitFormation& timed = Unit(18, 44, 60);
    Start(algo, {&raider, &other, &timed});
    raider.rGetAlgo().pDestination = Home(0);
    timed.rGetAlgo().dwFlags |= Algo::kTimerRunning;
    timed.rGetAlgo().nCancelTimer = 3'000;
    algo.SetHoldTimer(6'000);
    algo.ExecUnitReflex(BTL_SIDE_DEFENCE);
    EXPECT_EQ(raider.rGetAlgo().pDestination, Home(0));
    EXPECT_EQ(raider.rGetAlgo().nCancelTimer, CBtlAlgoDefenceBesieged::kLockEnemyHomeMs);
    EXPECT_EQ(other.rGetAlgo().pDestination, Home(1));
    EXPECT_EQ(other.rGetAlgo().nCancelTimer, CBtlAlgoDefenceBesieged::kLockHomeMs);
    // A running timer is left alone, the destination is not.
    EXPECT_EQ(timed.rGetAlgo().pDestination, Home(1));
    EXPECT_EQ(timed.rGetAlgo().nCancelTimer, 3'000);
    EXPECT_EQ(algo.nGetHoldTimer(), 5'000);
    for (int32_t step = 0; step < 6; ++step) {
        algo.ExecUnitReflex(BTL_SIDE_DEFENCE);
    }
    EXPECT_EQ(algo.nGetHoldTimer(), 0);
    algo.Destroy();
}

TEST_F(CAlgoBesiegedTest, WeakGatesGetTheirMeleeGuardsAndAGuardOnTheWallsTakesEveryGateAndGoesHome)
{
    CBtlObjDoor& gateA = m_pWorld->PutGate(0, CNPOINT(120, 100), 200);
    CBtlObjDoor& gateB = m_pWorld->PutGate(1, CNPOINT(120, 110), 150);
    CBtlObjDoor& strong = m_pWorld->PutGate(2, CNPOINT(120, 120), 201);
    struct SCase {
        const char* name;
        bool guardOnWall;
    };
    for (const SCase c : {SCase{"on open ground", false}, SCase{"on the walls", true}}) {
        MakeMap({}, 1);
        CBtlAlgoDefenceBesieged algo;
        CUnitFormation& archer = Unit(16, 40, 60);
        archer.SetHeika(static_cast<EHeika>(1));
        archer.SetHeikaCategory(2);
        CUnitFormation& spear = Unit(17, 42, 60);
        spear.SetBattleValue(CUnitFormation::BATTLE_VALUE_DEFENCE, 400);
        CUnitFormation& pike = Unit(18, 44, 60);
        pike.SetBattleValue(CUnitFormation::BATTLE_VALUE_DEFENCE, 200);
        m_pWorld->Node(42, 60).uiFlags = c.guardOnWall ? m_pWorld->Node(42, 60).uiFlags | SBtlPathNode::kFlagRestricted
                                                       : m_pWorld->Node(42, 60).uiFlags & ~SBtlPathNode::kFlagRestricted;
        Start(algo, {&archer, &spear, &pike});
        // Reference order: the strong gate, gate A, gate B.
        algo.pcGetReferenceList()->Add(&gateB, 2, 1);
        algo.pcGetReferenceList()->Add(&gateA, 1, 1);
        algo.pcGetReferenceList()->Add(&strong, 0, 1);
        algo.ExecDefenceGate(BTL_SIDE_DEFENCE);
        if (!c.guardOnWall) {
            // The melee units (they cannot climb) guard the gates, the strongest first; the archer is
            // kept for the walls.
            EXPECT_EQ(spear.rGetAlgo().pTarget, &gateA) << c.name;
            EXPECT_EQ(spear.rGetAlgo().pDestination, &gateA) << c.name;
            EXPECT_EQ(pike.rGetAlgo().pTarget, &gateB) << c.name;
            EXPECT_EQ(pike.rGetAlgo().pDestination, &gateB) << c.name;
            EXPECT_NE(pike.rGetAlgo().dwFlags & Algo::kGuard, 0u) << c.name;
        } else {
            EXPECT_EQ(spear.rGetAlgo().pTarget, &gateB) << c.name;
            EXPECT_EQ(spear.rGetAlgo().pDestination, Home(1)) << c.name;
            EXPECT_EQ(pike.rGetAlgo().pTarget, nullptr) << c.name;
        }
        EXPECT_EQ(archer.rGetAlgo().pTarget, nullptr) << c.name;
        EXPECT_EQ(archer.rGetAlgo().dwFlags & Algo::kGuard, 0u) << c.name;
        algo.Destroy();
        m_Manager.Destroy();
        Units().Destroy();
        ASSERT_TRUE(Units().bCreate(&m_pWorld->Heap()));
    }
}

TEST_F(CAlgoBesiegedTest, OnlyGateAndHeadquartersPointsGetCapacityAndTheRemainderGoesToTheLowerPriority)
{
    CBtlObjDoor& gate = m_pWorld->PutGate(0, CNPOINT(120, 100), 500);
    CBtlObjPoint field;
    MakeMap({Point(120, 1, 5, &gate), Point(140, 1, 2, Home(1)), Point(100, 1, 1, &field)}, 1);
    CBtlAlgoDefenceBesieged algo;
    std::vector<CUnitFormation*> active;
    for (int32_t slot = 16; slot < 25; ++slot) {
        active.push_back(&Unit(slot, 10 + slot, 40));
    }
    Start(algo, active);
    // A detected enemy bound for the gate; on this open field every point lies within its reach.
    CUnitFormation& enemy = Unit(0, 56, 38);
    enemy.SetState(enemy.dwGetState() | CUnitFormation::kUnitSpotted);
    enemy.rGetAlgo().pTarget = &gate;
    for (int32_t n = 2; n >= 0; --n) {
        algo.pcGetReferenceList()->Add(m_Manager.pcGetMapInfo()->psGetPoint(n)->pObj, n, 1);
    }
    algo.UpdateCapacity(BTL_SIDE_DEFENCE);
    // Demands: gate 1 + 1 and headquarters 1 + 1 (line weight, the enemy), the field point 1 (no line
    // weight, but its demand counts in the total of 5). Capacities 9 x 2 / 5 = 3 each, the one walk of
    // the remainder gives each one more (the headquarters' smaller priority byte first); the field
    // point gets none. Were its demand left out, the gate and headquarters would get 4 + 1 and 4.
    EXPECT_EQ(algo.rGetPointTemp(0).nDemand, 2);
    EXPECT_EQ(algo.rGetPointTemp(1).nDemand, 2);
    EXPECT_EQ(algo.rGetPointTemp(2).nDemand, 1);
    EXPECT_EQ(algo.rGetPointTemp(0).nCapacity, 4);
    EXPECT_EQ(algo.rGetPointTemp(1).nCapacity, 4);
    EXPECT_EQ(algo.rGetPointTemp(2).nCapacity, 0);
    algo.Destroy();
}

TEST_F(CAlgoBesiegedTest, OnceTheLastLineFallsEnemiesInTheHeadquartersAreaOrEngagedAreThreats)
{
    struct SCase {
        const char* name;
        int32_t line;
        bool engaged;
        bool homeInReach;
        bool threat;
    };
    // Without the zone test (the last stands' form): line 0 takes engaged enemies, any line takes
    // enemies whose attack reach holds a headquarters.
    const SCase cases[] = {
        {"line 0, engaged", 0, true, false, true},
        {"line 0, idle", 0, false, false, false},
        {"line 1, engaged", 1, true, false, false},
        {"line 1, headquarters in reach", 1, false, true, true},
    };
    for (const SCase& c : cases) {
        MakeMap({}, c.line);
        CBesieged algo;
        CUnitFormation& own = Unit(16, 40, 60);
        Start(algo, {&own});
        CUnitFormation& enemy = Unit(0, 30, 60);
        enemy.SetState(enemy.dwGetState() | CUnitFormation::kUnitSpotted);
        if (c.engaged) {
            enemy.SetAttackTarget(&own);
        }
        if (c.homeInReach) {
            enemy.pcGetUnitList(CUnitFormation::UNIT_LIST_ATTACK_RANGE)->Add(Home(1), 0, 0);
        }
        CFocusableObjList threats;
        algo.CollectThreats(BTL_SIDE_DEFENCE, false, threats);
        EXPECT_EQ(threats.psSearchObj(&enemy) != nullptr, c.threat) << c.name;
        algo.Destroy();
        m_Manager.Destroy();
        Units().Destroy();
        ASSERT_TRUE(Units().bCreate(&m_pWorld->Heap()));
    }
}

TEST_F(CAlgoBesiegedTest, TheLastStandsSendMobileUnitsAlongTheSafestRouteTheCarefulOneOnlyWhileItsPowerHolds)
{
    struct SCase {
        const char* name;
        bool reckless;
        int32_t enemyTroops;
        bool sent;
    };
    const SCase cases[] = {
        {"careful, weak enemy", false, 500, true},
        {"careful, strong enemy", false, 30'000, false},
        {"reckless, strong enemy", true, 30'000, true},
    };
    for (const SCase& c : cases) {
        MakeMap({Point(130, 1, 1, nullptr, 1), Point(100, 1, 1, nullptr, 2)}, 1);
        CUnitFormation& rider = Unit(16, 40, 60);
        rider.SetHeikaCategory(1);
        rider.SetBattleValue(CUnitFormation::BATTLE_VALUE_BASE_POWER, 100);
        rider.SetBattleValue(CUnitFormation::BATTLE_VALUE_OFFENCE, 100);
        rider.SetBattleValue(CUnitFormation::BATTLE_VALUE_DEFENCE, 100);
        rider.SetHeiryoku(5'000);
        CUnitFormation& archer = Unit(17, 42, 60);
        archer.SetHeikaCategory(2);
        // An enemy close to the headquarters counts against the sortie.
        CUnitFormation& enemy = Unit(0, 70, 40);
        enemy.SetState(enemy.dwGetState() | CUnitFormation::kUnitSpotted);
        enemy.SetHeiryoku(c.enemyTroops);
        enemy.SetBattleValue(CUnitFormation::BATTLE_VALUE_BASE_POWER, 100);
        enemy.SetBattleValue(CUnitFormation::BATTLE_VALUE_OFFENCE, 100);
        enemy.SetBattleValue(CUnitFormation::BATTLE_VALUE_DEFENCE, 100);
        CBtlAlgoDefenceSuicide careful;
        CBtlAlgoDefenceSuicide_R reckless;
        CBtlAlgoDefenceBesieged& algo = c.reckless ? static_cast<CBtlAlgoDefenceBesieged&>(reckless) : careful;
        Start(algo, {&rider, &archer});
        EXPECT_FALSE(algo.isNoFallback()) << c.name;
        algo.UpdateEach(BTL_SIDE_DEFENCE);
        const SAlgoRoute* safest = m_Manager.pcGetMapInfo()->psGetAlgoRouteSafe(1, nullptr);
        ASSERT_NE(safest, nullptr) << c.name;
        EXPECT_EQ(algo.psGetSortieRoute(), safest) << c.name;
        EXPECT_EQ(rider.rGetAlgo().psRoute == safest, c.sent) << c.name;
        EXPECT_EQ((rider.rGetAlgo().dwFlags & Algo::kAtHeadQuarters) != 0, c.sent) << c.name;
        // Archers stay with the headquarters as their target.
        EXPECT_EQ(archer.rGetAlgo().pTarget, Home(1)) << c.name;
        EXPECT_EQ(archer.rGetAlgo().uiPointIndex, 0u) << c.name;
        EXPECT_EQ(archer.rGetAlgo().psRoute, nullptr) << c.name;
        careful.Destroy();
        reckless.Destroy();
        m_Manager.Destroy();
        Units().Destroy();
        ASSERT_TRUE(Units().bCreate(&m_pWorld->Heap()));
    }
}

TEST_F(CAlgoBesiegedTest, TheRecklessLastStandWeighsTheThreatsButIssuesNoReflexWhereTheCarefulOneAttacks)
{
    for (const bool reckless : {false, true}) {
        MakeMap({}, 0);
        // The enemy's headquarters is held too strongly to strike.
        Scene().SetYobihei(30'000, 0);
        CUnitFormation& own = Unit(16, 40, 60);
        own.SetViewRange(400);  // the enemy next to it in sight
        CUnitFormation& enemy = Unit(0, 42, 60);
        enemy.SetState(enemy.dwGetState() | CUnitFormation::kUnitSpotted);
        enemy.SetAttackTarget(&own);
        CBtlAlgoDefenceSuicide careful;
        CBtlAlgoDefenceSuicide_R recklessOne;
        CBtlAlgoDefenceBesieged& algo = reckless ? static_cast<CBtlAlgoDefenceBesieged&>(recklessOne) : careful;
        Start(algo, {&own});
        algo.ExecUnitReflex(BTL_SIDE_DEFENCE);
        if (reckless) {
            EXPECT_EQ(recklessOne.nGetLastThreats(), 1);
            EXPECT_EQ(own.rGetAlgo().pDestination, nullptr);
        } else {
            EXPECT_EQ(own.rGetAlgo().pDestination, &enemy);
        }
        careful.Destroy();
        recklessOne.Destroy();
        m_Manager.Destroy();
        Units().Destroy();
        ASSERT_TRUE(Units().bCreate(&m_pWorld->Heap()));
    }
}

TEST_F(CAlgoBesiegedTest, TheBarrierDefenceStrikesOnlyEnemiesWhoseFirstGateInReachIsTheBarrier)
{
    struct SCase {
        const char* name;
        bool barrierFirst;
        bool plainGateFirst;
        bool struck;
    };
    const SCase cases[] = {
        {"the barrier in reach", true, false, true},
        {"a plain gate in reach", false, true, false},
        {"a plain gate before the barrier", true, true, false},
        {"no gate in reach", false, false, false},
    };
    CBtlObjDoor& barrier = m_pWorld->PutGate(0, CNPOINT(120, 100), 500);
    barrier.SetBarrier(true);
    CBtlObjDoor& plain = m_pWorld->PutGate(1, CNPOINT(120, 110), 500);
    for (const SCase& c : cases) {
        MakeMap({}, 1);
        // The enemy's headquarters is held too strongly to strike.
        Scene().SetYobihei(30'000, 0);
        CUnitFormation& own = Unit(16, 40, 60);
        own.SetViewRange(400);
        CUnitFormation& enemy = Unit(0, 42, 60);
        enemy.SetState(enemy.dwGetState() | CUnitFormation::kUnitSpotted);
        CFocusableObjList* reach = enemy.pcGetUnitList(CUnitFormation::UNIT_LIST_ATTACK_RANGE);
        // Added in reverse: the list reads the plain gate first when both are there.
        if (c.barrierFirst) {
            reach->Add(&barrier, 0, 0);
        }
        if (c.plainGateFirst) {
            reach->Add(&plain, 0, 0);
        }
        CBtlAlgoDefenceBarrier algo;
        Start(algo, {&own});
        algo.ExecUnitReflex(BTL_SIDE_DEFENCE);
        EXPECT_EQ(own.rGetAlgo().pDestination == &enemy, c.struck) << c.name;
        algo.Destroy();
        m_Manager.Destroy();
        Units().Destroy();
        ASSERT_TRUE(Units().bCreate(&m_pWorld->Heap()));
    }
    barrier.SetBarrier(false);
}

TEST_F(CAlgoBesiegedTest, AtGateRateHundredEveryClimberKeepsWallDutyBelowItTheyComeDownToTheHeadquarters)
{
    struct SCase {
        int32_t gateEndurance;
        int32_t rate;
        bool comesDown;
    };
    // Tuning 174 at 2,000: the weakest line-one gate at 300 gives rate 100, at 20 rate 40.
    const SCase cases[] = {{300, 100, false}, {20, 40, true}};
    SetParam(174, 2'000);
    CBtlObjDoor& gate = m_pWorld->PutGate(0, CNPOINT(120, 100), 300);
    m_pWorld->Node(40, 60).uiGridLevel = 1;
    for (const SCase& c : cases) {
        gate.SetEndurance(c.gateEndurance);
        MakeMap({Point(120, 1, 1, &gate)}, 1);
        m_Manager.pcGetMapInfo()->UpdateMinEndurance();
        ASSERT_EQ(m_Manager.pcGetMapInfo()->nGetGateRate(), c.rate);
        // The enemy's headquarters is held too strongly to strike.
        Scene().SetYobihei(30'000, 0);
        CBtlAlgoDefenceBesieged algo;
        CUnitFormation& climber = Unit(16, 40, 60);
        climber.SetHeika(static_cast<EHeika>(1));
        climber.rGetAlgo().dwFlags |= Algo::kOnWall;
        Start(algo, {&climber});
        algo.ExecUnitReflex(BTL_SIDE_DEFENCE);
        // This open field has no wall points: on wall duty the climber is sent nowhere, but it is kept
        // from the way down.
        EXPECT_EQ(climber.rGetAlgo().pDestination, c.comesDown ? Home(1) : nullptr) << c.rate;
        algo.Destroy();
        m_Manager.Destroy();
        Units().Destroy();
        ASSERT_TRUE(Units().bCreate(&m_pWorld->Heap()));
    }
    m_pWorld->Node(40, 60).uiGridLevel = 0;
}

// A barrier map: barrier gate 0 at square (120, 100) with wall points on its first side (the wall
// squares (120, 106), (120, 111) and (120, 116) in direction 0), a second barrier gate 1 at (100, 100).
class CAlgoBarrierTest : public CAlgoBesiegedTest {
protected:
    static constexpr int32_t kWallSquares[3] = {106, 111, 116};

    void SetUp() override
    {
        CAlgoBesiegedTest::SetUp();
        m_pBarrier = &m_pWorld->PutGate(0, CNPOINT(120, 100), 500);
        m_pBarrier->SetBarrier(true);
        m_pOther = &m_pWorld->PutGate(1, CNPOINT(100, 100), 500);
        m_pOther->SetBarrier(true);
        m_pWorld->Objects().ListOwnedObjForTest(m_pBarrier);
        m_pWorld->Objects().ListOwnedObjForTest(m_pOther);
        for (int32_t y : kWallSquares) {
            m_pWorld->Node(120 - 64, y - 64).uiFlags |= btl_algo::kWallFlag;
        }
    }
    void TearDown() override
    {
        for (int32_t y : kWallSquares) {
            m_pWorld->Node(120 - 64, y - 64).uiFlags &= ~btl_algo::kWallFlag;
        }
        m_pBarrier->SetBarrier(false);
        m_pOther->SetBarrier(false);
        m_pWorld->Objects().ForgetOwnedObjForTest();
        CAlgoBesiegedTest::TearDown();
    }
    void MakeBarrierMap()
    {
        SAlgoPoint wall = Point(120, 1, 1, nullptr);
        wall.dwFlags |= SAlgoPoint::kWallSide1;
        MakeMap({wall, Point(100, 1, 1, nullptr)}, 1);
        ASSERT_EQ(m_Manager.pcGetMapInfo()->nGetWallPointNum(), 3);
        ASSERT_TRUE(m_Manager.pcGetMapInfo()->isBarrierMap());
    }
    // A climber at node (40, 60) with a reach beyond every wall point.
    CUnitFormation& Climber(int32_t slot, int32_t nx = 40)
    {
        CUnitFormation& unit = Unit(slot, nx, 60);
        unit.SetHeika(static_cast<EHeika>(1));
        unit.SetBattleValue(CUnitFormation::BATTLE_VALUE_RANGE, 100);
        return unit;
    }
    bool bOnWallPoint(const CUnitFormation& unit) const
    {
        const CBtlAlgoMapInfo* map = m_Manager.pcGetMapInfo();
        for (int32_t n = 0; n < map->nGetWallPointNum(); ++n) {
            if (unit.rGetAlgo().pDestination == map->pcGetWallPointObj(n)) {
                return (unit.rGetAlgo().dwFlags & Algo::kOnWall) != 0;
            }
        }
        return false;
    }
    CBtlObjDoor* m_pBarrier = nullptr;
    CBtlObjDoor* m_pOther = nullptr;
};

TEST_F(CAlgoBarrierTest, ClimbersAimedAtAStandingBarrierGoOntoItsWallsUntilABarrierFalls)
{
    struct SCase {
        const char* name;
        int32_t arms;
        int32_t targetEndurance;
        bool plainTarget;
        bool otherFallen;
        bool onWall;
    };
    const SCase cases[] = {
        {"a climber at the standing barrier", 1, 100, false, false, true},
        {"the barrier below 100", 1, 99, false, false, false},
        {"a climber aimed at a plain gate", 1, 500, true, false, false},
        {"a soldier who cannot climb", 0, 500, false, false, false},
        {"the other barrier gate broken", 1, 500, false, true, false},
    };
    for (const SCase& c : cases) {
        m_pOther->SetEndurance(c.otherFallen ? 0 : 500);
        m_pBarrier->SetBarrier(!c.plainTarget);
        MakeBarrierMap();
        CBtlAlgoMapInfo* map = m_Manager.pcGetMapInfo();
        map->UpdatePointControl();
        ASSERT_EQ(map->isBarrierFallen(), c.otherFallen) << c.name;
        m_pBarrier->SetEndurance(c.targetEndurance);
        CUnitFormation& unit = Climber(16);
        unit.SetHeika(static_cast<EHeika>(c.arms));
        unit.rGetAlgo().pTarget = m_pBarrier;
        CFocusableObjList free;
        free.Add(&unit, -1, 0);
        m_Frame.ReflexGoOnBarrier(&free);
        EXPECT_EQ(bOnWallPoint(unit), c.onWall) << c.name;
        EXPECT_EQ(free.nGetCount(), c.onWall ? 0 : 1) << c.name;
        m_Manager.Destroy();
        Units().Destroy();
        ASSERT_TRUE(Units().bCreate(&m_pWorld->Heap()));
    }
    m_pOther->SetEndurance(500);
    m_pBarrier->SetEndurance(500);
}

TEST_F(CAlgoBarrierTest, TheBarrierDefenceTakesItsClimbersOntoTheWallsBeforeTheOthersStrikeAtTheBarrier)
{
    MakeBarrierMap();
    // The enemy's headquarters is held too strongly to strike.
    Scene().SetYobihei(30'000, 0);
    CUnitFormation& climber = Climber(16);
    climber.SetViewRange(400);
    CUnitFormation& soldier = Unit(17, 41, 60);
    soldier.SetViewRange(400);
    CUnitFormation& enemy = Unit(0, 42, 60);
    enemy.SetState(enemy.dwGetState() | CUnitFormation::kUnitSpotted);
    enemy.pcGetUnitList(CUnitFormation::UNIT_LIST_ATTACK_RANGE)->Add(m_pBarrier, 0, 0);
    CBtlAlgoDefenceBarrier algo;
    Start(algo, {&climber, &soldier});
    algo.ExecUnitReflex(BTL_SIDE_DEFENCE);
    // The climber nearest the enemy goes onto the walls all the same; the soldier strikes.
    EXPECT_TRUE(bOnWallPoint(climber));
    EXPECT_EQ(soldier.rGetAlgo().pDestination, &enemy);
    algo.Destroy();
}

}  // namespace
}  // namespace algo_test
