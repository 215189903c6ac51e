// The game-server stand-in's listener and links: TLS over non-blocking sockets, served by one
// thread that waits on every socket at once.
#include "platform/gameserver/game_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/gameserver/gameserver_paths.h"
#include "platform/gameserver/gameserver_tls.h"

namespace plat::gameserver {

namespace {

// Serves TLS links from one thread built around poll. bStart prepares the data folder, identity,
// shared stores, TLS context, listening socket and wake pipe, then starts Run; Stop writes to the
// pipe, joins the thread and only then closes what it used. In Run a link first completes its
// handshake, then SSL_read feeds its session, the answers gather in the session's output and
// bFlush sends them. Sessions get plain pointers to the server's accounts, rankings, store,
// gatherings and friends, which must therefore outlive every link.
constexpr int kListenBacklog = 16;
constexpr size_t kReadChunk = 16384;

bool isFile(const std::string& path)
{
    struct stat info{};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool isLoopbackAddress(const std::string& address)
{
    in_addr v4{};
    if (inet_pton(AF_INET, address.c_str(), &v4) == 1) {
        return (ntohl(v4.s_addr) >> 24) == 127;
    }
    return address == "::1";
}

std::string strPeerName(int fd)
{
    sockaddr_storage peer{};
    socklen_t length = sizeof(peer);
    if (::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) != 0) {
        return "?";
    }
    char host[INET6_ADDRSTRLEN] = "?";
    uint16_t port = 0;
    if (peer.ss_family == AF_INET) {
        const sockaddr_in* v4 = reinterpret_cast<const sockaddr_in*>(&peer);
        inet_ntop(AF_INET, &v4->sin_addr, host, sizeof(host));
        port = ntohs(v4->sin_port);
        return std::string(host) + ":" + std::to_string(port);
    }
    const sockaddr_in6* v6 = reinterpret_cast<const sockaddr_in6*>(&peer);
    inet_ntop(AF_INET6, &v6->sin6_addr, host, sizeof(host));
    port = ntohs(v6->sin6_port);
    // The brackets keep the address's own colons apart from the port's, as in "[::1]:4000".
    return "[" + std::string(host) + "]:" + std::to_string(port);
}

// Binds and listens on address:port (numeric addresses only); the socket, or -1 with the reason.
int nListen(const std::string& address, uint16_t port, uint16_t* boundPort, std::string* error)
{
    sockaddr_storage where{};
    socklen_t length = 0;
    // Both pointers view the same zeroed storage; the family set by the branch that parses the
    // address tells socket and bind which layout holds.
    sockaddr_in* v4 = reinterpret_cast<sockaddr_in*>(&where);
    sockaddr_in6* v6 = reinterpret_cast<sockaddr_in6*>(&where);
    if (inet_pton(AF_INET, address.c_str(), &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
        v4->sin_port = htons(port);
        length = sizeof(*v4);
    } else if (inet_pton(AF_INET6, address.c_str(), &v6->sin6_addr) == 1) {
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(port);
        length = sizeof(*v6);
    } else {
        *error = "not a numeric address: " + address;
        return -1;
    }
    const int fd = ::socket(where.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        *error = std::string("cannot make a socket: ") + std::strerror(errno);
        return -1;
    }
    // Lets a restarted server bind its port again while connections of the previous run linger in
    // TIME_WAIT.
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&where), length) != 0 || ::listen(fd, kListenBacklog) != 0) {
        *error = "cannot listen on " + address + ":" + std::to_string(port) + ": " + std::strerror(errno);
        ::close(fd);
        return -1;
    }
    // Asked back from the host because port 0 makes it choose a free one, and the caller needs the
    // real number.
    sockaddr_storage bound{};
    socklen_t boundLength = sizeof(bound);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &boundLength);
    *boundPort = bound.ss_family == AF_INET ? ntohs(reinterpret_cast<const sockaddr_in*>(&bound)->sin_port)
                                            : ntohs(reinterpret_cast<const sockaddr_in6*>(&bound)->sin6_port);
    return fd;
}

