// The connection handshake: the connecting side's SYNs 5 s apart on the stepped clock and its
// time-out, and the reader's answers to SYN, SYN-ACK and FIN from the gathering's members: an
// accepted socket per new peer, a repeated SYN answered again, a full table answered by nothing,
// late SYN-ACKs and FINs for sockets they do not concern ignored, and senders outside the gathering
// ignored whatever they send. The adapter is a small one of the test's own.
#include "online/net/nuro_net_handshake.h"

#include <atomic>
#include <thread>

#include "online/net/net_played_socket.h"
#include "platform/kernel/os_time.h"

namespace nuro_net_handshake_test {

using namespace net_played_socket;

struct SShake {
    uint32_t to;
    uint32_t words[4];
};
std::vector<SShake> s_Shakes;
bool s_bSendFails = false;

int32_t CaptureSystem(uint32_t id, const void* /*data*/, int32_t size, bool reliable, const uint32_t* tcp, bool all)
{
    EXPECT_EQ(size, NURO_NET_HANDSHAKE_PAYLOAD);
    EXPECT_TRUE(reliable);
    EXPECT_FALSE(all);
    if (s_bSendFails) {
        return -1;
    }
    s_Shakes.push_back({id, {tcp[0], tcp[1], tcp[2], tcp[3]}});
    return 0;
}
// Members 3 to 9.
bool bMember(uint32_t id) { return id >= 3 && id <= 9; }

// A handshake message from sender with the four words.
Bytes Shake(uint32_t sender, uint32_t syn, uint32_t ack, uint32_t fin, uint32_t reserved = 0)
{
    Bytes m(96, 0);
    auto put = [&](uint32_t at, uint32_t value) {
        for (int i = 0; i < 4; ++i) {
            m[at + i] = static_cast<uint8_t>(value >> (24 - 8 * i));
        }
    };
    put(0, 96);
    put(4, sender);
    put(16, 1);
    put(20, 1);
    put(28, 40);
    put(32, syn);
    put(36, ack);
    put(40, fin);
    put(44, reserved);
    return m;
}

class NetHandshake : public CPlayedSocketTest {
protected:
    void SetUp() override
    {
        plat::SteppedClockStart(OSMillisecondsToTicks(1000));
        CPlayedSocketTest::SetUp();
        s_Shakes.clear();
        s_bSendFails = false;
        m_Ops = NuroNetAdapterOps{};
        m_Ops.sendSystemMessage = &CaptureSystem;
        m_Ops.isMember = &bMember;
        m_Ops.slotFromConnectionId = &SlotOf;
        _nuroNetSetAdapterOps(&m_Ops);
    }
    void TearDown() override
    {
        _nuroNetSetAdapterOps(nullptr);
        CPlayedSocketTest::TearDown();
        plat::SteppedClockStop();
    }
    static void Read(const Bytes& message)
    {
        _netInetCallbackManageFunc(message.data(), static_cast<uint32_t>(message.size()), &CaptureSystem, &bMember);
    }
    // A listening socket without a thread, whose accepted sockets have none either.
    NuroNetSocketObject* pListener()
    {
        NuroNetOpenParam param = Param(NURO_NET_TYPE_STREAM | NURO_NET_FLAG_STREAM_BASED | NURO_NET_FLAG_CHUNK |
                                       NURO_NET_FLAG_NO_THREAD);
        param.address = NuroNetAddr{};
        return pOpenWith(param);
    }
    static uint32_t InUse() { return _GetNetContext()->socketsInUse.load(); }
    // Connection ids are station numbers, not slots: station 5 sits in slot 1.
    static int32_t SlotOf(uint32_t connectionId) { return connectionId == 5 ? 1 : -1; }
    NuroNetAdapterOps m_Ops{};
};

TEST_F(NetHandshake, AConnectingSocketSendsFiveSynsFiveSecondsApartThenTimesOut)
{
    NuroNetSocketObject* socket = pOpen(NURO_NET_TYPE_STREAM | NURO_NET_FLAG_STREAM_BASED | NURO_NET_FLAG_CHUNK);
    ASSERT_NE(socket, nullptr);
    socket->virtualSocket = _SocketGet();
    std::vector<uint32_t> synAt;
    int32_t result = -2;
    uint32_t t = 0;
    for (; t <= 30000 && result == -2; t += 1000) {
        const size_t before = s_Shakes.size();
        result = _SocketConnect(socket->virtualSocket, nullptr, nullptr, 18, &CaptureSystem);
        if (s_Shakes.size() > before) {
            synAt.push_back(t);
            EXPECT_EQ(s_Shakes.back().to, 3u);
            EXPECT_EQ(s_Shakes.back().words[NURO_TCP_SYN], 1u);
            EXPECT_EQ(s_Shakes.back().words[NURO_TCP_ACK], 0u);
        }
        if (result == -2) {
            EXPECT_TRUE(SocketIsBlockingError());
            plat::SteppedClockAdvance(OSMillisecondsToTicks(1000));
        }
    }
    EXPECT_EQ(synAt, (std::vector<uint32_t>{0, 5000, 10000, 15000, 20000}));
    EXPECT_EQ(result, -1);
    EXPECT_EQ(t - 1000, 25000u);
    EXPECT_EQ(nuroGetLastError(), NURO_NET_ERROR_CONNECT_TIMEOUT);
    EXPECT_FALSE(SocketIsBlockingError());

    // Answered, the step reports the connection; a SYN the adapter cannot queue fails the connect.
    socket->stream->synAcked.store(1);
    EXPECT_EQ(_SocketConnect(socket->virtualSocket, nullptr, nullptr, 18, &CaptureSystem), 0);
    socket->stream->synAcked.store(0);
    socket->stream->synCount = 0;
    s_bSendFails = true;
    EXPECT_EQ(_SocketConnect(socket->virtualSocket, nullptr, nullptr, 18, &CaptureSystem), -1);
    EXPECT_EQ(nuroGetLastError(), NURO_NET_ERROR_CONNECT);
}

// The connecting side runs on the socket's own thread while the reader takes the SYN-ACK on the main
// thread: the thread's next step sees the answer (the thread checker's build reports the two if they
// are not ordered).
TEST_F(NetHandshake, TheConnectingThreadSeesTheSynAckTheMainThreadReads)
{
    NuroNetSocketObject* socket = pOpen(NURO_NET_TYPE_STREAM | NURO_NET_FLAG_STREAM_BASED | NURO_NET_FLAG_CHUNK);
    ASSERT_NE(socket, nullptr);
    socket->virtualSocket = _SocketGet();
    socket->subState.store(NURO_NET_SUB_CONNECTING);
    // The first SYN goes from here; on the stopped stepped clock the thread sends no other.
    ASSERT_EQ(_SocketConnect(socket->virtualSocket, nullptr, nullptr, 18, &CaptureSystem), -2);
    ASSERT_EQ(s_Shakes.size(), 1u);
    std::atomic<bool> started{false};
    int32_t result = -2;
    std::thread connecting([&] {
        while (result == -2) {
            result = _SocketConnect(socket->virtualSocket, nullptr, nullptr, 18, &CaptureSystem);
            started.store(true);
        }
    });
    while (!started.load()) {
        std::this_thread::yield();
    }
    Read(Shake(3, 1, 1, 0));
    connecting.join();
    EXPECT_EQ(result, 0);
    EXPECT_EQ(s_Shakes.size(), 1u);
}

TEST_F(NetHandshake, ASynMakesOneAcceptedSocketPerPeerAndIsAnsweredEachTime)
{
    NuroNetSocketObject* listener = pListener();
    ASSERT_NE(listener, nullptr);
    const uint32_t before = InUse();
    Read(Shake(5, 1, 0, 0));
    ASSERT_EQ(InUse(), before + 1);
    Read(Shake(5, 1, 0, 0));  // repeated while the accepted socket waits to be reported
    EXPECT_EQ(InUse(), before + 1);
    ASSERT_EQ(s_Shakes.size(), 2u);
    for (const SShake& s : s_Shakes) {
        EXPECT_EQ(s.to, 5u);
        EXPECT_EQ(s.words[NURO_TCP_SYN], 1u);
        EXPECT_EQ(s.words[NURO_TCP_ACK], 1u);
    }
    // The accepted socket: the peer, its slot bit, the handshake done, reported as accepted by the
    // listening socket at the next poll.
    NuroNetContext* context = _GetNetContext();
    NuroNetSocketObject* accepted = nullptr;
    for (int32_t i = 0; i < context->socketCount; ++i) {
        if (context->socketTable[i].serial.load() != 0 && context->socketTable[i].role == NURO_NET_ROLE_ACCEPTED) {
            accepted = &context->socketTable[i];
        }
    }
    ASSERT_NE(accepted, nullptr);
    EXPECT_EQ(accepted->peerAddress.words[2], 5u);
    EXPECT_EQ(accepted->peerAddress.words[1], 0x2u);  // slot 1's bit, not bit 5
    EXPECT_EQ(accepted->stream->synAcked.load(), 1u);
    EXPECT_EQ(accepted->listenerSerial, listener->serial.load());
    s_Kinds.clear();
    _nuroNetPoll();
    EXPECT_EQ(s_Kinds, (std::vector<int32_t>{NURO_NET_EV_ACCEPTED}));

    // Peers fill the table (4 sockets): a SYN then is answered by nothing.
    Read(Shake(6, 1, 0, 0));
    Read(Shake(7, 1, 0, 0));
    ASSERT_EQ(InUse(), 4u);
    s_Shakes.clear();
    Read(Shake(8, 1, 0, 0));
    EXPECT_TRUE(s_Shakes.empty());
    EXPECT_EQ(nuroGetLastError(), NURO_NET_ERROR_NO_FREE_SOCKET);
    EXPECT_EQ(InUse(), 4u);
}

TEST_F(NetHandshake, SynAcksAndFinsChangeOnlyTheSocketsTheyConcern)
{
    NuroNetSocketObject* listener = pListener();
    NuroNetSocketObject* client = pOpen(NURO_NET_TYPE_STREAM | NURO_NET_FLAG_STREAM_BASED | NURO_NET_FLAG_CHUNK);
    ASSERT_NE(client, nullptr);
    listener->peerAddress.words[2] = 3;  // a listening socket never ends by a FIN, whatever its words
    struct SStep {
        const char* what;
        uint32_t clientSub;
        Bytes message;
        uint32_t synAcked;
        uint32_t subAfter;
        uint32_t lost;
    };
    const SStep steps[] = {
        {"a SYN-ACK completes a connecting socket", NURO_NET_SUB_CONNECTING, Shake(3, 1, 1, 0), 1,
         NURO_NET_SUB_CONNECTING, 0},
        {"a late SYN-ACK is ignored", NURO_NET_SUB_RUNNING, Shake(3, 1, 1, 0), 0, NURO_NET_SUB_RUNNING, 0},
        {"a FIN does not end a connecting socket", NURO_NET_SUB_CONNECTING, Shake(3, 0, 0, 1), 0,
         NURO_NET_SUB_CONNECTING, 0},
        {"a FIN ends an established socket", NURO_NET_SUB_RUNNING, Shake(3, 0, 0, 1), 0, NURO_NET_SUB_ENDED,
         0x80281032},
        {"reserved word 3 without syn is a FIN", NURO_NET_SUB_RUNNING, Shake(3, 0, 0, 0, 1), 0, NURO_NET_SUB_ENDED,
         0x80281032},
        {"a sender outside the gathering is ignored", NURO_NET_SUB_CONNECTING, Shake(3 + 100, 1, 1, 1), 0,
         NURO_NET_SUB_CONNECTING, 0},
    };
    for (const SStep& s : steps) {
        client->peerAddress.words[2] = s.message[7] == 3 ? 3 : 103;
        client->subState.store(s.clientSub);
        client->stream->synAcked.store(0);
        client->lostCode.store(0);
        Read(s.message);
        EXPECT_EQ(client->stream->synAcked.load(), s.synAcked) << s.what;
        EXPECT_EQ(client->subState.load(), s.subAfter) << s.what;
        EXPECT_EQ(client->lostCode.load(), s.lost) << s.what;
        EXPECT_EQ(listener->subState.load(), NURO_NET_SUB_RUNNING) << s.what;
    }
    // Nothing answers a SYN-ACK, and a SYN from outside the gathering makes no socket.
    EXPECT_TRUE(s_Shakes.empty());
    const uint32_t before = InUse();
    Read(Shake(200, 1, 0, 0));
    EXPECT_EQ(InUse(), before);
    EXPECT_TRUE(s_Shakes.empty());
}

TEST_F(NetHandshake, OnlyTheUsersCloseSendsAFinWhenTheThreadEnds)
{
    NuroNetSocketObject* socket = pOpen(NURO_NET_TYPE_STREAM | NURO_NET_FLAG_STREAM_BASED | NURO_NET_FLAG_CHUNK);
    ASSERT_NE(socket, nullptr);
    EXPECT_EQ(_nuroNetInetThreadCloseStream(socket), 0);  // the peer's close, or a loss
    EXPECT_TRUE(s_Shakes.empty());
    socket->requestFlags.fetch_or(NURO_NET_REQUEST_CLOSE);
    EXPECT_EQ(_nuroNetInetThreadCloseStream(socket), 0);
    ASSERT_EQ(s_Shakes.size(), 1u);
    EXPECT_EQ(s_Shakes[0].to, 3u);
    EXPECT_EQ(s_Shakes[0].words[NURO_TCP_FIN], 1u);
    EXPECT_EQ(s_Shakes[0].words[NURO_TCP_SYN], 0u);
    EXPECT_EQ(socket->subState.load(), NURO_NET_SUB_FIN_SENT);
    EXPECT_EQ(nuroNetAckSend(&socket->peerAddress, 0, 0, 0, &CaptureSystem), 0);
    EXPECT_EQ(s_Shakes.size(), 1u);
    EXPECT_EQ(nuroNetSynSend(nullptr, &socket->peerPort, 0, &CaptureSystem), NURO_NET_ERROR_INVALID_PARAM);
}

}  // namespace nuro_net_handshake_test
