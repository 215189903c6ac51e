// The officer-movement decision and the movement command's commit it uses: the main and standard
// numbers, the demotion of temp officers into the interior and the moves of main officers to the
// front, the gates and held-back cities, the end of a run whose sources run dry, officers standing
// outside the realm, the ordering for idle facilities and the normal phase's target values; the
// commit's one unit per officer, with officers and counts outside the realm passed over; the moves of
// many drawn districts against the run that ranks the officers every time.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "ai_realm_fixture.h"
#include "hisaku_points_support.h"
#include "gamedata/action_unit.h"
#include "strategy/commands/command_commit_journal.h"
#include "strategy/commands/strategy_idou_cmd_ctrl.h"
#include "strategy/ai/strategy_idou_algo.h"
#include "rules/city_util.h"
#include "gamedata/realm/city.h"

namespace idou_algo_test {

using ai_realm_fixture::CAiRealmTest;
namespace realm = ai_realm_fixture::realm;

constexpr int32_t kIdouCommand = 12;
constexpr int32_t kMover = 18;  // of the player's delegated district, in city 7
constexpr int32_t kTurns = 2;

class CIdouCmdTest : public CAiRealmTest {
protected:
    // The movement units made, as (officer, city, target, counter).
    static std::vector<std::vector<int32_t>> Moves() {
        std::vector<std::vector<int32_t>> moves;
        for (int32_t u = 0; u < 200; ++u) {
            const CActionUnit* unit = pcUnit(u);
            if (unit != nullptr && unit->eGetCommand() == kIdouCommand) {
                moves.push_back({unit->eGetPerson(0), unit->eGetCity(), unit->nGetTarget(), unit->nGetCounter()});
            }
        }
        return moves;
    }
};

TEST_F(CIdouCmdTest, MakesOneUnitPerOfficerAndPassesOverOfficersOutsideTheRealm) {
    SStrategyIdouCmdParam param;
    param.aePerson[0] = static_cast<EPerson>(1500);
    param.aePerson[1] = static_cast<EPerson>(kMover);
    param.aePerson[2] = static_cast<EPerson>(-2);
    param.nPersonNum = 3;
    param.nTerm = kTurns;
    param.eTargetCity = static_cast<ECity>(realm::kFrontCity);
    param.bNoMsg = 1;
    CStrategyIdouCmdCtrl::PostProcess(param);

    EXPECT_EQ(Moves(), (std::vector<std::vector<int32_t>>{{kMover, 7, realm::kFrontCity, kTurns}}));
    EXPECT_EQ(CommitNames(), std::vector<std::string>{"CStrategyIdouCmdCtrl::PostProcess"});
    EXPECT_EQ(CommitFields(0), (std::vector<int32_t>{3, kTurns, realm::kFrontCity, 1, 1500, kMover, -2}));
}

TEST_F(CIdouCmdTest, BadCountsAndDestinationsMoveNobody) {
    struct SCase {
        const char* pszName;
        int32_t nCount;
        int32_t nTarget;
    };
    const SCase cases[] = {{"negative count", -2, realm::kFrontCity},
                           {"destination 40", 1, 40},
                           {"destination 127", 1, 127},
                           {"destination -2", 1, -2}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        SStrategyIdouCmdParam param;
        param.aePerson[0] = static_cast<EPerson>(kMover);
        param.nPersonNum = c.nCount;
        param.nTerm = kTurns;
        param.eTargetCity = static_cast<ECity>(c.nTarget);
        param.bNoMsg = 1;
        CStrategyIdouCmdCtrl::PostProcess(param);
        EXPECT_TRUE(Moves().empty());
    }
    // A count beyond the record's 1,500 rows reads no further than them.
    SStrategyIdouCmdParam param;
    param.nPersonNum = 2000;
    param.nTerm = kTurns;
    param.eTargetCity = static_cast<ECity>(realm::kFrontCity);
    param.bNoMsg = 1;
    g_CommitJournal.Clear();
    CStrategyIdouCmdCtrl::PostProcess(param);
    ASSERT_EQ(CommitNames().size(), 1u);
}

// ---- the decision ----

constexpr int32_t kDistrict = realm::kPlayerAiDistrict;  // cities 2 (front line) and 7 (interior)
constexpr int32_t kInterior = 7;
constexpr int32_t kParamStandard = 52;
constexpr int32_t kParamFront = 53;
constexpr int32_t kParamWakeTurn = 122;
constexpr int32_t kParamStrategistEffect = 1147;
constexpr int32_t kBattlePlan = 30;
const char* const kCommit = "CStrategyIdouCmdCtrl::PostProcess";

class CIdouAlgoTest : public CIdouCmdTest {
protected:
    void SetUp() override {
        CIdouCmdTest::SetUp();
        // No officer has a strategist effect unless a test gives one.
        SetParam(kParamStrategistEffect, 200);
    }
    CStrategyIdouAlgo* pAlgo() { return static_cast<CStrategyIdouAlgo*>(m_Manager.pGetAlgo(COMMAND_ALGO_IDOU)); }
    // Runs the decision for district d; the moves committed as (officer, destination), each checked to
    // be one quiet officer with the turns his move takes (read from the destination towards his city).
    std::vector<std::vector<int32_t>> Run(int32_t d = kDistrict) {
        const std::vector<ECity> before = Locations();
        EXPECT_TRUE(bRunDecision(COMMAND_ALGO_IDOU, d));
        std::vector<std::vector<int32_t>> moves;
        for (uint32_t i = 0; i < CommitNames().size(); ++i) {
            EXPECT_EQ(CommitNames()[i], kCommit);
            const std::vector<int32_t> f = CommitFields(i);
            if (f.size() != 5u || f[4] < 0 || f[4] >= static_cast<int32_t>(before.size())) {
                ADD_FAILURE() << "commit " << i << " is not one officer of the first 100";
                continue;
            }
            EXPECT_EQ(f[0], 1);
            EXPECT_EQ(f[3], 1);
            EXPECT_EQ(f[1], city_util::nGetIdouNeedTurn(pcCity(f[2]), pcCity(before[static_cast<uint32_t>(f[4])])));
            moves.push_back({f[4], f[2]});
        }
        return moves;
    }
    // The location city of every officer before the run (by officer number, the first 100).
    static std::vector<ECity> Locations() {
        std::vector<ECity> at;
        for (int32_t p = 0; p < 100; ++p) {
            at.push_back(pcPerson(p)->eGetLocationCity());
        }
        return at;
    }
    // District 1 with six more officers of middling strength in its front city 2: the front city holds
    // eight, the interior city 7 three (two of them on the fixture's transport).
    void CrowdTheFront() {
        for (int32_t p = 60; p < 66; ++p) {
            Officer(p, kDistrict, realm::kFrontCity).Abilities(50 + p % 7, 50, 40 + p % 5, 30);
        }
        RebuildAll();
    }
};

using V = std::vector<std::vector<int32_t>>;

TEST_F(CIdouAlgoTest, MainNumberTakesTheFirstCaseThatHolds) {
    SetParam(kParamFront, 1);     // k = 3
    SetParam(kParamStandard, 3);  // delta = 2
    struct SCase {
        const char* pszName;
        int32_t n, a, b, c, d, s, nMain;
    };
    // With c = 2, d = 3, s = 1: c + d = 5, k c + d = 9, k c + s delta + (d - s) = 10,
    // a + s delta + (d - s) = 24, a + b = 35.
    const SCase cases[] = {
        {"no front-line city", 10, 0, 15, 0, 3, 1, 10},  {"no interior city", 10, 20, 0, 2, 0, 0, 10},
        {"n <= c + d", 4, 20, 15, 2, 3, 1, 2},            {"n <= c + d, fewer than c", 1, 20, 15, 2, 3, 1, 1},
        {"n <= k c + d", 8, 20, 15, 2, 3, 1, 5},         {"shadow strikers' room", 10, 20, 15, 2, 3, 1, 6},
        {"front slots and shadow room", 20, 20, 15, 2, 3, 1, 16},
        {"all slots", 30, 20, 15, 2, 3, 1, 20},           {"beyond all slots", 40, 20, 15, 2, 3, 1, 25},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        EXPECT_EQ(CStrategyIdouAlgo::nGetTempMainPersonNum(c.n, c.a, c.b, c.c, c.d, c.s), c.nMain);
    }
}

TEST_F(CIdouAlgoTest, StandardNumberOfEightToTwelveBecomesTheSlotCount) {
    SetParam(kParamFront, 1);     // k = 3
    SetParam(kParamStandard, 3);  // delta = 2
    Slots(realm::kFrontCity, 10);
    ASSERT_TRUE(bRunDecision(COMMAND_ALGO_IDOU, kDistrict));  // the manager's shadow strikers for the realm
    ASSERT_TRUE(m_Manager.bIsShadowStriker(static_cast<ECity>(kInterior)));
    ASSERT_FALSE(m_Manager.bIsShadowStriker(static_cast<ECity>(0)));
    struct SCase {
        const char* pszName;
        int32_t nCity;
        int32_t n, nMain, nCities, a, c, d, s;
        int32_t nStandard;
    };
    // temp = n - main; city 2 is front line with 10 slots, 7 an interior shadow striker, 0 interior.
    const SCase cases[] = {
        {"front 7", 2, 7, 7, 2, 10, 1, 1, 0, 7},
        {"front 8 is the slots", 2, 8, 8, 2, 10, 1, 1, 0, 10},
        {"front 12 is the slots", 2, 23, 23, 2, 10, 2, 1, 0, 10},
        {"front 13", 2, 13, 13, 2, 10, 1, 1, 0, 13},
        {"front 0 held to 1", 2, 0, 0, 2, 10, 1, 1, 0, 1},
        {"no front line: n spread over the cities", 0, 13, 13, 2, 0, 0, 2, 0, 7},
        {"no front line: 9 is the slots", 0, 17, 17, 2, 0, 0, 2, 0, 8},
        {"shadow, t within the shadow room", kInterior, 5, 1, 2, 10, 1, 3, 2, 2},
        {"shadow, t up to d delta", kInterior, 7, 1, 2, 10, 1, 3, 2, 2},
        {"shadow, otherwise", kInterior, 10, 1, 2, 10, 1, 3, 2, 3},
        {"shadow, otherwise held to delta", kInterior, 1, 1, 2, 10, 1, 3, 2, 2},
        {"interior, from k c + d", 0, 7, 1, 2, 10, 1, 3, 3, 1},
        {"interior, up to d s", 0, 7, 1, 2, 1, 1, 3, 2, 3},
        {"interior, otherwise", 0, 1, 1, 2, 10, 1, 3, 2, 1},
        {"interior, otherwise 8 is the slots", 0, 25, 1, 2, 10, 1, 3, 2, 8},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        CStrategyIdouAlgo::SIdouWork w{};
        w.n = c.n;
        w.nMain = c.nMain;
        w.nTemp = c.n - c.nMain;
        w.nCity = c.nCities;
        w.a = c.a;
        w.c = c.c;
        w.d = c.d;
        w.s = c.s;
        EXPECT_EQ(pAlgo()->nGetStandardPersonNum(pcCity(c.nCity), w), c.nStandard);
    }
}

TEST_F(CIdouAlgoTest, TempOfficersGoBackToTheInteriorAndMainOfficersToTheFront) {
    CrowdTheFront();
    // n = 11, one front-line city (8 slots) and one interior shadow striker (8 slots): 8 main
    // officers, 3 temp. The front should hold 8, the interior 3: the three weakest, all in the front
    // city, go back; then the interior's one officer who can take orders goes to the front.
    EXPECT_EQ(Run(), (V{{63, kInterior}, {64, kInterior}, {65, kInterior}, {18, realm::kFrontCity}}));
    EXPECT_EQ(Moves().size(), 4u);
}

// Each move's turns are read from the destination's side, whose cost table the decision works out
// afresh before it picks a mover: an origin's older table (here three turns each way, where the road
// takes one) is not what the move takes.
TEST_F(CIdouAlgoTest, AMovesTurnsAreReadFromTheDestinationsSide) {
    CrowdTheFront();
    constexpr int32_t kParamCostPerTurn = 48;
    SetParam(kParamCostPerTurn, 10);
    CDistrict* district = pcDistrict(kDistrict);
    ASSERT_NE(district, nullptr);
    m_Manager.UpdateEveryDistrictTempData(district->pGetForce());
    pcCity(realm::kFrontCity)->GetCityCostData().anCost[kInterior] = 30;
    pcCity(kInterior)->GetCityCostData().anCost[realm::kFrontCity] = 30;
    CStrategyBaseAlgo* decision = pAlgo();
    decision->Update(district, nullptr, 1);
    std::vector<std::vector<int32_t>> moves;
    for (uint32_t i = 0; i < CommitNames().size(); ++i) {
        const std::vector<int32_t> f = CommitFields(i);
        ASSERT_EQ(f.size(), 5u);
        moves.push_back({f[4], f[2], f[1]});
    }
    EXPECT_EQ(moves, (V{{63, kInterior, 1}, {64, kInterior, 1}, {65, kInterior, 1}, {18, realm::kFrontCity, 1}}));
}

TEST_F(CIdouAlgoTest, GatesAndCitiesHeldBackByTheirPermissionTurn) {
    struct SCase {
        const char* pszName;
        int32_t nWakeTurn;
        int32_t nFrontPermit;
        int32_t nInteriorPermit;
        int32_t nDistrict;
        V moves;
    };
    const SCase cases[] = {
        {"before the wake turn", 100, 0, 0, kDistrict, {}},
        {"a district of one city", 0, 0, 0, realm::kAllyDistrict, {}},
        // The interior city still receives officers; the front city takes none from it.
        {"interior held back", 0, 0, 1, kDistrict, {{63, kInterior}, {64, kInterior}, {65, kInterior}}},
        // The front city gives none, and holds as many as it should.
        {"front held back", 0, 1, 0, kDistrict, {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        CrowdTheFront();
        SetParam(kParamWakeTurn, c.nWakeTurn);
        pcCity(realm::kFrontCity)->SetAiPermitTurn(c.nFrontPermit);
        pcCity(kInterior)->SetAiPermitTurn(c.nInteriorPermit);
        EXPECT_EQ(Run(c.nDistrict), c.moves);
    }
}

TEST_F(CIdouAlgoTest, TheRunEndsWhenTheLastSourceRunsDry) {
    CrowdTheFront();
    // Only the three weakest of the front city can take orders; the interior city gives none. A
    // strictly front-line city keeps its last officer who can take orders, so after two moves no
    // source is left and the third temp officer stays although the interior still lacks one.
    Unit(1, kQuorCmdYusou, realm::kFrontCity, kInterior, {realm::kPlayerRuler, 15, 60, 61, 62});
    pcCity(kInterior)->SetAiPermitTurn(1);
    EXPECT_EQ(Run(), (V{{63, kInterior}, {64, kInterior}}));
}

TEST_F(CIdouAlgoTest, OfficersStandingOutsideTheRealmStay) {
    for (const int32_t location : {40, 127, -2}) {
        SCOPED_TRACE(location);
        TearDown();
        SetUp();
        CrowdTheFront();
        Person(63).Location(location);
        const V moves = Run();
        for (const std::vector<int32_t>& m : moves) {
            EXPECT_NE(m[0], 63);
        }
        EXPECT_EQ(moves, (V{{64, kInterior}, {65, kInterior}, {18, realm::kFrontCity}}));
    }
}

TEST_F(CIdouAlgoTest, IdleFacilitiesChooseTheAbilityThatRanksOfficers) {
    // City 7 holds one facility of each kind in slots 0..7, none worked (its academy unfinished).
    struct SCase {
        const char* pszName;
        std::vector<int32_t> emptied;
        std::vector<int32_t> order;
    };
    const SCase cases[] = {
        {"market: politics", {}, {18, 17, 11, 16, 15}},
        {"fields alone: politics", {0}, {18, 17, 11, 16, 15}},
        {"workshop: intelligence", {0, 1}, {18, 11, 17, 16, 15}},
        {"search office alone: intelligence", {0, 1, 3}, {18, 11, 17, 16, 15}},
        {"recruiting office: leadership", {0, 1, 3, 6}, {11, 15, 18, 16, 17}},
        {"shrine: war", {0, 1, 2, 3, 6}, {15, 11, 18, 16, 17}},
        {"none: the lower number", {0, 1, 2, 3, 6, 7}, {11, 15, 16, 17, 18}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        for (const int32_t slot : c.emptied) {
            EmptyHouse(kInterior, slot);
        }
        std::vector<EPerson> list = {static_cast<EPerson>(16), static_cast<EPerson>(15), static_cast<EPerson>(18),
                                     static_cast<EPerson>(17), static_cast<EPerson>(realm::kPlayerRuler)};
        CStrategyIdouAlgo::SortPersonKouhouToshi(list.data(), static_cast<int32_t>(list.size()), pcCity(kInterior));
        EXPECT_EQ(std::vector<int32_t>(list.begin(), list.end()), c.order);
    }
}

// Force 1's district 2: cities 3 and 6 on the front line, 4 an interior shadow striker between them.
constexpr int32_t kNormalDistrict = realm::kNeighbourDistrict;
constexpr int32_t kNormalFront = 3;
constexpr int32_t kNormalFar = 6;
constexpr int32_t kNormalInterior = 4;

// The targets of the moves, in order.
std::vector<int32_t> Targets(const V& moves) {
    std::vector<int32_t> targets;
    for (const std::vector<int32_t>& m : moves) {
        targets.push_back(m[1]);
    }
    return targets;
}

TEST_F(CIdouAlgoTest, ACityWithoutOfficersIsServedFirstUntilItHasItsNumber) {
    // The sovereign alone in city 3 (he cannot leave a strictly front-line city), nobody in city 6,
    // the other six in city 4. Seven main officers, four for each front city: city 6 lacks 4, city 3
    // lacks 3. City 6 keeps its lead although its lack falls below city 3's: it had nobody.
    for (const int32_t p : {21, 22, 23, 24, realm::kArmyLeader, realm::kArmyMember}) {
        Officer(p, kNormalDistrict, kNormalInterior);
    }
    RebuildAll();
    EXPECT_EQ(Targets(Run(kNormalDistrict)),
              (std::vector<int32_t>{kNormalFar, kNormalFar, kNormalFar, kNormalFar, kNormalFront, kNormalFront}));
}

TEST_F(CIdouAlgoTest, AFrontCityWithoutBattlePlanStaffDrawsTheOfficerWithMostBattlePlans) {
    // Cities 3 and 6 both lack 3; city 3's sovereign holds a battle plan, city 6 has no such staff, so
    // it comes first although the tie would go to the lower number, and it draws officer 23 (a
    // strategist with a battle plan) rather than the better-ranked strategist 21 (skill 19, no plan).
    hisaku_points_support::PutPlan(kBattlePlan, HISAKU_TYPE_BATTLE, 40);
    Person(realm::kNeighbourSovereign).Hisaku(0, kBattlePlan);
    for (const int32_t p : {21, 22, 23, realm::kArmyLeader, realm::kArmyMember}) {
        Officer(p, kNormalDistrict, kNormalInterior);
    }
    Person(23).Skill(18, 1).Hisaku(0, kBattlePlan);
    Person(21).Skill(18, 1).Skill(19, 1);
    RebuildAll();
    const V moves = Run(kNormalDistrict);
    ASSERT_GE(moves.size(), 2u);
    EXPECT_EQ(moves[0], (std::vector<int32_t>{23, kNormalFar}));
    // City 6 now has its staff: the tie on the lack goes to the lower number, city 3, which lacks a
    // strategist and draws 21.
    EXPECT_EQ(moves[1], (std::vector<int32_t>{21, kNormalFront}));
}

// The run as it ranks the officers every time, whatever the main number.
class CAlwaysRankingIdouAlgo : public CStrategyIdouAlgo {
public:
    using CStrategyBaseAlgo::Update;
    void Update(CTacMainBase* /*screen*/) override {
        if (pGetDistrict() == nullptr) {
            return;
        }
        const auto w = std::make_unique<SIdouWork>();
        if (!bCheckExecute(*w)) {
            return;
        }
        w->nMain = nGetTempMainPersonNum(w->n, w->a, w->b, w->c, w->d, w->s);
        w->nTemp = w->n - w->nMain;
        (w->nTemp > 0 ? m_nWithTemp : m_nWithoutTemp) += 1;
        SortPersonYuusenBushou(w->aePerson, w->n, 1);
        if (!bDecideDemotion(*w) || !bReadyNormalMovement(*w)) {
            return;
        }
        DecideNormalMovement(*w);
    }
    // The runs that got past the start, with and without temp officers.
    int32_t m_nWithTemp = 0;
    int32_t m_nWithoutTemp = 0;
};

// Drawn districts (officers of mixed strength, staff skills and tactics spread over both districts'
// cities, some cities emptied): the run commits the moves the always-ranking run commits, whether or
// not the districts have temp officers.
TEST_F(CIdouAlgoTest, MovesMatchTheRunThatAlwaysRanks) {
    const int32_t cities[][2] = {{kDistrict, realm::kFrontCity}, {kDistrict, kInterior},
                                 {kNormalDistrict, kNormalFront}, {kNormalDistrict, kNormalInterior},
                                 {kNormalDistrict, kNormalFar}};
    const int32_t tactics[] = {0, 1, 53, 65};
    int32_t withTemp = 0;
    int32_t withoutTemp = 0;
    int32_t withMoves = 0;
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        std::vector<std::vector<int32_t>> runs[2];
        for (int32_t way = 0; way < 2; ++way) {
            TearDown();
            SetUp();
            std::mt19937 rng(seed);
            const auto pick = [&rng](int32_t n) { return static_cast<int32_t>(rng() % static_cast<uint32_t>(n)); };
            const int32_t extra = pick(24);
            for (int32_t p = 60; p < 60 + extra; ++p) {
                const int32_t* at = cities[pick(5)];
                auto b = Officer(p, at[0], at[1]);
                b.Abilities(40 + pick(30), 40 + pick(30), 40 + pick(30), 40 + pick(10))
                    .Put<SPersonSaveData::kTactics>(tactics[pick(4)]);
                for (const uint32_t skill : {10u, 18u, 19u}) {
                    b.Skill(skill, pick(4) == 0 ? 1 : 0);
                }
            }
            RebuildAll();
            for (const int32_t d : {kDistrict, kNormalDistrict}) {
                CDistrict* district = pcDistrict(d);
                ASSERT_NE(district, nullptr);
                g_CommitJournal.Clear();
                if (way == 0) {
                    ASSERT_TRUE(bRunDecision(COMMAND_ALGO_IDOU, d));
                } else {
                    CAlwaysRankingIdouAlgo plain;
                    ASSERT_TRUE(plain.bCreate(&m_Manager));
                    m_Manager.UpdateEveryDistrictTempData(district->pGetForce());
                    plain.Update(district, nullptr, 1);
                    withTemp += plain.m_nWithTemp;
                    withoutTemp += plain.m_nWithoutTemp;
                }
                for (uint32_t i = 0; i < CommitNames().size(); ++i) {
                    runs[way].push_back(CommitFields(i));
                }
                runs[way].push_back({-1});  // the district's end
            }
        }
        EXPECT_EQ(runs[0], runs[1]);
        withMoves += runs[0].size() > 2 ? 1 : 0;
    }
    // The draws reach both kinds of run, and moves.
    EXPECT_GT(withTemp, 0);
    EXPECT_GT(withoutTemp, 0);
    EXPECT_GT(withMoves, 0);
}

}  // namespace idou_algo_test
