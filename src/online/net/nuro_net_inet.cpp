// The transport's C interface and its Internet binding: module 40's start-up and cleanup, the
// public socket functions, the address and port forms (this console's own address among them), and
// the Internet interface table.
#include "online/net/nuro_net.h"

#include "online/net/nuro_core.h"
#include "online/net/nuro_device.h"
#include "online/net/nuro_net_connection_id.h"
#include "online/net/nuro_net_data.h"
#include "online/net/nuro_net_errors.h"
#include "online/net/nuro_net_interface.h"
#include "online/net/nuro_net_poll.h"
#include "online/net/nuro_net_socket_table.h"
#include "online/net/nuro_net_vsocket.h"

const NuroNetAddr g_NuroNetZeroAddr{};
const NuroNetAddr g_NuroNetBroadcastAddr{{0xFFFFFFFFu, 0, 0, 0, 0, 0}};

namespace {

const NuroNetInterface s_InetInterface{
    &_nuroNetInetNetworkInitialize,
    &_nuroNetInetNetworkFinalize,
    &_nuroNetInetRecvDatagram,
    &_nuroNetInetSendDatagramChunkEventData,
    &_nuroNetInetSendDatagramEventData,
    &_nuroNetInetSendDatagram,
    &_nuroNetInetRecvStream,
    &_nuroNetInetSendStreamChunkEventData,
    &_nuroNetInetSendStreamChunkEventData,
    &_nuroNetInetSendStream,
    &_nuroNetInetListenStream,
    &_nuroNetInetAcceptStream,
    &_nuroNetInetConnectStream,
    &_nuroNetInetConnectStream,
    &_nuroNetInetThreadCloseStream,
    &_nuroNetInetIsMultiCastEnabled,
    &_nuroNetInetAddrIsMultiCast,
    &_nuroNetInetAddrIsEqual,
    &_nuroNetInetGetSocketAddr,
    &_nuroNetInetGetPeerAddr,
    &SocketCheckMaxSendSize,
    &SocketGetMaxSendSize,
    &SocketGetMaxReceiveSize,
    &_nuroNetInetIsStoreChat,
    &_nuroNetInetCheckSetCallback,
};

void InetPoll() { _nuroNetPoll(); }

int32_t NoSocket()
{
    _nuroSetLastError(NURO_NET_ERROR_NO_SOCKET);
    return NURO_NET_ERROR_NO_SOCKET;
}

// The live socket a handle names; none records 0x80281001.
NuroNetSocketObject* pLiveSocket(const NuroNetSocket* socket)
{
    NuroNetSocketObject* object = _GetNetSocketObject(socket);
    if (object == nullptr) {
        NoSocket();
    }
    return object;
}

}  // namespace

const NuroNetInterface* _nuroNetGetInetInterface() { return &s_InetInterface; }

int32_t nuroNetInetStartup(const NuroNetStartupParam* param)
{
    const NuroModuleCallbacks callbacks{0, nullptr, &InetPoll};
    const int32_t registered = _nuroRegisterModuleEx(NURO_MODULE_NET, 0, &callbacks);
    if (registered != 0) {
        return registered;
    }
    int32_t result = _nuroNetStartup(param, &s_InetInterface);
    if (result != 0) {
        _nuroUnregisterModule(NURO_MODULE_NET);
        return result;
    }
    result = _nuroNetInetSocketInitialize();
    if (result != 0) {
        _nuroNetCleanup();
        _nuroUnregisterModule(NURO_MODULE_NET);
    }
    return result;
}

int32_t nuroNetInetCleanup()
{
    if (_GetNetContext() == nullptr) {
        _nuroSetLastError(NURO_NET_ERROR_NOT_STARTED);
        return NURO_NET_ERROR_NOT_STARTED;
    }
    _nuroNetAllClose();
    _nuroNetInetSocketFinalize();
    _nuroNetCleanup();
    _nuroUnregisterModule(NURO_MODULE_NET);
    return 0;
}

int32_t nuroNetOpen(const NuroNetOpenParam* param, NuroNetSocket* out)
{
    return _nuroNetOpenEx(param, static_cast<uint32_t>(-1), out);
}

int32_t nuroNetClose(const NuroNetSocket* socket)
{
    NuroNetSocketObject* object = _GetNetSocketObject(socket);
    return object != nullptr ? _nuroNetClose(object) : NoSocket();
}

bool nuroNetSocketIsEqual(const NuroNetSocket* a, const NuroNetSocket* b)
{
    return a != nullptr && b != nullptr && a->serial == b->serial && a->index == b->index;
}

int32_t nuroNetSendTo(const NuroNetSocket* socket, const void* data, uint32_t size, int32_t kind,
                      const NuroNetAddr* address, const NuroNetPort* port)
{
    NuroNetSocketObject* object = pLiveSocket(socket);
    return object != nullptr ? _nuroNetSendEx(object, data, size, kind, address, port) : -1;
}

int32_t nuroNetSend(const NuroNetSocket* socket, const void* data, uint32_t size, int32_t kind)
{
    NuroNetSocketObject* object = pLiveSocket(socket);
    if (object == nullptr) {
        return -1;
    }
    const bool toAll = nuroNetAddrIsEqual(&object->peerAddress, &g_NuroNetZeroAddr);
    return _nuroNetSendEx(object, data, size, kind, toAll ? &g_NuroNetBroadcastAddr : &object->peerAddress,
                          &object->peerPort);
}

