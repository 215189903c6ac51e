// The battle AI's rules on constructed states: the capacity of the map points by demand with and
// without a key point (and a node of no point never looked up), the converged attack's favoured point,
// the targeting by troop type and beyond capacity, the target points of the defence and of the
// waiting attack, the tactic classes' general answers, those that read what the units in range are
// doing and those that read the matchup level, the matchup sets, a reflex's destination that leaves a
// running timer alone, and the waiting attack's strike at a seen enemy.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "battle/ai/algo_fixture.h"
#include "battle/ai/btl_algo_strategies.h"
#include "battle/field/btl_base_obj.h"
#include "battle/field/btl_obj_door.h"
#include "battle/scene/btl_command.h"

namespace algo_test {
namespace {

using Algo = CUnitFormation::SAlgoBlock;

class CAlgoRulesTest : public CAlgoTest {
protected:
    // The manager's analysis rebuilt from points at the given nodes, each weighing weights[n] on line 0
    // (side 0's current line at creation), with the given flags and priorities.
    void MakePoints(const std::vector<SAlgoPoint>& given)
    {
        ASSERT_TRUE(m_Manager.bCreate(0, &m_pWorld->Heap()));
        CBtlAlgoMapInfo* map = m_Manager.pcGetMapInfo();
        map->Destroy();
        SAlgoPoint points[CBtlAlgoMapInfo::kPointNum];
        for (size_t n = 0; n < given.size() && n < CBtlAlgoMapInfo::kPointNum; ++n) {
            points[n] = given[n];
        }
        ASSERT_TRUE(map->bCreateFromPoints(14, &m_pWorld->Heap(), 0, points));
        ASSERT_TRUE(m_Frame.bCreate(0, &m_pWorld->Heap()));
    }
    static SAlgoPoint Point(int32_t x, int32_t weight, int32_t priority, uint32_t flags = 0)
    {
        SAlgoPoint p;
        p.nX = x;
        p.nY = 100;
        p.abyWeight[0] = static_cast<uint8_t>(weight);
        p.abyPriority[0] = static_cast<uint8_t>(priority);
        p.dwFlags = flags;
        return p;
    }
    // The first n points' objects as reference nodes (point index as the value).
    void Reference(int32_t n)
    {
        for (int32_t i = n - 1; i >= 0; --i) {
            m_Frame.pcGetReferenceList()->Add(m_Manager.pcGetMapInfo()->psGetPoint(i)->pObj, i, 1);
        }
    }
    void Active(int32_t n)
    {
        for (int32_t slot = 0; slot < n; ++slot) {
            const CUnitFormation* made = Units().pcGetUnit(slot);
            m_Frame.pcGetActiveList()->Add(made != nullptr && made->isCreated() ? Units().pcGetUnit(slot) : &Unit(slot, 10 + slot, 10), 0, 0);
        }
    }
    std::vector<int32_t> Capacities(int32_t n)
    {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < n; ++i) {
            out.push_back(m_Frame.rGetPointTemp(i).nCapacity);
        }
        return out;
    }
};

TEST_F(CAlgoRulesTest, CapacityFollowsDemandAndTheRemainderGoesToTheLowestPriorityUnlessAKeyPointIsThere)
{
    struct SCase {
        uint32_t dwFlags2;
        std::vector<int32_t> expected;
    };
    // Seven units over three points of demand 1: two each, the seventh to the lowest priority byte
    // (point 1, priority 2) unless point 2 is a key point.
    const SCase cases[] = {{0, {2, 3, 2}}, {SAlgoPoint::kKey, {2, 2, 2}}};
    for (const SCase& c : cases) {
        MakePoints({Point(90, 1, 5), Point(100, 1, 2), Point(110, 1, 9, c.dwFlags2)});
        Reference(3);
        Active(7);
        m_Frame.UpdateCapacity(BTL_SIDE_ATTACK);
        EXPECT_EQ(Capacities(3), c.expected) << c.dwFlags2;
        m_Frame.Destroy();
        m_Manager.Destroy();
    }
}

// The targeting shares the units among two points of one unit each by the troop types the points
// suit (point 0 spearmen, point 1 archers), whatever the order of the active units; a third unit finds
// no room when a key point keeps the remainder, and takes the remainder's place (the point of the
// lower priority byte) otherwise.
TEST_F(CAlgoRulesTest, TargetingSuitsTroopTypesAndLeavesUnitsBeyondCapacityWithoutATarget)
{
    struct SCase {
        const char* pszName;
        std::vector<int32_t> types;  // slots 0.. in the active list's order
        uint32_t dwKey;              // flags added to point 0
        std::vector<int32_t> points; // the point each unit is given, -1 none
    };
    const SCase cases[] = {
        {"archers first", {2, 0}, 0, {1, 0}},
        {"spearmen first", {0, 2}, 0, {0, 1}},
        {"cavalry beyond capacity at a key point", {2, 0, 1}, SAlgoPoint::kKey, {1, 0, -1}},
        {"cavalry takes the remainder", {2, 0, 1}, 0, {1, 0, 1}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        MakePoints({Point(90, 1, 5, 0x2 | c.dwKey), Point(100, 1, 2, 0x8)});
        CBtlAlgoMapInfo* map = m_Manager.pcGetMapInfo();
        Reference(2);
        for (int32_t i = 1; i >= 0; --i) {
            m_Frame.pcGetTargetList()->Add(map->psGetPoint(i)->pObj, i << 8 | i, 1);
        }
        std::vector<CUnitFormation*> units;
        for (size_t k = 0; k < c.types.size(); ++k) {
            CUnitFormation& unit = Unit(static_cast<int32_t>(k), 31, 36);
            unit.SetHeikaCategory(c.types[k]);
            unit.rGetAlgo().pDefencePoint = map->psGetPoint(0)->pObj;
            units.push_back(&unit);
        }
        for (size_t k = units.size(); k-- > 0;) {
            m_Frame.pcGetActiveList()->Add(units[k], 0, 0);
        }
        m_Frame.ExecUnitTargeting(BTL_SIDE_ATTACK);
        for (size_t k = 0; k < units.size(); ++k) {
            const Algo& ai = units[k]->rGetAlgo();
            const int32_t at = c.points[k];
            EXPECT_EQ(ai.pTarget, at >= 0 ? map->psGetPoint(at)->pObj : nullptr) << k;
            EXPECT_EQ(ai.uiPointIndex, at >= 0 ? static_cast<uint32_t>(at) : Algo::kNoPoint) << k;
        }
        EndCase(units);
    }
}

TEST_F(CAlgoRulesTest, TheConvergedAttackWeighsTheDrawnPointWithHalfTheUnits)
{
    struct SCase {
        uint32_t uSeed;
        std::vector<int32_t> expected;
    };
    // Six units over three points of demand 1: the seed modulo the three reference nodes names the
    // node after the favoured one (0 none), which gains three; a multiple of three favours none.
    const SCase cases[] = {{9, {2, 2, 2}}, {7, {4, 1, 1}}, {5, {1, 4, 1}}};
    for (const SCase& c : cases) {
        MakePoints({Point(90, 1, 5), Point(100, 1, 5), Point(110, 1, 5)});
        CBtlAlgoOffenceConverged algo;
        ASSERT_TRUE(algo.bCreate(0, &m_pWorld->Heap()));
        algo.SetFocusSeed(c.uSeed);
        for (int32_t i = 2; i >= 0; --i) {
            algo.pcGetReferenceList()->Add(m_Manager.pcGetMapInfo()->psGetPoint(i)->pObj, i, 1);
        }
        for (int32_t slot = 0; slot < 6; ++slot) {
            algo.pcGetActiveList()->Add(&Unit(slot, 10 + slot, 10), 0, 0);
        }
        algo.UpdateCapacity(BTL_SIDE_ATTACK);
        std::vector<int32_t> capacities;
        for (int32_t i = 0; i < 3; ++i) {
            capacities.push_back(algo.rGetPointTemp(i).nCapacity);
        }
        EXPECT_EQ(capacities, c.expected) << c.uSeed;
        algo.Destroy();
        for (int32_t slot = 0; slot < 6; ++slot) {
            Units().DestroyFormation(Units().pcGetUnit(slot));
        }
        m_Frame.Destroy();
        m_Manager.Destroy();
    }
}

TEST_F(CAlgoRulesTest, NoDemandMeansNoCapacityAndAnIndexOf255IsNeverLookedUp)
{
    MakePoints({Point(90, 0, 5), Point(100, 0, 2)});
    Reference(2);
    // A node of no point (255) in the reference list reads as no point record.
    m_Frame.pcGetReferenceList()->Add(m_Manager.pcGetMapInfo()->psGetPoint(0)->pObj, 0xFF, 1);
    Active(4);
    m_Frame.UpdateCapacity(BTL_SIDE_ATTACK);
    EXPECT_EQ(Capacities(2), (std::vector<int32_t>{0, 0}));
}

// The defence's target points, each as priority << 16 | target index << 8 | point, the indices counted
// along the analysis's object list (the last point first): a point for archers is left out without
// archers and takes no target index, as is a point of flag 0x20 at game level 0;
// a point the enemy holds, one of no weight on the line and one whose prerequisite the enemy does not
// hold are left out but take their index; a key point ranks above the others.
TEST_F(CAlgoRulesTest, TheDefencesTargetPointsSkipByFlagsAndKeepTheirIndices)
{
    struct SCase {
        const char* pszName;
        bool bArchers;
        int32_t nGameLevel;
        std::vector<int32_t> expected;  // the values, ascending
    };
    const SCase cases[] = {
        {"no archers", false, 2, {0x430006, 0x430500, 0x440303}},
        {"archers", true, 2, {0x430006, 0x430501, 0x430600, 0x440303}},
        {"game level 0", false, 0, {0x430400, 0x440203}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        SAlgoPoint linked = Point(130, 1, 1);
        linked.uiLinked = 0;
        MakePoints({Point(90, 1, 1), Point(100, 1, 1, 0x100), Point(110, 1, 1), Point(120, 1, 1, SAlgoPoint::kKey), linked,
                    Point(140, 0, 1), Point(150, 1, 1, 0x20)});
        m_Manager.pcGetMapInfo()->psGetPoint(2)->dwFlags |= SAlgoPoint::kHeld0;
        m_Manager.SetGameLevel(BTL_SIDE_DEFENCE, c.nGameLevel);
        CBtlAlgoDefenceAllRound algo;
        ASSERT_TRUE(algo.bCreate(0, &m_pWorld->Heap()));
        CUnitFormation& unit = Unit(16, 10, 10);
        unit.SetHeikaCategory(c.bArchers ? 2 : 0);
        algo.pcGetActiveList()->Add(&unit, 0, 0);
        algo.UpdateActiveList(BTL_SIDE_DEFENCE);
        std::vector<int32_t> values;
        for (const SFocusableObjNode* node = algo.pcGetTargetList()->psGetNodeAt(0); node != nullptr; node = node->pNext) {
            values.push_back(node->nValue);
        }
        std::sort(values.begin(), values.end());
        EXPECT_EQ(values, c.expected);
        EXPECT_EQ(algo.pcGetReferenceList()->nGetCount(), static_cast<int32_t>(c.expected.size()));
        algo.Destroy();
        Units().DestroyFormation(&unit);
        m_Frame.Destroy();
        m_Manager.Destroy();
    }
}

// The waiting attack's target points on its wait line, each as target index << 8 | point: the
// headquarters' point is passed over without taking an index; points out of the lines, pressed points
// and points of no weight take their index but are left out.
TEST_F(CAlgoRulesTest, TheWaitingAttacksPointsLeaveOutTheHeadquartersAndThePressedPoints)
{
    m_pWorld->PutHeadQuarters(1, CNPOINT(157, 97));
    SAlgoPoint home = Point(160, 1, 1);
    home.pObj = m_pWorld->Objects().pcGetHeadQuartersBySide(1);
    MakePoints({Point(90, 1, 1), Point(100, 1, 1, SAlgoPoint::kOutOfLines), Point(110, 1, 1), Point(120, 0, 1),
                Point(130, 1, 1), home});
    CBtlAlgoMapInfo* map = m_Manager.pcGetMapInfo();
    ASSERT_EQ(map->psGetPoint(5)->pObj, m_pWorld->Objects().pcGetHeadQuartersBySide(1));
    map->psGetPoint(2)->dwFlags |= SAlgoPoint::kPressed;
    CBtlAlgoOffenceWait algo;
    ASSERT_TRUE(algo.bCreate(0, &m_pWorld->Heap()));
    algo.UpdateActiveList(BTL_SIDE_ATTACK);
    std::vector<int32_t> values;
    for (const SFocusableObjNode* node = algo.pcGetTargetList()->psGetNodeAt(0); node != nullptr; node = node->pNext) {
        values.push_back(node->nValue);
    }
    std::sort(values.begin(), values.end());
    EXPECT_EQ(values, (std::vector<int32_t>{0x0004, 0x0400}));
    EXPECT_EQ(algo.pcGetReferenceList()->nGetCount(), 2);
    algo.Destroy();
}

TEST_F(CAlgoRulesTest, TacticClassesOutsideTheTableAcceptNothingAndAlwaysAcceptsEverything)
{
    MakeFrame();
    CUnitFormation& unit = Unit(0, 10, 10);
    struct SCase {
        int32_t nClass;
        bool bAccept;
    };
    // Always; recovery with an empty range (no unit in its recovery period); buffs that need a unit in
    // range; classes outside 0..25.
    const SCase cases[] = {{14, true}, {11, true}, {0, false}, {21, false}, {-1, false}, {26, false}, {255, false}};
    for (const SCase& c : cases) {
        EXPECT_EQ(CBtlAlgoCommon::bAcceptExecuteTacticsClass(c.nClass, &unit, BTL_SIDE_ATTACK), c.bAccept) << c.nClass;
    }
    EXPECT_FALSE(CBtlAlgoCommon::bAcceptExecuteTacticsClass(14, nullptr, BTL_SIDE_ATTACK));
    EXPECT_FALSE(m_Frame.bAcceptExecuteTactics(nullptr, 1));
}

TEST_F(CAlgoRulesTest, MatchupSetsFollowTheTroopTypesAndAreEmptyAtGameLevelZeroForTheRules)
{
    MakeFrame();
    CUnitFormation& unit = Unit(0, 10, 10);
    struct SCase {
        int32_t nType;
        int32_t nLevel;
        int32_t nGameLevel;
        uint32_t uRules;  // the set the reflexes use
        uint32_t uAny;    // the set the tactic rules use, whatever the game level
    };
    // Spearmen fare well against cavalry, cavalry against archers and siege, archers against spearmen;
    // the unit's own matchup level 1 adds its own type, 2 every type, 3 none; at game level 0 the
    // reflexes' set is empty.
    const SCase cases[] = {
        {0, 0, 2, 0x2, 0x2}, {1, 0, 2, 0xC, 0xC}, {2, 0, 2, 0x1, 0x1}, {3, 0, 2, 0x0, 0x0},
        {0, 1, 2, 0x3, 0x3}, {2, 1, 2, 0x5, 0x5}, {3, 1, 2, 0x8, 0x8},
        {1, 2, 2, 0xF, 0xF}, {3, 2, 1, 0xF, 0xF},
        {0, 3, 2, 0x0, 0x0}, {1, 3, 2, 0x0, 0x0},
        {1, 0, 0, 0x0, 0xC}, {0, 2, 0, 0x0, 0xF},
    };
    for (const SCase& c : cases) {
        unit.SetHeikaCategory(c.nType);
        unit.SetSpecialScope(c.nLevel);
        m_Manager.SetGameLevel(0, c.nGameLevel);
        EXPECT_EQ(CBtlAlgoCommon::uiMatchupSet(unit, true), c.uRules) << c.nType << " " << c.nLevel << " " << c.nGameLevel;
        EXPECT_EQ(CBtlAlgoCommon::uiMatchupSet(unit, false), c.uAny) << c.nType << " " << c.nLevel << " " << c.nGameLevel;
    }
}

TEST_F(CAlgoRulesTest, TheClassRulesReadWhatTheUnitsInRangeAreDoing)
{
    MakeFrame();
    CBtlObjDoor& gate = m_pWorld->PutGate(0, CNPOINT(120, 100), 500);
    m_pWorld->PutHeadQuarters(1, CNPOINT(140, 100));
    IBtlFocusableObj* home = m_pWorld->Objects().pcGetHeadQuartersBySide(1);
    enum EDoing { FIGHTS_UNIT, BREAKS_GATE, BREAKS_HOME, SHOOTS, STRUCK, WOUNDED_WEAK, WOUNDED_STRONG };
    struct SCase {
        const char* pszName;
        int32_t nClass;
        EDoing eDoing;
        bool bAccept;
    };
    const SCase cases[] = {
        {"general buff, fighting a unit", 0, FIGHTS_UNIT, true},
        {"general buff, breaking a gate", 0, BREAKS_GATE, false},
        {"destructive buff, breaking a gate", 1, BREAKS_GATE, true},
        {"destructive buff, fighting a unit", 1, FIGHTS_UNIT, false},
        {"destructive debuff, breaking a headquarters", 6, BREAKS_HOME, true},
        {"double buff, breaking a gate", 4, BREAKS_GATE, true},
        {"double buff, shooting unengaged", 4, SHOOTS, false},
        {"range debuff, shooting", 16, SHOOTS, true},
        {"range debuff, fighting a unit", 16, FIGHTS_UNIT, false},
        {"protection buff, struck", 21, STRUCK, true},
        {"protection buff, fighting a unit", 21, FIGHTS_UNIT, false},
        {"troop recovery, wounded and below half", 12, WOUNDED_WEAK, true},
        {"troop recovery, wounded and above half", 12, WOUNDED_STRONG, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        CUnitFormation& caster = Unit(0, 10, 10);
        CUnitFormation& ally = Unit(1, 11, 10);
        CUnitFormation& enemy = Unit(16, 12, 10);
        caster.pcGetUnitList(CUnitFormation::UNIT_LIST_TACTIC_RANGE)->Add(&ally, -1, 0);
        IBtlFocusableObj* aim = c.eDoing == BREAKS_GATE ? static_cast<IBtlFocusableObj*>(&gate)
                                : c.eDoing == BREAKS_HOME ? home
                                : c.eDoing == SHOOTS || c.eDoing == STRUCK ? nullptr
                                                                            : &enemy;
        if (aim != nullptr) {
            ally.rGetStateStack().Push(UNIT_STATE_ATTACK, nullptr, nullptr, aim, 0);
        }
        if (c.eDoing == SHOOTS) {
            ally.SetState(ally.dwGetState() | CUnitFormation::kUnitRangedMode);
        }
        if (c.eDoing == STRUCK) {
            ally.pcGetUnitList(CUnitFormation::UNIT_LIST_THREAT)->Add(&enemy, 0, 0);
        }
        if (c.eDoing == WOUNDED_WEAK || c.eDoing == WOUNDED_STRONG) {
            ally.SetShouhei(100);
            ally.SetHeiryokuMax(1'000);
            ally.SetHeiryoku(c.eDoing == WOUNDED_WEAK ? 499 : 500);
        }
        EXPECT_EQ(CBtlAlgoCommon::bAcceptExecuteTacticsClass(c.nClass, &caster, BTL_SIDE_ATTACK), c.bAccept);
        for (int32_t slot : {0, 1, 16}) {
            Units().DestroyFormation(Units().pcGetUnit(slot));
        }
    }
}

TEST_F(CAlgoRulesTest, TheSealAndSpecialClassesReadTheMatchupLevelOfTheUnitInRange)
{
    MakeFrame();
    constexpr int32_t kSeal = 18;
    constexpr int32_t kSpecial = 23;
    struct SCase {
        int32_t nLevel;
        bool bSeal;     // the unit in range fights a unit at matchup level 2
        bool bSpecial;  // it fights a troop type outside its set, and its level is not 3
    };
    // Spearmen in range fighting archers: archers are outside the spearmen's set at levels 0 and 1, in
    // it at level 2; at level 3 the unit is passed over.
    const SCase cases[] = {{0, false, true}, {1, false, true}, {2, true, false}, {3, false, false}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.nLevel);
        CUnitFormation& caster = Unit(0, 10, 10);
        CUnitFormation& ally = Unit(1, 11, 10);
        ally.SetHeikaCategory(0);
        ally.SetSpecialScope(c.nLevel);
        CUnitFormation& enemy = Unit(16, 12, 10);
        enemy.SetHeikaCategory(2);
        caster.pcGetUnitList(CUnitFormation::UNIT_LIST_TACTIC_RANGE)->Add(&ally, -1, 0);
        ally.rGetStateStack().Push(UNIT_STATE_ATTACK, nullptr, nullptr, &enemy, 0);
        EXPECT_EQ(CBtlAlgoCommon::bAcceptExecuteTacticsClass(kSeal, &caster, BTL_SIDE_ATTACK), c.bSeal);
        EXPECT_EQ(CBtlAlgoCommon::bAcceptExecuteTacticsClass(kSpecial, &caster, BTL_SIDE_ATTACK), c.bSpecial);
        for (int32_t slot : {0, 1, 16}) {
            Units().DestroyFormation(Units().pcGetUnit(slot));
        }
    }
}

TEST_F(CAlgoRulesTest, AGiveDestinationLeavesARunningTimerAlone)
{
    MakeFrame();
    CUnitFormation& unit = Unit(0, 10, 10);
    CBtlObjPoint goal;
    CBtlAlgoCommon::GiveDestination(unit, &goal, 10'000);
    EXPECT_EQ(unit.rGetAlgo().pDestination, &goal);
    EXPECT_EQ(unit.rGetAlgo().nCancelTimer, 10'000);
    unit.rGetAlgo().dwFlags |= CUnitFormation::SAlgoBlock::kTimerRunning;
    unit.rGetAlgo().nCancelTimer = 3'000;
    CBtlAlgoCommon::GiveDestination(unit, &goal, 20'000);
    EXPECT_EQ(unit.rGetAlgo().nCancelTimer, 3'000);
}

TEST_F(CAlgoRulesTest, TheWaitingAttackStrikesASeenEnemyAndNothingWhenItSeesNone)
{
    ASSERT_TRUE(m_Manager.bCreate(0, &m_pWorld->Heap()));
    CBtlAlgoOffenceWait wait;
    ASSERT_TRUE(wait.bCreate(0, &m_pWorld->Heap()));
    CUnitFormation& unit = Unit(0, 10, 10);
    unit.SetViewRange(400);
    CUnitFormation& enemy = Unit(16, 12, 10);
    CFocusableObjList candidates;
    candidates.Add(&unit, -1, 0);
    wait.ReflexAttackNearEnemy(&candidates, nullptr, 0, 0, BTL_SIDE_ATTACK);
    EXPECT_EQ(unit.rGetAlgo().pDestination, nullptr);
    EXPECT_EQ(candidates.nGetCount(), 1);
    unit.pcGetUnitList(CUnitFormation::UNIT_LIST_SIGHT)->Add(&enemy, 0, 0);
    wait.ReflexAttackNearEnemy(&candidates, nullptr, 0, 0, BTL_SIDE_ATTACK);
    EXPECT_EQ(unit.rGetAlgo().pDestination, &enemy);
    EXPECT_EQ(unit.rGetAlgo().nCancelTimer, CBtlAlgoCommon::kReflexMs);
    EXPECT_EQ(candidates.nGetCount(), 0);
    wait.Destroy();
}


// Archers fall back when the enemies whose state is about them (attacking or coming at them) outweigh
// them, unless those enemies only shoot; an enemy busy with another unit is no threat.
TEST_F(CAlgoRulesTest, ArchersFallBackFromTheEnemiesThatComeAtThemUnlessThoseOnlyShoot)
{
    m_pWorld->PutHeadQuarters(0, CNPOINT(70, 100));
    MakeFrame();
    struct SCase {
        const char* pcName;
        EUnitState eState;
        bool bAtArcher;
        bool bShooting;
        bool bFallsBack;
    };
    const SCase cases[] = {
        {"striking it", UNIT_STATE_ATTACK, true, false, true},
        {"coming at it", UNIT_STATE_MOVE_ENEMY, true, false, true},
        {"shooting at it", UNIT_STATE_ATTACK, true, true, false},
        {"striking another unit", UNIT_STATE_ATTACK, false, false, false},
    };
    for (const SCase& c : cases) {
        CUnitFormation& archer = Unit(0, 20, 10);
        archer.SetHeikaCategory(2);
        CUnitFormation& other = Unit(1, 20, 20);
        // Two enemies, each as strong as the archers.
        CFocusableObjList enemies;
        IBtlFocusableObj* aimed = c.bAtArcher ? &archer : &other;
        const bool fighting = c.eState == UNIT_STATE_ATTACK;
        for (const int32_t slot : {16, 17}) {
            CUnitFormation& enemy = Unit(slot, 22, slot - 6);
            enemy.rGetStateStack().Push(c.eState, nullptr, fighting ? nullptr : aimed, fighting ? aimed : nullptr, 0);
            if (c.bShooting) {
                enemy.SetState(enemy.dwGetState() | CUnitFormation::kUnitRangedMode);
            }
            ASSERT_EQ(CBtlAlgoManager::nGetPowerRate(&archer), CBtlAlgoManager::nGetPowerRate(&enemy)) << c.pcName;
            enemies.Add(&enemy, -1, 0);
        }
        CFocusableObjList candidates;
        candidates.Add(&archer, -1, 0);
        m_Frame.ReflexGoBackwardYumi(&candidates, &enemies);
        EXPECT_EQ(archer.rGetAlgo().pDestination != nullptr, c.bFallsBack) << c.pcName;
        EXPECT_EQ(candidates.nGetCount(), c.bFallsBack ? 0 : 1) << c.pcName;
        for (int32_t slot : {0, 1, 16, 17}) {
            Units().DestroyFormation(Units().pcGetUnit(slot));
        }
    }
}

}  // namespace
}  // namespace algo_test
