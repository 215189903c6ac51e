// Transport sockets: opens that build every piece in the work buffer and give it all back at close
// or when a step fails, the socket table's bounds and serials, and the poll's state steps with the
// events they raise, once each and in order, for sockets with and without a communicate thread.
// A small network of the test's own takes the data slots where the poll's steps are played: it never
// connects a threaded socket, so the communicate threads end at once, and the test writes the
// progress words they would write. The Internet binding's own opens make and give back the virtual
// socket.
#include "online/net/nuro_net.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <thread>
#include <vector>

#include "online/net/nuro_net_clock.h"
#include "online/net/nuro_net_errors.h"
#include "online/net/nuro_net_interface.h"
#include "online/net/nuro_net_open.h"
#include "online/net/nuro_net_poll.h"
#include "online/net/nuro_net_socket_table.h"
#include "online/net/nuro_net_thread.h"
#include "online/net/nuro_net_vsocket.h"
#include "support/online/library_allocator.h"

namespace nuro_net_socket_test {

using online_support::CLibraryAllocator;

struct SEvent {
    int32_t kind;
    int32_t error;
    uint16_t serial;
    uint32_t connectionId;
};

std::vector<SEvent> s_Events;
int32_t s_iRefuseKind = 0;
// The handles of the last accept event: the listening socket's and the accepted one's.
NuroNetSocket s_AcceptListener{};
NuroNetSocket s_AcceptAccepted{};

int32_t RecordEvent(int32_t kind, int32_t error, const void* data)
{
    const auto* record = static_cast<const NuroNetEventRecord*>(data);
    if (kind == NURO_NET_EV_ACCEPTED && record != nullptr) {
        s_AcceptListener = record->socket;
        s_AcceptAccepted = record->accepted;
    }
    s_Events.push_back({kind, error, record != nullptr ? record->socket.serial : uint16_t{0},
                        record != nullptr ? record->address.words[2] : 0});
    return kind == s_iRefuseKind ? -1 : 0;
}

// The test's network: its sides are made at once; a connect step succeeds (the sub-state says
// whether the connection is up) unless told to fail.
int32_t s_iConnectError = 0;
uint32_t s_uiAccepts = 0;
std::vector<int32_t> s_Modes;

int32_t TestNetworkInitialize(NuroNetSocketObject* /*socket*/, const NuroNetOpenParam* /*param*/, int32_t mode)
{
    s_Modes.push_back(mode);
    return 0;
}
int32_t TestConnect(NuroNetSocketObject* /*socket*/) { return s_iConnectError; }
// What a threaded socket's communicate thread ends with at its first connect step.
constexpr int32_t kThreadLost = NURO_NET_ERROR_NOT_SUPPORTED;
int32_t TestConnecting(NuroNetSocketObject* socket)
{
    if (socket->thread != nullptr) {
        return kThreadLost;
    }
    if (s_iConnectError != 0) {
        return s_iConnectError;
    }
    socket->subState.store(NURO_NET_SUB_CONNECTED);
    return 0;
}
int32_t TestAccept(NuroNetSocketObject* /*socket*/)
{
    ++s_uiAccepts;
    return 0;
}
int32_t TestListen(NuroNetSocketObject* /*socket*/) { return 0; }

NuroNetInterface TestInterface()
{
    NuroNetInterface net = *_nuroNetGetInetInterface();
    net.networkInitialize = &TestNetworkInitialize;
    net.connectStream = &TestConnect;
    net.connectingStream = &TestConnecting;
    net.acceptStream = &TestAccept;
    net.listenStream = &TestListen;
    return net;
}

NuroNetOpenParam StreamParam(uint32_t connectionId, uint32_t flags = 0)
{
    NuroNetOpenParam param{};
    param.address.words[2] = connectionId;
    param.address.words[1] = connectionId == 0 ? 0 : 1u << connectionId;
    param.port.value = 7;
    param.typeFlags = NURO_NET_TYPE_STREAM | NURO_NET_FLAG_STREAM_BASED | NURO_NET_FLAG_CHUNK | flags;
    param.sendSize = 1024;
    param.receiveSize = 2048;
    // A communicate thread makes its passes without waiting for the poll's heartbeat.
    param.threadWait = 1;
    return param;
}

int32_t Open(const NuroNetOpenParam& param, NuroNetSocket* out) { return nuroNetOpen(&param, out); }

class NetSockets : public online_support::CStartedLibraryTest {
protected:
    void SetUp() override
    {
        CStartedLibraryTest::SetUp();
        m_nHeld = CLibraryAllocator::rHeld().load();
        s_Events.clear();
        s_Modes.clear();
        s_iRefuseKind = 0;
        s_iConnectError = 0;
        s_uiAccepts = 0;
    }
    void TearDown() override
    {
        if (_GetNetContext() != nullptr) {
            _nuroNetAllClose();
            _nuroNetCleanup();
        }
        nuroNetInetCleanup();
        EXPECT_EQ(CLibraryAllocator::rHeld().load(), m_nHeld);
        CStartedLibraryTest::TearDown();
    }
    void StartTestNetwork(int32_t sockets = 3)
    {
        m_Net = TestInterface();
        const NuroNetStartupParam param{&RecordEvent, sockets, 17, 0};
        ASSERT_EQ(_nuroNetStartup(&param, &m_Net), 0);
        initTick();
    }
    static NuroNetSocketObject* pObject(const NuroNetSocket& handle) { return _GetNetSocketObject(&handle); }
    // Waits for the socket's communicate thread to end (it ends at once).
    static void AwaitThreadEnd(NuroNetSocketObject* socket)
    {
        for (int i = 0; i < 1000000 && _nuroNetThreadIsExist(&socket->thread); ++i) {
            std::this_thread::yield();
        }
        ASSERT_FALSE(_nuroNetThreadIsExist(&socket->thread));
    }
    // Events since the last look, as (kind, error) pairs.
    static std::vector<std::pair<int32_t, int32_t>> TakeEvents()
    {
        std::vector<std::pair<int32_t, int32_t>> out;
        for (const SEvent& e : s_Events) {
            out.emplace_back(e.kind, e.error);
        }
        s_Events.clear();
        return out;
    }
    using Events = std::vector<std::pair<int32_t, int32_t>>;

