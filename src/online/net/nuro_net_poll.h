// The transport's sockets on the main thread: opening into a taken object, closing, closing all at
// cleanup, and the poll that turns what each socket's communicate thread (or, without a thread, the
// poll itself) has done into events for the owner, one state step per socket and poll.
#pragma once

#include <cstdint>

#include "online/net/nuro_net_socket.h"

// Event kinds delivered to the owner.
enum : int32_t {
    NURO_NET_EV_OPEN = 1,
    NURO_NET_EV_CLOSED = 2,
    NURO_NET_EV_SENDING = 3,
    NURO_NET_EV_RECEIVED = 4,
    NURO_NET_EV_SEND_HELD = 5,
    NURO_NET_EV_IDLE = 6,
    NURO_NET_EV_RECEIVE_TIMEOUT = 7,
    NURO_NET_EV_ACCEPTED = 8,
    NURO_NET_EV_LOST = 9,
};

// The 40-byte record of an event: the socket's handle (for event 8 the listening socket's), the
// accepted socket's handle (event 8 only), the peer's address and port where the event has them, and
// the extra word (event 4: the kind of the data received).
struct NuroNetEventRecord {
    NuroNetSocket socket;
    NuroNetSocket accepted;
    NuroNetAddr address;
    NuroNetPort port;
    uint32_t extra;
};
static_assert(sizeof(NuroNetEventRecord) == 40);

int32_t _nuroNetOpen(NuroNetSocketObject* socket, const NuroNetOpenParam* param, uint32_t extra);
int32_t _nuroNetOpenEx(const NuroNetOpenParam* param, uint32_t extra, NuroNetSocket* out);
int32_t _nuroNetClose(NuroNetSocketObject* socket);
int32_t _nuroNetCloseNonThread(NuroNetSocketObject* socket);
int32_t _nuroNetAllClose();
void _nuroNetPoll();
NuroNetEventCallback _nuroNetSetModuleCallback(NuroNetEventCallback callback);
int32_t _nuroNetEventCallback(int32_t kind, int32_t error, NuroNetSocketObject* socket, const NuroNetAddr* address,
                              const NuroNetPort* port, uint32_t extra);
int32_t _nuroNetHeartbeat(NuroNetSocketObject* socket);
int32_t nuroNetHeartbeat(NuroNetSocketObject* socket);
int32_t _nuroNetSetEstablishWait(const NuroNetSocket* socket, int32_t flag);

bool _nuroNetSocketIsValid(const NuroNetSocket* socket);
uint32_t _nuroNetSocketGetMainStatus(const NuroNetSocket* socket);
bool _nuroNetSocketIsEstablished(const NuroNetSocket* socket);
bool _nuroNetSocketIsMultiCastEnabled(const NuroNetSocket* socket);
bool _nuroNetCheckSocketAsyncFlag(const NuroNetSocketObject* socket, uint32_t mask);
bool _nuroNetIsChunkSocket(const NuroNetSocketObject* socket);
bool _nuroNetIsStreamBaseSocket(const NuroNetSocketObject* socket);
bool _nuroNetIsSocketType(const NuroNetSocketObject* socket, uint32_t type);
