// The sortie decision and its allies, run whole: a source too weak to take its target alone sends an
// envoy asking an ally to join the attack, and once the ally holds the request the sortie goes ahead
// as a joint attack with the ally's city beside the target as its reinforcing city.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ai_realm_fixture.h"
#include "shutsujin_test_support.h"
#include "gamedata/item.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "strategy/commands/command_commit_journal.h"

namespace shutsujin_yousei_test {

namespace realm = ai_realm_fixture::realm;
using Names = std::vector<std::string>;
using shutsujin_test_support::kComputerForce, shutsujin_test_support::kComputerSource,
    shutsujin_test_support::kComputerTarget, shutsujin_test_support::kComputerTurn, shutsujin_test_support::kSortieCommit;

// The computer's sortie from city 3 of force 1 on the player's city 2; force 1's ally, force 2, is
// given city 1 on the other side of city 2.
constexpr int32_t kAlly = realm::kAlly;
constexpr int32_t kAllyCity = 1;
// An item force 1 can present in exchange, so that the ally has something to accept.
constexpr int32_t kItem = 7;

const char* const kEnvoy = "CStrategyGaikouCmdCtrl::PostProcess";
// The envoy's record: envoy, city, force asked, turns, purpose, supply kind, target city.
enum : uint32_t { kEnvoyPerson = 0, kEnvoyCity = 1, kEnvoyForce = 2, kEnvoyPurpose = 4, kEnvoyTarget = 6 };
constexpr int32_t kPurposeJointAttack = 1;
// The sortie's record: source, target and reinforcing city after the six units.
enum : uint32_t { kSortieSource = 24, kSortieTarget = 25, kSortieReinforce = 26 };

class CShutsujinYouseiTest : public shutsujin_test_support::CComputerSortieTest {
protected:
    void SetUp() override {
        CComputerSortieTest::SetUp();
        // The attack has no margin and fails the ordinary judgement (defence + 50,000 needed), yet
        // is worth something: at least 70 % of the defence.
        SetParam(772, 1000);
        SetParam(87, 1000);
        pcCity(kComputerTarget)->SetSoldier(10'000);
        // Force 2's city 1, next to the target: two officers and 12,000 soldiers.
        Person(14).Location(0);
        pcCity(kAllyCity)->SetDistrict(static_cast<EDistrict>(realm::kAllyDistrict));
        pcCity(kAllyCity)->SetSoldier(12'000);
        Officer(32, realm::kAllyDistrict, kAllyCity);
        Officer(33, realm::kAllyDistrict, kAllyCity);
        RebuildAll();
        SItemSaveData* r = g_GameData.cGetItemElement()->pGetRecord(kItem);
        r->Set<SItemSaveData::kNumber>(kItem);
        r->pbyGet<SItemSaveData::kName>()[0] = 'x';
        r->Set<SItemSaveData::kSkill>(-1);
        r->Set<SItemSaveData::kRank>(1);
        r->Set<SItemSaveData::kForce>(kComputerForce);
        SetParam(1176, 10);
    }
    bool bRun() { return bRunComputerSortie(); }
    // The envoy is back in the city he left, his diplomacy unit gone.
    void EnvoyBack(int32_t envoy, int32_t city) {
        if (const CActionUnit* unit = pcPerson(envoy)->pGetLocationActionUnit(); unit != nullptr) {
            const uint32_t u = static_cast<uint32_t>(unit->nGetNumber());
            SActionUnitSaveData* r = g_GameData.cGetActionUnitElement()->pGetRecord(u);
            *r = SActionUnitSaveData{};
            r->Set<SActionUnitSaveData::kNumber>(static_cast<int32_t>(u));
        }
        Person(envoy).Location(city);
        RebuildAll();
    }
};

TEST_F(CShutsujinYouseiTest, AWeakSourceAsksItsAllyThenAttacksWithIt) {
    ASSERT_TRUE(bRun());
    ASSERT_EQ(CommitNames(), Names{kEnvoy});
    const std::vector<int32_t> envoy = CommitFields(0);
    EXPECT_EQ(envoy[kEnvoyForce], kAlly);
    EXPECT_EQ(envoy[kEnvoyPurpose], kPurposeJointAttack);
    EXPECT_EQ(envoy[kEnvoyTarget], kComputerTarget);

    // The ally holds the request the next month and the envoy is home: city 3 and the ally's city 1
    // attack city 2 together.
    EnvoyBack(envoy[kEnvoyPerson], envoy[kEnvoyCity]);
    pcForce(kAlly)->SetMissionClient(static_cast<EForce>(kComputerForce));
    pcForce(kAlly)->SetMissionCity(static_cast<ECity>(kComputerTarget));
    Turn(kComputerTurn + 1);
    g_CommitJournal.Clear();
    ASSERT_TRUE(bRun());
    ASSERT_EQ(CommitNames(), Names{kSortieCommit});
    const std::vector<int32_t> sortie = CommitFields(0);
    EXPECT_EQ(sortie[kSortieSource], kComputerSource);
    EXPECT_EQ(sortie[kSortieTarget], kComputerTarget);
    EXPECT_EQ(sortie[kSortieReinforce], kAllyCity);
}

}  // namespace shutsujin_yousei_test
