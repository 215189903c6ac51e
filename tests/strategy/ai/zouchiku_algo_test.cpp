// The facility-extension decision: the start tests of its passes, the order in which candidates are
// extended (re-sorted after every commit, with the shortage counters going down), and what the commit
// takes and starts.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ai_realm_fixture.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/house.h"
#include "strategy/ai/strategy_zouchiku_algo.h"
#include "strategy/commands/command_commit_journal.h"
#include "strategy/commands/strategy_zouchiku_cmd_ctrl.h"

namespace zouchiku_algo_test {

using ai_realm_fixture::CAiRealmTest;
namespace realm = ai_realm_fixture::realm;

// Force 1's computer district: cities 3 (front line), 4 and 6.
constexpr int32_t kDistrict = realm::kNeighbourDistrict;
constexpr int32_t kFront = 3;
constexpr int32_t kPlotKind = 4;
constexpr int32_t kShrineKind = 7;
constexpr int32_t kSpareSlot = 8;
constexpr int32_t kAcademicCity = 3;  // a city type that gives no kind a type mark

const char* const kCommit = "CStrategyZouchikuCmdCtrl::PostProcess";

class CZouchikuAlgoTest : public CAiRealmTest {
protected:
    void SetUp() override {
        CAiRealmTest::SetUp();
        // Every facility of the district at level 5 (nothing to extend) in cities without type marks,
        // and gold for any number of extensions.
        for (const int32_t c : {3, 4, 6}) {
            for (int32_t kind = 0; kind < 8; ++kind) {
                PutHouse(c, kind, kind, 5);
            }
            g_GameData.cGetCityElement()->pGetRecord(static_cast<uint32_t>(c))->Set<SCitySaveData::kType>(kAcademicCity);
            pcCity(c)->SetSecurity(1000);
        }
        pcDistrict(kDistrict)->SetGold(CDistrict::kGoldMax);
    }

