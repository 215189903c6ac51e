// Virtual sockets over the adapter: numbers kept in transport socket objects, whose sends become
// adapter messages of module 40 to a member's connection id and whose receives take module-40
// messages from the adapter's receive list. The adapter sits on the floor above, so its operations
// come through a table it installs; each internal function takes the operations it needs.
#include "online/net/nuro_net_vsocket.h"

#include <atomic>
#include <cstring>

#include "core/lowlib/big_endian.h"
#include "online/net/nuro_core.h"
#include "online/net/nuro_net.h"
#include "online/net/nuro_net_errors.h"
#include "online/net/nuro_net_handshake.h"
#include "online/net/nuro_net_socket_table.h"

namespace {

// The adapter header's words the virtual sockets read (big-endian, in front of every message).
constexpr uint32_t kHeaderSize = 56;
constexpr uint32_t kHeaderTotalSize = 0;
constexpr uint32_t kHeaderSenderId = 4;
constexpr uint32_t kHeaderSlotMask = 12;
constexpr uint32_t kEveryMember = 255;
constexpr uint32_t kTypeReliableStream = 18;

std::atomic<const NuroNetAdapterOps*> s_pAdapterOps{nullptr};
// -2 would block, -1 failed; shared by every socket and thread, read right after the call that set it.
std::atomic<int32_t> s_iVirtualSocketError{-2};

const NuroNetAdapterOps* pOps() { return s_pAdapterOps.load(); }

bool bReliable(uint32_t type) { return (type & 31) == kTypeReliableStream; }

// The payload size of a held message whose header says totalSize bytes; false when the header
// claims less than itself.
bool bPayload(const uint8_t* message, uint32_t* payload)
{
    const uint32_t total = uiReadBe32(message + kHeaderTotalSize);
    if (total < kHeaderSize) {
        return false;
    }
    *payload = total - kHeaderSize;
    return true;
}

// Copies a taken message's payload out and gives the message back: the payload's size, or -1 when
// it does not fit (the message is gone).
int32_t CopyOut(uint8_t* message, void* buffer, uint32_t capacity, NuroNetAdapterRelease release)
{
    uint32_t payload = 0;
    if (!bPayload(message, &payload) || payload > capacity || payload > INT32_MAX) {
        release(message);
        return -1;
    }
    std::memcpy(buffer, message + kHeaderSize, payload);
    release(message);
    return static_cast<int32_t>(payload);
}

}  // namespace

void _nuroNetSetAdapterOps(const NuroNetAdapterOps* ops) { s_pAdapterOps.store(ops); }

const NuroNetAdapterOps* _nuroNetGetAdapterOps() { return pOps(); }

uint32_t _nuroNetSlotBitOf(uint32_t connectionId)
{
    const NuroNetAdapterOps* ops = pOps();
    const int32_t slot = ops != nullptr && ops->slotFromConnectionId != nullptr ? ops->slotFromConnectionId(connectionId) : -1;
    return slot >= 0 && slot < 32 ? 1u << slot : 0u;
}

int32_t _SocketGet()
{
    NuroNetContext* context = _GetNetContext();
    if (context == nullptr) {
        return -1;
    }
    _nuroNetLock();
    int32_t next = context->virtualSocketCounter + 1;
    if (next >= 0x7FFFFFFF || next < 1) {
        next = 1;
    }
    context->virtualSocketCounter = next;
    ++context->virtualSocketCount;
    _nuroNetUnlock();
    return next;
}

NuroNetSocketObject* SocketObjectFromSocket(int32_t number)
{
    NuroNetContext* context = _GetNetContext();
    if (context == nullptr) {
        return nullptr;
    }
    for (int32_t i = 0; i < context->socketCount; ++i) {
        NuroNetSocketObject* socket = &context->socketTable[i];
        if (socket->serial.load() != 0 && socket->virtualSocket == number) {
            return socket;
        }
    }
    return nullptr;
}

int32_t _SocketSendTo(int32_t number, const void* data, uint32_t size, const NuroNetAddr* to, const NuroNetPort* /*port*/,
                      uint32_t type, NuroNetAdapterSend send, NuroNetAdapterSendMulti sendMulti)
{
    const NuroNetSocketObject* socket = SocketObjectFromSocket(number);
    if (socket == nullptr || send == nullptr || sendMulti == nullptr || size > INT32_MAX) {
        return -1;
    }
    const bool reliable = bReliable(type);
    if (!reliable && to == nullptr) {
        return -1;
    }
    const uint32_t destination = reliable ? socket->peerAddress.words[2] : to->words[2];
    const int32_t length = static_cast<int32_t>(size);
    const int32_t result = destination == kEveryMember
                               ? sendMulti(kEveryMember, data, length, reliable, NURO_MODULE_NET, false,
                                           to != nullptr ? to->words[1] : 0)
                               : send(destination, data, length, reliable, NURO_MODULE_NET, false, false, reliable);
    return result < 0 ? -1 : length;
}

