// The battle's end tests on constructed states, each run on a paused tick frame (the units stand still,
// the tests run): a headquarters without reserve under attack, a side's strength run out, a main army
// gone and the time up, in that order; the defender's win where both sides would win offline, a draw
// online; the tests stop once one has fired.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "battle/field/btl_obj_head_quarters.h"
#include "battle/field/unit_formation.h"
#include "battle/presentation/btl_direction_manager.h"

#include "battle/battle_fixture.h"

namespace btl_scene_state_test {

using battle_test::CBattleTest;
using U = CUnitFormation;

class BtlSceneStateTest : public CBattleTest {
public:
    void Start(int32_t reserve0, int32_t reserve1, int32_t online = 0)
    {
        m_Param = Record(reserve0, reserve1, {0, 10});
        m_Param.eOnlineType = online;
        CreateScene(m_Param);
        m_Scene.SetPaused(1);
        m_HeadQuarters.ChangeBattleSide(BTL_SIDE_DEFENCE);
        m_Objects.SetHeadQuartersBySide(1, &m_HeadQuarters);
    }
    void TearDown() override
    {
        m_Objects.SetHeadQuartersBySide(1, nullptr);
        CBattleTest::TearDown();
    }
    CBtlSceneManager& Scene() { return m_Scene; }
    U& Unit(int32_t slot) { return *m_Units.pcGetUnit(slot); }
    // One paused tick frame; whether the battle still runs.
    bool bTick()
    {
        bFrame(16);
        return m_Scene.isRunning();
    }

    CBtlSceneManager::SInitParam m_Param;
    CBtlObjHeadQuarters m_HeadQuarters;
};

TEST_F(BtlSceneStateTest, EachTestOnItsState)
{
    struct SCase {
        const char* pszName;
        int32_t nReserve1;
        int32_t nOnline;
        std::function<void(BtlSceneStateTest&)> setUp;
        int32_t anWinner[2];
        int32_t nReason;
    };
    const auto attackHeadQuarters = [](BtlSceneStateTest& t) {
        t.Unit(0).rGetStateStack().Push(UNIT_STATE_BEFORE_DESTRUCT, nullptr, &t.m_HeadQuarters, nullptr, 0);
    };
    const std::vector<SCase> cases = {
        {"headquarters without reserve attacked", 0, 0, attackHeadQuarters, {1, 0}, BTL_END_REASON_HEADQUARTERS},
        {"headquarters without reserve battered", 0, 0,
         [](BtlSceneStateTest& t) {
             t.Unit(0).rGetStateStack().Push(UNIT_STATE_DESTRUCT, nullptr, nullptr, &t.m_HeadQuarters, 0);
         },
         {1, 0}, BTL_END_REASON_HEADQUARTERS},
        {"side 1's strength run out", 0, 0, [](BtlSceneStateTest& t) { t.Unit(16).SetHeiryoku(0); }, {1, 0},
         BTL_END_REASON_STRENGTH},
        {"both run out offline: the defender wins", 0, 0,
         [](BtlSceneStateTest& t) {
             t.Unit(0).SetHeiryoku(0);
             t.Unit(16).SetHeiryoku(0);
         },
         {0, 1}, BTL_END_REASON_STRENGTH},
        {"side 1's main army gone", 5'000, 0, [](BtlSceneStateTest& t) { t.Unit(16).SetState(U::kStateWithdrawn); },
         {1, 0}, BTL_END_REASON_STRENGTH},
        {"time up offline: the defender wins", 5'000, 0, [](BtlSceneStateTest& t) { t.Scene().SetRemainingTime(0); },
         {0, 1}, BTL_END_REASON_TIME_UP},
        {"the headquarters test comes first", 0, 0,
         [attackHeadQuarters](BtlSceneStateTest& t) {
             attackHeadQuarters(t);
             t.Unit(0).SetHeiryoku(0);
             t.Scene().SetRemainingTime(0);
         },
         {1, 0}, BTL_END_REASON_HEADQUARTERS},
        {"both run out online: a draw", 0, 1,
         [](BtlSceneStateTest& t) {
             t.Unit(0).SetHeiryoku(0);
             t.Unit(16).SetHeiryoku(0);
         },
         {1, 1}, BTL_END_REASON_STRENGTH},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        Start(0, c.nReserve1, c.nOnline);
        ASSERT_TRUE(bTick()) << "nothing decided yet";
        c.setUp(*this);
        EXPECT_FALSE(bTick());
        EXPECT_EQ(m_Scene.nGetWinner(0), c.anWinner[0]);
        EXPECT_EQ(m_Scene.nGetWinner(1), c.anWinner[1]);
        EXPECT_EQ(m_Scene.nGetEndReason(), c.nReason);
        m_Units.Destroy();
        m_Scene.Destroy();
    }
}

// An attack on a headquarters whose side still has reserve decides nothing; the reserve run out while
// the attack goes on does. A unit fighting it at range does not count.
TEST_F(BtlSceneStateTest, AHeadquartersFallsOnlyWithoutReserve)
{
    Start(0, 300);
    Unit(0).rGetStateStack().Push(UNIT_STATE_BEFORE_DESTRUCT, nullptr, &m_HeadQuarters, nullptr, 0);
    EXPECT_TRUE(bTick());
    m_Scene.SetYobihei(0, 1);
    Unit(16).SetHeiryoku(5'000);
    Unit(0).SetState(Unit(0).dwGetState() | U::kUnitRangedMode);
    EXPECT_TRUE(bTick()) << "at range";
    Unit(0).SetState(Unit(0).dwGetState() & ~U::kUnitRangedMode);
    EXPECT_FALSE(bTick());
    EXPECT_EQ(m_Scene.nGetWinner(0), 1);
    EXPECT_EQ(m_Scene.nGetEndReason(), BTL_END_REASON_HEADQUARTERS);
    m_Units.Destroy();
}

}  // namespace btl_scene_state_test
