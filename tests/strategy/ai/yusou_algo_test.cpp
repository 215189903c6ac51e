// The transport decision: its gates, the transport it commits and what that commit takes from the
// source, the worth test, the food a transport consumes (also for cities outside the realm), and a
// delegated district that may only send to its designated city.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ai_realm_fixture.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/gunzei.h"
#include "rules/city_util.h"
#include "strategy/ai/strategy_yusou_algo.h"
#include "strategy/commands/command_commit_journal.h"
#include "strategy/commands/strategy_yusou_cmd_ctrl.h"

namespace yusou_algo_test {

using ai_realm_fixture::CAiRealmTest;
namespace realm = ai_realm_fixture::realm;

// Force 1's computer district: cities 3 (front line), 4 and 6.
constexpr int32_t kDistrict = realm::kNeighbourDistrict;
// Force 1 acts at any difficulty and rating in month 11 (force + month + key a multiple of 12).
constexpr int32_t kTurn = 11;
constexpr int32_t kParamWakeTurn = 123;
constexpr int32_t kParamLeastWithPlan = 148;
constexpr int32_t kParamLeast = 149;
constexpr int32_t kParamLeastArms = 911;
constexpr int32_t kParamTransportCost = 49;
constexpr int32_t kParamOffenceExtra = 1172;
constexpr int32_t kParamLeaderLoad = 382;
constexpr int32_t kParamEat = 290;
constexpr int32_t kParamEatTransport = 441;
constexpr int32_t kParamPlanFourPoints = 1166;

const char* const kCommit = "CStrategyYusouCmdCtrl::PostProcess";
constexpr uint32_t kFieldLeader = 0;
constexpr uint32_t kFieldSource = 1;
constexpr uint32_t kFieldTarget = 2;
constexpr uint32_t kFieldSoldiers = 3;
constexpr uint32_t kFieldTurn = 11;
constexpr uint32_t kFieldFood = 12;
constexpr uint32_t kFieldLast = 13;

class CYusouAlgoTest : public CAiRealmTest {
protected:
    void SetUp() override {
        CAiRealmTest::SetUp();
        Turn(kTurn);
        SetParam(kParamLeast, 1000);
        SetParam(kParamTransportCost, 1);
        // Every city should hold 30,000 soldiers; a transport carries what its leader commands;
        // arms 2 to 6 count from 50.
        SetParam(kParamOffenceExtra, 30000);
        SetParam(kParamLeaderLoad, 1);
        SetParam(kParamLeastArms, 50);
        // A hundred soldiers on a transport eat 100 food a month.
        SetParam(kParamEat, 1);
        SetParam(kParamEatTransport, 100);
        // Plan 4 needs no activation while the food suffices and the force holds fewer points than this.
        SetParam(kParamPlanFourPoints, 1);
        for (int32_t d = 0; d < 5; ++d) {
            pcDistrict(d)->SetFood(500000);
        }
    }
    bool bRun(int32_t district = kDistrict) { return bRunDecision(COMMAND_ALGO_YUSOU, district); }
    CStrategyYusouAlgo* pAlgo() { return static_cast<CStrategyYusouAlgo*>(m_Manager.pGetAlgo(COMMAND_ALGO_YUSOU)); }
};

TEST_F(CYusouAlgoTest, CommitsATransportAndTheCommitTakesTheLoadFromTheSource) {
    std::vector<int32_t> soldiersBefore;
    for (int32_t c = 0; c < realm::kCityNum; ++c) {
        soldiersBefore.push_back(pcCity(c)->nGetSoldier());
    }
    const int32_t foodBefore = pcDistrict(kDistrict)->nGetFood();
    ASSERT_TRUE(bRun());
    const std::vector<std::string> names = CommitNames();
    ASSERT_FALSE(names.empty());
    for (uint32_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(names[i], kCommit);
        const std::vector<int32_t> f = CommitFields(i);
        ASSERT_EQ(f.size(), 14u);
        EXPECT_GT(f[kFieldSoldiers], 0);
        const int32_t source = f[kFieldSource];
        const int32_t target = f[kFieldTarget];
        EXPECT_NE(source, target);
        EXPECT_EQ(pcCity(source)->eGetForce(), 1);
        EXPECT_EQ(pcCity(target)->eGetForce(), 1);
        EXPECT_EQ(pcPerson(f[kFieldLeader])->eGetLocationCity(), source);
        EXPECT_GT(f[kFieldTurn], 0);
        EXPECT_EQ(f[kFieldFood], CStrategyYusouCmdCtrl::nGetShouhiHyourou(static_cast<ECity>(source),
                                                                          static_cast<ECity>(target), f[kFieldSoldiers]));
        EXPECT_EQ(f[kFieldLast], 1);
        // The source gave its soldiers up and counts them as in transport; a source sends once.
        EXPECT_EQ(pcCity(source)->nGetSoldier(), soldiersBefore[static_cast<size_t>(source)] - f[kFieldSoldiers]);
        EXPECT_EQ(pcCity(source)->nGetYusouSoldier(), f[kFieldSoldiers]);
        for (uint32_t j = 0; j < i; ++j) {
            EXPECT_NE(CommitFields(j)[kFieldSource], source);
        }
    }
    EXPECT_LE(pcDistrict(kDistrict)->nGetFood(), foodBefore);
}

TEST_F(CYusouAlgoTest, GatesStopEveryTransport) {
    struct SCase {
        const char* pszName;
        int32_t nDistrict;
        int32_t nWakeTurn;
        int32_t nTransPlan;
        int32_t nFood;
    };
    const SCase cases[] = {
        {"before the wake turn", kDistrict, kTurn + 1, 0, 500000},
        {"a force of a single city", realm::kDistantDistrict, 0, 0, 500000},
        {"a delegated district without transport", realm::kPlayerAiDistrict, 0, 2, 500000},
        {"less than 10,000 food", kDistrict, 0, 0, 9999},
    };
    // The delegated district would send from 7 to the front city 2 with free transport (see below).
    pcCity(7)->SetSoldier(60000);
    pcCity(realm::kFrontCity)->SetSoldier(10000);
    pcArmy(realm::kArmy)->SetTargetCity(static_cast<ECity>(3));
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        g_CommitJournal.Clear();
        SetParam(kParamWakeTurn, c.nWakeTurn);
        pcDistrict(c.nDistrict)->SetTransPlan(static_cast<ETransPlan>(c.nTransPlan));
        pcDistrict(c.nDistrict)->SetFood(c.nFood);
        ASSERT_TRUE(bRun(c.nDistrict));
        EXPECT_TRUE(CommitNames().empty());
    }
}

