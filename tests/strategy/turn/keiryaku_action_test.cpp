// The plot action and the estrangement manager on a fixture realm: the cuts to the sixteen defences
// with their margins, the choice of targets and the draw that gives the turn up, foiling by the
// targets' guard points, the plot office's result kinds and the speeches; the estrangement's
// candidates, points and loyalty drops with their reports, and the first plot unit of a turn spending
// it on the estrangement; unit records that name nothing; the assignment that starts a plot unit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "gamedata/hisaku.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/result.h"
#include "officer_step_test_support.h"
#include "rules/design_util.h"
#include "rules/quorfunc.h"
#include "shell/zero_nin_mode.h"
#include "strategy/commands/strategy_haizoku_cmd_ctrl.h"
#include "strategy/turn/cmd_action_keiryaku.h"

namespace keiryaku_action_test {

using namespace cmd_core_test::realm;
using realm_test::kNone;

constexpr int32_t kKeiryaku = 4;
constexpr int32_t kPlotter = 100;
constexpr int32_t kUnitNo = 20;
constexpr int32_t kSlot = 1;
constexpr int32_t kEnemyCity = 5;   // force 1's, next to city 0
constexpr int32_t kThirdForce = 2;  // a second enemy: district 4, city 6, sovereign 7
constexpr int32_t kThirdCity = 6;
constexpr int32_t kThirdSovereign = 7;
constexpr int32_t kSkillSabotage = 18;
constexpr int32_t kSkillGuard = 19;
constexpr int32_t kPlanRikan = 1;

// The defences of a city by set and kind.
enum EDef : int32_t { GATE, BARRIER, HEIHOU, KYOUKA, GATE2, BARRIER2, HEIHOU2, KYOUKA2 };

class KeiryakuActionTest : public officer_step_test::COfficerStepTest {
protected:
    void SetUp() override {
        COfficerStepTest::SetUp();
        BuildRealm();
        AddRealm(kThirdForce, 4, kThirdCity, kThirdSovereign);
        Link(0, 3);
        Link(0, kEnemyCity);
        Link(0, kThirdCity);
        Link(1, kEnemyCity);
        Rebuild();
        for (const int32_t city : {0, 1, kEnemyCity, kThirdCity}) {
            Slots(city, 12);
        }
        // A plotter of aptitude 80 at a level-1 office cuts with factor 100.
        SetParam(394, 100);
        SetParam(10, 20);
        SetParam(623, 50);
        SetParam(624, 30);
    }
    void TearDown() override {
        SetZeroNinMode(false);
        COfficerStepTest::TearDown();
    }

    // Officer o of the city's district works slot `slot` of the city (a plot office of the level)
    // through plot unit u, with skills 18 and 19 as asked.
    CHouse* Plotter(int32_t u, int32_t o, int32_t city, int32_t slot, bool sabotage = true, bool guard = false,
                    int32_t intelligence = 80, int32_t level = 1) {
        Officer(o, pcCity(city)->eGetDistrict(), city)
            .Abilities(50, 50, intelligence, 50)
            .Skill(kSkillSabotage, sabotage ? 1 : 0)
            .Skill(kSkillGuard, guard ? 1 : 0);
        CHouse* house = PutHouse(city, slot, 4, level);
        Unit(u, kKeiryaku, {o}, city);
        Work(o, house);
        return house;
    }
    // Sets the first game key under which every officer's first draw against the city passes the
    // 25 mark and `wish` holds for the first officer's.
    template <class TWish>
    bool bDrawFor(std::vector<int32_t> officers, int32_t city, TWish wish) {
        return bKeyFor(
            [&] {
                int32_t lowest = 99;
                for (const int32_t o : officers) {
                    lowest = std::min(lowest, quorfunc::RandI(99, o, city, 0, 0));
                }
                return lowest > 25 && wish(quorfunc::RandI(99, officers[0], city, 0, 0)) ? 1 : 0;
            },
            [](int32_t ok) { return ok == 1; });
    }