    NuroNetInterface m_Net{};
    int32_t m_nHeld = 0;
};

TEST_F(NetSockets, InternetOpensRefuseBadParametersCleanlyAndAListenerHoldsItsVirtualSocketUntilItCloses)
{
    const NuroNetStartupParam param{&RecordEvent, 3, 40, 0};
    ASSERT_EQ(nuroNetInetStartup(&param), 0);
    EXPECT_EQ(nuroNetInetStartup(&param), NURO_CORE_ERROR_MODULE_REGISTERED);
    EXPECT_EQ(_GetNetContext()->threadPriority, 17u);
    // The context, its table and module 40's record.
    const int32_t started = CLibraryAllocator::rHeld().load();
    EXPECT_EQ(started, m_nHeld + 3);
    struct SCase {
        const char* name;
        NuroNetOpenParam param;
        int32_t code;
    };
    NuroNetOpenParam crypto = StreamParam(3);
    crypto.options = 0x4;
    NuroNetOpenParam wrapping = StreamParam(3);
    wrapping.sendSize = 0x80000000u;
    wrapping.receiveSize = 0x80000000u;
    NuroNetOpenParam datagram = StreamParam(3);
    datagram.typeFlags = NURO_NET_TYPE_UNRELIABLE | NURO_NET_FLAG_NO_THREAD;
    NuroNetOpenParam farPort = StreamParam(3, NURO_NET_FLAG_NO_THREAD);
    farPort.port.value = 0x8000;
    NuroNetOpenParam tooLarge = StreamParam(3);
    tooLarge.typeFlags = NURO_NET_TYPE_UNRELIABLE;
    tooLarge.sendSize = 1301;
    const SCase cases[] = {
        {"a port beyond the virtual sockets' ports", farPort, NURO_NET_ERROR_INVALID_SIZE},
        {"crypto not installed", crypto, NURO_NET_ERROR_INVALID_PARAM},
        {"sizes whose sum wraps", wrapping, NURO_NET_ERROR_INVALID_PARAM},
        {"datagram without thread", datagram, NURO_NET_ERROR_INVALID_PARAM},
        {"datagram send unit too large", tooLarge, NURO_NET_ERROR_INVALID_SIZE},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        NuroNetSocket handle{1, 1};
        EXPECT_EQ(nuroNetOpen(&c.param, &handle), c.code);
        EXPECT_EQ(handle.serial, 0);
        EXPECT_EQ(handle.index, 0xFFFF);
        EXPECT_EQ(_GetNetContext()->socketsInUse.load(), 0u);
        EXPECT_EQ(CLibraryAllocator::rHeld().load(), started);
        EXPECT_EQ(_GetNetContext()->virtualSocketCount, 0);
    }
    EXPECT_TRUE(s_Events.empty());
    // A listening socket binds a virtual socket of its own and gives it back at its close.
    NuroNetSocket listener{};
    ASSERT_EQ(Open(StreamParam(0, NURO_NET_FLAG_NO_THREAD), &listener), 0);
    const NuroNetSocketObject* object = pObject(listener);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->role, NURO_NET_ROLE_SERVER);
    EXPECT_GT(object->virtualSocket, 0);
    EXPECT_EQ(SocketObjectFromSocket(object->virtualSocket), object);
    EXPECT_EQ(_GetNetContext()->virtualSocketCount, 1);
    EXPECT_EQ(nuroNetClose(&listener), 0);
    for (int i = 0; i < 4 && pObject(listener) != nullptr; ++i) {
        _nuroNetPoll();
    }
    EXPECT_EQ(pObject(listener), nullptr);
    EXPECT_EQ(_GetNetContext()->virtualSocketCount, 0);
    EXPECT_EQ(CLibraryAllocator::rHeld().load(), started);
    s_Events.clear();
    EXPECT_EQ(nuroNetInetCleanup(), 0);
    EXPECT_EQ(nuroNetInetCleanup(), NURO_NET_ERROR_NOT_STARTED);
}

