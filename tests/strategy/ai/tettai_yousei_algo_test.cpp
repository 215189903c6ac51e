// The withdrawal-request decision: which cities hosting a foreign army ask it away (gates, envoys on
// the way, armies marching on the city, the tribe, the price), the envoy each sends, and the order of
// several requests.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "gamedata/foreigner_force.h"
#include "gamedata/foreigner_gunzei.h"
#include "gamedata/realm/district.h"
#include "iminzoku_request_support.h"
#include "rules/foreigner_util.h"
#include "strategy/ai/strategy_tettai_yousei_algo.h"

namespace tettai_yousei_algo_test {

using namespace iminzoku_request_support;
namespace realm = ai_realm_fixture::realm;

constexpr int32_t kDistrict = realm::kNeighbourDistrict;  // force 1: cities 3, 4 and 6
constexpr int32_t kCity = realm::kForeignArmyCity;        // the foreign army of foreign force 1 stays here
constexpr int32_t kForeigner = 1;
constexpr int32_t kPurpose = 9;
// Officers added to city 4: a good politician, and a slightly weaker one with eloquence (skill 9).
constexpr int32_t kPolitician = 60;
constexpr int32_t kEloquent = 61;
constexpr uint32_t kSkillEloquence = 9;

class CTettaiYouseiAlgoTest : public CIminzokuRequestTest {
protected:
    void SetUp() override {
        CIminzokuRequestTest::SetUp();
        Officer(kPolitician, kDistrict, kCity).Abilities(50, 50, 50, 70);
        Officer(kEloquent, kDistrict, kCity).Abilities(50, 50, 50, 62).Skill(kSkillEloquence, 1);
        RebuildAll();
    }
    CForeignerForce* pcForeigner(int32_t ff) {
        return g_GameData.cGetForeignerForceElement()->pcGetForeignerForce(static_cast<EForeignerForce>(ff));
    }
    bool bRun() { return bRunDecision(COMMAND_ALGO_TETTAI_YOUSEI, kDistrict); }
};

TEST_F(CTettaiYouseiAlgoTest, AsksTheStayingForeignForceWithTheBestEnvoy) {
    ASSERT_EQ(foreigner_util::nCalcRequestGold(kPurpose, static_cast<EForeignerForce>(kForeigner),
                                               static_cast<EPerson>(kEloquent), nullptr),
              kBasePrice);
    ASSERT_TRUE(bRun());
    ASSERT_EQ(CommitNames(), std::vector<std::string>{kCommit});
    // Politics 62 + 10 for eloquence beats politics 70.
    const std::vector<int32_t> fields = CommitFields(0);
    EXPECT_EQ(fields[kFieldEnvoy], kEloquent);
    EXPECT_EQ(fields[kFieldCity], kCity);
    EXPECT_EQ(fields[kFieldForeigner], kForeigner);
    EXPECT_EQ(fields[kFieldTurn], pcForeigner(kForeigner)->nCalcGaikouMoveTerm(static_cast<ECity>(kCity)));
    EXPECT_EQ(fields[kFieldPurpose], kPurpose);
    EXPECT_EQ(fields[kFieldTarget], -1);
    // The envoy leaves in a diplomacy unit aimed at the foreign force.
    const CActionUnit* unit = pcPerson(kEloquent)->pGetLocationActionUnit();
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->eGetCommand(), kQuorCmdGaikou);
    EXPECT_EQ(unit->eGetTargetForeignerForce(), kForeigner);
    EXPECT_EQ(unit->eGetGaikouPurpose(), kPurpose);
}

