// The receive list: the getters take the oldest message that matches module, flags and sender and
// leave the rest in order; the peeks copy without taking; voice data gets its prefix; a message from
// another console that is short, inconsistent, of a foreign module, from a station outside the
// gathering or with a slot mask beyond its slots is dropped, counted and never stored, but for the
// announcement of a console that has just joined; the clears free what they remove.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/lowlib/big_endian.h"
#include "online/net/nuro_core.h"
#include "online/nex/nuro_nex.h"
#include "support/online/library_allocator.h"
#include "support/online/nex_members.h"
#include "support/online/nuro_message.h"

namespace nex_receive_list_test {

using Nuro::EReceiveDrop;
using Nuro::EReceiveStore;
using Nuro::Nex;
using Nuro::NuroHeader;
using online_support::CLibraryAllocator;
using online_support::Message;
using online_support::PutWord;
using SHeader = online_support::SNuroHeaderWords;

// Two of the ids come from the message helper, so that a message built from an empty header fits a
// sender of this gathering. The third only has to differ from them.
constexpr uint32_t kOwn = online_support::kMessageOwn;
constexpr uint32_t kPeerA = online_support::kMessagePeer;
constexpr uint32_t kPeerB = 0x300;

// Startup is given a handler, but these cases judge by return values, counts and the messages
// themselves.
int32_t IgnoreEvent(NuroNexEvent /*event*/, int32_t /*value*/, const void* /*data*/) { return 0; }

// The payload of a message handed out (released afterwards); "" for none.
std::string Take(uint8_t* message)
{
    // No message and an empty payload both give "", so the cases that tell them apart use payloads
    // with text.
    if (message == nullptr) {
        return "";
    }
    // The first word is the size of the whole message, big-endian and including the 56-byte
    // header. A total of 62 leaves 6 bytes of payload.
    const uint32_t total = uiReadBe32(message);
    std::string payload(reinterpret_cast<const char*>(message) + 56, total - 56);
    // The caller of a getter owns the message. It is released only after the payload has been
    // copied out.
    Nex::releaseBuffer(message);
    return payload;
}

// Works on the receive list directly, with no network: Store plays the part of an arriving packet
// and the getters that of its reader.
class NexReceiveList : public online_support::CStartedLibraryTest {
protected:
    void SetUp() override
    {
        CStartedLibraryTest::SetUp();
        const NuroNexStartupParam block{&IgnoreEvent, 0x03, 0};
        ASSERT_EQ(nuroNexStartup(&block), NURO_RESULT_SUCCESS);
        // A gathering of four slots: this console in slot 0, two peers in slots 1 and 2.
        ASSERT_TRUE(online_support::bAddGatheringMembers(kOwn, {kPeerA, kPeerB}));
    }
    void TearDown() override
    {
        // The library is cleaned up before the base fixture goes down, so messages still in the
        // list are freed before the blocks are checked.
        nuroNexCleanup();
        CStartedLibraryTest::TearDown();
    }
    // Hands in the bytes as if they had come from station. The list keeps its own copy, so the
    // vector may be a temporary that is gone before the message is read.
    static EReceiveStore Store(uint32_t station, const std::vector<uint8_t>& bytes)
    {
        return Nex::storeReceive(station, bytes.data(), static_cast<uint32_t>(bytes.size()));
    }
};

TEST_F(NexReceiveList, EachGetterTakesTheOldestMatchingMessageAndLeavesTheOthersInOrder)
{
    // The header words are module, sender, stream and system. The rows mix them so that each
    // getter has to pass over an older message that fails one of its conditions.
    const struct {
        uint32_t station;
        SHeader header;
        const char* payload;
    } arrivals[] = {
        {kPeerA, {NURO_MODULE_NEX, kPeerA, 0, 1}, "a-system"},
        {kPeerA, {NURO_MODULE_NEX, kPeerA, 0, 0}, "a-plain"},
        {kPeerA, {NURO_MODULE_NET, kPeerA, 1, 0}, "a-stream"},
        {kPeerB, {NURO_MODULE_NET, kPeerB, 1, 0}, "b-stream"},
        {kPeerB, {NURO_MODULE_NET, kPeerB, 1, 1}, "b-handshake"},
        {kPeerB, {NURO_MODULE_SESSION, kPeerB, 0, 0}, "b-session"},
        {kPeerA, {NURO_MODULE_NEX, kPeerA, 0, 0}, "a-plain-2"},
    };
    for (const auto& a : arrivals) {
        ASSERT_EQ(Store(a.station, Message(a.header, a.payload)), EReceiveStore::Stored) << a.payload;
    }
    // Each pick removes what it returns, so the order of the rows is part of the test. When sender
    // 0 is tried, a-plain-2 is still in the list, which shows that 0 does not match every sender.
    const struct {
        const char* pick;
        uint8_t* (*get)();
        const char* expected;
    } picks[] = {
        {"plain 32 passes the older system one", [] { return Nex::getReceiveData(NURO_MODULE_NEX, false); }, "a-plain"},
        {"system 32", [] { return Nex::getReceiveSystemData(NURO_MODULE_NEX); }, "a-system"},
        {"stream of B passes the older one of A", [] { return Nex::getReceiveDataWithId(NURO_MODULE_NET, kPeerB, false); }, "b-stream"},
        {"stream of A", [] { return Nex::getReceiveDataWithId(NURO_MODULE_NET, kPeerA, false); }, "a-stream"},
        {"stream of A again: none", [] { return Nex::getReceiveDataWithId(NURO_MODULE_NET, kPeerA, false); }, ""},
        {"datagram 40: the stream messages are not datagrams", [] { return Nex::getReceiveData(NURO_MODULE_NET, false); }, ""},
        {"handshake", [] { return Nex::getReceiveTcpSystemData(NURO_MODULE_NET); }, "b-handshake"},
        {"session", [] { return Nex::getReceiveData(NURO_MODULE_SESSION, false); }, "b-session"},
        {"sender 0 names no one", [] { return Nex::getReceiveDataWithId(NURO_MODULE_NEX, 0, false); }, ""},
        {"the later plain 32", [] { return Nex::getReceiveData(NURO_MODULE_NEX, false); }, "a-plain-2"},
    };
    for (const auto& p : picks) {
        // Take releases each message, so after the last pick all seven arrivals are gone from the
        // list and from memory.
        EXPECT_EQ(Take(p.get()), p.expected) << p.pick;
    }
    EXPECT_EQ(Nex::receiveDataCount(), 0u);
}

TEST_F(NexReceiveList, APeekCopiesTheMessageThatTheGetterWouldTakeAndLeavesIt)
{
    ASSERT_EQ(Store(kPeerA, Message({NURO_MODULE_NET, kPeerA, 1, 0}, "from-a")), EReceiveStore::Stored);
    ASSERT_EQ(Store(kPeerB, Message({NURO_MODULE_NET, kPeerB, 1, 0}, "from-b")), EReceiveStore::Stored);
    ASSERT_EQ(Store(kPeerB, Message({NURO_MODULE_NET, kPeerB, 0, 0}, "datagram")), EReceiveStore::Stored);
    uint8_t buffer[80]{};
    // Passes over the older message of A. The size is the 56-byte header plus the 6 bytes of
    // "from-b".
    EXPECT_EQ(Nex::peekReceiveDataWithId(NURO_MODULE_NET, kPeerB, false, buffer, sizeof(buffer)), 62u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(buffer) + 56, 6), "from-b");
    // A short buffer gets the first bytes; the answer is still the whole size.
    uint8_t small[8]{};
    // Without a sender the peek looks for a datagram, so it skips both stream messages and finds
    // the newest one, 56 + 8 bytes. Eight bytes of room take its first two words, size and sender.
    EXPECT_EQ(Nex::peekReceiveData(NURO_MODULE_NET, false, small, sizeof(small)), 64u);
    EXPECT_EQ(uiReadBe32(small), 64u);
    EXPECT_EQ(uiReadBe32(small + 4), kPeerB);
    // A size of 0 means that no message matches. It cannot be confused with a stored one, which
    // has at least its header.
    EXPECT_EQ(Nex::peekReceiveData(NURO_MODULE_SESSION, false, buffer, sizeof(buffer)), 0u);
    EXPECT_EQ(Nex::peekReceiveDataWithId(NURO_MODULE_NET, kPeerB, false, nullptr, 0), 62u) << "a size-only peek";
    // None of the peeks changed the list, so the getters below still find their messages.
    EXPECT_EQ(Nex::receiveDataCount(), 3u);
    EXPECT_EQ(Take(Nex::getReceiveDataWithId(NURO_MODULE_NET, kPeerB, false)), "from-b");
    EXPECT_EQ(Take(Nex::getReceiveDataWithId(NURO_MODULE_NET, kPeerA, false)), "from-a");
}

