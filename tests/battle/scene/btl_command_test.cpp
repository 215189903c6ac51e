// Battle orders over a fixture battle of two units a side (slots 0 and 8 of side 0, 16 and 24 of side
// 1): when an order runs offline and online, paused orders and their pass, the move and attack
// acceptance, the secret plans, plans and tactics applied at once without display, the online duel rule, the lockstep packet's orders out and in, a
// full ring and a ring that wrapped, the parameters an order of fewer finds in its slot, and the
// record's wire form.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/field/btl_map_grid.h"
#include "battle/field/btl_path_finder.h"
#include "battle/field/unit_formation.h"
#include "battle/scene/btl_command.h"
#include "battle/scene/btl_command_queue.h"
#include "support/test_heap.h"

#include "battle/battle_fixture.h"

namespace btl_command_test {

using battle_test::CBattleTest;
using battle_test::CErrLogCapture;

constexpr uint32_t kUnit0 = 1u << 0;
constexpr uint32_t kUnit8 = 1u << 8;
// A point of the field in millimetres (fixed point), square (100, 100).
const CNPOINT kPoint(100 * 50 * 1024, 100 * 50 * 1024);

class BtlCommandTest : public CBattleTest {
protected:
    void SetUp() override {
        CBattleTest::SetUp();
        m_pSavedFinder = g_pBtlPathFinder;
        g_pBtlPathFinder = m_pFinder.get();
        // Open ground under the grid, with its path elements: orders make real paths.
        for (SSqrAttr& attr : btl_map_grid::GetSqrAttrTable()) {
            attr = SSqrAttr{};
            attr.Set<SSqrAttr::kTerrain>(kOpenGround);
        }
    }
    void TearDown() override {
        m_Units.SetOrderObserver(nullptr, nullptr);
        m_Units.SetOrderSource(nullptr, nullptr);
        CBattleTest::TearDown();
        m_pFinder->Destroy();
        g_pBtlPathFinder = m_pSavedFinder;
    }
    // The fixture battle, offline (0), online against the computer (3) or against a player (1).
    void Start(int32_t onlineType = 0) {
        m_Param = Record(1000, 1000, {0, 1, 10, 11});
        m_Param.eOnlineType = onlineType;
        // The scene's creation builds the path grid and its end destroys it.
        CreateScene(m_Param);
        ASSERT_EQ(m_pFinder->pGetAllocator(), m_Main.pGet());
        // The units stand on open ground a few squares from the point the orders name.
        for (const int32_t slot : {0, 8, 16, 24}) {
            const CNPOINT square(90 + slot / 8, 90);
            m_Units.bInitializePosition(static_cast<uint32_t>(slot), CNPOINT(square.x * 51200 + 25600, square.y * 51200 + 25600),
                                        CNPOINT(32768, 0));
        }
    }
    CUnitFormation& Unit(int32_t slot) { return *m_Units.pcGetUnit(slot); }
    // Executes an order at once, as a queue does.
    static void Run(EBtlCommand type, std::vector<int32_t> params) {
        CBtlCommand order;
        order.Set(type, 0, params.data(), static_cast<int32_t>(params.size()));
        order.Execute();
    }
    // The node under a battle position.
    SBtlPathNode& Node(const CNPOINT& point) { return *m_pFinder->psGetNodeOfMilliMeter(point); }

