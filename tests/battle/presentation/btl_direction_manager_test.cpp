// The least cut-in manager and the scene around it: cut-ins play in the order queued, one at a time,
// each acting when it starts (a unit's withdrawal, death or capture marks the unit out of play), a
// wait running its milliseconds; a full queue applies a change of the battle at once and drops a mere
// presentation, saying so; while cut-ins run the battle is
// paused and its ticks hold; the end reason's end asks the battle to end; the opening opens the
// battle's input and shows its windows.
#include "battle/presentation/btl_direction_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"

#include "battle/battle_fixture.h"

namespace btl_direction_manager_test {

using battle_test::CBattleTest;
using battle_test::CErrLogCapture;

class RecordingHost : public IBtlDirectionHost {
public:
    void OnDirectionAction(E_DIRECTION kind, const int32_t* /*params*/) override { m_Events.push_back(kind); }
    void EndDirection(E_DIRECTION kind) override { m_Events.push_back(100 + kind); }
    std::vector<int32_t> m_Events;
};

// A created manager acting on a scene that records what it is told, with one unit at slot 4 in the
// program's unit manager for as long as the rig lives.
struct SCutInRig {
    SCutInRig() : heap(4096) {
        cutins.SetHost(&host);
        created = cutins.bCreate(heap.pGet());
        g_pUnitManager = &units;
        units.SetUnit(4, &unit);
    }
    ~SCutInRig() {
        units.SetUnit(4, nullptr);
        g_pUnitManager = saved;
    }
    CBtlDirectionManager cutins;
    RecordingHost host;
    battle_test::CTestHeap heap;
    bool created = false;
    CUnitManager units;
    CUnitManager* saved = g_pUnitManager;
    CUnitFormation unit;
};

TEST(BtlDirectionManagerTest, CutInsPlayInOrderAndActWhenTheyStart) {
    SCutInRig rig;
    ASSERT_TRUE(rig.created);
    CBtlDirectionManager& cutins = rig.cutins;
    const RecordingHost& host = rig.host;
    const CUnitFormation& unit = rig.unit;
    cutins.SetDirectionData(DIRECTION_WAIT, 250);
    cutins.SetDirectionDataInstant(DIRECTION_DEATH, 0, 4);
    cutins.SetDirectionEndReason(BTL_END_REASON_TIME_UP);
    EXPECT_EQ(cutins.nGetQueuedCount(), 3);
    EXPECT_FALSE(cutins.isActive());

    cutins.Update(100);  // the wait starts: its time counts from the next update
    EXPECT_EQ(cutins.eGetActiveDirection(), DIRECTION_WAIT);
    cutins.Update(100);
    cutins.Update(100);
    cutins.Update(49);
    EXPECT_EQ(cutins.eGetActiveDirection(), DIRECTION_WAIT);  // 249 of 250 ms
    cutins.Update(1);  // the wait ends, the death starts
    EXPECT_EQ(cutins.eGetActiveDirection(), DIRECTION_DEATH);
    // The officer's end takes the unit off the field for good.
    EXPECT_EQ(unit.dwGetState(), CUnitFormation::kStateKilled | CUnitFormation::kUnitReawake);
    EXPECT_TRUE(unit.isOutOfPlay());
    cutins.Update(16);
    EXPECT_EQ(cutins.eGetActiveDirection(), DIRECTION_END_REASON);
    EXPECT_EQ(cutins.pnGetActiveParams()[0], BTL_END_REASON_TIME_UP);
    cutins.Update(16);
    EXPECT_FALSE(cutins.isActive());
    EXPECT_EQ(host.m_Events, (std::vector<int32_t>{DIRECTION_WAIT, 100 + DIRECTION_WAIT, DIRECTION_DEATH,
                                                   100 + DIRECTION_DEATH, DIRECTION_END_REASON,
                                                   100 + DIRECTION_END_REASON}));
}

TEST(BtlDirectionManagerTest, AFullQueueOrAManagerNotCreatedRefuses) {
    const CErrLogCapture log;
    CBtlDirectionManager cutins;
    cutins.SetDirectionData(DIRECTION_DRAW);
    EXPECT_EQ(cutins.nGetQueuedCount(), 0);
    battle_test::CTestHeap heap(4096);
    ASSERT_TRUE(cutins.bCreate(heap.pGet()));
    for (int32_t i = 0; i < CBtlDirectionManager::kQueueMax + 2; ++i) {
        cutins.SetDirectionData(DIRECTION_SOUND, i);
    }
    EXPECT_EQ(cutins.nGetQueuedCount(), CBtlDirectionManager::kQueueMax);
    EXPECT_EQ(log.Lines().size(), 3u);
    cutins.Update(0);
    EXPECT_EQ(cutins.pnGetActiveParams()[0], 0);  // the first queued plays first
    cutins.Initialize();
    EXPECT_EQ(cutins.nGetQueuedCount(), 0);
    EXPECT_FALSE(cutins.isActive());
}

// A full queue must not lose what changes the battle: kinds 1..11 are applied at once and their end
// told to the scene; the opening and the presentation steps are dropped. Unknown kinds and too many
// parameters are refused; a negative count queues no parameters.
TEST(BtlDirectionManagerTest, AFullQueueAppliesTheBattlesChangesAtOnce) {
    struct SCase {
        E_DIRECTION eKind;
        bool bApplied;
        uint32_t uiUnitState;  // the state bit the unit gets
    };
    const SCase cases[] = {
        {DIRECTION_DEATH, true, CUnitFormation::kStateKilled},
        {DIRECTION_ARREST, true, CUnitFormation::kStateCaptured},
        {DIRECTION_TETTAI, true, CUnitFormation::kStateWithdrawn},
        {DIRECTION_END_REASON, true, 0},
        {DIRECTION_WIN, true, 0},
        {DIRECTION_GATE_BROKEN, true, 0},
        {DIRECTION_OPENING, false, 0},
        {DIRECTION_CAMERA_MOVE, false, 0},
        {DIRECTION_WAIT, false, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.eKind);
        const CErrLogCapture log;
        SCutInRig rig;
        ASSERT_TRUE(rig.created);
        CBtlDirectionManager& cutins = rig.cutins;
        const RecordingHost& host = rig.host;
        const CUnitFormation& unit = rig.unit;
        for (int32_t i = 0; i < CBtlDirectionManager::kQueueMax; ++i) {
            cutins.SetDirectionData(DIRECTION_SOUND, i);
        }
        cutins.SetDirectionData(c.eKind, 4);
        EXPECT_EQ(cutins.nGetQueuedCount(), CBtlDirectionManager::kQueueMax);
        EXPECT_FALSE(cutins.isActive());  // nothing playing was disturbed
        EXPECT_EQ(unit.dwGetState() & (CUnitFormation::kStateKilled | CUnitFormation::kStateCaptured |
                                       CUnitFormation::kStateWithdrawn),
                  c.uiUnitState);
        const std::vector<int32_t> expected =
            c.bApplied ? std::vector<int32_t>{c.eKind, 100 + c.eKind} : std::vector<int32_t>{};
        EXPECT_EQ(host.m_Events, expected);
        EXPECT_EQ(log.Lines().size(), 1u);
        // The queue plays on unchanged: the first queued first.
        cutins.Update(0);
        EXPECT_EQ(cutins.eGetActiveDirection(), DIRECTION_SOUND);
        EXPECT_EQ(cutins.pnGetActiveParams()[0], 0);
    }

    const CErrLogCapture log;
    CBtlDirectionManager cutins;
    battle_test::CTestHeap heap(4096);
    ASSERT_TRUE(cutins.bCreate(heap.pGet()));
    const int32_t params[9] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    cutins.SetDirectionData(static_cast<E_DIRECTION>(23), params, 1);
    cutins.SetDirectionData(DIRECTION_NONE, params, 1);
    cutins.SetDirectionData(DIRECTION_SOUND, params, 9);
    EXPECT_EQ(cutins.nGetQueuedCount(), 0);
    EXPECT_EQ(log.Lines().size(), 3u);
    cutins.SetDirectionData(DIRECTION_SOUND, params, -1);
    cutins.SetDirectionData(DIRECTION_WAIT, params, 8);
    ASSERT_EQ(cutins.nGetQueuedCount(), 2);
    cutins.Update(0);
    EXPECT_EQ(cutins.pnGetActiveParams()[0], 0);  // a negative count queues no parameters
    cutins.Update(0);
    EXPECT_EQ(cutins.pnGetActiveParams()[7], 8);
}

class BtlSceneCutInTest : public CBattleTest {};

// The opening holds the battle while it plays, opens the battle's input and shows the windows; the
// end tests' cut-ins hold it again until the end reason's end asks the battle to end.
TEST_F(BtlSceneCutInTest, CutInsHoldTheBattleAndTheEndReasonEndsIt) {
    CBtlSceneManager::SInitParam param = Record(1, 0, {0});
    CreateScene(param);
    EXPECT_EQ(m_Scene.isCouncilView(), 1);
    EXPECT_EQ(m_Scene.rGetCommandWindow(0).isVisible(), 0);
    m_Cutins.SetDirectionOpeningOffline(nullptr, BTL_SIDE_ATTACK);
    ASSERT_TRUE(bFrame(100));  // the tick starts the opening: the battle is paused for it
    EXPECT_EQ(m_Scene.isPaused(), 1);
    EXPECT_EQ(m_Scene.isCutinRunning(), 1);
    EXPECT_EQ(m_Scene.isCouncilView(), 0);
    EXPECT_EQ(m_Scene.rGetCommandWindow(0).isVisible(), 1);
    ASSERT_TRUE(bFrame(16));  // paused: every frame is a tick frame; the opening is active
    EXPECT_EQ(m_Scene.isBattleInputOpen(), 1);
    EXPECT_EQ(m_Scene.nGetTick(), 1);
    ASSERT_TRUE(bFrame(16));  // it ended: the pause it made is lifted
    EXPECT_EQ(m_Scene.isPaused(), 0);
    EXPECT_EQ(m_Scene.nGetRemainingTime(), 900'000);  // no tick rule ran while it played

    // Side 1 has no soldiers: the next tick decides the battle for side 0.
    int32_t frames = 0;
    while (bFrame(16)) {
        ASSERT_LT(++frames, 1000);
    }
    EXPECT_EQ(m_Scene.nGetWinner(0), 1);
    EXPECT_EQ(m_Scene.nGetWinner(1), 0);
    // The announcement starts at the next tick; from then on the battle is held.
    EXPECT_EQ(m_Scene.nGetTick(), 3);
    EXPECT_EQ(m_Scene.nGetRemainingTime(), 900'000 - 100);
    EXPECT_EQ(m_Scene.uiGetStateFlags() & CBtlSceneManager::kStateRunning, 0u);
    EXPECT_EQ(g_StandInJournal.uiCountOf("CBtlMiniMapWindow::CloseGiveUpMessage"), 1u);
    // The wait of 500 ms before the end reason, at 16 ms a frame.
    EXPECT_GT(frames, 500 / 16);
}

// The units' lists give their nodes back before the pool's block is freed: a teardown in the other
// order would walk released memory.
TEST_F(BtlSceneCutInTest, TeardownEmptiesTheListsBeforeThePoolGoes) {
    battle_test::CPoisoningHeap main(1024 * 1024);
    CBtlSceneManager::SInitParam param = Record(100, 100, {0});
    ASSERT_TRUE(m_Scene.bCreateBeforeCouncil(param, 1, 0, -1, -1, 0, 0, 0, 0));
    ASSERT_TRUE(m_Scene.bCreate(param, &main, m_Second.pGet(), m_Third.pGet()));
    CUnitFormation units[3];
    for (int32_t i = 0; i < 3; ++i) {
        m_Units.SetUnit(i * 5, &units[i]);
    }
    // Each unit stands in the lists of all units, of its side, its force and its army.
    EXPECT_EQ(m_Pool.nGetUsedCount(), 3 * 4);
    m_Scene.Destroy();
    EXPECT_EQ(m_Units.pcGetListAll()->nGetCount(), 0);
    EXPECT_EQ(m_Units.pcGetUnit(0), nullptr);
    EXPECT_FALSE(m_Pool.isCreated());
    EXPECT_EQ(main.GetUsedSize(), 0u);
}

}  // namespace btl_direction_manager_test
