// The virtual sockets the Internet binding reads and writes: numbers standing for connections to
// the members of a gathering, whose bytes travel as adapter messages.
#pragma once

#include <cstdint>

#include "online/net/nuro_net_socket.h"

// The bytes taken (all of them) or -1.
int32_t SocketSend(int32_t number, const void* data, uint32_t size, uint32_t type);
// The bytes of the oldest message copied, 0 when none is waiting, or -1.
int32_t SocketRecv(int32_t number, void* buffer, uint32_t capacity, uint32_t type);
// A datagram: the bytes of the oldest one copied (the rest of a longer one is lost) with its
// sender, 0 when none is waiting, or -1.
int32_t SocketRecvFrom(int32_t number, void* buffer, uint32_t capacity, NuroNetAddr* from, NuroNetPort* port,
                       uint32_t type);
// A datagram to one member: the bytes taken (all of them) or -1.
int32_t SocketSendTo(int32_t number, const void* data, uint32_t size, const NuroNetAddr* to, const NuroNetPort* port,
                     uint32_t type);
