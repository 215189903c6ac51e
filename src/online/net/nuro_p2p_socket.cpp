// The peer-to-peer layer's C interface: start-up and cleanup, the session it works in, the table of
// socket objects with their handles and serials, the event record, and the public open, close and
// data functions with their checks, each under the layer mutex.
#include <cstring>
#include <new>

#include "online/net/nuro_core.h"
#include "online/net/nuro_net.h"
#include "online/net/nuro_net_clock.h"
#include "online/net/nuro_net_poll.h"
#include "online/net/nuro_p2p_context.h"

namespace {

// Alignment in bytes passed with each _nuroMalloc call of the layer, for the context, the socket
// table and the blocks from _nuroP2pAlloc.
constexpr uint32_t kP2pAlignment = 8;
constexpr const char* kP2pTag = "NuroP2p";

// Filled by position, so the entries must stand in the order in which NuroP2pLowerCalls declares
// its members. Two entries of the same signature could be swapped without the compiler noticing.
constexpr NuroP2pLowerCalls kRealCalls{
    &_nuroNetOpenEx,
    &nuroNetClose,
    &nuroNetSend,
    &nuroNetStore,
    &nuroNetStoreTo,
    &nuroNetFlush,
    &nuroNetReceive,
    &nuroNetReceiveFrom,
    &_nuroNetSetEstablishWait,
    &_nuroNetSocketIsMultiCastEnabled,
    &_nuroNetSetModuleCallback,
    &_nuroNetGetNowTime,
    &nuroSessionIsValid,
    &nuroSessionGetSlotNum,
    &nuroSessionGetLocalSlot,
    &nuroSessionGetOwnerSlot,
    &nuroSessionMemberIsValid,
    &nuroSessionGetMemberAddr,
    &nuroSessionGetQosInfo,
    &nuroSessionLookupSlot,
    &_nuroSessionSetModuleCallback,
};

// The table through which the layer reaches the net and session modules. It is not null at any
// time, because _nuroP2pSetLowerCalls puts kRealCalls back when it is given null.
constinit const NuroP2pLowerCalls* s_pLower = &kRealCalls;
// Null means the layer is not started, and the entry points test exactly that. _nuroP2pStartup
// sets it as its last step and _nuroP2pCleanup clears it.
constinit NuroP2pContext* s_pP2pContext = nullptr;
// Counts nested holds of one thread in uiDepth. The poll keeps it during the event callback, so
// public functions called from there take it a second time on the same thread.
constinit plat::SMutex s_Mutex{};


// The live object a handle names, failing with the given codes for a null handle and a dead one.
NuroP2pSocketObject* pLive(const NuroP2pSocket* handle, int32_t nullCode, int32_t deadCode, int32_t* code)
{
    // The two codes let each caller choose how a null and a stale handle are reported. *code is
    // written on failure alone, so callers set it to 0 first.
    if (handle == nullptr) {
        *code = nullCode;
        return nullptr;
    }
    NuroP2pSocketObject* object = _nuroP2pGetSocketObject(handle);
    if (object == nullptr) {
        *code = deadCode;
    }
    return object;
}

// The common checks of the data functions after the handle: 0 or the failing code.
int32_t CheckData(const NuroP2pSocketObject* object, bool bArgumentsGiven, bool bChat)
{
    // The order of the tests decides which code a caller sees when several things are wrong:
    // arguments first, then the session, then the state of the socket.
    if (!bArgumentsGiven) {
        return NURO_P2P_ERROR_INVALID_PARAM;
    }
    if (s_pP2pContext->session == nullptr) {
        return NURO_P2P_ERROR_NO_SESSION;
    }
    if (!_nuroP2pSessionIsValid()) {
        return NURO_P2P_ERROR_SESSION_INVALID;
    }
    // Chat exists on datagram sockets alone. A chat call on an established stream socket gets the
    // same code as a data call on a socket that is still connecting.
    if (object->status != NURO_P2P_STATUS_ESTABLISHED || (bChat && object->datagram == 0)) {
        return NURO_P2P_ERROR_NO_SOCKET;
    }
    return 0;
}

enum class EDataCall { Send, SendTo, Store, StoreTo, SendChat, StoreChat };

// Common path of the six send and store functions. It resolves the handle, runs CheckData and then
// picks the stream or datagram function from the object's kind. The three flags below take the
// call apart: chat or data, with a required mask or not, store or send.
int32_t DataCall(EDataCall call, const NuroP2pSocket* handle, const void* data, uint32_t size, uint32_t mask)
{
    CNuroP2pLock lock;
    if (s_pP2pContext == nullptr) {
        return _nuroFailCount(NURO_P2P_ERROR_NOT_STARTED);
    }
    int32_t code = 0;
    NuroP2pSocketObject* object = pLive(handle, NURO_P2P_ERROR_INVALID_PARAM, NURO_P2P_ERROR_NO_SOCKET, &code);
    if (object == nullptr) {
        return _nuroFailCount(code);
    }
    const bool chat = call == EDataCall::SendChat || call == EDataCall::StoreChat;
    const bool masked = call == EDataCall::SendTo || call == EDataCall::StoreTo;
    const bool store = call == EDataCall::Store || call == EDataCall::StoreTo || call == EDataCall::StoreChat;
    // SendTo and StoreTo need at least one bit in the mask. Chat calls are not counted as masked,
    // so a chat mask of 0 passes here and goes on to _nuroP2pStoreToDatagram as it is. The size is
    // not tested here.
    if (const int32_t check = CheckData(object, data != nullptr && (!masked || mask != 0), chat); check != 0) {
        return _nuroFailCount(check);
    }
    const int32_t kind = chat ? NURO_P2P_KIND_CHAT : NURO_P2P_KIND_DATA;
    // Chat needs a local slot in the session. Without one the result is a bare -1 and no error
    // code is recorded at this point.
    if (chat && _nuroP2pLocalSlot() < 0) {
        return -1;
    }
    // Chat cannot get here, since CheckData has refused it for stream sockets. That is why the
    // stream functions take no kind.
    if (object->datagram == 0) {
        return masked ? _nuroP2pSendToStream(object, data, size, mask, store)
                      : _nuroP2pSendStream(object, data, size, store);
    }
    // Datagram data is stored first for both sends and stores. SendChat, for example, has masked
    // false and chat true, so it takes the StoreTo branch with the chat kind and its mask.
    const int32_t stored = masked || chat ? _nuroP2pStoreToDatagram(object, data, size, kind, mask)
                                          : _nuroP2pStoreDatagram(object, data, size, kind);
    // A send is a store followed by a flush. The flush is skipped when nothing was stored, and its
    // result is dropped: the caller gets the result of the store.
    if (!store && stored >= 1) {
        _nuroP2pFlushDatagram(object);
    }
    return stored;
}

// Common path of the three receive functions, built like DataCall. Here a dead handle is reported
// as an invalid parameter, not as a missing socket, and a buffer size of 0 is refused.
int32_t ReceiveCall(const NuroP2pSocket* handle, void* buffer, uint32_t size, uint32_t* sender, bool bChat)
{
    CNuroP2pLock lock;
    if (s_pP2pContext == nullptr) {
        return _nuroFailCount(NURO_P2P_ERROR_NOT_STARTED);
    }
    int32_t code = 0;
    NuroP2pSocketObject* object = pLive(handle, NURO_P2P_ERROR_INVALID_PARAM, NURO_P2P_ERROR_INVALID_PARAM, &code);
    if (object == nullptr) {
        return _nuroFailCount(code);
    }
    if (const int32_t check = CheckData(object, buffer != nullptr && size != 0, bChat); check != 0) {
        return _nuroFailCount(check);
    }
    if (bChat && _nuroP2pLocalSlot() < 0) {
        return -1;
    }
    // bChat is false on this path, as CheckData lets chat through for datagram sockets alone. For
    // datagrams the kind separates chat from data.
    if (object->datagram == 0) {
        return _nuroP2pReceiveFromStream(object, buffer, size, sender);
    }
    return _nuroP2pReceiveFromDatagram(object, buffer, size, bChat ? NURO_P2P_KIND_CHAT : NURO_P2P_KIND_DATA,
                                       sender);
}

// Builds the context in a local pointer and publishes it at the very end, so each early return
// leaves the layer not started. Every failure after the first allocation undoes the steps before
// it in reverse. The caller holds the layer mutex.
int32_t _nuroP2pStartup(const NuroP2pStartupParam* param)
{
    // The capacity must be positive because it is turned into an unsigned count below. The
    // allocator type must be a valid index under NURO_ALLOCATOR_TYPE_COUNT.
    if (param == nullptr || param->eventCallback == nullptr || param->socketCapacity <= 0 ||
        param->allocatorType < 0 || param->allocatorType >= NURO_ALLOCATOR_TYPE_COUNT) {
        return _nuroFail(NURO_P2P_ERROR_INVALID_PARAM);
    }
    if (s_pP2pContext != nullptr) {
        return _nuroFail(NURO_P2P_ERROR_ALREADY_STARTED);
    }
    void* block = _nuroMalloc(kP2pAlignment, sizeof(NuroP2pContext), kP2pTag, param->allocatorType);
    if (block == nullptr) {
        return _nuroFail(NURO_P2P_ERROR_NO_MEMORY);
    }
    auto* context = new (block) NuroP2pContext{};
    context->callback = param->eventCallback;
    context->allocatorType = param->allocatorType;
    const auto capacity = static_cast<uint32_t>(param->socketCapacity);
    void* table = _nuroMalloc(kP2pAlignment, capacity * sizeof(NuroP2pSocketObject), kP2pTag, param->allocatorType);
    if (table == nullptr) {
        _nuroFree(block, kP2pTag, param->allocatorType);
        return _nuroFail(NURO_P2P_ERROR_NO_MEMORY);
    }
    // The handle lookup and the cleanup read a serial of 0 as no live socket, so a zeroed table
    // starts out with none.
    std::memset(table, 0, capacity * sizeof(NuroP2pSocketObject));
    context->sockets = static_cast<NuroP2pSocketObject*>(table);
    context->capacity = capacity;
    // Installing the hook returns the callback that was there before. It is kept in the context so
    // that cleanup can put it back.
    context->previousNetCallback = _nuroP2pLower().netSetModuleCallback(&_nuroP2pNetModuleCallback);
    // A null previous callback counts as failure here. The hook just installed is taken out again
    // before the memory is freed.
    if (context->previousNetCallback == nullptr) {
        _nuroP2pLower().netSetModuleCallback(nullptr);
        _nuroFree(table, kP2pTag, param->allocatorType);
        _nuroFree(block, kP2pTag, param->allocatorType);
        return _nuroFail(NURO_P2P_ERROR_NO_CALLBACK);
    }
    context->previousSessionCallback = _nuroP2pLower().sessionSetModuleCallback(&_nuroP2pSessionModuleCallback);
    if (context->previousSessionCallback == nullptr) {
        _nuroP2pLower().sessionSetModuleCallback(nullptr);
        // The first hook is already in place when the second one fails, so the net module gets its
        // former callback back as well.
        _nuroP2pLower().netSetModuleCallback(context->previousNetCallback);
        _nuroFree(table, kP2pTag, param->allocatorType);
        _nuroFree(block, kP2pTag, param->allocatorType);
        return _nuroFail(NURO_P2P_ERROR_NO_CALLBACK);
    }
    s_pP2pContext = context;
    return 0;
}

// Takes the layer down in the reverse sense of _nuroP2pStartup: hooks first, then the socket
// arrays, the table and the context. Does nothing when the layer is not started.
void _nuroP2pCleanup()
{
    NuroP2pContext* context = s_pP2pContext;
    if (context == nullptr) {
        return;
    }
    if (context->previousNetCallback != nullptr) {
        _nuroP2pLower().netSetModuleCallback(context->previousNetCallback);
    }
    if (context->previousSessionCallback != nullptr) {
        _nuroP2pLower().sessionSetModuleCallback(context->previousSessionCallback);
    }
    context->session = nullptr;
    context->slotNum = 0;
    // Has to run while s_pP2pContext is still set, because _nuroP2pFree takes the allocator type
    // from it and would otherwise fall back to type 0. Entries with serial 0 hold no socket and
    // are passed over.
    for (uint32_t i = 0; i < context->capacity; ++i) {
        if (context->sockets[i].serial != 0) {
            _nuroP2pFreeSocketArrays(&context->sockets[i]);
        }
    }
    // Copied out because the type is still needed for freeing the context itself.
    const int32_t type = context->allocatorType;
    _nuroFree(context->sockets, kP2pTag, type);
    s_pP2pContext = nullptr;
    _nuroFree(context, kP2pTag, type);
}

// Checks the open request against the session, stores topology and port in the object and hands
// over to the stream or datagram open. On failure the object stays taken; nuroP2pOpen releases it.
int32_t _nuroP2pOpen(const NuroP2pOpenParam* param, NuroP2pSocketObject* object)
{
    if (param == nullptr || object == nullptr) {
        return _nuroFail(NURO_P2P_ERROR_INVALID_PARAM);
    }
    if (s_pP2pContext->session == nullptr) {
        return _nuroFail(NURO_P2P_ERROR_NO_SESSION);
    }
    if (!_nuroP2pSessionIsValid()) {
        return _nuroFail(NURO_P2P_ERROR_SESSION_INVALID);
    }
    // The range test relies on STAR being the lowest topology value and FULL the highest.
    if (param->topology < NURO_P2P_TOPOLOGY_STAR || param->topology > NURO_P2P_TOPOLOGY_FULL) {
        return _nuroFail(NURO_P2P_ERROR_INVALID_PARAM);
    }
    object->topology = param->topology;
    // The low 16 bits alone are used as the port: 0x12345 would be converted as 0x2345.
    _nuroNetConvertPortS2K(param->port & 0xFFFFu, &object->port);
    // The low byte selects the kind and higher bits are ignored here. Bit 0x10 makes the
    // difference between stream and datagram, while bit 0x80 is accepted with both. A value of
    // 0x192, for example, is masked to 0x92 and opens a stream.
    switch (param->typeFlags & 0xFFu) {
    case 0x12:
    case 0x92:
        return _nuroP2pOpenStream(param, object);
    case 0x02:
    case 0x82:
        return _nuroP2pOpenDatagram(param, object);
    default:
        return _nuroFail(NURO_P2P_ERROR_INVALID_PARAM);
    }
}

// Requests the close and starts closing the connections, but does not release the object. The poll
// does that later, after it has reported the end to the application, so the handle stays live
// until then.
int32_t _nuroP2pClose(NuroP2pSocketObject* object)
{
    if (object == nullptr) {
        return _nuroFail(NURO_P2P_ERROR_INVALID_PARAM);
    }
    // A second close of the same socket is refused, since the requested flag stays set until the
    // entry is reused.
    if (object->status == NURO_P2P_STATUS_NONE || object->status == NURO_P2P_STATUS_CLOSE ||
        _nuroP2pCheckSocketCloseFlag(object, NURO_P2P_CLOSE_REQUESTED)) {
        return _nuroFail(NURO_P2P_ERROR_NO_SOCKET);
    }
    object->closeFlags |= NURO_P2P_CLOSE_REQUESTED;
    switch (object->status) {
    // A socket whose opening was not yet reported goes through the fail state. The poll then
    // answers with the open event and NURO_P2P_ERROR_CLOSED_BEFORE_OPEN, not with a close event.
    case NURO_P2P_STATUS_CONNECTING:
    case NURO_P2P_STATUS_ESTABLISHWAIT:
        object->status = NURO_P2P_STATUS_ESTABLISHFAIL;
        break;
    case NURO_P2P_STATUS_ESTABLISHFAIL:
        break;
    // Reached by established, lost-waiting and lost sockets. Their poll step ends in the close
    // event.
    default:
        object->status = NURO_P2P_STATUS_CLOSE;
        break;
    }
    _nuroP2pNetSocketAllClose(object);
    return 0;
}

}  // namespace

