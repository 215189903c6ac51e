// The link to the game server: the loopback backend's non-blocking TLS connection, advanced by the
// scheduler's dispatch, and the null backend's scripted answers.
#include "platform/nex/nex_server_link.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/gameserver/gameserver_protocol.h"
#include "platform/gameserver/gameserver_tls.h"
#include "platform/kernel/os_report.h"
#include "platform/kernel/os_time.h"
#include "platform/nex/nex_null_backend.h"

namespace plat::nex {

namespace {

// The name a console gives in its hello.
constexpr char kClientName[] = "quor-console";
constexpr size_t kReadChunk = 16384;

// inet_pton returns 1 only for a well-formed address of the given family. The IPv6 structure is
// large enough to take the result of either try; its content is not used.
bool isNumericAddress(const std::string& host)
{
    in6_addr any{};
    return inet_pton(AF_INET, host.c_str(), &any) == 1 || inet_pton(AF_INET6, host.c_str(), &any) == 1;
}

// A non-blocking socket connecting to host:port; -1 with the reason.
int nStartConnect(const std::string& host, uint16_t port, std::string* reason)
{
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    // With AI_NUMERICHOST a literal address is only parsed. A host name goes through the resolver
    // instead, and getaddrinfo does not return until that ends.
    hints.ai_flags = isNumericAddress(host) ? AI_NUMERICHOST : 0;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    if (::getaddrinfo(host.c_str(), service.c_str(), &hints, &found) != 0 || found == nullptr) {
        *reason = "cannot find the game server's address " + host;
        return -1;
    }
    int fd = ::socket(found->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    // EINPROGRESS is the usual answer of a non-blocking connect, not an error. Whether the
    // connection came about is learnt later, when StepLoopback finds the socket writable and reads
    // SO_ERROR. Only the first address found is tried.
    if (fd >= 0 && ::connect(fd, found->ai_addr, found->ai_addrlen) != 0 && errno != EINPROGRESS) {
        *reason = "cannot reach the game server at " + host + ":" + service + ": " + std::strerror(errno);
        ::close(fd);
        fd = -1;
    } else if (fd < 0) {
        *reason = std::string("cannot make a socket: ") + std::strerror(errno);
    }
    ::freeaddrinfo(found);
    return fd;
}

nn::nex::DateTime ToDateTime(const gameserver::SServerTime& time)
{
    return nn::nex::DateTime(time.uiYear, time.uiMonth, time.uiDay, time.uiHour, time.uiMinute, time.uiSecond);
}

}  // namespace

CNexServerLink::CNexServerLink() = default;

// Disconnect runs first, while the buffers still exist, because it may queue a last frame and
// completes the contexts still waiting. The link then leaves the scheduler, so no dispatch can
// reach a destroyed object.
CNexServerLink::~CNexServerLink()
{
    Disconnect();
    if (m_bRegistered) {
        UnregisterDispatchable(this);
    }
    if (m_pBuffer != nullptr) {
        m_pfnFree(m_pBuffer);
    }
    if (m_pOutput != nullptr) {
        m_pfnFree(m_pOutput);
    }
}

const char* CNexServerLink::pszGetSecurity() const
{
    if (m_eBackend == EOnlineBackend::Null) {
        return "null";
    }
    return m_pSsl != nullptr && SSL_version(m_pSsl) == TLS1_3_VERSION ? "tls1.3" : "none";
}

// Adds the call at the end of the table, so right after a success the caller finds its entry at
// m_uiPending - 1 and can set the output pointer its operation needs. A full table or a null
// context is refused before anything changes. The first entry also registers the link with the
// scheduler, without which no dispatch would complete the call.
bool CNexServerLink::bAddPending(uint16_t op, nn::nex::ProtocolCallContext* context, nn::nex::DateTime* out,
                                 uint32_t* id)
{
    if (m_uiPending >= kMaxPending || context == nullptr) {
        nn::nex::SystemError::SetLast(kResultNotConnected);
        return false;
    }
    const uint32_t requestId = m_uiNextId++;
    m_aPending[m_uiPending++] = SPending{requestId, op, context, out, nullptr, nullptr, nullptr, 0, {}};
    context->SetInProgress();
    if (id != nullptr) {
        *id = requestId;
    }
    if (!m_bRegistered) {
        RegisterDispatchable(this);
        m_bRegistered = true;
    }
    return true;
}

// Closes the gap by moving later entries down, so the order of the calls is kept but indexes and
// references into the table from before no longer hold. The entry is removed before Complete is
// called, so whatever that sets off sees the table without this call. Any output must be written
// before coming here.
void CNexServerLink::CompletePending(uint32_t index, nn::nex::qResult outcome)
{
    nn::nex::ProtocolCallContext* context = m_aPending[index].pContext;
    for (uint32_t i = index + 1; i < m_uiPending; ++i) {
        m_aPending[i - 1] = m_aPending[i];
    }
    --m_uiPending;
    context->Complete(outcome);
}

void CNexServerLink::EndCancelled()
{
    for (uint32_t i = 0; i < m_uiPending;) {
        if (m_aPending[i].pContext->GetCancelRequest() != nn::nex::CallContext::Available) {
            // A cancelled hello leaves no half-made link behind.
            if (m_aPending[i].uiOp == gameserver::OP_HELLO) {
                Fail(kResultCancelled, "the link was cancelled");
                return;
            }
            // The next entry moves into place i, so i advances only when nothing was removed.
            CompletePending(i, kResultCancelled);
        } else {
            ++i;
        }
    }
}

// Starts the connection and leaves the hello pending; the dispatches do the rest. It needs an idle
// link with an empty table, which puts the hello at index 0, where bAdvanceHandshake looks for its
// id. Returning true means only that the context will be completed, not that the server was
// reached.
bool CNexServerLink::bConnect(nn::nex::ProtocolCallContext* context)
{
    if (context == nullptr || m_eState != STATE_IDLE || m_uiPending != 0) {
        return false;
    }
    m_eBackend = GetOnlineSettings().eBackend;
    m_strLastError.clear();
    m_bStartFailed = false;
    // The hello is entered before the connection is tried, so a failed start has a context to
    // report to.
    if (!bAddPending(gameserver::OP_HELLO, context, nullptr, nullptr)) {
        return false;
    }
    if (m_eBackend == EOnlineBackend::Null) {
        NexJournalRecord("ServerLink::Connect");
        m_eState = STATE_HELLO;
        return true;
    }
    std::string reason;
    nn::nex::qResult outcome;
    if (!bStartLoopback(&reason, &outcome)) {
        // The call still ends inside a dispatch, as every call does.
        m_bStartFailed = true;
        m_StartOutcome = outcome;
        m_strLastError = reason;
        // Frees whatever part of the connection was made and returns the state to idle. The hello
        // stays in the table, and the next Dispatch sees m_bStartFailed and ends it with the
        // stored outcome.
        Close();
        return true;
    }
    m_eState = STATE_CONNECTING;
    return true;
}

// Builds the connection up to the point where the handshake can begin, in the order target,
// buffers, TLS context, socket, TLS session. On false it cleans up nothing itself: the parts made
// so far stay in the members for the caller's Close. The outcome starts as a connection failure,
// so the steps that fail for another reason set their own.
bool CNexServerLink::bStartLoopback(std::string* reason, nn::nex::qResult* outcome)
{
    SServerTarget target;
    *outcome = kResultConnectionFailure;
    if (!bResolveServerTarget(GetOnlineSettings(), &target, reason)) {
        return false;
    }
    m_strTarget = target.strHost + ":" + std::to_string(target.uiPort);
    const std::string notice = strRemoteServerNotice(GetOnlineSettings());
    if (!notice.empty()) {
        OSReport("%s\n", notice.c_str());
    }
    // The buffers are made once and kept for later connections. The free function is fetched
    // together with them, so the destructor returns them through the one that was current at that
    // time.
    if (m_pBuffer == nullptr) {
        m_pfnFree = nn::nex::GetBasicFreeFunction();
        m_pBuffer = static_cast<uint8_t*>(nn::nex::GetBasicAllocFunction()(gameserver::kFrameBufferSize));
        m_pOutput = static_cast<uint8_t*>(nn::nex::GetBasicAllocFunction()(gameserver::kFrameBufferSize));
        if (m_pBuffer == nullptr || m_pOutput == nullptr) {
            *outcome = kResultUnknown;
            *reason = "no memory for the link's buffer";
            return false;
        }
    }
    // A fresh assembler and an empty output keep half a frame of an earlier connection from
    // running into the new one.
    m_Assembler = gameserver::CFrameAssembler(m_pBuffer, gameserver::kFrameBufferSize);
    m_uiOutput = 0;
    // Writing to a socket whose other end has closed raises SIGPIPE, which by default ends the
    // process.
    gameserver::IgnoreBrokenPipe();
    m_pContext = gameserver::pMakeClientContext(target.strCaPath, reason);
    if (m_pContext == nullptr) {
        *outcome = kResultSecurityFailure;
        return false;
    }
    m_nFd = nStartConnect(target.strHost, target.uiPort, reason);
    if (m_nFd < 0) {
        return false;
    }
    m_pSsl = SSL_new(m_pContext);
    if (m_pSsl == nullptr || SSL_set_fd(m_pSsl, m_nFd) != 1) {
        *reason = "cannot start TLS: " + gameserver::strTakeTlsErrors();
        *outcome = kResultSecurityFailure;
        return false;
    }
    // The certificate must name the address reached (or the host name asked for).
    const int named = isNumericAddress(target.strHost)
                          ? X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(m_pSsl), target.strHost.c_str())
                          : SSL_set1_host(m_pSsl, target.strHost.c_str());
    if (named != 1) {
        *reason = "cannot ask for the server's name " + target.strHost;
        *outcome = kResultSecurityFailure;
        return false;
    }
    // Server name indication carries host names only; a literal address is not allowed there.
    if (!isNumericAddress(target.strHost)) {
        SSL_set_tlsext_host_name(m_pSsl, target.strHost.c_str());
    }
    // SSL_do_handshake needs to know which side it plays; this makes it the client.
    SSL_set_connect_state(m_pSsl);
    return true;
}

// Needs the hello to be answered but no login, unlike unique ids and the service families. The
// pointer out is kept until the answer comes, so it must stay valid until the context completes.
bool CNexServerLink::bGetServerTime(nn::nex::ProtocolCallContext* context, nn::nex::DateTime* out)
{
    if (context == nullptr || out == nullptr || m_eState != STATE_READY) {
        nn::nex::SystemError::SetLast(kResultNotConnected);
        return false;
    }
    uint32_t id = 0;
    if (!bAddPending(gameserver::OP_TIME, context, out, &id)) {
        return false;
    }
    if (m_eBackend == EOnlineBackend::Null) {
        NexJournalRecord("ServerLink::GetServerTime");
        return true;
    }
    uint8_t frame[gameserver::kFrameHeaderSize];
    const size_t size = gameserver::uiEncodeRequest(frame, sizeof(frame), id, gameserver::OP_TIME);
    if (!bQueue(frame, size)) {
        CompletePending(m_uiPending - 1, kResultUnknown);
    }
    return true;
}

// Can be called on an idle link, which it then connects itself, or on a ready one; while a
// connection is still being made it returns false. One login may wait at a time. The key and
// account are copied, but principalId is kept as a pointer and written when the login succeeds.
bool CNexServerLink::bLogin(nn::nex::ProtocolCallContext* context, uint32_t gameServerId, const char* accessKey,
                            const char* accountId, uint32_t* principalId)
{
    if (context == nullptr || principalId == nullptr || accessKey == nullptr || accountId == nullptr ||
        m_bLoginQueued || (m_eState != STATE_IDLE && m_eState != STATE_READY)) {
        return false;
    }
    for (uint32_t i = 0; i < m_uiPending; ++i) {
        if (m_aPending[i].uiOp == gameserver::OP_LOGIN) {
            return false;
        }
    }
    m_uiLoginRefusal = 0;
    m_uiLastFailure = 0;
    // The hello runs on the link's own context, so the caller's context stands for the login
    // alone. If the hello fails, Fail completes both with the same outcome.
    if (m_eState == STATE_IDLE && !bConnect(&m_LinkContext)) {
        return false;
    }
    uint32_t id = 0;
    if (!bAddPending(gameserver::OP_LOGIN, context, nullptr, &id)) {
        return false;
    }
    m_aPending[m_uiPending - 1].pPrincipal = principalId;
    m_uiLoginGameServerId = gameServerId;
    m_strLoginKey = accessKey;
    m_strLoginAccount = accountId;
    m_bLoginQueued = true;
    if (m_eBackend == EOnlineBackend::Null) {
        NexJournalRecord("ServerLink::Login", gameServerId);
        return true;
    }
    // On a link still connecting the login frame waits: bHandleFrame sends it once the hello is
    // accepted.
    if (m_eState == STATE_READY) {
        bQueueLogin();
    }
    return true;
}

// Sends the stored login under the id of its pending entry, so that the answer can be matched to
// it.
bool CNexServerLink::bQueueLogin()
{
    uint32_t id = 0;
    for (uint32_t i = 0; i < m_uiPending; ++i) {
        if (m_aPending[i].uiOp == gameserver::OP_LOGIN) {
            id = m_aPending[i].uiRequestId;
        }
    }
    m_bLoginQueued = false;
    uint8_t frame[gameserver::kFrameHeaderSize + 96];
    const size_t size = gameserver::uiEncodeLoginRequest(frame, sizeof(frame), id, m_uiLoginGameServerId,
                                                         m_strLoginKey.c_str(), m_strLoginAccount.c_str());
    // The frame has been built, so the stored key is no longer needed; the copy on the stack is
    // overwritten once its bytes are in the output buffer.
    WipeLoginKey();
    const bool queued = bQueue(frame, size);
    OPENSSL_cleanse(frame, sizeof(frame));
    return queued;
}

// Local state is forgotten whether or not a logout could be sent. The request takes an id but no
// pending entry, since bHandleFrame passes over its answer. The flush sends what the socket takes
// now instead of waiting for a dispatch.
void CNexServerLink::Logout()
{
    if (m_eBackend == EOnlineBackend::Null) {
        if (m_uiPrincipalId != 0) {
            NexJournalRecord("ServerLink::Logout");
        }
    } else if (m_eState == STATE_READY && m_uiPrincipalId != 0) {
        uint8_t frame[gameserver::kFrameHeaderSize];
        bQueue(frame, gameserver::uiEncodeRequest(frame, sizeof(frame), m_uiNextId++, gameserver::OP_LOGOUT));
        bFlush();
    }
    ForgetLogin();
}

bool CNexServerLink::bAcquireUniqueId(nn::nex::ProtocolCallContext* context, uint64_t* out)
{
    if (context == nullptr || out == nullptr || !isLoggedIn()) {
        nn::nex::SystemError::SetLast(kResultNotConnected);
        return false;
    }
    uint32_t id = 0;
    if (!bAddPending(gameserver::OP_UNIQUE_ID, context, nullptr, &id)) {
        return false;
    }
    m_aPending[m_uiPending - 1].pUniqueId = out;
    if (m_eBackend == EOnlineBackend::Null) {
        NexJournalRecord("ServerLink::AcquireUniqueId");
        return true;
    }
    uint8_t frame[gameserver::kFrameHeaderSize];
    if (!bQueue(frame, gameserver::uiEncodeRequest(frame, sizeof(frame), id, gameserver::OP_UNIQUE_ID))) {
        CompletePending(m_uiPending - 1, kResultUnknown);
    }
    return true;
}

// Common path of the service families. The context completes in a later step, and reply is called
// then to read the body or translate a refusal, so it must outlive the call.
bool CNexServerLink::bCallFamily(nn::nex::ProtocolCallContext* context, const char* name, uint16_t op,
                                 const std::vector<uint8_t>& body, IFamilyReply* reply)
{
    if (reply == nullptr || !isLoggedIn()) {
        nn::nex::SystemError::SetLast(kResultNotConnected);
        return false;
    }
    uint32_t id = 0;
    if (!bAddPending(op, context, nullptr, &id)) {
        return false;
    }
    SPending& pending = m_aPending[m_uiPending - 1];
    pending.pReply = reply;
    if (m_eBackend == EOnlineBackend::Null) {
        // The null backend settles the answer here, at the start of the call, in the order
        // scripted failure, scripted reply, in-process server. The status and body wait in the
        // pending entry until DispatchNull delivers them, so the caller still sees an asynchronous
        // call.
        NexJournalRecord(name, op, body.size());
        const nn::nex::qResult outcome = NexNullTakeOutcome(name);
        if (outcome.IsFailure()) {
            // A scripted failure ends the call as it is, with no answer read.
            pending.pReply = nullptr;
            pending.uiNullStatus = outcome.GetCode();
        } else if (bNexNullTakeReply(name, &pending.nullBody)) {
            pending.uiNullStatus = gameserver::STATUS_OK;
        } else {
            pending.uiNullStatus = uiNexNullServeFamily(m_uiPrincipalId, op, body, &pending.nullBody);
        }
        return true;
    }
    std::vector<uint8_t> frame(gameserver::kFrameBufferSize);
    const size_t size = gameserver::uiEncodeFamilyRequest(frame.data(), frame.size(), id, op, body.data(), body.size());
    if (size == 0 || !bQueue(frame.data(), size)) {
        CompletePending(m_uiPending - 1, kResultUnknown);
    }
    return true;
}

// With no reader the status is already a complete result code, as bCallFamily leaves it for a
// scripted failure. Otherwise a status other than STATUS_OK is translated by the reader, and an
// accepted body is read before the entry is completed, so the caller's objects are filled when its
// context ends.
void CNexServerLink::CompleteFamily(uint32_t index, uint32_t status, const uint8_t* body, size_t size)
{
    IFamilyReply* reply = m_aPending[index].pReply;
    if (reply == nullptr) {
        CompletePending(index, nn::nex::qResult(status));
    } else if (status != gameserver::STATUS_OK) {
        CompletePending(index, reply->Refused(status));
    } else {
        CompletePending(index, reply->bRead(body, size) ? nn::nex::qResult{} : kResultProtocolFailure);
    }
}

void CNexServerLink::Disconnect()
{
    // Nothing to close. A start that failed leaves the state idle with its hello still waiting, so
    // the table is checked too.
    if (m_eState == STATE_IDLE && m_uiPending == 0) {
        return;
    }
    if (m_eBackend == EOnlineBackend::Null) {
        NexJournalRecord("ServerLink::Disconnect");
    } else if (m_eState == STATE_READY) {
        // The bye is sent as far as the socket takes it now; the server closes on it.
        uint8_t frame[gameserver::kFrameHeaderSize];
        bQueue(frame, gameserver::uiEncodeRequest(frame, sizeof(frame), m_uiNextId++, gameserver::OP_BYE));
        bFlush();
        SSL_shutdown(m_pSsl);
    }
    Fail(kResultLinkClosed, "the link was closed");
    // A close that was asked for leaves no error text, though Fail has just stored one.
    m_strLastError.clear();
}

void CNexServerLink::ForgetLogin()
{
    m_bLoginQueued = false;
    m_uiPrincipalId = 0;
    // The key and the token are wiped, not only dropped.
    WipeLoginKey();
    OPENSSL_cleanse(m_szToken, sizeof(m_szToken));
}

// OpenSSL's cleanse, which the compiler cannot leave out as a store nothing reads afterwards.
void CNexServerLink::WipeLoginKey()
{
    OPENSSL_cleanse(m_strLoginKey.data(), m_strLoginKey.size());
    m_strLoginKey.clear();
}

// The single way a link ends, wanted or not. The login is forgotten and the connection closed
// before any context completes, so a caller that looks at the link on completion finds it idle and
// logged out. Then every waiting call, oldest first, ends with the same outcome.
void CNexServerLink::Fail(nn::nex::qResult outcome, const std::string& reason)
{
    m_strLastError = reason;
    m_uiLastFailure = outcome.GetCode();
    ForgetLogin();
    Close();
    while (m_uiPending > 0) {
        CompletePending(0, outcome);
    }
}

// Releases the connection and nothing else: pending calls and the login are left to Fail. Each
// member is checked and reset, so it can follow a start that got only part of the way or run
// twice. SSL_free does not close a descriptor given by SSL_set_fd, so the socket is closed
// separately.
void CNexServerLink::Close()
{
    if (m_pSsl != nullptr) {
        SSL_free(m_pSsl);
        m_pSsl = nullptr;
    }
    if (m_pContext != nullptr) {
        gameserver::FreeContext(m_pContext);
        m_pContext = nullptr;
    }
    if (m_nFd >= 0) {
        ::close(m_nFd);
        m_nFd = -1;
    }
    // OpenSSL's error queue belongs to the thread, and entries left in it would mislead the
    // SSL_get_error of a later connection.
    ERR_clear_error();
    m_uiOutput = 0;
    m_eState = STATE_IDLE;
}

// One pass of the scheduler. Cancelled calls end first, so an answer that arrives in this same
// pass is not delivered to them. Then comes a failed start, the null backend or the socket,
// whichever applies.
void CNexServerLink::Dispatch(uint32_t budgetMs)
{
    EndCancelled();
    if (m_bStartFailed) {
        m_bStartFailed = false;
        // Fail assigns its reason to m_strLastError, so it is given a copy rather than that same
        // member.
        const std::string reason = m_strLastError;
        Fail(m_StartOutcome, reason);
    } else if (m_eBackend == EOnlineBackend::Null) {
        DispatchNull();
        nn::nex::NotificationEvent notice;
        // Notices are taken even when no handler is set and are then dropped, so a handler set
        // later does not receive old ones.
        while (isLoggedIn() && bNexNullTakeNotice(m_uiPrincipalId, &notice)) {
            if (m_pNotificationHandler != nullptr) {
                m_pNotificationHandler->ProcessNotificationEvent(notice);
            }
        }
    } else if (m_nFd >= 0) {
        DispatchLoopback(budgetMs);
    }
    // The link leaves the scheduler only when it is idle with nothing waiting; bAddPending
    // registers it again. A ready link stays registered without pending calls, because
    // notifications may still come.
    if (m_uiPending == 0 && m_eState == STATE_IDLE && m_bRegistered) {
        UnregisterDispatchable(this);
        m_bRegistered = false;
    }
}

// Answers all waiting calls in one pass, oldest first, so a login started on an idle link finds
// its hello done before it.
void CNexServerLink::DispatchNull()
{
    while (m_uiPending > 0) {
        // A copy, because CompletePending overwrites the table's first entry while the answer is
        // still in use.
        const SPending pending = m_aPending[0];
        if (pending.uiOp == gameserver::OP_HELLO) {
            const nn::nex::qResult outcome = NexNullTakeOutcome("ServerLink::Connect");
            if (outcome.IsFailure()) {
                // This ends a login waiting behind the hello as well and empties the table.
                Fail(outcome, "the connect was scripted to fail");
                return;
            }
            m_eState = STATE_READY;
            CompletePending(0, outcome);
        } else if (pending.uiOp == gameserver::OP_LOGIN) {
            const nn::nex::qResult outcome = NexNullTakeOutcome("ServerLink::Login");
            m_bLoginQueued = false;
            // The id is 0x1000 plus the game server id modulo 0x1000, so 0x12345 gives 0x1345. The
            // result lies between 0x1000 and 0x1FFF and is never 0, the value that stands for no
            // login.
            if (outcome.IsSuccess()) {
                // The null server's principal ids: one per link, from 0x1000.
                m_uiPrincipalId = 0x1000u + m_uiLoginGameServerId % 0x1000u;
                *pending.pPrincipal = m_uiPrincipalId;
                m_LoginTime = ToDateTime(NexNullServerTime());
                m_llLoginTicks = OSGetTime();
            } else {
                m_uiLoginRefusal = outcome.GetCode();
            }
            CompletePending(0, outcome);
        } else if (gameserver::isFamilyOp(pending.uiOp)) {
            CompleteFamily(0, pending.uiNullStatus, pending.nullBody.data(), pending.nullBody.size());
        } else if (pending.uiOp == gameserver::OP_UNIQUE_ID) {
            const nn::nex::qResult outcome = NexNullTakeOutcome("ServerLink::AcquireUniqueId");
            if (outcome.IsSuccess()) {
                *pending.pUniqueId = ++m_ullNullUniqueIds;
            }
            CompletePending(0, outcome);
        } else {
            const nn::nex::qResult outcome = NexNullTakeOutcome("ServerLink::GetServerTime");
            if (outcome.IsSuccess()) {
                *pending.pTime = ToDateTime(NexNullServerTime());
            }
            CompletePending(0, outcome);
        }
    }
}

// Turns the dispatch budget into a poll timeout. A budget of 16 while something is awaited waits
// up to 16 ms; 0xFFFFFFFF does not fit an int, where it would become negative and make poll wait
// without end, so it gives 0.
int CNexServerLink::nDispatchWaitMs(uint32_t budgetMs, bool awaiting)
{
    // A dispatch without a time limit runs what has arrived and does not wait for more; nor does one
    // with nothing to wait for (the worker's pass: the server's notifications are taken at the next).
    return !awaiting || budgetMs >= static_cast<uint32_t>(INT32_MAX) ? 0 : static_cast<int>(budgetMs);
}

// True while a step may still bring something on: an unanswered call, a connection not yet ready,
// or output not yet sent. A ready link that only listens for notifications is not awaiting.
bool CNexServerLink::isAwaiting() const
{
    return m_uiPending > 0 || m_eState != STATE_READY || m_bWantsWrite || m_uiOutput > 0;
}

void CNexServerLink::DispatchLoopback(uint32_t budgetMs)
{
    // On the program's stepped clock a paced thread's dispatch waits for what it awaits (the server
    // answers each request at once): the frames the program runs before an answer is in then do not
    // hang on how soon the host runs the server. Only a server that never answers ends the wait, after
    // the clock's own limit for a thread that makes no progress.
    if (!plat::bSteppedClockPacesThisThread()) {
        StepLoopback(nDispatchWaitMs(budgetMs, isAwaiting()));
        return;
    }
    // The limit is taken before the first step, so the time that step waits counts towards it.
    const int64_t giveUp = plat::nPaceGuardNowMs() + plat::kPaceHangMs;
    StepLoopback(nDispatchWaitMs(budgetMs, isAwaiting()));
    // A failure closes the socket, which ends the loop through m_nFd. Short slices let the time
    // limit be checked even when the server stays silent.
    while (m_nFd >= 0 && isAwaiting() && plat::nPaceGuardNowMs() < giveUp) {
        StepLoopback(kAwaitSliceMs);
    }
}

// Waits for the socket once and carries the connection as far as it will go: connect, handshake,
// hello, then frames. Several states can be passed in one step. When a helper returns false, Fail
// has already closed the connection, so the TLS session must not be used after it.
void CNexServerLink::StepLoopback(int waitMs)
{
    short events = POLLIN;
    // Writability is asked for only when there is something to write; an open socket is nearly
    // always writable, and poll would otherwise return at once every time.
    if (m_eState == STATE_CONNECTING || m_bWantsWrite || m_uiOutput > 0) {
        events = static_cast<short>(events | POLLOUT);
    }
    if (m_eState == STATE_CONNECTING) {
        events = POLLOUT;
    }
    pollfd wait{m_nFd, events, 0};
    if (::poll(&wait, 1, waitMs) <= 0) {
        return;
    }
    if (m_eState == STATE_CONNECTING) {
        int problem = 0;
        // A non-blocking connect reports its result here: the socket turns writable on failure
        // too, and SO_ERROR tells which it was.
        socklen_t length = sizeof(problem);
        ::getsockopt(m_nFd, SOL_SOCKET, SO_ERROR, &problem, &length);
        if (problem != 0) {
            Fail(kResultConnectionFailure,
                 "cannot reach the game server at " + m_strTarget + ": " + std::strerror(problem));
            return;
        }
        m_eState = STATE_HANDSHAKING;
    }
    if (m_eState == STATE_HANDSHAKING && !bAdvanceHandshake()) {
        return;
    }
    // Still shaking hands, so wait for the next step. If the handshake has just ended, the state
    // is STATE_HELLO and the hello queued by bAdvanceHandshake is flushed below in this same step.
    if (m_eState == STATE_HANDSHAKING) {
        return;
    }
    if (bFlush()) {
        bRead();
    }
}

// Returns true both when the handshake is done and when it needs more traffic; the caller tells
// them apart by the state. False means the link has failed and is closed.
bool CNexServerLink::bAdvanceHandshake()
{
    const int shaken = SSL_do_handshake(m_pSsl);
    if (shaken == 1) {
        if (SSL_version(m_pSsl) != TLS1_3_VERSION) {
            Fail(kResultSecurityFailure, "the game server did not speak TLS 1.3");
            return false;
        }
        m_eState = STATE_HELLO;
        uint8_t frame[gameserver::kFrameHeaderSize + 64];
        const size_t size =
            gameserver::uiEncodeHelloRequest(frame, sizeof(frame), m_aPending[0].uiRequestId, kClientName);
        return bQueue(frame, size);
    }
    const int error = SSL_get_error(m_pSsl, shaken);
    if (error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE) {
        // Remembered so that the next poll waits for writability when TLS needs to write, and for
        // incoming data otherwise.
        m_bWantsWrite = error == SSL_ERROR_WANT_WRITE;
        return true;
    }
    // A refused certificate also shows up as a failed handshake, so the verify result is asked
    // first to give the more exact reason.
    const long verified = SSL_get_verify_result(m_pSsl);
    if (verified != X509_V_OK) {
        Fail(kResultSecurityFailure, std::string("the game server's certificate was refused: ") +
                                         X509_verify_cert_error_string(verified));
    } else {
        Fail(kResultSecurityFailure, "the TLS handshake with the game server failed: " + gameserver::strTakeTlsErrors());
    }
    return false;
}

// Copies a frame to the end of the output; bFlush sends it. A size of 0 is refused like a frame
// that does not fit. Either one fails the whole link, so on false all pending calls have already
// been completed.
bool CNexServerLink::bQueue(const uint8_t* bytes, size_t size)
{
    if (size == 0 || m_pOutput == nullptr || size > gameserver::kFrameBufferSize - m_uiOutput) {
        Fail(kResultUnknown, "the link's output is full");
        return false;
    }
    std::memcpy(m_pOutput + m_uiOutput, bytes, size);
    m_uiOutput += size;
    return true;
}

// True means the link still stands, not that everything was sent: what the socket does not take
// remains in the output for a later step. Any TLS error other than wanting to read or write closes
// the link.
bool CNexServerLink::bFlush()
{
    m_bWantsWrite = false;
    size_t sent = 0;
    while (sent < m_uiOutput) {
        const int written = SSL_write(m_pSsl, m_pOutput + sent, static_cast<int>(m_uiOutput - sent));
        if (written > 0) {
            sent += static_cast<size_t>(written);
            continue;
        }
        const int error = SSL_get_error(m_pSsl, written);
        if (error == SSL_ERROR_WANT_WRITE || error == SSL_ERROR_WANT_READ) {
            m_bWantsWrite = error == SSL_ERROR_WANT_WRITE;
            break;
        }
        Fail(kResultLinkClosed, "the game server closed the link");
        return false;
    }
    if (sent != 0) {
        std::memmove(m_pOutput, m_pOutput + sent, m_uiOutput - sent);
    }
    m_uiOutput -= sent;
    return true;
}

// Reads until TLS has no more to give. Stopping earlier could leave decrypted bytes inside
// OpenSSL, where poll on the socket does not see them.
bool CNexServerLink::bRead()
{
    uint8_t chunk[kReadChunk];
    for (;;) {
        const int got = SSL_read(m_pSsl, chunk, sizeof(chunk));
        if (got <= 0) {
            const int error = SSL_get_error(m_pSsl, got);
            if (error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE) {
                return true;
            }
            Fail(kResultLinkClosed, "the game server closed the link");
            return false;
        }
        size_t offset = 0;
        // One chunk may hold several frames or only part of one. The second condition keeps the
        // loop going after the chunk is used up, while the assembler still holds at least a header
        // and perhaps a whole frame.
        while (offset < static_cast<size_t>(got) || m_Assembler.uiGetHeld() >= gameserver::kFrameHeaderSize) {
            offset += m_Assembler.Feed(chunk + offset, static_cast<size_t>(got) - offset);
            gameserver::SFrameView frame{};
            const gameserver::EFrameResult next = m_Assembler.eNext(&frame);
            if (next == gameserver::FRAME_TOO_LONG) {
                Fail(kResultProtocolFailure, "the game server sent a frame beyond the bound");
                return false;
            }
            if (next == gameserver::FRAME_NEED_MORE) {
                // The chunk is used up and the frame is incomplete, so the rest must come from the
                // next read. If bytes are left over, the loop feeds them first.
                if (offset >= static_cast<size_t>(got)) {
                    break;
                }
                continue;
            }
            const bool kept = bHandleFrame(frame);
            if (!kept) {
                // The link was failed inside bHandleFrame and its TLS session freed, so neither
                // the session nor the rest of the chunk may be used.
                return false;
            }
            // Consumed only after handling, because the frame and the reply body decoded from it
            // are still read until then.
            m_Assembler.Consume();
        }
    }
}

// Handles one frame from the server: link errors, logout answers and notifications first, since
// none of them has a pending entry, then answers to calls. False means the link has been closed.
bool CNexServerLink::bHandleFrame(const gameserver::SFrameView& frame)
{
    gameserver::SGameServerReply reply{};
    if (!gameserver::bDecodeReply(frame, &reply)) {
        Fail(kResultProtocolFailure, "the game server's answer could not be read");
        return false;
    }
    if (reply.uiOp == gameserver::OP_ERROR) {
        Fail(kResultServerRefused, "the game server ended the link (status " + std::to_string(reply.uiStatus) + ")");
        return false;
    }
    // A logout is told, not awaited.
    if (reply.uiOp == gameserver::OP_LOGOUT) {
        return true;
    }
    if (reply.uiOp == gameserver::OP_NOTIFY) {
        if (m_pNotificationHandler != nullptr && isLoggedIn()) {
            m_pNotificationHandler->ProcessNotificationEvent(
                nn::nex::NotificationEvent{reply.uiNoticeType, reply.uiNoticeParam1, reply.uiNoticeParam2});
        }
        return true;
    }
    uint32_t index = 0;
    // Both the id and the operation must match, so that an answer is never written through the
    // output pointer of a different kind of call.
    while (index < m_uiPending &&
           (m_aPending[index].uiRequestId != reply.uiRequestId || m_aPending[index].uiOp != reply.uiOp)) {
        ++index;
    }
    if (index == m_uiPending) {
        Fail(kResultProtocolFailure, "the game server answered a request that was not asked");
        return false;
    }
    if (reply.uiOp == gameserver::OP_HELLO) {
        // A server of another protocol version is refused even if it accepts the hello, since
        // later frames could not be relied on to mean the same.
        if (reply.uiStatus != gameserver::STATUS_OK || reply.uiVersion != gameserver::kProtocolVersion) {
            Fail(kResultServerRefused, "the game server refused the hello (status " + std::to_string(reply.uiStatus) + ")");
            return false;
        }
        m_eState = STATE_READY;
        CompletePending(index, nn::nex::qResult{});
        if (m_bLoginQueued && !bQueueLogin()) {
            return false;
        }
        return true;
    }
    if (gameserver::isFamilyOp(reply.uiOp)) {
        CompleteFamily(index, reply.uiStatus, reply.pBody, reply.uiBodySize);
        return true;
    }
    // A refused login, time or unique id ends that call alone; the link stays up. The server's own
    // status is kept for a login, because the context receives only the general refusal code.
    if (reply.uiStatus != gameserver::STATUS_OK) {
        if (reply.uiOp == gameserver::OP_LOGIN) {
            m_uiLoginRefusal = reply.uiStatus;
        }
        CompletePending(index, kResultServerRefused);
        return true;
    }
    // The login's state and the caller's output are set before the call completes, so both are in
    // place when the context ends. The server's time is stored together with the local tick count
    // of the same moment.
    if (reply.uiOp == gameserver::OP_LOGIN) {
        m_uiPrincipalId = reply.uiPrincipalId;
        std::memcpy(m_szToken, reply.szToken, sizeof(m_szToken));
        m_LoginTime = ToDateTime(reply.time);
        m_llLoginTicks = OSGetTime();
        *m_aPending[index].pPrincipal = reply.uiPrincipalId;
    } else if (reply.uiOp == gameserver::OP_UNIQUE_ID) {
        *m_aPending[index].pUniqueId = reply.ullUniqueId;
    } else {
        *m_aPending[index].pTime = ToDateTime(reply.time);
    }
    CompletePending(index, nn::nex::qResult{});
    return true;
}

}  // namespace plat::nex
