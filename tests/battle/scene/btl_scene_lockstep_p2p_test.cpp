// The online lockstep over the online layer's reliable peer-to-peer socket: with the socket open the
// battle's packets go out on it and the peer's packets come in from it (the peer-to-peer layer runs
// over a scripted transport and session); once the socket is closed the lockstep's send fails.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle/scene/btl_command.h"
#include "battle/scene/btl_scene_manager.h"
#include "core/memory/memory_pool.h"
#include "online/core/match_requests.h"
#include "online/core/online_error.h"
#include "online/core/online_manager.h"
#include "online/core/online_p2p.h"
#include "online/net/p2p_fake_lower.h"

#include "battle/battle_fixture.h"

namespace btl_scene_lockstep_p2p_test {

using p2p_fake::Bytes;

int32_t FakeLocalSlot(const NuroSessionHandle*) { return p2p_fake::g_pFake->localSlot; }
bool FakeMemberIsValid(const NuroSessionHandle*, int32_t slot)
{
    return slot >= 0 && slot < 2 && (p2p_fake::g_pFake->validSlots >> slot & 1u) != 0;
}
constexpr SP2pMembershipCalls kFakeMembership{&FakeLocalSlot, &FakeMemberIsValid};

class BtlLockstepP2pTest : public battle_test::CBattleTest {
protected:
    void SetUp() override
    {
        CBattleTest::SetUp();
        COnlineError::Clear();
        online_support::CLibraryAllocator::Reset();
        NuroStartupParam startup = online_support::StartupParam();
        ASSERT_EQ(nuroStartup(&startup), NURO_RESULT_SUCCESS);
        ASSERT_EQ(sys_memory_allocate(16, &m_pPoolArea), 0);
        m_Fake.slotNum = 2;
        m_Fake.validSlots = 0x3;
        m_Fake.localSlot = 1;
        m_Fake.netCallback = &p2p_fake::OwnerNet;
        m_Fake.sessionCallback = &p2p_fake::OwnerSession;
        p2p_fake::g_pFake = &m_Fake;
        _nuroP2pSetLowerCalls(&p2p_fake::kFakeCalls);
        COnlineP2p::SetMembershipCalls(&kFakeMembership);

        // The member's reliable socket to the host, open.
        COnlineManager* manager = COnlineManager::GetInstance();
        manager->CreateP2pHandler();
        m_pP2p = manager->pGetP2p();
        ASSERT_NE(m_pP2p, nullptr);
        m_pP2p->Initialize();
        ASSERT_TRUE(manager->isNuroFlag(E_ONLINEMGR_NURO_P2P));
        ASSERT_TRUE(m_pP2p->InterfaceUp());
        ASSERT_TRUE(m_pP2p->AttachSession(&m_Session));
        ASSERT_TRUE(m_pP2p->OpenReliableSocket());
        NuroNetEventRecord opened{};
        opened.socket = NuroNetSocket{101, 0};
        m_Fake.netCallback(NURO_NET_EV_OPEN, 0, &opened);
        _nuroP2pPoll();
        _nuroP2pPoll();
        ASSERT_EQ(m_pP2p->pGetReliableSocket()->eGetState(), E_P2P_SOCKET_OPEN);

        CBtlSceneManager::SetPlayerSide(0);
        m_Param = Record(0, 0, {0, 10});
        CreateScene(m_Param);
        m_Scene.SetOnlineType(1);
    }
    void TearDown() override
    {
        COnlineManager::GetInstance()->DestroyP2pHandler();
        COnlineManager::GetInstance()->ResetNuroFlag(E_ONLINEMGR_NURO_P2P_SOCKET);
        COnlineP2p::SetMembershipCalls(nullptr);
        _nuroP2pSetLowerCalls(nullptr);
        p2p_fake::g_pFake = nullptr;
        sys_memory_free(m_pPoolArea);
        nuroCleanup();
        EXPECT_EQ(online_support::CLibraryAllocator::rHeld().load(), 0);
        COnlineError::ResetAppError();
        CBattleTest::TearDown();
    }
    // The peer's packet of step: no orders, the trailer with the hash.
    Bytes PeerPacket(int32_t step, uint32_t hash)
    {
        Bytes packet(800, 0);
        CBtlCommand trailer;
        const int32_t params[3] = {static_cast<int32_t>(hash), 0, 0};
        trailer.Set(BTL_COMMAND_TRAILER, step, params, 3);
        trailer.Write(packet.data());
        return packet;
    }

    p2p_fake::SFake m_Fake;
    NuroSessionHandle m_Session = 7;
    COnlineP2p* m_pP2p = nullptr;
    void* m_pPoolArea = nullptr;
    CBtlSceneManager::SInitParam m_Param;
};

TEST_F(BtlLockstepP2pTest, StepsTravelOverTheReliableSocketUntilItCloses)
{
    // Step 0 goes out at once on the socket to the host.
    EXPECT_TRUE(m_Scene.bUpdateOnline());
    std::vector<p2p_fake::SStored>& sent = m_Fake.sockets[0].stored;
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].bytes.size(), 800u);
    CBtlCommand trailer;
    ASSERT_TRUE(CBtlCommand::bRead(sent[0].bytes.data(), 20, &trailer));
    EXPECT_EQ(trailer.eCommand, BTL_COMMAND_TRAILER);
    EXPECT_EQ(trailer.nTick, 0);

    // The peer's step 0 arrives on the socket in two parts; the lockstep takes it whole.
    EXPECT_FALSE(m_Scene.RecieveBattleCommand(0));
    const Bytes packet = PeerPacket(0, m_Scene.nGetHash());
    m_Fake.sockets[0].incoming.push_back({Bytes(packet.begin(), packet.begin() + 300), 0});
    EXPECT_FALSE(m_Scene.RecieveBattleCommand(0));
    m_Fake.sockets[0].incoming.push_back({Bytes(packet.begin() + 300, packet.end()), 0});
    EXPECT_TRUE(m_Scene.RecieveBattleCommand(0));
    EXPECT_EQ(m_Scene.nGetLastRecvOrderStep(), 0);

    // Closed: nothing more leaves.
    ASSERT_TRUE(m_pP2p->CloseReliableSocket());
    EXPECT_FALSE(m_Scene.SendBattleCommand(1));
    EXPECT_EQ(sent.size(), 1u);
}

}  // namespace btl_scene_lockstep_p2p_test
