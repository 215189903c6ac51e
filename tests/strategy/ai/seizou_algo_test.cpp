// The weapon production decision: its gates, the order of cities, the release of workshops whose
// batch has just been completed, the arm each city chooses, the officer and workshop it picks, and
// what the commit records and starts.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ai_realm_fixture.h"
#include "gamedata/action_unit.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/house.h"
#include "rules/quorfunc_produce.h"
#include "strategy/ai/strategy_seizou_algo.h"
#include "gamedata/stand_in_journal.h"
#include "strategy/commands/command_commit_journal.h"
#include "strategy/commands/strategy_haizoku_seizou_cmd_ctrl.h"
#include "strategy/turn/cmd_action_seizou.h"
#include "strategy/turn/cmd_manager.h"

namespace seizou_algo_test {

using ai_realm_fixture::CAiRealmTest;
namespace realm = ai_realm_fixture::realm;

// Force 1's computer district: city 3 on the front facing the player's city 2, city 6 on the front
// facing force 3's city 8, city 4 behind them. Each has its workshop in slot 3 (levels 2, 3 and 5).
constexpr int32_t kDistrict = realm::kNeighbourDistrict;
constexpr int32_t kFront = 3;
constexpr int32_t kRear = 4;
constexpr int32_t kFront2 = 6;
constexpr int32_t kWorkshopKind = 3;
constexpr int32_t kWorkshopSlot = 3;
constexpr int32_t kSpareSlot = 8;
constexpr int32_t kTechnology = 9;

constexpr int32_t kShousha = 0;
constexpr int32_t kTouseki = 1;
constexpr int32_t kJuusou = 2;

const char* const kCommit = "CStrategyHaizokuSeizouCmdCtrl::PostProcess";

class CSeizouAlgoTest : public CAiRealmTest {
protected:
    void SetUp() override {
        CAiRealmTest::SetUp();
        // Siege engines and the city-technology arms are not needed unless a test says so; heavy
        // armour is (no city holds any).
        SetParam(147, 0);
        SetParam(909, 0);
    }

