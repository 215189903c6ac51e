// The virtual sockets the Internet binding reads and writes: numbers standing for connections to
// the members of a gathering, whose bytes travel as adapter messages of module 40. The adapter is
// on the floor above: it installs the table of its operations the public forms use; the internal
// forms (a leading underscore) take the operations they need.
#pragma once

#include <cstdint>

#include "online/net/nuro_core.h"
#include "online/net/nuro_net_socket.h"

// The adapter's operations, in the shapes of its send path and receive list.
using NuroNetAdapterSend = int32_t (*)(uint32_t id, const void* data, int32_t size, bool reliable, NuroModule module,
                                       bool system, bool all, bool tcp);
using NuroNetAdapterSendMulti = int32_t (*)(uint32_t id, const void* data, int32_t size, bool reliable,
                                            NuroModule module, bool tcp, uint32_t mask);
using NuroNetAdapterGet = uint8_t* (*)(NuroModule module, bool system);
using NuroNetAdapterGetWithId = uint8_t* (*)(NuroModule module, uint32_t id, bool system);
// Copies at most capacity bytes (header included) of what the getter with id would hand out, leaving
// it held: its whole size, 0 when none matches.
using NuroNetAdapterPeekWithId = uint32_t (*)(NuroModule module, uint32_t id, bool system, void* buffer,
                                              uint32_t capacity);
using NuroNetAdapterRelease = void (*)(void* message);
// A transport system message (the handshake): tcpHeader holds the handshake's first four words.
using NuroNetAdapterSendSystem = int32_t (*)(uint32_t id, const void* data, int32_t size, bool reliable,
                                             const uint32_t* tcpHeader, bool all);

struct NuroNetAdapterOps {
    NuroNetAdapterSend send;
    NuroNetAdapterSendMulti sendMulti;
    NuroNetAdapterGet get;
    NuroNetAdapterGetWithId getWithId;
    NuroNetAdapterPeekWithId peekWithId;
    NuroNetAdapterRelease release;
    void (*setNetCallback)(void (*callback)(void*));
    void (*clearReceiveData)(NuroModule module);
    NuroNetAdapterSendSystem sendSystemMessage;
    // True when the connection id is a member of the gathering.
    bool (*isMember)(uint32_t connectionId);
    // The slot that holds the connection id; negative when none does.
    int32_t (*slotFromConnectionId)(uint32_t connectionId);
};

// The table installed; null while the adapter has not installed one.
const NuroNetAdapterOps* _nuroNetGetAdapterOps();

// The slot bit of a station (an address's word 1): bit n for the station in slot n, 0 when no slot
// below 32 holds it or no adapter is installed. Connection ids are station numbers, not slots.
uint32_t _nuroNetSlotBitOf(uint32_t connectionId);

// Installed by the adapter's floor at start-up (null takes it away); without it nothing is sent and
// nothing arrives.
void _nuroNetSetAdapterOps(const NuroNetAdapterOps* ops);

// A new number, 1 to 0x7FFFFFFE (after which 1 again), counted among the virtual sockets that exist.
int32_t _SocketGet();
// The first socket object in use holding the number; null when none.
NuroNetSocketObject* SocketObjectFromSocket(int32_t number);
// One message of module 40: a reliable stream's to the socket's peer, else to the address's member
// (255: the members of the address's slot set). The size or -1; nothing is recorded.
int32_t _SocketSendTo(int32_t number, const void* data, uint32_t size, const NuroNetAddr* to, const NuroNetPort* port,
                      uint32_t type, NuroNetAdapterSend send, NuroNetAdapterSendMulti sendMulti);
int32_t _SocketSend(int32_t number, const void* data, uint32_t size, uint32_t type, NuroNetAdapterSend send);
// The oldest datagram of module 40 with its sender's connection id and slot set: its payload, 0 when
// none is waiting, -1 when it is longer than the buffer (it is lost).
int32_t _SocketRecvFrom(int32_t number, void* buffer, uint32_t capacity, NuroNetAddr* from, NuroNetPort* port,
                        uint32_t type, NuroNetAdapterGet get, NuroNetAdapterRelease release);
