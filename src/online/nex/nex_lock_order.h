// The adapter's lock order: the context mutex, then the dispatch mutex, then at most one queue
// mutex, innermost. A thread takes a lock only when its level lies above every lock it holds, or it
// is one it holds already (the kernel's mutexes are recursive). Debug builds assert it at every lock.
#pragma once

#include <cstdint>

#include "platform/kernel/os_mutex.h"

namespace Nuro {

enum class NexLockLevel : uint8_t {
    Context = 1,
    Dispatch = 2,
    Queue = 3,
};

// Whether the calling thread may take mutex at level now.
bool bNexLockOrderAllows(const plat::SMutex* mutex, NexLockLevel level);
// The bookkeeping of the calling thread's held adapter locks (every build keeps it; only debug
// builds assert).
void NexLockOrderNoteLocked(const plat::SMutex* mutex, NexLockLevel level);
void NexLockOrderNoteUnlocked(const plat::SMutex* mutex);

// Locks mutex for the life of a scope, checked against the order.
class CNexLock {
public:
    CNexLock(plat::SMutex* mutex, NexLockLevel level);
    ~CNexLock();
    CNexLock(const CNexLock&) = delete;
    CNexLock& operator=(const CNexLock&) = delete;

private:
    plat::SMutex* m_pMutex;
};

}  // namespace Nuro
