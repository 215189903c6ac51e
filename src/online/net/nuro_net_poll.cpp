// Transport sockets on the main thread: open, close, all-close, events and the poll's state steps.
#include "online/net/nuro_net_poll.h"

#include "online/net/nuro_core.h"
#include "online/net/nuro_net_clock.h"
#include "online/net/nuro_net_data.h"
#include "online/net/nuro_net_errors.h"
#include "online/net/nuro_net_event.h"
#include "online/net/nuro_net_interface.h"
#include "online/net/nuro_net_open.h"
#include "online/net/nuro_net_socket_table.h"
#include "online/net/nuro_net_thread.h"

namespace {

bool bHasThread(const NuroNetSocketObject* socket) { return (socket->typeFlags & NURO_NET_FLAG_NO_THREAD) == 0; }

bool bCloseRequested(const NuroNetSocketObject* socket)
{
    return (socket->requestFlags.load() & NURO_NET_REQUEST_CLOSE) != 0;
}

// An event the owner refuses (a negative result) is recorded.
int32_t Raise(int32_t kind, int32_t error, NuroNetSocketObject* socket, bool withPeer)
{
    const int32_t result = _nuroNetEventCallback(kind, error, socket, withPeer ? &socket->peerAddress : nullptr,
                                                 withPeer ? &socket->peerPort : nullptr, 0);
    if (result < 0) {
        _nuroSetLastError(NURO_NET_ERROR_CALLBACK);
    }
    return result;
}

void ResetTimes(NuroNetSocketObject* socket)
{
    if (NuroNetInetStream* stream = socket->stream) {
        const uint32_t now = _nuroNetGetNowTime();
        stream->lastSendTime = 0;
        stream->lastActiveTime = now;
        stream->lastIdleTime = now;
    }
}

bool bEstablishWait(const NuroNetSocketObject* socket)
{
    return socket->stream != nullptr && socket->stream->establishWait.load() != 0;
}

void CloseStreamObject(NuroNetSocketObject* socket)
{
    if (socket->role == NURO_NET_ROLE_SERVER) {
        _nuroNetInitServerClose(socket);
    } else {
        _nuroNetInitClientClose(socket);
    }
}

void FreeUnderLock(NuroNetSocketObject* socket)
{
    _nuroNetLock();
    _nuroNetFreeSocketObject(socket);
    _nuroNetUnlock();
}

// Clears the states, closes the stream object and frees the object.
void Release(NuroNetSocketObject* socket)
{
    socket->state.store(NURO_NET_STATE_FREE);
    socket->subState.store(NURO_NET_SUB_NOT_RUNNING);
    socket->requestFlags.store(0);
    CloseStreamObject(socket);
    FreeUnderLock(socket);
}

void PollInitialize(NuroNetSocketObject* socket)
{
    if (socket->subState.load() != NURO_NET_SUB_NOT_RUNNING) {
        socket->state.store(NURO_NET_STATE_CONNECTING);
    }
}

// The step of a socket whose connection came up (events 1 or 8), with or without a thread.
bool bReportConnected(NuroNetSocketObject* socket)
{
    const int32_t kind = socket->listenerSerial != 0 ? NURO_NET_EV_ACCEPTED : NURO_NET_EV_OPEN;
    if (Raise(kind, 0, socket, true) < 0) {
        socket->state.store(NURO_NET_STATE_CLOSING);
        socket->requestFlags.store(NURO_NET_REQUEST_CLOSE | NURO_NET_REQUEST_NO_CLOSED_EVENT);
        return false;
    }
    ResetTimes(socket);
    return true;
}

void PollConnecting(NuroNetSocketObject* socket)
{
    switch (socket->subState.load()) {
    case NURO_NET_SUB_NOT_RUNNING:
        if (!_nuroNetThreadIsExist(&socket->thread)) {
            socket->state.store(NURO_NET_STATE_OPEN_FAILED);
        }
        break;
    case NURO_NET_SUB_CONNECTING:
    case NURO_NET_SUB_ENDED:
        break;
    case NURO_NET_SUB_CONNECTED:
        if (bReportConnected(socket)) {
            socket->state.store(bEstablishWait(socket) ? NURO_NET_STATE_ESTABLISH_WAIT : NURO_NET_STATE_ESTABLISHED);
        }
        break;
    default:
        socket->state.store(NURO_NET_STATE_OPEN_FAILED);
        break;
    }
}

void PollEstablish(NuroNetSocketObject* socket)
{
    switch (socket->subState.load()) {
    case NURO_NET_SUB_CONNECTED:
        if (socket->state.load() == NURO_NET_STATE_ESTABLISH_WAIT && !bEstablishWait(socket)) {
            ResetTimes(socket);
            socket->state.store(NURO_NET_STATE_ESTABLISHED);
        }
        break;
    case NURO_NET_SUB_RUNNING:
        nuroNetPollCommunicateEvent(socket);
        break;
    case NURO_NET_SUB_ENDED:
        break;
    default:
        socket->state.store(bCloseRequested(socket) ? NURO_NET_STATE_CLOSING : NURO_NET_STATE_LOST);
        break;
    }
}

void PollOpenFailed(NuroNetSocketObject* socket)
{
    if (_nuroNetThreadIsExist(&socket->thread)) {
        return;
    }
    _nuroNetThreadDelete(&socket->thread);
    int32_t error = static_cast<int32_t>(socket->lostCode.load());
    if (bCloseRequested(socket)) {
        error = NURO_NET_ERROR_CLOSED_BEFORE_OPEN;
        _nuroSetLastError(error);
    }
    Raise(NURO_NET_EV_OPEN, error, socket, true);
    Release(socket);
}

void PollLost(NuroNetSocketObject* socket)
{
    const uint32_t flags = socket->requestFlags.load();
    if ((flags & (NURO_NET_REQUEST_CLOSE | NURO_NET_REQUEST_LOSS_REPORTED | NURO_NET_REQUEST_NO_CLOSED_EVENT)) == 0) {
        Raise(NURO_NET_EV_LOST, static_cast<int32_t>(socket->lostCode.load()), socket, false);
    }
    if ((flags & NURO_NET_REQUEST_CLOSE) == 0) {
        socket->requestFlags.fetch_or(NURO_NET_REQUEST_LOSS_REPORTED);
    }
    socket->state.store(NURO_NET_STATE_CLOSING);
}

void PollClose(NuroNetSocketObject* socket)
{
    if (_nuroNetThreadIsExist(&socket->thread) || !bCloseRequested(socket)) {
        return;
    }
    _nuroNetThreadDelete(&socket->thread);
    if ((socket->requestFlags.load() & NURO_NET_REQUEST_NO_CLOSED_EVENT) == 0) {
        Raise(NURO_NET_EV_CLOSED, 0, socket, false);
    }
    Release(socket);
}

void PollThread(NuroNetSocketObject* socket)
{
    const uint32_t state = socket->state.load();
    switch (state) {
    case NURO_NET_STATE_ALLOCATED:
        PollInitialize(socket);
        break;
    case NURO_NET_STATE_CONNECTING:
        PollConnecting(socket);
        break;
    case NURO_NET_STATE_ESTABLISH_WAIT:
    case NURO_NET_STATE_ESTABLISHED:
        PollEstablish(socket);
        break;
    case NURO_NET_STATE_OPEN_FAILED:
        PollOpenFailed(socket);
        break;
    case NURO_NET_STATE_LOST:
        PollLost(socket);
        break;
    case NURO_NET_STATE_CLOSING:
        PollClose(socket);
        break;
    default:
        break;
    }
    // A socket released by its step has no thread to beat for.
    if (state >= NURO_NET_STATE_CONNECTING && state <= NURO_NET_STATE_CLOSING && socket->serial.load() != 0) {
        nuroNetHeartbeat(socket);
    }
}

void PollNonThread(NuroNetSocketObject* socket)
{
    const NuroNetInterface* net = _nuroNetGetInterface();
    switch (socket->state.load()) {
    case NURO_NET_STATE_CONNECTING:
        if (socket->role == NURO_NET_ROLE_SERVER) {
            Raise(NURO_NET_EV_OPEN, 0, socket, false);
            socket->subState.store(NURO_NET_SUB_RUNNING);
            socket->state.store(NURO_NET_STATE_ESTABLISHED);
        } else if (const int32_t result = net->connectingStream(socket); result != 0) {
            _nuroSetLastError(result);
            Raise(NURO_NET_EV_OPEN, NURO_NET_ERROR_CONNECT, socket, true);
            _nuroNetInitClientClose(socket);
            FreeUnderLock(socket);
        } else if (socket->subState.load() == NURO_NET_SUB_CONNECTED) {
            Raise(socket->listenerSerial != 0 ? NURO_NET_EV_ACCEPTED : NURO_NET_EV_OPEN, 0, socket, true);
            socket->subState.store(NURO_NET_SUB_RUNNING);
            ResetTimes(socket);
            socket->state.store(bEstablishWait(socket) ? NURO_NET_STATE_ESTABLISH_WAIT : NURO_NET_STATE_ESTABLISHED);
        }
        break;
    case NURO_NET_STATE_ESTABLISH_WAIT:
        if (socket->listenerSerial != 0) {
            Raise(NURO_NET_EV_ACCEPTED, 0, socket, true);
            socket->subState.store(NURO_NET_SUB_RUNNING);
            socket->state.store(NURO_NET_STATE_ESTABLISHED);
        } else if (!bEstablishWait(socket)) {
            ResetTimes(socket);
            socket->state.store(NURO_NET_STATE_ESTABLISHED);
        }
        break;
    case NURO_NET_STATE_ESTABLISHED:
        if (socket->role == NURO_NET_ROLE_SERVER) {
            net->acceptStream(socket);
        }
        break;
    case NURO_NET_STATE_LOST:
        if (socket->subState.load() != NURO_NET_SUB_ENDED) {
            Raise(NURO_NET_EV_LOST, static_cast<int32_t>(socket->lostCode.load()), socket, false);
            socket->subState.store(NURO_NET_SUB_ENDED);
        }
        break;
    case NURO_NET_STATE_CLOSING:
        Raise(NURO_NET_EV_CLOSED, 0, socket, false);
        socket->state.store(NURO_NET_STATE_FREE);
        socket->subState.store(NURO_NET_SUB_NOT_RUNNING);
        CloseStreamObject(socket);
        FreeUnderLock(socket);
        break;
    default:
        break;
    }
}

}  // namespace

