// The raid-request decision: the gates (the district, the gold, the tribe's counter against the
// month's limit), the city a foreign force is asked to raid (the player's city above the easiest
// level, the district's strongest garrison nearby, strong cities, cities already marched on or whose
// force an envoy is visiting) and the record committed.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "gamedata/foreigner.h"
#include "gamedata/game_block.h"
#include "gamedata/realm/district.h"
#include "iminzoku_request_support.h"
#include "rules/foreigner_util.h"
#include "strategy/ai/strategy_shuugeki_yousei_algo.h"

namespace shuugeki_yousei_algo_test {

using namespace iminzoku_request_support;
namespace realm = ai_realm_fixture::realm;

constexpr int32_t kDistrict = realm::kNeighbourDistrict;  // force 1: cities 3, 4 and 6
constexpr int32_t kTurn = 10;
// A foreign force without an army in the field (foreign force 1's army stays in city 4): tribe 2,
// whose lands hold the player's front city 2 (next to force 1's city 3) and force 3's city 8 (next to
// force 1's city 6).
constexpr int32_t kForeigner = 2;
constexpr int32_t kForeignerLeader = 1401;
constexpr int32_t kPlayerCity = realm::kFrontCity;
constexpr int32_t kDistantCity = 8;
constexpr int32_t kPurpose = 8;
// Tuning parameters.
constexpr int32_t kParamReserve = 845;
constexpr int32_t kParamCounterBase = 1020;
constexpr int32_t kParamStrongSoldier = 1148;
constexpr int32_t kParamStrongOfficers = 1149;
constexpr int32_t kReserve = 5000;

class CShuugekiYouseiAlgoTest : public CIminzokuRequestTest {
protected:
    void SetUp() override {
        CIminzokuRequestTest::SetUp();
        Turn(kTurn);
        SetParam(kParamReserve, kReserve);
        SetParam(kParamStrongSoldier, 1'000'000);
        AddForeignerForce(kForeigner, kForeigner, kForeigner, kForeignerLeader);
        for (const int32_t c : {kPlayerCity, kDistantCity}) {
            g_GameData.cGetForeignerElement()->pGetRecord(kForeigner)->SetAt<SForeignerSaveData::kTerritory>(
                static_cast<uint32_t>(c), 1);
        }
        // Force 1's army marches elsewhere (city 7), so both cities stay open.
        pcArmy(realm::kArmy)->pGetRecord()->Set<SGunzeiSaveData::kTargetCity>(7);
        RebuildAll();
    }
    static void Level(int32_t level) { g_GameData.pGetGameBlock()->Set<SGameBlock::kGameLevel>(level); }
    static CForeigner* pcTribe() {
        return g_GameData.cGetForeignerElement()->pcGetForeigner(static_cast<EForeigner>(kForeigner));
    }
    bool bRun() { return bRunDecision(COMMAND_ALGO_SHUUGEKI_YOUSEI, kDistrict); }
    // The target city of the single commit made, or -1 when none was made.
    int32_t nTarget() {
        const std::vector<std::string> names = CommitNames();
        EXPECT_LE(names.size(), 1u);
        return names.size() == 1 ? CommitFields(0)[kFieldTarget] : -1;
    }
};

TEST_F(CShuugekiYouseiAlgoTest, CommitsARaidOnTheBestCity) {
    ASSERT_EQ(foreigner_util::nCalcAttackableCity(static_cast<EForeignerForce>(kForeigner), static_cast<EForce>(realm::kNeighbour), nullptr), 2);
    ASSERT_TRUE(bRun());
    ASSERT_EQ(CommitNames(), std::vector<std::string>{kCommit});
    const std::vector<int32_t> fields = CommitFields(0);
    // City 2 borders force 1's 25,000 soldiers in city 3; city 8 only the 6,000 of city 6.
    EXPECT_EQ(fields[kFieldTarget], kPlayerCity);
    EXPECT_EQ(fields[kFieldForeigner], kForeigner);
    EXPECT_EQ(fields[kFieldPurpose], kPurpose);
    const CPerson* envoy = pcPerson(fields[kFieldEnvoy]);
    EXPECT_EQ(envoy->eGetForce(), realm::kNeighbour);
    EXPECT_EQ(fields[kFieldCity], envoy->eGetLocationCity());
    ASSERT_NE(envoy->pGetLocationActionUnit(), nullptr);
    EXPECT_EQ(envoy->pGetLocationActionUnit()->eGetTargetForeignerForce(), kForeigner);
    EXPECT_EQ(envoy->pGetLocationActionUnit()->eGetSecondCity(), kPlayerCity);
    // The request's price is now promised gold.
    EXPECT_EQ(m_Manager.m_nYoukyuuGoldSum, kBasePrice);
}

TEST_F(CShuugekiYouseiAlgoTest, TheTargetCity) {
    struct SCase {
        const char* pszName;
        void (*pfnSet)(CShuugekiYouseiAlgoTest&);
        int32_t nTarget;
    };
    const SCase cases[] = {
        {"the stronger garrison next to city 8 wins at level 0",
         [](CShuugekiYouseiAlgoTest& t) { t.pcCity(realm::kCutOffCity)->SetSoldier(40000); }, kDistantCity},
        {"above level 0 the player's city comes first",
         [](CShuugekiYouseiAlgoTest& t) {
             t.pcCity(realm::kCutOffCity)->SetSoldier(40000);
             Level(1);
         },
         kPlayerCity},
        {"a city one of the force's armies marches on is no target",
         [](CShuugekiYouseiAlgoTest& t) {
             t.pcArmy(realm::kArmy)->pGetRecord()->Set<SGunzeiSaveData::kTargetCity>(kPlayerCity);
         },
         kDistantCity},
        {"nor one whose force an alliance envoy of the force visits",
         [](CShuugekiYouseiAlgoTest& t) {
             t.Unit(5, kQuorCmdGaikou, 3, 0, {21})->pGetRecord()->Set<SActionUnitSaveData::kPurpose>(0);
         },
         kDistantCity},
        {"a strong city whose officers with its weakest own neighbour's exceed the bound",
         [](CShuugekiYouseiAlgoTest& t) {
             t.pcCity(realm::kCutOffCity)->SetSoldier(40000);
             t.SetParam(kParamStrongSoldier, 10000);  // city 8 holds 18,000
             t.SetParam(kParamStrongOfficers, 3);     // and 4 officers, no neighbour of its own
             t.pcCity(kPlayerCity)->SetSoldier(9000);
         },
         kPlayerCity},
        {"the same city with one more officer allowed",
         [](CShuugekiYouseiAlgoTest& t) {
             t.pcCity(realm::kCutOffCity)->SetSoldier(40000);
             t.SetParam(kParamStrongSoldier, 10000);
             t.SetParam(kParamStrongOfficers, 4);
             t.pcCity(kPlayerCity)->SetSoldier(9000);
         },
         kDistantCity},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        c.pfnSet(*this);
        ASSERT_TRUE(bRun());
        EXPECT_EQ(nTarget(), c.nTarget);
    }
}

TEST_F(CShuugekiYouseiAlgoTest, TheGates) {
    // With the game key of the fixture, S = 1 + key + 10 leaves S mod 3 = -2: the limit is
    // parameter 1020 + level + 1.
    ASSERT_EQ((realm::kNeighbour + kOpenGateKey + kTurn) % 3, -2);
    struct SCase {
        const char* pszName;
        int32_t nGold;
        int32_t nCounter;
        int32_t nCounterBase;
        int32_t nDistrict;
        bool bAsks;
    };
    const SCase cases[] = {
        {"gold covers price and reserve", kBasePrice + kReserve, 0, 0, kDistrict, true},
        {"one gold short", kBasePrice + kReserve - 1, 0, 0, kDistrict, false},
        {"below the reserve alone", kReserve - 1, 0, 0, kDistrict, false},
        {"the tribe's counter at the limit", 60000, 1, 0, kDistrict, true},
        {"the tribe's counter above the limit", 60000, 2, 0, kDistrict, false},
        {"a higher base raises the limit", 60000, 2, 1, kDistrict, true},
        {"the player's computer-run district", 60000, 0, 0, realm::kPlayerAiDistrict, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        pcDistrict(c.nDistrict)->SetGold(c.nGold);
        pcTribe()->SetCounter(c.nCounter);
        SetParam(kParamCounterBase, c.nCounterBase);
        ASSERT_TRUE(bRunDecision(COMMAND_ALGO_SHUUGEKI_YOUSEI, c.nDistrict));
        EXPECT_EQ(CommitNames().size(), c.bAsks ? 1u : 0u);
    }
    // An envoy already on the way to the foreign force stops a second request.
    TearDown();
    SetUp();
    pcDistrict(kDistrict)->SetGold(60000);
    ASSERT_TRUE(bRun());
    ASSERT_EQ(CommitNames().size(), 1u);
    g_CommitJournal.Clear();
    ASSERT_TRUE(bRun());
    EXPECT_TRUE(CommitNames().empty());
}

}  // namespace shuugeki_yousei_algo_test