// The oldest stream message from the socket's peer, taken only when its payload fits the buffer: its
// payload, 0 when none is waiting, -1 when no socket holds the number or the waiting message does
// not fit (it stays for a later call with more room).
int32_t _SocketRecv(int32_t number, void* buffer, uint32_t capacity, uint32_t type, NuroNetAdapterPeekWithId peek,
                    NuroNetAdapterGetWithId get, NuroNetAdapterRelease release);
// Always -1: the handshake reader accepts connections. The last error then says it would block.
int32_t _SocketAccept(int32_t number, NuroNetAddr* address, NuroNetPort* port, uint32_t type);
int32_t _SocketClose(int32_t number);
bool _SocketIsBlockingError();
// -2 would block, -1 failed (the connecting side's steps write it).
void _SocketSetLastError(int32_t error);
uint32_t _SocketGetMaxSendSize(const NuroNetOpenParam* param);
bool _SocketCheckMaxSendSize(const NuroNetOpenParam* param);
uint32_t _SocketGetMaxReceiveSize(const NuroNetOpenParam* param);
// Types 2 and 18 take ports 0 to 32,767; no other type takes any.
bool _SocketCheckPortNum(uint32_t type, const NuroNetPort* port);

// The connecting side's step, again and again while it answers -2 (in progress): 0 once the peer
// answered, -1 when it failed (0x80281033 no answer to five SYNs 5 s apart, 0x80282005 a SYN that
// could not be queued; 0x80281001 no socket). The last error follows the result.
int32_t _SocketConnect(int32_t number, const NuroNetAddr* address, const NuroNetPort* port, uint32_t type,
                       NuroNetAdapterSendSystem send);

// Installs the handshake reader as the adapter's net callback; a new number.
int32_t Socket(uint32_t type);
int32_t SocketBind(int32_t number, const NuroNetAddr* address, const NuroNetPort* port, uint32_t type);
int32_t SocketListen(int32_t number, int32_t backlog);
int32_t SocketConnect(int32_t number, const NuroNetAddr* address, const NuroNetPort* port, uint32_t type);
// The bytes taken (all of them) or -1.
int32_t SocketSend(int32_t number, const void* data, uint32_t size, uint32_t type);
// The bytes of the oldest message copied, 0 when none is waiting (or it waits for room), or -1.
int32_t SocketRecv(int32_t number, void* buffer, uint32_t capacity, uint32_t type);
// A datagram: the bytes of the oldest one copied with its sender, 0 when none is waiting, or -1.
int32_t SocketRecvFrom(int32_t number, void* buffer, uint32_t capacity, NuroNetAddr* from, NuroNetPort* port,
                       uint32_t type);
// A datagram to one member (or a slot set): the bytes taken (all of them) or -1.
int32_t SocketSendTo(int32_t number, const void* data, uint32_t size, const NuroNetAddr* to, const NuroNetPort* port,
                     uint32_t type);
int32_t SocketAccept(int32_t number, NuroNetAddr* address, NuroNetPort* port, uint32_t type);
// One virtual socket fewer; the last one takes the handshake reader away and discards every
// module-40 message still held.
int32_t SocketClose(int32_t number);
bool SocketIsBlockingError();
bool SocketCheckPortNum(uint32_t type, const NuroNetPort* port);
// The options of a virtual socket: each answers 0 and changes nothing (the adapter's station link
// is sealed and never blocks the caller).
int32_t SocketNonBlock(int32_t number);
int32_t SocketUseCrypto(int32_t number);
int32_t SocketUseSignature(int32_t number);
int32_t SocketTcpNoDelay(int32_t number);
int32_t SocketReuseAddr(int32_t number);
