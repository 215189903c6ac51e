// The mode loop over the recording least forms of the turn engine, the start-up menus, the campaign
// and the strategy screens: the strategy game loop's phases and game-end states, the main menu's
// entries and what each leads to, the title passes of bExecute, the run script's answers and the
// refusals of what it names, and a scenario that fails part-way.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "online/core/quor_net.h"
#include "support/online/srv_data_fake_port.h"
#include "content_builder/game_music_content.h"
#include "content_builder/game_sound_content.h"
#include "content_builder/sample_content.h"
#include "core/system/cafe_system.h"
#include "gamedata/content_fixture.h"
#include "gamedata/game_data.h"
#include "gamedata/stand_in_journal.h"
#include "modes/campaign/campaign_data.h"
#include "modes/campaign/campaign_data_util.h"
#include "online/core/online_main.h"
#include "online/core/online_manager.h"
#include "online/core/srv_data_request.h"
#include "online/core/online_layer_events.h"
#include "online/scenes/online_run_answers.h"
#include "platform/act/act.h"
#include "platform/ax/ax_sink.h"
#include "platform/boss/boss_service.h"
#include "platform/config/run_script.h"
#include "platform/erreula/erreula.h"
#include "platform/kernel/os_time.h"
#include "platform/nex/nex_null_backend.h"
#include "platform/nex/nex_settings.h"
#include "shell/app_end.h"
#include "shell/cafe_boss_manager.h"
#include "shell/cafe_error_manager.h"
#include "shell/cafe_home_manager.h"
#include "shell/frame_pump.h"
#include "shell/game_system.h"
#include "shell/game_system_save.h"
#include "shell/log_capture.h"
#include "shell/save_files.h"
#include "shell/save_load.h"
#include "shell/shell_services.h"
#include "shell/show_title.h"
#include "shell/startup_memory.h"
#include "shell/work_allocator.h"
#include "shell/zero_nin_mode.h"
#include "sound/res/sndres.h"
#include "startup/startup_base_dialog.h"
#include "startup/startup_menu.h"
#include "startup/startup_title_dialog.h"
#include "strategy/screen/force_map.h"
#include "strategy/screen/tac_domain_city.h"
#include "strategy/screen/tac_main_base.h"
#include "strategy/turn/tacs_parts.h"
#include "strategy/turn/turn_main.h"
#include "support/kaisou_records.h"
#include "support/made_messages.h"
#include "support/stand_in_calls.h"
#include "support/screen/input_script.h"
#include "support/screen/modal_wait.h"
#include "support/sink_level.h"
#include "support/temp_dir.h"
#include "support/test_sound_manager.h"
#include "text/narration.h"
#include "text/yes_no_narration.h"
#include "ui/framework/cafe_pad_manager.h"
#include "ui/framework/callback_manager.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/framework/system_manager.h"
#include "ui/framework/view.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/mouse_cursor_manager.h"
#include "platform/sci/sci_parental.h"

namespace game_mode_loop_test {

using shell_test::CLogCapture;

// The menus' frames draw, and the drawing is recorded too: what a full journal hands on is kept.
using stand_in_calls::AllCalls;
using stand_in_calls::ClearCalls;
using stand_in_calls::Spill;
using stand_in_calls::uiCountOf;

// The calls of the journal that carry one of the names, as "name" or "name:a,b" with the operation's
// arguments that matter here.
std::vector<std::string> Trace(const std::vector<std::string>& names)
{
    struct SArgs {
        const char* pszName;
        int32_t nCount;
    };
    static const SArgs kArgs[] = {
        {"TacsTurnMain", 2},     {"LoadTacsParts", 1},
        {"UnloadTacsParts", 1},  {"UpdateForceMap", 1},
        {"EventPullTrigger", 1}, {"sndmgrChangeBGM", 1},
    };
    std::vector<std::string> trace;
    const std::vector<SStandInCall> calls = AllCalls();
    for (const SStandInCall& c : calls) {
        const SStandInCall* call = &c;
        const std::string name = call->pszName;
        if (std::find(names.begin(), names.end(), name) == names.end()) {
            continue;
        }
        std::string entry = name;
        for (const SArgs& a : kArgs) {
            if (name == a.pszName) {
                for (int32_t k = 0; k < a.nCount; ++k) {
                    entry += (k == 0 ? ":" : ",") + std::to_string(call->anArg[k]);
                }
            }
        }
        trace.push_back(entry);
    }
    return trace;
}

// The names the strategy game loop's traces follow.
const std::vector<std::string> kLoopNames = {
    "CTacDomainCity::InitLocation", "LoadTacsParts",    "UnloadTacsParts",
    "UpdateForceMap",               "TurnOperation",           "TacsTurnMain",
    "EventPullTrigger",             "sndmgrChangeBGM",         "CGame::PlayEndingMovie",
};

// The shared state of every test here: the sample content with scenario 0 loaded, the least forms'
// scripts empty, and a process end that returns.
class ModeLoopFixture : public scn_test::ContentFixture {
protected:
    void SetUp() override
    {
        ContentFixture::SetUp();
        WriteSampleContent();
        ResetScripts();
        SetAppProcessEnd([](int32_t) {});
        ASSERT_TRUE(pGetGame()->LoadScenario(static_cast<EScenario>(0)));
        g_StandInJournal.Clear();
        turn_script::SetHook(&ModeLoopFixture::TurnHook, this);
    }

    void TearDown() override
    {
        turn_script::SetHook(nullptr, nullptr);
        ResetScripts();
        CTacMainBase::SetInputSource(nullptr);
        SetAppProcessEnd(nullptr);
        ResetAppEnd();
        ContentFixture::TearDown();
    }

    static void ResetScripts()
    {
        yes_no_script::Clear();
        plat::ResetRunScript();
        ResetTacsParts();
        ResetFramePump();
        SetZeroNinMode(false);
        pGetGame()->ClearGameEndState();
        // Nobody commands the player's force: his turns end at once.
        CTacMainBase::SetInputSource(&CTacMainBase::bEndTurnAtOnce);
        // The online scenes leave the mode at once, as an empty run script tells them.
        online_run_answers::Set(nullptr, 0);
        online_layer_events::SetListener(nullptr, nullptr);
        COnlineManager::GetInstance()->Reset();
    }

    // The turn engine's hook: the action given for the pass runs inside that pass's call.
    static void TurnHook(void* context, const char* name)
    {
        auto* self = static_cast<ModeLoopFixture*>(context);
        if (std::string(name) == "TacsTurnMain") {
            ++self->m_nPass;
            if (self->m_OnTurns) {
                self->m_OnTurns(self->m_nPass);
            }
        } else if (self->m_OnSettlement) {
            self->m_OnSettlement(self->m_nPass + 1);
        }
    }

