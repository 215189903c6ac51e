// The punishment-of-subordinates decision: the money-trouble gate, the emergency list (everyone not in
// a market) and the normal list (weak officers beyond the facility slots), the order of the walk and
// its stops, the items taken back through the reward commit, and the dismissal commit.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ai_item_support.h"
#include "ai_realm_fixture.h"
#include "gamedata/item.h"
#include "gamedata/person.h"
#include "gamedata/realm/district.h"
#include "strategy/ai/strategy_haika_shobatsu_algo.h"
#include "strategy/commands/command_commit_journal.h"
#include "strategy/commands/strategy_shobatsu_cmd_ctrl.h"

namespace haika_shobatsu_algo_test {

using ai_item_support::pcItem;
using ai_realm_fixture::CAiRealmTest;
namespace realm = ai_realm_fixture::realm;

// Force 1's computer district: sovereign 20 and officers 21..26 (25 and 26 out with the army), best
// abilities 21 72, 22 75, 23 65, 24 55, 25 90, 26 74.
constexpr int32_t kDistrict = realm::kNeighbourDistrict;
constexpr int32_t kHolder = realm::kNeighbour;
constexpr int32_t kSovereign = realm::kNeighbourSovereign;
constexpr int32_t kSalary = 1000;
constexpr int32_t kMarket = 3 * 12 + 0;  // city 3's market
const char* const kJudgement = "CStrategyShobatsuCmdCtrl::PostProcess";
const char* const kReward = "CStrategyHoubiCmdCtrl::PostProcess";

class CHaikaShobatsuAlgoTest : public CAiRealmTest {
protected:
    void SetUp() override {
        CAiRealmTest::SetUp();
        ai_item_support::ClearItems();
        // The salaries put the month's balance 6,000 below the income; no gold.
        for (const int32_t p : {21, 22, 23, 24, 25, 26}) {
            Person(p).Houroku(kSalary);
        }
        pcDistrict(kDistrict)->SetGold(0);
    }

    static CDistrict* pcHome() { return pcDistrict(kDistrict); }
    static int32_t nMoney() { return pcHome()->nGetGold() + pcHome()->CalcMoneyIncomeAndExpenditure(); }
    // Item n, held by the officer.
    static void OwnedItem(int32_t n, int32_t officer) { ai_item_support::PlaceItem(n, -1, -1, 1, -1, officer); }

