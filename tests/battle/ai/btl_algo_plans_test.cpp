// The AI's secret plans on constructed battles: the general conditions (no plan, a used plan, too
// early, a side more than three times stronger), the command it queues, a player's side that keeps
// the plan for itself, and several plans' rules true and false.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle/ai/algo_fixture.h"
#include "battle/field/btl_obj_door.h"
#include "battle/field/btl_obj_head_quarters.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/field/unit_state_stack.h"
#include "battle/scene/btl_command.h"
#include "battle/scene/btl_record.h"
#include "battle/scene/btl_scene_manager.h"

namespace algo_test {
namespace {

class CAlgoPlansTest : public CAlgoTest {
protected:
    void SetUp() override
    {
        CAlgoTest::SetUp();
        m_pWorld->PutHeadQuarters(0, CNPOINT(70, 100));
        m_pWorld->PutHeadQuarters(1, CNPOINT(140, 100));
        MakeFrame();
        for (int32_t side = 0; side < 2; ++side) {
            CBtlRecord::SetEffectedHisaku(side, static_cast<EHisaku>(-1));
            Scene().SetHisaku(side, static_cast<EHisaku>(-1));
        }
        Scene().SetTick(100);
    }
    void TearDown() override
    {
        for (int32_t side = 0; side < 2; ++side) {
            CBtlRecord::SetEffectedHisaku(side, static_cast<EHisaku>(-1));
        }
        CAlgoTest::TearDown();
    }
    // n units of the side in a row (no battle values: power 1 each).
    std::vector<CUnitFormation*> Row(int32_t side, int32_t n)
    {
        std::vector<CUnitFormation*> out;
        for (int32_t k = 0; k < n; ++k) {
            out.push_back(&Unit(side * 16 + k, 30 + 2 * k + side * 40, 60));
        }
        return out;
    }
    int32_t PlansSent() const
    {
        int32_t n = 0;
        for (const SSent& s : m_Sent) {
            n += s.nType == BTL_COMMAND_HISAKU ? 1 : 0;
        }
        return n;
    }
};

TEST_F(CAlgoPlansTest, ThePlanIsQueuedOnlyWhenHeldUnusedLateEnoughAndTheSideNotThreeTimesStronger)
{
    struct SCase {
        const char* name;
        int32_t plan;
        bool used;
        int32_t tick;
        int32_t ownUnits;
        bool queued;
    };
    // Tuning 234 is 5,000 ms: from tick 50. Strength: one per unit plus one for the troops; the enemy
    // has one unit (strength 2): five own units make exactly three times as strong, six more.
    const SCase cases[] = {
        {"plan 11 at the first chance", 11, false, 50, 1, true},
        {"no plan", -1, false, 50, 1, false},
        {"a used plan", 11, true, 50, 1, false},
        {"too early", 11, false, 49, 1, false},
        {"exactly three times as strong", 11, false, 50, 5, true},
        {"more than three times as strong", 11, false, 50, 6, false},
        {"a number that is no battle plan", 20, false, 50, 1, false},
    };
    SetParam(234, 5'000);
    for (const SCase& c : cases) {
        Row(0, c.ownUnits);
        Row(1, 1);
        Scene().SetHisaku(0, static_cast<EHisaku>(c.plan));
        CBtlRecord::SetEffectedHisaku(0, static_cast<EHisaku>(c.used ? c.plan : -1));
        Scene().SetTick(c.tick);
        ASSERT_TRUE(m_Manager.bCreate(0, &m_pWorld->Heap()));
        m_Sent.clear();
        m_Frame.ExecHisaku(BTL_SIDE_ATTACK);
        ASSERT_EQ(PlansSent(), c.queued ? 1 : 0) << c.name;
        if (c.queued) {
            EXPECT_EQ(m_Sent[0], (SSent{BTL_COMMAND_HISAKU, {0, c.plan, 0}, 0, 1})) << c.name;
            // Used once: not queued again, even before the battle marks it as taken effect.
            m_Frame.ExecHisaku(BTL_SIDE_ATTACK);
            EXPECT_EQ(PlansSent(), 1) << c.name;
        }
        CAlgoTest::Units().Destroy();
        ASSERT_TRUE(CAlgoTest::Units().bCreate(&m_pWorld->Heap()));
    }
}

TEST_F(CAlgoPlansTest, APlayersFirstArmyWithManualPlansKeepsThePlanFromTheFrame)
{
    Row(1, 1);
    Row(0, 1);
    m_Frame.pcGetActiveList()->Add(CAlgoTest::Units().pcGetUnit(16), 0, 0);
    Scene().SetHisaku(1, static_cast<EHisaku>(11));
    Scene().SetTick(100);
    for (const int32_t manual : {1, 0}) {
        Scene().SetUserArmies(10, -1);
        Scene().SetIninFlag(10, 2, manual);
        m_Sent.clear();
        m_Frame.ManagedUpdate(BTL_SIDE_DEFENCE);
        EXPECT_EQ(PlansSent(), manual != 0 ? 0 : 1) << manual;
    }
    Scene().SetUserArmies(-1, -1);
}

TEST_F(CAlgoPlansTest, EachRuleAnswersByTheBattleItReads)
{
    CBtlObjDoor& gateA = m_pWorld->PutGate(0, CNPOINT(120, 100), 500);
    CBtlObjDoor& gateB = m_pWorld->PutGate(1, CNPOINT(120, 110), 500);
    CBtlObjHeadQuarters& enemyHome = *m_pWorld->Objects().pcGetHeadQuartersBySide(1);
    struct SCase {
        const char* name;
        int32_t plan;
        int32_t variant;
        bool expected;
    };
    const SCase cases[] = {
        {"ambush: one enemy under attack", 12, 1, false},
        {"ambush: two enemies under attack", 12, 2, true},
        {"ambush: two under attack, one already struck", 12, 3, false},
        {"kujou: an enemy at a gate", 13, 1, true},
        {"kujou: an enemy at a unit", 13, 2, false},
        {"kekou: two units on one gate", 31, 1, true},
        {"kekou: two units on two gates", 31, 2, false},
        {"kinshutsu: a lone enemy at home (its alert word set)", 16, 1, true},
        {"kinshutsu: a lone enemy away from home", 16, 2, false},
    };
    for (const SCase& c : cases) {
        const std::vector<CUnitFormation*> own = Row(0, 2);
        const int32_t enemyNum = c.plan == 16 ? 1 : 2;
        const std::vector<CUnitFormation*> enemies = Row(1, enemyNum);
        switch (c.plan) {
        case 12:
            for (int32_t k = 0; k < std::min(c.variant, 2); ++k) {
                enemies[k]->pcGetUnitList(CUnitFormation::UNIT_LIST_THREAT)->Add(own[k], 0, 0);
            }
            if (c.variant == 3) {
                enemies[1]->SetState(enemies[1]->dwGetState() | CUnitFormation::kUnitAgitated);
            }
            break;
        case 13:
            enemies[0]->rGetStateStack().Push(UNIT_STATE_DESTRUCT, nullptr, c.variant == 1 ? static_cast<IBtlFocusableObj*>(&gateA) : own[0],
                                              nullptr, 0);
            break;
        case 31:
            own[0]->rGetStateStack().Push(UNIT_STATE_DESTRUCT, nullptr, &gateA, &gateA, 0);
            own[1]->rGetStateStack().Push(UNIT_STATE_DESTRUCT, nullptr, c.variant == 1 ? &gateA : &gateB,
                                          c.variant == 1 ? &gateA : &gateB, 0);
            break;
        case 16:
            ASSERT_NE(enemyHome.nGetAlertTimer(), 0);
            if (c.variant == 1) {
                enemies[0]->rGetStateStack().Push(UNIT_STATE_AT_HEADQUARTERS, nullptr, nullptr, nullptr, 0);
            }
            break;
        default: break;
        }
        EXPECT_EQ(m_Frame.bPlanRule(BTL_SIDE_ATTACK, c.plan), c.expected) << c.name;
        CAlgoTest::Units().Destroy();
        ASSERT_TRUE(CAlgoTest::Units().bCreate(&m_pWorld->Heap()));
    }
}

}  // namespace
}  // namespace algo_test
