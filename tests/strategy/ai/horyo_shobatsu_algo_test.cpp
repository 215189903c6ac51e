// The treatment-of-captives decision: which prisoners are judged, the verdict each gets (release,
// execution or staying captive), executions committed before releases, and long verdict lists split
// into records the judgement command can hold.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ai_realm_fixture.h"
#include "gamedata/game_block.h"
#include "gamedata/person.h"
#include "rules/quorfunc.h"
#include "strategy/ai/strategy_horyo_shobatsu_algo.h"
#include "strategy/commands/command_commit_journal.h"
#include "strategy/commands/strategy_shobatsu_cmd_ctrl.h"

namespace horyo_shobatsu_algo_test {

using ai_realm_fixture::CAiRealmTest;
namespace realm = ai_realm_fixture::realm;

// Force 1's computer district (cities 3, 4, 6; sovereign 20 in city 3) holds the prisoners in city 4.
constexpr int32_t kDistrict = realm::kNeighbourDistrict;
constexpr int32_t kHolder = realm::kNeighbour;
constexpr int32_t kRuler = realm::kNeighbourSovereign;
constexpr int32_t kRulerCity = 3;
constexpr int32_t kJail = 4;
constexpr int32_t kOtherForceDistrict = realm::kDistantDistrict;  // force 3's
constexpr int32_t kFree = -1;
// The month of the runs: the gates pass at game level 2 (force 1 + 23 is a multiple of 4).
constexpr int32_t kTurn = 23;
constexpr int32_t kHeld = 12;  // tuning parameter 138
constexpr int32_t kLongHeld = kTurn - kHeld;
constexpr int32_t kNewlyHeld = kLongHeld + 1;

const char* const kCommit = "CStrategyShobatsuCmdCtrl::PostProcess";
enum : int32_t { kStays = -1, kReleased = 0, kExecuted = 1 };

class CHoryoShobatsuAlgoTest : public CAiRealmTest {
protected:
    void SetUp() override {
        CAiRealmTest::SetUp();
        Turn(kTurn);
        g_GameData.pGetGameBlock()->Set<SGameBlock::kGameLevel>(2);
        SetParam(138, kHeld);
    }

    // Prisoner p of the given district (kFree: none) held in the jail city since month captured, of
    // ability a in every field (below 70: of no use to the district).
    realm_test::CPersonBuilder Prisoner(int32_t p, int32_t district, int32_t captured, int32_t a, int32_t city = kJail) {
        return Person(p)
            .Mibun(kMibunHoryo)
            .District(district)
            .Location(city)
            .Born(175)
            .Abilities(a, a, a, a)
            .Put<SPersonSaveData::kHihobaku>(captured);
    }

    bool bRun() { return bRunDecision(COMMAND_ALGO_HORYO_SHOBATSU, kDistrict); }

