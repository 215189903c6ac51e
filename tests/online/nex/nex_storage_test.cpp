// The adapter's data-store storage as the online core drives it: requests refused without the
// storage service, while busy and for bad arguments; writes with a default and a held prepare-post
// parameter (its size filled in, its no-bytes flag honoured), the new id in the write event's
// record; reads by data id, by an owner's persistence slot and of meta data, the read mode set by
// the builders and put back by the read; deletes, searches, ratings; refusals of the server mapped
// to the access code without a last error, other failures to the platform failure with it; and the
// round trips over TLS to the game-server stand-in, with an owner-only object refused to another
// account and the objects kept across a restart. Every wait is for an event.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "online/net/nuro_core.h"
#include "online/nex/nuro_nex.h"
#include "online/nex/nuro_nex_errors.h"
#include "online/nex/nex_storage.h"
#include "online/nex/nex_thread.h"
#include "online/nex/nuro_nex_storage.h"
#include "platform/act/act.h"
#include "platform/gameserver/gameserver_datastore.h"
#include "platform/nex/nex_null_backend.h"
#include "support/online/game_server_fixture.h"
#include "support/online/library_events.h"
#include "support/online/nex_null_test.h"

namespace nex_storage_test {

using Nuro::Nex;
using SEvent = online_support::CEventRecorder::SEvent;

// Global because the event callback is a plain function with no context argument. SetUp clears it
// for each test.
online_support::CEventRecorder g_Events;
// The data id of the last write or delete event's record, and whether that event had one.
uint64_t g_ullEventDataId = 0;
// Tells an event without a record from one with it. The id above keeps its old value when no
// record comes, so it means something only while this is true.
bool g_bEventRecord = false;

// The id is copied out of the record instead of keeping the pointer, so nothing here depends on
// how long the record lives.
int32_t RecordEvent(NuroNexEvent event, int32_t value, const void* data)
{
    if (event == NURO_NEX_EVENT_STORAGE_WRITE || event == NURO_NEX_EVENT_STORAGE_DELETE) {
        g_bEventRecord = data != nullptr;
        if (data != nullptr) {
            g_ullEventDataId = static_cast<const NuroNexStorageResult*>(data)->dataId;
        }
    }
    // Recorded last, so whoever waits for the event finds the id and the flag already set.
    g_Events.Record(static_cast<int>(event), value);
    return 0;
}

// Bit 0x10 is what turns the storage requests on: with 0x01 alone they answer
// NURO_NEX_ERROR_NO_SERVICE.
constexpr uint32_t kStorageServices = 0x11;
constexpr NuroNexOpenParam kOpen{17, 0, 0};
constexpr int32_t kBadArgument = NURO_NEX_ERROR_INVALID_PARAM;
// The answer while an earlier request is still pending; only one can be under way at a time.
constexpr int32_t kBusy = NURO_NEX_ERROR_NOT_READY;

// A pattern that shows shifted or mixed-up data: Bytes(3, 1) is 1, 8, 15. Values wrap at 256, and
// since 7 is odd none repeats within 256 bytes. Different seeds keep the objects of one test
// apart.
std::vector<uint8_t> Bytes(size_t count, uint8_t seed)
{
    std::vector<uint8_t> bytes(count);
    for (size_t i = 0; i < count; ++i) {
        bytes[i] = static_cast<uint8_t>(seed + i * 7);
    }
    return bytes;
}

// A test calls StartAndOpen, makes its requests one at a time through Write, Read or Await, and
// ends with Close. The next request may start only when the event of the one before has been
// received.
class NexStorage : public online_support::CNexNullTest {
protected:
    void SetUp() override
    {
        CNexNullTest::SetUp();
        // The globals outlive a test, so events of the test before would shift the counts.
        g_Events.Clear();
        g_ullEventDataId = 0;
    }
    void StartAndOpen(uint32_t flags = kStorageServices)
    {
        const NuroNexStartupParam block{&RecordEvent, flags, 0};
        ASSERT_EQ(nuroNexStartup(&block), NURO_RESULT_SUCCESS);
        // Success from nuroNexOpen only means that the login has begun; its outcome is the next
        // event. Counting from the current number of events lets one test open more than once.
        const size_t before = g_Events.uiCount();
        ASSERT_EQ(nuroNexOpen(&kOpen), NURO_RESULT_SUCCESS);
        g_Events.PollUntil(before + 1);
        ASSERT_EQ(g_Events.At(before), (SEvent{NURO_NEX_EVENT_OPEN, 0}));
    }
    void Close()
    {
        // Read before the close is asked for, so its event cannot slip in ahead of the count. The
        // cleanup waits for that event.
        const size_t before = g_Events.uiCount();
        ASSERT_EQ(nuroNexClose(), NURO_RESULT_SUCCESS);
        g_Events.PollUntil(before + 1);
        nuroNexCleanup();
    }
    // The argument is the request's own return value, so the request has already been made when
    // the waiting starts.
    SEvent Await(int32_t queued)
    {
        return g_Events.Await(queued);
    }
    // Writes bytes through path; the new id (0 when the write failed).
    uint64_t Write(const NuroNexStoragePath& path, const std::vector<uint8_t>& bytes)
    {
        // The write's event brings the new id through RecordEvent, not through the path, which is
        // const here.
        const SEvent event = Await(nuroNexStorageWrite(&path, bytes.data(), static_cast<uint32_t>(bytes.size())));
        EXPECT_EQ(event, (SEvent{NURO_NEX_EVENT_STORAGE_WRITE, 0}));
        // A failed write answers 0, because the global may still hold the id of an earlier event.
        return event.second == 0 ? g_ullEventDataId : 0;
    }
    // Reads through path into a buffer of size bytes filled with 0xEE; the event's value.
    int32_t Read(const NuroNexStoragePath& path, size_t size, std::vector<uint8_t>* out)
    {
        // The filler shows which bytes a read has touched: a refused read must leave it whole, a
        // short object only its tail.
        out->assign(size, 0xEE);
        const SEvent event = Await(nuroNexStorageRead(&path, out->data(), static_cast<uint32_t>(size)));
        EXPECT_EQ(event.first, NURO_NEX_EVENT_STORAGE_READ);
        return event.second;
    }
    // The path starts zeroed, so it carries no post parameter. The tests pass id 0 to write a new
    // object with the default parameter.
    static NuroNexStoragePath IdPath(uint64_t dataId)
    {
        NuroNexStoragePath path{};
        nuroNexStorageBuildServerPath(&path, dataId);
        return path;
    }
};

TEST_F(NexStorage, RequestsAreRefusedWithoutTheServiceWhileBusyAndForBadArguments)
{
    NuroNexStoragePath path = IdPath(1);
    uint8_t buffer[8] = {};
    NuroNexStorageRatingInfo infos[1] = {};
    nn::nex::DataStoreSearchParam search;
    nn::nex::DataStoreSearchResult result;
    const NuroNexStorageGetListParam list{&search, &result};
    // Makes the six requests anew each time it is called, once without the service and once while
    // busy. An accepted one would make the adapter busy and change the answers of those after it.
    const auto requests = [&] {
        return std::vector<std::pair<const char*, int32_t>>{
            {"read", nuroNexStorageRead(&path, buffer, 8)},
            {"write", nuroNexStorageWrite(&path, buffer, 8)},
            {"delete", nuroNexStorageDelete(&path)},
            {"search", nuroNexStorageGetList(&list)},
            {"rate", nuroNexStorageSetRating(&path, 1)},
            {"get rating", nuroNexStorageGetRating(&path, infos, 1)},
        };
    };
    // Opens without bit 0x10, so the login succeeds and only the storage requests are refused.
    StartAndOpen(0x01);
    for (const auto& [name, result] : requests()) {
        EXPECT_EQ(result, NURO_NEX_ERROR_NO_SERVICE) << name;
    }
    const nn::nex::DataStorePreparePostParam post;
    EXPECT_EQ(nuroNexStorageBuildServerPath(&path, &post), NURO_RESULT_SUCCESS) << "the builders still work";
    EXPECT_EQ(nuroNexStoragePathCreate(&path, 9), NURO_RESULT_SUCCESS);
    EXPECT_EQ(path.dataId, 9u);
    Close();

    StartAndOpen();
    const nn::nex::DataStoreSearchParam* noParam = nullptr;
    // Each of these two leaves a single pointer null, so each check is reached on its own.
    const NuroNexStorageGetListParam noSearch{noParam, &result};
    const NuroNexStorageGetListParam noResult{&search, nullptr};
    // The calls run while the array is built, and each is answered at once, without an event. The
    // cast in the last row picks the overload: a bare nullptr would fit both the prepare-post and
    // the prepare-get pointer.
    const std::pair<const char*, int32_t> refused[] = {
        {"read: null path", nuroNexStorageRead(nullptr, buffer, 8)},
        {"read: null buffer", nuroNexStorageRead(&path, nullptr, 8)},
        {"read: size 0", nuroNexStorageRead(&path, buffer, 0)},
        {"write: null path", nuroNexStorageWrite(nullptr, buffer, 8)},
        {"write: null data", nuroNexStorageWrite(&path, nullptr, 8)},
        {"write: size 0", nuroNexStorageWrite(&path, buffer, 0)},
        {"delete: null path", nuroNexStorageDelete(nullptr)},
        {"rate: null path", nuroNexStorageSetRating(nullptr, 1)},
        {"get rating: null path", nuroNexStorageGetRating(nullptr, infos, 1)},
        {"get rating: null array", nuroNexStorageGetRating(&path, nullptr, 1)},
        {"get rating: count 0", nuroNexStorageGetRating(&path, infos, 0)},
        {"search: null record", nuroNexStorageGetList(nullptr)},
        {"search: null parameter", nuroNexStorageGetList(&noSearch)},
        {"search: null result", nuroNexStorageGetList(&noResult)},
        {"path create: null path", nuroNexStoragePathCreate(nullptr, 1)},
        {"prepare-get build: null parameter",
         nuroNexStorageBuildServerPath(&path, static_cast<const nn::nex::DataStorePrepareGetParam*>(nullptr))},
    };
    for (const auto& [name, result] : refused) {
        EXPECT_EQ(result, kBadArgument) << name;
    }
    EXPECT_EQ(Nex::isReady(), NURO_RESULT_SUCCESS) << "nothing queued";

    // A valid delete that keeps the adapter busy. Its event is not waited for until the Await
    // below, and the requests in between must be refused.
    ASSERT_EQ(nuroNexStorageDelete(&path), NURO_RESULT_SUCCESS);
    for (const auto& [name, result] : requests()) {
        EXPECT_EQ(result, kBusy) << name;
    }
    EXPECT_EQ(nuroNexStorageBuildServerPath(&path, &post), kBusy) << "the held parameter may be in the worker's hands";
    // A plain data id needs no held parameter, so this builder works even now.
    EXPECT_EQ(nuroNexStorageBuildServerPath(&path, uint64_t{1}), NURO_RESULT_SUCCESS);
    // The delete was queued above and its answer checked there, so success is passed in its place.
    EXPECT_EQ(Await(NURO_RESULT_SUCCESS), (SEvent{NURO_NEX_EVENT_STORAGE_DELETE, NURO_NEX_ERROR_ACCESS_DENIED}))
        << "no object 1 yet";
    EXPECT_EQ(nuroGetLastError(), 0) << "a refusal records nothing";
    Close();
}

TEST_F(NexStorage, WritesWithADefaultAndAHeldParameterAndReadsByIdAndBySlot)
{
    StartAndOpen();
    const std::vector<uint8_t> first = Bytes(100, 1);
    NuroNexStoragePath path = IdPath(0);
    const uint64_t firstId = Write(path, first);
    EXPECT_EQ(firstId, 1u) << "ids from 1";
    EXPECT_EQ(path.dataId, 0u) << "the new id goes to the adapter's copy of the path";

    // The held parameter: size 0 is filled in, a persistence slot and a name kept.
    nn::nex::DataStorePreparePostParam post;
    // The size is left at 0 here, which is what asks the write to fill it in.
    post.name = "replay";
    post.persistenceInitParam.persistenceSlotId = 5;
    ASSERT_EQ(nuroNexStorageBuildServerPath(&path, &post), NURO_RESULT_SUCCESS);
    ASSERT_NE(path.postParam, nullptr);
    const std::vector<uint8_t> second = Bytes(40, 9);
    const uint64_t secondId = Write(path, second);
    EXPECT_EQ(secondId, 2u);
    // Read through the path, which points to the parameter the write used: 40 is the byte count
    // passed to it.
    EXPECT_EQ(path.postParam->size, 40u);

    // A flag 0x20 post makes the object without its bytes.
    post.flag = 0x20;
    // Gives up slot 5 for this object, so that the slot still leads to the second one in the read
    // by slot below.
    post.persistenceInitParam.persistenceSlotId = 65535;
    ASSERT_EQ(nuroNexStorageBuildServerPath(&path, &post), NURO_RESULT_SUCCESS);
    // Forty bytes are passed all the same; the read of this id further down shows that none were
    // stored.
    const uint64_t emptyId = Write(path, second);
    EXPECT_EQ(emptyId, 3u);

    std::vector<uint8_t> read;
    struct SCase {
        const char* name;
        uint64_t id;
        size_t room;
        std::vector<uint8_t> expected;
    };
    std::vector<uint8_t> firstCut(first.begin(), first.begin() + 30);
    std::vector<uint8_t> secondPadded = second;
    // From 40 to 64 bytes: the 24 added ones are the filler that Read puts in and the object does
    // not reach.
    secondPadded.resize(64, 0xEE);
    // A buffer of another size than the object is no error. The 100-byte object read into 30 gives
    // its first 30 bytes, and the event's value is 0, not a byte count.
    for (const SCase& c : {SCase{"whole", firstId, 100, first}, SCase{"into less room", firstId, 30, firstCut},
                           SCase{"into more room", secondId, 64, secondPadded},
                           SCase{"no bytes", emptyId, 4, std::vector<uint8_t>(4, 0xEE)}}) {
        EXPECT_EQ(Read(IdPath(c.id), c.room, &read), 0) << c.name;
        EXPECT_EQ(read, c.expected) << c.name;
    }

    // Mode 1: by the owner's persistence slot (data id 0); the read puts the mode back to 0.
    nn::nex::DataStorePrepareGetParam get;
    // The own id is known only after the login, so this cannot be filled in before StartAndOpen.
    get.persistenceTarget.ownerId = Nex::getContext()->ownPrincipalId.load();
    get.persistenceTarget.persistenceSlotId = 5;
    NuroNexStoragePath slotPath{};
    // The mode is kept by the adapter and not in slotPath, which is why the next read, through
    // another path, still follows it. Until a read uses it up, a second build is refused.
    ASSERT_EQ(nuroNexStorageBuildServerPath(&slotPath, &get), NURO_RESULT_SUCCESS);
    EXPECT_EQ(nuroNexStorageBuildServerPath(&slotPath, &get), kBadArgument) << "a mode is set";
    // The path names the first object, of 100 bytes, yet the 40 bytes of the second come back.
    EXPECT_EQ(Read(IdPath(firstId), 40, &read), 0) << "whatever the path, the set mode reads";
    EXPECT_EQ(read, second);
    EXPECT_EQ(Read(IdPath(firstId), 100, &read), 0);
    EXPECT_EQ(read, first) << "back to mode 0";
    Close();
}

TEST_F(NexStorage, MetaReadsDeletesSearchesAndRatings)
{
    StartAndOpen();
    nn::nex::DataStorePreparePostParam post;
    // The type and the tag go to a and b, which are written through this path. c is written with
    // the default parameter, so the search below has an object to leave out.
    post.dataType = 7;
    post.tags = {"castle"};
    NuroNexStoragePath path{};
    ASSERT_EQ(nuroNexStorageBuildServerPath(&path, &post), NURO_RESULT_SUCCESS);
    const uint64_t a = Write(path, Bytes(10, 1));
    const uint64_t b = Write(path, Bytes(20, 2));
    const uint64_t c = Write(IdPath(0), Bytes(30, 3));

    // Meta data of two objects and a missing one.
    nn::nex::qVector<nn::nex::DataStoreGetMetaParam> params(3);
    params[0].dataId = a;
    params[1].dataId = c;
    params[2].dataId = 99;
    // The two vectors are handed over by address and filled only during the Read below, so they
    // must live and stay in place until its event.
    nn::nex::qVector<nn::nex::DataStoreMetaInfo> infos;
    nn::nex::qVector<nn::nex::qResult> results;
    ASSERT_EQ(nuroNexStorageBuildServerPath(&path, params, &infos, &results), NURO_RESULT_SUCCESS);
    EXPECT_EQ(nuroNexStorageBuildServerPath(&path, params, &infos, &results), kBadArgument) << "a mode is set";
    std::vector<uint8_t> untouched;
    // This runs the meta request and not a read of b. The event says 0 although object 99 is
    // missing; that shows only in the object's own result, which stands at the same index as its
    // parameter.
    EXPECT_EQ(Read(IdPath(b), 4, &untouched), 0);
    EXPECT_EQ(untouched, std::vector<uint8_t>(4, 0xEE)) << "a meta read leaves the buffer";
    ASSERT_EQ(infos.size(), 3u);
    EXPECT_EQ(infos[0].size, 10u);
    EXPECT_EQ(infos[0].dataType, 7u);
    EXPECT_EQ(infos[1].size, 30u);
    EXPECT_EQ(results[2].GetCode(), nn::nex::kDataStoreNotFound);

    // Search by data type and tag, newest first.
    nn::nex::DataStoreSearchParam search;
    search.dataType = 7;
    search.tags = {"castle"};
    search.resultOrder = 1;
    nn::nex::DataStoreSearchResult found;
    const NuroNexStorageGetListParam list{&search, &found};
    EXPECT_EQ(Await(nuroNexStorageGetList(&list)), (SEvent{NURO_NEX_EVENT_STORAGE_SEARCH, 0}));
    // a and b match, c does not. b was written after a and so comes first.
    ASSERT_EQ(found.result.size(), 2u);
    EXPECT_EQ(found.totalCount, 2u);
    EXPECT_EQ(found.result[0].dataId, b);

    // Ratings: slot 0x1FF rates slot 0xFF; an element whose slot was never rated keeps its values.
    NuroNexStoragePath ratePath{};
    ASSERT_EQ(nuroNexStorageBuildServerPath(&ratePath, a, 0x1FF), NURO_RESULT_SUCCESS);
    EXPECT_EQ(Await(nuroNexStorageSetRating(&ratePath, 4)), (SEvent{NURO_NEX_EVENT_STORAGE_RATE, 0}));
    EXPECT_EQ(Await(nuroNexStorageSetRating(&ratePath, 6)).second, 0);
    // Slot -1 taken as a byte is 0xFF, the slot that 0x1FF came down to, so the first element
    // finds both ratings: count 2, total 4 + 6 = 10. The odd values in the second show that it is
    // not written.
    NuroNexStorageRatingInfo ratings[2] = {{-1, 0, 0, 0}, {3, 77, 78, 79}};
    EXPECT_EQ(Await(nuroNexStorageGetRating(&ratePath, ratings, 2)), (SEvent{NURO_NEX_EVENT_STORAGE_GET_RATE, 0}));
    EXPECT_EQ(ratings[0].count, 2u);
    EXPECT_EQ(ratings[0].totalValue, 10);
    EXPECT_EQ(ratings[1].count, 77u);
    EXPECT_EQ(ratings[1].totalValue, 79);

    // A delete's record names the object; the object is gone.
    EXPECT_EQ(Await(nuroNexStorageDelete(&ratePath)), (SEvent{NURO_NEX_EVENT_STORAGE_DELETE, 0}));
    EXPECT_EQ(g_ullEventDataId, a);
    std::vector<uint8_t> read;
    // A missing object gives the same code as a refused one, so a caller cannot tell the two
    // apart, and no last error is recorded.
    EXPECT_EQ(Read(IdPath(a), 4, &read), NURO_NEX_ERROR_ACCESS_DENIED);
    EXPECT_EQ(nuroGetLastError(), 0);
    Close();
}

TEST_F(NexStorage, ServerOutcomesMapToTheAccessCodeOrThePlatformFailure)
{
    StartAndOpen();
    // The object exists and may be read, so each failure below comes from the scripted outcome
    // alone.
    const uint64_t id = Write(IdPath(0), Bytes(8, 1));
    struct SCase {
        uint32_t outcome;
        int32_t result;
        int32_t lastError;
    };
    // The three store codes share one result and leave the last error at 0. A code outside them
    // becomes the network error, in the event and as the last error too.
    for (const SCase& c : {SCase{nn::nex::kDataStorePermissionDenied, NURO_NEX_ERROR_ACCESS_DENIED, 0},
                           SCase{nn::nex::kDataStoreNotFound, NURO_NEX_ERROR_ACCESS_DENIED, 0},
                           SCase{nn::nex::kDataStoreExpired, NURO_NEX_ERROR_ACCESS_DENIED, 0},
                           SCase{0x80690001u, NURO_NEX_ERROR_NETWORK, NURO_NEX_ERROR_NETWORK}}) {
        SCOPED_TRACE(testing::Message() << std::hex << c.outcome);
        nuroGetLastError();
        // Set before the request is made, and again for each case.
        plat::nex::NexNullScriptOutcome("DataStoreClient::GetObject", nn::nex::qResult(c.outcome));
        std::vector<uint8_t> read;
        EXPECT_EQ(Read(IdPath(id), 8, &read), c.result);
        EXPECT_EQ(read, std::vector<uint8_t>(8, 0xEE));
        EXPECT_EQ(nuroGetLastError(), c.lastError);
    }
    // A reply that says it holds more bytes than it carries is refused whole.
    plat::nex::NexNullScriptReply("DataStoreClient::GetObject", {0, 0, 0, 9, 1, 2, 3});
    std::vector<uint8_t> read;
    EXPECT_EQ(Read(IdPath(id), 8, &read), NURO_NEX_ERROR_NETWORK);
    EXPECT_EQ(read, std::vector<uint8_t>(8, 0xEE));
    Close();
}

TEST_F(NexStorage, TheServiceClientsAreMadeAtTheLoginOverHttpsAndGoneAfterTheLogout)
{
    // The usual 0x11 with bit 0x04 added; the ranking client is looked for only under these flags.
    const NuroNexStartupParam block{&RecordEvent, 0x15, 0};
    ASSERT_EQ(nuroNexStartup(&block), NURO_RESULT_SUCCESS);
    const size_t before = g_Events.uiCount();
    ASSERT_EQ(nuroNexOpen(&kOpen), NURO_RESULT_SUCCESS);
    g_Events.PollUntil(before + 1);
    // Looked up only after the open event, since the clients are made during the login. The
    // pointer must not be used past the close below.
    const auto* store = static_cast<const Nuro::NexDataStoreClient*>(Nex::getContext()->storageClient);
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->GetUseHttps());
    EXPECT_NE(_nuroNexGetRankingClient(), nullptr);
    const size_t closing = g_Events.uiCount();
    ASSERT_EQ(nuroNexClose(), NURO_RESULT_SUCCESS);
    g_Events.PollUntil(closing + 1);
    // Checked after the close event but before nuroNexCleanup, which shows that the logout removes
    // the clients and not the cleanup.
    EXPECT_EQ(_nuroNexGetRankingClient(), nullptr);
    EXPECT_EQ(Nex::getContext()->storageClient, nullptr) << "its block goes with the close";
    nuroNexCleanup();
}