// One console's link.
struct SLink {
    int fd = -1;
    SSL* ssl = nullptr;
    bool bHandshaken = false;
    // Adds POLLOUT to the link's wait. Set only while TLS is blocked on writing, since an idle
    // socket is nearly always writable and poll would otherwise return at once, turn after turn.
    bool bWantsWrite = false;
    uint32_t uiId = 0;
    std::string strPeer;
    CGameServerSession session;
    // Bytes of the session's output already taken by SSL_write; the next flush goes on from here.
    size_t uiSent = 0;

    SLink(ServerClock clock, CGameServerAccounts* accounts, CGameServerRankings* rankings, CGameServerDataStore* store,
          CGameServerGatherings* gatherings)
        : session(clock, accounts, rankings, store, gatherings)
    {
    }
    ~SLink()
    {
        // SSL_set_fd leaves the descriptor with its caller, so freeing the SSL does not close it
        // and the close below is needed. SSL_free accepts null, for a link whose SSL_new failed.
        SSL_free(ssl);
        if (fd >= 0) {
            ::close(fd);
        }
    }
};

// What an OpenSSL call's failure means for the link: wait for the socket, or give the link up.
enum EIo { IO_WAIT_READ, IO_WAIT_WRITE, IO_CLOSED, IO_FAILED };

EIo eIoState(SSL* ssl, int result)
{
    switch (SSL_get_error(ssl, result)) {
    case SSL_ERROR_WANT_READ:
        return IO_WAIT_READ;
    case SSL_ERROR_WANT_WRITE:
        return IO_WAIT_WRITE;
    case SSL_ERROR_ZERO_RETURN:
        return IO_CLOSED;
    default:
        // OpenSSL's error queue belongs to the thread, which all links share: an entry left behind
        // could make SSL_get_error report a failure for the next link.
        ERR_clear_error();
        return IO_FAILED;
    }
}

// Sends what the session has to send; false when the link failed.
bool bFlush(SLink* link)
{
    std::vector<uint8_t>& output = link->session.rGetOutput();
    link->bWantsWrite = false;
    while (link->uiSent < output.size()) {
        const size_t left = output.size() - link->uiSent;
        const int written = SSL_write(link->ssl, output.data() + link->uiSent, static_cast<int>(left));
        if (written > 0) {
            link->uiSent += static_cast<size_t>(written);
            continue;
        }
        const EIo state = eIoState(link->ssl, written);
        // A blocked socket is no failure: the rest stays in output for a later turn. Waiting to
        // read needs no flag, as Run asks for POLLIN on every link.
        if (state == IO_WAIT_WRITE || state == IO_WAIT_READ) {
            link->bWantsWrite = state == IO_WAIT_WRITE;
            return true;
        }
        return false;
    }
    // Emptied only once all of it is sent, so Run can take an empty output as proof that a closing
    // link's last answers have gone out.
    output.clear();
    link->uiSent = 0;
    return true;
}

}  // namespace

// Destroying a std::thread that is still joinable ends the program, so the thread must be joined
// first.
CGameServer::~CGameServer() { Stop(); }

