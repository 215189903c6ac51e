// The card requests' records: the ranking request, the deck for edit, a booked match's detail with
// its out-of-range answers, and the own details with the last results newest first.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "core/system/safe_memory_allocator.h"
#include "online/core/net_card_records.h"
#include "online/core/net_srv_data.h"
#include "online/core/net_user_storage.h"
#include "online/core/quor_net.h"
#include "platform/kernel/os_time.h"
#include "srv_data_support.h"

namespace {

using H = _SNetCSSrvHistory;
using Side = _SNetHistorySide2;

// SetIndex starts plain paging, so it must drop any search left in the request while the event
// flag survives it. SetInit goes further and also returns the start index to 0.
TEST(NetCardRecords, RankingRequestAndDeckForEdit)
{
    // The event argument ends up as a flag: 5 gives byEvent 1, and SetInit(0) below gives 0.
    CNetGetRanking request(5);
    EXPECT_EQ(request.GetData().byEvent, 1);
    EXPECT_EQ(request.GetData().nSearchBrave, -1);
    _SNetGetRanking searched = request.GetData();
    // Four bytes, so the terminator goes in with the three letters.
    std::memcpy(searched.szName, "abc", 4);
    searched.uiSearchRank = 9;
    searched.nSearchBrave = 400;
    request.SetData(searched);
    // Each search field set above must be back at its unset value afterwards: brave -1, rank 0 and
    // an empty name. -1 marks an unset brave because 0 could be a real one.
    request.SetIndex(101);
    EXPECT_EQ(request.GetData().uiStartIndex, 101u);
    EXPECT_EQ(request.GetData().bySearchSet, 1);
    EXPECT_EQ(request.GetData().nSearchBrave, -1);
    EXPECT_EQ(request.GetData().uiSearchRank, 0u);
    EXPECT_EQ(request.GetData().szName[0], 0);
    EXPECT_EQ(request.GetData().byEvent, 1);
    request.SetInit(0);
    EXPECT_EQ(request.GetData().byEvent, 0);
    EXPECT_EQ(request.GetData().uiStartIndex, 0u);

    CNetDeckforEdit deck;
    // Slot 6 is one past the last slot of both decks. Reading it gives -1, and event slot 5 still
    // reads -1, so the write past the end did not land in its neighbour.
    deck.SetMainDeck(6, 3);
    deck.SetEventDeck(6, 3);
    EXPECT_EQ(deck.nGetMainDeck(6), -1);
    EXPECT_EQ(deck.nGetEventDeck(5), -1);
    deck.SetEventDeck(5, 7);
    EXPECT_EQ(deck.nGetEventDeck(5), 7);

    // A fresh detail record is zero in every field.
    const CNetUserDetailData fresh;
    const _SNetUserDetailData& f = fresh.GetData();
    const std::vector<uint8_t> zero(sizeof(f.base.abyRecordCard), 0);
    EXPECT_EQ(std::memcmp(f.base.abyRecordCard, zero.data(), zero.size()), 0);
    // The narrower fields are widened in braces because a braced list in a range-for needs one
    // element type. The last entry of each array stands for the whole array.
    for (const uint32_t v : {f.base.uiWord, uint32_t{f.base.wCardCount}, uint32_t{f.base.wCardLimit}, f.uiDraws,
                             f.uiWinStreak, f.uiBestWinStreak, f.uiCardsObtained, f.uiCompositions,
                             uint32_t{f.byResultCount}, uint32_t{f.abyResults[9]}, uint32_t{f.abyFurther[7]}}) {
        EXPECT_EQ(v, 0u);
    }
}

// Runs g_QuorNet on a heap inside m_Memory, so the buffer has to outlive it. TearDown destroys
// g_QuorNet while both members still exist.
class NetCardRecordsTest : public srv_data_test::SrvDataFixture {
protected:
    void SetUp() override
    {
        srv_data_test::SrvDataFixture::SetUp();
        m_Memory.resize(0x40000);
        // A failed ASSERT here ends SetUp, and gtest then skips the test body but still calls
        // TearDown.
        ASSERT_TRUE(m_Heap.Init(m_Memory.data(), static_cast<uint32_t>(m_Memory.size()), 4, 4, 16));
        ASSERT_NE(g_QuorNet.Initialize(&m_Heap), nullptr);
        MakeNewSrvData(&pGetNetSrvData()->GetData());
    }
    void TearDown() override
    {
        g_QuorNet.Destroy();
        srv_data_test::SrvDataFixture::TearDown();
    }

