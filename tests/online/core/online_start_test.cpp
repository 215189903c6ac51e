// The online manager over the library's null backend: the start-up module by module with each step
// failing in turn, the clean-up in reverse, the poll, the device and service callbacks, sign-in and
// sign-out, the online service's open and close, the transport socket, the battle's channel without
// sockets, and the allocation functions; and the request layer's work data between Initialize and
// Destroy.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "core/file/err_log_file.h"
#include "core/system/safe_memory_allocator.h"
#include "gamedata/stand_in_journal.h"
#include "online/core/online_error.h"
#include "online/core/online_main.h"
#include "online/core/online_manager.h"
#include "online/core/quor_net.h"
#include "online/core/srv_data_request.h"
#include "online/net/nuro_device.h"
#include "online/net/nuro_net.h"
#include "online/net/nuro_net_context_internal.h"
#include "online/net/nuro_net_errors.h"
#include "online/net/nuro_net_interface.h"
#include "online/net/nuro_session.h"
#include "online/net/nuro_session_adapter_port.h"
#include "online/net/nuro_session_manager.h"
#include "online/net/nuro_net_vsocket.h"
#include "online/nex/nex_net_port.h"
#include "online/nex/nuro_nex.h"
#include "platform/ac/ac.h"
#include "platform/ac/socket_lib.h"
#include "platform/act/act.h"
#include "platform/fp/fp.h"
#include "platform/kernel/os_time.h"
#include "platform/nex/nex_null_backend.h"
#include "platform/nex/nex_settings.h"
#include "support/online/library_allocator.h"
#include "support/online/online_layer_test.h"

