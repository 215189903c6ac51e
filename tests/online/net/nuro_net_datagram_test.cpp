// The datagram path's receive side: datagrams read from the virtual socket are cut into data and
// chat records for the owner, a datagram whose data length lies about its size is dropped before
// any record points past it, and the cut stops and resumes at a full record queue. The test plays
// the socket's communicate thread and the main thread on its own, over a scripted virtual socket.
#include "online/net/nuro_net_datagram.h"

#include "online/net/net_played_socket.h"
#include "online/net/nuro_net_chunk.h"

namespace nuro_net_datagram_test {

using namespace net_played_socket;

// Serves both directions: in s_Datagrams `from` is the sender's station number, while in s_Sent
// the same field holds the destination.
struct SDatagram {
    Bytes bytes;
    uint32_t from;
};
// The front element is the next datagram the socket delivers. The queue outlives a single test, so
// SetUp empties it.
std::deque<SDatagram> s_Datagrams;

// Stands in for the socket's receive call: each call takes one whole datagram off the script, so
// anything beyond `capacity` is lost, as with a real datagram read, and not kept for the next
// call.
int32_t ScriptedRecvFrom(int32_t /*number*/, void* buffer, uint32_t capacity, NuroNetAddr* from, NuroNetPort* port,
                         uint32_t /*type*/)
{
    // An empty script answers 0, which the tests expect to end a receive pass normally:
    // ScriptedRecvDatagram then returns 0 as well, not an error.
    if (s_Datagrams.empty()) {
        return 0;
    }
    const SDatagram datagram = s_Datagrams.front();
    s_Datagrams.pop_front();
    const uint32_t n = std::min<uint32_t>(capacity, static_cast<uint32_t>(datagram.bytes.size()));
    std::memcpy(buffer, datagram.bytes.data(), n);
    *from = Station(datagram.from);
    // TakeRecords expects this same port on each record it reads, so the two values must change
    // together.
    port->value = 9;
    return static_cast<int32_t>(n);
}

// Has the shape of the recvDatagram hook and passes the real receive function a scripted read. The
// tests also call it directly, each call being one receive pass of the thread.
int32_t ScriptedRecvDatagram(NuroNetSocketObject* socket)
{
    return _nuroNetRecvDatagramEx(socket, &_nuroNetInetDatagramPacketRequestSend, &ScriptedRecvFrom);
}

// Frames a payload with the library's own encoder, so the expected bytes follow its chunk format.
// Malformed or empty chunks are written out by hand in the tests instead.
Bytes Chunk(const Bytes& payload)
{
    Bytes chunk(_nuroNetCalcChunkSize(static_cast<uint32_t>(payload.size())));
    _nuroNetCreateChunk(chunk.data(), static_cast<uint32_t>(chunk.size()), payload.data(),
                        static_cast<uint32_t>(payload.size()));
    return chunk;
}

// An unreliable datagram: the big-endian data length (as given, or the data part's), the data
// part, the chat part.
Bytes Unreliable(const Bytes& data, const Bytes& chat, int32_t dataLength = -1)
{
    // A negative dataLength means the true size of the data part; zero or more is written as
    // given, which is how a lying header is built. For example, 600 is 0x0258 and goes out as the
    // bytes 0x02, 0x58.
    const uint32_t length = dataLength >= 0 ? static_cast<uint32_t>(dataLength) : static_cast<uint32_t>(data.size());
    Bytes out{static_cast<uint8_t>(length >> 8), static_cast<uint8_t>(length)};
    out.insert(out.end(), data.begin(), data.end());
    out.insert(out.end(), chat.begin(), chat.end());
    return out;
}

// Joins two byte strings into a new one, mostly to put several chunks into one data part; neither
// argument is changed.
Bytes Cat(const Bytes& a, const Bytes& b)
{
    Bytes out = a;
    out.insert(out.end(), b.begin(), b.end());
    return out;
}

// Fixture for the receive tests and base of the send fixture. It routes the socket's datagram
// reads to s_Datagrams and turns queued records into values that can be compared.
class NetDatagram : public CPlayedSocketTest {
protected:
    void SetUp() override
    {
        CPlayedSocketTest::SetUp();
        s_Datagrams.clear();
        m_Net.recvDatagram = &ScriptedRecvDatagram;
    }
    // A copy of one queued record. Kind 1 is data and kind 4 is chat; the defaulted comparison
    // lets EXPECT_EQ check whole vectors, so the order of records is tested too.
    struct SRecord {
        uint32_t kind;
        Bytes bytes;
        uint32_t from;
        bool operator==(const SRecord&) const = default;
    };
    // The records the thread queued since the last look.
    static std::vector<SRecord> TakeRecords(NuroNetSocketObject* socket)
    {
        // Removing a record here does not give its bytes back to the receive buffer. That takes an
        // entry in receiveReturnQueue, which this helper never adds.
        std::vector<SRecord> out;
        NuroNetReceiveRecord record{};
        while (_nuroNetThreadDataQueueRemoveHead(&socket->stream->receiveRecordQueue, &record) != 0) {
            // Size equal to total means the record holds a whole message and not a piece of one.
            EXPECT_EQ(record.size, record.total);
            EXPECT_EQ(record.port.value, 9u);
            // The bytes are copied out because record.data only points at memory the socket owns,
            // which a later pass may reuse.
            out.push_back({record.kind, Bytes(record.data, record.data + record.size), record.address.words[2]});
        }
        return out;
    }
};

TEST_F(NetDatagram, DatagramsAreCutIntoTheirDataAndChatRecords)
{
    const Bytes ab{'a', 'b'};
    const Bytes hi{'h', 'i'};
    const Bytes xyz{'x', 'y', 'z'};
    // With the chunk flag the data part is a run of chunks, each giving its own record; without it
    // the whole data part is a single message.
    constexpr uint32_t kUnreliableChunk = NURO_NET_TYPE_UNRELIABLE | NURO_NET_FLAG_CHUNK;
    struct SCase {
        const char* what;
        uint32_t typeFlags;
        std::vector<SDatagram> datagrams;
        std::vector<SRecord> records;
        uint32_t dropped;
    };
    // In the first case the data length covers both chunks, so the cut gives "ab", then "xyz", and
    // what lies after that length, "hi", becomes the chat record. The last case holds one byte,
    // too few even for the two-byte length, and counts as dropped.
    const SCase cases[] = {
        {"data chunks then chat", kUnreliableChunk, {{Unreliable(Cat(Chunk(ab), Chunk(xyz)), hi), 4}},
         {{1, ab, 4}, {1, xyz, 4}, {4, hi, 4}}, 0},
        {"a data length of 0 gives only chat", kUnreliableChunk, {{Unreliable({}, hi), 5}}, {{4, hi, 5}}, 0},
        {"no chat bytes give only data", kUnreliableChunk, {{Unreliable(Chunk(ab), {}), 5}}, {{1, ab, 5}}, 0},
        {"an empty chunk gives no record", kUnreliableChunk, {{Unreliable(Cat(Bytes{0x00}, Chunk(ab)), hi), 5}},
         {{1, ab, 5}, {4, hi, 5}}, 0},
        {"a plain socket's data part is one message", NURO_NET_TYPE_UNRELIABLE, {{Unreliable(xyz, hi), 6}},
         {{1, xyz, 6}, {4, hi, 6}}, 0},
        {"each datagram keeps its own sender", kUnreliableChunk,
         {{Unreliable(Chunk(ab), {}), 4}, {Unreliable({}, hi), 6}}, {{1, ab, 4}, {4, hi, 6}}, 0},
        // A data length running past the datagram's end: dropped, the next one still cut.
        {"an over-long data length drops the datagram", kUnreliableChunk,
         {{Unreliable(Chunk(ab), hi, 600), 4}, {Unreliable(Chunk(xyz), {}), 4}}, {{1, xyz, 4}}, 1},
        {"a datagram too short for its data length", kUnreliableChunk, {{Bytes{0x00}, 4}, {Unreliable({}, hi), 4}},
         {{4, hi, 4}}, 1},
    };
    for (const SCase& c : cases) {
        // Each case opens its own socket, so dgramDropped counts from the start and no half-cut
        // datagram carries over.
        NuroNetSocketObject* socket = pOpen(c.typeFlags, 256, 512);
        ASSERT_NE(socket, nullptr);
        s_Datagrams.assign(c.datagrams.begin(), c.datagrams.end());
        // Cleared first, so that the error checked below can only come from this case.
        _nuroSetLastError(0);
        // One call has to read all the scripted datagrams: the cases with two expect the records
        // of both after it. A dropped datagram still gives 0, since the pass goes on to the next
        // one.
        EXPECT_EQ(ScriptedRecvDatagram(socket), 0) << c.what;
        EXPECT_EQ(TakeRecords(socket), c.records) << c.what;
        EXPECT_EQ(socket->stream->dgramDropped, c.dropped) << c.what;
        // The error stays readable even though a good datagram was cut after the bad one.
        if (c.dropped != 0) {
            EXPECT_EQ(nuroGetLastError(), NURO_NET_ERROR_BAD_CHUNK) << c.what;
        }
        _nuroNetAllClose();
    }
    // A chunk running past the data part is no datagram the binding sends: the cut fails.
    NuroNetSocketObject* socket = pOpen(kUnreliableChunk, 256, 512);
    ASSERT_NE(socket, nullptr);
    // The data length is truthful here, 2 bytes, but the chunk inside announces 5 bytes and only
    // one follows. Unlike a false data length, which is counted and skipped, this makes the call
    // itself return the error.
    s_Datagrams.assign({{Unreliable(Bytes{0x05, 'a'}, hi), 4}});
    EXPECT_EQ(ScriptedRecvDatagram(socket), NURO_NET_ERROR_BAD_CHUNK);
}

TEST_F(NetDatagram, AFullRecordQueueStopsTheCutWhichResumesWhereItStopped)
{
    NuroNetSocketObject* socket = pOpen(NURO_NET_TYPE_UNRELIABLE | NURO_NET_FLAG_CHUNK, 256, 512);
    ASSERT_NE(socket, nullptr);
    NuroNetThreadDataQueue* records = &socket->stream->receiveRecordQueue;
    // One short of full.
    NuroNetReceiveRecord filler{};
    // Fillers leave a single free slot, while the datagram below needs three: data "a", data "b"
    // and chat "c".
    while (records->count + 1 < records->capacity) {
        ASSERT_EQ(_nuroNetThreadDataQueueAddTail(records, &filler), 0);
    }
    s_Datagrams.assign({{Unreliable(Cat(Chunk({'a'}), Chunk({'b'})), {'c'}), 4}});
    EXPECT_EQ(ScriptedRecvDatagram(socket), 0);
    EXPECT_EQ(records->count, records->capacity);
    // The queue is first in, first out, so removing all but one entry takes the fillers away and
    // leaves the newest record, "a".
    while (records->count > 1) {
        _nuroNetThreadDataQueueRemoveHead(records, &filler);
    }
    std::vector<SRecord> got = TakeRecords(socket);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], (SRecord{1, {'a'}, 4}));
    // The script is already empty, so "b" and "c" can only come from the datagram the socket kept.
    // Cutting again from its start would give "a" a second time.
    EXPECT_EQ(ScriptedRecvDatagram(socket), 0);
    EXPECT_EQ(TakeRecords(socket), (std::vector<SRecord>{{1, {'b'}, 4}, {4, {'c'}, 4}}));
    // With the last record queued, the socket no longer holds a datagram to resume.
    EXPECT_EQ(socket->stream->dgramValid, 0u);
}

