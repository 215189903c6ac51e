// The scene manager's whole run, in the lobby over the online library's null backend with a player
// who has played before: the first scenes of each start type and the music they open with, the mode
// result each battle-type menu answer leaves, the error exit (messages 7286 and 6540, result 0) of a
// lost online layer and of a failed request, a start-up that fails, a damaged history entry, and the
// first visit's explanation shown once. The scenes take the run script's lines as the player's
// buttons; notices are confirmed in their waits; the clock is the stepped one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "battle/scene/net_entry_history.h"
#include "core/resource/resource_fixture.h"
#include "gamedata/game_data.h"
#include "gamedata/net_user.h"
#include "gamedata/stand_in_journal.h"
#include "online/core/net_srv_data.h"
#include "online/core/online_error.h"
#include "online/core/online_layer_events.h"
#include "online/core/online_main.h"
#include "online/core/online_manager.h"
#include "online/core/quor_net.h"
#include "online/core/srv_data_request.h"
#include "online/scenes/connect_anime.h"
#include "online/scenes/online_main_manager.h"
#include "online/scenes/online_run_answers.h"
#include "online/scenes/online_tutorial.h"
#include "platform/kernel/os_time.h"
#include "shell/frame_pump.h"
#include "shell/game_system.h"
#include "shell/save_test_support.h"
#include "support/made_messages.h"
#include "support/one_archive_parts.h"
#include "support/stand_in_calls.h"
#include "support/online/null_backend_online.h"
#include "support/online/srv_data_fake_port.h"
#include "support/online/tutorial_flags_scope.h"
#include "text/mes_win.h"
#include "core/system/cafe_system.h"
#include "ui/framework/callback_manager.h"
#include "ui/framework/system_manager.h"
#include "ui/widgets/inp_confirm.h"
#include "ui/widgets/inp_event.h"

namespace online_main_manager_run_test {

constexpr int32_t kWidth = 1024;
constexpr int32_t kHeight = 464;
constexpr uint32_t kMesLost = 7286;
constexpr uint32_t kMesLeave = 6540;
constexpr uint32_t kMesFirstVisit = 6743;
constexpr int32_t kTutorialSe = 30;

class OnlineMainManagerRun : public restest::ResourceFixture {
protected:
    // Frames a whole run may take; past them every wait is cancelled and the test fails.
    static constexpr int32_t kFrameBudget = 20000;

    void SetUp() override
    {
        ResourceFixture::SetUp();
        m_Resources[one_archive_parts::kArchiveId] = one_archive_parts::Archive();
        StartArchives();
        ASSERT_TRUE(one_archive_parts::Start(&m_Heap));
        ASSERT_NE(g_QuorNet.Initialize(&m_Heap), nullptr);
        m_CardWorld.GiveOwnFile();
        // The card data as the first run's start-up loaded them (the start types after the first load
        // nothing), whatever an earlier test left.
        std::memcpy(pGetNetSrvData()->GetData().aby, m_CardWorld.own->data(), m_CardWorld.own->size());
        // The ranking's waits pump the card data's frames: they run the online layer.
        m_CardWorld.pfnFrame = [] { DefaultRenderScene(); };
        g_GameData.pGetNetUser()->Initialize();
        COnlineManager::GetInstance()->Reset();
        plat::SteppedClockStart(OSMillisecondsToTicks(1000));
        ASSERT_TRUE(null_backend_online::Start());
        COnlineError::ResetAppError();
        ASSERT_NE(InitCallbackManager(), nullptr);
        SetRenderSceneHook(&RunOnlineLayer, nullptr);
        // In the lobby, as the shell enters the mode.
        COnlineState* state = COnlineManager::GetInstance()->pGetState();
        state->RequestEnterLobby();
        while (!state->bFinishedEnterLobby()) {
            DefaultRenderScene();
        }
        ASSERT_TRUE(state->IsInLobby());
        ASSERT_NE(COnlineManager::GetInstance()->pGetOnlineMain(), nullptr);
        // The player's card data as the mode's first entry loads them: a run from another start type
        // (back from a battle) finds them there, whatever an earlier test left.
        ASSERT_TRUE(bRequestGetInitData(1));
        // The messages are read at once; the player confirms each notice in its wait.
        mes_win_reader::SetActive(true);
        s_pSelf = this;
        CInpEvent::SetFrame(&Frame);
        online_layer_events::SetListener(&Listen, this);
        ClearRecords();
    }

