// The adapter's event queue: a list of events under its own mutex, the innermost of the adapter's
// locks.
#include "online/nex/nuro_nex_event.h"

#include <new>

#include "online/net/nuro_core.h"
#include "online/nex/nex_allocator.h"
#include "online/nex/nex_lock_order.h"

namespace {

constinit plat::SMutex s_Mutex{};
Nuro::NexEvent::Queue* s_pQueue = nullptr;

}  // namespace

namespace Nuro {

bool NexEvent::initialize()
{
    plat::MutexInit(&s_Mutex);
    CNexLock lock(&s_Mutex, NexLockLevel::Queue);
    // A repeated call keeps the list already there, with its queued events, and still returns
    // true.
    if (s_pQueue == nullptr) {
        // When memory runs out the pointer stays null: the result is false, and enqueue answers
        // not-started until a later call makes the list.
        s_pQueue = new (std::nothrow) Queue();
    }
    return s_pQueue != nullptr;
}

void NexEvent::finalize()
{
    Queue* queue = nullptr;
    {
        CNexLock lock(&s_Mutex, NexLockLevel::Queue);
        queue = s_pQueue;
        // Once detached under the lock, the list can no longer be reached by enqueue or dequeue,
        // so it is deleted below with the mutex free.
        s_pQueue = nullptr;
    }
    delete queue;
}

int32_t NexEvent::enqueue(NuroNexEvent kind, int32_t value, void* data)
{
    CNexLock lock(&s_Mutex, NexLockLevel::Queue);
    if (s_pQueue == nullptr) {
        return NURO_NEX_ERROR_NOT_STARTED;
    }
    if (!s_pQueue->push_back(EventData{kind, value, data})) {
        _nuroSetLastError(NURO_NEX_ERROR_NO_MEMORY);
        return NURO_NEX_ERROR_NO_MEMORY;
    }
    return NURO_RESULT_SUCCESS;
}

bool NexEvent::dequeue(EventData* out)
{
    CNexLock lock(&s_Mutex, NexLockLevel::Queue);
    if (s_pQueue == nullptr || !s_pQueue->pop_front(out)) {
        if (out != nullptr) {
            *out = EventData{NURO_NEX_EVENT_NONE, 0, nullptr};
        }
        return false;
    }
    return true;
}

bool NexEvent::isEmpty()
{
    CNexLock lock(&s_Mutex, NexLockLevel::Queue);
    return s_pQueue == nullptr || s_pQueue->empty();
}

plat::SMutex* NexEvent::getMutex() { return &s_Mutex; }

// Takes no lock: a caller needs to hold getMutex() for as long as it uses the list, because
// finalize must get that mutex before it can detach and delete it.
NexEvent::Queue* NexEvent::getQueue() { return s_pQueue; }

}  // namespace Nuro
