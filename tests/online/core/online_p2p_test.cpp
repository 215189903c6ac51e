// The online core's peer-to-peer handler and sockets over the real peer-to-peer layer, itself over a
// scripted transport and session: the layer loaded and unloaded with the manager's module bits, the
// sockets' lives driven by the layer's events, the reliable bytes in order with their sender, the
// datagram socket and chat, the calls without a socket, and the battle's socket over the reliable
// socket while it is open.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/memory/memory_pool.h"
#include "online/core/match_requests.h"
#include "online/core/online_error.h"
#include "online/core/online_layer_events.h"
#include "online/core/online_manager.h"
#include "online/core/online_matching.h"
#include "online/core/online_p2p.h"
#include "online/core/online_protocol.h"
#include "online/core/online_state.h"
#include "online/net/p2p_fake_lower.h"

namespace online_p2p_test {

using p2p_fake::Bytes;
using p2p_fake::g_pFake;

int32_t FakeLocalSlot(const NuroSessionHandle*) { return g_pFake->localSlot; }
bool FakeMemberIsValid(const NuroSessionHandle*, int32_t slot)
{
    return slot >= 0 && slot < g_pFake->slotNum && (g_pFake->validSlots >> slot & 1u) != 0;
}
constexpr SP2pMembershipCalls kFakeMembership{&FakeLocalSlot, &FakeMemberIsValid};

std::vector<std::string> g_Established;
void Listen(void*, online_layer_events::EEvent event, int32_t, int32_t, const char* name)
{
    if (event == online_layer_events::EVENT_SOCKET_ESTABLISHED) {
        g_Established.emplace_back(name);
    }
}

class OnlineP2pTest : public p2p_fake::CP2pTest {
protected:
    void SetUp() override
    {
        CP2pTest::SetUp();
        // The online library's memory pool, where the handler and its sockets live.
        ASSERT_EQ(sys_memory_allocate(16, &m_pPoolArea), 0);
        m_Fake.slotNum = 2;
        m_Fake.validSlots = 0x3;
        COnlineP2p::SetMembershipCalls(&kFakeMembership);
        g_Established.clear();
        online_layer_events::SetListener(&Listen, nullptr);
    }
    void TearDown() override
    {
        Manager()->DestroyP2pHandler();
        online_layer_events::SetListener(nullptr, nullptr);
        COnlineP2p::SetMembershipCalls(nullptr);
        Manager()->ResetNuroFlag(E_ONLINEMGR_NURO_P2P);
        Manager()->ResetNuroFlag(E_ONLINEMGR_NURO_P2P_SOCKET);
        sys_memory_free(m_pPoolArea);
        CP2pTest::TearDown();
    }
    static COnlineManager* Manager() { return COnlineManager::GetInstance(); }
    // The manager's handler, loaded, up and attached to the session.
    COnlineP2p* Up()
    {
        Manager()->CreateP2pHandler();
        COnlineP2p* p2p = Manager()->pGetP2p();
        EXPECT_NE(p2p, nullptr);
        p2p->Initialize();
        EXPECT_TRUE(p2p->InterfaceUp());
        EXPECT_TRUE(p2p->AttachSession(&m_Session));
        return p2p;
    }
    // The transport socket under the layer's socket opened last completes its open.
    void CompleteOpen()
    {
        Raise(NURO_NET_EV_OPEN, 0, Net(m_Fake.sockets.size() - 1));
        Poll(2);
    }
    // A member (slot 1) whose reliable socket reaches the host.
    COnlineP2p* MemberWithReliableSocket()
    {
        m_Fake.localSlot = 1;
        COnlineP2p* p2p = Up();
        EXPECT_TRUE(p2p->OpenReliableSocket());
        CompleteOpen();
        EXPECT_EQ(p2p->pGetReliableSocket()->eGetState(), E_P2P_SOCKET_OPEN);
        return p2p;
    }