    void TearDown() override
    {
        online_layer_events::SetListener(nullptr, nullptr);
        CInpEvent::SetFrame(nullptr);
        s_pSelf = nullptr;
        mes_win_reader::SetActive(false);
        online_run_answers::Clear();
        COnlineError::ResetAppError();
        COnlineState* state = COnlineManager::GetInstance()->pGetState();
        state->RequestLeaveLobby();
        while (!state->bFinishedLeaveLobby()) {
            DefaultRenderScene();
        }
        null_backend_online::Stop();
        g_GameData.pGetNetUser()->Initialize();
        plat::SteppedClockStop();
        SetRenderSceneHook(nullptr, nullptr);
        TermCallbackManager();
        g_QuorNet.Destroy();
        g_StandInJournal.Clear();
        TermPartsMgr();
        ResourceFixture::TearDown();
    }

    void ClearRecords()
    {
        m_Scenes.clear();
        m_Cards.clear();
        g_StandInJournal.Clear();
        inp_confirm_record::Clear();
        ClearCreatedMessages();
        ClearNarrationJournal();
        m_nFrames = 0;
    }

    // One manager run with the start type and the run script's lines; its mode result. before runs
    // on the manager before its DoModal.
    EONLINE_MODE_RESULT eRun(EONLINE_SCENE_START_TYPE start, std::vector<EONLINE_RUN_ANSWER> lines,
                             void (*before)(COnlineMainManager&) = nullptr)
    {
        online_run_answers::Set(lines.data(), static_cast<int32_t>(lines.size()));
        COnlineMainManager manager;
        manager.Initialize(nullptr, kWidth, kHeight);
        manager.SetStartType(start);
        if (before != nullptr) {
            before(manager);
        }
        m_pManager = &manager;
        manager.DoModal();
        m_pManager = nullptr;
        const EONLINE_MODE_RESULT result = manager.eGetModeResult();
        m_nSkipScoreLeft = manager.nGetSkipScoreUpdate();
        manager.Destroy();
        EXPECT_LE(m_nFrames, kFrameBudget) << "a wait did not end";
        EXPECT_FALSE(bOpenConnectAnime()) << "every open of the indicator closed";
        return result;
    }

    // The scene ids opened, in order.
    std::vector<int32_t> Opened() const
    {
        std::vector<int32_t> opened;
        for (const SScene& s : m_Scenes) {
            if (s.bOpen) {
                opened.push_back(s.nScene);
            }
        }
        return opened;
    }
    bool bCard(const std::string& line) const
    {
        return std::find(m_Cards.begin(), m_Cards.end(), line) != m_Cards.end();
    }
    // Whether a card line begins with the text (a request whatever its answer).
    bool bCardBegins(const std::string& text) const
    {
        return std::any_of(m_Cards.begin(), m_Cards.end(),
                           [&text](const std::string& line) { return line.rfind(text, 0) == 0; });
    }
    // The music of each change, in order; how often a sound was played.
    static std::vector<int32_t> Music() { return stand_in_calls::FirstArgs("sndmgrChangeBGM"); }
    static uint32_t uiSoundCount(int32_t id)
    {
        const std::vector<int32_t> sounds = stand_in_calls::FirstArgs("sndmgrPlaySE");
        return static_cast<uint32_t>(std::count(sounds.begin(), sounds.end(), id));
    }
    static uint32_t uiMadeCount(uint32_t message)
    {
        const std::vector<std::string> made = made_messages::astrMade();
        return static_cast<uint32_t>(
            std::count_if(made.begin(), made.end(), [message](const std::string& form) {
                return made_messages::nNumberOf(form) == static_cast<int32_t>(message);
            }));
    }
    // Whether the error exit showed its two messages: the narration of 7286 and the notice of 6540.
    static bool bErrorExitShown()
    {
        return made_messages::bNarrated(kMesLost) && inp_confirm_record::uiGetCount() == 1 && uiMadeCount(kMesLeave) == 1;
    }

