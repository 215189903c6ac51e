// The Internet binding's socket set-up: the transport's time base at start-up, and the network side
// of a socket (its virtual socket) made where the socket opens and closed where it closes.
#include "online/net/nuro_core.h"
#include "online/net/nuro_net_clock.h"
#include "online/net/nuro_net_errors.h"
#include "online/net/nuro_net_interface.h"
#include "online/net/nuro_net_socket.h"
#include "online/net/nuro_net_vsocket.h"

namespace {

// Option bits of the open parameters.
constexpr uint32_t kOptionSignature = 1u << 0;
constexpr uint32_t kOptionCrypto = 1u << 1;
constexpr uint32_t kOptionNoDelay = 1u << 3;

bool bStreamBased(uint32_t typeFlags) { return (typeFlags & NURO_NET_FLAG_STREAM_BASED) != 0; }

}  // namespace

int32_t _nuroNetInetNetworkInitialize(NuroNetSocketObject* socket, const NuroNetOpenParam* param, int32_t mode)
{
    if (socket == nullptr || param == nullptr) {
        return _nuroFail(NURO_NET_ERROR_INVALID_PARAM);
    }
    const uint32_t type = param->typeFlags;
    socket->typeFlags = type;
    // An accepted socket's virtual socket, peer address and port exist already.
    if (mode != NURO_NET_ROLE_ACCEPTED) {
        socket->peerAddress = param->address;
        if (!SocketCheckPortNum(type, &param->port)) {
            return _nuroFail(NURO_NET_ERROR_INVALID_SIZE);
        }
        socket->peerPort = param->port;
        const int32_t number = Socket(type);
        if (number == -1) {
            return _nuroFail(NURO_NET_ERROR_SOCKET_CREATE);
        }
        socket->virtualSocket = number;
        // A connecting stream does not bind.
        const bool server = mode == NURO_NET_ROLE_SERVER;
        if (!bStreamBased(type) || server) {
            if (!bStreamBased(type) && !server) {
                socket->peerAddress = NuroNetAddr{};
            }
            if (server) {
                (void)SocketReuseAddr(number);
            }
            if (SocketBind(number, &socket->peerAddress, &socket->peerPort, type) < 0) {
                // The open fails and undoes what it built: the virtual socket goes with it.
                _nuroNetInetNetworkFinalize(socket);
                return _nuroFail(NURO_NET_ERROR_BIND);
            }
        }
    }
    socket->role = mode;
    const int32_t number = socket->virtualSocket;
    const bool failed = SocketNonBlock(number) < 0 ||
                        ((param->options & kOptionCrypto) != 0 && SocketUseCrypto(number) < 0) ||
                        ((param->options & kOptionSignature) != 0 && SocketUseSignature(number) < 0) ||
                        (bStreamBased(type) && (param->options & kOptionNoDelay) != 0 && SocketTcpNoDelay(number) < 0);
    if (failed) {
        _nuroNetInetNetworkFinalize(socket);
        return _nuroFail(NURO_NET_ERROR_SOCKET_OPTION);
    }
    return 0;
}

int32_t _nuroNetInetNetworkFinalize(NuroNetSocketObject* socket)
{
    // Numbers run from 1: 0 and -1 name no virtual socket.
    if (socket->virtualSocket > 0) {
        SocketClose(socket->virtualSocket);
    }
    socket->virtualSocket = -1;
    return 0;
}

int32_t _nuroNetInetSocketInitialize()
{
    initTick();
    return 0;
}

void _nuroNetInetSocketFinalize() {}
