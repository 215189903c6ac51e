// The peer-to-peer layer's tests: a scripted transport and session under the layer (its table of
// lower calls), a clock the test steps, and a fixture with the library started, the layer started
// over them, a session attached and the events the application received.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <mutex>
#include <vector>

#include "online/net/nuro_net.h"
#include "online/net/nuro_net_poll.h"
#include "online/net/nuro_p2p.h"
#include "online/net/nuro_p2p_context.h"
#include "support/online/library_allocator.h"

namespace p2p_fake {

using Bytes = std::vector<uint8_t>;

// A member's address: word 1 its slot bit, word 2 its connection id.
inline NuroNetAddr Station(int32_t slot)
{
    // The rest of the address stays zero, and the slot must be 0 to 31 for the shift. Slot 2 gives
    // word 1 = 4 and word 2 = 0x102; SlotOfAddress turns word 2 back into the slot.
    NuroNetAddr address{};
    address.words[1] = 1u << slot;
    address.words[2] = 0x100u + static_cast<uint32_t>(slot);
    return address;
}

// One send as the fake saw it. The bytes are a copy, so a test can compare them after the layer
// has reused its buffer. An entry starts unflushed, and Flush sets the flag later without removing
// it.
struct SStored {
    Bytes bytes;
    int32_t slot;  // the destination's slot (-1: not a member's address)
    uint32_t word1;  // the destination address's word 1 (a multicast address's mask)
    int32_t kind;
    bool flushed;
};

// A transport socket with both directions in it: a test fills `incoming` for Take to hand out, and
// Store appends to `stored` what the layer sends. Closing only clears `open`, so a test can still
// read what a closed socket was given.
struct SFakeSocket {
    NuroNetOpenParam param{};
    uint32_t extra = 0;
    bool open = true;
    int32_t held = 0;
    std::deque<std::pair<Bytes, int32_t>> incoming;  // bytes and the source's slot
    std::vector<SStored> stored;
};

// The scripted lower layers.
struct SFake {
    // Entries are appended by an open and not erased, so a handle's index keeps naming the same
    // socket. An append may move the array, so a pointer from pSocket must not be kept past an
    // open.
    std::vector<SFakeSocket> sockets;
    // Anything but 0 makes the next opens return this value before a socket is recorded.
    int32_t openResult = 0;
    // Anything but 0 makes a close return this value and leaves the socket open.
    int32_t closeResult = 0;
    // The layer's clock. It moves only when a test writes it, so timeouts are reached by adding to
    // it and polling.
    uint32_t now = 100000;
    NuroNetEventCallback netCallback = nullptr;
    NuroSessionEventCallback sessionCallback = nullptr;
    bool sessionValid = true;
    int32_t slotNum = 4;
    int32_t localSlot = 0;
    int32_t ownerSlot = 0;
    // One bit for each slot: 0x3 means that slots 0 and 1 have members while slots 2 and 3 of the
    // four are empty.
    uint32_t validSlots = 0x3;
    // One bit for each slot that the QoS call reports as `remote`. The local slot is reported as 0
    // whatever its bit says.
    uint32_t directSlots = 0xFFFFFFFFu;
    bool multicast = false;
    // Guards the sockets and their queues. It is not recursive, so a lower call that uses both
    // Store and Flush must not hold it itself. The plain settings above are read without it.
    std::mutex lock;
};
// The lower calls have no capture and no user pointer, so they find the running test's script
// here. It is valid between the fixture's SetUp and TearDown.
inline SFake* g_pFake = nullptr;

// The inverse of Station: 0x102 gives slot 2. A zero address gives -256 and so -1, as does a slot
// beyond slotNum or one whose validSlots bit is clear. The range is tested first, because the
// shift needs a slot that is not negative.
inline int32_t SlotOfAddress(const NuroNetAddr* address)
{
    const int32_t slot = static_cast<int32_t>(address->words[2]) - 0x100;
    return slot >= 0 && slot < g_pFake->slotNum && (g_pFake->validSlots >> slot & 1u) != 0 ? slot : -1;
}

// Serial 0 marks a handle that was never filled. A closed socket is still found, so callers that
// care must test `open` themselves. Call this with the lock held: the pointer goes into an array
// that an open may move.
inline SFakeSocket* pSocket(const NuroNetSocket* handle)
{
    if (handle == nullptr || handle->serial == 0 || handle->index >= g_pFake->sockets.size()) {
        return nullptr;
    }
    return &g_pFake->sockets[handle->index];
}

// Common end of the three send calls. It answers the full size on success, as there are no partial
// sends here, and -1 for an unknown or closed socket, which then records nothing.
inline int32_t Store(const NuroNetSocket* handle, const void* data, uint32_t size, int32_t kind, int32_t slot,
                     uint32_t word1 = 0)
{
    std::lock_guard<std::mutex> guard(g_pFake->lock);
    SFakeSocket* socket = pSocket(handle);
    if (socket == nullptr || !socket->open) {
        return -1;
    }
    const auto* bytes = static_cast<const uint8_t*>(data);
    socket->stored.push_back({Bytes(bytes, bytes + size), slot, word1, kind, false});
    return static_cast<int32_t>(size);
}

// Marks everything stored so far, including sends from earlier calls, so a test can tell what the
// layer only queued from what it pushed out. A closed socket can still be flushed; an unknown one
// gives -1.
inline int32_t Flush(const NuroNetSocket* handle)
{
    std::lock_guard<std::mutex> guard(g_pFake->lock);
    if (SFakeSocket* socket = pSocket(handle)) {
        for (SStored& s : socket->stored) {
            s.flushed = true;
        }
        return 0;
    }
    return -1;
}

// Hands out one message per call in arrival order and answers its size, or 0 when nothing waits.
// It does not look at `open`, so messages queued before a close can still be taken.
inline int32_t Take(const NuroNetSocket* handle, void* buffer, uint32_t size, NuroNetAddr* address)
{
    std::lock_guard<std::mutex> guard(g_pFake->lock);
    SFakeSocket* socket = pSocket(handle);
    if (socket == nullptr || socket->incoming.empty()) {
        return 0;
    }
    // The binding is a copy, so the bytes outlive the pop on the next line.
    auto [bytes, slot] = socket->incoming.front();
    socket->incoming.pop_front();
    // The message has already left the queue, so one that is too large is lost and not offered
    // again: 5 bytes for a 4-byte buffer give -1, and the next call sees the message after it.
    if (bytes.size() > size) {
        return -1;
    }
    std::memcpy(buffer, bytes.data(), bytes.size());
    // Plain receives pass no address. A source slot of -1 gives the zero address, which
    // SlotOfAddress maps back to -1.
    if (address != nullptr) {
        *address = slot >= 0 ? Station(slot) : NuroNetAddr{};
    }
    return static_cast<int32_t>(bytes.size());
}

// The table is filled by position, so these functions must stay in the order of the members of
// NuroP2pLowerCalls. Two neighbours with the same signature could be swapped without the compiler
// noticing.
inline const NuroP2pLowerCalls kFakeCalls{
    [](const NuroNetOpenParam* param, uint32_t extra, NuroNetSocket* out) {
        // A scripted failure leaves both the socket list and `out` untouched.
        if (g_pFake->openResult != 0) {
            return g_pFake->openResult;
        }
        std::lock_guard<std::mutex> guard(g_pFake->lock);
        SFakeSocket socket;
        // The parameters are copied, so a test can check afterwards what the layer asked the
        // transport for.
        socket.param = *param;
        socket.extra = extra;
        g_pFake->sockets.push_back(socket);
        // The index is the position in the list and the serial is the new size plus 100: the first
        // socket gets index 0 and serial 101. The serial must not be 0, which pSocket rejects, and
        // Net() in the fixture repeats this arithmetic.
        out->index = static_cast<uint16_t>(g_pFake->sockets.size() - 1);
        out->serial = static_cast<uint16_t>(g_pFake->sockets.size() + 100);
        return 0;
    },
    [](const NuroNetSocket* handle) {
        std::lock_guard<std::mutex> guard(g_pFake->lock);
        SFakeSocket* socket = pSocket(handle);
        // A scripted result wins over the -1 for an unknown or already closed socket. In either
        // case `open` keeps its value, so ReportClosed has no new close to announce.
        if (socket == nullptr || !socket->open || g_pFake->closeResult != 0) {
            return g_pFake->closeResult != 0 ? g_pFake->closeResult : -1;
        }
        socket->open = false;
        return 0;
    },
    [](const NuroNetSocket* handle, const void* data, uint32_t size, int32_t kind) {
        // An immediate send: stored and then flushed, which also flushes whatever was queued
        // before it. The answer is that of the store. There is no address, hence slot -1.
        const int32_t n = Store(handle, data, size, kind, -1);
        Flush(handle);
        return n;
    },
    [](const NuroNetSocket* handle, const void* data, uint32_t size, int32_t kind) {
        // A queued send stays unflushed until a flush or an immediate send on the same socket.
        return Store(handle, data, size, kind, -1);
    },
    [](const NuroNetSocket* handle, const void* data, uint32_t size, int32_t kind, const NuroNetAddr* address,
       const NuroNetPort*) { return Store(handle, data, size, kind, SlotOfAddress(address), address->words[1]); },
    &Flush,
    [](const NuroNetSocket* handle, void* buffer, uint32_t size, int32_t) { return Take(handle, buffer, size, nullptr); },
    [](const NuroNetSocket* handle, void* buffer, uint32_t size, int32_t, NuroNetAddr* address, NuroNetPort*) {
        return Take(handle, buffer, size, address);
    },
    [](const NuroNetSocket* handle, int32_t flag) {
        std::lock_guard<std::mutex> guard(g_pFake->lock);
        // The last flag is kept for tests to read and holds nothing back in the fake. An unknown
        // handle also answers 0.
        if (SFakeSocket* socket = pSocket(handle)) {
            socket->held = flag;
        }
        return 0;
    },
    [](const NuroNetSocket*) { return g_pFake->multicast; },
    [](NuroNetEventCallback callback) {
        // The callback replaced is handed back, so that the layer can pass events on to it and
        // restore it later. The fixture puts OwnerNet here beforehand to be that callback.
        const NuroNetEventCallback previous = g_pFake->netCallback;
        g_pFake->netCallback = callback;
        return previous;
    },
    [] { return g_pFake->now; },
    [](const NuroSessionHandle*) { return g_pFake->sessionValid; },
    [](const NuroSessionHandle*) { return g_pFake->slotNum; },
    [](const NuroSessionHandle*) { return g_pFake->localSlot; },
    [](const NuroSessionHandle*) { return g_pFake->ownerSlot; },
    [](const NuroSessionHandle*, int32_t slot) {
        return slot >= 0 && slot < g_pFake->slotNum && (g_pFake->validSlots >> slot & 1u) != 0;
    },
    [](const NuroSessionHandle*, int32_t slot, NuroNetAddr* address) {
        // The range test must come before the shift. An empty slot answers an error code and
        // leaves the address as it was.
        if (slot < 0 || slot >= g_pFake->slotNum || (g_pFake->validSlots >> slot & 1u) == 0) {
            return static_cast<int32_t>(0x803C0002u);
        }
        *address = Station(slot);
        return 0;
    },
    [](const NuroSessionHandle*, int32_t slot, NuroSessionQosInfo* qos) {
        *qos = NuroSessionQosInfo{};
        // With localSlot 0 and directSlots 0x2, slot 1 reports 1 while slots 0 and 2 report 0. The
        // call itself succeeds for any slot.
        qos->remote = slot != g_pFake->localSlot && (g_pFake->directSlots >> slot & 1u) != 0 ? 1u : 0u;
        return 0;
    },
    [](const NuroSessionHandle*, const NuroNetAddr* address) { return SlotOfAddress(address); },
    [](NuroSessionEventCallback callback) {
        const NuroSessionEventCallback previous = g_pFake->sessionCallback;
        g_pFake->sessionCallback = callback;
        return previous;
    },
};

// An application event copied out of the callback's data, so it can be examined once the callback
// has returned.
struct SEvent {
    int32_t event;
    int32_t result;
    NuroP2pSocket socket;
    uint32_t mask;
};
inline std::vector<SEvent> g_Events;
// What the application's callback answers to the layer. A test sets it before the event it wants
// to influence, and SetUp puts it back to 0.
inline int32_t g_nEventAnswer = 0;
// Reads the data without a null test, so each event raised to it must carry a NuroP2pEventData.
inline int OnP2pEvent(int event, int result, const void* data)
{
    const auto* d = static_cast<const NuroP2pEventData*>(data);
    g_Events.push_back({event, result, d->socket, d->slotMask});
    return g_nEventAnswer;
}

// What reached the owners' callbacks behind the layer.
inline std::vector<int32_t> g_OwnerNet;
inline std::vector<int32_t> g_OwnerSession;
// The owners answer different values, 5 here and 6 for the session, so a test that gets one back
// through the layer knows which owner was asked.
inline int32_t OwnerNet(int32_t event, int32_t, const void*)
{
    g_OwnerNet.push_back(event);
    return 5;
}
inline int OwnerSession(int event, int, const void*)
{
    g_OwnerSession.push_back(event);
    return 6;
}

// SetUp installs the fake but does not start the layer, so a test can script the fake first and
// then call Start. From then on Raise plays the transport, Poll runs the layer, and g_Events holds
// what the application heard.
class CP2pTest : public online_support::CStartedLibraryTest {
protected:
    void SetUp() override
    {
        CStartedLibraryTest::SetUp();
        // Taken with the library started and the layer not yet up, so whatever the layer allocates
        // must be given back by TearDown.
        m_nHeld = online_support::CLibraryAllocator::rHeld().load();
        // Set before the table is installed, because each of the table's functions goes through
        // this pointer.
        g_pFake = &m_Fake;
        m_Fake.netCallback = &OwnerNet;
        m_Fake.sessionCallback = &OwnerSession;
        g_Events.clear();
        g_OwnerNet.clear();
        g_OwnerSession.clear();
        g_nEventAnswer = 0;
        _nuroP2pSetLowerCalls(&kFakeCalls);
    }
    void TearDown() override
    {
        // A test may have cleaned up by itself. Otherwise it is done here while the table and the
        // fake are still in place for the calls a cleanup makes.
        if (_nuroP2pCtx() != nullptr) {
            nuroP2pCleanup();
        }
        _nuroP2pSetLowerCalls(nullptr);
        g_pFake = nullptr;
        // Compared before the base's TearDown, so both readings fall within the same run of the
        // library.
        EXPECT_EQ(online_support::CLibraryAllocator::rHeld().load(), m_nHeld);
        CStartedLibraryTest::TearDown();
    }
    // Starts the layer and attaches the session as the fake describes it.
    void Start(int32_t capacity = 3)
    {
        // An ASSERT in here leaves only Start, and the calling test goes on after it.
        const NuroP2pStartupParam param{&OnP2pEvent, capacity, 0};
        ASSERT_EQ(nuroP2pStartup(&param), 0);
        ASSERT_EQ(nuroP2pAttachSession(&m_Session), 0);
    }
    // A complete set of parameters in which tests vary type, topology, establish timeout and send
    // size. The remaining values are fixed, so tests may rely on the port 3594 and the receive
    // size 4096.
    static NuroP2pOpenParam Param(uint32_t typeFlags, uint32_t topology, uint32_t timeout = 0, uint32_t sendSize = 1024)
    {
        NuroP2pOpenParam param{};
        param.typeFlags = typeFlags;
        param.port = 3594;
        param.sendSize = sendSize;
        param.receiveSize = 4096;
        param.workBufferSize = 98304;
        param.options = 3;
        param.topology = topology;
        param.establishTimeout = timeout;
        return param;
    }
    // A failed open is recorded as a test failure but does not stop the test, which then gets a
    // handle that is still zero.
    NuroP2pSocket Open(uint32_t typeFlags, uint32_t topology, uint32_t timeout = 0, uint32_t sendSize = 1024)
    {
        NuroP2pSocket socket{};
        const NuroP2pOpenParam param = Param(typeFlags, topology, timeout, sendSize);
        EXPECT_EQ(nuroP2pOpen(&param, &socket), 0);
        return socket;
    }
    // The transport socket the fake made n-th, as the layer's handle of it.
    NuroNetSocket Net(size_t n) const
    {
        // The serial comes first, then the index. It mirrors the fake's open: socket n was made
        // when the list grew to n + 1, so its serial is n + 101.
        return NuroNetSocket{static_cast<uint16_t>(n + 101), static_cast<uint16_t>(n)};
    }
    // Plays the transport raising an event. It goes to whichever callback is installed at that
    // moment, the layer's once it has hooked itself in and OwnerNet otherwise, and returns that
    // callback's answer.
    int32_t Raise(int32_t event, int32_t result, const NuroNetSocket& socket, int32_t fromSlot = -1,
                  uint32_t extra = 0, NuroNetSocket accepted = {})
    {
        NuroNetEventRecord record{};
        record.socket = socket;
        record.accepted = accepted;
        // Without a source slot the record keeps the zero address.
        if (fromSlot >= 0) {
            record.address = Station(fromSlot);
        }
        record.extra = extra;
        return m_Fake.netCallback(event, result, &record);
    }
    // The transport reports every socket it closed as closed.
    void ReportClosed()
    {
        // The size is read again on each turn, because a callback may open further sockets.
        for (size_t i = 0; i < m_Fake.sockets.size(); ++i) {
            if (!m_Fake.sockets[i].open && !m_ClosedReported[i]) {
                // Marked before the event is raised, so a callback that comes back here cannot
                // report the same socket twice.
                m_ClosedReported[i] = true;
                Raise(NURO_NET_EV_CLOSED, 0, Net(i));
            }
        }
    }
    // An accepted connection from slot on the listening socket n.
    void Accept(size_t listening, int32_t slot)
    {
        // The accepted socket is made through the fake's own open, so its handle names a real
        // entry. It takes the next number: with only the listening socket 0 open, the accepted one
        // is Net(1).
        NuroNetSocket accepted{};
        const NuroNetOpenParam param{};
        kFakeCalls.netOpenEx(&param, 0, &accepted);
        Raise(NURO_NET_EV_ACCEPTED, 0, Net(listening), slot, 0, accepted);
    }
    NuroP2pSocketObject* pObject(const NuroP2pSocket& socket) { return _nuroP2pGetSocketObject(&socket); }
    // A handle whose object is gone reads as NONE, so tests can ask for the status after a close
    // without testing for null.
    uint32_t Status(const NuroP2pSocket& socket)
    {
        NuroP2pSocketObject* object = pObject(socket);
        return object != nullptr ? object->status : NURO_P2P_STATUS_NONE;
    }
    // Only the kinds, for tests that check the order of events and not their results or masks.
    std::vector<int32_t> EventKinds() const
    {
        std::vector<int32_t> kinds;
        for (const SEvent& e : g_Events) {
            kinds.push_back(e.event);
        }
        return kinds;
    }
    // Closes are reported after each pass, so a socket closed in one pass is known to be closed in
    // the next. A test for the time in between must call _nuroP2pPoll itself.
    void Poll(int32_t times = 1)
    {
        for (int32_t i = 0; i < times; ++i) {
            _nuroP2pPoll();
            ReportClosed();
        }
    }

    // googletest builds a new fixture for each test, so scripted values do not carry over.
    SFake m_Fake;
    // The fake describes a single session and ignores the handle's value.
    NuroSessionHandle m_Session = 7;
    // Indexed by transport socket and not bounds-checked, so one test may open at most 64,
    // accepted ones included.
    std::vector<bool> m_ClosedReported = std::vector<bool>(64, false);
    int32_t m_nHeld = 0;
};

// The two type words differ only in bit 0x10.
constexpr uint32_t kStream = 0x92;
constexpr uint32_t kDatagram = 0x82;

}  // namespace p2p_fake
