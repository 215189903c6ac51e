// The unit reflexes on small constructed fields, each as a table of cases: who is taken, the
// destination and its cancel timer, a running timer left alone; the fort taking (nearest pair first,
// each fort and each unit once, equal distances to the lower slot, reach, the far and the broken-only
// forms, a unit seeing and struck kept out, nothing while the own headquarters is threatened), the
// lone attack on the enemy headquarters (a clear line near it, the far band, the side's tests), the
// rout of weakened units home with its command, and the tactic of a step; the strike at a near enemy
// by matchup level and by strategy, groups falling back and storming the enemy headquarters, the
// restart, the call back, the return home, the guard of an exposed headquarters and the defence of
// the special fort.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "battle/ai/algo_fixture.h"
#include "battle/ai/btl_algo_strategies.h"
#include "battle/field/btl_obj_fort.h"
#include "battle/field/btl_obj_head_quarters.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/scene/btl_command.h"
#include "battle/scene/btl_scene_manager.h"
#include "content_builder/btl_stage_content.h"
#include "gamedata/tactics.h"

namespace algo_test {
namespace {

using Algo = CUnitFormation::SAlgoBlock;

class CAlgoReflexTest : public CAlgoTest {
protected:
    // Open ground whose path distances go by bands of four nodes each way: three steps of 61,440 per
    // band apart (the larger of the two axes).
    void SetUp() override
    {
        CAlgoTest::SetUp();
        content_builder::SMapInfo info;
        constexpr int32_t kSide = CBtlPathFinder::kNodeSide;
        constexpr int32_t kAreas = CBtlPathFinder::kAreaNum;
        constexpr int32_t kAreaSide = CBtlPathFinder::kAreaSide;
        info.nodeToArea.resize(static_cast<size_t>(kSide * kSide * 2));
        for (int32_t nx = 0; nx < kSide; ++nx) {
            for (int32_t ny = 0; ny < kSide; ++ny) {
                info.nodeToArea[static_cast<size_t>((nx * kSide + ny) * 2)] = static_cast<uint8_t>(nx / 4);
                info.nodeToArea[static_cast<size_t>((nx * kSide + ny) * 2 + 1)] = static_cast<uint8_t>(ny / 4);
            }
        }
        info.areaDistance.resize(static_cast<size_t>(kAreas) * kAreas);
        for (int32_t a = 0; a < kAreas; ++a) {
            for (int32_t b = 0; b < kAreas; ++b) {
                const int32_t bands = std::max(std::abs(a / kAreaSide - b / kAreaSide), std::abs(a % kAreaSide - b % kAreaSide));
                info.areaDistance[static_cast<size_t>(a) * kAreas + static_cast<size_t>(b)] = static_cast<uint8_t>(std::min(bands * 3, 255));
            }
        }
        ASSERT_TRUE(m_pWorld->bBuild(content_builder::BuildMapInfoFile(info)));
    }
    // A unit of side 0 at node (nx, 10) seeing 400 mm (a fort reach of 600 mm, twelve squares).
    CUnitFormation& Attacker(int32_t slot, int32_t nx)
    {
        CUnitFormation& unit = Unit(slot, nx, 10);
        unit.SetViewRange(400);
        return unit;
    }
    // Two forts of side 1 whose centres lie level with the units at squares 79 and 94 (nodes 15 and 30).
    void TwoForts(int32_t endurance0, int32_t endurance1)
    {
        m_apFort[0] = &m_pWorld->PutFort(0, CNPOINT(76, 72), 1, endurance0);
        m_apFort[1] = &m_pWorld->PutFort(1, CNPOINT(91, 72), 1, endurance1);
        m_apFort[0]->SetIndex(0);
        m_apFort[1]->SetIndex(1);
    }
    static std::vector<IBtlFocusableObj*> Destinations(const std::vector<CUnitFormation*>& units)
    {
        std::vector<IBtlFocusableObj*> out;
        for (const CUnitFormation* unit : units) {
            out.push_back(unit->rGetAlgo().pDestination);
        }
        return out;
    }

