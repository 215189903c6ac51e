// Socket open and close, the stream and server objects.
#include "online/net/nuro_net_open.h"

#include <new>

#include "online/net/nuro_core.h"
#include "online/net/nuro_net_errors.h"
#include "online/net/nuro_net_event.h"
#include "online/net/nuro_net_interface.h"
#include "online/net/nuro_net_thread.h"

namespace {

std::atomic<const NuroNetExternalCryptoInterface*> s_pNetCrypto{nullptr};

constexpr uint32_t kLeastWorkBuffer = 32768;

// The work buffer's size: the parameters' own, or (send + receive) x factor + 32,768 bytes. Sizes
// whose sum does not fit 32 bits are a bad argument (0 is returned).
uint32_t WorkBufferSize(const NuroNetOpenParam* param, uint32_t factor)
{
    if (param->workBufferSize != 0) {
        return param->workBufferSize;
    }
    const uint64_t size = (uint64_t{param->sendSize} + param->receiveSize) * factor + kLeastWorkBuffer;
    return size <= UINT32_MAX ? static_cast<uint32_t>(size) : 0;
}

// Work buffer, event objects and (with a thread) the thread record; undone on failure.
int32_t BuildCommon(NuroNetSocketObject* socket, const NuroNetOpenParam* param, uint32_t workSize)
{
    if (workSize == 0) {
        return _nuroFail(NURO_NET_ERROR_INVALID_PARAM);
    }
    int32_t result = _nuroNetWorkBufferInitialize(&socket->work, workSize);
    if (result != 0) {
        return result;
    }
    result = nuroNetInitAllEventInitialize(socket, &socket->work);
    if (result == 0 && (param->typeFlags & NURO_NET_FLAG_NO_THREAD) == 0) {
        result = _nuroNetThreadIDInit(&socket->thread, &socket->work);
        if (result != 0) {
            nuroNetInitAllEventFinalize(socket);
        }
    }
    if (result != 0) {
        _nuroNetWorkBufferFinalize(&socket->work);
    }
    return result;
}

// Thread record, event objects and work buffer, in that order.
void TearDownCommon(NuroNetSocketObject* socket)
{
    if (socket->thread != nullptr) {
        _nuroNetThreadIDDelete(&socket->thread);
    }
    nuroNetInitAllEventFinalize(socket);
    _nuroNetWorkBufferFinalize(&socket->work);
}

int32_t StartThread(NuroNetSocketObject* socket)
{
    const NuroNetContext* context = _GetNetContext();
    const NuroNetThreadParam param{socket, context != nullptr ? context->threadPriority : 17,
                                   NURO_NET_THREAD_STACK_REQUEST};
    return _nuroNetThreadCreate(&socket->thread, &param);
}

// The stream socket opens of a client (mode 2) and an accepted socket (mode 3).
int32_t OpenStreamSocket(NuroNetSocketObject* socket, const NuroNetOpenParam* param, int32_t mode, uint32_t factor,
                         int32_t virtualSocket, const NuroNetAddr* address, const NuroNetPort* port)
{
    const NuroNetInterface* net = _nuroNetGetInterface();
    if (!net->checkMaxSendSize(param)) {
        return _nuroFail(NURO_NET_ERROR_INVALID_SIZE);
    }
    int32_t result = BuildCommon(socket, param, WorkBufferSize(param, factor));
    if (result != 0) {
        return result;
    }
    NuroNetInetStream* stream = nullptr;
    result = nuroNetInitClientInitialize(&stream, &socket->work, param);
    if (result != 0) {
        TearDownCommon(socket);
        return result;
    }
    if (mode == 3) {
        socket->virtualSocket = virtualSocket;
        socket->peerAddress = *address;
        socket->peerPort = *port;
    }
    result = net->networkInitialize(socket, param, mode);
    if (result == 0) {
        socket->stream = stream;
        socket->listener = nullptr;
        socket->threadWait = static_cast<int32_t>(param->threadWait);
        const bool noThread = (param->typeFlags & NURO_NET_FLAG_NO_THREAD) != 0;
        if (noThread && mode == 2) {
            result = net->connectStream(socket);
            if (result == 0) {
                socket->subState.store(NURO_NET_SUB_CONNECTING);
                socket->state.store(NURO_NET_STATE_CONNECTING);
            }
        } else if (noThread) {
            socket->subState.store(NURO_NET_SUB_CONNECTED);
            socket->state.store(NURO_NET_STATE_ESTABLISH_WAIT);
        } else {
            socket->subState.store(NURO_NET_SUB_CONNECTING);
            result = StartThread(socket);
            if (result == 0 && mode == 2) {
                socket->state.store(NURO_NET_STATE_CONNECTING);
            }
        }
        if (result != 0) {
            socket->subState.store(NURO_NET_SUB_NOT_RUNNING);
            net->networkFinalize(socket);
        }
    }
    if (result != 0) {
        nuroNetInitClientFinalize(stream);
        socket->stream = nullptr;
        TearDownCommon(socket);
    }
    return result;
}

}  // namespace

