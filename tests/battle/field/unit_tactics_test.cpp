// Tactic effects on a unit and special attacks: the eight slots (the same tactic extends its slot and
// recomputes its terms, a ninth tactic finds none, tactics outside the table take no effect), the
// agitation's time, the tactic-range list's number rules, the doubled kill on arm 13, the status reading
// the effects, the tactic cut-in's cast, the sample's strikes and rallies; the special attack's types,
// its lockout and its sound outside map wars.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "battle/field/focusable_obj_list.h"
#include "battle/field/unit_formation.h"
#include "battle/presentation/btl_direction_manager.h"
#include "battle/scene/btl_scene_manager.h"
#include "content_builder/sample_records.h"
#include "gamedata/game_data.h"
#include "gamedata/heika.h"
#include "gamedata/stand_in_journal.h"
#include "gamedata/tactics.h"

#include "battle/field/unit_field_fixture.h"
#include "battle/battle_heap_support.h"

namespace unit_tactics_test {

using battle_test::CErrLogCapture;
using battle_test::CUnitFieldTest;
using U = CUnitFormation;
using T = STacticsSaveData;

class UnitTacticsTest : public CUnitFieldTest {
protected:
    // Tactic n's record (the table loaded up to it) with its number, lasting ms, reaching reach and
    // affecting spearmen.
    static T& Tactic(int32_t n, int32_t ms = 3'000, int32_t reach = 0)
    {
        T& r = TacticRecord(n);
        r.Set<T::kTime>(ms);
        r.Set<T::kTarget>(reach);
        r.SetAt<T::kEffectHeika>(0, 1);
        return r;
    }
    static const CTactics* pcTactic(int32_t n) { return pcBound(cGetTacticsElement()->pcGetTactics(static_cast<ETactics>(n))); }
};

// The same tactic again adds its time to the time left and takes the new terms; the status reads them.
TEST_F(UnitTacticsTest, TheSameTacticTwiceExtendsItsSlot)
{
    U& caster = Make(0, 1'000, ptNode(40, 40));
    U& unit = Make(1, 1'000, ptNode(42, 40));
    unit.UpdateStatus();
    const int32_t before = unit.nGetBattleValue(U::BATTLE_VALUE_OFFENCE);
    Tactic(5).Set<T::kOffence>(4);
    EXPECT_EQ(unit.SetTacticsEffect(&caster, pcTactic(5)), 0);
    Tactic(5, 2'000).Set<T::kOffence>(7);
    EXPECT_EQ(unit.SetTacticsEffect(&caster, pcTactic(5)), 0);
    const STacticsEffect& slot = unit.rGetTacticsEffect(0);
    EXPECT_EQ(slot.nTime, 5'000);
    EXPECT_EQ(slot.anTerm[STacticsEffect::TERM_OFFENCE], 7);
    EXPECT_EQ(unit.rGetTacticsEffect(1).pTactics, nullptr);
    unit.UpdateStatus();
    EXPECT_EQ(before, 1);  // arms without attack: at least 1
    EXPECT_EQ(unit.nGetBattleValue(U::BATTLE_VALUE_OFFENCE), 35);  // the bonus alone, 7 x 5
    // It runs out tick by tick.
    for (int32_t k = 0; k < 50; ++k) {
        unit.UpdateTacticsEffect();
    }
    EXPECT_FALSE(unit.bIsTacticsEffected(static_cast<ETactics>(5)));
}

// Eight different tactics fill the slots; a ninth finds none and changes nothing; a tactic outside the
// table and a slot outside the eight take no effect and say so in the error log.
TEST_F(UnitTacticsTest, EightSlotsAndTacticsOutsideTheTable)
{
    const CErrLogCapture log;
    U& unit = Make(0, 1'000, ptNode(40, 40));
    for (int32_t n = 10; n < 18; ++n) {
        Tactic(n);
    }
    Tactic(18);
    for (int32_t n = 10; n < 18; ++n) {
        EXPECT_EQ(unit.SetTacticsEffect(&unit, pcTactic(n)), n - 10);
    }
    EXPECT_EQ(unit.SetTacticsEffect(&unit, pcTactic(18)), -1);
    EXPECT_FALSE(unit.bIsTacticsEffected(static_cast<ETactics>(18)));
    EXPECT_EQ(unit.SetTacticsEffect(&unit, pcTactic(12)), 2);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(unit.SetTacticsEffect(&unit, pcTactic(250)), -1);
    unit.SetTacticsEffect(8, &unit, pcTactic(10), 0);
    unit.SetTacticsEffect(-1, &unit, pcTactic(10), 0);
    ASSERT_EQ(log.Lines().size(), 3u);
    EXPECT_NE(log.Lines()[0].find("outside the tactic table"), std::string::npos);
    EXPECT_NE(log.Lines()[1].find("outside the unit's slots"), std::string::npos);
}

// An enemy's agitating tactic: a calm unit is agitated for the tactic's time; one agitated for 3,000 ms
// already, with a time of 2,000, stays agitated for 6,000 ms.
TEST_F(UnitTacticsTest, AgitationAddsToTheTimeLeft)
{
    Tactic(40, 2'000, 1).Set<T::kFlags>(0x100 >> 5);
    U& caster = Make(16, 1'000, ptNode(44, 40));
    U& unit = Make(0, 1'000, ptNode(40, 40));
    unit.SetTacticsEffect(&caster, pcTactic(40));
    EXPECT_NE(unit.dwGetState() & U::kUnitAgitated, 0u);
    EXPECT_EQ(unit.nGetAgitationTimer(), 2'000);
    unit.SetAgitationTimer(3'000);
    unit.ClearAllTacticsEffect();
    unit.SetTacticsEffect(&caster, pcTactic(40));
    EXPECT_EQ(unit.nGetAgitationTimer(), 6'000);
}

// Ending a provoking slot cast by the provoker forgets the provoker; the provoked bits (shared with the
// last stand and the war-100 ability) go only with a provocation still timed, so a unit whose provoked
// time has run out keeps a last stand it holds.
TEST_F(UnitTacticsTest, EndingAProvocationKeepsALastStandOnceItsTimeIsOut)
{
    constexpr uint32_t kBits = U::kLatentLastStand | U::kLatentWar100;
    struct SCase {
        int32_t nTimer;
        uint32_t dwLatentAfter;
    };
    const SCase cases[] = {{0, kBits | U::kLatentWise}, {-100, kBits | U::kLatentWise}, {1'500, U::kLatentWise}};
    Tactic(27, 5'000, 1).Set<T::kFlags>(0x20 >> 5);
    int32_t slot = 0;
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nTimer);
        U& caster = Make(16 + slot, 1'000, ptNode(44, 40 + slot * 4));
        U& unit = Make(slot, 1'000, ptNode(40, 40 + slot * 4));
        ++slot;
        ASSERT_GE(unit.SetTacticsEffect(&caster, pcTactic(27)), 0);
        ASSERT_EQ(unit.pcGetProvoker(), &caster);
        unit.SetProvokedTimer(c.nTimer);
        unit.SetLatent(kBits | U::kLatentWise);
        unit.ClearTacticsEffect(static_cast<ETactics>(27));
        EXPECT_EQ(unit.pcGetProvoker(), nullptr);
        EXPECT_FALSE(unit.bIsTacticsEffected(static_cast<ETactics>(27)));
        EXPECT_EQ(unit.nGetProvokedTimer(), std::min(c.nTimer, 0));
        EXPECT_EQ(unit.dwGetLatent(), c.dwLatentAfter);
    }
}

// The tactic-range list: tactic 31 reaches only agitated or provoked units; tactics 32, 33, 34 and 44
// never reach a unit whose special-attack scope is 3; others reach whatever is in range.
TEST_F(UnitTacticsTest, TheTacticNumbersWithRulesOfTheirOwn)
{
    struct SCase {
        int32_t nTactic;
        bool bAgitated;
        int32_t nScope;
        bool bReached;
    };
    const SCase cases[] = {{31, false, 0, false}, {31, true, 0, true},  {32, false, 3, false}, {44, false, 3, false},
                           {34, false, 2, true},  {30, false, 3, true}, {33, true, 0, true}};
    U& caster = Make(0, 1'000, ptNode(40, 40));
    U& enemy = Make(16, 1'000, ptNode(44, 40));
    for (const SCase& c : cases) {
        Tactic(c.nTactic, 3'000, 1).Set<T::kRangeX>(1'000'000);
        m_aSource[0].eTactics = static_cast<ETactics>(c.nTactic);
        enemy.SetState(c.bAgitated ? enemy.dwGetState() | U::kUnitAgitated : enemy.dwGetState() & ~U::kUnitAgitated);
        enemy.SetSpecialScope(c.nScope);
        caster.UpdateListUnitInSenpouRange(0);
        const CFocusableObjList* range = caster.pcGetUnitList(U::UNIT_LIST_TACTIC_RANGE);
        EXPECT_EQ(range->psSearchObj(&enemy) != nullptr, c.bReached) << c.nTactic << " scope " << c.nScope;
        EXPECT_EQ(range->psSearchObj(&caster), nullptr);
    }
}

// Tactics 29 and 55 kill twice the soldiers of a unit of arm 13; other tactics and other arms once.
TEST_F(UnitTacticsTest, TwiceTheKillOnArm13)
{
    struct SCase {
        int32_t nTactic;
        int32_t nArms;
        int32_t nFactor;
    };
    const SCase cases[] = {{29, 13, 2}, {55, 13, 2}, {29, 0, 1}, {30, 13, 1}};
    U& caster = Make(16, 20'000, ptNode(44, 40));
    U& unit = Make(0, 20'000, ptNode(40, 40));
    for (const SCase& c : cases) {
        Tactic(c.nTactic, 0, 1).Set<T::kHeiryoku>(1);
        const int32_t once = pcTactic(c.nTactic)->nGetHeiryoku(&caster, &unit);
        ASSERT_GT(once, 0);
        unit.SetHeika(static_cast<EHeika>(c.nArms));
        unit.SetHeiryoku(20'000);
        unit.ExecuteTacticsEffect(&caster, pcTactic(c.nTactic));
        EXPECT_EQ(20'000 - unit.nGetHeiryoku(), once * c.nFactor) << c.nTactic << " arms " << c.nArms;
    }
}

// The tactic cut-in casts the caster's tactic on every unit of its range (itself among them for a
// tactic of its own side) and pays its cost from the army's command points; with too few points, or
// with the other side's plan 10 in effect, nothing is cast.
TEST_F(UnitTacticsTest, TheTacticCutInCasts)
{
    CBtlDirectionManager cutins;
    CBtlDirectionManager* saved = g_pBtlDirectionManager;
    ASSERT_TRUE(cutins.bCreate(&m_pWorld->Heap()));
    g_pBtlDirectionManager = &cutins;
    CBtlSceneManager& scene = m_pWorld->Scene();
    Tactic(20, 3'000, 0).Set<T::kRangeX>(1'000'000);
    Tactic(20).Set<T::kCost>(30);
    U& caster = Make(0, 1'000, ptNode(40, 40));
    U& ally = Make(1, 1'000, ptNode(42, 40));
    U& enemy = Make(16, 1'000, ptNode(44, 40));
    m_aSource[0].eTactics = static_cast<ETactics>(20);
    // The cut-in played through to its end (its presentation runs about 3.5 s).
    const auto cast = [&]() {
        cutins.SetDirectionDataInstant(DIRECTION_SENPOU, 0, 0, 0);
        cutins.Update(0);
        for (int32_t frame = 0; frame < 1000 && cutins.isActive(); ++frame) {
            cutins.Update(16);
        }
    };
    struct SCase {
        int32_t nPoints;
        int32_t nEnemyPlan;
        bool bCast;
    };
    const SCase cases[] = {{29, -1, false}, {100, 10, false}, {100, 9, true}};
    for (const SCase& c : cases) {
        scene.SetSaihaiPoint(0, c.nPoints);
        scene.SetHisakuEffected(1, static_cast<EHisaku>(c.nEnemyPlan));
        cast();
        EXPECT_EQ(caster.bIsTacticsEffected(static_cast<ETactics>(20)), c.bCast) << c.nPoints << " " << c.nEnemyPlan;
        EXPECT_EQ(ally.bIsTacticsEffected(static_cast<ETactics>(20)), c.bCast);
        EXPECT_FALSE(enemy.bIsTacticsEffected(static_cast<ETactics>(20)));
        EXPECT_EQ(scene.nGetSaihaiPoint(0), c.bCast ? c.nPoints - 30 : c.nPoints);
    }
    scene.SetHisakuEffected(1, static_cast<EHisaku>(-1));
    g_pBtlDirectionManager = saved;
}

// The sample's tactics do what their texts say in battle: a strike, cast by a unit of its arms,
// reaches the enemy engaged beside it (of whatever arms) and kills its soldiers; a rally reaches its
// caster alone and brings its wounded back to the ranks.
TEST_F(UnitTacticsTest, TheSamplesStrikesKillTheEnemysSoldiersAndItsRalliesBringBackTheirOwnWounded)
{
    struct SCase {
        int32_t nTactic;
        int32_t nCategory;  // of the arms that use it
        bool bStrike;
    };
    const SCase cases[] = {{0, 0, true}, {4, 1, true}, {8, 2, true}, {1, 2, false}, {2, 1, false}, {9, 0, false}};
    int32_t slot = 0;
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nTactic);
        content_builder::FillSampleTactic(TacticRecord(c.nTactic), static_cast<uint32_t>(c.nTactic));
        const CTactics* tactic = pcTactic(c.nTactic);
        U& caster = Make(slot, 1'000, ptNode(40, 40 + slot * 4));
        U& enemy = Make(16 + slot, 1'000, ptNode(41, 40 + slot * 4));
        caster.SetHeikaCategory(c.nCategory);
        enemy.SetHeikaCategory((c.nCategory + 1) % 3);
        m_aSource[slot].eTactics = static_cast<ETactics>(c.nTactic);
        ++slot;
        caster.SetHeiryoku(600);
        caster.SetShouhei(300);
        caster.UpdateListUnitInSenpouRange(0);
        const CFocusableObjList* range = caster.pcGetUnitList(U::UNIT_LIST_TACTIC_RANGE);
        ASSERT_NE(range, nullptr);
        EXPECT_EQ(range->psSearchObj(&enemy) != nullptr, c.bStrike);
        EXPECT_EQ(range->psSearchObj(&caster) != nullptr, !c.bStrike);
        U& reached = c.bStrike ? enemy : caster;
        const int32_t before = reached.nGetHeiryoku();
        const int32_t soldiers = tactic->nGetHeiryoku(&caster, &reached);
        ASSERT_GT(soldiers, 0);
        reached.SetTacticsEffect(&caster, tactic);
        if (c.bStrike) {
            EXPECT_EQ(enemy.nGetHeiryoku(), std::max(before - soldiers, 0));
        } else {
            EXPECT_EQ(caster.nGetHeiryoku(), before + std::min(soldiers, 300));
        }
    }
}

class SpecialAttackTest : public UnitTacticsTest {
protected:
    // Unit 0 (arms 0 with special type) engaged with unit 16 (arms 1 of category) at a clock in the
    // window before the special beat; the check's verdict.
    bool bPrepares(U& unit, U& target, int32_t type, int32_t category, int32_t scope)
    {
        Arms(0).Set<SHeikaSaveData::kSpecialAttack>(type);
        target.SetHeikaCategory(category);
        unit.SetSpecialScope(scope);
        unit.SetState(unit.dwGetState() & ~U::kUnitSpecialAttack);
        unit.SetAttackTiming(1'200, 1'000, 5'000, INT32_MAX);
        unit.SetEngageClock(5'200);
        unit.CheckSpecialAttack();
        return unit.bIsConditionSpecialAttack();
    }
};

// Each type against the categories its scope allows.
TEST_F(SpecialAttackTest, EachTypeByCategoryAndScope)
{
    struct SCase {
        int32_t nType, nCategory, nScope;
        bool bSet;
    };
    const SCase cases[] = {
        {0, 1, 0, true},  {0, 0, 0, false}, {0, 0, 1, true},  {0, 2, 1, false}, {1, 2, 0, true},  {1, 0, 0, false},
        {1, 1, 1, true},  {1, 0, 2, true},  {2, 0, 0, true},  {2, 2, 0, false}, {3, 2, 1, true},  {4, 1, 1, false},
        {5, 3, 0, true},  {6, 1, 0, false}, {7, 1, 2, true},  {7, 0, 0, true},
    };
    U& unit = Make(0, 1'000, ptNode(40, 40));
    U& target = Make(16, 1'000, ptNode(43, 40));
    unit.rGetStateStack().Push(UNIT_STATE_ATTACK, nullptr, &target, &target, 0);
    for (const SCase& c : cases) {
        EXPECT_EQ(bPrepares(unit, target, c.nType, c.nCategory, c.nScope), c.bSet)
            << "type " << c.nType << " category " << c.nCategory << " scope " << c.nScope;
    }
    // Scope 3 and an arms without a type leave the flag as it is.
    unit.SetState(unit.dwGetState() | U::kUnitSpecialAttack);
    unit.SetSpecialScope(3);
    unit.SetEngageClock(100);
    unit.CheckSpecialAttack();
    EXPECT_TRUE(unit.bIsConditionSpecialAttack());
    Arms(0).Set<SHeikaSaveData::kSpecialAttack>(-1);
    unit.SetSpecialScope(0);
    unit.SetEngageClock(5'200);
    unit.CheckSpecialAttack();
    EXPECT_TRUE(unit.bIsConditionSpecialAttack());
}

// The side effects on the target: rampage agitates, poison volley poisons, any special attack provokes
// a target of arm 13 once until its provocation has run out.
TEST_F(SpecialAttackTest, TheSideEffectsOnTheTarget)
{
    SetParam(818, 4'000);
    SetParam(819, 5'000);
    SetParam(790, 6'000);
    U& unit = Make(0, 1'000, ptNode(40, 40));
    U& target = Make(16, 1'000, ptNode(43, 40));
    unit.rGetStateStack().Push(UNIT_STATE_ATTACK, nullptr, &target, &target, 0);
    ASSERT_TRUE(bPrepares(unit, target, 5, 2, 0));
    EXPECT_NE(target.dwGetState() & U::kUnitAgitated, 0u);
    EXPECT_EQ(target.nGetAgitationTimer(), 4'000);
    target.SetState(target.dwGetState() & ~U::kUnitAgitated);
    ASSERT_TRUE(bPrepares(unit, target, 4, 0, 0));
    EXPECT_EQ(target.nGetPoisonTimer(), 5'000);
    target.SetHeika(static_cast<EHeika>(13));
    ASSERT_TRUE(bPrepares(unit, target, 2, 0, 0));
    EXPECT_EQ(target.nGetProvokedTimer(), 6'000);
    EXPECT_EQ(target.pcGetProvoker(), &unit);
    target.SetProvokedTimer(100);
    target.SetProvoker(nullptr);
    ASSERT_TRUE(bPrepares(unit, target, 2, 0, 0));
    EXPECT_EQ(target.pcGetProvoker(), nullptr);
}

// A special hit locks the check for 10,000 ms: the flag stays down for 99 ticks and may rise on the
// hundredth, when the lockout reaches 0.
TEST_F(SpecialAttackTest, TheLockout)
{
    Arms(0).Set<SHeikaSaveData::kSpecialAttack>(2);
    U& unit = Make(0, 1'000, ptNode(40, 40));
    U& target = Make(16, 1'000, ptNode(43, 40));
    unit.rGetStateStack().Push(UNIT_STATE_ATTACK, nullptr, &target, &target, 0);
    unit.SetAttackTiming(1'200, 1'000, 5'000, INT32_MAX);
    unit.SetEngageClock(6'200);
    unit.SetState(unit.dwGetState() | U::kUnitSpecialAttack);
    unit.SetSpecialLockout(10'000);
    for (int32_t k = 0; k < 99; ++k) {
        unit.CheckSpecialAttack();
        ASSERT_FALSE(unit.bIsConditionSpecialAttack()) << k;
    }
    unit.CheckSpecialAttack();
    EXPECT_TRUE(unit.bIsConditionSpecialAttack());
    EXPECT_EQ(unit.nGetSpecialLockout(), 0);
}

// The hit's sound by the attacker's category; none in a map war.
TEST_F(SpecialAttackTest, TheHitSoundOutsideMapWars)
{
    U& unit = Make(0, 1'000, ptNode(40, 40));
    U& target = Make(16, 1'000, ptNode(43, 40));
    const auto sounds = []() { return g_StandInJournal.uiCountOf("BtlSound::Play3D"); };
    unit.SetHeikaCategory(1);
    const uint32_t before = sounds();
    unit.CreateSpecialAttackEffect(&target, 0);
    EXPECT_EQ(sounds(), before + 1);
    m_pWorld->Scene().SetMapWar(1);
    unit.CreateSpecialAttackEffect(&target, 0);
    EXPECT_EQ(sounds(), before + 1);
    m_pWorld->Scene().SetMapWar(0);
}

}  // namespace unit_tactics_test
