// A transport socket whose communicate thread the test plays: opened over a network of the test's
// own whose thread ends at once, then set established, so that the test reads the send requests and
// writes receive records and completions as the thread would, on its own thread. Sockets without a
// thread are driven through a scripted writer and reader of their virtual socket.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <thread>
#include <vector>

#include "online/net/nuro_core.h"
#include "online/net/nuro_net.h"
#include "online/net/nuro_net_clock.h"
#include "online/net/nuro_net_data.h"
#include "online/net/nuro_net_errors.h"
#include "online/net/nuro_net_event.h"
#include "online/net/nuro_net_interface.h"
#include "online/net/nuro_net_open.h"
#include "online/net/nuro_net_poll.h"
#include "online/net/nuro_net_socket_table.h"
#include "online/net/nuro_net_thread.h"
#include "support/online/library_allocator.h"

namespace net_played_socket {


using online_support::CLibraryAllocator;
using Bytes = std::vector<uint8_t>;

struct SReceived {
    uint32_t connectionId;
    uint32_t kind;
};
inline std::vector<SReceived> s_Received;
// Every event's kind, in order.
inline std::vector<int32_t> s_Kinds;

inline int32_t RecordEvent(int32_t kind, int32_t /*error*/, const void* data)
{
    const auto* record = static_cast<const NuroNetEventRecord*>(data);
    s_Kinds.push_back(kind);
    if (kind == NURO_NET_EV_RECEIVED && record != nullptr) {
        s_Received.push_back({record->address.words[2], record->extra});
    }
    return 0;
}

inline int32_t ReadyNetwork(NuroNetSocketObject* /*socket*/, const NuroNetOpenParam* /*param*/, int32_t /*mode*/) { return 0; }
inline int32_t ConnectNow(NuroNetSocketObject* socket)
{
    socket->subState.store(NURO_NET_SUB_CONNECTED);
    return 0;
}

inline NuroNetAddr Station(uint32_t connectionId)
{
    NuroNetAddr address{};
    address.words[1] = 1u << connectionId;
    address.words[2] = connectionId;
    return address;
}

constexpr uint32_t kStreamChunk = NURO_NET_TYPE_STREAM | NURO_NET_FLAG_STREAM_BASED | NURO_NET_FLAG_CHUNK;
constexpr uint32_t kStreamPlain = NURO_NET_TYPE_STREAM | NURO_NET_FLAG_STREAM_BASED;
constexpr uint32_t kDatagramChunk = NURO_NET_TYPE_UNRELIABLE | NURO_NET_FLAG_CHUNK;
constexpr uint32_t kDatagramPlain = NURO_NET_TYPE_UNRELIABLE;

inline Bytes Pattern(uint32_t size, uint8_t seed)
{
    Bytes bytes(size);
    for (uint32_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<uint8_t>(seed + i * 7);
    }
    return bytes;
}

// The scripted virtual socket of the sockets without a thread.
inline std::deque<Bytes> s_Incoming;
inline Bytes s_Written;
inline bool s_bWriteFails = false;
inline bool s_bReadFails = false;

inline int32_t ScriptedWrite(int32_t /*number*/, const void* data, uint32_t size, uint32_t /*type*/)
{
    if (s_bWriteFails) {
        return -1;
    }
    const auto* bytes = static_cast<const uint8_t*>(data);
    s_Written.insert(s_Written.end(), bytes, bytes + size);
    return static_cast<int32_t>(size);
}

inline int32_t ScriptedRead(int32_t /*number*/, void* buffer, uint32_t capacity, uint32_t /*type*/)
{
    if (s_bReadFails) {
        return -1;
    }
    if (s_Incoming.empty()) {
        return 0;
    }
    Bytes& next = s_Incoming.front();
    const uint32_t n = std::min<uint32_t>(capacity, static_cast<uint32_t>(next.size()));
    std::memcpy(buffer, next.data(), n);
    next.erase(next.begin(), next.begin() + n);
    if (next.empty()) {
        s_Incoming.pop_front();
    }
    return static_cast<int32_t>(n);
}

class CPlayedSocketTest : public online_support::CStartedLibraryTest {
protected:
    void SetUp() override
    {
        CStartedLibraryTest::SetUp();
        m_nHeld = CLibraryAllocator::rHeld().load();
        s_Received.clear();
        s_Kinds.clear();
        s_Incoming.clear();
        s_Written.clear();
        s_bWriteFails = false;
        s_bReadFails = false;
        m_Net = *_nuroNetGetInetInterface();
        m_Net.networkInitialize = &ReadyNetwork;
        m_Net.connectStream = &ConnectNow;
        m_Net.connectingStream = &ConnectNow;
        const NuroNetStartupParam param{&RecordEvent, 4, 17, 0};
        ASSERT_EQ(_nuroNetStartup(&param, &m_Net), 0);
        initTick();
    }
    void TearDown() override
    {
        _nuroNetAllClose();
        _nuroNetCleanup();
        nuroNetInetCleanup();
        EXPECT_EQ(CLibraryAllocator::rHeld().load(), m_nHeld);
        CStartedLibraryTest::TearDown();
    }
    static NuroNetOpenParam Param(uint32_t typeFlags, uint32_t sendSize = 1024, uint32_t receiveSize = 2048)
    {
        NuroNetOpenParam param{};
        param.address = Station(3);
        param.port.value = 7;
        param.typeFlags = typeFlags;
        param.sendSize = sendSize;
        param.receiveSize = receiveSize;
        return param;
    }
    // An established socket of the given type whose thread the test plays (or that has none).
    NuroNetSocketObject* pOpen(uint32_t typeFlags, uint32_t sendSize = 1024, uint32_t receiveSize = 2048)
    {
        return pOpenWith(Param(typeFlags, sendSize, receiveSize));
    }
    NuroNetSocketObject* pOpenWith(const NuroNetOpenParam& param)
    {
        NuroNetSocket handle{};
        EXPECT_EQ(nuroNetOpen(&param, &handle), 0);
        NuroNetSocketObject* socket = _GetNetSocketObject(&handle);
        if (socket == nullptr) {
            return nullptr;
        }
        // The test plays the thread's passes itself: the socket's own thread ends at its first pass.
        socket->state.store(NURO_NET_STATE_CLOSED_BY_CLEANUP);
        _nuroNetEventSet(&socket->heartbeatEvent, NURO_NET_EVENT_HEARTBEAT);
        for (int i = 0; i < 1000000 && _nuroNetThreadIsExist(&socket->thread); ++i) {
            std::this_thread::yield();
        }
        socket->lostCode.store(0);
        socket->subState.store(NURO_NET_SUB_RUNNING);
        socket->state.store(NURO_NET_STATE_ESTABLISHED);
        return socket;
    }
    // The nodes the owner's flush handed to the thread, in order.
    static std::vector<NuroNetPacketNode*> TakeRequests(NuroNetSocketObject* socket)
    {
        std::vector<NuroNetPacketNode*> out;
        NuroNetPacketNode* node = nullptr;
        while (_nuroNetThreadDataQueueRemoveHead(&socket->stream->sendRequestQueue, &node) != 0) {
            out.push_back(node);
        }
        return out;
    }
    static Bytes Payload(const NuroNetPacketNode* node) { return Bytes(node->data, node->data + node->size); }
    // The thread's report of a piece received into the socket's receive buffer.
    static void Report(NuroNetSocketObject* socket, const Bytes& piece, uint32_t total, uint32_t kind = 1,
                       uint32_t from = 3)
    {
        NuroNetSocketBuffer* buffer = &socket->stream->receiveBuffer;
        ASSERT_GE(_nuroNetSocketBufferPutData(buffer, piece.data(), static_cast<int32_t>(piece.size())), 0);
        NuroNetReceiveRecord record{};
        record.kind = kind;
        record.data = buffer->write - piece.size();
        record.size = static_cast<uint32_t>(piece.size());
        record.total = total;
        record.address = Station(from);
        record.port.value = 7;
        ASSERT_EQ(_nuroNetThreadDataQueueAddTail(&socket->stream->receiveRecordQueue, &record), 0);
        ASSERT_EQ(_nuroNetEventSet(&socket->notifyEvent, NURO_NET_EVENT_RECEIVE), 0);
    }
    // The thread takes back the parts of its receive buffer the owner is done with.
    static void DrainReturns(NuroNetSocketObject* socket)
    {
        uint8_t* end = nullptr;
        while (_nuroNetThreadDataQueueRemoveHead(&socket->stream->receiveReturnQueue, &end) != 0) {
        }
    }
    static int32_t Receive(NuroNetSocketObject* socket, Bytes* out, uint32_t capacity, uint32_t mask = 15)
    {
        out->assign(capacity, 0);
        const int32_t n = _nuroNetReceiveEx(socket, out->data(), capacity, mask, nullptr, nullptr);
        out->resize(n > 0 ? static_cast<size_t>(n) : 0);
        return n;
    }

    NuroNetInterface m_Net{};
    int32_t m_nHeld = 0;
};

}  // namespace net_played_socket
