// The NEX adapter's result codes (upper half 0x8020). Codes of the NEX library itself, which the
// adapter compares against, are named where they are compared.
#pragma once

#include <cstdint>

constexpr int32_t NURO_NEX_ERROR_NO_MEMORY = static_cast<int32_t>(0x80200001u);
constexpr int32_t NURO_NEX_ERROR_INVALID_PARAM = static_cast<int32_t>(0x80200002u);
// The adapter is busy, not open, or has no answer ready.
constexpr int32_t NURO_NEX_ERROR_NOT_READY = static_cast<int32_t>(0x80200003u);
constexpr int32_t NURO_NEX_ERROR_NOT_SUPPORTED = static_cast<int32_t>(0x80200007u);
// A worker thread exists already.
constexpr int32_t NURO_NEX_ERROR_THREAD_EXISTS = static_cast<int32_t>(0x80200008u);
constexpr int32_t NURO_NEX_ERROR_NOT_STARTED = static_cast<int32_t>(0x80200009u);
// A NEX or platform failure; the platform's network error code is kept beside it.
constexpr int32_t NURO_NEX_ERROR_NETWORK = static_cast<int32_t>(0x80200400u);
// The login failed without a pending error.
constexpr int32_t NURO_NEX_ERROR_LOGIN = static_cast<int32_t>(0x80201021u);
// A server call failed to start.
constexpr int32_t NURO_NEX_ERROR_CALL_START = static_cast<int32_t>(0x80202403u);
// The user has no network account; no user in the account slot.
constexpr int32_t NURO_NEX_ERROR_NO_NETWORK_ACCOUNT = static_cast<int32_t>(0x80202404u);
constexpr int32_t NURO_NEX_ERROR_NO_ACCOUNT = static_cast<int32_t>(0x80202405u);
// No valid session, or the gathering no longer exists.
constexpr int32_t NURO_NEX_ERROR_NO_SESSION = static_cast<int32_t>(0x80204002u);
// No member in the slot, or the slot is this console's own.
constexpr int32_t NURO_NEX_ERROR_NO_MEMBER = static_cast<int32_t>(0x80204003u);
// The peer-to-peer session failed to start.
constexpr int32_t NURO_NEX_ERROR_NAT_SESSION = static_cast<int32_t>(0x80204004u);
// This console is not the owner.
constexpr int32_t NURO_NEX_ERROR_NOT_OWNER = static_cast<int32_t>(0x80204005u);
// The server refused the participation (three of its reasons).
constexpr int32_t NURO_NEX_ERROR_PARTICIPATION_FULL = static_cast<int32_t>(0x80204007u);
constexpr int32_t NURO_NEX_ERROR_PARTICIPATION_CLOSED = static_cast<int32_t>(0x80204008u);
constexpr int32_t NURO_NEX_ERROR_PARTICIPATION_REFUSED = static_cast<int32_t>(0x80204419u);
// The owner removed this console.
constexpr int32_t NURO_NEX_ERROR_KICKED = static_cast<int32_t>(0x80204021u);
// The gathering was closed, ended, or its owner has been missing too long.
constexpr int32_t NURO_NEX_ERROR_GATHERING_CLOSED = static_cast<int32_t>(0x80204022u);
// The matching service is not set up.
constexpr int32_t NURO_NEX_ERROR_NO_MATCHING = static_cast<int32_t>(0x80204401u);
// Creating the session or opening participation failed.
constexpr int32_t NURO_NEX_ERROR_SESSION_CREATE = static_cast<int32_t>(0x80204411u);
// The gathering browse failed to start.
constexpr int32_t NURO_NEX_ERROR_SEARCH = static_cast<int32_t>(0x80204412u);
// Joining the gathering failed.
constexpr int32_t NURO_NEX_ERROR_JOIN = static_cast<int32_t>(0x80204413u);
// The session is over, its host is orphaned, or an owner change did not complete.
constexpr int32_t NURO_NEX_ERROR_SESSION_OVER = static_cast<int32_t>(0x8020441bu);
// A broadcast to the members failed.
constexpr int32_t NURO_NEX_ERROR_BROADCAST = static_cast<int32_t>(0x80204422u);
// The server has no such ranking entry.
constexpr int32_t NURO_NEX_ERROR_RANKING_NOT_FOUND = static_cast<int32_t>(0x80205003u);
// The service flag of the call was not given at start-up.
constexpr int32_t NURO_NEX_ERROR_NO_SERVICE = static_cast<int32_t>(0x80205401u);
// The server refused access to a data-store object.
constexpr int32_t NURO_NEX_ERROR_ACCESS_DENIED = static_cast<int32_t>(0x80206406u);
