// The AI's secret plans on constructed battles: the general conditions (no plan, a used plan, too
// early, a side more than three times stronger), the command it queues, a player's side that keeps
// the plan for itself, and every plan's rule true and false (time windows, homes set apart as areas of
// their own, sighting lists).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle/ai/algo_fixture.h"
#include "battle/ai/btl_algo_units.h"
#include "battle/field/btl_obj_door.h"
#include "battle/field/btl_obj_head_quarters.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/field/btl_path_finder.h"
#include "battle/field/btl_path_node.h"
#include "battle/field/unit_state_stack.h"
#include "battle/scene/btl_command.h"
#include "battle/scene/btl_record.h"
#include "battle/scene/btl_scene_manager.h"
#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/item.h"
#include "gamedata/tactics.h"

namespace algo_test {
namespace {

// Shared ground for the plan tests: a headquarters for each side, a frame, and no plan held or in
// effect on either side. Two tests go through the frame's own update and look at the commands
// sent. The other three ask one plan's rule directly, so neither the plan a side holds nor the
// general conditions decide their answer.
class CAlgoPlansTest : public CAlgoTest {
protected:
    // The base set-up has to run first, because the headquarters are placed through m_pWorld. Plan
    // -1 stands for none, both as the plan held by the scene and as the plan in effect in the
    // record.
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
    // The plans in effect are set through the CBtlRecord class and not through an object of the
    // fixture, so they are put back to none here for whatever runs next.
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
        // Side 0 gets ids from 0 and side 1 from 16, so n must stay at 16 or less to keep the two
        // ranges apart. Units stand two squares apart: side 0 at x 30, 32 and so on, side 1 at 70,
        // 72 and so on, all at y 60.
        std::vector<CUnitFormation*> out;
        for (int32_t k = 0; k < n; ++k) {
            out.push_back(&Unit(side * 16 + k, 30 + 2 * k + side * 40, 60));
        }
        return out;
    }
    int32_t PlansSent() const
    {
        // Counts only plan commands, so moves and other orders that the frame sends in the same
        // update do not disturb the result.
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
        // Ticks 49 and 50 are the two sides of the limit, with 100 ms to a tick: 49 ticks are
        // 4,900 ms, short of the 5,000 ms set below.
        int32_t tick;
        // Number of side 0's units. Five give a strength of 5 + 1 = 6, which is 3 times the
        // enemy's 2 and still allowed. Six give 7, which is over the limit.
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
        // A fatal check, because the next step reads m_Sent[0] and needs at least one command to
        // be there.
        ASSERT_EQ(PlansSent(), c.queued ? 1 : 0) << c.name;
        if (c.queued) {
            EXPECT_EQ(m_Sent[0], (SSent{BTL_COMMAND_HISAKU, {0, c.plan, 0}, 0, 1})) << c.name;
            // Used once: not queued again, even before the battle marks it as taken effect.
            m_Frame.ExecHisaku(BTL_SIDE_ATTACK);
            EXPECT_EQ(PlansSent(), 1) << c.name;
        }
        // Units are dropped and the manager is rebuilt so that the next case can reuse ids 0 and
        // 16. It also keeps the six units of the strength case out of the last case, which must
        // fail for its plan number alone and not for the strength of its side.
        CAlgoTest::Units().Destroy();
        ASSERT_TRUE(CAlgoTest::Units().bCreate(&m_pWorld->Heap()));
    }
}

TEST_F(CAlgoPlansTest, APlayersFirstArmyWithManualPlansKeepsThePlanFromTheFrame)
{
    Row(1, 1);
    Row(0, 1);
    // Unit 16 is the first unit of side 1, the side whose update is run below.
    m_Frame.pcGetActiveList()->Add(CAlgoTest::Units().pcGetUnit(16), 0, 0);
    Scene().SetHisaku(1, static_cast<EHisaku>(11));
    Scene().SetTick(100);
    // Manual comes first on purpose. Nothing is sent in that pass, so the plan is still unused
    // when the second pass expects it. The other way round, the first pass would use the plan up,
    // and the manual pass would then see no command whatever the flag did.
    for (const int32_t manual : {1, 0}) {
        // Army 10 is the first army of side 1, since armies are numbered from side * 10. The -1
        // leaves the second place without a player.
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
    // Two separate gates, so that a case can tell units striking the same gate from units striking
    // one gate each. They stay in place for all the cases, while the units are made anew each
    // time.
    CBtlObjDoor& gateA = m_pWorld->PutGate(0, CNPOINT(120, 100), 500);
    CBtlObjDoor& gateB = m_pWorld->PutGate(1, CNPOINT(120, 110), 500);
    CBtlObjHeadQuarters& enemyHome = *m_pWorld->Objects().pcGetHeadQuartersBySide(1);
    struct SCase {
        const char* name;
        int32_t plan;
        // Picks the arrangement inside the switch below. Its meaning depends on the plan, so
        // variant 2 of one plan has nothing to do with variant 2 of another.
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
        // Plan 16 is about a lone enemy, so it gets a single unit. The other plans need two
        // enemies for their counts.
        const int32_t enemyNum = c.plan == 16 ? 1 : 2;
        const std::vector<CUnitFormation*> enemies = Row(1, enemyNum);
        switch (c.plan) {
        case 12:
            // Variant 3 is capped at 2 here, so it puts both enemies under attack just as variant
            // 2 does. It then differs only in the agitated flag on the second one, which leaves a
            // single enemy that counts and turns the answer to false.
            for (int32_t k = 0; k < std::min(c.variant, 2); ++k) {
                enemies[k]->pcGetUnitList(CUnitFormation::UNIT_LIST_THREAT)->Add(own[k], 0, 0);
            }
            if (c.variant == 3) {
                enemies[1]->SetState(enemies[1]->dwGetState() | CUnitFormation::kUnitAgitated);
            }
            break;
        case 13:
            // Both variants push the same state and change only the target, so the answer has to
            // come from what is being struck. The cast gives the two branches of the conditional a
            // common pointer type, as a gate and a unit are different classes.
            enemies[0]->rGetStateStack().Push(UNIT_STATE_DESTRUCT, nullptr, nullptr,
                                              c.variant == 1 ? static_cast<IBtlFocusableObj*>(&gateA) : own[0], 0);
            break;
        case 31:
            own[0]->rGetStateStack().Push(UNIT_STATE_DESTRUCT, nullptr, nullptr, &gateA, 0);
            own[1]->rGetStateStack().Push(UNIT_STATE_DESTRUCT, nullptr, nullptr, c.variant == 1 ? &gateA : &gateB, 0);
            break;
        case 16:
            // The rule's true case relies on the enemy home's alert timer being set. Checking it
            // here keeps the false case honest too: its answer then comes from the enemy's missing
            // headquarters state and not from a zero timer.
            ASSERT_NE(enemyHome.nGetAlertTimer(), 0);
            if (c.variant == 1) {
                enemies[0]->rGetStateStack().Push(UNIT_STATE_AT_HEADQUARTERS, nullptr, nullptr, nullptr, 0);
            }
            break;
        default: break;
        }
        // The side holds no plan in this test. The number passed in alone selects the rule.
        EXPECT_EQ(m_Frame.bPlanRule(BTL_SIDE_ATTACK, c.plan), c.expected) << c.name;
        CAlgoTest::Units().Destroy();
        ASSERT_TRUE(CAlgoTest::Units().bCreate(&m_pWorld->Heap()));
    }
}

// The parts of a constructed battle a rule case arranges.
struct SPlanBattle {
    // Own and enemy are relative to the side whose rule is asked, so own[0] is unit 0 for side 0
    // but unit 16 for side 1. The struct owns nothing, and its unit pointers are good only until
    // the units are destroyed at the end of the case.
    std::vector<CUnitFormation*> own;
    std::vector<CUnitFormation*> enemies;
    CBtlSceneManager* scene;
    CBtlObjHeadQuarters* ownHome;
    CBtlObjHeadQuarters* enemyHome;
};

void Route(CUnitFormation& unit, int32_t endurance)
{
    // The flag is added to the state word so that other flags stay. The endurance is chosen by the
    // caller to lie on one side of the quarter limit: 249 is weak, 250 is not, and 900 is used
    // where only the rout itself should matter.
    unit.SetState(unit.dwGetState() | CUnitFormation::kUnitRouted);
    unit.SetOfficerEndurance(endurance);
}

// The side's units down to a fifth of their 1,000 troops.
void Thin(SPlanBattle& b)
{
    // Only the present troops are lowered. The maximum of 1,000 is set by the test before the case
    // is arranged, which makes 200 exactly a fifth.
    for (CUnitFormation* u : b.own) {
        u->SetHeiryoku(200);
    }
}

// The state on top of the unit's stack as the state machine pushes it: a fighting state holds only the
// object it attacks, any other only the object it approaches.
void Aim(CUnitFormation& unit, EUnitState state, IBtlFocusableObj& target)
{
    // For example, Aim with UNIT_STATE_MOVE at an enemy fills the approach slot and leaves the
    // attack slot null. The case of points spent with nobody fighting uses this to show that
    // having an enemy as a target is not enough.
    const bool fighting = state == UNIT_STATE_ATTACK || state == UNIT_STATE_DESTRUCT || state == UNIT_STATE_ATTACK_EXCLUSION;
    unit.rGetStateStack().Push(state, nullptr, fighting ? nullptr : &target, fighting ? &target : nullptr, 0);
}

TEST_F(CAlgoPlansTest, TheOtherRulesAnswerByTheBattleTheyRead)
{
    struct SCase {
        const char* name;
        int32_t plan;
        int32_t ownNum;
        // A plain function pointer, so the lambdas below cannot capture anything. Whatever a case
        // changes must be reached through the battle passed in or through a global such as
        // g_pUnitManager.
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
             // The reserve comes first and the side second, the reverse of SetSaihaiPoint, which
             // takes the army first. 499 is one below the 500 set for tuning 220.
             b.scene->SetYobihei(499, 0);
         },
         false},
        {"kijin: a routed unit with its officer weak", 15, 2, [](SPlanBattle& b) { Route(*b.own[1], 249); }, true},
        {"kijin: a routed unit with its officer sound", 15, 2, [](SPlanBattle& b) { Route(*b.own[1], 250); }, false},
        {"kobu: two units fighting", 17, 2,
         [](SPlanBattle& b) {
             // The two units count as fighting in different ways: the first because an enemy is on
             // its threat list, the second by the state on its stack. The next two cases show that
             // one fighting unit is too few out of two but enough when it is the only one.
             b.own[0]->pcGetUnitList(CUnitFormation::UNIT_LIST_THREAT)->Add(b.enemies[0], 0, 0);
             Aim(*b.own[1], UNIT_STATE_ATTACK, *b.enemies[1]);
         },
         true},
        {"kobu: one of two fighting", 17, 2, [](SPlanBattle& b) { Aim(*b.own[1], UNIT_STATE_ATTACK, *b.enemies[1]); }, false},
        {"kobu: the only unit fighting", 17, 1, [](SPlanBattle& b) { Aim(*b.own[0], UNIT_STATE_ATTACK, *b.enemies[1]); }, true},
        {"gihou: engaged, every enemy seen", 30, 2,
         [](SPlanBattle& b) {
             // Each case starts with the enemy home's timer at 1,000, so the cases that want a
             // quiet home clear it. The next case leaves this line out and changes nothing else,
             // which pins its false answer on the alert.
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
             // Plan 14 in effect for side 1 takes the place of sight here: the seen mask is still
             // 0, as in the case before, yet the rule now answers true.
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
             // 600 + 401 = 1,001 wounded is just over half of the two units' 2,000 troops. The
             // next case has 1,000, exactly half, which is not enough.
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
        // The arrangements change the scene, the record and the headquarters, and these outlast
        // the units destroyed after each case. They are therefore put back to the defaults before
        // each arrangement. Doing it after c.arrange would wipe out the case itself.
        for (int32_t side = 0; side < 2; ++side) {
            Scene().SetYobihei(1'000, side);
            // Both armies of each side are cleared: 0 and 1 for side 0, 10 and 11 for side 1.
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

// Moves the unit's formation so that its commander stands at the given point.
void Place(CUnitFormation& unit, const CNPOINT& at) { ASSERT_TRUE(g_pUnitManager->bInitializePosition(unit.unGetUnitID(), at, CNPOINT(32'768, 0))); }

// A point a little off the side's headquarters.
CNPOINT ptByHome(const CBtlObjHeadQuarters& home) { return CNPOINT(btl_algo::ptTargetOf(home).x, btl_algo::ptTargetOf(home).y + 4'096); }

// Wraps the officer's record in the global game data, found by the unit's officer id. Changes made
// through it therefore stay after the unit is gone, and the test has to put them back.
realm_test::CPersonBuilder OfficerOf(const CUnitFormation& unit)
{
    return realm_test::CPersonBuilder(g_GameData.cGetPersonElement()->pGetRecord(static_cast<uint32_t>(unit.eGetBushouID())));
}

// Works one way only, and touches neither the side's seen mask nor the spotted flag. A rule that
// reads those is not satisfied by it.
void See(CUnitFormation& unit, CUnitFormation& seen) { unit.pcGetUnitList(CUnitFormation::UNIT_LIST_SIGHT)->Add(&seen, 0, 0); }

TEST_F(CAlgoPlansTest, TheRulesOfTimeWindowsHomesAndSightAnswerByTheBattleTheyRead)
{
    struct SCase {
        const char* name;
        int32_t plan;
        int32_t side;
        int32_t enemyNum;
        void (*arrange)(SPlanBattle&);
        bool expected;
    };
    // Plan 10's record time is 3 (ms of battle left), plan 18's is 2; the manager's plan delay is 0,
    // so a window is open only at that very time. Each side has two units unless the case says; the
    // battle is offline, both sides on strategy 0, 1 ms left. Officers have abilities 60 x 4 (240).
    const SCase cases[] = {
        {"musaku: its time, no enemy plan", 10, 0, 2, [](SPlanBattle& b) { b.scene->SetRemainingTime(3); }, true},
        {"musaku: its time, the enemy's plan used", 10, 0, 2,
         [](SPlanBattle& b) {
             b.scene->SetRemainingTime(3);
             CBtlRecord::SetEffectedHisaku(1, static_cast<EHisaku>(11));
         },
         false},
        {"musaku: an enemy with points and a dear tactic, a unit fighting", 10, 0, 2,
         [](SPlanBattle& b) {
             // Army 10 is the first army of side 1, the enemy here. Its 60 points just pay for
             // tactic 7, whose cost is set to 60 below. The next case has 59 and fails.
             b.scene->SetSaihaiPoint(10, 60);
             Aim(*b.own[0], UNIT_STATE_ATTACK, *b.enemies[0]);
         },
         true},
        {"musaku: an enemy with a dear tactic but 59 points", 10, 0, 2,
         [](SPlanBattle& b) {
             b.scene->SetSaihaiPoint(10, 59);
             Aim(*b.own[0], UNIT_STATE_ATTACK, *b.enemies[0]);
         },
         false},
        {"musaku: the threat but nobody fighting", 10, 0, 2, [](SPlanBattle& b) { b.scene->SetSaihaiPoint(10, 60); }, false},
        {"renkan: besieged defender, its time, nothing seen", 18, 1, 2,
         [](SPlanBattle& b) {
             // Strategy 4 is what makes side 1 the besieged defender. The loop puts both sides
             // back on strategy 0 before each case.
             g_pBtlAlgoManager->SetAlgoIndex(1, 4);
             b.scene->SetRemainingTime(2);
         },
         true},
        {"renkan: its time but not besieged", 18, 1, 2, [](SPlanBattle& b) { b.scene->SetRemainingTime(2); }, false},
        {"renkan: besieged, its time, an enemy in sight", 18, 1, 2,
         [](SPlanBattle& b) {
             g_pBtlAlgoManager->SetAlgoIndex(1, 4);
             b.scene->SetRemainingTime(2);
             See(*b.own[1], *b.enemies[0]);
         },
         false},
        {"renkan: besieged, its time, online", 18, 1, 2,
         [](SPlanBattle& b) {
             g_pBtlAlgoManager->SetAlgoIndex(1, 4);
             b.scene->SetRemainingTime(2);
             b.scene->SetOnlineType(1);
         },
         false},
        {"renkan: a routed enemy seen far from its home", 18, 0, 2,
         [](SPlanBattle& b) {
             Route(*b.enemies[0], 900);
             See(*b.own[0], *b.enemies[0]);
         },
         true},
        {"renkan: a routed enemy seen by its home", 18, 0, 2,
         [](SPlanBattle& b) {
             Route(*b.enemies[0], 900);
             // The point lies 4,096 off the headquarters' own, while a square is 50 * 1,024 =
             // 51,200 wide, so the unit ends up within the small area laid around that home. Only
             // this move separates the case from the true one two above it.
             Place(*b.enemies[0], ptByHome(*b.enemyHome));
             See(*b.own[0], *b.enemies[0]);
         },
         false},
        {"renkan: a routed enemy far from home, seen by nobody", 18, 0, 2, [](SPlanBattle& b) { Route(*b.enemies[0], 900); }, false},
        {"kinki: a routed enemy by its home", 19, 0, 2,
         [](SPlanBattle& b) {
             Route(*b.enemies[1], 900);
             Place(*b.enemies[1], ptByHome(*b.enemyHome));
         },
         true},
        {"kinki: a routed enemy far from its home", 19, 0, 2, [](SPlanBattle& b) { Route(*b.enemies[1], 900); }, false},
        {"kinki: two spotted enemies below 3/10 by their home", 19, 0, 2,
         [](SPlanBattle& b) {
             // All three conditions are needed together: near the home, spotted, and below 3/10 of
             // the troops. The two cases that follow each take one away, first by giving one enemy
             // 300 instead of 299, then by leaving out the spotted flag.
             for (CUnitFormation* e : b.enemies) {
                 Place(*e, ptByHome(*b.enemyHome));
                 e->SetState(e->dwGetState() | CUnitFormation::kUnitSpotted);
                 e->SetHeiryoku(299);
             }
         },
         true},
        {"kinki: of two by their home one weak, one at 3/10", 19, 0, 2,
         [](SPlanBattle& b) {
             for (CUnitFormation* e : b.enemies) {
                 Place(*e, ptByHome(*b.enemyHome));
                 e->SetState(e->dwGetState() | CUnitFormation::kUnitSpotted);
             }
             b.enemies[0]->SetHeiryoku(299);
             b.enemies[1]->SetHeiryoku(300);
         },
         false},
        {"kinki: two weak by their home, unspotted", 19, 0, 2,
         [](SPlanBattle& b) {
             for (CUnitFormation* e : b.enemies) {
                 Place(*e, ptByHome(*b.enemyHome));
                 e->SetHeiryoku(299);
             }
         },
         false},
        {"hobaku (defender): a routed enemy seen far from its home", 34, 1, 2,
         [](SPlanBattle& b) {
             Route(*b.enemies[0], 900);
             See(*b.own[0], *b.enemies[0]);
         },
         true},
        {"hobaku (defender): a routed enemy seen by its home", 34, 1, 2,
         [](SPlanBattle& b) {
             Route(*b.enemies[0], 900);
             Place(*b.enemies[0], ptByHome(*b.enemyHome));
             See(*b.own[0], *b.enemies[0]);
         },
         false},
        {"hobaku (defender): seen far, online", 34, 1, 2,
         [](SPlanBattle& b) {
             Route(*b.enemies[0], 900);
             See(*b.own[0], *b.enemies[0]);
             b.scene->SetOnlineType(1);
         },
         false},
        {"hobaku (defender): seen far by a routed unit", 34, 1, 2,
         [](SPlanBattle& b) {
             Route(*b.enemies[0], 900);
             // The enemy is routed, far away and on the sight list as in the true case. What
             // changes the answer is that the only unit seeing it is itself routed.
             Route(*b.own[0], 900);
             See(*b.own[0], *b.enemies[0]);
         },
         false},
        {"hobaku (defender): three enemies, a weak officer", 34, 1, 3,
         [](SPlanBattle& b) {
             Route(*b.enemies[1], 900);
             See(*b.own[0], *b.enemies[1]);
             // The abilities add up to 49 + 50 + 50 + 50 = 199. With the usual 4 * 60 = 240 the
             // same scene answers true, as the strong officer's case shows.
             OfficerOf(*b.enemies[1]).Abilities(49, 50, 50, 50);
         },
         false},
        {"hobaku (defender): three enemies, a weak officer who holds a longer life", 34, 1, 3,
         [](SPlanBattle& b) {
             Route(*b.enemies[1], 900);
             See(*b.own[0], *b.enemies[1]);
             OfficerOf(*b.enemies[1]).Abilities(49, 50, 50, 50);
             // The officer is as weak as in the case before. Holding an item with the longer life
             // effect is what makes the capture worth the plan.
             CItem* item = g_GameData.cGetItemElement()->pcGetItem(static_cast<EItem>(0));
             item->SetEffectTitle(ITEM_EFFECT_LONGER_LIFE);
             item->SetEffectValue(5);
             item->SetOwner(b.enemies[1]->eGetBushouID());
         },
         true},
        {"hobaku (defender): three enemies, a strong officer", 34, 1, 3,
         [](SPlanBattle& b) {
             Route(*b.enemies[1], 900);
             See(*b.own[0], *b.enemies[1]);
         },
         true},
        {"hobaku (attacker): a routed enemy seen outside the castle", 34, 0, 2,
         [](SPlanBattle& b) {
             Route(*b.enemies[0], 900);
             See(*b.own[0], *b.enemies[0]);
             // The flag goes on the square under the enemy's commander. The lookup returns a const
             // node, hence the cast. The square belongs to the field and not to the unit, so the
             // loop clears the flag again after the case.
             const_cast<SBtlPathNode*>(btl_algo::psNodeAt(b.enemies[0]->ptGetCommanderPos()))->uiFlags |= SBtlPathNode::kFlagOutsideCastle;
         },
         true},
        {"hobaku (attacker): a routed enemy seen inside", 34, 0, 2,
         [](SPlanBattle& b) {
             Route(*b.enemies[0], 900);
             See(*b.own[0], *b.enemies[0]);
         },
         false},
    };
    // The squares around each headquarters form an area of their own (1 for side 0's, 2 for side
    // 1's), 40 area steps (2,457,600) from the rest of the field and from each other.
    std::vector<uint8_t> info(CBtlPathFinder::kMapInfoBytes, 0);
    // The table starts as zeros, which puts every square in area 0. Only the 3 by 3 block around
    // each headquarters is then given another number. The block is written without a bounds check,
    // so a headquarters must stand at least one square from the edge.
    for (int32_t side = 0; side < 2; ++side) {
        const SBtlPathNode* home = btl_algo::psNodeAt(btl_algo::ptTargetOf(*m_pWorld->Objects().pcGetHeadQuartersBySide(side)));
        ASSERT_NE(home, nullptr);
        for (int32_t dx = -1; dx <= 1; ++dx) {
            for (int32_t dy = -1; dy <= 1; ++dy) {
                // Each square takes two bytes, with 128 squares to one x, and only the second byte
                // is written. A square at x 70, y 100 lands 2 * (70 * 128 + 100) + 1 = 18,121
                // bytes past the start of the table.
                info[CBtlPathFinder::kNodeToAreaAt + 2 * ((home->nX + dx) * 128 + home->nY + dy) + 1] = static_cast<uint8_t>(side + 1);
            }
        }
    }
    for (int32_t a = 0; a < 3; ++a) {
        for (int32_t b = 0; b < 3; ++b) {
            // One row of 1,024 bytes for each area, so the distance from area 2 to area 1 sits at
            // offset 2,049. An area is at distance 0 from itself and 40 from the other two.
            info[CBtlPathFinder::kAreaDistanceAt + a * 1'024 + b] = a == b ? 0 : 40;
        }
    }
    // The field is built from the finished tables, so this has to follow both fills and come
    // before the cases measure distances.
    ASSERT_TRUE(m_pWorld->bBuild(info));
    // The two times differ from each other and from the 1 ms each case starts with, so no window
    // is open unless a case sets the remaining time itself.
    g_GameData.cGetHisakuElement()->pGetRecord(10)->Set<SHisakuSaveData::kTerm>(3);
    g_GameData.cGetHisakuElement()->pGetRecord(18)->Set<SHisakuSaveData::kTerm>(2);
    ASSERT_EQ(g_GameData.cGetHisakuElement()->pGetRecord(10)->nGet<SHisakuSaveData::kTerm>(), 3);
    TacticRecord(7).Set<STacticsSaveData::kCost>(60);
    // The slots are indexed by unit id, 16 to a side, so every unit of either side has the dear
    // tactic. What the musaku cases vary is then only the points and the fighting.
    for (int32_t slot = 0; slot < 32; ++slot) {
        m_aSource[slot].eTactics = static_cast<ETactics>(7);
    }
    for (const SCase& c : cases) {
        // Nobody holds the item a case gave.
        g_GameData.cGetItemElement()->pcGetItem(static_cast<EItem>(0))->SetOwner(static_cast<EPerson>(-1));
        const int32_t other = 1 - c.side;
        SPlanBattle b{Row(c.side, 2), Row(other, c.enemyNum), &Scene(), m_pWorld->Objects().pcGetHeadQuartersBySide(c.side),
                      m_pWorld->Objects().pcGetHeadQuartersBySide(other)};
        for (CUnitFormation* u : b.enemies) {
            m_aSource[u->unGetUnitID()].eTactics = static_cast<ETactics>(7);
        }
        for (int32_t side = 0; side < 2; ++side) {
            Scene().SetSaihaiPoint(side * 10, 0);
            CBtlRecord::SetEffectedHisaku(side, static_cast<EHisaku>(-1));
            m_Manager.SetAlgoIndex(side, 0);
        }
        Scene().SetOnlineType(0);
        Scene().SetRemainingTime(1);
        // The far enemies stand beyond either reach of their home, the near ones within it.
        ASSERT_GE(btl_algo::nPathDistance(b.enemies[0]->ptGetCommanderPos(), btl_algo::ptTargetOf(*b.enemyHome)), btl_algo::kNearHome);
        c.arrange(b);
        EXPECT_EQ(m_Frame.bPlanRule(static_cast<EBTL_SIDE>(c.side), c.plan), c.expected) << c.name;
        // Must come before the units are destroyed, since the square and the officer are both
        // found through the unit. The flag is cleared on the right square because the case that
        // sets it does not move the enemy afterwards.
        for (CUnitFormation* e : b.enemies) {
            const_cast<SBtlPathNode*>(btl_algo::psNodeAt(e->ptGetCommanderPos()))->uiFlags &= ~SBtlPathNode::kFlagOutsideCastle;
            OfficerOf(*e).Abilities(60, 60, 60, 60);
        }
        CAlgoTest::Units().Destroy();
        ASSERT_TRUE(CAlgoTest::Units().bCreate(&m_pWorld->Heap()));
    }
    Scene().SetOnlineType(0);
}

}  // namespace
}  // namespace algo_test
