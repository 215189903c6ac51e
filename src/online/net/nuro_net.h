// The transport's C interface (module 40): its Internet start-up and cleanup over the NEX adapter,
// opening and closing sockets, moving data, and the Internet forms of addresses and ports.
#pragma once

#include <cstdint>

#include "online/net/nuro_net_socket.h"

int32_t nuroNetInetStartup(const NuroNetStartupParam* param);
int32_t nuroNetInetCleanup();

int32_t nuroNetOpen(const NuroNetOpenParam* param, NuroNetSocket* out);
int32_t nuroNetClose(const NuroNetSocket* socket);
bool nuroNetSocketIsEqual(const NuroNetSocket* a, const NuroNetSocket* b);
int32_t nuroNetSend(const NuroNetSocket* socket, const void* data, uint32_t size, int32_t kind);
int32_t nuroNetSendTo(const NuroNetSocket* socket, const void* data, uint32_t size, int32_t kind,
                      const NuroNetAddr* address, const NuroNetPort* port);
int32_t nuroNetStore(const NuroNetSocket* socket, const void* data, uint32_t size, int32_t kind);
int32_t nuroNetStoreTo(const NuroNetSocket* socket, const void* data, uint32_t size, int32_t kind,
                       const NuroNetAddr* address, const NuroNetPort* port);
int32_t nuroNetFlush(const NuroNetSocket* socket);
int32_t nuroNetReceive(const NuroNetSocket* socket, void* buffer, uint32_t size, int32_t kind);
int32_t nuroNetReceiveFrom(const NuroNetSocket* socket, void* buffer, uint32_t size, int32_t kind,
                           NuroNetAddr* address, NuroNetPort* port);
bool nuroNetAddrIsEqual(const NuroNetAddr* a, const NuroNetAddr* b);
bool nuroNetPortIsEqual(const NuroNetPort* a, const NuroNetPort* b);
int32_t nuroNetGetSocketAddr(const NuroNetSocket* socket, NuroNetAddr* address, NuroNetPort* port);
int32_t nuroNetGetPeerAddr(const NuroNetSocket* socket, NuroNetAddr* address, NuroNetPort* port);

void _nuroNetConvertPortS2K(uint32_t number, NuroNetPort* out);
void _nuroNetConvertPortK2S(const NuroNetPort* port, uint32_t* out);

// The zero address and the broadcast address.
extern const NuroNetAddr g_NuroNetZeroAddr;
extern const NuroNetAddr g_NuroNetBroadcastAddr;
