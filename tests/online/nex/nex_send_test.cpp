// The send path on the sending thread: each sender writes the header words and queues the record
// that its table lists (destination, slot mask, flags, module, handshake words, delivery and route);
// a failed build queues and holds nothing; the gathering message checks its arguments and turns
// slots into ids and masks; a voice record becomes a transport record.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/lowlib/big_endian.h"
#include "online/net/nuro_core.h"
#include "online/nex/nex_send.h"
#include "online/nex/nuro_nex.h"
#include "online/nex/nuro_nex_errors.h"
#include "platform/nex/nex_station.h"
#include "support/online/library_allocator.h"
#include "support/online/nex_members.h"

namespace nex_send_test {

using Nuro::Nex;
using online_support::CLibraryAllocator;
using SendData = Nuro::Nex::SendData;

// The three ids lie above 255, so none can be mistaken for the value 255 that some calls below
// pass as a destination, or for a small slot mask such as 6.
constexpr uint32_t kOwn = 0x100;
constexpr uint32_t kPeerA = 0x200;
constexpr uint32_t kPeerB = 0x300;
const char kPayload[] = "hello";
// The letters without the closing null byte, so a full record is 56 header bytes + 5 = 61, the
// total in the table below.
constexpr int32_t kSize = 5;

int32_t IgnoreEvent(NuroNexEvent /*event*/, int32_t /*value*/, const void* /*data*/) { return 0; }

// The header words of a queued message, the record around it and the payload.
struct SQueued {
    // These follow the order of the words in the buffer, from byte 0 to byte 28. The expected rows
    // below fill them by position, so a reordered field would silently shift the values.
    uint32_t total, sender, destination, mask, tcp, system, reserved, module;
    // Bytes 32 to 47. The system senders put handshake words here; the other senders leave them
    // zero.
    uint32_t tcpWords[4];
    // These come from the record around the buffer, not from the header. The two destinations can
    // differ: a datagram _send to all writes 0 in the header but keeps kPeerA in the record.
    uint32_t delivery, route, recordDestination;
    std::string payload;
    bool operator==(const SQueued&) const = default;
};

// gtest prints both sides of a failed EXPECT_EQ through this. Ids and mask come out in hex, and
// each switch to hex is followed by a switch back, so the counts stay decimal.
std::ostream& operator<<(std::ostream& out, const SQueued& q)
{
    return out << "total " << q.total << " sender " << std::hex << q.sender << " destination " << q.destination
               << " mask " << q.mask << std::dec << " tcp " << q.tcp << " system " << q.system << " module "
               << q.module << " words " << q.tcpWords[0] << "," << q.tcpWords[1] << "," << q.tcpWords[2] << ","
               << q.tcpWords[3] << " delivery " << q.delivery << " route " << q.route << " to " << std::hex
               << q.recordDestination << std::dec << " payload " << q.payload;
}

// The adapter is started but never opened here, so records stay in the queue until a test takes
// them with Take.
class NexSend : public online_support::CStartedLibraryTest {
protected:
    void SetUp() override
    {
        CStartedLibraryTest::SetUp();
        const NuroNexStartupParam block{&IgnoreEvent, 0x03, 0};
        ASSERT_EQ(nuroNexStartup(&block), NURO_RESULT_SUCCESS);
        // The same id goes to the null stations and to the gathering, so the sender word and slot
        // 0 name one console.
        plat::nex::NexNullStationsBegin(kOwn);
        // A gathering of four slots: this console in slot 0, two peers in slots 1 and 2.
        ASSERT_TRUE(online_support::bAddGatheringMembers(kOwn, {kPeerA, kPeerB}));
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: stations, adapter, library.
        plat::nex::NexNullStationsEnd();
        nuroNexCleanup();
        CStartedLibraryTest::TearDown();
    }
    // Takes the oldest queued record and frees it.
    static SQueued Take()
    {
        SendData record;
        // EXPECT and not ASSERT, because ASSERT needs a void function. With an empty queue the
        // null buffer check returns a zeroed SQueued, so the caller's comparison fails instead of
        // reading through null.
        EXPECT_TRUE(Nex::takeSendData(&record));
        SQueued q{};
        if (record.buffer == nullptr) {
            return q;
        }
        const uint8_t* b = record.buffer;
        // Twelve big-endian words are decoded, the two at 48 and 52 are checked apart, and the
        // payload starts at byte 56. A record of 61 bytes gives a payload of 61 - 56 = 5; the
        // record must hold at least a full header.
        q = SQueued{uiReadBe32(b), uiReadBe32(b + 4), uiReadBe32(b + 8), uiReadBe32(b + 12), uiReadBe32(b + 16),
                    uiReadBe32(b + 20), uiReadBe32(b + 24), uiReadBe32(b + 28),
                    {uiReadBe32(b + 32), uiReadBe32(b + 36), uiReadBe32(b + 40), uiReadBe32(b + 44)},
                    record.delivery, record.route, record.destination,
                    std::string(reinterpret_cast<const char*>(b) + 56, record.size - 56)};
        EXPECT_EQ(record.size, q.total);
        // The OR is zero only if both words are.
        EXPECT_EQ(uiReadBe32(b + 48) | uiReadBe32(b + 52), 0u) << "the reserved words";
        // The payload was copied into the string above, so the buffer can go now. Without this the
        // record would stay allocated.
        record.deleteData();
        return q;
    }
};

TEST_F(NexSend, EachSenderWritesTheHeaderAndQueuesTheRecordItsTableLists)
{
    // Six words are handed over, but the expected records carry only the first four; the two words
    // after them in the header must stay zero, which Take checks.
    const uint32_t handshake[6] = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66};
    // The lambdas capture nothing, so they convert to plain function pointers. They share one
    // signature so that the loop can pass the handshake to each; only the system senders read it.
    const struct {
        const char* sender;
        int32_t (*send)(const uint32_t*);
        // The data senders answer the payload size, the system senders 0.
        int32_t answer;
        // A peer's mask bit is its slot: kPeerB in slot 2 gives 1 << 2 = 4. An id without a slot,
        // 0x999, gives mask 0 and is still queued. Flag 0x10 moves a broadcast from route 3 to
        // route 6. In _sendSystemMessage the bool picks delivery 2 or 1, while the tcp word stays
        // 1 either way.
        SQueued queued;
    } cases[] = {
        {"broadcast", [](const uint32_t*) { return Nex::broadcast(kPayload, kSize, 0, NURO_MODULE_SESSION); }, kSize,
         {61, kOwn, 0, 0, 0, 0, 0, 60, {}, 2, 3, 0, kPayload}},
        {"broadcast flagged 0x10", [](const uint32_t*) { return Nex::broadcast(kPayload, kSize, 0x11, NURO_MODULE_NEX); }, kSize,
         {61, kOwn, 0, 0, 0, 0, 0, 32, {}, 2, 6, 0, kPayload}},
        {"unicast", [](const uint32_t*) { return Nex::unicast(kPayload, kSize, kPeerB, 7, NURO_MODULE_SESSION); }, kSize,
         {61, kOwn, kPeerB, 1u << 2, 0, 0, 0, 60, {}, 2, 2, kPeerB, kPayload}},
        {"unicast to all", [](const uint32_t*) { return Nex::unicast(kPayload, kSize, 255, 0, NURO_MODULE_SESSION); }, kSize,
         {61, kOwn, 255, 0xFFFFFFFFu, 0, 0, 0, 60, {}, 2, 2, 255, kPayload}},
        {"unicast to no slot", [](const uint32_t*) { return Nex::unicast(kPayload, kSize, 0x999, 0, NURO_MODULE_SESSION); }, kSize,
         {61, kOwn, 0x999, 0, 0, 0, 0, 60, {}, 2, 2, 0x999, kPayload}},
        {"multicast: the mask taken as an id", [](const uint32_t*) { return Nex::multicast(kPayload, kSize, 6, 0, NURO_MODULE_SESSION); }, kSize,
         {61, kOwn, 6, 0, 0, 0, 0, 60, {}, 2, 1, 6, kPayload}},
        {"_send stream", [](const uint32_t*) { return Nex::_send(kPeerA, kPayload, kSize, true, NURO_MODULE_NET, false, false, true); }, kSize,
         {61, kOwn, kPeerA, 1u << 1, 1, 0, 0, 40, {}, 2, 2, kPeerA, kPayload}},
        {"_send datagram to all", [](const uint32_t*) { return Nex::_send(kPeerA, kPayload, kSize, false, NURO_MODULE_NET, false, true, false); }, kSize,
         {61, kOwn, 0, 1u << 1, 0, 0, 0, 40, {}, 1, 3, kPeerA, kPayload}},
        {"_sendAll system", [](const uint32_t*) { return Nex::_sendAll(0, kPayload, kSize, true, NURO_MODULE_NEX, true); }, kSize,
         {61, kOwn, 0, 0, 0, 1, 0, 32, {}, 2, 3, 0, kPayload}},
        {"_sendMulti with a mask", [](const uint32_t*) { return Nex::_sendMulti(255, kPayload, kSize, false, NURO_MODULE_NET, false, 5); }, kSize,
         {61, kOwn, 0, 5, 0, 0, 0, 40, {}, 1, 3, 255, kPayload}},
        {"_sendMulti without", [](const uint32_t*) { return Nex::_sendMulti(255, kPayload, kSize, true, NURO_MODULE_NET, true, 0); }, kSize,
         {61, kOwn, 0, 0xFFFFFFFFu, 1, 0, 0, 40, {}, 2, 3, 255, kPayload}},
        {"_sendSystemMessage", [](const uint32_t* h) { return Nex::_sendSystemMessage(kPeerB, kPayload, kSize, true, h, false); }, 0,
         {61, kOwn, kPeerB, 0, 1, 1, 0, 40, {0x11, 0x22, 0x33, 0x44}, 2, 2, kPeerB, kPayload}},
        {"_sendSystemMessage to all", [](const uint32_t* h) { return Nex::_sendSystemMessage(kPeerB, kPayload, kSize, false, h, true); }, 0,
         {61, kOwn, kPeerB, 0, 1, 1, 0, 40, {0x11, 0x22, 0x33, 0x44}, 1, 3, kPeerB, kPayload}},
        {"_sendTcpSystemMessage", [](const uint32_t* h) { return Nex::_sendTcpSystemMessage(kPeerA, kPayload, kSize, true, h); }, 0,
         {61, kOwn, kPeerA, 0, 1, 1, 0, 40, {0x11, 0x22, 0x33, 0x44}, 2, 2, kPeerA, kPayload}},
        {"_nuroNexUnicast", [](const uint32_t*) { return _nuroNexUnicast(kPayload, kSize, kPeerA, 0, NURO_MODULE_SESSION); }, kSize,
         {61, kOwn, kPeerA, 1u << 1, 0, 0, 0, 60, {}, 2, 2, kPeerA, kPayload}},
    };
    // Take empties the queue after each case, which is what makes a count of exactly 1 right for
    // the next. The ASSERTs stop the test early, because a leftover record would be compared with
    // the wrong row.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sender);
        ASSERT_EQ(c.send(handshake), c.answer);
        ASSERT_EQ(Nex::sendDataCount(), 1u);
        EXPECT_EQ(Take(), c.queued);
    }
    // An empty payload is a bare header.
    ASSERT_EQ(Nex::broadcast(nullptr, 0, 0, NURO_MODULE_SESSION), 0);
    EXPECT_EQ(Take().total, 56u);
}

