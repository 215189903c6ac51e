// The session layer's C interface: start-up and cleanup, the handle and argument checks, the busy
// state, the serials, and the request steps that run the session manager.
#include "online/net/nuro_session.h"

#include <cstring>
#include <new>

#include "online/net/nuro_core.h"
#include "online/net/nuro_session_event.h"
#include "online/net/nuro_session_manager.h"

using Nuro::Session::Inet::Manager;

namespace {

constexpr uint32_t kSessionAlignment = 32;
constexpr const char* kSessionTag = "NuroSession";

// Exists between start-up and cleanup and is null otherwise, which the functions below use as
// their test for a started layer. The constant initialization of these variables keeps them
// independent of the order of static constructors.
constinit NuroSessionContext* s_pSessionContext = nullptr;
// Set through NuroSessionSetAdapterPort, which has to happen before start-up, since
// _nuroSessionInetInitialize refuses to run without a complete table.
constinit const NuroSessionAdapterPort* s_pPort = nullptr;
constinit int32_t s_nLastError = 0;
constinit int32_t s_nLastSdk = 0;

Manager* pSessionManager() { return Nuro::Session::getSessionManager(); }
// The type that this layer's blocks are allocated and freed with. It is read from the context, so
// the context has to be freed last; without one the answer falls back to 0.
int32_t nSessionType() { return s_pSessionContext != nullptr ? s_pSessionContext->allocatorType : 0; }

// Creates the context with the caller's event callback and no session record yet;
// _nuroSessionInetInitialize adds the record.
int32_t _nuroSessionStartup(const NuroSessionStartupParam* startup)
{
    // The type is checked against both ends of its range, because every later allocation and free
    // of the layer uses it.
    if (startup == nullptr || startup->eventCallback == nullptr || startup->allocatorType < 0 ||
        startup->allocatorType >= NURO_ALLOCATOR_TYPE_COUNT) {
        return _nuroFail(NURO_SESSION_ERROR_INVALID_PARAM);
    }
    void* block = _nuroMalloc(kSessionAlignment, sizeof(NuroSessionContext), kSessionTag, startup->allocatorType);
    if (block == nullptr) {
        return NURO_SESSION_ERROR_NO_MEMORY;
    }
    s_pSessionContext = new (block) NuroSessionContext{startup->eventCallback, 1, nullptr, startup->allocatorType};
    Nuro::Session::SetSessionAllocatorType(startup->allocatorType);
    return 0;
}

void _nuroSessionCleanup()
{
    if (s_pSessionContext != nullptr) {
        // The type lives inside the block that is about to be freed, so it is read out first.
        const int32_t type = s_pSessionContext->allocatorType;
        _nuroFree(s_pSessionContext, kSessionTag, type);
        s_pSessionContext = nullptr;
    }
}

// Every call of the adapter table is there.
bool bCompletePort(const NuroSessionAdapterPort* port)
{
    using Entry = void (*)();
    // The table is read as a plain row of function pointers. The assertion stops the build if its
    // size is no whole number of pointers; a table of 160 bytes with 8-byte pointers gives 20
    // entries.
    static_assert(sizeof(NuroSessionAdapterPort) % sizeof(Entry) == 0);
    Entry entries[sizeof(NuroSessionAdapterPort) / sizeof(Entry)];
    // Copying the bytes avoids reaching the table through a pointer of another type.
    std::memcpy(entries, port, sizeof(entries));
    for (const Entry entry : entries) {
        if (entry == nullptr) {
            return false;
        }
    }
    return true;
}

// Creates the session record and the manager, then hooks into the adapter's callback. It needs the
// context of _nuroSessionStartup, where it stores the record. On failure it leaves nothing behind,
// so its caller has only the context to clean up.
int32_t _nuroSessionInetInitialize()
{
    if (s_pPort == nullptr || !bCompletePort(s_pPort)) {
        return _nuroFail(NURO_SESSION_ERROR_INVALID_PARAM);
    }
    void* record = _nuroMalloc(kSessionAlignment, sizeof(_NuroSession), kSessionTag, nSessionType());
    // The second block is requested only if the first was granted, so one null test covers both,
    // and the record alone may need giving back.
    void* block = record != nullptr ? _nuroMalloc(kSessionAlignment, sizeof(Manager), kSessionTag, nSessionType()) : nullptr;
    if (block == nullptr) {
        if (record != nullptr) {
            _nuroFree(record, kSessionTag, nSessionType());
        }
        return _nuroFail(NURO_SESSION_ERROR_NO_MEMORY);
    }
    // The record starts with serial 0, which _nuroSessionInetCheckSerial treats as no session.
    auto* session = new (record) _NuroSession{0};
    s_pSessionContext->session = session;
    Nuro::Session::setSessionManager(new (block) Manager(s_pPort, session));
    Nuro::Session::clearSessionEventQueue();
    // Comes last, so that an event finds the manager in place and the queue emptied. The callback
    // that was installed before is kept, to be given back by _nuroSessionInetFinalize.
    Nuro::Session::Inet::SetChainedCallback(s_pPort->setModuleCallback(&Nuro::Session::Inet::sessionCallback));
    return 0;
}

// Undoes _nuroSessionInetInitialize. Searches and session info go first, while the manager that
// holds them is still alive; then the manager, the callback and the record follow. It has to run
// before _nuroSessionCleanup, because the frees read the allocator type from the context.
void _nuroSessionInetFinalize()
{
    Manager* manager = pSessionManager();
    // Without a manager there was no completed start-up, or the layer was already finalized, and
    // nothing is left to undo.
    if (manager == nullptr) {
        return;
    }
    Nuro::Session::destroySearchQuery();
    manager->clearSearchResults();
    manager->port()->endSearch();
    _nuroSessionClearSessionInfo(&manager->searchReference);
    manager->clearSessionInfo();
    manager->clear();
    // Taken out of the manager before it is destroyed, because the callback is restored through it
    // afterwards.
    const NuroSessionAdapterPort* port = manager->port();
    // The manager was built by placement new in a block from _nuroMalloc, so destructor and free
    // are two separate steps.
    manager->~Manager();
    _nuroFree(manager, kSessionTag, nSessionType());
    Nuro::Session::setSessionManager(nullptr);
    port->setModuleCallback(Nuro::Session::Inet::pfnChainedCallback());
    Nuro::Session::Inet::SetChainedCallback(nullptr);
    if (s_pSessionContext != nullptr && s_pSessionContext->session != nullptr) {
        _nuroFree(s_pSessionContext->session, kSessionTag, nSessionType());
        s_pSessionContext->session = nullptr;
    }
}

// Validity checks accept every serial: a handle is valid while the current session is.
bool _nuroSessionCheckSerial(const _NuroSession* /*record*/, uint32_t /*serial*/) { return true; }

// The busy check of every request: 0 when ready, else the busy code.
int32_t nReady()
{
    Manager* manager = pSessionManager();
    return manager == nullptr ? NURO_SESSION_ERROR_NO_SESSION : manager->isReady();
}

// A request was accepted: the manager is busy with it until its finished-event.
void SetBusy(Manager* manager, uint32_t kind, uint32_t event)
{
    manager->requestKind = kind;
    manager->requestEvent = event;
    manager->requestState = 1;
}

// Declared ahead because an open ends the running search.
int32_t _nuroSessionEndSearch(NuroSessionSearchInfo** search);

// Starts an open. A return of 0 means that the request was accepted; the outcome follows with the
// open event. The busy check comes before any store, so a call made too early does not disturb the
// parameters of the request in progress.
int32_t _nuroSessionOpen(const NuroSessionOpenParam* param, NuroSessionHandle* handle)
{
    if (const int32_t busy = nReady(); busy != 0) {
        return busy;
    }
    Manager* manager = pSessionManager();
    manager->setBeaconParam(param->advertised, param->slotNum, param->timeout);
    manager->openParam = *param;
    manager->setTimeout(param->timeout);
    // Unless the caller wants to keep the gathered list, the last search is ended and its results
    // dropped. The null argument says that there is no search pointer here to reset.
    if (param->useGatheringList == 0) {
        _nuroSessionEndSearch(nullptr);
    }
    // Clearing first matters when advertised is null: nothing is copied then, and the former
    // session's info would otherwise remain.
    manager->clearSessionInfo();
    if (param->advertised != nullptr) {
        if (const int32_t copied = manager->sessionInfoCopy(param->advertised); copied != 0) {
            return copied;
        }
    }
    // One of the conditions of nuroSessionIsValid. It does not make a handle valid by itself, as
    // the manager's isSessionValid has to agree.
    manager->active = true;
    // A refused request drops the info copied above and returns before SetBusy, so the next
    // request can start at once.
    if (const int32_t result = manager->requestOpen(param); result != 0) {
        manager->clearSessionInfo();
        return result;
    }
    SetBusy(manager, 3, NURO_SESSION_EVENT_OPEN);
    manager->setSessionSerial(handle);
    return 0;
}

// Starts a create in the same order as _nuroSessionOpen: busy check, parameters, info, request,
// busy state, serial. The handle is written in the last step, so it stays untouched on every
// failure.
int32_t _nuroSessionCreate(const NuroSessionCreateParam* param, NuroSessionHandle* handle)
{
    if (const int32_t busy = nReady(); busy != 0) {
        return busy;
    }
    Manager* manager = pSessionManager();
    manager->createParam = *param;
    manager->setTimeout(param->timeout);
    manager->hostMigration = param->hostMigration;
    manager->setBeaconParam(param->info, param->slotNum, param->timeout);
    manager->clearSessionInfo();
    // A new session cannot do without its info, whereas an open accepts a missing advertised one.
    if (param->info == nullptr) {
        return NURO_SESSION_ERROR_INVALID_PARAM;
    }
    if (const int32_t copied = manager->sessionInfoCopy(param->info); copied != 0) {
        return copied;
    }
    manager->active = true;
    if (const int32_t result = manager->requestCreate(param); result != 0) {
        manager->clearSessionInfo();
        return result;
    }
    SetBusy(manager, 4, NURO_SESSION_EVENT_CREATE);
    manager->setSessionSerial(handle);
    return 0;
}

int32_t _nuroSessionJoin(const NuroSessionJoinParam* param, NuroSessionHandle* handle)
{
    if (const int32_t busy = nReady(); busy != 0) {
        return busy;
    }
    // Short time-outs are refused before anything is stored: 19999 fails and 20000 passes.
    if (param->timeout < 20000) {
        return NURO_SESSION_ERROR_INVALID_PARAM;
    }
    Manager* manager = pSessionManager();
    manager->joinParam = *param;
    manager->setTimeout(param->timeout);
    manager->active = true;
    if (const int32_t result = manager->requestJoin(param); result != 0) {
        return result;
    }
    manager->setSessionSerial(handle);
    return 0;
}

// Leave, delete and begin-search leave the manager busy only when their request was accepted: a
// refused request has no finished-event to clear it.
int32_t _nuroSessionLeave()
{
    if (const int32_t busy = nReady(); busy != 0) {
        return busy;
    }
    Manager* manager = pSessionManager();
    if (const int32_t result = manager->requestLeave(); result != 0) {
        return result;
    }
    SetBusy(manager, 7, NURO_SESSION_EVENT_LEAVE);
    return 0;
}

int32_t _nuroSessionDelete()
{
    if (const int32_t busy = nReady(); busy != 0) {
        return busy;
    }
    Manager* manager = pSessionManager();
    // Only the session's master may delete it; other members leave instead.
    if (!manager->isMaster()) {
        return NURO_SESSION_ERROR_NOT_OWNER;
    }
    if (const int32_t result = manager->requestDelete(); result != 0) {
        return result;
    }
    // The same kind as a leave; the delete event is what marks the difference.
    SetBusy(manager, 7, NURO_SESSION_EVENT_DELETE);
    return 0;
}

// Starts a search with the conditions in param. The results are complete with the search event,
// not when this returns.
int32_t _nuroSessionBeginSearch(const NuroSessionSearchParam* param, NuroSessionSearchInfo** search)
{
    if (const int32_t busy = nReady(); busy != 0) {
        return busy;
    }
    if (param == nullptr || search == nullptr) {
        return NURO_SESSION_ERROR_INVALID_PARAM;
    }
    Manager* manager = pSessionManager();
    manager->searchParam = *param;
    manager->queryId = param->queryId;
    manager->active = true;
    // The caller's pointer is set to null on a refusal, so a later nuroSessionEndSearch with it
    // returns 0 and does nothing.
    if (const int32_t result = manager->requestBeginSearch(param, search); result != 0) {
        *search = nullptr;
        return result;
    }
    SetBusy(manager, 5, NURO_SESSION_EVENT_SEARCH);
    return 0;
}

// Drops the results and then tells the adapter to stop. It does not ask nReady, so a search can be
// ended while it is still running. The search argument may be null, as in _nuroSessionOpen.
int32_t _nuroSessionEndSearch(NuroSessionSearchInfo** search)
{
    Manager* manager = pSessionManager();
    if (manager == nullptr) {
        return NURO_SESSION_ERROR_NO_SESSION;
    }
    manager->clearSearchResults();
    if (search != nullptr) {
        *search = nullptr;
    }
    manager->port()->endSearch();
    return 0;
}

// Relies on nuroSessionSetLock having checked the handle, which also proves that there is a
// manager.
int32_t _nuroSessionSetLock(int32_t lock)
{
    Manager* manager = pSessionManager();
    if (!manager->isSessionValid()) {
        return NURO_SESSION_ERROR_NO_SESSION;
    }
    if (!manager->isMaster()) {
        return NURO_SESSION_ERROR_NOT_OWNER;
    }
    // Asking for the state the session already has is refused. Any nonzero value counts as locked,
    // so 5 on a locked session fails just as 1 does.
    if ((lock != 0) == manager->locked) {
        return NURO_SESSION_ERROR_INVALID_PARAM;
    }
    manager->requestLock(lock);
    return 0;
}

int32_t _nuroSessionSetSessionInfo(const NuroSessionInfo* info)
{
    Manager* manager = pSessionManager();
    if (!manager->isSessionValid()) {
        return NURO_SESSION_ERROR_NO_SESSION;
    }
    if (!manager->isMaster()) {
        return NURO_SESSION_ERROR_NOT_OWNER;
    }
    // Tested before the clear below, so a call without info leaves the present info as it is.
    if (info == nullptr) {
        return NURO_SESSION_ERROR_INVALID_PARAM;
    }
    manager->clearSessionInfo();
    if (const int32_t copied = manager->sessionInfoCopy(info); copied != 0) {
        return copied;
    }
    manager->requestSetSessionInfo();
    return 0;
}

// Gives the result at index, or null for a null search or an index out of range: with 3 results, 0
// to 2 are found while -1 and 3 are not. The pointer leads into the search's own list, so it must
// not be kept beyond the clearing of the results.
const Nuro::Session::SearchInfo* pResult(const NuroSessionSearchInfo* search, int32_t index)
{
    if (search == nullptr || index < 0 || static_cast<size_t>(index) >= search->results.size()) {
        return nullptr;
    }
    return &search->results[static_cast<size_t>(index)];
}

}  // namespace