int32_t _nuroNetOpen(NuroNetSocketObject* socket, const NuroNetOpenParam* param, uint32_t extra)
{
    socket->typeFlags = param->typeFlags;
    const bool streamBased = (param->typeFlags & NURO_NET_FLAG_STREAM_BASED) != 0;
    const NuroNetAddr zero{};
    if (streamBased && _nuroNetGetInterface()->addrIsEqual(&param->address, &zero)) {
        socket->role = NURO_NET_ROLE_SERVER;
        return _nuroNetInitServerOpen(socket, param, extra);
    }
    if (!streamBased && (param->typeFlags & NURO_NET_FLAG_NO_THREAD) != 0) {
        return NURO_NET_ERROR_INVALID_PARAM;
    }
    socket->role = NURO_NET_ROLE_CLIENT;
    socket->peerAddress = param->address;
    socket->peerPort = param->port;
    return _nuroNetInitClientOpen(socket, param, extra);
}

int32_t _nuroNetOpenEx(const NuroNetOpenParam* param, uint32_t extra, NuroNetSocket* out)
{
    if (param == nullptr || out == nullptr) {
        _nuroSetLastError(NURO_NET_ERROR_INVALID_PARAM);
        return NURO_NET_ERROR_INVALID_PARAM;
    }
    *out = NuroNetSocket{0, 0xFFFF};
    NuroNetContext* context = _GetNetContext();
    if (context == nullptr) {
        _nuroSetLastError(NURO_NET_ERROR_NOT_STARTED);
        return NURO_NET_ERROR_NOT_STARTED;
    }
    _nuroNetLock();
    const int32_t index = _nuroNetAllocateSocketObject();
    _nuroNetUnlock();
    if (index < 0) {
        _nuroSetLastError(NURO_NET_ERROR_NO_FREE_SOCKET);
        return NURO_NET_ERROR_NO_FREE_SOCKET;
    }
    NuroNetSocketObject* socket = &context->socketTable[index];
    out->index = static_cast<uint16_t>(index);
    out->serial = static_cast<uint16_t>(socket->serial.load());
    const int32_t result = _nuroNetOpen(socket, param, extra);
    if (result != 0) {
        FreeUnderLock(socket);
        *out = NuroNetSocket{0, 0xFFFF};
    }
    return result;
}