int32_t nuroNetStoreTo(const NuroNetSocket* socket, const void* data, uint32_t size, int32_t kind,
                       const NuroNetAddr* address, const NuroNetPort* port)
{
    NuroNetSocketObject* object = pLiveSocket(socket);
    return object != nullptr ? _nuroNetStoreEx(object, data, size, kind, address, port) : -1;
}

int32_t nuroNetStore(const NuroNetSocket* socket, const void* data, uint32_t size, int32_t kind)
{
    NuroNetSocketObject* object = pLiveSocket(socket);
    return object != nullptr ? _nuroNetStoreEx(object, data, size, kind, &object->peerAddress, &object->peerPort) : -1;
}

int32_t nuroNetFlush(const NuroNetSocket* socket)
{
    NuroNetSocketObject* object = _GetNetSocketObject(socket);
    return object != nullptr ? _nuroNetFlushEx(object) : NoSocket();
}

int32_t nuroNetReceive(const NuroNetSocket* socket, void* buffer, uint32_t size, int32_t kind)
{
    return nuroNetReceiveFrom(socket, buffer, size, kind, nullptr, nullptr);
}

int32_t nuroNetReceiveFrom(const NuroNetSocket* socket, void* buffer, uint32_t size, int32_t kind,
                           NuroNetAddr* address, NuroNetPort* port)
{
    NuroNetSocketObject* object = pLiveSocket(socket);
    return object != nullptr ? _nuroNetReceiveEx(object, buffer, size, static_cast<uint32_t>(kind), address, port) : -1;
}

bool nuroNetAddrIsEqual(const NuroNetAddr* a, const NuroNetAddr* b)
{
    const NuroNetContext* context = _GetNetContext();
    const NuroNetInterface* net = context != nullptr && context->interface != nullptr ? context->interface : &s_InetInterface;
    return net->addrIsEqual(a, b);
}

bool nuroNetPortIsEqual(const NuroNetPort* a, const NuroNetPort* b)
{
    return a != nullptr && b != nullptr && a->value == b->value;
}

int32_t nuroNetGetSocketAddr(const NuroNetSocket* socket, NuroNetAddr* address, NuroNetPort* port)
{
    return s_InetInterface.getSocketAddr(socket, address, port);
}

int32_t nuroNetGetPeerAddr(const NuroNetSocket* socket, NuroNetAddr* address, NuroNetPort* port)
{
    return s_InetInterface.getPeerAddr(socket, address, port);
}

void _nuroNetConvertPortS2K(uint32_t number, NuroNetPort* out)
{
    if (out != nullptr) {
        out->value = number & 0xFFFFu;
    }
}

void _nuroNetConvertPortK2S(const NuroNetPort* port, uint32_t* out)
{
    if (port != nullptr && out != nullptr) {
        *out = port->value;
    }
}

bool _nuroNetInetIsMultiCastEnabled() { return false; }

bool _nuroNetInetAddrIsMultiCast(const NuroNetAddr* /*address*/) { return false; }

bool _nuroNetInetAddrIsEqual(const NuroNetAddr* a, const NuroNetAddr* b)
{
    return a != nullptr && b != nullptr && a->words[2] == b->words[2];
}

int32_t _nuroNetInetGetSocketAddr(const NuroNetSocket* socket, NuroNetAddr* address, NuroNetPort* port)
{
    if (address == nullptr || port == nullptr) {
        _nuroSetLastError(NURO_NET_ERROR_INVALID_PARAM);
        return NURO_NET_ERROR_INVALID_PARAM;
    }
    const NuroNetSocketObject* object = _GetNetSocketObject(socket);
    if (object == nullptr) {
        return NoSocket();
    }
    if ((object->typeFlags & NURO_NET_FLAG_STREAM_BASED) == 0) {
        *port = object->peerPort;
    }
    return 0;
}

int32_t _nuroNetInetGetPeerAddr(const NuroNetSocket* socket, NuroNetAddr* address, NuroNetPort* port)
{
    if (address == nullptr || port == nullptr) {
        _nuroSetLastError(NURO_NET_ERROR_INVALID_PARAM);
        return NURO_NET_ERROR_INVALID_PARAM;
    }
    const NuroNetSocketObject* object = _GetNetSocketObject(socket);
    if (object == nullptr || (object->typeFlags & NURO_NET_FLAG_STREAM_BASED) == 0 ||
        object->role == NURO_NET_ROLE_SERVER) {
        return NoSocket();
    }
    *address = object->peerAddress;
    *port = object->peerPort;
    return 0;
}

int32_t _nuroNetInetGetEtherAddr(NuroNetAddr* address)
{
    if (address == nullptr) {
        _nuroSetLastError(NURO_NET_ERROR_INVALID_PARAM);
        return NURO_NET_ERROR_INVALID_PARAM;
    }
    const uint32_t own = _nuroNetGetMyConnectionId();
    const uint64_t mac = _nuroDeviceGetMacAddr();
    address->words[1] = own != 0 ? _nuroNetSlotBitOf(own) : 0;
    address->words[2] = own;
    address->words[4] = static_cast<uint32_t>(mac >> 32);
    address->words[5] = static_cast<uint32_t>(mac);
    return 0;
}

bool _nuroNetInetIsStoreChat(const NuroNetSocketObject* socket)
{
    return (socket->typeFlags & NURO_NET_TYPE_MASK) == NURO_NET_TYPE_UNRELIABLE;
}

NuroNetContext* _nuroNetInetCheckSetCallback(NuroNetContext* context) { return context; }

const NuroNetInterface* _nuroNetGetInterface()
{
    const NuroNetContext* context = _GetNetContext();
    return context != nullptr && context->interface != nullptr ? context->interface : _nuroNetGetInetInterface();
}