    int32_t m_nPass = 0;
    std::function<void(int32_t pass)> m_OnTurns;
    std::function<void(int32_t pass)> m_OnSettlement;
};

// ---- the strategy game loop ----

using GameMainLoopTest = ModeLoopFixture;

// A new or a loaded game's first pass runs the force turns without the settlement, flagged as such;
// every later pass settles the month first (the settlement refreshes the force map and asks for the
// month's turn event). The loop ends on a game over.
TEST_F(GameMainLoopTest, TheFirstPassSkipsTheSettlement)
{
    for (const bool bNew : {true, false}) {
        SCOPED_TRACE(bNew ? "new game" : "loaded game");
        CGame game;
        g_StandInJournal.Clear();
        ResetTacsParts();
        m_nPass = 0;
        SetZeroNinMode(true);
        m_OnTurns = [&](int32_t pass) {
            if (pass == 3) {
                game.GameOver(0);
            }
        };
        game.MainLoop(bNew);
        const std::string first = bNew ? "TacsTurnMain:1,0" : "TacsTurnMain:0,1";
        EXPECT_EQ(Trace(kLoopNames),
                  (std::vector<std::string>{"CTacDomainCity::InitLocation", "LoadTacsParts:1",
                                            first, "LoadTacsParts:0", "UpdateForceMap:-1", "TurnOperation",
                                            "UpdateForceMap:-1", "EventPullTrigger:3", "TacsTurnMain:0,0",
                                            "LoadTacsParts:0", "UpdateForceMap:-1", "TurnOperation",
                                            "UpdateForceMap:-1", "EventPullTrigger:3", "TacsTurnMain:0,0",
                                            "UnloadTacsParts:1"}));
        EXPECT_EQ(game.nGetGameEndState(), CGame::kGameEndNone);
        EXPECT_EQ(game.byGetTurnState(), 0);
        EXPECT_FALSE(isZeroNinMode());
        EXPECT_FALSE(isTacsPartsLoaded());
    }
}

// Each game-end state set during the force turns takes its path: game over and game clear end the
// loop (a clear by unification plays the reminiscence and the ending movie); a load re-binds the
// game data and starts the next pass as a loaded game, without the settlement; a reload of the
// strategy screens' resources goes on with the next month, settlement included.
TEST_F(GameMainLoopTest, GameEndStatesTakeTheirPaths)
{
    struct SCase {
        const char* pszName;
        std::function<void(CGame&)> end;
        std::vector<std::string> after;  // the trace after the first pass's force turns
        int32_t nClearKind;
        int32_t nHouseConditionAtPass2;  // -1: no second pass
        int32_t nFadeNestAtPass2;
    };
    const SCase cases[] = {
        {"game over", [](CGame& g) { g.GameOver(0); }, {"UnloadTacsParts:1"}, 0, -1, 0},
        {"clear by unification",
         [](CGame& g) { g.GameEnding(CGame::kClearKindTouitsu, static_cast<EPerson>(3)); },
         // The reminiscence plays (its music, track 33), then the ending movie.
         {"UnloadTacsParts:1", "EventPullTrigger:2", "sndmgrChangeBGM:33", "CGame::PlayEndingMovie"},
         2,
         -1,
         0},
        {"other clear", [](CGame& g) { g.GameEnding(1, static_cast<EPerson>(3)); }, {"UnloadTacsParts:1"}, 2, -1, 0},
        {"load requested",
         [](CGame& g) { g.GameLoad(3); },
         {"UnloadTacsParts:1", "LoadTacsParts:1", "TacsTurnMain:0,1",
          "UnloadTacsParts:1"},
         0,
         0,
         1},
        {"resources reloaded",
         [](CGame& g) { g.GameReloadTacs(); },
         {"UnloadTacsParts:1", "LoadTacsParts:1", "LoadTacsParts:0", "UpdateForceMap:-1", "TurnOperation",
          "UpdateForceMap:-1", "EventPullTrigger:3", "TacsTurnMain:0,0", "UnloadTacsParts:1"},
         0,
         7,
         0},
    };
    CQuorSpriteScreen screen;
    CQuorSpriteScreenManager::AddSpriteScreen(&screen);
    CQuorScreenEffect* fade = screen.pGetScreenEffect();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        CGame game;
        g_StandInJournal.Clear();
        ResetTacsParts();
        m_nPass = 0;
        int32_t houseAtPass2 = -1;
        int32_t nestAtPass2 = -1;
        m_OnTurns = [&](int32_t pass) {
            if (pass == 1) {
                // A fade into a battle, and the city view's record of a facility.
                fade->bBeginEffect(0xFFFFFFFFu, 255, static_cast<EFFECT_TYPE>(0), 1, 0, 0);
                CTacDomainCity::GetHouseConditionTable()[3][4] = 7;
                c.end(game);
            } else {
                houseAtPass2 = CTacDomainCity::GetHouseConditionTable()[3][4];
                nestAtPass2 = fade->nGetNestCount();
                game.GameOver(0);
            }
        };
        game.MainLoop(true);
        std::vector<std::string> expected = {"CTacDomainCity::InitLocation", "LoadTacsParts:1",
                                             "TacsTurnMain:1,0"};
        expected.insert(expected.end(), c.after.begin(), c.after.end());
        EXPECT_EQ(Trace(kLoopNames), expected);
        EXPECT_EQ(game.nGetGameEndState(), CGame::kGameEndNone);
        EXPECT_EQ(game.nGetClearKind(), c.nClearKind);
        EXPECT_EQ(houseAtPass2, c.nHouseConditionAtPass2);
        if (c.nHouseConditionAtPass2 >= 0) {
            // A load keeps the fade it came in with until its first pass has run.
            EXPECT_EQ(nestAtPass2, c.nFadeNestAtPass2);
        }
        EXPECT_EQ(fade->nGetNestCount(), 0);
        EXPECT_EQ(fade->nGetLevel(), 0);
        CTacDomainCity::GetHouseConditionTable()[3][4] = 0;
    }
    CQuorSpriteScreenManager::RemoveSpriteScreen(&screen);
}

// A fixture game cleared by unification in no-player mode plays the reminiscence of its eight entries
// to its end on the stepped clock: the whole 65 seconds of the sequence in frames of 33 ms, its music
// requested and faded out, then the ending movie.
TEST_F(GameMainLoopTest, AClearInNoPlayerModePlaysTheReminiscenceToItsEnd)
{
    constexpr int32_t kSequenceFrames = 65 * 1000 / static_cast<int32_t>(screen_test::kFrameMs);
    ASSERT_TRUE(g_SystemManager.bInit(ovra::CCafeSystem::pGetSystem()));
    ASSERT_NE(InitCallbackManager(), nullptr);
    CQuorSpriteScreen screen;
    CQuorSpriteScreenManager::AddSpriteScreen(&screen);
    // Eight entries of a kind in use whose moments are always still true, one every three turns.
    kaisou_records::Clear();
    kaisou_records::Kind(40, 30, 10);
    for (int32_t i = 0; i < 8; ++i) {
        kaisou_records::Put(i, 40, 3 * i, false, -1, i, i);
    }
    CGame game;
    // The frames' drawing fills the journal: what it hands on is kept.
    g_StandInJournal.SetOverflowSink(&Spill, nullptr);
    ClearCalls();
    ResetTacsParts();
    m_nPass = 0;
    SetZeroNinMode(true);
    bool noPlayerAtTheEnd = false;
    m_OnTurns = [&](int32_t) {
        noPlayerAtTheEnd = isZeroNinMode();
        game.GameEnding(CGame::kClearKindTouitsu, static_cast<EPerson>(3));
    };
    int32_t frames = 0;
    const uint32_t startMs = uiOSGetTimeMs32();
    EXPECT_TRUE(screen_test::RunModalWait([&] { game.MainLoop(true); }, kSequenceFrames + 60, &frames));
    const uint32_t playedMs = uiOSGetTimeMs32() - startMs;
    EXPECT_TRUE(noPlayerAtTheEnd);
    // The sequence's frames, and not many more for the rest of the clear.
    EXPECT_GE(frames, kSequenceFrames);
    EXPECT_GE(playedMs, 65000u);
    EXPECT_LT(playedMs, 67000u);
    // The music: faded at the end of the game-clear event, the reminiscence's track 33 and its closing
    // fade, then the ending movie, which fades it first.
    EXPECT_EQ(Trace({"sndmgrChangeBGM", "sndmgrFadeOutBGM", "CGame::PlayEndingMovie"}),
              (std::vector<std::string>{"sndmgrFadeOutBGM", "sndmgrChangeBGM:33", "sndmgrFadeOutBGM",
                                        "CGame::PlayEndingMovie", "sndmgrFadeOutBGM"}));
    EXPECT_EQ(game.nGetClearKind(), 2);
    EXPECT_EQ(g_WindowSystem.pcGetActiveWindow(), nullptr);
    g_StandInJournal.SetOverflowSink(nullptr, nullptr);
    stand_in_calls::Spilled().clear();
    CQuorSpriteScreenManager::RemoveSpriteScreen(&screen);
    TermCallbackManager();
    g_SystemManager.Term();
}

