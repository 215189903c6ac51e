// The Internet stream path on a stream socket's communicate thread: cutting the received byte
// stream into receive records, packing send requests into the send buffer and writing it out, and
// the thread's polls with their timers.
#pragma once

#include <cstdint>

#include "online/net/nuro_net_data.h"
#include "online/net/nuro_net_socket.h"

struct NuroNetInetStream;
struct NuroNetPacketNode;

// The cutting step: length bytes at at, the first not cut yet; 0 or a code.
using NuroNetStreamCut = int32_t (*)(NuroNetSocketObject* socket, uint8_t* at, uint32_t length);
using NuroNetStreamPoll = int32_t (*)(NuroNetSocketObject* socket);

void _nuroNetReceiveStreamPacketDataSet(NuroNetInetStream* stream, uint8_t* at, uint32_t length, uint32_t kind,
                                        uint32_t toCome, uint32_t header);
void _nuroNetReceiveStreamPacketDataReset(NuroNetInetStream* stream);
// Cuts received bytes into records: a chunk socket chunk by chunk (an empty chunk taken out of the
// buffer), a plain one as they came; a record per piece of a payload, total counting what is still
// to come. Where it stops (a header not whole yet, a full record queue, a payload still to come) is
// kept for the next bytes. A byte that starts no chunk (0x80281014) and a chunk larger than the
// socket can ever receive (0x80281014) end the stream.
int32_t _nuroNetInetStreamPacketRequestSend(NuroNetSocketObject* socket, uint8_t* at, uint32_t length);
// Reads into the receive buffer and cuts until the reader has nothing, the buffer is full or the
// cut stops. A reader failure (-1) with unread bytes still waiting is no loss (read again later);
// without them the connection is gone (0x80281032); below -1 0x80282008.
int32_t _nuroNetRecvStreamEx(NuroNetSocketObject* socket, NuroNetStreamCut cut, NuroNetStreamReader reader);
int32_t _nuroNetGetStreamReceiveCompleteData(NuroNetSocketObject* socket, uint8_t* upTo);
int32_t _nuroNetCheckStreamCommunicateThreadRecvEventData(NuroNetSocketObject* socket);
// Something went out now: the send and activity times, and no send is held any more.
void _nuroNetNoteSent(NuroNetInetStream* stream);
// Raises event 3, writes the unsent bytes: 0, or 0x80282007 when the writer fails.
int32_t _nuroNetSendStreamEx(NuroNetSocketObject* socket, NuroNetStreamWriter writer);
int32_t _nuroNetInetStreamPacketStoreToBuffer(NuroNetSocketObject* socket, NuroNetPacketNode* request);
int32_t _nuroNetInetStoreStreamEventData(NuroNetSocketObject* socket, NuroNetPacketNode* request);
int32_t _nuroNetGetStreamSendRequestData(NuroNetSocketObject* socket, NuroNetPacketNode* request);
int32_t _nuroNetGetStreamSendRequestDataFin(NuroNetSocketObject* socket);
int32_t _nuroNetCheckStreamCommunicateThreadSendEventData(NuroNetSocketObject* socket);
int32_t _nuroNetCheckReliableCommunicateThreadSendEventData(NuroNetSocketObject* socket);
// The steps of one pass of a communicate thread: receive, take back receive space, send; whether the
// socket connects first.
struct NuroNetPassSteps {
    NuroNetStreamPoll receive;
    NuroNetStreamPoll receiveDone;
    NuroNetStreamPoll send;
    bool connects;
};
// One pass: the heartbeat wait (thread wait 0), running once the core has the socket established,
// then the owner's signals (close, send, receive space) and, with nothing pending, receiving and
// the timers (held send, idle event 6, silent peer event 7). 0 to go on, or the code that ends it.
int32_t _nuroNetCommunicatePass(NuroNetSocketObject* socket, const NuroNetPassSteps* steps);
// One pass of a connecting or accepted socket's thread, and of a listening socket's: 0 to go on, or
// the code that ends the thread.
int32_t _nuroNetPollStreamCommunicateThreadEvent(NuroNetSocketObject* socket);
int32_t _nuroNetPollStreamListeningThreadEvent(NuroNetSocketObject* socket);
// The thread's body: connect or listen, poll, sleep, poll, until the stream ends.
int32_t _nuroNetStreamCommunicateThreadFunc(NuroNetSocketObject* socket, NuroNetStreamPoll poll);
