// The ranking client: its common data made from the player's records and read back, other consoles'
// common data checked before the records take them, and the whole road over the null backend's
// in-process ranking service: a score and its common data written through the manager's steps,
// read back by range (with other consoles' entries, hostile ones among them) and by player into the
// game data and the keeper's caches, which then answer without a request; a refused upload ends
// the write in state 5. The same road once more over the loopback backend to the game-server
// stand-in, two accounts one after the other.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "core/system/safe_memory_allocator.h"
#include "gamedata/game_data.h"
#include "gamedata/net_ranking.h"
#include "gamedata/net_user.h"
#include "online/core/cafe_net.h"
#include "online/core/net_srv_data.h"
#include "online/core/net_user_storage.h"
#include "online/core/online_main.h"
#include "online/core/online_manager.h"
#include "online/core/online_ranking.h"
#include "online/core/quor_net.h"
#include "online/core/srv_data_request.h"
#include "platform/gameserver/gameserver_protocol.h"
#include "platform/act/act.h"
#include "platform/gameserver/gameserver_ranking_wire.h"
#include "platform/nex/nex_null_backend.h"
#include "support/online/game_server_fixture.h"
#include "support/online/online_layer_test.h"

namespace online_ranking_test {

namespace gs = plat::gameserver;
using online_ranking::SRankingDetail;

COnlineManager* Manager() { return COnlineManager::GetInstance(); }

SNetUserData OwnUser()
{
    SNetUserData user;
    _SNetRecordCardData card;
    card.SetName("Own");
    card.Set<SNetRecordCardData::kBrave>(300);
    card.Set<SNetRecordCardData::kPlay>(9);
    std::memcpy(user.aby, card.aby, sizeof(card.aby));
    user.Set<SNetUserData::kCardNum>(12);
    user.Set<SNetUserData::kCardLimit>(100);
    for (uint32_t i = 0; i < SNetUserData::kDeckCards; ++i) {
        user.SetAt<SNetUserData::kDeck>(i, static_cast<int32_t>(40 + i));
    }
    return user;
}

_SNetUserDetailData OwnDetail()
{
    _SNetUserDetailData detail;
    detail.uiDraws = 2;
    detail.uiWinStreak = 3;
    detail.uiBestWinStreak = 5;
    detail.uiCardsObtained = 31;
    detail.uiCompositions = 4;
    detail.abyResults[0] = 1;
    detail.abyResults[1] = 0;
    detail.byResultCount = 2;
    return detail;
}

TEST(OnlineRankingCommonData, TheUploadedBytesReadBackIntoTheSameCardAndDetails)
{
    const SNetUserData user = OwnUser();
    const _SNetUserDetailData detail = OwnDetail();
    uint8_t common[online_ranking::kCommonBytes];
    online_ranking::MakeCommonData(&user, &detail, "an-account-id-longer-than-16", common);
    EXPECT_EQ(std::memcmp(common, user.aby, online_ranking::kCardBytes), 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(common + 104)), "an-account-id-lo") << "16 bytes and the end";

    _SNetRecordCardData card;
    SRankingDetail read;
    ASSERT_TRUE(online_ranking::bReadCommonData(common, sizeof(common), &card, &read));
    EXPECT_EQ(std::memcmp(card.aby, user.aby, sizeof(card.aby)), 0);
    EXPECT_EQ(read.uiGet<SRankingDetail::kCardCount>(), 12u);
    EXPECT_EQ(read.uiGet<SRankingDetail::kCardLimit>(), 100u);
    EXPECT_EQ(std::memcmp(read.pbyGet<SRankingDetail::kDeckData>(), user.aby + 52, 20), 0);
    EXPECT_EQ(read.uiGet<SRankingDetail::kDraws>(), 2u);
    EXPECT_EQ(read.uiGet<SRankingDetail::kBestWinStreak>(), 5u);
    EXPECT_EQ(read.uiGet<SRankingDetail::kCardsObtained>(), 31u);
    EXPECT_EQ(read.uiGet<SRankingDetail::kResultCount>(), 2u);

    // Without records: a zero card, the card limit 1,024, no deck cards, zero details.
    online_ranking::MakeCommonData(nullptr, nullptr, nullptr, common);
    ASSERT_TRUE(online_ranking::bReadCommonData(common, sizeof(common), &card, &read));
    EXPECT_EQ(read.uiGet<SRankingDetail::kCardLimit>(), 1024u);
    EXPECT_EQ(read.uiGet<SRankingDetail::kCardCount>(), 0u);
    EXPECT_EQ(read.pbyGet<SRankingDetail::kDeckData>()[8], 0xFF);
    EXPECT_EQ(read.pbyGet<SRankingDetail::kDeckData>()[19], 0xFF);
    EXPECT_EQ(read.uiGet<SRankingDetail::kDraws>(), 0u);
}

