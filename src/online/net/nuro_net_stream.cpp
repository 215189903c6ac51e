// The Internet stream path on a stream socket's communicate thread: the byte stream read from the
// virtual socket is cut into receive records (chunk by chunk, a chunk's payload forwarded piece by
// piece as it arrives), the owner's send requests are packed into the send buffer and written out,
// and the thread's poll with its three timers (deferred send, idle, silent peer).
#include "online/net/nuro_net_stream.h"

#include <algorithm>
#include <cstring>

#include "online/net/nuro_core.h"
#include "online/net/nuro_net_chunk.h"
#include "online/net/nuro_net_clock.h"
#include "online/net/nuro_net_errors.h"
#include "online/net/nuro_net_event.h"
#include "online/net/nuro_net_handshake.h"
#include "online/net/nuro_net_interface.h"
#include "online/net/nuro_net_open.h"
#include "online/net/nuro_net_poll.h"
#include "online/net/nuro_net_thread.h"
#include "online/net/nuro_net_vsocket.h"

namespace {

// The bytes between read and write are packed but not yet taken by the writer. The subtraction is
// unsigned, so read must not pass write.
uint32_t Unsent(const NuroNetSocketBuffer& buffer) { return static_cast<uint32_t>(buffer.write - buffer.read); }

bool bReady(const NuroNetSocketObject* socket) { return socket != nullptr && socket->stream != nullptr; }

// Raises a timer or send event to the owner; a refusal stops the operation.
int32_t RaiseStreamEvent(NuroNetSocketObject* socket, int32_t kind, bool withPeer)
{
    if (_nuroNetEventCallback(kind, 0, socket, withPeer ? &socket->peerAddress : nullptr,
                              withPeer ? &socket->peerPort : nullptr, 0) < 0) {
        return _nuroFail(NURO_NET_ERROR_CALLBACK);
    }
    return 0;
}

// The largest message the socket's receive side can ever hold: one node of its receive bank.
uint64_t LargestReceivable(const NuroNetInetStream* stream)
{
    // Multiplied in 64 bits so that the product cannot wrap. With 8-byte pointers the node header
    // is 80 bytes, so 4 slots of 1024 bytes leave 4096 - 80 = 4016; a bank no larger than the
    // header gives 0, and then no message with a payload is accepted.
    const uint64_t bytes = uint64_t{stream->receiveBank.slotCount} * stream->receiveBank.slotSize;
    return bytes > NURO_NET_NODE_HEADER ? bytes - NURO_NET_NODE_HEADER : 0;
}

}  // namespace

// Remembers where cutting stopped: the first uncut byte and how many follow, the open message's
// kind and bytes still to come, and the length of a header already read but not yet stepped over.
// Without it the next bytes of an open message would be taken for a new chunk header.
void _nuroNetReceiveStreamPacketDataSet(NuroNetInetStream* stream, uint8_t* at, uint32_t length, uint32_t kind,
                                        uint32_t toCome, uint32_t header)
{
    stream->cutAt = at;
    stream->cutLength = length;
    stream->cutKind = kind;
    stream->cutToCome = toCome;
    stream->cutHeader = header;
    stream->cutValid = 1;
}

// With cutValid 0 the next bytes read are taken as the start of a message, so a reset is right
// only when no byte is left uncut and no message is open.
void _nuroNetReceiveStreamPacketDataReset(NuroNetInetStream* stream)
{
    stream->cutAt = nullptr;
    stream->cutLength = 0;
    stream->cutKind = 0;
    stream->cutToCome = 0;
    stream->cutHeader = 0;
    stream->cutValid = 0;
}

