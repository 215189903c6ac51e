// Requests and replies of the game-server stand-in, encoded and decoded field by field.
#include "platform/gameserver/gameserver_protocol.h"

#include <cstring>

#include "platform/gameserver/gameserver_datastore_wire.h"
#include "platform/gameserver/gameserver_friends.h"
#include "platform/gameserver/gameserver_matchmake_wire.h"
#include "platform/gameserver/gameserver_ranking_wire.h"
#include "platform/kernel/os_byte_cursor.h"

namespace plat::gameserver {

namespace {

// A frame of op and request id whose payload write fills in; its size, or 0 when it did not fit.
template <typename WritePayload>
size_t uiEncodeFrame(uint8_t* out, size_t capacity, uint32_t requestId, uint16_t op, WritePayload write)
{
    if (out == nullptr || capacity < kFrameHeaderSize) {
        return 0;
    }
    // Subtracting is sound only after the capacity test above, since a size_t below the header
    // size would wrap. The payload gets what is left behind the header, capped at kFrameMaxPayload
    // even when the buffer is larger.
    const size_t room = capacity - kFrameHeaderSize < kFrameMaxPayload ? capacity - kFrameHeaderSize : kFrameMaxPayload;
    CByteWriter payload(out + kFrameHeaderSize, room);
    if (!write(payload) || !payload.bOk()) {
        return 0;
    }
    // The header goes in last because the payload size is known only once write has run. When
    // write fails, 0 is returned with no header written, though payload bytes may already have
    // landed in out, so a caller must go by the size alone.
    WriteFrameHeader(out, SFrameHeader{static_cast<uint32_t>(payload.uiGetSize()), requestId, op});
    return kFrameHeaderSize + payload.uiGetSize();
}

// A server time's fields; false only for a time outside the calendar (a short payload shows at the
// reader's end).
bool bReadTime(CByteReader& reader, SServerTime* out)
{
    reader.bReadU16(&out->uiYear);
    reader.bReadU8(&out->uiMonth);
    reader.bReadU8(&out->uiDay);
    reader.bReadU8(&out->uiHour);
    reader.bReadU8(&out->uiMinute);
    reader.bReadU8(&out->uiSecond);
    // A reader that has run out passes here on purpose: its fields are incomplete, and judging
    // them would blame the calendar for a short payload. The caller must therefore still check
    // bAtEnd afterwards.
    return !reader.bOk() || isServerTimeValid(*out);
}

// Seven bytes in the order bReadTime takes them: a 16-bit year, then one byte each for month, day,
// hour, minute and second. The time is not validated here, but the receiving bDecodeReply refuses
// one outside the calendar.
bool bWriteTime(CByteWriter& w, const SServerTime& time)
{
    return w.bWriteU16(time.uiYear) && w.bWriteU8(time.uiMonth) && w.bWriteU8(time.uiDay) && w.bWriteU8(time.uiHour) &&
           w.bWriteU8(time.uiMinute) && w.bWriteU8(time.uiSecond);
}

// The plain ops count as one unbroken range, so an op added between OP_HELLO and OP_UNIQUE_ID is
// accepted without a change here, while one added after it is not.
bool isKnownRequest(uint16_t op) { return (op >= OP_HELLO && op <= OP_UNIQUE_ID) || isFamilyOp(op); }

}  // namespace

// Both decoders hand over a family op's body unparsed on the strength of this test. A new family
// has to be added here, or its requests end as STATUS_UNKNOWN_OP.
bool isFamilyOp(uint16_t op) { return isRankingOp(op) || isDataStoreOp(op) || isMatchmakeOp(op) || isFriendsOp(op); }

EGameServerStatus eDecodeRequest(const SFrameView& frame, SGameServerRequest* out)
{
    *out = SGameServerRequest{};
    // Op and id are copied before any check, so the server can address its answer even when the
    // request is refused.
    out->uiOp = frame.header.uiOp;
    out->uiRequestId = frame.header.uiRequestId;
    if (!isKnownRequest(frame.header.uiOp)) {
        return STATUS_UNKNOWN_OP;
    }
    CByteReader reader(frame.pPayload, frame.header.uiPayloadSize);
    // The body is a pointer into the frame and not a copy, so the request is usable only as long
    // as the frame's buffer. Its contents are unchecked at this point; STATUS_OK says only that
    // the op is known.
    if (isFamilyOp(frame.header.uiOp)) {
        out->pBody = frame.pPayload;
        out->uiBodySize = frame.header.uiPayloadSize;
        return STATUS_OK;
    }
    // The results of the single reads are not looked at, because a failed read shows in the bAtEnd
    // test below. Ops without a branch here, such as OP_TIME or OP_LOGOUT, read nothing and so
    // must come with an empty payload.
    if (frame.header.uiOp == OP_HELLO) {
        reader.bReadU16(&out->uiVersion);
        reader.bReadString8(out->szClient, kNameMax);
    } else if (frame.header.uiOp == OP_LOGIN) {
        reader.bReadU32(&out->uiGameServerId);
        reader.bReadString8(out->szAccessKey, kNameMax);
        reader.bReadString8(out->szAccountId, kNameMax);
    }
    return reader.bAtEnd() ? STATUS_OK : STATUS_MALFORMED;
}

// An all-zero SServerTime is refused, as month and day start at 1. Second 60 is refused too, so
// leap seconds cannot be expressed.
bool isServerTimeValid(const SServerTime& time)
{
    static constexpr uint8_t kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month range is tested first, which keeps the index into kDays within its twelve entries.
    // February stands at 29 there, and the leap rule below takes that day away in common years.
    if (time.uiMonth < 1 || time.uiMonth > 12 || time.uiDay < 1 || time.uiDay > kDays[time.uiMonth - 1] ||
        time.uiHour > 23 || time.uiMinute > 59 || time.uiSecond > 59) {
        return false;
    }
    // For example, 2024 is leap (divisible by 4, not by 100), 1900 is not (divisible by 100, not
    // by 400), and 2000 is (divisible by 400).
    const bool leap = (time.uiYear % 4 == 0 && time.uiYear % 100 != 0) || time.uiYear % 400 == 0;
    return !(time.uiMonth == 2 && time.uiDay == 29 && !leap);
}

bool bDecodeReply(const SFrameView& frame, SGameServerReply* out)
{
    *out = SGameServerReply{};
    const uint16_t op = frame.header.uiOp;
    // OP_ERROR travels without the reply bit, so it is matched before the bit is tested. Other
    // replies need the bit and a known op below it: 0x8004 becomes 4, OP_LOGIN, while a bare 4 is
    // a request and is refused.
    if (op == OP_ERROR) {
        out->uiOp = OP_ERROR;
    } else if ((op & kReplyBit) != 0 && isKnownRequest(static_cast<uint16_t>(op & ~kReplyBit))) {
        out->uiOp = static_cast<uint16_t>(op & ~kReplyBit);
    } else {
        return false;
    }
    out->uiRequestId = frame.header.uiRequestId;
    CByteReader reader(frame.pPayload, frame.header.uiPayloadSize);
    if (!reader.bReadU32(&out->uiStatus)) {
        return false;
    }
    // A family body starts right behind the four status bytes and again points into the frame. A
    // failure must carry the status alone, so a failed family reply with a body is refused.
    if (isFamilyOp(out->uiOp)) {
        out->pBody = frame.pPayload + reader.uiGetOffset();
        out->uiBodySize = static_cast<uint32_t>(reader.uiGetLeft());
        return out->uiStatus == STATUS_OK || out->uiBodySize == 0;
    }
    if (out->uiStatus == STATUS_OK && out->uiOp == OP_HELLO) {
        reader.bReadU16(&out->uiVersion);
        reader.bReadString8(out->szServer, kNameMax);
    } else if (out->uiStatus == STATUS_OK && out->uiOp == OP_TIME) {
        if (!bReadTime(reader, &out->time)) {
            return false;
        }
    } else if (out->uiStatus == STATUS_OK && out->uiOp == OP_LOGIN) {
        reader.bReadU32(&out->uiPrincipalId);
        reader.bReadString8(out->szToken, kTokenMax);
        if (!bReadTime(reader, &out->time)) {
            return false;
        }
    } else if (out->uiStatus == STATUS_OK && out->uiOp == OP_UNIQUE_ID) {
        reader.bReadU64(&out->ullUniqueId);
    } else if (out->uiStatus == STATUS_OK && out->uiOp == OP_ERROR) {
        // An error frame always names a failure.
        return false;
    }
    // A failed reply took none of the branches above, so its payload must end right after the
    // status. The same holds for a success without fields, such as a logout.
    return reader.bAtEnd();
}

size_t uiEncodeHelloRequest(uint8_t* out, size_t capacity, uint32_t requestId, const char* clientName)
{
    return uiEncodeFrame(out, capacity, requestId, OP_HELLO, [clientName](CByteWriter& w) {
        return w.bWriteU16(kProtocolVersion) && w.bWriteString8(clientName, kNameMax);
    });
}

// For requests that consist of the op alone; the frame is a header with an empty payload. With
// OP_HELLO or OP_LOGIN it would produce a frame that eDecodeRequest answers with STATUS_MALFORMED.
size_t uiEncodeRequest(uint8_t* out, size_t capacity, uint32_t requestId, uint16_t op)
{
    return uiEncodeFrame(out, capacity, requestId, op, [](CByteWriter&) { return true; });
}

size_t uiEncodeHelloReply(uint8_t* out, size_t capacity, uint32_t requestId, const char* serverName)
{
    return uiEncodeFrame(out, capacity, requestId, OP_HELLO | kReplyBit, [serverName](CByteWriter& w) {
        return w.bWriteU32(STATUS_OK) && w.bWriteU16(kProtocolVersion) && w.bWriteString8(serverName, kNameMax);
    });
}

// The field order must stay that of the OP_LOGIN branch in eDecodeRequest: id, access key, account
// id. Both strings share the kNameMax bound.
size_t uiEncodeLoginRequest(uint8_t* out, size_t capacity, uint32_t requestId, uint32_t gameServerId,
                            const char* accessKey, const char* accountId)
{
    return uiEncodeFrame(out, capacity, requestId, OP_LOGIN, [&](CByteWriter& w) {
        return w.bWriteU32(gameServerId) && w.bWriteString8(accessKey, kNameMax) && w.bWriteString8(accountId, kNameMax);
    });
}

// The token has its own bound, kTokenMax, the one bDecodeReply reads it with. The time comes last.
size_t uiEncodeLoginReply(uint8_t* out, size_t capacity, uint32_t requestId, uint32_t principalId, const char* token,
                          const SServerTime& time)
{
    return uiEncodeFrame(out, capacity, requestId, OP_LOGIN | kReplyBit, [&](CByteWriter& w) {
        return w.bWriteU32(STATUS_OK) && w.bWriteU32(principalId) && w.bWriteString8(token, kTokenMax) &&
               bWriteTime(w, time);
    });
}

size_t uiEncodeUniqueIdReply(uint8_t* out, size_t capacity, uint32_t requestId, uint64_t uniqueId)
{
    return uiEncodeFrame(out, capacity, requestId, OP_UNIQUE_ID | kReplyBit,
                         [&](CByteWriter& w) { return w.bWriteU32(STATUS_OK) && w.bWriteU64(uniqueId); });
}

size_t uiEncodeTimeReply(uint8_t* out, size_t capacity, uint32_t requestId, const SServerTime& time)
{
    return uiEncodeFrame(out, capacity, requestId, OP_TIME | kReplyBit,
                         [&time](CByteWriter& w) { return w.bWriteU32(STATUS_OK) && bWriteTime(w, time); });
}

// OP_ERROR keeps its value, because with the reply bit set bDecodeReply would no longer match it
// as an error frame. For other ops the bit is added, so OP_BYE (2) goes out as 0x8002.
size_t uiEncodeStatusReply(uint8_t* out, size_t capacity, uint32_t requestId, uint16_t op, uint32_t status)
{
    const uint16_t replyOp = op == OP_ERROR ? op : static_cast<uint16_t>(op | kReplyBit);
    return uiEncodeFrame(out, capacity, requestId, replyOp, [status](CByteWriter& w) { return w.bWriteU32(status); });
}

size_t uiEncodeFamilyRequest(uint8_t* out, size_t capacity, uint32_t requestId, uint16_t op, const uint8_t* body,
                             size_t size)
{
    return uiEncodeFrame(out, capacity, requestId, op, [body, size](CByteWriter& w) { return w.bWriteBytes(body, size); });
}

// The status word shares the payload with the body, so the largest body that fits is four bytes
// smaller than kFrameMaxPayload.
size_t uiEncodeFamilyReply(uint8_t* out, size_t capacity, uint32_t requestId, uint16_t op, const uint8_t* body,
                           size_t size)
{
    return uiEncodeFrame(out, capacity, requestId, static_cast<uint16_t>(op | kReplyBit), [body, size](CByteWriter& w) {
        return w.bWriteU32(STATUS_OK) && w.bWriteBytes(body, size);
    });
}

}  // namespace plat::gameserver
