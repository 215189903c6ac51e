// The data calls of a socket without a communicate thread: stored bytes collect in its send buffer
// and go to the virtual socket at a flush; received bytes collect in its receive buffer and are
// handed out whole (a chunk socket's messages) or as they came (a plain stream).
#include <algorithm>
#include <cstring>

#include "online/net/nuro_core.h"
#include "online/net/nuro_net_chunk.h"
#include "online/net/nuro_net_clock.h"
#include "online/net/nuro_net_data.h"
#include "online/net/nuro_net_errors.h"
#include "online/net/nuro_net_open.h"
#include "online/net/nuro_net_poll.h"
#include "online/net/nuro_net_vsocket.h"

namespace {

uint32_t Unread(const NuroNetSocketBuffer& buffer) { return static_cast<uint32_t>(buffer.write - buffer.read); }

// Moves the unread bytes to the start of the buffer (or clears it when none are left).
void Compact(NuroNetSocketBuffer* buffer)
{
    const uint32_t rest = Unread(*buffer);
    if (rest != 0 && buffer->read != buffer->base) {
        std::memmove(buffer->base, buffer->read, rest);
    }
    buffer->read = buffer->base;
    buffer->write = buffer->base + rest;
}

int32_t Lost(NuroNetSocketObject* socket, int32_t code)
{
    socket->lostCode.store(static_cast<uint32_t>(code));
    socket->state.store(NURO_NET_STATE_LOST);
    _nuroSetLastError(code);
    return code;
}

// The header and payload of the chunk whose header is complete at the start of bytes; false when
// the header is not complete or the bytes start no chunk.
bool bChunkHeader(const uint8_t* bytes, uint32_t length, uint32_t* header, uint32_t* payload)
{
    const int32_t type = _nuroNetGetChunkType(bytes, static_cast<int32_t>(std::min<uint32_t>(length, INT32_MAX)));
    if (type < 0 || length < g_NuroNetChunkInfo[type].headerLength) {
        return false;
    }
    *header = g_NuroNetChunkInfo[type].headerLength;
    *payload = g_NuroNetChunkInfo[type].size(bytes);
    return true;
}

}  // namespace

int32_t _nuroNetStoreExNonThread(NuroNetSocketObject* socket, const void* data, uint32_t size, int32_t /*kind*/,
                                 const NuroNetAddr* /*to*/, const NuroNetPort* /*port*/)
{
    NuroNetSocketBuffer* buffer = &socket->stream->sendBuffer;
    const uint32_t room = _nuroNetSocketBufferGetFreeSize(buffer);
    if (_nuroNetIsChunkSocket(socket)) {
        const int32_t written = _nuroNetCreateChunk(buffer->write, room, data, size);
        if (written < 0) {
            return -1;
        }
        buffer->write += written;
        return written;
    }
    if (size > room) {
        return 0;
    }
    std::memcpy(buffer->write, data, size);
    buffer->write += size;
    return static_cast<int32_t>(size);
}

int32_t _nuroNetFlushWith(NuroNetSocketObject* socket, NuroNetStreamWriter writer)
{
    NuroNetSocketBuffer* buffer = &socket->stream->sendBuffer;
    while (Unread(*buffer) != 0) {
        const int32_t sent = writer(socket->virtualSocket, buffer->read, Unread(*buffer), socket->typeFlags);
        if (sent < 0) {
            socket->state.store(NURO_NET_STATE_LOST);
            return -1;
        }
        if (sent == 0) {
            break;
        }
        // What went leaves from the front; a writer reporting more than it was given took it all.
        buffer->read += std::min(static_cast<uint32_t>(sent), Unread(*buffer));
        Compact(buffer);
    }
    return 0;
}

int32_t _nuroNetFlushExNonThread(NuroNetSocketObject* socket) { return _nuroNetFlushWith(socket, &SocketSend); }

int32_t _nuroNetSendExNonThread(NuroNetSocketObject* socket, const void* data, uint32_t size)
{
    const int32_t stored = _nuroNetStoreExNonThread(socket, data, size, 0, nullptr, nullptr);
    if (stored > 0 && _nuroNetFlushExNonThread(socket) != 0) {
        _nuroSetLastError(NURO_NET_ERROR_WRITE);
        return NURO_NET_ERROR_WRITE;
    }
    return stored;
}

int32_t _nuroNetReceiveWith(NuroNetSocketObject* socket, void* out, uint32_t capacity, NuroNetStreamReader reader)
{
    NuroNetInetStream* stream = socket->stream;
    NuroNetSocketBuffer* buffer = &stream->receiveBuffer;
    for (;;) {
        if (Unread(*buffer) == 0) {
            _nuroNetSocketBufferClear(buffer);
        }
        const uint32_t room = _nuroNetSocketBufferGetFreeSize(buffer);
        if (room == 0) {
            break;
        }
        const int32_t got = reader(socket->virtualSocket, buffer->write, room, socket->typeFlags);
        // A failed read while unread bytes wait is tried again once they are taken; with the buffer
        // empty nothing more can arrive.
        if (got < 0 && Unread(*buffer) != 0) {
            break;
        }
        if (got < 0) {
            return Lost(socket, NURO_NET_ERROR_READ);
        }
        if (got == 0) {
            break;
        }
        stream->lastActiveTime = _nuroNetGetNowTime();
        buffer->write += std::min(static_cast<uint32_t>(got), room);
    }
    const uint32_t unread = Unread(*buffer);
    if (unread == 0) {
        return 0;
    }
    if (!_nuroNetIsChunkSocket(socket)) {
        const uint32_t n = std::min(unread, capacity);
        std::memcpy(out, buffer->read, n);
        buffer->read += n;
        Compact(buffer);
        return static_cast<int32_t>(n);
    }
    uint32_t header = 0;
    uint32_t payload = 0;
    if (!bChunkHeader(buffer->read, unread, &header, &payload)) {
        return 0;
    }
    // A chunk larger than the whole receive buffer could never arrive: the stream is lost.
    if (uint64_t{header} + payload > buffer->size) {
        return Lost(socket, NURO_NET_ERROR_BAD_CHUNK);
    }
    if (uint64_t{header} + payload > unread) {
        return 0;
    }
    if (payload > capacity) {
        _nuroSetLastError(NURO_NET_ERROR_NO_ROOM);
        return -1;
    }
    std::memcpy(out, buffer->read + header, payload);
    buffer->read += header + payload;
    Compact(buffer);
    return static_cast<int32_t>(payload);
}

int32_t _nuroNetReceiveExNonThread(NuroNetSocketObject* socket, void* buffer, uint32_t capacity,
                                   uint32_t /*kindMask*/, NuroNetAddr* /*from*/, NuroNetPort* /*port*/)
{
    return _nuroNetReceiveWith(socket, buffer, capacity, &SocketRecv);
}
