// The adapter's own C entries: what each answers before the start-up; the friend and block lists of
// the friends service with their capacities, offsets and failures; the block-list requests and
// their checks; the server's date and time after a login; the session-information block, which
// refuses what would overrun it, and the beacon block; the connection-id helpers at and beyond the
// table's room; the callback swap; and the error processing, which keeps the first platform code.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <thread>
#include <vector>

#include "online/net/nuro_core.h"
#include "online/net/nuro_net_connection_id.h"
#include "online/nex/nex_error.h"
#include "online/nex/nex_gathering.h"
#include "online/nex/nuro_nex.h"
#include "online/nex/nuro_nex_errors.h"
#include "online/nex/nuro_nex_interface.h"
#include "platform/fp/fp.h"
#include "platform/gameserver/gameserver_friends.h"
#include "platform/gameserver/gameserver_protocol.h"
#include "platform/nex/nex_null_backend.h"
#include "support/online/library_events.h"
#include "support/online/nex_null_test.h"

namespace nex_interface_test {

using Nuro::Nex;

// Events in the order the callback delivered them, as pairs of event and value. The object
// outlives a single test, so SetUp clears it. A test notes uiCount() before a request and reads
// the entry at that index afterwards.
online_support::CEventRecorder g_Events;

// The callback that Startup registers. It drops the data pointer, so the tests can compare only
// the event and its value.
int32_t RecordEvent(NuroNexEvent event, int32_t value, const void* /*data*/)
{
    g_Events.Record(static_cast<int>(event), value);
    return 0;
}

// Shows which callback is installed: it rises only when an event reaches OtherCallback, while
// g_Events grows only through RecordEvent. SetUp puts it back to 0.
int32_t g_nOtherCalls = 0;
int32_t OtherCallback(NuroNexEvent /*event*/, int32_t /*value*/, const void* /*data*/)
{
    ++g_nOtherCalls;
    return 0;
}

// Consecutive ids, so that a test can work out each expected entry: Ids(100, 30) gives 100 to 129,
// and entry i is 100 + i.
std::vector<uint32_t> Ids(uint32_t first, uint32_t count)
{
    std::vector<uint32_t> ids;
    for (uint32_t i = 0; i < count; ++i) {
        ids.push_back(first + i);
    }
    return ids;
}

// SetUp does not start the adapter, because some tests need it unstarted. The others call Startup
// first, then OpenAndWait when they need the worker and the login, and pair that with
// CloseAndWait.
class NexInterface : public online_support::CNexNullTest {
protected:
    void SetUp() override
    {
        CNexNullTest::SetUp();
        g_Events.Clear();
        g_nOtherCalls = 0;
    }
    // The flags decide which services exist. With 0x01, as the callback test passes, there is
    // neither a matching service nor a data-store client.
    void Startup(uint32_t flags = 0x17)
    {
        const NuroNexStartupParam block{&RecordEvent, flags, 0};
        ASSERT_EQ(nuroNexStartup(&block), NURO_RESULT_SUCCESS);
    }
    void OpenAndWait()
    {
        const NuroNexOpenParam open{17, 0, 0};
        // Counted before the request, so that this index belongs to the request's own event even
        // if it arrives at once.
        const size_t before = g_Events.uiCount();
        // Success here means only that the request was accepted; the outcome of the opening is the
        // value of the event awaited below.
        ASSERT_EQ(nuroNexOpen(&open), NURO_RESULT_SUCCESS);
        g_Events.PollUntil(before + 1);
        ASSERT_EQ(g_Events.At(before), (online_support::CEventRecorder::SEvent{NURO_NEX_EVENT_OPEN, 0}));
    }
    void CloseAndWait()
    {
        const size_t before = g_Events.uiCount();
        ASSERT_EQ(nuroNexClose(), NURO_RESULT_SUCCESS);
        g_Events.PollUntil(before + 1);
        EXPECT_EQ(g_Events.At(before), (online_support::CEventRecorder::SEvent{NURO_NEX_EVENT_CLOSE, 0}));
    }
    // Reading the record also empties it: a second read finds an sdkError of 0. Call this once for
    // each failure and keep the copy if more than one field is checked.
    static NuroCafeLastError TakePlatformError()
    {
        NuroCafeLastError last{};
        nurocafeGetLastError(&last);
        return last;
    }
};

TEST_F(NexInterface, BeforeTheStartupEveryEntryAnswersWithoutTouchingAnything)
{
    uint32_t ids[4] = {};
    uint8_t block[8] = {};
    NuroDateTime time{};
    struct SCase {
        const char* name;
        int64_t answer;
        int64_t expected;
    };
    // The entries are called while this table is being filled, from top to bottom, and the loop
    // below only compares the answers. The answers are int64_t so that signed results and unsigned
    // ids fit one column.
    const SCase cases[] = {
        {"nuroNexGetNexId", nuroNexGetNexId(), 0},
        {"nuroNexGetDateTime", nuroNexGetDateTime(&time), NURO_NEX_ERROR_NOT_STARTED},
        {"nuroNexGetFriendNum", nuroNexGetFriendNum(), NURO_NEX_ERROR_NOT_STARTED},
        {"nuroNexGetFriendId", nuroNexGetFriendId(ids, 4, 0), NURO_NEX_ERROR_NOT_STARTED},
        {"nuroNexGetBlackListNum", nuroNexGetBlackListNum(), NURO_NEX_ERROR_NOT_STARTED},
        {"nuroNexGetBlackList", nuroNexGetBlackList(ids, 4), NURO_NEX_ERROR_NOT_STARTED},
        {"nuroNexAddBlackList", nuroNexAddBlackList(ids, 1), NURO_NEX_ERROR_NOT_STARTED},
        {"nuroNexRemoveBlackList", nuroNexRemoveBlackList(ids, 1), NURO_NEX_ERROR_NOT_STARTED},
        {"_nuroNexGetConnectionId", _nuroNexGetConnectionId(0), 0},
        {"_nuroNexGetConnectionIdForce", _nuroNexGetConnectionIdForce(0), 0},
        {"_nuroNexGetSlotFromId", _nuroNexGetSlotFromId(1), -1},
        {"_nuroNexSetSessionInfo", _nuroNexSetSessionInfo(block, 8), NURO_NEX_ERROR_NOT_STARTED},
        {"_nuroNexGetSessionInfo", _nuroNexGetSessionInfo(block, 8), -1},
        {"_nuroNexIsSetMatchingService", _nuroNexIsSetMatchingService(), 0},
        {"_nuroNexOpenCancel", _nuroNexOpenCancel(), NURO_NEX_ERROR_NOT_STARTED},
        {"_nuroNexGetAllocatorType", _nuroNexGetAllocatorType(), 0},
        {"_nuroNexGetDataStoreClient", _nuroNexGetDataStoreClient() != nullptr, 0},
        {"_nuroNexGetAccountId", _nuroNexGetAccountId() != nullptr, 0},
        {"_nuroOlsSetModuleCallback", _nuroOlsSetModuleCallback(&OtherCallback) != nullptr, 0},
        {"own connection id through the transport's hook", _nuroNetGetMyConnectionId(), 0},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(c.answer, c.expected) << c.name;
    }
    // These three return nothing, so the check is that they come back at all and that there is
    // still no context afterwards.
    _nuroNexSetBeaconData(block, 8);
    _nuroNexSetSessionInfoFlag();
    _nuroNexSetMatchingPollFunc(nullptr);
    EXPECT_EQ(Nex::getContext(), nullptr);
}

TEST_F(NexInterface, FriendListsReadThroughTheServiceWithCapacityAndOffset)
{
    Startup();
    uint32_t ids[16] = {};
    EXPECT_EQ(nuroNexGetFriendNum(), NURO_NEX_ERROR_NOT_READY) << "the service has not logged in";
    EXPECT_EQ(nuroNexGetFriendId(ids, 16, 0), NURO_NEX_ERROR_NOT_READY);
    plat::FpSetLists(Ids(100, 30), {});
    plat::FpSetLoggedIn(true);
    EXPECT_EQ(nuroNexGetFriendNum(), 30);
    struct SCase {
        uint32_t capacity;
        int32_t offset;
        int32_t answer;
        uint32_t firstId;
        uint32_t copied;
    };
    // The answer is the number of friends from the offset to the end of the list, not the number
    // copied. With 30 friends, capacity 10 at offset 0 answers 30 and copies 10; offset 25 answers
    // 5 and copies 125 to 129; offset 30 is the end and answers 0. A negative offset counts as 0,
    // so -3 answers 30 and fills all 16 entries.
    for (const SCase& c : {SCase{10, 0, 30, 100, 10}, SCase{16, 25, 5, 125, 5}, SCase{16, 30, 0, 0, 0},
                           SCase{16, -3, 30, 100, 16}}) {
        SCOPED_TRACE(testing::Message() << "capacity " << c.capacity << " offset " << c.offset);
        std::array<uint32_t, 16> out{};
        // The mark is no id of the list, so an entry written past the copied count shows up in the
        // loop below.
        out.fill(0xEEEEEEEEu);
        EXPECT_EQ(nuroNexGetFriendId(out.data(), c.capacity, c.offset), c.answer);
        for (uint32_t i = 0; i < 16; ++i) {
            EXPECT_EQ(out[i], i < c.copied ? c.firstId + i : 0xEEEEEEEEu) << "entry " << i;
        }
    }
    // A failure of the service is the platform failure with the service's code beside it.
    plat::FpFailNextRead();
    // The entry returns the general network error, which is also left as the last error. The
    // service's own code is found only in the platform record, here 1210000 + 768 = 1210768.
    EXPECT_EQ(nuroNexGetFriendNum(), NURO_NEX_ERROR_NETWORK);
    EXPECT_EQ(nuroGetLastError(), NURO_NEX_ERROR_NETWORK);
    EXPECT_EQ(TakePlatformError().sdkError, 1210000 + 0x300);
}

TEST_F(NexInterface, BlockListCopiesWhatFitsAndAnEmptyListCopiesNothing)
{
    Startup();
    uint32_t ids[8] = {};
    EXPECT_EQ(nuroNexGetBlackListNum(), NURO_NEX_ERROR_NOT_READY);
    EXPECT_EQ(nuroNexGetBlackList(ids, 8), NURO_NEX_ERROR_NOT_READY);
    plat::FpSetLoggedIn(true);
    std::array<uint32_t, 8> out{};
    // 7 is none of the listed ids, so it marks the entries that a call left alone.
    out.fill(7);
    EXPECT_EQ(nuroNexGetBlackListNum(), 0);
    EXPECT_EQ(nuroNexGetBlackList(out.data(), 8), 0);
    EXPECT_EQ(out[0], 7u) << "nothing copied";
    plat::FpSetLists({}, {41, 42, 43});
    EXPECT_EQ(nuroNexGetBlackListNum(), 3);
    EXPECT_EQ(nuroNexGetBlackList(out.data(), 8), 3);
    // The fourth entry is compared too: it must still be 7, since only three ids were there to
    // copy.
    EXPECT_EQ((std::vector<uint32_t>(out.begin(), out.begin() + 4)), (std::vector<uint32_t>{41, 42, 43, 7}));
    out.fill(7);
    // Unlike nuroNexGetFriendId, which answers what remains of the list, this entry answers what
    // it wrote: 2 of the 3 ids for a capacity of 2. A caller that wants the full length has to ask
    // nuroNexGetBlackListNum.
    EXPECT_EQ(nuroNexGetBlackList(out.data(), 2), 2) << "the count copied, not the length";
    EXPECT_EQ(out[2], 7u);
}

TEST_F(NexInterface, BlockListRequestsCheckThenPostACopyAndAnswerAnEvent)
{
    Startup();
    const uint32_t ids[3] = {5, 6, 7};
    plat::FpSetLoggedIn(true);
    OpenAndWait();
    // The fields of the pending request are read right after the post, before the test polls for
    // its event.
    ASSERT_EQ(nuroNexAddBlackList(ids, 3), NURO_RESULT_SUCCESS);
    Nex::Context* context = Nex::getContext();
    ASSERT_NE(context->blackListRequest, nullptr);
    // Kept to recognise the same allocation later. The context still holds this copy after the
    // request's event, and the refused calls below must not replace it.
    const uint32_t* pending = context->blackListRequest;
    EXPECT_EQ(context->blackListRequestCount, 3u);
    EXPECT_EQ((std::vector<uint32_t>(pending, pending + 3)), (std::vector<uint32_t>{5, 6, 7}));
    EXPECT_EQ(context->state, Nex::NEX_STATE_BLACK_LIST);
    EXPECT_EQ(Nex::isReady(), NURO_RESULT_SUCCESS) << "not set busy";
    size_t before = g_Events.uiCount();
    g_Events.PollUntil(before + 1);
    EXPECT_EQ(g_Events.At(before), (online_support::CEventRecorder::SEvent{NURO_NEX_EVENT_ADD_BLACK_LIST, 0}));

    // The checks in their order: a count of 0 first (the pending request untouched), then busy, then the
    // service's login.
    EXPECT_EQ(nuroNexAddBlackList(ids, 0), NURO_NEX_ERROR_INVALID_PARAM);
    EXPECT_EQ(context->blackListRequest, pending);
    EXPECT_EQ(context->blackListRequestCount, 3u);
    // Being busy and a missing login give the same answer, so each is set up alone: the state goes
    // back to idle before the login is taken away, otherwise the second refusal could come from
    // the wrong check.
    Nex::setAsyncState(Nex::NEX_ASYNC_BUSY);
    EXPECT_EQ(nuroNexRemoveBlackList(ids, 1), NURO_NEX_ERROR_NOT_READY);
    Nex::setAsyncState(Nex::NEX_ASYNC_IDLE);
    plat::FpSetLoggedIn(false);
    EXPECT_EQ(nuroNexRemoveBlackList(ids, 1), NURO_NEX_ERROR_NOT_READY);
    EXPECT_EQ(context->blackListRequestCount, 3u);
    plat::FpSetLoggedIn(true);

    // A failed allocation leaves no request behind.
    online_support::CLibraryAllocator::FailCall(1);
    // This call passes every check and fails only at the allocation. The earlier request's copy is
    // gone by then too: the pointer is null afterwards, not the old address.
    EXPECT_EQ(nuroNexRemoveBlackList(ids + 1, 2), NURO_NEX_ERROR_NO_MEMORY);
    // Ends the forced failure, so that the next request gets its memory.
    online_support::CLibraryAllocator::rFailAt() = 0;
    EXPECT_EQ(context->blackListRequest, nullptr);

    // The ids start at the second element, so the request holds 6 and 7 and its count falls from 3
    // to 2.
    ASSERT_EQ(nuroNexRemoveBlackList(ids + 1, 2), NURO_RESULT_SUCCESS);
    EXPECT_EQ(context->blackListRequestCount, 2u);
    before = g_Events.uiCount();
    g_Events.PollUntil(before + 1);
    EXPECT_EQ(g_Events.At(before), (online_support::CEventRecorder::SEvent{NURO_NEX_EVENT_REMOVE_BLACK_LIST, 0}));
    CloseAndWait();
}

TEST_F(NexInterface, ServerDateAndTimeAfterTheLoginOnly)
{
    // Set before the login, so that the time is already in place when the worker opens.
    plat::nex::NexNullSetServerTime({2026, 12, 31, 10, 20, 0});
    Startup();
    NuroDateTime time{};
    // Started but not opened answers differently from not started at all: here NOT_READY, before
    // the start-up NOT_STARTED.
    EXPECT_EQ(nuroNexGetDateTime(&time), NURO_NEX_ERROR_NOT_READY) << "no worker";
    OpenAndWait();
    EXPECT_EQ(nuroNexGetDateTime(nullptr), NURO_NEX_ERROR_INVALID_PARAM);
    // Both fields get the same mark before the call, so the checks can tell a field that is left
    // alone (still 0xBEEF) from one that is written with 0.
    time.unchanged = 0xBEEF;
    time.zero = 0xBEEF;
    ASSERT_EQ(nuroNexGetDateTime(&time), NURO_RESULT_SUCCESS);
    EXPECT_EQ(time.year, 2026);
    EXPECT_EQ(time.month, 12);
    EXPECT_EQ(time.day, 31);
    EXPECT_EQ(time.hour, 10);
    EXPECT_EQ(time.minute, 20);
    EXPECT_EQ(time.unchanged, 0xBEEF);
    EXPECT_EQ(time.zero, 0);
    // The entry must agree with the id the context keeps after the login, and that id is no longer
    // the 0 answered before the start-up.
    EXPECT_EQ(nuroNexGetNexId(), Nex::getContext()->ownPrincipalId.load());
    EXPECT_NE(nuroNexGetNexId(), 0u);
    CloseAndWait();
}

TEST_F(NexInterface, SessionInfoRefusesAnOverlongBlockAndAnswersOnlyARoomyCapacity)
{
    Startup();
    std::vector<uint8_t> info(472);
    // The pattern i * 7, cut to a byte, repeats only after 256 bytes, so a block copied from a
    // shifted position would not compare equal.
    for (size_t i = 0; i < info.size(); ++i) {
        info[i] = static_cast<uint8_t>(i * 7);
    }
    // Stores fewer bytes than the 472 the block can hold. The stored size, not the block's full
    // size, is then what a reader's capacity is measured against.
    ASSERT_EQ(_nuroNexSetSessionInfo(info.data(), 432), NURO_RESULT_SUCCESS);
    std::vector<uint8_t> big(600, 0xAB);
    struct SCase {
        const char* name;
        const void* data;
        int32_t size;
    };
    // 473 is one byte more than the block holds. A refusal must leave the stored 432 bytes and
    // their size as they were, which the reads below confirm.
    for (const SCase& c : {SCase{"473 bytes", big.data(), 473}, SCase{"600 bytes", big.data(), 600},
                           SCase{"a negative size", big.data(), -1}, SCase{"null data", nullptr, 8}}) {
        EXPECT_EQ(_nuroNexSetSessionInfo(c.data, c.size), NURO_NEX_ERROR_INVALID_PARAM) << c.name;
    }
    std::vector<uint8_t> out(472, 0x11);
    // A capacity below the stored size copies nothing rather than a part: 431 is refused for 432
    // stored bytes.
    EXPECT_EQ(_nuroNexGetSessionInfo(out.data(), 431), -1) << "one byte short";
    EXPECT_EQ(out[0], 0x11) << "nothing copied";
    EXPECT_EQ(_nuroNexGetSessionInfo(out.data(), 432), 432) << "the refused blocks left the stored one";
    EXPECT_TRUE(std::equal(out.begin(), out.begin() + 432, info.begin()));
    EXPECT_EQ(out[432], 0x11);
    ASSERT_EQ(_nuroNexSetSessionInfo(info.data(), 472), NURO_RESULT_SUCCESS) << "the whole block";
    EXPECT_EQ(_nuroNexGetSessionInfo(out.data(), 472), 472);
    EXPECT_EQ(out, info);
    // Storing a block does not by itself ask for it to be sent; the request is a separate call, so
    // a caller has to make both.
    EXPECT_FALSE(Nex::getContext()->sessionInfoSendRequest.load());
    _nuroNexSetSessionInfoFlag();
    EXPECT_TRUE(Nex::getContext()->sessionInfoSendRequest.load());
}

TEST_F(NexInterface, BeaconDataFillsAtMostTheBeaconBlockOfTheApplicationBuffer)
{
    Startup();
    Nuro::NexApplicationBuffer& buffer = Nex::getContext()->gathering.applicationBuffer;
    // The whole application buffer is marked, not just the beacon block, so that a write before or
    // after the block is noticed as well.
    std::memset(buffer.aby, 0x55, sizeof(buffer.aby));
    const std::vector<uint8_t> beacon(600, 0xC3);
    _nuroNexSetBeaconData(beacon.data(), 464);
    const uint32_t start = Nuro::kBufferBeaconData.uiOffset;
    for (uint32_t i = 0; i < Nuro::kApplicationBufferSize; ++i) {
        const bool inside = i >= start && i < start + 464;
        ASSERT_EQ(buffer.aby[i], inside ? 0xC3 : 0x55) << "byte " << i;
    }
    // An overlong beacon is cut to kBeaconDataSize, whereas overlong session information is
    // refused. The entry returns nothing, so the caller is not told of the cut.
    _nuroNexSetBeaconData(beacon.data(), 600);
    for (uint32_t i = 0; i < Nuro::kApplicationBufferSize; ++i) {
        const bool inside = i >= start && i < start + Nuro::kBeaconDataSize;
        ASSERT_EQ(buffer.aby[i], inside ? 0xC3 : 0x55) << "byte " << i << ": the block and no further";
    }
}

TEST_F(NexInterface, ConnectionIdsAtAndBeyondTheTablesRoom)
{
    Startup();
    Nuro::NexMemberTable& table = Nex::getContext()->members;
    // The table is then filled by hand: two records in a table with room for four, the first
    // active and the second inactive. This gives the cases below a valid slot, an invalid one,
    // free slots and slots outside the table.
    Nex::clearMemberList();
    table.maxMember = 4;
    Nuro::NexMember own{};
    own.SetState(Nuro::NexMember::kStateActive);
    own.SetConnectionId(0x00030011u);
    Nuro::NexMember gone{};
    gone.SetState(Nuro::NexMember::kStateInactive);
    gone.SetConnectionId(0x00040022u);
    table.records[0] = own;
    table.records[1] = gone;
    table.length = 2;
    table.ownStationId = own.uiConnectionId();
    Nex::getContext()->memberCapacity = 4;
    struct SCase {
        int32_t slot;
        uint32_t id;
        uint32_t forced;
    };
    // Slots 2 and 3 lie within the room of 4 but past the length of 2; slot 4 is the first one
    // beyond the room. These, the far larger slots and -1 answer 0 from both entries. The forced
    // entry differs for slot 1, where it gives the id of the inactive record.
    for (const SCase& c : {SCase{0, 0x00030011u, 0x00030011u}, SCase{1, 0, 0x00040022u}, SCase{2, 0, 0},
                           SCase{3, 0, 0}, SCase{4, 0, 0}, SCase{-1, 0, 0}, SCase{32, 0, 0}, SCase{1000, 0, 0}}) {
        EXPECT_EQ(_nuroNexGetConnectionIdForce(c.slot), c.forced) << "forced, slot " << c.slot;
        if (c.slot != 1) {
            EXPECT_EQ(_nuroNexGetConnectionId(c.slot), c.id) << "slot " << c.slot;
        }
    }
    // Only the low half of a connection id is compared: 0x00030011 is found as 0x0011 in slot 0,
    // and 0x00040022 as 0x0022 in slot 1. The high half, 0x0003, finds nothing.
    EXPECT_EQ(_nuroNexGetSlotFromId(0x0011), 0);
    EXPECT_EQ(_nuroNexGetSlotFromId(0x0022), 1) << "the low 16 bits, valid or not";
    EXPECT_EQ(_nuroNexGetSlotFromId(0x0003), -1);
    // 0 must not match a free slot, though the table has two of them.
    EXPECT_EQ(_nuroNexGetSlotFromId(0), -1);
    EXPECT_EQ(_nuroNetGetMyConnectionId(), 0x00030011u) << "the transport reads the own id through its hook";
    nuroNexCleanup();
    EXPECT_EQ(_nuroNetGetMyConnectionId(), 0u) << "the hook is taken back at the cleanup";
}

TEST_F(NexInterface, TheCallbackSwapReturnsTheOneReplacedAndEventsReachTheNewOne)
{
    Startup(0x01);
    EXPECT_FALSE(_nuroNexIsSetMatchingService());
    EXPECT_EQ(_nuroNexGetDataStoreClient(), nullptr) << "no data-store service";
    // Swapped before the opening, so that the open event already goes to the new callback.
    EXPECT_EQ(_nuroOlsSetModuleCallback(&OtherCallback), &RecordEvent);
    const NuroNexOpenParam open{17, 0, 0};
    ASSERT_EQ(nuroNexOpen(&open), NURO_RESULT_SUCCESS);
    // OpenAndWait would not do here: it waits on g_Events, which stays empty while OtherCallback
    // is installed.
    while (g_nOtherCalls == 0) {
        nuroPoll();
        std::this_thread::yield();
    }
    // Swapped back before the close, because CloseAndWait waits for an event recorded by
    // RecordEvent.
    EXPECT_EQ(_nuroOlsSetModuleCallback(&RecordEvent), &OtherCallback);
    EXPECT_EQ(g_nOtherCalls, 1) << "the open event";
    EXPECT_EQ(g_Events.uiCount(), 0u);
    CloseAndWait();
}

TEST_F(NexInterface, ErrorProcessingRecordsTheNetworkCodeAndKeepsTheFirst)
{
    // No start-up comes before this: the error processing is tested without an open adapter.
    EXPECT_EQ(_nuroNexProcessErrorWithResult(nullptr), NURO_NEX_ERROR_INVALID_PARAM);
    const nn::nex::qResult first(0x80010005u);
    const nn::nex::qResult second(0x80030064u);
    // Both failures return the same general error. Only the platform record tells them apart, and
    // it keeps the code of the first.
    EXPECT_EQ(_nuroNexProcessErrorWithResult(&first), NURO_NEX_ERROR_NETWORK);
    EXPECT_EQ(_nuroNexProcessErrorWithResult(&second), NURO_NEX_ERROR_NETWORK);
    EXPECT_EQ(nuroGetLastError(), NURO_NEX_ERROR_NETWORK);
    NuroCafeLastError last = TakePlatformError();
    EXPECT_EQ(last.sdkError, static_cast<int32_t>(nn::nex::ErrorCodeConverter::ConvertToNetworkErrorCode(first)))
        << "the first failure's code stays until it is read";
    // The literal pins the number as well: 0x80010005 becomes 1180005. The comparison above uses
    // the converter on its expected side and would not notice a change there.
    EXPECT_EQ(last.sdkError, 1180005);
    EXPECT_EQ(last.extra, 1);
    // A call that did not start records the library's last system error, once; none records nothing.
    EXPECT_EQ(Nuro::NexError::ProcessError(), NURO_RESULT_SUCCESS);
    // The record was emptied by the read above, and a ProcessError that finds no system error adds
    // nothing to it.
    EXPECT_EQ(TakePlatformError().sdkError, 0);
    nn::nex::SystemError::SetLast(nn::nex::qResult(0x80700008u));
    // Takes the system error as it records it: 0x80700008 is stored as 1180008, and the same call
    // just after finds none and answers success.
    EXPECT_EQ(Nuro::NexError::ProcessError(), NURO_NEX_ERROR_NETWORK);
    last = TakePlatformError();
    EXPECT_EQ(last.sdkError, 1180008);
    EXPECT_EQ(last.extra, 0);
    EXPECT_EQ(Nuro::NexError::ProcessError(), NURO_RESULT_SUCCESS) << "taken by the first read";
}

}  // namespace nex_interface_test

