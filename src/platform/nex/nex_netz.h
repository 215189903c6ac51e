// Stand-in for the NEX peer session as the adapter drives it: the NAT session, the NetZ object
// (one at a time: the product facade), host migration, the session with its host station and its
// join approval, the station callbacks and the local player name, the direct stream and the
// stream settings' encryption. Every call is recorded in the null backend's journal and takes the
// outcome scripted for its name ("NetZ::IsValid", "Session::CreateSession", ...). Over the null
// backend a created session holds the local station only, and a joined one also the stations the
// server named, each announced to the station end callback as connected. Over the loopback backend
// the session's stations are linked between processes (nex_station_link.h): a joining console links
// to every listed station (the join fails without its host), a station first heard from asks the
// join approval and is announced as connected, one whose link ends as gone (when it hosted the
// session, the remaining station of the lowest id hosts it from then on), and the direct stream
// travels sealed under the stream's encryption key.
// Where the platform's NetZ takes its local station from the NAT session, the stand-in's NetZ is
// given it: the console's principal id, the same number as seen from every console. Worker thread
// only (and tests while no worker runs).
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/nex/nex_call_context.h"

namespace nn::nex {

class StationOperation;
class MatchmakeExtensionClient;

class ConnectivityManager {
public:
    static bool StartNATSession(CallContext* context);
    // False when no NAT session was started or it failed to stop.
    static bool StopNATSession();
    static bool IsNATSessionStarted();
};

void InitDOClasses();

class NetZ {
public:
    explicit NetZ(uint32_t localStationId);
    ~NetZ();
    NetZ(const NetZ&) = delete;
    NetZ& operator=(const NetZ&) = delete;