// Cuts the run at the given position into records, going on from the saved cut. Records point into
// the receive buffer, so their bytes must stay in place until the owner returns the position. Take
// a chunk with an 8-byte header and 100 payload bytes: when 50 bytes arrive, a record of size 42
// and total 100 is queued and 58 stay to come; the next 58 bytes make a record of size 58 and
// total 58.
int32_t _nuroNetInetStreamPacketRequestSend(NuroNetSocketObject* socket, uint8_t* at, uint32_t length)
{
    if (!bReady(socket)) {
        return _nuroFail(NURO_NET_ERROR_NO_SOCKET);
    }
    NuroNetInetStream* stream = socket->stream;
    const bool chunk = _nuroNetIsChunkSocket(socket);
    const bool resumed = stream->cutValid != 0;
    uint32_t kind = resumed ? stream->cutKind : 0;
    uint32_t toCome = resumed ? stream->cutToCome : 0;
    uint32_t header = resumed ? stream->cutHeader : 0;
    uint32_t queued = 0;
    bool stopped = false;
    while (length > 0 && !stopped) {
        // Without chunks there are no message bounds in the stream, so whatever bytes are there
        // make one message, its size equal to its total.
        if (!chunk) {
            header = 0;
            if (toCome == 0) {
                kind = NURO_NET_KIND_DATA;
                toCome = length;
            }
        } else if (toCome == 0) {
            const int32_t type = _nuroNetGetChunkType(at, static_cast<int32_t>(std::min<uint32_t>(length, INT32_MAX)));
            if (type < 0) {
                return _nuroFail(NURO_NET_ERROR_BAD_CHUNK);
            }
            const NuroNetChunkInfo& info = g_NuroNetChunkInfo[type];
            // Too few bytes for the header: nothing is consumed and toCome stays 0, so the type is
            // looked up afresh when more bytes have joined these.
            if (length < info.headerLength) {
                kind = 0;
                header = 0;
                break;
            }
            header = info.headerLength;
            const uint32_t payload = info.size(at);
            // A message larger than the receive side can ever hold would wait for ever: the stream is lost.
            if (payload > LargestReceivable(stream)) {
                return _nuroFail(NURO_NET_ERROR_BAD_CHUNK);
            }
            // No record would carry an empty chunk, so no returned position would free its bytes
            // if nothing followed. The run ends at the buffer's write position, which therefore
            // moves back too: with an 8-byte header and 20 bytes in the run, 12 move down and
            // write drops by 8.
            if (payload == 0) {
                // An empty chunk is no message: its header goes, the bytes behind it move down.
                std::memmove(at, at + header, length - header);
                stream->receiveBuffer.write -= header;
                length -= header;
                header = 0;
                continue;
            }
            kind = NURO_NET_KIND_DATA;
            toCome = payload;
        }
        if (length <= header) {
            // The header is whole but no payload byte is there yet.
            break;
        }
        // A piece ends at the message's end at the latest; bytes beyond it belong to the next
        // chunk and are cut in the next round.
        const uint32_t piece = std::min(length - header, toCome);
        NuroNetReceiveRecord record{};
        record.kind = kind;
        record.data = at + header;
        record.size = piece;
        record.total = toCome;
        record.address = socket->peerAddress;
        record.port = socket->peerPort;
        // The position and counts have not moved yet, so a refused record is cut again in full on
        // a later pass.
        if (_nuroNetThreadDataQueueAddTail(&stream->receiveRecordQueue, &record) != 0) {
            break;
        }
        ++queued;
        at += header + piece;
        length -= header + piece;
        header = 0;
        toCome -= piece;
        // Stops as soon as the queue has no free entry, leaving the remaining bytes uncut for
        // RecvStreamEx to take up first next time.
        stopped = !_nuroNetThreadDataQueueIsAddThreadData(&stream->receiveRecordQueue);
    }
    // A message can be open with no byte left to cut, so both counts must be 0 for a reset. When a
    // header is saved with toCome set, its size is not read again and the header is stepped over
    // once the first payload byte arrives.
    if (length == 0 && toCome == 0) {
        _nuroNetReceiveStreamPacketDataReset(stream);
    } else {
        _nuroNetReceiveStreamPacketDataSet(stream, at, length, kind, toCome, header);
    }
    // One signal covers all records queued by the call; without a record the owner is not woken.
    return queued != 0 ? _nuroNetEventSet(&socket->notifyEvent, NURO_NET_EVENT_RECEIVE) : 0;
}