TEST_F(NetDatagram, ADatagramWhoseLastRecordFillsTheQueueLeavesNothingToResume)
{
    NuroNetSocketObject* socket = pOpen(NURO_NET_TYPE_UNRELIABLE | NURO_NET_FLAG_CHUNK, 256, 512);
    ASSERT_NE(socket, nullptr);
    NuroNetThreadDataQueue* records = &socket->stream->receiveRecordQueue;
    NuroNetReceiveRecord filler{};
    // Two slots stay free, exactly what the two chunks below need; there is no chat part to ask
    // for a third.
    while (records->count + 2 < records->capacity) {
        ASSERT_EQ(_nuroNetThreadDataQueueAddTail(records, &filler), 0);
    }
    // Its two records fill the queue exactly; the owner then gives the whole buffer back.
    s_Datagrams.assign({{Unreliable(Cat(Chunk({'a'}), Chunk({'b'})), {}), 4}});
    ASSERT_EQ(ScriptedRecvDatagram(socket), 0);
    // A full queue alone must not mark the datagram as unfinished: nothing is left to cut, so
    // there is nothing to resume.
    EXPECT_EQ(socket->stream->dgramValid, 0u);
    NuroNetReceiveRecord last{};
    // Empties the queue and keeps the final record in `last`; the removal that finds nothing must
    // leave `last` as it was for the next step to work.
    while (_nuroNetThreadDataQueueRemoveHead(records, &last) != 0) {
    }
    // Space is given back as a position, not record by record: the end of the last record releases
    // everything before it. As the chat part is empty, that is also the end of the datagram.
    uint8_t* end = last.data + last.size;
    ASSERT_EQ(_nuroNetThreadDataQueueAddTail(&socket->stream->receiveReturnQueue, &end), 0);
    // The return queue only carries the position; the buffer shrinks when this pass, on the
    // thread's side, reads it.
    ASSERT_EQ(_nuroNetCheckDatagramCommunicateThreadRecvEventData(socket), 0);
    EXPECT_EQ(_nuroNetSocketBufferGetUsedSize(&socket->stream->receiveBuffer), 0u);
    // The next datagram is cut from where it lies, not from a position kept in the old bytes.
    s_Datagrams.assign({{Unreliable(Chunk({'c'}), {'d'}), 5}});
    ASSERT_EQ(ScriptedRecvDatagram(socket), 0);
    EXPECT_EQ(TakeRecords(socket), (std::vector<SRecord>{{1, {'c'}, 5}, {4, {'d'}, 5}}));
}