    static constexpr uint8_t kOpenGround = 4;
    std::unique_ptr<CBtlPathFinder> m_pFinder = std::make_unique<CBtlPathFinder>();
    CBtlPathFinder* m_pSavedFinder = nullptr;
    CBtlSceneManager::SInitParam m_Param;
};

// An order given at step 40 (where the battle AI gives its orders) runs in the update of step 40
// offline, and two steps later online, on the main queue.
TEST_F(BtlCommandTest, AnOrderRunsAtItsStepOfflineAndTwoStepsLaterOnline) {
    struct SCase {
        const char* pszName;
        int32_t nOnlineType;
        int32_t nRunsAt;
    };
    for (const SCase& c : {SCase{"offline", 0, 40}, SCase{"online", 3, 42}}) {
        SCOPED_TRACE(c.pszName);
        Start(c.nOnlineType);
        struct SSeen {
            CBtlSceneManager* pScene;
            int32_t nGivenAt = -1;
            int32_t nRanAt = -1;
            int32_t nRanTick = -1;
        } seen{&m_Scene};
        m_Units.SetOrderSource(
            [](void* context, int32_t step) {
                auto& s = *static_cast<SSeen*>(context);
                if (step == 40 && s.nGivenAt < 0) {
                    const int32_t params[3] = {static_cast<int32_t>(kUnit0), kPoint.x, kPoint.y};
                    s.nGivenAt = step;
                    g_pUnitManager->EnqueueCommand(BTL_COMMAND_MOVE, params, 3, 0, 0);
                }
            },
            &seen);
        m_Units.SetOrderObserver(
            [](void* context, const CBtlCommand& order, int32_t, char tag) {
                auto& s = *static_cast<SSeen*>(context);
                s.nRanAt = s.pScene->nGetOrderStep();
                s.nRanTick = order.nTick;
                EXPECT_EQ(tag, 'm');
            },
            &seen);
        for (int32_t frames = 0; seen.nRanAt < 0 && frames < 200; ++frames) {
            ASSERT_TRUE(bFrame(100));
        }
        EXPECT_EQ(seen.nGivenAt, 40);
        EXPECT_EQ(seen.nRanTick, 40);
        EXPECT_EQ(seen.nRanAt, c.nRunsAt);
        EXPECT_EQ(Unit(0).ptGetOrderedDestination(), kPoint);
        m_Units.SetOrderSource(nullptr, nullptr);
        m_Units.SetOrderObserver(nullptr, nullptr);
        m_Scene.Destroy();
        m_Scene.Initialize();
    }
}

// Offline, an order given while paused carries the paused mark: the ordinary pass stops at it, the
// paused pass runs it, and the units are refreshed after each paused order before the next.
TEST_F(BtlCommandTest, PausedOrdersWaitForThePausedPassAndRefreshTheUnitsBetween) {
    Start();
    ASSERT_TRUE(bFrame(100));
    m_Scene.SetPaused(1);
    ASSERT_TRUE(bFrame(100));
    const int32_t step = m_Scene.nGetOrderStep();
    const int32_t first[3] = {static_cast<int32_t>(kUnit0), kPoint.x, kPoint.y};
    const int32_t second[3] = {static_cast<int32_t>(kUnit8), kPoint.x, kPoint.y};
    ASSERT_TRUE(m_Units.EnqueueCommand(BTL_COMMAND_MOVE, first, 3, 0, 0));
    ASSERT_TRUE(m_Units.EnqueueCommand(BTL_COMMAND_MOVE, second, 3, 0, 0));

    CBtlCommandQueue& queue = m_Units.rGetMainQueue();
    queue.Execute(step + 5, 0, 0);
    EXPECT_EQ(queue.uiGetPending(0), 2u);  // the ordinary pass stops at the paused mark

    struct SSeen {
        std::vector<int32_t> ticks;
        std::vector<int32_t> selected;
    } seen;
    m_Units.SetOrderObserver(
        [](void* context, const CBtlCommand& order, int32_t, char) {
            auto& s = *static_cast<SSeen*>(context);
            s.ticks.push_back(order.nTick);
            s.selected.push_back(g_pUnitManager->pcGetSelection()->nGetCount());
            // The first order's effect, seen by the second only through the refresh between them.
            CUnitFormation* unit = g_pUnitManager->pcGetUnit(16);
            unit->SetDispFlags(unit->dwGetDispFlags() | CUnitFormation::kDispSelected);
        },
        &seen);
    ASSERT_TRUE(bFrame(100));
    EXPECT_EQ(queue.uiGetPending(0), 0u);
    EXPECT_EQ(seen.ticks, (std::vector<int32_t>{step | CBtlCommand::kPausedBit, step | CBtlCommand::kPausedBit}));
    EXPECT_EQ(seen.selected, (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(Unit(8).ptGetOrderedDestination(), kPoint);
}

// A move to the point the unit is already heading for is refused and leaves the unit as it was.
TEST_F(BtlCommandTest, AMoveToThePointAlreadyHeadedForIsRefused) {
    Start();
    Run(BTL_COMMAND_MOVE, {static_cast<int32_t>(kUnit0), kPoint.x, kPoint.y});
    CUnitFormation& unit = Unit(0);
    ASSERT_NE(unit.dwGetState() & CUnitFormation::kUnitMoveOrdered, 0u);
    ASSERT_EQ(unit.ptGetOrderedDestination(), kPoint);
    unit.rGetStateStack().Push(UNIT_STATE_ATTACK, nullptr, nullptr, nullptr, 0);
    const int32_t top = unit.rGetStateStack().nIndex;
    unit.SetGraceTime(777);
    unit.SetDispFlags(0);
    EXPECT_FALSE(CBtlCommand::bAcceptMoveCommand(&unit, kPoint));
    Run(BTL_COMMAND_MOVE, {static_cast<int32_t>(kUnit0), kPoint.x, kPoint.y});
    EXPECT_EQ(unit.rGetStateStack().nIndex, top);
    EXPECT_EQ(unit.eGetState(), UNIT_STATE_ATTACK);
    EXPECT_EQ(unit.nGetGraceTime(), 777);
    EXPECT_EQ(unit.dwGetDispFlags(), 0u);
    // Another point is taken: the tail of the order resets the state, which takes the order at once
    // (Wait, BeforeMove, MovePos), and shows the order as new.
    const CNPOINT other(kPoint.x + 4096, kPoint.y);
    Run(BTL_COMMAND_MOVE, {static_cast<int32_t>(kUnit0), other.x, other.y});
    EXPECT_EQ(unit.rGetStateStack().nIndex, 2);
    EXPECT_EQ(unit.eGetState(), UNIT_STATE_MOVE_POS);
    EXPECT_EQ(unit.ptGetOrderedDestination(), other);
    EXPECT_NE(unit.dwGetDispFlags() & CUnitFormation::kDispNewOrder, 0u);
}

// A unit at its headquarters ordered onto its own headquarters' squares hands its troops to the
// reserve and is refused; a unit elsewhere takes the same order.
TEST_F(BtlCommandTest, OrderedHomeFromHomeTheTroopsGoToTheReserve) {
    Start();
    Node(kPoint).uiFlags |= SBtlPathNode::kFlagHeadQuarters0;
    CUnitFormation& home = Unit(0);
    home.rGetStateStack().Push(UNIT_STATE_AT_HEADQUARTERS, nullptr, nullptr, nullptr, 0);
    const int32_t reserve = m_Scene.nGetYobihei(0);
    Run(BTL_COMMAND_MOVE, {static_cast<int32_t>(kUnit0 | kUnit8), kPoint.x, kPoint.y});
    EXPECT_EQ(home.nGetHeiryoku(), 0);
    EXPECT_EQ(m_Scene.nGetYobihei(0), reserve + 1000);
    EXPECT_EQ(home.dwGetState() & CUnitFormation::kUnitMoveOrdered, 0u);
    EXPECT_EQ(Unit(8).ptGetOrderedDestination(), kPoint);  // not at home: it goes there
}

// An attack on a unit of the own side, or on one at its headquarters, in a fort or reawakening, does
// nothing; an attack on a unit in the field is taken.
TEST_F(BtlCommandTest, AttacksOnTheOwnSideOrOnUnitsOutOfReachDoNothing) {
    Start();
    struct SCase {
        const char* pszName;
        int32_t nTarget;
        int32_t nTargetState;
        bool bTaken;
    };
    const SCase cases[] = {
        {"own side", 8, UNIT_STATE_WAIT, false},
        {"at its headquarters", 16, UNIT_STATE_AT_HEADQUARTERS, false},
        {"in a fort", 16, UNIT_STATE_AT_FORT, false},
        {"reawakening", 16, UNIT_STATE_REAWAKE, false},
        {"in the field", 24, UNIT_STATE_WAIT, true},
    };
    CUnitFormation& attacker = Unit(0);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        CUnitFormation& target = Unit(c.nTarget);
        target.rGetStateStack().Reset();
        // Spotted, as every tick marks the units in play: the attacker's state machine keeps it.
        target.SetState(target.dwGetState() | CUnitFormation::kUnitSpotted);
        if (c.nTargetState != UNIT_STATE_WAIT) {
            target.rGetStateStack().Push(static_cast<EUnitState>(c.nTargetState), nullptr, nullptr, nullptr, 0);
        }
        attacker.SetDispFlags(0);
        Run(BTL_COMMAND_ATTACK, {static_cast<int32_t>(kUnit0), c.nTarget});
        EXPECT_EQ(attacker.pcGetAttackTarget(), c.bTaken ? &target : nullptr);
        EXPECT_EQ(attacker.dwGetDispFlags() != 0, c.bTaken);
    }
    // A target id that names nothing is refused by every unit.
    attacker.SetAttackTarget(nullptr);
    Run(BTL_COMMAND_ATTACK, {static_cast<int32_t>(kUnit0), 44});
    EXPECT_EQ(attacker.pcGetAttackTarget(), nullptr);
}

// A secret plan is taken only for side 0 or 1 and plans 10..19 or 30..34.
TEST_F(BtlCommandTest, SecretPlansOutsideTheirRangesDoNothing) {
    Start();
    struct SCase {
        int32_t nSide, nPlan;
        bool bTaken;
    };
    const SCase cases[] = {{0, 20, false}, {0, 29, false}, {1, 35, false}, {0, 99, false}, {2, 12, false},
                           {0, 9, false},  {1, 19, true},  {0, 30, true},  {0, 34, true}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nSide << " " << c.nPlan);
        m_Scene.SetHisaku(0, static_cast<EHisaku>(-1));
        m_Scene.SetHisaku(1, static_cast<EHisaku>(-1));
        const int32_t queued = m_Cutins.nGetQueuedCount();
        Run(BTL_COMMAND_HISAKU, {c.nSide, c.nPlan});
        EXPECT_EQ(static_cast<int32_t>(m_Scene.eGetHisaku(c.nSide & 1)), c.bTaken ? c.nPlan : -1);
        EXPECT_EQ(m_Cutins.nGetQueuedCount(), queued + (c.bTaken ? 1 : 0));
    }
}

// While the battle runs without display (a map war, or the skip of a switched battle) a plan or a
// tactic order is applied at once and queues no cut-in; shown, both queue theirs and the plan waits
// for it.
TEST_F(BtlCommandTest, WithoutDisplayPlansAndTacticsAreAppliedAtOnce) {
    Start();
    for (const int32_t mapWar : {1, 0}) {
        SCOPED_TRACE(mapWar);
        m_Cutins.Initialize();
        m_Scene.SetMapWar(mapWar);
        m_Scene.SetHisaku(1, static_cast<EHisaku>(-1));
        m_Scene.SetHisakuEffected(1, static_cast<EHisaku>(-1));
        Run(BTL_COMMAND_HISAKU, {1, 13});
        EXPECT_EQ(m_Scene.eGetHisakuEffected(1), static_cast<EHisaku>(mapWar != 0 ? 13 : -1));
        Run(BTL_COMMAND_SENPOU, {0});
        EXPECT_EQ(m_Cutins.nGetQueuedCount(), mapWar != 0 ? 0 : 2);
        EXPECT_FALSE(m_Cutins.isActive());
    }
}

// Online against a player a duel order of side 1 is never executed, and one of side 0 only when side
// 1 holds a duel order of the same step (the order clears the duel-done flag when it runs).
TEST_F(BtlCommandTest, OnlineDuelOrdersRunOnlyWithBothSidesOrders) {
    Start(1);
    struct SCase {
        const char* pszName;
        int32_t nSide;
        int32_t nPartnerStep;  // side 1's duel order, -1 none
        bool bRuns;
    };
    const SCase cases[] = {
        {"side 1", 1, -1, false},
        {"side 0 alone", 0, -1, false},
        {"side 0, side 1's of another step", 0, 6, false},
        {"side 0 with side 1's", 0, 7, true},
    };
    CBtlCommandQueue& queue = m_Units.rGetMainQueue();
    const int32_t pair[2] = {0, 16};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        queue.Reset(0);
        queue.Reset(1);
        if (c.nPartnerStep >= 0) {
            ASSERT_TRUE(queue.Enqueue(BTL_COMMAND_SINGLE_COMBAT_DO, c.nPartnerStep, pair, 2, 1));
        }
        ASSERT_TRUE(queue.Enqueue(BTL_COMMAND_SINGLE_COMBAT_DO, 7, pair, 2, c.nSide));
        m_Scene.SetDoneSingleCombat(1);
        queue.Execute(7, c.nSide, 0);
        EXPECT_EQ(queue.uiGetPending(c.nSide), c.nSide == 1 && c.nPartnerStep >= 0 ? 1u : 0u);  // consumed
        EXPECT_EQ(m_Scene.isDoneSingleCombat(), c.bRuns ? 0 : 1);
    }
}

