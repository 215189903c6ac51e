// Opening and closing a transport socket: everything it needs is built inside its own work buffer
// (three event objects, the communicate-thread record, and a stream object for a connecting,
// datagram or accepted socket or a server object for a listening one), then its network side is made
// and its communicate thread started (or, without a thread, it connects or listens at once). Every
// failing step undoes the steps before it, so a failed open leaves nothing allocated; a close takes it
// all down in the reverse order.
#pragma once

#include <cstdint>

#include "online/net/nuro_net_buffer.h"
#include "online/net/nuro_net_queue.h"
#include "online/net/nuro_net_socket.h"

// The external crypto interface: create (open parameters, the crypto-context word) and destroy (a
// copy of the word).
struct NuroNetExternalCryptoInterface {
    int32_t (*create)(const NuroNetOpenParam* param, uint32_t* context);
    void (*destroy)(const uint32_t* context);
};

// The Internet stream object of a connecting, datagram or accepted socket.
struct NuroNetInetStream {
    NuroNetSocketBuffer sendBuffer;
    NuroNetSocketBuffer receiveBuffer;
    NuroNetPacketQueue sendQueue;
    NuroNetPacketQueue receiveQueue;
    NuroNetBankBuffer sendBank;
    NuroNetBankBuffer receiveBank;
    NuroNetThreadDataQueue sendRequestQueue;
    NuroNetThreadDataQueue receiveReturnQueue;
    NuroNetThreadDataQueue sendDoneQueue;
    NuroNetThreadDataQueue receiveRecordQueue;
    uint32_t sendSize;
    // Plus 8 for a chunk socket.
    uint32_t receiveSize;
    uint32_t sendInterval;
    uint32_t idleInterval;
    uint32_t receiveInterval;
    uint32_t lastActiveTime;
    uint32_t lastSendTime;
    uint32_t lastIdleTime;
    uint32_t sendDeferred;
    // While set, a newly connected socket is held back in state 3.
    std::atomic<uint32_t> establishWait;
    uint32_t cryptoContext;
    const NuroNetExternalCryptoInterface* crypto;
    // Set by the handshake's reader on the main thread, read by the connecting socket's thread.
    std::atomic<uint32_t> synAcked;
    // The connecting side's SYNs sent so far and when the last one went.
    int32_t synCount;
    uint32_t lastSynTime;
    // Main thread: a received piece waiting for a free receive node, and the stream message being
    // assembled from pieces.
    NuroNetReceiveRecord pendingRecord;
    uint32_t pendingRecordValid;
    NuroNetPacketNode* partialNode;
    // Communicate thread, stream sockets: where cutting the received bytes stopped (the first byte not
    // cut yet, the bytes from there to the end of what was received, the kind and payload still to
    // come of the packet in progress, the header bytes still to skip), valid while set.
    uint32_t cutKind;
    uint8_t* cutAt;
    uint32_t cutLength;
    uint32_t cutToCome;
    uint32_t cutHeader;
    uint32_t cutValid;
    // Communicate thread, datagram sockets: where cutting the received datagrams stopped (the first
    // byte not cut yet; the current datagram's bytes left, its data-part bytes left and its chat
    // length; its sender), valid while set; and the datagrams dropped for a data length longer than
    // the datagram.
    uint8_t* dgramAt;
    uint32_t dgramLeft;
    uint32_t dgramRest;
    uint32_t dgramDataLeft;
    uint32_t dgramChat;
    NuroNetAddr dgramAddress;
    NuroNetPort dgramPort;
    uint32_t dgramInDatagram;
    uint32_t dgramValid;
    uint32_t dgramDropped;
    // Communicate thread, datagram sockets: the datagram being assembled in the send buffer (its
    // destination; the chat request held for its end, whether one is held and whether its bytes are
    // in the buffer; whether a data request's bytes are).
    NuroNetAddr assemblyAddress;
    NuroNetPort assemblyPort;
    NuroNetPacketNode* chatRequest;
    uint32_t chatPending;
    uint32_t chatStored;
    uint32_t dataPresent;
    // Communicate thread: a send request partly stored into the send buffer.
    NuroNetPacketNode* pendingSend;
    uint32_t pendingSendValid;
};

// The server object of a listening socket: the parameters every accepted socket is opened with.
struct NuroNetInetServer {
    NuroNetOpenParam param;
};

constexpr uint32_t NURO_NET_STREAM_SLOT_SIZE = 32;
// The stack a socket's open asks for its communicate thread.
constexpr uint32_t NURO_NET_THREAD_STACK_REQUEST = 4096;

int32_t _nuroNetInitClientOpen(NuroNetSocketObject* socket, const NuroNetOpenParam* param, uint32_t extra);
int32_t _nuroNetInitAcceptClientOpen(NuroNetSocketObject* socket, int32_t virtualSocket, const NuroNetAddr* address,
                                     const NuroNetPort* port, const NuroNetOpenParam* param, uint32_t listenerIndex,
                                     uint32_t listenerSerial);
int32_t _nuroNetInitServerOpen(NuroNetSocketObject* socket, const NuroNetOpenParam* param, uint32_t extra);
void _nuroNetInitClientClose(NuroNetSocketObject* socket);
void _nuroNetInitServerClose(NuroNetSocketObject* socket);

int32_t nuroNetInitClientInitialize(NuroNetInetStream** stream, NuroNetWorkBuffer* work, const NuroNetOpenParam* param);
void nuroNetInitClientFinalize(NuroNetInetStream* stream);
int32_t nuroNetInitServerInitialize(NuroNetInetServer** server, NuroNetWorkBuffer* work, const NuroNetOpenParam* param);
int32_t nuroNetInitAllEventInitialize(NuroNetSocketObject* socket, NuroNetWorkBuffer* work);
void nuroNetInitAllEventFinalize(NuroNetSocketObject* socket);
int32_t nuroNetInitAllPacketQueueInitialize(NuroNetInetStream* stream, const NuroNetOpenParam* param);
void nuroNetInitAllPacketQueueFinalize(NuroNetInetStream* stream);
int32_t nuroNetInitAllThreadDataQueueInitialize(NuroNetInetStream* stream, NuroNetWorkBuffer* work, uint32_t typeWord,
                                                uint32_t capacity);
void nuroNetInitAllThreadDataQueueFinalize(NuroNetInetStream* stream);
int32_t nuroNetInitAllBufferInitialize(NuroNetInetStream* stream, NuroNetWorkBuffer* work, const NuroNetOpenParam* param);
void nuroNetInitAllBufferFinalize(NuroNetInetStream* stream);

void _nuroNetSetExternalCryptoInterface(const NuroNetExternalCryptoInterface* crypto);
void _nuroNetResetExternalCryptoInterface();