TEST_F(NexStorage, NoMemoryForTheWriteCopyOrTheResultRecordSendsNothing)
{
    using online_support::CLibraryAllocator;
    StartAndOpen();
    // This object has to survive both failed requests; the read at the end proves it.
    const uint64_t id = Write(IdPath(0), Bytes(8, 1));
    const std::vector<uint8_t> bytes = Bytes(8, 2);
    NuroNexStoragePath path = IdPath(id);
    const int32_t blocks = CLibraryAllocator::rHeld().load();
    // Makes the next allocation fail. The copy for a write is made within the call, so the error
    // is its return value and there is no event to wait for.
    CLibraryAllocator::FailCall(1);
    EXPECT_EQ(nuroNexStorageWrite(&path, bytes.data(), 8), NURO_NEX_ERROR_NO_MEMORY);
    // Switched off before anything else allocates.
    CLibraryAllocator::rFailAt() = 0;
    // The failed write must leave neither a pending request nor a block behind, or the delete
    // below would be refused as busy.
    EXPECT_EQ(Nex::isReady(), NURO_RESULT_SUCCESS);
    EXPECT_EQ(CLibraryAllocator::rHeld().load(), blocks);

    // The request's node is the first allocation, the worker's result record the second: without
    // the record the delete is not sent, and its event comes without data.
    const uint32_t deletes = plat::nex::uiNexJournalCountOf("DataStoreClient::DeleteObject");
    CLibraryAllocator::FailCall(2);
    // The request is accepted, because its node gets memory; the failure happens on the worker and
    // so comes with the event.
    EXPECT_EQ(Await(nuroNexStorageDelete(&path)), (SEvent{NURO_NEX_EVENT_STORAGE_DELETE, NURO_NEX_ERROR_NO_MEMORY}));
    CLibraryAllocator::rFailAt() = 0;
    EXPECT_FALSE(g_bEventRecord);
    // The journal counts the calls that went out, so an equal count means that no delete was sent.
    EXPECT_EQ(plat::nex::uiNexJournalCountOf("DataStoreClient::DeleteObject"), deletes);
    std::vector<uint8_t> read;
    EXPECT_EQ(Read(path, 8, &read), 0) << "the object is still there";
    Close();
}