TEST_F(NetSockets, SocketsWithoutThreadOpenConnectAndCloseThroughThePoll)
{
    StartTestNetwork();
    NuroNetSocket client{};
    NuroNetSocket server{};
    ASSERT_EQ(Open(StreamParam(3, NURO_NET_FLAG_NO_THREAD), &client), 0);
    ASSERT_EQ(Open(StreamParam(0, NURO_NET_FLAG_NO_THREAD), &server), 0);
    // An accepted socket, as the listening socket's accept opens it.
    const int32_t index = _nuroNetAllocateSocketObject();
    ASSERT_GE(index, 0);
    NuroNetSocketObject* accepted = &_GetNetContext()->socketTable[index];
    accepted->typeFlags = StreamParam(5, NURO_NET_FLAG_NO_THREAD).typeFlags;
    accepted->role = NURO_NET_ROLE_ACCEPTED;
    NuroNetAddr peer{};
    peer.words[2] = 5;
    const NuroNetPort port{7};
    const NuroNetOpenParam acceptParam = StreamParam(5, NURO_NET_FLAG_NO_THREAD);
    ASSERT_EQ(_nuroNetInitAcceptClientOpen(accepted, 12, &peer, &port, &acceptParam, server.index, server.serial), 0);
    EXPECT_EQ(s_Modes, (std::vector<int32_t>{2, 1, 3}));

    NuroNetSocketObject* c = pObject(client);
    NuroNetSocketObject* s = pObject(server);
    // Work buffers: (send + receive) x 2 + 32,768; 32,768; (send + receive) x 8 + 32,768.
    EXPECT_EQ(c->work.size, 3072u * 2 + 32768);
    EXPECT_EQ(s->work.size, 32768u);
    EXPECT_EQ(accepted->work.size, 3072u * 8 + 32768);
    EXPECT_EQ(CLibraryAllocator::rHeld().load(), m_nHeld + 2 + 3);
    // Every piece is carved: three events, no thread record, the stream object's queues and banks.
    for (NuroNetSocketObject* socket : {c, accepted}) {
        EXPECT_NE(socket->requestEvent, nullptr);
        EXPECT_NE(socket->notifyEvent, nullptr);
        EXPECT_NE(socket->heartbeatEvent, nullptr);
        EXPECT_EQ(socket->thread, nullptr);
        ASSERT_NE(socket->stream, nullptr);
        EXPECT_EQ(socket->stream->sendRequestQueue.capacity, 150u);
        EXPECT_EQ(socket->stream->receiveRecordQueue.entrySize, NURO_NET_RECEIVE_RECORD_SIZE);
        EXPECT_EQ(socket->stream->receiveSize, 2056u);
        EXPECT_EQ(socket->stream->receiveBuffer.size, 2056u);
        EXPECT_GT(socket->stream->receiveBank.slotCount, 0u);
    }
    EXPECT_EQ(s->listener->param.sendSize, 1024u);
    EXPECT_EQ(c->state.load(), NURO_NET_STATE_CONNECTING);
    EXPECT_EQ(accepted->state.load(), NURO_NET_STATE_ESTABLISH_WAIT);

    // One poll: the client connects (event 1 with its peer), the server listens (event 1), the
    // accepted socket is reported (event 8); the next poll runs the server's accept once.
    _nuroNetPoll();
    ASSERT_EQ(s_Events.size(), 3u);
    EXPECT_EQ(s_Events[0].connectionId, 3u);
    EXPECT_EQ(s_Events[2].connectionId, 5u);
    EXPECT_EQ(TakeEvents(), (Events{{NURO_NET_EV_OPEN, 0}, {NURO_NET_EV_OPEN, 0}, {NURO_NET_EV_ACCEPTED, 0}}));
    // The accept names the listening socket first, then the accepted one, for the owner to keep.
    EXPECT_TRUE(nuroNetSocketIsEqual(&s_AcceptListener, &server));
    const NuroNetSocket acceptedHandle{static_cast<uint16_t>(accepted->serial.load()), static_cast<uint16_t>(index)};
    EXPECT_TRUE(nuroNetSocketIsEqual(&s_AcceptAccepted, &acceptedHandle));
    for (NuroNetSocketObject* socket : {c, s, accepted}) {
        EXPECT_EQ(socket->state.load(), NURO_NET_STATE_ESTABLISHED);
    }
    _nuroNetPoll();
    EXPECT_EQ(s_uiAccepts, 1u);
    EXPECT_TRUE(s_Events.empty());

    // Closed, each is released at the next poll with event 2 and gives its work buffer back.
    for (const NuroNetSocket& handle : {client, server, acceptedHandle}) {
        EXPECT_EQ(nuroNetClose(&handle), 0);
    }
    _nuroNetPoll();
    EXPECT_EQ(TakeEvents(), (Events{{NURO_NET_EV_CLOSED, 0}, {NURO_NET_EV_CLOSED, 0}, {NURO_NET_EV_CLOSED, 0}}));
    EXPECT_EQ(_GetNetContext()->socketsInUse.load(), 0u);
    EXPECT_EQ(CLibraryAllocator::rHeld().load(), m_nHeld + 2);
    EXPECT_EQ(nuroNetClose(&client), NURO_NET_ERROR_NO_SOCKET);
}