int32_t nuroNetInitAllEventInitialize(NuroNetSocketObject* socket, NuroNetWorkBuffer* work)
{
    NuroNetEventObject** events[] = {&socket->heartbeatEvent, &socket->requestEvent, &socket->notifyEvent};
    for (size_t i = 0; i < 3; ++i) {
        const int32_t result = _nuroNetEventCreate(events[i], work);
        if (result != 0) {
            for (size_t j = 0; j < i; ++j) {
                _nuroNetEventDelete(events[j]);
            }
            return result;
        }
    }
    return 0;
}

void nuroNetInitAllEventFinalize(NuroNetSocketObject* socket)
{
    for (NuroNetEventObject** event : {&socket->notifyEvent, &socket->requestEvent, &socket->heartbeatEvent}) {
        if (*event != nullptr) {
            _nuroNetEventDelete(event);
        }
    }
}

int32_t nuroNetInitAllPacketQueueInitialize(NuroNetInetStream* stream, const NuroNetOpenParam* /*param*/)
{
    _nuroNetPacketQueueInitialize(&stream->sendQueue, NURO_NET_PACKET_QUEUE_CAPACITY);
    _nuroNetPacketQueueInitialize(&stream->receiveQueue, NURO_NET_PACKET_QUEUE_CAPACITY);
    return 0;
}

void nuroNetInitAllPacketQueueFinalize(NuroNetInetStream* stream)
{
    _nuroNetPacketQueueFinalize(&stream->receiveBank, &stream->receiveQueue);
    _nuroNetPacketQueueFinalize(&stream->sendBank, &stream->sendQueue);
}

int32_t nuroNetInitAllThreadDataQueueInitialize(NuroNetInetStream* stream, NuroNetWorkBuffer* work,
                                                uint32_t /*typeWord*/, uint32_t capacity)
{
    struct SQueue {
        NuroNetThreadDataQueue* queue;
        uint32_t kind;
    };
    const SQueue queues[] = {{&stream->sendRequestQueue, NURO_NET_TDQ_SEND_REQUEST},
                             {&stream->receiveReturnQueue, NURO_NET_TDQ_RECEIVE_RETURN},
                             {&stream->sendDoneQueue, NURO_NET_TDQ_SEND_DONE},
                             {&stream->receiveRecordQueue, NURO_NET_TDQ_RECEIVE_RECORD}};
    for (const SQueue& q : queues) {
        const int32_t result = _nuroNetThreadDataQueueInitialize(q.queue, work, q.kind, capacity);
        if (result != 0) {
            nuroNetInitAllThreadDataQueueFinalize(stream);
            return result;
        }
    }
    return 0;
}

void nuroNetInitAllThreadDataQueueFinalize(NuroNetInetStream* stream)
{
    for (NuroNetThreadDataQueue* queue : {&stream->receiveRecordQueue, &stream->sendDoneQueue,
                                          &stream->receiveReturnQueue, &stream->sendRequestQueue}) {
        _nuroNetThreadDataQueueFinalize(queue);
    }
}

