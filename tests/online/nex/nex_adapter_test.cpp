// The NEX adapter as the online core drives it: start-up refuses bad blocks and registers module 32
// polled in registration order; open starts the worker, whose login answers NURO_NEX_EVENT_OPEN, and
// close logs out with NURO_NEX_EVENT_CLOSE; busy and doubled opens are refused before anything is
// taken; the login fails with the platform failure against a wrong identity, a server that is down
// or a scripted refusal, and failed logins leave nothing held; a post with no memory takes the busy
// state back. The worker serves requests in order up to a stop request, dispatches NEX only while
// logged in, is held off NEX while the main thread holds the dispatch mutex, reports the loss of
// the server once, and counts the owner's absence. The worker sleeps on the stepped clock, so its
// passes take no real time; every wait is for an event or a count.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <netinet/in.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "online/net/nuro_core.h"
#include "online/nex/nex_memory.h"
#include "online/nex/nex_message_queue.h"
#include "online/nex/nex_thread.h"
#include "online/nex/nuro_nex.h"
#include "online/nex/nuro_nex_errors.h"
#include "platform/act/act.h"
#include "platform/kernel/os_time.h"
#include "platform/nex/nex_ngs_facade.h"
#include "platform/nex/nex_null_backend.h"
#include "platform/nex/nex_settings.h"
#include "platform/nex/nssl.h"
#include "support/online/game_server_fixture.h"
#include "support/online/library_allocator.h"
#include "support/online/library_events.h"
#include "support/online/nex_null_test.h"

