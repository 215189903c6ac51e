// The transport's start-up and cleanup, and its fixed table of socket objects: taking and freeing
// objects, their serials, and the look-up of a caller's handle.
#include "online/net/nuro_net_socket_table.h"

#include <new>

#include "online/net/nuro_core.h"
#include "online/net/nuro_net_context_internal.h"
#include "online/net/nuro_net_errors.h"
#include "online/net/nuro_net_thread.h"

namespace {

// Last serial given out, 0 until the first one. Cleanup leaves it as it is, so the numbering goes
// on over a restart and a handle kept from before is unlikely to match a new object.
std::atomic<uint32_t> s_uiNetSerial{0};

constexpr uint32_t kDefaultPriority = 17;

}  // namespace

int32_t _nuroNetStartup(const NuroNetStartupParam* param, const NuroNetInterface* interface)
{
    if (_GetNetContext() != nullptr) {
        _nuroSetLastError(NURO_NET_ERROR_ALREADY_STARTED);
        return NURO_NET_ERROR_ALREADY_STARTED;
    }
    if (param == nullptr || param->socketCount <= 0 || param->callback == nullptr) {
        _nuroSetLastError(NURO_NET_ERROR_INVALID_PARAM);
        return NURO_NET_ERROR_INVALID_PARAM;
    }
    if (param->allocatorType < 0 || param->allocatorType >= NURO_ALLOCATOR_TYPE_COUNT) {
        return NURO_NET_ERROR_INVALID_PARAM;
    }
    void* memory = _nuroMalloc(32, sizeof(NuroNetContext), "_nuroNetStartup", param->allocatorType);
    if (memory == nullptr) {
        return NURO_NET_ERROR_NO_MEMORY;
    }
    NuroNetContext* context = new (memory) NuroNetContext{};
    context->threadPriority = _nuroNetThreadCheckPriority(param->threadPriority) ? param->threadPriority : kDefaultPriority;
    context->callback.store(param->callback);
    context->allocatorType = param->allocatorType;
    context->socketCount = param->socketCount;
    // The table's size in 64 bits: a count the allocator's 32-bit size cannot hold is refused.
    const uint64_t tableBytes = uint64_t{sizeof(NuroNetSocketObject)} * static_cast<uint32_t>(param->socketCount);
    void* table = tableBytes <= UINT32_MAX
                      ? _nuroMalloc(32, static_cast<uint32_t>(tableBytes), "_nuroNetStartup", param->allocatorType)
                      : nullptr;
    if (table == nullptr) {
        _nuroFree(memory, "_nuroNetStartup", param->allocatorType);
        _nuroSetLastError(NURO_NET_ERROR_NO_MEMORY);
        return NURO_NET_ERROR_NO_MEMORY;
    }
    context->socketTable = static_cast<NuroNetSocketObject*>(table);
    // Value-initialisation leaves each serial at 0, the mark of a free slot, so the new table
    // starts empty. The mutex is set up only after the object around it is constructed.
    for (int32_t i = 0; i < param->socketCount; ++i) {
        new (&context->socketTable[i]) NuroNetSocketObject{};
        plat::MutexInit(&context->socketTable[i].mutex);
    }
    plat::MutexInit(&context->lock);
    context->interface = interface;
    context->socketsInUse.store(0);
    // Published last, once the table and the locks are ready: from here a second start-up is
    // refused and look-ups go through the table.
    _nuroNetSetContext(context);
    return 0;
}

int32_t _nuroNetCleanup()
{
    NuroNetContext* context = _GetNetContext();
    if (context == nullptr) {
        return 0;
    }
    const int32_t type = context->allocatorType;
    // The context is withdrawn before its memory goes, so a look-up that starts later finds null.
    // No socket is closed and no thread is waited for here: object pointers taken earlier dangle
    // once the table is freed.
    _nuroNetSetContext(nullptr);
    if (context->socketTable != nullptr) {
        _nuroFree(context->socketTable, "_nuroNetCleanup", type);
        context->socketTable = nullptr;
    }
    _nuroFree(context, "_nuroNetCleanup", type);
    return 0;
}

uint16_t _GetNetSerial()
{
    uint32_t value = s_uiNetSerial.load(std::memory_order_relaxed);
    uint32_t next = 0;
    // A failed exchange reloads value, so next is worked out again from the newer serial. 0xFFFD
    // gives 0xFFFE; 0xFFFE gives 0xFFFF, which is skipped, so the numbering returns to 1 and
    // repeats after 65534 serials.
    do {
        next = (value + 1) & 0xFFFFu;
        if (next == 0xFFFF || next == 0) {
            next = 1;
        }
    } while (!s_uiNetSerial.compare_exchange_weak(value, next, std::memory_order_relaxed));
    return static_cast<uint16_t>(next);
}

int32_t _nuroNetAllocateSocketObject()
{
    NuroNetContext* context = _GetNetContext();
    if (context == nullptr || context->socketsInUse.load() >= static_cast<uint32_t>(context->socketCount)) {
        return -1;
    }
    for (int32_t i = 0; i < context->socketCount; ++i) {
        NuroNetSocketObject& object = context->socketTable[i];
        if (object.serial.load() != 0) {
            continue;
        }
        object.subState.store(NURO_NET_SUB_NOT_RUNNING);
        object.state.store(NURO_NET_STATE_ALLOCATED);
        object.requestFlags.store(0);
        // The serial comes last because a non-zero serial opens the slot to handle look-ups; by
        // then the state words must no longer be those of the slot's previous socket.
        object.serial.store(_GetNetSerial());
        context->socketsInUse.fetch_add(1);
        return i;
    }
    return -1;
}

void _nuroNetFreeSocketObject(NuroNetSocketObject* socket)
{
    NuroNetContext* context = _GetNetContext();
    socket->state.store(NURO_NET_STATE_FREE);
    // Handles stop matching here. The exchange reads and clears in one step, so freeing the same
    // object twice lowers the count once.
    const bool wasTaken = socket->serial.exchange(0) != 0;
    socket->requestFlags.store(0);
    socket->subState.store(NURO_NET_SUB_NOT_RUNNING);
    // Only an object that was taken counts down: the start-up frees every object of the new table.
    if (context != nullptr && wasTaken) {
        context->socketsInUse.fetch_sub(1);
    }
}

NuroNetSocketObject* _GetNetSocketObject(const NuroNetSocket* socket)
{
    const NuroNetContext* context = _GetNetContext();
    // Serial 0 is refused before the comparison because a free slot also holds 0 and would match.
    // Slot 3 closed under serial 7 and taken again under 8 turns the old handle {7, 3} into null.
    if (socket == nullptr || context == nullptr || socket->index >= static_cast<uint32_t>(context->socketCount) ||
        socket->serial == 0) {
        return nullptr;
    }
    NuroNetSocketObject* object = &context->socketTable[socket->index];
    return object->serial.load() == socket->serial ? object : nullptr;
}

uint32_t _GetNetSocketObjectIndex(const NuroNetSocketObject* socket)
{
    const NuroNetContext* context = _GetNetContext();
    if (socket == nullptr || context == nullptr) {
        return 0xFFFF;
    }
    // The search goes by serial, not address, so the object must still be taken: a freed one has
    // serial 0, which the first free slot matches too.
    const uint32_t serial = socket->serial.load();
    for (int32_t i = 0; i < context->socketCount; ++i) {
        if (context->socketTable[i].serial.load() == serial) {
            return static_cast<uint32_t>(i);
        }
    }
    return 0xFFFF;
}