    void* m_pPoolArea = nullptr;
};

TEST_F(OnlineP2pTest, TheLayerLoadsOnceGoesUpAndDownAndUnloadsWithItsSocketObjects)
{
    COnlineP2p idle;
    // Never loaded: nothing to terminate, no interface to bring up.
    idle.Terminate();
    EXPECT_EQ(idle.eGetState(), E_P2P_STATE_NONE);
    EXPECT_FALSE(idle.InterfaceUp());
    EXPECT_FALSE(idle.InterfaceDown());
    EXPECT_EQ(_nuroP2pCtx(), nullptr);

    COnlineP2p* p2p = Up();
    EXPECT_NE(_nuroP2pCtx(), nullptr);
    EXPECT_TRUE(Manager()->isNuroFlag(E_ONLINEMGR_NURO_P2P));
    EXPECT_EQ(p2p->eGetState(), E_P2P_STATE_UP);
    EXPECT_TRUE(p2p->InterfaceUp());
    EXPECT_TRUE(p2p->InterfaceDown());
    EXPECT_EQ(p2p->eGetState(), E_P2P_STATE_LOADED);
    EXPECT_TRUE(p2p->InterfaceUp());
    // A second load does not start the layer again.
    p2p->Initialize();
    EXPECT_EQ(p2p->eGetState(), E_P2P_STATE_UP);

    ASSERT_TRUE(p2p->OpenReliableSocket());
    ASSERT_TRUE(p2p->OpenUnreliableSocket());
    EXPECT_TRUE(Manager()->isNuroFlag(E_ONLINEMGR_NURO_P2P_SOCKET));
    // The handler's end unloads the layer and gives the socket objects back (the fixture checks the
    // memory).
    Manager()->DestroyP2pHandler();
    EXPECT_EQ(Manager()->pGetP2p(), nullptr);
    EXPECT_EQ(_nuroP2pCtx(), nullptr);
    EXPECT_FALSE(Manager()->isNuroFlag(E_ONLINEMGR_NURO_P2P));
}

// The sharing step stores this player's 96-byte match message once, only on a reliable socket that
// is open and established, and then waits for the opponent's; a service not signed in, or a sharing
// that is not the running step, ends it with a communication failure and the latch, and a latched
// step ends at once.
TEST_F(OnlineP2pTest, TheSharingStoresTheMatchMessageOnceOnTheEstablishedReliableSocket)
{
    COnlineState* state = Manager()->pGetState();
    COnlineMain unsigned_;
    ASSERT_TRUE(unsigned_.bTryShareInfo());
    EXPECT_TRUE(unsigned_.bUpdateShareInfo());
    EXPECT_EQ(COnlineError::GetAppError(), ONLINE_APP_ERROR_COMMUNICATION);
    EXPECT_TRUE(unsigned_.isFailureLatched());

    COnlineManager::NuroNexCallback(NURO_NEX_EVENT_OPEN, 0, nullptr);
    ASSERT_TRUE(Manager()->isServiceSignedIn());
    COnlineMain sharing;
    ASSERT_TRUE(sharing.bTryShareInfo());
    EXPECT_EQ(sharing.uiGetStep(), COnlineMain::kStepShareInfo);
    EXPECT_EQ(COnlineError::GetAppError(), 0) << "the start clears the error";
    // No handler, then a socket still opening: nothing is stored, the step waits.
    EXPECT_FALSE(sharing.bUpdateShareInfo());
    m_Fake.localSlot = 1;
    COnlineP2p* p2p = Up();
    ASSERT_TRUE(p2p->OpenReliableSocket());
    EXPECT_FALSE(sharing.bUpdateShareInfo());
    ASSERT_EQ(m_Fake.sockets.size(), 1u);
    EXPECT_TRUE(m_Fake.sockets[0].stored.empty());
    EXPECT_FALSE(state->isOwnInfoSent());
    // Open and established: the message goes to the socket once, and the step waits for the peer's.
    CompleteOpen();
    EXPECT_FALSE(sharing.bUpdateShareInfo());
    EXPECT_FALSE(sharing.bUpdateShareInfo());
    ASSERT_EQ(m_Fake.sockets[0].stored.size(), 1u);
    SOnlineSendData expected;
    COnlineMain::SetupShareData(&expected);
    EXPECT_EQ(m_Fake.sockets[0].stored[0].bytes, Bytes(expected.aby, expected.aby + SOnlineSendData::kBytes));
    EXPECT_EQ(expected.nGet<SOnlineSendData::kType>(), static_cast<int32_t>(E_ONLINE_SENDDATA_TYPE_MATCH_PLAYER_INFO));
    EXPECT_TRUE(state->isOwnInfoSent());
    EXPECT_FALSE(sharing.isSucceeded());
    EXPECT_FALSE(sharing.isFailureLatched());

    // Another step running: a communication failure, latched; later updates end at once.
    COnlineMain other;
    ASSERT_TRUE(other.bTrySetupP2P());
    EXPECT_TRUE(other.bUpdateShareInfo());
    EXPECT_EQ(COnlineError::GetAppError(), ONLINE_APP_ERROR_COMMUNICATION);
    EXPECT_TRUE(other.isFailureLatched());
    EXPECT_TRUE(other.bUpdateShareInfo());
    COnlineManager::NuroNexCallback(NURO_NEX_EVENT_CLOSE, 0, nullptr);
    COnlineError::ResetAppError();
}

TEST_F(OnlineP2pTest, AReliableSocketOpensIsEstablishedCarriesBytesInOrderAndCloses)
{
    m_Fake.localSlot = 1;
    COnlineP2p* p2p = Up();
    ASSERT_TRUE(p2p->OpenReliableSocket());
    COnlineReliableSocket* socket = p2p->pGetReliableSocket();
    EXPECT_EQ(socket->eGetState(), E_P2P_SOCKET_OPENING);
    ASSERT_EQ(m_Fake.sockets.size(), 1u);
    EXPECT_FALSE(socket->IsEstablished());
    // Nothing is drained from a socket that is not open yet.
    m_Fake.sockets[0].incoming.push_back({Bytes{1}, 0});
    p2p->DrainSockets();
    EXPECT_EQ(m_Fake.sockets[0].incoming.size(), 1u);
    CompleteOpen();
    EXPECT_EQ(socket->eGetState(), E_P2P_SOCKET_OPEN);
    // Open: whatever waits is dropped.
    m_Fake.sockets[0].incoming.push_back({Bytes{2}, 0});
    p2p->DrainSockets();
    EXPECT_TRUE(m_Fake.sockets[0].incoming.empty());
    EXPECT_TRUE(socket->isOpened());
    // The member's socket is established once it reaches the host; told once.
    EXPECT_TRUE(socket->IsEstablished());
    EXPECT_TRUE(socket->IsEstablished());
    EXPECT_EQ(g_Established, (std::vector<std::string>{"reliable"}));

    const uint8_t first[3] = {1, 2, 3};
    const uint8_t second[2] = {4, 5};
    EXPECT_EQ(p2p->SendReliable(first, 3), 3);
    EXPECT_EQ(p2p->StoreReliable(second, 2), 2);
    ASSERT_EQ(m_Fake.sockets[0].stored.size(), 2u);
    EXPECT_FALSE(m_Fake.sockets[0].stored[1].flushed);
    p2p->FlushSockets();
    EXPECT_TRUE(m_Fake.sockets[0].stored[1].flushed);
    EXPECT_EQ(m_Fake.sockets[0].stored[0].bytes, Bytes(first, first + 3));
    EXPECT_EQ(m_Fake.sockets[0].stored[1].bytes, Bytes(second, second + 2));

    // Arrivals come in order with the host's slot; nothing waiting gives 0 and clears the flag.
    m_Fake.sockets[0].incoming.push_back({Bytes{7, 8}, 0});
    m_Fake.sockets[0].incoming.push_back({Bytes{9}, 0});
    COnlineP2p::NuroP2pCallback(NURO_P2P_EVENT_RECEIVED, 0, nullptr);
    NuroP2pEventData arrived{socket->rGetSocket(), 0x1};
    COnlineP2p::NuroP2pCallback(NURO_P2P_EVENT_RECEIVED, 0, &arrived);
    EXPECT_TRUE(socket->isDataArrived());
    uint8_t buffer[8];
    int32_t slot = -1;
    EXPECT_EQ(p2p->ReceiveReliableFrom(buffer, sizeof(buffer), &slot), 2);
    EXPECT_EQ(slot, 0);
    EXPECT_EQ(buffer[0], 7);
    EXPECT_FALSE(socket->isDataArrived());
    EXPECT_EQ(p2p->ReceiveReliable(buffer, sizeof(buffer)), 1);
    EXPECT_EQ(buffer[0], 9);
    COnlineP2p::NuroP2pCallback(NURO_P2P_EVENT_RECEIVED, 0, &arrived);
    EXPECT_EQ(p2p->ReceiveReliable(buffer, sizeof(buffer)), 0);
    EXPECT_FALSE(socket->isDataArrived());

    ASSERT_TRUE(p2p->CloseReliableSocket());
    EXPECT_EQ(socket->eGetState(), E_P2P_SOCKET_CLOSING);
    EXPECT_FALSE(Manager()->isNuroFlag(E_ONLINEMGR_NURO_P2P_SOCKET));
    Poll(3);
    EXPECT_EQ(socket->eGetState(), E_P2P_SOCKET_CLOSED);
    // Closed already: the layer refuses a second close.
    EXPECT_FALSE(p2p->CloseReliableSocket());
}

TEST_F(OnlineP2pTest, TheHostsReliableSocketNeedsTheOtherMemberAndTheUnreliableOneCarriesChat)
{
    m_Fake.localSlot = 0;
    COnlineP2p* p2p = Up();
    ASSERT_TRUE(p2p->OpenUnreliableSocket());
    CompleteOpen();
    ASSERT_TRUE(p2p->OpenReliableSocket());
    Raise(NURO_NET_EV_OPEN, 0, Net(1));
    Poll();
    EXPECT_FALSE(p2p->bBothSocketsEstablished());
    Accept(1, 1);
    Poll(2);
    ASSERT_EQ(p2p->pGetReliableSocket()->eGetState(), E_P2P_SOCKET_OPEN);
    ASSERT_EQ(p2p->pGetUnreliableSocket()->eGetState(), E_P2P_SOCKET_OPEN);
    EXPECT_TRUE(p2p->bBothSocketsEstablished());
    EXPECT_EQ(g_Established, (std::vector<std::string>{"reliable", "unreliable"}));

    // A datagram and a chat line to slot 1; a chat arrival names its sender.
    const uint8_t data[2] = {0xAA, 0xBB};
    EXPECT_EQ(p2p->SendUnreliableTo(data, 2, 1), 2);
    EXPECT_EQ(p2p->SendChat("hi", 2), 2);
    std::vector<p2p_fake::SStored>& sent = m_Fake.sockets[0].stored;
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].slot, 1);
    EXPECT_EQ(sent[1].slot, 1);
    m_Fake.sockets[0].incoming.push_back({Bytes{'o', 'k'}, 1});
    char chat[8] = {};
    int32_t from = -1;
    EXPECT_EQ(p2p->ReceiveChat(chat, sizeof(chat), &from), 2);
    EXPECT_EQ(from, 1);
    EXPECT_EQ(std::string(chat, 2), "ok");
    from = -1;
    EXPECT_EQ(p2p->ReceiveChat(chat, sizeof(chat), &from), 0);
    EXPECT_EQ(from, -1);
}