// A missing record gives 0, the value that never passes as a valid serial.
uint32_t Nuro::Session::_nuroSessionInetGetSerial(const _NuroSession* record) { return record != nullptr ? record->serial : 0; }

// Compares the serial exactly, in contrast to the handle check in nuroSessionIsValid, which
// accepts any serial.
bool Nuro::Session::_nuroSessionInetCheckSerial(const _NuroSession* record, uint32_t serial)
{
    return record != nullptr && record->serial != 0 && record->serial == serial;
}

// Keeps the pointer and copies nothing, so the table has to outlive the layer. The manager
// receives the pointer at start-up; setting another one later does not change what it was given.
void NuroSessionSetAdapterPort(const NuroSessionAdapterPort* port) { s_pPort = port; }
const NuroSessionAdapterPort* pNuroSessionAdapterPort() { return s_pPort; }

NuroSessionContext* nuroSessionCtxGet() { return s_pSessionContext; }

// Swaps the event callback and returns the former one, so that the caller can pass events on or
// restore it. Null can also mean that the layer is not started, in which case nothing was set.
NuroSessionEventCallback _nuroSessionSetModuleCallback(NuroSessionEventCallback callback)
{
    if (s_pSessionContext == nullptr) {
        return nullptr;
    }
    const NuroSessionEventCallback previous = s_pSessionContext->callback;
    s_pSessionContext->callback = callback;
    return previous;
}

