// Communicate threads, event objects and the transport clock: threads made with the stack and
// priority asked for and given back whole, the event queues' counts and waits on the stepped clock,
// and time-outs across the 32-bit millisecond clock's wrap.
#include "online/net/nuro_net_thread.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include "online/net/nuro_net_clock.h"
#include "online/net/nuro_net_errors.h"
#include "online/net/nuro_net_event.h"
#include "online/net/nuro_net_socket_table.h"
#include "platform/kernel/os_time.h"
#include "support/online/library_allocator.h"

namespace nuro_net_thread_test {

using online_support::CLibraryAllocator;

int32_t IgnoreEvent(int32_t /*kind*/, int32_t /*error*/, const void* /*record*/) { return 0; }

// The library and the transport core started on the counting allocator and the stepped clock, with
// one work buffer to carve event objects and thread records from.
class NetThreads : public online_support::CStartedLibraryTest {
protected:
    void SetUp() override
    {
        plat::SteppedClockStart(OSMillisecondsToTicks(1000));
        CStartedLibraryTest::SetUp();
        const NuroNetStartupParam param{&IgnoreEvent, 3, 17, 0};
        ASSERT_EQ(_nuroNetStartup(&param, nullptr), 0);
        initTick();
        ASSERT_EQ(_nuroNetWorkBufferInitialize(&m_Work, 4096), 0);
    }
    void TearDown() override
    {
        _nuroNetWorkBufferFinalize(&m_Work);
        _nuroNetCleanup();
        CStartedLibraryTest::TearDown();
        plat::SteppedClockStop();
    }

    // A socket object taken from the table, of the given type.
    NuroNetSocketObject* pTakeSocket(uint32_t typeFlags)
    {
        const int32_t index = _nuroNetAllocateSocketObject();
        if (index < 0) {
            return nullptr;
        }
        NuroNetSocketObject* socket = &_GetNetContext()->socketTable[index];
        socket->typeFlags = typeFlags;
        socket->role = NURO_NET_ROLE_CLIENT;
        return socket;
    }