// The layer's events by kind and outcome, on the member and on the host.
TEST_F(OnlineP2pTest, EventsChangeTheSocketTheyNameAsTheirKindAndOutcomeSay)
{
    struct SCase {
        int32_t localSlot;
        int32_t event;
        int32_t result;
        EP2pSocketState state;
        bool opened;
    };
    const SCase cases[] = {
        {1, NURO_P2P_EVENT_OPEN, 0, E_P2P_SOCKET_OPEN, true},
        {1, NURO_P2P_EVENT_OPEN, 5, E_P2P_SOCKET_FAILED, false},
        {1, NURO_P2P_EVENT_CLOSE, 0, E_P2P_SOCKET_CLOSED, true},
        // A failed close or a loss: the member's socket has failed; the host's stays as it was.
        {1, NURO_P2P_EVENT_CLOSE, 5, E_P2P_SOCKET_FAILED, false},
        {1, NURO_P2P_EVENT_LOST, 5, E_P2P_SOCKET_FAILED, false},
        {0, NURO_P2P_EVENT_LOST, 5, E_P2P_SOCKET_OPEN, true},
        {1, NURO_P2P_EVENT_RECEIVED, 5, E_P2P_SOCKET_FAILED, true},
        {1, NURO_P2P_EVENT_TIMEOUT, 0, E_P2P_SOCKET_OPEN, true},
        {1, NURO_P2P_EVENT_SENT, 0, E_P2P_SOCKET_OPEN, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "slot " << c.localSlot << " event " << c.event << " result " << c.result);
        m_Fake.localSlot = c.localSlot;
        COnlineP2p* p2p = Up();
        ASSERT_TRUE(p2p->OpenReliableSocket());
        ASSERT_TRUE(p2p->OpenUnreliableSocket());
        COnlineSocket* socket = p2p->pGetReliableSocket();
        NuroP2pEventData open{socket->rGetSocket(), 0};
        if (c.event != NURO_P2P_EVENT_OPEN) {
            COnlineP2p::NuroP2pCallback(NURO_P2P_EVENT_OPEN, 0, &open);
        }
        NuroP2pEventData data{socket->rGetSocket(), 0};
        EXPECT_EQ(COnlineP2p::NuroP2pCallback(c.event, c.result, &data), 0);
        EXPECT_EQ(socket->eGetState(), c.state);
        EXPECT_EQ(socket->isOpened(), c.opened);
        // The other socket was not named.
        EXPECT_EQ(p2p->pGetUnreliableSocket()->eGetState(), E_P2P_SOCKET_OPENING);
        Manager()->DestroyP2pHandler();
        m_Fake.sockets.clear();
    }
    // No handler: nothing to reach.
    NuroP2pEventData none{{1, 0}, 0};
    EXPECT_EQ(COnlineP2p::NuroP2pCallback(NURO_P2P_EVENT_OPEN, 0, &none), 0);
}

