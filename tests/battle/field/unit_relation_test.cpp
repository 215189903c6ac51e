// The unit manager's positional relations and its frame: sight by alert range, plan 11 and the
// castle, neighbours, march groups, contact between soldiers, archers under close attack, and what a
// paused frame leaves alone.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle/field/btl_path_finder.h"
#include "battle/field/focusable_obj_list.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/presentation/btl_direction_manager.h"
#include "battle/scene/btl_scene_manager.h"
#include "gamedata/stand_in_journal.h"

#include "battle/field/unit_field_fixture.h"
#include "battle/formation_tables.h"
#include "content_builder/btl_formation_content.h"
#include "content_builder/sample_content.h"

namespace unit_relation_test {

using battle_test::CUnitFieldTest;
using U = CUnitFormation;

constexpr int32_t kMilliMeter = 1'024;

class UnitRelationTest : public CUnitFieldTest {
protected:
    void SetUp() override
    {
        CUnitFieldTest::SetUp();
        battle_test::LoadFormations(content_builder::MakeSampleFormations());
        SetParam(212, 100);
        SetParam(213, 300);
    }
    CUnitManager& Units() { return m_pWorld->Units(); }
    static bool bIn(const U& unit, int32_t list, const IBtlFocusableObj* obj)
    {
        return unit.pcGetUnitList(list)->psSearchObj(obj) != nullptr;
    }
    // Marks every node outside the castle (open field).
    void OpenField()
    {
        for (int32_t y = 0; y < 128; ++y) {
            for (int32_t x = 0; x < 128; ++x) {
                m_pWorld->Node(x, y).uiFlags |= SBtlPathNode::kFlagOutsideCastle;
            }
        }
    }
};

// Sight: within the alert range (at least 1 mm) an enemy on open ground is seen and spotted; one inside
// the castle is not, unless plan 11 is in effect for the side; a unit in ambush is never seen.
TEST_F(UnitRelationTest, SightByAlertRangeCastleAndPlan)
{
    U& a = Make(0, 1'000, ptNode(40, 40));
    U& e = Make(16, 1'000, ptNode(44, 40), CNPOINT(-32'768, 0));
    const int32_t d = CUnitManager::nPointNorm(e.ptGetCommanderPos() - a.ptGetCommanderPos());
    ASSERT_GT(d, 0);
    Units().UpdatePositionalRelation(0);
    EXPECT_FALSE(bIn(a, U::UNIT_LIST_SIGHT, &e)) << "inside the castle";
    OpenField();
    Units().UpdatePositionalRelation(0);
    EXPECT_EQ(bIn(a, U::UNIT_LIST_SIGHT, &e), d <= a.nGetAlertRange() * kMilliMeter);
    EXPECT_NE(e.dwGetState() & U::kUnitSpotted, 0u);
    e.SetState(e.dwGetState() | U::kUnitInAmbush);
    Units().UpdatePositionalRelation(0);
    EXPECT_FALSE(bIn(a, U::UNIT_LIST_SIGHT, &e)) << "in ambush";
}

// An alert range of 0 still sees within 1 mm (the range is at least 1).
TEST_F(UnitRelationTest, AlertRangeZeroSeesWithinOneMillimetre)
{
    OpenField();
    U& a = Make(0, 1'000, ptNode(40, 40));
    U& e = Make(16, 1'000, ptNode(44, 40), CNPOINT(-32'768, 0));
    a.SetAlertRange(0);
    for (const auto& [gap, seen] : std::vector<std::pair<int32_t, bool>>{{1'000, true}, {1'024, true}, {2'048, false}}) {
        a.SetCommander(nullptr);
        e.SetCommander(nullptr);
        a.SetMilliMeterPos(ptNode(40, 40));
        e.SetMilliMeterPos(CNPOINT(ptNode(40, 40).x + gap, ptNode(40, 40).y));
        Units().UpdatePositionalRelation(0);
        EXPECT_EQ(bIn(a, U::UNIT_LIST_SIGHT, &e), seen) << gap;
    }
}

// Neighbours: two units of one side whose commanders stand 99 mm apart are neighbours, at 100 mm not.
TEST_F(UnitRelationTest, NeighboursWithin100Millimetres)
{
    U& a = Make(0, 1'000, ptNode(40, 40));
    U& b = Make(1, 1'000, ptNode(40, 60));
    for (const auto& [gap, near] : std::vector<std::pair<int32_t, bool>>{{99, true}, {100, false}}) {
        a.SetCommander(nullptr);
        b.SetCommander(nullptr);
        a.SetMilliMeterPos(CNPOINT(40 * 51'200, 40 * 51'200));
        b.SetMilliMeterPos(CNPOINT(40 * 51'200 + gap * kMilliMeter, 40 * 51'200));
        Units().UpdatePositionalRelation(0);
        EXPECT_EQ(a.dwGetNeighbourMask(), near ? 2u : 0u) << gap;
        EXPECT_EQ(b.dwGetNeighbourMask(), near ? 1u : 0u) << gap;
    }
}

// Soldiers in reach of each other: the enemy enters the contact and attack-range lists of both units
// (contact is mutual), and a unit whose state targets the enemy has soldiers that take its soldiers.
TEST_F(UnitRelationTest, ContactBetweenSoldiersIsMutual)
{
    OpenField();
    U& a = Make(0, 1'000, ptNode(40, 40));
    U& e = Make(16, 1'000, ptNode(41, 40), CNPOINT(-32'768, 0));
    Units().UpdateUnitsTick(0);
    EXPECT_TRUE(bIn(a, U::UNIT_LIST_CONTACT, &e));
    EXPECT_TRUE(bIn(a, U::UNIT_LIST_ATTACK_RANGE, &e));
    EXPECT_TRUE(bIn(e, U::UNIT_LIST_CONTACT, &a));
}

// Two formations that marched at each other and stopped with their heads on neighbouring squares
// (a square is 50 mm, each front rank a row's 20 mm behind its head) are in contact with the
// sample's reach of a soldier's direct attack, whether they met straight (92 mm between the front
// ranks) or across a corner (113 mm): with less they would stand there for ever, neither fighting
// nor clearing its way. Heads two squares apart are not in reach.
TEST_F(UnitRelationTest, FormationsStoppedOnNeighbouringSquaresAreInReachOfEachOther)
{
    OpenField();
    const int32_t sample = content_builder::GetSampleAdjustParams()[212];
    constexpr int32_t kDiagonal = 23'170;
    struct SCase {
        const char* pszMeeting;
        int32_t nReach;
        int32_t nSquaresX;
        int32_t nSquaresY;
        bool bContact;
    };
    for (const SCase& c : {SCase{"straight", sample, 1, 0, true}, SCase{"across a corner", sample, 1, 1, true},
                           SCase{"across a corner, a reach of 100 mm", 100, 1, 1, false},
                           SCase{"straight, two squares", sample, 2, 0, false},
                           SCase{"across a corner, two squares", sample, 2, 2, false}}) {
        SetParam(212, c.nReach);
        const CNPOINT facing = c.nSquaresY == 0 ? CNPOINT(32'768, 0) : CNPOINT(kDiagonal, kDiagonal);
        U& a = Make(0, 1'000, ptNode(40, 40), facing);
        U& e = Make(16, 1'000, ptNode(40 + c.nSquaresX, 40 + c.nSquaresY), CNPOINT(-facing.x, -facing.y));
        Units().UpdateUnitsTick(0);
        EXPECT_EQ(bIn(a, U::UNIT_LIST_CONTACT, &e), c.bContact) << c.pszMeeting;
        EXPECT_EQ(bIn(e, U::UNIT_LIST_CONTACT, &a), c.bContact) << c.pszMeeting;
        Units().DestroyFormation(&a);
        Units().DestroyFormation(&e);
    }
}

}  // namespace unit_relation_test

namespace unit_relation_test {

// Two units ordered at each other close in, touch and fight: troops fall on both sides.
TEST_F(UnitRelationTest, UnitsOrderedAtEachOtherFight)
{
    OpenField();
    SetParam(179, 20'000);
    SetParam(216, 100);
    SetParam(217, 100);
    U& a = Make(0, 1'000, ptNode(40, 40));
    U& e = Make(16, 1'000, ptNode(46, 40), CNPOINT(-32'768, 0));
    CBtlCommand order;
    const int32_t params[2] = {1, 16};
    order.Set(BTL_COMMAND_ATTACK_NPC, 0, params, 2);
    order.Execute();
    for (int32_t t = 0; t < 300 && a.nGetHeiryoku() == 1'000; ++t) {
        Units().UpdateUnitsTick(t);
    }
    EXPECT_LT(e.nGetHeiryoku(), 1'000);
}

}  // namespace unit_relation_test

namespace unit_relation_test {

// Plan 11 in effect for side 0: its units see every enemy not in ambush, even inside the castle and
// far beyond their alert range.
TEST_F(UnitRelationTest, PlanElevenSeesAll)
{
    U& a = Make(0, 1'000, ptNode(10, 10));
    U& e = Make(16, 1'000, ptNode(100, 100), CNPOINT(-32'768, 0));
    m_pWorld->Scene().SetHisakuEffected(0, static_cast<EHisaku>(11));
    Units().UpdatePositionalRelation(0);
    EXPECT_TRUE(bIn(a, U::UNIT_LIST_SIGHT, &e));
    EXPECT_NE(e.dwGetState() & U::kUnitSpotted, 0u);
    EXPECT_FALSE(bIn(e, U::UNIT_LIST_SIGHT, &a)) << "side 1 has no plan";
    m_pWorld->Scene().SetHisakuEffected(0, static_cast<EHisaku>(-1));
}

// Units ordered together march together when linked within 800 mm: A-B 500 and B-C 700 (A-C 1,200)
// give one group; D, ordered with them but 900 mm from the nearest, marches alone.
TEST_F(UnitRelationTest, MarchGroupsCloseOverPartnersWithin800Millimetres)
{
    U* units[4] = {&Make(0, 1'000, ptNode(10, 10)), &Make(1, 1'000, ptNode(10, 20)), &Make(2, 1'000, ptNode(10, 30)),
                   &Make(3, 1'000, ptNode(10, 40))};
    const int32_t x[4] = {0, 500, 1'200, 2'100};
    for (int32_t k = 0; k < 4; ++k) {
        units[k]->SetCommander(nullptr);
        units[k]->SetMilliMeterPos(CNPOINT((2'000 + x[k]) * kMilliMeter, 2'000 * kMilliMeter));
        units[k]->SetGroupMask(0xFu & ~(1u << k));
    }
    Units().UpdateConcerted();
    EXPECT_EQ(units[0]->dwGetMarchGroup(), 0x6u);
    EXPECT_EQ(units[1]->dwGetMarchGroup(), 0x5u);
    EXPECT_EQ(units[2]->dwGetMarchGroup(), 0x3u);
    EXPECT_EQ(units[3]->dwGetMarchGroup(), 0u);
}

// Archers shooting at range leave ranged mode and forget their ranged-only targets when an enemy
// fights them hand to hand; an enemy that only shoots at them changes nothing.
TEST_F(UnitRelationTest, ArchersUnderCloseAttackLeaveRangedMode)
{
    OpenField();
    Arms(2).Set<SHeikaSaveData::kEquipType>(2);
    Arms(2).Set<SHeikaSaveData::kIndirectAttack>(50);
    Arms(2).Set<SHeikaSaveData::kAlwaysRanged>(1);
    for (const auto& [meleeAttacker, ranged] : std::vector<std::pair<bool, bool>>{{false, true}, {true, false}}) {
        U& archers = Make(0, 1'000, ptNode(40, 40));
        archers.SetHeika(static_cast<EHeika>(2));
        archers.SetHeikaCategory(2);
        archers.SetBattleValue(U::BATTLE_VALUE_RANGE, 400);
        U& far = Make(17, 1'000, ptNode(45, 40), CNPOINT(-32'768, 0));
        U& attacker = Make(16, 1'000, meleeAttacker ? ptNode(41, 40) : ptNode(44, 41), CNPOINT(-32'768, 0));
        if (!meleeAttacker) {
            attacker.SetHeika(static_cast<EHeika>(2));
            attacker.SetBattleValue(U::BATTLE_VALUE_RANGE, 400);
        }
        attacker.rGetStateStack().Push(UNIT_STATE_ATTACK, nullptr, &archers, &archers, 0);
        archers.rGetStateStack().Push(UNIT_STATE_ATTACK, nullptr, &far, &far, 0);
        Units().UpdatePositionalRelation(1);
        EXPECT_TRUE(bIn(archers, U::UNIT_LIST_THREAT, &attacker)) << meleeAttacker;
        EXPECT_EQ((archers.dwGetState() & U::kUnitRangedMode) != 0, ranged) << meleeAttacker;
        EXPECT_EQ(bIn(archers, U::UNIT_LIST_RANGED, &far), ranged) << meleeAttacker;
        EXPECT_EQ(bIn(archers, U::UNIT_LIST_ATTACK_RANGE, &far), ranged) << meleeAttacker;
        for (int32_t slot : {0, 16, 17}) {
            Units().DestroyFormation(Units().pcGetUnit(slot));
        }
    }
}

// A paused frame refreshes the known units and the march groups but moves, fights and re-sights
// nothing: the sight lists keep what the last pass found.
TEST_F(UnitRelationTest, APausedFrameMovesAndFightsNothing)
{
    OpenField();
    U& a = Make(0, 1'000, ptNode(40, 40));
    U& e = Make(16, 1'000, ptNode(44, 40), CNPOINT(-32'768, 0));
    Move(1, ptNode(60, 40));
    Units().UpdateUnitsTick(0);
    const CNPOINT head = a.ptGetHeadMilliMeterPos();
    const int32_t seen = a.pcGetUnitList(U::UNIT_LIST_SIGHT)->nGetCount();
    const int32_t troops = e.nGetHeiryoku();
    a.SetGroupMask(0);
    for (int32_t t = 2; t < 12; t += 2) {
        Units().UpdateFrame(true, t, true, 1, 0);
    }
    EXPECT_EQ(a.ptGetHeadMilliMeterPos(), head);
    EXPECT_EQ(a.pcGetUnitList(U::UNIT_LIST_SIGHT)->nGetCount(), seen);
    EXPECT_EQ(e.nGetHeiryoku(), troops);
    EXPECT_EQ(Units().dwGetSeenMask(0) & (1u << 16), (e.dwGetState() & U::kUnitSpotted) != 0 ? 1u << 16 : 0u);
    for (int32_t t = 12; t < 20; ++t) {
        Units().UpdateUnitsTick(t);
    }
    EXPECT_NE(a.ptGetHeadMilliMeterPos(), head) << "an unpaused tick moves it";
}

}  // namespace unit_relation_test

namespace unit_relation_test {

// The sides' known units: a player side is told of an enemy unit once, when it is first spotted (a
// flare on the mini-map); its own units it always knows.
TEST_F(UnitRelationTest, KnownUnitsAndTheSpottingFlare)
{
    OpenField();
    m_pWorld->Scene().SetSideMasks(0x1, 0x1);
    Make(0, 1'000, ptNode(40, 40));
    Make(16, 1'000, ptNode(44, 40), CNPOINT(-32'768, 0));
    const uint32_t flares = g_StandInJournal.uiCountOf("CBtlMiniMapWindow::CreateFlare");
    Units().UpdatePositionalRelation(0);
    Units().UpdatePositionalRelationDisplay();
    Units().UpdatePositionalRelationDisplay();
    EXPECT_EQ(Units().dwGetSeenMask(0), 0x1u | 1u << 16);
    EXPECT_TRUE(Units().bIsVisibleFromViewSide(16));
    EXPECT_EQ(g_StandInJournal.uiCountOf("CBtlMiniMapWindow::CreateFlare"), flares + 1)
        << "once, and none for side 1, which is no player side";
    EXPECT_EQ(Units().dwGetSeenMask(1), 1u << 16 | 0x1u);
}

// The tutorial's sequences on an open field, queued to a cut-in manager of the test; the scene out of
// the tutorial again afterwards.
class UnitRelationTutorialTest : public UnitRelationTest {
protected:
    void SetUp() override
    {
        UnitRelationTest::SetUp();
        ASSERT_TRUE(m_CutIns.bCreate(&m_pWorld->Heap()));
        m_pSavedCutIns = g_pBtlDirectionManager;
        g_pBtlDirectionManager = &m_CutIns;
        OpenField();
    }
    void TearDown() override
    {
        m_pWorld->Scene().SetTutorial(0, 0, 0);
        m_pWorld->Scene().SetTutorialType(-1);
        g_pBtlDirectionManager = m_pSavedCutIns;
        UnitRelationTest::TearDown();
    }
    CBtlDirectionManager m_CutIns;
    CBtlDirectionManager* m_pSavedCutIns = nullptr;
};

// In a tutorial battle of type 0 the first enemy spotted plays the first-spotting tutorial: camera,
// arrow and chime, steps 19, 21 and 24..30 (offline), then the resumption; once only.
TEST_F(UnitRelationTutorialTest, TheFirstSpottingPlaysItsTutorialOnce)
{
    CBtlDirectionManager& cutins = m_CutIns;
    CBtlSceneManager& scene = m_pWorld->Scene();
    scene.SetSideMasks(0x1, 0x1);
    scene.SetTutorial(1, 1, 0);
    scene.SetTutorialType(0);
    Make(0, 1'000, ptNode(40, 40));
    Make(16, 1'000, ptNode(44, 40), CNPOINT(-32'768, 0));
    Units().UpdatePositionalRelation(0);
    Units().UpdatePositionalRelationDisplay();
    std::vector<int32_t> steps;
    for (int32_t step = 0; step <= 90; ++step) {
        if (scene.isTutorialFlag(step)) {
            steps.push_back(step);
        }
    }
    EXPECT_EQ(steps, (std::vector<int32_t>{19, 21, 24, 25, 26, 27, 28, 29, 30}));
    const int32_t queued = cutins.nGetQueuedCount();
    EXPECT_GT(queued, 9);
    Units().UpdatePositionalRelationDisplay();
    EXPECT_EQ(cutins.nGetQueuedCount(), queued) << "once only";
}

}  // namespace unit_relation_test

namespace unit_relation_test {

// The reach pass aims at what the unit's state is about: the object it attacks when its state attacks
// one (a fighting state approaches nothing), else the one it approaches. Its soldiers take soldiers of
// that enemy, mark them engaged, and the unit enters the enemy's threat list; a unit only waiting in
// reach takes no target.
TEST_F(UnitRelationTest, TheReachPassAimsAtTheObjectTheStateAttacksElseTheOneItApproaches)
{
    OpenField();
    struct SCase {
        const char* pcName;
        EUnitState eState;
        bool bApproach;
        bool bAttack;
        bool bAims;
    };
    const SCase cases[] = {
        {"attack", UNIT_STATE_ATTACK, false, true, true},
        {"attack exclusion", UNIT_STATE_ATTACK_EXCLUSION, false, true, true},
        {"chase", UNIT_STATE_MOVE_ENEMY, true, false, true},
        {"waiting", UNIT_STATE_WAIT, false, false, false},
    };
    for (const SCase& c : cases) {
        U& a = Make(0, 1'000, ptNode(40, 40));
        U& e = Make(16, 1'000, ptNode(41, 40), CNPOINT(-32'768, 0));
        if (c.eState != UNIT_STATE_WAIT) {
            a.rGetStateStack().Push(c.eState, nullptr, c.bApproach ? &e : nullptr, c.bAttack ? &e : nullptr, 0);
        }
        Units().UpdatePositionalRelation(1);
        int32_t aiming = 0;
        for (int32_t k = 0; k < a.nGetFigureNum(); ++k) {
            const void* target = a.pcGetFigure(k)->pcGetTarget();
            if (target == nullptr) {
                continue;
            }
            ++aiming;
            bool theirs = false;
            for (int32_t m = 0; m < e.nGetFigureNum(); ++m) {
                if (target == e.pcGetFigure(m)) {
                    theirs = true;
                    EXPECT_NE(e.pcGetFigure(m)->dwGetFightFlags() & CUnitSoldier::kFightEngaged, 0u) << c.pcName;
                }
            }
            EXPECT_TRUE(theirs) << c.pcName;
        }
        EXPECT_EQ(aiming > 0, c.bAims) << c.pcName;
        EXPECT_EQ(bIn(e, U::UNIT_LIST_THREAT, &a), c.bAims) << c.pcName;
        EXPECT_TRUE(bIn(a, U::UNIT_LIST_CONTACT, &e)) << c.pcName;
        for (int32_t slot : {0, 16}) {
            Units().DestroyFormation(Units().pcGetUnit(slot));
        }
    }
}

// Inside the castle the attacker cannot see a defender; a defender that fights it is spotted all the
// same, so the attacker reaches it and can strike back.
TEST_F(UnitRelationTest, AUnitFightingInsideTheCastleIsSpottedAndReachedByItsVictim)
{
    U& a = Make(0, 1'000, ptNode(40, 40));
    U& e = Make(16, 1'000, ptNode(41, 40), CNPOINT(-32'768, 0));
    Units().UpdatePositionalRelation(1);
    ASSERT_EQ(e.dwGetState() & U::kUnitSpotted, 0u) << "unseen inside the castle";
    ASSERT_FALSE(bIn(a, U::UNIT_LIST_CONTACT, &e));
    e.rGetStateStack().Push(UNIT_STATE_ATTACK, nullptr, nullptr, &a, 0);
    Units().UpdatePositionalRelation(1);
    EXPECT_NE(e.dwGetState() & U::kUnitSpotted, 0u);
    EXPECT_TRUE(bIn(a, U::UNIT_LIST_CONTACT, &e));
    EXPECT_TRUE(bIn(a, U::UNIT_LIST_ATTACK_RANGE, &e));
}

}  // namespace unit_relation_test

namespace unit_relation_test {

// The siege tutorial (type 1) hears of the first gate a unit of side 0 sees, wherever the tutorial
// was started (from the command screen its entry argument is 0): steps 59 and 60 run once.
TEST_F(UnitRelationTutorialTest, TheSiegeTutorialHearsOfTheFirstGateInSight)
{
    m_pWorld->PutGate(0, CNPOINT(64 + 42, 64 + 40), 1'000);
    CBtlSceneManager& scene = m_pWorld->Scene();
    scene.SetTutorial(1, 1, 0);
    scene.SetTutorialType(1);
    Make(0, 1'000, ptNode(40, 40));
    Units().UpdatePositionalRelation(0);
    EXPECT_TRUE(scene.isTutorialFlag(59));
    EXPECT_TRUE(scene.isTutorialFlag(60));
    const int32_t queued = m_CutIns.nGetQueuedCount();
    EXPECT_GT(queued, 2);
    Units().UpdatePositionalRelation(0);
    EXPECT_EQ(m_CutIns.nGetQueuedCount(), queued) << "once only";
}

// A unit battering the enemy's headquarters holds it only as the object it attacks: its soldiers in
// reach take the headquarters as their target; a unit beside it that only waits takes none.
TEST_F(UnitRelationTest, SoldiersBatteringAHeadquartersTakeItAsTheirTarget)
{
    OpenField();
    m_pWorld->PutHeadQuarters(1, CNPOINT(64 + 41, 64 + 38));
    IBtlFocusableObj* hq = m_pWorld->Objects().pcGetHeadQuartersBySide(1);
    for (const bool battering : {true, false}) {
        U& a = Make(0, 1'000, ptNode(40, 40));
        if (battering) {
            a.rGetStateStack().Push(UNIT_STATE_DESTRUCT, nullptr, nullptr, hq, 0);
        }
        Units().UpdatePositionalRelation(1);
        ASSERT_TRUE(bIn(a, U::UNIT_LIST_CONTACT, hq)) << battering;
        int32_t aiming = 0;
        for (int32_t k = 0; k < a.nGetFigureNum(); ++k) {
            aiming += a.pcGetFigure(k)->pcGetTarget() == hq ? 1 : 0;
        }
        EXPECT_EQ(aiming > 0, battering);
        Units().DestroyFormation(Units().pcGetUnit(0));
    }
}

}  // namespace unit_relation_test

namespace unit_relation_test {

// A unit whose officer has left the battle (captured, killed or withdrawn) is taken off the field with a
// reset stack; its state machine still runs, so the unit holds in Reawake from the next tick on, which
// tells everyone reading its state (the battle AI among them) that it is off the field.
TEST_F(UnitRelationTest, AUnitThatLeftTheBattleHoldsInReawake)
{
    OpenField();
    for (const uint32_t fate : {U::kStateCaptured, U::kStateKilled, U::kStateWithdrawn}) {
        U& a = Make(0, 1'000, ptNode(40, 40));
        a.SetReawake(0);
        a.SetState(a.dwGetState() | fate);
        ASSERT_TRUE(a.isOutOfPlay());
        ASSERT_EQ(a.eGetState(), UNIT_STATE_WAIT) << fate;
        for (int32_t t = 0; t < 5; ++t) {
            Units().UpdateUnitsTick(t);
            EXPECT_EQ(a.eGetState(), UNIT_STATE_REAWAKE) << fate << " tick " << t;
        }
        Units().DestroyFormation(Units().pcGetUnit(0));
    }
}

}  // namespace unit_relation_test
