// Storing, flushing, sending and receiving: what the owner's calls leave for a socket's communicate
// thread and what they make of what the thread reports. The test plays the thread: it opens a
// threaded socket over a network of its own whose thread ends at once, then reads the send requests
// and writes receive records and completions as the thread would. Sockets without a thread are
// driven through a scripted writer and reader of their virtual socket.
#include "online/net/nuro_net_data.h"

#include "online/net/net_played_socket.h"

#include <cstring>
#include <deque>
#include <string>
#include <thread>
#include <vector>

#include "online/net/nuro_core.h"
#include "online/net/nuro_net.h"
#include "online/net/nuro_net_chunk.h"
#include "online/net/nuro_net_clock.h"
#include "online/net/nuro_net_errors.h"
#include "online/net/nuro_net_event.h"
#include "online/net/nuro_net_interface.h"
#include "online/net/nuro_net_open.h"
#include "online/net/nuro_net_poll.h"
#include "online/net/nuro_net_socket_table.h"
#include "online/net/nuro_net_thread.h"
#include "support/online/library_allocator.h"

namespace nuro_net_data_test {

using namespace net_played_socket;

using NetData = CPlayedSocketTest;

TEST_F(NetData, StoreFramesChecksAndRefusesWhatItCannotSend)
{
    NuroNetSocketObject* chunkStream = pOpen(kStreamChunk);
    NuroNetSocketObject* plainStream = pOpen(kStreamPlain);
    NuroNetSocketObject* datagram = pOpen(kDatagramPlain);
    ASSERT_NE(datagram, nullptr);
    const Bytes big = Pattern(1025, 1);
    const NuroNetAddr to = Station(3);
    const NuroNetPort port{7};
    struct SCase {
        NuroNetSocketObject* socket;
        uint32_t size;
        int32_t kind;
        int32_t result;
        uint32_t error;
    };
    const SCase cases[] = {
        {datagram, 1025, 1, -1, 0x80280006},    // above the send size of a datagram socket
        {datagram, 1024, 1, 1024, 0},
        {plainStream, 1025, 1, 1025, 0},        // a stream has no such bound
        {plainStream, 0, 1, -1, 0x80280006},    // nothing to send
        {chunkStream, 0, 1, 0, 0},              // an empty chunk is a message
        {plainStream, 10, 4, -1, 0x80280002},   // chat only on unreliable sockets
        {datagram, 10, 4, 10, 0},
        {datagram, 10, 2, -1, 0x80280002},      // no such kind
    };
    for (const SCase& c : cases) {
        _nuroSetLastError(0);
        EXPECT_EQ(_nuroNetStoreEx(c.socket, big.data(), c.size, c.kind, &to, &port), c.result) << c.size;
        EXPECT_EQ(static_cast<uint32_t>(nuroGetLastError()), c.error) << c.size;
    }
    // A chunk socket's node holds the chunk: 100 bytes behind the header 0x64.
    const Bytes hundred = Pattern(100, 9);
    EXPECT_EQ(_nuroNetStoreEx(chunkStream, hundred.data(), 100, 1, &to, &port), 100);
    EXPECT_EQ(_nuroNetFlushEx(chunkStream), 0);
    const std::vector<NuroNetPacketNode*> nodes = TakeRequests(chunkStream);
    ASSERT_EQ(nodes.size(), 2u);
    EXPECT_EQ(Payload(nodes[0]), Bytes{0x00});
    Bytes framed{0x64};
    framed.insert(framed.end(), hundred.begin(), hundred.end());
    EXPECT_EQ(Payload(nodes[1]), framed);
    EXPECT_EQ(nodes[1]->state, NURO_NET_NODE_TAKEN);

    // The common checks, in their order, each recorded.
    NuroNetSocketObject* none = nullptr;
    EXPECT_EQ(_nuroNetStoreEx(none, big.data(), 1, 1, &to, &port), -1);
    EXPECT_EQ(nuroGetLastError(), NURO_NET_ERROR_NO_SOCKET);
    EXPECT_EQ(_nuroNetStoreEx(plainStream, nullptr, 1, 1, &to, &port), -1);
    EXPECT_EQ(nuroGetLastError(), NURO_NET_ERROR_INVALID_PARAM);
    plainStream->state.store(NURO_NET_STATE_LOST);
    EXPECT_EQ(_nuroNetStoreEx(plainStream, big.data(), 1, 1, &to, &port), -1);
    EXPECT_EQ(nuroGetLastError(), NURO_NET_ERROR_NOT_ESTABLISHED);
    EXPECT_EQ(_nuroNetFlushEx(plainStream), NURO_NET_ERROR_NOT_ESTABLISHED);
    Bytes out(8);
    EXPECT_EQ(_nuroNetReceiveEx(plainStream, out.data(), 8, 15, nullptr, nullptr), -1);
}

TEST_F(NetData, DatagramFlushGroupsChatWithDataForOneDestinationWithinTheSendSize)
{
    const NuroNetPort port{7};
    const NuroNetAddr a = Station(3);
    const NuroNetAddr b = Station(4);
    struct SStored {
        uint32_t size;
        int32_t kind;
        const NuroNetAddr* to;
    };
    struct SCase {
        uint32_t typeFlags;
        std::vector<SStored> stored;
        // The stored messages (by index) in the order the thread gets them.
        std::vector<size_t> order;
    };
    const SCase cases[] = {
        // Chat first, then the data for its destination; the other destination's data alone.
        {kDatagramChunk, {{300, 1, &b}, {200, 1, &a}, {100, 4, &a}, {300, 1, &a}}, {2, 1, 3, 0}},
        // What does not fit beside the group waits for a group of its own.
        {kDatagramChunk, {{100, 4, &a}, {600, 1, &a}, {500, 1, &a}}, {0, 1, 2}},
        // A plain socket's group is a chat message and at most one data message.
        {kDatagramPlain, {{10, 1, &a}, {20, 1, &a}, {30, 4, &a}}, {2, 0, 1}},
    };
    for (const SCase& c : cases) {
        NuroNetSocketObject* socket = pOpen(c.typeFlags);
        ASSERT_NE(socket, nullptr);
        std::vector<Bytes> payloads;
        for (size_t i = 0; i < c.stored.size(); ++i) {
            payloads.push_back(Pattern(c.stored[i].size, static_cast<uint8_t>(i)));
            ASSERT_EQ(_nuroNetStoreEx(socket, payloads.back().data(), c.stored[i].size, c.stored[i].kind,
                                      c.stored[i].to, &port),
                      static_cast<int32_t>(c.stored[i].size));
        }
        ASSERT_EQ(_nuroNetFlushEx(socket), 0);
        const std::vector<NuroNetPacketNode*> nodes = TakeRequests(socket);
        ASSERT_EQ(nodes.size(), c.order.size());
        for (size_t i = 0; i < nodes.size(); ++i) {
            const Bytes& payload = payloads[c.order[i]];
            const Bytes got = Payload(nodes[i]);
            // A chunk socket's data carries its header in front.
            EXPECT_TRUE(std::equal(payload.rbegin(), payload.rend(), got.rbegin())) << i;
        }
        _nuroNetAllClose();
    }
}

TEST_F(NetData, SendsDoneAreFreedAndReceivedPiecesBecomeOneAnnouncedMessageEach)
{
    NuroNetSocketObject* socket = pOpen(kStreamChunk);
    ASSERT_NE(socket, nullptr);
    NuroNetInetStream* stream = socket->stream;
    // Send: store and flush is a send; what the thread reports done goes back to the bank.
    const Bytes message = Pattern(300, 5);
    const NuroNetPort port{7};
    EXPECT_EQ(_nuroNetSendEx(socket, message.data(), 300, 1, &socket->peerAddress, &port), 300);
    const std::vector<NuroNetPacketNode*> sent = TakeRequests(socket);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_GT(_nuroNetBankBufferGetUsedSlots(&stream->sendBank), 0u);
    ASSERT_EQ(_nuroNetThreadDataQueueAddTail(&stream->sendDoneQueue, &sent[0]), 0);
    ASSERT_EQ(_nuroNetEventSet(&socket->notifyEvent, NURO_NET_EVENT_SEND), 0);
    EXPECT_EQ(nuroNetPollCommunicateEvent(socket), 0);
    EXPECT_EQ(_nuroNetBankBufferGetUsedSlots(&stream->sendBank), 0u);
    EXPECT_TRUE(_nuroNetPacketQueueIsEmpty(&stream->sendQueue));

    // Receive: one message in three pieces is announced once, when its last piece is placed; each
    // placed piece's end goes back to the thread.
    const Bytes whole = Pattern(25, 40);
    Report(socket, Bytes(whole.begin(), whole.begin() + 10), 25);
    EXPECT_EQ(nuroNetPollCommunicateEvent(socket), 0);
    Report(socket, Bytes(whole.begin() + 10, whole.begin() + 20), 15);
    Report(socket, Bytes(whole.begin() + 20, whole.end()), 5);
    Bytes got;
    EXPECT_EQ(Receive(socket, &got, 4), -1);  // a chunk socket's message is never cut
    EXPECT_EQ(nuroGetLastError(), NURO_NET_ERROR_NO_ROOM);
    ASSERT_EQ(s_Received.size(), 1u);
    EXPECT_EQ(s_Received[0].connectionId, 3u);
    EXPECT_EQ(s_Received[0].kind, 1u);
    EXPECT_EQ(Receive(socket, &got, 100), 25);
    EXPECT_EQ(got, whole);
    EXPECT_EQ(Receive(socket, &got, 100), 0);
    std::vector<uint8_t*> ends;
    uint8_t* end = nullptr;
    while (_nuroNetThreadDataQueueRemoveHead(&stream->receiveReturnQueue, &end) != 0) {
        ends.push_back(end);
    }
    EXPECT_EQ(ends, (std::vector<uint8_t*>{stream->receiveBuffer.base + 10, stream->receiveBuffer.base + 20,
                                           stream->receiveBuffer.base + 25}));
    uint32_t bits = 0;
    ASSERT_EQ(_nuroNetEventWait(&socket->requestEvent, &bits, NURO_NET_EVENT_RECEIVE, 0), 0);
    EXPECT_NE(bits & NURO_NET_EVENT_RECEIVE, 0u);
}

TEST_F(NetData, ReadsSmallerThanTheMessageFollowTheSocketsKind)
{
    struct SCase {
        uint32_t typeFlags;
        std::vector<int32_t> reads;
    };
    // A 10-byte message read 4 bytes at a time.
    const SCase cases[] = {
        {kStreamPlain, {4, 4, 2, 0}},  // a stream hands the rest to the next reads
        {kDatagramPlain, {4, 0}},      // a datagram's rest is lost
        {kDatagramChunk, {-1, -1}},    // a chunk message is never cut: it stays for a larger buffer
    };
    const Bytes message = Pattern(10, 3);
    for (const SCase& c : cases) {
        NuroNetSocketObject* socket = pOpen(c.typeFlags);
        ASSERT_NE(socket, nullptr);
        Report(socket, message, 10);
        Bytes all;
        for (const int32_t expected : c.reads) {
            Bytes got;
            EXPECT_EQ(Receive(socket, &got, 4), expected) << c.typeFlags;
            all.insert(all.end(), got.begin(), got.end());
        }
        if (c.reads[0] > 0) {
            EXPECT_EQ(all, Bytes(message.begin(), message.begin() + static_cast<ptrdiff_t>(all.size())));
        } else {
            Bytes got;
            EXPECT_EQ(Receive(socket, &got, 10), 10);
            EXPECT_EQ(got, message);
        }
        _nuroNetAllClose();
    }
}

TEST_F(NetData, AFullReceiveBankHoldsThePieceUntilTheOwnerReadsAndLosesNoByte)
{
    NuroNetSocketObject* socket = pOpen(kDatagramChunk, 512, 512);
    ASSERT_NE(socket, nullptr);
    NuroNetInetStream* stream = socket->stream;
    // Datagrams until the bank refuses one, alternating chat and data.
    std::vector<Bytes> sent;
    for (int i = 0; i < 400; ++i) {
        sent.push_back(Pattern(200, static_cast<uint8_t>(i)));
        stream->receiveBuffer.read = stream->receiveBuffer.write = stream->receiveBuffer.base;
        Report(socket, sent.back(), 200, i % 2 == 0 ? 1 : 4);
        DrainReturns(socket);
        if (nuroNetPollCommunicateEvent(socket) == NURO_NET_ERROR_QUEUE_FULL) {
            break;
        }
    }
    ASSERT_EQ(stream->pendingRecordValid, 1u);
    const size_t announced = s_Received.size();
    ASSERT_EQ(announced + 1, sent.size());
    EXPECT_EQ(nuroNetPollCommunicateEvent(socket), NURO_NET_ERROR_QUEUE_FULL);
    EXPECT_EQ(s_Received.size(), announced);
    // Only chat, then the data: each in order, and the held one placed once room is made.
    std::vector<Bytes> chat;
    std::vector<Bytes> data;
    Bytes got;
    while (Receive(socket, &got, 512, NURO_NET_KIND_CHAT) > 0) {
        chat.push_back(got);
    }
    EXPECT_EQ(nuroNetPollCommunicateEvent(socket), 0);
    EXPECT_EQ(s_Received.size(), announced + 1);
    while (Receive(socket, &got, 512, NURO_NET_KIND_DATA) > 0) {
        data.push_back(got);
    }
    while (Receive(socket, &got, 512, NURO_NET_KIND_CHAT) > 0) {
        chat.push_back(got);
    }
    ASSERT_EQ(chat.size() + data.size(), sent.size());
    for (size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(i % 2 == 0 ? data[i / 2] : chat[i / 2], sent[i]) << i;
    }
    for (size_t i = 0; i < s_Received.size(); ++i) {
        EXPECT_EQ(s_Received[i].kind, i % 2 == 0 ? 1u : 4u) << i;
    }
}

TEST_F(NetData, AnEmptyMessageIsAnnouncedOnceAndLeavesNothingBehind)
{
    NuroNetSocketObject* socket = pOpen(kDatagramChunk);
    ASSERT_NE(socket, nullptr);
    for (int i = 0; i < 300; ++i) {
        Report(socket, Bytes{}, 0);
        ASSERT_EQ(nuroNetPollCommunicateEvent(socket), 0);
        DrainReturns(socket);
    }
    EXPECT_EQ(s_Received.size(), 300u);
    EXPECT_TRUE(_nuroNetPacketQueueIsEmpty(&socket->stream->receiveQueue));
}

TEST_F(NetData, SocketsWithAndWithoutThreadSendTheSameBytes)
{
    NuroNetSocketObject* threaded = pOpen(kStreamChunk, 2048);
    NuroNetSocketObject* direct = pOpen(kStreamChunk | NURO_NET_FLAG_NO_THREAD, 2048);
    ASSERT_NE(direct, nullptr);
    Bytes viaThread;
    for (const uint32_t size : {0u, 1u, 127u, 128u, 1000u}) {
        // (An empty message still needs a buffer to point at.)
        const Bytes message = Pattern(std::max(size, 1u), static_cast<uint8_t>(size));
        const NuroNetPort port{7};
        ASSERT_EQ(_nuroNetStoreEx(threaded, message.data(), size, 1, &threaded->peerAddress, &port),
                  static_cast<int32_t>(size));
        // Without a thread the stored count is the chunk's.
        ASSERT_EQ(_nuroNetStoreEx(direct, message.data(), size, 1, nullptr, nullptr),
                  static_cast<int32_t>(_nuroNetCalcChunkSize(size)));
    }
    ASSERT_EQ(_nuroNetFlushEx(threaded), 0);
    for (const NuroNetPacketNode* node : TakeRequests(threaded)) {
        const Bytes payload = Payload(node);
        viaThread.insert(viaThread.end(), payload.begin(), payload.end());
    }
    ASSERT_EQ(_nuroNetFlushWith(direct, &ScriptedWrite), 0);
    EXPECT_EQ(s_Written, viaThread);
    EXPECT_EQ(_nuroNetSocketBufferGetReadSize(&direct->stream->sendBuffer), 0u);

    // What was written, read back in uneven pieces, gives the messages again; a writer that fails
    // loses the socket.
    for (size_t at = 0; at < s_Written.size(); at += 37) {
        s_Incoming.emplace_back(s_Written.begin() + static_cast<ptrdiff_t>(at),
                                s_Written.begin() + static_cast<ptrdiff_t>(std::min(at + 37, s_Written.size())));
    }
    Bytes got(2048);
    std::vector<int32_t> sizes;
    for (int i = 0; i < 5; ++i) {
        sizes.push_back(_nuroNetReceiveWith(direct, got.data(), 2048, &ScriptedRead));
    }
    EXPECT_EQ(sizes, (std::vector<int32_t>{0, 1, 127, 128, 1000}));
    EXPECT_EQ(Bytes(got.begin(), got.begin() + 1000), Pattern(1000, static_cast<uint8_t>(1000u)));
    EXPECT_EQ(_nuroNetReceiveWith(direct, got.data(), 2048, &ScriptedRead), 0);
    ASSERT_EQ(_nuroNetStoreEx(direct, got.data(), 5, 1, nullptr, nullptr), 6);
    s_bWriteFails = true;
    EXPECT_EQ(_nuroNetFlushWith(direct, &ScriptedWrite), -1);
    EXPECT_EQ(direct->state.load(), NURO_NET_STATE_LOST);
}

TEST_F(NetData, ASocketWithoutThreadHandsOutWholeChunksAndLosesAStreamThatCannotFit)
{
    struct SCase {
        const char* what;
        std::vector<Bytes> arriving;
        uint32_t capacity;
        std::vector<int32_t> results;
        uint32_t stateAfter;
    };
    const Bytes payload = Pattern(300, 1);
    Bytes chunk{0x81, 0x2C};  // a medium header: 300 bytes
    chunk.insert(chunk.end(), payload.begin(), payload.end());
    const SCase cases[] = {
        {"header split across reads", {Bytes{0x81}, Bytes(chunk.begin() + 1, chunk.end())}, 512, {300, 0},
         NURO_NET_STATE_ESTABLISHED},
        {"payload larger than the caller's buffer stays", {chunk}, 100, {-1, -1}, NURO_NET_STATE_ESTABLISHED},
        {"no chunk form is never taken", {Bytes{0xF0, 1, 2, 3}}, 512, {0, 0}, NURO_NET_STATE_ESTABLISHED},
        // 0xC0 00 10 00: a large header claiming 4,096 bytes, more than the 2,056-byte receive buffer.
        {"a chunk that cannot fit the receive buffer", {Bytes{0xC0, 0x00, 0x10, 0x00, 1, 2}}, 512,
         {NURO_NET_ERROR_BAD_CHUNK}, NURO_NET_STATE_LOST},
    };
    for (const SCase& c : cases) {
        NuroNetSocketObject* socket = pOpen(kStreamChunk | NURO_NET_FLAG_NO_THREAD);
        ASSERT_NE(socket, nullptr);
        s_Incoming.assign(c.arriving.begin(), c.arriving.end());
        Bytes got(c.capacity);
        std::vector<int32_t> results;
        for (size_t i = 0; i < c.results.size(); ++i) {
            // The first read takes only the first piece that arrived.
            if (i == 0 && c.arriving.size() > 1) {
                const Bytes first = s_Incoming.front();
                s_Incoming.pop_front();
                std::deque<Bytes> rest(s_Incoming.begin(), s_Incoming.end());
                s_Incoming = {first};
                EXPECT_EQ(_nuroNetReceiveWith(socket, got.data(), c.capacity, &ScriptedRead), 0) << c.what;
                s_Incoming = rest;
            }
            results.push_back(_nuroNetReceiveWith(socket, got.data(), c.capacity, &ScriptedRead));
        }
        EXPECT_EQ(results, c.results) << c.what;
        EXPECT_EQ(socket->state.load(), c.stateAfter) << c.what;
        if (c.results[0] == 300) {
            EXPECT_EQ(Bytes(got.begin(), got.begin() + 300), payload);
        }
        _nuroNetAllClose();
    }
    NuroNetSocketObject* socket = pOpen(kStreamPlain | NURO_NET_FLAG_NO_THREAD);
    ASSERT_NE(socket, nullptr);
    s_bReadFails = true;
    Bytes got(16);
    EXPECT_EQ(_nuroNetReceiveWith(socket, got.data(), 16, &ScriptedRead), NURO_NET_ERROR_READ);
    EXPECT_EQ(socket->state.load(), NURO_NET_STATE_LOST);
}

}  // namespace nuro_net_data_test