    static void SetDOClassInitializationCallback(void (*callback)());
    static void SetNetworkTopology(uint32_t topology);
    bool IsValid() const { return m_bValid; }
    bool GetTerminateImmediately() const { return m_bTerminateImmediately; }
    void SetTerminateImmediately(bool immediately) { m_bTerminateImmediately = immediately; }
    // Ends the session; context completes at once.
    bool Terminate(CallContext* context);
    uint32_t GetLocalStationId() const { return m_uiLocalStation; }
    // The session's fatal error: success while there is none.
    qResult GetFatalError() const { return qResult(m_uiFatalError.load()); }
    void SetFatalError(qResult error) { m_uiFatalError.store(error.GetCode()); }

private:
    uint32_t m_uiLocalStation;
    bool m_bValid;
    bool m_bTerminateImmediately = true;
    // Set by the platform (a test) on any thread, read by the worker.
    std::atomic<uint32_t> m_uiFatalError{qResult::kSuccessCode};
};

class ProductFacade {
public:
    // The NetZ object while one exists.
    static NetZ* GetInstance();
};

class HostMigrationExtension {
public:
    static void Register();
};

using UpdateSessionHostFunction = bool (*)(MatchmakeExtensionClient* client, uint32_t gatheringId);

class HostMigrationCallback {
public:
    HostMigrationCallback(MatchmakeExtensionClient* client, UpdateSessionHostFunction update, uint32_t timeout)
        : m_pClient(client), m_pfnUpdate(update), m_uiTimeout(timeout)
    {
    }
    void Register(uint32_t gatheringId) { m_uiGatheringId = gatheringId; }
    uint32_t GetGatheringId() const { return m_uiGatheringId; }
    // Whether the session's host has gone with no successor.
    bool SessionHostIsOrphan() const;
    MatchmakeExtensionClient* GetClient() const { return m_pClient; }
    UpdateSessionHostFunction GetUpdate() const { return m_pfnUpdate; }
    uint32_t GetTimeout() const { return m_uiTimeout; }

private:
    MatchmakeExtensionClient* m_pClient;
    UpdateSessionHostFunction m_pfnUpdate;
    uint32_t m_uiTimeout;
    uint32_t m_uiGatheringId = 0;
};

// The host update NEX calls after a host migration (not carried by the stand-in).
bool StaticUpdateSessionHost(MatchmakeExtensionClient* client, uint32_t gatheringId);

class JoinSessionOperation {
public:
    static constexpr uint32_t kDenied = 0x8006000Cu;
    explicit JoinSessionOperation(uint32_t stationId) : m_uiStation(stationId) {}
    void Approve() { m_eAnswer = ANSWER_APPROVED; }
    void Deny(qResult result)
    {
        m_eAnswer = ANSWER_DENIED;
        m_Result = result;
    }
    bool IsApproved() const { return m_eAnswer == ANSWER_APPROVED; }
    bool IsDenied() const { return m_eAnswer == ANSWER_DENIED; }
    qResult GetDenial() const { return m_Result; }
    uint32_t GetStationId() const { return m_uiStation; }

private:
    enum EAnswer { ANSWER_NONE, ANSWER_APPROVED, ANSWER_DENIED };
    uint32_t m_uiStation;
    EAnswer m_eAnswer = ANSWER_NONE;
    qResult m_Result;
};

using JoinApprovalCallback = void (*)(JoinSessionOperation* op);
using StationOperationCallback = void (*)(StationOperation* op);

class Session {
public:
    static void RegisterJoinApprovalCallback(JoinApprovalCallback callback);
    static JoinApprovalCallback GetJoinApprovalCallback();
    // The session with this console as host; false when it could not be made (no NetZ object).
    static bool CreateSession(void* reserved, bool create);
    // Joins the session of the listed stations (the host first).
    static bool JoinSessionImpl(CallContext* context, const std::vector<uint32_t>& stations);
    // Null while no session exists.
    static Session* GetInstance();
    uint32_t GetHostStationId() const;
    // 1 when this station is the session's master (its host), 2 otherwise.
    static constexpr uint32_t kRoleMaster = 1;
    static constexpr uint32_t kRoleClient = 2;
    static uint32_t GetRole();
    // Whether the session has ended for this console (its host and peers are gone).
    static bool CheckGameIsOver();
};

class StationCallbacks {
public:
    static void RegisterOperationBeginCallback(StationOperationCallback callback);
    static void RegisterOperationEndCallback(StationOperationCallback callback);
    static StationOperationCallback GetOperationEndCallback();
    static void SetLocalPlayerName(const std::string& name, uint32_t language);
    static std::string GetLocalPlayerName();
};

class DirectStream {
public:
    static constexpr uint32_t kReliable = 1;
    static void Enable();
    static void Disable();
    static bool IsEnabled();
    // qResult success when the datum was handed over (type 1 reliable, 0 unreliable).
    static qResult Send(uint32_t stationId, uint32_t type, uint32_t flags, const void* data, uint32_t size);
    // The datum to every connected station.
    static qResult SendAll(uint32_t type, const void* data, uint32_t size);
    struct ReceivedData {
        uint32_t stationId;
        std::vector<uint8_t> data;
    };
    // Takes what arrived since the last call, in arrival order (nothing while not enabled).
    static void GetReceivedData(std::vector<ReceivedData>* out);
};

class StreamSettings {
public:
    static void SetIsEncryptionRequired(bool required);
    static bool GetIsEncryptionRequired();
    static void SetEncryptionKey(const std::vector<uint8_t>& key);
    static size_t GetEncryptionKeySize();
};

class Time {
public:
    // The deadline timeout milliseconds from now, in platform ticks.
    static int64_t ConvertTimeoutToDeadline(uint32_t milliseconds);
};

class Network {
public:
    static void SetP2PDataPacketSessionSignatureKey(const std::vector<uint8_t>& key);
};

}  // namespace nn::nex

namespace plat::nex {

// The null backend's join approval of a station asking to join the session here: the registered
// callback's answer (approved when none is registered).
bool bNexNullAskJoin(uint32_t stationId, nn::nex::qResult* denial);
// The null backend's delivery of a datum from a station to this console's direct stream (any
// thread); dropped while the stream is not enabled.
void NexNullDirectStreamDeliver(uint32_t stationId, std::vector<uint8_t> data);
// What this console's direct stream handed over, in order, since the last call: the station (0 for
// a send to all), the stream type and the bytes.
struct SNexNullSent {
    uint32_t stationId;
    uint32_t type;
    std::vector<uint8_t> data;
};
std::vector<SNexNullSent> NexNullDirectStreamTakeSent();
// The null backend's session end as CheckGameIsOver reports it, and the orphaned host as the
// host-migration callback reports it (any thread).
void NexNullSetGameOver(bool over);
void NexNullSetHostOrphan(bool orphan);
// The session migrates its host to stationId, as it does on its own when its host has gone (any
// thread).
void NexNullMigrateHost(uint32_t stationId);
// Clears the peer session's stand-in state (the null backend's reset).
void NexNetZReset();

}  // namespace plat::nex