    CBtlObjFort* m_apFort[2] = {};
};

// Each fort takes the nearest free unit and each unit at most one fort; nearer pairs first, equal
// distances to the lower slot; reach is the view distance x 1.5 on a clear line unless far, which also
// gives the long timer; a unit both seeing enemies and attacked keeps out, as every unit does while
// enemies stand within the own headquarters' watch.
TEST_F(CAlgoReflexTest, FortsGoToTheNearestFreeUnitEachOnce)
{
    m_pWorld->PutHeadQuarters(0, CNPOINT(70, 100));
    MakeFrame();
    struct SCase {
        const char* pszName;
        std::vector<int32_t> anNodes;  // the candidates' nodes (slots 0, 1, ...)
        int32_t nEndurance1;
        int32_t nFar;
        int32_t nBrokenOnly;
        bool bSeenAndStruck;  // the first candidate sees an enemy and is attacked
        bool bTimerRunning;   // the first candidate's timer runs (3,000 ms left)
        bool bHomeThreatened;
        bool bSecondOnly;             // only fort 1 is offered
        std::vector<int32_t> anFort;  // per candidate: fort slot taken, -1 none
        int32_t nTimer;               // the first candidate's timer afterwards
    };
    // Units at nodes 10 (band 2) and 22 (band 5), forts at bands 3 and 7: 3 and 6 steps from the first
    // and the second (reach 10 steps); node 0 lies 21 steps from fort 1.
    const SCase cases[] = {
        {"nearest pair first, each fort once", {10, 22}, 500, 0, 0, false, false, false, false, {0, 1}, 10'000},
        {"equal distances: the lower slot", {22}, 500, 0, 0, false, false, false, false, {0}, 10'000},
        {"out of reach", {0}, 500, 0, 0, false, false, false, true, {-1}, 0},
        {"far: out of reach taken, the long timer", {0}, 500, 1, 0, false, false, false, true, {1}, 30'000},
        {"broken forts only", {22}, 0, 0, 1, false, false, false, false, {1}, 10'000},
        {"seeing and struck: kept out", {10, 22}, 500, 0, 0, true, false, false, false, {-1, 0}, 0},
        {"a running timer is left alone", {10}, 500, 0, 0, false, true, false, false, {0}, 3'000},
        {"the own headquarters threatened", {10, 22}, 500, 0, 0, false, false, true, false, {-1, -1}, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TwoForts(500, c.nEndurance1);
        std::vector<CUnitFormation*> units;
        CFocusableObjList candidates;
        for (size_t k = 0; k < c.anNodes.size(); ++k) {
            units.push_back(&Attacker(static_cast<int32_t>(k), c.anNodes[k]));
        }
        for (size_t k = units.size(); k-- > 0;) {
            candidates.Add(units[k], -1, 0);
        }
        CUnitFormation& first = *units[0];
        CUnitFormation& enemy = Unit(16, 40, 40);
        if (c.bSeenAndStruck) {
            first.pcGetUnitList(CUnitFormation::UNIT_LIST_SIGHT)->Add(&enemy, 0, 0);
            first.pcGetUnitList(CUnitFormation::UNIT_LIST_THREAT)->Add(&enemy, 0, 0);
        }
        if (c.bTimerRunning) {
            first.rGetAlgo().dwFlags |= Algo::kTimerRunning;
            first.rGetAlgo().nCancelTimer = 3'000;
        }
        if (c.bHomeThreatened) {
            Units().pcGetHeadQuartersThreat(0)->Add(&enemy, 0, 0);
        }
        CFocusableObjList forts;
        forts.Add(m_apFort[1], 1, 0);
        if (!c.bSecondOnly) {
            forts.Add(m_apFort[0], 0, 0);
        }
        m_Frame.ReflexGetFort(BTL_SIDE_ATTACK, &candidates, &forts, c.nFar, c.nBrokenOnly);
        std::vector<IBtlFocusableObj*> expected;
        int32_t left = 0;
        for (const int32_t slot : c.anFort) {
            expected.push_back(slot < 0 ? nullptr : m_apFort[slot]);
            left += slot < 0 ? 1 : 0;
        }
        EXPECT_EQ(Destinations(units), expected);
        EXPECT_EQ(first.rGetAlgo().nCancelTimer, c.nTimer);
        EXPECT_EQ(candidates.nGetCount(), left) << "the served units leave the candidates";
        Units().pcGetHeadQuartersThreat(0)->ClearAll();
        for (CUnitFormation* unit : units) {
            Units().DestroyFormation(unit);
        }
        Units().DestroyFormation(&enemy);
    }
}

// The lone attack on the enemy headquarters: within view only across an unenterable line (here open
// ground: never), beyond it inside four times the view when the headquarters is weaker than the unit
// and fewer than two enemies attack it; side 0 not from point 9 and only while the defender's
// headquarters is unarmed (always on a map without gates).
TEST_F(CAlgoReflexTest, TheLoneAttackOnTheHeadquartersWantsTheFarBandAWeakerTargetAndFewAttackers)
{
    m_pWorld->PutHeadQuarters(1, CNPOINT(108, 72));
    MakeFrame();
    struct SCase {
        const char* pszName;
        int32_t nNode;
        int32_t nPower;  // the headquarters' power
        int32_t nAttackers;
        bool bTaken;
    };
    // The headquarters' centre lies at node 48 (band 12): node 40 is 6 steps off (within a view of
    // 400 mm, 6.7 steps), node 20 21 (within the far band of 26.7), node 10 30 (beyond it).
    const SCase cases[] = {
        {"within view on open ground", 40, 0, 0, false},
        {"in the far band, weaker headquarters", 20, 0, 0, true},
        {"in the far band, headquarters as strong", 20, 255, 0, false},
        {"in the far band, attacked by two", 20, 0, 2, false},
        {"in the far band, attacked by one", 20, 0, 1, true},
        {"beyond the far band", 10, 0, 0, false},
    };
    CBtlObjHeadQuarters* home = g_pBtlObjManager->pcGetHeadQuartersBySide(1);
    ASSERT_NE(home, nullptr);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        CUnitFormation& unit = Attacker(0, c.nNode);
        unit.SetViewRange(400);
        for (int32_t a = 0; a < c.nAttackers; ++a) {
            unit.pcGetUnitList(CUnitFormation::UNIT_LIST_THREAT)->Add(&Unit(16 + a, 60, 60 + a), 0, 0);
        }
        CFocusableObjList candidates;
        candidates.Add(&unit, -1, 0);
        m_Frame.ReflexAttackNearHeadQuarters(&candidates, home, c.nPower);
        EXPECT_EQ(unit.rGetAlgo().pDestination, c.bTaken ? home : nullptr);
        EXPECT_EQ(unit.rGetAlgo().nCancelTimer, c.bTaken ? CBtlAlgoCommon::kReflexMs : 0);
        EXPECT_EQ(candidates.nGetCount(), c.bTaken ? 0 : 1);
        for (int32_t slot : {0, 16, 17}) {
            if (Units().pcGetUnit(slot) != nullptr) {
                Units().DestroyFormation(Units().pcGetUnit(slot));
            }
        }
    }
}

// The strike at a near enemy weighs the troop types by the unit's own matchup level: two enemies at
// the same distance, spearmen met first in the scan and cavalry last; a spearman unit at level 0 has
// cavalry in its set, which ranks it below the spearmen; at levels 1 and 2 both are in the set, at
// level 3 (and at game level 0) neither, and the tie goes to the one met last.
TEST_F(CAlgoReflexTest, TheStrikeAtANearEnemyWeighsTroopTypesByTheUnitsMatchupLevel)
{
    MakeFrame();
    struct SCase {
        int32_t nLevel;
        int32_t nGameLevel;
        int32_t nChosen;  // slot
    };
    const SCase cases[] = {{0, 2, 17}, {1, 2, 16}, {2, 2, 16}, {3, 2, 16}, {0, 0, 16}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.nLevel << ", game level " << c.nGameLevel);
        m_Manager.SetGameLevel(0, c.nGameLevel);
        CUnitFormation& unit = Attacker(0, 10);
        unit.SetHeikaCategory(0);
        unit.SetSpecialScope(c.nLevel);
        CUnitFormation& spearmen = Unit(17, 10, 11);
        spearmen.SetHeikaCategory(0);
        CUnitFormation& cavalry = Unit(16, 11, 10);
        cavalry.SetHeikaCategory(1);
        CFocusableObjList candidates;
        candidates.Add(&unit, -1, 0);
        CFocusableObjList targets;
        targets.Add(&cavalry, -1, 0);
        targets.Add(&spearmen, -1, 0);
        m_Frame.ReflexAttackNearEnemy(&candidates, &targets, 0, 0, BTL_SIDE_ATTACK);
        EXPECT_EQ(unit.rGetAlgo().pDestination, Units().pcGetUnit(c.nChosen));
        EXPECT_EQ(unit.rGetAlgo().nCancelTimer, CBtlAlgoCommon::kReflexMs);
        for (int32_t slot : {0, 16, 17}) {
            Units().DestroyFormation(Units().pcGetUnit(slot));
        }
    }
}

// The rout of weakened units, with the headquarters threatened and the unit within its watch (rout
// factor 8): a unit below an eighth of its full troops is marked, sent home for 8,000 ms by a move to
// the headquarters and leaves the active units; never while the reserve is smaller than its troops nor
// while the headquarters is under attack; with a running timer it takes the headquarters as its
// target but no command.
TEST_F(CAlgoReflexTest, WeakenedUnitsRoutHomeUnlessTheReserveIsShortOrTheHeadquartersIsAttacked)
{
    m_pWorld->PutHeadQuarters(0, CNPOINT(70, 100));
    SetParam(213, 100'000);
    MakeFrame();
    CBtlObjHeadQuarters* home = g_pBtlObjManager->pcGetHeadQuartersBySide(0);
    ASSERT_NE(home, nullptr);
    struct SCase {
        const char* pszName;
        int32_t nTroops;  // of 1,000
        int32_t nReserve;
        bool bUnderAttack;
        bool bTimerRunning;
        bool bRouted;
        bool bCommand;
    };
    const SCase cases[] = {
        {"below an eighth", 124, 2'000, false, false, true, true},
        {"at an eighth", 125, 2'000, false, false, false, false},
        {"the reserve smaller than its troops", 124, 100, false, false, false, false},
        {"the headquarters under attack", 124, 2'000, true, false, false, false},
        {"a running timer", 124, 2'000, false, true, true, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        m_Sent.clear();
        CUnitFormation& unit = Attacker(0, 10);
        unit.SetHeiryokuMax(1'000);
        unit.SetHeiryoku(c.nTroops);
        if (c.bTimerRunning) {
            unit.rGetAlgo().dwFlags |= Algo::kTimerRunning;
            unit.rGetAlgo().nCancelTimer = 3'000;
        }
        CUnitFormation& enemy = Unit(16, 40, 40);
        Units().pcGetHeadQuartersThreat(0)->Add(&enemy, 0, 0);
        home->SetUnderAttack(c.bUnderAttack);
        Scene().SetYobihei(c.nReserve, 0);
        m_Frame.pcGetActiveList()->ClearAll();
        m_Frame.pcGetActiveList()->Add(&unit, 0, 0);
        m_Frame.ExecRout(BTL_SIDE_ATTACK);
        EXPECT_EQ((unit.rGetAlgo().dwFlags & Algo::kRout) != 0, c.bRouted);
        EXPECT_EQ(unit.rGetAlgo().pTarget, c.bRouted ? home : nullptr);
        EXPECT_EQ(m_Frame.pcGetActiveList()->nGetCount(), c.bRouted ? 0 : 1);
        EXPECT_EQ(unit.rGetAlgo().nCancelTimer, c.bTimerRunning ? 3'000 : c.bCommand ? 8'000 : 0);
        ASSERT_EQ(m_Sent.size(), c.bCommand ? 1u : 0u);
        if (c.bCommand) {
            CNPOINT at;
            home->ptGetTargetMilliMeterPos(at);
            EXPECT_EQ(m_Sent[0].nType, BTL_COMMAND_MOVE_NPC);
            EXPECT_EQ(m_Sent[0].anParam[0], 1);
            EXPECT_EQ(m_Sent[0].anParam[1], at.x);
            EXPECT_EQ(m_Sent[0].anParam[2], at.y);
        }
        Units().pcGetHeadQuartersThreat(0)->ClearAll();
        Units().DestroyFormation(&unit);
        Units().DestroyFormation(&enemy);
    }
    home->SetUnderAttack(false);
}

// The restart of units waiting at their headquarters: each sent out gets the restart wait and a move
// of its own to wait point 0, and no waiting unit stays in the active units; when every unit on the
// field waits there, the one of greatest leadership stays as the guard; the enemy's plan 16 keeps
// them all home; the attacker goes only with more waiting than its field strength wants and no unit
// routing home, or while enemies stand within its headquarters' watch.
TEST_F(CAlgoReflexTest, WaitingUnitsRestartKeepingAGuardUnlessThePlanOrTheAttackersCountsHoldThemBack)
{
    struct SCase {
        const char* pszName;
        int32_t nSide;
        int32_t nWaiting;   // units 0.. waiting at the headquarters (leadership 60, 70, ...)
        int32_t nOutside;   // more units of the side in the field, not waiting
        bool bPlan16;       // the enemy's plan 16 in effect
        bool bRouting;      // one of the units outside is ordered to rout
        bool bWatched;      // an enemy stands within the headquarters' watch
        uint32_t uSent;     // the units sent out
    };
    const SCase cases[] = {
        {"all waiting: the greatest leadership stays", 1, 2, 0, false, false, false, 0x1},
        {"one waiting, one outside", 1, 1, 1, false, false, false, 0x1},
        {"the enemy's plan 16", 1, 2, 1, true, false, false, 0x0},
        {"the attacker with one waiting", 0, 1, 1, false, false, false, 0x1},
        {"the attacker while a unit routs", 0, 1, 1, false, true, false, 0x0},
        {"the attacker while a unit routs, enemies near home", 0, 1, 1, false, true, true, 0x1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        MakeFrame();
        const int32_t base = c.nSide * 16;
        m_pWorld->PutHeadQuarters(c.nSide, CNPOINT(100, 100));
        CBtlObjHeadQuarters* home = g_pBtlObjManager->pcGetHeadQuartersBySide(c.nSide);
        home->CreateWaitPoint(CNPOINT(32'768, 0));
        const CNPOINT wait = home->ptGetWaitPoint(0);
        Scene().SetHisakuEffected(1 - c.nSide, static_cast<EHisaku>(c.bPlan16 ? 16 : 0));
        m_Frame.pcGetActiveList()->ClearAll();
        std::vector<CUnitFormation*> units;
        for (int32_t k = 0; k < c.nWaiting + c.nOutside; ++k) {
            CUnitFormation& unit = Unit(base + k, 10 + 2 * k, 10, 60 + 10 * k);
            if (k < c.nWaiting) {
                unit.rGetStateStack().Push(UNIT_STATE_AT_HEADQUARTERS, nullptr, nullptr, nullptr, 0);
            } else if (c.bRouting) {
                unit.rGetAlgo().dwFlags |= Algo::kRout;
            }
            m_Frame.pcGetActiveList()->Add(&unit, unit.nGetTousotsu(), 0);
            units.push_back(&unit);
        }
        CUnitFormation& enemy = Unit(16 - base + 8, 40, 40);
        if (c.bWatched) {
            Units().pcGetHeadQuartersThreat(c.nSide)->Add(&enemy, 0, 0);
        }
        m_Sent.clear();
        m_Frame.ExecRestart(static_cast<EBTL_SIDE>(c.nSide));
        std::vector<SSent> expected;
        for (int32_t k = 0; k < c.nWaiting + c.nOutside; ++k) {
            const bool sent = (c.uSent >> k & 1u) != 0;
            EXPECT_EQ(units[k]->nGetAiRestartTimer(), sent ? 30'000 : 0) << k;
            // The waiting units leave the active units whether sent or kept; the others stay.
            EXPECT_EQ(m_Frame.pcGetActiveList()->psSearchObj(units[k]) != nullptr, k >= c.nWaiting) << k;
            if (sent) {
                expected.push_back({BTL_COMMAND_MOVE_NPC, {1 << (base + k), wait.x, wait.y}, c.nSide, 1});
            }
        }
        EXPECT_EQ(m_Sent, expected);
        Units().pcGetHeadQuartersThreat(c.nSide)->ClearAll();
        units.push_back(&enemy);
        EndCase(units);
    }
}

// The call back when enemies stand near the own headquarters: units come home nearest first until the
// side's power there is at least twice the threat's; a unit already near home (a defender, counted in
// that power) is marked and aimed at home but given no destination; without a threat the call-back
// marks are cleared and nobody is called.
TEST_F(CAlgoReflexTest, UnitsAreCalledBackNearestFirstUntilTheHomePowerDoublesTheThreat)
{
    m_pWorld->PutHeadQuarters(0, CNPOINT(64, 70));
    SetParam(213, 100'000);
    struct SCase {
        const char* pszName;
        bool bThreat;
        int32_t anNode[3];  // the units' nodes along the row, in slot order
        uint32_t uCalled;   // the units given home as their destination
        uint32_t uMarked;   // the units marked as called back
    };
    const SCase cases[] = {
        {"two of three far units, nearest first", true, {80, 40, 60}, 0x6, 0x6},
        {"a defender near home and the next nearest", true, {80, 8, 60}, 0x4, 0x6},
        {"no threat", false, {80, 40, 60}, 0x0, 0x0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        MakeFrame();
        CBtlObjHeadQuarters* home = g_pBtlObjManager->pcGetHeadQuartersBySide(0);
        Scene().SetYobihei(0, 0);
        m_Frame.pcGetActiveList()->ClearAll();
        std::vector<CUnitFormation*> units;
        for (int32_t k = 0; k < 3; ++k) {
            CUnitFormation& unit = Unit(k, c.anNode[k], 10);
            unit.SetHeiryoku(20'000);
            unit.SetState(unit.dwGetState() | CUnitFormation::kUnitSpotted);
            unit.rGetAlgo().dwFlags |= c.bThreat ? 0u : Algo::kCalledBack;
            m_Frame.pcGetActiveList()->Add(&unit, 0, 0);
            units.push_back(&unit);
        }
        CUnitFormation& enemy = Unit(16, 6, 10);
        enemy.SetHeiryoku(20'000);
        // Each unit as strong as the enemy, the empty reserve adding a power of 1.
        ASSERT_EQ(CBtlAlgoManager::nGetPowerRate(&enemy), CBtlAlgoManager::nGetPowerRate(units[0]));
        ASSERT_GT(CBtlAlgoManager::nGetPowerRate(&enemy), 1);
        if (c.bThreat) {
            Units().pcGetHeadQuartersThreat(0)->Add(&enemy, 0, 0);
        }
        m_Frame.ExecReturnToHeadQuarters(BTL_SIDE_ATTACK);
        for (int32_t k = 0; k < 3; ++k) {
            const Algo& ai = units[k]->rGetAlgo();
            const bool called = (c.uCalled >> k & 1u) != 0;
            const bool marked = (c.uMarked >> k & 1u) != 0;
            EXPECT_EQ(ai.pDestination, called ? home : nullptr) << k;
            EXPECT_EQ(ai.nCancelTimer, called ? 20'000 : 0) << k;
            EXPECT_EQ(ai.pTarget, marked ? home : nullptr) << k;
            EXPECT_EQ((ai.dwFlags & (Algo::kCalledBack | Algo::kAlone)) != 0, marked) << k;
        }
        Units().pcGetHeadQuartersThreat(0)->ClearAll();
        units.push_back(&enemy);
        EndCase(units);
    }
}

// The guard of an exposed headquarters while an enemy is hidden: candidates in order of their
// officers' leadership (lowest first), passing over one that sees enemies; one unit sent for every
// three candidates, none with a single candidate; the one sent is marked for guard and headquarters
// duty and sent home.
TEST_F(CAlgoReflexTest, AnExposedHeadquartersGetsOneGuardForEveryThreeCandidates)
{
    m_pWorld->PutHeadQuarters(0, CNPOINT(64, 70));
    struct SCase {
        const char* pszName;
        int32_t nUnits;  // slots 0.. with leadership 90, 40, 60, 80
        bool bSeeing;    // slot 1 sees an enemy
        uint32_t uSent;
    };
    const SCase cases[] = {
        {"one candidate", 1, false, 0x0},
        {"three candidates: the lowest leadership", 3, false, 0x2},
        {"three candidates, the lowest seeing an enemy", 3, true, 0x4},
        {"four candidates", 4, false, 0x6},
    };
    constexpr int32_t kLeadership[4] = {90, 40, 60, 80};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        MakeFrame();
        CBtlObjHeadQuarters* home = g_pBtlObjManager->pcGetHeadQuartersBySide(0);
        Scene().SetYobihei(0, 0);
        m_Frame.pcGetActiveList()->ClearAll();
        // A strong enemy the side has not detected.
        CUnitFormation& enemy = Unit(16, 40, 40);
        enemy.SetHeiryoku(60'000);
        std::vector<CUnitFormation*> units;
        for (int32_t k = 0; k < c.nUnits; ++k) {
            CUnitFormation& unit = Unit(k, 10, 8 + k);
            m_aSource[k].nTousotsu = kLeadership[k];
            m_Frame.pcGetActiveList()->Add(&unit, 0, 0);
            units.push_back(&unit);
        }
        if (c.bSeeing) {
            units[1]->pcGetUnitList(CUnitFormation::UNIT_LIST_SIGHT)->Add(&enemy, 0, 0);
        }
        m_Frame.ExecDefenceHeadQuarters(BTL_SIDE_ATTACK);
        for (int32_t k = 0; k < c.nUnits; ++k) {
            const Algo& ai = units[k]->rGetAlgo();
            const bool sent = (c.uSent >> k & 1u) != 0;
            EXPECT_EQ(ai.pDestination, sent ? home : nullptr) << k;
            EXPECT_EQ(ai.pTarget, sent ? home : nullptr) << k;
            constexpr uint32_t kDuty = Algo::kGuard | Algo::kHeadQuartersDuty;
            EXPECT_EQ(ai.dwFlags & kDuty, sent ? kDuty : 0u) << k;
            EXPECT_EQ(ai.nCancelTimer, 0) << k;
        }
        units.push_back(&enemy);
        EndCase(units);
    }
}

// The return to a headquarters under attack: candidates nearest first are added to the reserve until
// it covers the need the attackers' damage sets (here 1,500): those taken while it is short go home on
// headquarters duty, the rest strike the strongest attacker; a second-force unit is never taken, and
// without attackers (no need, no floor) nobody is.
TEST_F(CAlgoReflexTest, UnitsReturnHomeUntilTheReserveCoversTheNeedAndTheRestStrikeTheAttacker)
{
    m_pWorld->PutHeadQuarters(0, CNPOINT(64, 70));
    struct SCase {
        const char* pszName;
        bool bThreat;
        int32_t nReserve;
        uint32_t uHome;
        uint32_t uStrike;
    };
    const SCase cases[] = {
        {"an empty reserve", true, 0, 0x2, 0xC},
        {"a reserve of 1,000", true, 1'000, 0x0, 0xE},
        {"no attacker", false, 0, 0x0, 0x0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        MakeFrame();
        CBtlObjHeadQuarters* home = g_pBtlObjManager->pcGetHeadQuartersBySide(0);
        Scene().SetYobihei(c.nReserve, 0);
        // Slot 8 (second force) nearest, then slots 1, 2 and 3 of 1,000 troops each.
        std::vector<CUnitFormation*> units = {&Unit(8, 8, 10), &Unit(1, 10, 10), &Unit(2, 20, 10), &Unit(3, 30, 10)};
        CFocusableObjList candidates;
        for (CUnitFormation* unit : units) {
            candidates.Add(unit, -1, 0);
        }
        CUnitFormation& enemy = Unit(16, 6, 10);
        enemy.SetState(enemy.dwGetState() | CUnitFormation::kUnitSpotted);
        enemy.SetHeiryokuAtTick(20'000);
        enemy.SetBattleValue(CUnitFormation::BATTLE_VALUE_POWER, 100);
        enemy.SetBattleValue(CUnitFormation::BATTLE_VALUE_DESTRUCTION, 100);
        const int32_t damage = enemy.nGetDamageForHeadQuarters();
        ASSERT_GT(damage, 0);
        SetParam(174, damage * 10);
        if (c.bThreat) {
            enemy.pcGetUnitList(CUnitFormation::UNIT_LIST_ATTACK_RANGE)->Add(home, 0, 0);
        }
        m_Frame.ReflexReturnToHeadQuarters(BTL_SIDE_ATTACK, &candidates);
        for (CUnitFormation* unit : units) {
            const int32_t slot = static_cast<int32_t>(unit->unGetUnitID());
            const Algo& ai = unit->rGetAlgo();
            const bool back = (c.uHome >> slot & 1u) != 0;
            const bool strike = (c.uStrike >> slot & 1u) != 0;
            EXPECT_EQ(ai.pDestination, back ? static_cast<IBtlFocusableObj*>(home) : strike ? &enemy : nullptr) << slot;
            EXPECT_EQ(ai.pTarget, back ? home : nullptr) << slot;
            EXPECT_EQ(ai.dwFlags & (Algo::kHeadQuartersDuty | Algo::kAlone),
                      back ? Algo::kHeadQuartersDuty | Algo::kAlone : strike ? Algo::kAlone : 0u) << slot;
            EXPECT_EQ(ai.nCancelTimer, back || strike ? 20'000 : 0) << slot;
            EXPECT_EQ(candidates.psSearchObj(unit) == nullptr, back || strike) << slot;
        }
        units.push_back(&enemy);
        EndCase(units);
    }
}

// The defence of the special fort: the strong special fort of the highest slot draws every free unit
// not already in a fort nor routing once a detected, unrouted attacker comes within its reach; not
// for an attacker unseen or out of reach, nor once the defender's last line has fallen; a fort worn
// below the strength the tuning asks is passed over.
TEST_F(CAlgoReflexTest, AnAttackerNearTheStrongSpecialFortDrawsTheFreeUnitsToIt)
{
    SetParam(523, 100);
    struct SCase {
        const char* pszName;
        int32_t nEndurance;  // of the fort in slot 1 (slot 0 always strong)
        bool bDetected;
        int32_t nNode;       // the attacker's node along row 10
        int32_t nLine;       // the defender's current line
        int32_t nFort;       // the fort drawing the units, -1 none
    };
    // Forts at squares (76, 72) and (91, 72) reach 300 mm (six squares) from their centres.
    const SCase cases[] = {
        {"an attacker by the fort of the highest slot", 500, true, 30, 1, 1},
        {"an attacker by a worn fort of the highest slot", 99, true, 15, 1, 0},
        {"an attacker unseen", 500, false, 30, 1, -1},
        {"an attacker out of reach", 500, true, 50, 1, -1},
        {"the defender's last line fallen", 500, true, 30, 0, -1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TwoForts(500, c.nEndurance);
        for (CBtlObjFort* fort : m_apFort) {
            fort->SetEffectKind(1);
            fort->SetEffectRange(300);
        }
        MakeFrame();
        m_Manager.pcGetMapInfo()->SetSpecialFort(0);
        m_Manager.pcGetMapInfo()->SetCurrentLine(1, c.nLine);
        CUnitFormation& enemy = Unit(0, c.nNode, 10);
        enemy.SetState(enemy.dwGetState() | (c.bDetected ? CUnitFormation::kUnitSpotted : 0u));
        CUnitFormation& free = Unit(16, 40, 40);
        CUnitFormation& inFort = Unit(17, 42, 40);
        inFort.rGetStateStack().Push(UNIT_STATE_AT_FORT, nullptr, nullptr, nullptr, 0);
        CUnitFormation& routing = Unit(18, 44, 40);
        routing.rGetAlgo().dwFlags |= Algo::kRout;
        CFocusableObjList candidates;
        for (CUnitFormation* unit : {&free, &inFort, &routing}) {
            candidates.Add(unit, -1, 0);
        }
        m_Frame.ReflexDefenceSPFort(&candidates);
        IBtlFocusableObj* fort = c.nFort >= 0 ? m_apFort[c.nFort] : nullptr;
        EXPECT_EQ(free.rGetAlgo().pDestination, fort);
        EXPECT_EQ(free.rGetAlgo().nCancelTimer, fort != nullptr ? CBtlAlgoCommon::kReflexMs : 0);
        EXPECT_EQ(inFort.rGetAlgo().pDestination, nullptr);
        EXPECT_EQ(routing.rGetAlgo().pDestination, nullptr);
        EXPECT_EQ(candidates.nGetCount(), fort != nullptr ? 2 : 3);
        EndCase({&enemy, &free, &inFort, &routing});
    }
}

// The shared defence reflexes by strategy: a free defender beside a seen enemy strikes it under the
// all-round defence and the counter-attack, never under the converged defence, whose reflex step runs
// neither the fort taking nor the strike at near enemies.
TEST_F(CAlgoReflexTest, TheConvergedDefenceNeverStrikesANearEnemyInItsReflexStep)
{
    struct SCase {
        uint32_t uIndex;
        bool bStrikes;
    };
    const SCase cases[] = {{3, true}, {1, true}, {2, false}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "strategy " << c.uIndex);
        MakeFrame();
        m_Manager.SetAlgoIndex(1, c.uIndex);
        CBtlAlgoDefenceAllRound algo;
        ASSERT_TRUE(algo.bCreate(0, &m_pWorld->Heap()));
        CUnitFormation& defender = Unit(16, 20, 10);
        defender.SetViewRange(400);
        CUnitFormation& enemy = Unit(0, 22, 10);
        enemy.SetState(enemy.dwGetState() | CUnitFormation::kUnitSpotted);
        algo.pcGetActiveList()->Add(&defender, 0, 0);
        algo.ExecUnitReflex(BTL_SIDE_DEFENCE);
        EXPECT_EQ(defender.rGetAlgo().pDestination, c.bStrikes ? &enemy : nullptr);
        algo.Destroy();
        EndCase({&defender, &enemy});
    }
}

// Groups fall back home together when the enemies attacking their members outweigh three times the
// group's power: a lone unit struck by four units as strong falls back, by three it holds; a group of
// two holds against four; a member engaged with a headquarters stays.
TEST_F(CAlgoReflexTest, GroupsFallBackWhenTheirAttackersOutweighThreeTimesTheirPower)
{
    m_pWorld->PutHeadQuarters(0, CNPOINT(64, 70));
    struct SCase {
        const char* pszName;
        int32_t nAttackers;  // on unit 0
        bool bPaired;        // units 0 and 1 one group
        bool bEngagedHome;   // unit 0 engaged with a headquarters
        uint32_t uBack;
    };
    const SCase cases[] = {
        {"alone against four", 4, false, false, 0x1},
        {"alone against three", 3, false, false, 0x0},
        {"paired against four", 4, true, false, 0x0},
        {"paired against seven", 7, true, false, 0x3},
        {"engaged with a headquarters", 4, false, true, 0x0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        MakeFrame();
        CBtlObjHeadQuarters* home = g_pBtlObjManager->pcGetHeadQuartersBySide(0);
        std::vector<CUnitFormation*> units = {&Unit(0, 30, 10), &Unit(1, 30, 30)};
        CFocusableObjList candidates;
        for (CUnitFormation* unit : units) {
            unit->rGetAlgo().dwGroupMask = c.bPaired ? 0x3u : 0u;
            candidates.Add(unit, -1, 0);
        }
        units[0]->rGetAlgo().dwFlags |= c.bEngagedHome ? Algo::kAtHeadQuarters : 0u;
        std::vector<CUnitFormation*> enemies;
        for (int32_t e = 0; e < c.nAttackers; ++e) {
            CUnitFormation& enemy = Unit(16 + e, 60, 10 + 2 * e);
            ASSERT_EQ(CBtlAlgoManager::nGetPowerRate(&enemy), CBtlAlgoManager::nGetPowerRate(units[0]));
            units[0]->pcGetUnitList(CUnitFormation::UNIT_LIST_THREAT)->Add(&enemy, 0, 0);
            enemies.push_back(&enemy);
        }
        CFocusableObjList seen;
        m_Frame.ReflexGoBackward(&candidates, &seen);
        for (int32_t k = 0; k < 2; ++k) {
            const bool back = (c.uBack >> k & 1u) != 0;
            EXPECT_EQ(units[k]->rGetAlgo().pDestination, back ? home : nullptr) << k;
            EXPECT_EQ(units[k]->rGetAlgo().nCancelTimer, back ? CBtlAlgoCommon::kReflexMs : 0) << k;
            EXPECT_EQ(candidates.psSearchObj(units[k]) == nullptr, back) << k;
        }
        units.insert(units.end(), enemies.begin(), enemies.end());
        EndCase(units);
    }
}

// The group assault on the enemy headquarters: a group storms it together when the headquarters'
// power is below three times the group's, each member for 20,000 ms (a running timer left alone), not
// when one of the attackers stands on the headquarters' own point, nor for the defender in a tutorial.
TEST_F(CAlgoReflexTest, GroupsStormTheEnemyHeadquartersWhenItIsWeakerThanThreeTimesTheGroup)
{
    struct SCase {
        const char* pszName;
        int32_t nSide;
        int32_t nPower;  // the headquarters' power; the pair's is 2
        bool bOnHomePoint;
        int32_t nTutorial;
        bool bStorms;
    };
    const SCase cases[] = {
        {"weaker than three times the pair", 0, 5, false, 0, true},
        {"as strong as three times the pair", 0, 6, false, 0, false},
        {"a member on the headquarters' point", 0, 5, true, 0, false},
        {"the defender", 1, 5, false, 0, true},
        {"the defender in a tutorial", 1, 5, false, 1, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        MakeFrame();
        m_pWorld->PutHeadQuarters(1 - c.nSide, CNPOINT(150, 100));
        IBtlFocusableObj* target = g_pBtlObjManager->pcGetHeadQuartersBySide(1 - c.nSide);
        Scene().SetTutorial(c.nTutorial, 0, 0);  // the command screen's tutorial: entry argument 0
        const int32_t base = c.nSide * 16;
        std::vector<CUnitFormation*> units = {&Unit(base, 30, 10), &Unit(base + 1, 30, 30)};
        CFocusableObjList candidates;
        for (CUnitFormation* unit : units) {
            ASSERT_EQ(CBtlAlgoManager::nGetPowerRate(unit), 1);
            unit->rGetAlgo().dwGroupMask = 0x3u << base;
            candidates.Add(unit, -1, 0);
        }
        units[1]->rGetAlgo().dwFlags |= Algo::kTimerRunning;
        units[1]->rGetAlgo().nCancelTimer = 3'000;
        units[0]->rGetAlgo().uiDefencePointIndex = c.bOnHomePoint ? 9u : Algo::kNoPoint;
        m_Frame.ReflexGroupAssaultHeadQuarters(static_cast<EBTL_SIDE>(c.nSide), &candidates, target, c.nPower);
        EXPECT_EQ(units[0]->rGetAlgo().pDestination, c.bStorms ? target : nullptr);
        EXPECT_EQ(units[0]->rGetAlgo().nCancelTimer, c.bStorms ? 20'000 : 0);
        EXPECT_EQ(units[1]->rGetAlgo().pDestination, c.bStorms ? target : nullptr);
        EXPECT_EQ(units[1]->rGetAlgo().nCancelTimer, 3'000);
        EXPECT_EQ(candidates.nGetCount(), c.bStorms ? 0 : 2);
        Scene().SetTutorial(0, 0, 0);
        EndCase(units);
    }
}

// The AI's tactics of a step: the side's active units ranked by priority, ability and, on equal ones,
// the later in the active list first; the first accepted one (its army holding its cost, a unit in its
// range engaged with a unit for the general buff, class 0) is used, one command per side and step; a
// cheap tactic is held back while its army has 50 points or more and a dear one (70 or more) of the
// same army has units in its range.
TEST_F(CAlgoReflexTest, OneTacticPerStepTheBestAcceptedOneWithItsArmysPoints)
{
    MakeFrame();
    using T = STacticsSaveData;
    struct SCase {
        const char* pszName;
        int32_t anCost[2];  // the tactics of units 0 and 1, in tenths
        int32_t nPoints;
        bool bEngaged;  // the ally in both ranges fights an enemy unit
        int32_t nUsed;  // the unit whose tactic is used, -1 none
    };
    const SCase cases[] = {
        {"equal rank: the later in the list", {30, 20}, 100, true, 1},
        {"an army short of the cost passes the unit over", {30, 60}, 50, true, 0},
        {"held back for a dear one the army cannot pay", {30, 120}, 100, true, -1},
        {"a cheap tactic held back for a dear one", {80, 30}, 90, true, 0},
        {"below 50 points the cheap one goes", {80, 30}, 40, true, 1},
        {"nobody in range fights: nothing", {30, 20}, 100, false, -1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        m_Sent.clear();
        CUnitFormation& ally = Unit(2, 12, 12);
        CUnitFormation& enemy = Unit(16, 14, 12);
        if (c.bEngaged) {
            ally.rGetStateStack().Push(UNIT_STATE_ATTACK, nullptr, nullptr, &enemy, 0);
        }
        m_Frame.pcGetActiveList()->ClearAll();
        for (int32_t slot = 1; slot >= 0; --slot) {
            T& record = TacticRecord(20 + slot);
            record.Set<T::kCost>(c.anCost[slot]);
            record.Set<T::kTarget>(3);
            CUnitFormation& caster = Unit(slot, 10, 10 + slot);
            m_aSource[slot].eTactics = static_cast<ETactics>(20 + slot);
            caster.pcGetUnitList(CUnitFormation::UNIT_LIST_TACTIC_RANGE)->Add(&ally, 0, 0);
            m_Frame.pcGetActiveList()->Add(&caster, 0, 0);
        }
        Scene().SetSaihaiPoint(0, c.nPoints);
        // The frame's own tactic step (the test's strategy leaves it out).
        m_Frame.CBtlAlgoCommon::ExecSenpou(BTL_SIDE_ATTACK);
        std::vector<SSent> expected;
        if (c.nUsed >= 0) {
            expected.push_back(SSent{BTL_COMMAND_SENPOU, {c.nUsed, 0, 0}, 0, 1});
        }
        EXPECT_EQ(m_Sent, expected);
        for (int32_t slot : {0, 1, 2, 16}) {
            Units().DestroyFormation(Units().pcGetUnit(slot));
        }
    }
}

// The mobility debuff (class 7) for an ally in range moving away from its own headquarters: from
// 1,024,000 mm of path distance on (six bands, 1,105,920), not at five bands (921,600), and not while
// the ally stands.
TEST_F(CAlgoReflexTest, TheMobilityDebuffAnswersAnAllyMovingFarFromItsHeadquarters)
{
    MakeFrame();
    struct SCase {
        const char* pszName;
        int32_t nHomeNode;  // the node column of the own headquarters' top-left square (its centre a band on),
                            // the ally at column 8
        bool bMoving;
        bool bAccept;
    };
    const SCase cases[] = {
        {"six bands away, moving", 29, true, true},
        {"five bands away, moving", 25, true, false},
        {"six bands away, standing", 29, false, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        const CNPOINT home = ptNode(c.nHomeNode, 9);
        m_pWorld->PutHeadQuarters(0, CNPOINT(home.x / kSquare, home.y / kSquare));
        CUnitFormation& caster = Unit(0, 8, 8);
        CUnitFormation& ally = Unit(1, 8, 9);
        caster.pcGetUnitList(CUnitFormation::UNIT_LIST_TACTIC_RANGE)->Add(&ally, -1, 0);
        if (c.bMoving) {
            ally.SetState(ally.dwGetState() | CUnitFormation::kUnitMoving);
        }
        EXPECT_EQ(CBtlAlgoCommon::bAcceptExecuteTacticsClass(7, &caster, BTL_SIDE_ATTACK), c.bAccept);
        Units().DestroyFormation(&caster);
        Units().DestroyFormation(&ally);
    }
}

// The mobility debuff (class 7) for a caster far from the enemy headquarters, from 2,048,000 mm of
// path distance on (twelve bands, 2,211,840; not eleven, 2,027,520), while an ally in range moves:
// the caster heading back with its move ending on a square of its own camp (0x40 on side 0). Its own
// headquarters stands two bands from the ally, too near for the ally's move to speak.
TEST_F(CAlgoReflexTest, TheMobilityDebuffAnswersACasterHeadingForItsCampFarFromTheEnemy)
{
    MakeFrame();
    struct SCase {
        const char* pszName;
        int32_t nEnemyHomeNode;  // the node column of the enemy headquarters' top-left square (its centre a band on)
        bool bHeadingHome;
        uint32_t uiEndFlag;  // the square flag where the caster's move ends
        bool bAllyMoving;
        bool bAccept;
    };
    constexpr uint32_t kOwnCamp = SBtlPathNode::kFlagHeadQuarters0;
    const SCase cases[] = {
        {"twelve bands off, heading back onto its camp", 52, true, kOwnCamp, true, true},
        {"eleven bands off, heading back onto its camp", 48, true, kOwnCamp, true, false},
        {"twelve bands off, heading back off its camp", 52, true, 0, true, false},
        {"twelve bands off, heading back onto the enemy's camp", 52, true, SBtlPathNode::kFlagHeadQuarters1, true, false},
        {"twelve bands off, moving onto its camp without heading back", 52, false, kOwnCamp, true, false},
        {"twelve bands off, heading back onto its camp, the ally standing", 52, true, kOwnCamp, false, false},
    };
    const CNPOINT own = ptNode(12, 9);
    m_pWorld->PutHeadQuarters(0, CNPOINT(own.x / kSquare, own.y / kSquare));
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        const CNPOINT enemy = ptNode(c.nEnemyHomeNode, 9);
        m_pWorld->PutHeadQuarters(1, CNPOINT(enemy.x / kSquare, enemy.y / kSquare));
        m_pWorld->Node(20, 20).uiFlags = (m_pWorld->Node(20, 20).uiFlags & ~(kOwnCamp | SBtlPathNode::kFlagHeadQuarters1)) | c.uiEndFlag;
        CUnitFormation& caster = Unit(0, 8, 8);
        CUnitFormation& ally = Unit(1, 8, 9);
        caster.pcGetUnitList(CUnitFormation::UNIT_LIST_TACTIC_RANGE)->Add(&ally, -1, 0);
        caster.SetDestination(ptNode(20, 20), nullptr);
        if (c.bHeadingHome) {
            // The ordered move of a unit heading back to its headquarters.
            caster.SetState(caster.dwGetState() | CUnitFormation::kUnitMoveOrdered);
        }
        if (c.bAllyMoving) {
            ally.SetState(ally.dwGetState() | CUnitFormation::kUnitMoving);
        }
        EXPECT_EQ(CBtlAlgoCommon::bAcceptExecuteTacticsClass(7, &caster, BTL_SIDE_ATTACK), c.bAccept);
        Units().DestroyFormation(&caster);
        Units().DestroyFormation(&ally);
    }
}

}  // namespace
}  // namespace algo_test