TEST_F(NexSend, AFailedBuildQueuesAndHoldsNothing)
{
    // Taken after SetUp, so what the fixture itself holds is part of the baseline and only a leak
    // of the failed send would change the count.
    const int32_t held = CLibraryAllocator::rHeld().load();
    // The last row passes INT32_MAX - 55: with the 56 header bytes the total would be INT32_MAX +
    // 1, one more than an int32_t holds. The payload is far shorter than that, so the size has to
    // be refused before any byte is copied.
    const struct {
        const char* name;
        void (*arrange)();
        int32_t (*send)();
        int32_t expected;
        void (*restore)();
    } cases[] = {
        {"no local station", [] { plat::nex::NexNullStationsEnd(); },
         [] { return Nex::unicast(kPayload, kSize, kPeerA, 0, NURO_MODULE_SESSION); }, NURO_NEX_ERROR_GATHERING_CLOSED,
         [] { plat::nex::NexNullStationsBegin(kOwn); }},
        {"no memory", [] { CLibraryAllocator::rFailAll() = true; },
         [] { return Nex::broadcast(kPayload, kSize, 0, NURO_MODULE_SESSION); }, NURO_NEX_ERROR_NO_MEMORY,
         [] { CLibraryAllocator::rFailAll() = false; }},
        {"negative size", [] {}, [] { return Nex::_send(kPeerA, kPayload, -1, true, NURO_MODULE_NET, false, false, true); },
         NURO_NEX_ERROR_INVALID_PARAM, [] {}},
        {"a size with no payload", [] {}, [] { return Nex::multicast(nullptr, 4, 3, 0, NURO_MODULE_SESSION); },
         NURO_NEX_ERROR_INVALID_PARAM, [] {}},
        {"a size no header counts", [] {}, [] { return Nex::broadcast(kPayload, INT32_MAX - 55, 0, NURO_MODULE_SESSION); },
         NURO_NEX_ERROR_INVALID_PARAM, [] {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        // EXPECT lets the loop go on to restore. An ASSERT here would return with the allocator
        // still failing or the stations gone.
        EXPECT_EQ(c.send(), c.expected);
        c.restore();
        EXPECT_EQ(Nex::sendDataCount(), 0u);
        EXPECT_EQ(CLibraryAllocator::rHeld().load(), held);
    }
}

TEST_F(NexSend, AGatheringMessageChecksItsArgumentsAndNamesItsMembersBySlot)
{
    // The handle is not read; any non-null one does.
    uint32_t handle = 0;
    NuroNexMatchingGathering* gathering = reinterpret_cast<NuroNexMatchingGathering*>(&handle);
    // Slots 2 and 1 give (1 << 2) | (1 << 1) = 6, the record destination expected for the list.
    // Slots 40 and 0xFFFFFFFF add no bit and do not make the call fail.
    const uint32_t slots[] = {2, 1, 40, 0xFFFFFFFFu};
    // The first field is a slot number for kind 2 and the address of a slot array for kind 3,
    // where the second field is its length.
    const NuroNexMatchingMessageDestination toSlot2{2, 0};
    const NuroNexMatchingMessageDestination toNoSlot{static_cast<uintptr_t>(-1), 0};
    // A gathering message to an empty slot is refused, unlike a unicast to an unknown id, which is
    // queued with mask 0.
    const NuroNexMatchingMessageDestination toEmptySlot{20, 0};
    const NuroNexMatchingMessageDestination toSlots{reinterpret_cast<uintptr_t>(slots), 4};
    const struct {
        const char* name;
        NuroNexMatchingGathering* gathering;
        const void* data;
        uint32_t size;
        const NuroNexMatchingMessageDestination* destination;
        // The low bits choose the kind: 1 to all, 2 to one slot, 3 to a list of slots. 0x10 alone
        // is therefore kind 0 and refused, while 0x11 is kind 1 with the flag and takes route 6.
        int32_t flags;
        int32_t answer;
        uint32_t route;
        uint32_t recordDestination;
    } cases[] = {
        {"no gathering", nullptr, kPayload, 5, &toSlot2, 2, NURO_NEX_ERROR_INVALID_PARAM, 0, 0},
        {"no data", gathering, nullptr, 5, &toSlot2, 2, NURO_NEX_ERROR_INVALID_PARAM, 0, 0},
        {"no size", gathering, kPayload, 0, &toSlot2, 2, NURO_NEX_ERROR_INVALID_PARAM, 0, 0},
        {"kind 0", gathering, kPayload, 5, &toSlot2, 0x10, NURO_NEX_ERROR_INVALID_PARAM, 0, 0},
        {"kind 4", gathering, kPayload, 5, &toSlot2, 4, NURO_NEX_ERROR_INVALID_PARAM, 0, 0},
        {"one slot without a destination", gathering, kPayload, 5, nullptr, 2, NURO_NEX_ERROR_INVALID_PARAM, 0, 0},
        {"a negative slot", gathering, kPayload, 5, &toNoSlot, 2, NURO_NEX_ERROR_NO_MEMBER, 0, 0},
        {"a slot no member holds", gathering, kPayload, 5, &toEmptySlot, 2, NURO_NEX_ERROR_NO_MEMBER, 0, 0},
        {"to all", gathering, kPayload, 5, nullptr, 1, 5, 3, 0},
        {"to all, flagged", gathering, kPayload, 5, nullptr, 0x11, 5, 6, 0},
        {"to slot 2", gathering, kPayload, 5, &toSlot2, 2, 5, 2, kPeerB},
        {"to slots 2, 1 and two beyond", gathering, kPayload, 5, &toSlots, 3, 5, 1, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(nuroNexMatchingSendMessage(c.gathering, c.data, c.size, c.destination, c.flags), c.answer);
        // A refused call must leave the queue empty, so there is no record to take and the two
        // zeros in its row are not compared.
        if (c.answer < 0) {
            EXPECT_EQ(Nex::sendDataCount(), 0u);
            continue;
        }
        const SQueued q = Take();
        EXPECT_EQ(q.module, 32u);
        EXPECT_EQ(q.route, c.route);
        EXPECT_EQ(q.recordDestination, c.recordDestination);
    }
}

TEST_F(NexSend, AVoiceRecordBecomesATransportRecordAndGoesToTheHookOnlyWhenOneIsInstalled)
{
    for (const bool hooked : {false, true}) {
        SCOPED_TRACE(hooked ? "hook" : "no hook");
        // The plus turns the lambda into a function pointer, which gives both arms of the
        // conditional a common type.
        _nuroNexSetSendChatFunc(hooked ? +[](void*, int) { return 1; } : nullptr);
        SendData record;
        // The record is filled directly and never queued, so the test owns its buffer and frees it
        // at the end of the pass.
        ASSERT_EQ(record.setData(kPeerA, kPayload, kSize, static_cast<NuroModule>(153), false, false, 0), 0);
        // This call does more than answer. With a hook it says true here and false for the same
        // record below, so it may be asked only once per record, and its answer must be kept.
        EXPECT_EQ(Nex::isChatData(&record), hooked);
        EXPECT_EQ(uiReadBe32(record.buffer + 28), 40u) << "153 never reaches the wire";
        EXPECT_FALSE(Nex::isChatData(&record)) << "a transport record is no voice record";
        record.deleteData();
    }
    // The last pass leaves the hook installed, and it would outlive this test.
    _nuroNexSetSendChatFunc(nullptr);
}

}  // namespace nex_send_test
