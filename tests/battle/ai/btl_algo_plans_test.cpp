// The AI's secret plans on constructed battles: the general conditions (no plan, a used plan, too
// early, a side more than three times stronger), the command it queues, a player's side that keeps
// the plan for itself, and every plan's rule true and false.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle/ai/algo_fixture.h"
#include "battle/ai/btl_algo_units.h"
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

// The parts of a constructed battle a rule case arranges.
struct SPlanBattle {
    std::vector<CUnitFormation*> own;
    std::vector<CUnitFormation*> enemies;
    CBtlSceneManager* scene;
    CBtlObjHeadQuarters* ownHome;
    CBtlObjHeadQuarters* enemyHome;
};

void Route(CUnitFormation& unit, int32_t endurance)
{
    unit.SetState(unit.dwGetState() | CUnitFormation::kUnitRouted);
    unit.SetOfficerEndurance(endurance);
}

// The side's units down to a fifth of their 1,000 troops.
void Thin(SPlanBattle& b)
{
    for (CUnitFormation* u : b.own) {
        u->SetHeiryoku(200);
    }
}

void Aim(CUnitFormation& unit, EUnitState state, IBtlFocusableObj& target) { unit.rGetStateStack().Push(state, nullptr, &target, &target, 0); }

TEST_F(CAlgoPlansTest, TheOtherRulesAnswerByTheBattleTheyRead)
{
    struct SCase {
        const char* name;
        int32_t plan;
        int32_t ownNum;
        void (*arrange)(SPlanBattle&);
        bool expected;
    };
    // Every unit of either side is of its side's first army (even), troops 1,000 of 1,000; the reserve
    // of each side is 1,000 and no army holds command points unless the case gives them.
    const SCase cases[] = {
        {"enpei: a routed unit with its officer near death", 14, 2, [](SPlanBattle& b) { Route(*b.own[0], 249); }, true},
        {"enpei: a routed unit with its officer at a quarter", 14, 2, [](SPlanBattle& b) { Route(*b.own[0], 250); }, false},
        {"enpei: the first army down to a fifth of its troops", 14, 2, Thin, true},
        {"enpei: down to a fifth, its home under attack", 14, 2,
         [](SPlanBattle& b) {
             Thin(b);
             b.ownHome->SetUnderAttack(true);
         },
         false},
        {"enpei: down to a fifth, the reserve below the tuning", 14, 2,
         [](SPlanBattle& b) {
             Thin(b);
             b.scene->SetYobihei(499, 0);
         },
         false},
        {"kijin: a routed unit with its officer weak", 15, 2, [](SPlanBattle& b) { Route(*b.own[1], 249); }, true},
        {"kijin: a routed unit with its officer sound", 15, 2, [](SPlanBattle& b) { Route(*b.own[1], 250); }, false},
        {"kobu: two units fighting", 17, 2,
         [](SPlanBattle& b) {
             b.own[0]->pcGetUnitList(CUnitFormation::UNIT_LIST_THREAT)->Add(b.enemies[0], 0, 0);
             Aim(*b.own[1], UNIT_STATE_ATTACK, *b.enemies[1]);
         },
         true},
        {"kobu: one of two fighting", 17, 2, [](SPlanBattle& b) { Aim(*b.own[1], UNIT_STATE_ATTACK, *b.enemies[1]); }, false},
        {"kobu: the only unit fighting", 17, 1, [](SPlanBattle& b) { Aim(*b.own[0], UNIT_STATE_ATTACK, *b.enemies[1]); }, true},
        {"gihou: engaged, every enemy seen", 30, 2,
         [](SPlanBattle& b) {
             b.enemyHome->SetAlertTimer(0);
             Aim(*b.own[0], UNIT_STATE_ATTACK, *b.enemies[0]);
             g_pUnitManager->SetSeenMask(0, btl_algo::uiBit(*b.enemies[0]) | btl_algo::uiBit(*b.enemies[1]));
         },
         true},
        {"gihou: engaged, every enemy seen, the enemy home alert", 30, 2,
         [](SPlanBattle& b) {
             Aim(*b.own[0], UNIT_STATE_ATTACK, *b.enemies[0]);
             g_pUnitManager->SetSeenMask(0, btl_algo::uiBit(*b.enemies[0]) | btl_algo::uiBit(*b.enemies[1]));
         },
         false},
        {"gihou: every enemy seen, none engaged", 30, 2,
         [](SPlanBattle& b) {
             b.enemyHome->SetAlertTimer(0);
             g_pUnitManager->SetSeenMask(0, btl_algo::uiBit(*b.enemies[0]) | btl_algo::uiBit(*b.enemies[1]));
         },
         false},
        {"gihou: engaged, none seen", 30, 2,
         [](SPlanBattle& b) {
             b.enemyHome->SetAlertTimer(0);
             Aim(*b.own[0], UNIT_STATE_ATTACK, *b.enemies[0]);
         },
         false},
        {"gihou: engaged, none seen, the enemy's reinforcements taken effect", 30, 2,
         [](SPlanBattle& b) {
             b.enemyHome->SetAlertTimer(0);
             Aim(*b.own[0], UNIT_STATE_ATTACK, *b.enemies[0]);
             CBtlRecord::SetEffectedHisaku(1, static_cast<EHisaku>(14));
         },
         true},
        {"saihai: fighting with the command points spent", 32, 2, [](SPlanBattle& b) { Aim(*b.own[0], UNIT_STATE_ATTACK, *b.enemies[0]); },
         true},
        {"saihai: fighting with command points left", 32, 2,
         [](SPlanBattle& b) {
             Aim(*b.own[0], UNIT_STATE_ATTACK, *b.enemies[0]);
             b.scene->SetSaihaiPoint(0, 50);
         },
         false},
        {"saihai: points spent, nobody fighting", 32, 2, [](SPlanBattle& b) { Aim(*b.own[0], UNIT_STATE_MOVE, *b.enemies[0]); }, false},
        {"chiyu: three units routed", 33, 3,
         [](SPlanBattle& b) {
             for (CUnitFormation* u : b.own) {
                 Route(*u, 900);
             }
         },
         true},
        {"chiyu: two routed with sound officers", 33, 3,
         [](SPlanBattle& b) {
             Route(*b.own[0], 900);
             Route(*b.own[1], 900);
         },
         false},
        {"chiyu: wounded above half the troops", 33, 2,
         [](SPlanBattle& b) {
             b.own[0]->SetShouhei(600);
             b.own[1]->SetShouhei(401);
         },
         true},
        {"chiyu: wounded exactly half the troops", 33, 2,
         [](SPlanBattle& b) {
             b.own[0]->SetShouhei(600);
             b.own[1]->SetShouhei(400);
         },
         false},
        {"chiyu: the reserve low and an enemy at the home", 33, 2,
         [](SPlanBattle& b) {
             b.scene->SetYobihei(499, 0);
             Aim(*b.enemies[0], UNIT_STATE_DESTRUCT, *b.ownHome);
         },
         true},
        {"chiyu: the reserve low, no enemy at the home", 33, 2, [](SPlanBattle& b) { b.scene->SetYobihei(499, 0); }, false},
    };
    SetParam(220, 500);  // reserve the reinforcements need
    SetParam(731, 100);  // wounded share (per 200) that calls for the healing
    SetParam(916, 0);
    for (const SCase& c : cases) {
        SPlanBattle b{Row(0, c.ownNum), Row(1, 2), &Scene(), m_pWorld->Objects().pcGetHeadQuartersBySide(0),
                      m_pWorld->Objects().pcGetHeadQuartersBySide(1)};
        for (int32_t side = 0; side < 2; ++side) {
            Scene().SetYobihei(1'000, side);
            Scene().SetSaihaiPoint(side * 10, 0);
            Scene().SetSaihaiPoint(side * 10 + 1, 0);
            CBtlRecord::SetEffectedHisaku(side, static_cast<EHisaku>(-1));
            CAlgoTest::Units().SetSeenMask(side, 0);
        }
        b.ownHome->SetUnderAttack(false);
        b.enemyHome->SetAlertTimer(1'000);
        for (CUnitFormation* u : b.own) {
            u->SetHeiryokuMax(1'000);
            u->SetSortieHeiryoku(1'000);
        }
        c.arrange(b);
        EXPECT_EQ(m_Frame.bPlanRule(BTL_SIDE_ATTACK, c.plan), c.expected) << c.name;
        CAlgoTest::Units().Destroy();
        ASSERT_TRUE(CAlgoTest::Units().bCreate(&m_pWorld->Heap()));
    }
}

}  // namespace
}  // namespace algo_test
