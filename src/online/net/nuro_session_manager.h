// The session manager: the abstract operations every session layer offers, and the one over NEX
// gatherings, which turns session requests into gathering requests of the adapter, keeps the
// current session's information and advertises it in the beacon, turns a finished gathering search
// into session search results and answers slot and member questions through the adapter.
#pragma once

#include <cstdint>
#include <vector>

#include "online/net/nuro_session.h"
#include "online/net/nuro_session_adapter_port.h"
#include "online/net/nuro_session_beacon.h"

struct _NuroSession {
    uint32_t serial;
};

namespace Nuro::Session {

// The gathering mode of every create, open and search.
constexpr uint32_t kGameMode = 2235951;

// One accepted search result.
struct SearchInfo {
    SearchInfo() = default;
    SearchInfo(const SearchInfo& other);
    SearchInfo& operator=(const SearchInfo& other);
    ~SearchInfo();

    int32_t memberNum = 0;
    int32_t slotNum = 0;
    uint8_t ownerId[kOwnerIdSize] = {};
    uint16_t ownerIdLength = 0;
    NuroSessionInfo info{};
    uint32_t hostMigration = 0;
    uint32_t index = 0;
};

}  // namespace Nuro::Session

// The search results the caller's search handle points to.
struct NuroSessionSearchInfo {
    std::vector<Nuro::Session::SearchInfo> results;
};

namespace Nuro::Session {

class NuroSessionManager {
public:
    virtual ~NuroSessionManager() = default;
    virtual int32_t sessionPoll() = 0;
    virtual int32_t requestCreate(const NuroSessionCreateParam* param) = 0;
    virtual int32_t requestOpen(const NuroSessionOpenParam* param) = 0;
    virtual int32_t requestJoin(const NuroSessionJoinParam* param) = 0;
    virtual int32_t requestLeave() = 0;
    virtual int32_t requestDelete() = 0;
    virtual int32_t requestBeginSearch(const NuroSessionSearchParam* param, NuroSessionSearchInfo** handle) = 0;
    virtual int32_t requestSetSessionInfo() = 0;
    virtual int32_t requestLock(int32_t lock) = 0;
    virtual void setTimeout(int32_t timeout) = 0;
    virtual void clearSessionInfo() = 0;
    virtual int32_t sessionInfoCopy(const NuroSessionInfo* info) = 0;
    virtual void setBeaconParam(const NuroSessionInfo* info, int32_t maxMembers, int32_t timeout) = 0;
    virtual void setSessionSerial(NuroSessionHandle* handle) = 0;
    virtual _NuroSession* getSessionGet() = 0;
    virtual bool isSessionValid() = 0;
    virtual int32_t getSlotNum() = 0;
    virtual int32_t getOwnerSlot() = 0;
    virtual int32_t getLocalSlot() = 0;
    virtual int32_t lookupSlot(const NuroNetAddr* address) = 0;
    virtual int32_t getMemberNum() = 0;
    virtual int32_t getMemberId(int32_t slot, void* buffer, uint32_t size) = 0;
    virtual int32_t getMemberName(int32_t slot, void* buffer, uint32_t size) = 0;
    virtual int32_t getMemberAddr(int32_t slot, NuroNetAddr* address) = 0;
    virtual bool memberIsValid(int32_t slot) = 0;
    virtual int32_t rejectMember(int32_t slot) = 0;
    virtual int32_t getQosInfo(int32_t slot, NuroSessionQosInfo* qos) = 0;
    virtual int32_t sendMessage(const void* data, uint32_t size, NuroSessionMessageDestination* destination,
                                int32_t flags) = 0;

    // 0 when ready for a new open, create, search, leave or delete; the busy code otherwise.
    int32_t isReady() const;

    uint32_t requestKind = 0;
    uint32_t requestState = 0;
    uint32_t requestEvent = 0;
};

namespace Inet {

class Manager final : public NuroSessionManager {
public:
    Manager(const NuroSessionAdapterPort* port, _NuroSession* record);
    ~Manager() override;