    struct SScene {
        int32_t nScene;
        bool bOpen;
        EONLINE_SCENE ePrev;  // the manager's previous scene when it opened
    };
    std::vector<SScene> m_Scenes;
    std::vector<std::string> m_Cards;
    COnlineMainManager* m_pManager = nullptr;
    // Called at each scene's close, after the manager's own history change (null: nothing).
    void (*m_pfnAtClose)(COnlineMainManager&, int32_t scene) = nullptr;
    srv_data_test::CFakeSrvDataWorld m_CardWorld;
    int32_t m_nFrames = 0;
    // The skip-score flag as the last run left it.
    int32_t m_nSkipScoreLeft = -1;
    // No explanation seen yet; the system data's flags are given back afterwards.
    online_support::CTutorialFlagsScope m_TutorialFlags;

private:
    static void Listen(void* context, online_layer_events::EEvent event, int32_t a, int32_t b, const char* name)
    {
        auto* self = static_cast<OnlineMainManagerRun*>(context);
        if (event == online_layer_events::EVENT_CARD && name != nullptr) {
            self->m_Cards.emplace_back(name);
        }
        if (event != online_layer_events::EVENT_SCENE || self->m_pManager == nullptr) {
            return;
        }
        self->m_Scenes.push_back(SScene{a, b != 0, self->m_pManager->eGetPrevScene()});
        if (b == 0 && self->m_pfnAtClose != nullptr) {
            self->m_pfnAtClose(*self->m_pManager, a);
        }
    }
    static int32_t Frame()
    {
        OnlineMainManagerRun& self = *s_pSelf;
        if (++self.m_nFrames > kFrameBudget) {
            CInpEvent::s_bCancel = 1;
        }
        save_test_support::ConfirmNotices(nullptr);
        // A frame takes a sixtieth of a second, as a presented frame does in the program: the timed
        // scenes (the brave change's run) come to their ends.
        plat::SteppedClockAdvance(OSMillisecondsToTicks(1000) / 60);
        return DefaultRenderScene();
    }
    static inline OnlineMainManagerRun* s_pSelf = nullptr;

protected:
    // Without a window system the pump ends its frames before the online step: the frames run the
    // online layer and the callbacks here.
    static void RunOnlineLayer(void*)
    {
        Online_Update();
        UpdateCallbackManager();
        std::this_thread::yield();
    }

public:
    // Each case's run from its start type, leaving from the home.
    template <size_t N>
    void RunStartCases(const struct SStartCase (&cases)[N]);
};

void GiveBattleEntry(COnlineMainManager& manager)
{
    static _SNetEntryHistory s_Entry;
    s_Entry = _SNetEntryHistory{};
    manager.SetAfterBattleParam(&s_Entry);
}

struct SStartCase {
    EONLINE_SCENE_START_TYPE eStart;
    std::vector<int32_t> opened;
    int32_t nFirstMusic;
    bool bStartUp;     // the card-mode start-up requests ran
    bool bScoreWrite;  // the after-battle continuation wrote the score
};

TEST_F(OnlineMainManagerRun, EachStartTypeOpensItsFirstScenesAndLeavesFromTheHome)
{
    // Leaving from the home: after a battle the acquisition's continuation shows the menu on top of
    // the home, the menu goes back to the home, and the home takes the line.
    const SStartCase cases[] = {
        {ONLINE_SCENE_START_FIRST, {40, 1}, 1, true, false},
        {ONLINE_SCENE_START_BACK, {34, 1}, 22, false, false},
        {ONLINE_SCENE_START_TUTORIAL, {40, 1}, 1, false, false},
        {ONLINE_SCENE_START_GAIN_BATTLE, {37, 34, 1}, 23, false, false},
    };
    RunStartCases(cases);
}

// After a battle the after-battle screen, the brave change's timed run and the card acquisition come
// before the menu. The run has the window system the program has: its frames update the scenes'
// views, which play the brave change's run.
TEST_F(OnlineMainManagerRun, AfterABattleTheResultsRunBeforeTheMenu)
{
    ASSERT_TRUE(g_SystemManager.bInit(ovra::CCafeSystem::pGetSystem()));
    // The frame runs the online layer and the callbacks itself.
    SetRenderSceneHook([](void*) { std::this_thread::yield(); }, nullptr);
    const SStartCase cases[] = {
        {ONLINE_SCENE_START_AFTER_BATTLE, {36, 39, 37, 34, 1}, 23, false, true},
    };
    RunStartCases(cases);
    g_SystemManager.Term();
    SetRenderSceneHook(&RunOnlineLayer, nullptr);
}

template <size_t N>
void OnlineMainManagerRun::RunStartCases(const SStartCase (&cases)[N])
{
    for (const SStartCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "start type " << c.eStart);
        ClearRecords();
        const EONLINE_MODE_RESULT result = eRun(c.eStart, {ONLINE_RUN_ANSWER_LEAVE}, [](COnlineMainManager& m) {
            GiveBattleEntry(m);
            // The shell sets it before a run after a gain battle.
            m.SetSkipScoreUpdate(m.eGetStartType() == ONLINE_SCENE_START_GAIN_BATTLE ? 1 : 0);
        });
        EXPECT_EQ(result, ONLINE_MODE_RESULT_LEAVE);
        EXPECT_EQ(Opened(), c.opened);
        const std::vector<int32_t> music = Music();
        ASSERT_FALSE(music.empty());
        EXPECT_EQ(music[0], c.nFirstMusic);
        EXPECT_EQ(bCardBegins("request GetInitData"), c.bStartUp);
        EXPECT_EQ(bCardBegins("request WriteScore"), c.bScoreWrite);
        EXPECT_EQ(inp_confirm_record::uiGetCount(), 0u) << "no error exit";
    }
}

