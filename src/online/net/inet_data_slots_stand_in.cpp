// Least bodies of the Internet network's data path until it is built: the communicate threads of
// datagram and stream sockets end at once with the "not supported" code as their lost code, so that
// a threaded socket's open is reported failed with it and everything the socket took is released.
#include "online/net/nuro_net_errors.h"
#include "online/net/nuro_net_socket.h"
#include "online/net/nuro_net_thread.h"

namespace {

int32_t EndNotSupported(NuroNetSocketObject* socket)
{
    socket->lostCode.store(static_cast<uint32_t>(NURO_NET_ERROR_NOT_SUPPORTED));
    socket->subState.store(NURO_NET_SUB_THREAD_ENDED);
    return NURO_NET_ERROR_NOT_SUPPORTED;
}

}  // namespace

int32_t _nuroNetDatagramClientCommunicateThreadFunc(NuroNetSocketObject* socket) { return EndNotSupported(socket); }

int32_t _nuroNetStreamServerCommunicateThreadFunc(NuroNetSocketObject* socket) { return EndNotSupported(socket); }

int32_t _nuroNetStreamClientCommunicateThreadFunc(NuroNetSocketObject* socket) { return EndNotSupported(socket); }

// The Internet interface's data slots: the network side of a socket cannot be made yet, so every
// open that reaches it fails with "not supported" and undoes what it built; the data calls fail the
// same way. Finalising a network side that was never made has nothing to close.
#include "online/net/nuro_core.h"
#include "online/net/nuro_net_clock.h"
#include "online/net/nuro_net_data.h"
#include "online/net/nuro_net_interface.h"
#include "online/net/nuro_net_vsocket.h"

namespace {

int32_t NotSupported()
{
    _nuroSetLastError(NURO_NET_ERROR_NOT_SUPPORTED);
    return NURO_NET_ERROR_NOT_SUPPORTED;
}

}  // namespace

int32_t _nuroNetInetNetworkInitialize(NuroNetSocketObject* /*socket*/, const NuroNetOpenParam* /*param*/,
                                      int32_t /*mode*/)
{
    return NotSupported();
}

int32_t _nuroNetInetNetworkFinalize(NuroNetSocketObject* socket)
{
    socket->virtualSocket = -1;
    return 0;
}

int32_t _nuroNetInetListenStream(NuroNetSocketObject* /*socket*/) { return NotSupported(); }

int32_t _nuroNetInetAcceptStream(NuroNetSocketObject* /*socket*/) { return NotSupported(); }

int32_t _nuroNetInetConnectStream(NuroNetSocketObject* /*socket*/) { return NotSupported(); }

int32_t _nuroNetInetThreadCloseStream(NuroNetSocketObject* /*socket*/) { return NotSupported(); }

// The sizes the virtual sockets take: a chunk socket's units carry 8 bytes more; a datagram
// socket receives into two units with room for their headers. Computed in 64 bits and held to 32.
uint32_t SocketGetMaxSendSize(const NuroNetOpenParam* param)
{
    const uint64_t size = uint64_t{param->sendSize} + ((param->typeFlags & NURO_NET_FLAG_CHUNK) != 0 ? 8 : 0);
    return size <= UINT32_MAX ? static_cast<uint32_t>(size) : UINT32_MAX;
}

bool SocketCheckMaxSendSize(const NuroNetOpenParam* param)
{
    switch (param->typeFlags & NURO_NET_TYPE_MASK) {
    case NURO_NET_TYPE_UNRELIABLE:
        return SocketGetMaxSendSize(param) <= 1300;
    case NURO_NET_TYPE_STREAM:
        return true;
    default:
        return false;
    }
}

uint32_t SocketGetMaxReceiveSize(const NuroNetOpenParam* param)
{
    const uint64_t r = uint64_t{param->receiveSize} + ((param->typeFlags & NURO_NET_FLAG_CHUNK) != 0 ? 8 : 0);
    const uint64_t size = (param->typeFlags & NURO_NET_FLAG_STREAM_BASED) == 0 ? (r + 32) * 2 : r;
    return size <= UINT32_MAX ? static_cast<uint32_t>(size) : UINT32_MAX;
}

int32_t _nuroNetInetSocketInitialize()
{
    initTick();
    return 0;
}

void _nuroNetInetSocketFinalize() {}

// The virtual sockets: no connection exists yet, so nothing is sent and nothing arrives.
int32_t SocketSend(int32_t /*number*/, const void* /*data*/, uint32_t /*size*/, uint32_t /*type*/) { return -1; }

int32_t SocketRecv(int32_t /*number*/, void* /*buffer*/, uint32_t /*capacity*/, uint32_t /*type*/) { return 0; }

int32_t SocketSendTo(int32_t /*number*/, const void* /*data*/, uint32_t /*size*/, const NuroNetAddr* /*to*/,
                     const NuroNetPort* /*port*/, uint32_t /*type*/)
{
    return -1;
}

int32_t SocketRecvFrom(int32_t /*number*/, void* /*buffer*/, uint32_t /*capacity*/, NuroNetAddr* /*from*/,
                       NuroNetPort* /*port*/, uint32_t /*type*/)
{
    return 0;
}
