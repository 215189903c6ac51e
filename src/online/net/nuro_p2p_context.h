// The peer-to-peer layer's inside: the calls it makes of the transport and the session layer (one
// table, the real functions unless a test puts its own in), the layer's context with its socket
// table and layer mutex, the socket object, and the functions the layer's files share.
//
// One recursive layer mutex guards the context and the socket table. The public functions, the poll
// and the handlers of transport and session events hold it; the transport raises its events 3, 5, 6
// and 7 on communicate threads, whose handlers take it too, so no handler reads the table or asks
// the session while the main thread changes them. The main thread lets it go only inside the
// transport's data calls (below).
#pragma once

#include <cstdint>

#include "online/net/nuro_net_socket.h"
#include "online/net/nuro_p2p.h"
#include "platform/kernel/os_mutex.h"

// What the layer calls below it.
struct NuroP2pLowerCalls {
    int32_t (*netOpenEx)(const NuroNetOpenParam* param, uint32_t extra, NuroNetSocket* out);
    int32_t (*netClose)(const NuroNetSocket* socket);
    int32_t (*netSend)(const NuroNetSocket* socket, const void* data, uint32_t size, int32_t kind);
    int32_t (*netStore)(const NuroNetSocket* socket, const void* data, uint32_t size, int32_t kind);
    int32_t (*netStoreTo)(const NuroNetSocket* socket, const void* data, uint32_t size, int32_t kind,
                          const NuroNetAddr* address, const NuroNetPort* port);
    int32_t (*netFlush)(const NuroNetSocket* socket);
    int32_t (*netReceive)(const NuroNetSocket* socket, void* buffer, uint32_t size, int32_t kind);
    int32_t (*netReceiveFrom)(const NuroNetSocket* socket, void* buffer, uint32_t size, int32_t kind,
                              NuroNetAddr* address, NuroNetPort* port);
    int32_t (*netSetEstablishWait)(const NuroNetSocket* socket, int32_t flag);
    bool (*netIsMultiCastEnabled)(const NuroNetSocket* socket);
    NuroNetEventCallback (*netSetModuleCallback)(NuroNetEventCallback callback);
    uint32_t (*netNowTime)();
    bool (*sessionIsValid)(const NuroSessionHandle* handle);
    int32_t (*sessionGetSlotNum)(const NuroSessionHandle* handle);
    int32_t (*sessionGetLocalSlot)(const NuroSessionHandle* handle);
    int32_t (*sessionGetOwnerSlot)(const NuroSessionHandle* handle);
    bool (*sessionMemberIsValid)(const NuroSessionHandle* handle, int32_t slot);
    int32_t (*sessionGetMemberAddr)(const NuroSessionHandle* handle, int32_t slot, NuroNetAddr* address);
    int32_t (*sessionGetQosInfo)(const NuroSessionHandle* handle, int32_t slot, NuroSessionQosInfo* qos);
    int32_t (*sessionLookupSlot)(const NuroSessionHandle* handle, const NuroNetAddr* address);
    NuroSessionEventCallback (*sessionSetModuleCallback)(NuroSessionEventCallback callback);
};
// The table in use; null puts the real functions back.
void _nuroP2pSetLowerCalls(const NuroP2pLowerCalls* calls);
const NuroP2pLowerCalls& _nuroP2pLower();

// Socket statuses.
enum : uint32_t {
    NURO_P2P_STATUS_NONE = 0,
    NURO_P2P_STATUS_CONNECTING = 1,
    NURO_P2P_STATUS_ESTABLISHWAIT = 2,
    NURO_P2P_STATUS_ESTABLISHFAIL = 3,
    NURO_P2P_STATUS_ESTABLISHED = 4,
    NURO_P2P_STATUS_LOSTWAIT = 5,
    NURO_P2P_STATUS_LOST = 6,
    NURO_P2P_STATUS_CLOSE = 7,
};

// Statuses of one transport connection.
enum : uint32_t {
    NURO_P2P_NET_NONE = 0,
    NURO_P2P_NET_CONNECTING = 1,
    NURO_P2P_NET_ESTABLISHED = 2,
    NURO_P2P_NET_LOST = 3,
    NURO_P2P_NET_CLOSE = 4,
    NURO_P2P_NET_ERROR = 5,
};

