// Least bodies of the Internet network's data path until the online core starts the transport over
// the adapter: the entries of the communicate threads of datagram and stream sockets end at once
// with the "not supported" code as their lost code (the bodies they will run are
// _nuroNetDatagramCommunicateThreadBody and _nuroNetStreamCommunicateThreadFunc), so that a threaded
// socket's open is reported failed with it and everything the socket took is released.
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

// The network side of a socket (its virtual socket) is not made yet, so every open that reaches it
// fails with "not supported" and undoes what it built. Finalising a network side that was never made
// has nothing to close.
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

int32_t _nuroNetInetSocketInitialize()
{
    initTick();
    return 0;
}

void _nuroNetInetSocketFinalize() {}
