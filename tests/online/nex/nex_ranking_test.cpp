// The adapter's rankings as the online core drives them: requests refused without the ranking
// service, while busy and for bad arguments, touching nothing; the held result reserved at a read's
// request, filled by the worker, kept by a failed read and emptied by the next read and a discard;
// unique-id variants that put the id back when refused; a server answer with more entries than the
// read asked for refused whole; and the round trips of scores and common data over the null
// backend's in-process server and over TLS to the game-server stand-in, several consoles in one
// category with tied ranks. Every wait is for an event.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "online/net/nuro_core.h"
#include "online/nex/nuro_nex.h"
#include "online/nex/nuro_nex_errors.h"
#include "online/nex/nuro_nex_ranking.h"
#include "platform/act/act.h"
#include "platform/gameserver/gameserver_ranking_wire.h"
#include "platform/kernel/os_time.h"
#include "platform/nex/nex_null_backend.h"
#include "platform/nex/nex_settings.h"
#include "support/online/game_server_fixture.h"
#include "support/online/library_allocator.h"
#include "support/online/library_events.h"
#include "support/online/nex_null_test.h"

namespace nex_ranking_test {

using Nuro::Nex;
using SEvent = online_support::CEventRecorder::SEvent;

// One recorder serves all the cases, because the library reports through a plain function pointer
// that cannot carry a fixture. SetUp empties it, and the helpers take a count before a call and
// look only at what arrives after it.
online_support::CEventRecorder g_Events;

// Keeps the event and its value and ignores the data pointer, so the cases can compare results
// only through that pair and the getters.
int32_t RecordEvent(NuroNexEvent event, int32_t value, const void* /*data*/)
{
    g_Events.Record(static_cast<int>(event), value);
    return 0;
}

// Differs from the 0x01 that the case without the ranking service passes only in bit 0x04, so that
// bit decides whether the requests are accepted.
constexpr uint32_t kRankingServices = 0x05;
// The last value, 0x77, is the unique id that holds after each open: the getter answers it, and
// scores uploaded before it is changed carry it.
constexpr NuroNexOpenParam kOpen{17, 0, 0x77};
constexpr int32_t kNoService = NURO_NEX_ERROR_NO_SERVICE;
constexpr int32_t kBadArgument = NURO_NEX_ERROR_INVALID_PARAM;
constexpr int32_t kBusy = NURO_NEX_ERROR_NOT_READY;

nn::nex::RankingScoreData Score(uint32_t category, uint32_t score)
{
    nn::nex::RankingScoreData data;
    data.category = category;
    data.score = score;
    return data;
}

// The offset counts the entries to skip from zero, and the length is the most entries wanted.
// Range(3, 2, 10) over four entries gives the last two.
NuroNexRankingReadByRangeParam Range(uint32_t category, uint32_t offset, uint32_t length)
{
    return NuroNexRankingReadByRangeParam{category, 0, nn::nex::RankingOrderParam{}, offset, length};
}

// Each case brackets its requests with StartAndOpen and Close, since the requests run on a worker
// and their results arrive only as events while polling.
class NexRanking : public online_support::CNexNullTest {
protected:
    void SetUp() override
    {
        CNexNullTest::SetUp();
        // The recorder outlives the fixture, so without this the events of the previous case would
        // still be in it.
        g_Events.Clear();
    }
    // Starts the library with the given services, opens it and returns once the open event has
    // arrived with value 0. Requests may follow at once.
    void StartAndOpen(uint32_t flags = kRankingServices)
    {
        const NuroNexStartupParam block{&RecordEvent, flags, 0};
        ASSERT_EQ(nuroNexStartup(&block), NURO_RESULT_SUCCESS);
        // The count is taken before the open is requested, so the event is found at this index
        // however early it arrives.
        const size_t before = g_Events.uiCount();
        ASSERT_EQ(nuroNexOpen(&kOpen), NURO_RESULT_SUCCESS);
        g_Events.PollUntil(before + 1);
        ASSERT_EQ(g_Events.At(before), (SEvent{NURO_NEX_EVENT_OPEN, 0}));
    }
    // Waits for the event of the close before the cleanup, so that the library is not taken down
    // while the close is still running.
    void Close()
    {
        const size_t before = g_Events.uiCount();
        ASSERT_EQ(nuroNexClose(), NURO_RESULT_SUCCESS);
        g_Events.PollUntil(before + 1);
        nuroNexCleanup();
    }
    // The event that answers a request the call queued.
    SEvent Await(int32_t queued)
    {
        // The argument is the return value of the request, so the request is made before the wait
        // starts. The pair's second half is the result that the worker reached, as opposed to the
        // immediate answer of the call.
        return g_Events.Await(queued);
    }
    // The getter returns either a count or an error code through the same integer, so a refusal
    // shows up as a wrong count in the comparison.
    int32_t nHeld() { return nuroNexRankingGetScoreNum(&m_Handle); }
    // Returns a reference into the library's own storage, not a copy. It must not be kept past the
    // next read or discard, which empty the held result.
    const nn::nex::RankingRankData& Entry(int32_t index)
    {
        NuroNexRankingScoreInfo info{nullptr};
        EXPECT_EQ(nuroNexRankingGetScoreInfo(&m_Handle, index, &info), NURO_RESULT_SUCCESS);
        // Stands in when the getter gave no entry, so a failed lookup is reported by the
        // expectation above and does not end in a null dereference. It is static because a
        // reference to it is returned.
        static const nn::nex::RankingRankData s_None;
        return info.rankData != nullptr ? *info.rankData : s_None;
    }
    // True for a reserved entry that the worker has not filled. All seven fields are compared, so
    // a partly written entry does not pass as default.
    static bool isDefault(const nn::nex::RankingRankData& entry)
    {
        return entry.principalId == 0 && entry.uniqueId == 0 && entry.order == 0 && entry.score == 0 &&
               entry.category == 0 && entry.groups.empty() && entry.commonData.empty();
    }
    // The handle does not own the result: a discard with a null handle empties what was read
    // through this one. The cases pass it because the calls take it, and a null one is refused by
    // the count getter.
    NuroNexRanking m_Handle{0};
};

// Every request and getter of the rankings, run once against the state a case sets up.
struct SOperation {
    const char* name;
    // A plain function pointer, so the lambdas below can capture nothing. That is why their
    // arguments are objects at namespace scope.
    int32_t (*call)(NuroNexRanking* handle);
};

// g_Write keeps a pointer to this score, so it has to be defined first and live as long. The cases
// recognise the upload by category 3 and score 900.
const nn::nex::RankingScoreData g_Score = Score(3, 900);
const NuroNexRankingWriteParam g_Write{&g_Score};
// Not const, because the same record is also the destination of the common-data read. Eight
// different values let a shortened or shifted copy be seen.
uint8_t g_aBytes[8] = {1, 2, 3, 4, 5, 6, 7, 8};
NuroNexRankingCommonData g_Common{g_aBytes, 8};
const NuroNexRankingReadByOwnParam g_Own{3};
const NuroNexRankingReadByRangeParam g_Range = Range(3, 0, 10);
// The second field is the player's principal id. The fourth asks for the total: a read that passes
// 0 there leaves the earlier total in place.
const NuroNexRankingReadByUserParam g_User{3, 0x1001, 0, 1, 0};
const NuroNexRankingDeleteParam g_Delete{3};

// The allocation case picks the entries 0, 1, 3 and 4 by index, so the order is part of its
// meaning. An operation inserted before those would make it test another call.
const SOperation kOperations[] = {
    {"write", [](NuroNexRanking*) { return nuroNexRankingWrite(&g_Write); }},
    {"write common", [](NuroNexRanking*) { return nuroNexRankingWriteCommonData(&g_Common); }},
    {"read common", [](NuroNexRanking*) { return nuroNexRankingReadCommonData(&g_Common); }},
    {"read own", [](NuroNexRanking* h) { return nuroNexRankingReadByOwn(&g_Own, h); }},
    {"read range", [](NuroNexRanking* h) { return nuroNexRankingReadByRange(&g_Range, h); }},
    {"read user", [](NuroNexRanking* h) { return nuroNexRankingReadByUser(&g_User, h); }},
    {"delete", [](NuroNexRanking*) { return nuroNexRankingDelete(&g_Delete); }},
    {"delete all", [](NuroNexRanking*) { return nuroNexRankingDeleteAll(); }},
    {"delete common", [](NuroNexRanking*) { return nuroNexRankingDeleteCommonData(); }},
    {"discard", [](NuroNexRanking* h) { return nuroNexRankingDiscard(h); }},
    {"score num", [](NuroNexRanking* h) { return nuroNexRankingGetScoreNum(h); }},
    {"ranking info",
     [](NuroNexRanking* h) {
         NuroNexRankingInfo info{0, 0};
         return nuroNexRankingGetRankingInfo(h, &info);
     }},
};

// Opens with flags 0x01, so the library is ready and the missing service is the only reason for a
// refusal. The ready check after each call shows that the refusal left no request behind.
TEST_F(NexRanking, WithoutTheServiceEveryOperationButTheUniqueIdAndGameDataAnswersNoService)
{
    StartAndOpen(0x01);
    for (const SOperation& operation : kOperations) {
        SCOPED_TRACE(operation.name);
        EXPECT_EQ(operation.call(&m_Handle), kNoService);
        EXPECT_EQ(Nex::isReady(), NURO_RESULT_SUCCESS) << "nothing queued";
    }
    // This getter is not in the table, so it gets its own check. Index 0 of an empty result would
    // be a bad argument, but the missing service is reported first.
    NuroNexRankingScoreInfo info{nullptr};
    EXPECT_EQ(nuroNexRankingGetScoreInfo(&m_Handle, 0, &info), kNoService);
    // The id comes from the open parameter, not from the ranking service, so it can be read
    // without it.
    EXPECT_EQ(nuroNexRankingGetUniqueId(), 0x77u);
    uint8_t buffer[4];
    // Game data has its own answer, which takes precedence over the missing service.
    EXPECT_EQ(nuroNexRankingGetGameData(&m_Handle, 0, buffer, sizeof(buffer)), NURO_NEX_ERROR_NOT_SUPPORTED);
    Close();
}

TEST_F(NexRanking, WhileARequestIsOutstandingEveryOperationAnswersBusyAndQueuesNothing)
{
    StartAndOpen();
    // This write stays outstanding for the whole loop, because nothing below polls until all
    // operations have been tried.
    ASSERT_EQ(nuroNexRankingWrite(&g_Write), NURO_RESULT_SUCCESS);
    for (const SOperation& operation : kOperations) {
        SCOPED_TRACE(operation.name);
        EXPECT_EQ(operation.call(&m_Handle), kBusy);
    }
    // Only the open event has been recorded so far, so the count is 1 and the wait is for the
    // second event, that of the write.
    const size_t before = g_Events.uiCount();
    g_Events.PollUntil(before + 1);
    // One more poll gives a request that was queued by mistake the chance to deliver its event,
    // which the count below would then show.
    nuroPoll();
    EXPECT_EQ(g_Events.uiCount(), before + 1) << "one request was served";
    EXPECT_EQ(g_Events.At(before), (SEvent{NURO_NEX_EVENT_RANKING_WRITE, 0}));
    Close();
}

TEST_F(NexRanking, BadArgumentsAreRefusedBeforeAnythingIsQueuedOrDiscarded)
{
    StartAndOpen();
    // A range read of an empty category succeeds. The ten entries reserved for it are cut down to
    // the none that arrived, unlike an own read, which answers not found.
    ASSERT_EQ(Await(nuroNexRankingReadByRange(&g_Range, &m_Handle)), (SEvent{NURO_NEX_EVENT_RANKING_READ, 0}));
    ASSERT_EQ(nHeld(), 0) << "an empty category";
    ASSERT_EQ(Await(nuroNexRankingWrite(&g_Write)).second, 0);
    ASSERT_EQ(Await(nuroNexRankingReadByOwn(&g_Own, &m_Handle)).second, 0);
    // One real entry is held from here on, so the refusals below have something to lose and index
    // 1 is the first one out of range.
    ASSERT_EQ(nHeld(), 1);
    const nn::nex::RankingScoreData* noScore = nullptr;
    // The parameter itself is present and only the pointer in it is null, which tests the second
    // level of the check.
    const NuroNexRankingWriteParam writeNoScore{noScore};
    NuroNexRankingCommonData sizeZero{g_aBytes, 0};
    NuroNexRankingCommonData noData{nullptr, 4};
    const NuroNexRankingReadByRangeParam lengthZero = Range(3, 0, 0);
    NuroNexRankingScoreInfo info{nullptr};
    struct SCase {
        const char* name;
        int32_t result;
    };
    // The calls run while the table is being built, in the order written. All of them have been
    // made before the first result is compared, so the checks after the loop cover their combined
    // effect.
    const SCase cases[] = {
        {"write: null parameter", nuroNexRankingWrite(nullptr)},
        {"write: null score data", nuroNexRankingWrite(&writeNoScore)},
        {"write common: null record", nuroNexRankingWriteCommonData(nullptr)},
        {"write common: size 0", nuroNexRankingWriteCommonData(&sizeZero)},
        {"write common: null data", nuroNexRankingWriteCommonData(&noData)},
        {"read common: size 0", nuroNexRankingReadCommonData(&sizeZero)},
        {"read own: null parameter", nuroNexRankingReadByOwn(nullptr, &m_Handle)},
        {"read range: null parameter", nuroNexRankingReadByRange(nullptr, &m_Handle)},
        {"read range: length 0", nuroNexRankingReadByRange(&lengthZero, &m_Handle)},
        {"read user: null parameter", nuroNexRankingReadByUser(nullptr, &m_Handle)},
        {"delete: null parameter", nuroNexRankingDelete(nullptr)},
        {"score num: null handle", nuroNexRankingGetScoreNum(nullptr)},
        {"score info: index -1", nuroNexRankingGetScoreInfo(&m_Handle, -1, &info)},
        {"score info: index 1 of 1", nuroNexRankingGetScoreInfo(&m_Handle, 1, &info)},
        {"score info: null info", nuroNexRankingGetScoreInfo(&m_Handle, 0, nullptr)},
        {"ranking info: null info", nuroNexRankingGetRankingInfo(&m_Handle, nullptr)},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(c.result, kBadArgument) << c.name;
    }
    EXPECT_EQ(Nex::isReady(), NURO_RESULT_SUCCESS);
    EXPECT_EQ(nHeld(), 1) << "the held entry survives every refusal";
    EXPECT_EQ(Entry(0).score, 900u);
    Close();
}

TEST_F(NexRanking, TheHeldResultIsReservedAtTheRequestAndKeptWhenTheReadFails)
{
    StartAndOpen();
    // No score yet: the own entry is not found, and the reserved entry stays default.
    EXPECT_EQ(Await(nuroNexRankingReadByOwn(&g_Own, &m_Handle)),
              (SEvent{NURO_NEX_EVENT_RANKING_READ, NURO_NEX_ERROR_RANKING_NOT_FOUND}));
    // The entry was reserved when the read was requested, before the server had answered, so one
    // is held even though the server found none.
    ASSERT_EQ(nHeld(), 1);
    EXPECT_TRUE(isDefault(Entry(0)));
    EXPECT_EQ(nuroGetLastError(), 0) << "not found records nothing";

    ASSERT_EQ(Await(nuroNexRankingWrite(&g_Write)).second, 0);
    ASSERT_EQ(Await(nuroNexRankingReadByOwn(&g_Own, &m_Handle)).second, 0);
    ASSERT_EQ(nHeld(), 1);
    EXPECT_EQ(Entry(0).score, 900u);
    EXPECT_EQ(Entry(0).order, 1u);
    EXPECT_EQ(Entry(0).uniqueId, 0x77u);
    // The 0xAB marks the field that the getter must leave alone: only the total is written.
    NuroNexRankingInfo info{0xAB, 0};
    ASSERT_EQ(nuroNexRankingGetRankingInfo(&m_Handle, &info), NURO_RESULT_SUCCESS);
    EXPECT_EQ(info.reserved, 0xABu);
    EXPECT_EQ(info.total, 1u);

    // A failed range read: its 5 reserved entries stay, default; the platform failure is recorded.
    plat::nex::NexNullScriptOutcome("RankingClient::GetRanking", nn::nex::qResult(0x80700006u));
    // Asks for five although the category holds one entry, so the count of five below can only
    // come from the reservation.
    const NuroNexRankingReadByRangeParam five = Range(3, 0, 5);
    EXPECT_EQ(Await(nuroNexRankingReadByRange(&five, &m_Handle)),
              (SEvent{NURO_NEX_EVENT_RANKING_READ, NURO_NEX_ERROR_NETWORK}));
    ASSERT_EQ(nHeld(), 5);
    for (int32_t i = 0; i < 5; ++i) {
        EXPECT_TRUE(isDefault(Entry(i))) << i;
    }
    EXPECT_EQ(nuroGetLastError(), NURO_NEX_ERROR_NETWORK);

    // A user read with no total asked keeps the earlier total; the discard clears both.
    const NuroNexRankingReadByUserParam user{3, Nex::getContext()->ownPrincipalId.load(), 0, 0, 0};
    ASSERT_EQ(Await(nuroNexRankingReadByUser(&user, &m_Handle)).second, 0);
    EXPECT_EQ(nHeld(), 1);
    EXPECT_EQ(Entry(0).score, 900u);
    ASSERT_EQ(nuroNexRankingGetRankingInfo(&m_Handle, &info), NURO_RESULT_SUCCESS);
    // This is still the total of the own read: it has outlived the failed range read as well as
    // this read, while the held count went from 1 to 5 and back to 1.
    EXPECT_EQ(info.total, 1u);
    EXPECT_EQ(nuroNexRankingDiscard(nullptr), NURO_RESULT_SUCCESS) << "the handle is not examined";
    EXPECT_EQ(nHeld(), 0);
    EXPECT_EQ(nuroNexRankingGetScoreInfo(&m_Handle, 0, nullptr), kBadArgument);
    // After a discard the info getter still succeeds and reports 0, while asking for an entry is a
    // bad argument.
    ASSERT_EQ(nuroNexRankingGetRankingInfo(&m_Handle, &info), NURO_RESULT_SUCCESS);
    EXPECT_EQ(info.total, 0u);
    Close();
}

// A server answer is outside input: a range answer may hold at most the entries asked for (the low
// 8 bits of the length); more is refused whole, the reserved entries staying default.
TEST_F(NexRanking, ARangeAnswerWithMoreEntriesThanAskedIsRefusedWhole)
{
    StartAndOpen();
    // Builds the body of a ranking reply as the server would send it. Entry i has principal and
    // rank i + 1 and score 1000 - i, so the first entry scores 1000 whatever the count.
    const auto answer = [](size_t entries) {
        plat::gameserver::SRankingReply reply;
        for (size_t i = 0; i < entries; ++i) {
            plat::gameserver::SRankingEntry entry;
            entry.uiPrincipalId = static_cast<uint32_t>(i + 1);
            entry.uiOrder = static_cast<uint32_t>(i + 1);
            entry.uiScore = static_cast<uint32_t>(1000 - i);
            reply.entries.push_back(entry);
        }
        std::vector<uint8_t> body;
        EXPECT_TRUE(plat::gameserver::bEncodeRankingReply(plat::gameserver::OP_RANKING_GET, reply, &body));
        return body;
    };
    // One row gives the length requested, the entries the server sends, the event's result and the
    // number of entries held afterwards.
    struct SCase {
        uint32_t length;
        size_t sent;
        int32_t result;
        int32_t held;
    };
    // 300 reserves 300 and asks for 44; 256 asks for none.
    for (const SCase& c : {SCase{2, 2, 0, 2}, SCase{2, 3, NURO_NEX_ERROR_NETWORK, 2}, SCase{300, 44, 0, 44},
                           SCase{300, 45, NURO_NEX_ERROR_NETWORK, 300}, SCase{256, 1, NURO_NEX_ERROR_NETWORK, 256}}) {
        SCOPED_TRACE(testing::Message() << "length " << c.length << ", " << c.sent << " sent");
        // The reply is set up before the read is requested, because the worker may take it as soon
        // as the request is queued.
        plat::nex::NexNullScriptReply("RankingClient::GetRanking", answer(c.sent));
        const NuroNexRankingReadByRangeParam range = Range(3, 0, c.length);
        EXPECT_EQ(Await(nuroNexRankingReadByRange(&range, &m_Handle)), (SEvent{NURO_NEX_EVENT_RANKING_READ, c.result}));
        // An accepted answer cuts the reservation to what arrived, so length 300 with 44 sent
        // leaves 44. A refused one leaves the reservation as it was, so 45 sent leaves 300.
        ASSERT_EQ(nHeld(), c.held);
        EXPECT_EQ(Entry(0).score, c.result == 0 ? 1000u : 0u);
    }
    // A truncated entry and a common-data length past the body are refused the same way.
    std::vector<uint8_t> truncated = answer(1);
    truncated.pop_back();
    std::vector<uint8_t> lying = answer(1);
    // The entry has no common data, so the last byte of the body is its length. It now claims 200
    // bytes where none follow.
    lying.back() = 200;
    for (std::vector<uint8_t>* body : {&truncated, &lying}) {
        plat::nex::NexNullScriptReply("RankingClient::GetRanking", *body);
        EXPECT_EQ(Await(nuroNexRankingReadByOwn(&g_Own, &m_Handle)).second, NURO_NEX_ERROR_NETWORK);
        EXPECT_TRUE(isDefault(Entry(0)));
    }
    Close();
}

TEST_F(NexRanking, CommonDataGoesUpAndComesDownIntoTheCallersRoomOnly)
{
    StartAndOpen();
    EXPECT_EQ(Await(nuroNexRankingWriteCommonData(&g_Common)), (SEvent{NURO_NEX_EVENT_RANKING_WRITE, 0}));
    struct SCase {
        uint8_t size;
        std::vector<uint8_t> expected;
    };
    // A smaller record receives its size of bytes; a larger one all eight, the rest untouched.
    for (const SCase& c : {SCase{3, {1, 2, 3, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE}},
                           SCase{10, {1, 2, 3, 4, 5, 6, 7, 8, 0xEE, 0xEE}}}) {
        // The filler 0xEE does not occur in the stored bytes, so each byte the read wrote beyond
        // its due would show.
        std::vector<uint8_t> buffer(10, 0xEE);
        // The library writes through this pointer when the answer arrives, so the buffer must stay
        // alive until the event has been awaited.
        NuroNexRankingCommonData record{buffer.data(), c.size};
        EXPECT_EQ(Await(nuroNexRankingReadCommonData(&record)), (SEvent{NURO_NEX_EVENT_RANKING_READ, 0}));
        EXPECT_EQ(buffer, c.expected) << "size " << int(c.size);
        // The size is input only. With room for ten and eight bytes stored it still says 10, so
        // the caller does not learn the stored length from it.
        EXPECT_EQ(record.size, c.size);
    }
    EXPECT_EQ(Await(nuroNexRankingDeleteCommonData()), (SEvent{NURO_NEX_EVENT_RANKING_DELETE, 0}));
    std::vector<uint8_t> buffer(4, 0xEE);
    NuroNexRankingCommonData record{buffer.data(), 4};
    EXPECT_EQ(Await(nuroNexRankingReadCommonData(&record)).second, NURO_NEX_ERROR_RANKING_NOT_FOUND);
    // A read that finds nothing leaves the caller's bytes untouched.
    EXPECT_EQ(buffer, std::vector<uint8_t>(4, 0xEE));
    Close();
}

TEST_F(NexRanking, AUniqueIdVariantKeepsItsIdWhenQueuedAndPutsTheOldOneBackWhenRefused)
{
    StartAndOpen();
    ASSERT_EQ(nuroNexRankingGetUniqueId(), 0x77u);
    // An outstanding write makes each of the five variants below fail as busy. Each has been given
    // 0x99, and the id must read 0x77 again afterwards.
    ASSERT_EQ(nuroNexRankingWrite(&g_Write), NURO_RESULT_SUCCESS);
    EXPECT_EQ(_nuroNexRankingDelete(&g_Delete, 0x99), kBusy);
    EXPECT_EQ(_nuroNexRankingDeleteAll(0x99), kBusy);
    EXPECT_EQ(_nuroNexRankingDeleteCommonData(0x99), kBusy);
    EXPECT_EQ(_nuroNexRankingWriteCommonData(&g_Common, 0x99), kBusy);
    EXPECT_EQ(_nuroNexRankingReadByOwn(&g_Own, &m_Handle, 0x99), kBusy);
    EXPECT_EQ(nuroNexRankingGetUniqueId(), 0x77u);
    const size_t before = g_Events.uiCount();
    // Takes in the event of the write. Until then the next request would be refused as busy too.
    g_Events.PollUntil(before + 1);

    // The own read under id 0x99 reads the score uploaded under 0x77 (one score per player), and the
    // id stays for the later upload, which the next own read shows.
    ASSERT_EQ(Await(_nuroNexRankingReadByOwn(&g_Own, &m_Handle, 0x99)).second, 0);
    EXPECT_EQ(Entry(0).uniqueId, 0x77u);
    EXPECT_EQ(nuroNexRankingGetUniqueId(), 0x99u);
    ASSERT_EQ(Await(nuroNexRankingWrite(&g_Write)).second, 0);
    ASSERT_EQ(Await(nuroNexRankingReadByOwn(&g_Own, &m_Handle)).second, 0);
    // The second upload replaced the player's score and took the id current at that time, so the
    // entry changes from 0x77 to 0x99.
    EXPECT_EQ(Entry(0).uniqueId, 0x99u);
    Close();
}

TEST_F(NexRanking, DeletesRemoveTheOwnScoresAndCloseReleasesTheHeldResult)
{
    StartAndOpen();
    // A second category shows how far each delete reaches: the first removes category 3 and leaves
    // this one, the delete of all removes this one too.
    const nn::nex::RankingScoreData other = Score(4, 50);
    const NuroNexRankingWriteParam writeOther{&other};
    ASSERT_EQ(Await(nuroNexRankingWrite(&g_Write)).second, 0);
    ASSERT_EQ(Await(nuroNexRankingWrite(&writeOther)).second, 0);
    EXPECT_EQ(Await(nuroNexRankingDelete(&g_Delete)), (SEvent{NURO_NEX_EVENT_RANKING_DELETE, 0}));
    EXPECT_EQ(Await(nuroNexRankingReadByOwn(&g_Own, &m_Handle)).second, NURO_NEX_ERROR_RANKING_NOT_FOUND);
    const NuroNexRankingReadByOwnParam own4{4};
    EXPECT_EQ(Await(nuroNexRankingReadByOwn(&own4, &m_Handle)).second, 0);
    EXPECT_EQ(Await(nuroNexRankingDeleteAll()), (SEvent{NURO_NEX_EVENT_RANKING_DELETE, 0}));
    const NuroNexRankingReadByRangeParam range = Range(4, 0, 3);
    EXPECT_EQ(Await(nuroNexRankingReadByRange(&range, &m_Handle)).second, 0);
    EXPECT_EQ(nHeld(), 0);
    // A result still held at the close is released with it (the fixture checks the allocator).
    ASSERT_EQ(Await(nuroNexRankingReadByOwn(&own4, &m_Handle)).second, NURO_NEX_ERROR_RANKING_NOT_FOUND);
    // The failed own read left its reserved entry behind, and that is the block the close has to
    // release.
    EXPECT_EQ(nHeld(), 1);
    Close();
}

TEST_F(NexRanking, AnAllocationThatFailsRefusesTheRequestAndLeavesNothingBehind)
{
    using online_support::CLibraryAllocator;
    StartAndOpen();
    ASSERT_EQ(Await(nuroNexRankingWrite(&g_Write)).second, 0);
    ASSERT_EQ(Await(nuroNexRankingReadByOwn(&g_Own, &m_Handle)).second, 0);
    struct SCase {
        const char* name;
        // The allocation from now on that fails.
        uint32_t failing;
        int32_t (*call)(NuroNexRanking* handle);
        // Whether the request empties the held result before its allocation.
        bool empties;
    };
    // The order matters: the first three rows run with one entry held, the own read then empties
    // it, and the range read starts with none.
    const SCase cases[] = {
        {"write: the score's copy", 1, kOperations[0].call, false},
        {"write common: the record's copy", 1, kOperations[1].call, false},
        {"write common: the bytes", 2, kOperations[1].call, false},
        {"read own: the entry", 1, kOperations[3].call, true},
        {"read range: the entries", 1, kOperations[4].call, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int32_t held = nHeld();
        const int32_t blocks = CLibraryAllocator::rHeld().load();
        // Counts from the next allocation: 1 fails that one, 2 lets it through and fails the one
        // after. In the row with 2 the record's copy already exists and must be freed again.
        CLibraryAllocator::FailCall(c.failing);
        EXPECT_EQ(c.call(&m_Handle), NURO_NEX_ERROR_NO_MEMORY);
        // Switches the failure off, so that the following rows and the close get their memory.
        CLibraryAllocator::rFailAt() = 0;
        EXPECT_EQ(Nex::isReady(), NURO_RESULT_SUCCESS) << "nothing queued";
        EXPECT_EQ(nHeld(), c.empties ? 0 : held);
        // A read releases the old entry before it allocates. For the own read one block fewer is
        // therefore held, and for the range read after it nothing changes, because held was
        // already 0.
        EXPECT_EQ(CLibraryAllocator::rHeld().load(), blocks - (c.empties && held > 0 ? 1 : 0)) << "no block kept";
    }
    Close();
}

// Over TLS to the game-server stand-in on a thread: four consoles in one category, a tie among them.
class NexRankingServer : public NexRanking {
protected:
    void SetUp() override
    {
        NexRanking::SetUp();
        // The library is set up again for the test server before the server starts and before any
        // case opens a connection.
        online_support::RestartLibraryForTestServer();
        ASSERT_TRUE(m_Server.bStart());
    }
    // Logs in as account, uploads score in category 3 (when non-zero), and keeps the console open.
    uint32_t OpenAs(const char* account)
    {
        // The account has to be set before the open, since the login uses it. The check is an
        // EXPECT because an ASSERT cannot leave a function that returns a value. The upload is
        // left to the caller.
        EXPECT_TRUE(plat::bActSetAccountId(account));
        StartAndOpen();
        // Read only after the open event, since the login is what provides the principal id.
        return Nex::getContext()->ownPrincipalId.load();
    }
    online_support::CGameServerFixture m_Server;
};

TEST_F(NexRankingServer, FourConsolesScoresReadByRangeOwnAndUserWithTiedRanks)
{
    struct SPlayer {
        const char* account;
        uint32_t score;
        uint32_t principal;
    };
    // Listed in the expected ranking order, so the index is also the position in the range read.
    // Bravo and charlie tie at 700, and bravo stands first because it uploads first.
    SPlayer players[] = {{"alpha", 900, 0}, {"bravo", 700, 0}, {"charlie", 700, 0}, {"delta", 500, 0}};
    for (SPlayer& player : players) {
        player.principal = OpenAs(player.account);
        const nn::nex::RankingScoreData score = Score(3, player.score);
        const NuroNexRankingWriteParam write{&score};
        ASSERT_EQ(Await(nuroNexRankingWrite(&write)), (SEvent{NURO_NEX_EVENT_RANKING_WRITE, 0})) << player.account;
        // The consoles take turns: each is closed before the next account logs in, so the four
        // scores meet only on the server.
        Close();
    }
    OpenAs("charlie");
    ASSERT_EQ(Await(nuroNexRankingReadByRange(&g_Range, &m_Handle)), (SEvent{NURO_NEX_EVENT_RANKING_READ, 0}));
    ASSERT_EQ(nHeld(), 4);
    // A rank is one more than the number of higher scores: one above both 700s gives 2 twice,
    // three above 500 gives 4, and rank 3 is not used.
    const uint32_t ranks[] = {1, 2, 2, 4};
    for (int32_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Entry(i).principalId, players[i].principal) << "ties by the earlier upload";
        EXPECT_EQ(Entry(i).score, players[i].score);
        EXPECT_EQ(Entry(i).order, ranks[i]);
        EXPECT_EQ(Entry(i).category, 3u);
    }
    NuroNexRankingInfo info{0, 0};
    ASSERT_EQ(nuroNexRankingGetRankingInfo(&m_Handle, &info), NURO_RESULT_SUCCESS);
    EXPECT_EQ(info.total, 4u);
    // Skips alpha and bravo. Ten are asked for but only charlie and delta are left, and delta
    // keeps rank 4, so ranks count over the category and not over the part read.
    const NuroNexRankingReadByRangeParam tail = Range(3, 2, 10);
    ASSERT_EQ(Await(nuroNexRankingReadByRange(&tail, &m_Handle)).second, 0);
    ASSERT_EQ(nHeld(), 2);
    EXPECT_EQ(Entry(1).order, 4u);

    ASSERT_EQ(Await(nuroNexRankingReadByOwn(&g_Own, &m_Handle)).second, 0);
    // Charlie is logged in, so the own read returns the third player of the table.
    EXPECT_EQ(Entry(0).principalId, players[2].principal);
    EXPECT_EQ(Entry(0).order, 2u);
    const NuroNexRankingReadByUserParam user{3, players[0].principal, 0, 1, 0};
    ASSERT_EQ(Await(nuroNexRankingReadByUser(&user, &m_Handle)).second, 0);
    EXPECT_EQ(Entry(0).score, 900u);
    // No player has this principal, which gives not found, as an own read without a score does.
    const NuroNexRankingReadByUserParam nobody{3, 0xFFFF, 0, 1, 0};
    EXPECT_EQ(Await(nuroNexRankingReadByUser(&nobody, &m_Handle)).second, NURO_NEX_ERROR_RANKING_NOT_FOUND);

    // Common data rides on the player's entries.
    ASSERT_EQ(Await(nuroNexRankingWriteCommonData(&g_Common)).second, 0);
    ASSERT_EQ(Await(nuroNexRankingReadByOwn(&g_Own, &m_Handle)).second, 0);
    EXPECT_EQ(Entry(0).commonData, std::vector<uint8_t>(g_aBytes, g_aBytes + 8));
    // Removes charlie's score. Alpha and bravo remain above delta, whose rank goes from 4 to 3.
    EXPECT_EQ(Await(nuroNexRankingDelete(&g_Delete)).second, 0);
    ASSERT_EQ(Await(nuroNexRankingReadByRange(&g_Range, &m_Handle)).second, 0);
    EXPECT_EQ(nHeld(), 3);
    EXPECT_EQ(Entry(2).order, 3u) << "the tie is gone";
    Close();

    // A restarted server keeps the scores.
    m_Server.rServer().Stop();
    ASSERT_TRUE(m_Server.bStart());
    // Delta's score was uploaded before the restart, and its rankings are read through a new
    // login, so nothing here can come from the earlier session.
    OpenAs("delta");
    ASSERT_EQ(Await(nuroNexRankingReadByRange(&g_Range, &m_Handle)).second, 0);
    ASSERT_EQ(nHeld(), 3);
    EXPECT_EQ(Entry(0).score, 900u);
    EXPECT_EQ(Await(nuroNexRankingDeleteAll()).second, 0);
    ASSERT_EQ(Await(nuroNexRankingReadByOwn(&g_Own, &m_Handle)).second, NURO_NEX_ERROR_RANKING_NOT_FOUND);
    Close();
}

}  // namespace nex_ranking_test
