// Two players, each in its own process, in one session over the game-server stand-in: the first
// creates the session and the second auto-matches into it; each loads the online layer's
// peer-to-peer handler, attaches it to the session and opens both sockets; both sockets become
// established at both ends; the reliable bytes arrive in order, a datagram and a chat line arrive
// with their sender's slot, and the battle's socket reaches the peer while the reliable socket is
// open and fails once it is closed.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "online/core/match_requests.h"
#include "online/core/online_manager.h"
#include "online/core/online_p2p.h"
#include "online/net/nuro_session.h"
#include "support/online/two_player_fixture.h"

namespace two_player_sockets_test {

COnlineManager* Manager() { return COnlineManager::GetInstance(); }
COnlineState* State() { return Manager()->pGetState(); }

constexpr int32_t kSessionTimeoutMs = 20000;

// Both sides: the lobby, then the session (made or matched into), then the handler with both
// sockets established.
template <class TSide>
class CSocketSide : public TSide {
protected:
    bool bEnterLobby(const char* who)
    {
        State()->RequestEnterLobby();
        return this->bWaitFor(who, [] { return State()->bFinishedEnterLobby(); }) && State()->IsInLobby();
    }
    bool bCreateSession()
    {
        NuroSessionCreateParam param{};
        param.slotNum = 2;
        param.timeout = kSessionTimeoutMs;
        param.info = &m_Info;
        return nuroSessionCreate(&param, &m_Session) == 0 &&
               this->bWaitFor("the session's creation", [this] { return nuroSessionIsValid(&m_Session); });
    }
    bool bMatchSession()
    {
        NuroSessionOpenParam param{};
        param.slotNum = 2;
        param.timeout = kSessionTimeoutMs;
        param.advertised = &m_Info;
        param.wanted = &m_Info;
        return nuroSessionOpen(&param, &m_Session) == 0 &&
               this->bWaitFor("the automatic match", [this] { return nuroSessionIsValid(&m_Session); });
    }
    bool bBothMembers()
    {
        return this->bWaitFor("both members", [this] { return nuroSessionGetMemberNum(&m_Session) == 2; });
    }
    COnlineP2p* pSocketsUp()
    {
        Manager()->CreateP2pHandler();
        COnlineP2p* p2p = Manager()->pGetP2p();
        if (p2p == nullptr) {
            return nullptr;
        }
        p2p->Initialize();
        if (!p2p->InterfaceUp() || !p2p->AttachSession(&m_Session) || !p2p->OpenUnreliableSocket() ||
            !p2p->OpenReliableSocket()) {
            return nullptr;
        }
        if (!this->bWaitFor("both sockets established", [p2p] { return p2p->bBothSocketsEstablished(); })) {
            return nullptr;
        }
        return p2p;
    }
    // One arrival on the reliable socket, with its sender's slot.
    std::string strReceiveReliable(COnlineP2p* p2p, int32_t* slot)
    {
        char buffer[64] = {};
        int32_t got = 0;
        this->bWaitFor("a reliable arrival", [&] {
            got = p2p->ReceiveReliableFrom(buffer, sizeof(buffer), slot);
            return got != 0;
        });
        return got > 0 ? std::string(buffer, static_cast<size_t>(got)) : std::string();
    }
    void EndSession()
    {
        Manager()->DestroyP2pHandler();
        nuroSessionClose(&m_Session);
        State()->RequestLeaveLobby();
        this->bWaitFor("the exit", [] { return State()->bFinishedLeaveLobby(); });
    }

    NuroSessionHandle m_Session = 0;
    const NuroSessionInfo m_Info{nullptr, 0, nullptr, 0};
};

class TwoPlayerSockets : public CSocketSide<online_support::CTwoPlayerFixture> {};

// The loopback service does not yet let a second console join the first one's session.
TEST_F(TwoPlayerSockets, DISABLED_BothEndsEstablishBothSocketsAndCarryReliableBytesDatagramsChatAndTheBattle)
{
    ASSERT_TRUE(bStartSecond("TwoPlayerSocketsSecond.*"));
    ASSERT_TRUE(bEnterLobby("the first player's lobby")) << strTranscripts();
    ASSERT_TRUE(bCreateSession()) << strTranscripts();
    Go("created");
    ASSERT_TRUE(bBothMembers()) << strTranscripts();
    COnlineP2p* p2p = pSocketsUp();
    ASSERT_NE(p2p, nullptr) << strTranscripts();

    // The host's bytes, in order.
    EXPECT_EQ(p2p->SendReliable("abc", 3), 3);
    EXPECT_EQ(p2p->SendReliable("de", 2), 2);
    // The member's answer, its datagram and its chat line, each from slot 1.
    int32_t slot = -1;
    EXPECT_EQ(strReceiveReliable(p2p, &slot), "ok");
    EXPECT_EQ(slot, 1);
    char buffer[16] = {};
    int32_t got = 0;
    ASSERT_TRUE(bWaitFor("the datagram", [&] { return (got = p2p->ReceiveUnreliableFrom(buffer, 16, &slot)) != 0; }));
    EXPECT_EQ(std::string(buffer, static_cast<size_t>(std::max(got, 0))), "dg");
    EXPECT_EQ(slot, 1);
    ASSERT_TRUE(bWaitFor("the chat line", [&] { return (got = p2p->ReceiveChat(buffer, 16, &slot)) != 0; }));
    EXPECT_EQ(std::string(buffer, static_cast<size_t>(std::max(got, 0))), "hi");
    EXPECT_EQ(slot, 1);
    // The member's battle packet through the battle's socket.
    uint8_t packet[4] = {};
    ASSERT_TRUE(bWaitFor("the battle packet", [&] { return (got = online_battle_socket::NetReceive(packet, 4)) != 0; }));
    EXPECT_EQ(got, 4);
    EXPECT_EQ(packet[3], 0x44);

    Go("closing");
    ASSERT_TRUE(p2p->CloseReliableSocket());
    EXPECT_LT(online_battle_socket::NetSend(packet, 4, 1), 0);
    ASSERT_TRUE(bSecondEndedWell()) << strTranscripts();
    EndSession();
}

// The second player, run by the test above in a process of its own.
class TwoPlayerSocketsSecond : public CSocketSide<online_support::CSecondPlayerSide> {};

TEST_F(TwoPlayerSocketsSecond, MatchesIntoTheSessionAnswersOnEverySocketAndEnds)
{
    ASSERT_TRUE(bEnterLobby("the second player's lobby"));
    ASSERT_TRUE(bWaitForGo("created"));
    ASSERT_TRUE(bMatchSession());
    ASSERT_TRUE(bBothMembers());
    COnlineP2p* p2p = pSocketsUp();
    ASSERT_NE(p2p, nullptr);
    int32_t slot = -1;
    EXPECT_EQ(strReceiveReliable(p2p, &slot), "abc");
    EXPECT_EQ(slot, 0);
    EXPECT_EQ(strReceiveReliable(p2p, &slot), "de");
    EXPECT_EQ(p2p->SendReliable("ok", 2), 2);
    EXPECT_EQ(p2p->SendUnreliableTo("dg", 2, 0), 2);
    EXPECT_EQ(p2p->SendChat("hi", 2), 2);
    const uint8_t packet[4] = {0x11, 0x22, 0x33, 0x44};
    EXPECT_EQ(online_battle_socket::NetSend(packet, 4, 1), 4);
    ASSERT_TRUE(bWaitForGo("closing"));
    EndSession();
}

}  // namespace two_player_sockets_test
