// The online lockstep against a peer played by the test over a loopback socket: the first step sends
// at once, a later one waits for the peer's packet of the step before; repeated orders are taken once
// and a stale packet adds nothing; a part of a packet waits for the rest; a hash that differs and a
// peer order naming what is not the peer's are divergences (the computer takes the peer's side while
// the server holds); the waits time out by P411 and P412.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <vector>

#include "battle/field/unit_manager.h"
#include "battle/scene/btl_command.h"
#include "battle/scene/btl_scene_manager.h"
#include "gamedata/stand_in_journal.h"
#include "online/core/match_requests.h"
#include "online/core/online_error.h"

#include "battle/battle_fixture.h"

namespace btl_scene_lockstep_test {

using battle_test::CBattleTest;

// The peer's end of the battle socket: what the scene sent, and the bytes it will receive (at most
// uChunk a call).
struct SLoopback {
    std::vector<std::vector<uint8_t>> sent;
    std::deque<uint8_t> inbox;
    size_t uChunk = 800;

    static int32_t Send(void* context, const uint8_t* data, uint32_t size, int32_t /*reliable*/) {
        static_cast<SLoopback*>(context)->sent.emplace_back(data, data + size);
        return static_cast<int32_t>(size);
    }
    static int32_t Receive(void* context, uint8_t* buffer, uint32_t size) {
        SLoopback& loop = *static_cast<SLoopback*>(context);
        const size_t n = std::min({loop.inbox.size(), static_cast<size_t>(size), loop.uChunk});
        for (size_t i = 0; i < n; ++i) {
            buffer[i] = loop.inbox.front();
            loop.inbox.pop_front();
        }
        return static_cast<int32_t>(n);
    }
};

class BtlLockstepTest : public CBattleTest {
protected:
    void SetUp() override {
        CBattleTest::SetUp();
        // No error and no ignoring left by the message windows of earlier tests.
        COnlineError::Clear();
        const SBattleSocketTransport transport{&SLoopback::Send, &SLoopback::Receive, &m_Loop};
        online_battle_socket::SetTransport(&transport);
        CBtlSceneManager::SetPlayerSide(0);
        m_Param = Record(0, 0, {0, 10});
        CreateScene(m_Param);
        m_Scene.SetOnlineType(1);
    }
    void TearDown() override {
        online_battle_socket::SetTransport(nullptr);
        COnlineError::ResetAppError();
        CBattleTest::TearDown();
    }

    // The peer's packet: its orders, then the trailer of step with hash.
    void PeerPacket(const std::vector<CBtlCommand>& orders, int32_t step, uint32_t hash = 0) {
        uint8_t packet[800] = {};
        uint32_t at = 0;
        for (const CBtlCommand& order : orders) {
            order.Write(packet + at);
            at += 20;
        }
        CBtlCommand trailer;
        const int32_t params[3] = {static_cast<int32_t>(hash), 0, 0};
        trailer.Set(BTL_COMMAND_TRAILER, step, params, 3);
        trailer.Write(packet + at);
        m_Loop.inbox.insert(m_Loop.inbox.end(), packet, packet + 800);
    }
    static CBtlCommand Order(EBtlCommand type, int32_t step, int32_t p0, int32_t p1 = 0, int32_t p2 = 0) {
        CBtlCommand order;
        const int32_t params[3] = {p0, p1, p2};
        order.Set(type, step, params, 3);
        return order;
    }
    uint64_t PeerOrders() { return m_Units.rGetMainQueue().ullGetWritten(1); }

