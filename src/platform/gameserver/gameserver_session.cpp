// One console's requests answered: the hello, the login and logout, the server time, unique ids and
// the bye, and the error that ends a link whose frames the server cannot take.
#include "platform/gameserver/gameserver_session.h"

#include <cstring>
#include <ctime>

#include <openssl/rand.h>

#include "platform/gameserver/gameserver_title.h"

namespace plat::gameserver {

namespace {

// The server's name in its hello.
constexpr char kServerName[] = "quor-game-server";
// Room for the largest answer (a hello reply).
constexpr size_t kAnswerCapacity = kFrameHeaderSize + 64;
// The token's random bytes (twice as many hexadecimal characters).
constexpr size_t kTokenBytes = 16;
// The token is sent as text, two characters for each random byte: 16 bytes give 32 characters,
// which must fit in a buffer of kTokenMax + 1 together with the closing zero. Raising kTokenBytes
// too far stops the build here instead of letting bMakeToken write past its buffer.
static_assert(kTokenBytes * 2 <= kTokenMax);

// Each of these pDefault functions holds one object in a function-local static, built on first
// use. All sessions constructed without that service share it, so what one console leaves there
// another can see, and a session must not delete it.
CGameServerAccounts* pDefaultAccounts()
{
    static CGameServerAccounts s_Accounts(kDefaultGameServerId, kDefaultAccessKey, std::string());
    return &s_Accounts;
}

// A fresh session token; false when the random source fails.
bool bMakeToken(char (&out)[kTokenMax + 1])
{
    unsigned char bytes[kTokenBytes];
    if (RAND_bytes(bytes, sizeof(bytes)) != 1) {
        return false;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    // The high half of a byte comes first: 0xA7 becomes 'a' (0xA7 >> 4 is 10) and then '7' (0xA7 &
    // 15 is 7).
    for (size_t i = 0; i < kTokenBytes; ++i) {
        out[2 * i] = kHex[bytes[i] >> 4];
        out[2 * i + 1] = kHex[bytes[i] & 15];
    }
    out[2 * kTokenBytes] = '\0';
    return true;
}

CGameServerRankings* pDefaultRankings()
{
    static CGameServerRankings s_Rankings{std::string()};
    return &s_Rankings;
}

CGameServerGatherings* pDefaultGatherings()
{
    static CGameServerGatherings s_Gatherings;
    return &s_Gatherings;
}

CGameServerFriends* pDefaultFriends()
{
    static CGameServerFriends s_Friends;
    return &s_Friends;
}

CGameServerDataStore* pDefaultStore()
{
    static CGameServerDataStore s_Store{std::string()};
    return &s_Store;
}

}  // namespace

// Breaks the UTC time into calendar fields. The tm structure counts years from 1900 and months
// from 0, so 124 and 0 become 2024 and 1. A leap second, reported as 60, is held at 59 so that the
// seconds stay within 0 to 59.
SServerTime ServerTimeNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    return SServerTime{static_cast<uint16_t>(utc.tm_year + 1900), static_cast<uint8_t>(utc.tm_mon + 1),
                       static_cast<uint8_t>(utc.tm_mday), static_cast<uint8_t>(utc.tm_hour),
                       static_cast<uint8_t>(utc.tm_min), static_cast<uint8_t>(utc.tm_sec > 59 ? 59 : utc.tm_sec)};
}

// A null clock or service falls back to its default, so the pointers are set before the first
// frame is handled. Passed-in services are borrowed and must outlive the session. m_Buffer has to
// stay declared before m_Assembler, because members are initialised in declaration order and the
// assembler is given the buffer's address; resizing the buffer later would leave that address
// stale.
CGameServerSession::CGameServerSession(ServerClock clock, CGameServerAccounts* accounts, CGameServerRankings* rankings,
                                       CGameServerDataStore* store, CGameServerGatherings* gatherings)
    : m_pfnClock(clock != nullptr ? clock : &ServerTimeNow), m_Buffer(kFrameBufferSize),
      m_Assembler(m_Buffer.data(), m_Buffer.size()), m_pAccounts(accounts != nullptr ? accounts : pDefaultAccounts()),
      m_pRankings(rankings != nullptr ? rankings : pDefaultRankings()), m_pStore(store != nullptr ? store : pDefaultStore()),
      m_pGatherings(gatherings != nullptr ? gatherings : pDefaultGatherings()), m_pFriends(pDefaultFriends())
{
}

// A link can drop without a logout, so the player is taken out of the gatherings here too. After a
// logout the id is already 0 and nothing is left to do. The gatherings object must still be alive
// at this point.
CGameServerSession::~CGameServerSession()
{
    if (m_uiPrincipalId != 0) {
        m_pGatherings->LeaveAll(m_uiPrincipalId);
    }
}

// Alternates between feeding the assembler and answering one frame, so several frames in one call
// are answered in order. With one and a half frames, the first is answered and the half waits in
// the assembler for the next call. Once m_bClosing is set, further input is ignored, including
// frames behind the one that ended the link.
void CGameServerSession::OnBytes(const uint8_t* data, size_t size)
{
    size_t offset = 0;
    while (!m_bClosing) {
        offset += m_Assembler.Feed(data + offset, size - offset);
        SFrameView frame{};
        const EFrameResult next = m_Assembler.eNext(&frame);
        if (next == FRAME_TOO_LONG) {
            // An overlong frame is never decoded, so there is no request id to echo and 0 is sent
            // instead.
            AppendStatus(0, OP_ERROR, STATUS_FRAME_TOO_LONG);
            m_bClosing = true;
            return;
        }
        if (next == FRAME_NEED_MORE) {
            // Needing more ends the call only when the input is used up; otherwise the rest of it
            // is fed in on the next turn.
            if (offset >= size) {
                return;
            }
            continue;
        }
        // The frame is consumed only after bHandle returns, because the request is decoded from
        // this view and its body is still read through a pointer while the answer is made.
        const bool keep = bHandle(frame);
        m_Assembler.Consume();
        if (!keep) {
            m_bClosing = true;
        }
    }
}

// The return value concerns the link, not the request: a refused login or a missing hello is
// answered with a status and returns true, while an undecodable frame, a wrong version or a bye
// returns false. In every case the answer is already in the output, so it can be sent before the
// link closes.
bool CGameServerSession::bHandle(const SFrameView& frame)
{
    SGameServerRequest request{};
    const EGameServerStatus decoded = eDecodeRequest(frame, &request);
    if (decoded != STATUS_OK) {
        AppendStatus(request.uiRequestId, OP_ERROR, decoded);
        return false;
    }
    uint8_t answer[kAnswerCapacity];
    switch (request.uiOp) {
    case OP_HELLO:
        if (request.uiVersion != kProtocolVersion) {
            AppendStatus(request.uiRequestId, OP_HELLO, STATUS_VERSION);
            return false;
        }
        m_bHello = true;
        std::memcpy(m_szClient, request.szClient, sizeof(m_szClient));
        // The encoder is an argument of Append, so it has filled the buffer and returned its
        // length before Append copies anything.
        Append(answer, uiEncodeHelloReply(answer, sizeof(answer), request.uiRequestId, kServerName));
        return true;
    case OP_BYE:
        AppendStatus(request.uiRequestId, OP_BYE, STATUS_OK);
        return false;
    case OP_TIME:
        if (!m_bHello) {
            AppendStatus(request.uiRequestId, OP_TIME, STATUS_NO_HELLO);
            return true;
        }
        Append(answer, uiEncodeTimeReply(answer, sizeof(answer), request.uiRequestId, m_pfnClock()));
        return true;
    case OP_LOGIN: {
        if (!m_bHello) {
            AppendStatus(request.uiRequestId, OP_LOGIN, STATUS_NO_HELLO);
            return true;
        }
        // The token is made only after the login passes the check, and the session's principal id
        // is set only when both succeed, so a failed attempt leaves the earlier login state as it
        // was. The token goes into the reply and is not kept; the nonzero id alone marks the
        // session as logged in.
        const uint32_t status = m_pAccounts->uiCheckLogin(request.uiGameServerId, request.szAccessKey, request.szAccountId);
        char token[kTokenMax + 1] = {};
        if (status != STATUS_OK || !bMakeToken(token)) {
            AppendStatus(request.uiRequestId, OP_LOGIN, status != STATUS_OK ? status : STATUS_MALFORMED);
            return true;
        }
        m_uiPrincipalId = m_pAccounts->uiPrincipalFor(request.szAccountId);
        Append(answer, uiEncodeLoginReply(answer, sizeof(answer), request.uiRequestId, m_uiPrincipalId, token, m_pfnClock()));
        return true;
    }
    case OP_LOGOUT:
        // The status and LeaveAll both need the old id, so it is cleared last. A second logout
        // finds 0 and is answered with STATUS_NO_LOGIN, and the link stays open.
        AppendStatus(request.uiRequestId, OP_LOGOUT, m_uiPrincipalId != 0 ? STATUS_OK : STATUS_NO_LOGIN);
        if (m_uiPrincipalId != 0) {
            m_pGatherings->LeaveAll(m_uiPrincipalId);
        }
        m_uiPrincipalId = 0;
        return true;
    case OP_UNIQUE_ID:
        if (m_uiPrincipalId == 0) {
            AppendStatus(request.uiRequestId, OP_UNIQUE_ID, STATUS_NO_LOGIN);
            return true;
        }
        Append(answer, uiEncodeUniqueIdReply(answer, sizeof(answer), request.uiRequestId, m_pAccounts->ullNextUniqueId()));
        return true;
    default:
        return bHandleFamily(request);
    }
}

// Picks the family by op and runs the same steps for each: decode the body, let the service handle
// it, encode the reply. A body that does not decode, or an op of no family, gets an OP_ERROR frame
// and ends the link. A status other than OK from the service is sent under the request's own op
// and the link goes on.
bool CGameServerSession::bHandleFamily(const SGameServerRequest& request)
{
    uint32_t status = STATUS_MALFORMED;
    std::vector<uint8_t> body;
    if (isRankingOp(request.uiOp)) {
        SRankingRequest ranking;
        SRankingReply reply;
        if (!bDecodeRankingRequest(request.uiOp, request.pBody, request.uiBodySize, &ranking)) {
            AppendStatus(request.uiRequestId, OP_ERROR, STATUS_MALFORMED);
            return false;
        }
        // The services receive the principal id as it stands, which is 0 for a console that is not
        // logged in; no login check is made in this function.
        status = m_pRankings->uiHandle(m_uiPrincipalId, ranking, &reply);
        if (status == STATUS_OK && !bEncodeRankingReply(request.uiOp, reply, &body)) {
            status = STATUS_MALFORMED;
        }
    } else if (isDataStoreOp(request.uiOp)) {
        SStoreRequest store;
        SStoreReply reply;
        if (!bDecodeStoreRequest(request.uiOp, request.pBody, request.uiBodySize, &store)) {
            AppendStatus(request.uiRequestId, OP_ERROR, STATUS_MALFORMED);
            return false;
        }
        // The day comes from the session's clock, so a clock given by a test also governs the
        // dates the store sees.
        status = m_pStore->uiHandle(m_uiPrincipalId, uiDayNumber(m_pfnClock()), store, &reply);
        if (status == STATUS_OK && !bEncodeStoreReply(request.uiOp, reply, &body)) {
            status = STATUS_MALFORMED;
        }
    } else if (isMatchmakeOp(request.uiOp)) {
        SMatchRequest match;
        SMatchReply reply;
        if (!bDecodeMatchRequest(request.uiOp, request.pBody, request.uiBodySize, &match)) {
            AppendStatus(request.uiRequestId, OP_ERROR, STATUS_MALFORMED);
            return false;
        }
        status = m_pGatherings->uiHandle(m_uiPrincipalId, match, &reply);
        if (status == STATUS_OK && !bEncodeMatchReply(request.uiOp, reply, &body)) {
            status = STATUS_MALFORMED;
        }
    } else if (isFriendsOp(request.uiOp)) {
        if (!bServeFriends(m_pFriends, m_uiPrincipalId, request.uiOp, request.pBody, request.uiBodySize, &status, &body)) {
            AppendStatus(request.uiRequestId, OP_ERROR, STATUS_MALFORMED);
            return false;
        }
    } else {
        AppendStatus(request.uiRequestId, OP_ERROR, STATUS_UNKNOWN_OP);
        return false;
    }
    if (status != STATUS_OK) {
        AppendStatus(request.uiRequestId, request.uiOp, status);
        return true;
    }
    // A family body can be far larger than the small answer buffer, so the reply is built in one
    // of full frame size.
    std::vector<uint8_t> frame(kFrameBufferSize);
    Append(frame.data(),
           uiEncodeFamilyReply(frame.data(), frame.size(), request.uiRequestId, request.uiOp, body.data(), body.size()));
    return true;
}

void CGameServerSession::AppendStatus(uint32_t requestId, uint16_t op, uint32_t status)
{
    uint8_t answer[kAnswerCapacity];
    Append(answer, uiEncodeStatusReply(answer, sizeof(answer), requestId, op, status));
}

void CGameServerSession::Append(const uint8_t* bytes, size_t size) { m_Output.insert(m_Output.end(), bytes, bytes + size); }

}  // namespace plat::gameserver
