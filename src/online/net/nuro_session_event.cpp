// The session events: the adapter events' translation, the session event queue and the poll.
#include "online/net/nuro_session_event.h"

#include <cstring>
#include <deque>

#include "online/net/nuro_session_manager.h"

namespace {

// Adapter events the session layer handles.
enum : uint32_t {
    kGatheringCreate = 32,
    kGatheringOpen = 33,
    kGatheringSearch = 34,
    kGatheringJoin = 35,
    kGatheringLeave = 36,
    kGatheringDelete = 37,
    kOwnership = 38,
    kOwnerChange = 39,
    kMemberReject = 40,
    kMemberJoin = 41,
    kMemberLeave = 42,
    kDisconnect = 43,
    kLock = 74,
    kUnlock = 75,
    kSessionInfo = 78,
};

// Receives what sessionCallback does not handle: events it has no case for, and every event while
// no manager is active.
constinit NuroSessionAdapterCallback s_pfnChained = nullptr;
// The copies event data point to until the next event of the kind.
constinit int32_t s_nCreateWord = 0;
constinit int32_t s_nOpenSlot = 0;
constinit int32_t s_nJoinWord = 0;
constinit int32_t s_nOwnerSlot = 0;
constinit int32_t s_nHelloSlot = 0;
constinit int32_t s_nByeSlot = 0;
constinit int32_t s_nLockState = 0;

// The queue is built at its first use, so it does not depend on the order in which static objects
// are constructed.
std::deque<NuroSessionEventQueueData>& rQueue()
{
    static std::deque<NuroSessionEventQueueData> s_Queue;
    return s_Queue;
}

// Copies the word out with memcpy, so data needs no particular alignment; null reads as 0.
int32_t nFirstWord(const void* data)
{
    int32_t word = 0;
    if (data != nullptr) {
        std::memcpy(&word, data, sizeof(word));
    }
    return word;
}

int32_t nPassOn(uint32_t event, int32_t result, const void* data)
{
    // Without a callback before the session layer's the event has no receiver.
    return s_pfnChained != nullptr ? s_pfnChained(event, result, data) : 0;
}

// Called before the event is delivered, so a callback that looks at the manager already finds the
// request ended.
void Finished(Nuro::Session::Inet::Manager* manager)
{
    manager->requestState = 2;
    manager->requestKind = 0;
}

}  // namespace

