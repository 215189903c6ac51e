// Storing, flushing, sending and receiving on a threaded socket, and the main thread's handling of
// what its communicate thread reports: sends done, received pieces placed into messages (event 4 per
// complete message), and empty messages announced.
#include "online/net/nuro_net_data.h"

#include <algorithm>
#include <cstring>

#include "online/net/nuro_core.h"
#include "online/net/nuro_net_chunk.h"
#include "online/net/nuro_net_clock.h"
#include "online/net/nuro_net_errors.h"
#include "online/net/nuro_net_event.h"
#include "online/net/nuro_net_interface.h"
#include "online/net/nuro_net_open.h"
#include "online/net/nuro_net_poll.h"
#include "online/net/nuro_net_thread.h"

namespace {

// Moves messages between the caller and a communicate thread through queues of nodes. A store
// copies data into a send node and a flush passes ready nodes to the thread; they stay in the send
// queue until a poll sees them reported done and deletes them. In the other direction a poll takes
// received records, builds messages from them in the receive queue and returns each record's end
// to the thread, and a receive copies the message out. Flush and receive poll first and take the
// socket mutex afterwards. Sockets flagged as having no thread branch off to separate functions.
constexpr uint32_t kFlushWaitMilliseconds = 10;
// Every kind a received node can hold.
constexpr uint32_t kAnyKind = 15;

bool bListening(const NuroNetSocketObject* socket) { return socket->role == NURO_NET_ROLE_SERVER; }

bool bNoThread(const NuroNetSocketObject* socket) { return (socket->typeFlags & NURO_NET_FLAG_NO_THREAD) != 0; }

// The checks every data call makes first, in order; 0 when the call may go on. Flush has no data and
// answers a listening socket with 0 (its caller tells that apart by the role).
int32_t CheckDataCall(const NuroNetSocketObject* socket, const void* data, bool needData)
{
    if (socket == nullptr) {
        return NURO_NET_ERROR_NO_SOCKET;
    }
    if (needData && data == nullptr) {
        return NURO_NET_ERROR_INVALID_PARAM;
    }
    // This comes before the stream test, so a listening socket gives the state error even without
    // a stream, and flush turns that error into 0.
    if (bListening(socket)) {
        return NURO_NET_ERROR_INVALID_STATE;
    }
    if (socket->stream == nullptr) {
        return NURO_NET_ERROR_NO_SOCKET;
    }
    if (socket->state.load() != NURO_NET_STATE_ESTABLISHED) {
        return NURO_NET_ERROR_NOT_ESTABLISHED;
    }
    return 0;
}

// Node states change under the queue's own lock, which the other thread's walks take too.
void SetNodeState(NuroNetPacketQueue* queue, NuroNetPacketNode* node, uint32_t state)
{
    plat::CMutexLock lock(&queue->lock);
    node->state = state;
}

void RaiseReceived(NuroNetSocketObject* socket, const NuroNetAddr& address, const NuroNetPort& port, uint32_t kind)
{
    if (_nuroNetEventCallback(NURO_NET_EV_RECEIVED, 0, socket, &address, &port, kind) < 0) {
        _nuroSetLastError(NURO_NET_ERROR_CALLBACK);
    }
}

// Hands a taken send node to the communicate thread; a full or failing queue makes it ready again.
bool bRequestSend(NuroNetInetStream* stream, NuroNetPacketNode* node)
{
    // The queue carries the pointer, not the message, so the node must live on in the send queue
    // until it comes back through sendDoneQueue.
    if (_nuroNetThreadDataQueueAddTail(&stream->sendRequestQueue, &node) != 0) {
        SetNodeState(&stream->sendQueue, node, NURO_NET_NODE_READY);
        return false;
    }
    return true;
}

// Waits while the send request queue is full: the thread is signalled and beaten for, 10 ms at a
// time. A socket whose thread has ended has nobody to empty the queue, so the wait ends.
int32_t AwaitSendRoom(NuroNetSocketObject* socket)
{
    NuroNetInetStream* stream = socket->stream;
    if (_nuroNetThreadDataQueueIsAddThreadData(&stream->sendRequestQueue)) {
        return 0;
    }
    const int32_t result = _nuroNetEventSet(&socket->requestEvent, NURO_NET_EVENT_SEND);
    if (result != 0) {
        return result;
    }
    while (!_nuroNetThreadDataQueueIsAddThreadData(&stream->sendRequestQueue) &&
           _nuroNetThreadIsExist(&socket->thread)) {
        if (_nuroNetHeartbeat(socket) != 0) {
            break;
        }
        _nuroNetSleep(kFlushWaitMilliseconds);
    }
    // Zero does not promise room. After the thread has ended or the heartbeat has failed the queue
    // may still be full; bRequestSend then makes the node ready again and the flush ends.
    return 0;
}

// One datagram's group: a chat message (or, on a chunk socket, any first message) and the data
// messages to the same destination that fit beside it in the send size; a plain socket's group holds
// at most one data message beside its chat. False when nothing more can be handed over.
bool bRequestDatagramGroup(NuroNetSocketObject* socket)
{
    NuroNetInetStream* stream = socket->stream;
    const bool chunk = _nuroNetIsChunkSocket(socket);
    NuroNetPacketNode* first = _nuroNetPacketQueueGetSelectTypeData(&stream->sendQueue, NURO_NET_KIND_CHAT);
    if (first == nullptr) {
        first = _nuroNetPacketQueueGetHeadData(&stream->sendQueue);
        if (first == nullptr) {
            return false;
        }
        if (!chunk) {
            return bRequestSend(stream, first);
        }
    }
    // Copied before the hand-over, because from then on the node is in the thread's hands.
    const NuroNetAddr address = first->address;
    const NuroNetPort port = first->port;
    uint64_t total = first->size;
    if (!bRequestSend(stream, first)) {
        return false;
    }
    const NuroNetInterface* net = _nuroNetGetInterface();
    for (;;) {
        NuroNetPacketNode* next = _nuroNetPacketQueueGetSelectTypeDataByAddressAndPort(
            &stream->sendQueue, NURO_NET_KIND_DATA, &address, &port);
        if (next == nullptr) {
            return true;
        }
        // With a send size of 1400, a 200-byte chat and 900 bytes of data make 1100; a further 400
        // would make 1500, so that node goes back to ready for a later group. The lookup has
        // already matched the destination, so a group to a multicast address stays at one message.
        if (net->addrIsMultiCast(&next->address) || total + next->size > stream->sendSize) {
            SetNodeState(&stream->sendQueue, next, NURO_NET_NODE_READY);
            return true;
        }
        if (!bRequestSend(stream, next)) {
            return false;
        }
        total += next->size;
        if (!chunk) {
            return true;
        }
    }
}

// Places one received piece: a datagram becomes one node; a stream piece is appended to the message
// being assembled. A complete message is made ready and announced, an empty one is left for the
// announcement of empty messages. False (the record kept pending) when no node is free.
bool bPlaceRecord(NuroNetSocketObject* socket, const NuroNetReceiveRecord& record)
{
    NuroNetInetStream* stream = socket->stream;
    const uint32_t kind = record.kind & kAnyKind;
    NuroNetPacketNode* node = _nuroNetIsStreamBaseSocket(socket) ? stream->partialNode : nullptr;
    if (node == nullptr) {
        // The node is sized by record.total, the whole message, not by this piece, so that later
        // pieces find their room.
        node = _nuroNetPacketQueueAddDataTail(&stream->receiveBank, &stream->receiveQueue, record.total, kind,
                                              &record.address, &record.port);
        if (node == nullptr) {
            return false;
        }
        if (_nuroNetIsStreamBaseSocket(socket)) {
            stream->partialNode = node;
        }
    }
    // A piece never writes past the message it belongs to.
    const uint32_t n = std::min(record.size, node->size - node->offset);
    if (n != 0) {
        std::memcpy(node->data + node->offset, record.data, n);
    }
    // During assembly offset counts the bytes filled in: a 3000-byte message arriving as 1400,
    // 1400 and 200 goes to 1400, 2800 and 3000, and only the last step gets past the test below.
    node->offset += n;
    const bool datagram = !_nuroNetIsStreamBaseSocket(socket);
    if (!datagram && node->offset < node->size) {
        return true;
    }
    {
        plat::CMutexLock lock(&socket->mutex);
        // From here on offset is the read position, so it must be back at 0 before the node
        // becomes ready. In an empty message it then equals size, which is how
        // nuroNetProcessCallbackEvent knows one.
        node->offset = 0;
        SetNodeState(&stream->receiveQueue, node, NURO_NET_NODE_READY);
    }
    stream->partialNode = nullptr;
    if (node->size != 0) {
        RaiseReceived(socket, node->address, node->port, node->kindMask);
    }
    return true;
}

int32_t ReceiveEvent(NuroNetSocketObject* socket)
{
    if (socket == nullptr || socket->stream == nullptr) {
        return NURO_NET_ERROR_NO_SOCKET;
    }
    NuroNetInetStream* stream = socket->stream;
    // Each placed record needs a slot in the return queue for its end pointer, so nothing is taken
    // while that queue is full, and a pending record stays pending.
    if (!_nuroNetThreadDataQueueIsAddThreadData(&stream->receiveReturnQueue)) {
        return 0;
    }
    auto placed = [&](const NuroNetReceiveRecord& record) -> int32_t {
        if (!bPlaceRecord(socket, record)) {
            stream->pendingRecord = record;
            stream->pendingRecordValid = 1;
            return NURO_NET_ERROR_QUEUE_FULL;
        }
        uint8_t* end = record.data + record.size;
        return _nuroNetThreadDataQueueAddTail(&stream->receiveReturnQueue, &end);
    };
    // The kept record goes before newer ones, or the pieces of a stream message would be joined in
    // the wrong order. The flag is cleared first because placed sets it again when there is still
    // no free node.
    if (stream->pendingRecordValid != 0) {
        stream->pendingRecordValid = 0;
        if (const int32_t result = placed(stream->pendingRecord); result != 0) {
            return result;
        }
    }
    while (_nuroNetThreadDataQueueIsAddThreadData(&stream->receiveReturnQueue)) {
        NuroNetReceiveRecord record{};
        // Here 0 means that nothing was taken, whereas the add call gives 0 on success.
        if (_nuroNetThreadDataQueueRemoveHead(&stream->receiveRecordQueue, &record) == 0) {
            break;
        }
        if (const int32_t result = placed(record); result != 0) {
            return result;
        }
    }
    plat::CMutexLock lock(&socket->mutex);
    return _nuroNetEventSet(&socket->requestEvent, NURO_NET_EVENT_RECEIVE);
}

}  // namespace