    std::vector<uint8_t> m_Memory;
    ovra::CSafeMemoryAllocator m_Heap;
};

// Fills history slot 7 by hand, has it copied into the work data's detail record, and reads it
// back through that record's getters. Side 1 is the one filled; sides run 0 to 1 and cards 0 to 5.
TEST_F(NetCardRecordsTest, ABookedMatchsDetailAndItsOutOfRangeAnswers)
{
    H& h = *pGetNetSrvData()->psGetHistory(7);
    h.Set<H::kValid>(1);
    h.Set<H::kResult>(2);
    h.Set<H::kEntryValue>(0x1234);
    h.Set<H::kEntryByte>(9);
    uint64_t tokyo = 0;
    // The tick is built from Tokyo's wall clock, so 13:45 less nine hours is the 04:45 expected in
    // both time strings.
    ASSERT_TRUE(CCafeNet::bGetConvertTime(&tokyo, 2026, 5, 12, 13, 45, 0));
    h.SetTime(tokyo);  // Tokyo time; the console's local time here is UTC: 04:45
    uint8_t* side = h.pbyGetSide(1);
    std::memcpy(side + Side::kRecordCardOffset, "Rival", 6);
    SetRawField(side, Side::kAccountId, 777);
    SetRawField(side, Side::kHisaku, 12);
    SetRawField(side, Side::kHqDamage, -40);
    // Card 5 is the last valid index, so the calls with 6 below test the first one beyond it.
    SetRawField(side, Side::kCardKind.At(5), 300);
    SetRawField(side, Side::kCardTroopsEnd.At(5), 1500);

    // Slot 6 was never marked valid, so there is no detail to give.
    EXPECT_FALSE(net_util::sql_storage_get_user_history_detail(6));
    // Only the low 32 bits of the id choose the slot: 0xABCD00000007 gives 7.
    ASSERT_TRUE(net_util::sql_storage_get_user_history_detail(0xABCD00000007ull));
    const CNetHistoryDetail& d = g_QuorNet.pGetWorkData()->rGetHistoryDetail();
    EXPECT_STREQ(d.GetData().szTime, "2026-05-12 04:45:00");
    EXPECT_STREQ(d.strGetTimeShort(), "05/12 04:45");
    EXPECT_EQ(d.GetData().wEntryValue, 0x1234);
    EXPECT_EQ(d.GetData().byResult, 2);
    EXPECT_EQ(d.GetData().byEntry, 9);
    EXPECT_STREQ(d.strGetUserName(1), "Rival");
    // The limit counts bytes. Two letters remain and the two-byte Shift-JIS ellipsis fills the
    // other two of the four.
    EXPECT_STREQ(d.strGetUserNameShort(1, 4), "Ri\x81\x63");
    EXPECT_EQ(d.GetNpId(1).uiPrincipalId, 777u);
    EXPECT_EQ(d.eGetUseHisaku(1), 12);
    EXPECT_EQ(d.nGetHeadQuarterDamage(1), -40);
    EXPECT_EQ(d.eGetCardID(1, 5), 300);
    EXPECT_EQ(d.nGetSoldier(1, 5), 1500);
    EXPECT_EQ(d.psGetRecordCardData(1)->nGetPart(2), 164);
    // Out of range: the bracketed answers.
    EXPECT_STREQ(d.strGetUserName(2), "");
    EXPECT_EQ(d.GetNpId(2).uiPrincipalId, 0u);
    EXPECT_EQ(d.eGetUseHisaku(2), -1);
    EXPECT_EQ(d.psGetRecordCardData(2), nullptr);
    EXPECT_EQ(d.nGetGainRate(2), 0);
    EXPECT_EQ(d.eGetCardID(1, 6), -1);
    EXPECT_EQ(d.eGetCardID(2, 0), -1);
    EXPECT_EQ(d.nGetSoldier(1, 6), 0);
    EXPECT_EQ(d.nGetTacticsCount(2, 0), 0);
}

// The history index names the slot written next, so the walk starts one before it, at slot 1, and
// wraps from 0 to 19. It stops after ten results, which leaves valid slots 11 and 10 out.
TEST_F(NetCardRecordsTest, TheOwnDetailsTakeTheLastTenValidResultsNewestFirst)
{
    _SNetCsSrvData& block = pGetNetSrvData()->GetData();
    block.Set<_SNetCsSrvData::kDraws>(4);
    block.Set<_SNetCsSrvData::kBestWinStreak>(6);
    block.Set<_SNetCsSrvData::kHistoryIndex>(2);
    // Slots 1, 0, 19 .. 10 valid (12 matches), slot 9 not: results slot % 3.
    for (const uint32_t slot : {1u, 0u, 19u, 18u, 17u, 16u, 15u, 14u, 13u, 12u, 11u, 10u}) {
        block.psHistory(slot)->Set<H::kValid>(1);
        block.psHistory(slot)->Set<H::kResult>(static_cast<int32_t>(slot % 3));
    }
    // An empty id is answered with the own details; the other player's id at the end is refused.
    ASSERT_TRUE(net_util::sql_storage_get_user_detail_data(SceNpId{}));
    const _SNetUserDetailData& d = g_QuorNet.pGetWorkData()->rGetUserDetailData().GetData();
    EXPECT_EQ(d.uiDraws, 4u);
    EXPECT_EQ(d.uiBestWinStreak, 6u);
    EXPECT_EQ(d.base.wCardLimit, 0);
    ASSERT_EQ(d.byResultCount, 10);
    const uint8_t expected[10] = {1, 0, 1, 0, 2, 1, 0, 2, 1, 0};  // slots 1, 0, 19, 18, ..., 12
    EXPECT_EQ(std::memcmp(d.abyResults, expected, sizeof(expected)), 0);
    EXPECT_FALSE(net_util::sql_storage_get_user_detail_data(SceNpId{123456}));
}

}  // namespace