TEST(OnlineRankingCommonData, AnotherConsolesBytesAreCheckedBeforeAnyRecordTakesThem)
{
    struct SCase {
        const char* pszWhat;
        size_t uiSize;
        bool bCard;    // the card is read
        bool bDetail;  // the detail block is read
    };
    const SCase cases[] = {
        {"nothing", 0, false, false},      {"less than a card", 43, false, false}, {"a card only", 44, true, false},
        {"one byte short", 120, true, false}, {"whole", 121, true, true},         {"longer", 200, true, true},
    };
    // Every byte set: an unterminated name, parts past the 287, 255 results.
    std::vector<uint8_t> hostile(200, 0xEE);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        _SNetRecordCardData card;
        card.SetName("before");
        EXPECT_EQ(online_ranking::bReadCommonCard(hostile.data(), c.uiSize, &card), c.bCard);
        _SNetRecordCardData again;
        SRankingDetail detail;
        detail.Set<SRankingDetail::kDraws>(77);  // what an earlier entry left
        EXPECT_EQ(online_ranking::bReadCommonData(hostile.data(), c.uiSize, &again, &detail), c.bDetail);
        for (const _SNetRecordCardData* read : {&card, &again}) {
            EXPECT_EQ(read->aby[_SNetRecordCardData::kNameBytes - 1], 0) << "the name ends within its 17 bytes";
            for (uint32_t part = 0; part < 3; ++part) {
                EXPECT_LT(read->nGetPart(part), 287) << part;
            }
        }
        if (c.bCard) {
            EXPECT_EQ(card.nGetPart(0), _SNetRecordCardData::kFreshParts[0]);
            EXPECT_EQ(card.nGetBrave(), static_cast<int32_t>(0xEEEEEEEEu));
        } else {
            EXPECT_EQ(card.nGetPart(0), _SNetRecordCardData::kFreshParts[0]);
            EXPECT_EQ(card.aby[0], 0);
        }
        EXPECT_LE(detail.uiGet<SRankingDetail::kResultCount>(), 10u);
        EXPECT_EQ(detail.uiGet<SRankingDetail::kDraws>(), c.bDetail ? 0xEEEEEEEEu : 0u) << "nothing of an earlier entry";
    }
}

// A score and common data of another console, straight into the in-process server.
void OtherConsoleEntry(uint32_t principalId, uint32_t score, const std::vector<uint8_t>& common)
{
    gs::SRankingRequest request;
    request.uiOp = gs::OP_RANKING_UPLOAD_SCORE;
    request.score.uiCategory = online_ranking::kCategory;
    request.score.uiScore = score;
    request.score.groups.assign(4, 0);
    std::vector<uint8_t> body;
    std::vector<uint8_t> reply;
    ASSERT_TRUE(gs::bEncodeRankingRequest(request, &body));
    ASSERT_EQ(plat::nex::uiNexNullServeFamily(principalId, request.uiOp, body, &reply), gs::STATUS_OK);
    if (common.empty()) {
        return;
    }
    gs::SRankingRequest upload;
    upload.uiOp = gs::OP_RANKING_UPLOAD_COMMON;
    upload.commonData = common;
    ASSERT_TRUE(gs::bEncodeRankingRequest(upload, &body));
    ASSERT_EQ(plat::nex::uiNexNullServeFamily(principalId, upload.uiOp, body, &reply), gs::STATUS_OK);
}

class OnlineRankingTest : public online_support::COnlineLayerTest {
protected:
    void SetUp() override
    {
        COnlineLayerTest::SetUp();
        m_Memory.resize(0x40000);
        ASSERT_TRUE(m_Heap.Init(m_Memory.data(), static_cast<uint32_t>(m_Memory.size()), 4, 4, 16));
        ASSERT_NE(g_QuorNet.Initialize(&m_Heap), nullptr);
        MakeNewSrvData(&g_NetSrvData.GetData());
        g_GameData.cGetNetRankingElement()->Initialize();
        g_GameData.pGetNetUser2()->Initialize();
        ASSERT_EQ(Online_Init(nullptr), 1);
        ASSERT_EQ(Online_SignIn(), 1);
        ASSERT_TRUE(bPumpUntil([] { return Online_GetSignInState() != COnlineManager::kSignedOut; }));
        ASSERT_EQ(Online_OpenService(), 1);
        ASSERT_TRUE(bPumpUntil([] { return !Manager()->isServiceOpenPending(); }));
        ASSERT_TRUE(Manager()->isServiceSignedIn());
        ASSERT_TRUE(COnlineManager::bGetMyPrincipalID(&m_uiOwn));
        Manager()->CreateRankingHandler();
        ASSERT_NE(Manager()->pGetRanking(), nullptr);
    }
    void TearDown() override
    {
        COnlineLayerTest::TearDown();
        g_QuorNet.Destroy();
    }
    // Runs a ranking operation's steps to their end; its final state word.
    template <class FStep>
    static uint32_t uiRun(FStep step)
    {
        EXPECT_TRUE(bPumpUntil(step));
        return Manager()->pGetRanking()->uiGetState();
    }
    static uint32_t uiRequests() { return plat::nex::uiNexJournalCountOf("RankingClient::GetRanking"); }

