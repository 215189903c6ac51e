// The game-server stand-in's requests and replies inside frames (the platform leaves its formats to
// us): a console says hello (protocol version and its name), logs in with the title's game-server id
// and access key and its account id (the server answers the account's principal id and a session
// token), asks the server time and unique ids, logs out and says bye. A
// reply carries the request's op with the reply bit and the request's id, then a status word and, on
// success, the op's fields. A frame the server cannot take is answered with an error frame, after
// which the server closes the link. Both decoders read every field through the checked reader and
// refuse a payload that is short, long, or holds a string beyond its bound.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/gameserver/gameserver_frame.h"

namespace plat::gameserver {

constexpr uint16_t kProtocolVersion = 1;
constexpr uint16_t kReplyBit = 0x8000;
// The longest client or server name.
constexpr size_t kNameMax = 32;

enum EGameServerOp : uint16_t {
    OP_HELLO = 1,
    OP_BYE = 2,
    OP_TIME = 3,
    OP_LOGIN = 4,
    OP_LOGOUT = 5,
    // A unique id for rankings, from 1 upward per server.
    OP_UNIQUE_ID = 6,
    // A notification the server sends unasked (request id 0, with the reply bit): its type and two
    // parameters.
    OP_NOTIFY = 7,
    // The server's answer to a frame it cannot take; the link closes after it.
    OP_ERROR = 0x7FFF,
};

enum EGameServerStatus : uint32_t {
    STATUS_OK = 0,
    // A payload too short or too long for its op, or a string beyond its bound.
    STATUS_MALFORMED = 1,
    STATUS_UNKNOWN_OP = 2,
    // A frame whose length is beyond the bound.
    STATUS_FRAME_TOO_LONG = 3,
    // A protocol version the server does not speak.
    STATUS_VERSION = 4,
    // A request before the hello.
    STATUS_NO_HELLO = 5,
    // A login whose game-server id or access key is not the title's.
    STATUS_BAD_TITLE = 6,
    // A login whose account id is no account id.
    STATUS_BAD_ACCOUNT = 7,
    // A request that needs a login before it.
    STATUS_NO_LOGIN = 8,
    // What a family request names does not exist.
    STATUS_NOT_FOUND = 9,
    // The account may not have what it asked for (another account's object).
    STATUS_DENIED = 10,
    // The object's period is over.
    STATUS_EXPIRED = 11,
    // A gathering closed for participation, one without room, one the console is in already.
    STATUS_CLOSED = 12,
    STATUS_FULL = 13,
    STATUS_ALREADY = 14,
    // Values the server cannot take (a gathering of no participants).
    STATUS_BAD_PARAM = 15,
};

// Whether op belongs to one of the service families (rankings, data store), whose bodies their own codecs read.
bool isFamilyOp(uint16_t op);

// The longest session token (hexadecimal characters).
constexpr size_t kTokenMax = 32;

// Calendar time of the server (UTC): month 1 to 12, day 1 to 31.
struct SServerTime {
    uint16_t uiYear;
    uint8_t uiMonth;
    uint8_t uiDay;
    uint8_t uiHour;
    uint8_t uiMinute;
    uint8_t uiSecond;
};

struct SGameServerRequest {
    uint16_t uiOp;
    uint32_t uiRequestId;
    // OP_HELLO.
    uint16_t uiVersion;
    char szClient[kNameMax + 1];
    // OP_LOGIN (the access key is a secret: never logged).
    uint32_t uiGameServerId;
    char szAccessKey[kNameMax + 1];
    char szAccountId[kNameMax + 1];
    // A family request's body, inside the frame.
    const uint8_t* pBody;
    uint32_t uiBodySize;
};

// Decodes a request: STATUS_OK, or the status the server answers (STATUS_MALFORMED,
// STATUS_UNKNOWN_OP); out keeps the op and request id in either case.
EGameServerStatus eDecodeRequest(const SFrameView& frame, SGameServerRequest* out);

struct SGameServerReply {
    // The request's op (the reply bit taken off), or OP_ERROR.
    uint16_t uiOp;
    uint32_t uiRequestId;
    uint32_t uiStatus;
    // OP_HELLO on success.
    uint16_t uiVersion;
    char szServer[kNameMax + 1];
    // OP_TIME on success, and OP_LOGIN's time of the login.
    SServerTime time;
    // OP_LOGIN on success (the token is a secret: never logged).
    uint32_t uiPrincipalId;
    char szToken[kTokenMax + 1];
    // OP_UNIQUE_ID on success.
    uint64_t ullUniqueId;
    // A family reply's body after the status, inside the frame.
    const uint8_t* pBody;
    uint32_t uiBodySize;
    // OP_NOTIFY.
    uint32_t uiNoticeType;
    uint32_t uiNoticeParam1;
    uint32_t uiNoticeParam2;
};

// Decodes a reply; false for a frame that is no reply, a payload that does not fit its op, a string
// beyond its bound or a time outside the calendar.
bool bDecodeReply(const SFrameView& frame, SGameServerReply* out);

// Whether the fields lie in the calendar (a day beyond its month's length included).
bool isServerTimeValid(const SServerTime& time);

// Encoders: a whole frame into out; its size, or 0 when it does not fit or a name is too long.
size_t uiEncodeHelloRequest(uint8_t* out, size_t capacity, uint32_t requestId, const char* clientName);
size_t uiEncodeRequest(uint8_t* out, size_t capacity, uint32_t requestId, uint16_t op);
size_t uiEncodeHelloReply(uint8_t* out, size_t capacity, uint32_t requestId, const char* serverName);
size_t uiEncodeLoginRequest(uint8_t* out, size_t capacity, uint32_t requestId, uint32_t gameServerId,
                            const char* accessKey, const char* accountId);
size_t uiEncodeLoginReply(uint8_t* out, size_t capacity, uint32_t requestId, uint32_t principalId, const char* token,
                          const SServerTime& time);
size_t uiEncodeUniqueIdReply(uint8_t* out, size_t capacity, uint32_t requestId, uint64_t uniqueId);
size_t uiEncodeTimeReply(uint8_t* out, size_t capacity, uint32_t requestId, const SServerTime& time);
size_t uiEncodeNotice(uint8_t* out, size_t capacity, uint32_t type, uint32_t param1, uint32_t param2);
// A reply of the status alone (a failure, a bye, or OP_ERROR).
size_t uiEncodeStatusReply(uint8_t* out, size_t capacity, uint32_t requestId, uint16_t op, uint32_t status);
// A family request or a successful family reply (the status before the body): the frame's size, or
// 0 when it does not fit.
size_t uiEncodeFamilyRequest(uint8_t* out, size_t capacity, uint32_t requestId, uint16_t op, const uint8_t* body,
                             size_t size);
size_t uiEncodeFamilyReply(uint8_t* out, size_t capacity, uint32_t requestId, uint16_t op, const uint8_t* body,
                           size_t size);

}  // namespace plat::gameserver
