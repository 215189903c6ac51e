// The stream path of a socket's communicate thread: received bytes in any split cut into records
// that the main thread turns back into the messages sent, send requests packed and written out
// whatever the writer takes, the three timers on the stepped clock, and the thread's body and polls
// (the pass they share with the datagram thread). The test plays both threads on its own, over a
// scripted virtual socket.
#include "online/net/nuro_net_stream.h"

#include "online/net/net_played_socket.h"
#include "online/net/nuro_net_chunk.h"
#include "online/net/nuro_net_datagram.h"
#include "platform/kernel/os_time.h"

namespace nuro_net_stream_test {

using namespace net_played_socket;

int32_t ScriptedRecvStream(NuroNetSocketObject* socket)
{
    return _nuroNetRecvStreamEx(socket, &_nuroNetInetStreamPacketRequestSend, &ScriptedRead);
}

// The writer takes at most s_uiWriteLimit bytes a call (0: everything).
uint32_t s_uiWriteLimit = 0;
int32_t LimitedWrite(int32_t number, const void* data, uint32_t size, uint32_t type)
{
    return ScriptedWrite(number, data, s_uiWriteLimit != 0 ? std::min(size, s_uiWriteLimit) : size, type);
}
int32_t ScriptedSendStream(NuroNetSocketObject* socket) { return _nuroNetSendStreamEx(socket, &LimitedWrite); }

Bytes Framed(const Bytes& payload)
{
    Bytes chunk(_nuroNetCalcChunkSize(static_cast<uint32_t>(payload.size())));
    EXPECT_EQ(_nuroNetCreateChunk(chunk.data(), static_cast<uint32_t>(chunk.size()), payload.data(),
                                  static_cast<uint32_t>(payload.size())),
              static_cast<int32_t>(chunk.size()));
    return chunk;
}

Bytes Join(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& part : parts) {
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

class NetStream : public CPlayedSocketTest {
protected:
    void SetUp() override
    {
        CPlayedSocketTest::SetUp();
        s_uiWriteLimit = 0;
        m_Net.recvStream = &ScriptedRecvStream;
        m_Net.sendStream = &ScriptedSendStream;
    }
    // The records the thread queued since the last look, as (size, total), and their bytes.
    static std::vector<std::pair<uint32_t, uint32_t>> TakeRecords(NuroNetSocketObject* socket, Bytes* bytes = nullptr)
    {
        std::vector<std::pair<uint32_t, uint32_t>> out;
        NuroNetReceiveRecord record{};
        while (_nuroNetThreadDataQueueRemoveHead(&socket->stream->receiveRecordQueue, &record) != 0) {
            out.emplace_back(record.size, record.total);
            if (bytes != nullptr) {
                bytes->insert(bytes->end(), record.data, record.data + record.size);
            }
        }
        return out;
    }
    // One read of the virtual socket that brings exactly these bytes.
    static int32_t Arrive(NuroNetSocketObject* socket, const Bytes& piece)
    {
        s_Incoming.assign({piece});
        return ScriptedRecvStream(socket);
    }
};

using Records = std::vector<std::pair<uint32_t, uint32_t>>;

TEST_F(NetStream, ReceivedBytesAreCutIntoRecordsWhateverTheReadsSplit)
{
    const Bytes p300 = Pattern(300, 1);
    const Bytes framed300 = Framed(p300);
    const Bytes hundred(framed300.begin() + 2, framed300.begin() + 102);
    struct SCase {
        const char* what;
        uint32_t typeFlags;
        std::vector<Bytes> reads;
        // The records queued after each read.
        std::vector<Records> records;
        int32_t lastResult;
    };
    const SCase cases[] = {
        {"a header split across reads is cut once whole", NURO_NET_TYPE_STREAM | NURO_NET_FLAG_STREAM_BASED |
             NURO_NET_FLAG_CHUNK, {Bytes{0x81}, Bytes(framed300.begin() + 1, framed300.end())},
         {{}, {{300, 300}}}, 0},
        {"a whole header with no payload yet waits", NURO_NET_TYPE_STREAM | NURO_NET_FLAG_STREAM_BASED |
             NURO_NET_FLAG_CHUNK, {Bytes(framed300.begin(), framed300.begin() + 2), p300}, {{}, {{300, 300}}}, 0},
        {"a payload over three reads gives three records, the last ending it",
         NURO_NET_TYPE_STREAM | NURO_NET_FLAG_STREAM_BASED | NURO_NET_FLAG_CHUNK,
         {Bytes(framed300.begin(), framed300.begin() + 102), Bytes(framed300.begin() + 102, framed300.begin() + 202),
          Bytes(framed300.begin() + 202, framed300.end())},
         {{{100, 300}}, {{100, 200}}, {{100, 100}}}, 0},
        {"an empty chunk gives no record", NURO_NET_TYPE_STREAM | NURO_NET_FLAG_STREAM_BASED | NURO_NET_FLAG_CHUNK,
         {Bytes{0x00, 0x02, 'a', 'b', 0x00}}, {{{2, 2}}}, 0},
        {"a plain stream passes every read on as it came", NURO_NET_TYPE_STREAM | NURO_NET_FLAG_STREAM_BASED,
         {Pattern(5, 0), Pattern(7, 0)}, {{{5, 5}}, {{7, 7}}}, 0},
        {"a byte that starts no chunk ends the stream",
         NURO_NET_TYPE_STREAM | NURO_NET_FLAG_STREAM_BASED | NURO_NET_FLAG_CHUNK, {Bytes{0xF0, 1}}, {{}},
         NURO_NET_ERROR_BAD_CHUNK},
        // 0xC0 0F 42 40: a large header claiming 1,000,000 bytes, more than the socket can ever hold.
        {"a chunk larger than the socket can receive ends the stream",
         NURO_NET_TYPE_STREAM | NURO_NET_FLAG_STREAM_BASED | NURO_NET_FLAG_CHUNK,
         {Bytes{0xC0, 0x0F, 0x42, 0x40, 1, 2, 3}}, {{}}, NURO_NET_ERROR_BAD_CHUNK},
    };
    for (const SCase& c : cases) {
        NuroNetSocketObject* socket = pOpen(c.typeFlags);
        ASSERT_NE(socket, nullptr);
        Bytes bytes;
        int32_t result = 0;
        for (size_t i = 0; i < c.reads.size(); ++i) {
            result = Arrive(socket, c.reads[i]);
            EXPECT_EQ(TakeRecords(socket, &bytes), c.records[i]) << c.what << " read " << i;
        }
        EXPECT_EQ(result, c.lastResult) << c.what;
        if (c.lastResult == 0 && (c.typeFlags & NURO_NET_FLAG_CHUNK) != 0 && c.reads[0][0] != 0x00) {
            EXPECT_EQ(bytes, p300) << c.what;
        }
        _nuroNetAllClose();
    }
    // The empty chunks' headers left the buffer: only "ab" and the final empty chunk's nothing remain.
    NuroNetSocketObject* socket = pOpen(NURO_NET_TYPE_STREAM | NURO_NET_FLAG_STREAM_BASED | NURO_NET_FLAG_CHUNK);
    ASSERT_NE(socket, nullptr);
    EXPECT_EQ(Arrive(socket, Bytes{0x00, 0x02, 'a', 'b', 0x00}), 0);
    EXPECT_EQ(_nuroNetSocketBufferGetUsedSize(&socket->stream->receiveBuffer), 3u);
}

// The whole stream at s_pStream, handed out in reads of varying size.
const Bytes* s_pStream = nullptr;
size_t s_uiStreamAt = 0;
uint32_t s_uiSplit = 1;
int32_t SplitRead(int32_t /*number*/, void* buffer, uint32_t capacity, uint32_t /*type*/)
{
    if (s_uiStreamAt == s_pStream->size()) {
        return 0;
    }
    s_uiSplit = s_uiSplit * 1103515245u + 12345u;
    const size_t n = std::min<size_t>({capacity, (s_uiSplit >> 8) % 6000 + 1, s_pStream->size() - s_uiStreamAt});
    std::memcpy(buffer, s_pStream->data() + s_uiStreamAt, n);
    s_uiStreamAt += n;
    return static_cast<int32_t>(n);
}
int32_t SplitRecvStream(NuroNetSocketObject* socket)
{
    return _nuroNetRecvStreamEx(socket, &_nuroNetInetStreamPacketRequestSend, &SplitRead);
}

TEST_F(NetStream, TenThousandMessagesArriveInOrderAndIntactThroughBothThreadsSides)
{
    constexpr uint32_t kMessages = 10000;
    auto size = [](uint32_t i) { return i * 7919u % 16385u; };
    Bytes stream;
    for (uint32_t i = 0; i < kMessages; ++i) {
        const Bytes chunk = Framed(Pattern(size(i), static_cast<uint8_t>(i)));
        stream.insert(stream.end(), chunk.begin(), chunk.end());
    }
    s_pStream = &stream;
    s_uiStreamAt = 0;
    m_Net.recvStream = &SplitRecvStream;
    // A work buffer whose receive bank holds two of the largest messages.
    NuroNetOpenParam param = Param(NURO_NET_TYPE_STREAM | NURO_NET_FLAG_STREAM_BASED | NURO_NET_FLAG_CHUNK, 1024, 20000);
    param.workBufferSize = 160000;
    NuroNetSocketObject* socket = pOpenWith(param);
    ASSERT_NE(socket, nullptr);
    uint32_t next = 0;
    // Empty messages carry nothing to hand out.
    auto skipEmpty = [&] {
        while (next < kMessages && size(next) == 0) {
            ++next;
        }
    };
    skipEmpty();
    Bytes got(16384);
    for (int pass = 0; pass < 1000000 && next < kMessages; ++pass) {
        // The thread: take back what the owner finished with, read and cut.
        ASSERT_EQ(_nuroNetCheckStreamCommunicateThreadRecvEventData(socket), 0);
        ASSERT_EQ(m_Net.recvStream(socket), 0);
        // The owner: every whole message, in order.
        for (;;) {
            const int32_t n = _nuroNetReceiveEx(socket, got.data(), 16384, 15, nullptr, nullptr);
            ASSERT_GE(n, 0);
            if (n == 0) {
                break;
            }
            ASSERT_LT(next, kMessages);
            ASSERT_EQ(static_cast<uint32_t>(n), size(next)) << next;
            ASSERT_EQ(Bytes(got.begin(), got.begin() + n), Pattern(size(next), static_cast<uint8_t>(next))) << next;
            ++next;
            skipEmpty();
        }
    }
    EXPECT_EQ(next, kMessages);
    EXPECT_EQ(s_uiStreamAt, stream.size());
}

TEST_F(NetStream, AReaderFailureEndsTheConnectionOnlyWhenNothingIsLeftToRead)
{
    NuroNetSocketObject* socket = pOpen(NURO_NET_TYPE_STREAM | NURO_NET_FLAG_STREAM_BASED | NURO_NET_FLAG_CHUNK);
    ASSERT_NE(socket, nullptr);
    ASSERT_EQ(Arrive(socket, Framed(Pattern(50, 2))), 0);
    s_bReadFails = true;
    EXPECT_EQ(ScriptedRecvStream(socket), 0);  // the record's bytes are not given back yet
    ASSERT_EQ(nuroNetPollCommunicateEvent(socket), 0);
    ASSERT_EQ(_nuroNetCheckStreamCommunicateThreadRecvEventData(socket), 0);
    EXPECT_EQ(ScriptedRecvStream(socket), NURO_NET_ERROR_CONNECTION_LOST);
    Bytes got(64);
    EXPECT_EQ(_nuroNetReceiveEx(socket, got.data(), 64, 15, nullptr, nullptr), 50);
}

TEST_F(NetStream, SendRequestsAreWrittenInOrderWhateverTheWriterTakes)
{
    struct SCase {
        uint32_t writeLimit;
        uint32_t stepsAtMost;
    };
    // The send buffer holds 72 bytes; messages of 10, 100 and 60 bytes.
    for (const SCase c : {SCase{0, 3}, SCase{7, 60}}) {
        NuroNetSocketObject* socket =
            pOpen(NURO_NET_TYPE_STREAM | NURO_NET_FLAG_STREAM_BASED | NURO_NET_FLAG_CHUNK, 64);
        ASSERT_NE(socket, nullptr);
        s_Written.clear();
        s_Kinds.clear();
        s_uiWriteLimit = c.writeLimit;
        const std::vector<Bytes> messages{Pattern(10, 1), Pattern(100, 2), Pattern(60, 3)};
        Bytes expected;
        for (const Bytes& m : messages) {
            ASSERT_EQ(_nuroNetStoreEx(socket, m.data(), static_cast<uint32_t>(m.size()), 1, &socket->peerAddress,
                                      &socket->peerPort),
                      static_cast<int32_t>(m.size()));
            const Bytes chunk = Framed(m);
            expected.insert(expected.end(), chunk.begin(), chunk.end());
        }
        ASSERT_EQ(_nuroNetFlushEx(socket), 0);
        uint32_t steps = 0;
        while (s_Written.size() < expected.size() && steps < c.stepsAtMost) {
            ASSERT_EQ(_nuroNetCheckStreamCommunicateThreadSendEventData(socket), 0);
            ++steps;
        }
        EXPECT_EQ(s_Written, expected) << c.writeLimit;
        // Event 3 before every write; the owner's poll frees every node the thread reported sent.
        EXPECT_FALSE(s_Kinds.empty());
        EXPECT_TRUE(std::all_of(s_Kinds.begin(), s_Kinds.end(), [](int32_t k) { return k == NURO_NET_EV_SENDING; }));
        ASSERT_EQ(nuroNetPollCommunicateEvent(socket), 0);
        EXPECT_TRUE(_nuroNetPacketQueueIsEmpty(&socket->stream->sendQueue)) << c.writeLimit;
        _nuroNetAllClose();
    }
}

int32_t ScriptedSendTo(int32_t number, const void* data, uint32_t size, const NuroNetAddr* /*to*/,
                       const NuroNetPort* /*port*/, uint32_t type)
{
    return ScriptedWrite(number, data, size, type);
}
int32_t ScriptedSendDatagram(NuroNetSocketObject* socket, uint32_t /*unused*/, const NuroNetAddr* address,
                             const NuroNetPort* port)
{
    return _nuroNetSendAssembledDatagram(socket, address, port, &ScriptedSendTo);
}

// The core reports a connected socket established, and its owner sends at once, while the thread's
// pass stands between its look at the state and its read of the owner's signals: that pass cannot
// send yet, and the next pass, which runs, sends what the owner sent (a datagram sent once, the
// answer awaited, would otherwise never go).
TEST_F(NetStream, WhatTheOwnerSendsBeforeTheThreadRunsGoesAtItsFirstRunningPass)
{
    m_Net.sendDatagram = &ScriptedSendDatagram;
    const Bytes hello{'h', 'e', 'l', 'l', 'o'};
    struct SCase {
        const char* what;
        uint32_t typeFlags;
        int32_t (*pass)(NuroNetSocketObject*);
        Bytes written;
    };
    const SCase cases[] = {
        {"a datagram", kDatagramPlain, &_nuroNetPollDatagramCommunicateThreadEvent, Join({{0, 5}, hello})},
        {"a stream message", kStreamPlain, &_nuroNetPollStreamCommunicateThreadEvent, hello},
    };
    for (const SCase& c : cases) {
        NuroNetSocketObject* socket = pOpen(c.typeFlags);
        ASSERT_NE(socket, nullptr);
        socket->threadWait = 1;
        socket->subState.store(NURO_NET_SUB_CONNECTED);
        s_Written.clear();
        ASSERT_EQ(_nuroNetSendEx(socket, hello.data(), 5, NURO_NET_KIND_DATA, &socket->peerAddress, &socket->peerPort), 5);
        // The pass looked while the socket was not yet reported.
        socket->state.store(NURO_NET_STATE_CONNECTING);
        ASSERT_EQ(c.pass(socket), 0);
        EXPECT_EQ(socket->subState.load(), NURO_NET_SUB_CONNECTED) << c.what;
        EXPECT_TRUE(s_Written.empty()) << c.what;
        socket->state.store(NURO_NET_STATE_ESTABLISHED);
        ASSERT_EQ(c.pass(socket), 0);
        EXPECT_EQ(socket->subState.load(), NURO_NET_SUB_RUNNING) << c.what;
        EXPECT_EQ(s_Written, c.written) << c.what;
        _nuroNetAllClose();
    }
}

class NetStreamTimers : public NetStream {
protected:
    void SetUp() override
    {
        plat::SteppedClockStart(OSMillisecondsToTicks(1000));
        NetStream::SetUp();
    }
    void TearDown() override
    {
        NetStream::TearDown();
        plat::SteppedClockStop();
    }
    NuroNetSocketObject* pTimed(uint32_t send, uint32_t idle, uint32_t receive)
    {
        NuroNetOpenParam param = Param(NURO_NET_TYPE_STREAM | NURO_NET_FLAG_STREAM_BASED | NURO_NET_FLAG_CHUNK);
        param.sendInterval = send;
        param.idleInterval = idle;
        param.receiveInterval = receive;
        NuroNetSocketObject* socket = pOpenWith(param);
        if (socket != nullptr) {
            // Polled every millisecond, not at the heartbeat; everything happened just now.
            socket->threadWait = 1;
            const uint32_t now = _nuroNetGetNowTime();
            socket->stream->lastSendTime = socket->stream->lastIdleTime = socket->stream->lastActiveTime = now;
        }
        s_Kinds.clear();
        return socket;
    }
    static void Advance(uint32_t ms) { plat::SteppedClockAdvance(OSMillisecondsToTicks(ms)); }
    static uint32_t Count(int32_t kind) { return static_cast<uint32_t>(std::count(s_Kinds.begin(), s_Kinds.end(), kind)); }
};

TEST_F(NetStreamTimers, ASendTooSoonAfterTheLastIsHeldUntilTheIntervalHasPassed)
{
    NuroNetSocketObject* socket = pTimed(100, 0, 0);
    ASSERT_NE(socket, nullptr);
    Advance(40);
    const Bytes message = Pattern(20, 4);
    ASSERT_EQ(_nuroNetSendEx(socket, message.data(), 20, 1, &socket->peerAddress, &socket->peerPort), 20);
    ASSERT_EQ(_nuroNetPollStreamCommunicateThreadEvent(socket), 0);
    EXPECT_EQ(s_Kinds, (std::vector<int32_t>{NURO_NET_EV_SEND_HELD}));
    EXPECT_TRUE(s_Written.empty());
    Advance(59);
    ASSERT_EQ(_nuroNetPollStreamCommunicateThreadEvent(socket), 0);
    EXPECT_TRUE(s_Written.empty());
    Advance(1);
    ASSERT_EQ(_nuroNetPollStreamCommunicateThreadEvent(socket), 0);
    EXPECT_EQ(s_Kinds, (std::vector<int32_t>{NURO_NET_EV_SEND_HELD, NURO_NET_EV_SENDING}));
    EXPECT_EQ(s_Written, Framed(message));
    EXPECT_EQ(socket->stream->sendDeferred, 0u);
}

TEST_F(NetStreamTimers, IdleAndSilentPeerAreReportedOncePerInterval)
{
    struct SCase {
        uint32_t idle;
        uint32_t receive;
        // Bytes arrive at this millisecond (0: none).
        uint32_t arriveAt;
        int32_t kind;
        uint32_t count;
    };
    // 600 ms polled every 10 ms.
    const SCase cases[] = {
        {50, 0, 0, NURO_NET_EV_IDLE, 12},
        {0, 300, 0, NURO_NET_EV_RECEIVE_TIMEOUT, 2},
        {0, 300, 250, NURO_NET_EV_RECEIVE_TIMEOUT, 1},  // what arrives restarts the silence
    };
    for (const SCase& c : cases) {
        NuroNetSocketObject* socket = pTimed(0, c.idle, c.receive);
        ASSERT_NE(socket, nullptr);
        for (uint32_t t = 10; t <= 600; t += 10) {
            Advance(10);
            if (t == c.arriveAt) {
                s_Incoming.assign({Framed(Pattern(5, 0))});
            }
            ASSERT_EQ(_nuroNetPollStreamCommunicateThreadEvent(socket), 0);
        }
        EXPECT_EQ(Count(c.kind), c.count) << c.idle << " " << c.receive << " " << c.arriveAt;
        EXPECT_EQ(s_Kinds.size(), c.count);
        _nuroNetAllClose();
    }
}

std::vector<int32_t> s_PollResults;
uint32_t s_uiPolls = 0;
int32_t ScriptedPoll(NuroNetSocketObject* /*socket*/)
{
    return s_uiPolls < s_PollResults.size() ? s_PollResults[s_uiPolls++] : -1;
}
uint32_t s_uiAccepts = 0;
int32_t CountAccept(NuroNetSocketObject* /*socket*/)
{
    ++s_uiAccepts;
    return 0;
}

TEST_F(NetStreamTimers, TheThreadRunsUntilItsPollEndsItOrTheOwnerClosesAndListensAcceptOnlyWhenRunning)
{
    NuroNetSocketObject* socket = pTimed(0, 0, 0);
    ASSERT_NE(socket, nullptr);
    socket->subState.store(NURO_NET_SUB_CONNECTING);
    s_PollResults = {0, 0, NURO_NET_ERROR_CONNECTION_LOST};
    s_uiPolls = 0;
    EXPECT_EQ(_nuroNetStreamCommunicateThreadFunc(socket, &ScriptedPoll), NURO_NET_ERROR_CONNECTION_LOST);
    EXPECT_EQ(s_uiPolls, 3u);
    EXPECT_EQ(socket->lostCode.load(), static_cast<uint32_t>(NURO_NET_ERROR_CONNECTION_LOST));
    EXPECT_EQ(socket->subState.load(), NURO_NET_SUB_THREAD_ENDED);

    // The owner's close ends the real poll, and the thread, without a lost code.
    socket->lostCode.store(0);
    socket->subState.store(NURO_NET_SUB_CONNECTING);
    ASSERT_EQ(_nuroNetEventSet(&socket->requestEvent, NURO_NET_EVENT_CLOSE), 0);
    EXPECT_EQ(_nuroNetStreamCommunicateThreadFunc(socket, &_nuroNetPollStreamCommunicateThreadEvent), 0);
    EXPECT_EQ(socket->lostCode.load(), 0u);

    // A listening socket accepts at its polls only once the core has it established (running).
    m_Net.acceptStream = &CountAccept;
    s_uiAccepts = 0;
    socket->role = NURO_NET_ROLE_SERVER;
    socket->subState.store(NURO_NET_SUB_CONNECTED);
    socket->state.store(NURO_NET_STATE_CONNECTING);
    EXPECT_EQ(_nuroNetPollStreamListeningThreadEvent(socket), 0);
    EXPECT_EQ(s_uiAccepts, 0u);
    socket->state.store(NURO_NET_STATE_ESTABLISHED);
    EXPECT_EQ(_nuroNetPollStreamListeningThreadEvent(socket), 0);
    EXPECT_EQ(_nuroNetPollStreamListeningThreadEvent(socket), 0);
    EXPECT_EQ(s_uiAccepts, 2u);
    EXPECT_EQ(socket->subState.load(), NURO_NET_SUB_RUNNING);
    socket->role = NURO_NET_ROLE_CLIENT;
}

}  // namespace nuro_net_stream_test