    bool bRun() { return bRunDecision(COMMAND_ALGO_SEIZOU, kDistrict); }
    static int32_t nWorkshop(int32_t c, int32_t slot = kWorkshopSlot) { return c * 12 + slot; }
    // A second finished workshop of the level in the city's slot 8.
    static void SpareWorkshop(int32_t c, int32_t level) {
        Slots(c, kSpareSlot + 1);
        PutHouse(c, kSpareSlot, kWorkshopKind, level);
    }
    // Only city c keeps its workshop: the others' become markets.
    static void OnlyWorkshopIn(int32_t c) {
        for (const int32_t other : {kFront, kRear, kFront2}) {
            if (other != c) {
                PutHouse(other, kWorkshopSlot, 0, 1);
            }
        }
    }
    // Officer p makes the arm at the workshop, his unit's counter at counter.
    static CActionUnit* Producing(int32_t p, int32_t c, int32_t slot, int32_t arm, int32_t counter) {
        CActionUnit* unit = CStraegySeizouCmdAction::ExecuteCommand(
            SStrategySeizouCmdParam{pcPerson(p), static_cast<EHeisou>(arm), static_cast<EHouse>(nWorkshop(c, slot))});
        EXPECT_NE(unit, nullptr);
        if (unit != nullptr) {
            unit->SetCounter(counter);
        }
        return unit;
    }
    // The (workshop, officer, arm) of each commit.
    static std::vector<std::vector<int32_t>> Commits() {
        std::vector<std::vector<int32_t>> out;
        for (uint32_t i = 0; i < g_CommitJournal.uiGetCount(); ++i) {
            const std::vector<int32_t> f = CommitFields(i);
            EXPECT_EQ(std::string(g_CommitJournal.pGetEntry(i)->pszCommand), kCommit);
            out.push_back({f[0], f[1], f[2]});
        }
        return out;
    }
};

// The realm as the tests read it: cities 3 and 6 are front cities, 4 is not (it backs 3 as a shadow
// striker); officers 20, 21 and 22 of
// city 3, 23 of city 4 and 24 of city 6 can take orders (25 and 26 march in the army).
TEST_F(CSeizouAlgoTest, RealmAsAssumed) {
    m_Manager.UpdateEveryDistrictTempData(pcForce(realm::kNeighbour));
    EXPECT_TRUE(m_Manager.bIsZensenCity(static_cast<ECity>(kFront)));
    EXPECT_FALSE(m_Manager.bIsZensenCity(static_cast<ECity>(kRear)));
    EXPECT_TRUE(m_Manager.bIsZensenCity(static_cast<ECity>(kFront2)));
    EXPECT_TRUE(m_Manager.bIsShadowStriker(static_cast<ECity>(kRear)));
    EXPECT_FALSE(pcForce(realm::kNeighbour)->IsPlayers());
}

// The record: workshop, officer, arm, -1, the workshop's work unit as it was, no report; the
// officer's production unit is made at the workshop for the arm. The front cities come first, the
// lower number first, then the rear city; every city makes heavy armour (the rear one for the front).
TEST_F(CSeizouAlgoTest, FrontCitiesFirstAndTheRecord) {
    ASSERT_TRUE(bRun());
    const std::vector<std::vector<int32_t>> expected = {
        {nWorkshop(kFront), 20, kJuusou}, {nWorkshop(kFront2), 24, kJuusou}, {nWorkshop(kRear), 23, kJuusou}};
    EXPECT_EQ(Commits(), expected);
    EXPECT_EQ(CommitFields(0), (std::vector<int32_t>{nWorkshop(kFront), 20, kJuusou, -1, -1, 0}));
    const CActionUnit* unit = pcHouse(kFront, kWorkshopSlot)->pGetWorkActionUnit();
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->eGetCommand(), kQuorCmdSeizou);
    EXPECT_EQ(unit->nGetTarget(), kJuusou);
    EXPECT_EQ(pcHouse(kFront, kWorkshopSlot)->pGetWorker(), pcPerson(20));
}

// The gates: the wake turn (parameter 113 against the month) and, in a district of the player's
// force, a production plan.
TEST_F(CSeizouAlgoTest, Gates) {
    SetParam(113, 10);
    Turn(9);
    ASSERT_TRUE(bRun());
    EXPECT_EQ(g_CommitJournal.uiGetCount(), 0u);
    Turn(10);
    ASSERT_TRUE(bRun());
    EXPECT_EQ(g_CommitJournal.uiCountOf(kCommit), 3u);

    // The player's computer-run district (cities 2 and 7) needs a production plan.
    g_CommitJournal.Clear();
    ASSERT_TRUE(bRunDecision(COMMAND_ALGO_SEIZOU, realm::kPlayerAiDistrict));
    EXPECT_EQ(g_CommitJournal.uiGetCount(), 0u);
    pcDistrict(realm::kPlayerAiDistrict)->SetNaiseiPlan(CDistrict::eGetNaiseiPlan(static_cast<EHeisou>(kJuusou)), 1);
    ASSERT_TRUE(bRunDecision(COMMAND_ALGO_SEIZOU, realm::kPlayerAiDistrict));
    EXPECT_GE(g_CommitJournal.uiCountOf(kCommit), 1u);
    const std::vector<int32_t> first = CommitFields(0);
    EXPECT_EQ(first[0], nWorkshop(realm::kFrontCity));
    EXPECT_EQ(first[2], kJuusou);
}

