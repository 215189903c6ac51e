// The NEX library's login facade and the settings the adapter gives the library: the facade logs in
// to the game server over the console's server link (the game-server id, the access key and the
// account id; the server answers the principal id), keeps the login's credentials, asks unique ids
// through the utility client, answers the server time, and logs out. The library's global instance
// count, its core thread mode, its station-connection time-out and its terminate-immediately setting
// are plain values here that the adapter sets and tests read.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "platform/nex/nex_call_context.h"
#include "platform/nex/nex_date_time.h"
#include "platform/nex/nex_result.h"
#include "platform/nex/nex_server_link.h"

namespace nn::nex {

class GlobalVariables {
public:
    static void AcquireInstance();
    static void ReleaseInstance();
    // Acquisitions not yet released.
    static int32_t GetInstanceCount();
};

// The library core's settings.
class Core {
public:
    static Core* GetInstance();
    // The thread mode (3 at the adapter's start-up, 2 at login).
    void SetThreadMode(uint32_t mode) { m_uiThreadMode.store(mode); }
    uint32_t GetThreadMode() const { return m_uiThreadMode.load(); }
    // Milliseconds to connect to another station (the library's default 60,000).
    void SetStationConnectTimeout(uint32_t ms) { m_uiConnectTimeout.store(ms); }
    uint32_t GetStationConnectTimeout() const { return m_uiConnectTimeout.load(); }
    // Whether sessions are looked for on the local network's well-known port (the default).
    void SetLanDiscovery(bool on) { m_bLanDiscovery.store(on); }
    bool GetLanDiscovery() const { return m_bLanDiscovery.load(); }
    void SetTerminateImmediately(bool on) { m_bTerminateImmediately.store(on); }
    bool GetTerminateImmediately() const { return m_bTerminateImmediately.load(); }

private:
    std::atomic<uint32_t> m_uiThreadMode{0};
    std::atomic<uint32_t> m_uiConnectTimeout{60000};
    std::atomic<bool> m_bLanDiscovery{true};
    std::atomic<bool> m_bTerminateImmediately{false};
};

// The library's event log and trace log: a level and a flag word the adapter sets at login.
class EventLog {
public:
    static EventLog* GetInstance();
    void SetLogLevel(uint32_t level) { m_uiLevel.store(level); }
    uint32_t GetLogLevel() const { return m_uiLevel.load(); }

private:
    std::atomic<uint32_t> m_uiLevel{0};
};

class TraceLog {
public:
    static TraceLog* GetInstance();
    std::atomic<uint32_t>& rFlags() { return m_uiFlags; }

private:
    std::atomic<uint32_t> m_uiFlags{0};
};

// What a login leaves: the principal id.
class Credentials {
public:
    uint32_t GetPrincipalID() const { return m_uiPrincipalId; }
    // The link the login was made on (the service clients bound to these credentials call on it).
    plat::nex::CNexServerLink* pGetLink() const { return m_pLink; }

private:
    friend class NgsFacade;
    uint32_t m_uiPrincipalId = 0;
    plat::nex::CNexServerLink* m_pLink = nullptr;
};

class RendezVous {
public:
    virtual ~RendezVous() = default;
    // Ends the login of credentials (tells the server, then says bye).
    void Logout(Credentials* credentials);

protected:
    plat::nex::CNexServerLink m_Link;
    Credentials m_Credentials;
    bool m_bLoggedIn = false;
};

class BackEndServices : public RendezVous {
public:
    // Ends a call under way on the facade's link: it ends as a failure inside the next dispatch.
    void Terminate(CallContext* context);
    bool IsConnected() const;
};

class NgsFacade : public BackEndServices {
public:
    NgsFacade() = default;
    ~NgsFacade() override;
    NgsFacade(const NgsFacade&) = delete;
    NgsFacade& operator=(const NgsFacade&) = delete;

    // Starts the login; qResult success (0x00010001) when it started, the outcome arriving in
    // context. The account id is the current account's (nn::act). A timeout and a flag word are
    // taken and not used by the stand-in.
    qResult Login(ProtocolCallContext* context, uint32_t gameServerId, const char16_t* accessKey, uint32_t timeoutMs,
                  uint32_t flags);
    // The login's credentials, null while not logged in.
    Credentials* GetCredentials();
    // The platform error code of the last failed login (the server's refusal status, or the link's
    // failure code), 0 when none failed.
    uint32_t GetLastLoginErrorCode() const;
    // The server time: the server's time at the login advanced by the platform clock since; false
    // while not logged in.
    bool GetServerTime(DateTime* out);
    // The handler of the server's notifications while logged in (null: none).
    void RegisterNotificationEventHandler(NotificationEventHandler* handler) { m_Link.SetNotificationHandler(handler); }
    void UnregisterNotificationEventHandler() { m_Link.SetNotificationHandler(nullptr); }
    plat::nex::CNexServerLink& rGetLink() { return m_Link; }
};

// The NAT traversal client a login binds to its credentials; binding takes a login's credentials
// (the matchmake client is nex_matchmake_client.h).
class ServiceClient {
public:
    bool Bind(Credentials* credentials)
    {
        m_bBound = credentials != nullptr;
        return m_bBound;
    }
    void Unbind() { m_bBound = false; }
    bool IsBound() const { return m_bBound; }

private:
    bool m_bBound = false;
};
class NATTraversalClient : public ServiceClient {};

class UtilityClient {
public:
    bool Bind(Credentials* credentials);
    void Unbind() { m_bBound = false; }
    // Asks the server a unique id into *out; false when the call did not start.
    bool AcquireNexUniqueId(ProtocolCallContext* context, uint64_t* out);
    explicit UtilityClient(NgsFacade* facade) : m_pFacade(facade) {}

private:
    NgsFacade* m_pFacade = nullptr;
    bool m_bBound = false;
};

}  // namespace nn::nex
