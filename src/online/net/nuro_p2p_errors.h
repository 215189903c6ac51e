// The peer-to-peer layer's result codes (upper half 0x8050).
#pragma once

#include <cstdint>

constexpr int32_t NURO_P2P_ERROR_NO_MEMORY = static_cast<int32_t>(0x80500001u);
constexpr int32_t NURO_P2P_ERROR_INVALID_PARAM = static_cast<int32_t>(0x80500002u);
// A datagram socket has no buffer, or a datagram is larger than the caller's buffer.
constexpr int32_t NURO_P2P_ERROR_BUFFER = static_cast<int32_t>(0x80500004u);
// Start-up found no owner callback in the transport or the session layer.
constexpr int32_t NURO_P2P_ERROR_NO_CALLBACK = static_cast<int32_t>(0x80500005u);
constexpr int32_t NURO_P2P_ERROR_ALREADY_STARTED = static_cast<int32_t>(0x80500008u);
constexpr int32_t NURO_P2P_ERROR_NOT_STARTED = static_cast<int32_t>(0x80500009u);
// The loop-back address asked for a stream socket.
constexpr int32_t NURO_P2P_ERROR_LOOPBACK_STREAM = static_cast<int32_t>(0x8050000bu);
// No live socket, a wrong status or kind, or a transport connection failed or was lost.
constexpr int32_t NURO_P2P_ERROR_NO_SOCKET = static_cast<int32_t>(0x80501001u);
constexpr int32_t NURO_P2P_ERROR_NO_FREE_SOCKET = static_cast<int32_t>(0x80501002u);
constexpr int32_t NURO_P2P_ERROR_NO_SESSION = static_cast<int32_t>(0x80501003u);
constexpr int32_t NURO_P2P_ERROR_SESSION_ATTACHED = static_cast<int32_t>(0x80501004u);
// The session is not valid, or it has no slots.
constexpr int32_t NURO_P2P_ERROR_SESSION_INVALID = static_cast<int32_t>(0x80501005u);
// No local or owner slot, or a member's address is unusable.
constexpr int32_t NURO_P2P_ERROR_NO_SLOT = static_cast<int32_t>(0x80501006u);
// A member is not directly connected or not established, or not accepted in time.
constexpr int32_t NURO_P2P_ERROR_NOT_CONNECTED = static_cast<int32_t>(0x80501007u);
// A send found no established member.
constexpr int32_t NURO_P2P_ERROR_NO_MEMBER = static_cast<int32_t>(0x80501008u);
// A connection of a full topology was lost while connecting.
constexpr int32_t NURO_P2P_ERROR_FULL_LOST = static_cast<int32_t>(0x80501009u);
// The application closed the socket before it was established.
constexpr int32_t NURO_P2P_ERROR_CLOSED_BEFORE_OPEN = static_cast<int32_t>(0x80501021u);
