// The online mode loop over the recording least forms of the online layer, scenes and battles: the
// scene start type each path leads to, what each path asks of the server and the room, and that the
// HOME-menu lock, the state observer, the lobby, the online caches and the battle set-ups are balanced
// on every way out.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gamedata/net_config.h"
#include "support/online/srv_data_fake_port.h"
#include "battle/scene/btl_entry.h"
#include "core/fs/input_stream.h"
#include "core/resource/resource_fixture.h"
#include "gamedata/stand_in_journal.h"
#include "online/core/cafe_net.h"
#include "online/core/online_error.h"
#include "online/core/online_manager.h"
#include "online/core/online_main.h"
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
#include "online/scenes/online_main_manager.h"
#include "online/scenes/online_scene_script.h"
#include "shell/cafe_home_manager.h"
#include "shell/game_system.h"
#include "shell/view_loading.h"
#include "support/tuning_params.h"

namespace game_online_test {

using restest::Bytes;

// One small archive serves every UI-part group.
constexpr uint32_t kArchiveId = 233;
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
        m_Resources[kArchiveId] =
            restest::Lzp(restest::BuildLinkArchive({{0, 0, 4, 4, 0}}, restest::BuildTextures({{2, 2, 1}})));
        StartArchives();
        ASSERT_TRUE(InitPartsMgr(&m_Heap));
        Bytes table;
        for (int32_t g = 0; g < EG1T_COUNT; ++g) {
            restest::AppendBe32(table, kArchiveId);
            restest::AppendBe32(table, static_cast<uint32_t>(g));
            restest::AppendBe32(table, static_cast<uint32_t>(g));
        }
        ovra::CByteArrayInputStream stream;
        stream.Open(table.data(), 0, static_cast<uint32_t>(table.size()));
        ASSERT_TRUE(pGetPartsMgr()->bLoadGroupTable(&stream));

        CCafeHomeManager::SetInstance(&m_Home);
        ASSERT_NE(g_QuorNet.Initialize(&m_Heap), nullptr);
        m_CardWorld.GiveOwnFile();
        COnlineManager::GetInstance()->Reset();
        // The online layer over the library's null backend, on the stepped clock.
        plat::SteppedClockStart(OSMillisecondsToTicks(1000));
        plat::nex::SetOnlineSettings(plat::nex::DefaultOnlineSettings());
        plat::nex::NexNullReset();
        plat::AcReset();
        plat::FpReset();
        nn::act::Initialize();
        ASSERT_EQ(Online_Init(nullptr), 1);
        COnlineError::ResetAppError();
        ASSERT_NE(InitCallbackManager(), nullptr);
        s_uiLeaveRoom = 0;
        COnlineState::SetStateChangeHook(&CountLeaveRoom);
        // Without a window system the pump ends its frames before the online step: the frames run
        // the online layer here.
        SetRenderSceneHook([](void*) {
            Online_Update();
            std::this_thread::yield();
        }, nullptr);
        online_scene_script::Clear();
        btl_entry_script::Clear();
        g_StandInJournal.Clear();
        online_scene_script::SetModalHook(&GameOnlineLoopTest::TakeInside, this);
        m_uiCallbacksBefore = GetCallbackManager() != nullptr ? GetCallbackManager()->uiGetCount() : 0u;
        m_nAnimeOpensBefore = nGetConnectAnimeOpenCount();
        // A ranking found empty on an earlier visit: entering the mode forgets it.
        CCafeNet::EntryRankingCacheZero();
    }

    void TearDown() override
    {
        online_scene_script::Clear();
        btl_entry_script::Clear();
        COnlineError::ResetAppError();
        COnlineManager::GetInstance()->Reset();
        nn::act::Finalize();
        plat::ActReset();
        plat::nex::NexNullReset();
        plat::AcReset();
        plat::FpReset();
        plat::SteppedClockStop();
        SetRenderSceneHook(nullptr, nullptr);
        COnlineState::SetStateChangeHook(nullptr);
        TermCallbackManager();
        g_QuorNet.Destroy();
        CCafeHomeManager::SetInstance(nullptr);
        g_StandInJournal.Clear();
        TermPartsMgr();
        ResourceFixture::TearDown();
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
    static void CountLeaveRoom(int32_t /*from*/, int32_t to)
    {
        s_uiLeaveRoom += to == COnlineState::STATE_LEAVE_ROOM ? 1u : 0u;
    }

    static void TakeInside(void* context)
    {
        auto* self = static_cast<GameOnlineLoopTest*>(context);
        // An error noted in the first run of the scenes (the lobby's entry has reset the record).
        if (self->m_Inside.empty() && self->m_nErrorInScenes != 0) {
            COnlineError::AddAppError(self->m_nErrorInScenes);
        }
        self->m_Inside.push_back(SInside{self->m_Home.uiGetLockCount(), COnlineStateObserver::isRegistered(),
                                         bOnlineInLobby(),
                                         IsLoadingNow() != 0, bGroupsCached(1)});
    }

    // The start type of each run of the scenes, in order.
    static std::vector<int32_t> StartTypes()
    {
        std::vector<int32_t> types;
        for (int32_t i = g_StandInJournal.nFind("COnlineMainManager::DoModal"); i >= 0;
             i = g_StandInJournal.nFind("COnlineMainManager::DoModal", static_cast<uint32_t>(i) + 1)) {
            types.push_back(g_StandInJournal.pGetCall(static_cast<uint32_t>(i))->anArg[0]);
        }
        return types;
    }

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
        EXPECT_EQ(g_StandInJournal.uiCountOf("COnlineMainManager::Initialize"),
                  g_StandInJournal.uiCountOf("COnlineMainManager::Destroy"));
        EXPECT_EQ(nGetConnectAnimeOpenCount(), m_nAnimeOpensBefore) << "every open of the indicator closed";
        EXPECT_EQ(pGetConnectAnime(), nullptr);
        // Each set-up is released once, and so is the copy each battle ran with.
        EXPECT_EQ(g_StandInJournal.uiCountOf("CBtlSceneManager::SInitParam::ReleaseUnitSource"),
                  g_StandInJournal.uiCountOf("CBtlSceneManager::SInitParam::SInitParam") +
                      g_StandInJournal.uiCountOf("eDoBattleOnline"));
        for (const SInside& inside : m_Inside) {
            EXPECT_EQ(inside.uiLockCount, 1u);
            EXPECT_TRUE(inside.bObserver);
            EXPECT_TRUE(inside.bInLobby);
            EXPECT_FALSE(inside.bLoading);
            EXPECT_TRUE(inside.bGroupsCached);
        }
    }

    CCafeHomeManager m_Home;
    std::vector<SInside> m_Inside;
    // The card data's start-up of the first run answers from a stand-in world.
    srv_data_test::CFakeSrvDataWorld m_CardWorld;
    int32_t m_nErrorInScenes = 0;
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
    const SStandInCall* init = g_StandInJournal.pGetCall(
        static_cast<uint32_t>(g_StandInJournal.nFind("COnlineMainManager::Initialize")));
    EXPECT_EQ(init->anArg[0], 1024);
    EXPECT_EQ(init->anArg[1], 464);
    EXPECT_EQ(s_uiLeaveRoom, 0u);
}