    static void SetDef(int32_t city, EDef def, uint32_t i, int32_t v) {
        CCity* c = pcCity(city);
        switch (def) {
        case GATE: c->SetGateDefense(i, v); break;
        case BARRIER: c->SetBarrierDefense(v); break;
        case HEIHOU: c->SetHeihouJinDef(v); break;
        case KYOUKA: c->SetKyoukaJinDef(i, v); break;
        case GATE2: c->SetGateDefense2(i, v); break;
        case BARRIER2: c->SetBarrierDefense2(v); break;
        case HEIHOU2: c->SetHeihouJinDef2(v); break;
        case KYOUKA2: c->SetKyoukaJinDef2(i, v); break;
        }
    }
    static int32_t nDef(int32_t city, EDef def, uint32_t i) {
        const CCity* c = pcCity(city);
        switch (def) {
        case GATE: return c->nGetGateDefense(i);
        case BARRIER: return c->nGetBarrierDefense();
        case HEIHOU: return c->nGetHeihouJinDef();
        case KYOUKA: return c->nGetKyoukaJinDef(i);
        case GATE2: return c->nGetGateDefense2(i);
        case BARRIER2: return c->nGetBarrierDefense2();
        case HEIHOU2: return c->nGetHeihouJinDef2();
        case KYOUKA2: return c->nGetKyoukaJinDef2(i);
        }
        return kNone;
    }
    static const CResult* pcResult(const CHouse* house) {
        return g_GameData.cGetResultElement()->pcGetResult(static_cast<EResult>(house->eGetNumber()));
    }
    // A guard of skill 19 (or not) working slot 0 of the city, level and intelligence given, in unit u
    // (or standing idle in the city).
    void Guard(int32_t u, int32_t o, int32_t city, int32_t level, int32_t intelligence, bool skill, bool working = true) {
        Officer(o, pcCity(city)->eGetDistrict(), city).Abilities(50, 50, intelligence, 50).Skill(kSkillGuard, skill ? 1 : 0);
        CHouse* house = PutHouse(city, 0, 4, level);
        if (working) {
            Unit(u, kKeiryaku, {o}, city);
        }
        Work(o, house);
    }
};

// Every defence above 0 loses factor x d / M; the formations only a share of that (parameters 623
// and 624); gates, barriers and tactics formations within the margin of their maximum lose the
// margin besides; nothing falls below 1 and nothing at 0 is touched. The player's directly ruled
// district hears of it (10169) and the office shows kind 7.
TEST_F(KeiryakuActionTest, SabotageCutsEveryDefenceByItsRule) {
    struct SDefence {
        EDef eDef;
        uint32_t uiIndex;
        int32_t nBefore;
        int32_t nAfter;
    };
    const SDefence defences[] = {
        {GATE, 0, 790, 672},      // 98 + the margin 20: 790 lies within 20 of 800
        {GATE, 1, 400, 350},      // 50
        {GATE, 2, 1, 1},          // a cut of 0
        {BARRIER, 0, 600, 550},   // 50 of 1,200
        {HEIHOU, 0, 300, 230},    // 100 x 50% + the margin
        {KYOUKA, 0, 100, 70},     // 100 x 30%, no margin for reinforcement formations
        {KYOUKA, 1, 95, 67},      // 95 x 30% = 28
        {KYOUKA, 2, 0, 0},        // destroyed: untouched
        {KYOUKA, 3, 1, 1},        // 1 x 30% = 0
        {KYOUKA, 4, 50, 35},
        {GATE2, 0, 0, 0},
        {GATE2, 1, 780, 663},     // 97 + 20: exactly at 800 - 20
        {GATE2, 2, 779, 682},     // 97: just below the margin
        {BARRIER2, 0, 1200, 1080},
        {HEIHOU2, 0, 150, 125},
        {KYOUKA2, 0, 10, 7},
    };
    const CHouse* office = Plotter(kUnitNo, kPlotter, 0, kSlot);
    ASSERT_EQ(design_util::nGetKanrenValue(pcPerson(kPlotter)), 80);
    for (const SDefence& d : defences) {
        SetDef(kEnemyCity, d.eDef, d.uiIndex, d.nBefore);
        ASSERT_EQ(nDef(kEnemyCity, d.eDef, d.uiIndex), d.nBefore);
    }
    ASSERT_TRUE(bDrawFor({kPlotter}, kEnemyCity, [](int32_t) { return true; }));
    ClearRecords();
    EXPECT_EQ(g_CmdManager.Action(pcUnit(kUnitNo), nullptr), kCmdResultDone);
    for (const SDefence& d : defences) {
        EXPECT_EQ(nDef(kEnemyCity, d.eDef, d.uiIndex), d.nAfter) << d.eDef << " " << d.uiIndex << " at " << d.nBefore;
    }
    EXPECT_EQ(pcResult(office)->eGetResultKind(), 7);
    EXPECT_EQ(Messages(), std::vector<uint32_t>{10169});
    EXPECT_EQ(Speakers(), std::vector<int32_t>{kPlotter});
    EXPECT_EQ(nArgPerson(0, 0), kPlotter);
    EXPECT_EQ(nArgPerson(0, 1), kSovereign);
    EXPECT_EQ(nArgCity(0, 0), 0);
    EXPECT_EQ(nArgCity(0, 1), kEnemyCity);
    EXPECT_EQ(nArgNum(0, 0), 1);
    EXPECT_FALSE(g_CmdManager.GetRikanManager().IsKeiryakuDone());
}

// However large the cut, a defence keeps 1; a set the city lacks (-1) is never written.
TEST_F(KeiryakuActionTest, HugeCutsStopAtOneAndMissingSetsStayMissing) {
    SetParam(394, 10'000);
    Plotter(kUnitNo, kPlotter, 0, kSlot);
    SetDef(kEnemyCity, GATE, 0, 790);
    SetDef(kEnemyCity, HEIHOU, 0, 2);
    SetDef(kEnemyCity, KYOUKA, 4, 100);
    SetDef(kEnemyCity, GATE2, 0, 500);
    SCitySaveData* record = g_GameData.cGetCityElement()->pGetRecord(kEnemyCity);
    record->Set<SCitySaveData::kStage2>(-1);
    ASSERT_EQ(nDef(kEnemyCity, GATE2, 0), -1);
    ASSERT_TRUE(bDrawFor({kPlotter}, kEnemyCity, [](int32_t) { return true; }));
    EXPECT_EQ(g_CmdManager.Action(pcUnit(kUnitNo), nullptr), kCmdResultDone);
    EXPECT_EQ(nDef(kEnemyCity, GATE, 0), 1);
    EXPECT_EQ(nDef(kEnemyCity, HEIHOU, 0), 1);
    EXPECT_EQ(nDef(kEnemyCity, KYOUKA, 4), 1);
    EXPECT_EQ(nDef(kEnemyCity, GATE, 1), 0);
    EXPECT_EQ(nDef(kEnemyCity, GATE2, 0), -1);
    EXPECT_EQ(record->nGetAt<SCitySaveData::kGate2>(0), 500);
}

// Targets are the enemy neighbours with a defence above 0; the sabotage is given up when the
// officer's draw against the first of them is 25 or less.
TEST_F(KeiryakuActionTest, TargetsAreEnemyNeighboursWithADefence) {
    struct SCase {
        const char* pszName;
        bool bAllied;       // the third force is allied with the player's
        bool bThirdBare;    // the third force's city has no defence above 0
        int32_t nDraw;      // the plotter's draw against city 5; -1: any above 25
        bool bEnemyHit;
        bool bThirdHit;
    };
    const SCase cases[] = {
        {"two enemy neighbours", false, false, -1, true, true},
        {"an ally is no target", true, false, -1, true, false},
        {"a city without defences is no target", false, true, -1, true, false},
        {"a draw of 25 gives up", false, false, 25, false, false},
        {"a draw of 26 goes on", false, false, 26, true, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        const CHouse* office = Plotter(kUnitNo, kPlotter, 0, kSlot);
        for (const int32_t city : {3, kEnemyCity, kThirdCity}) {
            SetDef(city, GATE, 0, 400);
        }
        if (c.bThirdBare) {
            SetDef(kThirdCity, GATE, 0, 0);
        }
        if (c.bAllied) {
            pcForce(kPlayer)->SetAliance(kThirdForce, 12);
        }
        if (c.nDraw < 0) {
            ASSERT_TRUE(bDrawFor({kPlotter}, kEnemyCity, [](int32_t) { return true; }));
        } else {
            const int32_t wanted = c.nDraw;
            ASSERT_TRUE(bKeyFor([] { return quorfunc::RandI(99, kPlotter, kEnemyCity, 0, 0); },
                                [wanted](int32_t d) { return d == wanted; }));
        }
        EXPECT_EQ(g_CmdManager.Action(pcUnit(kUnitNo), nullptr), kCmdResultDone);
        EXPECT_EQ(nDef(3, GATE, 0), 400);
        EXPECT_EQ(nDef(kEnemyCity, GATE, 0), c.bEnemyHit ? 350 : 400);
        EXPECT_EQ(nDef(kThirdCity, GATE, 0), c.bThirdHit ? 350 : (c.bThirdBare ? 0 : 400));
        EXPECT_EQ(pcResult(office)->eGetResultKind(), c.bEnemyHit ? 7 : 3);
    }
}

// A target's working plot offices with a skill-19 worker give guard points (level x 20 + aptitude);
// less half the plotter's aptitude and 10 per level of his office, that is the chance in 100 that
// the target is dropped. Targets are foiled from the last to the first; when all are, the plotter
// tells the player (10168) and nothing is damaged.
TEST_F(KeiryakuActionTest, GuardPointsFoilTheSabotage) {
    struct SCase {
        const char* pszName;
        int32_t nPlotterIntelligence;
        bool bPlotterGuard;
        bool bGuardSkill;
        bool bGuardWorking;
        int32_t nDraw;
        bool bFoiled;
        int32_t nKind;
    };
    // The guard: level 1, intelligence 90: 110 points against 80 / 2 + 10 = 50: a chance of 60.
    const SCase cases[] = {
        {"a chance of 60 beats a draw of 59", 80, false, true, true, 59, true, 3},
        {"a chance of 60 does not beat 60", 80, false, true, true, 60, false, 7},
        {"a foiled plotter of skill 19 shows kind 10", 80, true, true, true, 59, true, 10},
        {"a guard without skill 19", 80, false, false, true, 59, false, 7},
        {"a guard not at work", 80, false, true, false, 59, false, 7},
        {"a plotter of aptitude 100: a chance of 50", 100, false, true, true, 50, false, 7},
        {"a plotter of aptitude 100 against a draw of 49", 100, false, true, true, 49, true, 3},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        const CHouse* office = Plotter(kUnitNo, kPlotter, 0, kSlot, true, c.bPlotterGuard, c.nPlotterIntelligence);
        Guard(30, 300, kEnemyCity, 1, 90, c.bGuardSkill, c.bGuardWorking);
        SetDef(kEnemyCity, GATE, 0, 400);
        const int32_t wanted = c.nDraw;
        ASSERT_TRUE(bKeyFor([] { return quorfunc::RandI(99, kPlotter, kEnemyCity, 0, 0); },
                            [wanted](int32_t d) { return d == wanted; }));
        ClearRecords();
        EXPECT_EQ(g_CmdManager.Action(pcUnit(kUnitNo), nullptr), kCmdResultDone);
        EXPECT_EQ(nDef(kEnemyCity, GATE, 0) == 400, c.bFoiled);
        EXPECT_EQ(pcResult(office)->eGetResultKind(), c.nKind);
        EXPECT_EQ(Messages(), std::vector<uint32_t>{c.bFoiled ? 10168u : 10169u});
        EXPECT_EQ(nArgPerson(0, 0), kPlotter);
        EXPECT_EQ(nArgPerson(0, 1), kSovereign);
    }
}

// With two targets the foiled one is dropped and the other damaged; the speech names the first
// target left and how many are left.
TEST_F(KeiryakuActionTest, OneOfTwoTargetsFoiled) {
    for (const int32_t guarded : {kEnemyCity, kThirdCity}) {
        SCOPED_TRACE(guarded);
        TearDown();
        SetUp();
        Plotter(kUnitNo, kPlotter, 0, kSlot);
        // A guard of 200 points: a chance of 150, above every draw.
        Guard(30, 300, guarded, 5, 100, true);
        SetDef(kEnemyCity, GATE, 0, 400);
        SetDef(kThirdCity, GATE, 0, 400);
        ASSERT_TRUE(bDrawFor({kPlotter}, kEnemyCity, [](int32_t) { return true; }));
        ClearRecords();
        EXPECT_EQ(g_CmdManager.Action(pcUnit(kUnitNo), nullptr), kCmdResultDone);
        const int32_t other = guarded == kEnemyCity ? kThirdCity : kEnemyCity;
        EXPECT_EQ(nDef(guarded, GATE, 0), 400);
        EXPECT_EQ(nDef(other, GATE, 0), 350);
        EXPECT_EQ(Messages(), std::vector<uint32_t>{10169});
        EXPECT_EQ(nArgCity(0, 1), other);
        EXPECT_EQ(nArgNum(0, 0), 1);
    }
}

// Only an officer of skill 18 sabotages; without it his office shows kind 10 with skill 19, else 3.
// A district the player does not rule himself hears nothing.
TEST_F(KeiryakuActionTest, ResultKindsAndWhoHearsOfThem) {
    struct SCase {
        const char* pszName;
        int32_t nCity;  // 0: the player's own district; 1: a district of his force he does not rule
        bool bSabotage;
        bool bGuard;
        int32_t nKind;
        bool bSpeech;
    };
    const SCase cases[] = {
        {"no skill 18", 0, false, false, 3, false},
        {"no skill 18, skill 19", 0, false, true, 10, false},
        {"skill 18", 0, true, false, 7, true},
        {"skills 18 and 19", 0, true, true, 7, true},
        {"skill 18 in another district", 1, true, false, 7, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        const CHouse* office = Plotter(kUnitNo, kPlotter, c.nCity, kSlot, c.bSabotage, c.bGuard);
        SetDef(kEnemyCity, GATE, 0, 400);
        ASSERT_TRUE(bDrawFor({kPlotter}, kEnemyCity, [](int32_t) { return true; }));
        ClearRecords();
        EXPECT_EQ(g_CmdManager.Action(pcUnit(kUnitNo), nullptr), kCmdResultDone);
        EXPECT_EQ(nDef(kEnemyCity, GATE, 0), c.bSabotage ? 350 : 400);
        EXPECT_EQ(pcResult(office)->eGetResultKind(), c.nKind);
        EXPECT_EQ(pcResult(office)->eGetPerson(), kPlotter);
        EXPECT_EQ(Speakers().size(), c.bSpeech ? 1u : 0u);
    }
}

// The estrangement's candidates: the officers plan 1 lets the force approach (here the target force's
// men, one excluded by his sense of duty), each given (parameter 798 + 20, plus 65 x 799 with the
// plan boost) less 20 per point of duty; those least bound to their sovereign first, only the first
// half (at least one) keep their points.
TEST_F(KeiryakuActionTest, EstrangementChoosesHalfTheCandidates) {
    struct SCase {
        const char* pszName;
        int32_t nActivePlan;
        bool bBoost;
        std::vector<int32_t> duties;  // of officers 200, 201, ...
        std::vector<int32_t> points;  // kept by each of them
    };
    const SCase cases[] = {
        {"seven candidates", kPlanRikan, false, {3, 1, 5, 0, 2, 6, 4}, {0, 80, 0, 100, 60, 0, 0}},
        {"one candidate of duty 6 gets no points", kPlanRikan, false, {6}, {0}},
        {"one candidate of duty 2 keeps his points", kPlanRikan, false, {2}, {60}},
        {"the plan boost", kPlanRikan, true, {1, 0}, {0, 130}},
        {"another plan", 2, false, {1, 0}, {0, 0}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        SetParam(798, 80);
        SetParam(65, 10);
        SetParam(799, 3);
        SetParam(1159, 10);
        SetParam(451, 15);
        Person(kOfficerBase + 3).Giri(15);  // too dutiful for any plan
        CForce* force = pcForce(kPlayer);
        force->SetHisakuActive(static_cast<EHisaku>(c.nActivePlan));
        force->SetHisakuTargetForce(F(kComputer));
        force->SetHisakuBoost(c.bBoost);
        for (size_t i = 0; i < c.duties.size(); ++i) {
            Officer(200 + static_cast<int32_t>(i), 3, kEnemyCity).Giri(c.duties[i]);
        }
        Rebuild();
        CStrategyRikanManager rikan;
        rikan.Initialize(F(kPlayer));
        rikan.ExecuteRikan();
        int32_t total = 0;
        for (size_t i = 0; i < c.points.size(); ++i) {
            EXPECT_EQ(rikan.nGetPoint(P(200 + static_cast<int32_t>(i))), c.points[i]) << i;
            total += c.points[i];
        }
        EXPECT_EQ(rikan.nGetPoint(P(kOfficerBase + 3)), 0);
        EXPECT_EQ(rikan.nGetTotal(), total);
        EXPECT_EQ(rikan.IsRikanActive(), c.nActivePlan == kPlanRikan);
    }
}

// Each officer with points loses points / parameter 65 of loyalty, at least 1 and at most 10, never
// more than he has.
TEST_F(KeiryakuActionTest, EstrangementLowersLoyalty) {
    struct SCase {
        int32_t nPoints;
        int32_t nDivisor;
        int32_t nLoyalty;
        int32_t nAfter;
    };
    const SCase cases[] = {
        {35, 10, 50, 47}, {500, 10, 50, 40}, {35, 10, 0, 0}, {5, 10, 50, 49},
        {35, 10, 2, 0},   {35, 0, 50, 40},   {9, 0, 50, 41},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nPoints << " points, divisor " << c.nDivisor << ", loyalty " << c.nLoyalty);
        TearDown();
        SetUp();
        SetParam(65, c.nDivisor);
        pcForce(kPlayer)->SetHisakuActive(static_cast<EHisaku>(kPlanRikan));
        Officer(200, 3, kEnemyCity).Chuusei(c.nLoyalty);
        Officer(201, 3, kEnemyCity).Chuusei(60);
        CStrategyRikanManager rikan;
        rikan.Initialize(F(kPlayer));
        rikan.AddData(P(200), c.nPoints);
        rikan.AddData(P(1500), 1000);
        rikan.AddData(P(-1), 1000);
        rikan.Action();
        EXPECT_EQ(pcPerson(200)->nGetChuuseiBase(), c.nAfter);
        EXPECT_EQ(pcPerson(201)->nGetChuuseiBase(), 60);
    }
}

// The player hears of his own estrangement (10176: the target force's ruler, the plan, the count) and
// of his losses to another force's (10177: both forces, the plan, the count); nobody hears anything
// in the no-player mode, or when the force has no active plan.
TEST_F(KeiryakuActionTest, EstrangementReports) {
    struct SCase {
        const char* pszName;
        int32_t nActing;
        std::vector<int32_t> estranged;
        bool bZeroNin;
        bool bPlan;
        std::vector<uint32_t> messages;
    };
    const SCase cases[] = {
        {"the player's own", kPlayer, {200, 201}, false, true, {10176}},
        {"the player's losses", kComputer, {kOfficerBase, kOfficerBase + 1, 200}, false, true, {10177}},
        {"the no-player mode", kPlayer, {200, 201}, true, true, {}},
        {"no active plan", kPlayer, {200, 201}, false, false, {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        SetParam(65, 10);
        SetZeroNinMode(c.bZeroNin);
        CForce* acting = pcForce(c.nActing);
        acting->SetHisakuActive(static_cast<EHisaku>(c.bPlan ? kPlanRikan : kNone));
        acting->SetHisakuTargetForce(F(c.nActing == kPlayer ? kComputer : kPlayer));
        Officer(200, 3, kEnemyCity).Chuusei(50);
        Officer(201, 3, kEnemyCity).Chuusei(50);
        CStrategyRikanManager rikan;
        rikan.Initialize(F(c.nActing));
        for (const int32_t o : c.estranged) {
            pcPerson(o)->SetChuusei(50);
            rikan.AddData(P(o), 30);
        }
        ClearRecords();
        rikan.Action();
        EXPECT_EQ(Messages(), c.messages);
        for (const int32_t o : c.estranged) {
            EXPECT_EQ(pcPerson(o)->nGetChuuseiBase(), c.bPlan ? 47 : 50) << o;
        }
        if (c.messages.empty()) {
            continue;
        }
        EXPECT_EQ(uiGetNarrationCount(), 1u);
        EXPECT_EQ(pGetCreatedMessage(0)->args.pGetBase(OBJECT_KIND_HISAKU, 0),
                  g_GameData.cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(kPlanRikan)));
        if (c.nActing == kPlayer) {
            EXPECT_EQ(nArgPerson(0, 0), kCompSovereign);
            EXPECT_EQ(nArgNum(0, 0), 2);
        } else {
            EXPECT_EQ(nArgBase<CForce>(0, OBJECT_KIND_FORCE, 0), kComputer);
            EXPECT_EQ(nArgBase<CForce>(0, OBJECT_KIND_FORCE, 1), kPlayer);
            EXPECT_EQ(nArgNum(0, 0), 2);
        }
    }
}

// In a force's district pass the estrangement manager runs first; when it found targets the first
// plot unit spends its turn on them (kind 4 with the plan, nothing damaged) and the next one
// sabotages as usual. Without the plan both sabotage.
TEST_F(KeiryakuActionTest, TheFirstPlotUnitOfTheTurnSpendsItOnTheEstrangement) {
    for (const bool plan : {true, false}) {
        SCOPED_TRACE(plan ? "estrangement" : "no estrangement");
        TearDown();
        SetUp();
        SetParam(798, 80);
        SetParam(65, 10);
        SetParam(451, 15);
        Person(kOfficerBase + 3).Giri(15);
        CForce* force = pcForce(kPlayer);
        force->SetHisakuActive(static_cast<EHisaku>(plan ? kPlanRikan : kNone));
        force->SetHisakuTargetForce(F(kComputer));
        Officer(200, 3, kEnemyCity).Giri(1).Chuusei(50);
        Rebuild();
        const CHouse* first = Plotter(kUnitNo, kPlotter, 0, kSlot);
        const CHouse* second = Plotter(kUnitNo + 1, kPlotter + 1, 0, kSlot + 1);
        SetDef(kEnemyCity, GATE, 0, 400);
        ASSERT_TRUE(bDrawFor({kPlotter, kPlotter + 1}, kEnemyCity, [](int32_t) { return true; }));

        g_CmdManager.ForceAction(F(kPlayer), nullptr);
        if (plan) {
            EXPECT_EQ(pcResult(first)->eGetResultKind(), 4);
            EXPECT_EQ(pcResult(first)->nGetResultValue(0), kPlanRikan);
            EXPECT_EQ(pcResult(second)->eGetResultKind(), 7);
            EXPECT_EQ(nDef(kEnemyCity, GATE, 0), 350);
            EXPECT_EQ(pcPerson(200)->nGetChuuseiBase(), 42);
        } else {
            EXPECT_EQ(pcResult(first)->eGetResultKind(), 7);
            EXPECT_EQ(pcResult(second)->eGetResultKind(), 7);
            EXPECT_EQ(nDef(kEnemyCity, GATE, 0), 350 - 100 * 350 / 800);
            EXPECT_EQ(pcPerson(200)->nGetChuuseiBase(), 50);
        }
        EXPECT_FALSE(g_CmdManager.GetRikanManager().IsRikanActive());
        EXPECT_FALSE(g_CmdManager.GetRikanManager().IsKeiryakuDone());
    }
}

// Unit records that name nothing: without an officer, or when his plot office names none, the unit
// is cancelled (3, its officer back in the unit's city); a unit whose district or force is missing
// gives 3 and stays; a unit whose city is missing finds no target.
TEST_F(KeiryakuActionTest, UnitsThatNameNothing) {
    struct SCase {
        const char* pszName;
        std::vector<int32_t> persons;
        int32_t nHouse;
        int32_t nDistrict;
        int32_t nCity;
        int32_t nResult;
        bool bCleared;
    };
    const SCase cases[] = {
        {"no officer", {}, kSlot, 0, 0, kCmdResultNothing, true},
        {"officer 1,500", {1500}, kSlot, 0, 0, kCmdResultNothing, true},
        {"plot office -1", {kPlotter}, -1, 0, 0, kCmdResultNothing, true},
        {"plot office 480", {kPlotter}, 480, 0, 0, kCmdResultNothing, true},
        {"district 40", {kPlotter}, kSlot, 40, 0, kCmdResultNothing, false},
        {"a district without force", {kPlotter}, kSlot, 39, 0, kCmdResultNothing, false},
        {"city 40", {kPlotter}, kSlot, 0, 40, kCmdResultDone, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        Plotter(kUnitNo, kPlotter, 0, kSlot);
        SetDef(kEnemyCity, GATE, 0, 400);
        ASSERT_TRUE(bDrawFor({kPlotter}, kEnemyCity, [](int32_t) { return true; }));
        SActionUnitSaveData* r = g_GameData.cGetActionUnitElement()->pGetRecord(kUnitNo);
        for (uint32_t slot = 0; slot < 5; ++slot) {
            r->SetAt<SActionUnitSaveData::kPerson>(slot, slot < c.persons.size() ? c.persons[slot] : -1);
        }
        r->Set<SActionUnitSaveData::kDistrict>(c.nDistrict);
        r->Set<SActionUnitSaveData::kCity>(c.nCity);
        pcPerson(kPlotter)->pGetRecord()->Set<SPersonSaveData::kHouse>(c.nHouse);
        EXPECT_EQ(g_CmdManager.Action(pcUnit(kUnitNo), nullptr), c.nResult);
        EXPECT_EQ(IsFree(kUnitNo), c.bCleared);
        EXPECT_EQ(nDef(kEnemyCity, GATE, 0), 400);
        if (c.bCleared && !c.persons.empty() && c.persons[0] == kPlotter) {
            EXPECT_EQ(pcPerson(kPlotter)->eGetLocation(), c.nCity);
        }
    }
    EXPECT_EQ(g_CmdManager.pGetAction(static_cast<EQuorCmd>(kKeiryaku))->Action(nullptr, nullptr), kCmdResultNothing);
}

// Posting an officer to a plot office starts a plot unit with the office's district and city, which
// goes to work on its first run.
TEST_F(KeiryakuActionTest, AnAssignmentToAPlotOfficeStartsThePlot) {
    Officer(kPlotter, 0, 0).Abilities(50, 50, 80, 50).Skill(kSkillSabotage, 1);
    CHouse* office = PutHouse(0, kSlot, 4, 1);
    SetDef(kEnemyCity, GATE, 0, 400);
    ASSERT_TRUE(bDrawFor({kPlotter}, kEnemyCity, [](int32_t) { return true; }));
    CStrategyHaizokuCmdCtrl::PostProcess(SStrategyHaizokuCmdParam{office, pcPerson(kPlotter), nullptr, 0});
    CActionUnit* unit = pcPerson(kPlotter)->pGetLocationActionUnit();
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->eGetCommand(), kKeiryaku);
    EXPECT_EQ(unit->eGetDistrict(), 0);
    EXPECT_EQ(unit->eGetCity(), 0);
    EXPECT_EQ(unit->nGetTarget(), -1);
    EXPECT_EQ(office->eGetWorker(), kPlotter);
    EXPECT_EQ(g_CmdManager.Action(unit, nullptr), kCmdResultDone);
    EXPECT_EQ(nDef(kEnemyCity, GATE, 0), 350);
    EXPECT_EQ(pcResult(office)->eGetResultKind(), 7);
}

}  // namespace keiryaku_action_test