namespace online_start_test {

constexpr uint32_t kRunningModules = 1u << E_ONLINEMGR_NURO_CORE | 1u << E_ONLINEMGR_NURO_DEVICE |
                                     1u << E_ONLINEMGR_NURO_NET | 1u << E_ONLINEMGR_NURO_NEX |
                                     1u << E_ONLINEMGR_NURO_SESSION;
COnlineManager* Manager() { return COnlineManager::GetInstance(); }

// The error log's lines.
std::vector<std::string> g_Log;
void TapLog(void* /*context*/, const char* text) { g_Log.emplace_back(text); }

class OnlineManagerTest : public online_support::COnlineLayerTest {
protected:
    void SetUp() override
    {
        COnlineLayerTest::SetUp();
        NuroSessionSetAdapterPort(nullptr);
        _nuroNetSetAdapterOps(nullptr);
        g_StandInJournal.Clear();
        g_Log.clear();
        CErrLogFile::SetTap(&TapLog, nullptr);
    }
    void TearDown() override
    {
        CErrLogFile::SetTap(nullptr, nullptr);
        LogOut();
        COnlineManager::GetInstance()->Reset();
        StopLeftModules();
        NuroSessionSetAdapterPort(nullptr);
        _nuroNetSetAdapterOps(nullptr);
        COnlineLayerTest::TearDown();
        g_StandInJournal.Clear();
    }
    // What a failed start-up left running (the manager's Term does nothing then).
    static void StopLeftModules()
    {
        if (_nuroGetCtxNoAssertion() == nullptr) {
            return;
        }
        if (nuroSessionCtxGet() != nullptr) {
            nuroSessionInetCleanup();
        }
        if (Nuro::Nex::getContext() != nullptr) {
            nuroNexCleanup();
        }
        if (_GetNetContext() != nullptr) {
            nuroNetInetCleanup();
        }
        if (_nuroSearchModuleInfo(NURO_MODULE_DEVICE) != nullptr) {
            nuroDeviceInetCleanup();
        }
        nuroCleanup();
    }
    static void SignInAndWait()
    {
        ASSERT_EQ(Online_SignIn(), 1);
        ASSERT_TRUE(bPumpUntil([] { return Online_GetSignInState() != COnlineManager::kSignedOut; }));
    }
};

TEST_F(OnlineManagerTest, EachFailingStartStepLeavesTheStepsBeforeItRunning)
{
    // A transport that is still started from before refuses a second start-up.
    static NuroNetContext s_StaleTransport{};
    struct SCase {
        const char* pszName;
        void (*pfnArrange)();
        uint32_t uiRunning;
    };
    const SCase cases[] = {
        {"library core",
         [] {
             const NuroStartupParam param = online_support::StartupParam();
             ASSERT_EQ(nuroStartup(&param), NURO_RESULT_SUCCESS);
         },
         0},
        {"transport", [] { _nuroNetSetContext(&s_StaleTransport); },
         1u << E_ONLINEMGR_NURO_CORE | 1u << E_ONLINEMGR_NURO_DEVICE},
        // An adapter table without its calls: the session layer refuses to start.
        {"session module", [] { static const NuroSessionAdapterPort s_None{}; NuroSessionSetAdapterPort(&s_None); },
         1u << E_ONLINEMGR_NURO_CORE | 1u << E_ONLINEMGR_NURO_DEVICE | 1u << E_ONLINEMGR_NURO_NET |
             1u << E_ONLINEMGR_NURO_NEX},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        online_support::CLibraryAllocator::Reset();
        c.pfnArrange();
        EXPECT_EQ(Online_Init(nullptr), 0);
        EXPECT_FALSE(COnlineManager::IsInitialized());
        EXPECT_EQ(Manager()->uiGetNuroFlags(), c.uiRunning);
        // A refused transport start-up leaves its module unregistered.
        EXPECT_EQ(_nuroSearchModuleInfo(NURO_MODULE_NET) != nullptr, (c.uiRunning >> E_ONLINEMGR_NURO_NET & 1u) != 0);
        if (_GetNetContext() == &s_StaleTransport) {
            _nuroNetSetContext(nullptr);
        }
        // Not initialised: the poll and the clean-up do nothing.
        EXPECT_EQ(Online_Update(), 0);
        Online_Term();
        EXPECT_EQ(Manager()->uiGetNuroFlags(), c.uiRunning);
        EXPECT_NE(_nuroGetCtxNoAssertion(), nullptr);
        StopLeftModules();
        Manager()->NuroFlagClear();
    }
}

TEST_F(OnlineManagerTest, StartsEveryModuleOnceAndStopsThemAll)
{
    EXPECT_EQ(Online_Update(), 0) << "before the start";
    ASSERT_EQ(Online_Init(nullptr), 1);
    EXPECT_TRUE(COnlineManager::IsInitialized());
    EXPECT_EQ(Manager()->uiGetNuroFlags(), kRunningModules);
    EXPECT_NE(Nuro::Nex::getContext(), nullptr);
    const NuroNetContext* transport = _GetNetContext();
    ASSERT_NE(transport, nullptr);
    EXPECT_NE(_nuroSearchModuleInfo(NURO_MODULE_NET), nullptr);
    // The transport's table holds the manager's sockets; its communicate threads run at priority 17.
    EXPECT_EQ(transport->socketCount, 3);
    EXPECT_EQ(transport->threadPriority, 17u);
    // Its virtual sockets reach the adapter through the adapter's table.
    EXPECT_EQ(_nuroNetGetAdapterOps(), Nuro::pNexNetAdapterOps());
    EXPECT_NE(nuroSessionCtxGet(), nullptr);
    const Nuro::Session::Inet::Manager* session = Nuro::Session::getSessionManager();
    ASSERT_NE(session, nullptr);
    EXPECT_NE(Nuro::Session::_nuroSessionGetSearchQuery(1), nullptr) << "the session search query";
    // The session layer's callback stands in front of the manager's; the adapter's other events
    // reach the manager through it.
    ASSERT_NE(Nuro::Nex::getContext()->eventCallback, nullptr);
    EXPECT_NE(Nuro::Nex::getContext()->eventCallback, &COnlineManager::NuroNexCallback);
    Nuro::Nex::getContext()->eventCallback(NURO_NEX_EVENT_OPEN, 0, nullptr);
    EXPECT_EQ(Online_isServiceSignedIn(), 1);
    Nuro::Nex::getContext()->eventCallback(NURO_NEX_EVENT_CLOSE, 0, nullptr);
    EXPECT_EQ(Online_isServiceSignedIn(), 0);
    EXPECT_NE(CCafeNet::pGetNuroNexAllocator(), nullptr);
    EXPECT_EQ(g_StandInJournal.uiCountOf("CCafeNet::Init"), 1u);
    // The game server's identity from the settings reaches the library.
    EXPECT_EQ(_nurocafeGetNexId(), plat::nex::GetOnlineSettings().uiGameServerId);
    const std::u16string key(_nurocafeGetAccessKey());
    EXPECT_EQ(key.size(), 8u);

    // A second start starts nothing again.
    ASSERT_EQ(Online_Init(nullptr), 1);
    EXPECT_EQ(g_StandInJournal.uiCountOf("CCafeNet::Init"), 1u);
    EXPECT_EQ(_GetNetContext(), transport);
    EXPECT_EQ(Nuro::Session::getSessionManager(), session);

    // Every frame polls the library's modules.
    static uint32_t s_uiPolls = 0;
    s_uiPolls = 0;
    const NuroModuleCallbacks counter{0, nullptr, [] { ++s_uiPolls; }};
    ASSERT_EQ(_nuroRegisterModuleEx(static_cast<NuroModule>(99), 0, &counter), NURO_RESULT_SUCCESS);
    EXPECT_EQ(Online_Update(), 0);
    EXPECT_EQ(Online_Update(), 0);
    EXPECT_EQ(s_uiPolls, 2u);
    _nuroUnregisterModule(static_cast<NuroModule>(99));

    Online_Term();
    EXPECT_FALSE(COnlineManager::IsInitialized());
    EXPECT_EQ(Manager()->uiGetNuroFlags(), 0u);
    EXPECT_EQ(_nuroGetCtxNoAssertion(), nullptr);
    EXPECT_EQ(_GetNetContext(), nullptr);
    EXPECT_EQ(Nuro::Nex::getContext(), nullptr);
    EXPECT_EQ(CCafeNet::pGetNuroNexAllocator(), nullptr);
    EXPECT_EQ(g_StandInJournal.uiCountOf("CCafeNet::Term"), 1u);
    EXPECT_EQ(Online_Update(), 0) << "after the end";
    // The layer starts again afterwards, the session layer with it.
    ASSERT_EQ(Online_Init(nullptr), 1);
    EXPECT_NE(Nuro::Session::getSessionManager(), nullptr);
    Online_Term();
    EXPECT_EQ(Nuro::Session::getSessionManager(), nullptr);
    EXPECT_EQ(_nuroGetCtxNoAssertion(), nullptr);
    EXPECT_FALSE(COnlineManager::IsInitialized());
}

TEST_F(OnlineManagerTest, TheCallbacksSetTheSignInAndServiceStates)
{
    struct SDevice {
        int32_t nEvent;
        int32_t nResult;
        int32_t nSigned;
        bool bOffline;
    };
    const SDevice devices[] = {
        {NURO_DEVICE_EVENT_UP, 0, COnlineManager::kSignedIn, false},
        {NURO_DEVICE_EVENT_UP, NURO_DEVICE_ERROR_NETWORK, COnlineManager::kSignInError, false},
        {NURO_DEVICE_EVENT_DOWN, 0, COnlineManager::kSignedOut, false},
        {NURO_DEVICE_EVENT_HANGUP, 0, COnlineManager::kSignedOut, true},
    };
    for (const SDevice& c : devices) {
        COnlineError::SetOffline(0);
        Manager()->OnDeviceEvent(NURO_DEVICE_EVENT_UP, 0);
        Manager()->OnDeviceEvent(c.nEvent, c.nResult);
        EXPECT_EQ(Online_GetSignInState(), c.nSigned) << c.nEvent;
        EXPECT_EQ(COnlineError::IsOffline(), c.bOffline) << c.nEvent;
    }
    COnlineError::SetOffline(0);
    EXPECT_EQ(COnlineManager::NuroNexCallback(NURO_NEX_EVENT_OPEN, 0, nullptr), 0);
    EXPECT_EQ(Online_isServiceSignedIn(), 1);
    COnlineManager::NuroNexCallback(NURO_NEX_EVENT_OPEN, NURO_NEX_ERROR_LOGIN, nullptr);
    EXPECT_EQ(Online_isServiceSignedIn(), 0);
    COnlineManager::NuroNexCallback(NURO_NEX_EVENT_OPEN, 0, nullptr);
    COnlineManager::NuroNexCallback(NURO_NEX_EVENT_CLOSE, 0, nullptr);
    EXPECT_EQ(Online_isServiceSignedIn(), 0);
    EXPECT_FALSE(Manager()->isServiceClosePending());
    // The library went offline: a sign-out behind whatever error was there.
    COnlineError::AddAppError(ONLINE_APP_ERROR_NOT_FOUND);
    COnlineManager::NuroNexCallback(NURO_NEX_EVENT_OFFLINE, 0, nullptr);
    EXPECT_TRUE(COnlineError::IsOffline());
    EXPECT_TRUE(COnlineError::IsSignoutError());
    EXPECT_EQ(COnlineError::GetAppError(), ONLINE_APP_ERROR_NOT_FOUND);
    COnlineManager::NuroNexCallback(NURO_NEX_EVENT_STORAGE_DELETE, 0, nullptr);
    EXPECT_EQ(Manager()->m_uiDeleteDone, 1u);
}

TEST_F(OnlineManagerTest, SignsInAndOutThroughTheDevice)
{
    ASSERT_EQ(Online_Init(nullptr), 1);
    SignInAndWait();
    EXPECT_EQ(Online_GetSignInState(), COnlineManager::kSignedIn);
    EXPECT_TRUE(Manager()->isNuroFlag(E_ONLINEMGR_NURO_SIGNED_IN));
    EXPECT_EQ(plat::nFpGetInitializeDepth(), 1);
    EXPECT_EQ(g_Log, (std::vector<std::string>{"net device b\n", "net device e\n"}));
    COnlineError::SetOffline(1);
    ASSERT_EQ(Online_SignOut(), 1);
    EXPECT_FALSE(COnlineError::IsOffline());
    EXPECT_FALSE(Manager()->isNuroFlag(E_ONLINEMGR_NURO_SIGNED_IN));
    EXPECT_EQ(plat::nFpGetInitializeDepth(), 0);
    ASSERT_TRUE(bPumpUntil([] { return !nuroDeviceIsActive(); }));
    EXPECT_EQ(Online_GetSignInState(), COnlineManager::kSignedOut);

    // Refused at once: the log tells it, no flag.
    g_Log.clear();
    plat::AcScriptConnectResult(nn::ac::kResultBusy);
    EXPECT_EQ(Online_SignIn(), 0);
    EXPECT_EQ(g_Log, (std::vector<std::string>{"net device b\n", "net device e\n", "net device error\n"}));
    EXPECT_FALSE(Manager()->isNuroFlag(E_ONLINEMGR_NURO_SIGNED_IN));
    // The friend service refuses.
    plat::FpFailNextInitialize();
    EXPECT_EQ(Online_SignIn(), 0);
    EXPECT_FALSE(Manager()->isNuroFlag(E_ONLINEMGR_NURO_SIGNED_IN));
    ASSERT_TRUE(bPumpUntil([] { return Online_GetSignInState() == COnlineManager::kSignedIn; }));
    ASSERT_EQ(Online_SignOut(), 1);
    ASSERT_TRUE(bPumpUntil([] { return !nuroDeviceIsActive(); }));

    // The device comes up with an error: sign-in state 2, and the sign-out leaves the device alone.
    plat::AcScriptConnectFailure();
    SignInAndWait();
    EXPECT_EQ(Online_GetSignInState(), COnlineManager::kSignInError);
    ASSERT_EQ(Online_SignOut(), 1);
    EXPECT_EQ(Online_GetSignInState(), COnlineManager::kSignInError) << "no down request";
    EXPECT_FALSE(Manager()->isNuroFlag(E_ONLINEMGR_NURO_SIGNED_IN));
}

TEST_F(OnlineManagerTest, OpensAndClosesTheOnlineService)
{
    ASSERT_EQ(Online_Init(nullptr), 1);
    SignInAndWait();
    ASSERT_EQ(Online_OpenService(), 1);
    EXPECT_TRUE(Manager()->isNuroFlag(E_ONLINEMGR_NURO_SERVICE));
    EXPECT_TRUE(Manager()->isServiceOpenPending());
    ASSERT_TRUE(bPumpUntil([] { return !Manager()->isServiceOpenPending(); }));
    EXPECT_EQ(Online_isServiceSignedIn(), 1);
    uint32_t principal = 0;
    EXPECT_TRUE(COnlineManager::bGetMyPrincipalID(&principal));
    SceNpId own{77};
    EXPECT_TRUE(COnlineManager::bGetMyPrincipalID(&own));
    EXPECT_EQ(own.uiPrincipalId, principal);

    Manager()->SetStateFlag(E_ONLINE_STATE_MATCHING_SERVER_SELECTED);
    ASSERT_EQ(Online_CloseService(), 1);
    EXPECT_FALSE(Manager()->isNuroFlag(E_ONLINEMGR_NURO_SERVICE));
    EXPECT_FALSE(Manager()->isStateFlag(E_ONLINE_STATE_MATCHING_SERVER_SELECTED));
    ASSERT_TRUE(bPumpUntil([] { return !Manager()->isServiceClosePending(); }));
    EXPECT_EQ(Online_isServiceSignedIn(), 0);
    EXPECT_FALSE(COnlineManager::bGetMyPrincipalID(&own));
    EXPECT_EQ(own.uiPrincipalId, 0u);

    // A login the server refuses: the open ends without the service.
    plat::nex::NexNullScriptOutcome("ServerLink::Login", plat::nex::kResultSecurityFailure);
    ASSERT_EQ(Online_OpenService(), 1);
    ASSERT_TRUE(bPumpUntil([] { return !Manager()->isServiceOpenPending(); }));
    EXPECT_EQ(Online_isServiceSignedIn(), 0);
    // A refused open at once: no flag, nothing pending.
    EXPECT_EQ(Online_CloseService(), 1);
    EXPECT_EQ(Online_OpenService(), 1);
    EXPECT_EQ(Online_OpenService(), 0) << "a login under way";
    ASSERT_TRUE(bPumpUntil([] { return !Manager()->isServiceOpenPending(); }));
    // Logged out before the adapter stops.
    Online_CloseService();
    ASSERT_TRUE(bPumpUntil([] { return !Manager()->isServiceSignedIn() && !Manager()->isServiceClosePending(); }));
}

// The layer ended while the service is open logs out first: the adapter keeps nothing of the
// online allocator it ends with, and a new start signs in and opens the service again (twice, so
// that a block the first end left behind would be used or released in the new allocator).
TEST_F(OnlineManagerTest, EndingWhileLoggedInLogsOutAndTheNextStartLogsInAgain)
{
    for (int round = 0; round < 2; ++round) {
        ASSERT_EQ(Online_Init(nullptr), 1) << "round " << round;
        SignInAndWait();
        ASSERT_EQ(Online_OpenService(), 1);
        ASSERT_TRUE(bPumpUntil([] { return !Manager()->isServiceOpenPending(); }));
        ASSERT_EQ(Online_isServiceSignedIn(), 1) << "round " << round;
        Online_Term();
        EXPECT_FALSE(COnlineManager::IsInitialized());
        EXPECT_EQ(Online_isServiceSignedIn(), 0);
    }
}

// The manager's transport socket opens over a virtual socket of its own, and its close gives the
// slot and the virtual socket back, again and again.
TEST_F(OnlineManagerTest, TheTransportSocketOpensOverAVirtualSocketAndItsCloseGivesItBack)
{
    ASSERT_EQ(Online_Init(nullptr), 1);
    Manager()->SocketClose();
    EXPECT_TRUE(g_Log.empty()) << "nothing open: nothing to close";
    for (int32_t attempt = 0; attempt < 3; ++attempt) {
        SCOPED_TRACE(attempt);
        g_Log.clear();
        EXPECT_TRUE(Manager()->SocketOpen(0));
        EXPECT_TRUE(Manager()->isSocketOpen());
        EXPECT_EQ(g_Log, (std::vector<std::string>{"net socket open b\n", "net socket open e\n"}));
        EXPECT_EQ(_GetNetContext()->socketsInUse.load(), 1u);
        EXPECT_EQ(_GetNetContext()->virtualSocketCount, 1);
        Manager()->SocketClose();
        EXPECT_FALSE(Manager()->isSocketOpen());
        ASSERT_TRUE(bPumpUntil([] { return _GetNetContext()->socketsInUse.load() == 0; }));
        EXPECT_EQ(_GetNetContext()->virtualSocketCount, 0);
    }
}

// A network that makes its sides at once, standing in below the transport.
int32_t MadeAtOnce(NuroNetSocketObject* /*socket*/, const NuroNetOpenParam* /*param*/, int32_t /*mode*/) { return 0; }
int32_t ListensAtOnce(NuroNetSocketObject* /*socket*/) { return 0; }

TEST_F(OnlineManagerTest, TheTransportSocketKeepsItsOpenFlagByTheCloseResult)
{
    ASSERT_EQ(Online_Init(nullptr), 1);
    NuroNetInterface network = *_nuroNetGetInetInterface();
    network.networkInitialize = &MadeAtOnce;
    network.listenStream = &ListensAtOnce;
    NuroNetContext* transport = _GetNetContext();
    transport->interface = &network;
    // The transport's own handle of the manager's socket (the first slot of its table).
    const auto ownHandle = [transport] {
        return NuroNetSocket{static_cast<uint16_t>(transport->socketTable[0].serial.load()), 0};
    };
    // Polls until the transport has let go of every socket.
    const auto drain = [transport] {
        for (int i = 0; i < 1000000 && transport->socketsInUse.load() != 0; ++i) {
            nuroPoll();
            std::this_thread::yield();
        }
        ASSERT_EQ(transport->socketsInUse.load(), 0u);
    };
    struct SCase {
        const char* pszName;
        // Closes the socket behind the manager's back first: without a poll between (a second close
        // request is refused), or with the polls that free it (the handle names nothing then).
        bool bClosedBefore;
        bool bPolledBefore;
        bool bStillOpen;
        const char* pszLogged;
    };
    const SCase cases[] = {
        {"closed", false, false, false, nullptr},
        {"unknown to the transport", true, true, false, "net socket close error 0x80281001\n"},
        {"another failure", true, false, true, "net socket close error 0x80280003\n"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        ASSERT_FALSE(Manager()->isSocketOpen());
        g_Log.clear();
        ASSERT_TRUE(Manager()->SocketOpen(0));
        EXPECT_TRUE(Manager()->isSocketOpen());
        // A reliable stream in chunks at the zero address: the transport made it a listening socket.
        const NuroNetSocketObject& object = transport->socketTable[0];
        EXPECT_EQ(object.typeFlags, NURO_NET_FLAG_CHUNK | NURO_NET_TYPE_STREAM);
        EXPECT_EQ(object.role, NURO_NET_ROLE_SERVER);
        if (c.bClosedBefore) {
            const NuroNetSocket handle = ownHandle();
            ASSERT_EQ(nuroNetClose(&handle), 0);
            if (c.bPolledBefore) {
                drain();
            }
        }
        Manager()->SocketClose();
        EXPECT_EQ(Manager()->isSocketOpen(), c.bStillOpen);
        std::vector<std::string> logged{"net socket open b\n", "net socket open e\n", "net socket close b\n",
                                        "net socket close e\n"};
        if (c.pszLogged != nullptr) {
            logged.emplace_back(c.pszLogged);
        }
        EXPECT_EQ(g_Log, logged);
        drain();
        if (Manager()->isSocketOpen()) {
            // Freed by the transport meanwhile: the next close finds it unknown and lowers the flag.
            Manager()->SocketClose();
            EXPECT_FALSE(Manager()->isSocketOpen());
        }
    }
    // A refused open keeps the flag as it was: every slot of the transport's table is taken.
    NuroNetSocket held[3] = {};
    NuroNetOpenParam param{};
    param.typeFlags = NURO_NET_FLAG_CHUNK | NURO_NET_TYPE_STREAM | NURO_NET_FLAG_NO_THREAD;
    for (NuroNetSocket& socket : held) {
        ASSERT_EQ(nuroNetOpen(&param, &socket), 0);
    }
    g_Log.clear();
    EXPECT_FALSE(Manager()->SocketOpen(0));
    EXPECT_FALSE(Manager()->isSocketOpen());
    EXPECT_EQ(g_Log.back(), "net socket open error\n");
    EXPECT_EQ(Manager()->GetLastError(), NURO_NET_ERROR_NO_FREE_SOCKET);
    for (NuroNetSocket& socket : held) {
        nuroNetClose(&socket);
    }
    drain();
    transport->interface = _nuroNetGetInetInterface();
}

TEST_F(OnlineManagerTest, TheBattleChannelFailsWithoutSocketsAndNoMatchIsReady)
{
    ASSERT_EQ(Online_Init(nullptr), 1);
    uint8_t bytes[8] = {1, 2, 3};
    EXPECT_EQ(Manager()->NetSend(nullptr, bytes, sizeof(bytes), 0), -1);
    EXPECT_EQ(Manager()->NetReceive(nullptr, bytes, sizeof(bytes), 0), -1);
    EXPECT_FALSE(OnlineLobby_isReadyToStartGame());
}

TEST_F(OnlineManagerTest, AllocatesAlignedBlocksFromThePoolAndTheOnlineAllocator)
{
    EXPECT_EQ(COnlineManager::Memalign(16, 1024, "test", 0), nullptr) << "no online allocator before the start";
    ASSERT_EQ(Online_Init(nullptr), 1);
    for (uint32_t alignment : {1u, 4u, 16u, 64u, 4096u}) {
        for (uint32_t size : {0u, 33u, 32768u}) {
            void* block = COnlineManager::Memalign(alignment, size, "test", 0);
            ASSERT_NE(block, nullptr) << alignment << " " << size;
            EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % alignment, 0u);
            std::memset(block, 0xA5, size == 0 ? 4 : size);
            COnlineManager::Free(block, "test", 0);
        }
    }
    EXPECT_EQ(COnlineManager::Memalign(24, 64, "test", 0), nullptr);
    COnlineManager::Free(nullptr, "test", 0);
    // The handlers live in that memory.
    Manager()->CreateRankingHandler();
    ASSERT_NE(Manager()->pGetRanking(), nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(Manager()->pGetRanking()) % 16, 0u);
    COnlineRanking* ranking = Manager()->pGetRanking();
    ranking->SetHeld(true);
    ranking->DiscardRanking();
    EXPECT_FALSE(ranking->isHeld());
    Manager()->DestroyRankingHandler();
    EXPECT_EQ(Manager()->pGetRanking(), nullptr);
    Manager()->DestroyRankingHandler();
    EXPECT_EQ(Manager()->pGetRanking(), nullptr);
}

class OnlineStartTest : public ::testing::Test {
protected:
    void SetUp() override { g_QuorNet.Destroy(); }
    void TearDown() override { g_QuorNet.Destroy(); }
};

TEST_F(OnlineStartTest, TheWorkDataLivesBetweenInitializeAndDestroy) {
    std::vector<uint8_t> memory(0x10000);
    ovra::CSafeMemoryAllocator heap;
    ASSERT_TRUE(heap.Init(memory.data(), static_cast<uint32_t>(memory.size()), 4, 4, 16));
    const uint32_t usedBefore = heap.GetUsedSize();

    EXPECT_EQ(g_QuorNet.Initialize(nullptr), nullptr);
    EXPECT_EQ(g_QuorNet.pGetWorkData(), nullptr);

    CNetWorkData* work = g_QuorNet.Initialize(&heap);
    ASSERT_NE(work, nullptr);
    EXPECT_EQ(g_QuorNet.pGetWorkData(), work);
    EXPECT_GT(heap.GetUsedSize(), usedBefore);
    EXPECT_EQ(work->rGetDeckForEdit().nGetMainDeck(0), -1);
    work->rGetDeckForEdit().SetMainDeck(0, 5);
    EXPECT_EQ(g_QuorNet.pGetWorkData()->rGetDeckForEdit().nGetMainDeck(0), 5);
    // A second Initialize keeps the work data and what it holds.
    EXPECT_EQ(g_QuorNet.Initialize(&heap), work);
    EXPECT_EQ(work->rGetDeckForEdit().nGetMainDeck(0), 5);

    g_QuorNet.Destroy();
    EXPECT_EQ(g_QuorNet.pGetWorkData(), nullptr);
    EXPECT_EQ(heap.GetUsedSize(), usedBefore);
    g_QuorNet.Destroy();  // nothing left: nothing happens
    EXPECT_EQ(heap.GetUsedSize(), usedBefore);

    // A fresh work data starts with an empty deck being edited.
    work = g_QuorNet.Initialize(&heap);
    ASSERT_NE(work, nullptr);
    EXPECT_EQ(work->rGetDeckForEdit().nGetMainDeck(0), -1);
    g_QuorNet.Destroy();
    heap.Term();
}

}  // namespace online_start_test