// On a threaded socket this only queues a copy; a flush hands it over. The result is the caller's
// size, not the framed one: 200 bytes on a chunk socket take a 202-byte node and still give 200.
int32_t _nuroNetStoreEx(NuroNetSocketObject* socket, const void* data, uint32_t size, int32_t kind,
                        const NuroNetAddr* to, const NuroNetPort* port)
{
    if (const int32_t check = CheckDataCall(socket, data, true); check != 0) {
        return _nuroFailCount(check);
    }
    if (bNoThread(socket)) {
        return _nuroNetStoreExNonThread(socket, data, size, kind, to, port);
    }
    const bool chunk = _nuroNetIsChunkSocket(socket);
    uint32_t n = 0;
    if (kind == NURO_NET_KIND_DATA) {
        n = chunk ? _nuroNetCalcChunkSize(size) : size;
    } else if (kind == NURO_NET_KIND_CHAT) {
        if (!_nuroNetGetInterface()->isStoreChat(socket)) {
            return _nuroFailCount(NURO_NET_ERROR_INVALID_PARAM);
        }
        n = size;
    } else {
        return _nuroFailCount(NURO_NET_ERROR_INVALID_PARAM);
    }
    NuroNetInetStream* stream = socket->stream;
    // n is 0 for an empty plain message and for a chunk payload above the largest size, so one
    // test refuses both; an empty chunk message has n = 1 and passes. The send size limits
    // datagrams only.
    if (n == 0 || (!_nuroNetIsStreamBaseSocket(socket) && n > stream->sendSize)) {
        return _nuroFailCount(NURO_NET_ERROR_INVALID_SIZE);
    }
    NuroNetPacketNode* node = _nuroNetPacketQueueAddDataTail(&stream->sendBank, &stream->sendQueue, n,
                                                             static_cast<uint32_t>(kind), to, port);
    if (node == nullptr) {
        return -1;
    }
    if (chunk && kind == NURO_NET_KIND_DATA) {
        const int32_t written = _nuroNetCreateChunk(node->data, node->size, data, size);
        if (written < 0) {
            // The node is already in the queue, so a failed framing has to take it out again.
            _nuroNetPacketQueueDeleteSelectData(&stream->sendBank, &stream->sendQueue, node);
            return -1;
        }
        node->size = static_cast<uint32_t>(written);
    } else {
        std::memcpy(node->data, data, n);
        node->size = n;
    }
    // Ready comes last, once data and size are final, since a flush may then hand the node to the
    // other thread.
    SetNodeState(&stream->sendQueue, node, NURO_NET_NODE_READY);
    return static_cast<int32_t>(size);
}