namespace nex_adapter_test {

using online_support::CLibraryAllocator;
using Nuro::Nex;

// The library's callback carries no user pointer, so the recorder is global. It outlives each
// test, which is why SetUp clears it.
online_support::CEventRecorder g_Events;

// Keeps the kind and the value only. The data pointer is not kept, as the poll may release what it
// points to once this returns.
int32_t RecordEvent(NuroNexEvent event, int32_t value, const void* /*data*/)
{
    g_Events.Record(static_cast<int>(event), value);
    return 0;
}

// Bits 0, 1, 2 and 4. Tests that want none of the optional services pass 0.
constexpr uint32_t kAllServices = 0x17;

// The last field is the allocator type; 0 is accepted, while the tests below show 3 and -1 being
// refused.
NuroNexStartupParam StartupBlock(uint32_t flags = kAllServices)
{
    return NuroNexStartupParam{&RecordEvent, flags, 0};
}

// The worker's priority, then whether to ask the server for a ranking unique id, then an id to use
// as given. Most tests need neither id.
constexpr NuroNexOpenParam kOpen{17, 0, 0};

// Base of the adapter's tests, over the null backend and with the adapter not yet started. Each
// test calls Startup itself, so that it can act before it or choose the flags.
class NexAdapter : public online_support::CNexNullTest {
protected:
    void SetUp() override
    {
        CNexNullTest::SetUp();
        g_Events.Clear();
    }
    // Must be the first adapter call of a test that opens. An ASSERT in here leaves only this
    // helper, not the test.
    void Startup(uint32_t flags = kAllServices)
    {
        const NuroNexStartupParam block = StartupBlock(flags);
        ASSERT_EQ(nuroNexStartup(&block), NURO_RESULT_SUCCESS);
    }
    // Opens and waits for the open event; its value.
    int32_t nOpenAndWait(const NuroNexOpenParam& param = kOpen)
    {
        // The count before the open is the index its event will have. This holds as long as no
        // other event arrives first.
        const size_t before = g_Events.uiCount();
        const int32_t opened = nuroNexOpen(&param);
        EXPECT_EQ(opened, NURO_RESULT_SUCCESS);
        // A refused open raises no event, so waiting for one would not end; the code is handed
        // back at once.
        if (opened != NURO_RESULT_SUCCESS) {
            return opened;
        }
        g_Events.PollUntil(before + 1);
        EXPECT_EQ(g_Events.At(before).first, NURO_NEX_EVENT_OPEN);
        return g_Events.At(before).second;
    }
    void CloseAndWait()
    {
        // As for the open, the next event must be the close, with value 0. The wait also lets the
        // poll take the worker down, so tests may check right afterwards that its blocks are
        // released.
        const size_t before = g_Events.uiCount();
        ASSERT_EQ(nuroNexClose(), NURO_RESULT_SUCCESS);
        g_Events.PollUntil(before + 1);
        EXPECT_EQ(g_Events.At(before), (online_support::CEventRecorder::SEvent{NURO_NEX_EVENT_CLOSE, 0}));
    }
    // The events after the first `from`, in order.
    std::vector<online_support::CEventRecorder::SEvent> Since(size_t from)
    {
        // For tests that must see that nothing further came, not only that the first event was
        // right.
        std::vector<online_support::CEventRecorder::SEvent> events;
        for (size_t i = from; i < g_Events.uiCount(); ++i) {
            events.push_back(g_Events.At(i));
        }
        return events;
    }
};

TEST_F(NexAdapter, StartupRefusesBadBlocksAndRegistersNothing)
{
    // Each block breaks one field and keeps the others good, so a refusal can only be due to that
    // field. The types 3 and -1 lie on either side of the accepted range.
    const NuroNexStartupParam noCallback{nullptr, kAllServices, 0};
    const NuroNexStartupParam typeThree{&RecordEvent, kAllServices, 3};
    const NuroNexStartupParam typeNegative{&RecordEvent, kAllServices, -1};
    struct SCase {
        const char* name;
        const NuroNexStartupParam* block;
    };
    for (const SCase& c : {SCase{"null block", nullptr}, SCase{"null callback", &noCallback},
                           SCase{"allocator type 3", &typeThree}, SCase{"allocator type -1", &typeNegative}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(nuroNexStartup(c.block), NURO_NEX_ERROR_INVALID_PARAM);
        // A refusal must come before the registration or undo it: a module left behind would make
        // the good start below fail as a second one.
        EXPECT_EQ(_nuroSearchModuleInfo(NURO_MODULE_NEX), nullptr);
        EXPECT_EQ(Nex::getContext(), nullptr);
    }
    Startup();
    const NuroNexStartupParam block = StartupBlock();
    EXPECT_EQ(nuroNexStartup(&block), static_cast<int32_t>(0x80011001u)) << "the registry's code for a second start";
    // This is the mode after the start-up alone; an open changes it to 2, as the log-in test
    // checks.
    EXPECT_EQ(nn::nex::Core::GetInstance()->GetThreadMode(), 3u);
}

// Fails the first allocation, then the second and so on, until a start gets through because it
// needs fewer than n. Every allocation is thus covered without the test knowing how many there
// are.
TEST_F(NexAdapter, EveryFailedAllocationOfTheStartupLeavesNothingBehind)
{
    const int32_t baseline = CLibraryAllocator::rHeld().load();
    const NuroNexStartupParam block = StartupBlock();
    uint32_t failures = 0;
    for (uint32_t n = 1;; ++n) {
        CLibraryAllocator::FailCall(n);
        const int32_t started = nuroNexStartup(&block);
        // Switched off at once, so that neither the checks nor the cleanup below meet the failure.
        // In the last round it is still pending, as the start never reached its n-th allocation.
        CLibraryAllocator::rFailAt() = 0;
        if (started == NURO_RESULT_SUCCESS) {
            break;
        }
        ++failures;
        // The first allocation is the registry's record, whose failure is the core's own code.
        EXPECT_EQ(started, n == 1 ? static_cast<int32_t>(0x80010001u) : NURO_NEX_ERROR_NO_MEMORY) << "allocation " << n;
        EXPECT_EQ(_nuroSearchModuleInfo(NURO_MODULE_NEX), nullptr) << "allocation " << n;
        EXPECT_EQ(CLibraryAllocator::rHeld().load(), baseline) << "allocation " << n;
        // Ends the test if the start fails for some other reason and would never succeed.
        ASSERT_LT(n, 50u);
    }
    // Guards against a loop that proves nothing, such as a start that succeeds at once because the
    // failure was not applied.
    EXPECT_GE(failures, 3u) << "the context, the two lists and the event";
    nuroNexCleanup();
    EXPECT_EQ(CLibraryAllocator::rHeld().load(), baseline);
}

TEST_F(NexAdapter, PolledInRegistrationOrderAfterTheLayersBeforeIt)
{
    // A lambda without captures can only reach static storage. It is cleared because it keeps its
    // contents if the test is repeated in one process.
    static std::vector<int> s_Order;
    s_Order.clear();
    const NuroModuleCallbacks transport{0, nullptr, [] { s_Order.push_back(40); }};
    // Registered before the adapter, so it must also be polled before it.
    ASSERT_EQ(_nuroRegisterModuleEx(NURO_MODULE_NET, 0, &transport), NURO_RESULT_SUCCESS);
    const NuroNexStartupParam block{[](NuroNexEvent, int32_t, const void*) -> int32_t {
                                        s_Order.push_back(32);
                                        return 0;
                                    },
                                    0, 0};
    ASSERT_EQ(nuroNexStartup(&block), NURO_RESULT_SUCCESS);
    // Queued directly, so there is an event to deliver without an open or a worker.
    ASSERT_EQ(Nuro::NexEvent::enqueue(NURO_NEX_EVENT_OFFLINE, 0, nullptr), NURO_RESULT_SUCCESS);
    nuroPoll();
    // A single poll gives 40 from the transport and then 32 from the adapter's event. The reverse
    // would mean that NEX ran ahead of the layer below it.
    EXPECT_EQ(s_Order, (std::vector<int>{40, 32}));
    nuroNexCleanup();
    // The test registered this module itself, so no cleanup of the adapter removes it.
    _nuroUnregisterModule(NURO_MODULE_NET);
}

TEST_F(NexAdapter, CallsBeforeStartupOrAfterCleanupAnswerNotStarted)
{
    // The first round runs before any start-up. It ends with a start and a cleanup, so the second
    // repeats the same calls on an adapter that has been up and must look just the same.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "before start-up" : "after cleanup");
        EXPECT_EQ(nuroNexOpen(&kOpen), NURO_NEX_ERROR_NOT_STARTED);
        // The code is also left as the library's last error, for callers that look only there.
        EXPECT_EQ(nuroGetLastError(), NURO_NEX_ERROR_NOT_STARTED);
        EXPECT_EQ(nuroNexClose(), NURO_NEX_ERROR_NOT_STARTED);
        EXPECT_EQ(nuroNexOpenCancel(), NURO_NEX_ERROR_NOT_STARTED);
        EXPECT_FALSE(nuroNexSuspendThread(10));
        // Gives no result, so the check is that it returns without a context to work on. The same
        // goes for the poll below.
        nuroNexResumeThread();
        // A cleanup with nothing started is a success, so callers need not remember whether they
        // started.
        EXPECT_EQ(nuroNexCleanup(), NURO_RESULT_SUCCESS);
        nuroPoll();
        if (round == 0) {
            Startup();
            nuroNexCleanup();
        }
    }
}

TEST_F(NexAdapter, OpensLogsInAndClosesOverTheNullBackend)
{
    Startup();
    // Taken after the start-up, so that the comparison after the close covers only what an open
    // takes.
    const int32_t held = CLibraryAllocator::rHeld().load();
    // A started adapter that is not open answers NOT_READY, as opposed to NOT_STARTED before the
    // start-up.
    EXPECT_EQ(nuroNexClose(), NURO_NEX_ERROR_NOT_READY) << "never opened";
    ASSERT_EQ(nOpenAndWait(), 0);
    // The context belongs to the start-up and not to the open, so this pointer may still be read
    // after the close below.
    Nex::Context* context = Nex::getContext();
    EXPECT_TRUE(context->opened);
    EXPECT_TRUE(context->threadCreated);
    // The adapter's own timeout must be the one that reaches NEX as the station connect timeout,
    // checked three lines down.
    EXPECT_EQ(context->natTimeout, 20000u);
    EXPECT_NE(context->ownPrincipalId.load(), 0u);
    EXPECT_EQ(nn::nex::Core::GetInstance()->GetThreadMode(), 2u);
    EXPECT_EQ(nn::nex::Core::GetInstance()->GetStationConnectTimeout(), 20000u);
    EXPECT_TRUE(plat::nex::bNSSLIsStarted()) << "the data store's secure sockets";
    EXPECT_FALSE(nn::nex::Core::GetInstance()->GetLanDiscovery());
    EXPECT_EQ(nn::nex::EventLog::GetInstance()->GetLogLevel(), 1u);
    EXPECT_EQ(nn::nex::TraceLog::GetInstance()->rFlags().load() & 1u, 1u);
    // The stack is cut out of a larger block. The base must be page-aligned, lie strictly after
    // the block's start and leave the whole stack inside the block. For a block at 0x10010,
    // 0x11000 is a possible base; for one at 0x11000 the base may not be 0x11000 itself.
    const uintptr_t base = reinterpret_cast<uintptr_t>(context->stackBase);
    EXPECT_EQ(base % 4096, 0u);
    EXPECT_GT(base, reinterpret_cast<uintptr_t>(context->stackBlock));
    EXPECT_LE(base + context->stackSize, reinterpret_cast<uintptr_t>(context->stackBlock) + Nex::kStackBlockSize);

    // Once logged in, a second open gets THREAD_EXISTS; during the login it gets NOT_READY
    // instead. The error also shows in the adapter's state, yet the close below must still work
    // from there.
    EXPECT_EQ(nuroNexOpen(&kOpen), NURO_NEX_ERROR_THREAD_EXISTS);
    EXPECT_EQ(Nex::getState(), Nex::NEX_STATE_THREAD_ERROR);
    EXPECT_TRUE(context->threadCreated) << "the running worker keeps its object and stack";

    CloseAndWait();
    EXPECT_FALSE(plat::nex::bNSSLIsStarted());
    EXPECT_FALSE(context->opened);
    EXPECT_FALSE(context->threadCreated);
    // A closed adapter counts as offline, the same flag that the loss of the server sets.
    EXPECT_TRUE(context->offline.load());
    EXPECT_EQ(Nuro::NexThread::getInstance(), nullptr);
    EXPECT_EQ(CLibraryAllocator::rHeld().load(), held) << "the close releases every per-open block";
    EXPECT_EQ(plat::nex::uiNexJournalCountOf("ServerLink::Login"), 1u);
    // The device was never brought up: the logout is a forced one, the link ended without a round
    // trip to tell the server.
    EXPECT_EQ(plat::nex::uiNexJournalCountOf("ServerLink::Logout"), 0u);
    EXPECT_EQ(plat::nex::uiNexJournalCountOf("ServerLink::Disconnect"), 1u);
}

TEST_F(NexAdapter, RefusesABusyOpenAndAPriorityOfZeroWithoutTakingAnything)
{
    Startup();
    const int32_t held = CLibraryAllocator::rHeld().load();
    // Only the priority differs from kOpen, and the held count shows that it is tested before the
    // worker's blocks are allocated.
    const NuroNexOpenParam zero{0, 0, 0};
    EXPECT_EQ(nuroNexOpen(&zero), NURO_NEX_ERROR_INVALID_PARAM);
    EXPECT_EQ(CLibraryAllocator::rHeld().load(), held);
    EXPECT_FALSE(Nex::getContext()->threadCreated);

    ASSERT_EQ(nuroNexOpen(&kOpen), NURO_RESULT_SUCCESS);
    // No poll runs between the two opens, so the first one's result has not been delivered and the
    // adapter is still busy, even if the worker has already finished.
    EXPECT_EQ(nuroNexOpen(&kOpen), NURO_NEX_ERROR_NOT_READY) << "the login is under way";
    g_Events.PollUntil(1);
    EXPECT_EQ(g_Events.At(0), (online_support::CEventRecorder::SEvent{NURO_NEX_EVENT_OPEN, 0}));
    CloseAndWait();
}

// Repetition shows up a leak that a single failed login would hide, such as a block kept for the
// next attempt and then taken anew.
TEST_F(NexAdapter, FiftyFailedLoginsHoldNothingMoreAndAGoodOneFollows)
{
    Startup();
    const nn::nex::qResult refused(0x80700006u);
    const int32_t held = CLibraryAllocator::rHeld().load();
    int32_t afterFirst = 0;
    for (int i = 0; i < 50; ++i) {
        // Scripted in each round, because one script serves one login. The good login after the
        // loop sets none and must go through.
        plat::nex::NexNullScriptOutcome("ServerLink::Login", refused);
        ASSERT_EQ(nOpenAndWait(), NURO_NEX_ERROR_NETWORK) << "login " << i;
        // Reopening needs no close after a failed login: by the time its event is delivered the
        // worker has been taken down.
        EXPECT_FALSE(Nex::getContext()->threadCreated);
        EXPECT_FALSE(Nex::getContext()->opened);
        if (i == 0) {
            // The later rounds are compared with the first and not with `held`. A one-time
            // difference after a failure is allowed, growth is not; the good login and close at
            // the end must bring the count back to `held`.
            afterFirst = CLibraryAllocator::rHeld().load();
        }
        EXPECT_EQ(CLibraryAllocator::rHeld().load(), afterFirst) << "login " << i;
    }
    EXPECT_EQ(nn::nex::GlobalVariables::GetInstanceCount(), 1) << "only the start-up's instance";
    ASSERT_EQ(nOpenAndWait(), 0);
    CloseAndWait();
    EXPECT_EQ(CLibraryAllocator::rHeld().load(), held);
}

TEST_F(NexAdapter, APostWithNoMemoryTakesTheBusyStateBack)
{
    Startup(0);
    const int32_t held = CLibraryAllocator::rHeld().load();
    // The worker object, the stack block, the work block, the reserve, then the request's node.
    CLibraryAllocator::FailCall(5);
    // The four blocks taken before the request's node must all be given back, along with the busy
    // state that was set ahead of the post.
    EXPECT_EQ(nuroNexOpen(&kOpen), NURO_NEX_ERROR_NO_MEMORY);
    CLibraryAllocator::rFailAt() = 0;
    // If the busy state stayed, no result would ever clear it, and the next open would be refused
    // as NOT_READY for good.
    EXPECT_EQ(Nex::isReady(), NURO_RESULT_SUCCESS);
    EXPECT_FALSE(Nex::getContext()->threadCreated);
    EXPECT_EQ(CLibraryAllocator::rHeld().load(), held);
    ASSERT_EQ(nOpenAndWait(), 0) << "the adapter opens once memory is there";
    CloseAndWait();
}

// The test posts results as if it were the worker. Each kind here arrives without a request having
// been made for it, so it must not end the wait of some other request that is in flight.
TEST_F(NexAdapter, ResultsThatAnswerNoRequestBecomeEventsWithoutTouchingTheBusyState)
{
    Startup();
    ASSERT_EQ(nOpenAndWait(), 0);
    Nuro::NexMesssageQueue* queue = Nex::getNexMessageQueue();
    // The result posted and the event it should become. The result's code is expected unchanged as
    // the event's value.
    struct SCase {
        Nuro::NexMessageType kind;
        uint32_t code;
        int event;  // -1: none
    };
    const SCase cases[] = {
        {Nuro::NEX_MESSAGE_DISCONNECTED, 0x80204022u, NURO_NEX_EVENT_DISCONNECT},
        {Nuro::NEX_MESSAGE_NEX_ERROR, 0x80200003u, NURO_NEX_EVENT_OFFLINE},
        {Nuro::NEX_MESSAGE_MEMBER_JOINED, 0, NURO_NEX_EVENT_MEMBER_JOIN},
        {Nuro::NEX_MESSAGE_LOCK, 0, NURO_NEX_EVENT_LOCK},
        {Nuro::NEX_MESSAGE_UNLOCK, 0, NURO_NEX_EVENT_UNLOCK},
        {Nuro::NEX_MESSAGE_SESSION_INFO, 0, NURO_NEX_EVENT_SESSION_INFO},
        {Nuro::NEX_MESSAGE_SEND, 0, -1},
        {Nuro::NEX_MESSAGE_RECEIVE, 0x80200001u, -1},
        // The block-list requests do not set the busy state, so their results do not clear it: a
        // gathering request in flight stays the only one.
        {Nuro::NEX_MESSAGE_BLACKLIST_ADD, 0, NURO_NEX_EVENT_ADD_BLACK_LIST},
        {Nuro::NEX_MESSAGE_BLACKLIST_REMOVE, 0, NURO_NEX_EVENT_REMOVE_BLACK_LIST},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.kind);
        const size_t before = g_Events.uiCount();
        // Set before each case, so the check after the poll notices a kind that wrongly clears it.
        Nex::setAsyncState(Nex::NEX_ASYNC_BUSY);
        ASSERT_EQ(queue->postResult(c.kind, c.code, 0), NURO_RESULT_SUCCESS);
        nuroPoll();
        EXPECT_EQ(Nex::getAsyncState(), Nex::NEX_ASYNC_BUSY);
        // For a kind with no event, the count alone shows that the result was taken in silence.
        if (c.event < 0) {
            EXPECT_EQ(g_Events.uiCount(), before);
        } else {
            ASSERT_EQ(g_Events.uiCount(), before + 1);
            EXPECT_EQ(g_Events.At(before), (online_support::CEventRecorder::SEvent{c.event, static_cast<int>(c.code)}));
        }
    }
    // A lost gathering while its leave is under way raises nothing.
    const size_t before = g_Events.uiCount();
    // The same kind raised an event in the first case above; here only the state and the code
    // differ.
    Nex::setState(Nex::NEX_STATE_LEAVE_GATHERING);
    queue->postResult(Nuro::NEX_MESSAGE_DISCONNECTED, 0x8020441Bu, 0);
    nuroPoll();
    EXPECT_EQ(g_Events.uiCount(), before);
    // No leave was really made, so the state and the busy flag are put back by hand. Otherwise the
    // close below would be refused.
    Nex::setState(Nex::NEX_STATE_OPEN);
    Nex::setAsyncState(Nex::NEX_ASYNC_IDLE);
    CloseAndWait();
}