// Null selects the real calls again. The pointer is kept, not the table's contents, so a given
// table must outlive its use.
void _nuroP2pSetLowerCalls(const NuroP2pLowerCalls* calls) { s_pLower = calls != nullptr ? calls : &kRealCalls; }
const NuroP2pLowerCalls& _nuroP2pLower() { return *s_pLower; }

NuroP2pContext* _nuroP2pCtx() { return s_pP2pContext; }
plat::SMutex* _nuroP2pMutex() { return &s_Mutex; }
CNuroP2pLock::CNuroP2pLock() { plat::MutexLock(&s_Mutex); }
CNuroP2pLock::~CNuroP2pLock() { plat::MutexUnlock(&s_Mutex); }

namespace {

// Lets every hold of the calling thread on the layer mutex go for a scope, and takes them again.
class CNuroP2pOutsideLock {
public:
    // Copies the depth before unlocking, as the loop bound must not change while the holds are
    // given up. A send on an established socket from inside the poll's event callback can hold the
    // mutex twice; both holds go and both come back. If the thread holds nothing, the depth stays
    // 0 and both loops are empty.
    CNuroP2pOutsideLock()
    {
        if (plat::bMutexHeldByMark(&s_Mutex, plat::uiMutexThreadMark())) {
            m_uiDepth = s_Mutex.uiDepth;
            for (uint32_t i = 0; i < m_uiDepth; ++i) {
                plat::MutexUnlock(&s_Mutex);
            }
        }
    }
    ~CNuroP2pOutsideLock()
    {
        for (uint32_t i = 0; i < m_uiDepth; ++i) {
            plat::MutexLock(&s_Mutex);
        }
    }
    CNuroP2pOutsideLock(const CNuroP2pOutsideLock&) = delete;
    CNuroP2pOutsideLock& operator=(const CNuroP2pOutsideLock&) = delete;

private:
    uint32_t m_uiDepth = 0;
};

}  // namespace

