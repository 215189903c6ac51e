// The card requests over a stand-in world: the match-flow requests that only keep their shape, the
// online battle's booking and confirmation through the real requests, the mock battle's deck and
// plan read from the block, and the gain battle's play points.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "battle/scene/net_entry_history.h"
#include "online/core/match_requests.h"
#include "online/core/mimic_battle_requests.h"
#include "online/core/net_match_storage.h"
#include "online/core/net_srv_data.h"
#include "online/core/quor_net.h"
#include "online/core/srv_data_request.h"
#include "srv_data_support.h"
#include "support/online/srv_data_fake_port.h"
#include "support/test_heap.h"

namespace {

using S = _SNetCsSrvData;
// The player's own principal id. A match is booked as won or lost by comparing the winner with it.
constexpr uint32_t kOwnId = 4242;

// Gives each test a new card block, a fixed own id and a working g_QuorNet. These are globals, so
// TearDown takes the id source and g_QuorNet down again before the base fixture goes.
class CardRequestsTest : public srv_data_test::SrvDataFixture {
protected:
    void SetUp() override
    {
        SrvDataFixture::SetUp();
        SetNetConfig({{3, 10}, {4, 25}, {317, 100}});
        // The work data the tests read through g_QuorNet is available from here on. The heap is a
        // member, so it outlives the Destroy call in TearDown.
        ASSERT_NE(g_QuorNet.Initialize(m_Heap.pGet()), nullptr);
        net_util::SetOwnPrincipalIdSource([] { return kOwnId; });
        MakeNewSrvData(&pGetNetSrvData()->GetData());
    }
    void TearDown() override
    {
        net_util::SetOwnPrincipalIdSource(nullptr);
        g_QuorNet.Destroy();
        SrvDataFixture::TearDown();
    }
    // Returns a reference to the global block, so a test's writes are what the requests read, and
    // the requests' changes show here at once.
    static S& Block() { return pGetNetSrvData()->GetData(); }

    CTestHeapOf<ovra::CMemoryAllocator> m_Heap{1u << 20};
    srv_data_test::CFakeSrvDataWorld m_World;
};

TEST_F(CardRequestsTest, TheMatchFlowRequestsAnswerTrueWithTheStatusResetAndTheirResultsCleared)
{
    CNetWorkData& work = *g_QuorNet.pGetWorkData();
    const _SNetMakeUserMatch make;
    // The flags say which of the two seeded results a request is expected to clear. The request
    // takes just the wait argument; its other arguments are bound in the lambdas.
    struct SCase {
        const char* pcName;
        std::function<bool(int32_t)> request;
        bool bClearsMade, bClearsEnd;
    };
    const SCase cases[] = {
        {"make", [&](int32_t w) { return bRequestMakeUserMatch(make, w); }, true, false},
        {"make confirm", [&](int32_t w) { return bRequestMakeUserMatchConfirm(make, 1, w); }, true, false},
        {"ready", [](int32_t w) { return bRequestReadyUserMatch(w); }, false, false},
        {"start confirm", [](int32_t w) { return bRequestStartUserMatchConfirm(w); }, false, false},
        {"cancel", [](int32_t w) { return bRequestCancelUserMatch(w); }, false, false},
        {"exists", [](int32_t w) { return bRequestGetIsExistUserMatch(7, w); }, false, false},
        {"computer start", [](int32_t w) { return bRequestStartCpuMatch(w); }, false, false},
        {"computer end", [](int32_t w) { return bRequestEndCpuMatch(3, w); }, false, false},
        {"end confirm", [](int32_t w) { return bRequestEndUserMatchConfirm(w); }, false, false},
    };
    for (const SCase& c : cases) {
        // Waiting or not must make no difference to the outcome.
        for (const int32_t wait : {0, 1}) {
            SCOPED_TRACE(std::string(c.pcName) + (wait != 0 ? ", waiting" : ""));
            _SNetMakeUserMatchResult made;
            // Both results are seeded again on each pass, because a request that clears one would
            // leave nothing for the next pass to detect.
            made.Set<_SNetMakeUserMatchResult::kSide>(9);
            work.rGetMakeUserMatchResult().SetData(made);
            _SNetEndUserMatchResult ended;
            ended.byBooked = 1;
            work.rGetEndUserMatchResult().SetData(ended);
            EXPECT_TRUE(c.request(wait));
            EXPECT_EQ(g_QuorNet.nGetStatus(), 0);
            // The 9 is the side seeded above: it reads 0 after the two make requests and is
            // unchanged after the others.
            EXPECT_EQ(nGetUserMatchWord(), c.bClearsMade ? 0 : 9);
            // A booked match stays confirmed through its confirmation.
            EXPECT_EQ(isEndUserMatchConfirmed(), !c.bClearsEnd);
        }
    }
}

// The battle's end-of-match message: the winner, 4 bytes unused, the match entry.
std::vector<uint8_t> EndMessage(uint32_t winner)
{
    // Side 0 is the own player and side 1 the opponent, 77. A winner equal to neither id, such as
    // 0, makes a draw.
    _SNetEntryHistory entry{};
    entry.aSide[0].Set<_SNetHistorySide2::kAccountId>(kOwnId);
    entry.aSide[1].Set<_SNetHistorySide2::kAccountId>(77);
    SetRawField(entry.abyResult, _SNetEntryHistory::kWinner, winner);
    std::vector<uint8_t> message(8 + _SNetEntryHistory::kBytes, 0);
    // Taken from the start of the entry's result bytes, so the head of the message agrees with the
    // entry that follows at byte 8.
    std::memcpy(message.data(), &entry.abyResult[0], 4);
    std::memcpy(message.data() + 8, &entry, _SNetEntryHistory::kBytes);
    return message;
}

TEST_F(CardRequestsTest, TheOnlineBattlesReportIsBookedSavedUploadedAndConfirmed)
{
    struct SCase {
        const char* pcName;
        uint32_t uiWinner;
        int32_t nResult;  // the history entry's: 1 won, 0 lost, 2 drawn
        int32_t nWins, nLosses, nDraws;
    };
    const SCase cases[] = {
        {"won", kOwnId, 1, 1, 0, 0},
        {"lost", 77, 0, 0, 1, 0},
        {"drawn", 0, 2, 0, 0, 1},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pcName);
        // Each case starts from a new block. Otherwise the wins, losses, history index and play
        // points would add up from case to case.
        MakeNewSrvData(&Block());
        m_World.writes.clear();
        // The confirmation of the previous case would satisfy the check after the request by
        // itself, so it is cleared and seen to be gone first.
        g_QuorNet.pGetWorkData()->rGetEndUserMatchResult().Clear();
        ASSERT_FALSE(isEndUserMatchConfirmed());
        const std::vector<uint8_t> message = EndMessage(c.uiWinner);
        ASSERT_TRUE(bRequestEndUserMatch(message.data(), static_cast<uint32_t>(message.size()), 1));
        EXPECT_TRUE(isEndUserMatchConfirmed());
        EXPECT_EQ(Block().nGet<S::kWins>(), c.nWins);
        EXPECT_EQ(Block().nGet<S::kLosses>(), c.nLosses);
        EXPECT_EQ(Block().nGet<S::kDraws>(), c.nDraws);
        // The entry went into place 0 and the index moved on to 1, so the index names the next
        // place to write.
        EXPECT_EQ(Block().nGet<S::kHistoryIndex>(), 1);
        EXPECT_EQ(Block().psHistory(0)->nGet<_SNetCSSrvHistory::kResult>(), c.nResult);
        // The same 290 for all three cases: the result of the match does not affect the play
        // points.
        EXPECT_EQ(Block().nGet<S::kPlayPoint>(), 290);
        EXPECT_EQ(m_World.writes, std::vector<int32_t>{1});  // saved and uploaded at once
    }
    // A message too short to hold the entry books nothing.
    const std::vector<uint8_t> message = EndMessage(kOwnId);
    g_QuorNet.pGetWorkData()->rGetEndUserMatchResult().Clear();
    // The buffer is still whole and just the stated size is one byte short, so it is the size
    // argument that decides.
    EXPECT_FALSE(bRequestEndUserMatch(message.data(), static_cast<uint32_t>(message.size() - 1), 1));
    EXPECT_FALSE(isEndUserMatchConfirmed());
    EXPECT_FALSE(bRequestEndUserMatch(nullptr, 0, 1));
}

