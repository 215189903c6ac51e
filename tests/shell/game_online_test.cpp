// The online mode loop over the recording least forms of the online layer, the least scenes (driven by
// the run script's lines, as the player's buttons) and battles: the scene start type each path leads to, what each path asks of the server and the room, and that the
// HOME-menu lock, the state observer, the lobby, the online caches and the battle set-ups are balanced
// on every way out.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gamedata/game_data.h"
#include "gamedata/net_config.h"
#include "gamedata/net_user.h"
#include "support/online/net_config_file.h"
#include "support/online/srv_data_fake_port.h"
#include "battle/scene/btl_entry.h"
#include "core/resource/resource_fixture.h"
#include "support/one_archive_parts.h"
#include "support/online/null_backend_online.h"
#include "gamedata/stand_in_journal.h"
#include "online/core/cafe_net.h"
#include "online/core/net_srv_data.h"
#include "online/core/online_error.h"
#include "online/core/online_manager.h"
#include "online/core/online_main.h"
#include "online/core/online_layer_events.h"
#include "online/core/net_make_match_result.h"
#include "platform/ac/ac.h"
#include "platform/act/act.h"
#include "platform/fp/fp.h"
#include "platform/kernel/os_time.h"
#include "platform/nex/nex_null_backend.h"
#include "platform/nex/nex_result.h"
#include "platform/nex/nex_settings.h"
#include "ui/framework/callback_manager.h"
#include "online/core/online_state_observer.h"
#include "online/core/quor_net.h"
#include "online/scenes/connect_anime.h"
#include "online/core/online_layer_events.h"
#include "online/scenes/online_main_manager.h"
#include "online/scenes/online_match_answer.h"
#include "online/scenes/online_run_answers.h"
#include "shell/cafe_home_manager.h"
#include "shell/frame_pump.h"
#include "shell/save_test_support.h"
#include "shell/game_system.h"
#include "shell/startup_memory.h"
#include "shell/view_loading.h"
#include "text/mes_win.h"
#include "ui/widgets/inp_confirm.h"
#include "ui/widgets/inp_event.h"
#include "core/system/cafe_system.h"
#include "ui/framework/system_manager.h"
#include "ui/framework/window_system.h"
#include "support/stand_in_calls.h"
#include "support/tuning_params.h"

namespace game_online_test {

// One small archive serves every UI-part group (one_archive_parts).
// The online mode's groups (its memory caches).
const std::vector<int32_t> kOnlineGroups = {107, 108, 110, 143, 144, 145, 146};

// What holds while the scenes run, taken at each run.
struct SInside {
    uint32_t uiLockCount;
    bool bObserver;
    bool bInLobby;
    bool bLoading;
    bool bGroupsCached;
};

class GameOnlineLoopTest : public restest::ResourceFixture {
protected:
    void SetUp() override
    {
        ResourceFixture::SetUp();
        // No online configuration read: a whole-program run earlier in the process leaves the sample
        // content's in force, and its collaborations, begun by the server time the paths run at, would
        // set their rewards and upload the card data at the first entry.
        std::destroy_at(&g_NetConfigElement);
        std::construct_at(&g_NetConfigElement);
        m_Resources[one_archive_parts::kArchiveId] = one_archive_parts::Archive();
        StartArchives();
        ASSERT_TRUE(one_archive_parts::Start(&m_Heap));

        CCafeHomeManager::SetInstance(&m_Home);
        ASSERT_NE(g_QuorNet.Initialize(&m_Heap), nullptr);
        m_CardWorld.GiveOwnFile();
        // The ranking's waits pump the card data's frames: they run the online layer.
        m_CardWorld.pfnFrame = [] { DefaultRenderScene(); };
        COnlineManager::GetInstance()->Reset();
        // The online layer over the library's null backend, on the stepped clock.
        plat::SteppedClockStart(OSMillisecondsToTicks(1000));
        // Only the test's frames move it: the online layer's workers poll with sleeps, and a sleep
        // that moved the clock could carry a timed scene past its moments while the host held the
        // frames off.
        plat::SteppedClockKeepToOwner();
        ASSERT_TRUE(null_backend_online::Start());
        COnlineError::ResetAppError();
        ASSERT_NE(InitCallbackManager(), nullptr);
        s_uiLeaveRoom = 0;
        COnlineState::SetStateChangeHook(&CountLeaveRoom);
        SetRenderSceneHook(&RunOnlineLayer, nullptr);
        ResetScenes();
        btl_entry_script::Clear();
        g_StandInJournal.Clear();
        m_uiCallbacksBefore = GetCallbackManager() != nullptr ? GetCallbackManager()->uiGetCount() : 0u;
        m_nAnimeOpensBefore = nGetConnectAnimeOpenCount();
        // A ranking found empty on an earlier visit: entering the mode forgets it.
        CCafeNet::EntryRankingCacheZero();
    }