TEST_F(NexReceiveList, VoiceDataGetsThePrefixThatNamesTheSendersSlot)
{
    // Voice data arrives without a header: the four bytes of the mark and six more, ten in all.
    // The library puts 58 bytes before them, which makes the 68 checked below.
    const std::string voice = "_VCT012345";
    ASSERT_EQ(Store(kPeerB, std::vector<uint8_t>(voice.begin(), voice.end())), EReceiveStore::Stored);
    uint8_t* message = Nex::getReceiveData(NURO_MODULE_NET, false);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(uiReadBe32(message + 0), 68u);
    EXPECT_EQ(uiReadBe32(message + 4), kPeerB);
    EXPECT_EQ(uiReadBe32(message + 8), kOwn);
    // B is in slot 2 of the gathering, so the word is 1 << 2, which is 4.
    EXPECT_EQ(uiReadBe32(message + 12), 1u << 2) << "the sender's slot, not the destination's";
    EXPECT_EQ(uiReadBe32(message + 16), 0u);
    EXPECT_EQ(uiReadBe32(message + 20), 0u);
    EXPECT_EQ(uiReadBe32(message + 28), static_cast<uint32_t>(NURO_MODULE_NET));
    // The rest of the prefix is zero up to the voice data, which starts at 58 and not at 56 as an
    // ordinary payload does.
    for (uint32_t offset = 32; offset < 58; ++offset) {
        ASSERT_EQ(message[offset], 0) << offset;
    }
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(message) + 58, voice.size()), voice);
    Nex::releaseBuffer(message);
    // Only the four bytes make voice data: "_VC" and more is an ordinary message.
    std::vector<uint8_t> almost = Message({NURO_MODULE_NEX, kPeerA}, "x");
    EXPECT_EQ(Store(kPeerA, almost), EReceiveStore::Stored);
    // Without the exact mark these 14 bytes are taken for a message with a header, and they are
    // too few for one.
    const std::string unheaded = "_VCX0123456789";
    EXPECT_EQ(Store(kPeerA, std::vector<uint8_t>(unheaded.begin(), unheaded.end())), EReceiveStore::Dropped);
    EXPECT_EQ(Nex::receiveDataCount(), 1u);
}

