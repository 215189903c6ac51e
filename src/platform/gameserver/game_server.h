// The game-server stand-in: a TLS 1.3 listener that consoles link to, run on a thread of its own
// (inside tests, or as the program quor_game_server). It binds 127.0.0.1 on the given port (0: an
// ephemeral one) unless another address is given, writes its port into the data folder's port file,
// and keeps its key and self-signed certificate there (made on the first start). Each console's link
// is answered by a session of its own; the server writes one line per console linked and unlinked.
// Its rankings and data store live in the data folder too; a damaged ranking or store file stops the
// start with its reason.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "platform/gameserver/gameserver_session.h"
#include "platform/gameserver/gameserver_title.h"

typedef struct ssl_ctx_st SSL_CTX;

namespace plat::gameserver {

// Receives the server's lines (no line end), on the server's thread.
using ServerLogSink = void (*)(void* context, const char* line);

struct SGameServerSettings {
    // The data folder (port file, certificate, key); made when missing.
    std::string strDataDir;
    // The address to listen on; another than 127.0.0.1 reaches beyond this machine.
    std::string strListenAddress = "127.0.0.1";
    uint16_t uiPort = 0;
    // The time the server answers with; null for the real UTC time.
    ServerClock pfnClock = nullptr;
    // The title's identity a login must present (the access key a secret: never logged).
    uint32_t uiGameServerId = kDefaultGameServerId;
    std::string strAccessKey = kDefaultAccessKey;
    // Non-zero: every login is refused with this status (a scripted refusal).
    uint32_t uiFailLogin = 0;
    ServerLogSink pfnLog = nullptr;
    void* pLogContext = nullptr;
};

// At most this many consoles are linked at once; more are turned away.
constexpr uint32_t kMaxLinks = 64;

class CGameServer {
public:
    CGameServer() = default;
    ~CGameServer();
    CGameServer(const CGameServer&) = delete;
    CGameServer& operator=(const CGameServer&) = delete;

    // Makes or takes the identity, listens, writes the port file and starts the thread. False, with
    // the reason in error and nothing left running, when any step fails.
    bool bStart(const SGameServerSettings& settings, std::string* error);
    // Ends the thread and every link; nothing when not started.
    void Stop();
    bool isRunning() const { return m_Thread.joinable(); }
    uint16_t uiGetPort() const { return m_uiPort; }
    const std::string& strGetCertificatePath() const { return m_strCertificate; }
    // Consoles linked now, and linked since the start (any thread).
    uint32_t uiGetLinked() const { return m_uiLinked.load(); }
    uint32_t uiGetLinkedEver() const { return m_uiLinkedEver.load(); }

private:
    void Run();
    void Log(const std::string& line);

    SGameServerSettings m_Settings;
    std::unique_ptr<CGameServerAccounts> m_pAccounts;
    std::unique_ptr<CGameServerRankings> m_pRankings;
    std::unique_ptr<CGameServerDataStore> m_pStore;
    std::unique_ptr<CGameServerGatherings> m_pGatherings;
    std::unique_ptr<CGameServerFriends> m_pFriends;
    SSL_CTX* m_pContext = nullptr;
    int m_nListenFd = -1;
    int m_anWakeFd[2] = {-1, -1};
    uint16_t m_uiPort = 0;
    std::string m_strCertificate;
    std::thread m_Thread;
    std::atomic<uint32_t> m_uiLinked{0};
    std::atomic<uint32_t> m_uiLinkedEver{0};
};

}  // namespace plat::gameserver