    std::vector<uint8_t> m_Memory;
    ovra::CSafeMemoryAllocator m_Heap;
    uint32_t m_uiOwn = 0;
};

TEST_F(OnlineRankingTest, AWrittenScoreReadsBackByRangeAndByPlayerAndTheCachesAnswerAgain)
{
    const SNetUserData user = OwnUser();
    const _SNetUserDetailData detail = OwnDetail();
    EXPECT_EQ(uiRun([&] { return Manager()->bWriteScore(&user, &detail); }), COnlineRanking::STATE_IDLE);
    EXPECT_EQ(plat::nex::uiNexJournalCountOf("RankingClient::UploadScore"), 1u);
    EXPECT_EQ(plat::nex::uiNexJournalCountOf("RankingClient::UploadCommonData"), 1u);

    // Two other consoles: one ahead with every byte of its common data hostile, one behind with
    // too few bytes for a card.
    OtherConsoleEntry(m_uiOwn + 1000, 500, std::vector<uint8_t>(121, 0xEE));
    OtherConsoleEntry(m_uiOwn + 2000, 100, std::vector<uint8_t>(10, 'y'));

    EXPECT_EQ(uiRun([] { return Manager()->bReadScore(1); }), COnlineRanking::STATE_IDLE);
    const CNetRankingElement* table = g_GameData.cGetNetRankingElement();
    ASSERT_EQ(table->nGetCount(), 3);
    EXPECT_EQ(table->GetInfo().nGet<SNetRankingInfo::kTotal>(), 3);
    EXPECT_EQ(Manager()->pGetRanking()->uiGetReadableTotal(), 3u);
    struct SRow {
        uint32_t uiId;
        int32_t nBrave;
        const char* pszName;
        int32_t nPlate;
    };
    const std::string hostileName(16, '\xEE');
    const SRow rows[] = {
        {m_uiOwn + 1000, 500, hostileName.c_str(), _SNetRecordCardData::kFreshParts[0]},
        {m_uiOwn, 300, "Own", _SNetRecordCardData::kFreshParts[0]},
        {m_uiOwn + 2000, 100, "", 0},
    };
    for (uint32_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const SNetRanking* row = table->pcGetNetRanking(static_cast<ENetRanking>(i))->pGetRecord();
        EXPECT_EQ(row->uiGet<SNetRanking::kUserId>(), rows[i].uiId);
        EXPECT_EQ(row->uiGet<SNetRanking::kPosition>(), i + 1);
        EXPECT_EQ(row->nGet<SNetRecordCardData::kRank>(), static_cast<int32_t>(i + 1));
        EXPECT_EQ(row->nGet<SNetRecordCardData::kBrave>(), rows[i].nBrave);
        EXPECT_EQ(std::string(table->pcGetNetRanking(static_cast<ENetRanking>(i))->strGetNameShort(100)), rows[i].pszName);
        EXPECT_EQ(row->nGet<SNetRecordCardData::kPlate>(), rows[i].nPlate);
    }
    EXPECT_EQ(g_NetSrvData.GetData().uiGet<_SNetCsSrvData::kRank>(), 2u) << "the own rank kept";

    // The page and the players are cached: the page comes back without a request.
    const uint32_t requests = uiRequests();
    g_GameData.cGetNetRankingElement()->Initialize();
    ASSERT_TRUE(CCafeNet::bApplyRankingCachePage(0));
    ASSERT_EQ(table->nGetCount(), 3);
    EXPECT_EQ(table->pcGetNetRanking(static_cast<ENetRanking>(1))->pGetRecord()->uiGet<SNetRanking::kUserId>(), m_uiOwn);
    int32_t noData = -1;
    ASSERT_TRUE(CCafeNet::bApplyRankingCachePrincipalID(m_uiOwn + 1000, &noData));
    EXPECT_EQ(noData, 0);
    EXPECT_LE(g_QuorNet.pGetWorkData()->rGetUserDetailData().GetData().byResultCount, 10u);
    EXPECT_EQ(uiRequests(), requests);

    // By player: the own entry into the other player's records with its details.
    EXPECT_EQ(uiRun([&] { return Manager()->bReadScoreByPlayer(SceNpId{m_uiOwn}); }), COnlineRanking::STATE_IDLE);
    EXPECT_TRUE(Manager()->pGetRanking()->isReadByPlayer());
    const SNetUserData2& other = g_GameData.pGetNetUser2()->GetData();
    EXPECT_EQ(std::string(g_GameData.pGetNetUser2()->strGetNameShort(100)), "Own");
    EXPECT_EQ(other.uiGet<SNetUserData2::kUserId>(), m_uiOwn);
    EXPECT_EQ(other.uiGet<SNetUserData2::kCardNum>(), 12u);
    EXPECT_EQ(other.uiGet<SNetUserData2::kCardLimit>(), 100u);
    EXPECT_EQ(other.nGetAt<SNetUserData2::kDeck>(5), 45);
    EXPECT_EQ(other.nGet<SNetRecordCardData::kRank>(), 2);
    const _SNetUserDetailData& got = g_QuorNet.pGetWorkData()->rGetUserDetailData().GetData();
    EXPECT_EQ(got.uiDraws, 2u);
    EXPECT_EQ(got.uiBestWinStreak, 5u);
    EXPECT_EQ(got.byResultCount, 2u);
    EXPECT_EQ(got.abyResults[0], 1);
    // And again from the cache, without a request.
    const uint32_t afterPlayer = uiRequests();
    g_GameData.pGetNetUser2()->Initialize();
    ASSERT_TRUE(CCafeNet::bApplyRankingCachePrincipalID(m_uiOwn, &noData));
    EXPECT_EQ(noData, 0);
    EXPECT_EQ(g_GameData.pGetNetUser2()->GetData().uiGet<SNetUserData2::kCardNum>(), 12u);
    EXPECT_EQ(uiRequests(), afterPlayer);
}