namespace Nuro::Session {

// Looks the code up in a short table; 0 and codes without an entry come back unchanged. For
// example 0x80200009 becomes 0x803c1003, not owner. Both 0x80204002 and 0x80204022 become
// 0x803c1001, so the translation cannot be reversed.
int32_t Inet::nexErrorToSession(int32_t code)
{
    struct SPair {
        uint32_t adapter;
        uint32_t session;
    };
    static constexpr SPair kTable[] = {
        {0x80200003u, 0x803c0003u}, {0x80200009u, 0x803c1003u}, {0x80200400u, 0x803c0400u},
        {0x80204002u, 0x803c1001u}, {0x80204003u, 0x803c3001u}, {0x80204021u, 0x803c2005u},
        {0x80204022u, 0x803c1001u}, {0x80204412u, 0x803c2001u}, {0x80204413u, 0x803c2003u},
        {0x80204419u, 0x803c3002u},
    };
    for (const SPair& pair : kTable) {
        if (static_cast<uint32_t>(code) == pair.adapter) {
            return static_cast<int32_t>(pair.session);
        }
    }
    return code;
}

// Calls the game at once without passing through the queue, so such an event overtakes those still
// waiting for the poll.
int32_t nDeliverSessionEvent(int32_t event, int32_t result, const void* data)
{
    const NuroSessionEventQueueData queued{event, {}, data, result};
    return _nuroSessionModuleCallback(&queued);
}

// Only the pointer is stored, so what data points to must stay valid until the poll has delivered
// the event.
void queueSessionEvent(int32_t event, int32_t result, const void* data)
{
    rQueue().push_back(NuroSessionEventQueueData{event, {}, data, result});
}

void clearSessionEventQueue() { rQueue().clear(); }

void Inet::SetChainedCallback(NuroSessionAdapterCallback callback) { s_pfnChained = callback; }
NuroSessionAdapterCallback Inet::pfnChainedCallback() { return s_pfnChained; }

// Each handled case first brings the manager up to date, then delivers the session event and
// answers with the game callback's own result.
int32_t Inet::sessionCallback(uint32_t event, int32_t result, const void* data)
{
    Manager* manager = getSessionManager();
    if (manager == nullptr || !manager->active) {
        return nPassOn(event, result, data);
    }
    const bool success = result == 0;
    switch (event) {
    case kGatheringCreate:
        if (success) {
            s_nCreateWord = nFirstWord(data);
            manager->established = true;
        }
        Finished(manager);
        return nDeliverSessionEvent(NURO_SESSION_EVENT_CREATE, nexErrorToSession(result), success ? &s_nCreateWord : data);
    case kGatheringOpen:
        Finished(manager);
        if (success) {
            s_nOpenSlot = nFirstWord(data);
            // An open can end with this console as owner or as a member. Only the owner reloads
            // here; a member does so when kSessionInfo arrives.
            if (manager->isMaster()) {
                manager->reloadSessionInfo();
            }
            manager->established = true;
        }
        return nDeliverSessionEvent(NURO_SESSION_EVENT_OPEN, result, success ? &s_nOpenSlot : data);
    case kGatheringSearch:
        // Runs before delivery, and on failure too, so the callback finds the search information
        // already rebuilt.
        manager->makeSearchInfoFromAppDataList();
        Finished(manager);
        return nDeliverSessionEvent(NURO_SESSION_EVENT_SEARCH, nexErrorToSession(result), data);
    case kGatheringJoin:
        Finished(manager);
        if (success) {
            manager->reloadSessionInfo();
            s_nJoinWord = nFirstWord(data);
            manager->established = true;
        }
        return nDeliverSessionEvent(NURO_SESSION_EVENT_JOIN, nexErrorToSession(result), data);
    case kGatheringLeave:
    case kGatheringDelete:
        manager->established = false;
        Finished(manager);
        // Cleared whatever the result is, and before delivery: from here on adapter events go to
        // the chained callback until a manager is active again.
        manager->active = false;
        return nDeliverSessionEvent(event == kGatheringLeave ? NURO_SESSION_EVENT_LEAVE : NURO_SESSION_EVENT_DELETE,
                                    result, data);
    case kOwnership: return nDeliverSessionEvent(NURO_SESSION_EVENT_OWNERSHIP, result, nullptr);
    case kOwnerChange:
        if (success) {
            s_nOwnerSlot = nFirstWord(data);
        }
        return nDeliverSessionEvent(NURO_SESSION_EVENT_OWNER, result, success ? &s_nOwnerSlot : data);
    case kMemberReject: return nDeliverSessionEvent(NURO_SESSION_EVENT_REJECT, result, data);
    case kMemberJoin: {
        // The pointer's value is itself the connection id and must not be dereferenced. An id that
        // has no slot is dropped without an event.
        const auto id = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(data));
        const int32_t slot = manager->port()->slotFromConnectionId(id);
        if (slot < 0) {
            return 0;
        }
        s_nHelloSlot = slot;
        return nDeliverSessionEvent(NURO_SESSION_EVENT_HELLO, result, &s_nHelloSlot);
    }
    case kMemberLeave: {
        // Here the pointer's value is the slot itself, not a connection id: a value of 3 means
        // slot 3. Negative slots are dropped.
        const auto slot = static_cast<int32_t>(reinterpret_cast<intptr_t>(data));
        if (slot < 0) {
            return 0;
        }
        s_nByeSlot = slot;
        return nDeliverSessionEvent(NURO_SESSION_EVENT_BYE, result, &s_nByeSlot);
    }
    case kDisconnect: return nDeliverSessionEvent(NURO_SESSION_EVENT_LOST, nexErrorToSession(result), data);
    case kLock:
    case kUnlock:
        manager->locked = event == kLock;
        // Owner and members both record the lock state, but only the owner ends a request here; a
        // member's outstanding request is left as it is.
        if (manager->isMaster()) {
            Finished(manager);
        }
        s_nLockState = event == kLock ? 1 : 0;
        return nDeliverSessionEvent(NURO_SESSION_EVENT_LOCK, result, &s_nLockState);
    case kSessionInfo:
        // Only a member reloads, so the event does not replace the information the owner already
        // holds.
        if (!manager->isMaster()) {
            manager->reloadSessionInfo();
        }
        return nDeliverSessionEvent(NURO_SESSION_EVENT_SESSION_INFO, result, nullptr);
    default: return nPassOn(event, result, data);
    }
}

}  // namespace Nuro::Session

// With no context or no callback the event is discarded and 0 is returned, which a caller cannot
// tell from a callback that answered 0.
int32_t _nuroSessionModuleCallback(const NuroSessionEventQueueData* data)
{
    const NuroSessionContext* context = nuroSessionCtxGet();
    if (data == nullptr || context == nullptr || context->callback == nullptr) {
        return 0;
    }
    return context->callback(data->event, data->result, data->data);
}

// Unlike _nuroSessionModuleCallback, this reduces the callback's answer to success or failure. A
// failed result is recorded before the call, so the callback can already read it. An answer of 0
// or more gives 0; -1, or no callback at all, replaces the last error with
// NURO_SESSION_ERROR_CALLBACK.
int32_t _nuroSessionEventCallback(int32_t event, int32_t result, const void* data)
{
    if (result != 0) {
        _nuroSetLastError(result);
    }
    const NuroSessionContext* context = nuroSessionCtxGet();
    if (context != nullptr && context->callback != nullptr && context->callback(event, result, data) >= 0) {
        return 0;
    }
    _nuroSetLastError(NURO_SESSION_ERROR_CALLBACK);
    return NURO_SESSION_ERROR_CALLBACK;
}

void _nuroSessionInetPoll()
{
    if (Nuro::Session::Inet::Manager* manager = Nuro::Session::getSessionManager()) {
        // The update comes before the queue is drained, so events it queues go out in the same
        // poll.
        manager->update();
    }
    auto& queue = rQueue();
    while (!queue.empty()) {
        // The event is copied and removed before the call because the callback may itself add to
        // the queue or clear it. Events added meanwhile are delivered in this same loop.
        const NuroSessionEventQueueData queued = queue.front();
        queue.pop_front();
        _nuroSessionModuleCallback(&queued);
    }
}

void nuroSessionInetPoll() { _nuroSessionInetPoll(); }
