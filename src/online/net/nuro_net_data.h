// Storing, flushing, sending and receiving on a transport socket, and the main thread's handling of
// what a communicate thread reports (the data path's own Part).
#pragma once

#include <cstdint>

#include "online/net/nuro_net_socket.h"

int32_t _nuroNetStoreEx(NuroNetSocketObject* socket, const void* data, uint32_t size, int32_t kind,
                        const NuroNetAddr* to, const NuroNetPort* port);
int32_t _nuroNetFlushEx(NuroNetSocketObject* socket);
int32_t _nuroNetSendEx(NuroNetSocketObject* socket, const void* data, uint32_t size, int32_t kind,
                       const NuroNetAddr* to, const NuroNetPort* port);
int32_t _nuroNetReceiveEx(NuroNetSocketObject* socket, void* buffer, uint32_t capacity, uint32_t kindMask,
                          NuroNetAddr* from, NuroNetPort* port);
int32_t nuroNetPollCommunicateEvent(NuroNetSocketObject* socket);