bool CGameServer::bStart(const SGameServerSettings& settings, std::string* error)
{
    std::string ignored;
    std::string* reason = error != nullptr ? error : &ignored;
    if (isRunning()) {
        *reason = "the server runs already";
        return false;
    }
    IgnoreBrokenPipe();
    m_Settings = settings;
    if (!bMakeDataDir(settings.strDataDir, reason)) {
        return false;
    }
    const std::string key = strKeyPath(settings.strDataDir);
    m_strCertificate = strCertificatePath(settings.strDataDir);
    // A key and its certificate must match, so when either is absent both are made anew; an
    // existing pair is reused from start to start.
    if (!isFile(key) || !isFile(m_strCertificate)) {
        if (!bMakeServerIdentity(key, m_strCertificate, settings.strListenAddress, reason)) {
            return false;
        }
        Log("made a key and a self-signed certificate: " + m_strCertificate);
    }
    m_pAccounts = std::make_unique<CGameServerAccounts>(settings.uiGameServerId, settings.strAccessKey, settings.strDataDir);
    m_pAccounts->SetFailLogin(settings.uiFailLogin);
    m_pRankings = std::make_unique<CGameServerRankings>(settings.strDataDir);
    m_pStore = std::make_unique<CGameServerDataStore>(settings.strDataDir);
    m_pGatherings = std::make_unique<CGameServerGatherings>();
    m_pFriends = std::make_unique<CGameServerFriends>();
    // Loaded before the port opens, so that no console is served from stores not yet filled.
    if (!m_pRankings->bLoad(reason) || !m_pStore->bLoad(reason)) {
        return false;
    }
    m_pContext = pMakeServerContext(m_strCertificate, key, reason);
    if (m_pContext == nullptr) {
        return false;
    }
    m_nListenFd = nListen(settings.strListenAddress, settings.uiPort, &m_uiPort, reason);
    // The port file comes last: whoever finds it can connect already, and the backlog holds the
    // connection until Run accepts it.
    if (m_nListenFd < 0 || ::pipe2(m_anWakeFd, O_NONBLOCK | O_CLOEXEC) != 0 ||
        !bWritePortFile(settings.strDataDir, m_uiPort, reason)) {
        if (m_nListenFd >= 0 && reason->empty()) {
            *reason = std::string("cannot make the wake pipe: ") + std::strerror(errno);
        }
        // Also undoes half a start: with no thread to join, it closes just the descriptors that
        // were opened.
        Stop();
        return false;
    }
    if (!isLoopbackAddress(settings.strListenAddress)) {
        Log("listening beyond this machine on " + settings.strListenAddress + " (as --listen asks)");
    }
    Log("listening " + settings.strListenAddress + ":" + std::to_string(m_uiPort));
    // Started after all that Run reads has been set, because the members are handed to the thread
    // without a lock.
    m_Thread = std::thread([this] { Run(); });
    return true;
}

void CGameServer::Stop()
{
    // False after a failed start or an earlier Stop, which makes a repeated call harmless here.
    if (m_Thread.joinable()) {
        const char wake = 1;
        // Retried only when a signal interrupts it. A full pipe also ends the loop, rightly, since
        // the bytes in it already wake poll.
        while (::write(m_anWakeFd[1], &wake, 1) < 0 && errno == EINTR) {
        }
        // Must precede the closes below: Run still polls these descriptors until it returns.
        m_Thread.join();
    }
    for (int& fd : m_anWakeFd) {
        if (fd >= 0) {
            ::close(fd);
            fd = -1;
        }
    }
    if (m_nListenFd >= 0) {
        ::close(m_nListenFd);
        m_nListenFd = -1;
    }
    FreeContext(m_pContext);
    m_pContext = nullptr;
}

void CGameServer::Log(const std::string& line)
{
    // Run logs too, so once the server is started the hook is called on the server's thread and
    // its context must stay valid until Stop returns.
    if (m_Settings.pfnLog != nullptr) {
        m_Settings.pfnLog(m_Settings.pLogContext, line.c_str());
    }
}

