// Communicate threads: their records, ids, life and entry.
#include "online/net/nuro_net_thread.h"

#include <cstdio>
#include <new>

#include "online/net/nuro_core.h"
#include "online/net/nuro_net_buffer.h"
#include "online/net/nuro_net_clock.h"
#include "online/net/nuro_net_context.h"
#include "online/net/nuro_net_errors.h"
#include "online/net/nuro_net_socket.h"

namespace {

// Stack sizes are rounded down to this and the stack's lowest address is rounded up to it.
constexpr uint32_t kStackAlignment = 4096;
constexpr uint32_t kLeastStack = 16384;

std::atomic<uint32_t> s_uiNetThreadCounter{0};
// The id of the communicate thread running on this host thread; 0 on any other.
thread_local uint32_t t_uiNetThreadId = 0;

// Frees through stackBlock, since stack may lie some bytes inside the block. The null check lets a
// record that never got a stack pass, and clearing both pointers keeps a second call from freeing
// twice.
void FreeStack(_NuroNetThreadID* record)
{
    if (record->stackBlock != nullptr) {
        _nuroFree(record->stackBlock, "_nuroNetThreadDelete", _nuroNetGetAllocatorType());
        record->stackBlock = nullptr;
        record->stack = nullptr;
    }
}

// Joins the thread when one was made, and releases its platform record.
void JoinThread(_NuroNetThreadID* record)
{
    plat::bThreadJoin(&record->thread, nullptr);
    plat::ThreadDestroy(&record->thread);
}

}  // namespace

// The record lives in the work buffer, so nothing here frees it singly. When carving fails, its
// code is passed on and *record stays as it was.
int32_t _nuroNetThreadIDInit(_NuroNetThreadID** record, NuroNetWorkBuffer* work)
{
    if (record == nullptr || work == nullptr) {
        return _nuroFail(NURO_NET_ERROR_INVALID_PARAM);
    }
    void* memory = nullptr;
    const int32_t carved = _nuroNetWorkBufferCarve(work, &memory, sizeof(_NuroNetThreadID));
    if (carved != 0) {
        return carved;
    }
    _NuroNetThreadID* made = new (memory) _NuroNetThreadID{};
    plat::EventInit(&made->wake, plat::EVENT_MODE_AUTO);
    made->stackSize = 0;
    made->stack = nullptr;
    *record = made;
    return 0;
}

uint32_t createThreadId(_NuroNetThreadID* record)
{
    // The counter is an atomic: the transport lock the ids were once taken under guards nothing more.
    uint32_t id = s_uiNetThreadCounter.fetch_add(1, std::memory_order_relaxed) + 1;
    // Id 0 means no running thread, so when the counter wraps to 0 the next number is taken.
    if (id == 0) {
        id = s_uiNetThreadCounter.fetch_add(1, std::memory_order_relaxed) + 1;
    }
    // The largest id, 4294967295, has ten digits and fits the 16-byte name with its terminator.
    std::snprintf(record->name, sizeof record->name, "%u", id);
    return id;
}

uint32_t getCurrentThreadId()
{
    return t_uiNetThreadId != 0 ? t_uiNetThreadId : static_cast<uint32_t>(NURO_NET_ERROR_INVALID_STATE);
}

int32_t _nuroNetThreadCreate(_NuroNetThreadID** record, const NuroNetThreadParam* param)
{
    if (param == nullptr) {
        return _nuroFail(NURO_NET_ERROR_INVALID_PARAM);
    }
    if (param->socket == nullptr) {
        return _nuroFail(NURO_NET_ERROR_NO_SOCKET);
    }
    // The record must already come from _nuroNetThreadIDInit. A stack size of 0 is refused, while
    // 1 would be raised to the least size.
    if (record == nullptr || *record == nullptr || param->stackSize == 0) {
        return _nuroFail(NURO_NET_ERROR_INVALID_PARAM);
    }
    _NuroNetThreadID* made = *record;
    uint32_t stackSize = kLeastStack;
    if (param->stackSize >= kLeastStack) {
        // Rounds down to whole 4,096-byte units: 20000 gives 4 units, 16384. Anything below 16384
        // keeps the least size.
        stackSize = param->stackSize / kStackAlignment * kStackAlignment;
    }
    // A requested size near 4 GiB leaves no room for the block's slack: refused, not wrapped.
    if (stackSize > UINT32_MAX - kLeastStack) {
        return _nuroFail(NURO_NET_ERROR_NO_MEMORY);
    }
    void* block = _nuroMalloc(128, stackSize + kLeastStack, "_nuroNetThreadCreate", _nuroNetGetAllocatorType());
    if (block == nullptr) {
        return _nuroFail(NURO_NET_ERROR_NO_MEMORY);
    }
    const uintptr_t address = reinterpret_cast<uintptr_t>(block);
    made->stackSize = stackSize;
    // Skips to the next 4,096 boundary: an address 64 bytes past one moves up 4032, an aligned one
    // moves 0. The skip is at most 4095 bytes, well inside the 16384 extra bytes allocated.
    made->stack = static_cast<uint8_t*>(block) + ((kStackAlignment - address % kStackAlignment) % kStackAlignment);
    made->stackBlock = block;
    // Clears a signal left from earlier, which would otherwise end the new thread's first wait at
    // once.
    plat::EventReset(&made->wake);
    // The id has to be stored before the thread is created, because the thread copies it from the
    // record as it starts.
    made->id.store(createThreadId(made), std::memory_order_release);
    // The stack grows downwards, so the thread is given its upper end, not made->stack.
    if (!plat::bThreadCreate(&made->thread, &_nuroThreadCommunicateThreadFuncAux, 1, param->socket,
                             made->stack + stackSize, stackSize, static_cast<int32_t>(param->priority),
                             _nurocafeGetUseCoreNo())) {
        // With the id back at 0 the record counts as having no thread, and _nuroNetThreadWake
        // refuses it.
        made->id.store(0, std::memory_order_release);
        return NURO_NET_ERROR_THREAD_CREATE;
    }
    plat::ThreadSetName(&made->thread, made->name);
    plat::ThreadResume(&made->thread);
    return 0;
}

