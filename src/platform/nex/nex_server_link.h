// A console's link to the game server, under the NEX stand-in's facades: over the loopback backend a
// TLS 1.3 connection to the game-server stand-in, verified against the server's certificate and its
// address, on which the console says hello, logs in and out, asks the server time and unique ids and
// says bye; over the null backend
// the same calls answered in-process as scripted. Calls are asynchronous: each completes its call
// context inside the scheduler's dispatch on the thread that owns NEX.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/gameserver/gameserver_frame.h"
#include "platform/gameserver/gameserver_protocol.h"
#include "platform/nex/nex_basic_memory.h"
#include "platform/nex/nex_call_context.h"
#include "platform/nex/nex_date_time.h"
#include "platform/nex/nex_notification.h"
#include "platform/nex/nex_settings.h"

typedef struct ssl_st SSL;
typedef struct ssl_ctx_st SSL_CTX;

namespace plat::nex {

// What a family call does with its reply: read a successful reply's body into the caller's objects
// (false refuses the body whole: the call then fails as a protocol failure), and name the outcome of
// a refusal status. Lives until its call ends.
class IFamilyReply {
public:
    virtual bool bRead(const uint8_t* body, size_t size) = 0;
    virtual nn::nex::qResult Refused(uint32_t status) const = 0;

protected:
    ~IFamilyReply() = default;
};

class CNexServerLink final : public IDispatchable {
public:
    CNexServerLink();
    ~CNexServerLink();
    CNexServerLink(const CNexServerLink&) = delete;
    CNexServerLink& operator=(const CNexServerLink&) = delete;

    // Links to the game server the settings name; context completes once the server has answered
    // the hello. False (context untouched) while a link is up or under way.
    bool bConnect(nn::nex::ProtocolCallContext* context);
    // Asks the server time; context completes with out filled. False without a link.
    bool bGetServerTime(nn::nex::ProtocolCallContext* context, nn::nex::DateTime* out);
    // Logs in with the title's game-server id and access key and the account id, linking first when
    // no link is up; context completes once the server has answered, with *principalId filled in on
    // success. The server's session token is kept by the link (it goes into no log). False (context
    // untouched) while a link is under way or a login waits.
    bool bLogin(nn::nex::ProtocolCallContext* context, uint32_t gameServerId, const char* accessKey,
                const char* accountId, uint32_t* principalId);
    // Tells the server the console logs out (answered or not, the link stays for the bye).
    void Logout();
    // Asks a unique id for rankings; context completes with *out filled. False without a login.
    bool bAcquireUniqueId(nn::nex::ProtocolCallContext* context, uint64_t* out);
    // Sends a request of a service family (op and its body) for the login; context completes once
    // the server has answered, reply having read the answer. name is the call's name in the null
    // backend's journal and scripts. False without a login or while the link's calls are full.
    bool bCallFamily(nn::nex::ProtocolCallContext* context, const char* name, uint16_t op,
                     const std::vector<uint8_t>& body, IFamilyReply* reply);
    bool isLoggedIn() const { return IsConnected() && m_uiPrincipalId != 0; }
    // The server's time when it accepted the login, and the platform clock's ticks then.
    nn::nex::DateTime GetLoginTime() const { return m_LoginTime; }
    int64_t llGetLoginTicks() const { return m_llLoginTicks; }
    // The status the server refused the last login with; 0 when it was not refused by the server.
    uint32_t uiGetLoginRefusal() const { return m_uiLoginRefusal; }
    // The outcome code of the link's last failure since the last login began; 0 when none.
    uint32_t uiGetLastFailure() const { return m_uiLastFailure; }
    // The handler the server's notifications go to, inside the dispatch (null: they are dropped).
    void SetNotificationHandler(nn::nex::NotificationEventHandler* handler) { m_pNotificationHandler = handler; }
    // Says bye and closes; calls still waiting end with kResultLinkClosed.
    void Disconnect();
    // Whether the hello was answered and the link is up.
    bool IsConnected() const { return m_eState == STATE_READY; }
    // "tls1.3" for the loopback backend's link, "null" for the null backend's.
    const char* pszGetSecurity() const;
    // The last failure in words (it never holds the access key or a token).
    const std::string& strGetLastError() const { return m_strLastError; }

