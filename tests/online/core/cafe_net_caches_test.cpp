// The card-data keeper's caches: ranking pages with their rows made safe, players by principal id,
// the empty-ranking time, and the four other players' cards with the download pause.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "gamedata/game_data.h"
#include "gamedata/net_ranking.h"
#include "online/core/cafe_net.h"
#include "online/core/net_card_requests.h"
#include "online/core/net_srv_data.h"
#include "platform/act/act.h"
#include "platform/kernel/os_time.h"
#include "platform/sci/sci_parental.h"
#include "srv_data_support.h"

namespace {

// Server time handed to the keeper, in ticks. 0 stands for no server time, and a test stays in
// that state until it sets a value.
uint64_t s_ullCacheNow = 0;
// Fails while the time is 0, so the keeper's handling of a missing server time is what runs unless
// a test has set the clock.
bool CacheTestClock(uint64_t* out)
{
    *out = s_ullCacheNow;
    return s_ullCacheNow != 0;
}

// Runs the keeper around each test with the test clock and an initialized ranking table. TearDown
// goes in reverse: the keeper ends before its allocator is destroyed, then the clock is taken
// away.
class CafeNetCachesTest : public srv_data_test::SrvDataFixture {
protected:
    void SetUp() override
    {
        srv_data_test::SrvDataFixture::SetUp();
        ASSERT_NE(CCafeNet::pCreateNuroNexAllocator(), nullptr);
        // The variable is static and outlives a test, so a time set by one test would otherwise
        // still stand in the next.
        s_ullCacheNow = 0;
        CCafeNet::SetTimeSource(CacheTestClock);
        CCafeNet::Init();
        g_GameData.cGetNetRankingElement()->Initialize();
    }
    void TearDown() override
    {
        CCafeNet::Term();
        CCafeNet::DestroyNuroNexAllocator();
        CCafeNet::SetTimeSource(nullptr);
        srv_data_test::SrvDataFixture::TearDown();
    }