TEST_F(OnlineRankingTest, FailuresEndTheOperationInStateFive)
{
    const SNetUserData user = OwnUser();
    struct SCase {
        const char* pszWhat;
        const char* pszOp;  // the server call that fails
        int nOperation;     // 0 write, 1 read by range, 2 read by player
    };
    const SCase cases[] = {
        {"the score refused", "RankingClient::UploadScore", 0},
        {"the common data refused after the score", "RankingClient::UploadCommonData", 0},
        {"a range read refused", "RankingClient::GetRanking", 1},
        {"a player with no entry", nullptr, 2},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        Manager()->pGetRanking()->SetState(COnlineRanking::STATE_IDLE);
        if (c.pszOp != nullptr) {
            plat::nex::NexNullScriptOutcome(c.pszOp, nn::nex::qResult(0x80700006u));
        }
        const uint32_t state = uiRun([&] {
            return c.nOperation == 0   ? Manager()->bWriteScore(&user, nullptr)
                   : c.nOperation == 1 ? Manager()->bReadScore(1)
                                       : Manager()->bReadScoreByPlayer(SceNpId{m_uiOwn + 77});
        });
        EXPECT_EQ(state, COnlineRanking::STATE_FAILED);
        // State 5 is final: the next step ends at once without a request.
        const uint32_t calls = plat::nex::uiNexJournalCount();
        EXPECT_TRUE(Manager()->bReadScore(1));
        EXPECT_EQ(plat::nex::uiNexJournalCount(), calls);
    }
    // Offline: no request is made.
    Manager()->pGetRanking()->SetState(COnlineRanking::STATE_IDLE);
    COnlineError::SetOffline(1);
    const uint32_t calls = plat::nex::uiNexJournalCount();
    EXPECT_FALSE(Manager()->pGetRanking()->bTryReadScore(1));
    EXPECT_EQ(Manager()->pGetRanking()->uiGetState(), COnlineRanking::STATE_FAILED);
    EXPECT_EQ(plat::nex::uiNexJournalCount(), calls);
    COnlineError::SetOffline(0);
    // Signed out: every start answers false and changes nothing; a completion is ignored.
    Manager()->pGetRanking()->SetState(COnlineRanking::STATE_READING);
    COnlineError::AddAppError(ONLINE_APP_ERROR_SIGNED_OUT);
    EXPECT_FALSE(Manager()->pGetRanking()->bTryWriteScore(&user, nullptr));
    Manager()->pGetRanking()->OnServiceRankingRead(0, nullptr);
    EXPECT_EQ(Manager()->pGetRanking()->uiGetState(), COnlineRanking::STATE_READING);
    EXPECT_EQ(Manager()->pGetRanking()->GetScoreNum(), 0);
    SNetRanking row;
    EXPECT_FALSE(Manager()->pGetRanking()->bGetScoreInfo(0, &row));
    EXPECT_EQ(Manager()->pGetRanking()->uiGetState(), COnlineRanking::STATE_READING);
    COnlineError::Clear();
}