// Hands over messages until none is left or the request queue refuses one. A result of 0 does not
// tell these two apart, nor does it mean that the data has been sent.
int32_t _nuroNetFlushEx(NuroNetSocketObject* socket)
{
    const int32_t check = CheckDataCall(socket, nullptr, false);
    if (check == NURO_NET_ERROR_INVALID_STATE) {
        return 0;
    }
    if (check != 0) {
        return _nuroFail(check);
    }
    if (bNoThread(socket)) {
        return _nuroNetFlushExNonThread(socket);
    }
    // The poll first frees the nodes of finished sends. It runs ahead of the lock below because
    // placing received pieces takes the socket mutex itself.
    if (const int32_t result = nuroNetPollCommunicateEvent(socket); result != 0) {
        return result;
    }
    NuroNetInetStream* stream = socket->stream;
    const bool groups = !_nuroNetIsStreamBaseSocket(socket) && _nuroNetIsSocketType(socket, NURO_NET_TYPE_UNRELIABLE);
    plat::CMutexLock lock(&socket->mutex);
    for (;;) {
        if (const int32_t result = AwaitSendRoom(socket); result != 0) {
            return result;
        }
        if (groups) {
            if (!bRequestDatagramGroup(socket)) {
                break;
            }
            continue;
        }
        NuroNetPacketNode* node = _nuroNetPacketQueueGetHeadData(&stream->sendQueue);
        if (node == nullptr || !bRequestSend(stream, node)) {
            break;
        }
    }
    return _nuroNetEventSet(&socket->requestEvent, NURO_NET_EVENT_SEND);
}