// A workshop whose batch has just been completed (counter equal to its worker's span) is released and
// worked again; a busy one keeps its worker and work, and neither is used for another workshop.
TEST_F(CSeizouAlgoTest, CycleRelease) {
    OnlyWorkshopIn(kFront);
    SpareWorkshop(kFront, 1);
    SetParam(780, 4);
    int32_t spans[quorfunc::kProduceArmNum] = {};
    quorfunc::CalcSpanToProduce(spans, static_cast<EPerson>(20));
    ASSERT_GT(spans[kJuusou], 0);

    // Busy: officer 20 stays at slot 3, the spare workshop goes to the next officer.
    CActionUnit* unit = Producing(20, kFront, kWorkshopSlot, kJuusou, spans[kJuusou] - 1);
    RebuildAll();
    ASSERT_TRUE(bRun());
    EXPECT_EQ(Commits(), (std::vector<std::vector<int32_t>>{{nWorkshop(kFront, kSpareSlot), 22, kJuusou}}));
    EXPECT_EQ(pcHouse(kFront, kWorkshopSlot)->pGetWorkActionUnit(), unit);
    EXPECT_EQ(unit->nGetCounter(), spans[kJuusou] - 1);

    // Completed: slot 3 is released (null officer, arm -1, its unit), then both workshops are worked.
    g_CommitJournal.Clear();
    pcHouse(kFront, kSpareSlot)->pGetWorkActionUnit()->SetCounter(0);
    unit->SetCounter(spans[kJuusou]);
    ASSERT_TRUE(bRun());
    ASSERT_GE(g_CommitJournal.uiGetCount(), 1u);
    EXPECT_EQ(CommitFields(0), (std::vector<int32_t>{nWorkshop(kFront), -1, -1, -1, unit->nGetNumber(), 0}));
    ASSERT_EQ(g_CommitJournal.uiGetCount(), 2u);
    EXPECT_EQ(CommitFields(1)[0], nWorkshop(kFront));
    EXPECT_EQ(CommitFields(1)[1], 20);
}

// A city whose pool runs empty while busy workshops are set aside is skipped.
TEST_F(CSeizouAlgoTest, PoolEmptiedByBusyWorkshopsSkipsCity) {
    OnlyWorkshopIn(kRear);
    SetParam(780, 4);
    Producing(23, kRear, kWorkshopSlot, kJuusou, 1);
    SpareWorkshop(kRear, 1);
    RebuildAll();
    ASSERT_TRUE(bRun());
    EXPECT_EQ(g_CommitJournal.uiGetCount(), 0u);
}

