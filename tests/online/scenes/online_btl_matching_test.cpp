// The matching screen over the online layer on the library's null backend, frame by frame on the
// stepped clock: each way out of the wait (a match, the time limit, B, matching not allowed, the
// other end lost, a run's awaited opponent past the limit) with what the player is told, what is
// asked of the card layer and the room, and the card data's match-in-progress flag. A matched pair
// needs two consoles, so the readiness of the pair and the session's refusal to be cancelled are the
// test's answers.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "battle/scene/btl_init_param.h"
#include "battle/scene/net_entry_history.h"
#include "core/resource/resource_fixture.h"
#include "support/one_archive_parts.h"
#include "support/online/null_backend_online.h"
#include "gamedata/stand_in_journal.h"
#include "online/core/net_srv_data.h"
#include "online/core/online_error.h"
#include "online/core/online_layer_events.h"
#include "online/core/online_main.h"
#include "online/core/online_manager.h"
#include "online/core/online_state_observer.h"
#include "online/core/quor_net.h"
#include "online/scenes/connect_anime.h"
#include "online/scenes/online_btl_matching.h"
#include "online/scenes/online_btl_matching_ui.h"
#include "online/scenes/online_run_answers.h"
#include "shell/frame_pump.h"
#include "support/online/srv_data_fake_port.h"
#include "support/screen/screen_test_harness.h"
#include "support/tuning_params.h"
#include "text/mes_transcript.h"
#include "text/mes_win.h"
#include "ui/framework/callback_manager.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/inp_event.h"

namespace online_btl_matching_test {

constexpr uint32_t kNever = UINT32_MAX;
// Frames of one matching at most: far past the longest wait below (20 seconds of 33 ms frames).
constexpr int32_t kFrameBudget = 1500;

// One frame: the stepped clock, the window system's views and timers, the per-frame callbacks (the
// state observer among them) and the online layer; then the test's events of that moment.
class CMatchingWorld {
public:
    uint32_t uiReadyMs = kNever;       // after the room's entry, the pair stands ready from then on
    bool bRefusesCancel = false;
    std::vector<uint32_t> pressB;      // B released at these times after the room's entry
    uint32_t uiErrorMs = kNever;       // the other end lost: a communication failure recorded
    uint32_t uiEnteredMs = 0;          // the screen's start time, when it entered the room (0: not yet)
    uint32_t uiWaitEndMs = 0;          // how long after the entry the modal wait ended (0: no wait)
    int32_t nFrames = 0;
    bool bClockRuns = true;
    std::string transcript;

    static inline CMatchingWorld* s_pWorld = nullptr;

    uint32_t uiSinceEntry() const { return uiEnteredMs == 0 ? 0 : uiOSGetTimeMs32() - uiEnteredMs; }

