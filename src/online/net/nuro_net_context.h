// The transport's one context (module 40): its owner's event callback, the network interface, the
// allocator type of every transport allocation, the socket table and the transport lock. Null while
// the transport is not started.
#pragma once

#include <atomic>
#include <cstdint>

#include "platform/kernel/os_mutex.h"

struct NuroNetInterface;
struct NuroNetSocketObject;

// The owner's event callback: (kind, error, 40-byte event record or null) -> a negative result refuses.
using NuroNetEventCallback = int32_t (*)(int32_t kind, int32_t error, const void* record);

struct NuroNetContext {
    // Replaced on the main thread while communicate threads raise their events through it.
    std::atomic<NuroNetEventCallback> callback;
    const NuroNetInterface* interface;
    int32_t allocatorType;
    NuroNetSocketObject* socketTable;
    int32_t socketCount;
    // Changed only under the transport lock; read by the poll on the main thread.
    std::atomic<uint32_t> socketsInUse;
    uint32_t threadPriority;
    int32_t virtualSocketCounter;
    int32_t virtualSocketCount;
    // Guards taking and freeing socket objects and the virtual socket count.
    plat::SMutex lock;
};

NuroNetContext* _GetNetContext();
// The allocator type of the transport's allocations: the context's, 0 while the transport is not
// started (the buffers are usable before, for the library's own tests of them).
int32_t _nuroNetGetAllocatorType();
// The transport lock; nothing while the transport is not started.
void _nuroNetLock();
void _nuroNetUnlock();