TEST_F(NexReceiveList, MalformedOrForeignMessagesAreDroppedAndCountedAndNothingIsHeld)
{
    // The total size in the header no longer matches the bytes: here one byte too many is present,
    // and below a total of 100 is claimed for 59 bytes.
    std::vector<uint8_t> longer = Message({}, "abc");
    longer.push_back(0);
    std::vector<uint8_t> claimsMore = Message({}, "abc");
    // An empty payload leaves just the 56-byte header, so with one byte gone it is the longest
    // message that is still too short.
    std::vector<uint8_t> shortOne = Message({}, "");
    shortOne.pop_back();
    PutWord(&claimsMore, 0, 100);
    // Each row breaks one rule and names the reason under which the drop must be counted. In the
    // last row slot 0 is valid, yet the one bit beyond the four slots is enough to refuse the
    // message.
    const struct {
        const char* name;
        uint32_t station;
        std::vector<uint8_t> bytes;
        EReceiveDrop reason;
    } cases[] = {
        {"55 bytes", kPeerA, shortOne, EReceiveDrop::Short},
        {"nothing", kPeerA, {}, EReceiveDrop::Short},
        {"a byte behind the total size", kPeerA, longer, EReceiveDrop::Inconsistent},
        {"a total size beyond the bytes", kPeerA, claimsMore, EReceiveDrop::Inconsistent},
        {"peer-to-peer module", kPeerA, Message({NURO_MODULE_P2P}, "m"), EReceiveDrop::Module},
        {"voice module on the wire", kPeerA, Message({NuroHeader::kModuleVoice}, "m"), EReceiveDrop::Module},
        {"module 0", kPeerA, Message({0}, "m"), EReceiveDrop::Module},
        {"a station outside the gathering", 0x999, Message({NURO_MODULE_NEX, 0x999}, "s"), EReceiveDrop::Sender},
        {"voice from outside", 0x999, {'_', 'V', 'C', 'T', 1}, EReceiveDrop::Sender},
        {"station 0", 0, Message({NURO_MODULE_NEX, 0}, "s"), EReceiveDrop::Sender},
        {"a header naming another member", kPeerA, Message({NURO_MODULE_NET, kPeerB, 1}, "s"), EReceiveDrop::Sender},
        {"slot 4 of four", kPeerA, Message({NURO_MODULE_NEX, kPeerA, 0, 0, 1u << 4}, "k"), EReceiveDrop::SlotMask},
        {"slot 31 of four", kPeerA, Message({NURO_MODULE_NEX, kPeerA, 0, 0, 0x80000001u}, "k"), EReceiveDrop::SlotMask},
    };
    const int32_t held = CLibraryAllocator::rHeld().load();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The counters run on through the whole case, so each row compares with their state just
        // before it.
        const Nuro::SReceiveDropCounts before = Nex::receiveDropCounts();
        EXPECT_EQ(Nex::storeReceive(c.station, c.bytes.empty() ? nullptr : c.bytes.data(),
                                    static_cast<uint32_t>(c.bytes.size())),
                  EReceiveStore::Dropped);
        // The second entry point answers false only when memory runs out, so a dropped message
        // still gives true.
        EXPECT_TRUE(Nex::storeReceiveData(c.station, c.bytes.data(), static_cast<uint32_t>(c.bytes.size())))
            << "a drop is no memory failure";
        EXPECT_EQ(Nex::receiveDropCounts().uiOf(c.reason), before.uiOf(c.reason) + 2);
        // The row was handed in twice, once through each entry point. The total rising by the same
        // 2 shows that no other reason was counted as well.
        EXPECT_EQ(Nex::receiveDropCounts().uiTotal(), before.uiTotal() + 2);
    }
    EXPECT_EQ(Nex::receiveDataCount(), 0u);
    EXPECT_EQ(CLibraryAllocator::rHeld().load(), held);
    // What stays allowed: every slot of the gathering, the to-all mask, no mask, a loopback.
    for (const uint32_t mask : {0u, 1u, 0xFu, 0xFFFFFFFFu}) {
        EXPECT_EQ(Store(kPeerA, Message({NURO_MODULE_NEX, kPeerA, 0, 0, mask}, "ok")), EReceiveStore::Stored) << mask;
    }
    EXPECT_EQ(Store(kOwn, Message({NURO_MODULE_NET, kOwn, 1, 0, 1u << 1, kPeerA}, "self")), EReceiveStore::Stored);
    // Four masks from peer A and the message from this console itself.
    EXPECT_EQ(Nex::receiveDataCount(), 5u);
}

