// The Internet datagram path's send side on a datagram socket's communicate thread: the send
// requests flush handed over are packed into datagrams, one destination each: on an unreliable
// socket a big-endian data length, the data part (chunks, or one plain payload), and at the end at
// most one chat message, held back until its datagram goes.
#include <algorithm>
#include <cstring>

#include "online/net/nuro_core.h"
#include "online/net/nuro_net_clock.h"
#include "online/net/nuro_net_datagram.h"
#include "online/net/nuro_net_errors.h"
#include "online/net/nuro_net_event.h"
#include "online/net/nuro_net_interface.h"
#include "online/net/nuro_net_open.h"
#include "online/net/nuro_net_poll.h"
#include "online/net/nuro_net_stream.h"
#include "online/net/nuro_net_vsocket.h"

namespace {

bool bUnreliable(const NuroNetSocketObject* socket) { return _nuroNetIsSocketType(socket, NURO_NET_TYPE_UNRELIABLE); }

bool bChat(const NuroNetPacketNode* request) { return (request->kindMask & NURO_NET_KIND_CHAT) != 0; }

bool bEmpty(const NuroNetInetStream* stream) { return stream->sendBuffer.write == stream->sendBuffer.read; }

uint32_t Room(const NuroNetInetStream* stream) { return _nuroNetSocketBufferGetFreeSize(&stream->sendBuffer); }

bool bSameDestination(const NuroNetInetStream* stream, const NuroNetPacketNode* request)
{
    return request->port.value == stream->assemblyPort.value &&
           _nuroNetGetInterface()->addrIsEqual(&request->address, &stream->assemblyAddress);
}

// The bytes a held chat request still needs at the end of the datagram.
uint32_t HeldChat(const NuroNetInetStream* stream)
{
    return stream->chatPending != 0 && stream->chatStored == 0 && stream->chatRequest != nullptr
               ? stream->chatRequest->size
               : 0;
}

int32_t Report(NuroNetInetStream* stream, NuroNetPacketNode* request)
{
    return _nuroNetThreadDataQueueAddTail(&stream->sendDoneQueue, &request);
}

void ClearAssembly(NuroNetInetStream* stream)
{
    stream->assemblyAddress = NuroNetAddr{};
    stream->assemblyPort = NuroNetPort{};
    stream->chatRequest = nullptr;
    stream->chatPending = 0;
    stream->chatStored = 0;
    stream->dataPresent = 0;
}

// Sends the datagram assembled so far (slot 5) and empties the buffer.
int32_t FlushDatagram(NuroNetSocketObject* socket)
{
    NuroNetInetStream* stream = socket->stream;
    const int32_t result =
        _nuroNetGetInterface()->sendDatagram(socket, 0, &stream->assemblyAddress, &stream->assemblyPort);
    _nuroNetSocketBufferClear(&stream->sendBuffer);
    return result;
}

// Packs a data request: it joins the datagram being assembled when it goes to the same destination
// and fits beside the held chat (and, on a plain socket, the datagram holds no data yet); else that
// datagram goes first and the request starts the next.
int32_t PackData(NuroNetSocketObject* socket, NuroNetPacketNode* request, bool chunk)
{
    NuroNetInetStream* stream = socket->stream;
    const bool unreliable = bUnreliable(socket);
    if (!chunk && !unreliable) {
        const int32_t started = _nuroNetInetStoreDatagramEventData(socket, request);
        if (started != 0) {
            return started;
        }
        FlushDatagram(socket);
        ClearAssembly(stream);
        return Report(stream, request);
    }
    if (!bEmpty(stream)) {
        const uint64_t needed = uint64_t{request->size} + (unreliable ? HeldChat(stream) : 0);
        const bool joins = Room(stream) >= needed && bSameDestination(stream, request) &&
                           (chunk || stream->dataPresent == 0);
        if (joins) {
            if (_nuroNetInetDatagramPacketStoreToBuffer(socket, request) != 0) {
                // The datagram is dropped whole; what was in it counts as sent.
                _nuroNetSocketBufferClear(&stream->sendBuffer);
                if (stream->chatPending != 0) {
                    stream->chatStored = 1;
                }
                if (!chunk) {
                    stream->dataPresent = 0;
                    return NURO_NET_ERROR_BUFFER;
                }
            } else {
                stream->dataPresent = 1;
            }
            return Report(stream, request);
        }
        FlushDatagram(socket);
        stream->dataPresent = 0;
        if (!unreliable) {
            ClearAssembly(stream);
        }
    }
    if (const int32_t started = _nuroNetInetStoreDatagramEventData(socket, request); started != 0) {
        return started;
    }
    return Report(stream, request);
}

// Packs a chat request: held for the end of the datagram being assembled when that one holds none
// yet, goes to the same destination and has room; else that datagram goes and the request starts
// the next, the chat it held reported.
int32_t PackChat(NuroNetSocketObject* socket, NuroNetPacketNode* request)
{
    NuroNetInetStream* stream = socket->stream;
    if (stream->chatPending == 0) {
        if (bEmpty(stream)) {
            return _nuroNetInetStoreDatagramEventData(socket, request);
        }
        if (Room(stream) >= request->size && bSameDestination(stream, request)) {
            stream->chatRequest = request;
            stream->chatPending = 1;
            stream->chatStored = 0;
            return 0;
        }
    }
    FlushDatagram(socket);
    stream->dataPresent = 0;
    NuroNetPacketNode* previous = stream->chatPending != 0 ? stream->chatRequest : nullptr;
    stream->chatPending = 0;
    stream->chatStored = 0;
    stream->chatRequest = nullptr;
    if (const int32_t started = _nuroNetInetStoreDatagramEventData(socket, request); started != 0) {
        return started;
    }
    return previous != nullptr ? Report(stream, previous) : 0;
}

// The held chat request whose bytes went with their datagram is reported. A done queue without room
// leaves it stored for the next pass (*full set): an owner that is slow to take its completions
// does not end the socket.
int32_t ReportStoredChat(NuroNetInetStream* stream, bool* full)
{
    *full = false;
    if (stream->chatPending == 0 || stream->chatStored == 0) {
        return 0;
    }
    if (!_nuroNetThreadDataQueueIsAddThreadData(&stream->sendDoneQueue)) {
        *full = true;
        return 0;
    }
    if (const int32_t result = Report(stream, stream->chatRequest); result != 0) {
        return result;
    }
    stream->chatPending = 0;
    stream->chatStored = 0;
    stream->chatRequest = nullptr;
    *full = !_nuroNetThreadDataQueueIsAddThreadData(&stream->sendDoneQueue);
    return 0;
}

int32_t Pack(NuroNetSocketObject* socket, NuroNetPacketNode* request, bool chunk)
{
    if (socket == nullptr || socket->stream == nullptr) {
        return _nuroFail(NURO_NET_ERROR_NO_SOCKET);
    }
    if (request == nullptr) {
        return _nuroFail(NURO_NET_ERROR_INVALID_PARAM);
    }
    return bUnreliable(socket) && bChat(request) ? PackChat(socket, request) : PackData(socket, request, chunk);
}

}  // namespace