TEST_F(NetDatagram, TheOwnerReceivesEachDatagramsMessagesAndTheBufferComesBack)
{
    NuroNetSocketObject* socket = pOpen(NURO_NET_TYPE_UNRELIABLE | NURO_NET_FLAG_CHUNK, 256, 512);
    ASSERT_NE(socket, nullptr);
    const Bytes data = Pattern(200, 1);
    const Bytes chat = Pattern(30, 2);
    // Each round brings in more than 260 bytes, so fifty rounds pass over 13,000 bytes through the
    // buffer and succeed only if its space is given back and reused.
    for (int round = 0; round < 50; ++round) {
        s_Datagrams.assign({{Unreliable(Chunk(data), chat), 4}, {Unreliable(Chunk(chat), {}), 5}});
        // The buffer holds two of the largest datagrams: the thread reads both, then waits for room.
        ASSERT_EQ(ScriptedRecvDatagram(socket), 0);
        // The poll is the owner's side of the record queue and must run between the thread's read
        // and the receive calls below.
        ASSERT_EQ(nuroNetPollCommunicateEvent(socket), 0);
        Bytes got;
        NuroNetAddr from{};
        NuroNetPort port{};
        got.assign(512, 0);
        // Chat is taken first although it lies behind the data in the datagram: each kind is
        // received on its own, without waiting for the other.
        ASSERT_EQ(_nuroNetReceiveEx(socket, got.data(), 512, NURO_NET_KIND_CHAT, &from, &port), 30);
        EXPECT_EQ(Bytes(got.begin(), got.begin() + 30), chat);
        EXPECT_EQ(from.words[2], 4u);
        ASSERT_EQ(_nuroNetReceiveEx(socket, got.data(), 512, NURO_NET_KIND_DATA, &from, &port), 200);
        EXPECT_EQ(Bytes(got.begin(), got.begin() + 200), data);
        // The second data message comes from the second datagram, so the sender reported with it
        // must change from 4 to 5.
        ASSERT_EQ(_nuroNetReceiveEx(socket, got.data(), 512, NURO_NET_KIND_DATA, &from, &port), 30);
        EXPECT_EQ(from.words[2], 5u);
        // Only after all three messages are received can this pass bring the used size back to 0;
        // a message left untaken would still hold its bytes.
        ASSERT_EQ(_nuroNetCheckDatagramCommunicateThreadRecvEventData(socket), 0);
        EXPECT_EQ(_nuroNetSocketBufferGetUsedSize(&socket->stream->receiveBuffer), 0u) << round;
    }
    // Three messages a round, two data and one chat, over 50 rounds make 150.
    EXPECT_EQ(s_Received.size(), 150u);
}

