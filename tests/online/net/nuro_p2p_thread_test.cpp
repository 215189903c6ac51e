// The peer-to-peer layer while a communicate thread raises transport events 3 to 7: the main thread
// opens, sends on, closes and releases sockets while another thread floods the layer's transport
// callback with the events of those sockets' transport sockets, as a datagram socket's thread does.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "online/net/nuro_p2p.h"
#include "online/net/p2p_fake_lower.h"

namespace nuro_p2p_thread_test {

using namespace p2p_fake;

std::atomic<uint32_t> g_Opened{0};
std::atomic<uint32_t> g_Closed{0};
std::atomic<uint32_t> g_FromThread{0};
int CountEvent(int event, int /*result*/, const void* data)
{
    const auto* d = static_cast<const NuroP2pEventData*>(data);
    if (event == NURO_P2P_EVENT_OPEN) {
        g_Opened.fetch_add(1);
    } else if (event == NURO_P2P_EVENT_CLOSE) {
        g_Closed.fetch_add(1);
    } else if (d->slotMask != 0 || event >= NURO_P2P_EVENT_BUSY) {
        g_FromThread.fetch_add(1);
    }
    return 0;
}

class P2pThreadTest : public CP2pTest {};

TEST_F(P2pThreadTest, OpenSendAndCloseWhileACommunicateThreadFloodsEvents)
{
    m_Fake.validSlots = 0x3;
    m_Fake.sockets.reserve(256);
    const NuroP2pStartupParam param{&CountEvent, 3, 0};
    ASSERT_EQ(nuroP2pStartup(&param), 0);
    ASSERT_EQ(nuroP2pAttachSession(&m_Session), 0);
    const NuroNetEventCallback callback = m_Fake.netCallback;

    constexpr uint32_t kRounds = 60;
    std::atomic<bool> stop{false};
    std::thread flood([&] {
        const int32_t events[] = {NURO_NET_EV_SENDING, NURO_NET_EV_RECEIVED, NURO_NET_EV_SEND_HELD, NURO_NET_EV_IDLE,
                                  NURO_NET_EV_RECEIVE_TIMEOUT};
        uint32_t n = 0;
        while (!stop.load()) {
            NuroNetEventRecord record{};
            // The transport sockets the main thread opens, one a round.
            const uint16_t index = static_cast<uint16_t>(n / 5 % kRounds);
            record.socket = NuroNetSocket{static_cast<uint16_t>(index + 101), index};
            record.address = Station(1);
            callback(events[n % 5], 0, &record);
            ++n;
        }
    });
    const uint8_t data[32] = {};
    for (uint32_t round = 0; round < kRounds; ++round) {
        NuroP2pSocket socket{};
        const NuroP2pOpenParam open = Param(kDatagram, NURO_P2P_TOPOLOGY_MESH);
        ASSERT_EQ(nuroP2pOpen(&open, &socket), 0);
        const NuroNetSocket net{static_cast<uint16_t>(round + 101), static_cast<uint16_t>(round)};
        NuroNetEventRecord record{};
        record.socket = net;
        callback(NURO_NET_EV_OPEN, 0, &record);
        nuroPoll();
        nuroPoll();
        EXPECT_EQ(nuroP2pSend(&socket, data, sizeof(data)), static_cast<int32_t>(sizeof(data)));
        ASSERT_EQ(nuroP2pClose(&socket), 0);
        callback(NURO_NET_EV_CLOSED, 0, &record);
        nuroPoll();
        // Let the flood reach this round's socket now and then.
        for (int i = 0; i < 50; ++i) {
            std::this_thread::yield();
        }
    }
    stop.store(true);
    flood.join();
    EXPECT_EQ(g_Opened.load(), kRounds);
    EXPECT_EQ(g_Closed.load(), kRounds);
    EXPECT_EQ(_nuroP2pCtx()->inUse, 0);
}

// A flush that waits, as the transport's does when its request queue is full, until the socket's
// communicate thread has raised its send event, whose handler takes the layer mutex.
std::mutex g_WaitLock;
std::condition_variable g_WaitChanged;
bool g_bFlushWaiting = false;
bool g_bThreadRaised = false;
bool g_bFlushTimedOut = false;
int32_t WaitingFlush(const NuroNetSocket* /*socket*/)
{
    std::unique_lock<std::mutex> lock(g_WaitLock);
    g_bFlushWaiting = true;
    g_WaitChanged.notify_all();
    // The bound only turns a deadlock into a failure.
    g_bFlushTimedOut = !g_WaitChanged.wait_for(lock, std::chrono::seconds(20), [] { return g_bThreadRaised; });
    return g_bFlushTimedOut ? -1 : 0;
}

TEST_F(P2pThreadTest, ASendThatWaitsForTheCommunicateThreadDoesNotHoldTheLayerAgainstIt)
{
    m_Fake.validSlots = 0x3;
    // Outlives the test: the fixture cleans the layer up through it.
    static NuroP2pLowerCalls calls;
    calls = kFakeCalls;
    calls.netFlush = &WaitingFlush;
    _nuroP2pSetLowerCalls(&calls);
    const NuroP2pStartupParam param{&CountEvent, 3, 0};
    ASSERT_EQ(nuroP2pStartup(&param), 0);
    ASSERT_EQ(nuroP2pAttachSession(&m_Session), 0);
    NuroP2pSocket socket{};
    const NuroP2pOpenParam open = Param(kDatagram, NURO_P2P_TOPOLOGY_MESH);
    ASSERT_EQ(nuroP2pOpen(&open, &socket), 0);
    NuroNetEventRecord record{};
    record.socket = NuroNetSocket{101, 0};
    record.address = Station(1);
    const NuroNetEventCallback callback = m_Fake.netCallback;
    callback(NURO_NET_EV_OPEN, 0, &record);
    nuroPoll();
    nuroPoll();
    const uint32_t before = g_FromThread.load();
    std::thread communicate([&] {
        {
            std::unique_lock<std::mutex> lock(g_WaitLock);
            g_WaitChanged.wait(lock, [] { return g_bFlushWaiting; });
        }
        callback(NURO_NET_EV_SENDING, 0, &record);
        std::lock_guard<std::mutex> lock(g_WaitLock);
        g_bThreadRaised = true;
        g_WaitChanged.notify_all();
    });
    const uint8_t data[8] = {};
    EXPECT_EQ(nuroP2pSend(&socket, data, sizeof(data)), static_cast<int32_t>(sizeof(data)));
    communicate.join();
    EXPECT_FALSE(g_bFlushTimedOut) << "the communicate thread's event waited for the layer mutex";
    EXPECT_EQ(g_FromThread.load(), before + 1);
    EXPECT_EQ(nuroP2pClose(&socket), 0);
}

}  // namespace nuro_p2p_thread_test