int32_t nuroNetInitAllBufferInitialize(NuroNetInetStream* stream, NuroNetWorkBuffer* work, const NuroNetOpenParam* param)
{
    const NuroNetInterface* net = _nuroNetGetInterface();
    int32_t result = _nuroNetSocketBufferInitialize(&stream->sendBuffer, work, net->getMaxSendSize(param));
    if (result == 0) {
        result = _nuroNetSocketBufferInitialize(&stream->receiveBuffer, work, net->getMaxReceiveSize(param));
    }
    if (result == 0) {
        result = _nuroNetBankBufferInitialize(&stream->sendBank, work, _nuroNetWorkBufferGetFreeSize(work) / 2,
                                              NURO_NET_STREAM_SLOT_SIZE);
    }
    if (result == 0) {
        result = _nuroNetBankBufferInitialize(&stream->receiveBank, work, _nuroNetWorkBufferGetFreeSize(work),
                                              NURO_NET_STREAM_SLOT_SIZE);
        if (result != 0) {
            _nuroNetBankBufferFinalize(&stream->sendBank);
        }
    }
    if (result != 0) {
        _nuroNetSocketBufferFinalize(&stream->receiveBuffer);
        _nuroNetSocketBufferFinalize(&stream->sendBuffer);
    }
    return result;
}

void nuroNetInitAllBufferFinalize(NuroNetInetStream* stream)
{
    _nuroNetSocketBufferFinalize(&stream->receiveBuffer);
    _nuroNetSocketBufferFinalize(&stream->sendBuffer);
}

int32_t nuroNetInitClientInitialize(NuroNetInetStream** stream, NuroNetWorkBuffer* work, const NuroNetOpenParam* param)
{
    void* memory = nullptr;
    int32_t result = _nuroNetWorkBufferCarve(work, &memory, sizeof(NuroNetInetStream));
    if (result != 0) {
        return result;
    }
    NuroNetInetStream* made = new (memory) NuroNetInetStream{};
    nuroNetInitAllPacketQueueInitialize(made, param);
    result = nuroNetInitAllThreadDataQueueInitialize(made, work, param->typeFlags, NURO_NET_THREAD_DATA_QUEUE_CAPACITY);
    if (result == 0) {
        result = nuroNetInitAllBufferInitialize(made, work, param);
        if (result != 0) {
            nuroNetInitAllThreadDataQueueFinalize(made);
        }
    }
    if (result == 0) {
        made->sendSize = param->sendSize;
        made->receiveSize = param->receiveSize + ((param->typeFlags & NURO_NET_FLAG_CHUNK) != 0 ? 8 : 0);
        made->sendInterval = param->sendInterval;
        made->idleInterval = param->idleInterval;
        made->receiveInterval = param->receiveInterval;
        if ((param->options & 0x4) != 0) {
            made->crypto = s_pNetCrypto.load();
            if (made->crypto == nullptr) {
                nuroNetInitAllBufferFinalize(made);
                _nuroNetBankBufferFinalize(&made->receiveBank);
                _nuroNetBankBufferFinalize(&made->sendBank);
                nuroNetInitAllThreadDataQueueFinalize(made);
                result = _nuroFail(NURO_NET_ERROR_INVALID_PARAM);
            } else {
                made->crypto->create(param, &made->cryptoContext);
            }
        }
    }
    if (result != 0) {
        nuroNetInitAllPacketQueueFinalize(made);
        return result;
    }
    *stream = made;
    return 0;
}

void nuroNetInitClientFinalize(NuroNetInetStream* stream)
{
    if (stream == nullptr) {
        return;
    }
    if (stream->crypto != nullptr && stream->crypto->destroy != nullptr) {
        const uint32_t context = stream->cryptoContext;
        stream->crypto->destroy(&context);
        stream->crypto = nullptr;
    }
    nuroNetInitAllBufferFinalize(stream);
    nuroNetInitAllThreadDataQueueFinalize(stream);
    nuroNetInitAllPacketQueueFinalize(stream);
    _nuroNetBankBufferFinalize(&stream->receiveBank);
    _nuroNetBankBufferFinalize(&stream->sendBank);
}