// The datagrams the thread sent, with their destinations.
std::vector<SDatagram> s_Sent;
bool s_bRefuseSending = false;

// Stands in for the socket's send call: it copies the datagram, since the caller's buffer may be
// reused, and reports the full size as sent, so no test here sees a partial send.
int32_t ScriptedSendTo(int32_t /*number*/, const void* data, uint32_t size, const NuroNetAddr* to,
                       const NuroNetPort* /*port*/, uint32_t /*type*/)
{
    const auto* bytes = static_cast<const uint8_t*>(data);
    s_Sent.push_back({Bytes(bytes, bytes + size), to->words[2]});
    return static_cast<int32_t>(size);
}
// Has the shape of the sendDatagram hook; the real function assembles the datagram and only the
// final send is scripted.
int32_t ScriptedSendDatagram(NuroNetSocketObject* socket, uint32_t /*unused*/, const NuroNetAddr* address,
                             const NuroNetPort* port)
{
    return _nuroNetSendAssembledDatagram(socket, address, port, &ScriptedSendTo);
}

// Adds the sending side to the receive fixture. Both hooks are set, so one test can feed what a
// socket sent into another socket.
class NetDatagramSend : public NetDatagram {
protected:
    void SetUp() override
    {
        NetDatagram::SetUp();
        s_Sent.clear();
        m_Net.sendDatagram = &ScriptedSendDatagram;
    }
    // One message for the owner to store, with its kind, 1 for data or 4 for chat, and the station
    // number it goes to.
    struct SMessage {
        Bytes bytes;
        int32_t kind;
        uint32_t to;
    };
    // The owner stores and flushes; the thread packs and sends.
    static void Send(NuroNetSocketObject* socket, const std::vector<SMessage>& messages)
    {
        // Storing only queues a request, so all messages are waiting when the thread packs. That
        // is what lets several share a datagram.
        for (const SMessage& m : messages) {
            const NuroNetAddr to = Station(m.to);
            const NuroNetPort port{9};
            ASSERT_EQ(_nuroNetStoreEx(socket, m.bytes.data(), static_cast<uint32_t>(m.bytes.size()), m.kind, &to,
                                      &port),
                      static_cast<int32_t>(m.bytes.size()));
        }
        // The flush must come before the thread's pass, which is run by hand on the next line.
        // ASSERT macros need a void function, and a failure leaves only Send, not the test that
        // called it.
        ASSERT_EQ(_nuroNetFlushEx(socket), 0);
        ASSERT_EQ(_nuroNetCheckDatagramCommunicateThreadSendEventData(socket), 0);
    }
};

