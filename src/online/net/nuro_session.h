// The session layer's C interface (module 60): sessions, the game's matchmaking, laid over the NEX
// adapter's gatherings. The layer is started after the adapter and its table of adapter calls
// (nuro_session_adapter_port.h); requests are checked here and run by the session manager, and their
// outcomes arrive later as session events through the callback given at start-up. Main thread only.
#pragma once

#include <cstdint>

#include "online/net/nuro_core.h"
#include "online/net/nuro_net_socket.h"
#include "online/net/nuro_session_errors.h"
#include "online/net/nuro_session_info.h"

// (event, result, data): the session events 1 to 16 and their data.
using NuroSessionEventCallback = int (*)(int event, int result, const void* data);

struct NuroSessionStartupParam {
    NuroSessionEventCallback eventCallback;
    // 0 to 2: the library allocator type of every allocation of the layer.
    int32_t allocatorType;
};

// A handle is the caller's word that the layer fills with the session's serial.
using NuroSessionHandle = uint32_t;

struct NuroSessionCreateParam {
    int32_t slotNum;
    uint32_t reserved1;
    // The join timeout in milliseconds.
    int32_t timeout;
    uint32_t reserved3;
    const NuroSessionInfo* info;
    uint32_t hostMigration;
    uint32_t matchmakeSystem;
    uint32_t extraFlag;
};

struct NuroSessionOpenParam {
    int32_t slotNum;
    uint32_t reserved1;
    int32_t timeout;
    // Advertised when a new gathering is made; the wanted sessions.
    const NuroSessionInfo* advertised;
    const NuroSessionInfo* wanted;
    uint32_t matchmakeSystem;
    uint32_t extraFlag;
    // Search-result positions to auto-match among (useGatheringList non-zero); zero ends any search.
    const int32_t* indices;
    uint32_t indexCount;
    uint32_t useGatheringList;
    uint32_t hostMigration;
};

struct NuroSessionTicket {
    uint32_t index;
    int32_t slotNum;
    uint32_t hostMigration;
};

struct NuroSessionJoinParam {
    const NuroSessionTicket* ticket;
    uint32_t reserved1;
    // At least 20000 milliseconds.
    int32_t timeout;
    uint32_t extraFlag;
};

struct NuroSessionSearchParam {
    uint32_t queryId;
    // The reference information the found sessions are compared with (may be null).
    const NuroSessionInfo* reference;
    int32_t maxResults;
    uint32_t reserved[3];
    uint32_t matchmakeSystem;
    uint32_t reserved7;
};

// The results of the running search (owned by the layer).
struct NuroSessionSearchInfo;

struct NuroSessionMessage {
    int32_t slot;
    const void* data;
    uint32_t size;
};

struct NuroSessionMessageDestination {
    int32_t slot;
    const int32_t* slots;
    uint32_t count;
};

struct NuroSessionQosInfo {
    // 1 for another member's slot, 0 for the own.
    uint32_t remote;
    uint32_t reserved[3];
};

// Message flags & 15: 1 to all, 2 to destination.slot, 3 to destination.slots.
constexpr int32_t NURO_SESSION_SEND_BROADCAST = 1;
constexpr int32_t NURO_SESSION_SEND_UNICAST = 2;
constexpr int32_t NURO_SESSION_SEND_MULTICAST = 3;

// The session events.
enum NuroSessionEvent : int32_t {
    NURO_SESSION_EVENT_OPEN = 1,
    NURO_SESSION_EVENT_CREATE = 2,
    NURO_SESSION_EVENT_JOIN = 3,
    NURO_SESSION_EVENT_LEAVE = 4,
    NURO_SESSION_EVENT_DELETE = 5,
    NURO_SESSION_EVENT_SEARCH = 6,
    NURO_SESSION_EVENT_HELLO = 7,
    NURO_SESSION_EVENT_BYE = 8,
    NURO_SESSION_EVENT_LOST = 9,
    NURO_SESSION_EVENT_MESSAGE = 10,
    NURO_SESSION_EVENT_OWNERSHIP = 11,
    NURO_SESSION_EVENT_OWNER = 12,
    NURO_SESSION_EVENT_REJECT = 13,
    NURO_SESSION_EVENT_LOCK = 14,
    NURO_SESSION_EVENT_SESSION_INFO = 16,
};

int32_t nuroSessionInetStartup(const NuroSessionStartupParam* param);
int32_t nuroSessionInetCleanup();