int32_t _nuroNetInetDatagramPacketStoreToBuffer(NuroNetSocketObject* socket, NuroNetPacketNode* request)
{
    NuroNetSocketBuffer* buffer = &socket->stream->sendBuffer;
    if (_nuroNetSocketBufferPutData(buffer, request->data, static_cast<int32_t>(request->size)) < 0) {
        return _nuroFail(NURO_NET_ERROR_BUFFER);
    }
    if (bUnreliable(socket) && !bChat(request)) {
        const uint32_t length = ((uint32_t{buffer->base[0]} << 8) | buffer->base[1]) + (request->size & 0xFFFF);
        buffer->base[0] = static_cast<uint8_t>(length >> 8);
        buffer->base[1] = static_cast<uint8_t>(length);
    }
    return 0;
}

int32_t _nuroNetInetStoreDatagramEventData(NuroNetSocketObject* socket, NuroNetPacketNode* request)
{
    NuroNetInetStream* stream = socket->stream;
    NuroNetSocketBuffer* buffer = &stream->sendBuffer;
    if (bUnreliable(socket)) {
        const uint8_t zero[2] = {0, 0};
        if (_nuroNetSocketBufferPutData(buffer, zero, 2) < 0) {
            _nuroNetSocketBufferClear(buffer);
            return _nuroFail(NURO_NET_ERROR_BUFFER);
        }
    }
    stream->assemblyAddress = request->address;
    stream->assemblyPort = request->port;
    if (bChat(request)) {
        stream->chatRequest = request;
        stream->chatPending = 1;
        stream->chatStored = 0;
        return 0;
    }
    if (const int32_t result = _nuroNetInetDatagramPacketStoreToBuffer(socket, request); result != 0) {
        _nuroNetSocketBufferClear(buffer);
        stream->assemblyAddress = NuroNetAddr{};
        stream->assemblyPort = NuroNetPort{};
        return result;
    }
    stream->dataPresent = 1;
    return 0;
}

int32_t _nuroNetInetSendDatagramChunkEventData(NuroNetSocketObject* socket, NuroNetPacketNode* request)
{
    return Pack(socket, request, true);
}