TEST_F(OnlineMainManagerRun, TheGainBattlesAcquisitionFollowsTheAfterBattleSceneAndSkipsOneScoreWrite)
{
    eRun(ONLINE_SCENE_START_GAIN_BATTLE, {ONLINE_RUN_ANSWER_LEAVE}, [](COnlineMainManager& m) {
        m.SetSkipScoreUpdate(1);
    });
    ASSERT_FALSE(m_Scenes.empty());
    EXPECT_EQ(m_Scenes[0].nScene, ONLINE_SCENE_GET_CARD);
    EXPECT_EQ(m_Scenes[0].ePrev, ONLINE_SCENE_AFTER_BATTLE) << "the acquisition replaced the after-battle entry";
    EXPECT_FALSE(bCardBegins("request WriteScore"));
    EXPECT_EQ(m_nSkipScoreLeft, 0) << "cleared once consumed";
    // The server data are uploaded all the same.
    EXPECT_NE(std::find(m_CardWorld.writes.begin(), m_CardWorld.writes.end(), 1), m_CardWorld.writes.end());
}

TEST_F(OnlineMainManagerRun, EachMenuAnswerLeavesItsModeResult)
{
    struct SCase {
        EONLINE_RUN_ANSWER eLine;
        EONLINE_MODE_RESULT eResult;
        std::vector<int32_t> opened;
    };
    const SCase cases[] = {
        {ONLINE_RUN_ANSWER_BATTLE, ONLINE_MODE_RESULT_BATTLE, {34}},
        {ONLINE_RUN_ANSWER_MIMIC_0, ONLINE_MODE_RESULT_MIMIC_0, {34}},
        {ONLINE_RUN_ANSWER_MIMIC_1, ONLINE_MODE_RESULT_MIMIC_1, {34}},
        {ONLINE_RUN_ANSWER_LEAVE, ONLINE_MODE_RESULT_LEAVE, {34, 1}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "line " << c.eLine);
        ClearRecords();
        EXPECT_EQ(eRun(ONLINE_SCENE_START_BACK, {c.eLine}), c.eResult);
        EXPECT_EQ(Opened(), c.opened);
        EXPECT_EQ(online_run_answers::nTaken(), 1);
    }
    // From the home the battle button opens the menu, which takes the line.
    ClearRecords();
    EXPECT_EQ(eRun(ONLINE_SCENE_START_TUTORIAL, {ONLINE_RUN_ANSWER_MIMIC_1}), ONLINE_MODE_RESULT_MIMIC_1);
    EXPECT_EQ(Opened(), (std::vector<int32_t>{40, 1, 34}));
}