int32_t _nuroNetRecvStreamEx(NuroNetSocketObject* socket, NuroNetStreamCut cut, NuroNetStreamReader reader)
{
    if (!bReady(socket)) {
        return _nuroFail(NURO_NET_ERROR_NO_SOCKET);
    }
    NuroNetInetStream* stream = socket->stream;
    NuroNetSocketBuffer* buffer = &stream->receiveBuffer;
    // With no room for a record nothing is read, so the bytes wait in the virtual socket instead
    // of piling up here.
    if (!_nuroNetThreadDataQueueIsAddThreadData(&stream->receiveRecordQueue)) {
        return 0;
    }
    // Bytes a full record queue left uncut are cut first: they may be the last the peer sends.
    if (stream->cutValid != 0 && stream->cutLength != 0) {
        if (const int32_t result = cut(socket, stream->cutAt, stream->cutLength); result != 0) {
            return _nuroFail(result);
        }
        if (!_nuroNetThreadDataQueueIsAddThreadData(&stream->receiveRecordQueue)) {
            return 0;
        }
    }
    for (;;) {
        // Everything read has been given back, so the buffer starts again at its base for the most
        // room. An open message's cut position must follow, as its next bytes will land there.
        if (buffer->write == buffer->read) {
            buffer->read = buffer->write = buffer->base;
            if (stream->cutValid != 0) {
                stream->cutAt = buffer->base;
            }
        }
        uint32_t room = _nuroNetSocketBufferGetFreeSize(buffer);
        // Bytes still to be cut at the end of a full buffer, everything before them given back: they
        // move to the front, so that the rest of their chunk finds room.
        if (room == 0 && stream->cutValid != 0 && stream->cutAt == buffer->read && buffer->read != buffer->base) {
            const uint32_t rest = static_cast<uint32_t>(buffer->write - buffer->read);
            // That the cut position equals read shows that no queued record still points at bytes
            // in the buffer; otherwise the move would overwrite data the owner has yet to read. In
            // a 1000-byte buffer with read at 900, the last 100 bytes go to the front and 900
            // become free. The ranges may overlap, hence memmove.
            std::memmove(buffer->base, buffer->read, rest);
            buffer->read = stream->cutAt = buffer->base;
            buffer->write = buffer->base + rest;
            room = _nuroNetSocketBufferGetFreeSize(buffer);
        }
        // The buffer is full of bytes the owner still holds; reading resumes when it returns
        // positions.
        if (room == 0) {
            return 0;
        }
        // The reader's answer is a byte count, 0 when there is nothing to read now, -1 when the
        // connection has ended, and anything lower for a read error.
        const int32_t got = reader(socket->virtualSocket, buffer->write, room, socket->typeFlags);
        if (got == 0) {
            return 0;
        }
        if (got == -1) {
            // Unread bytes still wait for the owner: read again later.
            if (buffer->write != buffer->read) {
                return 0;
            }
            return _nuroFail(NURO_NET_ERROR_CONNECTION_LOST);
        }
        if (got < -1) {
            return NURO_NET_ERROR_READ;
        }
        const uint32_t count = std::min(static_cast<uint32_t>(got), room);
        stream->lastActiveTime = _nuroNetGetNowTime();
        uint8_t* from = buffer->write;
        uint32_t length = count;
        // The uncut bytes end exactly where the new ones begin, so both form one run: 3 bytes of a
        // header left over and 20 read give 23 from the saved position. When a message is open
        // with nothing uncut, the saved length is 0 and the run is just the new bytes.
        if (stream->cutValid != 0) {
            from = stream->cutAt;
            length = stream->cutLength + count;
        }
        buffer->write += count;
        // The cut may take empty chunks out, moving the write position back over them.
        const int32_t result = cut(socket, from, length);
        if (result != 0) {
            return _nuroFail(result);
        }
        // An unfinished message or a full record queue ends the pass here; reading goes on at once
        // only when the cut stopped on a message boundary.
        if (stream->cutValid != 0) {
            return 0;
        }
    }
}

// Takes a position the owner returned and frees all bytes before it. Since read simply jumps
// there, a later position also frees the pieces before it, so the owner must be done with those. A
// null position is ignored, and one outside the filled part fails the stream.
int32_t _nuroNetGetStreamReceiveCompleteData(NuroNetSocketObject* socket, uint8_t* upTo)
{
    if (upTo == nullptr) {
        return 0;
    }
    NuroNetInetStream* stream = socket->stream;
    NuroNetSocketBuffer* buffer = &stream->receiveBuffer;
    if (upTo < buffer->base || upTo > buffer->write) {
        return _nuroFail(NURO_NET_ERROR_BUFFER);
    }
    buffer->read = upTo;
    // The rewind must take an open cut along: with a message open and no byte uncut, the cut
    // position equals write, and it would be left behind at the old end while new bytes arrive at
    // the base.
    if (buffer->read == buffer->write) {
        if (stream->cutValid != 0) {
            stream->cutAt = buffer->base;
        }
        buffer->read = buffer->write = buffer->base;
    }
    return 0;
}

int32_t _nuroNetCheckStreamCommunicateThreadRecvEventData(NuroNetSocketObject* socket)
{
    if (!bReady(socket)) {
        return _nuroFail(NURO_NET_ERROR_NO_SOCKET);
    }
    uint8_t* upTo = nullptr;
    // RemoveHead returns the count before removal, so 0 means the queue was already empty and upTo
    // was not written.
    while (_nuroNetThreadDataQueueRemoveHead(&socket->stream->receiveReturnQueue, &upTo) != 0) {
        if (const int32_t result = _nuroNetGetStreamReceiveCompleteData(socket, upTo); result != 0) {
            return result;
        }
    }
    return 0;
}

// Offers all unsent bytes to the writer, after the owner's callback has agreed, and moves read on
// by what was taken. If 1000 bytes are unsent and 600 are taken, the other 400 stay and the next
// call starts with them.
int32_t _nuroNetSendStreamEx(NuroNetSocketObject* socket, NuroNetStreamWriter writer)
{
    if (!bReady(socket)) {
        return _nuroFail(NURO_NET_ERROR_NO_SOCKET);
    }
    if (const int32_t refused = RaiseStreamEvent(socket, NURO_NET_EV_SENDING, true); refused != 0) {
        return refused;
    }
    NuroNetInetStream* stream = socket->stream;
    NuroNetSocketBuffer* buffer = &stream->sendBuffer;
    const int32_t sent = writer(socket->virtualSocket, buffer->read, Unsent(*buffer), socket->typeFlags);
    if (sent < 0) {
        return NURO_NET_ERROR_WRITE;
    }
    buffer->read += std::min(static_cast<uint32_t>(sent), Unsent(*buffer));
    _nuroNetNoteSent(stream);
    return 0;
}

