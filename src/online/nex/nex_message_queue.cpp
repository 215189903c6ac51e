// The worker queue's two lists and their mutexes.
#include "online/nex/nex_message_queue.h"

#include <new>

#include "online/net/nuro_core.h"
#include "online/nex/nex_allocator.h"
#include "online/nex/nex_lock_order.h"
#include "online/nex/nuro_nex_errors.h"

namespace Nuro {

namespace {

template <typename T>
T* pMakeBlock(const char* tag)
{
    // Allocator type 0 here must match the type FreeBlock passes.
    void* block = _nuroMalloc(NexAllocator::kAlignment, sizeof(T), tag, 0);
    return block != nullptr ? new (block) T() : nullptr;
}

template <typename T>
void FreeBlock(T* object, const char* tag)
{
    if (object != nullptr) {
        object->~T();
        _nuroFree(object, tag, 0);
    }
}

template <typename T>
int32_t nPost(plat::SMutex* mutex, NexList<T>* list, const T& record)
{
    CNexLock lock(mutex, NexLockLevel::Queue);
    // A missing list is reported through the return value alone; the last error is set only when
    // no node can be had.
    if (list == nullptr) {
        return NURO_NEX_ERROR_NOT_STARTED;
    }
    if (!list->push_back(record)) {
        _nuroSetLastError(NURO_NEX_ERROR_NO_MEMORY);
        return NURO_NEX_ERROR_NO_MEMORY;
    }
    return NURO_RESULT_SUCCESS;
}

template <typename T>
bool bTake(plat::SMutex* mutex, NexList<T>* list, T* out)
{
    CNexLock lock(mutex, NexLockLevel::Queue);
    // A list that is not made and an empty one both give false.
    return list != nullptr && list->pop_front(out);
}

}  // namespace

// Must not be called on a queue that is already made, since the pointers would be overwritten and
// the old lists lost.
bool NexMesssageQueue::initialize()
{
    // The mutexes come first because finalize, which also cleans up a failed start, locks both.
    plat::MutexInit(&m_RequestMutex);
    plat::MutexInit(&m_ResultMutex);
    m_pRequests = pMakeBlock<NexList<NexMessage>>("initialize");
    m_pResults = pMakeBlock<NexList<NexResultMessage>>("initialize");
    m_pSignal = pMakeBlock<plat::SEvent>("initialize");
    if (m_pSignal != nullptr) {
        // The event is set up before the check below, since finalize resets and destroys any event
        // block that is not null.
        plat::EventInit(m_pSignal, plat::EVENT_MODE_AUTO, false);
    }
    if (m_pRequests == nullptr || m_pResults == nullptr || m_pSignal == nullptr) {
        finalize();
        return false;
    }
    return true;
}

void NexMesssageQueue::finalize()
{
    // Each list is detached under its own mutex, one after the other, so the two are never held
    // together. Posts that find the pointer null get the not-started code. Every pointer is tested
    // and then cleared, so a partly made queue or a second call is handled as well. Queued values
    // are plain numbers to the lists, so a block whose address is still queued is not freed here.
    NexList<NexMessage>* requests = nullptr;
    NexList<NexResultMessage>* results = nullptr;
    {
        CNexLock lock(&m_RequestMutex, NexLockLevel::Queue);
        requests = m_pRequests;
        m_pRequests = nullptr;
    }
    {
        CNexLock lock(&m_ResultMutex, NexLockLevel::Queue);
        results = m_pResults;
        m_pResults = nullptr;
    }
    FreeBlock(requests, "finalize");
    FreeBlock(results, "finalize");
    if (m_pSignal != nullptr) {
        plat::EventReset(m_pSignal);
        plat::EventDestroy(m_pSignal);
        FreeBlock(m_pSignal, "finalize");
        m_pSignal = nullptr;
    }
}

int32_t NexMesssageQueue::postRequest(NexMessageType type, uintptr_t value)
{
    return nPost(&m_RequestMutex, m_pRequests, NexMessage{type, value});
}

int32_t NexMesssageQueue::postResult(NexMessageType kind, uint32_t code, uintptr_t value)
{
    return nPost(&m_ResultMutex, m_pResults, NexResultMessage{kind, code, value});
}

bool NexMesssageQueue::takeRequest(NexMessage* out) { return bTake(&m_RequestMutex, m_pRequests, out); }

bool NexMesssageQueue::takeResult(NexResultMessage* out) { return bTake(&m_ResultMutex, m_pResults, out); }

bool NexMesssageQueue::isResultEmpty()
{
    CNexLock lock(&m_ResultMutex, NexLockLevel::Queue);
    // The answer holds only while the mutex is held; a result may be posted right after it is
    // released.
    return m_pResults == nullptr || m_pResults->empty();
}

bool NexMesssageQueue::isExistsMessage(NexMessageType type)
{
    CNexLock lock(&m_RequestMutex, NexLockLevel::Queue);
    // Only waiting requests are searched: one the worker has already taken is not found, and
    // results are not looked at.
    return m_pRequests != nullptr && m_pRequests->any([type](const NexMessage& m) { return m.type == type; });
}

void NexMesssageQueue::deleteMessage(NexMessageType type)
{
    CNexLock lock(&m_RequestMutex, NexLockLevel::Queue);
    if (m_pRequests != nullptr) {
        // A removed request's value is dropped unread, so a block it points to remains the
        // caller's concern.
        m_pRequests->remove_if([type](const NexMessage& m) { return m.type == type; });
    }
}

}  // namespace Nuro