TEST_F(NetDatagramSend, RequestsArePackedIntoOneDatagramPerDestinationWithTheChatLast)
{
    const Bytes ab{'a', 'b'};
    const Bytes xyz{'x', 'y', 'z'};
    const Bytes hi{'h', 'i'};
    const Bytes yo{'y', 'o'};
    constexpr uint32_t kChunk = NURO_NET_TYPE_UNRELIABLE | NURO_NET_FLAG_CHUNK;
    struct SCase {
        const char* what;
        uint32_t typeFlags;
        std::vector<SMessage> messages;
        std::vector<SDatagram> datagrams;
    };
    // With "ab", chat "hi" and "xyz" all for station 4, the two data chunks are joined and "hi"
    // moves behind them. A chat has no length of its own and runs to the datagram's end, so two
    // chats need two datagrams; unchunked data has no inner length either, so a plain socket sends
    // one data message in each.
    const SCase cases[] = {
        {"two data to one destination, a third elsewhere", kChunk, {{ab, 1, 4}, {xyz, 1, 4}, {hi, 1, 5}},
         {{Unreliable(Cat(Chunk(ab), Chunk(xyz)), {}), 4}, {Unreliable(Chunk(hi), {}), 5}}},
        {"chat and data to one destination", kChunk, {{ab, 1, 4}, {hi, 4, 4}, {xyz, 1, 4}},
         {{Unreliable(Cat(Chunk(ab), Chunk(xyz)), hi), 4}}},
        {"two chats in a row", kChunk, {{hi, 4, 4}, {yo, 4, 4}}, {{Unreliable({}, hi), 4}, {Unreliable({}, yo), 4}}},
        {"a plain socket's datagram carries one data message", NURO_NET_TYPE_UNRELIABLE, {{ab, 1, 4}, {xyz, 1, 4}},
         {{Unreliable(ab, {}), 4}, {Unreliable(xyz, {}), 4}}},
        {"a plain socket's chat joins its data", NURO_NET_TYPE_UNRELIABLE, {{ab, 1, 4}, {hi, 4, 4}},
         {{Unreliable(ab, hi), 4}}},
    };
    for (const SCase& c : cases) {
        NuroNetSocketObject* socket = pOpen(c.typeFlags, 256, 512);
        ASSERT_NE(socket, nullptr);
        s_Sent.clear();
        // Cleared after the socket is opened, so that only events raised while sending are
        // compared.
        s_Kinds.clear();
        Send(socket, c.messages);
        // Stops the test on a wrong count, because the loop below indexes both lists by the same
        // number.
        ASSERT_EQ(s_Sent.size(), c.datagrams.size()) << c.what;
        for (size_t i = 0; i < s_Sent.size(); ++i) {
            EXPECT_EQ(s_Sent[i].bytes, c.datagrams[i].bytes) << c.what << " " << i;
            EXPECT_EQ(s_Sent[i].from, c.datagrams[i].from) << c.what << " " << i;
        }
        // Event 3 before each datagram; every request reported done and freed by the owner's poll.
        EXPECT_EQ(s_Kinds, std::vector<int32_t>(c.datagrams.size(), NURO_NET_EV_SENDING)) << c.what;
        // Sending alone does not free a request: it stays in sendQueue until the owner polls and
        // takes its completion.
        ASSERT_EQ(nuroNetPollCommunicateEvent(socket), 0);
        EXPECT_TRUE(_nuroNetPacketQueueIsEmpty(&socket->stream->sendQueue)) << c.what;
        _nuroNetAllClose();
    }
}