TEST_F(OnlineRankingTest, RangeReadsStartAtTheAskedRankAndTheReadableRanksEndAtOneThousand)
{
    // 1,005 consoles with scores 20,000 down, no common data.
    for (uint32_t i = 0; i < 1005; ++i) {
        OtherConsoleEntry(m_uiOwn + 100 + i, 20000 - i, {});
    }
    struct SCase {
        uint32_t uiFirst;
        int32_t nRows;
        uint32_t uiTopRank;
        int32_t nPage;  // the cache page the rows went to
    };
    const SCase cases[] = {
        {0, 100, 1, 0}, {1, 100, 1, 0}, {11, 100, 11, 0}, {901, 100, 901, 9}, {1001, 100, 901, 9}, {5000, 100, 901, 9},
    };
    const CNetRankingElement* table = g_GameData.cGetNetRankingElement();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.uiFirst);
        CCafeNet::ResetRankingCache();
        EXPECT_EQ(uiRun([&] { return Manager()->bReadScore(c.uiFirst); }), COnlineRanking::STATE_IDLE);
        ASSERT_EQ(table->nGetCount(), c.nRows);
        EXPECT_EQ(table->uGetTopIndex(), c.uiTopRank);
        EXPECT_EQ(table->GetInfo().nGet<SNetRankingInfo::kTotal>(), 1000) << "of 1,005";
        EXPECT_EQ(Manager()->pGetRanking()->uiGetReadableTotal(), 1000u);
        EXPECT_EQ(table->pcGetNetRanking(static_cast<ENetRanking>(0))->nGetBrave(), static_cast<int32_t>(20001 - c.uiTopRank));
        EXPECT_TRUE(CCafeNet::bApplyRankingCachePage(c.nPage));
        EXPECT_FALSE(CCafeNet::bApplyRankingCachePage(c.nPage == 0 ? 9 : 0));
    }
}


// The program's card-data port with the online layer's own frame (on), or the program's port (off):
// the requests' waits then step the layer.
void UseLayerFrames(bool on)
{
    static SSrvDataPort port = [] {
        SSrvDataPort p = rGetProgramSrvDataPort();
        p.pfnPump = [] { Online_Update(); };
        return p;
    }();
    SetSrvDataPort(on ? &port : nullptr);
}

// The card requests over the ranking client: the requests pump the layer's frames while they wait.
class CardRankingRequestsTest : public OnlineRankingTest {
protected:
    void SetUp() override
    {
        OnlineRankingTest::SetUp();
        CCafeNet::ResetRankingCache();
        CCafeNet::ClearRankingCacheZero();
        UseLayerFrames(true);
    }
    void TearDown() override
    {
        UseLayerFrames(false);
        CCafeNet::ClearRankingCacheZero();
        OnlineRankingTest::TearDown();
    }
    static CNetGetRanking Page(uint32_t index)
    {
        CNetGetRanking request;
        request.SetIndex(index);
        return request;
    }
};

TEST_F(CardRankingRequestsTest, ARankingOf250IsReadInThreePagesThenEveryPageComesFromTheCache)
{
    for (uint32_t i = 0; i < 250; ++i) {
        OtherConsoleEntry(m_uiOwn + 100 + i, 5000 - i, {});
    }
    const CNetRankingElement* table = g_GameData.cGetNetRankingElement();
    const uint32_t before = uiRequests();
    ASSERT_TRUE(bRequestGetUserRanking(Page(0).GetData(), 1)) << "index 0 read as 1";
    EXPECT_EQ(uiRequests() - before, 4u) << "the own score, then pages 1, 101 and 201";
    EXPECT_EQ(table->uGetTopIndex(), 1u);
    EXPECT_EQ(table->nGetCount(), 100);

    const uint32_t read = uiRequests();
    struct SCase {
        uint32_t uiIndex, uiTop;
        int32_t nRows;
    };
    for (const SCase& c : {SCase{201, 201, 50}, SCase{150, 101, 100}, SCase{1, 1, 100}}) {
        SCOPED_TRACE(c.uiIndex);
        ASSERT_TRUE(bRequestGetUserRanking(Page(c.uiIndex).GetData(), 1));
        EXPECT_EQ(table->uGetTopIndex(), c.uiTop);
        EXPECT_EQ(table->nGetCount(), c.nRows);
    }
    EXPECT_EQ(uiRequests(), read);
}