// A console that has just joined the session announces itself before it holds a record of its own,
// so its header names sender 0, and the host may not list its station yet: the announcement is held
// under the station it came from. Nothing else passes so, and no header may name another station.
TEST_F(NexReceiveList, AnAnnouncementIsTakenFromAStationWithoutASlotUnderThatStation)
{
    constexpr uint32_t kNewcomer = 0x999;
    // Built by count, because a literal of zero bytes would end at its first one. The same holds
    // for the explicit length 4 below.
    const std::string kind0(4, '\0');
    // The announcement is a kind word of 0 followed by 40 bytes. The other payload differs in its
    // kind, 1, and must not get the same exception.
    const std::string announced = kind0 + std::string(40, 'r');
    const std::string kind1 = std::string("\0\0\0\1", 4) + std::string(4, 's');
    // The first three rows are accepted. Each of the others changes one condition of the
    // exception, and all of them are counted as a wrong sender.
    const struct {
        const char* name;
        uint32_t station;
        std::vector<uint8_t> bytes;
        bool stored;
    } cases[] = {
        {"naming sender 0, from a station outside the gathering", kNewcomer, Message({NURO_MODULE_NEX, 0, 0, 1, 1}, announced), true},
        {"naming its own station", kNewcomer, Message({NURO_MODULE_NEX, kNewcomer, 0, 1, 1}, announced), true},
        {"naming sender 0, from a member", kPeerA, Message({NURO_MODULE_NEX, 0, 0, 1, 1}, announced), true},
        {"naming another station", kNewcomer, Message({NURO_MODULE_NEX, kPeerA, 0, 1, 1}, announced), false},
        {"from station 0", 0, Message({NURO_MODULE_NEX, 0, 0, 1, 1}, announced), false},
        {"another kind from outside", kNewcomer, Message({NURO_MODULE_NEX, 0, 0, 1, 1}, kind1), false},
        {"another kind naming sender 0, from a member", kPeerA, Message({NURO_MODULE_NEX, 0, 0, 1, 1}, kind1), false},
        {"not a system message", kNewcomer, Message({NURO_MODULE_NEX, 0, 0, 0, 1}, announced), false},
        {"a transport system message", kNewcomer, Message({NURO_MODULE_NET, 0, 1, 1, 1}, announced), false},
        {"the session layer's module", kNewcomer, Message({NURO_MODULE_SESSION, 0, 0, 1, 1}, announced), false},
        {"no kind word", kNewcomer, Message({NURO_MODULE_NEX, 0, 0, 1, 1}, "\0\0"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Nuro::SReceiveDropCounts before = Nex::receiveDropCounts();
        ASSERT_EQ(Store(c.station, c.bytes), c.stored ? EReceiveStore::Stored : EReceiveStore::Dropped);
        if (!c.stored) {
            EXPECT_EQ(Nex::receiveDropCounts().uiOf(EReceiveDrop::Sender), before.uiOf(EReceiveDrop::Sender) + 1);
            continue;
        }
        // Taken out at once, so that the next row starts with an empty list and cannot be given
        // this message.
        uint8_t* message = Nex::getReceiveSystemData(NURO_MODULE_NEX);
        ASSERT_NE(message, nullptr);
        // Holds for the rows whose header named sender 0 too, so the library has written the
        // station into the stored copy.
        EXPECT_EQ(uiReadBe32(message + 4), c.station) << "the header names the station it came from";
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(message) + 56, announced.size()), announced);
        Nex::releaseBuffer(message);
    }
    EXPECT_EQ(Nex::receiveDataCount(), 0u);
}