TEST_F(OnlineP2pTest, CallsWithoutTheirSocketAndToSlotsOutsideTheMembersFailWithoutReachingTheLayer)
{
    COnlineP2p* p2p = Up();
    const uint8_t data[1] = {1};
    uint8_t buffer[4];
    int32_t slot = 0;
    const int32_t results[] = {
        p2p->SendReliable(data, 1), p2p->SendReliableTo(data, 1, 1), p2p->SendReliableNotTo(data, 1, 0),
        p2p->StoreReliable(data, 1), p2p->StoreReliableTo(data, 1, 1), p2p->StoreReliableNotTo(data, 1, 0),
        p2p->FlushReliable(), p2p->ReceiveReliable(buffer, 4), p2p->ReceiveReliableFrom(buffer, 4, &slot),
        p2p->SendUnreliable(data, 1), p2p->SendUnreliableTo(data, 1, 1), p2p->SendUnreliableNotTo(data, 1, 5),
        p2p->StoreUnreliable(data, 1), p2p->StoreUnreliableTo(data, 1, 1), p2p->StoreUnreliableNotTo(data, 1, 0),
        p2p->FlushUnreliable(), p2p->ReceiveUnreliable(buffer, 4), p2p->ReceiveUnreliableFrom(buffer, 4, &slot),
        p2p->SendChat(data, 1), p2p->StoreChat(data, 1), p2p->ReceiveChat(buffer, 4, &slot),
        Manager()->NetSend(nullptr, data, 1, 0), Manager()->NetReceive(nullptr, buffer, 4, 0),
    };
    for (size_t i = 0; i < std::size(results); ++i) {
        EXPECT_EQ(results[i], -1) << "call " << i;
    }
    EXPECT_FALSE(p2p->CloseReliableSocket());
    EXPECT_FALSE(p2p->CloseUnreliableSocket());
    EXPECT_FALSE(p2p->bBothSocketsEstablished());

    // With the socket open: a slot outside the two members is refused before the layer is asked.
    p2p->Terminate();
    Manager()->DestroyP2pHandler();
    p2p = MemberWithReliableSocket();
    for (int32_t bad : {2, 31, 32, -1}) {
        EXPECT_EQ(p2p->SendReliableNotTo(data, 1, bad), -1) << bad;
        EXPECT_EQ(p2p->SendReliableTo(data, 1, bad), -1) << bad;
        EXPECT_EQ(p2p->StoreReliableNotTo(data, 1, bad), -1) << bad;
    }
    EXPECT_TRUE(m_Fake.sockets[0].stored.empty());
    // Not to slot 1: the host alone.
    EXPECT_EQ(p2p->SendReliableNotTo(data, 1, 1), 1);
    ASSERT_EQ(m_Fake.sockets[0].stored.size(), 1u);
}