// The lockstep packet's orders: at most maxCount - 1 of the steps asked for, then always the trailer
// with the scene's hash; the duel results stay home when asked.
TEST_F(BtlCommandTest, ThePacketHoldsAtMostMaxCountLessOneOrdersAndTheTrailer) {
    Start(1);
    CBtlCommandQueue& queue = m_Units.rGetMainQueue();
    for (int32_t i = 0; i < 50; ++i) {
        const int32_t params[3] = {static_cast<int32_t>(kUnit0), i, 0};
        ASSERT_TRUE(queue.Enqueue(i == 0 ? BTL_COMMAND_SINGLE_COMBAT_DONE : BTL_COMMAND_MOVE, 5, params, 3, 0));
    }
    CBtlCommand out[40];
    EXPECT_EQ(queue.nGetBtlCommandArray(5, 5, out, 40, 0, 1), 39);
    EXPECT_EQ(out[0].anParam[1], 1);  // the duel result left out
    EXPECT_EQ(out[38].anParam[1], 39);
    EXPECT_EQ(out[39].eCommand, BTL_COMMAND_TRAILER);
    EXPECT_EQ(out[39].nTick, 5);
    EXPECT_EQ(static_cast<uint32_t>(out[39].anParam[0]), m_Scene.nGetHash());

    CBtlCommand none[40];
    EXPECT_EQ(queue.nGetBtlCommandArray(6, 9, none, 40, 0, 1), 0);
    EXPECT_EQ(none[0].eCommand, BTL_COMMAND_TRAILER);
    EXPECT_EQ(none[0].nTick, 9);
    EXPECT_EQ(queue.nGetBtlCommandArray(5, 5, nullptr, 40, 0, 1), 0);
}