    bool bRun() { return bRunDecision(COMMAND_ALGO_ZOUCHIKU, kDistrict); }
    static int32_t nHouse(int32_t c, int32_t slot) { return c * 12 + slot; }
    // The houses committed, in order.
    static std::vector<int32_t> Committed() {
        std::vector<int32_t> houses;
        for (uint32_t i = 0; const SCommitEntry* e = g_CommitJournal.pGetEntry(i); ++i) {
            EXPECT_STREQ(e->pszCommand, kCommit);
            houses.push_back(e->uiFieldNum > 0 ? e->anField[0] : -1);
        }
        return houses;
    }
    // A second plot office in the front city's spare slot; both plot offices there at level 2.
    static void TwoPlotOfficesAndAShrine() {
        Slots(kFront, kSpareSlot + 1);
        PutHouse(kFront, kPlotKind, kPlotKind, 2);
        PutHouse(kFront, kSpareSlot, kPlotKind, 2);
        PutHouse(kFront, kShrineKind, kShrineKind, 2);
    }
};

TEST_F(CZouchikuAlgoTest, ExtendableNeedsADesignBelowLevelFiveFinishedAndNoRunningExtension) {
    struct SCase {
        int32_t nLevel, nStatus, nCounter;
        bool bExtendable;
    };
    const SCase cases[] = {
        {1, HOUSE_STATUS_COMPLETED, 0, true},  {4, HOUSE_STATUS_COMPLETED, 0, true},
        {5, HOUSE_STATUS_COMPLETED, 0, false}, {2, HOUSE_STATUS_BUILDING, 0, false},
        {2, HOUSE_STATUS_COMPLETED, 3, false},
    };
    for (const SCase& c : cases) {
        const CHouse* house = PutHouse(kFront, 0, 0, c.nLevel, c.nStatus, c.nCounter);
        EXPECT_EQ(CStrategyZouchikuAlgo::bIsZouchikuable(*house), c.bExtendable)
            << "level " << c.nLevel << " status " << c.nStatus << " counter " << c.nCounter;
    }
}

// The plot-office shortage makes plot offices come first only while it lasts: after the first plot
// office is extended it falls to 0 and the shrine (ranked above plot offices) goes before the second.
TEST_F(CZouchikuAlgoTest, ShortageCounterFallsWithEachCommitAndTheOrderIsRebuilt) {
    TwoPlotOfficesAndAShrine();
    SetParam(894, 2000);  // every city's public order is below target: shrines are wanted
    SetParam(704, 1);
    // Plot-office levels of the force: 2 + 2 + 5 + 5 = 14; a target of 15 leaves a shortage of 1.
    SetParam(705, 15);
    ASSERT_TRUE(bRun());
    EXPECT_EQ(Committed(), (std::vector<int32_t>{nHouse(kFront, kPlotKind), nHouse(kFront, kShrineKind),
                                                 nHouse(kFront, kSpareSlot)}));

    // A shortage of 2 keeps both plot offices ahead of the shrine, the lower number first.
    g_CommitJournal.Clear();
    TwoPlotOfficesAndAShrine();
    SetParam(705, 16);
    ASSERT_TRUE(bRun());
    EXPECT_EQ(Committed(), (std::vector<int32_t>{nHouse(kFront, kPlotKind), nHouse(kFront, kSpareSlot),
                                                 nHouse(kFront, kShrineKind)}));
}

// Without lack or type marks and work units the lower level goes first; among equal levels the kinds
// rank market, field, recruiting office, workshop, shrine, academy, search office, plot office; then
// the lower number.
TEST_F(CZouchikuAlgoTest, EqualCandidatesFollowLevelThenKindOrderThenNumber) {
    // Markets, fields and recruiting offices come in through the delegation flags (a computer
    // district holds every plan and is rich with parameter 127 at 0).
    Slots(kFront, kSpareSlot + 2);
    PutHouse(kFront, 2, 2, 3);
    PutHouse(kFront, 1, 1, 3);
    PutHouse(kFront, 0, 0, 3);
    PutHouse(kFront, kSpareSlot, 0, 3);
    PutHouse(kFront, kSpareSlot + 1, 1, 2);
    ASSERT_TRUE(bRun());
    EXPECT_EQ(Committed(), (std::vector<int32_t>{nHouse(kFront, kSpareSlot + 1), nHouse(kFront, 0),
                                                 nHouse(kFront, kSpareSlot), nHouse(kFront, 1),
                                                 nHouse(kFront, 2)}));
}

// The type mark outranks the level: in a commercial city a market goes before a lower-level field,
// in an agricultural city the field keeps its lead.
TEST_F(CZouchikuAlgoTest, TypeMarkOutranksTheLevel) {
    struct SCase {
        int32_t nCityType;
        int32_t nFirstSlot;
    };
    for (const SCase c : {SCase{2, 0}, SCase{1, 1}, SCase{kAcademicCity, 1}}) {
        g_CommitJournal.Clear();
        g_GameData.cGetCityElement()->pGetRecord(kFront)->Set<SCitySaveData::kType>(c.nCityType);
        PutHouse(kFront, 0, 0, 3);
        PutHouse(kFront, 1, 1, 2);
        ASSERT_TRUE(bRun());
        const std::vector<int32_t> houses = Committed();
        ASSERT_EQ(houses.size(), 2u) << "city type " << c.nCityType;
        EXPECT_EQ(houses[0], nHouse(kFront, c.nFirstSlot)) << "city type " << c.nCityType;
    }
}

// Parameter 125 gates the run, 126 the priority pass (whose failure also skips the normal pass), 127
// the normal pass. The one candidate is a shrine the normal pass takes (public order below 1,000).
TEST_F(CZouchikuAlgoTest, PassStartTestsGateTheRun) {
    struct SCase {
        int32_t n125, n126, n127;
        uint32_t uiCommits;
    };
    const int32_t tooMuch = CDistrict::kGoldMax + 1;
    const SCase cases[] = {
        {0, 0, 0, 1},
        {tooMuch, 0, 0, 0},
        {0, tooMuch, 0, 0},
        {0, 0, tooMuch, 0},
    };
    for (const SCase& c : cases) {
        g_CommitJournal.Clear();
        PutHouse(kFront, kShrineKind, kShrineKind, 2);
        pcCity(kFront)->SetSecurity(500);
        SetParam(125, c.n125);
        SetParam(126, c.n126);
        SetParam(127, c.n127);
        ASSERT_TRUE(bRun());
        EXPECT_EQ(g_CommitJournal.uiCountOf(kCommit), c.uiCommits) << c.n125 << " " << c.n126 << " " << c.n127;
    }
}

// While the district's de-facto gold runs short the most-priority pass extends its markets (and only
// markets), even when the priority pass's start test then ends the run.
TEST_F(CZouchikuAlgoTest, GoldShortageExtendsMarketsFirst) {
    SetParam(638, 1'000'000'000);  // no reserve counted against the shortage
    SetParam(126, CDistrict::kGoldMax + 1);
    for (const int32_t margin : {1'000'000, -1'000'000}) {
        g_CommitJournal.Clear();
        PutHouse(kFront, 0, 0, 2);
        PutHouse(kFront, 1, 1, 2);
        SetParam(71, margin);
        SetParam(72, margin);
        ASSERT_TRUE(bRun());
        EXPECT_EQ(Committed(), margin > 0 ? std::vector<int32_t>{nHouse(kFront, 0)} : std::vector<int32_t>{})
            << "margin " << margin;
    }
}

// After each commit only candidates still payable from the gold left (plus the balance) stay.
TEST_F(CZouchikuAlgoTest, CandidatesThatCanNoLongerBePaidAreDropped) {
    Slots(kFront, kSpareSlot + 1);
    PutHouse(kFront, 0, 0, 1);
    PutHouse(kFront, kSpareSlot, 0, 1);
    // The first extension's investment empties the district's gold.
    pcDistrict(kDistrict)->SetGold(pcHouse(kFront, 0)->nGetToushiCost());
    SetParam(126, 1);
    ASSERT_TRUE(bRun());
    EXPECT_EQ(Committed(), (std::vector<int32_t>{nHouse(kFront, 0)}));
}

TEST_F(CZouchikuAlgoTest, CommitPaysTheInvestmentNotBelowZeroAndStartsTheSpan) {
    CHouse* house = PutHouse(kFront, 0, 0, 2);
    const int32_t cost = house->nGetToushiCost();
    const int32_t span = house->nGetToushiSpan();
    ASSERT_GT(cost, 0);
    ASSERT_GT(span, 0);
    struct SCase {
        int32_t nGold, nGoldAfter;
    };
    for (const SCase c : {SCase{cost + 7, 7}, SCase{cost - 1, 0}}) {
        g_CommitJournal.Clear();
        PutHouse(kFront, 0, 0, 2);
        pcDistrict(kDistrict)->SetGold(c.nGold);
        SStrategyZouchikuCmdParam param;
        param.eHouse = static_cast<EHouse>(nHouse(kFront, 0));
        CStrategyZouchikuCmdCtrl::PostProcess(param);
        EXPECT_EQ(pcDistrict(kDistrict)->nGetGold(), c.nGoldAfter);
        EXPECT_EQ(house->nGetConstructCounter(), span);
        EXPECT_EQ(Committed(), (std::vector<int32_t>{nHouse(kFront, 0)}));
    }

    // A house at level 5 costs nothing and starts no span; a missing house is only journalled.
    pcDistrict(kDistrict)->SetGold(100);
    SStrategyZouchikuCmdParam top;
    top.eHouse = static_cast<EHouse>(nHouse(kFront, 1));
    CStrategyZouchikuCmdCtrl::PostProcess(top);
    SStrategyZouchikuCmdParam missing;
    CStrategyZouchikuCmdCtrl::PostProcess(missing);
    EXPECT_EQ(pcDistrict(kDistrict)->nGetGold(), 100);
    EXPECT_EQ(pcHouse(kFront, 1)->nGetConstructCounter(), 0);
    EXPECT_EQ(g_CommitJournal.uiCountOf(kCommit), 3u);
}

}  // namespace zouchiku_algo_test