// The activity time is moved by sends here and by reads in RecvStreamEx, so the receive timeout
// counts from the last traffic in either direction. Clearing sendDeferred also settles a send that
// was held back earlier.
void _nuroNetNoteSent(NuroNetInetStream* stream)
{
    const uint32_t now = _nuroNetGetNowTime();
    stream->lastSendTime = now;
    stream->lastActiveTime = now;
    stream->sendDeferred = 0;
}

int32_t _nuroNetInetStreamPacketStoreToBuffer(NuroNetSocketObject* socket, NuroNetPacketNode* request)
{
    if ((request->kindMask & NURO_NET_KIND_DATA) == 0) {
        return _nuroFail(NURO_NET_ERROR_INVALID_PARAM);
    }
    NuroNetSocketBuffer* buffer = &socket->stream->sendBuffer;
    // The request's offset records how much is already copied. With 600 bytes free, a request of
    // 1000 goes to offset 600, and the next call copies the last 400. A full buffer or a request
    // with nothing left gives 0 and fails, so callers make room first.
    const uint32_t n = std::min(_nuroNetSocketBufferGetFreeSize(buffer), request->size - request->offset);
    if (n == 0) {
        return _nuroFail(NURO_NET_ERROR_BUFFER);
    }
    std::memcpy(buffer->write, request->data + request->offset, n);
    buffer->write += n;
    request->offset += n;
    return 0;
}

int32_t _nuroNetInetStoreStreamEventData(NuroNetSocketObject* socket, NuroNetPacketNode* request)
{
    const int32_t result = _nuroNetInetStreamPacketStoreToBuffer(socket, request);
    if (result != 0) {
        // A failed store leaves neither packed bytes nor a pending request behind;
        // pendingSendValid alone decides whether pendingSend counts.
        _nuroNetSocketBufferClear(&socket->stream->sendBuffer);
        socket->stream->pendingSendValid = 0;
    }
    return result;
}

// Packs a request behind the bytes already in the send buffer, so that several small ones leave in
// one write, and writes out only when the buffer is full. A request that does not fit whole
// becomes the pending one and is fed again by the send pass. It is reported done once it is copied
// whole, which may be before its last bytes are written out.
int32_t _nuroNetInetSendStreamChunkEventData(NuroNetSocketObject* socket, NuroNetPacketNode* request)
{
    if (!bReady(socket)) {
        return _nuroFail(NURO_NET_ERROR_NO_SOCKET);
    }
    if (request == nullptr) {
        return _nuroFail(NURO_NET_ERROR_INVALID_PARAM);
    }
    NuroNetInetStream* stream = socket->stream;
    NuroNetSocketBuffer* buffer = &stream->sendBuffer;
    auto holdBack = [&] {
        stream->pendingSend = request;
        stream->pendingSendValid = 1;
        return 0;
    };
    if (_nuroNetSocketBufferGetFreeSize(buffer) == 0) {
        if (const int32_t result = _nuroNetGetInterface()->sendStream(socket); result != 0) {
            return result;
        }
        // Nothing of the request has been copied here. If the writer took some bytes, read has
        // moved and the send pass tries again at once; if it took none, the request waits for a
        // later pass.
        if (Unsent(*buffer) != 0) {
            return holdBack();
        }
        _nuroNetSocketBufferClear(buffer);
    }
    if (Unsent(*buffer) == 0) {
        if (const int32_t result = _nuroNetInetStoreStreamEventData(socket, request); result != 0) {
            return result;
        }
    } else if (const int32_t result = _nuroNetInetStreamPacketStoreToBuffer(socket, request); result != 0) {
        _nuroNetSocketBufferClear(buffer);
        stream->pendingSend = nullptr;
        stream->pendingSendValid = 0;
        return result;
    }
    // With 1000 bytes free in a 4096-byte buffer, a request of 5000 is stored up to offset 1000
    // and held back. The next feed writes the full buffer out, and if all of it is taken, copies
    // the other 4000 and reports the request done.
    if (request->offset < request->size) {
        return holdBack();
    }
    // Each request adds one entry when it is complete; the send pass checks for a free entry
    // before it feeds one, so that a finished request can be reported.
    const int32_t reported = _nuroNetThreadDataQueueAddTail(&stream->sendDoneQueue, &request);
    if (reported == 0) {
        stream->pendingSend = nullptr;
        stream->pendingSendValid = 0;
    }
    return reported;
}