// Calls the lower layer without the layer mutex, so that other threads can enter the layer
// meanwhile. The mutex is held again by the time the caller gets the result. Callers must not
// assume that the socket object is unchanged after it.
int32_t _nuroP2pNetSend(const NuroNetSocket* socket, const void* data, uint32_t size, int32_t kind)
{
    // The copy must be made before the mutex is let go. The source may lie in an object's
    // netSockets array, which another thread can free as soon as it gets the mutex.
    const NuroNetSocket held = *socket;
    CNuroP2pOutsideLock outside;
    return _nuroP2pLower().netSend(&held, data, size, kind);
}

int32_t _nuroP2pNetStore(const NuroNetSocket* socket, const void* data, uint32_t size, int32_t kind)
{
    const NuroNetSocket held = *socket;
    CNuroP2pOutsideLock outside;
    return _nuroP2pLower().netStore(&held, data, size, kind);
}

int32_t _nuroP2pNetStoreTo(const NuroNetSocket* socket, const void* data, uint32_t size, int32_t kind,
                           const NuroNetAddr* address, const NuroNetPort* port)
{
    // Socket and port are both copied while the mutex is held. Data and address are passed on as
    // given and must stay valid for the whole call.
    const NuroNetSocket held = *socket;
    const NuroNetPort heldPort = *port;
    CNuroP2pOutsideLock outside;
    return _nuroP2pLower().netStoreTo(&held, data, size, kind, address, &heldPort);
}

