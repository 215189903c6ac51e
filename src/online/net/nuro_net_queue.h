// The queues that carry work between the main thread and a socket's communicate thread. A packet
// queue is a list of packet nodes in arrival order, each node one run of its socket's bank buffer (a
// node header, then the payload), handed from one thread to the other by its state. A thread-data
// queue is a ring of fixed-size entries in the socket's work buffer with one writing and one reading
// thread. Every operation of either takes the queue's lock.
#pragma once

#include <cstdint>

#include "online/net/nuro_net_buffer.h"
#include "online/net/nuro_net_socket.h"
#include "platform/kernel/os_mutex.h"

// Packet node states.
enum : uint32_t {
    NURO_NET_NODE_FILLING = 1,
    NURO_NET_NODE_READY = 2,
    NURO_NET_NODE_TAKEN = 4,
    NURO_NET_NODE_ANNOUNCED = 8,
};

// Kind masks of the data a node holds.
enum : uint32_t { NURO_NET_KIND_DATA = 1, NURO_NET_KIND_CHAT = 4 };

struct NuroNetPacketNode {
    NuroNetPacketNode* next;
    NuroNetPacketNode* previous;
    uint32_t state;
    uint32_t bankHandle;
    NuroNetAddr address;
    NuroNetPort port;
    uint32_t kindMask;
    uint32_t size;
    uint32_t offset;
    uint8_t* data;
    uint32_t reserved;
};

// The bytes of a node's header in its run, the payload following (a multiple of 16, so that the
// payload is aligned as the header is).
constexpr uint32_t NURO_NET_NODE_HEADER = (sizeof(NuroNetPacketNode) + 15) / 16 * 16;

constexpr uint32_t NURO_NET_PACKET_QUEUE_CAPACITY = 200;
constexpr uint32_t NURO_NET_THREAD_DATA_QUEUE_CAPACITY = 150;

struct NuroNetPacketQueue {
    NuroNetPacketNode* head;
    NuroNetPacketNode* tail;
    plat::SMutex lock;
    uint32_t count;
    uint32_t capacity;
    uint8_t usable;
};

int32_t _nuroNetPacketQueueInitialize(NuroNetPacketQueue* queue, uint32_t capacity);
void _nuroNetPacketQueueFinalize(NuroNetBankBuffer* bank, NuroNetPacketQueue* queue);
void _nuroNetPacketQueueClear(NuroNetPacketQueue* queue);
uint32_t _nuroNetPacketQueueGetCount(NuroNetPacketQueue* queue);
bool _nuroNetPacketQueueIsEmpty(NuroNetPacketQueue* queue);
// A node of size payload bytes at the tail, in state 1 (being filled); null when the queue is full or
// not usable (0x80281012), the bank has no run for it, or the list is broken (0x8028000b).
NuroNetPacketNode* _nuroNetPacketQueueAddDataTail(NuroNetBankBuffer* bank, NuroNetPacketQueue* queue, uint32_t size,
                                                  uint32_t kindMask, const NuroNetAddr* address,
                                                  const NuroNetPort* port);
// The first ready node (of a kind in mask; of a state; from an address and port), marked taken.
NuroNetPacketNode* _nuroNetPacketQueueGetHeadData(NuroNetPacketQueue* queue);
NuroNetPacketNode* _nuroNetPacketQueueGetSelectTypeData(NuroNetPacketQueue* queue, uint32_t mask);
NuroNetPacketNode* _nuroNetPacketQueueGetSelectTypeDataByState(NuroNetPacketQueue* queue, uint32_t mask,
                                                               uint32_t state);
NuroNetPacketNode* _nuroNetPacketQueueGetSelectTypeDataByAddressAndPort(NuroNetPacketQueue* queue, uint32_t mask,
                                                                        const NuroNetAddr* address,
                                                                        const NuroNetPort* port);
// Unlinks the node and gives its run back to the bank.
void _nuroNetPacketQueueDeleteSelectData(NuroNetBankBuffer* bank, NuroNetPacketQueue* queue, NuroNetPacketNode* node);

// Thread-data queue kinds: send requests, returned receive positions, receive records, sends done.
enum : uint32_t {
    NURO_NET_TDQ_SEND_REQUEST = 1,
    NURO_NET_TDQ_RECEIVE_RETURN = 2,
    NURO_NET_TDQ_RECEIVE_RECORD = 10,
    NURO_NET_TDQ_SEND_DONE = 11,
};

// What a communicate thread reports of received bytes: one piece of a message lying in the socket's
// receive buffer. A datagram arrives in one record (size equal to total); a stream message may arrive
// in several, in order, total counting the message's bytes still to come including this piece.
struct NuroNetReceiveRecord {
    uint32_t kind;
    uint8_t* data;
    uint32_t size;
    uint32_t total;
    NuroNetAddr address;
    NuroNetPort port;
    uint32_t reserved;
};

// The bytes of a receive record (kind 10), and of the other kinds' entries: a node pointer or a
// position in a receive buffer.
constexpr uint32_t NURO_NET_RECEIVE_RECORD_SIZE = sizeof(NuroNetReceiveRecord);
constexpr uint32_t NURO_NET_POINTER_ENTRY_SIZE = sizeof(void*);

struct NuroNetThreadDataQueue {
    uint8_t* base;
    uint8_t* tail;
    uint8_t* head;
    uint32_t count;
    uint32_t capacity;
    uint32_t entrySize;
    uint32_t kind;
    plat::SMutex lock;
};

int32_t _nuroNetThreadDataQueueInitialize(NuroNetThreadDataQueue* queue, NuroNetWorkBuffer* work, uint32_t kind,
                                          uint32_t capacity);
int32_t _nuroNetThreadDataQueueFinalize(NuroNetThreadDataQueue* queue);
// Copies entry (a pointer or a receive record by the kind) to the tail: 0, or 0x80280004 when full.
int32_t _nuroNetThreadDataQueueAddTail(NuroNetThreadDataQueue* queue, const void* entry);
// Copies the oldest entry out: the count before (0 when empty, entry untouched).
uint32_t _nuroNetThreadDataQueueRemoveHead(NuroNetThreadDataQueue* queue, void* entry);
bool _nuroNetThreadDataQueueIsAddThreadData(NuroNetThreadDataQueue* queue);