// Close flags.
enum : uint32_t {
    NURO_P2P_CLOSE_ALL_CLOSED = 0x01,
    NURO_P2P_CLOSE_LOST = 0x02,
    NURO_P2P_CLOSE_REQUESTED = 0x10,
};

// A connection whose open fails more often than this is given up (ERROR) until the member's hello.
constexpr int32_t NURO_P2P_MAX_CONNECT_FAILURES = 5;

// Data kinds handed to the transport.
constexpr int32_t NURO_P2P_KIND_DATA = 1;
constexpr int32_t NURO_P2P_KIND_CHAT = 4;

struct NuroP2pConnectRetry {
    uint32_t lastAttempt;
    int32_t attempts;
};

struct NuroP2pSocketObject {
    uint16_t serial;
    uint32_t typeFlags;
    uint32_t topology;
    NuroNetSocket* netSockets;
    NuroNetPort port;
    int32_t datagram;
    uint8_t* datagramBuffer;
    uint32_t datagramBufferSize;
    int32_t lastNetError;
    uint32_t status;
    uint32_t closeFlags;
    uint32_t* netStatus;
    NuroP2pConnectRetry* retries;
    NuroNetOpenParam netParam;
    uint32_t establishTimeout;
    uint32_t openTime;
    // The number of entries of the per-slot arrays (the slot count at the open; 1 for a datagram).
    int32_t slotEntries;
};

struct NuroP2pContext {
    NuroP2pEventCallback callback;
    int32_t allocatorType;
    NuroNetEventCallback previousNetCallback;
    NuroSessionEventCallback previousSessionCallback;
    NuroP2pSocketObject* sockets;
    uint32_t capacity;
    int32_t inUse;
    int32_t slotNum;
    NuroSessionHandle* session;
    uint16_t serialCounter;
    // Counts of datagrams dropped for a routing header that does not fit the session.
    uint32_t droppedDatagrams;
};

// The started layer's context (null when not started) and its mutex.
NuroP2pContext* _nuroP2pCtx();
plat::SMutex* _nuroP2pMutex();
// Holds the layer mutex for a scope.
class CNuroP2pLock {
public:
    CNuroP2pLock();
    ~CNuroP2pLock();
    CNuroP2pLock(const CNuroP2pLock&) = delete;
    CNuroP2pLock& operator=(const CNuroP2pLock&) = delete;
};

// The transport's data calls, made with the layer mutex let go: a send or flush may wait for a
// communicate thread to take what is queued, and that thread raises events whose handlers take the
// mutex. Only the calling (main) thread changes the table, and it is inside the call meanwhile; the
// communicate threads' handlers only read it.
int32_t _nuroP2pNetSend(const NuroNetSocket* socket, const void* data, uint32_t size, int32_t kind);
int32_t _nuroP2pNetStore(const NuroNetSocket* socket, const void* data, uint32_t size, int32_t kind);
int32_t _nuroP2pNetStoreTo(const NuroNetSocket* socket, const void* data, uint32_t size, int32_t kind,
                           const NuroNetAddr* address, const NuroNetPort* port);
int32_t _nuroP2pNetFlush(const NuroNetSocket* socket);

void* _nuroP2pAlloc(uint32_t size, const char* tag);
void _nuroP2pFree(void* block, const char* tag);

NuroP2pSocketObject* _nuroP2pCreateSocket(NuroP2pSocket* out);
void _nuroP2pDestorySocket(NuroP2pSocketObject* object);
// Frees the object's arrays, then gives the object back.
void _nuroP2pReleaseSocket(NuroP2pSocketObject* object);
void _nuroP2pFreeSocketArrays(NuroP2pSocketObject* object);
NuroP2pSocketObject* _nuroP2pGetSocketObject(const NuroP2pSocket* handle);
int32_t _nuroP2pGetSocketObjectIndex(const NuroP2pSocket* handle);
int32_t _nuroP2pEventCallback(NuroP2pSocketObject* object, int32_t event, int32_t result, const uint32_t* mask);
bool _nuroP2pCheckSocketCloseFlag(const NuroP2pSocketObject* object, uint32_t flags);
void _nuroP2pSetNetSockLastError(NuroP2pSocketObject* object, int32_t code);
int32_t _nuroP2pGetNetSockLastError(NuroP2pSocketObject* object);
bool _nuroP2pNetSocketIsNone(const NuroP2pSocketObject* object, int32_t slot);
bool _nuroP2pNetSocketIsValid(const NuroP2pSocketObject* object, int32_t slot);
bool _nuroP2pNetSocketIsLost(const NuroP2pSocketObject* object, int32_t slot);
bool _nuroP2pNetSocketIsEstablished(const NuroP2pSocketObject* object, int32_t slot);
// Sets a connection to CLOSE and closes its transport socket (NONE when the close fails).
void _nuroP2pCloseConnection(NuroP2pSocketObject* object, int32_t slot);
int32_t _nuroP2pNetSocketAllClose(NuroP2pSocketObject* object);
// Closes everything, records code as the last transport error and moves to status; lost adds the flag.
void _nuroP2pFailTo(NuroP2pSocketObject* object, int32_t code, uint32_t status, bool lost);