int32_t _nuroNetCloseNonThread(NuroNetSocketObject* socket)
{
    socket->state.store(NURO_NET_STATE_CLOSING);
    return 0;
}

int32_t _nuroNetClose(NuroNetSocketObject* socket)
{
    if (!bHasThread(socket)) {
        return _nuroNetCloseNonThread(socket);
    }
    if (bCloseRequested(socket)) {
        _nuroSetLastError(NURO_NET_ERROR_INVALID_STATE);
        return NURO_NET_ERROR_INVALID_STATE;
    }
    socket->requestFlags.fetch_or(NURO_NET_REQUEST_CLOSE);
    if (_nuroNetThreadCompareThreadId(&socket->thread)) {
        socket->subState.store(NURO_NET_SUB_ENDED);
        return 0;
    }
    if (_nuroNetThreadIsExist(&socket->thread)) {
        plat::CMutexLock lock(&socket->mutex);
        _nuroNetEventSet(&socket->requestEvent, NURO_NET_EVENT_CLOSE);
    }
    const uint32_t state = socket->state.load();
    if (state == NURO_NET_STATE_ALLOCATED || state == NURO_NET_STATE_CONNECTING) {
        socket->state.store(NURO_NET_STATE_OPEN_FAILED);
    } else if (state == NURO_NET_STATE_ESTABLISHED || state == NURO_NET_STATE_LOST) {
        socket->state.store(NURO_NET_STATE_CLOSING);
    }
    return 0;
}