// The application gets the record only for the time of the callback. The poll frees it after
// delivery, so a callback that needs it later must copy it.
TEST_F(NexAdapter, ThePollReleasesTheDataOfStorageWriteAndDeleteEventsAfterDelivery)
{
    Startup();
    const int32_t held = CLibraryAllocator::rHeld().load();
    for (const NuroNexEvent kind : {NURO_NEX_EVENT_STORAGE_WRITE, NURO_NEX_EVENT_STORAGE_DELETE}) {
        // Taken from the library's own allocator, because the poll gives it back there and
        // CLibraryAllocator counts both sides. After a successful enqueue it belongs to the queue.
        void* record = _nuroMalloc(32, 24, "polling", 0);
        ASSERT_NE(record, nullptr);
        ASSERT_EQ(Nuro::NexEvent::enqueue(kind, 0, record), NURO_RESULT_SUCCESS);
    }
    // An event without data mixed in with the others: there is nothing to release for it.
    ASSERT_EQ(Nuro::NexEvent::enqueue(NURO_NEX_EVENT_STORAGE_READ, 0, nullptr), NURO_RESULT_SUCCESS);
    nuroPoll();
    EXPECT_EQ(g_Events.uiCount(), 3u) << "every queued event in one poll";
    EXPECT_EQ(CLibraryAllocator::rHeld().load(), held);
}

