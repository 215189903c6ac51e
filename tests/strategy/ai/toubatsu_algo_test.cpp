// The subjugation decision: its gates (delegation plan, food, soldiers, the front line), the record it
// commits with the army that commit makes, the reinforcing neighbour, and the judgement of the two
// armies' power (also where the product passes 32 bits).
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "ai_realm_fixture.h"
#include "gamedata/heika.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/gunzei.h"
#include "strategy/ai/strategy_toubatsu_algo.h"
#include "strategy/commands/command_commit_journal.h"

namespace toubatsu_algo_test {

using ai_realm_fixture::CAiRealmTest;
namespace realm = ai_realm_fixture::realm;

// Force 1's computer district: cities 3 (front line), 4 (the tribe's army stays here) and 6.
constexpr int32_t kDistrict = realm::kNeighbourDistrict;
constexpr int32_t kCity = realm::kForeignArmyCity;
constexpr int32_t kNeighbour = 3;
constexpr int32_t kTurn = 10;
constexpr int32_t kTribeUnit = realm::kForeignArmyLeader;
constexpr int32_t kTribeSoldiers = 4000;
constexpr int32_t kAttack = 50;
constexpr int32_t kProtection = 30;
// Tuning parameters.
constexpr int32_t kParamStand = 31;
constexpr int32_t kParamUnits = 53;
constexpr int32_t kParamEat = 290;
constexpr int32_t kParamEatBattle = 431;
constexpr int32_t kParamMinSoldier = 96;
constexpr int32_t kParamDefence = 802;
constexpr int32_t kParamPower = 1180;
constexpr int32_t kStand = 2000;
constexpr int32_t kMinSoldier = 1000;

const char* const kCommit = "CStrategyToubatsuCmdCtrl::PostProcess";
// Positions in the journalled record: after the six units of four words.
constexpr uint32_t kFieldCity = 24;
constexpr uint32_t kFieldTarget = 25;
constexpr uint32_t kFieldYousei = 26;
constexpr uint32_t kFieldGunzei = 27;
constexpr uint32_t kFieldTribeArmy = 28;
constexpr uint32_t kFieldTribeForce = 31;
constexpr uint32_t kFieldType = 34;
constexpr uint32_t kFieldStrategist = 35;

class CToubatsuAlgoTest : public CAiRealmTest {
protected:
    void SetUp() override {
        CAiRealmTest::SetUp();
        Turn(kTurn);
        SetParam(kParamStand, kStand);
        SetParam(kParamUnits, 3);
        SetParam(kParamMinSoldier, kMinSoldier);
        SetParam(kParamDefence, 100);
        // Fighting strength: leadership + war + intelligence; the tribe's leader is the stronger
        // (185 against 165), so the power ratio lets the city attack at 80 % of the tribe's power.
        for (const int32_t ability : {99, 100, 101}) {
            SetParam(ability, 1);
        }
        SetParam(kParamPower, 80);
        g_GameData.cGetHeikaElement()->SetLoadedCount(18);
        // Every troop arm attacks and protects alike, so that only the officers make the difference.
        for (uint32_t h = 0; h < 18; ++h) {
            SHeikaSaveData* r = g_GameData.cGetHeikaElement()->pGetRecord(h);
            r->Set<SHeikaSaveData::kDirectAttack>(kAttack);
            r->Set<SHeikaSaveData::kProtection>(kProtection);
        }
        // The tribe's army: one unit led by its leader.
        SButaiSaveData* b = g_GameData.cGetButaiElement()->pGetRecord(static_cast<uint32_t>(kTribeUnit));
        b->Set<SButaiSaveData::kCommander>(kTribeUnit);
        b->Set<SButaiSaveData::kHeisou>(0);
        b->Set<SButaiSaveData::kSoldier>(kTribeSoldiers);
        SForeignerGunzeiSaveData* army = pTribeArmy();
        for (uint32_t slot = 0; slot < SForeignerGunzeiSaveData::kButaiSlots; ++slot) {
            army->SetAt<SForeignerGunzeiSaveData::kButai>(slot, slot == 0 ? kTribeUnit : -1);
        }
    }