    bool bRun() { return bRunDecision(COMMAND_ALGO_HAIKA_SHOBATSU, kDistrict); }
    // The officers dismissed, in order (every judgement a dismissal in the sovereign's city 3).
    static std::vector<int32_t> Dismissed() {
        std::vector<int32_t> out;
        for (uint32_t i = 0; const SCommitEntry* e = g_CommitJournal.pGetEntry(i); ++i) {
            if (std::string(e->pszCommand) != kJudgement) {
                continue;
            }
            EXPECT_EQ(e->anField[0], SStrategyShobatsuCmdParam::kVerdictRelease);
            EXPECT_EQ(e->anField[2], 3);
            out.insert(out.end(), e->anField + 3, e->anField + e->uiFieldNum);
        }
        return out;
    }
};

TEST_F(CHaikaShobatsuAlgoTest, InAnEmergencyEveryoneOutsideTheMarketsMayGoLeastValuedFirstUntilTheMoneyIsBack) {
    // 22 works in a market; 24 is the sovereign's favourite and goes last; the others by best
    // ability (less salary / parameter 295, which is 0 here), weakest first.
    Person(22).House(kMarket);
    Person(kSovereign).Favorite(0, 24);
    struct SCase {
        int32_t nShortBy;  // gold + balance = -nShortBy
        std::vector<int32_t> dismissed;
    };
    const SCase cases[] = {
        {1, {23}},
        {kSalary, {23}},
        {kSalary + 1, {23, 21}},
        {5850, {23, 21, 26, 25, 24}},  // no gold: every candidate goes and the money is still short
    };
    for (const SCase& c : cases) {
        // The officers let go by the case before serve again.
        Person(21).Serve(kDistrict, 3).Houroku(kSalary);
        Person(23).Serve(kDistrict, 4).Houroku(kSalary);
        RebuildAll();
        g_CommitJournal.Clear();
        pcHome()->SetGold(0);
        pcHome()->SetGold(-c.nShortBy - nMoney());
        ASSERT_EQ(nMoney(), -c.nShortBy);
        ASSERT_TRUE(bRun());
        EXPECT_EQ(Dismissed(), c.dismissed) << c.nShortBy;
    }
    EXPECT_EQ(pcPerson(23)->eGetMibun(), kMibunZaiya);
}

TEST_F(CHaikaShobatsuAlgoTest, TheItemsOfAnOfficerWhoCanTakeOrdersAreTakenBackBeforeHeGoes) {
    Person(22).House(kMarket);
    OwnedItem(7, 23);
    OwnedItem(8, 23);
    OwnedItem(9, 25);  // with the army: he cannot be given orders, so the reward does not take it
    Person(22).Houroku(5000);
    ASSERT_LT(nMoney(), -4 * kSalary);
    ASSERT_TRUE(bRun());
    const std::vector<std::string> names = CommitNames();
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(names[0], kReward);
    EXPECT_EQ(names[1], kReward);
    EXPECT_EQ(names.back(), kJudgement);
    // Officer, gain, word, force, the counts, then the item taken back.
    EXPECT_EQ(CommitFields(0), (std::vector<int32_t>{23, 0, 0, kHolder, 0, 1, 7}));
    EXPECT_EQ(pcItem(7)->eGetForce(), kHolder);
    EXPECT_EQ(pcItem(8)->eGetOwner(), -1);
    // The banishment itself then takes what a banished officer still holds into the store.
    EXPECT_EQ(pcItem(9)->eGetOwner(), -1);
    EXPECT_EQ(pcItem(9)->eGetForce(), kHolder);
}

TEST_F(CHaikaShobatsuAlgoTest, OutsideAnEmergencyOnlyWeakOfficersBeyondTheSlotsGo) {
    // Six facility slots for seven officers: one to go. Gold 6,000 covers the month, but not the
    // margin of parameters 70..72, so the district is short of gold.
    Slots(3, 2);
    Slots(4, 2);
    Slots(6, 2);
    RebuildAll();
    SetParam(71, 1000);
    SetParam(72, 10000);
    pcHome()->SetGold(-nMoney() + 150);
    ASSERT_GE(nMoney(), 0);
    ASSERT_GT(pcHome()->nCalcGoldShortage(nullptr), 0);
    struct SCase {
        int32_t nFavorite;
        std::vector<int32_t> dismissed;
    };
    for (const SCase& c : {SCase{-1, {24}}, SCase{24, {}}}) {
        g_CommitJournal.Clear();
        Person(kSovereign).Favorite(0, c.nFavorite);
        ASSERT_TRUE(bRun());
        EXPECT_EQ(Dismissed(), c.dismissed) << c.nFavorite;
    }
}

TEST_F(CHaikaShobatsuAlgoTest, NobodyGoesWithoutMoneyTroubleAndTheRulersKinNever) {
    Person(22).House(kMarket);
    Person(23).Father(kSovereign);
    Person(24).Father(kSovereign);
    Person(21).Father(kSovereign);
    Person(25).Father(kSovereign);
    Person(26).Father(kSovereign);
    ASSERT_LT(nMoney(), 0);
    ASSERT_TRUE(bRun());
    EXPECT_EQ(g_CommitJournal.uiGetCount(), 0u);
    // Enough gold: no trouble.
    Person(23).Father(-1);
    pcHome()->SetGold(CDistrict::kGoldMax);
    ASSERT_TRUE(bRun());
    EXPECT_EQ(g_CommitJournal.uiGetCount(), 0u);
}

TEST(CHaikaShobatsuSubTest, WithoutASovereignNobodyIsKept) {
    EPerson persons[2] = {static_cast<EPerson>(21), static_cast<EPerson>(22)};
    EXPECT_EQ(nDecideShobatsuSub(nullptr, persons, 2, 60), 0);
}

}  // namespace haika_shobatsu_algo_test