// Keeps the codes for this layer and also hands them to the core, so both report the same error.
void _nuroSessionSetLastError(int32_t code, int32_t sdk)
{
    s_nLastError = code;
    s_nLastSdk = sdk;
    _nuroSetLastErrorWithSdk(code, sdk);
}

int32_t _nuroSessionGetLastError() { return s_nLastError; }

// Registers the module with its poll, then creates the context, then the record and manager. Each
// step needs the one before it, and a failure takes back what was done so far.
int32_t nuroSessionInetStartup(const NuroSessionStartupParam* param)
{
    const NuroModuleCallbacks callbacks{0, nullptr, &nuroSessionInetPoll};
    // Nothing exists yet at this point, so a refused registration is returned without any cleanup.
    if (const int32_t registered = _nuroRegisterModuleEx(NURO_MODULE_SESSION, 0, &callbacks); registered != 0) {
        return registered;
    }
    int32_t result = _nuroSessionStartup(param);
    if (result == 0) {
        result = _nuroSessionInetInitialize();
    }
    if (result != 0) {
        // Fits both failing steps: after a failed _nuroSessionStartup there may be no context,
        // which the cleanup accepts, and _nuroSessionInetInitialize has already given back its own
        // blocks.
        _nuroSessionCleanup();
        _nuroUnregisterModule(NURO_MODULE_SESSION);
    }
    return result;
}

