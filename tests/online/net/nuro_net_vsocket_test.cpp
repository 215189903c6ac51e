// Virtual sockets over the adapter: numbers and their count, sends addressed to one member, a slot
// set or the stream's peer, receives that hand out one held message each (a datagram too long for
// the buffer is lost, a stream message waits until it fits), the accept that always would block, the
// last close taking the handshake reader and the transport's held messages away, and the size and
// port rules. The adapter is a small one of the test's own.
#include "online/net/nuro_net_vsocket.h"

#include "core/lowlib/big_endian.h"
#include "online/net/net_played_socket.h"

namespace nuro_net_vsocket_test {

using namespace net_played_socket;

// A held adapter message: the 56-byte header (total size, sender, destination, slot mask, stream
// flag, system flag, module) and the payload.
Bytes Message(uint32_t sender, const Bytes& payload, bool tcp, uint32_t slotMask = 0, uint32_t module = 40)
{
    Bytes m(56 + payload.size(), 0);
    auto put = [&](uint32_t at, uint32_t value) {
        m[at] = static_cast<uint8_t>(value >> 24);
        m[at + 1] = static_cast<uint8_t>(value >> 16);
        m[at + 2] = static_cast<uint8_t>(value >> 8);
        m[at + 3] = static_cast<uint8_t>(value);
    };
    put(0, static_cast<uint32_t>(m.size()));
    put(4, sender);
    put(12, slotMask);
    put(16, tcp ? 1 : 0);
    put(28, module);
    std::copy(payload.begin(), payload.end(), m.begin() + 56);
    return m;
}

std::deque<Bytes> s_Held;
struct SSent {
    uint32_t id;
    Bytes bytes;
    bool reliable;
    uint32_t mask;
    bool multi;
};
std::vector<SSent> s_Sent;
void (*s_pNetCallback)(void*) = nullptr;
uint32_t s_uiCleared = 0;

bool bMatches(const Bytes& m, bool tcp, int64_t id)
{
    return uiReadBe32(m.data() + 28) == 40 && (uiReadBe32(m.data() + 16) != 0) == tcp &&
           (id < 0 || uiReadBe32(m.data() + 4) == static_cast<uint32_t>(id));
}
uint8_t* Take(bool tcp, int64_t id)
{
    for (auto it = s_Held.begin(); it != s_Held.end(); ++it) {
        if (bMatches(*it, tcp, id)) {
            auto* copy = new uint8_t[it->size()];
            std::memcpy(copy, it->data(), it->size());
            s_Held.erase(it);
            return copy;
        }
    }
    return nullptr;
}

NuroNetAdapterOps TestAdapter()
{
    NuroNetAdapterOps ops{};
    ops.send = [](uint32_t id, const void* data, int32_t size, bool reliable, NuroModule, bool, bool, bool) {
        const auto* b = static_cast<const uint8_t*>(data);
        s_Sent.push_back({id, Bytes(b, b + size), reliable, 0, false});
        return size;
    };
    ops.sendMulti = [](uint32_t id, const void* data, int32_t size, bool reliable, NuroModule, bool, uint32_t mask) {
        const auto* b = static_cast<const uint8_t*>(data);
        s_Sent.push_back({id, Bytes(b, b + size), reliable, mask, true});
        return size;
    };
    ops.get = [](NuroModule, bool) { return Take(false, -1); };
    ops.getWithId = [](NuroModule, uint32_t id, bool) { return Take(true, id); };
    ops.peekWithId = [](NuroModule, uint32_t id, bool, void* buffer, uint32_t capacity) -> uint32_t {
        for (const Bytes& m : s_Held) {
            if (bMatches(m, true, id)) {
                std::memcpy(buffer, m.data(), std::min<size_t>(capacity, m.size()));
                return static_cast<uint32_t>(m.size());
            }
        }
        return 0;
    };
    ops.release = [](void* message) { delete[] static_cast<uint8_t*>(message); };
    ops.setNetCallback = [](void (*callback)(void*)) { s_pNetCallback = callback; };
    ops.clearReceiveData = [](NuroModule) {
        s_Held.clear();
        ++s_uiCleared;
    };
    return ops;
}

void Handshake(void* /*message*/) {}

class NetVirtualSockets : public CPlayedSocketTest {
protected:
    void SetUp() override
    {
        CPlayedSocketTest::SetUp();
        s_Held.clear();
        s_Sent.clear();
        s_uiCleared = 0;
        s_pNetCallback = &Handshake;
        m_Ops = TestAdapter();
        _nuroNetSetAdapterOps(&m_Ops);
    }
    void TearDown() override
    {
        _nuroNetSetAdapterOps(nullptr);
        s_Held.clear();
        CPlayedSocketTest::TearDown();
    }
    // A socket of the type holding a new virtual socket number, its peer connection id 3.
    NuroNetSocketObject* pWithNumber(uint32_t typeFlags)
    {
        NuroNetSocketObject* socket = pOpen(typeFlags);
        if (socket != nullptr) {
            socket->virtualSocket = _SocketGet();
        }
        return socket;
    }
    NuroNetAdapterOps m_Ops{};
};

TEST_F(NetVirtualSockets, NumbersWrapAndTheLastCloseTakesTheTransportsMessagesAway)
{
    NuroNetContext* context = _GetNetContext();
    context->virtualSocketCounter = 0x7FFFFFFD;
    EXPECT_EQ(_SocketGet(), 0x7FFFFFFE);
    EXPECT_EQ(_SocketGet(), 1);
    EXPECT_EQ(context->virtualSocketCount, 2);
    s_Held.push_back(Message(3, {1}, true));
    EXPECT_EQ(SocketClose(1), 0);
    EXPECT_EQ(s_pNetCallback, &Handshake);
    EXPECT_EQ(s_Held.size(), 1u);
    EXPECT_EQ(SocketClose(0x7FFFFFFE), 0);
    EXPECT_EQ(s_pNetCallback, nullptr);
    EXPECT_TRUE(s_Held.empty());
    EXPECT_EQ(s_uiCleared, 1u);
}

TEST_F(NetVirtualSockets, SendsGoToThePeerTheAddressedMemberOrASlotSet)
{
    NuroNetSocketObject* stream = pWithNumber(NURO_NET_TYPE_STREAM | NURO_NET_FLAG_STREAM_BASED);
    NuroNetSocketObject* datagram = pWithNumber(NURO_NET_TYPE_UNRELIABLE);
    ASSERT_NE(datagram, nullptr);
    const Bytes data{1, 2, 3};
    NuroNetAddr member = Station(5);
    NuroNetAddr slots{};
    slots.words[1] = 0x16;
    slots.words[2] = 255;
    const NuroNetPort port{7};
    EXPECT_EQ(SocketSend(stream->virtualSocket, data.data(), 3, stream->typeFlags), 3);
    EXPECT_EQ(SocketSendTo(stream->virtualSocket, data.data(), 3, &member, &port, stream->typeFlags), 3);
    EXPECT_EQ(SocketSendTo(datagram->virtualSocket, data.data(), 3, &member, &port, datagram->typeFlags), 3);
    EXPECT_EQ(SocketSendTo(datagram->virtualSocket, data.data(), 3, &slots, &port, datagram->typeFlags), 3);
    EXPECT_EQ(SocketSend(0x12345, data.data(), 3, datagram->typeFlags), -1);
    ASSERT_EQ(s_Sent.size(), 4u);
    // A stream always goes reliably to its peer; a datagram unreliably to the address's member, or
    // to the slot set in word 1 of the every-member address.
    EXPECT_EQ(s_Sent[0].id, 3u);
    EXPECT_TRUE(s_Sent[0].reliable);
    EXPECT_EQ(s_Sent[1].id, 3u);
    EXPECT_EQ(s_Sent[2].id, 5u);
    EXPECT_FALSE(s_Sent[2].reliable);
    EXPECT_TRUE(s_Sent[3].multi);
    EXPECT_EQ(s_Sent[3].mask, 0x16u);
    EXPECT_EQ(s_Sent[3].bytes, data);
}

TEST_F(NetVirtualSockets, ReceivesHandOutOneMessageAndAStreamMessageWaitsUntilItFits)
{
    NuroNetSocketObject* stream = pWithNumber(NURO_NET_TYPE_STREAM | NURO_NET_FLAG_STREAM_BASED);
    ASSERT_NE(stream, nullptr);
    const Bytes ten = Pattern(10, 1);
    s_Held.push_back(Message(4, ten, false, 0x10));
    s_Held.push_back(Message(4, ten, false, 0x10));
    s_Held.push_back(Message(9, ten, true));  // a stream message from another member
    s_Held.push_back(Message(3, ten, true));
    Bytes got(16);
    NuroNetAddr from{};
    NuroNetPort port{};
    EXPECT_EQ(SocketRecvFrom(1, got.data(), 10, &from, &port, 2), 10);
    EXPECT_EQ(Bytes(got.begin(), got.begin() + 10), ten);
    EXPECT_EQ(from.words[2], 4u);
    EXPECT_EQ(from.words[1], 0x10u);
    // One byte short: the datagram is gone.
    EXPECT_EQ(SocketRecvFrom(1, got.data(), 9, &from, &port, 2), -1);
    EXPECT_EQ(SocketRecvFrom(1, got.data(), 16, &from, &port, 2), 0);
    // The stream's message is kept while the buffer is too small (the reader is told, so that an
    // empty buffer that can never hold it ends the stream), then taken whole.
    EXPECT_EQ(SocketRecv(stream->virtualSocket, got.data(), 9, stream->typeFlags), -1);
    EXPECT_EQ(s_Held.size(), 2u);
    EXPECT_EQ(SocketRecv(stream->virtualSocket, got.data(), 10, stream->typeFlags), 10);
    EXPECT_EQ(Bytes(got.begin(), got.begin() + 10), ten);
    EXPECT_EQ(SocketRecv(stream->virtualSocket, got.data(), 10, stream->typeFlags), 0);
    EXPECT_EQ(s_Held.size(), 1u);
}

// A message larger than the stream's whole receive buffer could wait for ever: the threaded and the
// non-thread readers end the stream instead, and a message that fits later is still taken whole.
TEST_F(NetVirtualSockets, AStreamMessageLargerThanTheWholeBufferEndsTheStream)
{
    for (const bool threaded : {true, false}) {
        SCOPED_TRACE(threaded);
        NuroNetSocketObject* stream = pWithNumber(NURO_NET_TYPE_STREAM | NURO_NET_FLAG_STREAM_BASED);
        ASSERT_NE(stream, nullptr);
        const uint32_t whole = stream->stream->receiveBuffer.size;
        s_Held.push_back(Message(3, Pattern(whole + 1, 7), true));
        Bytes got(whole + 1);
        const int32_t result = threaded ? _nuroNetInetRecvStream(stream)
                                        : _nuroNetReceiveExNonThread(stream, got.data(), static_cast<uint32_t>(got.size()), 0,
                                                                     nullptr, nullptr);
        EXPECT_LT(result, 0);
        EXPECT_EQ(s_Held.size(), 1u) << "the message is not taken apart";
        s_Held.clear();
    }
}

TEST_F(NetVirtualSockets, AcceptAlwaysWouldBlockOnAKnownNumber)
{
    NuroNetSocketObject* socket = pWithNumber(NURO_NET_TYPE_STREAM | NURO_NET_FLAG_STREAM_BASED);
    ASSERT_NE(socket, nullptr);
    NuroNetAddr address{};
    NuroNetPort port{};
    EXPECT_EQ(SocketAccept(0x7777, &address, &port, 18), -1);
    EXPECT_FALSE(SocketIsBlockingError());
    EXPECT_EQ(nuroGetLastError(), NURO_NET_ERROR_NO_SOCKET);
    EXPECT_EQ(SocketAccept(socket->virtualSocket, &address, &port, 18), -1);
    EXPECT_TRUE(SocketIsBlockingError());
}

TEST(NetVirtualSocketSizes, SendAndReceiveSizesAndPortsFollowTheSocketType)
{
    struct SCase {
        uint32_t typeFlags;
        uint32_t sendSize;
        uint32_t receiveSize;
        bool sendFits;
        uint32_t maxReceive;
    };
    const SCase cases[] = {
        {NURO_NET_TYPE_UNRELIABLE, 1300, 2048, true, (2048 + 32) * 2},
        {NURO_NET_TYPE_UNRELIABLE, 1301, 2048, false, (2048 + 32) * 2},
        {NURO_NET_TYPE_UNRELIABLE | NURO_NET_FLAG_CHUNK, 1292, 2048, true, 4176},
        {NURO_NET_TYPE_UNRELIABLE | NURO_NET_FLAG_CHUNK, 1293, 2048, false, 4176},
        {NURO_NET_TYPE_STREAM | NURO_NET_FLAG_STREAM_BASED | NURO_NET_FLAG_CHUNK, 100000, 2048, true, 2056},
        {NURO_NET_TYPE_DATAGRAM, 10, 2048, false, (2048 + 32) * 2},
    };
    for (const SCase& c : cases) {
        NuroNetOpenParam param{};
        param.typeFlags = c.typeFlags;
        param.sendSize = c.sendSize;
        param.receiveSize = c.receiveSize;
        EXPECT_EQ(_SocketCheckMaxSendSize(&param), c.sendFits) << c.typeFlags << " " << c.sendSize;
        EXPECT_EQ(_SocketGetMaxReceiveSize(&param), c.maxReceive) << c.typeFlags;
    }
    struct SPort {
        uint32_t type;
        uint32_t number;
        bool valid;
    };
    for (const SPort p : {SPort{2, 0, true}, SPort{18, 32767, true}, SPort{2, 32768, false}, SPort{1, 7, false},
                          SPort{1, 0, false}}) {
        NuroNetPort port{};
        _nuroNetConvertPortS2K(p.number, &port);
        EXPECT_EQ(SocketCheckPortNum(p.type, &port), p.valid) << p.type << " " << p.number;
    }
}

}  // namespace nuro_net_vsocket_test