    SLoopback m_Loop;
    CBtlSceneManager::SInitParam m_Param;
};

TEST_F(BtlLockstepTest, TheFirstStepSendsAtOnceALaterOneWaitsForThePeer) {
    ASSERT_EQ(m_Scene.nGetOrderStep(), 0);
    EXPECT_TRUE(m_Scene.bUpdateOnline());
    ASSERT_EQ(m_Loop.sent.size(), 1u);
    ASSERT_EQ(m_Loop.sent[0].size(), 800u);
    CBtlCommand trailer;
    ASSERT_TRUE(CBtlCommand::bRead(m_Loop.sent[0].data(), 20, &trailer));
    EXPECT_EQ(trailer.eCommand, BTL_COMMAND_TRAILER);
    EXPECT_EQ(trailer.nTick, 0);
    EXPECT_EQ(static_cast<uint32_t>(trailer.anParam[0]), m_Scene.nGetHash());
    // Step 1 needs the peer's step 0.
    EXPECT_FALSE(m_Scene.RecieveBattleCommand(0));
    PeerPacket({}, 0, 0);
    EXPECT_TRUE(m_Scene.RecieveBattleCommand(0));
    EXPECT_EQ(m_Scene.nGetLastRecvOrderStep(), 0);
    EXPECT_TRUE(m_Scene.RecieveBattleCommand(0));  // held already: nothing read
}

TEST_F(BtlLockstepTest, RepeatsAreTakenOnceAndAStalePacketAddsNothing) {
    PeerPacket({Order(BTL_COMMAND_MOVE, 0, 1 << 16, 1000, 1000), Order(BTL_COMMAND_MOVE, 1, 1 << 17, 2000, 2000)}, 1);
    ASSERT_TRUE(m_Scene.RecieveBattleCommand(0));
    EXPECT_EQ(PeerOrders(), 2u);
    // The next packet repeats step 1 and brings step 2.
    PeerPacket({Order(BTL_COMMAND_MOVE, 1, 1 << 17, 2000, 2000), Order(BTL_COMMAND_MOVE, 2, 1 << 16, 10, 10)}, 2);
    ASSERT_TRUE(m_Scene.RecieveBattleCommand(2));
    EXPECT_EQ(PeerOrders(), 3u);
    // A stale packet (trailer 1) changes nothing.
    PeerPacket({Order(BTL_COMMAND_MOVE, 1, 1 << 17, 2000, 2000)}, 1);
    m_Scene.RecieveBattleCommand(3);
    EXPECT_EQ(PeerOrders(), 3u);
    EXPECT_EQ(m_Scene.nGetLastRecvOrderStep(), 2);
    EXPECT_EQ(m_Scene.eGetOnlineType(0), 1);
}

TEST_F(BtlLockstepTest, APartOfAPacketWaitsForTheRest) {
    m_Loop.uChunk = 500;
    PeerPacket({Order(BTL_COMMAND_MOVE, 0, 1 << 16, 1000, 1000)}, 0);
    m_Loop.inbox.resize(500);
    EXPECT_FALSE(m_Scene.RecieveBattleCommand(0));
    EXPECT_EQ(PeerOrders(), 0u);
    std::deque<uint8_t> whole;
    m_Loop.inbox.clear();
    PeerPacket({Order(BTL_COMMAND_MOVE, 0, 1 << 16, 1000, 1000)}, 0);
    m_Loop.inbox.erase(m_Loop.inbox.begin(), m_Loop.inbox.begin() + 500);
    EXPECT_TRUE(m_Scene.RecieveBattleCommand(0));
    EXPECT_EQ(PeerOrders(), 1u);
}

// An application error the online layer noted ends the lockstep on the next frame that ends an order
// step: the computer takes over the peer's side, and no packet is sent for the step.
TEST_F(BtlLockstepTest, AnApplicationErrorEndsTheLockstepAtTheNextStep) {
    COnlineError::ResetAppError();
    COnlineError::AddAppError(ONLINE_APP_ERROR_COMMUNICATION);
    m_Scene.ResetBaseTime();
    for (int32_t frame = 0; frame < 12 && m_Scene.eGetOnlineType(0) == 1; ++frame) {
        ASSERT_TRUE(bFrame(17));
    }
    COnlineError::ResetAppError();
    EXPECT_EQ(m_Scene.eGetOnlineType(0), 3);
    EXPECT_TRUE(m_Loop.sent.empty());
}

// Before the council a battle against another player sends its 4-byte word and waits for the peer's:
// it goes on when the word comes, and fails (sound 25) when an application error is noted first; any
// other battle does not wait.
TEST_F(BtlLockstepTest, TheHandshakeBeforeTheCouncil) {
    m_Scene.SetOnlineType(3);
    EXPECT_TRUE(m_Scene.RayoverBeforeCouncil());
    EXPECT_TRUE(m_Loop.sent.empty());
    m_Scene.SetOnlineType(1);
    m_Loop.inbox.insert(m_Loop.inbox.end(), {0x20, 0x12, 0x01, 0x21});
    EXPECT_TRUE(m_Scene.RayoverBeforeCouncil());
    ASSERT_EQ(m_Loop.sent.size(), 1u);
    EXPECT_EQ(m_Loop.sent[0].size(), 4u);
    EXPECT_TRUE(m_Loop.inbox.empty());
    g_StandInJournal.Clear();
    COnlineError::ResetAppError();
    COnlineError::AddAppError(ONLINE_APP_ERROR_COMMUNICATION);
    EXPECT_FALSE(m_Scene.RayoverBeforeCouncil());
    COnlineError::ResetAppError();
    EXPECT_EQ(g_StandInJournal.uiCountOf("sndmgrPlaySE"), 1u);
}

// The surrender of an online battle against a player stands once the computer has taken the lost
// peer's side (online type 0 is then 3, side 1's stays): the other side wins.
TEST_F(BtlLockstepTest, ASurrenderAfterThePeerIsLost) {
    SetParam(415, 1'000'000);
    m_Scene.SetOnlineType0(3);
    m_Scene.GiveUp(0);
    EXPECT_EQ(m_Scene.nGetWinner(1), 1);
    EXPECT_EQ(m_Scene.uiGetStateFlags() & CBtlSceneManager::kStateRunning, 0u);
}

TEST_F(BtlLockstepTest, DivergencesHandTheBattleToTheComputer) {
    struct SCase {
        const char* pszName;
        std::vector<CBtlCommand> orders;  // their steps made the packet's
        uint32_t uiHash;
    };
    const SCase cases[] = {
        {"the hash differs", {}, 1234},
        {"a mask naming the receiver's units", {Order(BTL_COMMAND_MOVE, 0, 1, 1000, 1000)}, 0},
        {"a position off the grid", {Order(BTL_COMMAND_MOVE, 0, 1 << 16, -5, 1000)}, 0},
        {"another side's surrender", {Order(BTL_COMMAND_GIVE_UP, 0, 0)}, 0},
        {"an unknown type", {Order(static_cast<EBtlCommand>(20), 0, 0)}, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        m_Scene.SetOnlineType(1);
        m_Scene.SetOnlineState(CBtlSceneManager::kOnlineStateNormal);
        const uint64_t before = PeerOrders();
        const int32_t step = m_Scene.nGetLastRecvOrderStep() + 1;
        std::vector<CBtlCommand> orders = c.orders;
        for (CBtlCommand& order : orders) {
            order.nTick = step;
        }
        PeerPacket(orders, step, c.uiHash);
        m_Scene.RecieveBattleCommand(step);
        EXPECT_EQ(m_Scene.eGetOnlineType(0), 3);
        EXPECT_EQ(PeerOrders(), before);
    }
    // Without the server the battle ends.
    m_Scene.SetOnlineType(1);
    COnlineError::AddAppError(ONLINE_APP_ERROR_SIGNED_OUT);
    m_Scene.ExecErrorInBattle(0, CBtlSceneManager::kOnlineErrorPeerSilent);
    EXPECT_EQ(m_Scene.nGetOnlineState(), CBtlSceneManager::kOnlineStateServerLost);
    EXPECT_NE(m_Scene.uiGetStateFlags() & CBtlSceneManager::kStateEndRequested, 0u);
}

TEST_F(BtlLockstepTest, TheWaitsTimeOut) {
    SetParam(411, 10);
    SetParam(412, 25);
    m_Clock.uiNow = 1000;
    m_Scene.UpdateTimeout();
    m_Clock.uiNow += 9'000;
    m_Scene.UpdateTimeout();
    EXPECT_EQ(m_Scene.eGetOnlineType(0), 1);
    m_Clock.uiNow += 1'500;
    m_Scene.UpdateTimeout();  // one wait of 10.5 s
    EXPECT_EQ(m_Scene.eGetOnlineType(0), 3);
    // All waits together: 8 s and 9 s and 9 s waits, each reset, pass 25 s.
    m_Scene.SetOnlineType(1);
    for (int32_t wait = 0; wait < 3; ++wait) {
        m_Scene.ResetWait();
        m_Scene.UpdateTimeout();
        m_Clock.uiNow += 1;
        m_Scene.UpdateTimeout();
        m_Clock.uiNow += 9'000;
        m_Scene.UpdateTimeout();
    }
    EXPECT_EQ(m_Scene.eGetOnlineType(0), 3);
}

}  // namespace btl_scene_lockstep_test