// The reverse order of the start-up. The context goes after the manager, because the manager is
// freed with the allocator type stored there.
int32_t nuroSessionInetCleanup()
{
    _nuroSessionInetFinalize();
    _nuroSessionCleanup();
    _nuroUnregisterModule(NURO_MODULE_SESSION);
    return 0;
}

int32_t nuroSessionOpen(const NuroSessionOpenParam* param, NuroSessionHandle* handle)
{
    // The request step below reads param and writes handle without testing them, so this is where
    // null has to be caught.
    if (param == nullptr || handle == nullptr) {
        return _nuroFail(NURO_SESSION_ERROR_INVALID_PARAM);
    }
    return _nuroSessionOpen(param, handle);
}

int32_t nuroSessionCreate(const NuroSessionCreateParam* param, NuroSessionHandle* handle)
{
    if (param == nullptr || handle == nullptr) {
        return _nuroFail(NURO_SESSION_ERROR_INVALID_PARAM);
    }
    return _nuroSessionCreate(param, handle);
}

int32_t nuroSessionJoin(const NuroSessionJoinParam* param, NuroSessionHandle* handle)
{
    if (param == nullptr || handle == nullptr) {
        return _nuroFail(NURO_SESSION_ERROR_INVALID_PARAM);
    }
    return _nuroSessionJoin(param, handle);
}