// An owner slow to take its completions: the done queue fills while a sent chat still waits to be
// reported. The chat is reported at the next pass with room; the socket goes on.
TEST_F(NetDatagramSend, AChatSentWhileTheDoneQueueIsFullIsReportedAtTheNextPass)
{
    NuroNetSocketObject* socket = pOpen(NURO_NET_TYPE_UNRELIABLE | NURO_NET_FLAG_CHUNK, 256, 512);
    ASSERT_NE(socket, nullptr);
    const Bytes hi{'h', 'i'};
    const Bytes ab{'a', 'b'};
    const NuroNetAddr to = Station(4);
    const NuroNetPort port{9};
    // The chat is stored before the data yet must still lie last in the datagram.
    ASSERT_EQ(_nuroNetStoreEx(socket, hi.data(), 2, NURO_NET_KIND_CHAT, &to, &port), 2);
    ASSERT_EQ(_nuroNetStoreEx(socket, ab.data(), 2, NURO_NET_KIND_DATA, &to, &port), 2);
    ASSERT_EQ(_nuroNetFlushEx(socket), 0);
    // Completions the owner has not taken yet leave room for one more.
    NuroNetThreadDataQueue* done = &socket->stream->sendDoneQueue;
    NuroNetPacketNode* untaken = nullptr;
    uint32_t filled = 0;
    // One free slot is too few: both requests travel in one datagram, and each needs its own
    // completion.
    while (done->capacity - done->count > 1) {
        ASSERT_EQ(_nuroNetThreadDataQueueAddTail(done, &untaken), 0);
        ++filled;
    }
    ASSERT_EQ(_nuroNetCheckDatagramCommunicateThreadSendEventData(socket), 0);
    ASSERT_EQ(s_Sent.size(), 1u);
    EXPECT_EQ(s_Sent[0].bytes, Unreliable(Chunk(ab), hi));
    // The owner takes what it had; the next pass reports the chat, and both requests are freed.
    for (uint32_t i = 0; i < filled; ++i) {
        // Removes exactly the fillers from the head, so the completion queued by the first pass
        // stays for the owner's poll.
        ASSERT_NE(_nuroNetThreadDataQueueRemoveHead(done, &untaken), 0u);
    }
    ASSERT_EQ(_nuroNetCheckDatagramCommunicateThreadSendEventData(socket), 0);
    // Still one datagram: the second pass only reports the chat and must not send it again.
    EXPECT_EQ(s_Sent.size(), 1u);
    ASSERT_EQ(nuroNetPollCommunicateEvent(socket), 0);
    EXPECT_TRUE(_nuroNetPacketQueueIsEmpty(&socket->stream->sendQueue));
}