// Requests are posted straight to the worker with no argument block. Each must still come back
// with an event, since a request without a result would leave the adapter busy for ever.
TEST_F(NexAdapter, AnUnbuiltFamilyAnswersNotBuiltSoNothingHangs)
{
    Startup();
    ASSERT_EQ(nOpenAndWait(), 0);
    Nuro::NexMesssageQueue* queue = Nex::getNexMessageQueue();
    const struct {
        Nuro::NexMessageType type;
        int event;
        int32_t value;
        bool busy;  // whether the request sets the adapter busy
    } cases[] = {
        {Nuro::NEX_MESSAGE_BLACKLIST_ADD, NURO_NEX_EVENT_ADD_BLACK_LIST, 0, false},
        {Nuro::NEX_MESSAGE_RANKING_UPLOAD_SCORE, NURO_NEX_EVENT_RANKING_WRITE, NURO_NEX_ERROR_INVALID_PARAM, true},
        // A search with no result object cannot start: the platform failure.
        {Nuro::NEX_MESSAGE_STORAGE_SEARCH_OBJECT, NURO_NEX_EVENT_STORAGE_SEARCH, NURO_NEX_ERROR_NETWORK, true},
        {Nuro::NEX_MESSAGE_FIND, NURO_NEX_EVENT_GATHERING_SEARCH, NURO_NEX_ERROR_INVALID_PARAM, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const size_t before = g_Events.uiCount();
        // The public calls set this state before they post. The test goes around them, so it does
        // it here for the kinds that would.
        Nex::setAsyncState(c.busy ? Nex::NEX_ASYNC_BUSY : Nex::NEX_ASYNC_IDLE);
        ASSERT_EQ(queue->postRequest(c.type, 0), NURO_RESULT_SUCCESS);
        g_Events.PollUntil(before + 1);
        EXPECT_EQ(g_Events.At(before), (online_support::CEventRecorder::SEvent{c.event, c.value}));
        // In the busy cases the result must have cleared the state, the opposite of the results in
        // the earlier test that answer no request.
        EXPECT_EQ(Nex::isReady(), NURO_RESULT_SUCCESS);
    }
    CloseAndWait();
}

// Over the loopback backend, against the game-server stand-in on a thread.
class NexAdapterLogin : public NexAdapter {
protected:
    void SetUp() override
    {
        NexAdapter::SetUp();
        // The server and the TLS link wait in real time; the worker's sleeps need not.
        plat::SteppedClockStop();
    }
    // The base has already started the library with the standard identity, so it is stopped and
    // started again with this one. That takes the adapter's base away, so Startup has to follow
    // and not precede this call.
    void StartLibraryWith(uint32_t gameServerId, const char16_t* key)
    {
        nuroCleanup();
        NuroStartupParam param = online_support::StartupParam();
        param.gameServerId = gameServerId;
        param.accessKey = key;
        ASSERT_EQ(nuroStartup(&param), NURO_RESULT_SUCCESS);
    }
    // Not started by SetUp. Each test starts it when it wants the server up, before it opens.
    online_support::CGameServerFixture m_Server;
};

TEST_F(NexAdapterLogin, LogsInToTheServerAndOut)
{
    ASSERT_TRUE(m_Server.bStart());
    Startup();
    ASSERT_EQ(nOpenAndWait(), 0);
    // The server hands out ids from 1 upwards, so a fresh server gives 1 to its first account.
    EXPECT_EQ(Nex::getContext()->ownPrincipalId.load(), 1u) << "the first account the server met";
    EXPECT_EQ(m_Server.rServer().uiGetLinked(), 1u);
    // The server's fixed time at the login, a moment of real time later.
    nn::nex::DateTime time;
    // The worker object exists only while the adapter is open, so the time is asked before the
    // close.
    ASSERT_TRUE(Nuro::NexThread::getInstance()->getServerTime(&time));
    const plat::gameserver::SServerTime fixed = online_support::FixedServerTime();
    // Both times are turned into ticks so that they can be subtracted across minute or day
    // borders.
    auto ticks = [](uint32_t year, uint32_t month, uint32_t day, uint32_t hour, uint32_t minute, uint32_t second) {
        SOSCalendarTime calendar{};
        calendar.year = static_cast<int32_t>(year);
        // The calendar structure counts months from 0: March arrives as 3 and is stored as 2. The
        // other fields need no shift.
        calendar.mon = static_cast<int32_t>(month) - 1;
        calendar.mday = static_cast<int32_t>(day);
        calendar.hour = static_cast<int32_t>(hour);
        calendar.min = static_cast<int32_t>(minute);
        calendar.sec = static_cast<int32_t>(second);
        return OSCalendarTimeToTicks(&calendar);
    };
    const int64_t later = ticks(time.GetYear(), time.GetMonth(), time.GetDay(), time.GetHour(), time.GetMinute(),
                                time.GetSecond()) -
                          ticks(fixed.uiYear, fixed.uiMonth, fixed.uiDay, fixed.uiHour, fixed.uiMinute, fixed.uiSecond);
    // The server's clock starts from a fixed time, so the difference is the real time since the
    // login: not negative, and under a minute even on a slow machine. The host's own time would
    // lie far outside.
    EXPECT_GE(later, 0);
    EXPECT_LT(later, OSMillisecondsToTicks(60000)) << "the server's time, not the host's";
    CloseAndWait();
    ASSERT_EQ(nOpenAndWait(), 0);
    EXPECT_EQ(Nex::getContext()->ownPrincipalId.load(), 1u) << "the account keeps its id";
    CloseAndWait();
}

// Two opens ask the server and get 1 and then 2. The third brings its own id 0x55, which must be
// used as it is and not replaced by a 3.
TEST_F(NexAdapterLogin, AsksTheRankingUniqueIdWhenTold)
{
    ASSERT_TRUE(m_Server.bStart());
    Startup();
    const NuroNexOpenParam acquire{17, 1, 0};
    ASSERT_EQ(nOpenAndWait(acquire), 0);
    EXPECT_EQ(Nex::getContext()->rankingUniqueId, 1u);
    CloseAndWait();
    ASSERT_EQ(nOpenAndWait(acquire), 0);
    EXPECT_EQ(Nex::getContext()->rankingUniqueId, 2u) << "ids count upward per server";
    CloseAndWait();
    const NuroNexOpenParam given{17, 0, 0x55};
    ASSERT_EQ(nOpenAndWait(given), 0);
    EXPECT_EQ(Nex::getContext()->rankingUniqueId, 0x55u);
    CloseAndWait();
}

// Each case must give the application the same code, while the last platform error tells the cases
// apart.
TEST_F(NexAdapterLogin, FailedLoginsAnswerThePlatformFailureWithTheServersReason)
{
    struct SCase {
        const char* name;
        uint32_t gameServerId;
        const char16_t* key;
        // 0 lets logins through; any other value is the status with which the server refuses them.
        uint32_t failLogin;
        bool serverDown;
        // The platform code beside the failure: the server's status, or any link failure (0).
        int32_t sdkCode;
    };
    const SCase cases[] = {
        {"wrong access key", online_support::kTestGameServerId, u"0123abce", 0, false, 6},
        {"wrong game-server id", 0x4321, u"0123abcd", 0, false, 6},
        {"scripted refusal", online_support::kTestGameServerId, u"0123abcd", 0x4242, false, 0x4242},
        {"server down", online_support::kTestGameServerId, u"0123abcd", 0, true, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A server of its own for each case, so no accounts or scripted refusals carry over from
        // the one before.
        online_support::CGameServerFixture server;
        ASSERT_TRUE(server.bStart(c.failLogin));
        // Started like the others and only then stopped, so this case differs from them only in
        // having nobody to answer.
        if (c.serverDown) {
            server.rServer().Stop();
        }
        // Restarts the library with the case's identity, which is why the adapter is started
        // inside the loop and cleaned up at its end.
        StartLibraryWith(c.gameServerId, c.key);
        Startup();
        EXPECT_EQ(nOpenAndWait(), NURO_NEX_ERROR_NETWORK);
        NuroCafeLastError last{};
        nurocafeGetLastError(&last);
        if (c.sdkCode != 0) {
            EXPECT_EQ(last.sdkError, c.sdkCode);
        } else {
            // The code of a link failure depends on how the connection broke, so the test only
            // asks that there is one.
            EXPECT_NE(last.sdkError, 0);
        }
        EXPECT_FALSE(Nex::getContext()->threadCreated);
        EXPECT_EQ(nuroNexClose(), NURO_NEX_ERROR_NOT_READY) << "not open";
        // The adapter goes down before the next round stops the library beneath it.
        nuroNexCleanup();
    }
}

// A listener that takes the connection and never speaks TLS: a login to it waits until cancelled.
class NexAdapterSilentServer : public NexAdapterLogin {
protected:
    void SetUp() override
    {
        NexAdapterLogin::SetUp();
        // Needed here for its certificate file; the login itself is pointed at the silent socket
        // below.
        ASSERT_TRUE(m_Server.bStart());
        m_nSilent = ::socket(AF_INET, SOCK_STREAM, 0);
        // The port stays 0, so the system picks a free one and getsockname below reads which it
        // was.
        sockaddr_in where{};
        where.sin_family = AF_INET;
        where.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(::bind(m_nSilent, reinterpret_cast<sockaddr*>(&where), sizeof(where)), 0);
        // Nobody calls accept: the system completes the connection from the backlog, so the client
        // connects and then waits for a TLS answer that does not come.
        ASSERT_EQ(::listen(m_nSilent, 4), 0);
        socklen_t length = sizeof(where);
        ::getsockname(m_nSilent, reinterpret_cast<sockaddr*>(&where), &length);
        // The current settings are read, changed in two fields and written back, so the rest stays
        // as the fixture set it. This comes after the server's start so that the address set here
        // is the one that counts.
        plat::nex::SOnlineSettings online = plat::nex::GetOnlineSettings();
        online.strServer = "127.0.0.1:" + std::to_string(ntohs(where.sin_port));
        online.strCaPath = m_Server.rServer().strGetCertificatePath();
        plat::nex::SetOnlineSettings(online);
    }
    void TearDown() override
    {
        // TearDown also runs when an ASSERT in SetUp failed, possibly before the socket was made.
        if (m_nSilent >= 0) {
            ::close(m_nSilent);
        }
        NexAdapterLogin::TearDown();
    }
    int m_nSilent = -1;
};

// The server never answers, so the cleanup can return only if it cancels the login and waits for
// the worker to end. No poll runs in between, so it must not depend on one.
TEST_F(NexAdapterSilentServer, ACleanupDuringTheLoginEndsTheWorker)
{
    Startup();
    ASSERT_EQ(nuroNexOpen(&kOpen), NURO_RESULT_SUCCESS);
    EXPECT_EQ(nuroNexCleanup(), NURO_RESULT_SUCCESS);
    // Both must be gone when the call returns: a worker still running would use a context that has
    // been released.
    EXPECT_EQ(Nex::getContext(), nullptr);
    EXPECT_EQ(Nuro::NexThread::getInstance(), nullptr);
}

TEST_F(NexAdapterSilentServer, OpenCancelEndsALoginTheServerNeverAnswers)
{
    Startup();
    ASSERT_EQ(nuroNexOpen(&kOpen), NURO_RESULT_SUCCESS);
    EXPECT_EQ(nuroNexClose(), NURO_RESULT_SUCCESS) << "a close during the login abandons it, posting no logout";
    EXPECT_EQ(nuroNexOpenCancel(), NURO_RESULT_SUCCESS);
    // Nothing has been polled between the two, so the second meets a login that is already being
    // cancelled.
    EXPECT_EQ(nuroNexOpenCancel(), NURO_RESULT_SUCCESS) << "two cancels count as one";
    g_Events.PollUntil(1);
    // A cancel has no event of its own. The application sees the open fail with the platform
    // failure and learns of the end of the attempt in the usual way.
    EXPECT_EQ(g_Events.At(0), (online_support::CEventRecorder::SEvent{NURO_NEX_EVENT_OPEN, NURO_NEX_ERROR_NETWORK}));
    EXPECT_FALSE(Nex::getContext()->threadCreated);
    EXPECT_EQ(nuroNexOpenCancel(), NURO_RESULT_SUCCESS) << "the state stays open";
}

TEST_F(NexAdapterLogin, TheServersLossIsReportedOnceUntilTheNextOpen)
{
    // The base fixture stopped the stepped clock. This test waits for thousands of worker passes,
    // which would take real time with the worker's sleeps.
    plat::SteppedClockStart(OSMillisecondsToTicks(1000));
    ASSERT_TRUE(m_Server.bStart());
    Startup();
    ASSERT_EQ(nOpenAndWait(), 0);
    EXPECT_FALSE(Nex::getContext()->offline.load());
    // The second turn shows that the once-only rule belongs to an open and not to the adapter's
    // whole life: after a new open a new loss must be reported again.
    for (int open = 0; open < 2; ++open) {
        SCOPED_TRACE(open == 0 ? "first open" : "second open");
        // The open's own event is already counted, so Since(opened) holds only what comes after
        // it.
        const size_t opened = g_Events.uiCount();
        m_Server.rServer().Stop();
        // Fetched anew in each turn, because the close at its end destroys the worker.
        Nuro::NexThread* worker = Nuro::NexThread::getInstance();
        // The connection's loss reaches the facade when the socket's close is seen, which a loaded
        // machine may take many passes to deliver: wait for the event (bounded), then three more
        // periodic checks' worth of passes, in which no second report may come.
        const uint32_t start = worker->getDispatchCount();
        // Ends at the first event or after 300 * 1002 = 300600 passes. The difference is unsigned,
        // so it stays right if the count wraps. Polling is needed all along, as the report becomes
        // an event only there.
        while (Since(opened).empty() && worker->getDispatchCount() - start < 300 * 1002) {
            nuroPoll();
            std::this_thread::yield();
        }
        const uint32_t seen = worker->getDispatchCount();
        // 3 * 1002 + 10 = 3016 further passes, the 10 being a margin so that the third check is
        // surely included.
        while (worker->getDispatchCount() - seen < 3 * 1002 + 10) {
            nuroPoll();
            std::this_thread::yield();
        }
        // One more poll for a report that the worker may have posted during its last passes.
        nuroPoll();
        const auto events = Since(opened);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0], (online_support::CEventRecorder::SEvent{NURO_NEX_EVENT_OFFLINE, NURO_NEX_ERROR_NOT_READY}));
        EXPECT_TRUE(Nex::getContext()->offline.load());
        // A close must also work with the server gone. It is what allows the open below, as the
        // loss alone does not end the worker.
        CloseAndWait();
        ASSERT_TRUE(m_Server.bStart());
        ASSERT_EQ(nOpenAndWait(), 0);
        EXPECT_FALSE(Nex::getContext()->offline.load()) << "a new open clears it";
    }
    // The second turn left the adapter open again.
    CloseAndWait();
    plat::SteppedClockStop();
}