// The gate for nearly every function below. A true result also proves that context, record and
// manager exist, which is why those functions use pSessionManager() without a null test. The order
// matters: the handle is read only after its own test and the record's.
bool nuroSessionIsValid(const NuroSessionHandle* handle)
{
    Manager* manager = pSessionManager();
    return handle != nullptr && s_pSessionContext != nullptr && s_pSessionContext->session != nullptr && manager != nullptr &&
           manager->active && _nuroSessionCheckSerial(s_pSessionContext->session, *handle) && manager->isSessionValid();
}

// Closing is leaving, for the master too; ending the session for everyone takes nuroSessionDelete.
int32_t nuroSessionClose(NuroSessionHandle* handle) { return nuroSessionLeave(handle); }

int32_t nuroSessionLeave(NuroSessionHandle* handle)
{
    if (!nuroSessionIsValid(handle)) {
        return _nuroFail(NURO_SESSION_ERROR_NO_SESSION);
    }
    return _nuroSessionLeave();
}

int32_t nuroSessionDelete(NuroSessionHandle* handle)
{
    if (!nuroSessionIsValid(handle)) {
        return _nuroFail(NURO_SESSION_ERROR_NO_SESSION);
    }
    return _nuroSessionDelete();
}

int32_t nuroSessionRegisterSearchQuery(uint32_t id, const NuroSessionSearchConditions* conditions,
                                       const NuroSessionSearchLists* lists)
{
    return _nuroSessionRegisterSearchQuery(id, conditions, lists);
}

