// The network interface: the table of 25 operations through which the transport's core reaches the
// network below it, given to the core at start-up. The Internet's table is the one the library uses.
#pragma once

#include <cstdint>

#include "online/net/nuro_net_socket.h"

struct NuroNetPacketNode;

struct NuroNetInterface {
    // 0-1: the network side of a socket (mode 1 server, 2 client, 3 accepted).
    int32_t (*networkInitialize)(NuroNetSocketObject* socket, const NuroNetOpenParam* param, int32_t mode);
    int32_t (*networkFinalize)(NuroNetSocketObject* socket);
    // 2-5: datagrams.
    int32_t (*recvDatagram)(NuroNetSocketObject* socket);
    int32_t (*sendDatagramChunkEventData)(NuroNetSocketObject* socket, NuroNetPacketNode* request);
    int32_t (*sendDatagramEventData)(NuroNetSocketObject* socket, NuroNetPacketNode* request);
    int32_t (*sendDatagram)(NuroNetSocketObject* socket, uint32_t unused, const NuroNetAddr* address,
                            const NuroNetPort* port);
    // 6-14: streams.
    int32_t (*recvStream)(NuroNetSocketObject* socket);
    int32_t (*sendStreamChunkEventData)(NuroNetSocketObject* socket, NuroNetPacketNode* request);
    int32_t (*sendStreamEventData)(NuroNetSocketObject* socket, NuroNetPacketNode* request);
    int32_t (*sendStream)(NuroNetSocketObject* socket);
    int32_t (*listenStream)(NuroNetSocketObject* socket);
    int32_t (*acceptStream)(NuroNetSocketObject* socket);
    int32_t (*connectStream)(NuroNetSocketObject* socket);
    int32_t (*connectingStream)(NuroNetSocketObject* socket);
    int32_t (*threadCloseStream)(NuroNetSocketObject* socket);
    // 15-19: addresses.
    bool (*isMultiCastEnabled)();
    bool (*addrIsMultiCast)(const NuroNetAddr* address);
    bool (*addrIsEqual)(const NuroNetAddr* a, const NuroNetAddr* b);
    int32_t (*getSocketAddr)(const NuroNetSocket* socket, NuroNetAddr* address, NuroNetPort* port);
    int32_t (*getPeerAddr)(const NuroNetSocket* socket, NuroNetAddr* address, NuroNetPort* port);
    // 20-22: the sizes of a socket's open parameters.
    bool (*checkMaxSendSize)(const NuroNetOpenParam* param);
    uint32_t (*getMaxSendSize)(const NuroNetOpenParam* param);
    uint32_t (*getMaxReceiveSize)(const NuroNetOpenParam* param);
    // 23: may the socket store chat data.
    bool (*isStoreChat)(const NuroNetSocketObject* socket);
    // 24: called with the transport context at the start of every poll.
    NuroNetContext* (*checkSetCallback)(NuroNetContext* context);
};

// The Internet's table.
const NuroNetInterface* _nuroNetGetInetInterface();
// The table the transport was started with; the Internet's while it is not started.
const NuroNetInterface* _nuroNetGetInterface();

// The Internet slots of the addresses.
bool _nuroNetInetIsMultiCastEnabled();
bool _nuroNetInetAddrIsMultiCast(const NuroNetAddr* address);
bool _nuroNetInetAddrIsEqual(const NuroNetAddr* a, const NuroNetAddr* b);
int32_t _nuroNetInetGetSocketAddr(const NuroNetSocket* socket, NuroNetAddr* address, NuroNetPort* port);
int32_t _nuroNetInetGetPeerAddr(const NuroNetSocket* socket, NuroNetAddr* address, NuroNetPort* port);
// This console's own address: word 2 its connection id, word 1 the bit of the slot that holds it (0
// when no slot below 32 does), words 4 and 5 its hardware address (high word first); the other
// words stay. 0x80280002 for a null address.
int32_t _nuroNetInetGetEtherAddr(NuroNetAddr* address);
bool _nuroNetInetIsStoreChat(const NuroNetSocketObject* socket);
NuroNetContext* _nuroNetInetCheckSetCallback(NuroNetContext* context);

// The Internet slots of the data path and the sizes (the network's own Parts).
int32_t _nuroNetInetNetworkInitialize(NuroNetSocketObject* socket, const NuroNetOpenParam* param, int32_t mode);
int32_t _nuroNetInetNetworkFinalize(NuroNetSocketObject* socket);
int32_t _nuroNetInetRecvDatagram(NuroNetSocketObject* socket);
int32_t _nuroNetInetSendDatagramChunkEventData(NuroNetSocketObject* socket, NuroNetPacketNode* request);
int32_t _nuroNetInetSendDatagramEventData(NuroNetSocketObject* socket, NuroNetPacketNode* request);
int32_t _nuroNetInetSendDatagram(NuroNetSocketObject* socket, uint32_t unused, const NuroNetAddr* address,
                                 const NuroNetPort* port);
int32_t _nuroNetInetRecvStream(NuroNetSocketObject* socket);
int32_t _nuroNetInetSendStreamChunkEventData(NuroNetSocketObject* socket, NuroNetPacketNode* request);
int32_t _nuroNetInetListenStream(NuroNetSocketObject* socket);
int32_t _nuroNetInetAcceptStream(NuroNetSocketObject* socket);
int32_t _nuroNetInetConnectStream(NuroNetSocketObject* socket);
int32_t _nuroNetInetThreadCloseStream(NuroNetSocketObject* socket);
int32_t _nuroNetInetSendStream(NuroNetSocketObject* socket);
bool SocketCheckMaxSendSize(const NuroNetOpenParam* param);
uint32_t SocketGetMaxSendSize(const NuroNetOpenParam* param);
uint32_t SocketGetMaxReceiveSize(const NuroNetOpenParam* param);
// The Internet network's start and end under the transport (its time base among them).
int32_t _nuroNetInetSocketInitialize();
void _nuroNetInetSocketFinalize();