TEST_F(OnlineP2pTest, TheBattleSocketReachesThePeerWhileTheReliableSocketIsOpenAndFailsAfterItClosed)
{
    const uint8_t packet[4] = {0x10, 0x20, 0x30, 0x40};
    uint8_t buffer[8];
    // No socket: every send fails.
    EXPECT_LT(online_battle_socket::NetSend(packet, 4, 1), 0);

    COnlineP2p* p2p = MemberWithReliableSocket();
    EXPECT_EQ(online_battle_socket::NetSend(packet, 4, 1), 4);
    ASSERT_EQ(m_Fake.sockets[0].stored.size(), 1u);
    EXPECT_EQ(m_Fake.sockets[0].stored[0].bytes, Bytes(packet, packet + 4));
    EXPECT_EQ(online_battle_socket::NetReceive(buffer, sizeof(buffer)), 0);
    m_Fake.sockets[0].incoming.push_back({Bytes{0x55, 0x66}, 0});
    EXPECT_EQ(online_battle_socket::NetReceive(buffer, sizeof(buffer)), 2);
    EXPECT_EQ(buffer[1], 0x66);

    ASSERT_TRUE(p2p->CloseReliableSocket());
    EXPECT_LT(online_battle_socket::NetSend(packet, 4, 1), 0);
    EXPECT_LE(online_battle_socket::NetReceive(buffer, sizeof(buffer)), 0);

    // Open again, then lost: the member's socket fails and the battle's socket with it.
    ASSERT_TRUE(p2p->OpenReliableSocket());
    CompleteOpen();
    EXPECT_GT(online_battle_socket::NetSend(packet, 4, 1), 0);
    NuroP2pEventData lost{p2p->pGetReliableSocket()->rGetSocket(), 0x1};
    COnlineP2p::NuroP2pCallback(NURO_P2P_EVENT_LOST, 5, &lost);
    EXPECT_LT(online_battle_socket::NetSend(packet, 4, 1), 0);

    // The handler's end takes the battle's socket away with the reliable socket.
    ASSERT_TRUE(p2p->OpenReliableSocket());
    CompleteOpen();
    Manager()->DestroyP2pHandler();
    EXPECT_LT(online_battle_socket::NetSend(packet, 4, 1), 0);
}