int32_t _nuroNetGetStreamSendRequestData(NuroNetSocketObject* socket, NuroNetPacketNode* request)
{
    if (socket == nullptr) {
        return _nuroFail(NURO_NET_ERROR_NO_SOCKET);
    }
    if (request == nullptr) {
        return _nuroFail(NURO_NET_ERROR_INVALID_PARAM);
    }
    const NuroNetInterface* net = _nuroNetGetInterface();
    return _nuroNetIsChunkSocket(socket) ? net->sendStreamChunkEventData(socket, request)
                                         : net->sendStreamEventData(socket, request);
}

// Writes out what packing left in the buffer at the end of a send pass. Bytes the writer does not
// take are no error: they stay for the next pass.
int32_t _nuroNetGetStreamSendRequestDataFin(NuroNetSocketObject* socket)
{
    NuroNetSocketBuffer* buffer = &socket->stream->sendBuffer;
    if (Unsent(*buffer) == 0) {
        return 0;
    }
    if (const int32_t result = _nuroNetGetInterface()->sendStream(socket); result != 0) {
        return result;
    }
    if (Unsent(*buffer) == 0) {
        _nuroNetSocketBufferClear(buffer);
    }
    return 0;
}

// One send pass: first the bytes left from the last pass, then the request stored in part, then
// new requests from the queue, and a last write. The order keeps the byte stream in the order of
// the requests. The pass ends early, with the rest left waiting, when the writer takes no more or
// the done queue is full.
int32_t _nuroNetCheckStreamCommunicateThreadSendEventData(NuroNetSocketObject* socket)
{
    if (!bReady(socket)) {
        return _nuroFail(NURO_NET_ERROR_NO_SOCKET);
    }
    NuroNetInetStream* stream = socket->stream;
    NuroNetSocketBuffer* buffer = &stream->sendBuffer;
    if (Unsent(*buffer) != 0) {
        if (const int32_t result = _nuroNetGetInterface()->sendStream(socket); result != 0) {
            return result;
        }
        if (Unsent(*buffer) != 0) {
            return 0;
        }
    }
    _nuroNetSocketBufferClear(buffer);
    // Without room to report a finished request none is started; the owner is signalled so that it
    // empties the done queue.
    if (!_nuroNetThreadDataQueueIsAddThreadData(&stream->sendDoneQueue)) {
        return _nuroNetEventSet(&socket->notifyEvent, NURO_NET_EVENT_SEND);
    }
    uint32_t counted = 0;
    // Feeds the pending request until it is stored whole; false when a feed moved nothing (the
    // writer takes no more now), so that the rest waits for the next pass.
    auto feedPending = [&](int32_t* result) {
        while (stream->pendingSendValid != 0) {
            NuroNetPacketNode* request = stream->pendingSend;
            const uint32_t offset = request->offset;
            const uint8_t* read = buffer->read;
            *result = _nuroNetGetStreamSendRequestData(socket, request);
            if (*result != 0) {
                return false;
            }
            // Progress shows as a moved offset (bytes copied) or a moved read position (bytes
            // written). With neither, the loop would spin for as long as the writer refuses bytes.
            if (stream->pendingSendValid != 0 && stream->pendingSend == request && request->offset == offset &&
                buffer->read == read) {
                return false;
            }
        }
        return true;
    };
    int32_t result = 0;
    bool more = true;
    // The pending request goes before any new one, since its first bytes may already be on their
    // way and another request's bytes must not come between.
    if (stream->pendingSendValid != 0) {
        more = feedPending(&result);
        if (result != 0) {
            return result;
        }
        ++counted;
    }
    while (more && _nuroNetThreadDataQueueIsAddThreadData(&stream->sendDoneQueue)) {
        NuroNetPacketNode* request = nullptr;
        if (_nuroNetThreadDataQueueRemoveHead(&stream->sendRequestQueue, &request) == 0) {
            break;
        }
        if ((result = _nuroNetGetStreamSendRequestData(socket, request)) != 0) {
            return result;
        }
        ++counted;
        // A request held back by the feed above is driven on here; if it stalls, more turns false
        // and no further request leaves the queue.
        more = feedPending(&result);
        if (result != 0) {
            return result;
        }
    }
    if ((result = _nuroNetGetStreamSendRequestDataFin(socket)) != 0) {
        return result;
    }
    // A request stored only in part counts too, so the signal does not promise a new entry in the
    // done queue.
    return counted != 0 ? _nuroNetEventSet(&socket->notifyEvent, NURO_NET_EVENT_SEND) : 0;
}

int32_t _nuroNetCheckReliableCommunicateThreadSendEventData(NuroNetSocketObject* socket)
{
    return _nuroNetCheckStreamCommunicateThreadSendEventData(socket);
}

int32_t _nuroNetInetRecvStream(NuroNetSocketObject* socket)
{
    return _nuroNetRecvStreamEx(socket, &_nuroNetInetStreamPacketRequestSend, &SocketRecv);
}