    void TearDown() override
    {
        CInpEvent::SetFrame(nullptr);
        online_layer_events::SetListener(nullptr, nullptr);
        online_run_answers::Clear();
        online_match_answer::SetMatchAnswer(-1);
        btl_entry_script::Clear();
        COnlineError::ResetAppError();
        null_backend_online::Stop();
        plat::SteppedClockStop();
        SetRenderSceneHook(nullptr, nullptr);
        COnlineState::SetStateChangeHook(nullptr);
        TermCallbackManager();
        g_QuorNet.Destroy();
        CCafeHomeManager::SetInstance(nullptr);
        g_StandInJournal.Clear();
        TermPartsMgr();
        m_KeptConfig.Restore();
        ResourceFixture::TearDown();
    }

    // Without a window system the pump ends its frames before the online step: the frames run the
    // online layer and the callbacks here.
    static void RunOnlineLayer(void*)
    {
        Online_Update();
        UpdateCallbackManager();
        std::this_thread::yield();
    }

    static bool bGroupsCached(int32_t count)
    {
        for (int32_t g : kOnlineGroups) {
            if (pGetPartsMgr()->nGetRefCount(static_cast<EG1T>(g)) != count) {
                return false;
            }
        }
        return true;
    }

    // In the lobby, or still leaving the room the last battle was fought in (its leave is finished
    // for the shell as soon as no session and no sockets remain).
    static bool bOnlineInLobby()
    {
        const int32_t state = COnlineManager::GetInstance()->pGetState()->nGetState();
        return state == COnlineState::STATE_LOBBY || state == COnlineState::STATE_LEAVE_ROOM;
    }
    // Requests to leave the room, counted by the state machine's changes into the room's exit.
    static inline uint32_t s_uiLeaveRoom = 0;
    // Pending card draws given up, counted by the card mode's requests.
    static inline uint32_t s_uiDrawsGivenUp = 0;
    static void CountLeaveRoom(int32_t /*from*/, int32_t to)
    {
        s_uiLeaveRoom += to == COnlineState::STATE_LEAVE_ROOM ? 1u : 0u;
        s_uiEnterRoom += to == COnlineState::STATE_CONNECT_MATCHING_SERVER ? 1u : 0u;
    }
    // Entries into a room: the matching server connected to.
    static inline uint32_t s_uiEnterRoom = 0;

    // The scenes answer these lines; each run of the scene manager is seen through its mode result.
    void ResetScenes(std::vector<EONLINE_RUN_ANSWER> lines = {})
    {
        online_run_answers::Set(lines.data(), static_cast<int32_t>(lines.size()));
        online_match_answer::SetMatchAnswer(-1);
        m_StartTypes.clear();
        m_strTrail.clear();
        online_layer_events::SetListener(&GameOnlineLoopTest::Listen, this);
    }
    static void Listen(void* context, online_layer_events::EEvent event, int32_t a, int32_t b, const char* name)
    {
        // What the layer went through, told when a run ends where it should not.
        auto* trail = &static_cast<GameOnlineLoopTest*>(context)->m_strTrail;
        if (event == online_layer_events::EVENT_STATE) {
            *trail += " state " + std::to_string(a) + "->" + std::to_string(b);
        } else if (event == online_layer_events::EVENT_APP_ERROR) {
            *trail += " error " + std::to_string(a);
        }
        if (event == online_layer_events::EVENT_CARD && name != nullptr &&
            std::strstr(name, "DeleteActMatchFlag") != nullptr) {
            ++s_uiDrawsGivenUp;
        }
        if (event == online_layer_events::EVENT_MODE_RESULT) {
            auto* self = static_cast<GameOnlineLoopTest*>(context);
            self->m_StartTypes.push_back(b);
            TakeInside(self);
            if (self->m_pfnInside != nullptr) {
                self->m_pfnInside();
            }
        }
    }