bool _nuroNetThreadIDIsExist(_NuroNetThreadID* const* record)
{
    return record != nullptr && *record != nullptr && (*record)->id.load(std::memory_order_acquire) != 0;
}

bool _nuroNetThreadIsExist(_NuroNetThreadID* const* record) { return _nuroNetThreadIDIsExist(record); }

bool _nuroNetThreadCompareThreadId(_NuroNetThreadID* const* record)
{
    return _nuroNetThreadIDIsExist(record) && (*record)->id.load(std::memory_order_acquire) == getCurrentThreadId();
}

void _nuroNetThreadSleep(_NuroNetThreadID** record, int64_t timeout)
{
    if (timeout == 0) {
        if (record != nullptr && *record != nullptr) {
            // A wake signalled before this wait is not lost: the event stays set until one wait
            // takes it.
            plat::EventWait(&(*record)->wake);
        }
        return;
    }
    // Clamps to what the sleep can take: -5 becomes 0, and 5000000000 becomes 4294967295.
    _nuroNetSleep(timeout > int64_t{UINT32_MAX} ? UINT32_MAX : static_cast<uint32_t>(timeout < 0 ? 0 : timeout));
}

int32_t _nuroNetThreadWake(_NuroNetThreadID** record)
{
    if (!_nuroNetThreadIsExist(record)) {
        return NURO_NET_ERROR_INVALID_PARAM;
    }
    plat::EventSignal(&(*record)->wake);
    return 0;
}

// Blocks until the thread has ended. The signal ends only a wait on the event, so the thread's
// body must find its own reason to return.
int32_t _nuroNetThreadIDDelete(_NuroNetThreadID** record)
{
    if (record == nullptr || *record == nullptr) {
        return NURO_NET_ERROR_INVALID_PARAM;
    }
    _NuroNetThreadID* made = *record;
    // Signalled directly, not through _nuroNetThreadWake, which refuses a thread that has already
    // cleared its id but still has to be joined.
    plat::EventSignal(&made->wake);
    JoinThread(made);
    plat::EventReset(&made->wake);
    // Only after the join, since the thread runs on this stack until it ends.
    FreeStack(made);
    *record = nullptr;
    return 0;
}

int32_t _nuroNetThreadDelete(_NuroNetThreadID** record) { return _nuroNetThreadIDDelete(record); }

// The same as a plain delete: the wake is reset only once the thread has ended, since a reset between
// the signal and the join could take the wake back before the thread woke, and a thread waiting for
// its wake would then never end.
int32_t _nuroNetThreadForceDelete(_NuroNetThreadID** record) { return _nuroNetThreadIDDelete(record); }

bool _nuroNetThreadCheckPriority(uint32_t priority) { return priority < 32; }

int _nuroThreadCommunicateThreadFuncAux(int /*argc*/, void* socket)
{
    // The body's result is dropped here; the thread's exit value is always 0.
    _nuroThreadCommunicateThreadFunc(static_cast<NuroNetSocketObject*>(socket));
    return 0;
}

int32_t _nuroThreadCommunicateThreadFunc(NuroNetSocketObject* socket)
{
    if (socket == nullptr) {
        return _nuroFail(NURO_NET_ERROR_INVALID_PARAM);
    }
    const NuroNetContext* context = _GetNetContext();
    const uint32_t index = _GetNetSocketObjectIndex(socket);
    // The index is checked against the count before the table is read, and the serials must match,
    // so a pointer that is not a current table entry is turned away.
    if (context == nullptr || index >= static_cast<uint32_t>(context->socketCount) ||
        context->socketTable[index].serial.load() != socket->serial.load() || socket->thread == nullptr) {
        return _nuroFail(NURO_NET_ERROR_NO_SOCKET);
    }
    // Kept per host thread, so getCurrentThreadId answers without knowing the socket.
    t_uiNetThreadId = socket->thread->id.load(std::memory_order_acquire);
    int32_t result = 0;
    if ((socket->typeFlags & NURO_NET_FLAG_STREAM_BASED) == 0) {
        result = _nuroNetDatagramClientCommunicateThreadFunc(socket);
    } else if (socket->role == NURO_NET_ROLE_SERVER) {
        result = _nuroNetStreamServerCommunicateThreadFunc(socket);
    } else {
        result = _nuroNetStreamClientCommunicateThreadFunc(socket);
    }
    t_uiNetThreadId = 0;
    // Last use of the record by this thread: from here on it no longer counts as existing. The
    // record must stay valid until then, which the join in _nuroNetThreadIDDelete ensures.
    socket->thread->id.store(0, std::memory_order_release);
    return result;
}