int32_t _nuroNetInetSendStream(NuroNetSocketObject* socket) { return _nuroNetSendStreamEx(socket, &SocketSend); }

namespace {

// Steps 1, 3 and 4 of both polls: the heartbeat wait, running once established, the cleanup's end.
// True when the poll ends here with *result.
bool bPollPrologue(NuroNetSocketObject* socket, int32_t* result)
{
    // A thread wait of 0 ties each pass to one heartbeat; otherwise the sleep between polls in the
    // thread function sets the pace.
    if (socket->threadWait == 0) {
        uint32_t bits = 0;
        if ((*result = _nuroNetEventWait(&socket->heartbeatEvent, &bits, NURO_NET_EVENT_HEARTBEAT, -1)) != 0) {
            return true;
        }
    }
    return false;
}

bool bPollStates(NuroNetSocketObject* socket)
{
    // A connected socket runs only after its main state has become established; until then the
    // passes neither read nor send.
    if (socket->subState.load() == NURO_NET_SUB_CONNECTED && socket->state.load() == NURO_NET_STATE_ESTABLISHED) {
        socket->subState.store(NURO_NET_SUB_RUNNING);
    }
    if (socket->state.load() == NURO_NET_STATE_CLOSED_BY_CLEANUP) {
        // The thread function goes on only in sub-states 1 to 3, so this value ends its loop.
        socket->subState.store(NURO_NET_SUB_THREAD_ENDED);
        return true;
    }
    return false;
}

// The timers, at a pass with nothing pending.
int32_t RunTimers(NuroNetSocketObject* socket, const NuroNetPassSteps* steps)
{
    NuroNetInetStream* stream = socket->stream;
    // A send held back for coming too early is made here once the interval is over, without a new
    // signal from the owner.
    if (stream->sendDeferred != 0 && _nuroNetIsTimePassed(stream->lastSendTime, stream->sendInterval)) {
        if (const int32_t result = steps->send(socket); result != 0) {
            return result;
        }
    }
    // Both times must be past, so the event comes one interval after the last send and then once
    // per interval. With an interval of 1000 and the last send at 0, it is due at 1000 and 2000; a
    // send at 2500 moves the next one to 3500.
    if (stream->idleInterval != 0 && _nuroNetIsTimePassed(stream->lastSendTime, stream->idleInterval) &&
        _nuroNetIsTimePassed(stream->lastIdleTime, stream->idleInterval)) {
        if (const int32_t refused = RaiseStreamEvent(socket, NURO_NET_EV_IDLE, false); refused != 0) {
            return refused;
        }
        stream->lastIdleTime = _nuroNetGetNowTime();
    }
    if (stream->receiveInterval != 0 && _nuroNetIsTimePassed(stream->lastActiveTime, stream->receiveInterval)) {
        if (const int32_t refused = RaiseStreamEvent(socket, NURO_NET_EV_RECEIVE_TIMEOUT, false); refused != 0) {
            return refused;
        }
        // Restarted after the event, or the timeout would be raised again on every following pass.
        stream->lastActiveTime = _nuroNetGetNowTime();
    }
    return 0;
}

int32_t StreamReceive(NuroNetSocketObject* socket) { return _nuroNetGetInterface()->recvStream(socket); }

// The owner's send and receive-space signals read while the socket waits to run (connected, not yet
// running) are set again when the pass ends, for the first pass that runs. The core reports the
// socket established, and the owner may send at once, between this pass's running check and its
// read of the signals: taken and dropped there, the send would wait for the owner's next one, for
// good when the owner sends once and waits for an answer.
void KeepForRunning(NuroNetSocketObject* socket, uint32_t kept)
{
    for (const uint32_t bit : {uint32_t{NURO_NET_EVENT_SEND}, uint32_t{NURO_NET_EVENT_RECEIVE}}) {
        if ((kept & bit) != 0) {
            _nuroNetEventSet(&socket->requestEvent, bit);
        }
    }
}

}  // namespace