    static void TakeInside(GameOnlineLoopTest* self)
    {
        // An error noted in the first run of the scenes (the lobby's entry has reset the record).
        if (self->m_Inside.empty() && self->m_nErrorInScenes != 0) {
            COnlineError::AddAppError(self->m_nErrorInScenes);
        }
        // A match marked in progress in the card data the first run loaded, as a matching that
        // connected the peers leaves it.
        if (self->m_Inside.empty() && self->m_bMatchInProgressInScenes) {
            pGetNetSrvData()->GetData().Set<_SNetCsSrvData::kMatchInProgress>(1);
        }
        self->m_Inside.push_back(SInside{self->m_Home.uiGetLockCount(), COnlineStateObserver::isRegistered(),
                                         bOnlineInLobby(),
                                         IsLoadingNow() != 0, bGroupsCached(1)});
    }

    // The start type of each run of the scenes, in order.
    std::vector<int32_t> StartTypes() const { return m_StartTypes; }

    // Whatever the path, the mode is left as it was entered.
    void ExpectBalanced()
    {
        EXPECT_EQ(m_Home.uiGetLockCount(), 0u);
        EXPECT_FALSE(COnlineStateObserver::isRegistered());
        EXPECT_FALSE(COnlineManager::GetInstance()->pGetState()->IsInLobby());
        EXPECT_TRUE(bGroupsCached(0));
        EXPECT_EQ(IsLoadingNow(), 0);
        EXPECT_FALSE(bOpenConnectAnime());
        // Out of the lobby, signed out, the service closed.
        const COnlineState* state = COnlineManager::GetInstance()->pGetState();
        EXPECT_EQ(state->nGetState(), COnlineState::STATE_OFFLINE);
        EXPECT_TRUE(state->bFinishedLeaveLobby());
        EXPECT_EQ(Online_isServiceSignedIn(), 0);
        EXPECT_EQ(GetCallbackManager() != nullptr ? GetCallbackManager()->uiGetCount() : 0u, m_uiCallbacksBefore);
        EXPECT_FALSE(CCafeNet::IsRankingCacheZero());
        EXPECT_EQ(nGetConnectAnimeOpenCount(), m_nAnimeOpensBefore) << "every open of the indicator closed";
        EXPECT_EQ(pGetConnectAnime(), nullptr);
        // Each set-up is released once, and so is the copy each battle ran with.
        EXPECT_EQ(stand_in_calls::uiCountOf("CBtlSceneManager::SInitParam::ReleaseUnitSource"),
                  stand_in_calls::uiCountOf("CBtlSceneManager::SInitParam::SInitParam") +
                      stand_in_calls::uiCountOf("eDoBattleOnline"));
        for (const SInside& inside : m_Inside) {
            EXPECT_EQ(inside.uiLockCount, 1u);
            EXPECT_TRUE(inside.bObserver);
            EXPECT_TRUE(inside.bInLobby);
            EXPECT_FALSE(inside.bLoading);
            EXPECT_TRUE(inside.bGroupsCached);
        }
    }