// The worker's pass driven by the test itself, without its thread.
class NexWorker : public NexAdapter {
protected:
    void SetUp() override
    {
        NexAdapter::SetUp();
        Startup();
        // Makes the worker object and its blocks without starting the thread, so login and polling
        // run on the test's own thread and their order is fixed.
        ASSERT_EQ(Nex::startup2(), NURO_RESULT_SUCCESS);
        m_pWorker = Nuro::NexThread::getInstance();
    }
    void TearDown() override
    {
        // The counterpart of startup2. It has to come first, while the context that holds the
        // blocks still exists.
        Nex::cleanup2();
        NexAdapter::TearDown();
    }
    Nuro::NexThread* m_pWorker = nullptr;
};

// Four requests are queued and the third is the stop. One pass takes the first three, so the
// fourth must still be waiting afterwards.
TEST_F(NexWorker, AStopRequestEndsThePassAfterThoseBeforeIt)
{
    Nuro::NexMesssageQueue* queue = Nex::getNexMessageQueue();
    queue->postRequest(Nuro::NEX_MESSAGE_BLACKLIST_ADD, 0);
    queue->postRequest(Nuro::NEX_MESSAGE_CANCEL, 0);
    queue->postRequest(Nuro::NEX_MESSAGE_THREAD_KILL, 0);
    queue->postRequest(Nuro::NEX_MESSAGE_BLACKLIST_REMOVE, 0);
    // False tells the thread's loop to end.
    EXPECT_FALSE(m_pWorker->polling(0));
    Nuro::NexResultMessage result{};
    ASSERT_TRUE(queue->takeResult(&result));
    EXPECT_EQ(result.kind, Nuro::NEX_MESSAGE_BLACKLIST_ADD);
    EXPECT_FALSE(queue->takeResult(&result)) << "the cancel answers nothing";
    EXPECT_TRUE(queue->isExistsMessage(Nuro::NEX_MESSAGE_BLACKLIST_REMOVE)) << "left in the list";
    // The pass stops at the request, before its dispatch step.
    EXPECT_EQ(m_pWorker->getDispatchCount(), 0u);
    // The object can be driven on after a stop, and this pass takes up the request left behind.
    EXPECT_TRUE(m_pWorker->polling(0));
    ASSERT_TRUE(queue->takeResult(&result));
    EXPECT_EQ(result.kind, Nuro::NEX_MESSAGE_BLACKLIST_REMOVE);
    EXPECT_EQ(m_pWorker->getDispatchCount(), 0u) << "no login and no session: no dispatch";
}