int32_t _nuroP2pNetFlush(const NuroNetSocket* socket)
{
    const NuroNetSocket held = *socket;
    CNuroP2pOutsideLock outside;
    return _nuroP2pLower().netFlush(&held);
}

// Returns zeroed memory or null. Uses the allocator type of the running layer, or type 0 when
// there is no context.
void* _nuroP2pAlloc(uint32_t size, const char* tag)
{
    void* block = _nuroMalloc(kP2pAlignment, size, tag, s_pP2pContext != nullptr ? s_pP2pContext->allocatorType : 0);
    if (block != nullptr) {
        std::memset(block, 0, size);
    }
    return block;
}

// The type is read again from the context, so a block has to be freed under the same context that
// it was allocated under. Null is accepted.
void _nuroP2pFree(void* block, const char* tag)
{
    if (block != nullptr) {
        _nuroFree(block, tag, s_pP2pContext != nullptr ? s_pP2pContext->allocatorType : 0);
    }
}

// Takes the first entry with status NONE, gives it a new serial and fills the handle. Returns null
// when the table is full, the layer is not started or out is null. The caller holds the mutex.
NuroP2pSocketObject* _nuroP2pCreateSocket(NuroP2pSocket* out)
{
    NuroP2pContext* context = s_pP2pContext;
    if (context == nullptr || out == nullptr) {
        return nullptr;
    }
    for (uint32_t i = 0; i < context->capacity; ++i) {
        NuroP2pSocketObject* object = &context->sockets[i];
        if (object->status != NURO_P2P_STATUS_NONE) {
            continue;
        }
        // Wipes everything the former socket left behind, including close flags and the last
        // error. Its arrays must have been freed by then, or their pointers would be lost.
        std::memset(object, 0, sizeof(*object));
        // Serials run from 1 to 65534 and then start over: a counter of 65533 gives 65534, and the
        // next call reaches 65535 and gives 1. Zero has to be left out because it marks an entry
        // without a socket.
        uint32_t next = context->serialCounter + 1u;
        if (next >= 65535u) {
            next = 1;
        }
        context->serialCounter = static_cast<uint16_t>(next);
        object->serial = static_cast<uint16_t>(next);
        object->status = NURO_P2P_STATUS_CONNECTING;
        out->serial = object->serial;
        out->index = static_cast<uint16_t>(i);
        ++context->inUse;
        return object;
    }
    return nullptr;
}