TEST_F(CardRankingRequestsTest, AFailedFirstPageRemembersAnEmptyRankingAndAsksNoMore)
{
    OtherConsoleEntry(m_uiOwn + 100, 50, {});
    plat::nex::NexNullScriptOutcome("RankingClient::GetRanking", nn::nex::qResult(0x80700006u));  // the own score
    plat::nex::NexNullScriptOutcome("RankingClient::GetRanking", nn::nex::qResult(0x80700006u));  // page 1
    EXPECT_FALSE(bRequestGetUserRanking(Page(1).GetData(), 1));
    EXPECT_TRUE(CCafeNet::IsRankingCacheZero());
    const uint32_t calls = plat::nex::uiNexJournalCount();
    EXPECT_FALSE(bRequestGetUserRanking(Page(1).GetData(), 1));
    EXPECT_EQ(plat::nex::uiNexJournalCount(), calls);
}

// A ranking nobody has entered yet is read, not failed: the table is left empty, so that the ranking
// screen can tell the player there is no one in it rather than that it could not be read; nothing
// about it is remembered, so that the next look asks the service again.
TEST_F(CardRankingRequestsTest, AnEmptyRankingIsReadAsATableOfNoRows)
{
    const CNetRankingElement* table = g_GameData.cGetNetRankingElement();
    for (const uint32_t index : {0u, 1u, 101u}) {
        SCOPED_TRACE(index);
        const uint32_t before = uiRequests();
        EXPECT_TRUE(bRequestGetUserRanking(Page(index).GetData(), 1));
        EXPECT_EQ(table->nGetCount(), 0);
        EXPECT_EQ(table->GetInfo().nGet<SNetRankingInfo::kTotal>(), 0);
        EXPECT_FALSE(CCafeNet::IsRankingCacheZero());
        EXPECT_EQ(uiRequests() - before, 2u) << "the own score, then page 1";
    }
}

TEST_F(CardRankingRequestsTest, AWrittenScoreIsReadByPlayerAndAPlayerWithoutOneIsRemembered)
{
    const SNetUserData user = OwnUser();
    const _SNetUserDetailData detail = OwnDetail();
    ASSERT_TRUE(bWriteScore(&user, &detail, 0));
    EXPECT_EQ(plat::nex::uiNexJournalCountOf("RankingClient::UploadCommonData"), 1u);

    ASSERT_TRUE(bRequestScoreByPlayer(SceNpId{m_uiOwn}));
    EXPECT_EQ(g_GameData.pGetNetUser2()->GetData().uiGet<SNetUserData2::kCardNum>(), 12u);

    // Asked again, both players are answered by the cache; the one with no score fails.
    EXPECT_FALSE(bRequestScoreByPlayer(SceNpId{m_uiOwn + 77}));
    const uint32_t calls = plat::nex::uiNexJournalCount();
    Manager()->pGetRanking()->SetState(COnlineRanking::STATE_IDLE);
    EXPECT_TRUE(bRequestScoreByPlayer(SceNpId{m_uiOwn}));
    EXPECT_FALSE(bRequestScoreByPlayer(SceNpId{m_uiOwn + 77}));
    EXPECT_EQ(plat::nex::uiNexJournalCount(), calls);

    // A refused write fails.
    plat::nex::NexNullScriptOutcome("RankingClient::UploadScore", nn::nex::qResult(0x80700006u));
    EXPECT_FALSE(bWriteScore(&user, &detail, 1));
}

TEST_F(CardRankingRequestsTest, AnotherPlayersCardIsThatPlayersScoreAndTheOwnNeedsNoRead)
{
    OtherConsoleEntry(m_uiOwn + 100, 700, {});
    const uint32_t before = uiRequests();
    EXPECT_TRUE(bRequestGetUserData2(SceNpId{m_uiOwn}, 1));
    EXPECT_EQ(uiRequests(), before);
    EXPECT_TRUE(bRequestGetUserData2(SceNpId{m_uiOwn + 100}, 1));
    EXPECT_EQ(g_GameData.pGetNetUser2()->GetData().uiGet<SNetUserData2::kUserId>(), m_uiOwn + 100);
    EXPECT_FALSE(bRequestGetUserData2(SceNpId{m_uiOwn + 101}, 1)) << "no score";
}

