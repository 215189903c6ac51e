// The command manager's passes on a fixture realm: the district order and the buckets of a force's
// district commands with their sort keys, the estrangement manager and the production clean-up
// around them, a game that ends in the middle of a pass, the income pass, the move pass with its
// operation-pass filter, sovereign-first order and reports, direct moves, cancellation, and units
// that name nothing (codes, officers, cities and forces outside their tables).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "cmd_core_fixture.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "strategy/screen/tac_main_base.h"
#include "support/case_draw.h"
#include "support/touyou_answer_script.h"

namespace cmd_manager_test {

using namespace cmd_core_test;
using namespace cmd_core_test::realm;

constexpr int32_t kSeizou = 3;
constexpr int32_t kNoArm = 9;  // a production target that names no arm: the unit is cancelled when it runs
constexpr int32_t kKenkyuu = 6;
constexpr int32_t kTechnologyAtMax = 0;  // its maximum level is 0 here: its research is stopped when it runs
constexpr int32_t kTansaku = 7;
constexpr int32_t kBohei = 2;
constexpr int32_t kIdou = 12;
constexpr int32_t kKikan = 13;

// A screen whose first blink ends the game (an extension finishing in the player's district blinks).
class CGameEndingScreen : public CTacMainBase {
public:
    void BlinkCities(int32_t* flags, int32_t count, int32_t wait) override {
        pGetGame()->GameOver(0);
        CTacMainBase::BlinkCities(flags, count, wait);
    }
    void BlinkCities3(int32_t* flags, int32_t* effectFlags, EEffect effect, int32_t count, CNPOINT* position,
                      int32_t a, int32_t b) override {
        pGetGame()->GameOver(0);
        CTacMainBase::BlinkCities3(flags, effectFlags, effect, count, position, a, b);
    }
};

class CmdManagerTest : public CCmdCoreTest {
protected:
    // The confirmations answered by script.
    touyou_cmd_script::CInstall m_TouyouAnswers;
    // A production unit of the serving officer o in city c whose arm names nothing, so that it is
    // cancelled (and seen to end) when it runs.
    static void Producer(int32_t u, int32_t o, int32_t c) { Unit(u, kSeizou, {o}, c, kNoArm); }
};

// The player's directly ruled district runs first, the others in ascending number; the estrangement
// manager is set up for the force and the stopped production units are removed after the last
// district (unit 29, stopped, ends last).
TEST_F(CmdManagerTest, DistrictsRunWithThePlayersOwnFirst) {
    struct SCase {
        const char* pszName;
        bool bPlayer;
        int32_t nSovereignDistrict;
        std::vector<int32_t> expected;  // the units in the order they ran
    };
    const SCase cases[] = {
        {"the player rules district 2 himself", true, 2, {30, 32, 31, 29}},
        {"the player rules district 0 himself", true, 0, {32, 31, 30, 29}},
        {"a computer force", false, 2, {32, 31, 30, 29}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        BuildRealm(c.bPlayer, c.nSovereignDistrict);
        // Unit numbers run against the district order: unit 32 is district 0's, 30 district 2's.
        Producer(32, kOfficerBase + 0, 0);
        Producer(31, kOfficerBase + 1, 1);
        Producer(30, kOfficerBase + 2, 2);
        Producer(33, kOfficerBase + 3, 5);  // the other force's
        Unit(29, kSeizou, {kRuler1}, 1, kNone);  // stopped
        g_StandInJournal.Clear();
        g_CmdManager.ForceAction(F(kPlayer), nullptr);
        EXPECT_EQ(Ran(), c.expected);
        EXPECT_EQ(g_CmdManager.GetRikanManager().eGetForce(), kPlayer);
        EXPECT_FALSE(IsFree(33));
    }
}

// Without districts (or for a number that names no force) nothing happens, not even the estrangement
// manager; one district runs alone.
TEST_F(CmdManagerTest, ForcesWithoutDistrictsDoNothing) {
    BuildRealm();
    AddForce(2, 40);
    Producer(30, kOfficerBase + 3, 5);
    g_CmdManager.GetRikanManager().Initialize(F(kPlayer));
    for (const int32_t force : {2, 40, -1, 127}) {
        SCOPED_TRACE(force);
        g_StandInJournal.Clear();
        g_CmdManager.ForceAction(F(force), nullptr);
        EXPECT_EQ(g_StandInJournal.uiGetCount(), 0u);
        EXPECT_EQ(g_CmdManager.GetRikanManager().eGetForce(), kPlayer);
    }
    g_StandInJournal.Clear();
    g_CmdManager.ForceAction(F(kComputer), nullptr);
    EXPECT_EQ(Ran(), std::vector<int32_t>{30});
    EXPECT_EQ(g_CmdManager.GetRikanManager().eGetForce(), kComputer);
}

// Within a district the codes run by bucket: development, research, search, recruitment,
// conscription, production, plot, patrol. Income, move and unknown codes are not district commands,
// and neither are units of another district or force.
TEST_F(CmdManagerTest, DistrictCommandsRunByBucket) {
    BuildRealm();
    const int32_t o = kOfficerBase + 0;
    // Conscription, plot and patrol officers without a facility, productions of an arm that names
    // nothing and research of a technology at its maximum level: their units are cancelled when they
    // run, which shows when they ran.
    struct SUnit {
        int32_t nUnit;
        int32_t nCommand;
        int32_t nOfficer;
    };
    const SUnit units[] = {
        {40, 9, o},  {41, 4, 1},  {42, 3, 1},  {43, 2, o},        {44, 8, 1},   {45, 7, 1},
        {46, 6, 1},  {47, 5, 1},  {48, 0, o},  {49, 1, o},        {50, 12, 1},  {51, 14, 1},
        {52, -2, 1}, {53, 10, 1}, {54, 3, kOfficerBase + 1},      {55, 3, kCompSovereign},
    };
    for (const SUnit& u : units) {
        // Each officer stands in only the last unit made for him; the unit keeps him all the same.
        const int32_t target = u.nCommand == kSeizou ? kNoArm : u.nCommand == kKenkyuu ? kTechnologyAtMax : kNone;
        Unit(u.nUnit, u.nCommand, {u.nOfficer}, 0, target);
    }
    g_StandInJournal.Clear();
    g_CmdManager.ForceActionSub(nullptr, 3, D(0), nullptr);
    EXPECT_EQ(g_StandInJournal.uiGetCount(), 0u);

    g_CmdManager.ForceAction(F(kPlayer), nullptr);
    // District 0 in bucket order, then district 1's production unit.
    EXPECT_EQ(Ran(), (std::vector<int32_t>{47, 46, 45, 44, 43, 42, 41, 40, 54}));
    for (const int32_t untouched : {48, 49, 50, 51, 52, 53, 55}) {
        EXPECT_FALSE(IsFree(untouched)) << untouched;
    }
}

// Over many random realms: the force's district commands run district by district (the player's
// own first), within a district by bucket and within a bucket in unit order, wherever in the table
// the units stand; the other force's units, and commands of no district bucket, do not run.
TEST_F(CmdManagerTest, DistrictCommandsRunByBucketThenUnitOrder) {
    testsupport::CCaseDraw draw(7);
    const int32_t codes[] = {2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 12, 14};
    const int32_t firstCity[] = {0, 1, 2, 5};
    for (int32_t trial = 0; trial < 60; ++trial) {
        SCOPED_TRACE(trial);
        TearDown();
        SetUp();
        const bool player = draw(2) == 0;
        const int32_t ownDistrict = draw(3);
        BuildRealm(player, ownDistrict);
        struct SMade {
            int32_t nUnit;
            int32_t nDistrict;
            int32_t nBucket;
        };
        std::vector<SMade> made;
        std::vector<bool> taken(CActionUnitElement::kCapacity, false);
        const int32_t unitNum = 1 + draw(14);
        for (int32_t i = 0; i < unitNum; ++i) {
            // Slots from the table's first to its last.
            int32_t u = draw(2) == 0 ? 40 + draw(60) : static_cast<int32_t>(CActionUnitElement::kCapacity) - 1 - draw(400);
            while (taken[static_cast<size_t>(u)]) {
                u = (u + 1) % static_cast<int32_t>(CActionUnitElement::kCapacity);
            }
            taken[static_cast<size_t>(u)] = true;
            const int32_t code = codes[draw(static_cast<int32_t>(std::size(codes)))];
            const int32_t district = draw(4);
            const int32_t target = code == kSeizou ? kNoArm : code == kKenkyuu ? kTechnologyAtMax : kNone;
            const CActionUnit* unit = Unit(u, code, {kOfficerBase + district}, firstCity[district], target);
            if (code >= 2 && code <= 9 && district < 3) {
                made.push_back({u, district, unit->nGetExecuteIndex()});
            }
        }
        std::vector<int32_t> order = {0, 1, 2};
        if (player) {
            order.erase(std::find(order.begin(), order.end(), ownDistrict));
            order.insert(order.begin(), ownDistrict);
        }
        std::vector<int32_t> expected;
        for (const int32_t district : order) {
            std::vector<SMade> own;
            std::copy_if(made.begin(), made.end(), std::back_inserter(own),
                         [district](const SMade& m) { return m.nDistrict == district; });
            std::sort(own.begin(), own.end(), [](const SMade& a, const SMade& b) {
                return a.nBucket != b.nBucket ? a.nBucket < b.nBucket : a.nUnit < b.nUnit;
            });
            for (const SMade& m : own) {
                expected.push_back(m.nUnit);
            }
        }
        g_StandInJournal.Clear();
        g_CmdManager.ForceAction(F(kPlayer), nullptr);
        EXPECT_EQ(Ran(), expected);
    }
}

// ForceActionSub carries out only buckets 0 to 10 of what it is given.
TEST_F(CmdManagerTest, TheDistrictPassSkipsMoveBuckets) {
    BuildRealm();
    Unit(60, kIdou, {kOfficerBase}, 0, 3, 2);
    Unit(61, kSeizou, {kOfficerBase}, 0, kNoArm);
    EActionUnit list[] = {static_cast<EActionUnit>(60), static_cast<EActionUnit>(61), static_cast<EActionUnit>(1400),
                          static_cast<EActionUnit>(-1)};
    g_StandInJournal.Clear();
    g_CmdManager.ForceActionSub(list, 4, D(0), nullptr);
    EXPECT_EQ(Ran(), std::vector<int32_t>{61});
    EXPECT_EQ(pcUnit(60)->nGetCounter(), 2);
}

// The sort of a bucket: conscription by city, then unit number; search and recruitment by city,
// then the worker's aptitude for his facility (highest first), equal ones in unit order.
TEST_F(CmdManagerTest, BucketsSortByCityThenTheirSecondKey) {
    struct SUnit {
        int32_t nUnit;
        int32_t nCity;
        int32_t nAptitude;  // the intelligence of the officer, which the talent design weighs
    };
    struct SCase {
        const char* pszName;
        int32_t nCommand;
        std::vector<SUnit> units;
        std::vector<int32_t> expected;
    };
    const SCase cases[] = {
        {"conscription", kBohei, {{75, 3, 0}, {71, 0, 0}, {74, 0, 0}, {72, 3, 0}}, {71, 74, 72, 75}},
        {"search", kTansaku, {{70, 3, 90}, {71, 0, 40}, {72, 0, 80}, {73, 3, 95}, {74, 0, 80}}, {72, 74, 71, 73, 70}},
        {"recruitment", 8, {{70, 0, 10}, {71, 0, 60}, {72, 3, 99}}, {71, 70, 72}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        BuildRealm();
        Slots(0, 12);
        Slots(3, 12);
        int32_t officer = 100;
        for (const SUnit& u : c.units) {
            Officer(officer, 0, u.nCity).Abilities(50, 50, u.nAptitude, 50);
            Unit(u.nUnit, c.nCommand, {officer}, u.nCity);
            if (c.nCommand != kBohei) {
                // Talent facilities (kind 6); conscription officers have none and are cancelled.
                Work(officer, PutHouse(u.nCity, officer % 12, 6, 1));
                // A free officer of the city glad to serve: each search or recruitment unit wins one,
                // and the player's decision names its recruiter.
                Person(officer + 100).Mibun(kMibunZaiya).Location(u.nCity).Favorite(0, kSovereign);
            }
            ++officer;
        }
        Rebuild();
        g_StandInJournal.Clear();
        g_CmdManager.ForceAction(F(kPlayer), nullptr);
        std::vector<int32_t> ran = Ran();
        if (c.nCommand != kBohei) {
            ran.clear();
            for (uint32_t i = 0; const SStandInCall* call = g_StandInJournal.pGetCall(i); ++i) {
                if (std::string(call->pszName) == "CStrategyTouyouCmdCtrl::DoTansakuCommand") {
                    ran.push_back(c.units[static_cast<size_t>(call->anArg[0] - 100)].nUnit);
                }
            }
        }
        EXPECT_EQ(ran, c.expected);
    }
}

// A game that ends during the pass leaves every later unit as it was: here the player's district
// finishes an extension after its units ran, and the blink that tells him ends the game.
TEST_F(CmdManagerTest, AGameEndingMidPassLeavesTheLaterUnits) {
    BuildRealm(true, 0);
    Slots(0, 12);
    PutHouse(0, 1, 0, 1, HOUSE_STATUS_COMPLETED, 1);
    Producer(80, kOfficerBase + 0, 0);
    Unit(81, kBohei, {kOfficerBase + 1}, 1);  // would be cancelled
    Producer(82, kOfficerBase + 2, 2);
    CGameEndingScreen screen;
    g_StandInJournal.Clear();
    g_CmdManager.ForceAction(F(kPlayer), &screen);
    EXPECT_EQ(pGetGame()->nGetGameEndState(), CGame::kGameEndOver);
    EXPECT_EQ(Ran(), std::vector<int32_t>{80});
    EXPECT_FALSE(IsFree(81));
    EXPECT_EQ(pcUnit(81)->eGetPerson(0), kOfficerBase + 1);
    // Every Action of the manager gives 2 and does nothing now.
    EXPECT_EQ(g_CmdManager.Action(pcUnit(82), nullptr), kCmdResultReturn);
    EXPECT_EQ(Ran(), std::vector<int32_t>{80});
}

// Action by game-end state, and for units that name nothing the manager can carry out.
TEST_F(CmdManagerTest, ActionAnswersByStateAndCode) {
    struct SCase {
        const char* pszName;
        int32_t nGameEnd;
        int32_t nCommand;
        int32_t nResult;
        bool bRan;
    };
    const SCase cases[] = {
        {"running", 0, kSeizou, kCmdResultDone, true},
        {"load requested", CGame::kGameEndLoad, kSeizou, kCmdResultDone, true},
        {"game over", CGame::kGameEndOver, kSeizou, kCmdResultReturn, false},
        {"game clear", CGame::kGameEndClear, kSeizou, kCmdResultReturn, false},
        {"no command", 0, -1, kCmdResultNothing, false},
        {"code 14", 0, 14, kCmdResultNothing, false},
        {"code 19", 0, 19, kCmdResultNothing, false},
        {"code -2", 0, -2, kCmdResultNothing, false},
        {"code 63", 0, 63, kCmdResultNothing, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        BuildRealm();
        // A production with two turns to go: a run counts it down.
        Unit(90, c.nCommand, {kOfficerBase}, 0, 2, 2);
        if (c.nGameEnd == CGame::kGameEndLoad) {
            pGetGame()->GameLoad(0);
        } else if (c.nGameEnd == CGame::kGameEndOver) {
            pGetGame()->GameOver(0);
        } else if (c.nGameEnd == CGame::kGameEndClear) {
            pGetGame()->GameEnding(1, kNoPerson);
        }
        ASSERT_EQ(pGetGame()->nGetGameEndState(), c.nGameEnd);
        g_StandInJournal.Clear();
        EXPECT_EQ(g_CmdManager.Action(pcUnit(90), nullptr), c.nResult);
        EXPECT_EQ(pcUnit(90)->nGetCounter(), c.bRan ? 1 : 2);
        EXPECT_EQ(pcUnit(90)->eGetCommand(), c.nCommand);
        g_CmdManager.Clear(pcUnit(90));
        EXPECT_EQ(IsFree(90), c.nCommand == kSeizou || c.nCommand == kNone);
    }
    EXPECT_EQ(g_CmdManager.Action(nullptr, nullptr), kCmdResultNothing);
    g_CmdManager.Clear(static_cast<CActionUnit*>(nullptr));
    g_CmdManager.Clear(static_cast<CPerson*>(nullptr));
}

// The action table: codes 0 to 13 have their objects, the rest none.
TEST_F(CmdManagerTest, TheTableHoldsCodesZeroToThirteen) {
    for (int32_t code = -2; code <= 21; ++code) {
        EXPECT_EQ(g_CmdManager.pGetAction(static_cast<EQuorCmd>(code)) != nullptr, code >= 0 && code <= 13) << code;
    }
}

// Income: every gold unit of the realm, then every food unit, in unit order; nothing else.
TEST_F(CmdManagerTest, IncomeRunsAllGoldUnitsThenAllFoodUnits) {
    BuildRealm();
    // Officers without a facility: each unit is cancelled when it runs.
    const int32_t units[][2] = {{9, 1}, {3, 0}, {7, 1}, {5, 0}, {1, 2}, {2, 12}, {4, 0}};
    int32_t officer = 100;
    for (const auto& u : units) {
        Officer(officer, u[0] == 4 ? 3 : 0, u[0] == 4 ? 5 : 0);
        Unit(u[0], u[1], {officer++}, 0);
    }
    g_StandInJournal.Clear();
    g_CmdManager.GoldIncomeAction();
    g_CmdManager.FoodIncomeAction();
    EXPECT_EQ(Ran(), (std::vector<int32_t>{3, 4, 5, 7, 9}));
    EXPECT_FALSE(IsFree(1));
    EXPECT_FALSE(IsFree(2));
}

// The move pass: Gaikou, then Idou and Kikan together, then Yusou; a unit carrying a sovereign first
// within its bucket, the rest by unit number. Units here cannot travel (no home or destination city)
// or arrive at once, so each ends when it runs.
TEST_F(CmdManagerTest, MovesRunByBucketWithTheSovereignFirst) {
    BuildRealm();
    const int32_t o = kOfficerBase;
    Officer(100, 0, 0);
    Officer(101, 0, 0);
    Officer(102, 0, 0);
    Unit(20, 11, {100}, 0, 40, 0);             // transport to a city not on the map
    Unit(21, kKikan, {101}, 0, 0, 0);          // return arriving home
    Unit(22, kIdou, {kSovereign}, 0, 127, 0);  // the sovereign's move
    Unit(23, 10, {102}, 50, 1, 0);             // an envoy without a home city
    Unit(24, kIdou, {o}, 0, 40, 0);
    Unit(25, kIdou, {kCompSovereign}, 5, 40, 0);  // the other force's
    Unit(26, kSeizou, {kOfficerBase + 1}, 1, 2);  // not a move
    g_StandInJournal.Clear();
    g_CmdManager.MoveAction(F(kPlayer), nullptr);
    EXPECT_EQ(Ran(), (std::vector<int32_t>{23, 22, 21, 24, 20}));
    EXPECT_FALSE(IsFree(25));
    EXPECT_FALSE(IsFree(26));
}

// While the operation pass runs, only moves with no turn left are carried out.
TEST_F(CmdManagerTest, TheOperationPassTakesOnlyDueMoves) {
    struct SCase {
        int32_t nPass;
        int32_t nCounter;
        int32_t nCounterAfter;  // -1: the return arrived and the unit is free
    };
    const SCase cases[] = {{0, 2, 1}, {1, 2, 2}, {1, 1, 1}, {1, 0, -1}, {0, 0, -1}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "pass " << c.nPass << ", counter " << c.nCounter);
        TearDown();
        SetUp();
        BuildRealm();
        Officer(100, 0, 0);
        Unit(30, kKikan, {100}, 0, 0, c.nCounter);
        g_CmdManager.SetOperationPass(c.nPass);
        g_CmdManager.MoveAction(F(kPlayer), nullptr);
        EXPECT_EQ(IsFree(30) ? -1 : pcUnit(30)->nGetCounter(), c.nCounterAfter);
    }
}

// A move pass with nothing due leaves the reports as they were; one with units empties them first.
TEST_F(CmdManagerTest, TheReportsAreEmptiedOnlyByAPassWithUnits) {
    BuildRealm();
    Officer(100, 0, 0);
    CStrategyIdouCmdMsgManager& report = g_CmdManager.GetIdouMsgManager();
    report.AddData(P(kOfficerBase), static_cast<ECity>(3), kMoveMsgArrived);
    ASSERT_EQ(report.GetData(CStrategyIdouCmdMsgManager::BLOCK_OTHER_ARRIVED).nNum, 1);
    g_CmdManager.MoveAction(F(kPlayer), nullptr);
    EXPECT_EQ(report.GetData(CStrategyIdouCmdMsgManager::BLOCK_OTHER_ARRIVED).nNum, 1);

    // A return into the player's own district is reported; the earlier entry is gone.
    Unit(30, kKikan, {100}, 0, 0, 0);
    g_CmdManager.MoveAction(F(kPlayer), nullptr);
    const SIdouCmdMsgData& data = report.GetData(CStrategyIdouCmdMsgManager::BLOCK_OTHER_ARRIVED);
    EXPECT_EQ(data.nNum, 1);
    EXPECT_EQ(data.aeFirstCity[0], 0);
    EXPECT_EQ(data.eFirstPerson, 100);
}

// Direct moves: every move and return of the force ends at once; a sovereign's is cancelled instead,
// his officers back in the unit's city. Other commands and forces are left alone.
TEST_F(CmdManagerTest, DirectMovesEndAtOnceExceptTheSovereigns) {
    BuildRealm();
    Officer(100, 0, 0);
    Officer(101, 0, 3);
    Unit(30, kKikan, {100}, 0, 0, 5);
    Unit(31, kIdou, {kSovereign, 101}, 3, 1, 4);
    Unit(32, 11, {kOfficerBase}, 0, 40, 3);
    Unit(33, kKikan, {kCompSovereign}, 5, 5, 3);
    g_CmdManager.DirectMoveAction(F(kPlayer));
    EXPECT_TRUE(IsFree(30));
    EXPECT_EQ(pcPerson(100)->eGetLocation(), 0);
    EXPECT_TRUE(IsFree(31));
    EXPECT_EQ(pcPerson(kSovereign)->eGetLocation(), 3);
    EXPECT_EQ(pcPerson(101)->eGetLocation(), 3);
    EXPECT_EQ(pcUnit(32)->nGetCounter(), 3);
    EXPECT_EQ(pcUnit(33)->nGetCounter(), 3);
}

// Cancelling an officer's work: the unit he stands in ends and he is back in its city; an officer
// standing in a unit no action can cancel stops after 256 rounds; nothing for an officer in a city.
TEST_F(CmdManagerTest, ClearingAnOfficerEndsHisUnit) {
    BuildRealm();
    Officer(100, 0, 0);
    Unit(30, kSeizou, {100, kOfficerBase}, 3, 2);
    g_CmdManager.Clear(pcPerson(100));
    EXPECT_TRUE(IsFree(30));
    EXPECT_EQ(pcPerson(100)->eGetLocation(), 3);
    EXPECT_EQ(pcPerson(kOfficerBase)->eGetLocation(), 3);

    Unit(31, 14, {100}, 0);
    g_CmdManager.Clear(pcPerson(100));
    EXPECT_FALSE(IsFree(31));
    EXPECT_EQ(pcPerson(100)->eGetLocation(), 256 + 31);

    g_StandInJournal.Clear();
    g_CmdManager.Clear(pcPerson(kRuler1));
    EXPECT_EQ(g_StandInJournal.uiGetCount(), 0u);
}

}  // namespace cmd_manager_test