TEST_F(OnlineMainManagerRun, ALostLayerOrAFailedRequestEndsTheModeThroughTheErrorExit)
{
    enum ECause { CAUSE_APP_ERROR, CAUSE_NO_MAIN_HANDLER, CAUSE_REQUEST };
    struct SCase {
        const char* pszName;
        ECause eCause;
        EONLINE_SCENE_START_TYPE eStart;
        std::vector<int32_t> opened;
    };
    const SCase cases[] = {
        // Pending before the first pass: no scene runs.
        {"application error", CAUSE_APP_ERROR, ONLINE_SCENE_START_BACK, {}},
        {"no matching handler", CAUSE_NO_MAIN_HANDLER, ONLINE_SCENE_START_BACK, {}},
        // The after-battle scene without its battle: its parameter cannot be built; the scene runs, the
        // next pass ends the mode.
        {"request failure", CAUSE_REQUEST, ONLINE_SCENE_START_AFTER_BATTLE, {36}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        ClearRecords();
        COnlineError::ResetAppError();
        if (c.eCause == CAUSE_APP_ERROR) {
            COnlineError::AddAppError(ONLINE_APP_ERROR_COMMUNICATION);
        }
        if (c.eCause == CAUSE_NO_MAIN_HANDLER) {
            COnlineManager::GetInstance()->DestroyOnlineMainHandler();
        }
        // A battle the shell asked for before: the error exit leaves the mode all the same.
        const EONLINE_MODE_RESULT result = eRun(c.eStart, {ONLINE_RUN_ANSWER_BATTLE}, [](COnlineMainManager& m) {
            m.SetModeResult(ONLINE_MODE_RESULT_BATTLE);
        });
        EXPECT_EQ(result, ONLINE_MODE_RESULT_LEAVE);
        EXPECT_EQ(Opened(), c.opened);
        EXPECT_TRUE(bErrorExitShown()) << "narration 7286, then the notice of 6540";
        EXPECT_EQ(online_run_answers::nTaken(), 0) << "no scene took the line";
        if (c.eCause == CAUSE_NO_MAIN_HANDLER) {
            COnlineManager::GetInstance()->CreateOnlineMainHandler();
        }
    }
    COnlineError::ResetAppError();
}

TEST_F(OnlineMainManagerRun, AFailedStartUpShowsOnlyTheLeaveNoticeAndRunsNoScene)
{
    // The player's own card-data file cannot be read: the start-up's first request fails.
    m_CardWorld.own = std::vector<uint8_t>(16, 0);
    EXPECT_EQ(eRun(ONLINE_SCENE_START_FIRST, {ONLINE_RUN_ANSWER_LEAVE}), ONLINE_MODE_RESULT_LEAVE);
    EXPECT_TRUE(Opened().empty());
    EXPECT_TRUE(bCard("request GetInitData 0"));
    EXPECT_FALSE(made_messages::bNarrated(kMesLost));
    EXPECT_EQ(inp_confirm_record::uiGetCount(), 1u);
    EXPECT_EQ(uiMadeCount(kMesLeave), 1u);
}

// A history entry naming an id no scene has (a damaged entry) ends the loop as the leave group does,
// with mode result 0 whatever was set before; the empty entry ends it with the result as it stands.
TEST_F(OnlineMainManagerRun, AnEntryNamingNoSceneEndsTheModeWithResultZero)
{
    struct SCase {
        int32_t nId;
        EONLINE_MODE_RESULT eResult;
    };
    const SCase cases[] = {
        {ONLINE_SCENE_EXIT, ONLINE_MODE_RESULT_MIMIC_0},
        {5, ONLINE_MODE_RESULT_LEAVE},
        {33, ONLINE_MODE_RESULT_LEAVE},
        {ONLINE_SCENE_NUM, ONLINE_MODE_RESULT_LEAVE},
        {1000, ONLINE_MODE_RESULT_LEAVE},
        {-1, ONLINE_MODE_RESULT_LEAVE},
        {INT32_MIN, ONLINE_MODE_RESULT_LEAVE},
    };
    static int32_t s_nDamage = 0;
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "id " << c.nId);
        ClearRecords();
        s_nDamage = c.nId;
        // The menu goes back to the home entry; that entry is damaged before the next pass reads it.
        m_pfnAtClose = [](COnlineMainManager& m, int32_t scene) {
            if (scene == ONLINE_SCENE_MATCH_MENU) {
                m.pGetCurrentHistory()->anWord[_SOnlineHistory::kSceneWord] = s_nDamage;
            }
        };
        const EONLINE_MODE_RESULT result = eRun(ONLINE_SCENE_START_BACK, {ONLINE_RUN_ANSWER_LEAVE},
                                                [](COnlineMainManager& m) { m.SetModeResult(ONLINE_MODE_RESULT_MIMIC_0); });
        m_pfnAtClose = nullptr;
        EXPECT_EQ(result, c.eResult);
        const std::vector<int32_t> opened = Opened();
        EXPECT_EQ(std::count(opened.begin(), opened.end(), ONLINE_SCENE_USER), 0) << "the home never ran";
        EXPECT_EQ(online_run_answers::nTaken(), 0);
        EXPECT_EQ(inp_confirm_record::uiGetCount(), 0u) << "no error exit";
    }
}

