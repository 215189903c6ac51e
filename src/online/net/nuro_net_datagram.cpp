// The Internet datagram path's receive side on a datagram socket's communicate thread: datagrams
// read from the virtual socket are kept in the receive buffer behind a 32-byte prefix (length,
// sender address, sender port) and cut into receive records: the data part chunk by chunk (or
// whole on a plain socket), then an unreliable datagram's chat part.
#include "online/net/nuro_net_datagram.h"

#include <algorithm>
#include <cstring>

#include "online/net/nuro_core.h"
#include "online/net/nuro_net_chunk.h"
#include "online/net/nuro_net_clock.h"
#include "online/net/nuro_net_errors.h"
#include "online/net/nuro_net_event.h"
#include "online/net/nuro_net_interface.h"
#include "online/net/nuro_net_open.h"
#include "online/net/nuro_net_poll.h"
#include "online/net/nuro_net_stream.h"
#include "online/net/nuro_net_thread.h"
#include "online/net/nuro_net_vsocket.h"

namespace {

uint32_t ReadBe16(const uint8_t* at) { return (uint32_t{at[0]} << 8) | at[1]; }

// The prefix the receiver writes in front of each datagram, in host order (it never leaves the
// buffer).
struct SDatagramPrefix {
    uint32_t length;
    NuroNetAddr address;
    NuroNetPort port;
};
static_assert(sizeof(SDatagramPrefix) == NURO_NET_DATAGRAM_PREFIX);

}  // namespace

void _nuroNetReceiveDatagramPacketDataSet(NuroNetInetStream* stream, uint8_t* at, uint32_t left, uint32_t rest,
                                          uint32_t dataLeft, uint32_t chat, bool inDatagram,
                                          const NuroNetAddr* address, const NuroNetPort* port)
{
    stream->dgramAt = at;
    stream->dgramLeft = left;
    stream->dgramRest = rest;
    stream->dgramDataLeft = dataLeft;
    stream->dgramChat = chat;
    stream->dgramInDatagram = inDatagram ? 1 : 0;
    stream->dgramAddress = *address;
    stream->dgramPort = *port;
    stream->dgramValid = 1;
}

void _nuroNetReceiveDatagramPacketDataReset(NuroNetInetStream* stream)
{
    stream->dgramAt = nullptr;
    stream->dgramLeft = 0;
    stream->dgramRest = 0;
    stream->dgramDataLeft = 0;
    stream->dgramChat = 0;
    stream->dgramInDatagram = 0;
    stream->dgramAddress = NuroNetAddr{};
    stream->dgramPort = NuroNetPort{};
    stream->dgramValid = 0;
}