int32_t _nuroNetSendEx(NuroNetSocketObject* socket, const void* data, uint32_t size, int32_t kind,
                       const NuroNetAddr* to, const NuroNetPort* port)
{
    // A failed check is not reported here: the call goes on to _nuroNetStoreEx, which repeats it
    // and records the error. The direct path passes on neither kind nor destination.
    if (socket != nullptr && bNoThread(socket) && CheckDataCall(socket, data, true) == 0) {
        return _nuroNetSendExNonThread(socket, data, size);
    }
    const int32_t stored = _nuroNetStoreEx(socket, data, size, kind, to, port);
    if (stored < 0) {
        return stored;
    }
    // A failed flush gives -1 but does not take the message back, so a later flush may still hand
    // it over.
    return _nuroNetFlushEx(socket) != 0 ? -1 : stored;
}

int32_t _nuroNetReceiveEx(NuroNetSocketObject* socket, void* buffer, uint32_t capacity, uint32_t kindMask,
                          NuroNetAddr* from, NuroNetPort* port)
{
    if (const int32_t check = CheckDataCall(socket, buffer, true); check != 0) {
        return _nuroFailCount(check);
    }
    if (bNoThread(socket)) {
        return _nuroNetReceiveExNonThread(socket, buffer, capacity, kindMask, from, port);
    }
    nuroNetPollCommunicateEvent(socket);
    NuroNetInetStream* stream = socket->stream;
    plat::CMutexLock lock(&socket->mutex);
    // The lookup takes the node, so each path below must either make it ready again or delete it.
    NuroNetPacketNode* node = _nuroNetPacketQueueGetSelectTypeData(&stream->receiveQueue, kindMask);
    if (node == nullptr) {
        return 0;
    }
    if (from != nullptr && port != nullptr) {
        *from = node->address;
        *port = node->port;
    }
    uint32_t copied = 0;
    bool keep = false;
    if (_nuroNetIsChunkSocket(socket)) {
        // A chunk message is read whole or not at all. It stays queued, so a call with a larger
        // buffer can still get it.
        if (node->size > capacity) {
            SetNodeState(&stream->receiveQueue, node, NURO_NET_NODE_READY);
            return _nuroFailCount(NURO_NET_ERROR_NO_ROOM);
        }
        copied = node->size;
        std::memcpy(buffer, node->data, copied);
    } else if (!_nuroNetIsStreamBaseSocket(socket)) {
        // The rest of a datagram longer than the buffer is lost.
        copied = std::min(node->size - node->offset, capacity);
        std::memcpy(buffer, node->data, copied);
    } else {
        const uint32_t available = node->size - node->offset;
        copied = std::min(available, capacity);
        std::memcpy(buffer, node->data + node->offset, copied);
        // A 100-byte message read with room for 60 gives 60 and moves offset to 60; the next read
        // gives the other 40 and deletes the node. A read does not run on into the following
        // message.
        if (capacity < available) {
            node->offset += capacity;
            keep = true;
        }
    }
    if (keep) {
        SetNodeState(&stream->receiveQueue, node, NURO_NET_NODE_READY);
    } else {
        _nuroNetPacketQueueDeleteSelectData(&stream->receiveBank, &stream->receiveQueue, node);
    }
    return static_cast<int32_t>(copied);
}