// A load chosen from the title sets the load request before the loop runs: the loop re-binds the game
// data first, then plays its first pass as a loaded game.
TEST_F(GameMainLoopTest, ALoadFromTheTitleRunsTheLoadBranchBeforeTheFirstPass)
{
    CGame game;
    game.GameLoad(2);
    m_OnTurns = [&](int32_t) { game.GameOver(0); };
    game.MainLoop(false);
    EXPECT_EQ(Trace(kLoopNames),
              (std::vector<std::string>{"CTacDomainCity::InitLocation", "UnloadTacsParts:0",
                                        "LoadTacsParts:1", "TacsTurnMain:0,1",
                                        "UnloadTacsParts:1"}));
    EXPECT_EQ(game.nGetLoadSlot(), 2);
}

// The settlement runs with no view focused and the focus comes back afterwards; a force map left open
// by the settlement or by the force turns is closed and destroyed after each.
TEST_F(GameMainLoopTest, TheSettlementRunsWithoutFocusAndOpenForceMapsAreClosed)
{
    ASSERT_TRUE(g_SystemManager.bInit(ovra::CCafeSystem::pGetSystem()));
    CWindowSystem* windows = g_SystemManager.pGetWindowSystem();
    ASSERT_NE(windows, nullptr);
    CView view;
    windows->SetFocusView(&view, 0);
    std::unique_ptr<CForceMap> map;
    CGame game;
    bool focusDuringSettlement = true;
    bool openAtTurns = true;
    m_OnSettlement = [&](int32_t) {
        focusDuringSettlement = windows->pGetFocusView() != nullptr;
        map = std::make_unique<CForceMap>();
        map->Open();
    };
    m_OnTurns = [&](int32_t pass) {
        if (pass == 2) {
            openAtTurns = map->isOpen();
            map->Open();
            game.GameOver(0);
        }
    };
    game.MainLoop(true);

    EXPECT_FALSE(focusDuringSettlement);
    EXPECT_EQ(windows->pGetFocusView(), &view);
    EXPECT_FALSE(openAtTurns);
    ASSERT_NE(map, nullptr);
    EXPECT_FALSE(map->isOpen());
    EXPECT_EQ(Trace({"TurnOperation", "CForceMap::Open", "CForceMap::Close", "CForceMap::Destroy", "TacsTurnMain"}),
              (std::vector<std::string>{"TacsTurnMain:1,0", "TurnOperation", "CForceMap::Open", "CForceMap::Close",
                                        "CForceMap::Destroy", "TacsTurnMain:0,0", "CForceMap::Open",
                                        "CForceMap::Close", "CForceMap::Destroy"}));
    map.reset();
    windows->SetFocusView(nullptr, 0);
    g_SystemManager.Term();
}

// A scenario that fails after part of it was read leaves no mixture: scenario 0 is loaded again,
// whole, and is the scenario in force; the error log names the scenario that failed.
TEST_F(GameMainLoopTest, AScenarioThatFailsPartWayLeavesScenarioZeroWhole)
{
    CGame game;
    ASSERT_TRUE(game.LoadScenario(static_cast<EScenario>(0)));
    std::vector<uint8_t> clean(g_GameData.uiGetSaveImageSize());
    ASSERT_NE(g_GameData.SaveSaveDataToMemory(clean.data(), static_cast<uint32_t>(clean.size())), 0u);

    // Scenario 1 renames city 0; its game block comes last, after the city table, and the file ends
    // before the game block does.
    content_builder::CScenarioBuilder broken = content_builder::MakeSampleScenario1();
    const SGameBlock block = broken.GameBlock();
    broken.Remove(DATA_KIND_GAME_BLOCK);
    broken.AddExtraLink(DATA_KIND_GAME_BLOCK, content_builder::Bytes(block.aby, block.aby + sizeof(block.aby)));
    content_builder::Bytes bytes = broken.Build();
    bytes.resize(bytes.size() - 100);
    WriteContent(strScenarioName(1), bytes);
    CLogCapture log;
    EXPECT_FALSE(game.LoadScenario(static_cast<EScenario>(1)));
    EXPECT_EQ(log.strText(), "failed to load scenario 1\n");
    EXPECT_EQ(game.byGetScenario(), 0);
    std::vector<uint8_t> after(g_GameData.uiGetSaveImageSize());
    ASSERT_NE(g_GameData.SaveSaveDataToMemory(after.data(), static_cast<uint32_t>(after.size())), 0u);
    EXPECT_TRUE(after == clean);
}

// ---- the main menu and the title passes ----

// The main menu and bExecute need the save service over the fixture's save volume, the work heap its
// jobs take their buffers from, and a HOME service that has not asked the program to exit.
class GameMenuTest : public ModeLoopFixture {
protected:
    static constexpr uint32_t kWorkHeapSize = 8u << 20;
    // The frames a test's menus may run; past them the player leaves by the cancel key (quit).
    static constexpr int32_t kMenuBudget = 1200;

    void SetUp() override
    {
        ModeLoopFixture::SetUp();
        m_pWorkMemory.reset(new uint8_t[kWorkHeapSize]);
        ASSERT_TRUE(pGetWorkAllocator()->Init(m_pWorkMemory.get(), kWorkHeapSize, 4, 4, 16));
        CSaveLoad::CreateInstance(&m_Heap);
        ASSERT_NE(CSaveLoad::pGetInstance(), nullptr);
        // The content-delivery question of a first run is the menu's own tests' matter.
        CSaveLoad::pGetInstance()->SetSaveDirExisted(1);
        CCafeHomeManager::SetInstance(&m_Home);
        // Each pumped frame moves the stepped clock on by a frame, as a presented frame does, so that
        // the save service's pauses pass.
        SetRenderSceneHook([](void*) { plat::SteppedClockAdvance(kTicksPerSecond / 60); }, nullptr);
        // The menu runs on the window system with a GamePad the player's input script drives.
        ASSERT_TRUE(g_SystemManager.bInit(ovra::CCafeSystem::pGetSystem()));
        vpad_script::Clear();
        vpad_script::SetConnected(true);
        ASSERT_TRUE(CCafePadManager::bInitInstance());
        s_pSelf = this;
        CInpEvent::SetFrame(&MenuFrame);
        g_StandInJournal.SetOverflowSink(&Spill, nullptr);
        ClearCalls();
        CShowTitle::ResetOpenCount();
        CDavrOpeningStartAnimeDialog::ResetOpenCount();
    }