TEST_F(OnlineMainManagerRun, TheFirstVisitsExplanationIsShownOnce)
{
    for (int32_t run = 0; run < 2; ++run) {
        SCOPED_TRACE(testing::Message() << "run " << run);
        ClearRecords();
        EXPECT_EQ(eRun(ONLINE_SCENE_START_FIRST, {ONLINE_RUN_ANSWER_LEAVE}), ONLINE_MODE_RESULT_LEAVE);
        EXPECT_EQ(Opened(), (std::vector<int32_t>{40, 1}));
        EXPECT_EQ(uiSoundCount(kTutorialSe), run == 0 ? 1u : 0u);
        EXPECT_EQ(uiMadeCount(kMesFirstVisit), run == 0 ? 1u : 0u);
        EXPECT_TRUE(pGetGame()->IsOnlineTutorialFlag(ONLINE_TUTORIAL_FIRST_ENTRY));
    }
    // After the battle tutorial the home explains the mode's return once, with its own flag.
    for (int32_t run = 0; run < 2; ++run) {
        SCOPED_TRACE(testing::Message() << "after the tutorial, run " << run);
        ClearRecords();
        eRun(ONLINE_SCENE_START_TUTORIAL, {ONLINE_RUN_ANSWER_LEAVE});
        EXPECT_EQ(uiSoundCount(kTutorialSe), run == 0 ? 1u : 0u);
        EXPECT_EQ(uiMadeCount(6715), run == 0 ? 1u : 0u);
        EXPECT_TRUE(pGetGame()->IsOnlineTutorialFlag(ONLINE_TUTORIAL_AFTER_BATTLE_TUTORIAL));
    }
}

}  // namespace online_main_manager_run_test
