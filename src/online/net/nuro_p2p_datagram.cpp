// Peer-to-peer datagram sockets: one unreliable transport socket for every member, a routing header
// on each data datagram, relaying through the owner to members the sender does not reach directly
// (mesh), chat without a header and never relayed, and the multicast routes of a transport that
// offers multicast.
#include <cstring>

#include "online/net/nuro_core.h"
#include "online/net/nuro_net.h"
#include "online/net/nuro_p2p_context.h"
#include "online/net/nuro_p2p_routing.h"

namespace {

constexpr const char* kDatagramTag = "NuroP2pDatagram";

int32_t DatagramSlotNum() { return _nuroP2pCtx()->slotNum; }
uint32_t DatagramSlotBits()
{
    const int32_t n = DatagramSlotNum();
    return n >= 32 ? 0xFFFFFFFFu : (n <= 0 ? 0u : (1u << n) - 1u);
}

bool _nuroP2pIsMultiCast(const NuroP2pSocketObject* object)
{
    return object->datagram != 0 && _nuroP2pLower().netIsMultiCastEnabled(&object->netSockets[0]);
}

// The loop-back address: the given address with word 1 the local slot's bit.
int32_t _nuroP2pGetLoopBackAddr(const NuroP2pSocketObject* object, NuroNetAddr* address)
{
    if (address == nullptr) {
        return _nuroFail(NURO_P2P_ERROR_INVALID_PARAM);
    }
    if (object->datagram == 0) {
        return _nuroFail(NURO_P2P_ERROR_LOOPBACK_STREAM);
    }
    const int32_t local = _nuroP2pLocalSlot();
    if (local < 0) {
        return _nuroFail(NURO_P2P_ERROR_NO_SLOT);
    }
    address->words[1] = _nuroP2pSlotBit(local);
    return 0;
}

// The address a datagram to slot goes to; false (with the count to return in *result) when none.
bool bDestination(const NuroP2pSocketObject* object, int32_t slot, NuroNetAddr* address, int32_t* result)
{
    int32_t code = 0;
    if (_nuroP2pMemberAddr(slot, address, &code)) {
        return true;
    }
    const int32_t local = _nuroP2pLocalSlot();
    if (local < 0) {
        *result = _nuroFailCount(NURO_P2P_ERROR_NO_SLOT);
        return false;
    }
    *result = -1;
    if (slot != local) {
        return false;
    }
    *address = g_NuroNetZeroAddr;
    return _nuroP2pGetLoopBackAddr(object, address) == 0 && !nuroNetAddrIsEqual(address, &g_NuroNetZeroAddr);
}

// One data datagram to slot, built in the socket's buffer: header, then payload.
int32_t _nuroP2pStoreEx(NuroP2pSocketObject* object, const void* data, uint32_t size, int32_t kind, int32_t slot,
                uint32_t destination, uint32_t sender)
{
    if (object->datagram == 0) {
        return _nuroFailCount(NURO_P2P_ERROR_NO_SOCKET);
    }
    if (object->datagramBuffer == nullptr) {
        return _nuroFailCount(NURO_P2P_ERROR_BUFFER);
    }
    uint8_t header[NURO_P2P_HEADER_MAX];
    const uint32_t length = _nuroP2pWriteRoutingHeader(header, DatagramSlotNum(), sender, destination);
    // The payload of a datagram never exceeds the send size the buffer was made for.
    if (size > object->datagramBufferSize - NURO_P2P_HEADER_MAX) {
        return _nuroFailCount(NURO_P2P_ERROR_INVALID_PARAM);
    }
    // A relayed payload already lies behind a header of the same length in the buffer.
    if (data != object->datagramBuffer + length) {
        std::memmove(object->datagramBuffer + length, data, size);
    }
    std::memcpy(object->datagramBuffer, header, length);
    NuroNetAddr address{};
    int32_t failure = 0;
    if (!bDestination(object, slot, &address, &failure)) {
        return failure;
    }
    const int32_t stored =
        _nuroP2pNetStoreTo(&object->netSockets[0], object->datagramBuffer, length + size, kind, &address, &object->port);
    return stored < 0 ? stored : stored - static_cast<int32_t>(length);
}

int32_t _nuroP2pStoreChatEx(NuroP2pSocketObject* object, const void* data, uint32_t size, int32_t kind, int32_t slot)
{
    if (object->datagram == 0) {
        return _nuroFailCount(NURO_P2P_ERROR_NO_SOCKET);
    }
    NuroNetAddr address{};
    int32_t failure = 0;
    if (!bDestination(object, slot, &address, &failure)) {
        return failure;
    }
    return _nuroP2pNetStoreTo(&object->netSockets[0], data, size, kind, &address, &object->port);
}

int32_t StoreOne(NuroP2pSocketObject* object, const void* data, uint32_t size, int32_t kind, int32_t slot,
                 uint32_t destination, uint32_t sender)
{
    return kind == NURO_P2P_KIND_CHAT ? _nuroP2pStoreChatEx(object, data, size, kind, slot)
                                      : _nuroP2pStoreEx(object, data, size, kind, slot, destination, sender);
}

int32_t _nuroP2pMultiCastStoreTo(NuroP2pSocketObject* object, const void* data, uint32_t size, int32_t kind, uint32_t mask)
{
    NuroNetAddr address = g_NuroNetZeroAddr;
    address.words[1] = mask;
    return _nuroP2pNetStoreTo(&object->netSockets[0], data, size, kind, &address, &object->port);
}

int32_t _nuroP2pStoreToDatagramFull(NuroP2pSocketObject* object, const void* data, uint32_t size, int32_t kind, uint32_t mask)
{
    if (_nuroP2pIsMultiCast(object)) {
        uint32_t members = 0;
        for (int32_t slot = 0; slot < DatagramSlotNum() && slot < 32; ++slot) {
            if ((mask & (1u << slot)) != 0 && _nuroP2pMemberIsValid(slot)) {
                members |= 1u << slot;
            }
        }
        return members == 0 ? static_cast<int32_t>(size) : _nuroP2pMultiCastStoreTo(object, data, size, kind, members);
    }
    const int32_t local = _nuroP2pLocalSlot();
    if (local < 0) {
        return _nuroFailCount(NURO_P2P_ERROR_NO_SLOT);
    }
    const uint32_t localBit = _nuroP2pSlotBit(local);
    auto result = static_cast<int32_t>(size);
    for (int32_t slot = 0; slot < DatagramSlotNum() && slot < 32; ++slot) {
        if ((mask & (1u << slot)) == 0) {
            continue;
        }
        if (slot != local && (!_nuroP2pMemberIsValid(slot) || !_nuroP2pSlotMemberIsDirectConnected(object, slot))) {
            continue;
        }
        result = StoreOne(object, data, size, kind, slot, 1u << slot, localBit);
        if (result < 0) {
            return result;
        }
    }
    return result;
}

int32_t _nuroP2pStoreToDatagramStar(NuroP2pSocketObject* object, const void* data, uint32_t size, int32_t kind, uint32_t mask)
{
    const int32_t local = _nuroP2pLocalSlot();
    const int32_t owner = _nuroP2pOwnerSlot();
    if (local < 0 || owner < 0) {
        return _nuroFailCount(NURO_P2P_ERROR_NO_SLOT);
    }
    if (local != owner) {
        uint32_t cut = 0;
        if ((mask & _nuroP2pSlotBit(owner)) != 0 && _nuroP2pMemberIsValid(owner)) {
            cut |= _nuroP2pSlotBit(owner);
        }
        cut |= mask & _nuroP2pSlotBit(local);
        mask = cut;
    }
    return _nuroP2pStoreToDatagramFull(object, data, size, kind, mask);
}

int32_t _nuroP2pStoreToDatagramMesh(NuroP2pSocketObject* object, const void* data, uint32_t size, int32_t kind, uint32_t mask)
{
    if (_nuroP2pIsMultiCast(object)) {
        return _nuroP2pStoreToDatagramFull(object, data, size, kind, mask);
    }
    const int32_t local = _nuroP2pLocalSlot();
    if (local < 0) {
        return _nuroFailCount(NURO_P2P_ERROR_NO_SLOT);
    }
    const uint32_t localBit = _nuroP2pSlotBit(local);
    const int32_t owner = _nuroP2pOwnerSlot();
    const bool chat = kind == NURO_P2P_KIND_CHAT;
    uint32_t relay = 0;
    auto result = static_cast<int32_t>(size);
    for (int32_t slot = 0; slot < DatagramSlotNum() && slot < 32; ++slot) {
        if ((mask & (1u << slot)) == 0) {
            continue;
        }
        if (slot == local) {
            result = StoreOne(object, data, size, kind, slot, localBit, localBit);
        } else if (!_nuroP2pMemberIsValid(slot)) {
            continue;
        } else if (slot == owner) {
            relay |= 1u << slot;
            continue;
        } else if (!_nuroP2pSlotMemberIsDirectConnected(object, slot)) {
            if (!chat && local != owner) {
                relay |= 1u << slot;
            }
            continue;
        } else {
            result = StoreOne(object, data, size, kind, slot, 1u << slot, localBit);
        }
        if (result < 0) {
            return result;
        }
    }
    if (owner < 0 || relay == 0 || !_nuroP2pSlotMemberIsDirectConnected(object, owner)) {
        return result;
    }
    return StoreOne(object, data, size, kind, owner, relay, localBit);
}

// Reads one data datagram; false when the datagram is to be dropped and the next one read.
int32_t _nuroP2pReceiveEx(NuroP2pSocketObject* object, void* buffer, uint32_t size, int32_t kind, uint32_t* sender)
{
    if (object->datagramBuffer == nullptr) {
        return _nuroFailCount(NURO_P2P_ERROR_BUFFER);
    }
    if (object->datagram == 0) {
        return _nuroFailCount(NURO_P2P_ERROR_NO_SOCKET);
    }
    for (;;) {
        NuroNetAddr source{};
        NuroNetPort port{};
        const int32_t count = _nuroP2pLower().netReceiveFrom(&object->netSockets[0], object->datagramBuffer,
                                                 object->datagramBufferSize, kind, &source, &port);
        if (count <= 0) {
            return count;
        }
        // A transport never hands out more than asked; a count beyond the buffer is not read.
        if (static_cast<uint32_t>(count) > object->datagramBufferSize) {
            ++_nuroP2pCtx()->droppedDatagrams;
            continue;
        }
        uint32_t sourceMask = 0;
        _nuroP2pGetSlotMask(&source, &sourceMask);
        if (sourceMask == 0) {
            continue;
        }
        const int32_t local = _nuroP2pLocalSlot();
        if (local < 0) {
            return _nuroFailCount(NURO_P2P_ERROR_NO_SLOT);
        }
        NuroP2pRoutingHeader header{};
        if (!_nuroP2pReadRoutingHeader(object->datagramBuffer, static_cast<uint32_t>(count), DatagramSlotNum(), &header)) {
            ++_nuroP2pCtx()->droppedDatagrams;
            continue;
        }
        const uint8_t* payload = object->datagramBuffer + header.length;
        const uint32_t length = static_cast<uint32_t>(count) - header.length;
        const uint32_t localBit = _nuroP2pSlotBit(local);
        bool delivered = false;
        if ((header.destination & localBit) != 0) {
            if (header.sender != 0) {
                if (!_nuroP2pMemberIsValid(nuroSessionSlotId(&header.sender))) {
                    continue;
                }
                if (sender != nullptr) {
                    *sender = header.sender;
                }
            } else if (sender != nullptr) {
                *sender = sourceMask;
            }
            if (length > size) {
                return _nuroFailCount(NURO_P2P_ERROR_BUFFER);
            }
            std::memcpy(buffer, payload, length);
            if (header.destination == localBit) {
                return static_cast<int32_t>(length);
            }
            delivered = true;
        }
        // Never back to the sender, whether the header names it or only the source address does.
        const uint32_t relay = _nuroP2pRelayMask(header, local, local == _nuroP2pOwnerSlot()) & ~sourceMask;
        if (relay != 0 && length <= object->datagramBufferSize - NURO_P2P_HEADER_MAX) {
            // Every passed-on datagram has the same header length: the payload moves once behind it.
            const uint32_t width = _nuroP2pMaskWidth(DatagramSlotNum());
            uint8_t* moved = object->datagramBuffer + 1 + width * (header.sender != 0 ? 2 : 1);
            std::memmove(moved, payload, length);
            for (int32_t slot = 0; slot < DatagramSlotNum() && slot < 32; ++slot) {
                if ((relay & (1u << slot)) == 0 || !_nuroP2pMemberIsValid(slot)) {
                    continue;
                }
                if (_nuroP2pStoreEx(object, moved, length, kind, slot, 1u << slot, header.sender) >= 0) {
                    _nuroP2pNetFlush(&object->netSockets[0]);
                }
            }
        }
        if (delivered) {
            return static_cast<int32_t>(length);
        }
    }
}

int32_t _nuroP2pReceiveChatEx(NuroP2pSocketObject* object, void* buffer, uint32_t size, uint32_t* sender)
{
    if (sender != nullptr) {
        *sender = 0;
    }
    for (;;) {
        NuroNetAddr source{};
        NuroNetPort port{};
        const int32_t count = _nuroP2pLower().netReceiveFrom(&object->netSockets[0], buffer, size, NURO_P2P_KIND_CHAT, &source,
                                                 &port);
        if (count <= 0) {
            return count;
        }
        uint32_t mask = 0;
        _nuroP2pGetSlotMask(&source, &mask);
        if (mask != 0) {
            if (sender != nullptr) {
                *sender = mask;
            }
            return count;
        }
    }
}

int32_t _nuroP2pMultiCastReceiveFrom(NuroP2pSocketObject* object, void* buffer, uint32_t size, int32_t kind, uint32_t* sender)
{
    if (sender == nullptr) {
        return NURO_P2P_ERROR_INVALID_PARAM;
    }
    *sender = 0;
    for (;;) {
        NuroNetAddr source{};
        NuroNetPort port{};
        const int32_t count = _nuroP2pLower().netReceiveFrom(&object->netSockets[0], buffer, size, kind, &source, &port);
        if (count <= 0) {
            return count;
        }
        const int32_t slot = _nuroP2pLower().sessionLookupSlot(_nuroP2pCtx()->session, &source);
        if (slot >= 0 && slot < 32) {
            *sender = 1u << slot;
            return count;
        }
    }
}

}  // namespace