    void TearDown() override
    {
        CInpEvent::SetFrame(nullptr);
        g_StandInJournal.SetOverflowSink(nullptr, nullptr);
        stand_in_calls::Spilled().clear();
        s_pSelf = nullptr;
        g_WindowSystem.SetFocusView(nullptr, 1);
        CCafePadManager::TermInstance();
        vpad_script::Clear();
        g_SystemManager.Term();
        CCafeHomeManager::SetInstance(nullptr);
        CSaveLoad::DeleteInstance(&m_Heap);
        pGetWorkAllocator()->Term();
        CloseSceneHeap();
        ModeLoopFixture::TearDown();
    }

    // The player's input from here on, frame by frame, over the menus that open.
    void Play(const std::string& lines)
    {
        std::string error;
        m_Script = screen_test::CInputScript();
        ASSERT_TRUE(m_Script.bParse(lines, &error)) << error;
        m_nMenuFrames = 0;
        CDavrOpeningStartAnimeDialog::ResetOpenCount();
    }
    static uint32_t uiMenuRuns() { return CDavrOpeningStartAnimeDialog::uiGetOpenCount(); }
    // The input that reaches room k of the menu's row (0 Load, 1 New game, 2 Online, 3 Edit,
    // 4 Campaign, 5 Options) once its fade-in is over, and pushes it.
    static std::string Room(int32_t k)
    {
        std::string lines = "wait 12\n";
        for (int32_t i = 0; i < k; ++i) {
            lines += "press RIGHT\n";
        }
        return lines + "press A\nwait 20\n";
    }
    // The cancel key on a menu the main menu opened, once its fade-in has run: back to the main menu.
    static constexpr const char* kLeave = "wait 30\npress B\nwait 20\n";
    // Start pushed on the campaign menu once its fade-in has run.
    static constexpr const char* kStart = "wait 30\npress A\nwait 30\n";
    // The cancel key on the idle menu: quit.
    static constexpr const char* kQuit = "wait 12\npress B\nwait 20\n";
    // The campaign officer's editor: filled at random (Y) and decided (X), or cancelled (B).
    static constexpr const char* kMakeOfficer = "wait 30\npress Y\nwait 10\npress X\nwait 40\n";
    static constexpr const char* kCancelOfficer = "wait 30\npress B\nwait 20\n";
    // A press on the title, and the title's pan into the menu.
    static constexpr const char* kTitle = "wait 2\npress A\nwait 90\n";

    // The modal waits' frame: in the start-up dialogs (the title and the menu) one frame of the
    // player's input without drawing, so that the journal keeps the calls that matter; any other wait
    // runs the frame pump's frame.
    static int32_t MenuFrame()
    {
        GameMenuTest& self = *s_pSelf;
        CWindowSystem* system = g_SystemManager.pGetWindowSystem();
        if (system == nullptr || dynamic_cast<CStartupBaseDialog*>(system->pGetModalView()) == nullptr) {
            return DefaultRenderScene();
        }
        ++self.m_nMenuFrames;
        screen_test::CInputScript& script = self.m_nMenuFrames > kMenuBudget ? self.m_Leave : self.m_Script;
        if (self.m_nMenuFrames == kMenuBudget + 1) {
            // Out of budget: the test fails, and the player quits so that the loop ends.
            ADD_FAILURE() << "the menus' frame budget of " << kMenuBudget << " frames was overrun";
        }
        if (script.bDone()) {
            script.bParse("press B\nwait 1\n", nullptr);
        }
        vpad_script::PushSample(script.NextSample());
        screen_test::CSteppedClock::AdvanceMs(screen_test::kFrameMs);
        g_SystemManager.SystemEvent();
        screen_test::StepFrame(*system, 0);
        if (CCafeErrorManager* errors = CCafeErrorManager::pGetInstance()) {
            errors->Update();
        }
        if (self.m_AudioFrame) {
            self.m_AudioFrame();
        }
        return 0;
    }

    static inline GameMenuTest* s_pSelf = nullptr;
    // A test's audio for each frame of the start-up dialogs (none: no audio is rendered).
    std::function<void()> m_AudioFrame;
    screen_test::CInputScript m_Script;
    screen_test::CInputScript m_Leave;
    int32_t m_nMenuFrames = 0;

    // The files written under the save volume.
    std::vector<std::string> SavedFiles() const
    {
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_Folders.Save())) {
            if (entry.is_regular_file()) {
                files.push_back(entry.path().filename().string());
            }
        }
        return files;
    }

    // The first force of the loaded scenario that exists.
    static int32_t nFirstForce()
    {
        for (int32_t f = 0; f < CForce::kForceNum; ++f) {
            const CForce* force = g_GameData.cGetForceElement()->pcGetForce(static_cast<EForce>(f));
            if (force != nullptr && force->IsDataValid()) {
                return f;
            }
        }
        return -1;
    }

    CCafeHomeManager m_Home;
    static ovra::CSafeMemoryAllocator* pSceneTestHeap() { return pGetGlobalHeap(GLOBAL_HEAP_SCENE); }
    static constexpr uint32_t kSceneHeapSize = 8u << 20;

    // The scene heap the campaign's data and its officer editor take their memory from, for the
    // campaign's cases only (the other screens keep running without it).
    void OpenSceneHeap()
    {
        if (m_pSceneMemory == nullptr) {
            m_pSceneMemory.reset(new uint8_t[kSceneHeapSize]);
        }
        ASSERT_TRUE(pSceneTestHeap()->Init(m_pSceneMemory.get(), kSceneHeapSize, 4, 4, 16));
        m_bSceneOpen = true;
    }
    // What the campaign left in the scene heap given back, and the heap ended.
    void CloseSceneHeap()
    {
        if (!m_bSceneOpen) {
            return;
        }
        CCampaignDataManager::DeleteCampaignData(pSceneTestHeap());
        // The screens' pointer cursor is made in the scene heap.
        pGetMouseCursorManager()->Destroy();
        pSceneTestHeap()->Term();
        m_bSceneOpen = false;
    }

    std::unique_ptr<uint8_t[]> m_pWorkMemory;
    std::unique_ptr<uint8_t[]> m_pSceneMemory;
    bool m_bSceneOpen = false;
};