// Works through the thread's reports without waiting, round by round, until none is left. A
// non-zero result from a step ends the poll early and goes to the caller.
int32_t nuroNetPollCommunicateEvent(NuroNetSocketObject* socket)
{
    if (socket == nullptr || socket->stream == nullptr) {
        return NURO_NET_ERROR_NO_SOCKET;
    }
    const bool listening = bListening(socket);
    for (;;) {
        uint32_t bits = 0;
        const uint32_t mask = NURO_NET_EVENT_NONE | NURO_NET_EVENT_SEND | NURO_NET_EVENT_RECEIVE | NURO_NET_EVENT_FAILED;
        if (const int32_t result = _nuroNetEventWait(&socket->notifyEvent, &bits, mask, 0); result != 0) {
            return result;
        }
        const bool pending = socket->stream->pendingRecordValid != 0;
        if ((bits & NURO_NET_EVENT_NONE) != 0) {
            // A piece kept for want of a node is placed at the next poll, whether or not more came.
            if (pending) {
                if (const int32_t result = nuroNetProcessReceiveEvent(socket); result != 0) {
                    return result;
                }
            }
            break;
        }
        if ((bits & NURO_NET_EVENT_SEND) != 0) {
            if (const int32_t result = nuroNetProcessSendEvent(socket); result != 0) {
                return result;
            }
        }
        if ((bits & NURO_NET_EVENT_RECEIVE) != 0 || pending) {
            if (const int32_t result = nuroNetProcessReceiveEvent(socket); result != 0) {
                return result;
            }
        }
        // Of the bits waited for, only the failure bit can be left here. It is tested last, so
        // that sends and pieces reported together with it are handled first.
        if ((bits & ~(NURO_NET_EVENT_SEND | NURO_NET_EVENT_RECEIVE)) != 0) {
            return _nuroFail(NURO_NET_ERROR_INCONSISTENT);
        }
        if (!listening) {
            if (const int32_t result = nuroNetProcessCallbackEvent(socket); result != 0) {
                return result;
            }
        }
    }
    // The round that ends the loop may have placed a kept piece and skips the pass inside the
    // loop, so empty messages are looked for once more.
    return listening ? 0 : nuroNetProcessCallbackEvent(socket);
}

int32_t nuroNetProcessSendEvent(NuroNetSocketObject* socket)
{
    if (socket == nullptr || socket->stream == nullptr) {
        return NURO_NET_ERROR_NO_SOCKET;
    }
    NuroNetInetStream* stream = socket->stream;
    NuroNetPacketNode* node = nullptr;
    // The thread has finished with these nodes, so their space in the send bank can be given back.
    while (_nuroNetThreadDataQueueRemoveHead(&stream->sendDoneQueue, &node) != 0) {
        _nuroNetPacketQueueDeleteSelectData(&stream->sendBank, &stream->sendQueue, node);
    }
    return 0;
}

int32_t nuroNetProcessReceiveEvent(NuroNetSocketObject* socket)
{
    if (socket != nullptr && _nuroNetIsStreamBaseSocket(socket)) {
        return nuroNetProcessStreamReceiveEvent(socket);
    }
    return nuroNetProcessDatagramReceiveEvent(socket);
}

int32_t nuroNetProcessStreamReceiveEvent(NuroNetSocketObject* socket) { return ReceiveEvent(socket); }

int32_t nuroNetProcessDatagramReceiveEvent(NuroNetSocketObject* socket) { return ReceiveEvent(socket); }

// Announces empty messages from the front of the receive queue and stops at the first one with
// bytes to read, so an empty message behind that one waits until it has been received.
int32_t nuroNetProcessCallbackEvent(NuroNetSocketObject* socket)
{
    if (socket == nullptr || socket->stream == nullptr) {
        return NURO_NET_ERROR_NO_SOCKET;
    }
    NuroNetInetStream* stream = socket->stream;
    for (;;) {
        NuroNetPacketNode* node = _nuroNetPacketQueueGetSelectTypeData(&stream->receiveQueue, kAnyKind);
        if (node == nullptr) {
            return 0;
        }
        if (node->offset != node->size) {
            SetNodeState(&stream->receiveQueue, node, NURO_NET_NODE_READY);
            return 0;
        }
        // An empty message has nothing to read: it is announced once and goes.
        const NuroNetAddr address = node->address;
        const NuroNetPort port = node->port;
        const uint32_t kind = node->kindMask;
        // The node goes before the event is raised, so a callback that polls again cannot announce
        // it twice; the event uses the copies made above.
        _nuroNetPacketQueueDeleteSelectData(&stream->receiveBank, &stream->receiveQueue, node);
        RaiseReceived(socket, address, port, kind);
    }
}