int32_t nuroNetInitServerInitialize(NuroNetInetServer** server, NuroNetWorkBuffer* work, const NuroNetOpenParam* param)
{
    void* memory = nullptr;
    const int32_t result = _nuroNetWorkBufferCarve(work, &memory, sizeof(NuroNetInetServer));
    if (result != 0) {
        return result;
    }
    NuroNetInetServer* made = new (memory) NuroNetInetServer{};
    made->param = *param;
    *server = made;
    return 0;
}

int32_t _nuroNetInitClientOpen(NuroNetSocketObject* socket, const NuroNetOpenParam* param, uint32_t extra)
{
    socket->openWord = extra;
    socket->listenerIndex = 0;
    socket->listenerSerial = 0;
    const int32_t result = OpenStreamSocket(socket, param, 2, 2, -1, nullptr, nullptr);
    return result;
}

int32_t _nuroNetInitAcceptClientOpen(NuroNetSocketObject* socket, int32_t virtualSocket, const NuroNetAddr* address,
                                     const NuroNetPort* port, const NuroNetOpenParam* param, uint32_t listenerIndex,
                                     uint32_t listenerSerial)
{
    if (address == nullptr || port == nullptr || param == nullptr) {
        return _nuroFail(NURO_NET_ERROR_INVALID_PARAM);
    }
    socket->listenerIndex = listenerIndex;
    socket->listenerSerial = listenerSerial;
    return OpenStreamSocket(socket, param, 3, 8, virtualSocket, address, port);
}

int32_t _nuroNetInitServerOpen(NuroNetSocketObject* socket, const NuroNetOpenParam* param, uint32_t extra)
{
    const NuroNetInterface* net = _nuroNetGetInterface();
    if (!net->checkMaxSendSize(param)) {
        return _nuroFail(NURO_NET_ERROR_INVALID_SIZE);
    }
    int32_t result = BuildCommon(socket, param, param->workBufferSize != 0 ? param->workBufferSize : kLeastWorkBuffer);
    if (result != 0) {
        return result;
    }
    NuroNetInetServer* server = nullptr;
    result = nuroNetInitServerInitialize(&server, &socket->work, param);
    if (result == 0) {
        result = net->networkInitialize(socket, param, 1);
    }
    if (result == 0) {
        socket->openWord = extra;
        socket->listener = server;
        socket->stream = nullptr;
        socket->threadWait = static_cast<int32_t>(param->threadWait);
        if ((param->typeFlags & NURO_NET_FLAG_NO_THREAD) != 0) {
            net->listenStream(socket);
            socket->state.store(NURO_NET_STATE_CONNECTING);
            socket->subState.store(NURO_NET_SUB_CONNECTED);
        } else {
            socket->subState.store(NURO_NET_SUB_CONNECTING);
            result = StartThread(socket);
            if (result == 0) {
                socket->state.store(NURO_NET_STATE_CONNECTING);
            } else {
                socket->subState.store(NURO_NET_SUB_NOT_RUNNING);
                net->networkFinalize(socket);
            }
        }
    }
    if (result != 0) {
        socket->listener = nullptr;
        TearDownCommon(socket);
    }
    return result;
}

void _nuroNetInitClientClose(NuroNetSocketObject* socket)
{
    _nuroNetGetInterface()->networkFinalize(socket);
    nuroNetInitClientFinalize(socket->stream);
    socket->stream = nullptr;
    TearDownCommon(socket);
}

void _nuroNetInitServerClose(NuroNetSocketObject* socket)
{
    _nuroNetGetInterface()->networkFinalize(socket);
    socket->listener = nullptr;
    TearDownCommon(socket);
}

void _nuroNetSetExternalCryptoInterface(const NuroNetExternalCryptoInterface* crypto) { s_pNetCrypto.store(crypto); }

void _nuroNetResetExternalCryptoInterface() { s_pNetCrypto.store(nullptr); }