// The peer's orders are appended without the duel results and without a surrender naming another
// side than the peer's.
TEST_F(BtlCommandTest, ReceivedOrdersDropASurrenderOfAnotherSide) {
    Start(1);
    CBtlCommand received[4];
    const int32_t side0 = 0;
    const int32_t side1 = 1;
    const int32_t move[3] = {static_cast<int32_t>(1u << 16), kPoint.x, kPoint.y};
    received[0].Set(BTL_COMMAND_GIVE_UP, 3, &side0, 1);
    received[1].Set(BTL_COMMAND_GIVE_UP, 3, &side1, 1);
    received[2].Set(BTL_COMMAND_MOVE, 3, move, 3);
    received[3].Set(BTL_COMMAND_SINGLE_COMBAT_DONE, 3, move, 3);
    CBtlCommandQueue& queue = m_Units.rGetMainQueue();
    queue.EnqueueBtlCommandArray(3, received, 4, 1);
    CBtlCommand out[8];
    ASSERT_EQ(queue.nGetBtlCommandArray(0, 3, out, 8, 1, 0), 2);
    EXPECT_EQ(out[0].eCommand, BTL_COMMAND_GIVE_UP);
    EXPECT_EQ(out[0].anParam[0], 1);
    EXPECT_EQ(out[1].eCommand, BTL_COMMAND_MOVE);
}