// One pass of a connected socket's thread. The owner's signals are taken until none is left, and
// only then are bytes read, so that buffer space the owner has just returned is there for the
// read. The timers come last, and a step's failure ends the pass with its code.
int32_t _nuroNetCommunicatePass(NuroNetSocketObject* socket, const NuroNetPassSteps* steps)
{
    if (!bReady(socket)) {
        return _nuroFail(NURO_NET_ERROR_NO_SOCKET);
    }
    int32_t result = 0;
    if (bPollPrologue(socket, &result)) {
        return result;
    }
    // A client whose connect is still under way is taken further once per pass, before the signals
    // are looked at.
    if (steps->connects && socket->subState.load() == NURO_NET_SUB_CONNECTING) {
        if ((result = _nuroNetGetInterface()->connectingStream(socket)) != 0) {
            return result;
        }
    }
    if (bPollStates(socket)) {
        return 0;
    }
    NuroNetInetStream* stream = socket->stream;
    uint32_t kept = 0;
    for (;;) {
        const uint32_t bits = _nuroNetEventWaitForCommunicate(&socket->requestEvent, 0);
        const uint32_t sub = socket->subState.load();
        const bool running = sub == NURO_NET_SUB_RUNNING;
        if (sub == NURO_NET_SUB_CONNECTED) {
            // Collected rather than set again at once: the next wait in this loop would return
            // them again and the loop would never find the signals used up.
            kept |= bits & (NURO_NET_EVENT_SEND | NURO_NET_EVENT_RECEIVE);
        }
        if ((bits & NURO_NET_EVENT_FAILED) != 0) {
            socket->subState.store(NURO_NET_SUB_THREAD_ENDED);
            // A loss code already stored is kept and returned, so the first cause is not replaced
            // by the failed wait.
            if (socket->lostCode.load() == 0) {
                socket->lostCode.store(static_cast<uint32_t>(_nuroFail(NURO_NET_ERROR_EVENT_WAIT)));
            }
            return static_cast<int32_t>(socket->lostCode.load());
        }
        if ((bits & NURO_NET_EVENT_NONE) != 0) {
            if (running) {
                if ((result = steps->receive(socket)) != 0) {
                    return result;
                }
                // Checked again because the receive step may have led out of the running state;
                // the timers must not raise events or send for such a socket.
                if (socket->subState.load() == NURO_NET_SUB_RUNNING) {
                    return RunTimers(socket, steps);
                }
            }
            KeepForRunning(socket, kept);
            return 0;
        }
        if ((bits & NURO_NET_EVENT_RECEIVE) != 0 && running) {
            if ((result = steps->receiveDone(socket)) < 0) {
                return result;
            }
        }
        if ((bits & NURO_NET_EVENT_SEND) != 0 && running) {
            // With an interval of 50 and the last send at 100, a signal at 120 is held and the
            // owner told; the deferred flag then makes RunTimers send on a pass from about 150. An
            // interval of 0 sends at once.
            if (stream->sendInterval == 0 || _nuroNetIsTimePassed(stream->lastSendTime, stream->sendInterval)) {
                if ((result = steps->send(socket)) != 0) {
                    return result;
                }
            } else {
                if (const int32_t refused = RaiseStreamEvent(socket, NURO_NET_EV_SEND_HELD, false); refused != 0) {
                    return refused;
                }
                stream->sendDeferred = 1;
            }
        }
        // Looked at after the other bits, so a send signalled together with the close still gets
        // its turn, unless its interval holds it back.
        if ((bits & NURO_NET_EVENT_CLOSE) != 0) {
            socket->subState.store(NURO_NET_SUB_THREAD_ENDED);
            return 0;
        }
    }
}

int32_t _nuroNetPollStreamCommunicateThreadEvent(NuroNetSocketObject* socket)
{
    static const NuroNetPassSteps s_Steps{&StreamReceive, &_nuroNetCheckStreamCommunicateThreadRecvEventData,
                                          &_nuroNetCheckStreamCommunicateThreadSendEventData, true};
    return _nuroNetCommunicatePass(socket, &s_Steps);
}

// The listener's pass carries no data: signals other than a failure or a close are taken and
// dropped, and once none is left a running listener tries one accept.
int32_t _nuroNetPollStreamListeningThreadEvent(NuroNetSocketObject* socket)
{
    if (socket == nullptr) {
        return _nuroFail(NURO_NET_ERROR_NO_SOCKET);
    }
    int32_t result = 0;
    if (bPollPrologue(socket, &result)) {
        return result;
    }
    if (bPollStates(socket)) {
        return 0;
    }
    for (;;) {
        const uint32_t bits = _nuroNetEventWaitForCommunicate(&socket->requestEvent, 0);
        if ((bits & NURO_NET_EVENT_FAILED) != 0) {
            socket->subState.store(NURO_NET_SUB_THREAD_ENDED);
            return _nuroFail(NURO_NET_ERROR_INCONSISTENT);
        }
        if ((bits & NURO_NET_EVENT_NONE) != 0) {
            return socket->subState.load() == NURO_NET_SUB_RUNNING ? _nuroNetGetInterface()->acceptStream(socket) : 0;
        }
        if ((bits & NURO_NET_EVENT_CLOSE) != 0) {
            socket->subState.store(NURO_NET_SUB_THREAD_ENDED);
            return 0;
        }
    }
}