TEST_F(CYusouAlgoTest, DelegatedDistrictWithADesignatedCitySendsOnlyThere) {
    // The player's delegated district holds 2 (front line) and 7 behind it.
    CDistrict* district = pcDistrict(realm::kPlayerAiDistrict);
    district->SetTransPlan(static_cast<ETransPlan>(1));
    pcCity(7)->SetSoldier(60000);
    pcCity(realm::kFrontCity)->SetSoldier(10000);
    // A city an army marches on takes no transport: force 1's army turns back to its own city.
    pcArmy(realm::kArmy)->SetTargetCity(static_cast<ECity>(3));
    // No designated city, or a city number outside the realm read from the record: nothing to send to.
    for (const int32_t designated : {-1, 40, -2}) {
        SCOPED_TRACE(designated);
        district->pGetRecord()->Set<SDistrictSaveData::kTransTarget>(designated);
        ASSERT_TRUE(bRun(realm::kPlayerAiDistrict));
        EXPECT_TRUE(CommitNames().empty());
    }
    // Designated 2: the transport goes there.
    district->SetTransTarget(static_cast<ECity>(realm::kFrontCity));
    ASSERT_TRUE(bRun(realm::kPlayerAiDistrict));
    ASSERT_FALSE(CommitNames().empty());
    for (uint32_t i = 0; i < CommitNames().size(); ++i) {
        EXPECT_EQ(CommitFields(i)[kFieldTarget], realm::kFrontCity);
    }
}

TEST_F(CYusouAlgoTest, WorthTestCountsSoldiersSiegeEnginesAndLaterArms) {
    SetParam(kParamLeastWithPlan, 300);
    SetParam(kParamLeast, 1000);
    SetParam(kParamLeastArms, 50);
    ASSERT_TRUE(bRun());  // leaves the district the questions below are about
    struct SCase {
        const char* pszName;
        bool bPlanFour;
        int32_t nSoldiers;
        std::vector<int32_t> arms;
        bool bWorth;
    };
    const SCase cases[] = {
        {"soldiers at the least", false, 1000, {0, 0, 0, 0, 0, 0, 0}, true},
        {"soldiers below the least", false, 999, {0, 0, 0, 0, 0, 0, 0}, false},
        {"the plan lowers the least", true, 300, {0, 0, 0, 0, 0, 0, 0}, true},
        {"one ram", false, 0, {1, 0, 0, 0, 0, 0, 0}, true},
        {"one catapult", false, 0, {0, 1, 0, 0, 0, 0, 0}, true},
        {"later arms below the least", false, 0, {0, 0, 49, 49, 49, 49, 49}, false},
        {"arm 6 at the least", false, 0, {0, 0, 0, 0, 0, 0, 50}, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        CForce* force = pcForce(realm::kNeighbour);
        force->pGetRecord()->Set<SForceSaveData::kHisakuActive>(c.bPlanFour ? 4 : -1);
        force->pGetRecord()->Set<SForceSaveData::kHisakuCounter>(c.bPlanFour ? 1 : 0);
        EXPECT_EQ(pAlgo()->bCheckMinResorce(c.nSoldiers, c.arms.data()), c.bWorth);
    }
}

TEST_F(CYusouAlgoTest, FoodOfATransportIsZeroForCitiesOutsideTheRealmOrNoSoldiers) {
    struct SCase {
        int32_t nFrom, nTo, nSoldiers;
    };
    const SCase zero[] = {{40, 4, 1000}, {127, 4, 1000}, {-2, 4, 1000}, {3, 40, 1000}, {3, -2, 1000}, {3, 4, 0}};
    for (const SCase& c : zero) {
        SCOPED_TRACE(c.nFrom * 1000 + c.nTo);
        EXPECT_EQ(CStrategyYusouCmdCtrl::nGetShouhiHyourou(static_cast<ECity>(c.nFrom), static_cast<ECity>(c.nTo),
                                                           c.nSoldiers),
                  0);
    }
    const int32_t turns = city_util::nGetYusouNeedTurn(pcCity(3), pcCity(4));
    ASSERT_GT(turns, 0);
    EXPECT_EQ(CStrategyYusouCmdCtrl::nGetShouhiHyourou(static_cast<ECity>(3), static_cast<ECity>(4), 1000),
              nGetEatFoodOneMonth(1000, static_cast<EForce>(realm::kNeighbour), 1, 0) * turns);
}

}  // namespace yusou_algo_test