// The attached session's slots (-1 when missing) and member checks.
int32_t _nuroP2pLocalSlot();
int32_t _nuroP2pOwnerSlot();
bool _nuroP2pMemberIsValid(int32_t slot);
bool _nuroP2pSessionIsValid();
uint32_t _nuroP2pSlotBit(int32_t slot);
// The member's address; false (with the code in *code) when the look-up fails or gives zero.
bool _nuroP2pMemberAddr(int32_t slot, NuroNetAddr* address, int32_t* code);
bool _nuroP2pSlotMemberIsDirectConnected(const NuroP2pSocketObject* object, int32_t slot);

void _nuroP2pPoll();

// Stream sockets.
int32_t _nuroP2pOpenStream(const NuroP2pOpenParam* param, NuroP2pSocketObject* object);
void _nuroP2pPollStatusConnectingStream(NuroP2pSocketObject* object);
void _nuroP2pPollStatusEstablishedStream(NuroP2pSocketObject* object);
bool _nuroP2pSocketIsEstablishedStream(NuroP2pSocketObject* object, uint32_t mask);
int32_t _nuroP2pSendStream(NuroP2pSocketObject* object, const void* data, uint32_t size, bool store);
int32_t _nuroP2pSendToStream(NuroP2pSocketObject* object, const void* data, uint32_t size, uint32_t mask, bool store);
int32_t _nuroP2pFlushStream(NuroP2pSocketObject* object);
int32_t _nuroP2pReceiveFromStream(NuroP2pSocketObject* object, void* buffer, uint32_t size, uint32_t* sender);

// Datagram sockets.
int32_t _nuroP2pOpenDatagram(const NuroP2pOpenParam* param, NuroP2pSocketObject* object);
void _nuroP2pPollStatusConnectingDatagram(NuroP2pSocketObject* object);
void _nuroP2pPollStatusEstablishedDatagram(NuroP2pSocketObject* object);
bool _nuroP2pSocketIsEstablishedDatagram(NuroP2pSocketObject* object, uint32_t mask);
int32_t _nuroP2pStoreDatagram(NuroP2pSocketObject* object, const void* data, uint32_t size, int32_t kind);
int32_t _nuroP2pStoreToDatagram(NuroP2pSocketObject* object, const void* data, uint32_t size, int32_t kind,
                                uint32_t mask);
int32_t _nuroP2pFlushDatagram(NuroP2pSocketObject* object);
int32_t _nuroP2pReceiveFromDatagram(NuroP2pSocketObject* object, void* buffer, uint32_t size, int32_t kind,
                                    uint32_t* sender);
int32_t _nuroP2pGetSlotMask(const NuroNetAddr* address, uint32_t* mask);

// The callbacks put in front of the transport's and the session layer's.
int32_t _nuroP2pNetModuleCallback(int32_t event, int32_t result, const void* record);
int _nuroP2pSessionModuleCallback(int event, int result, const void* data);
NuroP2pSocketObject* _nuroP2pLookupSocket(NuroP2pContext* context, const NuroNetSocket* handle);
int32_t _nuroP2pLookupNetSocketSlot(const NuroP2pSocketObject* object, const NuroNetSocket* handle);
int32_t _nuroP2pLookupNetSocketAcceptSlot(const NuroP2pSocketObject* object, const NuroNetAddr* address);