// The body of a stream thread: starts the socket by its role, then polls until a poll fails or the
// sub-state leaves the range from connecting to running. Whatever ended the loop, the close step
// runs before the thread is marked ended.
int32_t _nuroNetStreamCommunicateThreadFunc(NuroNetSocketObject* socket, NuroNetStreamPoll poll)
{
    if (socket == nullptr) {
        return _nuroFail(NURO_NET_ERROR_NO_SOCKET);
    }
    const NuroNetInterface* net = _nuroNetGetInterface();
    switch (socket->role) {
    case NURO_NET_ROLE_SERVER:
        net->listenStream(socket);
        socket->subState.store(NURO_NET_SUB_CONNECTED);
        break;
    case NURO_NET_ROLE_CLIENT:
        net->connectStream(socket);
        break;
    // An accepted socket already has its connection, so it starts as connected and waits only for
    // its main state.
    default:
        socket->subState.store(NURO_NET_SUB_CONNECTED);
        break;
    }
    int32_t result = poll(socket);
    for (;;) {
        const uint32_t sub = socket->subState.load();
        if (result != 0 || sub < NURO_NET_SUB_CONNECTING || sub > NURO_NET_SUB_RUNNING) {
            break;
        }
        _nuroNetThreadSleep(&socket->thread, socket->threadWait);
        result = poll(socket);
    }
    // A result of 0 leaves the loss code alone, so a code stored by a failed connect is kept.
    if (result != 0) {
        socket->lostCode.store(static_cast<uint32_t>(result));
    }
    net->threadCloseStream(socket);
    // Written last, after the close step, which still uses the object and may have set the
    // fin-sent sub-state; from here the thread touches the object no more.
    socket->subState.store(NURO_NET_SUB_THREAD_ENDED);
    return result;
}

int32_t _nuroNetStreamClientCommunicateThreadFunc(NuroNetSocketObject* socket)
{
    return _nuroNetStreamCommunicateThreadFunc(socket, &_nuroNetPollStreamCommunicateThreadEvent);
}

int32_t _nuroNetStreamServerCommunicateThreadFunc(NuroNetSocketObject* socket)
{
    return _nuroNetStreamCommunicateThreadFunc(socket, &_nuroNetPollStreamListeningThreadEvent);
}

int32_t _nuroNetInetListenStream(NuroNetSocketObject* socket)
{
    if (SocketListen(socket->virtualSocket, 5) < 0) {
        socket->subState.store(NURO_NET_SUB_THREAD_ENDED);
        socket->lostCode.store(static_cast<uint32_t>(NURO_NET_ERROR_LISTEN));
        return NURO_NET_ERROR_LISTEN;
    }
    return 0;
}

int32_t _nuroNetInetAcceptStream(NuroNetSocketObject* socket)
{
    NuroNetAddr address{};
    NuroNetPort port{};
    const int32_t number = SocketAccept(socket->virtualSocket, &address, &port, socket->typeFlags);
    if (number < 0) {
        // No connection waiting is the normal case and keeps the listener polling; any other error
        // is returned and ends its thread.
        return SocketIsBlockingError() ? 0 : NURO_NET_ERROR_NO_SOCKET;
    }
    // The virtual sockets never hand a connection out here (the handshake reader opens accepted
    // sockets): a number that came anyway is given back.
    SocketClose(number);
    return 0;
}

int32_t _nuroNetInetConnectStream(NuroNetSocketObject* socket)
{
    if (SocketConnect(socket->virtualSocket, &socket->peerAddress, &socket->peerPort, socket->typeFlags) >= 0) {
        socket->subState.store(NURO_NET_SUB_CONNECTED);
        return 0;
    }
    // The connect is still under way: the sub-state stays as it was, and the passes carry the
    // connect on while it is connecting.
    if (SocketIsBlockingError()) {
        return 0;
    }
    socket->subState.store(NURO_NET_SUB_THREAD_ENDED);
    socket->lostCode.store(static_cast<uint32_t>(NURO_NET_ERROR_CONNECT));
    return NURO_NET_ERROR_CONNECT;
}

int32_t _nuroNetInetThreadCloseStream(NuroNetSocketObject* socket)
{
    if (socket == nullptr) {
        return _nuroFail(NURO_NET_ERROR_NO_SOCKET);
    }
    // Only the user's close tells the peer; a peer's close or a loss sends nothing.
    if (socket->role == NURO_NET_ROLE_SERVER || (socket->requestFlags.load() & NURO_NET_REQUEST_CLOSE) == 0) {
        return 0;
    }
    if (nuroNetInetFinSend(&socket->peerAddress, &socket->peerPort,
                           static_cast<uint16_t>(socket->virtualSocket & 0xFFFF)) != 0) {
        _nuroSetLastError(NURO_NET_ERROR_CONNECT);
        return -1;
    }
    // After a close signal the pass has already marked the thread ended; going back to fin-sent
    // would make a finished socket look unfinished.
    if (socket->subState.load() != NURO_NET_SUB_THREAD_ENDED) {
        socket->subState.store(NURO_NET_SUB_FIN_SENT);
    }
    return 0;
}