TEST_F(NetDatagramSend, WhatOneSocketSendsAnotherReceivesAsTheSameMessages)
{
    NuroNetSocketObject* sender = pOpen(NURO_NET_TYPE_UNRELIABLE | NURO_NET_FLAG_CHUNK, 256, 512);
    NuroNetSocketObject* receiver = pOpen(NURO_NET_TYPE_UNRELIABLE | NURO_NET_FLAG_CHUNK, 256, 512);
    ASSERT_NE(receiver, nullptr);
    std::vector<SMessage> messages;
    for (uint32_t i = 0; i < 40; ++i) {
        // Sizes run from 1 to 116 bytes: i = 23 gives 1 + 115, and i = 24 wraps round to 1. Each
        // seventh message from i = 3 on is a chat, six of the 40.
        messages.push_back({Pattern(1 + i * 5 % 120, static_cast<uint8_t>(i)), i % 7 == 3 ? 4 : 1, 4});
    }
    Send(sender, messages);
    // The destination 4 stored in each sent datagram now serves as its sender.
    s_Datagrams.assign(s_Sent.begin(), s_Sent.end());
    std::vector<Bytes> data;
    std::vector<Bytes> chat;
    // The receiver may need several passes, as its buffer does not hold everything at once. The
    // limit of 100 ends the test if messages go missing.
    for (int pass = 0; pass < 100 && (!s_Datagrams.empty() || data.size() + chat.size() < messages.size()); ++pass) {
        ASSERT_EQ(ScriptedRecvDatagram(receiver), 0);
        ASSERT_EQ(nuroNetPollCommunicateEvent(receiver), 0);
        Bytes got(512);
        for (int32_t n; (n = _nuroNetReceiveEx(receiver, got.data(), 512, NURO_NET_KIND_DATA, nullptr, nullptr)) > 0;) {
            data.emplace_back(got.begin(), got.begin() + n);
        }
        for (int32_t n; (n = _nuroNetReceiveEx(receiver, got.data(), 512, NURO_NET_KIND_CHAT, nullptr, nullptr)) > 0;) {
            chat.emplace_back(got.begin(), got.begin() + n);
        }
        // Gives back the space of the messages just taken, so that the next pass has room to read
        // more.
        ASSERT_EQ(_nuroNetCheckDatagramCommunicateThreadRecvEventData(receiver), 0);
    }
    std::vector<Bytes> sentData;
    std::vector<Bytes> sentChat;
    // Packing moves chat behind data, so the order between the kinds is not kept. The order within
    // each kind is, and the two lists are compared separately.
    for (const SMessage& m : messages) {
        (m.kind == 1 ? sentData : sentChat).push_back(m.bytes);
    }
    EXPECT_EQ(data, sentData);
    EXPECT_EQ(chat, sentChat);
    for (const SDatagram& d : s_Sent) {
        EXPECT_LE(d.bytes.size(), 256u + 8u);
    }
}

// Refuses only the event raised before a datagram is sent and accepts the others, so a failure can
// come from nowhere but the sending step.
int32_t RefuseSending(int32_t kind, int32_t /*error*/, const void* /*data*/) { return kind == NURO_NET_EV_SENDING ? -1 : 0; }

TEST_F(NetDatagramSend, ARefusedSendEndsTheThreadAndACloseEndsItQuietly)
{
    NuroNetSocketObject* socket = pOpen(NURO_NET_TYPE_UNRELIABLE | NURO_NET_FLAG_CHUNK, 256, 512);
    ASSERT_NE(socket, nullptr);
    socket->threadWait = 1;
    // The close request is set before the thread body is entered, so the body, run here on the
    // test's own thread, finds it and returns.
    ASSERT_EQ(_nuroNetEventSet(&socket->requestEvent, NURO_NET_EVENT_CLOSE), 0);
    EXPECT_EQ(_nuroNetDatagramCommunicateThreadBody(socket), 0);
    EXPECT_EQ(socket->subState.load(), NURO_NET_SUB_THREAD_ENDED);
    // A requested close leaves no lost code, which tells it apart from the failure below.
    EXPECT_EQ(socket->lostCode.load(), 0u);

    // The owner's callback refuses event 3: nothing goes out and the thread ends with the code.
    _nuroNetSetModuleCallback(&RefuseSending);
    const Bytes message = Pattern(10, 1);
    // The same socket is used for a second run, so its state is set by hand before the send.
    socket->state.store(NURO_NET_STATE_ESTABLISHED);
    ASSERT_EQ(_nuroNetSendEx(socket, message.data(), 10, 1, &socket->peerAddress, &socket->peerPort), 10);
    // The refusal must show in both places: as the body's return value and as the lost code kept
    // in the socket.
    EXPECT_EQ(_nuroNetDatagramCommunicateThreadBody(socket), NURO_NET_ERROR_CALLBACK);
    EXPECT_EQ(socket->lostCode.load(), static_cast<uint32_t>(NURO_NET_ERROR_CALLBACK));
    EXPECT_TRUE(s_Sent.empty());
}

}  // namespace nuro_net_datagram_test