// The arm trees, read from the first commit of a city that alone has a workshop. City technologies
// 12, 15, 14 and 13 open arms 5, 4, 3 and 6, tried in that order; parameter 909 makes the heavy arms
// wanted.
TEST_F(CSeizouAlgoTest, ArmTrees) {
    struct SCase {
        int32_t nCity;
        int32_t nLevel;                     // technology 9
        int32_t nSiege;                     // parameter 147: the siege engines each city wants
        int32_t nJuusouFront, nJuusouRear;  // heavy armour held by the front cities and the rear city
        int32_t nHeavy;                     // parameter 909
        int32_t anTech[2];                  // the city's technologies (-1 none)
        int32_t nArm;
        const char* pszWhat;
    };
    const SCase cases[] = {
        {kFront, 3, 20, 0, 0, 0, {-1, -1}, kTouseki, "front, level 3, catapults needed"},
        {kFront, 2, 20, 0, 0, 0, {-1, -1}, kShousha, "front, level 1..2: rams"},
        {kFront, 0, 20, 0, 0, 0, {-1, -1}, kJuusou, "front, level 0: no siege engines"},
        {kFront, 0, 0, 100000, 0, 0, {-1, -1}, -1, "front, nothing needed"},
        {kFront, 0, 0, 0, 0, 30, {-1, -1}, kJuusou, "front, heavy arms wanted but no city technology"},
        {kFront, 0, 0, 0, 0, 30, {13, 14}, 3, "front, technologies 13 and 14: arm 3 before arm 6"},
        {kFront, 0, 0, 0, 0, 30, {13, 12}, 5, "front, technologies 13 and 12: arm 5 first"},
        {kFront, 0, 0, 0, 0, 30, {13, -1}, 6, "front, technology 13 alone: arm 6"},
        {kRear, 3, 20, 0, 0, 0, {-1, -1}, kJuusou, "rear cities make no siege engines; heavy armour for the front"},
        {kRear, 0, 0, 0, 0, 30, {15, -1}, 4, "rear city with technology 15: arm 4 for the front"},
        {kRear, 0, 0, 100000, 0, 0, {-1, -1}, kJuusou, "rear city, a shadow striker: heavy armour for itself"},
        {kRear, 0, 0, 100000, 100000, 0, {-1, -1}, -1, "rear city: neither the front nor itself needs heavy armour"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        g_CommitJournal.Clear();
        OnlyWorkshopIn(c.nCity);
        PutHouse(c.nCity, kWorkshopSlot, kWorkshopKind, 2);
        pcForce(realm::kNeighbour)->SetTechnologyLevel(kTechnology, c.nLevel);
        SetParam(147, c.nSiege);
        SetParam(909, c.nHeavy);
        Arm(kFront, kJuusou, c.nJuusouFront);
        Arm(kFront2, kJuusou, c.nJuusouFront);
        Arm(kRear, kJuusou, c.nJuusouRear);
        pcCity(c.nCity)->SetCityTech(0, static_cast<ECityTech>(c.anTech[0]));
        pcCity(c.nCity)->SetCityTech(1, static_cast<ECityTech>(c.anTech[1]));
        ASSERT_TRUE(bRun());
        if (c.nArm < 0) {
            EXPECT_EQ(g_CommitJournal.uiGetCount(), 0u);
        } else {
            ASSERT_GE(g_CommitJournal.uiGetCount(), 1u);
            EXPECT_EQ(CommitFields(0)[2], c.nArm);
        }
        // Undo the work for the next case.
        for (int32_t p : {20, 21, 22, 23, 24}) {
            g_CmdManager.Clear(pcPerson(p));
        }
    }
}

// At technology 9 level 3 a district of the player's force that holds the rams' plan but not the
// catapults' makes rams in its front city; a computer force's never does (see the next test).
TEST_F(CSeizouAlgoTest, PlayersForceMayMakeRamsAtLevelThree) {
    pcDistrict(realm::kPlayerAiDistrict)->SetNaiseiPlan(CDistrict::eGetNaiseiPlan(static_cast<EHeisou>(kShousha)), 1);
    pcForce(realm::kPlayer)->SetTechnologyLevel(kTechnology, 3);
    SetParam(147, 20);
    ASSERT_TRUE(bRunDecision(COMMAND_ALGO_SEIZOU, realm::kPlayerAiDistrict));
    ASSERT_GE(g_CommitJournal.uiGetCount(), 1u);
    EXPECT_EQ(CommitFields(0)[0], nWorkshop(realm::kFrontCity));
    EXPECT_EQ(CommitFields(0)[2], kShousha);
}

// A front city that needs catapults gives them its lowest-level workshop, then decides again without
// catapults: rams are still wanted, but a computer force at level 3 makes none, so heavy armour goes
// to the highest-level workshop left.
TEST_F(CSeizouAlgoTest, CatapultsThenDecideAgain) {
    OnlyWorkshopIn(kFront);
    SpareWorkshop(kFront, 1);  // slot 3 is at level 2
    Slots(kFront, 10);
    PutHouse(kFront, 9, kWorkshopKind, 4);
    pcForce(realm::kNeighbour)->SetTechnologyLevel(kTechnology, 3);
    SetParam(147, 20);
    ASSERT_TRUE(bRun());
    const std::vector<std::vector<int32_t>> commits = Commits();
    ASSERT_EQ(commits.size(), 3u);
    EXPECT_EQ(commits[0][0], nWorkshop(kFront, kSpareSlot));
    EXPECT_EQ(commits[0][2], kTouseki);
    EXPECT_EQ(commits[1][0], nWorkshop(kFront, 9));
    EXPECT_EQ(commits[1][2], kJuusou);
    EXPECT_EQ(commits[2][0], nWorkshop(kFront, kWorkshopSlot));
    EXPECT_EQ(commits[2][2], kJuusou);
}

// The officer: those reaching parameter 313 in intelligence first; for siege engines the lowest best
// ability, for other arms the highest intelligence; then the lower number. City 3's officers:
// 20 (best 90, intelligence 85), 21 (72, 60), 22 (75, 75).
TEST_F(CSeizouAlgoTest, OfficerSortKeys) {
    struct SCase {
        int32_t nP313, nLevel, nSiege, nOfficer;
        const char* pszWhat;
    };
    const SCase cases[] = {
        {0, 0, 0, 20, "heavy armour: the most intelligent"},
        {80, 0, 0, 20, "heavy armour: 20 alone reaches 80"},
        {0, 3, 20, 21, "catapults: the lowest best ability"},
        {70, 3, 20, 22, "catapults: of 20 and 22, who reach 70, the lower best ability"},
        {90, 3, 20, 21, "catapults: nobody reaches 90"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        g_CommitJournal.Clear();
        OnlyWorkshopIn(kFront);
        SetParam(313, c.nP313);
        SetParam(147, c.nSiege);
        pcForce(realm::kNeighbour)->SetTechnologyLevel(kTechnology, c.nLevel);
        ASSERT_TRUE(bRun());
        ASSERT_GE(g_CommitJournal.uiGetCount(), 1u);
        EXPECT_EQ(CommitFields(0)[1], c.nOfficer);
        for (int32_t p : {20, 21, 22}) {
            g_CmdManager.Clear(pcPerson(p));
        }
    }
}

}  // namespace seizou_algo_test

namespace seizou_algo_test {

// The commit itself: the workshop's worker and the new officer leave their work and the officer's
// production unit is made; a null officer only ends the work; the player's own district is told,
// never the computer's.
TEST_F(CSeizouAlgoTest, CommitReplacesTheWork) {
    CHouse* workshop = pcHouse(kFront, kWorkshopSlot);
    CActionUnit* old = Producing(21, kFront, kWorkshopSlot, kJuusou, 2);
    ASSERT_EQ(workshop->pGetWorker(), pcPerson(21));
    CStrategyHaizokuSeizouCmdCtrl::PostProcess(
        SStrategyHaizokuSeizouCmdParam{workshop, pcPerson(22), static_cast<EHeisou>(5), -1, old, 0});
    EXPECT_EQ(CommitFields(0), (std::vector<int32_t>{nWorkshop(kFront), 22, 5, -1, old->nGetNumber(), 0}));
    EXPECT_EQ(pcPerson(21)->pGetLocationActionUnit(), nullptr);
    const CActionUnit* made = workshop->pGetWorkActionUnit();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(workshop->pGetWorker(), pcPerson(22));
    EXPECT_EQ(made->nGetTarget(), 5);
    EXPECT_EQ(g_StandInJournal.uiGetCount(), 0u);

    CStrategyHaizokuSeizouCmdCtrl::PostProcess(
        SStrategyHaizokuSeizouCmdParam{workshop, nullptr, static_cast<EHeisou>(-1), -1, nullptr, 0});
    EXPECT_EQ(workshop->pGetWorkActionUnit(), nullptr);
    EXPECT_EQ(pcPerson(22)->pGetLocationActionUnit(), nullptr);
    EXPECT_EQ(g_CommitJournal.uiCountOf(kCommit), 2u);

    // The player's own district hears the officer: his voice, then his line.
    CStrategyHaizokuSeizouCmdCtrl::PostProcess(SStrategyHaizokuSeizouCmdParam{
        pcHouse(0, kWorkshopSlot), pcPerson(12), static_cast<EHeisou>(kJuusou), -1, nullptr, 1});
    EXPECT_EQ(g_StandInJournal.uiCountOf("sndmgrPlaySenryakuVoice"), 1u);
    EXPECT_EQ(pcHouse(0, kWorkshopSlot)->pGetWorker(), pcPerson(12));
}

}  // namespace seizou_algo_test