// A battle asked for walks a room through the online layer: the automatic match finds no opponent
// to connect to, the matching leaves the room again, and the scenes come back with the start type
// of a failed matching.
TEST_F(GameOnlineLoopTest, AMatchWithoutAnOpponentLeavesTheRoomAndComesBack)
{
    // The room waits alone for its matching time limit, a second here; each frame is a sixtieth of it
    // on the stepped clock.
    tuning_params::CTuningParams tuning;
    tuning.Set(416, 1000);
    SetRenderSceneHook([](void*) {
        Online_Update();
        plat::SteppedClockAdvance(OSMillisecondsToTicks(1000) / 60);
        std::this_thread::yield();
    }, nullptr);
    online_scene_script::PushSceneResult(ONLINE_SCENE_RESULT_BATTLE);
    online_scene_script::PushSceneResult(ONLINE_SCENE_RESULT_LEAVE);
    pGetGame()->MainLoopOnline();
    EXPECT_EQ(StartTypes(), (std::vector<int32_t>{ONLINE_SCENE_START_FIRST, ONLINE_SCENE_START_BACK}));
    EXPECT_EQ(s_uiLeaveRoom, 1u);
    EXPECT_EQ(g_StandInJournal.uiCountOf("eDoBattleOnline"), 0u);
    EXPECT_EQ(COnlineManager::GetInstance()->pGetSession(), nullptr);
    EXPECT_FALSE(COnlineManager::GetInstance()->isNuroFlag(E_ONLINEMGR_NURO_SESSION_JOINED));
    ExpectBalanced();
}