// Every main-menu room the player pushes: the kind it produces, what runs before the kind is
// returned, and how often the menu ran (the entries handled inside run it again, where the player
// quits with the cancel key).
TEST_F(GameMenuTest, EachMenuEntryLeadsToItsKind)
{
    struct SCase {
        const char* pszName;
        std::string strInput;
        CGame::EGameKind eKind;
        uint32_t uiMenuRuns;
        const char* pszRan;  // a call made on the way; null: none in particular
    };
    const SCase cases[] = {
        {"new game", Room(1), CGame::GAME_KIND_NEW, 1, nullptr},
        {"load", Room(0) + kQuit, CGame::GAME_KIND_QUIT, 2, nullptr},
        {"online", Room(2), CGame::GAME_KIND_ONLINE, 1, nullptr},
        {"edit", Room(3) + kLeave + kQuit, CGame::GAME_KIND_QUIT, 2, nullptr},
        {"options", Room(5) + kLeave + kQuit, CGame::GAME_KIND_QUIT, 2, nullptr},
        {"campaign", Room(4) + kMakeOfficer, CGame::GAME_KIND_CAMPAIGN_PLAY, 1, nullptr},
        {"quit", kQuit, CGame::GAME_KIND_QUIT, 1, nullptr},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        ASSERT_TRUE(pGetGame()->LoadScenario(static_cast<EScenario>(0)));
        yes_no_script::Clear();
        ClearCalls();
        // The new game's steps are answered by the run script (the menu pushes the room itself).
        const bool newGame = c.eKind == CGame::GAME_KIND_NEW;
        if (newGame) {
            plat::SRunScript script;
            script.nNewScenario = 0;
            plat::SetRunScript(script);
        }
        const bool campaign = c.eKind == CGame::GAME_KIND_CAMPAIGN_PLAY;
        if (campaign) {
            OpenSceneHeap();
        }
        Play(newGame ? std::string() : c.strInput);
        EXPECT_EQ(pGetGame()->eDecideGameKind(), c.eKind);
        if (newGame) {
            plat::ResetRunScript();
        }
        EXPECT_EQ(uiMenuRuns(), c.uiMenuRuns);
        // The shared start-up backdrop was given back with the menu's resources.
        EXPECT_EQ(CStartupBaseDialog::pcGetSharedBackdrop(), nullptr);
        if (c.pszRan != nullptr) {
            EXPECT_EQ(uiCountOf(c.pszRan), 1u);
        }
        // The menu's music starts first.
        const std::vector<SStandInCall> calls = AllCalls();
        ASSERT_FALSE(calls.empty());
        EXPECT_STREQ(calls.front().pszName, "sndmgrChangeBGM");
        // A campaign entered keeps its data: given back before the next case.
        if (campaign) {
            CloseSceneHeap();
        }
    }
}

// A menu that ends without an entry (kind 10) opens again; the new game's choice is what bNewGame is
// given: the least chain's scenario 0 with its first force.
TEST_F(GameMenuTest, AMenuEndedWithoutAnEntryOpensAgain)
{
    Play(kQuit);
    // The first run is ended from outside (the modal wait's cancel) before the player does anything.
    CInpEvent::SetFrame([]() -> int32_t {
        CInpEvent::s_bCancel = 1;
        CInpEvent::SetFrame(&MenuFrame);
        return 0;
    });
    EXPECT_EQ(pGetGame()->eDecideGameKind(), CGame::GAME_KIND_QUIT);
    EXPECT_EQ(uiMenuRuns(), 2u);
    EXPECT_EQ(CStartupBaseDialog::pcGetSharedBackdrop(), nullptr);
}

// The content-delivery question: asked on a run whose save folder was newly made, once however often
// the menu opens; yes registers task 0 (under parental controls the error viewer refuses it), no
// unregisters it; a folder found at start-up asks nothing and leaves the task as it was.
TEST_F(GameMenuTest, TheContentDeliveryQuestionIsAskedOnceOnAFreshSaveFolder)
{
    struct SCase {
        const char* pszName;
        bool bFolderExisted;
        bool bAnswer;
        bool bParental;
        bool bRegisteredAfter;
        std::vector<int32_t> narrations;
    };
    const SCase cases[] = {
        {"folder found", true, false, false, true, {}},
        {"yes", false, true, false, true, {7303, 7305}},
        {"no", false, false, false, false, {7303, 7306}},
        {"yes under parental controls", false, true, true, false, {7303}},
    };
    testsupport::CTempDir boss{"quor_menu_boss"};
    CCafeErrorManager errors;
    ASSERT_EQ(errors.bSetupErrEula(), 1);
    CCafeErrorManager::SetInstance(&errors);
    // The error viewer is answered by itself a few frames after it opens.
    plat::ErrEulaSetAnswer(true, plat::ERREULA_BUTTON_RIGHT, 2);
    ASSERT_TRUE(plat::bBossSetSourceDir(boss.str().c_str()));
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        ASSERT_TRUE(CCafeBossManager::bInitInstance());
        CCafeBossManager* manager = CCafeBossManager::pGetInstance();
        ASSERT_NE(manager, nullptr);
        ASSERT_EQ(manager->bRegistTask(E_BOSS_TASK_ID_CARD), 1);
        plat::SciSetParental(c.bParental, c.bParental);
        CSaveLoad::pGetInstance()->SetSaveDirExisted(c.bFolderExisted ? 1 : 0);
        yes_no_script::Clear();
        yes_no_script::PushAnswer(c.bAnswer);
        ClearNarrationJournal();
        // Edit, then quit from the menu opened again.
        Play(Room(3) + kQuit);
        EXPECT_EQ(pGetGame()->eDecideGameKind(), CGame::GAME_KIND_QUIT);
        EXPECT_EQ(uiMenuRuns(), 2u);
        ASSERT_EQ(yes_no_script::uiGetQuestionCount(), c.bFolderExisted ? 0u : 1u);
        if (!c.bFolderExisted) {
            EXPECT_EQ(yes_no_script::pGetQuestion(0)->message.nMessage, 7304);
        }
        std::vector<int32_t> narrations;
        for (uint32_t i = 0; i < uiGetNarrationCount(); ++i) {
            narrations.push_back(pGetNarrationCall(i)->message.nMessage);
        }
        EXPECT_EQ(narrations, c.narrations);
        EXPECT_EQ(manager->bIsRegistTask(E_BOSS_TASK_ID_CARD) != 0, c.bRegisteredAfter);
        EXPECT_EQ(CSaveLoad::pGetInstance()->isSaveDirExisted(), 1);
        EXPECT_EQ(errors.nGetRequestCode() == 1022911, c.bParental);
        CCafeBossManager::TermInstance();
        errors.CleanupErrEula();
        ASSERT_EQ(errors.bSetupErrEula(), 1);
    }
    plat::SciSetParental(false, false);
    CCafeErrorManager::SetInstance(nullptr);
    errors.CleanupErrEula();
    plat::ErrEulaReset();
    plat::BossReset();
}