// Gives the entry back to the table but leaves the arrays alone. Use _nuroP2pReleaseSocket, which
// frees them first, when the object may own some.
void _nuroP2pDestorySocket(NuroP2pSocketObject* object)
{
    object->status = NURO_P2P_STATUS_NONE;
    object->serial = 0;
    --s_pP2pContext->inUse;
}

void _nuroP2pFreeSocketArrays(NuroP2pSocketObject* object)
{
    _nuroP2pFree(object->netSockets, kP2pTag);
    _nuroP2pFree(object->netStatus, kP2pTag);
    _nuroP2pFree(object->retries, kP2pTag);
    _nuroP2pFree(object->datagramBuffer, kP2pTag);
    // With null pointers and zero slot entries a second call does no harm, and the slot queries
    // answer NONE and do not read freed arrays.
    object->netSockets = nullptr;
    object->netStatus = nullptr;
    object->retries = nullptr;
    object->datagramBuffer = nullptr;
    object->datagramBufferSize = 0;
    object->slotEntries = 0;
}

void _nuroP2pReleaseSocket(NuroP2pSocketObject* object)
{
    _nuroP2pFreeSocketArrays(object);
    _nuroP2pDestorySocket(object);
}

// Finds the object through the index and then compares serials. If entry 3 had serial 7 and was
// reopened with serial 8, the old handle {7, 3} no longer matches and gives null.
NuroP2pSocketObject* _nuroP2pGetSocketObject(const NuroP2pSocket* handle)
{
    NuroP2pContext* context = s_pP2pContext;
    if (context == nullptr || handle == nullptr || handle->index >= context->capacity) {
        return nullptr;
    }
    NuroP2pSocketObject* object = &context->sockets[handle->index];
    return object->serial != 0 && object->serial == handle->serial ? object : nullptr;
}

