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