    // The verdict each officer was committed with (kStays when none), checking that every record is
    // a judgement in the ruler's city and that no release record comes before an execution record.
    static int32_t nVerdictOf(int32_t p) {
        for (uint32_t i = 0; const SCommitEntry* e = g_CommitJournal.pGetEntry(i); ++i) {
            for (uint32_t f = 3; f < e->uiFieldNum; ++f) {
                if (e->anField[f] == p) {
                    return e->anField[0];
                }
            }
        }
        return kStays;
    }
    static std::vector<int32_t> Verdicts() {
        std::vector<int32_t> verdicts;
        for (uint32_t i = 0; const SCommitEntry* e = g_CommitJournal.pGetEntry(i); ++i) {
            EXPECT_STREQ(e->pszCommand, kCommit);
            EXPECT_EQ(e->anField[2], kRulerCity);
            verdicts.push_back(e->anField[0]);
        }
        return verdicts;
    }
    // An officer number from first on whose verdict draw is below (or not below) limit.
    static int32_t nOfficerWithDraw(int32_t first, int32_t limit, bool below) {
        for (int32_t p = first; p < 1300; ++p) {
            if ((quorfunc::RandI(99, p, 0, 0, 0) < limit) == below) {
                return p;
            }
        }
        return -1;
    }
};

TEST_F(CHoryoShobatsuAlgoTest, EachPrisonerGetsTheVerdictHisStandingCalls) {
    // At level 2 a player's officer of best ability 85 is executed when 85 x 2 / 4 = 42 beats his draw.
    const int32_t luckless = nOfficerWithDraw(100, 42, true);
    const int32_t lucky = nOfficerWithDraw(luckless + 1, 42, false);
    ASSERT_NE(luckless, -1);
    ASSERT_NE(lucky, -1);
    struct SCase {
        const char* pszWhat;
        int32_t nPerson, nDistrict, nCaptured, nAbility, nVerdict;
    };
    const SCase cases[] = {
        {"another force's officer of no use", 60, kOtherForceDistrict, kTurn, 50, kReleased},
        {"a free officer of no use held long enough", 61, kFree, kLongHeld, 50, kReleased},
        {"a free officer of no use held too briefly", 62, kFree, kNewlyHeld, 50, kStays},
        {"a free officer who refused the holder", 63, kFree, kNewlyHeld, 50, kReleased},
        {"a useful officer who hates the ruler, held long", 64, kOtherForceDistrict, kLongHeld, 85, kReleased},
        {"a useful officer who hates the ruler, held briefly", 65, kOtherForceDistrict, kNewlyHeld, 85, kStays},
        {"a useful officer who may be won over", 66, kOtherForceDistrict, kLongHeld, 85, kStays},
        {"the ruler's favourite", 68, kFree, kLongHeld, 50, kStays},
        {"the ruler's son", 69, kFree, kLongHeld, 50, kStays},
        {"a player's officer losing the draw", luckless, realm::kPlayerDistrict, kTurn - kHeld / 2, 85, kExecuted},
        {"a player's officer winning the draw", lucky, realm::kPlayerDistrict, kTurn - kHeld / 2, 85, kStays},
        {"a player's officer held briefly", 70, realm::kPlayerDistrict, kTurn - kHeld / 2 + 1, 85, kStays},
    };
    for (const SCase& c : cases) {
        Prisoner(c.nPerson, c.nDistrict, c.nCaptured, c.nAbility);
    }
    Person(63).Put<SPersonSaveData::kRefusalForce>(kHolder);
    Person(64).Hate(0, kRuler);
    Person(65).Hate(0, kRuler);
    Person(kRuler).Favorite(0, 68);
    Person(69).Father(kRuler);
    RebuildAll();

    ASSERT_TRUE(bRun());
    for (const SCase& c : cases) {
        EXPECT_EQ(nVerdictOf(c.nPerson), c.nVerdict) << c.pszWhat;
    }
    EXPECT_EQ(Verdicts(), (std::vector<int32_t>{kExecuted, kReleased}));
    // The released, weakest first, then by number; the released officers are free now.
    EXPECT_EQ(CommitFields(1), (std::vector<int32_t>{kReleased, 4, kRulerCity, 60, 61, 63, 64}));
    EXPECT_EQ(pcPerson(61)->eGetMibun(), kMibunZaiya);
    EXPECT_EQ(pcPerson(luckless)->eGetMibun(), kMibunShibou);
    EXPECT_EQ(pcPerson(62)->eGetMibun(), kMibunHoryo);
}

TEST_F(CHoryoShobatsuAlgoTest, AnEnvoyOnHisWayToTheCaptivesForceKeepsTheHopelessCaptive) {
    Prisoner(64, kOtherForceDistrict, kLongHeld, 85).Hate(0, kRuler);
    RebuildAll();
    Unit(1, kQuorCmdGaikou, kRulerCity, realm::kDistant, {21});
    ASSERT_TRUE(bRun());
    EXPECT_EQ(g_CommitJournal.uiGetCount(), 0u);
}

TEST_F(CHoryoShobatsuAlgoTest, AtTheEasiestLevelThePlayersOfficersAreNeverExecutedByTheDraw) {
    g_GameData.pGetGameBlock()->Set<SGameBlock::kGameLevel>(0);
    for (int32_t p = 100; p < 120; ++p) {
        Prisoner(p, realm::kPlayerDistrict, 0, 99);
    }
    RebuildAll();
    ASSERT_TRUE(bRun());
    EXPECT_EQ(g_CommitJournal.uiGetCount(), 0u);
}

TEST_F(CHoryoShobatsuAlgoTest, NothingIsJudgedInAPlayersDistrictOrWithoutPrisoners) {
    ASSERT_TRUE(bRun());
    EXPECT_EQ(g_CommitJournal.uiGetCount(), 0u);
    // District 1 is the player's, though the computer runs it: its prisoner stays.
    Prisoner(realm::kPrisoner, kFree, 0, 50, realm::kFrontCity);
    RebuildAll();
    ASSERT_TRUE(bRunDecision(COMMAND_ALGO_HORYO_SHOBATSU, realm::kPlayerAiDistrict));
    EXPECT_EQ(g_CommitJournal.uiGetCount(), 0u);
}

TEST_F(CHoryoShobatsuAlgoTest, LongVerdictListsAreCommittedInRecordsOfAtMost1300ExecutionsFirst) {
    // 1,347 free officers of no use held long enough, in two cities (a city lists 1,300 at most), and
    // one player's officer who is executed.
    const int32_t luckless = nOfficerWithDraw(100, 42, true);
    ASSERT_NE(luckless, -1);
    std::vector<int32_t> released;
    for (int32_t p = 53; p < 1400; ++p) {
        if (p == luckless) {
            continue;
        }
        Prisoner(p, kFree, kLongHeld, 50, p < 700 ? kJail : 6);
        released.push_back(p);
    }
    Prisoner(luckless, realm::kPlayerDistrict, kLongHeld, 85);
    RebuildAll();

    ASSERT_TRUE(bRun());
    EXPECT_EQ(Verdicts(), (std::vector<int32_t>{kExecuted, kReleased, kReleased}));
    EXPECT_EQ(CommitFields(0), (std::vector<int32_t>{kExecuted, 1, kRulerCity, luckless}));
    const std::vector<int32_t> first = CommitFields(1);
    const std::vector<int32_t> second = CommitFields(2);
    ASSERT_GE(first.size(), 4u);
    ASSERT_GE(second.size(), 4u);
    EXPECT_EQ(first[1], 1300);
    EXPECT_EQ(second[1], static_cast<int32_t>(released.size()) - 1300);
    EXPECT_EQ(first[3], released.front());
    EXPECT_EQ(second[3], released[1300]);
    EXPECT_EQ(pcPerson(released.back())->eGetMibun(), kMibunZaiya);
}

}  // namespace horyo_shobatsu_algo_test