    static void Frame(void* /*context*/)
    {
        CMatchingWorld& w = *s_pWorld;
        if (!w.bClockRuns) {
            // The lobby's entry and the rooms' exits wait on the backend alone.
            Online_Update();
            std::this_thread::yield();
            return;
        }
        if (++w.nFrames > kFrameBudget) {
            CInpEvent::s_bCancel = 1;
            return;
        }
        // The online layer stands still while the matching waits: on the null backend its own
        // matching would end in a failure of its own at a moment of the backend's threads. It runs
        // again for the room's exit.
        if (CInpEvent::s_nDepth == 0) {
            Online_Update();
            std::this_thread::yield();
        }
        screen_test::StepFrame(g_WindowSystem);
        // The room was entered when the screen's poll started.
        if (w.uiEnteredMs == 0) {
            for (uint32_t i = 0; i < CWindowSystem::kTimerMax; ++i) {
                const TIMER_DATA& timer = g_WindowSystem.rGetTimerSlot(i);
                if (!timer.isFree() && timer.uiID == COnlineBtlMatchingUI::kPollTimer) {
                    w.uiEnteredMs = static_cast<const COnlineBtlMatchingUI*>(timer.pView)->uiGetStartMs();
                    w.Note("room entered");
                }
            }
        }
        const uint32_t since = w.uiSinceEntry();
        if (w.uiEnteredMs == 0) {
            return;
        }
        for (uint32_t& at : w.pressB) {
            if (at != kNever && since >= at) {
                at = kNever;
                if (CView* focus = g_WindowSystem.pGetFocusView(); focus != nullptr) {
                    w.Note("B released at " + std::to_string(since) + " ms" +
                           (focus->uiGetId() == 4096 ? "" : " (focus elsewhere)"));
                    focus->on_rd_up(nullptr);
                }
            }
        }
        if (w.uiErrorMs != kNever && since >= w.uiErrorMs) {
            w.uiErrorMs = kNever;
            w.Note("the other end is lost");
            COnlineError::AddAppError(ONLINE_APP_ERROR_COMMUNICATION);
        }
        // The first frame that ends with a value or a cancel posted ends the wait.
        if (w.uiWaitEndMs == 0 && (CInpEvent::s_dwValue != CInpEvent::kNoValue || CInpEvent::s_bCancel != 0)) {
            w.uiWaitEndMs = since;
        }
    }
    static bool bReady() { return s_pWorld->uiSinceEntry() >= s_pWorld->uiReadyMs && s_pWorld->uiEnteredMs != 0; }
    static bool bRefuses() { return s_pWorld->bRefusesCancel; }
    // What the online layer reports: the room's entry and exit, and the card layer's lines.
    static void Listen(void* /*context*/, online_layer_events::EEvent event, int32_t a, int32_t b, const char* name)
    {
        CMatchingWorld& w = *s_pWorld;
        if (event == online_layer_events::EVENT_STATE && b == COnlineState::STATE_LEAVE_ROOM) {
            w.Note("room left");
        } else if (event == online_layer_events::EVENT_APP_ERROR) {
            char code[32];
            std::snprintf(code, sizeof code, "app error 0x%08X", static_cast<uint32_t>(a));
            w.Note(code);
        } else if (event == online_layer_events::EVENT_CARD && name != nullptr &&
                   std::string(name).rfind("request ", 0) == 0) {
            w.Note(name);
        }
    }
    void Note(const std::string& line) { transcript += line + "\n"; }
};

class OnlineBtlMatchingTest : public restest::ResourceFixture {
protected:
    void SetUp() override
    {
        ResourceFixture::SetUp();
        m_Resources[one_archive_parts::kArchiveId] = one_archive_parts::Archive();
        StartArchives();
        ASSERT_TRUE(one_archive_parts::Start(&m_Heap));
        g_WindowSystem.Initialize("matching test", CNPOINT(1280, 720), nullptr);

        ASSERT_NE(g_QuorNet.Initialize(&m_Heap), nullptr);
        m_CardWorld.GiveOwnFile();
        COnlineManager::GetInstance()->Reset();
        // The clock moves only with the test's frames: the backend's sleeps do not move it.
        plat::SteppedClockStart(OSMillisecondsToTicks(1000));
        plat::SteppedClockKeepToOwner();
        ASSERT_TRUE(null_backend_online::Start());
        ASSERT_NE(InitCallbackManager(), nullptr);
        CMatchingWorld::s_pWorld = &m_World;
        SetRenderSceneHook(&CMatchingWorld::Frame, nullptr);
        COnlineState* state = COnlineManager::GetInstance()->pGetState();
        state->RequestEnterLobby();
        m_World.bClockRuns = false;
        while (!state->bFinishedEnterLobby()) {
            DefaultRenderScene();
        }
        ASSERT_TRUE(state->IsInLobby()) << state->nGetState() << " after " << m_World.nFrames << " frames";
        COnlineError::ResetAppError();
        COnlineStateObserver::Regist();
        online_layer_events::SetListener(&CMatchingWorld::Listen, nullptr);
        COnlineBtlMatchingUI::SetLayerQueries(&kQueries);
        mes_win_reader::SetActive(true);
        mes_transcript::Clear();
        g_StandInJournal.Clear();
        m_World = CMatchingWorld{};
    }

    void TearDown() override
    {
        mes_win_reader::SetActive(false);
        COnlineBtlMatchingUI::SetLayerQueries(nullptr);
        online_layer_events::SetListener(nullptr, nullptr);
        COnlineStateObserver::Unregist();
        COnlineError::ResetAppError();
        null_backend_online::Stop();
        plat::SteppedClockStop();
        SetRenderSceneHook(nullptr, nullptr);
        CMatchingWorld::s_pWorld = nullptr;
        TermCallbackManager();
        g_QuorNet.Destroy();
        g_StandInJournal.Clear();
        TermPartsMgr();
        ResourceFixture::TearDown();
    }