TEST_F(NexReceiveList, ClearsFreeWhatTheyRemoveAndAFailedCopyStoresNothing)
{
    const int32_t held = CLibraryAllocator::rHeld().load();
    // The second module appears twice, with another message between, so the clear has to go on
    // past its first match and keep the neighbours.
    for (const uint32_t module : {NURO_MODULE_NEX, NURO_MODULE_NET, NURO_MODULE_SESSION, NURO_MODULE_NET}) {
        ASSERT_EQ(Store(kPeerA, Message({module, kPeerA}, "m")), EReceiveStore::Stored);
    }
    Nex::clearReceiveData(NURO_MODULE_NET);
    EXPECT_EQ(Nex::receiveDataCount(), 2u);
    EXPECT_NE(Nex::peekReceiveData(NURO_MODULE_NEX, false, nullptr, 0), 0u);
    EXPECT_NE(Nex::peekReceiveData(NURO_MODULE_SESSION, false, nullptr, 0), 0u);
    // Each stored message takes one block, so two messages left means two blocks above the start.
    EXPECT_EQ(CLibraryAllocator::rHeld().load(), held + 2);
    Nex::clearAllReceiveData();
    EXPECT_EQ(Nex::receiveDataCount(), 0u);
    EXPECT_EQ(CLibraryAllocator::rHeld().load(), held);
    // Releasing no buffer is allowed and does nothing.
    Nex::releaseBuffer(nullptr);

    CLibraryAllocator::rFailAll() = true;
    // Only the library's allocator fails; this vector uses the ordinary heap and can still be
    // built.
    const std::vector<uint8_t> lost = Message({}, "lost");
    EXPECT_EQ(Store(kPeerA, lost), EReceiveStore::NoMemory);
    // Here the answer is false, whereas a dropped message gives true: the caller can tell lost
    // memory from bad input.
    EXPECT_FALSE(Nex::storeReceiveData(kPeerA, lost.data(), static_cast<uint32_t>(lost.size())));
    // Allocations must work again before the last message, which has to be stored.
    CLibraryAllocator::rFailAll() = false;
    EXPECT_EQ(Nex::receiveDataCount(), 0u);
    // A message still held at cleanup is freed by it (the fixture checks every block came back).
    ASSERT_EQ(Store(kPeerB, Message({NURO_MODULE_SESSION, kPeerB}, "kept")), EReceiveStore::Stored);
}

}  // namespace nex_receive_list_test