int32_t nuroSessionBeginSearch(const NuroSessionSearchParam* param, NuroSessionSearchInfo** search)
{
    if (param == nullptr || search == nullptr) {
        return _nuroFail(NURO_SESSION_ERROR_INVALID_PARAM);
    }
    return _nuroSessionBeginSearch(param, search);
}

int32_t nuroSessionEndSearch(NuroSessionSearchInfo** search)
{
    if (search == nullptr) {
        return _nuroFail(NURO_SESSION_ERROR_INVALID_PARAM);
    }
    // Nothing to end, so ending twice is no error: the first call sets the pointer to null.
    if (*search == nullptr) {
        return 0;
    }
    return _nuroSessionEndSearch(search);
}

int32_t nuroSessionGetSearchSessionNum(const NuroSessionSearchInfo* search)
{
    if (search == nullptr) {
        return _nuroFail(NURO_SESSION_ERROR_INVALID_PARAM);
    }
    return static_cast<int32_t>(search->results.size());
}

// Fills a ticket from one result. The ticket carries the index stored in the result, not the
// argument, along with the slot count and the host migration setting.
int32_t nuroSessionGetSearchSessionTicket(const NuroSessionSearchInfo* search, int32_t index, NuroSessionTicket* ticket)
{
    const Nuro::Session::SearchInfo* result = pResult(search, index);
    if (result == nullptr || ticket == nullptr) {
        return NURO_SESSION_ERROR_INVALID_PARAM;
    }
    *ticket = NuroSessionTicket{result->index, result->slotNum, result->hostMigration};
    return 0;
}

int32_t nuroSessionGetSearchSessionInfo(const NuroSessionSearchInfo* search, int32_t index, NuroSessionInfo* out)
{
    if (search == nullptr) {
        return _nuroFail(NURO_SESSION_ERROR_INVALID_PARAM);
    }
    const Nuro::Session::SearchInfo* result = pResult(search, index);
    if (result == nullptr || out == nullptr) {
        return NURO_SESSION_ERROR_INVALID_PARAM;
    }
    *out = result->info;
    return 0;
}

int32_t nuroSessionGetSearchOwnerInfo(const NuroSessionSearchInfo* search, int32_t index, void* out)
{
    if (search == nullptr || out == nullptr) {
        return _nuroFail(NURO_SESSION_ERROR_INVALID_PARAM);
    }
    const Nuro::Session::SearchInfo* result = pResult(search, index);
    if (result == nullptr) {
        return NURO_SESSION_ERROR_INVALID_PARAM;
    }
    // The id goes in behind the first 4 bytes of out, which stay as the caller left them, so the
    // buffer needs 4 bytes more than the id itself.
    std::memcpy(static_cast<uint8_t*>(out) + 4, result->ownerId, sizeof(result->ownerId));
    return 0;
}

int32_t nuroSessionGetSearchSlotNum(const NuroSessionSearchInfo* search, int32_t index)
{
    if (search == nullptr) {
        return _nuroFail(NURO_SESSION_ERROR_INVALID_PARAM);
    }
    const Nuro::Session::SearchInfo* result = pResult(search, index);
    return result != nullptr ? result->slotNum : NURO_SESSION_ERROR_INVALID_PARAM;
}

int32_t nuroSessionGetSearchMemberNum(const NuroSessionSearchInfo* search, int32_t index)
{
    if (search == nullptr) {
        return _nuroFailCount(NURO_SESSION_ERROR_INVALID_PARAM);
    }
    const Nuro::Session::SearchInfo* result = pResult(search, index);
    if (result == nullptr) {
        return NURO_SESSION_ERROR_INVALID_PARAM;
    }
    // A found session is reported with at least one member: a stored 0 gives 1, while 5 stays 5.
    return result->memberNum > 1 ? result->memberNum : 1;
}

// Per-result quality data is not offered. The pointers are still checked first, so a null argument
// gives the parameter error and not the unsupported code.
int32_t nuroSessionGetSearchQosInfo(const NuroSessionSearchInfo* search, int32_t /*index*/, NuroSessionQosInfo* qos)
{
    if (search == nullptr || qos == nullptr) {
        return _nuroFailCount(NURO_SESSION_ERROR_INVALID_PARAM);
    }
    return NURO_SESSION_ERROR_NOT_SUPPORTED;
}