// Searches by serial alone and ignores the index in the handle. _nuroP2pEventCallback depends on
// this, as it knows the serial and needs the index.
int32_t _nuroP2pGetSocketObjectIndex(const NuroP2pSocket* handle)
{
    if (handle == nullptr) {
        return _nuroFailCount(NURO_P2P_ERROR_INVALID_PARAM);
    }
    NuroP2pContext* context = s_pP2pContext;
    for (uint32_t i = 0; context != nullptr && i < context->capacity; ++i) {
        if (context->sockets[i].serial == handle->serial) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

// Builds the event record and passes the callback's answer back. The answer matters for the open
// event, where a negative value refuses the socket. Without a context the result is -1, which
// reads as a refusal too. It runs with whatever holds the caller has on the mutex.
int32_t _nuroP2pEventCallback(NuroP2pSocketObject* object, int32_t event, int32_t result, const uint32_t* mask)
{
    NuroP2pContext* context = s_pP2pContext;
    if (context == nullptr || context->callback == nullptr) {
        return -1;
    }
    NuroP2pEventData data{};
    data.socket.serial = object != nullptr ? object->serial : 0;
    const int32_t index = _nuroP2pGetSocketObjectIndex(&data.socket);
    // 0xFFFF stands for no index when no entry carries the serial.
    data.socket.index = index >= 0 ? static_cast<uint16_t>(index) : 0xFFFF;
    data.slotMask = mask != nullptr ? *mask : 0;
    return context->callback(event, result, &data);
}

bool _nuroP2pCheckSocketCloseFlag(const NuroP2pSocketObject* object, uint32_t flags)
{
    // All the given flags must be set. Asking for two flags when one is present gives false.
    return (object->closeFlags & flags) == flags;
}

void _nuroP2pSetNetSockLastError(NuroP2pSocketObject* object, int32_t code) { object->lastNetError = code; }

int32_t _nuroP2pGetNetSockLastError(NuroP2pSocketObject* object)
{
    const int32_t code = object->lastNetError;
    // Reading clears the code, so an error is reported once and a second read gives 0.
    object->lastNetError = 0;
    return code;
}

namespace {
uint32_t SlotNetStatus(const NuroP2pSocketObject* object, int32_t slot)
{
    // A slot out of range counts as NONE. The four queries below can therefore be asked about any
    // number, and about an object whose arrays are gone.
    return slot >= 0 && slot < object->slotEntries ? object->netStatus[slot] : NURO_P2P_NET_NONE;
}
}  // namespace

bool _nuroP2pNetSocketIsNone(const NuroP2pSocketObject* object, int32_t slot)
{
    return SlotNetStatus(object, slot) == NURO_P2P_NET_NONE;
}
bool _nuroP2pNetSocketIsValid(const NuroP2pSocketObject* object, int32_t slot)
{
    const uint32_t status = SlotNetStatus(object, slot);
    // Compares by numeric order, so a status value added between CONNECTING and LOST would count
    // as valid and be closed like the others.
    return status >= NURO_P2P_NET_CONNECTING && status <= NURO_P2P_NET_LOST;
}
bool _nuroP2pNetSocketIsLost(const NuroP2pSocketObject* object, int32_t slot)
{
    return SlotNetStatus(object, slot) == NURO_P2P_NET_LOST;
}
bool _nuroP2pNetSocketIsEstablished(const NuroP2pSocketObject* object, int32_t slot)
{
    return SlotNetStatus(object, slot) == NURO_P2P_NET_ESTABLISHED;
}

// The slot must lie inside the arrays, as it is not checked here. CLOSE tells the poll steps to
// wait for the slot. When netClose fails there is nothing to wait for, so the slot goes straight
// to NONE and cannot hold up the release.
void _nuroP2pCloseConnection(NuroP2pSocketObject* object, int32_t slot)
{
    object->netStatus[slot] = NURO_P2P_NET_CLOSE;
    if (_nuroP2pLower().netClose(&object->netSockets[slot]) != 0) {
        object->netStatus[slot] = NURO_P2P_NET_NONE;
    }
}

int32_t _nuroP2pNetSocketAllClose(NuroP2pSocketObject* object)
{
    if (object == nullptr) {
        return _nuroFail(NURO_P2P_ERROR_INVALID_PARAM);
    }
    for (int32_t slot = 0; slot < object->slotEntries; ++slot) {
        if (_nuroP2pNetSocketIsValid(object, slot)) {
            _nuroP2pCloseConnection(object, slot);
        } else if (object->datagram == 0 && object->netStatus[slot] == NURO_P2P_NET_ERROR) {
            // On a stream socket an ERROR slot is reset without a netClose call. A datagram socket
            // keeps ERROR, which the fail and close steps of the poll take as finished.
            object->netStatus[slot] = NURO_P2P_NET_NONE;
        }
    }
    return 0;
}

// Moves a socket to a failing state: closes its connections, keeps the code for the event that
// follows and sets the status. With lost set it adds the flag without which the lost-wait step
// would not report event 2's counterpart for a lost socket.
void _nuroP2pFailTo(NuroP2pSocketObject* object, int32_t code, uint32_t status, bool lost)
{
    _nuroP2pNetSocketAllClose(object);
    _nuroP2pSetNetSockLastError(object, code);
    object->status = status;
    if (lost) {
        object->closeFlags |= NURO_P2P_CLOSE_LOST;
    }
}

bool _nuroP2pSessionIsValid()
{
    return s_pP2pContext != nullptr && s_pP2pContext->session != nullptr && _nuroP2pLower().sessionIsValid(s_pP2pContext->session);
}

// Gives -1 when no session is attached, which callers test as a negative slot.
int32_t _nuroP2pLocalSlot()
{
    return s_pP2pContext != nullptr && s_pP2pContext->session != nullptr ? _nuroP2pLower().sessionGetLocalSlot(s_pP2pContext->session)
                                                                   : -1;
}

int32_t _nuroP2pOwnerSlot()
{
    return s_pP2pContext != nullptr && s_pP2pContext->session != nullptr ? _nuroP2pLower().sessionGetOwnerSlot(s_pP2pContext->session)
                                                                   : -1;
}

bool _nuroP2pMemberIsValid(int32_t slot)
{
    return s_pP2pContext != nullptr && s_pP2pContext->session != nullptr && slot >= 0 &&
           _nuroP2pLower().sessionMemberIsValid(s_pP2pContext->session, slot);
}

// A shift by 32 or more would be undefined, so slots outside 0 to 31 give an empty mask. Slot 5
// gives 0x20 and slot 32 gives 0.
uint32_t _nuroP2pSlotBit(int32_t slot) { return slot >= 0 && slot < 32 ? 1u << slot : 0u; }

bool _nuroP2pMemberAddr(int32_t slot, NuroNetAddr* address, int32_t* code)
{
    *address = NuroNetAddr{};
    const int32_t result = s_pP2pContext != nullptr && s_pP2pContext->session != nullptr
                               ? _nuroP2pLower().sessionGetMemberAddr(s_pP2pContext->session, slot, address)
                               : NURO_P2P_ERROR_NO_SESSION;
    if (result != 0) {
        *code = result;
        return false;
    }
    // The lookup may succeed and still give the zero address. That is treated as an empty slot, so
    // true means there is an address to use. *code is written on failure alone.
    if (nuroNetAddrIsEqual(address, &g_NuroNetZeroAddr)) {
        *code = NURO_P2P_ERROR_NO_SLOT;
        return false;
    }
    return true;
}

// Stream sockets count as directly connected without a look at the session. For datagrams the
// quality query must succeed and report a nonzero remote value. The layer must be started, since
// the context is used unchecked.
bool _nuroP2pSlotMemberIsDirectConnected(const NuroP2pSocketObject* object, int32_t slot)
{
    if (object->datagram == 0) {
        return true;
    }
    NuroSessionQosInfo qos{};
    return s_pP2pContext->session != nullptr && _nuroP2pLower().sessionGetQosInfo(s_pP2pContext->session, slot, &qos) == 0 &&
           qos.remote != 0;
}

int32_t nuroP2pStartup(const NuroP2pStartupParam* param)
{
    CNuroP2pLock lock;
    const NuroModuleCallbacks callbacks{0, nullptr, &_nuroP2pPoll};
    // Registered before the context exists. A poll from another thread waits for the mutex held
    // here, and one that finds no context returns at once. If the start fails, the registration is
    // taken back.
    if (const int32_t result = _nuroRegisterModuleEx(NURO_MODULE_P2P, 0, &callbacks); result != 0) {
        return result;
    }
    if (const int32_t result = _nuroP2pStartup(param); result != 0) {
        _nuroUnregisterModule(NURO_MODULE_P2P);
        return result;
    }
    return 0;
}

int32_t nuroP2pCleanup()
{
    CNuroP2pLock lock;
    if (s_pP2pContext == nullptr) {
        return _nuroFail(NURO_P2P_ERROR_NOT_STARTED);
    }
    _nuroP2pCleanup();
    _nuroUnregisterModule(NURO_MODULE_P2P);
    return 0;
}

// One session can be attached at a time, and it has to be detached before another is accepted.
// Opening a socket needs one.
int32_t nuroP2pAttachSession(NuroSessionHandle* session)
{
    CNuroP2pLock lock;
    if (s_pP2pContext == nullptr) {
        return _nuroFail(NURO_P2P_ERROR_NOT_STARTED);
    }
    if (s_pP2pContext->session != nullptr) {
        return _nuroFail(NURO_P2P_ERROR_SESSION_ATTACHED);
    }
    if (session == nullptr) {
        return _nuroFail(NURO_P2P_ERROR_INVALID_PARAM);
    }
    s_pP2pContext->session = session;
    const int32_t slots = _nuroP2pLower().sessionGetSlotNum(session);
    // A negative slot count from the session becomes 0, so loops over slotNum simply do nothing.
    s_pP2pContext->slotNum = slots > 0 ? slots : 0;
    return 0;
}

// Hands the session back to the caller and does not touch the sockets. The next poll finds no
// valid session and fails connecting sockets into the fail state and established ones into the
// lost wait.
NuroSessionHandle* nuroP2pDetachSession()
{
    CNuroP2pLock lock;
    if (s_pP2pContext == nullptr) {
        _nuroSetLastError(NURO_P2P_ERROR_NOT_STARTED);
        return nullptr;
    }
    NuroSessionHandle* session = s_pP2pContext->session;
    s_pP2pContext->session = nullptr;
    s_pP2pContext->slotNum = 0;
    return session;
}

// A result of 0 means that the opening has begun. Its outcome comes later as the open event from
// the poll.
int32_t nuroP2pOpen(const NuroP2pOpenParam* param, NuroP2pSocket* out)
{
    CNuroP2pLock lock;
    if (s_pP2pContext == nullptr) {
        return _nuroFail(NURO_P2P_ERROR_NOT_STARTED);
    }
    if (out == nullptr) {
        return _nuroFail(NURO_P2P_ERROR_INVALID_PARAM);
    }
    NuroP2pSocketObject* object = _nuroP2pCreateSocket(out);
    if (object == nullptr) {
        return _nuroFail(NURO_P2P_ERROR_NO_FREE_SOCKET);
    }
    // When the opening fails at once, the entry is released here and no event follows. The handle
    // was already written to out, but its serial no longer matches anything.
    if (const int32_t result = _nuroP2pOpen(param, object); result != 0) {
        _nuroP2pReleaseSocket(object);
        return result;
    }
    return 0;
}

int32_t nuroP2pClose(const NuroP2pSocket* socket)
{
    CNuroP2pLock lock;
    if (s_pP2pContext == nullptr) {
        return _nuroFail(NURO_P2P_ERROR_NOT_STARTED);
    }
    int32_t code = 0;
    NuroP2pSocketObject* object = pLive(socket, NURO_P2P_ERROR_INVALID_PARAM, NURO_P2P_ERROR_NO_SOCKET, &code);
    if (object == nullptr) {
        return _nuroFail(code);
    }
    return _nuroP2pClose(object);
}

// Needs neither the mutex nor a started layer, as it compares the handles alone. Two null handles
// are not equal.
bool nuroP2pSocketIsEqual(const NuroP2pSocket* a, const NuroP2pSocket* b)
{
    return a != nullptr && b != nullptr && a->serial == b->serial && a->index == b->index;
}

bool nuroP2pSocketIsEstablished(const NuroP2pSocket* socket, uint32_t slotMask)
{
    CNuroP2pLock lock;
    if (socket == nullptr) {
        _nuroSetLastError(NURO_P2P_ERROR_INVALID_PARAM);
        return false;
    }
    // Also gives null when the layer is not started, so that case returns false without setting an
    // error, just like a dead handle.
    NuroP2pSocketObject* object = _nuroP2pGetSocketObject(socket);
    if (object == nullptr) {
        return false;
    }
    return object->datagram != 0 ? _nuroP2pSocketIsEstablishedDatagram(object, slotMask)
                                 : _nuroP2pSocketIsEstablishedStream(object, slotMask);
}

int32_t nuroP2pSend(const NuroP2pSocket* socket, const void* data, uint32_t size)
{
    // The mask of 0 is a filler: DataCall neither checks nor forwards it for a plain send or
    // store.
    return DataCall(EDataCall::Send, socket, data, size, 0);
}
int32_t nuroP2pSendTo(const NuroP2pSocket* socket, const void* data, uint32_t size, uint32_t slotMask)
{
    return DataCall(EDataCall::SendTo, socket, data, size, slotMask);
}
int32_t nuroP2pSendChat(const NuroP2pSocket* socket, const void* data, uint32_t size, uint32_t slotMask)
{
    return DataCall(EDataCall::SendChat, socket, data, size, slotMask);
}
int32_t nuroP2pStore(const NuroP2pSocket* socket, const void* data, uint32_t size)
{
    return DataCall(EDataCall::Store, socket, data, size, 0);
}
int32_t nuroP2pStoreTo(const NuroP2pSocket* socket, const void* data, uint32_t size, uint32_t slotMask)
{
    return DataCall(EDataCall::StoreTo, socket, data, size, slotMask);
}
int32_t nuroP2pStoreChat(const NuroP2pSocket* socket, const void* data, uint32_t size, uint32_t slotMask)
{
    return DataCall(EDataCall::StoreChat, socket, data, size, slotMask);
}

int32_t nuroP2pFlush(const NuroP2pSocket* socket)
{
    CNuroP2pLock lock;
    if (s_pP2pContext == nullptr) {
        return _nuroFail(NURO_P2P_ERROR_NOT_STARTED);
    }
    int32_t code = 0;
    NuroP2pSocketObject* object = pLive(socket, NURO_P2P_ERROR_INVALID_PARAM, NURO_P2P_ERROR_NO_SOCKET, &code);
    if (object == nullptr) {
        return _nuroFail(code);
    }
    // A flush has no arguments to check, so the codes possible here are those of the session and
    // the socket state.
    if (const int32_t check = CheckData(object, true, false); check != 0) {
        return check == NURO_P2P_ERROR_NO_SOCKET ? _nuroFailCount(check) : _nuroFail(check);
    }
    return object->datagram != 0 ? _nuroP2pFlushDatagram(object) : _nuroP2pFlushStream(object);
}

int32_t nuroP2pReceive(const NuroP2pSocket* socket, void* buffer, uint32_t size)
{
    // The null sender tells the receive functions below that the caller does not ask which slot
    // the data came from.
    return ReceiveCall(socket, buffer, size, nullptr, false);
}
int32_t nuroP2pReceiveFrom(const NuroP2pSocket* socket, void* buffer, uint32_t size, uint32_t* sender)
{
    return ReceiveCall(socket, buffer, size, sender, false);
}
int32_t nuroP2pReceiveChat(const NuroP2pSocket* socket, void* buffer, uint32_t size, uint32_t* sender)
{
    return ReceiveCall(socket, buffer, size, sender, true);
}
