// The online state machine over the library's null backend: the lobby's entry and exit through
// sign-in and the online service, a refused sign-in, a device that comes up with an error, a service
// that does not open, a library error on the way in and on the way out, leaving the room from the
// lobby; a room entered through the session and left again; and the observer that ends the modal
// wait.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "gamedata/stand_in_journal.h"
#include "online/core/online_error.h"
#include "online/core/online_main.h"
#include "online/core/online_matching.h"
#include "online/core/online_manager.h"
#include "online/core/online_p2p.h"
#include "online/core/online_session.h"
#include "online/core/online_state_observer.h"
#include "online/net/nuro_core.h"
#include "online/net/nuro_net_context.h"
#include "platform/ac/ac.h"
#include "platform/ac/socket_lib.h"
#include "platform/act/act.h"
#include "platform/fp/fp.h"
#include "platform/kernel/os_time.h"
#include "platform/nex/nex_null_backend.h"
#include "platform/nex/nex_result.h"
#include "platform/nex/nex_settings.h"
#include "support/online/online_layer_test.h"
#include "ui/widgets/inp_event.h"

namespace online_state_test {

COnlineManager* Manager() { return COnlineManager::GetInstance(); }
COnlineState* State() { return Manager()->pGetState(); }

std::vector<int32_t> g_States;
void TakeChange(int32_t /*from*/, int32_t to) { g_States.push_back(to); }

class OnlineStateTest : public online_support::COnlineLayerTest {
protected:
    void SetUp() override
    {
        COnlineLayerTest::SetUp();
        g_StandInJournal.Clear();
        g_States.clear();
        COnlineState::SetStateChangeHook(&TakeChange);
        ASSERT_EQ(Online_Init(nullptr), 1);
    }
    void TearDown() override
    {
        COnlineState::SetStateChangeHook(nullptr);
        COnlineLayerTest::TearDown();
        g_StandInJournal.Clear();
    }
    static std::string strStates()
    {
        std::string text;
        for (int32_t state : g_States) {
            text += std::to_string(state) + " ";
        }
        return text;
    }
};

TEST_F(OnlineStateTest, EntersTheLobbyAndLeavesItBackToOffline)
{
    State()->RequestEnterLobby();
    ASSERT_TRUE(bPumpUntil([] { return State()->bFinishedEnterLobby(); })) << strStates();
    EXPECT_TRUE(State()->IsInLobby()) << strStates();
    EXPECT_NE(Manager()->pGetOnlineMain(), nullptr);
    EXPECT_NE(Manager()->pGetRanking(), nullptr);
    EXPECT_EQ(Online_isServiceSignedIn(), 1);
    // Leaving the room in the lobby ends at once and comes back to the lobby.
    State()->RequestLeaveRoom();
    ASSERT_TRUE(bPumpUntil([] { return State()->bFinishedLeaveRoom() && State()->IsInLobby(); })) << strStates();
    State()->RequestLeaveLobby();
    ASSERT_TRUE(bPumpUntil([] { return State()->bFinishedLeaveLobby(); })) << strStates();
    EXPECT_EQ(g_States, (std::vector<int32_t>{0, 1, 2, 3, 21, 3, 22, 23, 24, -1}));
    EXPECT_EQ(Manager()->pGetRanking(), nullptr);
    EXPECT_EQ(Online_isServiceSignedIn(), 0);
    EXPECT_FALSE(Manager()->isNuroFlag(E_ONLINEMGR_NURO_SIGNED_IN));
    EXPECT_FALSE(COnlineError::IsExistAppError());
}

TEST_F(OnlineStateTest, AFailedEntryComesBackToOfflineWithoutTheLobby)
{
    struct SCase {
        const char* pszName;
        std::vector<int32_t> states;
        int32_t nAppError;
    };
    const SCase cases[] = {
        // The service refuses the login: the library reports the failure, which stops the machine.
        {"service", {0, 1, 2, 25}, ONLINE_APP_ERROR_COMMUNICATION},
        // The device comes up with an error: the device layer reports it as the library's error in the
        // same poll, before the sign-in state is read.
        {"device", {0, 1, 25}, ONLINE_APP_ERROR_COMMUNICATION},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        g_States.clear();
        if (std::string(c.pszName) == "service") {
            plat::nex::NexNullScriptOutcome("ServerLink::Login", plat::nex::kResultSecurityFailure);
        } else {
            plat::AcScriptConnectFailure();
        }
        State()->RequestEnterLobby();
        ASSERT_TRUE(bPumpUntil([&] { return g_States.size() >= c.states.size(); })) << strStates();
        for (int32_t frame = 0; frame < 20; ++frame) {
            Online_Update();
        }
        EXPECT_EQ(g_States, c.states);
        EXPECT_EQ(COnlineError::GetAppError(), c.nAppError);
        State()->RequestLeaveLobby();
        ASSERT_TRUE(bPumpUntil([] { return State()->bFinishedLeaveLobby(); })) << strStates();
        EXPECT_EQ(State()->nGetState(), COnlineState::STATE_OFFLINE);
    }
}

// A device that refuses the sign-in at once leaves the library's error behind: the machine stops in
// the error state instead of retrying, and the next entry signs in.
TEST_F(OnlineStateTest, ARefusedSignInStopsTheMachineUntilTheNextRequest)
{
    plat::AcScriptConnectResult(nn::ac::kResultBusy);
    State()->RequestEnterLobby();
    Online_Update();
    EXPECT_EQ(State()->nGetState(), COnlineState::STATE_ERROR);
    EXPECT_EQ(COnlineError::GetAppError(), ONLINE_APP_ERROR_COMMUNICATION);
    EXPECT_TRUE(State()->bFinishedEnterLobby());
    EXPECT_FALSE(State()->IsInLobby());
    State()->RequestEnterLobby();
    ASSERT_TRUE(bPumpUntil([] { return State()->IsInLobby(); })) << strStates();
    EXPECT_EQ(g_States, (std::vector<int32_t>{0, 25, 0, 1, 2, 3}));
    EXPECT_FALSE(COnlineError::IsExistAppError()) << "the entry reset the error";
}

TEST_F(OnlineStateTest, ALibraryErrorStopsTheWayInButNotTheWayOut)
{
    State()->RequestEnterLobby();
    ASSERT_TRUE(bPumpUntil([] { return State()->IsInLobby(); })) << strStates();
    // A socket of the room just left, closed before its opponent came, reported by its thread only
    // once the leave has ended: the lobby stays as it is.
    _nuroSetForceLastErrorWithSdk(COnlineError::kNuroCodeClosedBeforeOpen, 0);
    Online_Update();
    EXPECT_EQ(State()->nGetState(), COnlineState::STATE_LOBBY);
    EXPECT_EQ(COnlineError::GetAppError(), 0);
    _nuroSetForceLastErrorWithSdk(static_cast<int32_t>(0x80282005u), 0);
    Online_Update();
    EXPECT_EQ(State()->nGetState(), COnlineState::STATE_ERROR);
    EXPECT_EQ(COnlineError::GetAppError(), ONLINE_APP_ERROR_COMMUNICATION);
    // A request leaves the error state; an error on the way out does not stop the exit.
    State()->RequestLeaveLobby();
    Online_Update();
    _nuroSetForceLastErrorWithSdk(static_cast<int32_t>(0x80282005u), 0);
    ASSERT_TRUE(bPumpUntil([] { return State()->bFinishedLeaveLobby(); })) << strStates();
    EXPECT_EQ(State()->nGetState(), COnlineState::STATE_OFFLINE);
}

// The observer ends the modal wait when the layer has failed: an application error while online, or
// no longer online at all; never while the error viewer is up or while errors are held back.
TEST_F(OnlineStateTest, TheObserverEndsTheWaitWhenTheLayerHasFailed)
{
    struct SCase {
        const char* pszName;
        bool bOnline;
        int32_t nError;
        bool bIgnoring;
        bool bEnds;
    };
    const SCase cases[] = {
        {"online, no error", true, 0, false, false},
        {"online, an error", true, ONLINE_APP_ERROR_COMMUNICATION, false, true},
        {"online, an error held back", true, ONLINE_APP_ERROR_COMMUNICATION, true, false},
        {"offline", false, 0, false, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        if (c.bOnline && Manager()->pGetOnlineMain() == nullptr) {
            Manager()->CreateOnlineMainHandler();
        } else if (!c.bOnline) {
            Manager()->DestroyOnlineMainHandler();
        }
        COnlineError::Clear();
        COnlineError::AddAppError(c.nError);
        if (c.bIgnoring) {
            COnlineError::BeginIgnoreError();
        }
        CInpEvent::s_bCancel = 0;
        COnlineStateObserver::pGetInstance()->Update();
        EXPECT_EQ(CInpEvent::s_bCancel != 0, c.bEnds);
    }
    // The error viewer on screen: nothing.
    SetOnlineErrorViewer({[] { return true; }, [] { return true; }, nullptr});
    CInpEvent::s_bCancel = 0;
    COnlineStateObserver::pGetInstance()->Update();
    EXPECT_EQ(CInpEvent::s_bCancel, 0);
    SetOnlineErrorViewer({});
    COnlineError::Clear();
}

}  // namespace online_state_test

namespace online_state_test {

// The room over the null backend's in-process server: the session comes into being at the connect,
// the automatic match opens a gathering of its own (no other player is there), and the peer-to-peer
// set-up that follows attaches to it and opens both sockets as the owner, then waits for a member;
// leaving the room closes the sockets, lets the peer-to-peer layer go and ends the session.
TEST_F(OnlineStateTest, EnteringARoomMatchesThroughTheSessionAndLeavingEndsIt)
{
    State()->RequestEnterLobby();
    ASSERT_TRUE(bPumpUntil([] { return State()->IsInLobby(); })) << strStates();
    g_States.clear();
    ASSERT_EQ(Manager()->pGetP2p(), nullptr);
    State()->RequestEnterRoom();
    ASSERT_TRUE(bPumpUntil([] { return State()->nGetState() == COnlineState::STATE_SETTING_UP_P2P; }))
        << strStates();
    EXPECT_NE(Manager()->pGetP2p(), nullptr) << "the connect makes the peer-to-peer handler";
    COnlineSession* session = Manager()->pGetSession();
    ASSERT_NE(session, nullptr);
    EXPECT_EQ(session->eGetState(), E_SESSION_STATE_IN_SESSION);
    EXPECT_TRUE(Manager()->isNuroFlag(E_ONLINEMGR_NURO_SESSION_JOINED));
    EXPECT_TRUE(Manager()->isStateFlag(E_ONLINE_STATE_MATCHING_SERVER_SELECTED));
    EXPECT_EQ(session->GetLocalSlot(), 0);
    EXPECT_TRUE(session->IsPlayerInfoValid(0)) << "the own entry is marked once the room is had";
    uint32_t own = 0;
    ASSERT_TRUE(COnlineManager::bGetMyPrincipalID(&own));
    EXPECT_EQ(session->pGetSceNpId(0)->uiPrincipalId, own);

    ASSERT_TRUE(bPumpUntil([] { return State()->nGetState() == COnlineState::STATE_WAIT_SOCKETS; })) << strStates();
    COnlineP2p* p2p = Manager()->pGetP2p();
    ASSERT_NE(p2p, nullptr);
    EXPECT_EQ(p2p->eGetState(), E_P2P_STATE_UP);
    EXPECT_TRUE(Manager()->isNuroFlag(E_ONLINEMGR_NURO_P2P));
    ASSERT_NE(p2p->pGetUnreliableSocket(), nullptr);
    ASSERT_NE(p2p->pGetReliableSocket(), nullptr);
    EXPECT_EQ(p2p->pGetUnreliableSocket()->eGetState(), E_P2P_SOCKET_OPEN);
    EXPECT_EQ(p2p->pGetReliableSocket()->eGetState(), E_P2P_SOCKET_OPEN);
    EXPECT_EQ(Manager()->pGetOnlineMain()->uiGetStep(), COnlineMain::kStepP2pReady);
    EXPECT_FALSE(Manager()->pGetOnlineMain()->isFailureLatched());
    EXPECT_EQ(COnlineError::GetAppError(), 0) << "the set-up records no error";
    State()->RequestLeaveRoom();
    ASSERT_TRUE(bPumpUntil([] { return State()->bFinishedLeaveRoom() && State()->IsInLobby(); })) << strStates();
    EXPECT_EQ(Manager()->pGetP2p(), nullptr);
    EXPECT_FALSE(Manager()->isNuroFlag(E_ONLINEMGR_NURO_P2P));
    EXPECT_EQ(Manager()->pGetSession(), nullptr);
    EXPECT_FALSE(Manager()->isNuroFlag(E_ONLINEMGR_NURO_SESSION_JOINED));
    EXPECT_EQ(g_States, (std::vector<int32_t>{4, 5, 12, 13, 14, 15, 16, 21, 3})) << strStates();

    // A second room starts from a fresh session and a fresh peer-to-peer handler, made by the connect
    // again: it opens both sockets as the owner once more, and leaving lets both go again.
    g_States.clear();
    State()->RequestEnterRoom();
    ASSERT_TRUE(bPumpUntil([] { return State()->nGetState() == COnlineState::STATE_WAIT_SOCKETS; })) << strStates();
    ASSERT_NE(Manager()->pGetP2p(), nullptr);
    EXPECT_EQ(Manager()->pGetP2p()->pGetReliableSocket()->eGetState(), E_P2P_SOCKET_OPEN);
    EXPECT_FALSE(Manager()->pGetOnlineMain()->isFailureLatched());
    State()->RequestLeaveRoom();
    ASSERT_TRUE(bPumpUntil([] { return State()->bFinishedLeaveRoom() && State()->IsInLobby(); })) << strStates();
    EXPECT_EQ(Manager()->pGetP2p(), nullptr);
    EXPECT_EQ(Manager()->pGetSession(), nullptr);
    State()->RequestLeaveLobby();
    ASSERT_TRUE(bPumpUntil([] { return State()->bFinishedLeaveLobby(); })) << strStates();
}

// The layer ended while a room's sockets are open as the owner (the program's exit in the middle of
// a matching): the peer-to-peer layer lets its sockets go to the transport, whose cleanup ends their
// communicate threads, and the end returns.
TEST_F(OnlineStateTest, TheLayersEndWithARoomsSocketsOpenEndsTheirThreads)
{
    State()->RequestEnterLobby();
    ASSERT_TRUE(bPumpUntil([] { return State()->IsInLobby(); })) << strStates();
    State()->RequestEnterRoom();
    ASSERT_TRUE(bPumpUntil([] { return State()->nGetState() == COnlineState::STATE_WAIT_SOCKETS; })) << strStates();
    // The service is closed first (the online service's adapter is not to stop while logged in):
    // the room stays, and so do the transport sockets under its sockets, with their threads.
    LogOut();
    ASSERT_EQ(State()->nGetState(), COnlineState::STATE_WAIT_SOCKETS) << strStates();
    int32_t threads = 0;
    for (int32_t i = 0; i < _GetNetContext()->socketCount; ++i) {
        threads += _GetNetContext()->socketTable[i].thread != nullptr ? 1 : 0;
    }
    ASSERT_GT(threads, 0);
    std::promise<void> ended;
    std::future<void> end = ended.get_future();
    std::thread ender([&] {
        Online_Term();
        ended.set_value();
    });
    // Only a guard against a hang: the end returns as soon as the threads have ended.
    if (end.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
        ADD_FAILURE() << "the layer's end never returned: a communicate thread slept on";
        std::_Exit(1);
    }
    ender.join();
    EXPECT_FALSE(COnlineManager::IsInitialized());
}

// A peer-to-peer layer that refuses the session (here: bound to another one already) latches the
// attach failure and opens no socket; the layer's own error stops the machine in its error state, and
// leaving the room still lets the handler and the session go.
TEST_F(OnlineStateTest, ARefusedAttachLatchesItsErrorAndOpensNoSocket)
{
    State()->RequestEnterLobby();
    ASSERT_TRUE(bPumpUntil([] { return State()->IsInLobby(); })) << strStates();
    Manager()->CreateP2pHandler();
    COnlineP2p* p2p = Manager()->pGetP2p();
    ASSERT_NE(p2p, nullptr);
    p2p->Initialize();
    NuroSessionHandle other = 0;
    ASSERT_TRUE(p2p->AttachSession(&other));
    State()->RequestEnterRoom();
    ASSERT_TRUE(bPumpUntil([] { return Manager()->pGetOnlineMain()->isFailureLatched(); })) << strStates();
    EXPECT_EQ(COnlineError::GetAppError(), ONLINE_APP_ERROR_P2P_ATTACH);
    EXPECT_EQ(State()->nGetState(), COnlineState::STATE_ERROR);
    EXPECT_EQ(p2p->pGetUnreliableSocket(), nullptr);
    EXPECT_EQ(p2p->pGetReliableSocket(), nullptr);
    State()->RequestLeaveRoom();
    ASSERT_TRUE(bPumpUntil([] { return State()->bFinishedLeaveRoom() && State()->IsInLobby(); })) << strStates();
    EXPECT_EQ(Manager()->pGetP2p(), nullptr);
    EXPECT_EQ(Manager()->pGetSession(), nullptr);
    State()->RequestLeaveLobby();
    ASSERT_TRUE(bPumpUntil([] { return State()->bFinishedLeaveLobby(); })) << strStates();
}

}  // namespace online_state_test