int32_t _nuroNetInetDatagramPacketRequestSend(NuroNetSocketObject* socket, uint8_t* area, uint32_t length,
                                              const NuroNetAddr* address, const NuroNetPort* port, int32_t* consumed)
{
    *consumed = 0;
    if (socket == nullptr || socket->stream == nullptr) {
        return _nuroFail(NURO_NET_ERROR_NO_SOCKET);
    }
    NuroNetInetStream* stream = socket->stream;
    const bool chunk = _nuroNetIsChunkSocket(socket);
    const bool unreliable = _nuroNetIsSocketType(socket, NURO_NET_TYPE_UNRELIABLE);
    const bool resumed = stream->dgramValid != 0;
    uint8_t* at = resumed ? stream->dgramAt : area;
    uint32_t left = length;
    // Of the datagram being cut: its bytes left, its data part's bytes left, its chat length.
    bool inDatagram = resumed && stream->dgramInDatagram != 0;
    uint32_t rest = resumed ? stream->dgramRest : 0;
    uint32_t dataLeft = resumed ? stream->dgramDataLeft : 0;
    uint32_t chat = resumed ? stream->dgramChat : 0;
    NuroNetAddr from = resumed ? stream->dgramAddress : (address != nullptr ? *address : NuroNetAddr{});
    NuroNetPort fromPort = resumed ? stream->dgramPort : (port != nullptr ? *port : NuroNetPort{});
    uint32_t queued = 0;
    int32_t result = 0;
    bool stopped = false;
    auto queue = [&](uint32_t kind, uint8_t* data, uint32_t size) {
        NuroNetReceiveRecord record{};
        record.kind = kind;
        record.data = data;
        record.size = size;
        record.total = size;
        record.address = from;
        record.port = fromPort;
        if (_nuroNetThreadDataQueueAddTail(&stream->receiveRecordQueue, &record) != 0) {
            return false;
        }
        ++queued;
        return true;
    };
    auto skip = [&](uint32_t n) {
        at += n;
        left -= n;
        rest -= n;
    };
    while (left > 0 && !stopped) {
        if (!inDatagram) {
            if (!_nuroNetThreadDataQueueIsAddThreadData(&stream->receiveRecordQueue)) {
                break;
            }
            if (left < NURO_NET_DATAGRAM_PREFIX) {
                // Not a whole prefix: nothing the receiver wrote; the rest is dropped.
                at += left;
                left = 0;
                break;
            }
            SDatagramPrefix prefix{};
            std::memcpy(&prefix, at, sizeof prefix);
            at += NURO_NET_DATAGRAM_PREFIX;
            left -= NURO_NET_DATAGRAM_PREFIX;
            from = prefix.address;
            fromPort = prefix.port;
            rest = std::min(prefix.length, left);
            inDatagram = true;
            if (unreliable) {
                // The data length comes from the peer: one that runs past the datagram, or a
                // datagram too short to hold it, is dropped before any record points into it.
                const uint32_t dataLength = rest >= 2 ? ReadBe16(at) : UINT32_MAX;
                if (dataLength > (rest >= 2 ? rest - 2 : 0)) {
                    ++stream->dgramDropped;
                    _nuroSetLastError(NURO_NET_ERROR_BAD_CHUNK);
                    skip(rest);
                    inDatagram = false;
                    continue;
                }
                skip(2);
                dataLeft = dataLength;
                chat = rest - dataLength;
            } else {
                dataLeft = rest;
                chat = 0;
            }
        }
        while (dataLeft > 0) {
            uint32_t header = 0;
            uint32_t payload = dataLeft;
            if (chunk) {
                const NuroNetChunkInfo* info = _nuroNetGetChunkInfo(at, static_cast<int32_t>(dataLeft));
                if (info == nullptr) {
                    result = _nuroFail(NURO_NET_ERROR_BAD_CHUNK);
                    stopped = true;
                    break;
                }
                header = info->headerLength;
                payload = info->size(at);
                if (payload == 0) {
                    // An empty chunk is no message: the bytes behind its header move down over it.
                    std::memmove(at, at + header, left - header);
                    *consumed += static_cast<int32_t>(header);
                    left -= header;
                    rest -= header;
                    dataLeft -= header;
                    continue;
                }
            }
            if (!queue(NURO_NET_KIND_DATA, at + header, payload)) {
                stopped = true;
                break;
            }
            skip(header + payload);
            dataLeft -= header + payload;
            if (!_nuroNetThreadDataQueueIsAddThreadData(&stream->receiveRecordQueue)) {
                stopped = true;
                break;
            }
        }
        if (stopped) {
            break;
        }
        if (chat > 0) {
            if (!queue(NURO_NET_KIND_CHAT, at, chat)) {
                break;
            }
            skip(chat);
            chat = 0;
        }
        // Bytes past the parts (none in a well-formed datagram) go with it.
        skip(rest);
        inDatagram = false;
    }
    if (result != 0) {
        _nuroNetReceiveDatagramPacketDataReset(stream);
        return result;
    }
    // A datagram whose last record filled the queue is finished: nothing of it is left to resume
    // (a position kept past its end would outlive the buffer's reuse).
    if (inDatagram && dataLeft == 0 && chat == 0) {
        skip(rest);
        inDatagram = false;
    }
    if (left == 0 && !inDatagram) {
        _nuroNetReceiveDatagramPacketDataReset(stream);
    } else {
        _nuroNetReceiveDatagramPacketDataSet(stream, at, left, rest, dataLeft, chat, inDatagram, &from, &fromPort);
    }
    return queued != 0 ? _nuroNetEventSet(&socket->notifyEvent, NURO_NET_EVENT_RECEIVE) : 0;
}

