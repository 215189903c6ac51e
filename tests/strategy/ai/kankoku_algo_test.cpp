// The surrender-recommendation decision through the decision runner: its gates, the narrowing of the
// neighbours, only the last of them tried (the player directly, a computer force by the judgement),
// the envoy and the commit with purpose 3.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ai_realm_fixture.h"

namespace kankoku_algo_test {

using namespace ai_realm_fixture;

constexpr int32_t kParamWakeTurn = 124;
constexpr int32_t kPurposeKankoku = 3;
const char* const kGaikouCommit = "CStrategyGaikouCmdCtrl::PostProcess";

// Force 1 (district 2) borders the player (city 3 faces 2), its ally force 2 and force 3 (city 6
// faces 8). Its border garrisons are made large and
// its fame above the others' so that the player and force 3 may be advised; the ally never is.
class CKankokuAlgoTest : public CAiRealmTest {
protected:
    void SetUp() override {
        CAiRealmTest::SetUp();
        pcCity(3)->SetSoldier(999'999);
        pcCity(6)->SetSoldier(999'999);
        pcForce(realm::kNeighbour)->SetFaith(500);
        RebuildAll();
    }
    // Sends every envoy home: the diplomacy units are freed and their officers stand in their cities.
    void ClearEnvoys() {
        for (int32_t u = 0; u < CActionUnit::kActionUnitNum; ++u) {
            CActionUnit* unit = pcUnit(u);
            if (unit->eGetCommand() != kQuorCmdGaikou) {
                continue;
            }
            for (uint32_t slot = 0; slot < CActionUnit::kPersonSlots; ++slot) {
                if (CPerson* person = unit->pGetPerson(slot); person != nullptr) {
                    person->SetLocationCity(unit->eGetCity());
                }
            }
            unit->Clear();
        }
        RebuildAll();
    }
    // The force advised in the one commit made, -1 when none was made.
    int32_t nRunAndTarget() {
        g_CommitJournal.Clear();
        EXPECT_TRUE(bRunDecision(COMMAND_ALGO_KANKOKU, realm::kNeighbourDistrict));
        const std::vector<std::string> names = CommitNames();
        if (names.empty()) {
            return -1;
        }
        EXPECT_EQ(names, std::vector<std::string>{kGaikouCommit});
        return CommitFields(0).at(2);
    }
};

TEST_F(CKankokuAlgoTest, OnlyTheLastNeighbourLeftIsAdvised) {
    struct SCase {
        const char* what;
        int32_t distantFame;
        int32_t permission;
        int32_t rulerPolitics;  // the ruler is the provisional envoy while the best politician
        int32_t wakeTurn;
        bool envoyAway;
        int32_t target;
    };
    // The neighbours are found as the player, force 2 (the ally, never left), force 3.
    const SCase cases[] = {
        {"force 3 last: its judgement succeeds", 0, 0, 80, 0, false, realm::kDistant},
        {"force 3 last: its judgement fails and the player is not tried", 0, 0, 10, 0, false, -1},
        {"force 3 as famous: the player, last, without a judgement", 500, 0, 10, 0, false, realm::kPlayer},
        {"while diplomacy is barred the player is never advised", 500, 5, 80, 0, false, -1},
        {"before the wake turn", 0, 0, 80, 1, false, -1},
        {"an envoy of the force travels", 0, 0, 80, 0, true, -1},
    };
    for (const SCase& c : cases) {
        pcForce(realm::kDistant)->SetFaith(c.distantFame);
        pcForce(realm::kNeighbour)->SetDiplomaPermissionTurn(c.permission);
        Person(realm::kNeighbourSovereign).Abilities(90, 70, 85, c.rulerPolitics);
        SetParam(kParamWakeTurn, c.wakeTurn);
        ClearEnvoys();
        if (c.envoyAway) {
            Unit(5, kQuorCmdGaikou, 4, realm::kAlly, {23});
        }
        EXPECT_EQ(nRunAndTarget(), c.target) << c.what;
    }
}

// The commit: the envoy from his city, purpose 3, no supply kind and no last word; his diplomacy unit
// leaves for the target.
TEST_F(CKankokuAlgoTest, CommitsTheEnvoyWithPurposeThree) {
    ASSERT_EQ(nRunAndTarget(), realm::kDistant);
    const std::vector<int32_t> first = CommitFields(0);
    ASSERT_EQ(first.size(), 7u);
    const int32_t envoy = first[0];
    EXPECT_EQ(pcPerson(envoy)->eGetLocationCity(), first[1]);
    EXPECT_EQ(first[4], kPurposeKankoku);
    EXPECT_EQ(first[5], -1);
    EXPECT_EQ(first[6], -1);
    const CActionUnit* unit = pcPerson(envoy)->pGetLocationActionUnit();
    ASSERT_NE(unit, nullptr) << "he left in a diplomacy unit";
    EXPECT_EQ(unit->eGetCommand(), kQuorCmdGaikou);
    EXPECT_EQ(unit->nGetTarget(), realm::kDistant);
    EXPECT_EQ(unit->eGetGaikouPurpose(), kPurposeKankoku);
    EXPECT_EQ(unit->nGetCounter(), first[3]);

}

}  // namespace kankoku_algo_test
