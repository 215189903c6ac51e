// A scripted NEX adapter for the session layer: the table of adapter calls answers from one record
// that a test sets (request results, found gatherings, slots and members, beacon and session
// information) and records what it was asked (requests, sends); Raise plays an adapter event into
// whatever callback the adapter holds. One adapter per test process, reset by the test.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "online/net/nuro_session.h"
#include "online/net/nuro_session_adapter_port.h"
#include "online/net/nuro_session_beacon.h"

namespace online_support::scripted_session {

// Adapter events as the adapter raises them.
enum : uint32_t {
    kCreate = 32, kOpen = 33, kSearch = 34, kJoin = 35, kLeave = 36, kDelete = 37, kOwner = 39, kReject = 40,
    kMemberJoin = 41, kMemberLeave = 42, kDisconnect = 43, kMessage = 44, kLock = 74, kUnlock = 75, kInfo = 78,
};

// One search hit that a test scripts. The adapter table reads these by position in found, with no
// range check, so an index must stay below the count the table reports.
struct SFound {
    std::vector<uint8_t> userData;
    int32_t slotNum;
    int32_t memberNum;
};

// One recorded send. The meaning of target depends on kind: 0 for a broadcast, a connection id for
// a unicast, a slot mask for a multicast.
struct SSent {
    int32_t kind;  // 1 broadcast, 2 unicast, 3 multicast
    std::string text;
    uint32_t target;
    int32_t flags;
    int32_t module;
};

// What the scripted adapter was asked and what it answers.
struct SAdapter {
    NuroSessionAdapterCallback installed = nullptr;
    NuroSessionGatheringCreate create{};
    NuroSessionGatheringOpen open{};
    // Own copy of the index list, because open copies only the struct and its gatheringIndices
    // pointer may not outlive the request.
    std::vector<int32_t> openIndices;
    NuroSessionGatheringJoin join{};
    NuroSessionGatheringSearch search{};
    // Shared answer of create, open, join, leave, delete and search. Lock and end-search ignore it
    // and return 1 and 0, so a scripted failure does not reach them.
    int32_t requestResult = 0;
    uint32_t leaves = 0, deletes = 0, endSearches = 0;
    // Stays -1 until a lock request arrives, which tells "never asked" from a request with 0.
    int32_t lockAsked = -1;
    std::vector<SFound> found;
    int32_t slotNum = 4, ownerSlot = 0, localSlot = 0;
    // Bit n set means slot n is occupied. The default 0x3 fills slots 0 and 1, and the member
    // count is the number of set bits, here 2.
    uint32_t validSlots = 0x3;
    std::vector<uint8_t> beacon;
    std::vector<uint8_t> sessionInfo;
    bool sessionInfoFlag = false;
    std::vector<SSent> sent;
    // Messages waiting as pairs of sender value and payload. Appending to a deque leaves
    // references to its elements valid, so a test may queue more while the front one is lent out.
    std::deque<std::pair<uint32_t, std::vector<uint8_t>>> received;
    uint32_t released = 0;
    // Member names cannot be read while set.
    bool namesFail = false;
};
// Assigning a fresh SAdapter clears the script and the records, but g_Chained is a separate
// variable and needs its own clear.
inline SAdapter g_Adapter;

// The callback the adapter held before the session layer: what reached it.
inline std::vector<uint32_t> g_Chained;
inline int32_t ChainedCallback(uint32_t event, int32_t /*value*/, const void* /*data*/)
{
    g_Chained.push_back(event);
    // A fixed non-zero value, distinct from the 0 that Raise gives when no callback is installed.
    return 7;
}

inline uint32_t ConnectionId(int32_t slot) { return 0x100u + static_cast<uint32_t>(slot); }
inline int32_t SlotOf(uint32_t id)
{
    const int32_t slot = static_cast<int32_t>(id) - 0x100;
    // The range test comes first because shifting a 32-bit value by a negative count or by 32 and
    // more is undefined. With validSlots 0x3, id 0x101 gives slot 1, while 0x102 gives -1 because
    // bit 2 is clear.
    return slot >= 0 && slot < 32 && (g_Adapter.validSlots >> slot & 1u) != 0 ? slot : -1;
}
inline std::string Text(const void* data, uint32_t size) { return std::string(static_cast<const char*>(data), size); }

// The entries are matched to the port's members by position. Several neighbours share a signature,
// such as leave and delete, so swapping them would still compile and answer the wrong call.
inline const NuroSessionAdapterPort kPort{
    [](NuroSessionAdapterCallback callback) {
        // Read before the overwrite, so the installer gets the earlier callback back and can chain
        // to it or restore it.
        const NuroSessionAdapterCallback previous = g_Adapter.installed;
        g_Adapter.installed = callback;
        return previous;
    },
    [](const NuroSessionGatheringCreate* p) { g_Adapter.create = *p; return g_Adapter.requestResult; },
    [](const NuroSessionGatheringOpen* p) {
        g_Adapter.open = *p;
        g_Adapter.openIndices.assign(p->gatheringIndices, p->gatheringIndices + p->gatheringIndexCount);
        return g_Adapter.requestResult;
    },
    [](const NuroSessionGatheringJoin* p) { g_Adapter.join = *p; return g_Adapter.requestResult; },
    [] { ++g_Adapter.leaves; return g_Adapter.requestResult; },
    [] { ++g_Adapter.deletes; return g_Adapter.requestResult; },
    [](int32_t lock) { g_Adapter.lockAsked = lock; return 1; },
    [](const NuroSessionGatheringSearch* p) { g_Adapter.search = *p; return g_Adapter.requestResult; },
    [] { ++g_Adapter.endSearches; return 0; },
    [] { return static_cast<int32_t>(g_Adapter.found.size()); },
    [](int32_t i) { return g_Adapter.found[static_cast<size_t>(i)].slotNum; },
    [](int32_t i) { return g_Adapter.found[static_cast<size_t>(i)].memberNum; },
    [](int32_t i, char* buffer, int32_t size) {
        const std::vector<uint8_t>& data = g_Adapter.found[static_cast<size_t>(i)].userData;
        // An empty blob counts as unreadable, and one larger than the buffer is refused whole
        // instead of being cut; the buffer stays untouched in both cases.
        if (data.empty() || static_cast<int32_t>(data.size()) > size) {
            return -1;
        }
        std::memcpy(buffer, data.data(), data.size());
        return static_cast<int32_t>(data.size());
    },
    [] { return g_Adapter.slotNum; },
    [] { return static_cast<int32_t>(__builtin_popcount(g_Adapter.validSlots)); },
    [] { return g_Adapter.ownerSlot; },
    [] { return g_Adapter.localSlot; },
    [](int32_t slot, uint32_t* id) { *id = 5000u + static_cast<uint32_t>(slot); return 0; },
    [](int32_t /*slot*/, char16_t* name) {
        if (g_Adapter.namesFail) {
            return -1;
        }
        name[0] = u'A';
        return 0;
    },
    [](int32_t slot) { return slot >= 0 && slot < 32 && (g_Adapter.validSlots >> slot & 1u) != 0; },
    [](int32_t /*slot*/) { return 0; },
    &ConnectionId,
    &SlotOf,
    &SlotOf,
    [] { return "player-0001"; },
    [](const void* data, int32_t size) {
        g_Adapter.beacon.assign(static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + size);
    },
    [](const void* data, int32_t size) {
        g_Adapter.sessionInfo.assign(static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + size);
    },
    [](void* buffer, int32_t capacity) {
        const auto size = static_cast<int32_t>(g_Adapter.sessionInfo.size());
        // Unlike a found gathering's user data, empty session information is no failure here: it
        // yields size 0.
        if (capacity < size) {
            return -1;
        }
        std::memcpy(buffer, g_Adapter.sessionInfo.data(), g_Adapter.sessionInfo.size());
        return size;
    },
    [] { g_Adapter.sessionInfoFlag = true; },
    [](const void* data, uint32_t size, int32_t flags, int32_t module) {
        g_Adapter.sent.push_back({1, Text(data, size), 0, flags, module});
        return static_cast<int32_t>(size);
    },
    [](const void* data, uint32_t size, uint32_t id, int32_t flags, int32_t module) {
        g_Adapter.sent.push_back({2, Text(data, size), id, flags, module});
        return static_cast<int32_t>(size);
    },
    [](const void* data, uint32_t size, uint32_t mask, int32_t flags, int32_t module) {
        g_Adapter.sent.push_back({3, Text(data, size), mask, flags, module});
        return static_cast<int32_t>(size);
    },
    [](int32_t module, NuroSessionReceived* out) {
        // Only the session module has a queue; a poll for another module finds nothing even while
        // messages wait.
        if (module != NURO_MODULE_SESSION || g_Adapter.received.empty()) {
            return false;
        }
        // The message is lent, not copied or removed: the data pointer and the handle both refer
        // to the queue's front element, and polling again before the release yields the same
        // message.
        const auto& front = g_Adapter.received.front();
        *out = NuroSessionReceived{front.first, front.second.data(), static_cast<uint32_t>(front.second.size()),
                                   const_cast<std::vector<uint8_t>*>(&front.second)};
        return true;
    },
    [](void* /*handle*/) {
        ++g_Adapter.released;
        // Drops the front whatever handle is passed, so each release must follow a successful
        // receive. The payload pointer handed out for that message is dead from here on.
        g_Adapter.received.pop_front();
    },
};

// Raises an adapter event through whatever callback the adapter holds.
inline int32_t Raise(uint32_t event, int32_t result, const void* data = nullptr)
{
    // The callback runs inside this call, so its effects are visible to the test as soon as Raise
    // returns.
    return g_Adapter.installed != nullptr ? g_Adapter.installed(event, result, data) : 0;
}

// The 464-byte beacon a session owner advertises, with the given bytes 4 to 6.
inline std::vector<uint8_t> BeaconOf(const NuroSessionInfo& info, uint8_t hostMigration, uint8_t mark = 1)
{
    Nuro::Session::Beacon beacon{};
    uint8_t buffer[Nuro::Session::kSessionInfoBufferSize] = {};
    EXPECT_EQ(nuroSessionInfoToBinary(&info, buffer, sizeof(buffer)), 0);
    Nuro::Session::MakeBeacon(&beacon, hostMigration, "owner-7", buffer);
    // Set after MakeBeacon so that the caller's mark replaces whatever that call left in byte 5.
    beacon.aby[5] = mark;
    std::vector<uint8_t> bytes(beacon.aby, beacon.aby + sizeof(beacon.aby));
    // Fills the rest of the block with zeros, so the bytes after the beacon proper have a known
    // value.
    bytes.resize(Nuro::Session::kBeaconBlockSize, 0);
    return bytes;
}

}  // namespace online_support::scripted_session
