// The session layer's result codes (upper half 0x803C); 0x803C0400 and the 0x2xxx codes come only
// from the translation of adapter codes.
#pragma once

#include <cstdint>

constexpr int32_t NURO_SESSION_ERROR_NO_MEMORY = static_cast<int32_t>(0x803c0001u);
constexpr int32_t NURO_SESSION_ERROR_INVALID_PARAM = static_cast<int32_t>(0x803c0002u);
// A request is outstanding.
constexpr int32_t NURO_SESSION_ERROR_BUSY = static_cast<int32_t>(0x803c0003u);
// The session callback failed.
constexpr int32_t NURO_SESSION_ERROR_CALLBACK = static_cast<int32_t>(0x803c0005u);
constexpr int32_t NURO_SESSION_ERROR_NOT_SUPPORTED = static_cast<int32_t>(0x803c0007u);
constexpr int32_t NURO_SESSION_ERROR_NETWORK = static_cast<int32_t>(0x803c0400u);
constexpr int32_t NURO_SESSION_ERROR_NO_SESSION = static_cast<int32_t>(0x803c1001u);
constexpr int32_t NURO_SESSION_ERROR_NO_DESTINATION = static_cast<int32_t>(0x803c1002u);
// This console does not own the session.
constexpr int32_t NURO_SESSION_ERROR_NOT_OWNER = static_cast<int32_t>(0x803c1003u);
// The search could not start.
constexpr int32_t NURO_SESSION_ERROR_SEARCH = static_cast<int32_t>(0x803c2001u);
// Joining failed.
constexpr int32_t NURO_SESSION_ERROR_JOIN = static_cast<int32_t>(0x803c2003u);
// The owner removed this console.
constexpr int32_t NURO_SESSION_ERROR_REJECTED = static_cast<int32_t>(0x803c2005u);
constexpr int32_t NURO_SESSION_ERROR_NO_MEMBER = static_cast<int32_t>(0x803c3001u);
// The server refused the participation.
constexpr int32_t NURO_SESSION_ERROR_REFUSED = static_cast<int32_t>(0x803c3002u);
