// The recruitment-and-search decision: the delegation gate, the release of a crowded city's staff
// (not while the talent-seeking plan runs), the search for undiscovered officers and for gold, the
// construction of a talent facility where a city has none, and what the assignment commit does.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ai_realm_fixture.h"
#include "gamedata/realm/house.h"
#include "hisaku_points_support.h"
#include "strategy/ai/strategy_touyou_tansaku_algo.h"
#include "strategy/commands/command_commit_journal.h"
#include "strategy/commands/strategy_haizoku_zinzai_cmd_ctrl.h"

namespace touyou_tansaku_algo_test {

using ai_realm_fixture::CAiRealmTest;
using V = std::vector<int32_t>;

// Force 1's district 2: cities 3, 4 and 6; city 3 keeps its search office (slot 6, level 5) and holds
// every officer of the district.
constexpr int32_t kDistrict = 2;
constexpr int32_t kCity = 3;
constexpr int32_t kTalentSlot = 6;
constexpr int32_t kTalentHouse = kCity * 12 + kTalentSlot;
constexpr int32_t kHidden = 60;  // an undiscovered officer
const char* const kAssign = "CStrategyHaizokuZinzaiCmdCtrl::PostProcess";
const char* const kBuild = "CStrategyKensetsuCmdCtrl::PostProcess";

class CTouyouTansakuAlgoTest : public CAiRealmTest {
protected:
    void SetUp() override {
        CAiRealmTest::SetUp();
        SetParam(150, 100);  // no city is crowded
        // Only city 3 keeps its search office.
        for (const int32_t c : {4, 6}) {
            const uint32_t house = static_cast<uint32_t>(c * 12 + kTalentSlot);
            g_GameData.cGetHouseElement()->pGetRecord(house)->Set<SHouseSaveData::kDesign>(-1);
        }
        // Cities 4 and 6 have nobody to send: their officers stand in city 3.
        Person(23).Location(kCity);
        Person(24).Location(kCity);
        RebuildAll();
    }
    bool bRun() { return bRunDecision(COMMAND_ALGO_TOUYOU_TANSAKU, kDistrict); }
    // An undiscovered officer in city c.
    void Hidden(int32_t c) {
        Person(kHidden).Mibun(kMibunMihakken).Location(c).Born(180).Abilities(50, 50, 50, 50);
        RebuildAll();
    }
    // The names of the commits made.
    static std::vector<std::string> Names() { return CommitNames(); }
};

TEST_F(CTouyouTansakuAlgoTest, UndiscoveredOfficerNearbyStaffsTheSearchOffice) {
    Hidden(kCity);
    ASSERT_TRUE(bRun());
    ASSERT_EQ(Names(), std::vector<std::string>{kAssign});
    const V fields = CommitFields(0);
    ASSERT_EQ(fields.size(), 5u);
    EXPECT_EQ(fields[0], kTalentHouse);
    EXPECT_NE(fields[1], -1);
    EXPECT_EQ(pcPerson(fields[1])->eGetLocationCity(), kCity);
    // The officer now works there: a second run leaves him.
    g_CommitJournal.Clear();
    ASSERT_TRUE(bRun());
    EXPECT_EQ(g_CommitJournal.uiCountOf(kAssign), 0u);
}

TEST_F(CTouyouTansakuAlgoTest, CityWithoutSearchOfficeBuildsOne) {
    g_GameData.cGetHouseElement()->pGetRecord(kTalentHouse)->Set<SHouseSaveData::kDesign>(-1);
    RebuildAll();
    Hidden(kCity);
    ASSERT_TRUE(bRun());
    ASSERT_EQ(Names(), std::vector<std::string>{kBuild});
    EXPECT_EQ(CommitFields(0), (V{-1, kTalentHouse, 30}));
}

// A city with tuning parameter 150 officers on duty releases its staff, unless plan 0 runs.
TEST_F(CTouyouTansakuAlgoTest, CrowdedCityReleasesItsStaffUnlessPlanZeroRuns) {
    for (const int32_t plan : {-1, 0}) {
        SCOPED_TRACE(plan);
        TearDown();
        SetUp();
        SStrategyHaizokuZinzaiCmdParam seat;
        seat.pHouse = pcHouse(kCity, kTalentSlot);
        seat.pPerson = pcPerson(21);
        CStrategyHaizokuZinzaiCmdCtrl::PostProcess(seat);
        ASSERT_NE(pcHouse(kCity, kTalentSlot)->eGetWorkActionUnit(), -1);
        g_CommitJournal.Clear();
        SetParam(150, 1);
        hisaku_points_support::PutPlan(0, HISAKU_TYPE_OWN, 50);
        pcForce(1)->SetHisakuActive(static_cast<EHisaku>(plan));
        ASSERT_TRUE(bRun());
        const bool released =
            g_CommitJournal.uiCountOf(kAssign) == 1 && CommitFields(0) == (V{kTalentHouse, -1, 0, -1, 0});
        EXPECT_EQ(released, plan == -1);
        EXPECT_EQ(pcHouse(kCity, kTalentSlot)->eGetWorkActionUnit() == -1, plan == -1);
    }
}

// The decision with its Update silenced, so that its members can be asked for a district directly.
class CTouyouTansakuProbe : public CStrategyTouyouTansakuAlgo {
public:
    void Update(CTacMainBase* /*screen*/) override {}
    using CStrategyBaseAlgo::Update;
};

// Officers are sent from the end of their list: for gold the least able, anyone with skill 5 before
// those without; for items skill 5 first, then the highest intelligence; with targets 0 one facility.
TEST_F(CTouyouTansakuAlgoTest, AssignmentOrderByKind) {
    struct SCase {
        const char* name;
        int32_t collector;  // officer with skill 5, -1 none
        int32_t byAbility;
        CStrategyTouyouTansakuAlgo::EHantei kind;
        int32_t expected;
    };
    const SCase cases[] = {
        {"gold, nobody with skill 5: the least able", -1, 1, CStrategyTouyouTansakuAlgo::HANTEI_GOLD, 21},
        {"gold, skill 5 first however able", 20, 1, CStrategyTouyouTansakuAlgo::HANTEI_GOLD, 20},
        {"items: skill 5 first", 21, 0, CStrategyTouyouTansakuAlgo::HANTEI_ITEM, 21},
        {"officers: the highest intelligence", -1, 0, CStrategyTouyouTansakuAlgo::HANTEI_PERSON, 20},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        if (c.collector != -1) {
            Person(c.collector).Skill(5, 1);
        }
        CTouyouTansakuProbe probe;
        probe.bCreate(&m_Manager);
        probe.Update(pcDistrict(kDistrict), nullptr, 0);
        EPerson officers[] = {static_cast<EPerson>(20), static_cast<EPerson>(21), static_cast<EPerson>(22)};
        int32_t n = 3;
        const EHouse houses[] = {static_cast<EHouse>(kTalentHouse), static_cast<EHouse>(kTalentHouse)};
        int32_t nHouses = 2;
        int32_t targets = 0;
        probe.ExecuteHaizoku(officers, n, houses, nHouses, c.byAbility, 0, targets, c.kind);
        ASSERT_EQ(Names(), std::vector<std::string>{kAssign});
        EXPECT_EQ(CommitFields(0), (V{kTalentHouse, c.expected, 0, -1, 0}));
        EXPECT_EQ(n, 2);
        EXPECT_EQ(nHouses, 1);
    }
}

// The talent-seeking plan 0 is launched for a reason among the realm's officers when the force can
// pay it (its last activation then is this month); when it cannot, the force's next attempt waits a
// month.
TEST_F(CTouyouTansakuAlgoTest, PlanZeroLaunchedOrTheNextAttemptWaits) {
    for (const int32_t points : {500, 10}) {
        SCOPED_TRACE(points);
        TearDown();
        SetUp();
        Turn(11);
        hisaku_points_support::PutPlan(0, HISAKU_TYPE_OWN, 50);
        Person(20).Hisaku(0, 0);
        pcForce(1)->SetHisaku(0, static_cast<EHisaku>(0));
        pcForce(1)->SetHisakuPoint(points);
        SetParam(712, 1000);
        ASSERT_TRUE(bRun());
        const bool launched = g_CommitJournal.uiCountOf("CStrategyHisakuCmdCtrl::PostProcess") == 1;
        EXPECT_EQ(launched, points == 500);
        if (launched) {
            EXPECT_EQ(CommitFields(0), (V{0, 1, -1, 20, CommitFields(0)[4]}));
            EXPECT_EQ(pcForce(1)->nGetHisakuShiyou(), 11);
            EXPECT_EQ(pcForce(1)->eGetHisakuActive(), 0);
        } else {
            EXPECT_EQ(pcForce(1)->nGetHisakuKaikin(), 12);
        }
    }
}

// A player's district acts only when it delegates the talent facilities.
TEST_F(CTouyouTansakuAlgoTest, PlayersDistrictWithoutDelegationDoesNothing) {
    Hidden(2);
    ASSERT_TRUE(bRunDecision(COMMAND_ALGO_TOUYOU_TANSAKU, ai_realm_fixture::realm::kPlayerAiDistrict));
    EXPECT_EQ(g_CommitJournal.uiGetCount(), 0u);
}

// The assignment commit: a missing house changes nothing; an officer takes the facility's free
// recruitment (policy 0), which searches when nobody is to be approached.
TEST_F(CTouyouTansakuAlgoTest, AssignmentCommitMakesAndClearsTheRecruitmentUnit) {
    SStrategyHaizokuZinzaiCmdParam none;
    CStrategyHaizokuZinzaiCmdCtrl::PostProcess(none);
    EXPECT_EQ(CommitFields(0), (V{-1, -1, 0, -1, 0}));

    SStrategyHaizokuZinzaiCmdParam seat;
    seat.pHouse = pcHouse(kCity, kTalentSlot);
    seat.pPerson = pcPerson(21);
    CStrategyHaizokuZinzaiCmdCtrl::PostProcess(seat);
    const CActionUnit* unit = pcPerson(21)->pGetLocationActionUnit();
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->eGetCommand(), 8);

    SStrategyHaizokuZinzaiCmdParam release;
    release.pHouse = pcHouse(kCity, kTalentSlot);
    CStrategyHaizokuZinzaiCmdCtrl::PostProcess(release);
    EXPECT_EQ(pcPerson(21)->pGetLocationActionUnit(), nullptr);
}

}  // namespace touyou_tansaku_algo_test
