// The transport's sockets: the handle callers keep, the Internet address and port, the open and
// start-up parameters, and the socket object of the transport's fixed table with its states.
#pragma once

#include <atomic>
#include <cstdint>

#include "online/net/nuro_net_buffer.h"
#include "online/net/nuro_net_context.h"
#include "platform/kernel/os_mutex.h"

struct NuroNetEventObject;
struct _NuroNetThreadID;
struct NuroNetInetStream;
struct NuroNetInetServer;

// A caller's handle: the socket object's serial (0: no socket) and its table index (0xFFFF: none).
struct NuroNetSocket {
    uint16_t serial;
    uint16_t index;
};

// An Internet address: word 0 0xFFFFFFFF for broadcast; word 1 the station's slot bit; word 2 its
// connection id (255: every station); word 3 zero; words 4 and 5 the hardware address where the
// local address is asked for. Two addresses are equal when their connection ids are.
struct NuroNetAddr {
    uint32_t words[6];
};

// The low 16 bits are the port number.
struct NuroNetPort {
    uint32_t value;
};

struct NuroNetStartupParam {
    NuroNetEventCallback callback;
    int32_t socketCount;
    // 32 or more is replaced by 17.
    uint32_t threadPriority;
    int32_t allocatorType;
};

// Socket type flags: the low 5 bits the type, and the flags.
enum : uint32_t {
    NURO_NET_TYPE_MASK = 0x1F,
    NURO_NET_TYPE_DATAGRAM = 1,
    NURO_NET_TYPE_UNRELIABLE = 2,
    NURO_NET_TYPE_STREAM = 18,
    NURO_NET_FLAG_STREAM_BASED = 0x10,
    NURO_NET_FLAG_CHUNK = 0x80,
    NURO_NET_FLAG_NO_THREAD = 0x1000,
};

struct NuroNetOpenParam {
    NuroNetAddr address;
    NuroNetPort port;
    uint32_t typeFlags;
    uint32_t sendSize;
    uint32_t receiveSize;
    // 0 derives it from the other sizes.
    uint32_t workBufferSize;
    // Milliseconds between a communicate thread's passes; 0: one pass per heartbeat.
    uint32_t threadWait;
    uint32_t sendInterval;
    uint32_t idleInterval;
    uint32_t receiveInterval;
    // Bit 0 signature, bit 1 encryption, bit 2 the external crypto interface, bit 3 no delay.
    uint32_t options;
};

// Main states of a socket object.
enum : uint32_t {
    NURO_NET_STATE_FREE = 0,
    NURO_NET_STATE_ALLOCATED = 1,
    NURO_NET_STATE_CONNECTING = 2,
    NURO_NET_STATE_ESTABLISH_WAIT = 3,
    NURO_NET_STATE_ESTABLISHED = 4,
    NURO_NET_STATE_OPEN_FAILED = 5,
    NURO_NET_STATE_LOST = 6,
    NURO_NET_STATE_CLOSING = 7,
    NURO_NET_STATE_CLOSED_BY_CLEANUP = 8,
};

// Sub-states, written by the communicate thread (and by the handshake and a close on the thread).
enum : uint32_t {
    NURO_NET_SUB_NOT_RUNNING = 0,
    NURO_NET_SUB_CONNECTING = 1,
    NURO_NET_SUB_CONNECTED = 2,
    NURO_NET_SUB_RUNNING = 3,
    NURO_NET_SUB_FIN_SENT = 4,
    NURO_NET_SUB_ENDED = 5,
    NURO_NET_SUB_THREAD_ENDED = 6,
};

// Request flags.
enum : uint32_t {
    NURO_NET_REQUEST_LOSS_REPORTED = 0x2,
    NURO_NET_REQUEST_CLOSE = 0x4,
    NURO_NET_REQUEST_NO_CLOSED_EVENT = 0x8,
};

// Roles.
enum : int32_t { NURO_NET_ROLE_SERVER = 1, NURO_NET_ROLE_CLIENT = 2, NURO_NET_ROLE_ACCEPTED = 3 };

struct NuroNetSocketObject {
    int32_t virtualSocket;
    // 0 while the object is free. Read by the socket's communicate thread.
    std::atomic<uint32_t> serial;
    uint32_t listenerSerial;
    uint32_t listenerIndex;
    uint32_t typeFlags;
    int32_t role;
    // The words the main thread and the communicate thread share.
    std::atomic<uint32_t> state;
    std::atomic<uint32_t> subState;
    std::atomic<uint32_t> requestFlags;
    std::atomic<uint32_t> lostCode;
    NuroNetAddr peerAddress;
    NuroNetPort peerPort;
    uint32_t openWord;
    _NuroNetThreadID* thread;
    plat::SMutex mutex;
    NuroNetInetStream* stream;
    NuroNetInetServer* listener;
    NuroNetWorkBuffer work;
    NuroNetEventObject* requestEvent;
    NuroNetEventObject* notifyEvent;
    NuroNetEventObject* heartbeatEvent;
    int32_t threadWait;
};

// The object a handle names: null for a null handle, an index outside the table, serial 0 or a
// serial that is not the object's (the slot was closed and used again).
NuroNetSocketObject* _GetNetSocketObject(const NuroNetSocket* socket);
// The table index of the object with the given object's serial; 0xFFFF when none.
uint32_t _GetNetSocketObjectIndex(const NuroNetSocketObject* socket);
