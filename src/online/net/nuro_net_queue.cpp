// Packet queues and thread-data queues.
#include "online/net/nuro_net_queue.h"

#include <cstring>

#include "online/net/nuro_core.h"
#include "online/net/nuro_net_errors.h"

namespace {

bool bUsable(const NuroNetPacketQueue* queue)
{
    if (queue == nullptr || queue->usable != 1) {
        _nuroSetLastError(NURO_NET_ERROR_QUEUE_FULL);
        return false;
    }
    return true;
}

bool bAddressEqual(const NuroNetAddr& a, const NuroNetAddr& b) { return a.words[2] == b.words[2]; }

// The first node in state whose kind shares a bit with mask and that match accepts, marked taken.
template <typename TMatch>
NuroNetPacketNode* pTakeFirst(NuroNetPacketQueue* queue, uint32_t mask, uint32_t state, TMatch match)
{
    if (!bUsable(queue)) {
        return nullptr;
    }
    plat::CMutexLock lock(&queue->lock);
    for (NuroNetPacketNode* node = queue->head; node != nullptr; node = node->next) {
        if (node->state == state && (node->kindMask & mask) != 0 && match(*node)) {
            node->state = NURO_NET_NODE_TAKEN;
            return node;
        }
    }
    return nullptr;
}

bool bAny(const NuroNetPacketNode& /*node*/) { return true; }

uint32_t EntrySize(uint32_t kind)
{
    switch (kind) {
    case NURO_NET_TDQ_SEND_REQUEST:
    case NURO_NET_TDQ_RECEIVE_RETURN:
    case NURO_NET_TDQ_SEND_DONE:
        return NURO_NET_POINTER_ENTRY_SIZE;
    case NURO_NET_TDQ_RECEIVE_RECORD:
        return NURO_NET_RECEIVE_RECORD_SIZE;
    default:
        return 0;
    }
}

}  // namespace

int32_t _nuroNetPacketQueueInitialize(NuroNetPacketQueue* queue, uint32_t capacity)
{
    plat::MutexInit(&queue->lock);
    queue->head = nullptr;
    queue->tail = nullptr;
    queue->count = 0;
    queue->capacity = capacity;
    queue->usable = 1;
    return 0;
}

void _nuroNetPacketQueueFinalize(NuroNetBankBuffer* bank, NuroNetPacketQueue* queue)
{
    {
        plat::CMutexLock lock(&queue->lock);
        for (NuroNetPacketNode* node = queue->head; node != nullptr;) {
            NuroNetPacketNode* next = node->next;
            _nuroNetBankBufferFree(bank, node->bankHandle);
            node = next;
        }
        queue->head = nullptr;
        queue->tail = nullptr;
        queue->count = 0;
        queue->capacity = 0;
        queue->usable = 0;
    }
}

void _nuroNetPacketQueueClear(NuroNetPacketQueue* queue)
{
    plat::CMutexLock lock(&queue->lock);
    queue->capacity = 0;
    queue->usable = 0;
}

uint32_t _nuroNetPacketQueueGetCount(NuroNetPacketQueue* queue)
{
    plat::CMutexLock lock(&queue->lock);
    return queue->count;
}

bool _nuroNetPacketQueueIsEmpty(NuroNetPacketQueue* queue) { return _nuroNetPacketQueueGetCount(queue) == 0; }

NuroNetPacketNode* _nuroNetPacketQueueAddDataTail(NuroNetBankBuffer* bank, NuroNetPacketQueue* queue, uint32_t size,
                                                  uint32_t kindMask, const NuroNetAddr* address,
                                                  const NuroNetPort* port)
{
    if (!bUsable(queue)) {
        return nullptr;
    }
    NuroNetPacketNode* node = nullptr;
    uint32_t handle = 0;
    {
        plat::CMutexLock lock(&queue->lock);
        if (queue->count >= queue->capacity) {
            _nuroSetLastError(NURO_NET_ERROR_QUEUE_FULL);
            return nullptr;
        }
        // A payload the run's 32-bit size cannot hold beside the header finds no run.
        if (size > UINT32_MAX - NURO_NET_NODE_HEADER) {
            _nuroSetLastError(NURO_NET_ERROR_NO_ROOM);
            return nullptr;
        }
        void* run = nullptr;
        if (_nuroNetBankBufferAlloc(bank, size + NURO_NET_NODE_HEADER, &handle, &run) != 0) {
            return nullptr;
        }
        if (queue->head != nullptr && queue->tail == nullptr) {
            _nuroNetBankBufferFree(bank, handle);
            _nuroSetLastError(NURO_NET_ERROR_INCONSISTENT);
            return nullptr;
        }
        node = static_cast<NuroNetPacketNode*>(run);
        *node = NuroNetPacketNode{};
        node->previous = queue->tail;
        if (queue->tail != nullptr) {
            queue->tail->next = node;
        } else {
            queue->head = node;
        }
        queue->tail = node;
        ++queue->count;
        // Filled in before the lock goes: the other thread's walk reads the state and the kind.
        node->state = NURO_NET_NODE_FILLING;
        node->bankHandle = handle;
        if (address != nullptr) {
            node->address = *address;
        }
        if (port != nullptr) {
            node->port = *port;
        }
        node->size = size;
        node->kindMask = kindMask;
        node->offset = 0;
        node->data = reinterpret_cast<uint8_t*>(node) + NURO_NET_NODE_HEADER;
    }
    return node;
}