    // A ranking table of count rows from the service; row i: id 500 + i, rank first + i, brave 1000 - i.
    static void FillTable(int32_t count, int32_t total, uint32_t first)
    {
        CNetRankingElement* table = g_GameData.cGetNetRankingElement();
        SNetRankingInfo info;
        info.Set<SNetRankingInfo::kEntries>(count);
        info.Set<SNetRankingInfo::kTotal>(total);
        table->LoadFromNURO(&info);
        for (int32_t i = 0; i < count; ++i) {
            SNetRanking row;
            std::memset(row.aby, 'x', 17);  // a name the service did not terminate
            // Row 0 alone gets the plate 300; the 5 of the other rows shows that a valid plate
            // passes unchanged.
            row.Set<SNetRecordCardData::kPlate>(i == 0 ? 300 : 5);
            row.Set<SNetRecordCardData::kBrave>(1000 - i);
            row.Set<SNetRecordCardData::kRank>(static_cast<int32_t>(first) + i);
            row.Set<SNetRanking::kUserId>(500 + i);
            table->LoadFromNURO(i, &row);
        }
    }
};

TEST_F(CafeNetCachesTest, RankingPagesComeBackAsEnteredWithTheirRowsMadeSafe)
{
    // A page covers a hundred indices: 150 / 100 gives page 1 and 899 / 100 gives page 8. The
    // index -1 counts as the last page, 9.
    for (const auto& [index, page] : {std::pair{-1, 9}, std::pair{950, 9}, std::pair{899, 8}, std::pair{0, 0},
                                      std::pair{900, 9}, std::pair{150, 1}}) {
        EXPECT_EQ(CCafeNet::CalcRankingPage(index), page) << index;
    }
    EXPECT_FALSE(CCafeNet::bApplyRankingCachePage(2));
    // Rank 201 is the first of page 2, as two pages of a hundred ranks go before it.
    FillTable(37, 5000, 201);
    CCafeNet::EntryRankingCachePage(2, g_GameData.cGetNetRankingElement());
    FillTable(5, 6000, 1);  // the table changes afterwards
    // The table now holds 5 rows of a total of 6,000, so the 37 and 5,000 found below can come
    // from the cache alone.
    ASSERT_TRUE(CCafeNet::bApplyRankingCachePage(2));
    const CNetRankingElement* table = g_GameData.cGetNetRankingElement();
    EXPECT_EQ(table->nGetCount(), 37);
    EXPECT_EQ(table->GetInfo().nGet<SNetRankingInfo::kTotal>(), 5000);
    const CNetRanking* first = table->pcGetNetRanking(static_cast<ENetRanking>(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->pGetRecord()->uiGet<SNetRanking::kUserId>(), 500u);
    EXPECT_EQ(first->uiGetPosition(), 201u);
    EXPECT_EQ(first->nGetBrave(), 1000);
    // Byte 16 is the last of the 17 that FillTable set to 'x', so the terminator was written over
    // a character of the name.
    EXPECT_EQ(first->pGetRecord()->aby[16], 0);  // the name cut and terminated
    EXPECT_EQ(first->pGetRecord()->nGet<SNetRecordCardData::kPlate>(), 3);  // part 300 does not exist
    EXPECT_EQ(table->pcGetNetRanking(static_cast<ENetRanking>(36))->pGetRecord()->nGet<SNetRecordCardData::kPlate>(), 5);
    // Page 10 lies just past the last one. A page of -1 is refused too, although CalcRankingPage
    // turns an index of -1 into page 9.
    EXPECT_FALSE(CCafeNet::bApplyRankingCachePage(10));
    EXPECT_FALSE(CCafeNet::bApplyRankingCachePage(-1));

    CCafeNet::EntryRankingCacheZero();  // no server time: the tick 1
    EXPECT_TRUE(CCafeNet::IsRankingCacheZero());
    // One reset drops both the empty-ranking mark and the cached page 2, which could still be
    // applied until here.
    CCafeNet::ResetRankingCache();
    EXPECT_FALSE(CCafeNet::IsRankingCacheZero());
    EXPECT_FALSE(CCafeNet::bApplyRankingCachePage(2));
}

TEST_F(CafeNetCachesTest, PlayersAreKeptByTheLowBitsOfTheirIds)
{
    SNetUserData2 user;
    std::memcpy(user.aby, "Kiri", 5);
    user.Set<SNetUserData2::kUserId>(7);
    user.Set<SNetRecordCardData::kRank>(12);
    user.Set<SNetUserData2::kCardNum>(30);
    user.SetAt<SNetUserData2::kDeck>(2, 44);
    _SNetUserDetailData detail;
    detail.uiDraws = 3;
    detail.byResultCount = 200;  // more than the ten results there are
    CCafeNet::EntryRankingCachePrincipalID(&user, &detail);
    // Starts as neither 0 nor 1, so the 0 checked below must have been written by the call.
    int32_t noData = -1;
    ASSERT_TRUE(CCafeNet::bApplyRankingCachePrincipalID(7, &noData));
    EXPECT_EQ(noData, 0);
    // A hit is delivered through the game data's net user; the call itself returns no card data.
    const SNetUserData2& other = g_GameData.pGetNetUser2()->GetData();
    EXPECT_STREQ(reinterpret_cast<const char*>(other.aby), "Kiri");
    EXPECT_EQ(other.nGet<SNetUserData2::kCardNum>(), 30);
    EXPECT_EQ(other.nGetAt<SNetUserData2::kDeck>(2), 44);
    // A miss also sets noData to 1, so the flag has to be read together with the result: false
    // with 1 is not cached, true with 1 is known to have no data.
    EXPECT_FALSE(CCafeNet::bApplyRankingCachePrincipalID(8, &noData));
    EXPECT_EQ(noData, 1);
    EXPECT_FALSE(CCafeNet::bApplyRankingCachePrincipalID(0, &noData));

    // 7 + 1,024 shares the entry: the first one is then missed.
    user.Set<SNetUserData2::kUserId>(7 + 1024);
    // The low ten bits pick the entry: 1031 & 1023 is 7, the place player 7 was put in.
    CCafeNet::EntryRankingCachePrincipalID(&user, &detail);
    // The full id is compared as well as the place. Without that, player 7 would be given the data
    // of player 1031.
    EXPECT_FALSE(CCafeNet::bApplyRankingCachePrincipalID(7, &noData));
    EXPECT_TRUE(CCafeNet::bApplyRankingCachePrincipalID(7 + 1024, &noData));
    // Known to have no entry: answered from the cache, no data.
    CCafeNet::EntryRankingCachePrincilalIDNoData(99);
    EXPECT_TRUE(CCafeNet::bApplyRankingCachePrincipalID(99, &noData));
    EXPECT_EQ(noData, 1);
}

TEST_F(CafeNetCachesTest, FourPlayersCardsAreCachedAndAFifthWaitsForTheDownloadPause)
{
    _SNetCsSrvData block;
    MakeNewSrvData(&block);
    s_ullCacheNow = static_cast<uint64_t>(1'000'000 * kTicksPerSecond);
    // Starts the download pause at the present time, so no part of it has passed while the four
    // slots fill.
    CCafeNet::UpdateLastDownloadTick();
    for (uint32_t id = 1; id <= 4; ++id) {
        // A free slot is enough for access, even inside the pause. Each player's block then
        // carries its own card number, 1 to 4, which tells the entries apart later.
        EXPECT_TRUE(CCafeNet::bCheckAccessableStorage(100 + id));  // a slot is free
        block.psUserCard(0)->Set<_SNetCSSrvUserCardData::kCard>(static_cast<int32_t>(id));
        CCafeNet::EntryStorageCache(100 + id, &block);
    }
    // All four slots are taken and the pause has just begun, so a new player is refused.
    EXPECT_FALSE(CCafeNet::bCheckAccessableStorage(105));
    EXPECT_TRUE(CCafeNet::bCheckAccessableStorage(102));  // cached: always
    // Player 101 is looked at again: 102 becomes the least recently used.
    _SNetCsSrvData out;
    // The filler shows what the call writes: a field left alone would still read as 0x77 bytes,
    // not as the -1 and 0 expected below.
    std::memset(out.aby, 0x77, sizeof(out.aby));
    ASSERT_TRUE(CCafeNet::bApplyStorageCache(&out, 101, nullptr));
    EXPECT_EQ(out.psUserCard(0)->nGet<_SNetCSSrvUserCardData::kCard>(), 1);
    EXPECT_EQ(out.psUserCard(1)->nGet<_SNetCSSrvUserCardData::kCard>(), -1);
    EXPECT_EQ(out.nGet<_SNetCsSrvData::kPlayPoint>(), 0);  // only the user cards are filled
    EXPECT_FALSE(CCafeNet::bApplyStorageCache(&out, 0, nullptr));
    EXPECT_FALSE(CCafeNet::bApplyStorageCache(&out, 105, nullptr));

    // At exactly 900 seconds after the last download tick the pause still holds; one second more
    // ends it.
    s_ullCacheNow += static_cast<uint64_t>(900 * kTicksPerSecond);
    EXPECT_FALSE(CCafeNet::bCheckAccessableStorage(105));
    s_ullCacheNow += static_cast<uint64_t>(kTicksPerSecond);
    EXPECT_TRUE(CCafeNet::bCheckAccessableStorage(105));
    block.psUserCard(0)->Set<_SNetCSSrvUserCardData::kCard>(5);
    // Entering a fifth player pushes out 102. Its access check above did not count as a use,
    // whereas applying 101 did, so 101 stays.
    CCafeNet::EntryStorageCache(105, &block);
    EXPECT_FALSE(CCafeNet::bApplyStorageCache(&out, 102, nullptr));
    EXPECT_TRUE(CCafeNet::bApplyStorageCache(&out, 101, nullptr));
    EXPECT_TRUE(CCafeNet::bApplyStorageCache(&out, 105, nullptr));
    EXPECT_EQ(out.psUserCard(0)->nGet<_SNetCSSrvUserCardData::kCard>(), 5);
}

}  // namespace

namespace {

TEST(CafeNetAccounts, TheAccountAndTheOpponentAreKept)
{
    nn::act::Initialize();
    ASSERT_TRUE(plat::bActSetAccountId("alpha-7"));
    CCafeNet::KeepMyAccountInfo();
    EXPECT_STREQ(CCafeNet::strGetMyAccountId(), "alpha-7");
    nn::act::Finalize();
    plat::ActReset();

    // 31 characters and the terminator fill 32 bytes exactly, the longest name that is kept.
    const std::string fits(31, 'o');
    CCafeNet::KeepEnemyInfo(fits.c_str(), 42);
    EXPECT_EQ(CCafeNet::uiGetEnemyPrincipalId(), 42u);
    // A name of 32 bytes or more keeps nothing, and the previous one is gone.
    const std::string tooLong(32, 'o');
    CCafeNet::KeepEnemyInfo(tooLong.c_str(), 43);
    // The id 43 is dropped with its name, so an id never stands beside a name that was refused.
    EXPECT_EQ(CCafeNet::uiGetEnemyPrincipalId(), 0u);
    EXPECT_STREQ(CCafeNet::strGetEnemyName(), "");
    CCafeNet::KeepEnemyInfo("Kiri", 44);
    EXPECT_STREQ(CCafeNet::strGetEnemyName(), "Kiri");
    CCafeNet::ResetEnemyInfo();
    EXPECT_EQ(CCafeNet::uiGetEnemyPrincipalId(), 0u);
    EXPECT_FALSE(CCafeNet::IsValidPrincipalID(0));
    EXPECT_TRUE(CCafeNet::IsValidPrincipalID(1));
}

}  // namespace

namespace {

TEST(CafeNetParental, RestrictedOnlyWhenEnabledAndRestrictingTheCurrentAccount)
{
    nn::act::Initialize();
    struct SCase {
        bool bEnabled;
        bool bRestricts;
        bool bExpected;
    };
    // The whole truth table: either setting alone leaves the account unrestricted. The answer
    // follows each new setting, so it is not held over from an earlier call.
    for (const SCase& c : {SCase{false, false, false}, SCase{false, true, false}, SCase{true, false, false},
                           SCase{true, true, true}}) {
        plat::SciSetParental(c.bEnabled, c.bRestricts);
        EXPECT_EQ(CCafeNet::IsEnableParental(), c.bExpected) << c.bEnabled << c.bRestricts;
    }
    nn::act::Finalize();
    // Without a current account nothing can be asked for it.
    EXPECT_FALSE(CCafeNet::IsEnableParental());
    // Reset after the last query on purpose: the settings of the final case, enabled and
    // restricting, were still in force there, so the false came from the missing account.
    plat::SciReset();
    plat::ActReset();
}

}  // namespace