TEST_F(CardRequestsTest, TheMockBattleReadsItsDeckAndPlanFromTheBlockAndTheStartStoresThePlan)
{
    srv_data_test::SetCatalogue({{0, 2, 0, 10}, {1, 2, 0, 10}, {2, 2, 0, 10}});
    // Adds one card of each kind in turn, giving user cards 1, 2 and 3 in slots 0, 1 and 2.
    for (int32_t kind = 0; kind < 3; ++kind) {
        ASSERT_TRUE(net_util::sql_storage_add_user_card(kind));
    }
    // The deck in the block holds user card ids, while the edit data holds slots, one lower: 3
    // becomes 2, 1 becomes 0 and kNoCard becomes -1.
    const uint64_t deck[6] = {3, 1, S::kNoCard, S::kNoCard, S::kNoCard, S::kNoCard};
    for (uint32_t i = 0; i < 6; ++i) {
        pGetNetSrvData()->SetMainDeck(i, deck[i]);
    }
    ASSERT_TRUE(bRequestGetUserDeckforEdit(0, 1));
    const CNetDeckforEdit& edit = g_QuorNet.pGetWorkData()->rGetDeckForEdit();
    EXPECT_EQ(edit.nGetMainDeck(0), 2);  // the slot of user card 3
    EXPECT_EQ(edit.nGetMainDeck(1), 0);
    EXPECT_EQ(edit.nGetMainDeck(2), -1);

    _SNetStartUserMatch start;
    start.byHisaku = 4;
    ASSERT_TRUE(bRequestStartUserMatch(start, 1));
    EXPECT_EQ(Block().nGet<S::kLastHisaku>(), 4);
}

TEST_F(CardRequestsTest, AGainBattleSpendsItsPlayPointsOnlyWhenTheyAreThere)
{
    struct SCase {
        int32_t nPoints;
        bool bResult;
        int32_t nAfter;
    };
    // The price is 25 points. Exactly 25 is enough and leaves 0, 24 is refused and stays 24, and
    // 300 leaves 275.
    for (const SCase& c : {SCase{25, true, 0}, SCase{24, false, 24}, SCase{300, true, 275}}) {
        SCOPED_TRACE(c.nPoints);
        Block().Set<S::kPlayPoint>(c.nPoints);
        // Set before each request, because a paid battle clears it. A refused one must leave it at
        // 1 along with the points.
        Block().Set<S::kCardDraw>(1);
        EXPECT_EQ(bRequestEndCpuGainBattle(), c.bResult);
        EXPECT_EQ(Block().nGet<S::kPlayPoint>(), c.nAfter);
        EXPECT_EQ(Block().nGet<S::kCardDraw>(), c.bResult ? 0 : 1);
    }
}

}  // namespace
