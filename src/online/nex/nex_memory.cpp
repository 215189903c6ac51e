// The adapter's memory hooks: the reserve and NEX's allocation and release functions.
#include "online/nex/nex_memory.h"

#include <atomic>

#include "online/net/nuro_core.h"
#include "online/nex/nex_message_queue.h"
#include "online/nex/nuro_nex.h"
#include "online/nex/nuro_nex_errors.h"

namespace {

constexpr uint32_t kAlignment = 32;

// Taken and given back by the worker's start and end, and by a failed allocation on any thread.
std::atomic<void*> s_pReserve{nullptr};

void* pAllocate(size_t size)
{
    // The library allocator takes a 32-bit size. Without this test the cast would cut 0x100000010
    // down to 0x10 and NEX would get a block far smaller than it asked for.
    if (size > UINT32_MAX) {
        return nullptr;
    }
    return _nuroMalloc(kAlignment, static_cast<uint32_t>(size), "AllocFunction", _nuroNexGetAllocatorType());
}

}  // namespace

namespace Nuro {

void AcquireReservedMemory()
{
    if (s_pReserve.load(std::memory_order_acquire) != nullptr) {
        return;
    }
    void* block = _nuroMalloc(kAlignment, kReservedMemorySize, "AcquireReservedMemory", _nuroNexGetAllocatorType());
    void* none = nullptr;
    // Two threads can both find no reserve and allocate one. The exchange lets only the first
    // store its block, and the other gives its own back. If the allocation failed, nothing is
    // stored and a later call can try again.
    if (block != nullptr && !s_pReserve.compare_exchange_strong(none, block, std::memory_order_acq_rel)) {
        _nuroFree(block, "AcquireReservedMemory", _nuroNexGetAllocatorType());
    }
}

void ReleaseReservedMemory()
{
    // Exchanging the pointer for null hands the block to one caller only, so threads whose
    // allocations fail together cannot free it twice.
    if (void* block = s_pReserve.exchange(nullptr, std::memory_order_acq_rel)) {
        _nuroFree(block, "ReleaseReservedMemory", _nuroNexGetAllocatorType());
    }
}

bool isReservedMemoryHeld() { return s_pReserve.load(std::memory_order_acquire) != nullptr; }

void* AllocFunction(size_t size)
{
    if (void* block = pAllocate(size)) {
        return block;
    }
    // The reserve must go back before the second attempt and before postResult, which needs memory
    // for its own list node.
    ReleaseReservedMemory();
    void* block = pAllocate(size);
    // The error is recorded and posted even when the second attempt succeeds, because the reserve
    // is then spent.
    _nuroSetLastError(NURO_NEX_ERROR_NO_MEMORY);
    NexMesssageQueue* queue = Nex::getNexMessageQueue();
    if (queue != nullptr && queue->isInitialized()) {
        queue->postResult(NEX_MESSAGE_DISCONNECTED, static_cast<uint32_t>(NURO_NEX_ERROR_NO_MEMORY), 0);
    }
    return block;
}

void FreeFunction(void* block) { _nuroFree(block, "FreeFunction", _nuroNexGetAllocatorType()); }

}  // namespace Nuro
