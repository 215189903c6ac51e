// The Internet datagram path on a datagram socket's communicate thread: received datagrams kept
// behind a prefix in the receive buffer and cut into receive records.
#pragma once

#include <cstdint>

#include "online/net/nuro_net_socket.h"

struct NuroNetInetStream;
struct NuroNetPacketNode;

// The prefix in front of each received datagram: its length, sender address and sender port.
constexpr uint32_t NURO_NET_DATAGRAM_PREFIX = 32;

// The cutting step: length bytes of prefixed datagrams at area (or, with a saved position, from
// there); consumed is set to the bytes empty chunks took out of the buffer. 0 or a code.
using NuroNetDatagramCut = int32_t (*)(NuroNetSocketObject* socket, uint8_t* area, uint32_t length,
                                       const NuroNetAddr* address, const NuroNetPort* port, int32_t* consumed);
// The reader of the virtual socket: the datagram's bytes, 0 for none, or a negative value.
using NuroNetDatagramReader = int32_t (*)(int32_t number, void* buffer, uint32_t capacity, NuroNetAddr* from,
                                          NuroNetPort* port, uint32_t type);

void _nuroNetReceiveDatagramPacketDataSet(NuroNetInetStream* stream, uint8_t* at, uint32_t left, uint32_t rest,
                                          uint32_t dataLeft, uint32_t chat, bool inDatagram,
                                          const NuroNetAddr* address, const NuroNetPort* port);
void _nuroNetReceiveDatagramPacketDataReset(NuroNetInetStream* stream);
// Cuts prefixed datagrams into records: kind 1 for each chunk of the data part (or the whole data
// part of a plain socket), then kind 4 for an unreliable datagram's chat part. An unreliable
// datagram whose data length runs past its end is dropped whole, counted and recorded (0x80281014);
// a chunk that does not lie inside the data part ends the cut with 0x80281014. A full record queue
// saves the position for the next call.
int32_t _nuroNetInetDatagramPacketRequestSend(NuroNetSocketObject* socket, uint8_t* area, uint32_t length,
                                              const NuroNetAddr* address, const NuroNetPort* port, int32_t* consumed);
// Reads datagrams while the receive buffer has room for one of the socket's largest, cutting each.
int32_t _nuroNetRecvDatagramEx(NuroNetSocketObject* socket, NuroNetDatagramCut process, NuroNetDatagramReader receive);
// Takes back the receive buffer once the owner has placed every record in it.
int32_t _nuroNetCheckDatagramCommunicateThreadRecvEventData(NuroNetSocketObject* socket);

// The writer of the virtual socket: one datagram to a member; a negative value when it failed.
using NuroNetDatagramWriter = int32_t (*)(int32_t number, const void* data, uint32_t size, const NuroNetAddr* to,
                                          const NuroNetPort* port, uint32_t type);

// Packing send requests into datagrams (slots 3 and 4 of the network table) and sending the one
// assembled (slot 5): a request that does not fit beside the datagram being assembled, or goes
// elsewhere, sends that one first; each request is reported done once its bytes are in a datagram
// (a chat request once its datagram has gone).
int32_t _nuroNetInetDatagramPacketStoreToBuffer(NuroNetSocketObject* socket, NuroNetPacketNode* request);
int32_t _nuroNetInetStoreDatagramEventData(NuroNetSocketObject* socket, NuroNetPacketNode* request);
// Slot 5 with the given writer: the held chat appended (the chat part is always last), then sent.
int32_t _nuroNetSendAssembledDatagram(NuroNetSocketObject* socket, const NuroNetAddr* address, const NuroNetPort* port,
                                      NuroNetDatagramWriter send);
// Raises event 3, sends the send buffer as one datagram: 0, 0x80280005 (refused, nothing sent) or
// 0x80282007 (the writer failed; the datagram is dropped).
int32_t _nuroNetSendDatagramEx(NuroNetSocketObject* socket, uint32_t unused, const NuroNetAddr* to,
                               const NuroNetPort* port, NuroNetDatagramWriter send);
int32_t _nuroNetGetDatagramSendRequestData(NuroNetSocketObject* socket, NuroNetPacketNode* request);
int32_t _nuroNetGetDatagramSendRequestDataFin(NuroNetSocketObject* socket);
// The thread's send step: every request flush handed over, packed and sent, reported done.
int32_t _nuroNetCheckDatagramCommunicateThreadSendEventData(NuroNetSocketObject* socket);
// One pass of the datagram thread, and its body.
int32_t _nuroNetPollDatagramCommunicateThreadEvent(NuroNetSocketObject* socket);
int32_t _nuroNetDatagramCommunicateThreadBody(NuroNetSocketObject* socket);
