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

// The main thread's handling of a threaded socket's notify event: sends done are freed, received
// pieces become messages (event 4 each), empty messages are announced. 0 or a code.
int32_t nuroNetPollCommunicateEvent(NuroNetSocketObject* socket);
int32_t nuroNetProcessSendEvent(NuroNetSocketObject* socket);
int32_t nuroNetProcessReceiveEvent(NuroNetSocketObject* socket);
int32_t nuroNetProcessStreamReceiveEvent(NuroNetSocketObject* socket);
int32_t nuroNetProcessDatagramReceiveEvent(NuroNetSocketObject* socket);
int32_t nuroNetProcessCallbackEvent(NuroNetSocketObject* socket);

// A socket without a communicate thread moves its bytes in these calls, through a writer and a
// reader of its virtual socket (number, bytes, count, socket type): the writer returns the bytes
// taken or a negative value, the reader the bytes read, 0 for nothing, or a negative value.
using NuroNetStreamWriter = int32_t (*)(int32_t number, const void* data, uint32_t size, uint32_t type);
using NuroNetStreamReader = int32_t (*)(int32_t number, void* buffer, uint32_t capacity, uint32_t type);

int32_t _nuroNetStoreExNonThread(NuroNetSocketObject* socket, const void* data, uint32_t size, int32_t kind,
                                 const NuroNetAddr* to, const NuroNetPort* port);
int32_t _nuroNetFlushExNonThread(NuroNetSocketObject* socket);
int32_t _nuroNetSendExNonThread(NuroNetSocketObject* socket, const void* data, uint32_t size);
int32_t _nuroNetReceiveExNonThread(NuroNetSocketObject* socket, void* buffer, uint32_t capacity, uint32_t kindMask,
                                   NuroNetAddr* from, NuroNetPort* port);
int32_t _nuroNetFlushWith(NuroNetSocketObject* socket, NuroNetStreamWriter writer);
int32_t _nuroNetReceiveWith(NuroNetSocketObject* socket, void* buffer, uint32_t capacity, NuroNetStreamReader reader);