int32_t _nuroNetAllClose()
{
    NuroNetContext* context = _GetNetContext();
    if (context == nullptr) {
        return 0;
    }
    const auto inUse = [](const NuroNetSocketObject* socket) {
        return socket->serial.load() != 0 && socket->state.load() != NURO_NET_STATE_FREE;
    };
    // Every communicate thread ends before any socket is taken apart: a thread still running reads
    // the other sockets of the table (an accept looks its virtual socket up there).
    for (int32_t i = 0; i < context->socketCount; ++i) {
        NuroNetSocketObject* socket = &context->socketTable[i];
        if (inUse(socket) && socket->thread != nullptr) {
            socket->state.store(NURO_NET_STATE_CLOSED_BY_CLEANUP);
            _nuroNetEventSet(&socket->requestEvent, NURO_NET_EVENT_CLOSE);
            _nuroNetHeartbeat(socket);
            _nuroNetThreadForceDelete(&socket->thread);
        }
    }
    for (int32_t i = 0; i < context->socketCount; ++i) {
        NuroNetSocketObject* socket = &context->socketTable[i];
        if (!inUse(socket)) {
            continue;
        }
        CloseStreamObject(socket);
        // The object is freed with the count of sockets in use, so that the table is whole again.
        FreeUnderLock(socket);
    }
    return 0;
}

void _nuroNetPoll()
{
    NuroNetContext* context = _GetNetContext();
    if (context == nullptr) {
        return;
    }
    _nuroNetGetInterface()->checkSetCallback(context);
    for (int32_t i = 0; i < context->socketCount; ++i) {
        NuroNetSocketObject* socket = &context->socketTable[i];
        if (socket->serial.load() == 0) {
            continue;
        }
        if (bHasThread(socket)) {
            PollThread(socket);
        } else {
            PollNonThread(socket);
        }
    }
}

NuroNetEventCallback _nuroNetSetModuleCallback(NuroNetEventCallback callback)
{
    NuroNetContext* context = _GetNetContext();
    if (context == nullptr) {
        return nullptr;
    }
    const NuroNetEventCallback previous = context->callback.exchange(callback);
    return previous;
}