// A single missed check must not count as a loss, so only the 31st in a row is reported. Then the
// count starts over: checks 32 to 61 are silent.
TEST_F(NexWorker, AMissingOwnerIsReportedOnceEveryThirtyOneChecks)
{
    Nuro::NexMesssageQueue* queue = Nex::getNexMessageQueue();
    // Empties the result queue and returns how many losses were in it, so each call counts only
    // those since the last one. It also checks that nothing else was posted.
    auto losses = [queue] {
        int count = 0;
        Nuro::NexResultMessage result{};
        while (queue->takeResult(&result)) {
            EXPECT_EQ(result.kind, Nuro::NEX_MESSAGE_DISCONNECTED);
            EXPECT_EQ(result.code, static_cast<uint32_t>(NURO_NEX_ERROR_GATHERING_CLOSED));
            ++count;
        }
        return count;
    };
    for (int i = 0; i < 30; ++i) {
        m_pWorker->checkOwnerPresence(false);
    }
    EXPECT_EQ(losses(), 0);
    // The 31st check in a row without the owner.
    m_pWorker->checkOwnerPresence(false);
    EXPECT_EQ(losses(), 1);
    for (int i = 0; i < 30; ++i) {
        m_pWorker->checkOwnerPresence(false);
    }
    EXPECT_EQ(losses(), 0) << "the count starts again";
    // By now 30 absences have piled up and one more would report. The owner's presence must take
    // all of them back, so a full 31 is needed again.
    m_pWorker->checkOwnerPresence(true);
    for (int i = 0; i < 30; ++i) {
        m_pWorker->checkOwnerPresence(false);
    }
    EXPECT_EQ(losses(), 0) << "a present owner resets the count";
    m_pWorker->checkOwnerPresence(false);
    EXPECT_EQ(losses(), 1);
}