int32_t _nuroNetRecvDatagramEx(NuroNetSocketObject* socket, NuroNetDatagramCut process, NuroNetDatagramReader receive)
{
    if (socket == nullptr || socket->stream == nullptr) {
        return _nuroFail(NURO_NET_ERROR_NO_SOCKET);
    }
    NuroNetInetStream* stream = socket->stream;
    NuroNetSocketBuffer* buffer = &stream->receiveBuffer;
    if (!_nuroNetThreadDataQueueIsAddThreadData(&stream->receiveRecordQueue)) {
        return 0;
    }
    int32_t consumed = 0;
    if (stream->dgramValid != 0) {
        const int32_t result = process(socket, stream->dgramAt, stream->dgramLeft, nullptr, nullptr, &consumed);
        buffer->write -= consumed;
        if (result != 0) {
            return result;
        }
        if (!_nuroNetThreadDataQueueIsAddThreadData(&stream->receiveRecordQueue)) {
            return 0;
        }
    }
    for (;;) {
        if (buffer->write == buffer->read) {
            _nuroNetSocketBufferClear(buffer);
        }
        const uint32_t room = _nuroNetSocketBufferGetFreeSize(buffer);
        if (uint64_t{room} < uint64_t{stream->receiveSize} + NURO_NET_DATAGRAM_PREFIX) {
            return _nuroNetEventSet(&socket->notifyEvent, NURO_NET_EVENT_RECEIVE);
        }
        NuroNetAddr from{};
        NuroNetPort port{};
        const int32_t got = receive(socket->virtualSocket, buffer->write + NURO_NET_DATAGRAM_PREFIX,
                                    room - NURO_NET_DATAGRAM_PREFIX, &from, &port, socket->typeFlags);
        if (got == 0) {
            return 0;
        }
        if (got < 0) {
            return NURO_NET_ERROR_READ;
        }
        const uint32_t n = std::min(static_cast<uint32_t>(got), room - NURO_NET_DATAGRAM_PREFIX);
        stream->lastActiveTime = _nuroNetGetNowTime();
        SDatagramPrefix prefix{n, from, port};
        uint8_t* start = buffer->write;
        std::memcpy(start, &prefix, sizeof prefix);
        buffer->write += NURO_NET_DATAGRAM_PREFIX + n;
        const int32_t result = stream->dgramValid != 0
                                   ? process(socket, stream->dgramAt, stream->dgramLeft + n + NURO_NET_DATAGRAM_PREFIX,
                                             &from, &port, &consumed)
                                   : process(socket, start, n + NURO_NET_DATAGRAM_PREFIX, &from, &port, &consumed);
        buffer->write -= consumed;
        if (result != 0) {
            return result;
        }
    }
}

int32_t _nuroNetCheckDatagramCommunicateThreadRecvEventData(NuroNetSocketObject* socket)
{
    if (socket == nullptr || socket->stream == nullptr) {
        return _nuroFail(NURO_NET_ERROR_NO_SOCKET);
    }
    NuroNetSocketBuffer* buffer = &socket->stream->receiveBuffer;
    uint8_t* upTo = nullptr;
    while (_nuroNetThreadDataQueueRemoveHead(&socket->stream->receiveReturnQueue, &upTo) != 0) {
        // The owner is done with every byte once the end it gives back is the write position.
        if (upTo == buffer->write && _nuroNetSocketBufferClearData(buffer, nullptr) < 0) {
            return _nuroFail(NURO_NET_ERROR_BUFFER);
        }
    }
    return 0;
}

int32_t _nuroNetInetRecvDatagram(NuroNetSocketObject* socket)
{
    return _nuroNetRecvDatagramEx(socket, &_nuroNetInetDatagramPacketRequestSend, &SocketRecvFrom);
}

namespace {

int32_t DatagramReceive(NuroNetSocketObject* socket) { return _nuroNetGetInterface()->recvDatagram(socket); }

}  // namespace

int32_t _nuroNetPollDatagramCommunicateThreadEvent(NuroNetSocketObject* socket)
{
    static const NuroNetPassSteps s_Steps{&DatagramReceive, &_nuroNetCheckDatagramCommunicateThreadRecvEventData,
                                          &_nuroNetCheckDatagramCommunicateThreadSendEventData, false};
    return _nuroNetCommunicatePass(socket, &s_Steps);
}

int32_t _nuroNetDatagramCommunicateThreadBody(NuroNetSocketObject* socket)
{
    if (socket->stream == nullptr) {
        socket->lostCode.store(static_cast<uint32_t>(_nuroFail(NURO_NET_ERROR_NO_SOCKET)));
        socket->subState.store(NURO_NET_SUB_THREAD_ENDED);
        return NURO_NET_ERROR_NO_SOCKET;
    }
    // A datagram socket is connected at once.
    socket->subState.store(NURO_NET_SUB_CONNECTED);
    for (;;) {
        const int32_t result = _nuroNetPollDatagramCommunicateThreadEvent(socket);
        if (result != 0) {
            socket->lostCode.store(static_cast<uint32_t>(result));
            socket->subState.store(NURO_NET_SUB_THREAD_ENDED);
            return result;
        }
        const uint32_t sub = socket->subState.load();
        if (sub != NURO_NET_SUB_CONNECTED && sub != NURO_NET_SUB_RUNNING) {
            socket->subState.store(NURO_NET_SUB_THREAD_ENDED);
            return 0;
        }
        _nuroNetThreadSleep(&socket->thread, socket->threadWait);
    }
}

int32_t _nuroNetDatagramClientCommunicateThreadFunc(NuroNetSocketObject* socket)
{
    return _nuroNetDatagramCommunicateThreadBody(socket);
}