TEST_F(NetSockets, ConnectStepThatFailsReportsTheOpenFailedAndFreesTheSocket)
{
    StartTestNetwork();
    NuroNetSocket client{};
    ASSERT_EQ(Open(StreamParam(3, NURO_NET_FLAG_NO_THREAD), &client), 0);
    s_iConnectError = NURO_NET_ERROR_CONNECT_TIMEOUT;
    _nuroNetPoll();
    EXPECT_EQ(TakeEvents(), (Events{{NURO_NET_EV_OPEN, NURO_NET_ERROR_CONNECT}}));
    EXPECT_EQ(pObject(client), nullptr);
    EXPECT_EQ(CLibraryAllocator::rHeld().load(), m_nHeld + 2);
    // A first connect step that fails fails the open itself.
    EXPECT_EQ(Open(StreamParam(3, NURO_NET_FLAG_NO_THREAD), &client), NURO_NET_ERROR_CONNECT_TIMEOUT);
    EXPECT_EQ(_GetNetContext()->socketsInUse.load(), 0u);
    EXPECT_EQ(CLibraryAllocator::rHeld().load(), m_nHeld + 2);
}

uint32_t s_uiCryptoCreated = 0;
uint32_t s_uiCryptoDestroyed = 0;

int32_t CreateCrypto(const NuroNetOpenParam* /*param*/, uint32_t* context)
{
    ++s_uiCryptoCreated;
    *context = 0xC0DE;
    return 0;
}

void DestroyCrypto(const uint32_t* context)
{
    if (*context == 0xC0DE) {
        ++s_uiCryptoDestroyed;
    }
}

