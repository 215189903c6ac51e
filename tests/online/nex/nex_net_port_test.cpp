// The transport's table of adapter operations over the real adapter: a stream read peeks the oldest
// message of its peer, leaves it held and then takes it; datagrams and handshake messages are picked
// apart from stream messages; the handshake's system message carries its tcp header words; the
// receive poll hands a handshake message to the installed network callback; the member check knows
// only valid members of the gathering; the transport's own address names the own connection id and
// its slot.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/lowlib/big_endian.h"
#include "online/net/nuro_core.h"
#include "online/net/nuro_device.h"
#include "online/net/nuro_net_interface.h"
#include "online/net/nuro_net_vsocket.h"
#include "online/nex/nex_net_port.h"
#include "online/nex/nex_send.h"
#include "online/nex/nuro_nex.h"
#include "platform/nex/nex_station.h"
#include "support/online/library_allocator.h"
#include "support/online/nex_members.h"
#include "support/online/nuro_message.h"

namespace nex_net_port_test {

using Nuro::EReceiveStore;
using Nuro::Nex;
using online_support::Message;
using SHeader = online_support::SNuroHeaderWords;

constexpr uint32_t kOwn = online_support::kMessageOwn;
constexpr uint32_t kPeerA = online_support::kMessagePeer;
constexpr uint32_t kPeerB = 0x300;
// In the table, but no longer valid.
constexpr uint32_t kGone = 0x400;

int32_t IgnoreEvent(NuroNexEvent /*event*/, int32_t /*value*/, const void* /*data*/) { return 0; }

std::vector<std::string> s_Handshakes;
void TakeHandshake(void* message)
{
    const auto* bytes = static_cast<const uint8_t*>(message);
    s_Handshakes.emplace_back(reinterpret_cast<const char*>(bytes) + 56, uiReadBe32(bytes) - 56);
    Nuro::pNexNetAdapterOps()->release(message);
}

class NexNetPort : public online_support::CStartedLibraryTest {
protected:
    void SetUp() override
    {
        CStartedLibraryTest::SetUp();
        s_Handshakes.clear();
        const NuroNexStartupParam block{&IgnoreEvent, 0x03, 0};
        ASSERT_EQ(nuroNexStartup(&block), NURO_RESULT_SUCCESS);
        plat::nex::NexNullStationsBegin(kOwn);
        // A gathering of four slots: this console, two peers and one that left.
        ASSERT_TRUE(online_support::bAddGatheringMembers(kOwn, {kPeerA, kPeerB, kGone}));
        Nex::disableMember(kGone);
    }
    void TearDown() override
    {
        m_pOps->setNetCallback(nullptr);
        plat::nex::NexNullStationsEnd();
        nuroNexCleanup();
        CStartedLibraryTest::TearDown();
    }
    static std::string Payload(uint8_t* message)
    {
        if (message == nullptr) {
            return "";
        }
        std::string payload(reinterpret_cast<const char*>(message) + 56, uiReadBe32(message) - 56);
        Nuro::pNexNetAdapterOps()->release(message);
        return payload;
    }
    const NuroNetAdapterOps* m_pOps = Nuro::pNexNetAdapterOps();
};

TEST_F(NexNetPort, AStreamReadPeeksItsPeersOldestMessageAndTakesItLaterApartFromDatagramsAndHandshakes)
{
    const std::string big(300, 'x');
    for (const auto& [header, payload] : std::vector<std::pair<SHeader, std::string>>{
             {{NURO_MODULE_NET, kPeerA, 0, 0}, "datagram"},
             {{NURO_MODULE_NET, kPeerA, 1, 1}, "syn"},
             {{NURO_MODULE_NET, kPeerB, 1, 0}, "from-b"},
             {{NURO_MODULE_NET, kPeerA, 1, 0}, big},
             {{NURO_MODULE_NET, kPeerA, 1, 0}, "second"},
         }) {
        const std::vector<uint8_t> bytes = Message(header, payload);
        ASSERT_EQ(Nex::storeReceive(header.sender, bytes.data(), static_cast<uint32_t>(bytes.size())),
                  EReceiveStore::Stored);
    }
    // A reader with room for 100 bytes learns the whole size and the message stays for later.
    uint8_t room[100]{};
    EXPECT_EQ(m_pOps->peekWithId(NURO_MODULE_NET, kPeerA, false, room, sizeof(room)), 356u);
    EXPECT_EQ(uiReadBe32(room + 4), kPeerA);
    EXPECT_EQ(m_pOps->peekWithId(NURO_MODULE_NET, kPeerA, false, room, sizeof(room)), 356u) << "still held";
    EXPECT_EQ(m_pOps->peekWithId(NURO_MODULE_NET, 0x999, false, room, sizeof(room)), 0u);
    EXPECT_EQ(Payload(m_pOps->getWithId(NURO_MODULE_NET, kPeerA, false)), big);
    EXPECT_EQ(Payload(m_pOps->getWithId(NURO_MODULE_NET, kPeerA, false)), "second");
    EXPECT_EQ(Payload(m_pOps->get(NURO_MODULE_NET, false)), "datagram");
    EXPECT_EQ(Payload(m_pOps->get(NURO_MODULE_NET, false)), "") << "stream messages are no datagrams";
    // The last socket's close clears what the transport still holds.
    m_pOps->clearReceiveData(NURO_MODULE_NET);
    EXPECT_EQ(Nex::receiveDataCount(), 0u);
}

TEST_F(NexNetPort, HandshakesGoOutWithTheirWordsAndComeInThroughTheNetworkCallback)
{
    const uint32_t words[4] = {7, 1, 0, 0};
    ASSERT_EQ(m_pOps->sendSystemMessage(kPeerA, "hi", 2, true, words, false), 0);
    Nex::SendData record;
    ASSERT_TRUE(Nex::takeSendData(&record));
    EXPECT_EQ(record.route, Nex::SendData::kRouteOne);
    EXPECT_EQ(record.destination, kPeerA);
    EXPECT_EQ(uiReadBe32(record.buffer + 28), static_cast<uint32_t>(NURO_MODULE_NET));
    EXPECT_NE(uiReadBe32(record.buffer + 16), 0u) << "tcp flag";
    EXPECT_NE(uiReadBe32(record.buffer + 20), 0u) << "system flag";
    for (uint32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(uiReadBe32(record.buffer + 32 + 4 * i), words[i]) << "word " << i;
    }
    record.deleteData();
    // The data sends keep their own forms: one peer, or a slot set.
    EXPECT_EQ(m_pOps->send(kPeerB, "data", 4, false, NURO_MODULE_NET, false, false, false), 4);
    EXPECT_EQ(m_pOps->sendMulti(kPeerB, "data", 4, false, NURO_MODULE_NET, false, 0x6), 4);
    EXPECT_EQ(Nex::sendDataCount(), 2u);

    // Without a network callback a handshake message waits; once installed, the poll hands it over.
    const std::vector<uint8_t> syn = Message({NURO_MODULE_NET, kPeerB, 1, 1}, "syn");
    ASSERT_EQ(Nex::storeReceive(kPeerB, syn.data(), static_cast<uint32_t>(syn.size())), EReceiveStore::Stored);
    Nex::receivePoll();
    EXPECT_TRUE(s_Handshakes.empty());
    m_pOps->setNetCallback(&TakeHandshake);
    Nex::receivePoll();
    EXPECT_EQ(s_Handshakes, std::vector<std::string>{"syn"});

    const struct {
        uint32_t id;
        bool member;
    } members[] = {{kOwn, true}, {kPeerA, true}, {kPeerB, true}, {kGone, false}, {0x999, false}, {0, false}};
    for (const auto& m : members) {
        EXPECT_EQ(m_pOps->isMember(m.id), m.member) << std::hex << m.id;
    }
}

// The transport's own address over the installed table: the own connection id, the bit of the slot
// that holds it (not of the id itself, which is no slot number), the hardware address high word
// first, the other words as they were; without a listed own record no id and no slot bit.
TEST_F(NexNetPort, TheOwnAddressCarriesTheOwnConnectionIdItsSlotBitAndTheHardwareAddress)
{
    _nuroNetSetAdapterOps(m_pOps);
    const uint64_t mac = _nuroDeviceGetMacAddr();
    NuroNetAddr address{{0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5}};
    ASSERT_EQ(_nuroNetInetGetEtherAddr(&address), 0);
    const NuroNetAddr listed{{0xA0, 1u << 0, kOwn, 0xA3, static_cast<uint32_t>(mac >> 32), static_cast<uint32_t>(mac)}};
    EXPECT_EQ(std::vector<uint32_t>(address.words, address.words + 6), std::vector<uint32_t>(listed.words, listed.words + 6));
    Nex::clearMemberList();
    ASSERT_EQ(_nuroNetInetGetEtherAddr(&address), 0);
    EXPECT_EQ(address.words[1], 0u) << "no own record, no slot";
    EXPECT_EQ(address.words[2], 0u);
    EXPECT_EQ(_nuroNetInetGetEtherAddr(nullptr), static_cast<int32_t>(0x80280002u));
    _nuroNetSetAdapterOps(nullptr);
}

}  // namespace nex_net_port_test