    bool bRun(int32_t district = kDistrict) { return bRunDecision(COMMAND_ALGO_TOUBATSU, district); }
    static SForeignerGunzeiSaveData* pTribeArmy() {
        return g_GameData.cGetForeignerGunzeiElement()->pGetRecord(static_cast<uint32_t>(realm::kForeignArmy));
    }
    static void TribeStaysIn(int32_t city) { pTribeArmy()->Set<SForeignerGunzeiSaveData::kCity>(city); }
    static void Neighbours(int32_t city, std::initializer_list<int32_t> cities) {
        SCitySaveData* r = g_GameData.cGetCityElement()->pGetRecord(static_cast<uint32_t>(city));
        uint32_t slot = 0;
        for (const int32_t c : cities) {
            r->SetAt<SCitySaveData::kNearby>(slot++, c);
        }
    }
    // The own and the tribe's power of the army the city would form: one unit each, the city's
    // first officer who can take an order against the tribe's leader.
    static int64_t nPower(int32_t officer) {
        const EPerson persons[] = {static_cast<EPerson>(officer)};
        const EHeika arms[] = {static_cast<EHeika>(0)};
        return CStrategyToubatsuAlgo::nCalcUnitPower(persons, arms, 1);
    }
};

TEST_F(CToubatsuAlgoTest, CommitsTheArmyAgainstTheStayingTribeWithTheNeighbourAsReinforcement) {
    const int32_t soldiersBefore = pcCity(kCity)->nGetSoldier();
    ASSERT_TRUE(bRun());

    ASSERT_EQ(CommitNames(), std::vector<std::string>{kCommit});
    const std::vector<int32_t> f = CommitFields(0);
    ASSERT_EQ(f.size(), 37u);
    EXPECT_EQ(f[0], 23);  // the city's only officer who can take an order
    EXPECT_EQ(f[4], -1);  // one unit only
    EXPECT_EQ(f[kFieldCity], kCity);
    EXPECT_EQ(f[kFieldTarget], kCity);
    EXPECT_EQ(f[kFieldYousei], kNeighbour);
    EXPECT_EQ(f[kFieldGunzei], -1);
    EXPECT_EQ(f[kFieldTribeArmy], realm::kForeignArmy);
    EXPECT_EQ(f[29], -1);
    EXPECT_EQ(f[30], -1);
    EXPECT_EQ(f[kFieldTribeForce], 1);
    EXPECT_EQ(f[kFieldType], 2);
    EXPECT_EQ(f[kFieldStrategist], -1);

    // The commit made the army on its own city and took its soldiers; the city acted this month and
    // its reinforcement is held back one.
    bool found = false;
    for (int32_t g = 0; g < CGunzei::kGunzeiNum; ++g) {
        const CGunzei* army = pcArmy(g);
        if (army->IsUsed() && army->eGetCity() == kCity) {
            found = true;
            EXPECT_EQ(army->eGetTargetCity(), kCity);
            EXPECT_EQ(army->eGetLeader(), 23);
        }
    }
    EXPECT_TRUE(found);
    EXPECT_LT(pcCity(kCity)->nGetSoldier(), soldiersBefore);
    EXPECT_EQ(pcCity(kCity)->nGetAiPermitTurn(), kTurn);
    EXPECT_EQ(pcCity(kNeighbour)->nGetAiPermitTurn(), kTurn + 1);
}

TEST_F(CToubatsuAlgoTest, NeighbourNotYetPermittedIsNoReinforcement) {
    g_GameData.cGetCityElement()->pGetRecord(kNeighbour)->Set<SCitySaveData::kAiPermitTurn>(kTurn + 1);
    ASSERT_TRUE(bRun());
    ASSERT_EQ(CommitNames().size(), 1u);
    EXPECT_EQ(CommitFields(0)[kFieldYousei], -1);
    EXPECT_EQ(pcCity(kNeighbour)->nGetAiPermitTurn(), kTurn + 1);
}

TEST_F(CToubatsuAlgoTest, NeighbourNumbersOutsideTheRealmAreSkipped) {
    Neighbours(kCity, {40, 127, -2, -1, -1, -1});
    ASSERT_TRUE(bRun());
    ASSERT_EQ(CommitNames().size(), 1u);
    EXPECT_EQ(CommitFields(0)[kFieldYousei], -1);
}

// Gates: a fresh realm for each case, since a commit takes the officer into the army. City 7 of the
// player's delegated district stands behind the front; city 3 is force 1's front line.
TEST_F(CToubatsuAlgoTest, CommitsOnlyWhenEveryGateHolds) {
    struct SCase {
        const char* pszName;
        int32_t nDistrict;
        int32_t nCity;  // where the tribe stays
        int32_t nPlan;  // the district's conquest plan
        int32_t nFood;
        int32_t nSoldiers;
        bool bCommits;
    };
    const SCase cases[] = {
        {"free conquest", realm::kPlayerAiDistrict, 7, 0, 60000, 5000, true},
        {"designated conquest", realm::kPlayerAiDistrict, 7, 1, 60000, 5000, false},
        {"no conquest", realm::kPlayerAiDistrict, 7, 2, 60000, 5000, false},
        {"subjugation only", realm::kPlayerAiDistrict, 7, 3, 60000, 5000, true},
        {"food just short", kDistrict, kCity, 0, 49999, 12000, false},
        {"food just enough", kDistrict, kCity, 0, 50000, 12000, true},
        {"interior city below the least", realm::kPlayerAiDistrict, 7, 0, 60000, kMinSoldier - 1, false},
        {"interior city at the least", realm::kPlayerAiDistrict, 7, 0, 60000, kMinSoldier, true},
        {"front city without the stand", kDistrict, 3, 0, 60000, kMinSoldier + kStand - 1, false},
        {"front city with the stand", kDistrict, 3, 0, 60000, kMinSoldier + kStand, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        TearDown();
        SetUp();
        // eat(F, 1) = 100: the food gate is 50,000.
        SetParam(kParamEat, 1);
        SetParam(kParamEatBattle, 100);
        // The gates alone: any attack and any army is enough against the tribe.
        SetParam(kParamDefence, 0);
        SetParam(kParamPower, 0);
        TribeStaysIn(c.nCity);
        pcDistrict(c.nDistrict)->SetPlan(static_cast<EDistrictPlan>(c.nPlan));
        pcDistrict(c.nDistrict)->SetFood(c.nFood);
        pcCity(c.nCity)->SetSoldier(c.nSoldiers);
        ASSERT_TRUE(bRun(c.nDistrict));
        ASSERT_TRUE(m_Manager.bIsZensenCity(static_cast<ECity>(3)));
        ASSERT_FALSE(m_Manager.bIsZensenCity(static_cast<ECity>(7)));
        ASSERT_EQ(CommitNames().size(), c.bCommits ? 1u : 0u);
        if (c.bCommits) {
            EXPECT_EQ(CommitFields(0)[kFieldCity], c.nCity);
        }
    }
}

TEST_F(CToubatsuAlgoTest, AttacksOnlyWhenItsPowerReachesTheTribesByTheRatio) {
    const int64_t own = nPower(23);
    const int64_t enemy = nPower(kTribeUnit);
    ASSERT_GT(own, 0);
    ASSERT_GT(enemy, 0);
    // The largest ratio that still lets the city attack, and the next one that does not.
    int64_t pass = own * 100 / enemy;
    while (enemy * (pass + 1) / 100 <= own) {
        ++pass;
    }
    struct SCase {
        const char* pszName;
        int64_t nRatio;
        bool bCommits;
    };
    const SCase cases[] = {
        {"next ratio", pass + 1, false},
        // enemy x ratio passes 2^31: a 32-bit product would wrap below zero and let the city attack.
        {"product beyond 32 bits", (int64_t{1} << 31) / enemy + 1, false},
        {"at the ratio", pass, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        g_CommitJournal.Clear();
        SetParam(kParamPower, static_cast<int32_t>(c.nRatio));
        ASSERT_TRUE(bRun());
        EXPECT_EQ(CommitNames().size(), c.bCommits ? 1u : 0u);
    }
}

TEST_F(CToubatsuAlgoTest, TooFewSoldiersAgainstTheTribeDoNotAttack) {
    // With the neighbour's help the attack is 12,000 + its share; the tribe's 4,000 soldiers count
    // by parameter 802.
    SetParam(kParamDefence, 1000);
    ASSERT_TRUE(bRun());
    EXPECT_TRUE(CommitNames().empty());
}

TEST_F(CToubatsuAlgoTest, UnitPowerSkipsOfficersOutsideTheRealm) {
    const EPerson none[] = {static_cast<EPerson>(-2), static_cast<EPerson>(1500)};
    const EHeika arms[] = {static_cast<EHeika>(0), static_cast<EHeika>(0)};
    EXPECT_EQ(CStrategyToubatsuAlgo::nCalcUnitPower(none, arms, 2), 0);
}

}  // namespace toubatsu_algo_test