int32_t nuroSessionSetLock(NuroSessionHandle* handle, int32_t lock)
{
    if (!nuroSessionIsValid(handle)) {
        return _nuroFail(NURO_SESSION_ERROR_NO_SESSION);
    }
    return _nuroSessionSetLock(lock);
}

// False has two meanings here: the session is open to others, or the handle is not valid.
bool nuroSessionIsLocked(const NuroSessionHandle* handle)
{
    return nuroSessionIsValid(handle) && pSessionManager()->isSessionValid() && pSessionManager()->locked;
}

int32_t nuroSessionGetSessionInfo(const NuroSessionHandle* handle, NuroSessionInfo* out)
{
    if (!nuroSessionIsValid(handle)) {
        return _nuroFail(NURO_SESSION_ERROR_NO_SESSION);
    }
    if (out == nullptr) {
        return NURO_SESSION_ERROR_INVALID_PARAM;
    }
    *out = pSessionManager()->sessionInfo;
    return 0;
}

int32_t nuroSessionSetSessionInfo(NuroSessionHandle* handle, const NuroSessionInfo* info)
{
    if (!nuroSessionIsValid(handle)) {
        return _nuroFail(NURO_SESSION_ERROR_NO_SESSION);
    }
    return _nuroSessionSetSessionInfo(info);
}

// This and the three getters after it return a number on success, so a bad handle goes through
// _nuroFailCount, as elsewhere for functions that return counts.
int32_t nuroSessionGetSlotNum(const NuroSessionHandle* handle)
{
    return nuroSessionIsValid(handle) ? pSessionManager()->getSlotNum() : _nuroFailCount(NURO_SESSION_ERROR_NO_SESSION);
}

int32_t nuroSessionGetOwnerSlot(const NuroSessionHandle* handle)
{
    return nuroSessionIsValid(handle) ? pSessionManager()->getOwnerSlot() : _nuroFailCount(NURO_SESSION_ERROR_NO_SESSION);
}

int32_t nuroSessionGetLocalSlot(const NuroSessionHandle* handle)
{
    return nuroSessionIsValid(handle) ? pSessionManager()->getLocalSlot() : _nuroFailCount(NURO_SESSION_ERROR_NO_SESSION);
}

int32_t nuroSessionGetMemberNum(const NuroSessionHandle* handle)
{
    return nuroSessionIsValid(handle) ? pSessionManager()->getMemberNum() : _nuroFailCount(NURO_SESSION_ERROR_NO_SESSION);
}

// The address is checked before the handle, so when both are bad the parameter error is the one
// reported. The member getters below keep the same order.
int32_t nuroSessionLookupSlot(const NuroSessionHandle* handle, const NuroNetAddr* address)
{
    if (address == nullptr) {
        return _nuroFailCount(NURO_SESSION_ERROR_INVALID_PARAM);
    }
    if (!nuroSessionIsValid(handle)) {
        return _nuroFailCount(NURO_SESSION_ERROR_NO_SESSION);
    }
    return pSessionManager()->lookupSlot(address);
}

int32_t nuroSessionGetMemberId(const NuroSessionHandle* handle, int32_t slot, void* buffer, uint32_t size)
{
    if (buffer == nullptr) {
        return _nuroFail(NURO_SESSION_ERROR_INVALID_PARAM);
    }
    if (!nuroSessionIsValid(handle)) {
        return _nuroFail(NURO_SESSION_ERROR_NO_SESSION);
    }
    return pSessionManager()->getMemberId(slot, buffer, size);
}

int32_t nuroSessionGetMemberName(const NuroSessionHandle* handle, int32_t slot, void* buffer, uint32_t size)
{
    if (buffer == nullptr) {
        return _nuroFail(NURO_SESSION_ERROR_INVALID_PARAM);
    }
    if (!nuroSessionIsValid(handle)) {
        return _nuroFail(NURO_SESSION_ERROR_NO_SESSION);
    }
    return pSessionManager()->getMemberName(slot, buffer, size);
}

