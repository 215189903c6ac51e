// The adapter context and its life: start-up and cleanup, the per-open resources, open and close,
// the worker thread's start and end, holding the worker off NEX, and the main-thread poll that turns
// the worker's results into adapter events.
#include <atomic>
#include <cassert>
#include <cstring>
#include <new>

#include "online/net/nuro_core.h"
#include "online/net/nuro_net_connection_id.h"
#include "online/nex/nex_allocator.h"
#include "online/nex/nex_error.h"
#include "online/nex/nex_lock_order.h"
#include "online/nex/nex_memory.h"
#include "online/nex/nex_message_queue.h"
#include "online/nex/nex_thread.h"
#include "online/nex/nuro_nex.h"
#include "platform/act/act.h"
#include "platform/kernel/os_paced_group.h"
#include "platform/kernel/os_time.h"
#include "platform/nex/nex_basic_memory.h"
#include "platform/nex/nex_ngs_facade.h"
#include "platform/nex/nssl.h"

namespace Nuro {

namespace {

// Requests go to the worker thread through s_Queue, and its answers take effect only when poll
// runs on the main thread. HandleResult then updates the context and queues an event, and the same
// poll hands the queued events to the caller's callback. The life runs from startup through
// nuroNexOpen, which takes the per-open blocks and starts the worker, to close, whose logout
// result stops the worker and frees those blocks, and ends with cleanup. This pointer is null
// outside startup and cleanup, which is what the C functions test before they touch the context.
Nex::Context* s_pContext = nullptr;
// Outlives the context as an object, but it is usable only between the initialize in startup and
// the finalize in cleanup.
NexMesssageQueue s_Queue;
// Set by the transport's listening thread when it starts to listen, read by the main thread's poll.
std::atomic<void (*)(void*)> s_pfnNetCallback{nullptr};

// The words the gathering events point at.
int32_t s_nOpenSlot = 0;
// Static because the event is queued with this word's address and delivered after HandleResult has
// returned, when a local would be gone.
int32_t s_nJoinSlot = 0;
int32_t s_nOwnerSlot = 0;

int32_t nNotStarted()
{
    _nuroSetLastError(NURO_NEX_ERROR_NOT_STARTED);
    return NURO_NEX_ERROR_NOT_STARTED;
}

// Needs a live context, as the allocator type comes from it; startup therefore allocates the
// context block itself directly.
void* pTakeContextBlock(uint32_t size, const char* tag)
{
    return _nuroMalloc(NexAllocator::kAlignment, size, tag, s_pContext->allocatorType);
}

// Nulls the caller's pointer after the free, so releasing twice does nothing, and a null
// stackBlock can stand for no per-open blocks being held.
void ReleaseContextBlock(void** block, const char* tag)
{
    if (*block != nullptr) {
        _nuroFree(*block, tag, s_pContext->allocatorType);
        *block = nullptr;
    }
}

// The worker's code is unsigned and the callback's is signed, so 0xFFFFFFFF arrives as -1. The
// data word may be an address or a plain number, depending on the event.
void EnqueueEvent(NuroNexEvent kind, uint32_t code, uintptr_t data)
{
    NexEvent::enqueue(kind, static_cast<int32_t>(code), reinterpret_cast<void*>(data));
}

int32_t nPostBusy(NexMessageType type) { return Nex::postBusy(type, 0); }

// The worker among the threads the program's stepped clock paces: what it does with a request between
// two of the program's frames (the server's answer included) does not hang on the host's load.
plat::CPacedThreadGroup& WorkerPaced()
{
    static plat::CPacedThreadGroup s_group;
    return s_group;
}

// Stops and joins the worker whatever the queue can still take.
void StopWorker()
{
    Nex::Context* context = s_pContext;
    if (!context->threadCreated) {
        return;
    }
    // Cleared before the kill request, so a second StopWorker returns at once and does not join
    // the same thread twice.
    context->threadCreated = false;
    // The kill normally travels through the queue behind the requests already posted. When the
    // post fails, the worker is told directly, because the join below would otherwise wait for a
    // thread that never learns it should end.
    if (s_Queue.postRequest(NEX_MESSAGE_THREAD_KILL, 0) != NURO_RESULT_SUCCESS) {
        if (NexThread* worker = NexThread::getInstance()) {
            worker->thread_kill();
        }
    }
    // The join must finish before a caller frees the stack block, since the thread runs on that
    // memory.
    plat::bThreadJoin(&context->thread, nullptr);
    plat::ThreadDestroy(&context->thread);
}

// The event of a result that answers a request and sets the adapter idle.
struct SIdleResult {
    NexMessageType kind;
    NuroNexEvent event;
};
// A request posted through postBusy needs a row here or its own case in HandleResult: a result
// without either is dropped and leaves the adapter busy. Several kinds may share one event, as
// both ranking uploads do, so the callback cannot tell them apart by the event alone.
constexpr SIdleResult kIdleResults[] = {
    {NEX_MESSAGE_FIND, NURO_NEX_EVENT_GATHERING_SEARCH},
    {NEX_MESSAGE_RANKING_UPLOAD_SCORE, NURO_NEX_EVENT_RANKING_WRITE},
    {NEX_MESSAGE_RANKING_UPLOAD_COMMON_DATA, NURO_NEX_EVENT_RANKING_WRITE},
    {NEX_MESSAGE_RANKING_GET_COMMON_DATA, NURO_NEX_EVENT_RANKING_READ},
    {NEX_MESSAGE_RANKING_READ_BY_OWN, NURO_NEX_EVENT_RANKING_READ},
    {NEX_MESSAGE_RANKING_READ_BY_RANGE, NURO_NEX_EVENT_RANKING_READ},
    {NEX_MESSAGE_RANKING_READ_BY_USER, NURO_NEX_EVENT_RANKING_READ},
    {NEX_MESSAGE_RANKING_DELETE_SCORE, NURO_NEX_EVENT_RANKING_DELETE},
    {NEX_MESSAGE_RANKING_DELETE_SCORE_ALL, NURO_NEX_EVENT_RANKING_DELETE},
    {NEX_MESSAGE_RANKING_DELETE_COMMON, NURO_NEX_EVENT_RANKING_DELETE},
    {NEX_MESSAGE_STORAGE_SET_OBJECT, NURO_NEX_EVENT_STORAGE_WRITE},
    {NEX_MESSAGE_STORAGE_GET_OBJECT, NURO_NEX_EVENT_STORAGE_READ},
    {NEX_MESSAGE_STORAGE_DELETE_OBJECT, NURO_NEX_EVENT_STORAGE_DELETE},
    {NEX_MESSAGE_STORAGE_SEARCH_OBJECT, NURO_NEX_EVENT_STORAGE_SEARCH},
    {NEX_MESSAGE_STORAGE_GET_EVAL, NURO_NEX_EVENT_STORAGE_GET_RATE},
    {NEX_MESSAGE_STORAGE_EVAL, NURO_NEX_EVENT_STORAGE_RATE},
};

// Results that raise an event and leave the busy state as it is. The block-list requests do not
// set the adapter busy, so their results do not set it idle: another request in flight stays the
// only one.
struct SPlainResult {
    NexMessageType kind;
    NuroNexEvent event;
};
constexpr SPlainResult kPlainResults[] = {
    {NEX_MESSAGE_BLACKLIST_ADD, NURO_NEX_EVENT_ADD_BLACK_LIST}, {NEX_MESSAGE_BLACKLIST_REMOVE, NURO_NEX_EVENT_REMOVE_BLACK_LIST},
    {NEX_MESSAGE_MEMBER_JOINED, NURO_NEX_EVENT_MEMBER_JOIN}, {NEX_MESSAGE_KICK, NURO_NEX_EVENT_MEMBER_REJECT},
    {NEX_MESSAGE_LOCK, NURO_NEX_EVENT_LOCK},                 {NEX_MESSAGE_UNLOCK, NURO_NEX_EVENT_UNLOCK},
    {NEX_MESSAGE_SESSION_INFO, NURO_NEX_EVENT_SESSION_INFO},
};

// At most one gathering message to the module callback, with the sender's slot; a message whose
// sender no longer holds a slot is dropped.
void DeliverGatheringMessage(const Nex::Context* context)
{
    uint8_t* message = Nex::getReceiveData(NURO_MODULE_NEX, false);
    if (message == nullptr) {
        return;
    }
    // Senders are looked up at delivery time, not at arrival, so a message can lose its addressee
    // while it waits in the queue.
    const int32_t slot = Nex::slotFromConnectionId(uiHeaderWord(message, kHeaderSenderId));
    if (slot >= 0 && context->eventCallback != nullptr) {
        // The payload starts right after the header, and the total size counts the header: a
        // message of NuroHeader::kSize + 100 bytes is delivered as 100 bytes. The data points into
        // the receive buffer, so the callback must copy what it wants to keep.
        const NuroNexMatchingMessage delivered{slot, message + NuroHeader::kSize,
                                               uiHeaderWord(message, kHeaderTotalSize) - NuroHeader::kSize};
        context->eventCallback(NURO_NEX_EVENT_MESSAGE, 0, &delivered);
    }
    // Reached for dropped messages too, so the buffer goes back whether or not the callback ran.
    Nex::releaseBuffer(message);
}

// Runs on the main thread for each result that poll takes. Most outcomes are only queued here, and
// poll delivers them once the results are drained, so the callback already finds the adapter idle
// and can start its next request from inside the event.
void HandleResult(const NexResultMessage& result)
{
    Nex::Context* context = s_pContext;
    switch (result.kind) {
    case NEX_MESSAGE_LOGIN:
        context->asyncState = Nex::NEX_ASYNC_IDLE;
        if (result.code != 0) {
            // Only the thread ends here. The stack, work and storage blocks stay held until the
            // next nuroNexOpen or cleanup releases them.
            StopWorker();
        } else {
            context->opened = true;
            context->offline.store(false);
        }
        EnqueueEvent(NURO_NEX_EVENT_OPEN, result.code, result.value);
        return;
    case NEX_MESSAGE_LOGOUT:
        // The worker must be joined before cleanup2 below, which deletes its NexThread object and
        // frees the stack it runs on.
        StopWorker();
        context->asyncState = Nex::NEX_ASYNC_IDLE;
        EnqueueEvent(NURO_NEX_EVENT_CLOSE, result.code, result.value);
        context->opened = false;
        context->offline.store(true);
        Nex::cleanup2();
        return;
    case NEX_MESSAGE_OPEN:
    case NEX_MESSAGE_JOIN:
    case NEX_MESSAGE_CREATE: {
        context->asyncState = Nex::NEX_ASYNC_IDLE;
        if (result.code == 0) {
            // Lets poll deliver gathering messages from now on; leaving, deleting or a disconnect
            // turns it off again.
            context->receiveEnabled.store(true);
        } else {
            // A failed attempt may have left received data behind, which must not show up in the
            // next gathering.
            Nex::clearQueueData();
        }
        const NuroNexEvent event = result.kind == NEX_MESSAGE_OPEN   ? NURO_NEX_EVENT_GATHERING_OPEN
                                   : result.kind == NEX_MESSAGE_JOIN ? NURO_NEX_EVENT_GATHERING_JOIN
                                                                     : NURO_NEX_EVENT_GATHERING_CREATE;
        // A create passes the worker's value through unchanged, while open and join replace it
        // with the address of the local slot.
        uintptr_t data = result.value;
        if (result.kind == NEX_MESSAGE_OPEN) {
            s_nOpenSlot = Nex::getLocalSlot();
            data = reinterpret_cast<uintptr_t>(&s_nOpenSlot);
        } else if (result.kind == NEX_MESSAGE_JOIN) {
            s_nJoinSlot = Nex::getLocalSlot();
            data = reinterpret_cast<uintptr_t>(&s_nJoinSlot);
        }
        EnqueueEvent(event, result.code, data);
        return;
    }
    case NEX_MESSAGE_LEAVE:
    case NEX_MESSAGE_DELETE:
        context->asyncState = Nex::NEX_ASYNC_IDLE;
        // Delivery stops before the queues are emptied, and both happen before the event, so no
        // message of the old gathering follows the leave or delete event.
        context->receiveEnabled.store(false);
        Nex::clearQueueData();
        EnqueueEvent(result.kind == NEX_MESSAGE_LEAVE ? NURO_NEX_EVENT_GATHERING_LEAVE : NURO_NEX_EVENT_GATHERING_DELETE,
                result.code, result.value);
        return;
    case NEX_MESSAGE_DISCONNECTED:
        // Losing the connection is expected while leaving or deleting. The result of that request
        // raises its own event and stops the delivery, so the caller is not told of a disconnect
        // as well.
        if (context->state == Nex::NEX_STATE_LEAVE_GATHERING || context->state == Nex::NEX_STATE_DELETE_GATHERING) {
            return;
        }
        EnqueueEvent(NURO_NEX_EVENT_DISCONNECT, result.code, result.value);
        context->receiveEnabled.store(false);
        return;
    case NEX_MESSAGE_NEX_ERROR:
        EnqueueEvent(NURO_NEX_EVENT_OFFLINE, result.code, 0);
        return;
    case NEX_MESSAGE_MEMBER_LEFT: {
        // The member is told gone at once, while its record still names it; then its slot is emptied.
        const int32_t slot = Nex::slotFromId(result.value);
        Nex::disableMember(result.value);
        if (context->eventCallback != nullptr) {
            // Called directly and not queued, so this event comes ahead of events still waiting
            // from the same poll. Its data is the slot number itself stored in the pointer, unlike
            // open and join, which pass an address to read.
            context->eventCallback(NURO_NEX_EVENT_MEMBER_LEAVE, static_cast<int32_t>(result.code),
                    reinterpret_cast<const void*>(static_cast<intptr_t>(slot)));
        }
        Nex::deleteMember(result.value);
        return;
    }
    case NEX_MESSAGE_OWNER_CHANGED:
        s_nOwnerSlot = Nex::getOwnerSlot();
        // When the new owner holds no slot, the code becomes the not-ready error even if the
        // worker reported success, so a callback should check the code before using the slot.
        EnqueueEvent(NURO_NEX_EVENT_OWNER_CHANGE, s_nOwnerSlot < 0 ? static_cast<uint32_t>(NURO_NEX_ERROR_NOT_READY) : result.code,
                reinterpret_cast<uintptr_t>(&s_nOwnerSlot));
        return;
    default:
        break;
    }
    if (result.kind == NEX_MESSAGE_BLACKLIST_ADD || result.kind == NEX_MESSAGE_BLACKLIST_REMOVE) {
        // From here on the worker no longer needs the request's ids, and the next reset may free
        // them.
        context->blackListPending = false;
    }
    for (const SIdleResult& idle : kIdleResults) {
        if (idle.kind == result.kind) {
            // Called for every kind in the table, ranking and search included, so storageComplete
            // has to sort out the storage kinds itself.
            Nex::storageComplete(result.kind);
            context->asyncState = Nex::NEX_ASYNC_IDLE;
            EnqueueEvent(idle.event, result.code, result.value);
            return;
        }
    }
    for (const SPlainResult& plain : kPlainResults) {
        if (plain.kind == result.kind) {
            EnqueueEvent(plain.event, result.code, result.value);
            return;
        }
    }
    // Kinds without an event (the send and receive results among them) are dropped.
}

}  // namespace

NexMesssageQueue* Nex::getNexMessageQueue() { return &s_Queue; }

int32_t Nex::notStarted() { return nNotStarted(); }

// Goes busy first and takes it back when the queue refuses the request, because without a request
// no result would come to set the adapter idle again. Callers check isReady beforehand; there is
// no test for a request already in flight here.
int32_t Nex::postBusy(NexMessageType type, uintptr_t value)
{
    s_pContext->asyncState = NEX_ASYNC_BUSY;
    const int32_t posted = s_Queue.postRequest(type, value);
    if (posted != NURO_RESULT_SUCCESS) {
        s_pContext->asyncState = NEX_ASYNC_IDLE;
    }
    return posted;
}

Nex::Context* Nex::getContext() { return s_pContext; }

int32_t Nex::startup(const NuroNexStartupParam* param)
{
    if (param == nullptr || param->eventCallback == nullptr || param->allocatorType < 0 ||
        param->allocatorType >= NURO_ALLOCATOR_TYPE_COUNT) {
        return NURO_NEX_ERROR_INVALID_PARAM;
    }
    const NuroModuleCallbacks callbacks{0, nullptr, &Nex::poll};
    // Registering comes first, so a refused start-up returns before anything is allocated. The
    // registry then drives poll, which does nothing until s_pContext is set.
    const int32_t registered = _nuroRegisterModuleEx(NURO_MODULE_NEX, 0, &callbacks);
    if (registered != NURO_RESULT_SUCCESS) {
        return registered;
    }
    void* block = _nuroMalloc(NexAllocator::kAlignment, sizeof(Context), "startup", param->allocatorType);
    if (block == nullptr) {
        _nuroUnregisterModule(NURO_MODULE_NEX);
        return NURO_NEX_ERROR_NO_MEMORY;
    }
    std::memset(block, 0, sizeof(Context));
    Context* context = new (block) Context();
    // Installed before the NEX instance is acquired, so that the instance's memory comes from
    // these functions; both teardown paths release the instance before removing them.
    nn::nex::SetBasicMemoryFunctions(&AllocFunction, &FreeFunction);
    context->rankingOrder = {0, 2, 255, 0, 0, 10};
    context->eventCallback = param->eventCallback;
    context->serviceFlags = param->serviceFlags;
    context->allocatorType = param->allocatorType;
    s_pContext = context;
    _nuroNetSetConnectionIdGetter(&Nex::getMyConnectionId);
    nn::nex::GlobalVariables::AcquireInstance();
    nn::nex::Core::GetInstance()->SetThreadMode(3);
    // The failure path finalizes both queues although one of them may not have been initialized,
    // then undoes the steps above. The module is unregistered last, so a later start-up can
    // register again.
    if (!s_Queue.initialize() || !NexEvent::initialize()) {
        s_Queue.finalize();
        NexEvent::finalize();
        nn::nex::GlobalVariables::ReleaseInstance();
        nn::nex::SetBasicMemoryFunctions(nullptr, nullptr);
        _nuroNetSetConnectionIdGetter(nullptr);
        s_pContext = nullptr;
        context->~Context();
        _nuroFree(block, "startup", param->allocatorType);
        _nuroUnregisterModule(NURO_MODULE_NEX);
        return NURO_NEX_ERROR_NO_MEMORY;
    }
    return NURO_RESULT_SUCCESS;
}

// Takes what one open needs: the worker object, its stack, the storage client if that service was
// asked for, and the work block. Each later block is tried only if the earlier ones were had, and
// a single check at the end gives everything back, so a failure leaves nothing held.
int32_t Nex::startup2()
{
    Context* context = s_pContext;
    const int32_t made = NexThread::createInstance();
    if (made != NURO_RESULT_SUCCESS) {
        return made;
    }
    context->stackBlock = pTakeContextBlock(kStackBlockSize, "startup2");
    if (context->stackBlock != nullptr) {
        context->stackSize = kStackSize;
        // Rounds up to the next multiple of kStackAlignment, and a block that is already aligned
        // moves on by one whole step. With an alignment of 32, address 0x1000 gives 0x1020 and
        // 0x1008 also gives 0x1020, so the block must be at least one alignment larger than
        // kStackSize.
        const uintptr_t base = (reinterpret_cast<uintptr_t>(context->stackBlock) + kStackAlignment) &
                               ~uintptr_t{kStackAlignment - 1};
        context->stackBase = reinterpret_cast<void*>(base);
        context->memberCapacity = kMemberReserve;
    }
    if (context->stackBlock != nullptr && (context->serviceFlags & NURO_NEX_SERVICE_STORAGE) != 0) {
        context->storageClient = pTakeContextBlock(kStorageClientSize, "startup2");
        // Clear: the data-store client is made in it only at a login.
        if (context->storageClient != nullptr) {
            std::memset(context->storageClient, 0, kStorageClientSize);
        }
    }
    // True as well when the storage service was not requested, so a null client counts as a
    // failure only when one was needed.
    const bool storageHeld = (context->serviceFlags & NURO_NEX_SERVICE_STORAGE) == 0 || context->storageClient != nullptr;
    if (context->stackBlock != nullptr && storageHeld) {
        context->workBlock = pTakeContextBlock(kWorkBlockSize, "startup2");
    }
    if (context->stackBlock == nullptr || !storageHeld || context->workBlock == nullptr) {
        // The work block needs no release here: it is tried last, so on this path it was never
        // obtained.
        ReleaseContextBlock(&context->storageClient, "startup2");
        ReleaseContextBlock(&context->stackBlock, "startup2");
        context->stackBase = nullptr;
        NexThread::deleteInstance();
        return NURO_NEX_ERROR_NO_MEMORY;
    }
    // Made once per context and kept over close and reopen; cleanup destroys them, not cleanup2.
    if (!context->mutexesMade) {
        plat::MutexInit(&context->contextMutex);
        plat::MutexInit(&context->dispatchMutex);
        context->mutexesMade = true;
    }
    NexError::Initialize();
    NexThread::initialize();
    return NURO_RESULT_SUCCESS;
}

// Tells two cases apart for the caller: no usable account slot, and an account without network
// access. It runs before the worker is created, so a missing account costs no thread.
int32_t Nex::getAccountId()
{
    Context* context = s_pContext;
    const nn::act::SlotNo slot = nn::act::GetSlotNo();
    if (slot == nn::act::kInvalidSlotNo || !nn::act::IsSlotOccupied(slot)) {
        return NURO_NEX_ERROR_NO_ACCOUNT;
    }
    if (!nn::act::IsNetworkAccountEx(slot)) {
        return NURO_NEX_ERROR_NO_NETWORK_ACCOUNT;
    }
    static_assert(sizeof(context->accountId) >= nn::act::kAccountIdSize);
    // The member record copies all 22 bytes: a shorter id ends with zero bytes.
    std::memset(context->accountId, 0, sizeof(context->accountId));
    if (nn::act::GetAccountIdEx(context->accountId, slot).IsFailure()) {
        return NURO_NEX_ERROR_INVALID_PARAM;
    }
    return NURO_RESULT_SUCCESS;
}

// Runs after startup2, and returns once the login is queued; success here only means that the open
// event will follow. On an error nuroNexOpen releases the blocks.
int32_t Nex::open(const NuroNexOpenParam* param)
{
    Context* context = s_pContext;
    if (param == nullptr || param->threadPriority <= 0) {
        return NURO_NEX_ERROR_INVALID_PARAM;
    }
    if ((context->serviceFlags & NURO_NEX_SERVICE_STORAGE) != 0) {
        NSSLInit();
    }
    // These values are written before createThread, so the worker finds them in place from its
    // first instruction.
    context->natTimeout = kNatTimeoutMs;
    context->threadPriority = param->threadPriority;
    context->acquireUniqueId = param->acquireUniqueId != 0;
    // The caller's id is used only when none is to be acquired; otherwise rankingUniqueId is left
    // as it is.
    if (!context->acquireUniqueId) {
        context->rankingUniqueId = param->uniqueId;
    }
    const int32_t account = getAccountId();
    if (account != NURO_RESULT_SUCCESS) {
        return account;
    }
    const int32_t created = createThread();
    if (created != NURO_RESULT_SUCCESS) {
        return created;
    }
    // openCancel and close recognise a login in progress by this state, so it is set before the
    // request is posted.
    context->state = NEX_STATE_OPEN;
    const int32_t posted = nPostBusy(NEX_MESSAGE_LOGIN);
    if (posted != NURO_RESULT_SUCCESS) {
        // No login result will arrive to stop the worker, so it is stopped here, which also lets
        // nuroNexOpen free its blocks.
        StopWorker();
        return posted;
    }
    return NURO_RESULT_SUCCESS;
}

int32_t Nex::createThread()
{
    Context* context = s_pContext;
    if (context->threadCreated) {
        context->state = NEX_STATE_THREAD_ERROR;
        return NURO_NEX_ERROR_THREAD_EXISTS;
    }
    // The thread is given the upper end of its stack, as stacks grow downwards on this platform.
    void* stackTop = static_cast<uint8_t*>(context->stackBase) + context->stackSize;
    // Announced before the thread exists, so the pacing already counts it when it starts; a failed
    // creation takes the announcement back.
    WorkerPaced().Expect();
    if (!plat::bThreadCreate(&context->thread, &Nex::threadMainFunc, 0, nullptr, stackTop, context->stackSize,
                             context->threadPriority, _nurocafeGetUseCoreNo())) {
        WorkerPaced().Unexpect();
        context->state = NEX_STATE_THREAD_ERROR;
        return NURO_NEX_ERROR_INVALID_PARAM;
    }
    plat::ThreadSetName(&context->thread, "NexThread");
    plat::ThreadResume(&context->thread);
    // Marks a thread that must be joined. StopWorker, poll, reset and cleanup all decide by this
    // flag.
    context->threadCreated = true;
    return NURO_RESULT_SUCCESS;
}

int32_t Nex::deleteThread()
{
    StopWorker();
    return NURO_RESULT_SUCCESS;
}

int Nex::threadMainFunc(int /*argc*/, void* /*argv*/)
{
    // Membership lasts for the whole thread function, so the worker leaves the paced group however
    // main returns.
    const plat::CPacedThreadGroup::CMember pace(WorkerPaced());
    if (NexThread* worker = NexThread::getInstance()) {
        worker->main(0);
    }
    return 0;
}

// Posts without going busy, because the login it cancels is the request in flight and its result
// is what sets the adapter idle.
int32_t Nex::openCancel()
{
    if (s_pContext->state != NEX_STATE_OPEN) {
        return NURO_NEX_ERROR_NOT_READY;
    }
    return s_Queue.postRequest(NEX_MESSAGE_CANCEL, 0);
}

// A close that arrives during the login is handed to the worker as its own request. Otherwise it
// needs an idle, opened adapter, and it completes only when poll handles the logout result; until
// then the worker and its blocks stay alive.
int32_t Nex::close()
{
    Context* context = s_pContext;
    if (isReady() != NURO_RESULT_SUCCESS) {
        if (context->state == NEX_STATE_OPEN) {
            return s_Queue.postRequest(NEX_MESSAGE_CLOSE_WHILE_OPENING, 0);
        }
        return NURO_NEX_ERROR_NOT_READY;
    }
    if ((context->serviceFlags & NURO_NEX_SERVICE_STORAGE) != 0) {
        NSSLFinish();
    }
    if (!context->opened) {
        return NURO_NEX_ERROR_NOT_READY;
    }
    // Drops the cached lists and search, ranking and storage data before the logout, while the
    // worker is still running.
    reset();
    context->state = NEX_STATE_IDLE;
    return nPostBusy(NEX_MESSAGE_LOGOUT);
}

// Used by close with the worker running and by cleanup after it has been stopped. The second use
// is the one that releases a block-list request still pending at the close.
void Nex::reset()
{
    Context* context = s_pContext;
    // A running worker may still read the ids of a block-list request whose result has not arrived:
    // they are released by a later reset then.
    if (!context->blackListPending || !context->threadCreated) {
        ReleaseContextBlock(reinterpret_cast<void**>(&context->blackListRequest), "reset");
        context->blackListRequestCount = 0;
        context->blackListPending = false;
    }
    ReleaseContextBlock(reinterpret_cast<void**>(&context->blockList), "reset");
    context->blockListCount = 0;
    rankingDiscardEntries();
    storageRelease();
    searchRelease();
    clearQueueData();
}

// The worker must have been joined already. The thread object goes before the stack block, and
// with stackBlock null, nuroNexOpen and cleanup know there is nothing left to release.
void Nex::cleanup2()
{
    Context* context = s_pContext;
    NexThread::finalize();
    NexError::Finalize();
    ReleaseContextBlock(&context->workBlock, "cleanup2");
    ReleaseContextBlock(&context->storageClient, "cleanup2");
    NexThread::deleteInstance();
    ReleaseContextBlock(&context->stackBlock, "cleanup2");
    context->stackBase = nullptr;
    context->memberCapacity = 0;
}

int32_t Nex::cleanup()
{
    Context* context = s_pContext;
    // A worker still running would outlive the context it reads: it is stopped first, a login it
    // still waits for cancelled so that it reaches the stop request.
    if (context->threadCreated) {
        // Its result is not checked, since StopWorker ends the thread even when the queue is full.
        s_Queue.postRequest(NEX_MESSAGE_CANCEL, 0);
        StopWorker();
    }
    NexEvent::finalize();
    s_Queue.finalize();
    nn::nex::GlobalVariables::ReleaseInstance();
    // Null when no open took place or a logout has already released the blocks, so cleanup2 does
    // not run a second time for the same open.
    if (context->stackBlock != nullptr) {
        cleanup2();
    }
    reset();
    if (context->mutexesMade) {
        plat::MutexDestroy(&context->contextMutex);
        plat::MutexDestroy(&context->dispatchMutex);
    }
    nn::nex::SetBasicMemoryFunctions(nullptr, nullptr);
    // Copied out because the context is destroyed before its own block is freed with this type.
    const int32_t type = context->allocatorType;
    _nuroNetSetConnectionIdGetter(nullptr);
    context->~Context();
    s_pContext = nullptr;
    // The callback is dropped with the context, so a later start-up does not hand messages to an
    // old listener.
    s_pfnNetCallback.store(nullptr);
    _nuroFree(context, "cleanup", type);
    return NURO_RESULT_SUCCESS;
}

// Waits for the dispatch lock by trying repeatedly, so the wait has a limit. A true answer means
// the caller holds the lock and must call resumeThread from the same thread; after false it must
// not.
bool Nex::suspendThread(uint32_t milliseconds)
{
    Context* context = s_pContext;
    const bool allowed = bNexLockOrderAllows(&context->dispatchMutex, NexLockLevel::Dispatch);
    assert(allowed && "adapter locks taken out of order");
    (void)allowed;
    const int64_t ticksPerSecond = OSGetSystemInfo()->busClockSpeed / 4;
    // The time base ticks at a quarter of the bus clock. Multiplying before dividing keeps short
    // waits exact: 50 ms at 62,000,000 ticks a second gives 3,100,000 ticks. With 0 ms the
    // deadline has already come and the lock is not tried even once.
    const int64_t deadline = OSGetTime() + static_cast<int64_t>(milliseconds) * ticksPerSecond / 1000;
    while (OSGetTime() < deadline) {
        if (plat::bMutexTryLock(&context->dispatchMutex)) {
            NexLockOrderNoteLocked(&context->dispatchMutex, NexLockLevel::Dispatch);
            return true;
        }
        // Gives other threads the chance to run, among them the one holding the lock.
        plat::YieldInWait();
    }
    return false;
}

void Nex::resumeThread()
{
    Context* context = s_pContext;
    plat::MutexUnlock(&context->dispatchMutex);
    NexLockOrderNoteUnlocked(&context->dispatchMutex);
}

void Nex::setState(State state) { s_pContext->state = state; }
Nex::State Nex::getState() { return s_pContext->state; }
void Nex::setAsyncState(AsyncState state) { s_pContext->asyncState = state; }
Nex::AsyncState Nex::getAsyncState() { return s_pContext->asyncState; }

int32_t Nex::isReady()
{
    return s_pContext->asyncState == NEX_ASYNC_IDLE ? NURO_RESULT_SUCCESS : NURO_NEX_ERROR_NOT_READY;
}

void Nex::receivePoll()
{
    // At most one transport handshake message, which the network callback owns from then on.
    void (*callback)(void*) = s_pfnNetCallback.load();
    // Checked before a message is taken, so without a listener handshake messages stay queued
    // instead of being lost.
    if (callback == nullptr) {
        return;
    }
    if (uint8_t* message = getReceiveTcpSystemData(NURO_MODULE_NET)) {
        callback(message);
    }
}

void Nex::setNetCallback(void (*callback)(void*))
{
    // Ignored without a context, so a listener has to register after the start-up.
    if (s_pContext != nullptr) {
        s_pfnNetCallback.store(callback);
    }
}

// The module registry calls this through the callbacks given at registration. Results come first
// because they decide the rest: an open that succeeded enables messages in the same poll, and a
// logout deletes the worker object that the handshake step looks for.
void Nex::poll()
{
    Context* context = s_pContext;
    if (context == nullptr) {
        return;
    }
    if (context->threadCreated) {
        NexResultMessage result{};
        // Drains every waiting result, unlike the gathering and handshake messages, of which one
        // poll takes at most one each.
        while (s_Queue.takeResult(&result)) {
            HandleResult(result);
        }
    }
    if (context->receiveEnabled.load()) {
        DeliverGatheringMessage(context);
    }
    if (NexThread* worker = NexThread::getInstance(); worker != nullptr && worker->isInGathering()) {
        receivePoll();
    }
    NexEvent::EventData event{};
    while (NexEvent::dequeue(&event)) {
        if (context->eventCallback != nullptr) {
            context->eventCallback(event.kind, event.value, event.data);
        }
        // For these two events the data is a block the adapter owns, freed once the callback has
        // returned, or without one. A callback must not keep the pointer; the data of other events
        // is not freed here.
        if ((event.kind == NURO_NEX_EVENT_STORAGE_WRITE || event.kind == NURO_NEX_EVENT_STORAGE_DELETE) &&
            event.data != nullptr) {
            _nuroFree(event.data, "poll", context->allocatorType);
        }
    }
}

}  // namespace Nuro