// The online battle's paths: matching, sign-outs, the council's plan data and the battle's result
// decide the next run's start type, whether the room is left and what is written to the server.
TEST_F(GameOnlineLoopTest, OnlineBattlePathsLeadToTheirStartTypes)
{
    struct SCase {
        const char* pszName;
        std::vector<const char*> failures;  // scripted in the stand-in journal
        bool bSignedOut;
        bool bMatchInProgress;
        int32_t nBattleResult;
        int32_t nSecondStart;
        uint32_t uiLeaveRoom;
        uint32_t uiBattles;
        std::vector<int32_t> writes;  // the card data's writes: 1 uploaded, 0 saved only
        uint32_t uiResetAppError;
    };
    const SCase cases[] = {
        {"finished battle", {}, false, false, 0, ONLINE_SCENE_START_AFTER_BATTLE, 1, 1, {}, 1},
        {"result 1", {}, false, false, 1, ONLINE_SCENE_START_AFTER_BATTLE, 1, 1, {}, 1},
        {"result 4", {}, false, false, 4, ONLINE_SCENE_START_AFTER_BATTLE, 1, 1, {}, 1},
        {"result 2", {}, false, false, 2, ONLINE_SCENE_START_BACK, 1, 1, {}, 0},
        {"cut match", {}, false, true, 5, ONLINE_SCENE_START_BACK, 1, 1, {1}, 1},
        {"other result", {}, false, false, 9, ONLINE_SCENE_START_FIRST, 1, 1, {}, 0},
        {"signed out in battle", {}, true, false, 0, ONLINE_SCENE_START_BACK, 1, 0, {}, 0},
        {"no match", {"doMatching"}, false, false, 0, ONLINE_SCENE_START_BACK, 0, 0, {}, 0},
        {"no match after connecting", {"doMatching"}, false, true, 0, ONLINE_SCENE_START_BACK, 0, 0, {0}, 0},
        {"no match, signed out", {"doMatching"}, true, false, 0, ONLINE_SCENE_START_BACK, 1, 0, {}, 0},
        {"no plan data", {"no plans"}, false, false, 0, ONLINE_SCENE_START_BACK, 1, 0, {}, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        COnlineManager::GetInstance()->Reset();
        ASSERT_EQ(Online_Init(nullptr), 1);
        online_scene_script::Clear();
        online_scene_script::SetModalHook(&GameOnlineLoopTest::TakeInside, this);
        // The battle's paths from a match the matching answers at once.
        online_scene_script::SetMatchAnswer(1);
        btl_entry_script::Clear();
        g_StandInJournal.Clear();
        m_Inside.clear();
        s_uiLeaveRoom = 0;
        for (const char* failure : c.failures) {
            g_StandInJournal.FailNext(failure);  // "no plans" is the card world's, below
        }
        // An error noted before the battle: the signing out, or a communication failure that the
        // loop clears once the battle has ended.
        m_nErrorInScenes = c.bSignedOut ? ONLINE_APP_ERROR_SIGNED_OUT : ONLINE_APP_ERROR_COMMUNICATION;
        g_QuorNet.pGetWorkData()->SetMatchInProgress(c.bMatchInProgress);
        // A player who has played before: the first run's start-up loads and writes nothing; one
        // without secret plans has no plan data for the battle.
        const bool plans = c.failures.empty() || std::string(c.failures[0]) != "no plans";
        m_CardWorld.GiveOwnFile(300, plans);
        m_CardWorld.writes.clear();
        online_scene_script::PushSceneResult(ONLINE_SCENE_RESULT_BATTLE);
        online_scene_script::PushSceneResult(ONLINE_SCENE_RESULT_LEAVE);
        btl_entry_script::PushOnlineResult(c.nBattleResult);

        pGetGame()->MainLoopOnline();

        EXPECT_EQ(StartTypes(), (std::vector<int32_t>{ONLINE_SCENE_START_FIRST, c.nSecondStart}));
        EXPECT_EQ(s_uiLeaveRoom, c.uiLeaveRoom);
        EXPECT_EQ(g_StandInJournal.uiCountOf("eDoBattleOnline"), c.uiBattles);
        EXPECT_EQ(g_StandInJournal.uiCountOf("doMatchingAnime"), c.uiBattles);
        EXPECT_EQ(g_StandInJournal.uiCountOf("CBtlRecord::Initialize"), c.uiBattles);
        EXPECT_EQ(m_CardWorld.writes, c.writes);
        EXPECT_EQ(COnlineError::GetAppError() == 0, c.uiResetAppError > 0);
        // A booked match no longer counts as running.
        EXPECT_EQ(g_QuorNet.pGetWorkData()->isMatchInProgress(), c.bMatchInProgress && c.writes.empty());
        // Only a finished battle hands its match record to the after-battle scene.
        const int32_t second = g_StandInJournal.nFind("COnlineMainManager::DoModal",
                                                      static_cast<uint32_t>(g_StandInJournal.nFind(
                                                          "COnlineMainManager::DoModal")) +
                                                          1);
        ASSERT_GE(second, 0);
        EXPECT_EQ(g_StandInJournal.pGetCall(static_cast<uint32_t>(second))->anArg[1],
                  c.nSecondStart == ONLINE_SCENE_START_AFTER_BATTLE ? 1 : 0);
        ExpectBalanced();
    }
}

// The deck battles and the tutorial: each runs on cleared battle statistics and reopens the scenes
// with its start type; a gain battle is booked before the scenes reopen.
TEST_F(GameOnlineLoopTest, DeckBattlesAndTheTutorialReopenTheScenes)
{
    struct SCase {
        const char* pszName;
        int32_t nScene;
        int32_t nMimicOut;
        int32_t nSecondStart;
        int32_t nGainEnded;
        const char* pszBattle;
    };
    const SCase cases[] = {
        {"deck battle 0", ONLINE_SCENE_RESULT_MIMIC_0, 0, ONLINE_SCENE_START_BACK, 0, "doBattleMimic"},
        {"deck battle 1", ONLINE_SCENE_RESULT_MIMIC_1, 0, ONLINE_SCENE_START_BACK, 0, "doBattleMimic"},
        {"gain battle", ONLINE_SCENE_RESULT_MIMIC_1, 1, ONLINE_SCENE_START_GAIN_BATTLE, 1, "doBattleMimic"},
        {"tutorial", ONLINE_SCENE_RESULT_TUTORIAL, 0, ONLINE_SCENE_START_TUTORIAL, 0, "doBattleTutorial"},
        {"other scene result", 7, 0, ONLINE_SCENE_START_FIRST, 0, nullptr},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        online_scene_script::Clear();
        online_scene_script::SetModalHook(&GameOnlineLoopTest::TakeInside, this);
        btl_entry_script::Clear();
        g_StandInJournal.Clear();
        m_Inside.clear();
        s_uiLeaveRoom = 0;
        m_CardWorld.GiveOwnFile();
        online_scene_script::PushSceneResult(c.nScene);
        online_scene_script::PushSceneResult(ONLINE_SCENE_RESULT_LEAVE);
        btl_entry_script::PushMimicOut(c.nMimicOut);

        pGetGame()->MainLoopOnline();

        EXPECT_EQ(StartTypes(), (std::vector<int32_t>{ONLINE_SCENE_START_FIRST, c.nSecondStart}));
        const int32_t second = g_StandInJournal.nFind("COnlineMainManager::DoModal",
                                                      static_cast<uint32_t>(g_StandInJournal.nFind(
                                                          "COnlineMainManager::DoModal")) +
                                                          1);
        ASSERT_GE(second, 0);
        EXPECT_EQ(g_StandInJournal.pGetCall(static_cast<uint32_t>(second))->anArg[2], c.nGainEnded);
        if (c.pszBattle != nullptr) {
            const int32_t battle = g_StandInJournal.nFind(c.pszBattle);
            ASSERT_GE(battle, 0);
            EXPECT_LT(g_StandInJournal.nFind("CBtlRecord::Initialize"), battle);
        } else {
            EXPECT_EQ(g_StandInJournal.uiCountOf("CBtlRecord::Initialize"), 0u);
        }
        // A booked gain battle clears the card-draw flag and marks the match ended.
        EXPECT_EQ(pGetNetSrvData()->GetData().nGet<_SNetCsSrvData::kActiveMatch>(), c.nMimicOut != 0 ? 1 : 0);
        EXPECT_EQ(s_uiLeaveRoom, 0u);
        ExpectBalanced();
    }
}

TEST_F(GameOnlineLoopTest, TheTutorialIsTheOnlineOneAndAHeldRankingIsDiscardedAfterEachRun)
{
    online_scene_script::PushSceneResult(ONLINE_SCENE_RESULT_TUTORIAL);
    online_scene_script::PushSceneResult(ONLINE_SCENE_RESULT_LEAVE);
    // The ranking client the open service holds (the lobby's entry makes it): each run finds the
    // ranking the run before held discarded.
    static uint32_t s_uiRuns = 0;
    static uint32_t s_uiFoundHeld = 0;
    s_uiRuns = 0;
    s_uiFoundHeld = 0;
    online_scene_script::SetModalHook(
        [](void*) {
            COnlineRanking* ranking = COnlineManager::GetInstance()->pGetRanking();
            ++s_uiRuns;
            s_uiFoundHeld += ranking->isHeld() ? 1 : 0;
            ranking->SetHeld(true);
        },
        nullptr);

    pGetGame()->MainLoopOnline();

    const SStandInCall* tutorial =
        g_StandInJournal.pGetCall(static_cast<uint32_t>(g_StandInJournal.nFind("doBattleTutorial")));
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->anArg[0], 0);
    EXPECT_EQ(tutorial->anArg[1], 1);
    EXPECT_EQ(tutorial->anArg[2], 0);
    EXPECT_EQ(s_uiRuns, 2u);
    EXPECT_EQ(s_uiFoundHeld, 0u) << "discarded after each run";
    // The lobby's exit ends the client.
    EXPECT_EQ(COnlineManager::GetInstance()->pGetRanking(), nullptr);
}

}  // namespace game_online_test