void CGameServer::Run()
{
    std::vector<std::unique_ptr<SLink>> links;
    std::vector<pollfd> waits;
    uint32_t nextId = 1;
    // Ends a link; a console that finished its handshake is reported as unlinked.
    auto unlink = [this](SLink* link) {
        // Only handshaken links were added to m_uiLinked; subtracting for another would put the
        // count out.
        if (link->bHandshaken) {
            m_uiLinked.fetch_sub(1);
            Log("console " + std::to_string(link->uiId) + " unlinked");
        }
    };
    for (;;) {
        waits.clear();
        // The order is fixed: entry 0 is the wake pipe, 1 the listener, and links[i] has entry i +
        // 2.
        waits.push_back(pollfd{m_anWakeFd[0], POLLIN, 0});
        // With the table full the listener asks for nothing, so waiting connections stay in the
        // backlog instead of waking poll again and again.
        waits.push_back(pollfd{m_nListenFd, static_cast<short>(links.size() < kMaxLinks ? POLLIN : 0), 0});
        for (const std::unique_ptr<SLink>& link : links) {
            waits.push_back(pollfd{link->fd, static_cast<short>(POLLIN | (link->bWantsWrite ? POLLOUT : 0)), 0});
        }
        if (::poll(waits.data(), waits.size(), -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            break;
        }
        if (waits[0].revents != 0) {
            break;
        }
        for (size_t i = 0; i < links.size(); ++i) {
            SLink* link = links[i].get();
            if (waits[i + 2].revents == 0) {
                continue;
            }
            bool keep = true;
            if (!link->bHandshaken) {
                const int shaken = SSL_do_handshake(link->ssl);
                if (shaken == 1) {
                    link->bHandshaken = true;
                    link->uiId = nextId++;
                    m_uiLinked.fetch_add(1);
                    m_uiLinkedEver.fetch_add(1);
                    Log("console " + std::to_string(link->uiId) + " linked from " + link->strPeer);
                } else {
                    const EIo state = eIoState(link->ssl, shaken);
                    // Written on each try, so a handshake that goes back to waiting for input also
                    // drops POLLOUT.
                    link->bWantsWrite = state == IO_WAIT_WRITE;
                    if (state == IO_CLOSED || state == IO_FAILED) {
                        Log("link from " + link->strPeer + " refused: its TLS handshake failed");
                        keep = false;
                    }
                }
            }
            // Not an else: the console's first data may have arrived with the end of its handshake
            // and sit inside OpenSSL, where poll cannot see it.
            if (keep && link->bHandshaken) {
                uint8_t chunk[kReadChunk];
                // Reads until OpenSSL has nothing left, because decrypted bytes it still holds do
                // not make the socket readable and would wait for the next arrival.
                for (;;) {
                    const int got = SSL_read(link->ssl, chunk, sizeof(chunk));
                    if (got > 0) {
                        link->session.OnBytes(chunk, static_cast<size_t>(got));
                        continue;
                    }
                    const EIo state = eIoState(link->ssl, got);
                    if (state == IO_CLOSED || state == IO_FAILED) {
                        keep = false;
                    }
                    break;
                }
                // A link that ends sends its last answers first (a bye, an error).
                if (!bFlush(link)) {
                    keep = false;
                } else if (link->session.bIsClosing() && link->session.rGetOutput().empty()) {
                    // One call sends the close notice; the peer's own is not waited for.
                    SSL_shutdown(link->ssl);
                    keep = false;
                }
            }
            if (!keep) {
                unlink(link);
                // Erasing destroys the link and closes its socket. Its wait goes too, to keep the
                // pairing: with link 1 of three gone, link 2 becomes 1 and its entry moves from 4
                // to 3.
                links.erase(links.begin() + static_cast<std::ptrdiff_t>(i));
                waits.erase(waits.begin() + static_cast<std::ptrdiff_t>(i + 2));
                // At i = 0 this wraps to the largest size_t, and the loop's increment brings it
                // back to 0.
                --i;
            }
        }
        // Accepting comes after the links' turn because new links have no entry in waits; added
        // earlier, they would be looked up past its end.
        if (waits[1].revents != 0) {
            for (;;) {
                const int fd = ::accept4(m_nListenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
                if (fd < 0) {
                    break;
                }
                auto link = std::make_unique<SLink>(m_Settings.pfnClock, m_pAccounts.get(), m_pRankings.get(), m_pStore.get(),
                                                    m_pGatherings.get());
                link->session.SetFriends(m_pFriends.get());
                link->fd = fd;
                link->strPeer = strPeerName(fd);
                link->ssl = SSL_new(m_pContext);
                if (link->ssl == nullptr || SSL_set_fd(link->ssl, fd) != 1) {
                    ERR_clear_error();
                    // Dropping the unique_ptr closes the accepted socket, and the loop goes on to
                    // the next connection.
                    continue;
                }
                SSL_set_accept_state(link->ssl);
                links.push_back(std::move(link));
                // Checked again here, as one turn may accept several connections.
                if (links.size() >= kMaxLinks) {
                    break;
                }
            }
        }
    }
    for (const std::unique_ptr<SLink>& link : links) {
        unlink(link.get());
    }
}

}  // namespace plat::gameserver
