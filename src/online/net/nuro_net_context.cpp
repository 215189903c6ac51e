// The transport context's pointer and the transport lock.
#include "online/net/nuro_net_context.h"

#include "online/net/nuro_net_context_internal.h"

namespace {

// Holds the one pointer that says whether the transport is started. The release store and acquire
// load let a thread that sees the pointer also see the fields filled in before it was set.
std::atomic<NuroNetContext*> s_pNetContext{nullptr};

}  // namespace

NuroNetContext* _GetNetContext() { return s_pNetContext.load(std::memory_order_acquire); }

void _nuroNetSetContext(NuroNetContext* context) { s_pNetContext.store(context, std::memory_order_release); }

int32_t _nuroNetGetAllocatorType()
{
    const NuroNetContext* context = _GetNetContext();
    return context != nullptr ? context->allocatorType : 0;
}

// Lock and unlock each load the pointer afresh, so it must not change between the two, or the
// unlock would miss the mutex that was taken.
void _nuroNetLock()
{
    if (NuroNetContext* context = _GetNetContext()) {
        plat::MutexLock(&context->lock);
    }
}

void _nuroNetUnlock()
{
    if (NuroNetContext* context = _GetNetContext()) {
        plat::MutexUnlock(&context->lock);
    }
}