TEST_F(NetSockets, OpensThatDoNotFitTheirWorkBufferFailAndGiveItBack)
{
    StartTestNetwork();
    // Work buffers too small for the event objects, for the stream object's rings, for its byte
    // buffers: each fails with no memory; just short of the smallest that opens, the banks get fewer
    // than 32 bytes each and fail as a bad size. Every failure gives the buffer back.
    auto open = [&](uint32_t workBufferSize) {
        NuroNetOpenParam param = StreamParam(3, NURO_NET_FLAG_NO_THREAD);
        param.workBufferSize = workBufferSize;
        NuroNetSocket handle{};
        const int32_t result = Open(param, &handle);
        EXPECT_EQ(handle.index, result == 0 ? 0 : 0xFFFF);
        if (result == 0) {
            nuroNetClose(&handle);
            _nuroNetPoll();
        }
        EXPECT_EQ(_GetNetContext()->socketsInUse.load(), 0u);
        EXPECT_EQ(CLibraryAllocator::rHeld().load(), m_nHeld + 2);
        return result;
    };
    uint32_t smallest = 32;
    while (smallest < 65536 && open(smallest) != 0) {
        smallest += 32;
    }
    ASSERT_LT(smallest, 65536u);
    EXPECT_EQ(open(smallest - 32), NURO_NET_ERROR_INVALID_SIZE);
    for (const uint32_t size : {64u, 2048u, smallest - 4096}) {
        EXPECT_EQ(open(size), NURO_NET_ERROR_NO_MEMORY) << size;
    }
    // The one allocation of an open refused by the allocator.
    NuroNetSocket handle{};
    CLibraryAllocator::FailCall(1);
    EXPECT_EQ(Open(StreamParam(3, NURO_NET_FLAG_NO_THREAD), &handle), NURO_NET_ERROR_NO_MEMORY);
    EXPECT_EQ(_GetNetContext()->socketsInUse.load(), 0u);

    // An installed crypto interface is created with the stream and destroyed with it.
    s_uiCryptoCreated = 0;
    s_uiCryptoDestroyed = 0;
    static const NuroNetExternalCryptoInterface kCrypto{&CreateCrypto, &DestroyCrypto};
    _nuroNetSetExternalCryptoInterface(&kCrypto);
    NuroNetOpenParam param = StreamParam(3, NURO_NET_FLAG_NO_THREAD);
    param.options = 0x4;
    ASSERT_EQ(Open(param, &handle), 0);
    EXPECT_EQ(s_uiCryptoCreated, 1u);
    ASSERT_EQ(nuroNetClose(&handle), 0);
    _nuroNetPoll();
    EXPECT_EQ(s_uiCryptoDestroyed, 1u);
    _nuroNetResetExternalCryptoInterface();
    EXPECT_EQ(Open(param, &handle), NURO_NET_ERROR_INVALID_PARAM);
}

TEST_F(NetSockets, SocketWithoutThreadLostIsReportedOnceAndClosedAtTheOwnersClose)
{
    StartTestNetwork();
    NuroNetSocket handle{};
    ASSERT_EQ(Open(StreamParam(3, NURO_NET_FLAG_NO_THREAD), &handle), 0);
    NuroNetSocketObject* socket = pObject(handle);
    _nuroNetPoll();
    EXPECT_EQ(TakeEvents(), (Events{{NURO_NET_EV_OPEN, 0}}));
    // The data calls find the connection gone.
    socket->lostCode.store(static_cast<uint32_t>(NURO_NET_ERROR_CONNECTION_LOST));
    socket->state.store(NURO_NET_STATE_LOST);
    _nuroNetPoll();
    _nuroNetPoll();
    EXPECT_EQ(TakeEvents(), (Events{{NURO_NET_EV_LOST, NURO_NET_ERROR_CONNECTION_LOST}}));
    EXPECT_EQ(socket->state.load(), NURO_NET_STATE_LOST);
    ASSERT_EQ(nuroNetClose(&handle), 0);
    _nuroNetPoll();
    EXPECT_EQ(TakeEvents(), (Events{{NURO_NET_EV_CLOSED, 0}}));
    EXPECT_EQ(pObject(handle), nullptr);
}