namespace nex_interface_test {

// The lists the in-process game server keeps reach the friends service at the login, a block-list
// request reaches the server, and the logout ends the service's login.
TEST_F(NexInterface, TheServersListsReachTheFriendsServiceAndABlockReachesTheServer)
{
    using namespace plat::gameserver;
    Startup();
    OpenAndWait();
    // Read only after the opening, since the id is 0 until then. It is used again after the second
    // login, so the test relies on the account getting the same id both times.
    const uint32_t own = nuroNexGetNexId();
    std::vector<uint8_t> body;
    std::vector<uint8_t> reply;
    // Another console makes friends with this one; the lists are read at the next login.
    ASSERT_TRUE(bEncodeFriendsRequest(OP_FRIENDS_ADD, {own}, &body));
    // Served directly under the id own + 1, so no second console has to run.
    ASSERT_EQ(plat::nex::uiNexNullServeFamily(own + 1, OP_FRIENDS_ADD, body, &reply), STATUS_OK);
    EXPECT_EQ(nuroNexGetFriendNum(), 0) << "read at the login";
    // A new login is needed to see the friend, because the service holds the lists as they were
    // when it logged in.
    CloseAndWait();
    EXPECT_EQ(nuroNexGetFriendNum(), NURO_NEX_ERROR_NOT_READY) << "the logout ends the service's login";
    OpenAndWait();
    uint32_t ids[4] = {};
    EXPECT_EQ(nuroNexGetFriendId(ids, 4, 0), 1);
    EXPECT_EQ(ids[0], own + 1);

    const uint32_t blocked[2] = {own + 5, own + 6};
    size_t before = g_Events.uiCount();
    ASSERT_EQ(nuroNexAddBlackList(blocked, 2), NURO_RESULT_SUCCESS);
    // Made before any poll, while the first request is still pending. Posting does not set the
    // library busy, so it is the pending request that causes this refusal.
    EXPECT_EQ(nuroNexAddBlackList(blocked, 1), NURO_NEX_ERROR_NOT_READY) << "the first request's ids are still read";
    g_Events.PollUntil(before + 1);
    EXPECT_EQ(g_Events.At(before), (online_support::CEventRecorder::SEvent{NURO_NEX_EVENT_ADD_BLACK_LIST, 0}));
    EXPECT_EQ(nuroNexGetBlackList(ids, 4), 2);
    EXPECT_EQ(ids[0], own + 5);
    ASSERT_TRUE(bEncodeFriendsRequest(OP_FRIENDS_GET, {}, &body));
    // Asks the server itself, since the list read above is the friends service's own and would not
    // prove that the request got there.
    ASSERT_EQ(plat::nex::uiNexNullServeFamily(own, OP_FRIENDS_GET, body, &reply), STATUS_OK);
    SFriendLists lists;
    ASSERT_TRUE(bDecodeFriendLists(reply.data(), reply.size(), &lists));
    EXPECT_EQ(lists.blocked, (std::vector<uint32_t>{own + 5, own + 6})) << "the server keeps them";

    // A block the server refuses (the own id) is the platform failure.
    const uint32_t self = own;
    before = g_Events.uiCount();
    // The entry accepts the own id; only the server refuses it. The failure therefore arrives as
    // the value of the event and not as the result of this call.
    ASSERT_EQ(nuroNexAddBlackList(&self, 1), NURO_RESULT_SUCCESS);
    g_Events.PollUntil(before + 1);
    EXPECT_EQ(g_Events.At(before), (online_support::CEventRecorder::SEvent{NURO_NEX_EVENT_ADD_BLACK_LIST, NURO_NEX_ERROR_NETWORK}));
    // The refused id did not enter the service's list either: the two earlier ids are still the
    // only ones.
    EXPECT_EQ(nuroNexGetBlackListNum(), 2);
    CloseAndWait();
}

}  // namespace nex_interface_test