// Base data: the own id reads the block into the record, another player's is that player's score
// read, with the record left as it was; the read's answer is the result.
TEST_F(CardRankingRequestsTest, BaseDataIsTheOwnBlockOrAnotherPlayersScoreRead)
{
    using S = _SNetCsSrvData;
    OtherConsoleEntry(m_uiOwn + 100, 700, {});
    S& block = g_NetSrvData.GetData();
    std::memcpy(block.aby, "Kenshin", 8);
    block.Set<S::kCardLimit>(55);
    block.psUserCard(0)->Set<_SNetCSSrvUserCardData::kCard>(3);
    block.psUserCard(7)->Set<_SNetCSSrvUserCardData::kCard>(5);
    struct SCase {
        uint32_t uiId;
        bool bResult;
        bool bFilled;
        uint32_t uiReads;
    };
    for (const SCase& c : {SCase{m_uiOwn, true, true, 0}, SCase{m_uiOwn + 100, true, false, 1},
                           SCase{m_uiOwn + 101, false, false, 1}}) {
        CCafeNet::ResetRankingCache();
        CCafeNet::ClearRankingCacheZero();
        _SNetUserBaseData out;
        out.wCardLimit = 9999;
        const uint32_t before = uiRequests();
        EXPECT_EQ(net_util::sql_storage_get_user_base_data(SceNpId{c.uiId}, &out), c.bResult) << c.uiId - m_uiOwn;
        EXPECT_EQ(uiRequests() - before, c.uiReads);
        if (c.bFilled) {
            EXPECT_STREQ(reinterpret_cast<const char*>(out.abyRecordCard), "Kenshin");
            EXPECT_EQ(out.wCardLimit, 55);
            EXPECT_EQ(out.wCardCount, 2);
        } else {
            EXPECT_EQ(out.wCardLimit, 9999) << "another player's read writes nothing";
            EXPECT_EQ(out.abyRecordCard[0], 0);
        }
        // The same without output: another player's score lands in the other player's records.
        CCafeNet::ResetRankingCache();
        CCafeNet::ClearRankingCacheZero();
        g_GameData.pGetNetUser2()->Initialize();
        EXPECT_EQ(net_util::sql_storage_get_user_data2(SceNpId{c.uiId}), c.bResult);
        EXPECT_EQ(g_GameData.pGetNetUser2()->GetData().uiGet<SNetUserData2::kUserId>(),
                  c.uiId == m_uiOwn + 100 ? c.uiId : 0u);
    }
}

// The delete request only signs in: a signed-out player comes back signed in with the service open.
class CardSignInRequestTest : public online_support::COnlineLayerTest {};

TEST_F(CardSignInRequestTest, TheDeleteRequestSignsInAndOpensTheServiceThenKnowsTheOwnId)
{
    ASSERT_EQ(Online_Init(nullptr), 1);
    UseLayerFrames(true);
    ASSERT_EQ(Manager()->GetSignedState(), COnlineManager::kSignedOut);
    EXPECT_TRUE(bDeleteSrvData());
    EXPECT_EQ(Manager()->GetSignedState(), COnlineManager::kSignedIn);
    EXPECT_TRUE(Manager()->isServiceSignedIn());
    // Already signed in: nothing more is asked.
    const uint32_t calls = plat::nex::uiNexJournalCount();
    EXPECT_TRUE(bDeleteSrvData());
    EXPECT_EQ(plat::nex::uiNexJournalCount(), calls);
    UseLayerFrames(false);
}