    // The online configuration in force before the test, put back after it.
    net_config_file::CKeptConfig m_KeptConfig;
    CCafeHomeManager m_Home;
    std::vector<SInside> m_Inside;
    // The card data's start-up of the first run answers from a stand-in world.
    srv_data_test::CFakeSrvDataWorld m_CardWorld;
    int32_t m_nErrorInScenes = 0;
    bool m_bMatchInProgressInScenes = false;
    std::vector<int32_t> m_StartTypes;
    // The layer's state changes and errors since ResetScenes.
    std::string m_strTrail;
    // Called inside each run, after what it holds is taken (null: nothing).
    void (*m_pfnInside)() = nullptr;
    int32_t m_nAnimeOpensBefore = 0;
    uint32_t m_uiCallbacksBefore = 0;
};

TEST_F(GameOnlineLoopTest, ALobbyThatCannotBeEnteredIsLeftAtOnce)
{
    // The online service refuses the login: the entry ends without the lobby.
    plat::nex::NexNullScriptOutcome("ServerLink::Login", plat::nex::kResultSecurityFailure);
    pGetGame()->MainLoopOnline();
    EXPECT_TRUE(StartTypes().empty());
    ExpectBalanced();
    EXPECT_EQ(g_StandInJournal.uiCountOf("CCafeNet::KeepMyAccountInfo"), 0u);
}

TEST_F(GameOnlineLoopTest, LeavingFromTheFirstRunEntersAndLeavesTheLobbyOnce)
{
    pGetGame()->MainLoopOnline();
    EXPECT_EQ(StartTypes(), (std::vector<int32_t>{ONLINE_SCENE_START_FIRST}));
    ASSERT_EQ(m_Inside.size(), 1u);
    ExpectBalanced();
    EXPECT_EQ(s_uiLeaveRoom, 0u);
}

// A battle asked for walks a room through the online layer: the matching screen's automatic match
// finds no opponent to connect to, the time limit ends the search, the matching leaves the room
// again, and the scenes come back with the start type of a failed matching.
TEST_F(GameOnlineLoopTest, AMatchWithoutAnOpponentLeavesTheRoomAndComesBack)
{
    // The room waits alone for its matching time limit, a second here, looked at every tenth of a
    // second; each frame is a sixtieth of a second on the stepped clock and fires the screen's timer.
    tuning_params::CTuningParams tuning;
    tuning.Set(416, 1000);
    tuning.Set(417, 100);
    tuning.Set(425, 1);
    SetRenderSceneHook([](void*) {
        Online_Update();
        UpdateCallbackManager();
        plat::SteppedClockAdvance(OSMillisecondsToTicks(1000) / 60);
        g_WindowSystem.TimerEventCheck();
        std::this_thread::yield();
    }, nullptr);
    // The failure's message is read at once. A notice (the error exit's) is confirmed, so that a run
    // the layer ended in error fails here instead of waiting for a player.
    mes_win_reader::SetActive(true);
    CInpEvent::SetFrame([]() -> int32_t {
        save_test_support::ConfirmNotices(nullptr);
        return DefaultRenderScene();
    });
    inp_confirm_record::Clear();
    ResetScenes({ONLINE_RUN_ANSWER_BATTLE, ONLINE_RUN_ANSWER_LEAVE});
    s_uiEnterRoom = 0;
    const uint32_t startMs = uiOSGetTimeMs32();
    pGetGame()->MainLoopOnline();
    EXPECT_EQ(inp_confirm_record::uiGetCount(), 0u)
        << "notice: " << inp_confirm_record::pcGetLastText() << "; the layer:" << m_strTrail;
    EXPECT_EQ(StartTypes(), (std::vector<int32_t>{ONLINE_SCENE_START_FIRST, ONLINE_SCENE_START_BACK}));
    EXPECT_EQ(s_uiEnterRoom, 1u) << "the layer:" << m_strTrail;
    EXPECT_GT(uiOSGetTimeMs32() - startMs, 1000u) << "the search lasted its time limit";
    EXPECT_EQ(s_uiLeaveRoom, 1u);
    EXPECT_EQ(g_StandInJournal.uiCountOf("eDoBattleOnline"), 0u);
    EXPECT_EQ(COnlineManager::GetInstance()->pGetSession(), nullptr);
    EXPECT_FALSE(COnlineManager::GetInstance()->isNuroFlag(E_ONLINEMGR_NURO_SESSION_JOINED));
    mes_win_reader::SetActive(false);
    ExpectBalanced();
}

// The online battle's paths: matching, sign-outs, the council's plan data and the battle's result
// decide the next run's start type, whether the room is left and what is written to the server. An
// error left standing after the battle ends the next run of the scenes through the error exit, whose
// notice the player confirms. After a battle the next run shows the brave change, a timed scene the
// window system's view updates play: the loop runs with the window system the program has.
// The program's two-player run (quor_online_pair) plays the after-battle path whole.
TEST_F(GameOnlineLoopTest, OnlineBattlePathsLeadToTheirStartTypes)
{
    ASSERT_TRUE(g_SystemManager.bInit(ovra::CCafeSystem::pGetSystem()));
    // The frame runs the online layer and the callbacks itself. A frame takes a sixtieth of a second,
    // as a presented frame does in the program, so that the brave change's run ends in its frames.
    SetRenderSceneHook([](void*) {
        plat::SteppedClockAdvance(OSMillisecondsToTicks(1000) / 60);
        std::this_thread::yield();
    }, nullptr);
    // The frames draw, and the drawing is recorded too: what a full journal hands on is kept.
    g_StandInJournal.SetOverflowSink(&stand_in_calls::Spill, nullptr);
    // The server's time, known from the first request on and the same in every frame: the play points'
    // time stamp is written once, whenever the service answers.
    CCafeNet::SetTimeSource(
        [](uint64_t* ticks) { return CCafeNet::bGetConvertTime(ticks, 2026, 12, 31, 12, 0, 0); });
    struct SCase {
        const char* pszName;
        std::vector<const char*> failures;  // scripted in the stand-in journal
        bool bSignedOut;
        bool bMatchInProgress;
        int32_t nBattleResult;
        int32_t nSecondStart;
        uint32_t uiLeaveRoom;
        uint32_t uiBattles;
        // The card data's writes: 1 uploaded, 0 saved only. The first is the battle-type menu's
        // play-point time stamp (saved only); after a shown battle the acquisition's continuation
        // uploads, and the home of the next run saves the rank the score read brought.
        std::vector<int32_t> writes;
        uint32_t uiResetAppError;
    };
    const SCase cases[] = {
        {"finished battle", {}, false, false, 0, ONLINE_SCENE_START_AFTER_BATTLE, 1, 1, {0, 1, 0}, 1},
        {"result 1", {}, false, false, 1, ONLINE_SCENE_START_AFTER_BATTLE, 1, 1, {0, 1, 0}, 1},
        {"result 4", {}, false, false, 4, ONLINE_SCENE_START_AFTER_BATTLE, 1, 1, {0, 1, 0}, 1},
        {"result 2", {}, false, false, 2, ONLINE_SCENE_START_BACK, 1, 1, {0}, 0},
        {"cut match", {}, false, true, 5, ONLINE_SCENE_START_BACK, 1, 1, {0, 1}, 1},
        {"other result", {}, false, false, 9, ONLINE_SCENE_START_FIRST, 1, 1, {0}, 0},
        {"signed out in battle", {}, true, false, 0, ONLINE_SCENE_START_BACK, 1, 0, {0}, 0},
        {"no match", {"no match"}, false, false, 0, ONLINE_SCENE_START_BACK, 0, 0, {0}, 0},
        {"no match after connecting", {"no match"}, false, true, 0, ONLINE_SCENE_START_BACK, 0, 0, {0, 0}, 0},
        {"no match, signed out", {"no match"}, true, false, 0, ONLINE_SCENE_START_BACK, 1, 0, {0}, 0},
        {"no plan data", {"no plans"}, false, false, 0, ONLINE_SCENE_START_BACK, 1, 0, {0}, 0},
    };
    // The messages of the error exit and of the score write are read at once; the player confirms the
    // error exit's notice in the wait it shows.
    mes_win_reader::SetActive(true);
    CInpEvent::SetFrame([]() -> int32_t {
        save_test_support::ConfirmNotices(nullptr);
        return DefaultRenderScene();
    });
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        COnlineManager::GetInstance()->Reset();
        ASSERT_EQ(Online_Init(nullptr), 1);
        ResetScenes({ONLINE_RUN_ANSWER_BATTLE, ONLINE_RUN_ANSWER_LEAVE});
        // The battle's paths from a match the matching answers at once (or no match).
        const bool noMatch = !c.failures.empty() && std::string(c.failures[0]) == "no match";
        online_match_answer::SetMatchAnswer(noMatch ? 0 : 1);
        btl_entry_script::Clear();
        stand_in_calls::ClearCalls();
        m_Inside.clear();
        s_uiLeaveRoom = 0;
        // "no match" is the matching's answer above, "no plans" the card world's below.
        // An error noted before the battle: the signing out, or a communication failure that the
        // loop clears once the battle has ended.
        m_nErrorInScenes = c.bSignedOut ? ONLINE_APP_ERROR_SIGNED_OUT : ONLINE_APP_ERROR_COMMUNICATION;
        m_bMatchInProgressInScenes = c.bMatchInProgress;
        // A player who has played before: the first run's start-up loads and writes nothing; one
        // without secret plans has no plan data for the battle.
        const bool plans = c.failures.empty() || std::string(c.failures[0]) != "no plans";
        m_CardWorld.GiveOwnFile(300, plans);
        m_CardWorld.writes.clear();
        // The player's user data as a new run of the program finds them (the rank the last case read
        // would otherwise be saved again).
        g_GameData.pGetNetUser()->Initialize();
        inp_confirm_record::Clear();
        btl_entry_script::PushOnlineResult(c.nBattleResult);

        pGetGame()->MainLoopOnline();

        EXPECT_EQ(StartTypes(), (std::vector<int32_t>{ONLINE_SCENE_START_FIRST, c.nSecondStart}));
        EXPECT_EQ(s_uiLeaveRoom, c.uiLeaveRoom);
        EXPECT_EQ(stand_in_calls::uiCountOf("eDoBattleOnline"), c.uiBattles);
        EXPECT_EQ(stand_in_calls::uiCountOf("CBtlRecord::Initialize"), c.uiBattles);
        EXPECT_EQ(m_CardWorld.writes, c.writes);
        EXPECT_EQ(COnlineError::GetAppError() == 0, c.uiResetAppError > 0);
        // An error left standing ends the next run at once through the error exit's notice.
        EXPECT_EQ(inp_confirm_record::uiGetCount(), c.uiResetAppError > 0 ? 0u : 1u);
        // A match marked running (the cut match, the failed matching after connecting) is booked
        // with the last write and no longer counts as running.
        EXPECT_EQ(pGetNetSrvData()->GetData().nGet<_SNetCsSrvData::kMatchInProgress>(), 0);
        ExpectBalanced();
    }
    CInpEvent::SetFrame(nullptr);
    mes_win_reader::SetActive(false);
    CCafeNet::SetTimeSource(nullptr);
    g_StandInJournal.SetOverflowSink(nullptr, nullptr);
    stand_in_calls::ClearCalls();
    g_SystemManager.Term();
    SetRenderSceneHook(&RunOnlineLayer, nullptr);
}