// Over TLS to the game-server stand-in on a thread.
class NexStorageServer : public NexStorage {
protected:
    void SetUp() override
    {
        NexStorage::SetUp();
        // The base fixture has already started the library, so it is restarted with the settings
        // for the test server before the server starts and before any login.
        online_support::RestartLibraryForTestServer();
        ASSERT_TRUE(m_Server.bStart());
    }
    void OpenAs(const char* account)
    {
        // The account must be set before the login, which takes place in StartAndOpen. A test
        // calls Close before it changes to another account.
        ASSERT_TRUE(plat::bActSetAccountId(account));
        StartAndOpen();
    }
    // Lives as long as the test, so objects written by one account are there for the next.
    online_support::CGameServerFixture m_Server;
};

TEST_F(NexStorageServer, AnOwnerOnlyObjectIsRefusedToAnotherAccountAndObjectsOutliveARestart)
{
    OpenAs("alpha");
    const std::vector<uint8_t> open = Bytes(4096, 5);
    const uint64_t openId = Write(IdPath(0), open);
    nn::nex::DataStorePreparePostParam secret;
    // Only the permission differs from the default, which lets other accounts read, as the second
    // account does with openId below.
    secret.permission = nn::nex::kDataStoreOwnerOnly;
    NuroNexStoragePath path{};
    ASSERT_EQ(nuroNexStorageBuildServerPath(&path, &secret), NURO_RESULT_SUCCESS);
    const uint64_t secretId = Write(path, Bytes(16, 6));
    std::vector<uint8_t> read;
    EXPECT_EQ(Read(IdPath(secretId), 16, &read), 0) << "the owner reads it";
    Close();

    OpenAs("bravo");
    nuroGetLastError();
    EXPECT_EQ(Read(IdPath(secretId), 16, &read), NURO_NEX_ERROR_ACCESS_DENIED);
    EXPECT_EQ(read, std::vector<uint8_t>(16, 0xEE));
    EXPECT_EQ(nuroGetLastError(), 0) << "no last error for a refusal";
    // Used for two deletes: refused now, and granted to the owner after the restart, which also
    // proves that the first one removed nothing.
    NuroNexStoragePath secretPath = IdPath(secretId);
    EXPECT_EQ(Await(nuroNexStorageDelete(&secretPath)).second, NURO_NEX_ERROR_ACCESS_DENIED) << "nor delete it";
    EXPECT_EQ(Read(IdPath(openId), 4096, &read), 0);
    EXPECT_EQ(read, open);
    Close();

    // No client is open at this point, and the next login meets a freshly started server. What it
    // finds can only be what was kept across the stop.
    m_Server.rServer().Stop();
    ASSERT_TRUE(m_Server.bStart());
    OpenAs("alpha");
    EXPECT_EQ(Read(IdPath(openId), 4096, &read), 0);
    EXPECT_EQ(read, open) << "kept across the restart";
    EXPECT_EQ(Await(nuroNexStorageDelete(&secretPath)).second, 0);
    // Ids 1 and 2 were given out before the restart. The answer is 3 although object 2 has just
    // been deleted, so the id of a deleted object is not used again.
    EXPECT_EQ(Write(IdPath(0), Bytes(3, 1)), 3u) << "ids go on after the restart";
    Close();
}

}  // namespace nex_storage_test