int32_t nuroSessionGetMemberAddr(const NuroSessionHandle* handle, int32_t slot, NuroNetAddr* address)
{
    if (address == nullptr) {
        return _nuroFail(NURO_SESSION_ERROR_INVALID_PARAM);
    }
    if (!nuroSessionIsValid(handle)) {
        return _nuroFail(NURO_SESSION_ERROR_NO_SESSION);
    }
    return pSessionManager()->getMemberAddr(slot, address);
}

// An invalid handle simply gives false; no error is recorded by this function itself.
bool nuroSessionMemberIsValid(const NuroSessionHandle* handle, int32_t slot)
{
    return nuroSessionIsValid(handle) && pSessionManager()->memberIsValid(slot);
}

// Ownership cannot be handed over: a valid handle gets the unsupported code, an invalid one the
// missing-session error. The slot is not looked at.
int32_t nuroSessionGrantOwnership(NuroSessionHandle* handle, int32_t /*slot*/)
{
    return nuroSessionIsValid(handle) ? NURO_SESSION_ERROR_NOT_SUPPORTED : _nuroFail(NURO_SESSION_ERROR_NO_SESSION);
}

int32_t nuroSessionRejectMember(NuroSessionHandle* handle, int32_t slot)
{
    return nuroSessionIsValid(handle) ? pSessionManager()->rejectMember(slot) : _nuroFail(NURO_SESSION_ERROR_NO_SESSION);
}

int32_t nuroSessionSetPrivateSlot(NuroSessionHandle* handle, int32_t /*slots*/)
{
    return nuroSessionIsValid(handle) ? NURO_SESSION_ERROR_NOT_SUPPORTED : _nuroFail(NURO_SESSION_ERROR_NO_SESSION);
}

// Differs from its neighbours in the invalid case: it returns 0 and leaves the reason in the last
// error. With a valid handle the return value is the unsupported code, not a number of slots.
int32_t nuroSessionGetPrivateSlot(const NuroSessionHandle* handle)
{
    if (!nuroSessionIsValid(handle)) {
        _nuroSetLastError(NURO_SESSION_ERROR_NO_SESSION);
        return 0;
    }
    return NURO_SESSION_ERROR_NOT_SUPPORTED;
}

int32_t nuroSessionSendMessage(NuroSessionHandle* handle, const void* data, uint32_t size,
                               NuroSessionMessageDestination* destination, int32_t flags)
{
    if (!nuroSessionIsValid(handle)) {
        return _nuroFailCount(NURO_SESSION_ERROR_NO_SESSION);
    }
    // An empty message is refused here; destination and flags are passed on to the manager as they
    // came.
    if (data == nullptr || size == 0) {
        return _nuroFailCount(NURO_SESSION_ERROR_INVALID_PARAM);
    }
    return pSessionManager()->sendMessage(data, size, destination, flags);
}

int32_t nuroSessionGetQosInfo(const NuroSessionHandle* handle, int32_t slot, NuroSessionQosInfo* qos)
{
    // Only a negative slot is caught here; the upper bound is not tested before the manager is
    // asked.
    if (slot < 0 || qos == nullptr) {
        return _nuroFail(NURO_SESSION_ERROR_INVALID_PARAM);
    }
    if (!nuroSessionIsValid(handle)) {
        return _nuroFail(NURO_SESSION_ERROR_NO_SESSION);
    }
    return pSessionManager()->getQosInfo(slot, qos);
}

// Gives the number of the lowest set bit, or -1 for a null or empty mask. 0x14 has bits 2 and 4
// set, so the result is 2; a mask that names several slots yields just the first.
int32_t nuroSessionSlotId(const uint32_t* mask)
{
    if (mask == nullptr || *mask == 0) {
        return -1;
    }
    for (int32_t bit = 0; bit < 32; ++bit) {
        if ((*mask >> bit) & 1u) {
            return bit;
        }
    }
    return -1;
}

int32_t nurocafeSessionAttachSession() { return NURO_SESSION_ERROR_NOT_SUPPORTED; }

// Clears the two flags and sends no leave request. With active false, nuroSessionIsValid fails for
// every handle until the next open, create, join or search sets it again. Record and manager stay
// allocated, and without a manager the call still returns 0.
int32_t nurocafeSessionDetachSession()
{
    if (Manager* manager = pSessionManager()) {
        manager->established = false;
        manager->active = false;
    }
    return 0;
}