TEST_F(NetSockets, TableIsBoundedAndAHandleOfAReusedSlotIsRefused)
{
    StartTestNetwork();
    NuroNetSocket handles[3] = {};
    for (NuroNetSocket& handle : handles) {
        ASSERT_EQ(Open(StreamParam(3, NURO_NET_FLAG_NO_THREAD), &handle), 0);
    }
    NuroNetSocket fourth{1, 1};
    EXPECT_EQ(Open(StreamParam(3, NURO_NET_FLAG_NO_THREAD), &fourth), NURO_NET_ERROR_NO_FREE_SOCKET);
    EXPECT_EQ(fourth.serial, 0);
    EXPECT_EQ(fourth.index, 0xFFFF);

    const NuroNetSocket old = handles[1];
    ASSERT_EQ(nuroNetClose(&old), 0);
    _nuroNetPoll();
    NuroNetSocket reused{};
    ASSERT_EQ(Open(StreamParam(4, NURO_NET_FLAG_NO_THREAD), &reused), 0);
    EXPECT_EQ(reused.index, old.index);
    EXPECT_NE(reused.serial, old.serial);
    // The old handle names nothing, whatever the call.
    NuroNetAddr address{};
    NuroNetPort port{};
    EXPECT_EQ(nuroNetClose(&old), NURO_NET_ERROR_NO_SOCKET);
    EXPECT_EQ(nuroNetFlush(&old), NURO_NET_ERROR_NO_SOCKET);
    EXPECT_EQ(nuroNetSend(&old, "x", 1, NURO_NET_KIND_DATA), -1);
    EXPECT_EQ(nuroNetReceive(&old, &address, 1, NURO_NET_KIND_DATA), -1);
    EXPECT_EQ(nuroNetGetPeerAddr(&old, &address, &port), NURO_NET_ERROR_NO_SOCKET);
    EXPECT_EQ(_nuroNetSocketGetMainStatus(&old), NURO_NET_STATE_FREE);
    ASSERT_EQ(nuroNetGetPeerAddr(&reused, &address, &port), 0);
    EXPECT_EQ(address.words[2], 4u);

    // Serials run 1 to 0xFFFE and start again at 1.
    bool wrapped = false;
    uint16_t last = _GetNetSerial();
    for (uint32_t i = 0; i < 0x10000; ++i) {
        const uint16_t serial = _GetNetSerial();
        ASSERT_NE(serial, 0);
        ASSERT_NE(serial, 0xFFFF);
        wrapped = wrapped || (last == 0xFFFE && serial == 1);
        last = serial;
    }
    EXPECT_TRUE(wrapped);
}

TEST_F(NetSockets, ThreadedSocketIsReportedLostOnceThenClosedAtTheOwnersClose)
{
    StartTestNetwork();
    NuroNetSocket handle{};
    ASSERT_EQ(Open(StreamParam(3), &handle), 0);
    NuroNetSocketObject* socket = pObject(handle);
    EXPECT_EQ(socket->state.load(), NURO_NET_STATE_CONNECTING);
    AwaitThreadEnd(socket);
    // The steps a communicate thread's progress words lead to, one poll each.
    struct SStep {
        uint32_t subState;  // written before the poll; 99 leaves it
        bool close;         // the owner closes before the poll
        uint32_t state;     // after the poll
        Events events;
    };
    const SStep steps[] = {
        {NURO_NET_SUB_CONNECTED, false, NURO_NET_STATE_ESTABLISHED, {{NURO_NET_EV_OPEN, 0}}},
        {NURO_NET_SUB_RUNNING, false, NURO_NET_STATE_ESTABLISHED, {}},
        {NURO_NET_SUB_THREAD_ENDED, false, NURO_NET_STATE_LOST, {}},
        {99, false, NURO_NET_STATE_CLOSING, {{NURO_NET_EV_LOST, kThreadLost}}},
        {99, false, NURO_NET_STATE_CLOSING, {}},
        {99, true, NURO_NET_STATE_FREE, {{NURO_NET_EV_CLOSED, 0}}},
    };
    for (const SStep& step : steps) {
        SCOPED_TRACE(step.state);
        if (step.subState != 99) {
            socket->subState.store(step.subState);
        }
        if (step.close) {
            EXPECT_EQ(nuroNetClose(&handle), 0);
        }
        _nuroNetPoll();
        EXPECT_EQ(socket->state.load(), step.state);
        EXPECT_EQ(TakeEvents(), step.events);
    }
    EXPECT_EQ(socket->serial.load(), 0u);
    EXPECT_EQ(CLibraryAllocator::rHeld().load(), m_nHeld + 2);
}