int32_t _SocketSend(int32_t number, const void* data, uint32_t size, uint32_t type, NuroNetAdapterSend send)
{
    const NuroNetSocketObject* socket = SocketObjectFromSocket(number);
    if (socket == nullptr || send == nullptr || size > INT32_MAX) {
        return -1;
    }
    const bool reliable = bReliable(type);
    const int32_t length = static_cast<int32_t>(size);
    const int32_t result =
        send(socket->peerAddress.words[2], data, length, reliable, NURO_MODULE_NET, false, false, reliable);
    return result < 0 ? -1 : length;
}

int32_t _SocketRecvFrom(int32_t /*number*/, void* buffer, uint32_t capacity, NuroNetAddr* from, NuroNetPort* port,
                        uint32_t /*type*/, NuroNetAdapterGet get, NuroNetAdapterRelease release)
{
    if (buffer == nullptr || from == nullptr || port == nullptr || get == nullptr || release == nullptr) {
        return -1;
    }
    uint8_t* message = get(NURO_MODULE_NET, false);
    if (message == nullptr) {
        return 0;
    }
    from->words[2] = uiReadBe32(message + kHeaderSenderId);
    from->words[1] = uiReadBe32(message + kHeaderSlotMask);
    // A datagram longer than the buffer is lost whole.
    return CopyOut(message, buffer, capacity, release);
}

int32_t _SocketRecv(int32_t number, void* buffer, uint32_t capacity, uint32_t /*type*/, NuroNetAdapterPeekWithId peek,
                    NuroNetAdapterGetWithId get, NuroNetAdapterRelease release)
{
    const NuroNetSocketObject* socket = SocketObjectFromSocket(number);
    if (buffer == nullptr || socket == nullptr || peek == nullptr || get == nullptr || release == nullptr) {
        return -1;
    }
    const uint32_t id = socket->peerAddress.words[2];
    // The oldest message is looked at first and taken only when it fits: a stream loses no bytes.
    // One that does not fit answers -1 and stays; the reader comes back once its buffer has room,
    // and ends the stream when even its empty buffer cannot hold the message.
    uint8_t header[kHeaderSize] = {};
    const uint32_t whole = peek(NURO_MODULE_NET, id, false, header, kHeaderSize);
    if (whole == 0) {
        return 0;
    }
    if (whole < kHeaderSize || whole - kHeaderSize > capacity) {
        return -1;
    }
    uint8_t* message = get(NURO_MODULE_NET, id, false);
    if (message == nullptr) {
        return 0;
    }
    return CopyOut(message, buffer, capacity, release);
}

int32_t _SocketAccept(int32_t number, NuroNetAddr* /*address*/, NuroNetPort* /*port*/, uint32_t /*type*/)
{
    if (SocketObjectFromSocket(number) == nullptr) {
        _nuroSetLastError(NURO_NET_ERROR_NO_SOCKET);
        s_iVirtualSocketError.store(-1);
        return -1;
    }
    // Connections are accepted by the handshake reader, never here.
    s_iVirtualSocketError.store(-2);
    return -1;
}

int32_t _SocketClose(int32_t /*number*/) { return 0; }

bool _SocketIsBlockingError() { return s_iVirtualSocketError.load() == -2; }

void _SocketSetLastError(int32_t error) { s_iVirtualSocketError.store(error); }

uint32_t _SocketGetMaxSendSize(const NuroNetOpenParam* param)
{
    const uint64_t size = uint64_t{param->sendSize} + ((param->typeFlags & NURO_NET_FLAG_CHUNK) != 0 ? 8 : 0);
    return size <= UINT32_MAX ? static_cast<uint32_t>(size) : UINT32_MAX;
}

bool _SocketCheckMaxSendSize(const NuroNetOpenParam* param)
{
    switch (param->typeFlags & NURO_NET_TYPE_MASK) {
    case NURO_NET_TYPE_UNRELIABLE:
        return _SocketGetMaxSendSize(param) <= 1300;
    case NURO_NET_TYPE_STREAM:
        return true;
    default:
        return false;
    }
}

uint32_t _SocketGetMaxReceiveSize(const NuroNetOpenParam* param)
{
    const uint64_t r = uint64_t{param->receiveSize} + ((param->typeFlags & NURO_NET_FLAG_CHUNK) != 0 ? 8 : 0);
    const uint64_t size = (param->typeFlags & NURO_NET_FLAG_STREAM_BASED) == 0 ? (r + 32) * 2 : r;
    return size <= UINT32_MAX ? static_cast<uint32_t>(size) : UINT32_MAX;
}