// The campaign entry: the data is created; without record 0 (no memory for it) the menu runs again; a
// campaign file with a campaign officer opens the campaign menu; without a file, or with one whose
// officer is not made yet, the campaign's own officer is made after a fade to black. Whatever does not
// lead into the campaign gives the data back.
TEST_F(GameMenuTest, TheCampaignEntryCreatesItsDataAndGivesItBackUnlessPlayed)
{
    enum class EFile { NONE, VALID, NO_OFFICER };
    struct SCase {
        const char* pszName;
        bool bHeap;          // the scene heap can hold the record
        EFile eFile;         // the campaign file on the save volume
        bool bOfficerMade;   // the officer editor is decided
        int32_t nCampaignMenu;
        CGame::EGameKind eKind;
        bool bKept;          // record 0 is still there afterwards
        uint32_t uiMenuRuns;
    };
    // No file is written before the cases that need one, in this order.
    const SCase cases[] = {
        {"record missing", false, EFile::NONE, true, 0, CGame::GAME_KIND_QUIT, false, 2},
        {"no campaign save", true, EFile::NONE, true, 0, CGame::GAME_KIND_CAMPAIGN_PLAY, true, 1},
        {"campaign played", true, EFile::VALID, true, 8, CGame::GAME_KIND_CAMPAIGN_PLAY, true, 1},
        {"campaign menu left", true, EFile::VALID, true, 0, CGame::GAME_KIND_CAMPAIGN_LEFT, false, 1},
        {"new campaign", true, EFile::NO_OFFICER, true, 0, CGame::GAME_KIND_CAMPAIGN_PLAY, true, 1},
        {"no campaign officer", true, EFile::NO_OFFICER, false, 0, CGame::GAME_KIND_CAMPAIGN_LEFT, false, 1},
    };
    OpenSceneHeap();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        yes_no_script::Clear();
        CCampaignDataManager::DeleteCampaignData(pSceneTestHeap());
        if (c.eFile != EFile::NONE) {
            // The campaign file as a campaign played before left it.
            CCampaignDataManager::CreateCampaignData(pSceneTestHeap());
            if (c.eFile == EFile::VALID) {
                CCampaignDataManager::pcGetCampaignDataSaveData()->pbyGet<SCampaignDataSaveData::kMeiName>()[0] = 'G';
            }
            ASSERT_TRUE(CAMPAIGN_DATA_UTIL::bSaveCampaignData());
            CCampaignDataManager::DeleteCampaignData(pSceneTestHeap());
        }
        if (!c.bHeap) {
            CloseSceneHeap();
        }
        ClearCalls();
        // The officer editor opens where there is no campaign officer yet: filled at random and
        // decided, or cancelled with a yes to its question.
        const bool editor = c.bHeap && c.eFile != EFile::VALID;
        if (editor && !c.bOfficerMade) {
            yes_no_script::PushAnswer(true);
        }
        const std::string officer = !editor ? "" : c.bOfficerMade ? kMakeOfficer : kCancelOfficer;
        // The campaign menu is played or left.
        Play(Room(4) + officer + (c.nCampaignMenu == 8 ? kStart : kLeave) + kQuit);

        EXPECT_EQ(pGetGame()->eDecideGameKind(), c.eKind);
        EXPECT_EQ(CCampaignDataManager::pcGetCampaignData(0) != nullptr, c.bKept);
        EXPECT_EQ(uiMenuRuns(), c.uiMenuRuns);
        if (editor && c.bKept) {
            // The record was reset to a new campaign before its officer, named in the editor, was
            // stored with the base tactic, skill and plan.
            const CCampaignData* data = CCampaignDataManager::pcGetCampaignData(0);
            EXPECT_EQ(data->nGetNakamaNum(), 6);
            const CPerson* made = g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(1000));
            EXPECT_STRNE(data->strGetFullName(), "");
            EXPECT_STREQ(data->strGetFullName(), made->strGetFullName());
            EXPECT_TRUE(data->IsGetTactics(static_cast<ETactics>(25)));
            EXPECT_TRUE(data->IsGetSkill(static_cast<ESkill>(18)));
            EXPECT_TRUE(data->IsGetHisaku(static_cast<EHisaku>(17)));
        }
        if (!c.bHeap) {
            OpenSceneHeap();
        }
    }
    CloseSceneHeap();
}

// The title passes: quitting and answering no returns to the title, which switches zero-player mode
// off, reloads scenario 0 and opens the menu again; quitting again and answering yes ends.
TEST_F(GameMenuTest, QuitAnsweredNoReturnsToTheTitle)
{
    Play(std::string(kTitle) + kQuit + kQuit);
    yes_no_script::PushAnswer(false);
    yes_no_script::PushAnswer(true);
    SetZeroNinMode(true);
    CLogCapture log;

    EXPECT_TRUE(pGetGame()->bExecute());

    EXPECT_EQ(uiCountOf("CGame::TitleOpening"), 1u);
    EXPECT_EQ(CShowTitle::uiGetOpenCount(), 2u);
    EXPECT_EQ(CShowTitle::nGetOpenFlag(), 0);
    ASSERT_EQ(yes_no_script::uiGetQuestionCount(), 2u);
    EXPECT_EQ(made_messages::strForm(yes_no_script::pGetQuestion(0)->message),
              made_messages::strForm(yes_no_script::pGetQuestion(1)->message));
    EXPECT_EQ(yes_no_script::pGetQuestion(0)->message.nMessage, 5033);
    EXPECT_FALSE(yes_no_script::pGetQuestion(0)->bAnswer);
    EXPECT_TRUE(yes_no_script::pGetQuestion(1)->bAnswer);
    EXPECT_FALSE(isZeroNinMode());
    EXPECT_EQ(pGetGame()->byGetScenario(), 0);
    EXPECT_NE(log.strText().find("begin openning\nend openning\n"), std::string::npos);
}

// The title pass with the sound manager on the null sink and the menu's music in the content: the
// title's press screen waits in silence (the opening let the music fade); once pressed, the title's
// menu asks for its music, which the frame's sound update opens and starts, and it is heard while the
// title waits for a room; the quit then ends the pass.
TEST_F(GameMenuTest, TheMenuMusicSoundsWhileTheTitleWaits)
{
    // The music's workers follow the stepped clock, kept to the test as the program keeps it to its
    // main thread: each move of it waits until they have done what the time brings (their reads of
    // the file included), however late the host runs them. The frame that first finds the music asked
    // for holds the title there, moving the clock and rendering audio frame by audio frame until the
    // music sounds, at most this many (a second of the clock).
    constexpr int32_t kMostAudioFramesUntilHeard = 333;
    plat::SteppedClockKeepToOwner();
    const content_builder::SMusicPiece piece{0, 320.0, 9 * content_builder::kMusicFrameSamples, 0, true};
    WriteContent(BgmFileTable[1].path, content_builder::BuildMusicPieceStream(piece));
    ASSERT_NE(pStartTestSoundManager(true), nullptr);
    struct SSoundScope {
        ~SSoundScope() { DiscardSNDMGR(); }
    } scope;
    // Each frame of the start-up dialogs: its 33 ms of audio (eleven audio frames) rendered, the
    // loudest kept with the dialog waiting then, and the sound manager's update.
    struct SFrame {
        int32_t nPeak;
        bool bPressScreen;
        bool bMusicAsked;
    };
    std::vector<SFrame> frames;
    bool waited = false;  // the wait for the music's first sound is behind
    m_AudioFrame = [&] {
        int32_t peak = nRenderGameFramePeak();
        const CView* modal = g_SystemManager.pGetWindowSystem()->pGetModalView();
        const SFrame frame{peak, dynamic_cast<const CStartupTitleDialog*>(modal) != nullptr, sndmgrGetLastBGMID() == 1};
        UpdateSNDMGR();
        if (frame.bMusicAsked && !frame.bPressScreen && !waited) {
            waited = true;
            // One audio frame of 96 samples at 32,000 Hz: 3 ms.
            for (int32_t i = 0; i < kMostAudioFramesUntilHeard && peak == 0; ++i) {
                plat::SteppedClockPacedAdvance(OSMillisecondsToTicks(3));
                plat::AxRenderFrames(1);
                peak = nSinkFramePeak();
                UpdateSNDMGR();
            }
        }
        frames.push_back({std::max(frame.nPeak, peak), frame.bPressScreen, frame.bMusicAsked});
    };
    // The title pressed, two seconds on the waiting menu, then quit and yes.
    Play(std::string(kTitle) + "wait 60\n" + kQuit);
    yes_no_script::PushAnswer(true);
    EXPECT_TRUE(pGetGame()->bExecute());
    m_AudioFrame = nullptr;
    ASSERT_FALSE(frames.empty());
    size_t asked = frames.size();
    for (size_t i = 0; i < frames.size(); ++i) {
        if (frames[i].bPressScreen || !frames[i].bMusicAsked) {
            EXPECT_EQ(frames[i].nPeak, 0) << "frame " << i << " before the menu's music";
        } else if (asked == frames.size()) {
            asked = i;
        }
    }
    ASSERT_LT(asked, frames.size()) << "the menu never asked for its music";
    // Heard in the first frame that found it asked for, which waited for it, while the menu waits. How
    // steadily is not asserted: the stream thread's reads are not on the stepped clock, so its stream
    // may run dry for a few frames on a loaded machine.
    EXPECT_GT(frames[asked].nPeak, 0) << "the menu's music was never heard";
    EXPECT_TRUE(frames.front().bPressScreen);
}