using Nuro::Nex;

int32_t nuroNexStartup(const NuroNexStartupParam* param)
{
    if (Nex::getContext() != nullptr) {
        // A second start-up: the registry's answer, as the module is registered already.
        const NuroModuleCallbacks callbacks{0, nullptr, &Nex::poll};
        return _nuroRegisterModuleEx(NURO_MODULE_NEX, 0, &callbacks);
    }
    return Nex::startup(param);
}

// Answers success even when nothing was started, though the not-started code is still recorded as
// the last error.
int32_t nuroNexCleanup()
{
    if (Nex::getContext() == nullptr) {
        Nuro::nNotStarted();
        return NURO_RESULT_SUCCESS;
    }
    Nex::cleanup();
    // Follows the cleanup, and a poll in between would find the context null and return.
    _nuroUnregisterModule(NURO_MODULE_NEX);
    return NURO_RESULT_SUCCESS;
}

int32_t nuroNexOpen(const NuroNexOpenParam* param)
{
    Nex::Context* context = Nex::getContext();
    if (context == nullptr) {
        return Nuro::nNotStarted();
    }
    if (Nex::isReady() != NURO_RESULT_SUCCESS) {
        return NURO_NEX_ERROR_NOT_READY;
    }
    // Idle with a running thread means an earlier open is still in force; it has to be closed
    // before another.
    if (context->threadCreated) {
        context->state = Nex::NEX_STATE_THREAD_ERROR;
        return NURO_NEX_ERROR_THREAD_EXISTS;
    }
    // A failed login stops the worker but leaves the per-open blocks held: release them before the
    // new open takes its own.
    if (context->stackBlock != nullptr) {
        Nex::cleanup2();
    }
    const int32_t made = Nex::startup2();
    if (made != NURO_RESULT_SUCCESS) {
        return made;
    }
    const int32_t opened = Nex::open(param);
    // Covers bad parameters, a missing account, a failed thread creation and a refused login
    // request. If a thread were still running, its stack would have to stay.
    if (opened != NURO_RESULT_SUCCESS && !context->threadCreated) {
        // Nothing runs on the blocks startup2 took.
        Nex::cleanup2();
    }
    return opened;
}

int32_t nuroNexOpenCancel()
{
    return Nex::getContext() == nullptr ? Nuro::nNotStarted() : Nex::openCancel();
}

int32_t nuroNexClose() { return Nex::getContext() == nullptr ? Nuro::nNotStarted() : Nex::close(); }

// Gives false both when the wait ran out and when the adapter is not started; in neither case is
// the lock held.
bool nuroNexSuspendThread(uint32_t milliseconds)
{
    if (Nex::getContext() == nullptr) {
        Nuro::nNotStarted();
        return false;
    }
    return Nex::suspendThread(milliseconds);
}

void nuroNexResumeThread()
{
    if (Nex::getContext() == nullptr) {
        Nuro::nNotStarted();
        return;
    }
    Nex::resumeThread();
}

// Type 0 stands in when there is no context, without recording an error.
int32_t _nuroNexGetAllocatorType()
{
    const Nex::Context* context = Nex::getContext();
    return context != nullptr ? context->allocatorType : 0;
}