TEST_F(CTettaiYouseiAlgoTest, NoRequestWhenAGateOrTheCityStopsIt) {
    struct SCase {
        const char* pszName;
        void (*pfnSet)(CTettaiYouseiAlgoTest&);
    };
    const SCase cases[] = {
        {"an envoy of the city already travels to the foreign force",
         [](CTettaiYouseiAlgoTest& t) {
             t.Unit(5, kQuorCmdGaikou, kCity, CActionUnit::nCalcTargetForForeignerForce(static_cast<EForeignerForce>(kForeigner)), {23});
         }},
        {"an army of the force marches on the city",
         [](CTettaiYouseiAlgoTest& t) {
             t.pcArmy(realm::kArmy)->pGetRecord()->Set<SGunzeiSaveData::kTargetCity>(kCity);
         }},
        {"the foreign force has tribe 0",
         [](CTettaiYouseiAlgoTest&) {
             g_GameData.cGetForeignerForceElement()->pGetRecord2(kForeigner)->Set<SForeignerForceSaveData2::kForeigner>(0);
         }},
        {"the district's gold is short of the price by one",
         [](CTettaiYouseiAlgoTest& t) { t.pcDistrict(kDistrict)->SetGold(kBasePrice - 1); }},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        c.pfnSet(*this);
        ASSERT_TRUE(bRun());
        EXPECT_TRUE(CommitNames().empty());
    }
    // The exact price is enough.
    TearDown();
    SetUp();
    pcDistrict(kDistrict)->SetGold(kBasePrice);
    ASSERT_TRUE(bRun());
    EXPECT_EQ(CommitNames().size(), 1u);
}

TEST_F(CTettaiYouseiAlgoTest, AComputerRunDistrictOfThePlayerNeverAsks) {
    // Move the foreign army into the player's computer-run district (city 7, behind the front).
    g_GameData.cGetForeignerGunzeiElement()->pGetRecord(realm::kForeignArmy)->Set<SForeignerGunzeiSaveData::kCity>(7);
    Officer(kPolitician, realm::kPlayerAiDistrict, 7).Abilities(50, 50, 50, 70);
    RebuildAll();
    ASSERT_TRUE(bRunDecision(COMMAND_ALGO_TETTAI_YOUSEI, realm::kPlayerAiDistrict));
    EXPECT_TRUE(CommitNames().empty());
}

TEST_F(CTettaiYouseiAlgoTest, TheWeakerCityAsksFirstAndEachCityAsksOnce) {
    // A second foreign force (tribe 2) with an army staying in city 6, the district's weakest.
    constexpr int32_t kSecond = 2;
    constexpr int32_t kSecondLeader = 1401;
    constexpr int32_t kWeakCity = realm::kCutOffCity;
    AddForeignerForce(kSecond, kSecond, kSecond, kSecondLeader);
    SForeignerGunzeiSaveData* r = g_GameData.cGetForeignerGunzeiElement()->pGetRecord(1);
    r->Set<SForeignerGunzeiSaveData::kLeader>(kSecondLeader);
    r->Set<SForeignerGunzeiSaveData::kForeignerDistrict>(kSecond);
    r->Set<SForeignerGunzeiSaveData::kCity>(kWeakCity);
    pcPerson(kSecondLeader)->SetLocationForeignerGunzei(static_cast<EForeignerGunzei>(1));
    Officer(62, kDistrict, kWeakCity).Abilities(50, 50, 50, 62);
    RebuildAll();
    ASSERT_LT(pcCity(kWeakCity)->nGetSoldier(), pcCity(kCity)->nGetSoldier());

    ASSERT_TRUE(bRun());
    ASSERT_EQ(CommitNames(), (std::vector<std::string>{kCommit, kCommit}));
    EXPECT_EQ(CommitFields(0)[kFieldCity], kWeakCity);
    EXPECT_EQ(CommitFields(0)[kFieldForeigner], kSecond);
    EXPECT_EQ(CommitFields(0)[kFieldEnvoy], 62);  // politics 62 beats 55
    EXPECT_EQ(CommitFields(1)[kFieldCity], kCity);
    EXPECT_EQ(CommitFields(1)[kFieldForeigner], kForeigner);

    // Next month the envoys are on their way: nothing is asked again.
    g_CommitJournal.Clear();
    ASSERT_TRUE(bRun());
    EXPECT_TRUE(CommitNames().empty());
}

}  // namespace tettai_yousei_algo_test