int32_t _nuroNetEventCallback(int32_t kind, int32_t error, NuroNetSocketObject* socket, const NuroNetAddr* address,
                              const NuroNetPort* port, uint32_t extra)
{
    if (error != 0) {
        _nuroSetLastError(error);
    }
    const NuroNetContext* context = _GetNetContext();
    const NuroNetEventCallback callback = context != nullptr ? context->callback.load() : nullptr;
    if (callback == nullptr) {
        return 0;
    }
    if (socket == nullptr) {
        return callback(kind, error, nullptr);
    }
    NuroNetEventRecord record{};
    const NuroNetSocket own{static_cast<uint16_t>(socket->serial.load()),
                            static_cast<uint16_t>(_GetNetSocketObjectIndex(socket))};
    if (kind == NURO_NET_EV_ACCEPTED) {
        // The listening socket first, then the one it accepted.
        record.socket = NuroNetSocket{static_cast<uint16_t>(socket->listenerSerial),
                                      static_cast<uint16_t>(socket->listenerIndex)};
        record.accepted = own;
    } else {
        record.socket = own;
    }
    if (address != nullptr && port != nullptr) {
        record.address = *address;
        record.port = *port;
    }
    record.extra = extra;
    return callback(kind, error, &record);
}

int32_t _nuroNetHeartbeat(NuroNetSocketObject* socket)
{
    if (!_nuroNetThreadIsExist(&socket->thread)) {
        return 0;
    }
    const int32_t result = _nuroNetEventSet(&socket->heartbeatEvent, NURO_NET_EVENT_HEARTBEAT);
    if (result != 0) {
        return result;
    }
    _nuroNetThreadWake(&socket->thread);
    return 0;
}

int32_t nuroNetHeartbeat(NuroNetSocketObject* socket)
{
    return socket->threadWait == 0 ? _nuroNetHeartbeat(socket) : 0;
}

int32_t _nuroNetSetEstablishWait(const NuroNetSocket* socket, int32_t flag)
{
    NuroNetSocketObject* object = _GetNetSocketObject(socket);
    if (object == nullptr || object->stream == nullptr) {
        return 0;
    }
    object->stream->establishWait.store(static_cast<uint32_t>(flag));
    // A connected socket let go is established at once, not at the next poll: the peer-to-peer layer
    // lets its connections go and reports them open in one poll, after the transport's own, and its
    // owner sends as soon as it hears. A non-thread accepted socket still has its event 8 to raise.
    const bool connected = bHasThread(object) ? object->subState.load() == NURO_NET_SUB_CONNECTED
                                              : object->listenerSerial == 0;
    if (flag == 0 && connected && object->state.load() == NURO_NET_STATE_ESTABLISH_WAIT) {
        ResetTimes(object);
        object->state.store(NURO_NET_STATE_ESTABLISHED);
    }
    return 0;
}

bool _nuroNetSocketIsValid(const NuroNetSocket* socket) { return socket != nullptr && socket->serial != 0; }

uint32_t _nuroNetSocketGetMainStatus(const NuroNetSocket* socket)
{
    const NuroNetSocketObject* object = _GetNetSocketObject(socket);
    return object != nullptr ? object->state.load() : NURO_NET_STATE_FREE;
}

bool _nuroNetSocketIsEstablished(const NuroNetSocket* socket)
{
    return _nuroNetSocketGetMainStatus(socket) == NURO_NET_STATE_ESTABLISHED;
}

bool _nuroNetSocketIsMultiCastEnabled(const NuroNetSocket* /*socket*/) { return _nuroNetGetInterface()->isMultiCastEnabled(); }

bool _nuroNetCheckSocketAsyncFlag(const NuroNetSocketObject* socket, uint32_t mask)
{
    return (socket->requestFlags.load() & mask) == mask;
}

bool _nuroNetIsChunkSocket(const NuroNetSocketObject* socket) { return (socket->typeFlags & NURO_NET_FLAG_CHUNK) != 0; }

bool _nuroNetIsStreamBaseSocket(const NuroNetSocketObject* socket)
{
    return (socket->typeFlags & NURO_NET_FLAG_STREAM_BASED) != 0;
}

bool _nuroNetIsSocketType(const NuroNetSocketObject* socket, uint32_t type)
{
    return (socket->typeFlags & NURO_NET_TYPE_MASK) == type;
}
