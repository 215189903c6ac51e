// The rank-granting and stipend-increase decisions with their commits: who holds which rank after the
// force's ranks are re-decided, who loses one, the loyalty a rank change earns, and which officers get
// a raise, in which order and how far, while the district keeps its spare money.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ai_realm_fixture.h"
#include "gamedata/person.h"
#include "gamedata/rank.h"
#include "gamedata/realm/district.h"
#include "strategy/ai/strategy_kazou_algo.h"
#include "strategy/commands/command_commit_journal.h"
#include "strategy/commands/strategy_kanshaku_cmd_ctrl.h"
#include "strategy/commands/strategy_kazou_cmd_ctrl.h"

namespace kanshaku_kazou_algo_test {

using ai_realm_fixture::CAiRealmTest;
namespace realm = ai_realm_fixture::realm;

// Force 1's computer district: sovereign 20, officers 21..24 in its cities and 25, 26 with the army.
constexpr int32_t kDistrict = realm::kNeighbourDistrict;
constexpr int32_t kSovereign = realm::kNeighbourSovereign;
constexpr int32_t kNoRank = -1;
const char* const kRankCommit = "CStrategyKanshakuCmdCtrl::PostProcess";
const char* const kStipendCommit = "CStrategyKazouCmdCtrl::PostProcess";

class CKanshakuKazouAlgoTest : public CAiRealmTest {
protected:
    // Rank r: its grade, its kind (1 military, 2 civil, 3 both) and whether it is a sovereign's.
    static void Rank(int32_t r, int32_t grade, int32_t kind, bool sovereign = false) {
        SRankSaveData* rec = g_GameData.cGetRankElement()->pGetRecord(static_cast<uint32_t>(r));
        rec->Set<SRankSaveData::kNumber>(r);
        rec->pbyGet<SRankSaveData::kName>()[0] = 'r';
        rec->Set<SRankSaveData::kIkai>(grade);
        rec->Set<SRankSaveData::kKind>(kind);
        rec->Set<SRankSaveData::kSovereign>(sovereign ? 1 : 0);
    }
    // The sovereign's rank 0 (grade 10) above two ranks for anyone: 1 (grade 5) and 2 (grade 3).
    void ThreeRanks(int32_t kind) {
        Rank(0, 10, 3, true);
        Rank(1, 5, kind);
        Rank(2, 3, kind);
        Person(kSovereign).Rank(0);
    }
    static std::vector<int32_t> Fields(uint32_t i) { return CommitFields(i); }
};

// ---- rank granting ----

TEST_F(CKanshakuKazouAlgoTest, RanksGoToTheBestCandidatesAndAHolderLeftOutLosesHis) {
    // Both ranks rank by leadership plus intelligence: 21 70 + 60, 22 55 + 75, 23 60 + 40, 24 50 + 50.
    ThreeRanks(CRank::kKindBoth);
    Person(24).Abilities(50, 55, 45, 55);
    struct SCase {
        const char* pszWhat;
        int32_t nAbility21;
        std::vector<int32_t> fields;  // count, then officer and rank pairs
    };
    const SCase cases[] = {
        {"the holder of rank 2 moves up to rank 1", 80, {2, 21, 1, 22, 2}},
        {"the holder of rank 2 is outranked and loses it", 10, {3, 22, 1, 23, 2, 21, kNoRank}},
    };
    for (const SCase& c : cases) {
        g_CommitJournal.Clear();
        Person(21).Abilities(c.nAbility21, 72, 60, 50).Rank(2);
        Person(22).Rank(kNoRank);
        Person(23).Rank(kNoRank);
        ASSERT_TRUE(bRunDecision(COMMAND_ALGO_KANSHAKU, kDistrict));
        EXPECT_EQ(CommitNames(), std::vector<std::string>{kRankCommit}) << c.pszWhat;
        EXPECT_EQ(Fields(0), c.fields) << c.pszWhat;
    }
    EXPECT_EQ(pcPerson(21)->eGetRank(), kNoRank);
    EXPECT_EQ(pcPerson(23)->eGetRank(), 2);
}

TEST_F(CKanshakuKazouAlgoTest, RanksAreCommittedEvenWhenNobodyFitsButNotWithoutARankToGrant) {
    // Ranks of no kind find nobody: an empty commit.
    ThreeRanks(0);
    ASSERT_TRUE(bRunDecision(COMMAND_ALGO_KANSHAKU, kDistrict));
    EXPECT_EQ(CommitNames(), std::vector<std::string>{kRankCommit});
    EXPECT_EQ(Fields(0), std::vector<int32_t>{0});
    // The sovereign's rank is the lowest grade: nothing may be granted.
    g_CommitJournal.Clear();
    Rank(0, 1, 3, true);
    ASSERT_TRUE(bRunDecision(COMMAND_ALGO_KANSHAKU, kDistrict));
    EXPECT_EQ(g_CommitJournal.uiGetCount(), 0u);
    // A player's district is never decided for.
    Rank(0, 10, 3, true);
    ASSERT_TRUE(bRunDecision(COMMAND_ALGO_KANSHAKU, realm::kPlayerAiDistrict));
    EXPECT_EQ(g_CommitJournal.uiGetCount(), 0u);
}

TEST_F(CKanshakuKazouAlgoTest, TheRankCommitMovesLoyaltyByTheGradesCrossedWithinItsRange) {
    ThreeRanks(CRank::kKindBoth);
    SetParam(296, 4);
    struct SCase {
        const char* pszWhat;
        int32_t nPerson, nFrom, nTo, nLoyalty, nAfter;
    };
    const SCase cases[] = {
        {"promotion from grade 3 to 5", 21, 2, 1, 50, 58},
        {"withdrawal of grade 3", 21, 2, kNoRank, 50, 38},
        {"withdrawal below 0", 21, 1, kNoRank, 5, 0},
        {"a first rank near the top", 22, kNoRank, 1, 250, 255},
        {"the sovereign draws no salary", kSovereign, 0, 1, 50, 50},
    };
    for (const SCase& c : cases) {
        Person(c.nPerson).Rank(c.nFrom).Chuusei(c.nLoyalty);
        SStrategyKanshakuCmdParam param;
        param.aePerson[0] = static_cast<EPerson>(c.nPerson);
        param.aeRank[0] = static_cast<ERank>(c.nTo);
        param.nCount = 1;
        CStrategyKanshakuCmdCtrl::PostProcess(param);
        EXPECT_EQ(pcPerson(c.nPerson)->nGetChuuseiBase(), c.nAfter) << c.pszWhat;
        EXPECT_EQ(pcPerson(c.nPerson)->eGetRank(), c.nTo) << c.pszWhat;
    }
    // Count 0 and numbers naming no officer change nothing.
    SStrategyKanshakuCmdParam param;
    param.aePerson[0] = static_cast<EPerson>(5000);
    param.aeRank[0] = static_cast<ERank>(1);
    param.nCount = 1;
    CStrategyKanshakuCmdCtrl::PostProcess(param);
    param.aePerson[0] = static_cast<EPerson>(22);
    param.nCount = 0;
    CStrategyKanshakuCmdCtrl::PostProcess(param);
    EXPECT_EQ(pcPerson(22)->eGetRank(), 1);
    EXPECT_EQ(pcPerson(22)->nGetChuuseiBase(), 255);
}

// ---- stipend increase ----

class CKazouAlgoTest : public CKanshakuKazouAlgoTest {
protected:
    void SetUp() override {
        CKanshakuKazouAlgoTest::SetUp();
        // Every paid officer wants 500 (parameters 291 and 294 put his wish above the cap of 297).
        SetParam(291, 1000);
        SetParam(294, 1);
        SetParam(297, 500);
        SetParam(295, 10);
        SetParam(296, 2);
        // Nobody but the officers a test names is a candidate.
        for (const int32_t p : {21, 22, 23, 24, 25, 26}) {
            Person(p).Chuusei(100);
        }
    }
    // The salary the officer wants.
    static int32_t nWish(int32_t p) {
        int32_t wish = 0;
        pcPerson(p)->CalcKibouHouroku(wish, static_cast<EForce>(-1), 0);
        EXPECT_EQ(wish, 500);
        return wish;
    }
    // Runs the decision with the talent search as the plan decision of the month left it.
    void Run(int32_t talentSearch) {
        CDistrict* district = pcDistrict(kDistrict);
        m_Manager.UpdateEveryDistrictTempData(district->pGetForce());
        m_Manager.m_nTalentSearch = talentSearch;
        g_CommitJournal.SetDecision(COMMAND_ALGO_KAZOU, kDistrict);
        m_Manager.pGetAlgo(COMMAND_ALGO_KAZOU)->Update(district, nullptr, 1);
        g_CommitJournal.SetDecision(-1, -1);
    }
    // The officers raised, in order.
    static std::vector<int32_t> Raised() {
        std::vector<int32_t> out;
        for (uint32_t i = 0; const SCommitEntry* e = g_CommitJournal.pGetEntry(i); ++i) {
            EXPECT_STREQ(e->pszCommand, kStipendCommit);
            EXPECT_EQ(e->uiFieldNum, 3u);
            EXPECT_EQ(e->anField[1], kDistrict);
            out.push_back(e->anField[2]);
        }
        return out;
    }
};

TEST_F(CKazouAlgoTest, AnOfficerIsRaisedOneStepTowardWhatHisWorthCallsFor) {
    // Officer 21 wants 500; of best ability 95 his target is 500 + 3 x 10.
    SetParam(1177, 80);
    struct SCase {
        const char* pszWhat;
        int32_t nOverWish, nLoyalty, nTalentSearch, nBest;
        int32_t nRaisedTo;  // salary after the run, relative to the wish
    };
    const SCase cases[] = {
        {"overpaid but below the target", 20, 50, 0, 95, 30},
        {"overpaid and loyal enough", 20, 80, 0, 95, 20},
        {"overpaid during the talent search", 20, 50, 1, 95, 20},
        {"at the target", 30, 50, 0, 95, 30},
        {"underpaid: raised whatever his loyalty and the search", -10, 99, 1, 95, 0},
        {"paid what he wants, worth little", 0, 90, 0, 65, 10},
        {"paid what he wants during the talent search", 0, 50, 1, 95, 0},
    };
    for (const SCase& c : cases) {
        g_CommitJournal.Clear();
        Person(21).Abilities(70, c.nBest, 60, 50).Chuusei(c.nLoyalty).Houroku(0);
        const int32_t wish = nWish(21);
        Person(21).Houroku(wish + c.nOverWish);
        Run(c.nTalentSearch);
        EXPECT_EQ(pcPerson(21)->nGetHouroku(), wish + c.nRaisedTo) << c.pszWhat;
        EXPECT_EQ(Raised().size(), c.nRaisedTo != c.nOverWish ? 1u : 0u) << c.pszWhat;
    }
}

TEST_F(CKazouAlgoTest, ThoseContentWithTheirPayComeFirstThenTheLeastLoyalWhileTheMoneyLasts) {
    SetParam(1177, 200);
    Person(21).Chuusei(10).Houroku(nWish(21) + 5);  // overpaid, below the target of best ability 72
    Person(22).Chuusei(50);
    Person(23).Chuusei(40);
    Person(22).Houroku(nWish(22) - 50);
    Person(23).Houroku(nWish(23) - 50);
    Run(0);
    EXPECT_EQ(Raised(), (std::vector<int32_t>{23, 22, 21}));

    // Every raise lowers the month's balance by its step: with 3,015 spare only two are made.
    g_CommitJournal.Clear();
    Person(21).Houroku(nWish(21) + 5);
    Person(22).Houroku(nWish(22) - 50);
    Person(23).Houroku(nWish(23) - 50);
    CDistrict* district = pcDistrict(kDistrict);
    district->SetGold(0);
    district->SetGold(3015 - district->CalcMoneyIncomeAndExpenditure());
    Run(0);
    EXPECT_EQ(Raised(), (std::vector<int32_t>{23, 22}));
}

TEST_F(CKazouAlgoTest, TheRulerHisKinTheLoyalAndTheBestPaidAreNeverRaised) {
    SetParam(1177, 200);
    Person(kSovereign).Chuusei(10);
    Person(21).Chuusei(10).Father(kSovereign).Houroku(0);
    Person(22).Chuusei(10).Houroku(5000);
    Person(23).Chuusei(100).Houroku(0);
    Run(0);
    EXPECT_EQ(g_CommitJournal.uiGetCount(), 0u);
    // Short of spare money nothing is raised at all.
    Person(23).Chuusei(10);
    CDistrict* district = pcDistrict(kDistrict);
    district->SetGold(0);
    district->SetGold(2999 - district->CalcMoneyIncomeAndExpenditure());
    Run(0);
    EXPECT_EQ(g_CommitJournal.uiGetCount(), 0u);
}

TEST(CKazouTargetTest, TheTargetIsOneStepAboveTheWishAtLeast) {
    struct SCase {
        int32_t nWish, nBest, nStep, nTarget;
    };
    const SCase cases[] = {{500, 95, 10, 530}, {500, 69, 10, 510}, {500, 40, 10, 510}, {500, 100, 0, 500}};
    for (const SCase& c : cases) {
        EXPECT_EQ(CStrategyKazouAlgo::nCalcTargetHouroku(c.nWish, c.nBest, c.nStep), c.nTarget) << c.nBest;
    }
}

}  // namespace kanshaku_kazou_algo_test