// Two accounts one after the other over the loopback backend, against the game-server stand-in on
// a thread of the test.
class OnlineRankingServerTest : public online_support::COnlineLayerTest {
protected:
    void SetUp() override
    {
        COnlineLayerTest::SetUp();
        // The server and the TLS link wait in real time.
        plat::SteppedClockStop();
        ASSERT_TRUE(m_Server.bStart());
        plat::nex::SOnlineSettings online = plat::nex::DefaultOnlineSettings();
        online.eBackend = plat::nex::EOnlineBackend::Loopback;
        online.strDataDir = m_Server.strDataDir();
        online.uiGameServerId = online_support::kTestGameServerId;
        online.strAccessKey = online_support::kTestAccessKey;
        plat::nex::SetOnlineSettings(online);
        m_Memory.resize(0x40000);
        ASSERT_TRUE(m_Heap.Init(m_Memory.data(), static_cast<uint32_t>(m_Memory.size()), 4, 4, 16));
        ASSERT_NE(g_QuorNet.Initialize(&m_Heap), nullptr);
        MakeNewSrvData(&g_NetSrvData.GetData());
        g_GameData.cGetNetRankingElement()->Initialize();
        g_GameData.pGetNetUser2()->Initialize();
        ASSERT_EQ(Online_Init(nullptr), 1);
        ASSERT_EQ(Online_SignIn(), 1);
        ASSERT_TRUE(bPumpUntil([] { return Online_GetSignInState() != COnlineManager::kSignedOut; }));
    }
    void TearDown() override
    {
        COnlineLayerTest::TearDown();
        g_QuorNet.Destroy();
    }
    // Logs in to the service as the account, with a ranking client; the principal id.
    uint32_t uiOpenAs(const char* account)
    {
        EXPECT_TRUE(plat::bActSetAccountId(account));
        EXPECT_EQ(Online_OpenService(), 1);
        EXPECT_TRUE(bPumpLong([] { return !Manager()->isServiceOpenPending(); }));
        EXPECT_TRUE(Manager()->isServiceSignedIn()) << account;
        Manager()->CreateRankingHandler();
        uint32_t own = 0;
        EXPECT_TRUE(COnlineManager::bGetMyPrincipalID(&own));
        return own;
    }
    void Close()
    {
        Manager()->DestroyRankingHandler();
        Manager()->CloseService();
        EXPECT_TRUE(bPumpLong([] { return !Manager()->isServiceSignedIn() && !Manager()->isServiceClosePending(); }));
    }
    // Frames a wait may take: the link to the server runs in real time.
    static constexpr uint32_t kServerFrameBudget = 4000000;
    template <class F>
    static bool bPumpLong(F done)
    {
        for (uint32_t frame = 0; frame < kServerFrameBudget; ++frame) {
            if (done()) {
                return true;
            }
            Online_Update();
            std::this_thread::yield();
        }
        return done();
    }
    template <class FStep>
    static uint32_t uiRun(FStep step)
    {
        EXPECT_TRUE(bPumpLong(step));
        return Manager()->pGetRanking()->uiGetState();
    }

    online_support::CGameServerFixture m_Server;
    std::vector<uint8_t> m_Memory;
    ovra::CSafeMemoryAllocator m_Heap;
};

TEST_F(OnlineRankingServerTest, TwoPlayersWriteAndEachReadsTheRankingAndTheOther)
{
    SNetUserData first = OwnUser();
    const uint32_t firstId = uiOpenAs("quor-rank-1");
    EXPECT_EQ(uiRun([&] { return Manager()->bWriteScore(&first, nullptr); }), COnlineRanking::STATE_IDLE);
    Close();

    SNetUserData second = OwnUser();
    _SNetRecordCardData card;
    card.SetName("Second");
    card.Set<SNetRecordCardData::kBrave>(500);
    std::memcpy(second.aby, card.aby, sizeof(card.aby));
    const _SNetUserDetailData detail = OwnDetail();
    const uint32_t secondId = uiOpenAs("quor-rank-2");
    ASSERT_NE(secondId, firstId);
    EXPECT_EQ(uiRun([&] { return Manager()->bWriteScore(&second, &detail); }), COnlineRanking::STATE_IDLE);

    EXPECT_EQ(uiRun([] { return Manager()->bReadScore(1); }), COnlineRanking::STATE_IDLE);
    const CNetRankingElement* table = g_GameData.cGetNetRankingElement();
    ASSERT_EQ(table->nGetCount(), 2);
    EXPECT_EQ(std::string(table->pcGetNetRanking(static_cast<ENetRanking>(0))->strGetNameShort(100)), "Second");
    EXPECT_EQ(table->pcGetNetRanking(static_cast<ENetRanking>(0))->nGetBrave(), 500);
    EXPECT_EQ(std::string(table->pcGetNetRanking(static_cast<ENetRanking>(1))->strGetNameShort(100)), "Own");
    EXPECT_EQ(table->pcGetNetRanking(static_cast<ENetRanking>(1))->uiGetPosition(), 2u);
    EXPECT_EQ(g_NetSrvData.GetData().uiGet<_SNetCsSrvData::kRank>(), 1u);

    EXPECT_EQ(uiRun([&] { return Manager()->bReadScoreByPlayer(SceNpId{firstId}); }), COnlineRanking::STATE_IDLE);
    EXPECT_EQ(std::string(g_GameData.pGetNetUser2()->strGetNameShort(100)), "Own");
    EXPECT_EQ(g_GameData.pGetNetUser2()->GetData().uiGet<SNetUserData2::kUserId>(), firstId);
    EXPECT_EQ(g_GameData.pGetNetUser2()->GetData().uiGet<SNetUserData2::kCardNum>(), 12u);
    // A player the server does not rank: the read fails, state 5.
    Manager()->pGetRanking()->SetState(COnlineRanking::STATE_IDLE);
    EXPECT_EQ(uiRun([&] { return Manager()->bReadScoreByPlayer(SceNpId{secondId + 1000}); }), COnlineRanking::STATE_FAILED);
    Close();
}

}  // namespace online_ranking_test
