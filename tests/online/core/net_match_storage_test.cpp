// Booking card matches: brave, counts and streaks over a run of results, default wins, card-limit
// rises, the refused booking, the history ring's wrap and its list, the unlocked parts, and the
// customisation.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <vector>

#include "battle/scene/net_entry_history.h"
#include "gamedata/game_data.h"
#include "gamedata/net_history.h"
#include "gamedata/net_parts.h"
#include "gamedata/net_user.h"
#include "gamedata/net_user_parts.h"
#include "online/core/match_requests.h"
#include "online/core/net_card_records.h"
#include "online/core/net_match_storage.h"
#include "online/core/net_srv_data.h"
#include "online/core/net_util.h"
#include "online/core/online_error.h"
#include "online/core/quor_net.h"
#include "srv_data_support.h"

namespace {

using S = _SNetCsSrvData;
using H = _SNetCSSrvHistory;
using E = _SNetEntryHistory;

// The two ids must differ, and neither may be 0: a match's winner is found by comparing ids, and 0
// stands for a draw.
constexpr uint32_t kOwn = 1001;
constexpr uint32_t kRival = 2002;
uint32_t OwnId() { return kOwn; }

enum EOutcome { WIN, LOSS, DRAW };

// Books matches against a fixed clock and a small configuration. The usual order is Configure,
// Prepare for the brave at stake, then Book; the tests read the outcome from the returned record
// and from Block().
class NetMatchStorageTest : public srv_data_test::WorkDataFixture {
protected:
    void SetUp() override
    {
        srv_data_test::WorkDataFixture::SetUp();
        net_util::SetOwnPrincipalIdSource(OwnId);
        srv_data_test::SetTokyoNow(srv_data_test::TokyoTick(2026, 6, 1, 12));
        COnlineError::ResetAppError();
        // A match costs 10 of 300 points; a draw every 3 wins; the card limit 40 rises to at most 42.
        Configure({});
    }
    void TearDown() override
    {
        // The id source and the application error are global, so both are cleared for the tests
        // that follow.
        net_util::SetOwnPrincipalIdSource(nullptr);
        COnlineError::ResetAppError();
        srv_data_test::WorkDataFixture::TearDown();
    }
    // Starts again from the base settings with extra laid over them. The block is rebuilt as well,
    // so a test that calls this midway loses its counts, brave and history.
    void Configure(const std::map<int32_t, int32_t>& extra)
    {
        // Entry 317 is the starting card limit, 318 the highest, 3 the cost of a match and 5 the
        // wins per card draw. 319 and 320 raise the limit by battles and by wins; 0 switches the
        // rule off.
        std::map<int32_t, int32_t> c = {{317, 40}, {318, 42}, {3, 10}, {5, 3}, {319, 0}, {320, 0}};
        for (const auto& [k, v] : extra) {
            c[k] = v;
        }
        SetNetConfig(c);
        // Comes after the configuration because the new block takes its card limit from it.
        MakeNewSrvData(&Block());
        const uint64_t hour = srv_data_test::TokyoTick(2026, 6, 1, 12);
        // Equal to the test clock, so no time has passed for points to recover in. Changes in play
        // points then come from bookings alone.
        pGetNetSrvData()->SetLastPlaypointTime(&hour);
        Block().Set<S::kPlayPoint>(300);
    }
    // The matching's prepared match: this player's brave after a win and after a loss.
    static void Prepare(int32_t afterWin, int32_t afterLoss)
    {
        _SNetMakeUserMatchResult made;
        made.Set<_SNetMakeUserMatchResult::kBraveIfWin>(afterWin);
        made.Set<_SNetMakeUserMatchResult::kBraveIfLose>(afterLoss);
        g_QuorNet.pGetWorkData()->rGetMakeUserMatchResult().SetData(made);
    }
    // Side 0 is always this player and side 1 the rival. The winner is stored as an account id, so
    // a loss means the rival's id and a draw means 0.
    static E Entry(EOutcome outcome, bool defaultWin = false, int32_t value = 0)
    {
        // Zeroes all fields first, so whatever a test does not set is 0.
        E e{};
        SetRawField(e.aSide[0].aby, _SNetHistorySide2::kAccountId, static_cast<int32_t>(kOwn));
        SetRawField(e.aSide[1].aby, _SNetHistorySide2::kAccountId, static_cast<int32_t>(kRival));
        const uint32_t winner = outcome == WIN ? kOwn : outcome == LOSS ? kRival : 0;
        SetRawField(e.abyResult, E::kWinner, static_cast<int32_t>(winner));
        SetRawField(e.abyResult, E::kDefaultWin, defaultWin ? 1 : 0);
        SetRawField(e.abyResult, E::kEntryValue, value);
        SetRawField(e.abyResult, E::kEntryByte, 7);
        std::memcpy(e.abyResult + E::kName.uiOffset, "rival", 6);
        return e;
    }
    // Books one match; the result record.
    static _SNetEndUserMatchResult Book(EOutcome outcome, bool defaultWin = false, int32_t value = 0)
    {
        const E e = Entry(outcome, defaultWin, value);
        CNetEndUserMatchResult result;
        EXPECT_TRUE(net_util::sql_storage_set_end_user_match(&e, &result));
        return result.GetData();
    }
    static S& Block() { return pGetNetSrvData()->GetData(); }

};

// One block carries through all nine matches, so each row depends on those before it. A loss or a
// draw ends the streak but leaves the best one, which moves only when passed: at 1650 the streak
// of 4 beats 3.
TEST_F(NetMatchStorageTest, ARunOfResultsMovesBraveCountsAndStreaks)
{
    struct SStep {
        EOutcome eOutcome;
        int32_t nBrave;  // after
        uint32_t uiStreak;
        uint32_t uiBest;
        int32_t nCardDraw;
    };
    // Prepared: a win gives 100 more than now, a loss 50 less.
    const SStep steps[] = {
        {WIN, 1100, 1, 1, 0}, {WIN, 1200, 2, 2, 0}, {WIN, 1300, 3, 3, 1},  // the third win earns a draw
        {LOSS, 1250, 0, 3, 0}, {DRAW, 1250, 0, 3, 0}, {WIN, 1350, 1, 3, 0},
        {WIN, 1450, 2, 3, 0}, {WIN, 1550, 3, 3, 1}, {WIN, 1650, 4, 4, 0},  // the sixth win; the best passed
    };
    // From 1000, three wins give 1300, the loss 1250, the draw changes nothing, and four more wins
    // reach 1650.
    Block().Set<S::kBrave>(1000);
    uint32_t battles = 0;
    for (const SStep& s : steps) {
        // Read again for each match because the prepared values are absolute.
        const int32_t before = Block().nGet<S::kBrave>();
        Prepare(before + 100, before - 50);
        const _SNetEndUserMatchResult r = Book(s.eOutcome);
        ++battles;
        EXPECT_EQ(r.nBraveBefore, before) << battles;
        EXPECT_EQ(r.nBraveAfter, s.nBrave) << battles;
        EXPECT_EQ(Block().nGet<S::kBrave>(), s.nBrave) << battles;
        EXPECT_EQ(Block().uiGet<S::kWinStreak>(), s.uiStreak) << battles;
        EXPECT_EQ(Block().uiGet<S::kBestWinStreak>(), s.uiBest) << battles;
        EXPECT_EQ(r.byCardDraw, s.nCardDraw) << battles;
        // The block's draw flag is rewritten by each booking: the match after an earned draw sets
        // it back to 0.
        EXPECT_EQ(Block().nGet<S::kCardDraw>(), s.nCardDraw) << battles;
        EXPECT_EQ(r.byBooked, 1) << battles;
        // Booking leaves the active-match flag for the card-draw screen.
        EXPECT_EQ(Block().nGet<S::kActiveMatch>(), 1);
        EXPECT_EQ(Block().nGet<S::kMatchInProgress>(), 0);
    }
    EXPECT_EQ(Block().uiGet<S::kBattles>(), battles);
    EXPECT_EQ(Block().uiGet<S::kWins>(), 7u);
    EXPECT_EQ(Block().uiGet<S::kLosses>(), 1u);
    EXPECT_EQ(Block().uiGet<S::kDraws>(), 1u);
    // Losses and draws cost as much as wins: nine matches at 10 leave 210 of the 300 points.
    EXPECT_EQ(Block().nGet<S::kPlayPoint>(), 300 - 10 * static_cast<int32_t>(battles));

    // The card-draw screen clears the flags.
    EXPECT_TRUE(net_util::sql_storage_delete_act_match_flag());
    EXPECT_EQ(Block().nGet<S::kActiveMatch>(), 0);
    EXPECT_EQ(Block().nGet<S::kCardDraw>(), 0);
}

// With n default wins already in the recent history, a further one moves the brave by (20 - n) /
// 20 of the prepared change. The match being booked does not count itself.
TEST_F(NetMatchStorageTest, DefaultWinsGainLessForEachEarlierDefaultWin)
{
    Block().Set<S::kBrave>(1000);
    // Four default wins among the last matches, one of them behind an ordinary win.
    for (const bool byDefault : {true, true, false, true, true}) {
        Prepare(Block().nGet<S::kBrave>(), 0);  // no gain: the brave stays 1000
        Book(WIN, byDefault);
    }
    // The ordinary win in the middle is passed over and does not end the count.
    EXPECT_EQ(net_util::sql_get_fusenshou_num(), 4);
    Prepare(1100, 0);
    // Four earlier default wins: 100 * 16 / 20 = 80, so the brave becomes 1080 instead of 1100.
    EXPECT_EQ(Book(WIN, true).nBraveAfter, 1000 + 100 * 16 / 20);
    // An ordinary win gains in full whatever the history.
    Prepare(1280, 0);
    EXPECT_EQ(Book(WIN).nBraveAfter, 1280);
    // A lost gain shrinks toward zero too.
    Prepare(1280 - 21, 0);
    // Now five precede it. The change of -21 gives -315 / 20, which integer division cuts to -15,
    // so the brave ends at 1265.
    EXPECT_EQ(Book(WIN, true).nBraveAfter, 1280 - 21 * 15 / 20);
}

TEST_F(NetMatchStorageTest, TheDefaultWinCountStopsAtTenOrAnUnbookedSlot)
{
    Prepare(0, 0);
    for (int32_t i = 0; i < 12; ++i) {
        Book(WIN, true);
    }
    // Twelve were booked, but the count is capped at ten, so the share in the test above cannot
    // fall below 10 / 20.
    EXPECT_EQ(net_util::sql_get_fusenshou_num(), 10);
    // The slot three back never booked: the walk stops before it.
    const uint32_t index = static_cast<uint32_t>(Block().nGet<S::kHistoryIndex>());
    // The index is 12, the next free slot, so three back is slot 9 and only 11 and 10 are counted.
    // Adding 20 first keeps the unsigned subtraction from wrapping below zero when the index is
    // small.
    Block().psHistory((index + 20 - 3) % 20)->Set<H::kValid>(0);
    EXPECT_EQ(net_util::sql_get_fusenshou_num(), 2);
}

// A rule of n raises the limit by one each time its total reaches a multiple of n. The two rules
// add up, so a single win can give 40 + 2 = 42, and the configured highest value stops them both.
TEST_F(NetMatchStorageTest, CardLimitRisesByBattlesAndWinsUpToTheHighest)
{
    struct SCase {
        const char* szWhat;
        int32_t nBattlesPer;
        int32_t nWinsPer;
        std::vector<EOutcome> outcomes;
        int32_t nLimit;
        int32_t nLastByBattles;
        int32_t nLastByWins;
    };
    const SCase cases[] = {
        {"every second battle", 2, 0, {LOSS, LOSS}, 41, 1, 0},
        {"not yet at the second battle", 2, 0, {LOSS}, 40, 0, 0},
        {"-1 counts every battle", -1, 0, {LOSS}, 41, 1, 0},
        {"wins only count wins", 0, 2, {WIN, LOSS, WIN}, 41, 0, 1},
        {"both rules in one match", 1, 1, {WIN}, 42, 1, 1},
        {"not beyond the highest", -1, 0, {LOSS, LOSS, LOSS, LOSS}, 42, 0, 0},
    };
    for (const SCase& c : cases) {
        // Rebuilds the block, so every case counts from zero battles and a limit of 40.
        Configure({{319, c.nBattlesPer}, {320, c.nWinsPer}});
        Prepare(0, 0);
        _SNetEndUserMatchResult r{};
        for (const EOutcome o : c.outcomes) {
            // Overwritten each time: the two rise flags checked below are those of the last match
            // only. In the capped case the first two losses reach 42, so the fourth reports no
            // rise.
            r = Book(o);
        }
        EXPECT_EQ(Block().nGet<S::kCardLimit>(), c.nLimit) << c.szWhat;
        // The game's own user record has to follow the block, or the two would disagree about the
        // limit.
        EXPECT_EQ(g_GameData.pGetNetUser()->GetData().nGet<SNetUserData::kCardLimit>(), c.nLimit) << c.szWhat;
        EXPECT_EQ(r.byLimitByBattles, c.nLastByBattles) << c.szWhat;
        EXPECT_EQ(r.byLimitByWins, c.nLastByWins) << c.szWhat;
    }
}

// The price is checked before anything is written, so a refused booking must leave the whole block
// as it was, not only the points.
TEST_F(NetMatchStorageTest, TooFewPointsBookNothingAndTheEndRecordsTheError)
{
    // One point short of the 10 that a match costs.
    Block().Set<S::kPlayPoint>(9);
    const S before = Block();
    const E e = Entry(WIN);
    CNetEndUserMatchResult result;
    EXPECT_FALSE(net_util::sql_storage_end_user_match(&e, &result));
    EXPECT_EQ(COnlineError::GetAppError(), ONLINE_APP_ERROR_COMMUNICATION);
    // Comparing all bytes also catches a change in a field that this test does not name.
    EXPECT_EQ(std::memcmp(Block().aby, before.aby, sizeof(before.aby)), 0) << "nothing booked";
    EXPECT_EQ(result.GetData().byBooked, 0);
    // Either pointer may be null; the call then answers false.
    EXPECT_FALSE(net_util::sql_storage_set_end_user_match(nullptr, &result));
    EXPECT_FALSE(net_util::sql_storage_set_end_user_match(&e, nullptr));
}

// Match n goes to slot (n - 1) % 20, so matches 21 to 25 overwrite 1 to 5. The index ends at 25 %
// 20 = 5 and the newest match is in slot 4.
TEST_F(NetMatchStorageTest, TheHistoryRingKeepsTheLastTwentyNewestFirst)
{
    Prepare(0, 0);
    // 25 matches whose entry value is their number; match 24 is marked abandoned after booking.
    for (int32_t i = 1; i <= 25; ++i) {
        // The test for 3 comes first, so match 15 is a loss. Match 25 is divisible by 5 only and
        // becomes the draw checked below.
        Book(i % 3 == 0 ? LOSS : i % 5 == 0 ? DRAW : WIN, false, i);
    }
    EXPECT_EQ(Block().nGet<S::kHistoryIndex>(), 5);
    const H& newest = *Block().psHistory(4);
    EXPECT_EQ(newest.nGet<H::kEntryValue>(), 25);
    EXPECT_EQ(newest.nGet<H::kResult>(), 2) << "match 25 was drawn";
    EXPECT_EQ(newest.nGet<H::kEntryByte>(), 7);
    // The record names the opponent, not this player, though the entry holds both ids.
    EXPECT_EQ(newest.uiGet<H::kOtherAccountId>(), kRival);
    EXPECT_EQ(newest.ullGetTime(), srv_data_test::TokyoTick(2026, 6, 1, 12));
    EXPECT_STREQ(reinterpret_cast<const char*>(newest.aby + H::kName.uiOffset), "rival");
    // Slot 3 holds match 24. A forfeited match keeps its slot but is left out of the list, so 19
    // of 20 remain.
    Block().psHistory(3)->Set<H::kForfeit>(1);

    net_util::sql_storage_get_user_history();
    const CNetHistoryElement& table = *g_GameData.cGetNetHistoryElement();
    ASSERT_EQ(table.nGetCount(), 19);
    std::vector<int32_t> values;
    for (int32_t i = 0; i < table.nGetCount(); ++i) {
        // The entry value was set to the match number, so the values show the order of the list
        // directly.
        values.push_back(table.pcGetNetHistory(static_cast<ENetHistory>(i))->pGetRecord()->nGet<SNetHistoryList::kValue>());
    }
    std::vector<int32_t> expected = {25};
    // The list ends at 6, the oldest match that was not overwritten.
    for (int32_t v = 23; v >= 6; --v) {
        expected.push_back(v);
    }
    EXPECT_EQ(values, expected);
}

// A part unlocks when its condition's total reaches the value, and the check runs after the match
// has been added to the totals. The result counts only newly gained parts, with category n at
// index n - 1.
TEST_F(NetMatchStorageTest, TheTotalsUnlockPartsAndOnlyCategoriesOneToThreeAreCounted)
{
    struct SPart {
        int32_t nLayer;
        int32_t nCondition;
        int32_t nValue;
    };
    const std::vector<SPart> parts = {
        {1, 1, 0},     // 0: always
        {2, 2, 1200},  // 1: brave 1,200
        {3, 3, 2},     // 2: two battles
        {1, 4, 1},     // 3: one win
        {4, 1, 0},     // 4: a category not counted
        {2, 4, 5},     // 5: five wins: not yet
        {3, 9, 0},     // 6: an unknown rule: never
    };
    std::vector<SNetPartsSaveData> records(parts.size());
    for (size_t i = 0; i < parts.size(); ++i) {
        // The number is the position in the list, so the index in the comments above is also the
        // part number asked for below.
        records[i].Set<SNetPartsSaveData::kNumber>(static_cast<int32_t>(i));
        records[i].Set<SNetPartsSaveData::kLayer>(parts[i].nLayer);
        records[i].Set<SNetPartsSaveData::kCondition>(parts[i].nCondition);
        records[i].Set<SNetPartsSaveData::kConditionValue>(parts[i].nValue);
    }
    g_GameData.cGetNetPartsElement()->LoadFromMemory(records.data(), static_cast<int32_t>(records.size()));
    // Below the 1,200 that part 1 needs, and the prepared loss keeps it at 1150, so the first
    // battle cannot unlock that part.
    Block().Set<S::kBrave>(1150);
    Prepare(0, 1150);
    // Battle 1, lost: the parts always available, part 4's category not counted.
    const _SNetEndUserMatchResult first = Book(LOSS);
    EXPECT_EQ(first.abyPartsCount[0], 1);
    EXPECT_EQ(first.abyPartsCount[1], 0);
    EXPECT_EQ(first.abyPartsCount[2], 0);
    // A part of category 4 is owned like any other although no count shows it.
    EXPECT_TRUE(pGetNetSrvData()->bPartsGet(4));
    // Battle 2, won, brave 1,200: one part of each category.
    Prepare(1200, 0);
    // Part 3 comes from the first win, part 1 from a brave equal to its threshold and part 2 from
    // the second battle. Part 0 was owned already, so category 1 counts one and not two.
    const _SNetEndUserMatchResult second = Book(WIN);
    EXPECT_EQ(second.abyPartsCount[0], 1);
    EXPECT_EQ(second.abyPartsCount[1], 1);
    EXPECT_EQ(second.abyPartsCount[2], 1);
    for (const int32_t owned : {0, 1, 2, 3, 4}) {
        EXPECT_TRUE(pGetNetSrvData()->bPartsGet(owned)) << owned;
    }
    EXPECT_FALSE(pGetNetSrvData()->bPartsGet(5));
    EXPECT_FALSE(pGetNetSrvData()->bPartsGet(6));

    EXPECT_TRUE(net_util::sql_storage_get_user_parts());
    const CNetUserPartsElement& table = *g_GameData.cGetNetUserPartsElement();
    // The table lists only the owned parts, five of the seven loaded.
    ASSERT_EQ(table.nGetCount(), 5);
    EXPECT_EQ(table.pcGetNetUserParts(static_cast<ENetUserParts>(0))->eGetParts(), 0);
    EXPECT_EQ(table.pcGetNetUserParts(static_cast<ENetUserParts>(4))->eGetParts(), 4);
}

// The check needs every chosen part to be owned and changes nothing; the change then writes the
// name and parts to the block, and the read copies them to the work data.
TEST_F(NetMatchStorageTest, TheCustomisationIsReadCheckedAndChanged)
{
    _SNetSetParts parts;
    parts.awParts[0] = 3;
    parts.awParts[1] = 12;
    parts.awParts[2] = 7;
    std::memcpy(parts.szName, "Shingen", 8);
    pGetNetSrvData()->SetPartsGet(3);
    pGetNetSrvData()->SetPartsGet(12);
    // Parts 3 and 12 are owned, but a single missing one is enough to refuse the set.
    EXPECT_FALSE(net_util::sql_storage_check_user_parts(&parts)) << "part 7 is not owned";
    pGetNetSrvData()->SetPartsGet(7);
    EXPECT_TRUE(net_util::sql_storage_check_user_parts(&parts));
    EXPECT_TRUE(net_util::sql_storage_change_user_customize(&parts));
    // The name sits at the very start of the block, so its bytes can be read as a string from
    // there.
    EXPECT_STREQ(reinterpret_cast<const char*>(Block().aby), "Shingen");
    EXPECT_TRUE(net_util::sql_storage_get_user_customize());
    const CNetCustomize& c = g_QuorNet.pGetWorkData()->rGetCustomize();
    EXPECT_EQ(c.wGetParts(0), 3);
    EXPECT_EQ(c.wGetParts(2), 7);
    EXPECT_FALSE(net_util::sql_storage_change_user_customize(nullptr));
    EXPECT_FALSE(net_util::sql_storage_check_user_parts(nullptr));

    _SNetStartUserMatch start;
    start.byHisaku = 17;
    EXPECT_TRUE(net_util::sql_storage_start_user_match(&start));
    int32_t last = -1;
    EXPECT_TRUE(net_util::sql_storage_get_user_last_secretplan(&last));
    // Starting a match stores its plan at once: no match was booked between the two calls.
    EXPECT_EQ(last, 17);
    EXPECT_FALSE(net_util::sql_storage_start_user_match(nullptr));
}

}  // namespace