TEST_F(NetSockets, ThreadedSocketsFailedClosedEarlyRefusedOrHeldBack)
{
    StartTestNetwork();
    // The thread ends at once with its lost code: the open is reported failed with it.
    NuroNetSocket failed{};
    ASSERT_EQ(Open(StreamParam(3), &failed), 0);
    AwaitThreadEnd(pObject(failed));
    _nuroNetPoll();
    _nuroNetPoll();
    EXPECT_EQ(TakeEvents(), (Events{{NURO_NET_EV_OPEN, kThreadLost}}));
    EXPECT_EQ(pObject(failed), nullptr);

    // Closed before it was reported: event 1 with the closed-before-open code, no event 2.
    NuroNetSocket early{};
    ASSERT_EQ(Open(StreamParam(3), &early), 0);
    AwaitThreadEnd(pObject(early));
    EXPECT_EQ(nuroNetClose(&early), 0);
    EXPECT_EQ(nuroNetClose(&early), NURO_NET_ERROR_INVALID_STATE);
    _nuroNetPoll();
    _nuroNetPoll();
    EXPECT_EQ(TakeEvents(), (Events{{NURO_NET_EV_OPEN, NURO_NET_ERROR_CLOSED_BEFORE_OPEN}}));

    // Refused by the owner: closing without a later event 2.
    NuroNetSocket refused{};
    ASSERT_EQ(Open(StreamParam(3), &refused), 0);
    NuroNetSocketObject* socket = pObject(refused);
    AwaitThreadEnd(socket);
    s_iRefuseKind = NURO_NET_EV_OPEN;
    socket->subState.store(NURO_NET_SUB_CONNECTED);
    _nuroNetPoll();
    EXPECT_EQ(socket->state.load(), NURO_NET_STATE_CLOSING);
    _nuroNetPoll();
    EXPECT_EQ(TakeEvents(), (Events{{NURO_NET_EV_OPEN, 0}}));
    EXPECT_EQ(socket->serial.load(), 0u);
    s_iRefuseKind = 0;

    // Held back while the establish-wait flag is set; established as soon as it is cleared, so that
    // a send right after the peer-to-peer layer's open report goes out.
    NuroNetSocket held{};
    ASSERT_EQ(Open(StreamParam(3), &held), 0);
    socket = pObject(held);
    AwaitThreadEnd(socket);
    ASSERT_EQ(_nuroNetSetEstablishWait(&held, 1), 0);
    socket->subState.store(NURO_NET_SUB_CONNECTED);
    _nuroNetPoll();
    _nuroNetPoll();
    EXPECT_EQ(socket->state.load(), NURO_NET_STATE_ESTABLISH_WAIT);
    EXPECT_EQ(TakeEvents(), (Events{{NURO_NET_EV_OPEN, 0}}));
    ASSERT_EQ(_nuroNetSetEstablishWait(&held, 0), 0);
    EXPECT_EQ(socket->state.load(), NURO_NET_STATE_ESTABLISHED);
    _nuroNetPoll();
    EXPECT_EQ(socket->state.load(), NURO_NET_STATE_ESTABLISHED);
    EXPECT_TRUE(_nuroNetSocketIsEstablished(&held));

    // The cleanup's all-close ends every socket without events and leaves the table whole.
    NuroNetSocket plain{};
    ASSERT_EQ(Open(StreamParam(4, NURO_NET_FLAG_NO_THREAD), &plain), 0);
    EXPECT_EQ(_nuroNetAllClose(), 0);
    EXPECT_TRUE(s_Events.empty());
    EXPECT_EQ(_GetNetContext()->socketsInUse.load(), 0u);
    EXPECT_EQ(CLibraryAllocator::rHeld().load(), m_nHeld + 2);
}