NuroNetPacketNode* _nuroNetPacketQueueGetHeadData(NuroNetPacketQueue* queue)
{
    return pTakeFirst(queue, UINT32_MAX, NURO_NET_NODE_READY, &bAny);
}

NuroNetPacketNode* _nuroNetPacketQueueGetSelectTypeData(NuroNetPacketQueue* queue, uint32_t mask)
{
    return pTakeFirst(queue, mask, NURO_NET_NODE_READY, &bAny);
}

NuroNetPacketNode* _nuroNetPacketQueueGetSelectTypeDataByState(NuroNetPacketQueue* queue, uint32_t mask,
                                                               uint32_t state)
{
    return pTakeFirst(queue, mask, state, &bAny);
}

NuroNetPacketNode* _nuroNetPacketQueueGetSelectTypeDataByAddressAndPort(NuroNetPacketQueue* queue, uint32_t mask,
                                                                        const NuroNetAddr* address,
                                                                        const NuroNetPort* port)
{
    if (address == nullptr || port == nullptr) {
        return nullptr;
    }
    // No Internet address is multicast, so only the address's equality counts.
    return pTakeFirst(queue, mask, NURO_NET_NODE_READY, [&](const NuroNetPacketNode& node) {
        return node.port.value == port->value && bAddressEqual(node.address, *address);
    });
}

void _nuroNetPacketQueueDeleteSelectData(NuroNetBankBuffer* bank, NuroNetPacketQueue* queue, NuroNetPacketNode* node)
{
    if (queue == nullptr || node == nullptr) {
        return;
    }
    {
        plat::CMutexLock lock(&queue->lock);
        if (node->previous != nullptr) {
            node->previous->next = node->next;
        } else {
            queue->head = node->next;
        }
        if (node->next != nullptr) {
            node->next->previous = node->previous;
        } else {
            queue->tail = node->previous;
        }
        --queue->count;
    }
    _nuroNetBankBufferFree(bank, node->bankHandle);
}

int32_t _nuroNetThreadDataQueueInitialize(NuroNetThreadDataQueue* queue, NuroNetWorkBuffer* work, uint32_t kind,
                                          uint32_t capacity)
{
    if (capacity == 0) {
        _nuroSetLastError(NURO_NET_ERROR_INVALID_PARAM);
        return NURO_NET_ERROR_INVALID_PARAM;
    }
    const uint32_t entrySize = EntrySize(kind);
    if (entrySize == 0) {
        return -1;
    }
    // In 64 bits: a capacity whose ring would not fit 32 bits is too large for any work buffer.
    const uint64_t bytes = uint64_t{capacity} * entrySize;
    void* memory = nullptr;
    const int32_t carved =
        _nuroNetWorkBufferCarve(work, &memory, bytes <= UINT32_MAX ? static_cast<uint32_t>(bytes) : UINT32_MAX);
    if (carved != 0) {
        return carved;
    }
    std::memset(memory, 0, static_cast<size_t>(bytes));
    plat::MutexInit(&queue->lock);
    queue->base = static_cast<uint8_t*>(memory);
    queue->head = queue->base;
    queue->tail = queue->base;
    queue->count = 0;
    queue->capacity = capacity;
    queue->entrySize = entrySize;
    queue->kind = kind;
    return 0;
}

int32_t _nuroNetThreadDataQueueFinalize(NuroNetThreadDataQueue* queue)
{
    plat::CMutexLock lock(&queue->lock);
    queue->base = nullptr;
    queue->tail = nullptr;
    queue->head = nullptr;
    queue->count = 0;
    queue->capacity = 0;
    queue->entrySize = 0;
    queue->kind = 0;
    return 0;
}

int32_t _nuroNetThreadDataQueueAddTail(NuroNetThreadDataQueue* queue, const void* entry)
{
    plat::CMutexLock lock(&queue->lock);
    if (queue->base == nullptr || queue->count >= queue->capacity) {
        _nuroSetLastError(NURO_NET_ERROR_NO_ROOM);
        return NURO_NET_ERROR_NO_ROOM;
    }
    std::memcpy(queue->tail, entry, queue->entrySize);
    queue->tail += queue->entrySize;
    if (queue->tail == queue->base + size_t{queue->capacity} * queue->entrySize) {
        queue->tail = queue->base;
    }
    ++queue->count;
    return 0;
}

uint32_t _nuroNetThreadDataQueueRemoveHead(NuroNetThreadDataQueue* queue, void* entry)
{
    plat::CMutexLock lock(&queue->lock);
    if (queue->count == 0) {
        return 0;
    }
    std::memcpy(entry, queue->head, queue->entrySize);
    queue->head += queue->entrySize;
    if (queue->head == queue->base + size_t{queue->capacity} * queue->entrySize) {
        queue->head = queue->base;
    }
    return queue->count--;
}

bool _nuroNetThreadDataQueueIsAddThreadData(NuroNetThreadDataQueue* queue)
{
    if (queue == nullptr) {
        return false;
    }
    plat::CMutexLock lock(&queue->lock);
    return queue->count < queue->capacity;
}