// Leaving a room closes the reliable socket, then the unreliable one, each step waiting while its
// socket is closing; without the handler, the socket or its open the steps end at once.
TEST_F(OnlineP2pTest, TheRoomsCleanUpClosesEachSocketAndWaitsWhileItCloses)
{
    COnlineMain steps;
    EXPECT_TRUE(steps.bTryCleanupP2P());
    EXPECT_TRUE(steps.bUpdateCleanupP2P());
    EXPECT_TRUE(steps.bTryCleanupP2P_2nd());
    EXPECT_TRUE(steps.bUpdateCleanupP2P_2nd());

    m_Fake.localSlot = 1;
    COnlineP2p* p2p = Up();
    EXPECT_TRUE(steps.bUpdateCleanupP2P());
    ASSERT_TRUE(p2p->OpenUnreliableSocket());
    CompleteOpen();
    ASSERT_TRUE(p2p->OpenReliableSocket());
    // Asked for but never opened: nothing to wait for.
    EXPECT_TRUE(steps.bUpdateCleanupP2P());
    CompleteOpen();
    ASSERT_EQ(p2p->pGetReliableSocket()->eGetState(), E_P2P_SOCKET_OPEN);
    ASSERT_EQ(p2p->pGetUnreliableSocket()->eGetState(), E_P2P_SOCKET_OPEN);

    EXPECT_TRUE(steps.bTryCleanupP2P());
    EXPECT_EQ(p2p->pGetReliableSocket()->eGetState(), E_P2P_SOCKET_CLOSING);
    EXPECT_EQ(p2p->pGetUnreliableSocket()->eGetState(), E_P2P_SOCKET_OPEN);
    EXPECT_FALSE(steps.bUpdateCleanupP2P());
    Poll(3);
    EXPECT_TRUE(steps.bUpdateCleanupP2P());

    EXPECT_TRUE(steps.bTryCleanupP2P_2nd());
    EXPECT_EQ(p2p->pGetUnreliableSocket()->eGetState(), E_P2P_SOCKET_CLOSING);
    EXPECT_FALSE(steps.bUpdateCleanupP2P_2nd());
    Poll(3);
    EXPECT_TRUE(steps.bUpdateCleanupP2P_2nd());
    EXPECT_EQ(p2p->pGetUnreliableSocket()->eGetState(), E_P2P_SOCKET_CLOSED);
}

}  // namespace online_p2p_test