TEST_F(NexWorker, ALoginThatRunsOutOfMemoryGivesBackWhatItTook)
{
    // Each allocation of the login in turn fails: the facade, the two matchmaking clients, the
    // ranking and data-store blocks. Whatever step fails, the library's instance and every block
    // the login took are given back (the memory reserve too, which the next login takes again).
    const int32_t held = CLibraryAllocator::rHeld().load();
    ASSERT_TRUE(Nuro::isReservedMemoryHeld());
    // The reserve is one block, and a login that ran short may have released it. With 12 held at
    // the start, 12 are expected while the reserve is there and 11 once it is gone.
    auto heldNow = [held] { return held - (Nuro::isReservedMemoryHeld() ? 0 : 1); };
    const int32_t instances = nn::nex::GlobalVariables::GetInstanceCount();
    uint32_t failures = 0;
    for (uint32_t n = 1;; ++n) {
        // Stops a login that keeps failing for another reason than the allocation.
        ASSERT_LT(n, 50u);
        SCOPED_TRACE(n);
        CLibraryAllocator::FailCall(n);
        // Runs the whole login on this thread, so the n-th allocation is the same one every time.
        const int32_t code = m_pWorker->login();
        CLibraryAllocator::rFailAt() = 0;
        if (code == NURO_RESULT_SUCCESS) {
            // The loop ends with the first login that needs fewer than n allocations. It is logged
            // out here, as the counts after the loop expect nothing to be left of it.
            EXPECT_EQ(m_pWorker->logout(), NURO_RESULT_SUCCESS);
            break;
        }
        ++failures;
        // The failure has set the library's last error; it is cleared so that it does not carry
        // into the next round.
        _nuroSetLastError(0);
        EXPECT_EQ(nn::nex::GlobalVariables::GetInstanceCount(), instances);
        EXPECT_EQ(CLibraryAllocator::rHeld().load(), heldNow());
    }
    // Makes sure that the failures really hit the login and the loop did not end on the first try.
    EXPECT_GE(failures, 3u) << "the facade and the two matchmaking clients";
    EXPECT_EQ(nn::nex::GlobalVariables::GetInstanceCount(), instances);
    EXPECT_EQ(CLibraryAllocator::rHeld().load(), heldNow());
}