    // Leaves the room and waits until the state machine stands in the lobby again, so that the next
    // matching starts from the lobby.
    void LeaveRoom()
    {
        COnlineState* state = COnlineManager::GetInstance()->pGetState();
        state->RequestLeaveRoom();
        AwaitLobby();
    }
    void AwaitLobby()
    {
        COnlineState* state = COnlineManager::GetInstance()->pGetState();
        m_World.bClockRuns = false;
        while (!state->bFinishedLeaveRoom() || !state->IsInLobby()) {
            DefaultRenderScene();
        }
        m_World.bClockRuns = true;
    }

    // The numbered messages shown, in order.
    static std::vector<int32_t> Messages()
    {
        std::vector<int32_t> numbers;
        for (uint32_t i = 0; i < mes_transcript::uiGetCount(); ++i) {
            if (const SMesTranscriptEntry* entry = mes_transcript::pGetEntry(i); entry != nullptr) {
                numbers.push_back(entry->message.nMessage);
            }
        }
        return numbers;
    }
    static uint32_t uiFailureSounds()
    {
        uint32_t count = 0;
        for (int32_t i = g_StandInJournal.nFind("sndmgrPlaySE"); i >= 0;
             i = g_StandInJournal.nFind("sndmgrPlaySE", static_cast<uint32_t>(i) + 1)) {
            count += g_StandInJournal.pGetCall(static_cast<uint32_t>(i))->anArg[0] == 25 ? 1 : 0;
        }
        return count;
    }