// The deck battles: each runs on cleared battle statistics and reopens the scenes with its start type;
// a gain battle is booked before the scenes reopen.
TEST_F(GameOnlineLoopTest, DeckBattlesReopenTheScenes)
{
    struct SCase {
        const char* pszName;
        EONLINE_RUN_ANSWER eLine;
        int32_t nMimicOut;
        int32_t nSecondStart;
        const char* pszBattle;
    };
    const SCase cases[] = {
        {"deck battle 0", ONLINE_RUN_ANSWER_MIMIC_0, 0, ONLINE_SCENE_START_BACK, "doBattleMimic"},
        {"deck battle 1", ONLINE_RUN_ANSWER_MIMIC_1, 0, ONLINE_SCENE_START_BACK, "doBattleMimic"},
        {"gain battle", ONLINE_RUN_ANSWER_MIMIC_1, 1, ONLINE_SCENE_START_GAIN_BATTLE, "doBattleMimic"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        ResetScenes({c.eLine, ONLINE_RUN_ANSWER_LEAVE});
        btl_entry_script::Clear();
        g_StandInJournal.Clear();
        m_Inside.clear();
        s_uiLeaveRoom = 0;
        m_CardWorld.GiveOwnFile();
        btl_entry_script::PushMimicOut(c.nMimicOut);
        s_uiDrawsGivenUp = 0;

        pGetGame()->MainLoopOnline();

        EXPECT_EQ(StartTypes(), (std::vector<int32_t>{ONLINE_SCENE_START_FIRST, c.nSecondStart}));
        const int32_t battle = g_StandInJournal.nFind(c.pszBattle);
        ASSERT_GE(battle, 0);
        EXPECT_LT(g_StandInJournal.nFind("CBtlRecord::Initialize"), battle);
        // The mock battle of the menu's button: mimic type 0 for the mock battle, 1 for the gain one.
        EXPECT_EQ(g_StandInJournal.pGetCall(static_cast<uint32_t>(battle))->anArg[0],
                  c.eLine == ONLINE_RUN_ANSWER_MIMIC_1 ? 1 : 0);
        // A booked gain battle leaves a pending draw, which the card acquisition after it takes up: a
        // scripted run gives it up, which ends the match.
        EXPECT_EQ(pGetNetSrvData()->GetData().nGet<_SNetCsSrvData::kActiveMatch>(), 0);
        EXPECT_EQ(s_uiDrawsGivenUp, c.nMimicOut != 0 ? 1u : 0u);
        EXPECT_EQ(s_uiLeaveRoom, 0u);
        ExpectBalanced();
    }
}

TEST_F(GameOnlineLoopTest, AHeldRankingIsDiscardedAfterEachRun)
{
    ResetScenes({ONLINE_RUN_ANSWER_MIMIC_0, ONLINE_RUN_ANSWER_LEAVE});
    // The ranking client the open service holds (the lobby's entry makes it): each run finds the
    // ranking the run before held discarded.
    static uint32_t s_uiRuns = 0;
    static uint32_t s_uiFoundHeld = 0;
    s_uiRuns = 0;
    s_uiFoundHeld = 0;
    m_pfnInside = [] {
        COnlineRanking* ranking = COnlineManager::GetInstance()->pGetRanking();
        ++s_uiRuns;
        s_uiFoundHeld += ranking->isHeld() ? 1 : 0;
        ranking->SetHeld(true);
    };

    pGetGame()->MainLoopOnline();

    EXPECT_EQ(s_uiRuns, 2u);
    EXPECT_EQ(s_uiFoundHeld, 0u) << "discarded after each run";
    // The lobby's exit ends the client.
    EXPECT_EQ(COnlineManager::GetInstance()->pGetRanking(), nullptr);
}

// A matched battle shows the matched-opponent presentation between the council's plan data and the
// battle: its timeline over the frames, with the versus music and the slides' and the emblem's sounds,
// and the presentation's line of the online transcript naming both sides' brave and decks.
TEST_F(GameOnlineLoopTest, AMatchedBattleShowsThePresentationBeforeTheBattle)
{
    // Each frame moves the stepped clock on by 33 ms (the online layer's threads may move it further).
    uint32_t frames = 0;
    SetRenderSceneHook([](void* context) {
        ++*static_cast<uint32_t*>(context);
        Online_Update();
        UpdateCallbackManager();
        plat::SteppedClockAdvance(OSMillisecondsToTicks(33));
        std::this_thread::yield();
    }, &frames);
    ResetScenes({ONLINE_RUN_ANSWER_BATTLE, ONLINE_RUN_ANSWER_LEAVE});
    std::vector<std::string> transcript;
    online_layer_events::SetListener(
        [](void* context, online_layer_events::EEvent event, int32_t, int32_t, const char* name) {
            if (event == online_layer_events::EVENT_SCENE_TEXT) {
                static_cast<std::vector<std::string>*>(context)->push_back(name);
            }
        },
        &transcript);
    // The opponent the matching found: brave 2,400, a streak of 4, kinds 11 to 16.
    CNetMakeUserMatchResult& made = g_QuorNet.pGetWorkData()->rGetMakeUserMatchResult();
    _SNetMakeUserMatchResult& r = made.GetData();
    r.Set<_SNetMakeUserMatchResult::kRivalBrave>(2400);
    r.Set<_SNetMakeUserMatchResult::kRivalWinStreak>(4);
    r.Set<_SNetMakeUserMatchResult::kRivalBraveIfWin>(2416);
    r.Set<_SNetMakeUserMatchResult::kRivalBraveIfLose>(2376);
    for (uint32_t k = 0; k < 6; ++k) {
        r.SetAt<_SNetMakeUserMatchResult::kDeckCard>(k, static_cast<int32_t>(1 + k));
        r.SetAt<_SNetMakeUserMatchResult::kRivalDeckCard>(k, static_cast<int32_t>(11 + k));
    }
    online_match_answer::SetMatchAnswer(1);
    // A battle that comes back to the menu (result 2): the after-battle scenes are not this test's.
    btl_entry_script::PushOnlineResult(2);
    // The shell's scene heap, which the presentation's view and sprites come from.
    std::vector<uint8_t> sceneMemory(0x400000);
    ovra::CSafeMemoryAllocator* scene = pGetGlobalHeap(GLOBAL_HEAP_SCENE);
    ASSERT_TRUE(scene->Init(sceneMemory.data(), static_cast<uint32_t>(sceneMemory.size()), 4, 4, 16));
    pGetGame()->MainLoopOnline();
    online_layer_events::SetListener(nullptr, nullptr);
    scene->Term();

    // The presentation's music (22), the last change of music before the battle; the scenes before
    // it play their own.
    const int32_t battle = g_StandInJournal.nFind("eDoBattleOnline");
    ASSERT_GE(battle, 0);
    int32_t music = -1;
    for (int32_t at = g_StandInJournal.nFind("sndmgrChangeBGM"); at >= 0 && at < battle;
         at = g_StandInJournal.nFind("sndmgrChangeBGM", static_cast<uint32_t>(at) + 1)) {
        music = at;
    }
    ASSERT_GE(music, 0) << "the presentation did not open";
    EXPECT_EQ(g_StandInJournal.pGetCall(static_cast<uint32_t>(music))->anArg[0], 22);
    EXPECT_GT(frames, 0u);
    // The timeline's sounds between the music and the battle: both slides and the emblem.
    std::vector<int32_t> sounds;
    for (int32_t at = g_StandInJournal.nFind("sndmgrPlaySE", static_cast<uint32_t>(music)); at >= 0 && at < battle;
         at = g_StandInJournal.nFind("sndmgrPlaySE", static_cast<uint32_t>(at) + 1)) {
        sounds.push_back(g_StandInJournal.pGetCall(static_cast<uint32_t>(at))->anArg[0]);
    }
    EXPECT_EQ(sounds, (std::vector<int32_t>{10, 10, 11}));
    // The battle-type menu's choice first (its play points and cost), then the presentation's line.
    ASSERT_GE(transcript.size(), 2u);
    EXPECT_EQ(transcript[0].rfind("match menu official play points ", 0), 0u) << transcript[0];
    const std::vector<std::string> versus(std::find_if(transcript.begin(), transcript.end(),
                                                       [](const std::string& line) { return line.rfind("versus ", 0) == 0; }),
                                          transcript.end());
    ASSERT_FALSE(versus.empty());
    EXPECT_NE(versus[0].find("rival brave=2400 win=+16 loss=-24 streak=4 deck=11,12,13,14,15,16"), std::string::npos)
        << versus[0];
    EXPECT_NE(versus[0].find("deck=1,2,3,4,5,6;"), std::string::npos) << versus[0];
    ExpectBalanced();
}

}  // namespace game_online_test