    NuroNetWorkBuffer m_Work{};
};

TEST_F(NetThreads, ThreadGetsTheStackAndPriorityAskedForAndGivesItAllBack)
{
    struct SCase {
        uint32_t requested;
        uint32_t stack;
    };
    const int32_t held = CLibraryAllocator::rHeld().load();
    uint32_t lastId = 0;
    for (const SCase& c : {SCase{4096, 16384}, SCase{20000, 16384}, SCase{20480, 20480}}) {
        SCOPED_TRACE(c.requested);
        NuroNetSocketObject* socket = pTakeSocket(NURO_NET_TYPE_DATAGRAM);
        ASSERT_NE(socket, nullptr);
        ASSERT_EQ(_nuroNetThreadIDInit(&socket->thread, &m_Work), 0);
        const NuroNetThreadParam param{socket, 19, c.requested};
        ASSERT_EQ(_nuroNetThreadCreate(&socket->thread, &param), 0);
        _NuroNetThreadID* record = socket->thread;
        EXPECT_EQ(record->stackSize, c.stack);
        EXPECT_EQ(reinterpret_cast<uintptr_t>(record->stack) % 4096, 0u);
        // The stack lies inside its block of stack + 16,384 bytes.
        const uint8_t* block = static_cast<uint8_t*>(record->stackBlock);
        EXPECT_GE(record->stack, block);
        EXPECT_LE(record->stack + record->stackSize, block + c.stack + 16384);
        EXPECT_EQ(plat::uiThreadGetStackSize(&record->thread), c.stack);
        EXPECT_EQ(plat::nThreadGetPriority(&record->thread), 19);
        EXPECT_EQ(CLibraryAllocator::rHeld().load(), held + 1);
        // Ids count up, and the thread's name is its id.
        const uint32_t id = static_cast<uint32_t>(std::atoi(record->name));
        EXPECT_STREQ(plat::pThreadGetName(&record->thread), record->name);
        EXPECT_TRUE(lastId == 0 || id == lastId + 1) << id;
        lastId = id;
        // A datagram socket without its stream object: its thread ends at once, lost with "no
        // socket"; the delete joins it.
        ASSERT_EQ(_nuroNetThreadDelete(&socket->thread), 0);
        EXPECT_EQ(socket->thread, nullptr);
        EXPECT_FALSE(_nuroNetThreadIsExist(&socket->thread));
        EXPECT_EQ(socket->subState.load(), NURO_NET_SUB_THREAD_ENDED);
        EXPECT_EQ(static_cast<int32_t>(socket->lostCode.load()), NURO_NET_ERROR_NO_SOCKET);
        EXPECT_EQ(record->id.load(), 0u);
        EXPECT_EQ(CLibraryAllocator::rHeld().load(), held);
    }
    EXPECT_EQ(_nuroNetThreadDelete(nullptr), NURO_NET_ERROR_INVALID_PARAM);
    EXPECT_FALSE(_nuroNetThreadCompareThreadId(nullptr));
    EXPECT_EQ(static_cast<int32_t>(getCurrentThreadId()), NURO_NET_ERROR_INVALID_STATE);
}

TEST_F(NetThreads, ThreadOfAStaleSocketEndsWithoutRunningAndCreateRefusesBadRequests)
{
    NuroNetSocketObject* socket = pTakeSocket(NURO_NET_TYPE_STREAM | NURO_NET_FLAG_STREAM_BASED);
    ASSERT_NE(socket, nullptr);
    ASSERT_EQ(_nuroNetThreadIDInit(&socket->thread, &m_Work), 0);
    // A copy of the object with another serial stands for a handle kept after its slot was reused.
    static NuroNetSocketObject s_Stale{};
    s_Stale.serial.store(socket->serial.load() + 1);
    s_Stale.thread = socket->thread;
    NuroNetThreadParam param{&s_Stale, 17, 4096};
    ASSERT_EQ(_nuroNetThreadCreate(&socket->thread, &param), 0);
    ASSERT_EQ(_nuroNetThreadForceDelete(&socket->thread), 0);
    EXPECT_EQ(nuroGetLastError(), NURO_NET_ERROR_NO_SOCKET);
    EXPECT_EQ(socket->subState.load(), NURO_NET_SUB_NOT_RUNNING);

    ASSERT_EQ(_nuroNetThreadIDInit(&socket->thread, &m_Work), 0);
    EXPECT_EQ(_nuroNetThreadCreate(&socket->thread, nullptr), NURO_NET_ERROR_INVALID_PARAM);
    param = NuroNetThreadParam{nullptr, 17, 4096};
    EXPECT_EQ(_nuroNetThreadCreate(&socket->thread, &param), NURO_NET_ERROR_NO_SOCKET);
    param.socket = socket;
    EXPECT_EQ(_nuroNetThreadCreate(nullptr, &param), NURO_NET_ERROR_INVALID_PARAM);
    param.stackSize = 0;
    EXPECT_EQ(_nuroNetThreadCreate(&socket->thread, &param), NURO_NET_ERROR_INVALID_PARAM);
    param.stackSize = 0xFFFFF000u;
    EXPECT_EQ(_nuroNetThreadCreate(&socket->thread, &param), NURO_NET_ERROR_NO_MEMORY);
    param.stackSize = 4096;
    CLibraryAllocator::FailCall(1);
    EXPECT_EQ(_nuroNetThreadCreate(&socket->thread, &param), NURO_NET_ERROR_NO_MEMORY);
    EXPECT_FALSE(_nuroNetThreadIsExist(&socket->thread));
    EXPECT_EQ(_nuroNetThreadWake(&socket->thread), NURO_NET_ERROR_INVALID_PARAM);
    EXPECT_TRUE(_nuroNetThreadCheckPriority(31));
    EXPECT_FALSE(_nuroNetThreadCheckPriority(32));
}

TEST_F(NetThreads, SleepWithoutTimeOutEndsAtTheWakeAndTimedSleepsMoveTheClock)
{
    _NuroNetThreadID* record = nullptr;
    ASSERT_EQ(_nuroNetThreadIDInit(&record, &m_Work), 0);
    // A running thread's id, so that a wake reaches the record.
    record->id.store(createThreadId(record));
    std::thread sleeper([&] { _nuroNetThreadSleep(&record, 0); });
    ASSERT_EQ(_nuroNetThreadWake(&record), 0);
    sleeper.join();

    const uint32_t before = _nuroNetGetNowTime();
    _nuroNetThreadSleep(&record, 25);
    EXPECT_EQ(_nuroNetGetNowTime() - before, 25u);
    record->id.store(0);
    EXPECT_EQ(_nuroNetThreadWake(&record), NURO_NET_ERROR_INVALID_PARAM);
}

TEST_F(NetThreads, EventsAreCountedPerBitUpToTheQueueLength)
{
    NuroNetEventObject* event = nullptr;
    EXPECT_EQ(_nuroNetEventCreate(nullptr, &m_Work), NURO_NET_ERROR_INVALID_PARAM);
    ASSERT_EQ(_nuroNetEventCreate(&event, &m_Work), 0);
    EXPECT_EQ(_nuroNetEventSet(&event, NURO_NET_EVENT_NONE), NURO_NET_ERROR_INCONSISTENT);
    EXPECT_EQ(_nuroNetEventSet(&event, 3), NURO_NET_ERROR_INCONSISTENT);

    // Nothing pending: a look with time-out 0 answers at once.
    const uint32_t start = _nuroNetGetNowTime();
    uint32_t bits = 99;
    ASSERT_EQ(_nuroNetEventWait(&event, &bits, NURO_NET_EVENT_NONE | NURO_NET_EVENT_SEND, 0), 0);
    EXPECT_EQ(bits, NURO_NET_EVENT_NONE);
    ASSERT_EQ(_nuroNetEventWait(&event, &bits, NURO_NET_EVENT_SEND, 0), 0);
    EXPECT_EQ(bits, 0u);
    EXPECT_EQ(_nuroNetGetNowTime(), start);

    // Two sets of one bit are two waits' worth; bits come together when both are pending.
    ASSERT_EQ(_nuroNetEventSet(&event, NURO_NET_EVENT_CLOSE), 0);
    ASSERT_EQ(_nuroNetEventSet(&event, NURO_NET_EVENT_CLOSE), 0);
    ASSERT_EQ(_nuroNetEventSet(&event, NURO_NET_EVENT_RECEIVE), 0);
    EXPECT_EQ(_nuroNetEventWaitForCommunicate(&event, 0), NURO_NET_EVENT_CLOSE | NURO_NET_EVENT_RECEIVE);
    EXPECT_EQ(_nuroNetEventWaitForCommunicate(&event, 0), NURO_NET_EVENT_CLOSE);
    EXPECT_EQ(_nuroNetEventWaitForCommunicate(&event, 0), NURO_NET_EVENT_NONE);

    // A queue holds 20 messages; more are dropped.
    for (int i = 0; i < 25; ++i) {
        ASSERT_EQ(_nuroNetEventSet(&event, NURO_NET_EVENT_SEND), 0);
    }
    int reported = 0;
    while (_nuroNetEventWaitForMain(&event, 0) == NURO_NET_EVENT_SEND) {
        ++reported;
    }
    EXPECT_EQ(reported, 20);
    ASSERT_EQ(_nuroNetEventWaitNonBlock(&event, &bits, NURO_NET_EVENT_SEND), 0);
    EXPECT_EQ(bits, 0u);

    EXPECT_EQ(_nuroNetEventDelete(&event), 0);
    EXPECT_EQ(event, nullptr);
    EXPECT_EQ(_nuroNetEventSet(&event, NURO_NET_EVENT_SEND), NURO_NET_ERROR_INVALID_PARAM);
    EXPECT_EQ(_nuroNetEventWait(&event, &bits, NURO_NET_EVENT_SEND, 0), NURO_NET_ERROR_INVALID_PARAM);
    EXPECT_EQ(_nuroNetEventWaitForMain(&event, 0), NURO_NET_EVENT_FAILED);
}

TEST_F(NetThreads, TimedWaitLooksEveryTwoMillisecondsAndForeverWaitEndsAtTheSet)
{
    NuroNetEventObject* event = nullptr;
    ASSERT_EQ(_nuroNetEventCreate(&event, &m_Work), 0);
    // Nothing comes: the wait gives up at the first look after 7 ms, in steps of 2.
    const uint32_t start = _nuroNetGetNowTime();
    EXPECT_EQ(_nuroNetEventWaitForMain(&event, 7), NURO_NET_EVENT_NONE);
    EXPECT_EQ(_nuroNetGetNowTime() - start, 8u);

    // A wait without time-out on another thread ends with the bit set here.
    uint32_t bits = 0;
    std::thread waiter([&] { _nuroNetEventWait(&event, &bits, NURO_NET_EVENT_RECEIVE | NURO_NET_EVENT_SEND, -1); });
    ASSERT_EQ(_nuroNetEventSet(&event, NURO_NET_EVENT_RECEIVE), 0);
    waiter.join();
    EXPECT_EQ(bits, NURO_NET_EVENT_RECEIVE);
}

TEST_F(NetThreads, TimeOutsHoldAcrossTheMillisecondClocksWrap)
{
    // Four milliseconds before the 32-bit count wraps.
    plat::SteppedClockAdvance(OSMillisecondsToTicks(int64_t{1} << 32) - OSMillisecondsToTicks(4));
    const uint32_t start = _nuroNetGetNowTime();
    EXPECT_EQ(start, 0xFFFFFFFCu);
    struct SCase {
        uint32_t advanceMs;
        int64_t timeout;
        bool passed;
    };
    // Cumulative steps past the wrap: the time-out fires neither early nor never.
    const SCase cases[] = {{3, 5, false}, {1, 5, false}, {1, 5, true}, {0, 6, false}, {10, 15, true}, {0, 16, false}};
    for (const SCase& c : cases) {
        plat::SteppedClockAdvance(OSMillisecondsToTicks(c.advanceMs));
        EXPECT_EQ(_nuroNetIsTimePassed(start, c.timeout), c.passed) << _nuroNetGetNowTime() << " " << c.timeout;
    }
    EXPECT_EQ(_nuroNetGetNowTime(), 11u);
    // A start read a moment after this reading has not passed a time-out yet.
    EXPECT_FALSE(_nuroNetIsTimePassed(_nuroNetGetNowTime() + 1, 5));
    EXPECT_TRUE(_nuroNetIsTimePassed(_nuroNetGetNowTime(), 0));
}

}  // namespace nuro_net_thread_test