    int32_t sessionPoll() override;
    int32_t requestCreate(const NuroSessionCreateParam* param) override;
    int32_t requestOpen(const NuroSessionOpenParam* param) override;
    int32_t requestJoin(const NuroSessionJoinParam* param) override;
    int32_t requestLeave() override;
    int32_t requestDelete() override;
    int32_t requestBeginSearch(const NuroSessionSearchParam* param, NuroSessionSearchInfo** handle) override;
    int32_t requestSetSessionInfo() override;
    int32_t requestLock(int32_t lock) override;
    void setTimeout(int32_t timeout) override;
    void clearSessionInfo() override;
    int32_t sessionInfoCopy(const NuroSessionInfo* info) override;
    void setBeaconParam(const NuroSessionInfo* info, int32_t maxMembers, int32_t timeout) override;
    void setSessionSerial(NuroSessionHandle* handle) override;
    _NuroSession* getSessionGet() override;
    bool isSessionValid() override;
    int32_t getSlotNum() override;
    int32_t getOwnerSlot() override;
    int32_t getLocalSlot() override;
    int32_t lookupSlot(const NuroNetAddr* address) override;
    int32_t getMemberNum() override;
    int32_t getMemberId(int32_t slot, void* buffer, uint32_t size) override;
    int32_t getMemberName(int32_t slot, void* buffer, uint32_t size) override;
    int32_t getMemberAddr(int32_t slot, NuroNetAddr* address) override;
    bool memberIsValid(int32_t slot) override;
    int32_t rejectMember(int32_t slot) override;
    int32_t getQosInfo(int32_t slot, NuroSessionQosInfo* qos) override;
    int32_t sendMessage(const void* data, uint32_t size, NuroSessionMessageDestination* destination,
                        int32_t flags) override;

    // Turns the adapter's found gatherings into the search results (the search's finished-event).
    void makeSearchInfoFromAppDataList();
    // Fetches the adapter's session information, decodes it and advertises it again.
    void reloadSessionInfo();
    // Delivers at most one waiting session message (the poll, while established).
    void update();
    // Empties the search results (each result's information cleared).
    void clearSearchResults();
    // At finalisation: the beacon values, the request state and the lock.
    void clear();
    bool isMaster() { return getOwnerSlot() == getLocalSlot(); }
    const NuroSessionAdapterPort* port() const { return m_pPort; }

    NuroSessionCreateParam createParam{};
    NuroSessionOpenParam openParam{};
    NuroSessionJoinParam joinParam{};
    NuroSessionSearchParam searchParam{};
    NuroSessionSearchInfo** searchResultHandle = nullptr;
    int32_t beaconMaxMembers = 0;
    int32_t beaconTimeout = 0;
    uint32_t queryId = 0;
    NuroSessionInfo searchReference{};
    NuroSessionInfo sessionInfo{};
    bool established = false;
    bool locked = false;
    bool active = false;
    uint32_t hostMigration = 0;
    NuroSessionSearchInfo searchResults;
    uint8_t sessionInfoBuffer[kSessionInfoBufferSize] = {};
    Beacon beacon{};

private:
    const NuroSessionAdapterPort* m_pPort;
    _NuroSession* m_pRecord;
};

// The session code of an adapter code (adapter codes without a session form pass unchanged).
int32_t nexErrorToSession(int32_t code);

}  // namespace Inet

// Calls the session callback (the session event's delivery): what it answered, or 0 without one.
int32_t nDeliverSessionEvent(int32_t event, int32_t result, const void* data);

// The manager while the layer is started, else null (the session singleton, under each of its
// names).
Inet::Manager* getSessionManager();
inline Inet::Manager* getSessionSingleton() { return getSessionManager(); }
inline Inet::Manager* getContext() { return getSessionManager(); }
namespace Inet {
inline Manager* getSessionContext() { return getSessionManager(); }
}  // namespace Inet
void setSessionManager(Inet::Manager* manager);
// The session record's serial, and whether it is non-zero and equal to serial.
uint32_t _nuroSessionInetGetSerial(const _NuroSession* record);
bool _nuroSessionInetCheckSerial(const _NuroSession* record, uint32_t serial);
// The next serial of the layer (the first is 1).
uint32_t _nuroSessionMakeSerial();
void ResetSessionSerial();

}  // namespace Nuro::Session