// A communicate thread that waits for its wake between passes (no wait of its own) is ended by the
// cleanup's all-close: the wake given to end it is not taken back before the thread has woken.
TEST_F(NetSockets, AllCloseEndsAThreadAsleepOnItsWake)
{
    StartTestNetwork();
    NuroNetOpenParam param = StreamParam(0);
    param.threadWait = 0;
    NuroNetSocket handle{};
    ASSERT_EQ(Open(param, &handle), 0);
    NuroNetSocketObject* socket = pObject(handle);
    ASSERT_EQ(socket->role, NURO_NET_ROLE_SERVER);
    // Heartbeats two at a time (their count runs ahead of the one wake) until the listener's thread
    // has made its passes and sleeps on its wake (the state word of the wake counts a sleeper).
    const auto asleepOnWake = [&] { return (socket->thread->wake.uiState.load() & 0xFFEu) != 0; };
    for (int i = 0; i < 1000000 && !asleepOnWake(); ++i) {
        if (i % 1000 == 0) {
            ASSERT_EQ(nuroNetHeartbeat(socket), 0);
            ASSERT_EQ(nuroNetHeartbeat(socket), 0);
        }
        std::this_thread::yield();
    }
    ASSERT_TRUE(asleepOnWake());
    std::promise<int32_t> closed;
    std::future<int32_t> result = closed.get_future();
    std::thread closer([&] { closed.set_value(_nuroNetAllClose()); });
    // Only a guard against a hang: the close ends as soon as the thread has woken.
    if (result.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
        ADD_FAILURE() << "the all-close never ended: the thread slept on";
        std::_Exit(1);
    }
    closer.join();
    EXPECT_EQ(result.get(), 0);
    EXPECT_EQ(_GetNetContext()->socketsInUse.load(), 0u);
    EXPECT_TRUE(s_Events.empty());
}

TEST_F(NetSockets, LibraryPollRunsTheTransportPollAndTheOwnersCallbackCanBeReplaced)
{
    const NuroNetStartupParam param{&RecordEvent, 3, 17, 0};
    ASSERT_EQ(nuroNetInetStartup(&param), 0);
    // The Internet's network sides cannot be made yet: the test's network stands in below module 40.
    m_Net = TestInterface();
    _GetNetContext()->interface = &m_Net;
    NuroNetSocket handle{};
    ASSERT_EQ(Open(StreamParam(3, NURO_NET_FLAG_NO_THREAD), &handle), 0);
    nuroPoll();
    EXPECT_EQ(TakeEvents(), (Events{{NURO_NET_EV_OPEN, 0}}));
    EXPECT_TRUE(_nuroNetSocketIsEstablished(&handle));

    // A callback put in front gets the events until the previous one is put back.
    static std::vector<int32_t> s_Front;
    s_Front.clear();
    const NuroNetEventCallback previous = _nuroNetSetModuleCallback([](int32_t kind, int32_t, const void*) {
        s_Front.push_back(kind);
        return 0;
    });
    EXPECT_EQ(previous, &RecordEvent);
    ASSERT_EQ(nuroNetClose(&handle), 0);
    nuroPoll();
    EXPECT_EQ(s_Front, (std::vector<int32_t>{NURO_NET_EV_CLOSED}));
    EXPECT_TRUE(s_Events.empty());
    EXPECT_NE(_nuroNetSetModuleCallback(previous), nullptr);
    EXPECT_EQ(nuroNetInetCleanup(), 0);
}

TEST_F(NetSockets, AddressesCompareByConnectionIdAndPortsByTheirWord)
{
    NuroNetAddr a{{0, 2, 1, 0, 77, 88}};
    NuroNetAddr b{{0xFFFFFFFFu, 0, 1, 0, 0, 0}};
    EXPECT_TRUE(nuroNetAddrIsEqual(&a, &b));
    b.words[2] = 2;
    EXPECT_FALSE(nuroNetAddrIsEqual(&a, &b));
    NuroNetPort port{0xFFFFFFFFu};
    _nuroNetConvertPortS2K(0x12345, &port);
    EXPECT_EQ(port.value, 0x2345u);
    uint32_t number = 0;
    _nuroNetConvertPortK2S(&port, &number);
    EXPECT_EQ(number, 0x2345u);
    const NuroNetPort other{0x12345};
    EXPECT_FALSE(nuroNetPortIsEqual(&port, &other));
    EXPECT_FALSE(_nuroNetInetAddrIsMultiCast(&a));
    EXPECT_FALSE(_nuroNetInetIsMultiCastEnabled());
}

}  // namespace nuro_net_socket_test