// The title pass with the sound manager on the null sink and the seven sound-effect banks in the
// content: the title's press screen waits in silence until the player presses it, and its press
// sound (a sound effect of the first bank) is then heard at once.
TEST_F(GameMenuTest, TheTitlesPressSoundIsHeardWhenItIsPressed)
{
    for (int32_t b = 0; b < kSoundBankCount; ++b) {
        const content_builder::SSeBankFiles files = content_builder::BuildGameSoundBank(b);
        WriteContent(std::string(SoundBankTable[b].name) + ".hdw", files.header);
        WriteContent(std::string(SoundBankTable[b].name) + ".bdw", files.data);
    }
    // The banks are read through the work allocator, as the program's start-up reads them.
    g_CoreHooks.pfnGetWorkAllocator = [] { return static_cast<ovra::IMemoryAllocator*>(pGetWorkAllocator()); };
    CSoundManager* sound = pStartTestSoundManager(true);
    struct SSoundScope {
        ~SSoundScope()
        {
            DiscardSNDMGR();
            g_CoreHooks.pfnGetWorkAllocator = kDefaultCoreHooks.pfnGetWorkAllocator;
        }
    } scope;
    ASSERT_NE(sound, nullptr);
    ASSERT_TRUE(sound->LoadAllSE());
    // Each frame of the start-up dialogs: its 33 ms of audio (eleven audio frames) rendered, the
    // loudest kept, and the sound manager's update.
    std::vector<int32_t> peaks;
    m_AudioFrame = [&] {
        const int32_t peak = nRenderGameFramePeak();
        UpdateSNDMGR();
        peaks.push_back(peak);
    };
    // The title pressed on its third frame, then quit and yes.
    Play(std::string(kTitle) + kQuit);
    yes_no_script::PushAnswer(true);
    EXPECT_TRUE(pGetGame()->bExecute());
    m_AudioFrame = nullptr;
    ASSERT_GT(peaks.size(), 12u);
    EXPECT_EQ(peaks[0], 0);
    EXPECT_EQ(peaks[1], 0);
    EXPECT_GT(*std::max_element(peaks.begin() + 2, peaks.begin() + 6), 0) << "the press sound was not heard";
}

// An exit the platform asked for ends the mode loop before a title pass.
TEST_F(GameMenuTest, AnExitRequestEndsTheModeLoopAtOnce)
{
    m_Home.Term();
    Play(kTitle);
    EXPECT_TRUE(pGetGame()->bExecute());
    EXPECT_EQ(uiCountOf("CGame::TitleOpening"), 1u);
    EXPECT_EQ(CShowTitle::uiGetOpenCount(), 0u);
    EXPECT_EQ(uiMenuRuns(), 0u);
}

// The orderly end begun during a game (the HOME service starts it from inside the frame pump) ends
// the process; where the process end returns (here), the strategy game loop and the mode loop unwind.
TEST_F(GameMenuTest, AnExitDuringTheGameUnwindsTheModeLoop)
{
    plat::SRunScript script;
    script.nNewScenario = 0;
    plat::SetRunScript(script);
    m_OnTurns = [](int32_t pass) {
        if (pass == 2) {
            AppNormalEnd();
        }
    };
    EXPECT_TRUE(pGetGame()->bExecute());
    EXPECT_EQ(uiGetAppProcessEndCount(), 1u);
    EXPECT_EQ(uiCountOf("TacsTurnMain"), 2u);
    EXPECT_EQ(CShowTitle::uiGetOpenCount(), 1u);
    // Nobody was asked whether to quit.
    for (uint32_t i = 0; i < yes_no_script::uiGetQuestionCount(); ++i) {
        EXPECT_NE(yes_no_script::pGetQuestion(i)->message.nMessage, 5033);
    }
}

// The online kind runs on scenario 98 with the message speed at 0, restored afterwards; when scenario
// 98 does not load the online mode is refused and the title comes back.
TEST_F(GameMenuTest, TheOnlineKindNeedsScenario98)
{
    for (const bool present : {true, false}) {
        SCOPED_TRACE(present ? "scenario 98 present" : "scenario 98 missing");
        // The card data's start-up in a stand-in world.
        srv_data_test::CFakeSrvDataWorld cardWorld;
        cardWorld.GiveOwnFile();
        ASSERT_NE(g_QuorNet.Initialize(&m_Heap), nullptr);
        content_builder::CScenarioBuilder online = content_builder::MakeSampleScenario1();
        online.Header().Set<SScenarioHeader::kScenario>(98);
        if (present) {
            WriteScenario(98, online);
        } else {
            RemoveContent(strScenarioName(98));
        }
        yes_no_script::Clear();
        online_run_answers::Set(nullptr, 0);
        ClearCalls();
        CShowTitle::ResetOpenCount();
        // The online layer runs over the library's null backend.
        plat::nex::SetOnlineSettings(plat::nex::DefaultOnlineSettings());
        plat::nex::NexNullReset();
        nn::act::Initialize();
        ASSERT_EQ(Online_Init(nullptr), 1);
        // The saved settings carry a message speed of 3; the game's start reads them.
        pGetGame()->SetSpeedMessage(3);
        // A player who has had the online mode's first explanation: the home scene leaves at once.
        pGetGame()->SetOnlineTutorialFlag(0, 1);
        GameSystemSave(1);
        int32_t speedInside = -1;
        online_layer_events::SetListener(
            [](void* context, online_layer_events::EEvent event, int32_t, int32_t, const char*) {
                if (event == online_layer_events::EVENT_SCENE) {
                    *static_cast<int32_t*>(context) = pGetGame()->nGetSpeedMessagel();
                }
            },
            &speedInside);
        // Online; back on the title, quit.
        Play(std::string(kTitle) + Room(2) + kQuit);
        yes_no_script::PushAnswer(true);
        CLogCapture log;

        EXPECT_TRUE(pGetGame()->bExecute());
        online_layer_events::SetListener(nullptr, nullptr);

        // The online layer reached the lobby once: the service opened and the account was kept.
        EXPECT_EQ(uiCountOf("CCafeNet::KeepMyAccountInfo"), present ? 1u : 0u);
        EXPECT_EQ(speedInside, present ? 0 : -1);
        EXPECT_EQ(pGetGame()->nGetSpeedMessagel(), 3);
        EXPECT_EQ(log.strText().find("failed to load scenario 98") != std::string::npos, !present);
        EXPECT_EQ(CShowTitle::uiGetOpenCount(), 2u);
        EXPECT_EQ(pGetGame()->byGetScenario(), 0);
        g_QuorNet.Destroy();
        Online_Term();
        nn::act::Finalize();
        plat::ActReset();
        plat::nex::NexNullReset();
    }
}