int32_t _nuroP2pGetSlotMask(const NuroNetAddr* address, uint32_t* mask)
{
    NuroP2pContext* context = _nuroP2pCtx();
    const int32_t slot = context != nullptr && context->session != nullptr
                             ? _nuroP2pLower().sessionLookupSlot(context->session, address)
                             : -1;
    *mask = slot >= 0 && slot < 32 ? 1u << slot : address->words[1];
    return 0;
}

int32_t _nuroP2pOpenDatagram(const NuroP2pOpenParam* param, NuroP2pSocketObject* object)
{
    const uint32_t type = param->typeFlags & 0x1Fu;
    if (type != 1 && type != 2) {
        return _nuroFail(NURO_P2P_ERROR_INVALID_PARAM);
    }
    object->typeFlags = param->typeFlags;
    object->datagram = 1;
    object->netSockets = static_cast<NuroNetSocket*>(_nuroP2pAlloc(sizeof(NuroNetSocket), kDatagramTag));
    object->netStatus = static_cast<uint32_t*>(_nuroP2pAlloc(sizeof(uint32_t), kDatagramTag));
    if (object->netSockets == nullptr || object->netStatus == nullptr) {
        _nuroP2pFreeSocketArrays(object);
        return _nuroFail(NURO_P2P_ERROR_NO_MEMORY);
    }
    object->slotEntries = 1;
    // Multicast is asked of the transport socket, which is not open yet: without one no transport
    // answers yes, so every datagram socket gets its buffer.
    const bool multicast = _nuroP2pIsMultiCast(object);
    if (!multicast) {
        const uint32_t bufferSize = param->sendSize + NURO_P2P_HEADER_MAX;
        object->datagramBuffer = static_cast<uint8_t*>(_nuroP2pAlloc(bufferSize, kDatagramTag));
        if (object->datagramBuffer == nullptr) {
            _nuroP2pFreeSocketArrays(object);
            return _nuroFail(NURO_P2P_ERROR_NO_MEMORY);
        }
        object->datagramBufferSize = bufferSize;
    }
    const int32_t local = _nuroP2pLocalSlot();
    if (local < 0 || _nuroP2pSlotBit(local) == 0) {
        _nuroP2pFreeSocketArrays(object);
        return _nuroFail(NURO_P2P_ERROR_NO_SLOT);
    }
    NuroNetOpenParam net{};
    net.address = g_NuroNetZeroAddr;
    net.port = object->port;
    net.typeFlags = param->typeFlags;
    net.sendSize = param->sendSize + (multicast ? 0 : NURO_P2P_HEADER_MAX);
    net.receiveSize = param->receiveSize + (multicast ? 0 : NURO_P2P_HEADER_MAX);
    net.workBufferSize = param->workBufferSize;
    net.threadWait = param->threadWait;
    net.sendInterval = param->clientWord1;
    net.idleInterval = param->clientWord2;
    net.receiveInterval = param->clientWord3;
    net.options = param->options;
    object->netStatus[0] = NURO_P2P_NET_CONNECTING;
    if (const int32_t result = _nuroP2pLower().netOpenEx(&net, _nuroP2pSlotBit(local), &object->netSockets[0]); result != 0) {
        _nuroP2pFreeSocketArrays(object);
        return result;
    }
    return 0;
}