    // Runs what has arrived; waits for the server within the budget only while a call of this link
    // awaits its answer (or bytes wait to go), so a console's pass is not held by a quiet server.
    void Dispatch(uint32_t budgetMs) override;
    // How long a dispatch of that budget waits for the socket (milliseconds, 0: not at all).
    static int nDispatchWaitMs(uint32_t budgetMs, bool awaiting);

private:
    enum EState : int32_t {
        STATE_IDLE,
        STATE_CONNECTING,
        STATE_HANDSHAKING,
        STATE_HELLO,
        STATE_READY,
    };
    struct SPending {
        uint32_t uiRequestId;
        uint16_t uiOp;
        nn::nex::ProtocolCallContext* pContext;
        nn::nex::DateTime* pTime;
        uint32_t* pPrincipal;
        uint64_t* pUniqueId;
        IFamilyReply* pReply;
        // The null backend's answer, made when the call starts: its status and body.
        uint32_t uiNullStatus;
        std::vector<uint8_t> nullBody;
    };
    static constexpr uint32_t kMaxPending = 8;
    // A paced dispatch's look at the socket while it waits for an answer.
    static constexpr int kAwaitSliceMs = 100;

    bool bAddPending(uint16_t op, nn::nex::ProtocolCallContext* context, nn::nex::DateTime* out, uint32_t* id);
    void CompletePending(uint32_t index, nn::nex::qResult outcome);
    void EndCancelled();
    // Ends the link: every waiting call ends with outcome, reason kept.
    void Fail(nn::nex::qResult outcome, const std::string& reason);
    void Close();
    void DispatchNull();
    void CompleteFamily(uint32_t index, uint32_t status, const uint8_t* body, size_t size);
    // Whether a call of this link awaits its answer, or the link is being made, or bytes wait to go.
    bool isAwaiting() const;
    void DispatchLoopback(uint32_t budgetMs);
    // One look at the socket, waiting at most waitMs for it, and what it has advanced.
    void StepLoopback(int waitMs);
    bool bStartLoopback(std::string* reason, nn::nex::qResult* outcome);
    bool bAdvanceHandshake();
    bool bFlush();
    bool bRead();
    bool bHandleFrame(const gameserver::SFrameView& frame);
    bool bQueue(const uint8_t* bytes, size_t size);
    bool bQueueLogin();
    void ForgetLogin();
    void WipeLoginKey();

    EOnlineBackend m_eBackend = EOnlineBackend::Null;
    EState m_eState = STATE_IDLE;
    SPending m_aPending[kMaxPending] = {};
    uint32_t m_uiPending = 0;
    uint32_t m_uiNextId = 1;
    // A connect that failed before it reached the network, ended at the next dispatch.
    bool m_bStartFailed = false;
    nn::nex::qResult m_StartOutcome;
    std::string m_strLastError;
    std::string m_strTarget;
    int m_nFd = -1;
    SSL_CTX* m_pContext = nullptr;
    SSL* m_pSsl = nullptr;
    bool m_bWantsWrite = false;
    // The frame buffer, from NEX's basic memory functions (released with the function of its time).
    uint8_t* m_pBuffer = nullptr;
    nn::nex::BasicFreeFunction m_pfnFree = nullptr;
    gameserver::CFrameAssembler m_Assembler{nullptr, 0};
    // Bytes waiting to be sent (a whole frame fits), from NEX's basic memory like the frame buffer.
    uint8_t* m_pOutput = nullptr;
    size_t m_uiOutput = 0;
    bool m_bRegistered = false;
    // The login waiting for the hello, its values (the key a secret), and what the server answered.
    nn::nex::ProtocolCallContext m_LinkContext;
    bool m_bLoginQueued = false;
    uint32_t m_uiLoginGameServerId = 0;
    std::string m_strLoginKey;
    std::string m_strLoginAccount;
    uint32_t m_uiPrincipalId = 0;
    char m_szToken[gameserver::kTokenMax + 1] = {};
    uint32_t m_uiLoginRefusal = 0;
    uint32_t m_uiLastFailure = 0;
    nn::nex::DateTime m_LoginTime;
    int64_t m_llLoginTicks = 0;
    uint64_t m_ullNullUniqueIds = 0;
    nn::nex::NotificationEventHandler* m_pNotificationHandler = nullptr;
};

}  // namespace plat::nex
