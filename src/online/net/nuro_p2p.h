// The peer-to-peer layer's C interface (module 80): sockets that join the members of one session,
// addressed by slot and slot mask. A stream socket holds one reliable transport connection per member
// in a star, mesh or full topology; a datagram socket shares one unreliable transport socket among
// the members, with a routing header and relaying through the session owner. The layer is started
// after the transport and the session layer, whose owner callbacks it stands in front of while it
// runs. Every socket reports to the one event callback given at start-up.
#pragma once

#include <cstdint>

#include "online/net/nuro_p2p_errors.h"
#include "online/net/nuro_session.h"

// (event, result, data): data is a NuroP2pEventData.
using NuroP2pEventCallback = int (*)(int event, int result, const void* data);

// The handle the application keeps: the socket object's serial, then its table index.
struct NuroP2pSocket {
    uint16_t serial;
    uint16_t index;
};

struct NuroP2pStartupParam {
    NuroP2pEventCallback eventCallback;
    int32_t socketCapacity;
    // 0 to 2: the library allocator type of every allocation of the layer.
    int32_t allocatorType;
};

// Topologies.
enum : uint32_t { NURO_P2P_TOPOLOGY_STAR = 1, NURO_P2P_TOPOLOGY_MESH = 2, NURO_P2P_TOPOLOGY_FULL = 3 };

struct NuroP2pOpenParam {
    // The lowest byte 0x12 or 0x92 (stream) or 0x02 or 0x82 (datagram); the word is passed on.
    uint32_t typeFlags;
    uint32_t port;
    uint32_t sendSize;
    uint32_t receiveSize;
    uint32_t workBufferSize;
    uint32_t threadWait;
    uint32_t clientWord1;
    uint32_t clientWord2;
    uint32_t clientWord3;
    uint32_t options;
    uint32_t topology;
    // Milliseconds; the mesh and full stream topologies wait this long for members to connect.
    uint32_t establishTimeout;
};

// What the event callback receives: the socket's handle and a slot mask (0 where the event has none).
struct NuroP2pEventData {
    NuroP2pSocket socket;
    uint32_t slotMask;
};
static_assert(sizeof(NuroP2pEventData) == 8);

// Events raised to the application.
enum : int32_t {
    NURO_P2P_EVENT_OPEN = 1,
    NURO_P2P_EVENT_CLOSE = 2,
    NURO_P2P_EVENT_SENT = 3,
    NURO_P2P_EVENT_RECEIVED = 4,
    NURO_P2P_EVENT_BUSY = 5,
    NURO_P2P_EVENT_IDLE = 6,
    NURO_P2P_EVENT_TIMEOUT = 7,
    NURO_P2P_EVENT_LOST = 8,
    NURO_P2P_EVENT_CHAT_RECEIVED = 9,
};

int32_t nuroP2pStartup(const NuroP2pStartupParam* param);
int32_t nuroP2pCleanup();
int32_t nuroP2pAttachSession(NuroSessionHandle* session);
NuroSessionHandle* nuroP2pDetachSession();
int32_t nuroP2pOpen(const NuroP2pOpenParam* param, NuroP2pSocket* out);
int32_t nuroP2pClose(const NuroP2pSocket* socket);
bool nuroP2pSocketIsEqual(const NuroP2pSocket* a, const NuroP2pSocket* b);
bool nuroP2pSocketIsEstablished(const NuroP2pSocket* socket, uint32_t slotMask);
int32_t nuroP2pSend(const NuroP2pSocket* socket, const void* data, uint32_t size);
int32_t nuroP2pSendTo(const NuroP2pSocket* socket, const void* data, uint32_t size, uint32_t slotMask);
int32_t nuroP2pSendChat(const NuroP2pSocket* socket, const void* data, uint32_t size, uint32_t slotMask);
int32_t nuroP2pStore(const NuroP2pSocket* socket, const void* data, uint32_t size);
int32_t nuroP2pStoreTo(const NuroP2pSocket* socket, const void* data, uint32_t size, uint32_t slotMask);
int32_t nuroP2pStoreChat(const NuroP2pSocket* socket, const void* data, uint32_t size, uint32_t slotMask);
int32_t nuroP2pFlush(const NuroP2pSocket* socket);
int32_t nuroP2pReceive(const NuroP2pSocket* socket, void* buffer, uint32_t size);
int32_t nuroP2pReceiveFrom(const NuroP2pSocket* socket, void* buffer, uint32_t size, uint32_t* sender);
int32_t nuroP2pReceiveChat(const NuroP2pSocket* socket, void* buffer, uint32_t size, uint32_t* sender);