namespace {

// The start request as six raw bytes: only the sixth, the plan, is booked; the five before it are
// not read whatever they hold.
TEST_F(NetMatchStorageTest, TheStartRequestIsSixBytesAndOnlyItsLastByteIsThePlan)
{
    // The raw copy below relies on this layout: with another size or offset, the sixth byte would
    // no longer be the plan.
    static_assert(sizeof(_SNetStartUserMatch) == 6);
    static_assert(offsetof(_SNetStartUserMatch, byHisaku) == 5);
    struct SCase {
        uint8_t aby[6];
        int32_t nBooked;
    };
    // The last row has 9 everywhere but in the sixth byte, so a read from any other position would
    // give 9 instead of 0.
    for (const SCase& c : {SCase{{0, 0, 0, 0, 0, 9}, 9}, SCase{{0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 9}, 9},
                           SCase{{9, 9, 9, 9, 9, 0}, 0}}) {
        // A value that no row expects, so a call that stored nothing would be noticed, even in the
        // row that books 0.
        Block().Set<S::kLastHisaku>(33);
        _SNetStartUserMatch start;
        std::memcpy(&start, c.aby, sizeof(start));
        ASSERT_TRUE(net_util::sql_storage_start_user_match(&start));
        int32_t last = -1;
        EXPECT_TRUE(net_util::sql_storage_get_user_last_secretplan(&last));
        EXPECT_EQ(last, c.nBooked) << int{c.aby[0]};
    }
}

}  // namespace