// A side's ring holds 8,192 orders: the ones beyond are refused with one error-log line and counted.
// Once executed, the ring takes orders again and wraps; its scans walk the orders it holds in their
// order, and its hash is the sum over every order given up to the step asked for.
TEST_F(BtlCommandTest, AFullRingRefusesAndAWrappedRingKeepsItsScansAndHash) {
    Start(1);
    CBtlCommandQueue& queue = m_Units.rGetMainQueue();
    const auto give = [&queue](int32_t side, int32_t i) {
        const int32_t params[3] = {static_cast<int32_t>(1u << (side * 16)), i, side};
        return queue.Enqueue(BTL_COMMAND_MOVE, i / 100, params, 3, side);
    };
    uint32_t expected = 0;  // side 0's orders given, each hashed once
    const CErrLogCapture log;
    int32_t accepted = 0;
    for (int32_t i = 0; i < 9000; ++i) {
        if (give(0, i)) {
            ++accepted;
            expected += BTL_COMMAND_MOVE + (1u << 0) + static_cast<uint32_t>(i);
        }
    }
    EXPECT_EQ(accepted, 8192);
    EXPECT_EQ(queue.uiGetRefused(0), 9000u - 8192u);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(queue.nGetHash(1000), expected);

    // Executed (their moves reach a unit of side 0 through its mask), then 2,000 more: the ring wraps.
    queue.Execute(1000, 0, 0);
    EXPECT_EQ(queue.uiGetPending(0), 0u);
    for (int32_t i = 9000; i < 11000; ++i) {
        ASSERT_TRUE(give(0, i));
        if (i / 100 <= 104) {
            expected += BTL_COMMAND_MOVE + (1u << 0) + static_cast<uint32_t>(i);
        }
    }
    EXPECT_GT(queue.ullGetWritten(0), static_cast<uint64_t>(CBtlCommandQueue::kRingSize));
    EXPECT_EQ(queue.nGetHash(104), expected);
    CBtlCommand out[120];
    ASSERT_EQ(queue.nGetBtlCommandArray(103, 104, out, 120, 0, 1), 119);
    EXPECT_EQ(out[0].anParam[1], 10300);
    EXPECT_EQ(out[118].anParam[1], 10418);
    EXPECT_FALSE(queue.bAllOnlineInstantCommand(0));

    // Side 1's ring wraps too; its duel order of step 7 after the wrap lets side 0's run.
    for (int32_t i = 0; i < 9000; ++i) {
        give(1, 50'000 + i);
        if (i == 8000) {
            queue.Execute(1000, 1, 0);
        }
    }
    const int32_t pair[2] = {0, 16};
    queue.Execute(100'000, 1, 0);
    queue.Execute(100'000, 0, 0);
    ASSERT_TRUE(queue.Enqueue(BTL_COMMAND_SINGLE_COMBAT_DO, 7, pair, 2, 1));
    ASSERT_TRUE(queue.Enqueue(BTL_COMMAND_SINGLE_COMBAT_DO, 7, pair, 2, 0));
    m_Scene.SetDoneSingleCombat(1);
    queue.Execute(7, 0, 0);
    EXPECT_EQ(m_Scene.isDoneSingleCombat(), 0);
}

// A duel's result reaches both units once it was decisive (its third word not 0) and both slots hold
// units; the second unit's record tells whether its officer is taken after the duel: captured in a
// tutorial battle, not when he is killed (online).
TEST_F(BtlCommandTest, ADuelsResultReachesBothUnitsWithTheSecondOfficersCapture) {
    Start(0);
    const auto words = [this](int32_t slot) {
        const CSingleCombatResult* r = Unit(slot).pcGetSingleCombatResult();
        return std::vector<int32_t>(r->anWord, r->anWord + 4);
    };
    Run(BTL_COMMAND_SINGLE_COMBAT_DONE, {0, 16, 0});
    Run(BTL_COMMAND_SINGLE_COMBAT_DONE, {0, 5, 250});
    EXPECT_EQ(words(0), (std::vector<int32_t>{-1, -1, 2'147'483'647, 0})) << "no outcome, or no second unit";
    m_Scene.SetTutorial(1, 1, 0);
    Run(BTL_COMMAND_SINGLE_COMBAT_DONE, {0, 16, 250});
    EXPECT_EQ(words(0), (std::vector<int32_t>{0, 16, 250, 0}));
    EXPECT_EQ(words(16), (std::vector<int32_t>{0, 16, 250, 1})) << "captured in a tutorial battle";
    m_Scene.SetTutorial(0, 0, 0);
    m_Scene.SetOnlineType(3);
    Run(BTL_COMMAND_SINGLE_COMBAT_DONE, {16, 8, 300});
    EXPECT_EQ(words(8), (std::vector<int32_t>{16, 8, 300, 0})) << "killed online";
}

// An order given fewer than three parameters keeps its slot's others: zeros in a ring's first lap,
// also in a ring made again over the memory of one that was written; the earlier order's after a
// reset or a wrap. The hash (the type and the three parameters) tells them.
TEST(BtlCommandQueueSlotTest, AnOrderOfFewerParametersFindsZerosInAFreshSlot) {
    CTestHeap heap;
    ASSERT_TRUE(heap.isReady());
    const int32_t full[3] = {7, 1'000, 20'000};
    const int32_t one[1] = {5};
    const uint32_t oneHash = BTL_COMMAND_MOVE + 5;
    const uint32_t fullHash = BTL_COMMAND_MOVE + 7 + 1'000 + 20'000;
    for (int32_t round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        CBtlCommandQueue queue;
        ASSERT_TRUE(queue.bCreate(heap.pGet()));
        for (int32_t side = 0; side < 2; ++side) {
            ASSERT_TRUE(queue.Enqueue(BTL_COMMAND_MOVE, 0, one, 1, side));
        }
        EXPECT_EQ(queue.nGetHash(0), oneHash * 3) << "zeros beyond the parameter given";
        // The memory written through for the next round's queue.
        for (int32_t side = 0; side < 2; ++side) {
            queue.Reset(side);
            for (uint32_t i = 0; i < CBtlCommandQueue::kRingSize; ++i) {
                ASSERT_TRUE(queue.Enqueue(BTL_COMMAND_MOVE, 1, full, 3, side));
            }
        }
        queue.Reset(0);
        ASSERT_TRUE(queue.Enqueue(BTL_COMMAND_MOVE, 0, one, 1, 0));
        EXPECT_EQ(queue.nGetHash(0), fullHash - 7 + 5) << "after a reset: the earlier order's parameters";
        queue.Destroy();
    }
    EXPECT_EQ(heap.pGet()->GetUsedSize(), 0u);
}

// The wire form is big-endian field by field; a short buffer is refused. A count outside 0..3 copies
// no more than the three parameters.
TEST(BtlCommandRecordTest, TheWireFormAndTheParameterCount) {
    CBtlCommand order;
    const int32_t params[3] = {-2, 0x01020304, 7};
    order.Set(BTL_COMMAND_ATTACK, 0x10000005, params, 3);
    uint8_t bytes[CBtlCommand::kRecordBytes] = {};
    order.Write(bytes);
    const uint8_t expected[CBtlCommand::kRecordBytes] = {0, 0, 0, 5, 0x10, 0, 0, 5, 0xFF, 0xFF, 0xFF, 0xFE,
                                                        1, 2, 3, 4, 0, 0, 0, 7};
    EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + sizeof(bytes)), std::vector<uint8_t>(expected, expected + 20));
    CBtlCommand back;
    ASSERT_TRUE(CBtlCommand::bRead(bytes, sizeof(bytes), &back));
    EXPECT_EQ(back.eCommand, order.eCommand);
    EXPECT_EQ(back.nTick, order.nTick);
    EXPECT_EQ(back.nGetHash(), order.nGetHash());
    EXPECT_FALSE(CBtlCommand::bRead(bytes, sizeof(bytes) - 1, &back));

    CBtlCommand records[2];
    records[1].Set(BTL_COMMAND_MOVE, 9, params, 3);
    const int32_t many[5] = {1, 2, 3, 4, 5};
    records[0].Set(BTL_COMMAND_GROUPING, 1, many, 5);
    EXPECT_EQ(records[0].anParam[2], 3);
    EXPECT_EQ(records[1].eCommand, BTL_COMMAND_MOVE);  // the next record untouched
    EXPECT_EQ(records[1].nTick, 9);
    records[0].Set(BTL_COMMAND_NULL, 2, many, -1);
    EXPECT_EQ(records[0].anParam[0], 1);  // kept
    // The parameters may come from the record itself.
    records[1].Set(BTL_COMMAND_MOVE, 9, &records[1].anParam[1], 2);
    EXPECT_EQ(records[1].anParam[0], 0x01020304);
    EXPECT_EQ(records[1].anParam[1], 7);
}

}  // namespace btl_command_test