// The worker exists but has not logged in, so there is no server to have a time from. A null
// output is refused as well.
TEST_F(NexWorker, ServerTimeNeedsALogin)
{
    nn::nex::DateTime time;
    EXPECT_FALSE(m_pWorker->getServerTime(nullptr));
    EXPECT_FALSE(m_pWorker->getServerTime(&time));
}

TEST_F(NexAdapter, SuspendHoldsTheWorkerOffDispatchUntilResume)
{
    Startup();
    ASSERT_EQ(nOpenAndWait(), 0);
    // With a time of 0 the call gives up and does not hold the mutex, so no resume may follow it.
    EXPECT_FALSE(nuroNexSuspendThread(0)) << "no time to try";
    // Once the worker sleeps on the mutex, it has stopped before its dispatch. (Held while the
    // worker's own periodic check tries for it, the worker spins instead: try again.)
    plat::SMutex* mutex = &Nex::getContext()->dispatchMutex;
    for (bool waits = false; !waits;) {
        ASSERT_TRUE(nuroNexSuspendThread(1000));
        // The mutex word changes to this value when a thread goes to sleep on it. Holding the
        // mutex alone would not do: the worker might still be finishing the dispatch before.
        for (int tries = 0; tries < 100000 && !waits; ++tries) {
            waits = mutex->uiState.load() == plat::MUTEX_WORD_HELD_WAITED;
            std::this_thread::yield();
        }
        if (!waits) {
            // Lets go only when the try failed. When the loop ends the mutex is still held, which
            // the checks below rely on.
            nuroNexResumeThread();
        }
    }
    Nuro::NexThread* worker = Nuro::NexThread::getInstance();
    const uint32_t held = worker->getDispatchCount();
    // A request posted now waits too: the worker is inside the pass's dispatch step.
    Nex::getNexMessageQueue()->postRequest(Nuro::NEX_MESSAGE_BLACKLIST_ADD, 0);
    nuroPoll();
    // The one event is that of the open. The request has no answer although the main thread has
    // polled.
    EXPECT_EQ(g_Events.uiCount(), 1u);
    EXPECT_EQ(worker->getDispatchCount(), held);
    nuroNexResumeThread();
    // Only after the resume can the worker finish its pass and take the request in the next one,
    // so the dispatch count must have grown by the time the answer arrives.
    g_Events.PollUntil(2);
    EXPECT_GT(worker->getDispatchCount(), held);
    EXPECT_EQ(g_Events.At(1).first, NURO_NEX_EVENT_ADD_BLACK_LIST);
    CloseAndWait();
}

TEST_F(NexAdapter, OpenPollAndCloseTenTimesWithSuspendAndResume)
{
    Startup();
    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        // Each round starts at event 0, so the open's event has the same index in all ten.
        g_Events.Clear();
        // Not the waiting helper: the polls and suspends below are meant to fall into the login as
        // well as after it.
        ASSERT_EQ(nuroNexOpen(&kOpen), NURO_RESULT_SUCCESS);
        for (int poll = 0; poll < 200; ++poll) {
            nuroPoll();
            // Tried at polls 10, 60, 110 and 160. The worker may hold the mutex for longer than
            // the time given; then the suspend fails and the resume must be left out.
            if (poll % 50 == 10 && nuroNexSuspendThread(5)) {
                // A poll while the main thread holds the mutex must come back, so it may not wait
                // for the worker's dispatch.
                nuroPoll();
                nuroNexResumeThread();
            }
        }
        // The event has often come during the 200 polls already, and then this returns at once.
        g_Events.PollUntil(1);
        ASSERT_EQ(g_Events.At(0), (online_support::CEventRecorder::SEvent{NURO_NEX_EVENT_OPEN, 0}));
        CloseAndWait();
    }
}

}  // namespace nex_adapter_test