void _nuroP2pPollStatusConnectingDatagram(NuroP2pSocketObject* object)
{
    if (object->netStatus[0] == NURO_P2P_NET_ESTABLISHED) {
        object->status = NURO_P2P_STATUS_ESTABLISHWAIT;
    } else if (object->netStatus[0] == NURO_P2P_NET_LOST) {
        _nuroP2pFailTo(object, NURO_P2P_ERROR_NO_SOCKET, NURO_P2P_STATUS_ESTABLISHFAIL, false);
    }
}

void _nuroP2pPollStatusEstablishedDatagram(NuroP2pSocketObject* object)
{
    if (object->netStatus[0] != NURO_P2P_NET_ESTABLISHED) {
        _nuroP2pFailTo(object, NURO_P2P_ERROR_NO_SOCKET, NURO_P2P_STATUS_LOSTWAIT, true);
    }
}

bool _nuroP2pSocketIsEstablishedDatagram(NuroP2pSocketObject* object, uint32_t mask)
{
    if (_nuroP2pCtx()->session == nullptr) {
        _nuroSetLastError(NURO_P2P_ERROR_NO_SESSION);
        return false;
    }
    const int32_t local = _nuroP2pLocalSlot();
    if (local < 0 || object->status != NURO_P2P_STATUS_ESTABLISHED || object->netStatus[0] != NURO_P2P_NET_ESTABLISHED) {
        return false;
    }
    mask &= DatagramSlotBits();
    const uint32_t localBit = _nuroP2pSlotBit(local);
    const int32_t owner = _nuroP2pOwnerSlot();
    const bool star = object->topology == NURO_P2P_TOPOLOGY_STAR;
    if (star && owner < 0) {
        return false;
    }
    bool passed = (mask & localBit) != 0 || (star && local == owner);
    for (int32_t slot = 0; slot < DatagramSlotNum() && slot < 32; ++slot) {
        if ((mask & (1u << slot)) == 0 || slot == local) {
            continue;
        }
        if (star && local != owner && slot != owner) {
            return false;
        }
        if (!_nuroP2pMemberIsValid(slot) || !_nuroP2pSlotMemberIsDirectConnected(object, slot)) {
            return false;
        }
        passed = true;
    }
    return passed;
}

