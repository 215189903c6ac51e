// One console's requests answered: the hello, the server time and the bye, and the error that ends a
// link whose frames the server cannot take.
#include "platform/gameserver/gameserver_session.h"

#include <cstring>
#include <ctime>

namespace plat::gameserver {

namespace {

// The server's name in its hello.
constexpr char kServerName[] = "quor-game-server";
// Room for the largest answer (a hello reply).
constexpr size_t kAnswerCapacity = kFrameHeaderSize + 64;

}  // namespace

SServerTime ServerTimeNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    return SServerTime{static_cast<uint16_t>(utc.tm_year + 1900), static_cast<uint8_t>(utc.tm_mon + 1),
                       static_cast<uint8_t>(utc.tm_mday), static_cast<uint8_t>(utc.tm_hour),
                       static_cast<uint8_t>(utc.tm_min), static_cast<uint8_t>(utc.tm_sec > 59 ? 59 : utc.tm_sec)};
}

CGameServerSession::CGameServerSession(ServerClock clock)
    : m_pfnClock(clock != nullptr ? clock : &ServerTimeNow), m_Buffer(kFrameBufferSize),
      m_Assembler(m_Buffer.data(), m_Buffer.size())
{
}

void CGameServerSession::OnBytes(const uint8_t* data, size_t size)
{
    size_t offset = 0;
    while (!m_bClosing) {
        offset += m_Assembler.Feed(data + offset, size - offset);
        SFrameView frame{};
        const EFrameResult next = m_Assembler.eNext(&frame);
        if (next == FRAME_TOO_LONG) {
            AppendStatus(0, OP_ERROR, STATUS_FRAME_TOO_LONG);
            m_bClosing = true;
            return;
        }
        if (next == FRAME_NEED_MORE) {
            if (offset >= size) {
                return;
            }
            continue;
        }
        const bool keep = bHandle(frame);
        m_Assembler.Consume();
        if (!keep) {
            m_bClosing = true;
        }
    }
}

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
    default:
        AppendStatus(request.uiRequestId, OP_ERROR, STATUS_UNKNOWN_OP);
        return false;
    }
}

void CGameServerSession::AppendStatus(uint32_t requestId, uint16_t op, uint32_t status)
{
    uint8_t answer[kAnswerCapacity];
    Append(answer, uiEncodeStatusReply(answer, sizeof(answer), requestId, op, status));
}

void CGameServerSession::Append(const uint8_t* bytes, size_t size) { m_Output.insert(m_Output.end(), bytes, bytes + size); }

}  // namespace plat::gameserver