bool _SocketCheckPortNum(uint32_t type, const NuroNetPort* port)
{
    const uint32_t kind = type & NURO_NET_TYPE_MASK;
    if (port == nullptr || (kind != NURO_NET_TYPE_UNRELIABLE && kind != NURO_NET_TYPE_STREAM)) {
        return false;
    }
    uint32_t value = 0;
    _nuroNetConvertPortK2S(port, &value);
    return value <= 32767;
}

namespace {

void InstallHandshakeReader()
{
    const NuroNetAdapterOps* ops = pOps();
    if (ops != nullptr && ops->setNetCallback != nullptr) {
        ops->setNetCallback(&netInetCallbackManageFunc);
    }
}

}  // namespace

int32_t Socket(uint32_t /*type*/)
{
    InstallHandshakeReader();
    return _SocketGet();
}

int32_t SocketBind(int32_t /*number*/, const NuroNetAddr* /*address*/, const NuroNetPort* /*port*/, uint32_t /*type*/)
{
    InstallHandshakeReader();
    return 0;
}

int32_t SocketListen(int32_t /*number*/, int32_t /*backlog*/)
{
    InstallHandshakeReader();
    return 0;
}

int32_t SocketConnect(int32_t number, const NuroNetAddr* address, const NuroNetPort* port, uint32_t type)
{
    const NuroNetAdapterOps* ops = pOps();
    return _SocketConnect(number, address, port, type, ops != nullptr ? ops->sendSystemMessage : nullptr);
}

int32_t SocketSendTo(int32_t number, const void* data, uint32_t size, const NuroNetAddr* to, const NuroNetPort* port,
                     uint32_t type)
{
    const NuroNetAdapterOps* ops = pOps();
    return ops != nullptr ? _SocketSendTo(number, data, size, to, port, type, ops->send, ops->sendMulti) : -1;
}

int32_t SocketSend(int32_t number, const void* data, uint32_t size, uint32_t type)
{
    const NuroNetAdapterOps* ops = pOps();
    return ops != nullptr ? _SocketSend(number, data, size, type, ops->send) : -1;
}

int32_t SocketRecvFrom(int32_t number, void* buffer, uint32_t capacity, NuroNetAddr* from, NuroNetPort* port,
                       uint32_t type)
{
    const NuroNetAdapterOps* ops = pOps();
    return ops != nullptr ? _SocketRecvFrom(number, buffer, capacity, from, port, type, ops->get, ops->release) : 0;
}

int32_t SocketRecv(int32_t number, void* buffer, uint32_t capacity, uint32_t type)
{
    const NuroNetAdapterOps* ops = pOps();
    return ops != nullptr ? _SocketRecv(number, buffer, capacity, type, ops->peekWithId, ops->getWithId, ops->release)
                          : 0;
}

int32_t SocketAccept(int32_t number, NuroNetAddr* address, NuroNetPort* port, uint32_t type)
{
    return _SocketAccept(number, address, port, type);
}

int32_t SocketClose(int32_t number)
{
    NuroNetContext* context = _GetNetContext();
    if (context != nullptr) {
        _nuroNetLock();
        const int32_t left = --context->virtualSocketCount;
        _nuroNetUnlock();
        // The last one goes: no transport message of this game survives it.
        const NuroNetAdapterOps* ops = pOps();
        if (left == 0 && ops != nullptr) {
            ops->setNetCallback(nullptr);
            ops->clearReceiveData(NURO_MODULE_NET);
        }
    }
    return _SocketClose(number);
}

bool SocketIsBlockingError() { return _SocketIsBlockingError(); }

int32_t SocketNonBlock(int32_t /*number*/) { return 0; }

int32_t SocketUseCrypto(int32_t /*number*/) { return 0; }

int32_t SocketUseSignature(int32_t /*number*/) { return 0; }

int32_t SocketTcpNoDelay(int32_t /*number*/) { return 0; }

int32_t SocketReuseAddr(int32_t /*number*/) { return 0; }

uint32_t SocketGetMaxSendSize(const NuroNetOpenParam* param) { return _SocketGetMaxSendSize(param); }

bool SocketCheckMaxSendSize(const NuroNetOpenParam* param) { return _SocketCheckMaxSendSize(param); }

uint32_t SocketGetMaxReceiveSize(const NuroNetOpenParam* param) { return _SocketGetMaxReceiveSize(param); }

bool SocketCheckPortNum(uint32_t type, const NuroNetPort* port) { return _SocketCheckPortNum(type, port); }