int32_t _nuroNetInetSendDatagramEventData(NuroNetSocketObject* socket, NuroNetPacketNode* request)
{
    return Pack(socket, request, false);
}

int32_t _nuroNetSendAssembledDatagram(NuroNetSocketObject* socket, const NuroNetAddr* address, const NuroNetPort* port,
                                      NuroNetDatagramWriter send)
{
    if (socket == nullptr || socket->stream == nullptr) {
        return _nuroFail(NURO_NET_ERROR_NO_SOCKET);
    }
    NuroNetInetStream* stream = socket->stream;
    // The chat part is always last.
    if ((socket->typeFlags & 2) != 0 && stream->chatPending != 0 && stream->chatStored == 0 &&
        stream->chatRequest != nullptr) {
        _nuroNetInetDatagramPacketStoreToBuffer(socket, stream->chatRequest);
        stream->chatStored = 1;
    }
    return _nuroNetSendDatagramEx(socket, 0, address, port, send);
}

int32_t _nuroNetInetSendDatagram(NuroNetSocketObject* socket, uint32_t /*unused*/, const NuroNetAddr* address,
                                 const NuroNetPort* port)
{
    return _nuroNetSendAssembledDatagram(socket, address, port, &SocketSendTo);
}

int32_t _nuroNetSendDatagramEx(NuroNetSocketObject* socket, uint32_t /*unused*/, const NuroNetAddr* to,
                               const NuroNetPort* port, NuroNetDatagramWriter send)
{
    if (socket == nullptr || socket->stream == nullptr) {
        return _nuroFail(NURO_NET_ERROR_NO_SOCKET);
    }
    if (to == nullptr) {
        return _nuroFail(NURO_NET_ERROR_INVALID_PARAM);
    }
    if (_nuroNetEventCallback(NURO_NET_EV_SENDING, 0, socket, to, port, 0) < 0) {
        return _nuroFail(NURO_NET_ERROR_CALLBACK);
    }
    NuroNetInetStream* stream = socket->stream;
    NuroNetSocketBuffer* buffer = &stream->sendBuffer;
    if (send(socket->virtualSocket, buffer->base, static_cast<uint32_t>(buffer->write - buffer->base), to, port,
             socket->typeFlags) < 0) {
        _nuroNetSocketBufferClear(buffer);
        return NURO_NET_ERROR_WRITE;
    }
    _nuroNetNoteSent(stream);
    return 0;
}

int32_t _nuroNetGetDatagramSendRequestData(NuroNetSocketObject* socket, NuroNetPacketNode* request)
{
    const NuroNetInterface* net = _nuroNetGetInterface();
    return _nuroNetIsChunkSocket(socket) ? net->sendDatagramChunkEventData(socket, request)
                                         : net->sendDatagramEventData(socket, request);
}

int32_t _nuroNetGetDatagramSendRequestDataFin(NuroNetSocketObject* socket)
{
    NuroNetInetStream* stream = socket->stream;
    if (bEmpty(stream)) {
        return 0;
    }
    const int32_t result = FlushDatagram(socket);
    stream->dataPresent = 0;
    return result;
}

int32_t _nuroNetCheckDatagramCommunicateThreadSendEventData(NuroNetSocketObject* socket)
{
    if (socket == nullptr || socket->stream == nullptr) {
        return _nuroFail(NURO_NET_ERROR_NO_SOCKET);
    }
    NuroNetInetStream* stream = socket->stream;
    auto notifyDone = [&] { return _nuroNetEventSet(&socket->notifyEvent, NURO_NET_EVENT_SEND); };
    if (!_nuroNetThreadDataQueueIsAddThreadData(&stream->sendDoneQueue)) {
        return notifyDone();
    }
    bool full = false;
    if (const int32_t result = ReportStoredChat(stream, &full); result != 0 || full) {
        return result != 0 ? result : notifyDone();
    }
    ClearAssembly(stream);
    uint32_t handled = 0;
    while (_nuroNetThreadDataQueueIsAddThreadData(&stream->sendDoneQueue)) {
        NuroNetPacketNode* request = nullptr;
        if (_nuroNetThreadDataQueueRemoveHead(&stream->sendRequestQueue, &request) == 0) {
            break;
        }
        if (const int32_t result = _nuroNetGetDatagramSendRequestData(socket, request); result != 0) {
            return result;
        }
        ++handled;
    }
    if (const int32_t result = _nuroNetGetDatagramSendRequestDataFin(socket); result != 0) {
        return result;
    }
    if (const int32_t result = ReportStoredChat(stream, &full); result != 0) {
        return result;
    }
    return handled != 0 ? notifyDone() : 0;
}
