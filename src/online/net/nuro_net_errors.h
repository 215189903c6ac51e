// The transport's result codes (upper half 0x8028).
#pragma once

#include <cstdint>

constexpr int32_t NURO_NET_ERROR_NO_MEMORY = static_cast<int32_t>(0x80280001u);
constexpr int32_t NURO_NET_ERROR_INVALID_PARAM = static_cast<int32_t>(0x80280002u);
// A close asked twice, a data call on a listening socket, a thread without a usable name.
constexpr int32_t NURO_NET_ERROR_INVALID_STATE = static_cast<int32_t>(0x80280003u);
// A buffer, queue or capacity too small for what was asked.
constexpr int32_t NURO_NET_ERROR_NO_ROOM = static_cast<int32_t>(0x80280004u);
// The owner's event callback refused an event.
constexpr int32_t NURO_NET_ERROR_CALLBACK = static_cast<int32_t>(0x80280005u);
// A size or port the transport cannot take.
constexpr int32_t NURO_NET_ERROR_INVALID_SIZE = static_cast<int32_t>(0x80280006u);
constexpr int32_t NURO_NET_ERROR_ALREADY_STARTED = static_cast<int32_t>(0x80280008u);
constexpr int32_t NURO_NET_ERROR_NOT_STARTED = static_cast<int32_t>(0x80280009u);
// The network interface has no such operation yet.
constexpr int32_t NURO_NET_ERROR_NOT_SUPPORTED = static_cast<int32_t>(0x80280007u);
// The virtual socket could not be created.
constexpr int32_t NURO_NET_ERROR_SOCKET_CREATE = static_cast<int32_t>(0x8028000au);
// An inconsistent queue, an unexpected event bit, a queue kind not listed.
constexpr int32_t NURO_NET_ERROR_INCONSISTENT = static_cast<int32_t>(0x8028000bu);
// The platform refused a communicate thread.
constexpr int32_t NURO_NET_ERROR_THREAD_CREATE = static_cast<int32_t>(0x80281401u);
// A wait on a socket's request event failed.
constexpr int32_t NURO_NET_ERROR_EVENT_WAIT = static_cast<int32_t>(0x8028080bu);
// No live socket (or no stream object) under the handle.
constexpr int32_t NURO_NET_ERROR_NO_SOCKET = static_cast<int32_t>(0x80281001u);
// No free socket object.
constexpr int32_t NURO_NET_ERROR_NO_FREE_SOCKET = static_cast<int32_t>(0x80281002u);
constexpr int32_t NURO_NET_ERROR_NOT_ESTABLISHED = static_cast<int32_t>(0x80281003u);
// A thread-data queue could not be read.
constexpr int32_t NURO_NET_ERROR_QUEUE_READ = static_cast<int32_t>(0x80281011u);
// A packet queue or a receive bank is full or not usable.
constexpr int32_t NURO_NET_ERROR_QUEUE_FULL = static_cast<int32_t>(0x80281012u);
// A socket buffer has no room, or could not be rewound or cleared.
constexpr int32_t NURO_NET_ERROR_BUFFER = static_cast<int32_t>(0x80281013u);
// A received chunk is unreadable or claims more bytes than arrived.
constexpr int32_t NURO_NET_ERROR_BAD_CHUNK = static_cast<int32_t>(0x80281014u);
// A socket closed before its open was reported.
constexpr int32_t NURO_NET_ERROR_CLOSED_BEFORE_OPEN = static_cast<int32_t>(0x80281031u);
// The connection is gone (the peer ended it, or nothing is left to read).
constexpr int32_t NURO_NET_ERROR_CONNECTION_LOST = static_cast<int32_t>(0x80281032u);
// No answer to the connection request.
constexpr int32_t NURO_NET_ERROR_CONNECT_TIMEOUT = static_cast<int32_t>(0x80281033u);
constexpr int32_t NURO_NET_ERROR_SOCKET_OPTION = static_cast<int32_t>(0x80282001u);
constexpr int32_t NURO_NET_ERROR_BIND = static_cast<int32_t>(0x80282002u);
constexpr int32_t NURO_NET_ERROR_LISTEN = static_cast<int32_t>(0x80282004u);
// A connect failed, or a handshake message could not be queued.
constexpr int32_t NURO_NET_ERROR_CONNECT = static_cast<int32_t>(0x80282005u);
constexpr int32_t NURO_NET_ERROR_WRITE = static_cast<int32_t>(0x80282007u);
constexpr int32_t NURO_NET_ERROR_READ = static_cast<int32_t>(0x80282008u);