    static constexpr COnlineBtlMatchingUI::SLayerQueries kQueries{&CMatchingWorld::bReady, &CMatchingWorld::bRefuses};
    CMatchingWorld m_World;
    srv_data_test::CFakeSrvDataWorld m_CardWorld;
};

// Every way out of the matching: the screen's flags and outcome, the messages and the failure sound,
// the room's entry and exit, the user match cancelled, and the match-in-progress flag with its write.
// Polls come 1,000 ms after the room's entry and every 500 ms after that; the wait ends at the first
// poll that sees the pair ready or the time limit passed (33 ms frames: each poll comes on the frame
// at or after its moment, so later polls drift by up to a frame each).
TEST_F(OnlineBtlMatchingTest, EachWayOutOfTheWaitTellsThePlayerAndLeavesTheRoom)
{
    struct SCase {
        const char* pszName;
        int32_t nAllowed;           // tuning 425
        int32_t nLimitMs;           // tuning 416
        uint32_t uiReadyMs;
        bool bRefusesCancel;
        std::vector<uint32_t> pressB;
        uint32_t uiErrorMs;
        bool bSaveFails;
        // what the screen ends with
        int32_t nResult;
        bool bTimedOut;
        bool bStopped;
        uint32_t uiWaitEndFrom, uiWaitEndTo;  // the wait's end after the room's entry, ms (0, 0: no wait)
        // what the player and the layers see
        std::vector<int32_t> messages;
        uint32_t uiFailureSounds;
        bool bCancelAsked;
        bool bFlag;
        std::vector<int32_t> writes;
        bool bOpponentAwaited;      // the run's script took `battle 1`
    };
    const SCase cases[] = {
        // The pair ready at the third poll: matched and marked; the start record cannot be filled on
        // one console (no opponent's account id), so the room is left without a battle.
        {"matched", 1, 30000, 1900, false, {}, kNever, false,
         1, false, false, 1900, 2100, {6536, 6536, 6538}, 0, false, true, {0}, false},
        {"time limit", 1, 3000, kNever, false, {}, kNever, false,
         0, true, false, 3001, 3550, {6536, 6536, 6527}, 1, true, false, {}, false},
        // While the session refuses cancelling, the limit is 10 seconds later and B does nothing.
        {"limit stretched, B refused", 1, 3000, kNever, true, {7000}, kNever, false,
         0, true, false, 13001, 13550, {6536, 6536, 6527}, 1, true, false, {}, false},
        // B within the first six seconds does nothing; after them it stops the search.
        {"player cancels", 1, 30000, kNever, false, {3000, 6000}, kNever, false,
         0, false, true, 6000, 6040, {6536, 6536, 6699}, 0, true, false, {}, false},
        // Not allowed: no room is entered, nothing is cancelled, leaving is still asked.
        {"matching not allowed", 0, 30000, 1000, false, {}, kNever, false,
         0, false, false, 0, 0, {6536, 6527}, 1, false, false, {}, false},
        // The other end vanishes while the match messages are shared: the error ends the wait.
        {"other end lost", 1, 30000, kNever, false, {}, 2200, false,
         0, false, false, 2200, 2270, {6536, 6536, 6527}, 1, true, false, {}, false},
        // Connected, but the card data cannot be written: no battle, the flag stays for the caller.
        {"write fails", 1, 30000, 900, false, {}, kNever, true,
         0, false, false, 1000, 1060, {6536, 6536, 6527}, 1, false, true, {0}, false},
        // The limit passes at the poll that finds the pair ready: the match is marked and written,
        // but refused.
        {"ready as the limit passes", 1, 1000, 900, false, {}, kNever, false,
         1, true, false, 1001, 1060, {6536, 6536, 6527}, 1, false, true, {0}, false},
        // The run's script awaits its opponent, another program: the limit passes and the search goes
        // on until the pair stands ready, as matched.
        {"opponent awaited past the limit", 1, 3000, 5000, false, {}, kNever, false,
         1, false, false, 5000, 5400, {6536, 6536, 6538}, 0, false, true, {0}, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        tuning_params::CTuningParams tuning;
        tuning.Set(425, c.nAllowed);
        tuning.Set(416, c.nLimitMs);
        tuning.Set(417, 1000);
        m_World = CMatchingWorld{};
        m_World.uiReadyMs = c.uiReadyMs;
        m_World.bRefusesCancel = c.bRefusesCancel;
        m_World.pressB = c.pressB;
        m_World.uiErrorMs = c.uiErrorMs;
        AwaitLobby();
        m_CardWorld.bSaveFails = c.bSaveFails;
        m_CardWorld.writes.clear();
        pGetNetSrvData()->GetData().Set<_SNetCsSrvData::kMatchInProgress>(0);
        mes_transcript::Clear();
        g_StandInJournal.Clear();
        const int32_t opensBefore = nGetConnectAnimeOpenCount();
        online_run_answers::Clear();
        if (c.bOpponentAwaited) {
            const online_run_answers::SLine battle{ONLINE_RUN_ANSWER_BATTLE, 1, {1}};
            online_run_answers::SetLines(&battle, 1);
            online_run_answers::eTake();
        }

        // The screen as doMatching runs it, looked at after its wait.
        COnlineBtlMatchingUI screen;
        SOnlineBtlMatchingUiInitParam init;
        init.pAllocator = &m_Heap;
        screen.Initialize(init);
        screen.DoModal();
        EXPECT_EQ(screen.nGetMatchingResult(), c.nResult) << m_World.transcript;
        EXPECT_EQ(screen.bTimedOut(), c.bTimedOut) << m_World.transcript;
        EXPECT_EQ(screen.bStopped(), c.bStopped) << m_World.transcript;
        EXPECT_EQ(screen.bCancelledAtClose(), c.bStopped);
        EXPECT_GE(m_World.uiWaitEndMs, c.uiWaitEndFrom) << m_World.transcript;
        EXPECT_LE(m_World.uiWaitEndMs, c.uiWaitEndTo) << m_World.transcript;
        EXPECT_FALSE(screen.isOpen());
        EXPECT_EQ(g_WindowSystem.GetTimer(&screen, COnlineBtlMatchingUI::kPollTimer), nullptr) << "the poll is off";
        EXPECT_EQ(nGetConnectAnimeOpenCount(), opensBefore);
        EXPECT_EQ(m_World.nFrames <= kFrameBudget, true) << "frame budget overrun\n" << m_World.transcript;
        pGetNetSrvData()->GetData().Set<_SNetCsSrvData::kMatchInProgress>(0);
        m_CardWorld.writes.clear();
        mes_transcript::Clear();
        g_StandInJournal.Clear();
        m_World = CMatchingWorld{};
        m_World.uiReadyMs = c.uiReadyMs;
        m_World.bRefusesCancel = c.bRefusesCancel;
        m_World.pressB = c.pressB;
        m_World.uiErrorMs = c.uiErrorMs;
        // Leave the room the screen entered before the whole entry runs.
        LeaveRoom();
        m_World.transcript.clear();
        m_World.nFrames = 0;

        // The whole entry.
        CBtlSceneManager::SInitParam setUp;
        _SNetEntryHistory history{};
        int32_t side = -1;
        const bool matched = doMatching(&setUp, &side, &history, &m_Heap);
        setUp.ReleaseUnitSource();
        EXPECT_FALSE(matched) << m_World.transcript;
        EXPECT_EQ(Messages(), c.messages) << m_World.transcript;
        EXPECT_EQ(uiFailureSounds(), c.uiFailureSounds);
        const bool entered = m_World.transcript.find("room entered") != std::string::npos;
        EXPECT_EQ(entered, c.nAllowed != 0) << m_World.transcript;
        // Left on every way out, also when none was entered.
        EXPECT_NE(m_World.transcript.find("room left"), std::string::npos) << m_World.transcript;
        EXPECT_EQ(m_World.transcript.find("request CancelUserMatch 1") != std::string::npos, c.bCancelAsked)
            << m_World.transcript;
        EXPECT_EQ(pGetNetSrvData()->GetData().nGet<_SNetCsSrvData::kMatchInProgress>() != 0, c.bFlag);
        EXPECT_EQ(m_CardWorld.writes, c.writes);
        EXPECT_TRUE(COnlineManager::GetInstance()->pGetState()->bFinishedLeaveRoom());
        EXPECT_EQ(COnlineError::GetAppError(), 0) << "a failed matching clears the error";
        EXPECT_FALSE(bOpenConnectAnime());
        EXPECT_FALSE(pGetMesWin()->IsOpen());
        online_run_answers::Clear();
    }
}

// While the wait runs: the screen is the focus over the whole display, its poll timer is due one
// interval after the room's entry, then half an interval after each poll.
TEST_F(OnlineBtlMatchingTest, TheWaitingScreenHoldsTheFocusAndPollsEveryHalfInterval)
{
    tuning_params::CTuningParams tuning;
    tuning.Set(425, 1);
    tuning.Set(416, 30000);
    tuning.Set(417, 1000);
    m_World.pressB = {6000};
    // Taken from inside the wait, just after the room's entry and after the first poll.
    static std::vector<std::string> s_Dumps;
    s_Dumps.clear();
    struct SLook {
        static void Frame(void* context)
        {
            CMatchingWorld::Frame(context);
            const uint32_t since = CMatchingWorld::s_pWorld->uiSinceEntry();
            if ((s_Dumps.empty() && CMatchingWorld::s_pWorld->uiEnteredMs != 0) ||
                (s_Dumps.size() == 1 && since >= 1100)) {
                std::string dump = screen_test::strDumpScreen(g_WindowSystem);
                // Only the matching screen's own lines: the timer and its window slot.
                std::string kept;
                size_t at = 0;
                while (at < dump.size()) {
                    const size_t end = dump.find('\n', at);
                    const std::string line = dump.substr(at, end - at);
                    if (line.rfind("focus=", 0) == 0 || line.find("0x20120312") != std::string::npos ||
                        line.find("COnlineBtlMatchingUI") != std::string::npos) {
                        kept += line.substr(0, line.find(" due=")) + "\n";
                    }
                    at = end == std::string::npos ? dump.size() : end + 1;
                }
                s_Dumps.push_back(kept);
            }
        }
    };
    SetRenderSceneHook(&SLook::Frame, nullptr);
    COnlineBtlMatchingUI screen;
    SOnlineBtlMatchingUiInitParam init;
    init.pAllocator = &m_Heap;
    screen.Initialize(init);
    screen.DoModal();
    ASSERT_EQ(s_Dumps.size(), 2u) << m_World.transcript;
    EXPECT_NE(s_Dumps[0].find("focus=4096"), std::string::npos) << s_Dumps[0];
    EXPECT_NE(s_Dumps[0].find("id=0x20120312 period=1000"), std::string::npos) << s_Dumps[0];
    EXPECT_NE(s_Dumps[0].find("4096 COnlineBtlMatchingUI"), std::string::npos) << s_Dumps[0];
    EXPECT_NE(s_Dumps[0].find("area=(0,0,1280,720)"), std::string::npos) << s_Dumps[0];
    EXPECT_NE(s_Dumps[1].find("id=0x20120312 period=500"), std::string::npos) << s_Dumps[1];
    EXPECT_TRUE(screen.bStopped());
    LeaveRoom();
}

}  // namespace online_btl_matching_test