// The run script: --new sets up the game on the scenario and force it names (the first existing
// force without --force) and enters the strategy game loop; what does not exist is refused with one
// line, the mode loop fails and nothing is written.
TEST_F(GameMenuTest, TheRunScriptStartsItsGameOrIsRefused)
{
    struct SCase {
        const char* pszName;
        plat::SRunScript script;
        bool bPlays;
        const char* pszRefusal;
    };
    auto script = [](int32_t scenario, int32_t force, int32_t load) {
        plat::SRunScript s;
        s.nNewScenario = scenario;
        s.nNewForce = force;
        s.nLoadSlot = load;
        s.bHasSeed = scenario >= 0;
        s.uiSeed = 1;
        return s;
    };
    const SCase cases[] = {
        {"new game", script(0, -1, -1), true, ""},
        {"missing scenario", script(77, -1, -1), false, "scenario 77 does not exist"},
        {"missing force", script(0, 39, -1), false, "force 39 does not exist in scenario 0"},
        {"force out of range", script(0, 400, -1), false, "force 400 does not exist in scenario 0"},
        {"empty slot", script(-1, -1, 3), false, "save slot 3 holds no game"},
        {"slot out of range", script(-1, -1, 15), false, "save slot 15 holds no game"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        plat::ResetRunScript();
        plat::SetRunScript(c.script);
        yes_no_script::Clear();
        ClearCalls();
        CDavrOpeningStartAnimeDialog::ResetOpenCount();
        ResetTacsParts();
        pGetGame()->ClearGameEndState();
        m_nPass = 0;
        m_OnTurns = [](int32_t) { pGetGame()->GameOver(0); };

        EXPECT_EQ(pGetGame()->bExecute(), c.bPlays);

        EXPECT_STREQ(plat::pcGetRunScriptRefusal(), c.pszRefusal);
        EXPECT_EQ(uiCountOf("TacsTurnMain"), c.bPlays ? 1u : 0u);
        if (c.bPlays) {
            EXPECT_EQ(Trace({"TacsTurnMain"}), (std::vector<std::string>{"TacsTurnMain:1,0"}));
            // After the game the menu has nothing more to answer: it quits.
            EXPECT_EQ(uiMenuRuns(), 2u);
        } else {
            EXPECT_EQ(uiMenuRuns(), 1u);
            EXPECT_EQ(yes_no_script::uiGetQuestionCount(), 0u);
            EXPECT_TRUE(SavedFiles().empty());
        }
    }
}

// A new game (fixed scenario, force and seed) saved through the save service into a slot, then loaded
// as the run script's --load loads it (the main menu's load entry, then the strategy game loop as a
// loaded game), is the same game: the slot holds the image of the game as it was set up, and the game
// the loop plays is that image again, byte for byte.
TEST_F(GameMenuTest, ANewGameSavedAndLoadedByTheRunScriptIsTheSameGame)
{
    constexpr int32_t kSlot = 5;
    const auto image = [] {
        std::vector<uint8_t> bytes(g_GameData.uiGetSaveImageSize());
        EXPECT_EQ(g_GameData.SaveSaveDataToMemory(bytes.data(), static_cast<uint32_t>(bytes.size())), bytes.size());
        return bytes;
    };
    plat::SRunScript script;
    script.bHasSeed = true;
    script.uiSeed = 20240611;
    script.nSaveSlot = kSlot;
    plat::SetRunScript(script);
    const int32_t force = nFirstForce();
    ASSERT_GE(force, 0);
    ASSERT_TRUE(pGetGame()->bNewGame(static_cast<EScenario>(0), static_cast<EForce>(force)));
    // The clock stands still from here, so that the play time the images carry is the same: the save
    // dialog's frames would move it on. Other threads' sleeps still move it a little, so it starts
    // at the beginning of a second: the play time counts whole seconds.
    SetRenderSceneHook(nullptr, nullptr);
    plat::SteppedClockAdvance(kTicksPerSecond - OSGetTime() % kTicksPerSecond);
    const std::vector<uint8_t> setUp = image();
    EXPECT_FALSE(pGetGame()->bSave(0));
    ASSERT_FALSE(plat::bRunScriptRefused());
    const std::filesystem::path slotFile = m_Folders.Save() / "01" / "QuorUx" / "SaveDatUx_05.vqx";
    std::vector<uint8_t> saved(std::filesystem::file_size(slotFile));
    {
        std::ifstream in(slotFile, std::ios::binary);
        in.read(reinterpret_cast<char*>(saved.data()), static_cast<std::streamsize>(saved.size()));
    }
    ASSERT_EQ(saved.size(), kSaveGameImageBytes);
    saved.resize(setUp.size());
    EXPECT_TRUE(saved == setUp) << "the slot does not hold the game as it was set up";

    // The program again: from the title (the base scenario reloaded over the game), --load of the slot.
    plat::SRunScript load;
    load.nLoadSlot = kSlot;
    plat::SetRunScript(load);
    ClearCalls();
    std::vector<uint8_t> played;
    m_OnTurns = [&played, &image](int32_t pass) {
        if (pass == 1) {
            played = image();
        }
        pGetGame()->GameOver(0);
    };
    EXPECT_TRUE(pGetGame()->bExecute());
    EXPECT_FALSE(plat::bRunScriptRefused());
    EXPECT_EQ(Trace({"TacsTurnMain"}), (std::vector<std::string>{"TacsTurnMain:0,1"}));
    EXPECT_TRUE(played == setUp) << "the loaded game differs from the one saved";
}

// Without a save folder the main menu asks for one a bounded number of times, then ends the mode loop
// with a failure and one line on standard error (no file failed here, so it names none).
TEST_F(GameMenuTest, TheSaveFolderIsAskedForABoundedNumberOfTimes)
{
    CSaveLoad::DeleteInstance(&m_Heap);
    CLogCapture log;
    ResetFramePump();
    testing::internal::CaptureStderr();
    EXPECT_EQ(pGetGame()->eDecideGameKind(), CGame::GAME_KIND_FAILED);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "quor: the save folder cannot be made\n");
    EXPECT_GT(uiGetRenderSceneCount(), 0u);
    EXPECT_LT(uiGetRenderSceneCount(), 1000u);
    EXPECT_NE(log.strText().find("the save folder cannot be made"), std::string::npos);
    EXPECT_EQ(uiMenuRuns(), 0u);
    EXPECT_FALSE(pGetGame()->bExecute());
    CSaveLoad::CreateInstance(&m_Heap);
}

}  // namespace game_mode_loop_test