int32_t nuroSessionOpen(const NuroSessionOpenParam* param, NuroSessionHandle* handle);
int32_t nuroSessionCreate(const NuroSessionCreateParam* param, NuroSessionHandle* handle);
int32_t nuroSessionJoin(const NuroSessionJoinParam* param, NuroSessionHandle* handle);
bool nuroSessionIsValid(const NuroSessionHandle* handle);
int32_t nuroSessionClose(NuroSessionHandle* handle);
int32_t nuroSessionLeave(NuroSessionHandle* handle);
int32_t nuroSessionDelete(NuroSessionHandle* handle);
int32_t nuroSessionRegisterSearchQuery(uint32_t id, const NuroSessionSearchConditions* conditions,
                                       const NuroSessionSearchLists* lists);
int32_t nuroSessionBeginSearch(const NuroSessionSearchParam* param, NuroSessionSearchInfo** search);
int32_t nuroSessionEndSearch(NuroSessionSearchInfo** search);
int32_t nuroSessionGetSearchSessionNum(const NuroSessionSearchInfo* search);
int32_t nuroSessionGetSearchSessionTicket(const NuroSessionSearchInfo* search, int32_t index, NuroSessionTicket* ticket);
// The result's record itself: its arrays stay owned by the result.
int32_t nuroSessionGetSearchSessionInfo(const NuroSessionSearchInfo* search, int32_t index, NuroSessionInfo* out);
// Writes the owner's 22 account-id bytes at out + 4.
int32_t nuroSessionGetSearchOwnerInfo(const NuroSessionSearchInfo* search, int32_t index, void* out);
int32_t nuroSessionGetSearchSlotNum(const NuroSessionSearchInfo* search, int32_t index);
int32_t nuroSessionGetSearchMemberNum(const NuroSessionSearchInfo* search, int32_t index);
int32_t nuroSessionGetSearchQosInfo(const NuroSessionSearchInfo* search, int32_t index, NuroSessionQosInfo* qos);
int32_t nuroSessionSetLock(NuroSessionHandle* handle, int32_t lock);
bool nuroSessionIsLocked(const NuroSessionHandle* handle);
int32_t nuroSessionGetSessionInfo(const NuroSessionHandle* handle, NuroSessionInfo* out);
int32_t nuroSessionSetSessionInfo(NuroSessionHandle* handle, const NuroSessionInfo* info);
int32_t nuroSessionGetSlotNum(const NuroSessionHandle* handle);
int32_t nuroSessionGetOwnerSlot(const NuroSessionHandle* handle);
int32_t nuroSessionGetLocalSlot(const NuroSessionHandle* handle);
int32_t nuroSessionGetMemberNum(const NuroSessionHandle* handle);
int32_t nuroSessionLookupSlot(const NuroSessionHandle* handle, const NuroNetAddr* address);
int32_t nuroSessionGetMemberId(const NuroSessionHandle* handle, int32_t slot, void* buffer, uint32_t size);
int32_t nuroSessionGetMemberName(const NuroSessionHandle* handle, int32_t slot, void* buffer, uint32_t size);
int32_t nuroSessionGetMemberAddr(const NuroSessionHandle* handle, int32_t slot, NuroNetAddr* address);
bool nuroSessionMemberIsValid(const NuroSessionHandle* handle, int32_t slot);
int32_t nuroSessionGrantOwnership(NuroSessionHandle* handle, int32_t slot);
int32_t nuroSessionRejectMember(NuroSessionHandle* handle, int32_t slot);
int32_t nuroSessionSetPrivateSlot(NuroSessionHandle* handle, int32_t slots);
int32_t nuroSessionGetPrivateSlot(const NuroSessionHandle* handle);
int32_t nuroSessionSendMessage(NuroSessionHandle* handle, const void* data, uint32_t size,
                               NuroSessionMessageDestination* destination, int32_t flags);
int32_t nuroSessionGetQosInfo(const NuroSessionHandle* handle, int32_t slot, NuroSessionQosInfo* qos);
// The lowest set bit's number, -1 for a zero mask.
int32_t nuroSessionSlotId(const uint32_t* mask);
int32_t nurocafeSessionAttachSession();
int32_t nurocafeSessionDetachSession();

// The module's poll function.
void nuroSessionInetPoll();

// The session context (one per started layer).
struct NuroSessionContext {
    NuroSessionEventCallback callback;
    // Non-zero while the layer is started.
    uint32_t startupWord;
    struct _NuroSession* session;
    int32_t allocatorType;
};
NuroSessionContext* nuroSessionCtxGet();
// Replaces the session callback and answers the previous one.
NuroSessionEventCallback _nuroSessionSetModuleCallback(NuroSessionEventCallback callback);
void _nuroSessionSetLastError(int32_t code, int32_t sdk);
int32_t _nuroSessionGetLastError();
