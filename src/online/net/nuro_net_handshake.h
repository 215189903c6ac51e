// The connection handshake of reliable streams: the handshake words, their writers, the connecting
// side's step and the reader of handshake messages with the accepted sockets it makes.
#pragma once

#include <cstdint>

#include "online/net/nuro_net_socket.h"
#include "online/net/nuro_net_vsocket.h"

// Six words; the first four travel in the adapter header, big-endian.
enum : uint32_t { NURO_TCP_SYN = 0, NURO_TCP_ACK = 1, NURO_TCP_FIN = 2, NURO_TCP_RESERVED = 3 };
struct TcpHeader {
    uint32_t words[6];
};
static_assert(sizeof(TcpHeader) == 24);

// A handshake message: the 56-byte adapter header and 40 bytes of zeros nobody reads.
constexpr uint32_t NURO_NET_HANDSHAKE_HEADER = 56;
constexpr int32_t NURO_NET_HANDSHAKE_PAYLOAD = 40;

// The writers send to word 2 of the address (the peer's connection id): the sender's result, 0 when
// queued; 0x80280002 for a missing address or port. The ACK sends nothing.
int32_t nuroNetSynSend(const NuroNetAddr* address, const NuroNetPort* port, uint16_t number,
                       NuroNetAdapterSendSystem send);
int32_t nuroNetSynAckSend(const NuroNetAddr* address, uint16_t a, uint16_t b, uint16_t c,
                          NuroNetAdapterSendSystem send);
int32_t nuroNetAckSend(const NuroNetAddr* address, uint16_t a, uint16_t b, uint16_t c, NuroNetAdapterSendSystem send);
int32_t nuroNetFinSend(const NuroNetAddr* address, const NuroNetPort* port, uint16_t number,
                       NuroNetAdapterSendSystem send);
// The same through the adapter's system-message sender.
int32_t nuroNetInetSynSend(const NuroNetAddr* address, const NuroNetPort* port, uint16_t number);
int32_t nuroNetInetSynAckSend(const NuroNetAddr* address, uint16_t a, uint16_t b, uint16_t c);
int32_t nuroNetInetAckSend(const NuroNetAddr* address, uint16_t a, uint16_t b, uint16_t c);
int32_t nuroNetInetFinSend(const NuroNetAddr* address, const NuroNetPort* port, uint16_t number);

// The first listening socket (one serves every port).
NuroNetSocketObject* _nuroNetGetPassiveSocketByPort(uint16_t port);
// Opens the accepted socket of a SYN with the listening socket's parameters: 0, 0x80281002 when the
// table is full, or the open's code (nothing left taken).
int32_t _nuroNetMakeActiveSocket(NuroNetSocketObject* listener, NuroNetSocketObject** out, const NuroNetAddr* peer,
                                 const NuroNetPort* port);
// One handshake message (size bytes, header first): a SYN makes the accepted socket and is answered
// (a repeat is answered again), a SYN-ACK completes a connecting socket, a FIN (or reserved word 3)
// ends an established one. A sender that isMember does not know is ignored.
void _netInetCallbackManageFunc(const uint8_t* message, uint32_t size, NuroNetAdapterSendSystem send,
                                bool (*isMember)(uint32_t connectionId));
// The adapter's net callback: the message is released on every path.
void netInetCallbackManageFunc(void* message);