int32_t _nuroP2pStoreDatagram(NuroP2pSocketObject* object, const void* data, uint32_t size, int32_t kind)
{
    const int32_t local = _nuroP2pLocalSlot();
    if (local < 0) {
        return _nuroFailCount(NURO_P2P_ERROR_NO_SLOT);
    }
    return _nuroP2pStoreToDatagram(object, data, size, kind, ~_nuroP2pSlotBit(local));
}

int32_t _nuroP2pStoreToDatagram(NuroP2pSocketObject* object, const void* data, uint32_t size, int32_t kind,
                                uint32_t mask)
{
    if (object->netStatus[0] != NURO_P2P_NET_ESTABLISHED) {
        return _nuroFailCount(NURO_P2P_ERROR_NO_SOCKET);
    }
    if (!_nuroP2pIsMultiCast(object) && size > object->datagramBufferSize - NURO_P2P_HEADER_MAX) {
        return _nuroFailCount(NURO_P2P_ERROR_INVALID_PARAM);
    }
    switch (object->topology) {
    case NURO_P2P_TOPOLOGY_STAR:
        return _nuroP2pStoreToDatagramStar(object, data, size, kind, mask);
    case NURO_P2P_TOPOLOGY_MESH:
        return _nuroP2pStoreToDatagramMesh(object, data, size, kind, mask);
    default:
        return _nuroP2pStoreToDatagramFull(object, data, size, kind, mask);
    }
}

int32_t _nuroP2pFlushDatagram(NuroP2pSocketObject* object) { return _nuroP2pNetFlush(&object->netSockets[0]); }

int32_t _nuroP2pReceiveFromDatagram(NuroP2pSocketObject* object, void* buffer, uint32_t size, int32_t kind,
                                    uint32_t* sender)
{
    if (object->netStatus[0] != NURO_P2P_NET_ESTABLISHED) {
        return 0;
    }
    if (_nuroP2pIsMultiCast(object)) {
        return _nuroP2pMultiCastReceiveFrom(object, buffer, size, kind, sender);
    }
    if (kind == NURO_P2P_KIND_CHAT) {
        return _nuroP2pReceiveChatEx(object, buffer, size, sender);
    }
    return _nuroP2pReceiveEx(object, buffer, size, kind, sender);
}
