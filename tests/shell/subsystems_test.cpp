// Every manager and global object of the program, with where the program makes it and where it is
// updated (the table below, which README's "Subsystems" repeats), checked against the program
// played: a new game's first month from the title, a shown battle and the online room, each run in
// this process through the program's own entry. The start-up's step hook tells at which step each
// object was made, the frame pump's hook that it was updated; the program's census names what it
// made, so an object the table lacks fails, as does a global or a singleton of the source that the
// table does not name, and a row that says no run reaches an object a run reaches. The objects of an
// online match need a second program: the pair run of two programs writes each one's census (the
// program's QUOR_CENSUS file), which the test reads.
#include <gtest/gtest.h>

#include <csetjmp>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/lowlib/census.h"
#include "platform/config/headless_run.h"
#include "platform/config/run_script.h"
#include "platform/kernel/os_heap_checker.h"
#include "platform/proc/proc_exit.h"
#include "platform/vpad/vpad.h"
#include "shell/app_end.h"
#include "shell/census_file.h"
#include "shell/frame_pump.h"
#include "shell/quor_main.h"
#include "shell/startup_test_support.h"
#include "shell/system_startup.h"
#include "strategy/screen/tac_main_base.h"
#include "text/yes_no_narration.h"

#ifdef QUOR_PROGRAM

#ifdef QUOR_HEAP_CHECKER
// The leak check at this process's end, told of the blocks the runs above keep to the end of the
// process they stand for. A run ends as the program does, from inside its frame pump, and comes back
// here by a jump past the frames between (EndByJump): the locals of those frames are never destroyed,
// as they would not be when the process ends. Each entry is one such local's memory:
extern "C" const char* __lsan_default_suppressions()
{
    return
        // the entry's options (nQuorMain's parsed configuration: the content, save and script paths);
        "leak:plat::bParseHostConfig\n"
        // the entry's online settings, and the copy of them it keeps to give back when it returns;
        "leak:plat::nex::bReadOnlineSettings\n"
        "leak:plat::nex::GetOnlineSettings\n"
        // the shown battle run's log: the name of its file and the outcome line it keeps;
        "leak:plat::CFsHostOut::nOpen\n"
        "leak:battle_log::strOutcome\n"
        // the shown battle run's input player (its queue of script lines).
        "leak:std::_Deque_base<input_script::CInputPlayer::SQueued\n";
}
#endif

namespace {

using startuptest::CStartupFixture;

// Where an object is made, beside the start-up's steps 1 to 30.
constexpr int32_t kBeforeEntry = 0;  // a static object: it exists before the entry runs
constexpr int32_t kFirstUse = -1;    // made by the part of the game that first needs it
constexpr int32_t kNoRun = -2;       // nothing in the program makes it (the reason says why)
constexpr int32_t kMatch = -3;       // an online match between two programs makes it: each program of
                                     // the pair run (tests/online/quor_online_pair_test.sh) writes
                                     // its census, which the test reads

struct SSubsystem {
    // The name the census knows it by: its global, or its class.
    const char* pszName;
    const char* pszWhat;
    int32_t nMadeStep;
    // Where it is made and where it is updated, in words (README's table shows them).
    const char* pszMade;
    const char* pszUpdated;
    // A played run must see it updated.
    bool bUpdateSeen;
};

// The program's managers and global objects.
const SSubsystem kSubsystems[] = {
    // ---- made before the entry runs ----
    {"CGame", "the top-level game object: settings, mode loop", kBeforeEntry, "static initialiser (`src/shell/game_system.cpp`)",
     "each pass of the mode loop (`CGame::MainLoop`, `src/shell/game_mode_loop.cpp`)", true},
    {"g_CmdManager", "the command manager: the action classes of the commands", kBeforeEntry, "static initialiser (`src/strategy/turn/cmd_manager.cpp`)",
     "each action unit executed at a force's turn (`CCmdManager::Action`)", true},
    {"g_AdjustParamElement", "the tuning parameters", kBeforeEntry, "static; filled with each scenario loaded (step 22, `CGame::Initialize`)",
     "read by number by the rules, the AI and the battle", false},
    {"g_NetConfigElement", "the online card mode's settings table", kBeforeEntry, "static; filled with each scenario loaded",
     "read by the online mode", false},
    {"g_NetSrvData", "the player's card server data", kBeforeEntry, "static; read or made at the card mode's start-up",
     "the card requests (`src/online/core/`)", false},
    {"g_NetSrvDataCommon", "the card server data's common block", kBeforeEntry, "static; with `g_NetSrvData`",
     "the card requests", false},
    {"g_SystemData", "the system data: settings kept in the save folder", kBeforeEntry, "static; read at the mode loop's start",
     "the options and the game's flags; saved with the settings", false},
    {"g_RingStringBuffer", "the ring of temporary formatted strings", kBeforeEntry, "static (constant-initialised)",
     "every formatted text", false},
    {"g_ErrLogFile", "the error log of the start-up's failures", kBeforeEntry, "static", "each failed step's message", false},
    {"g_StandInJournal", "the journal of recorded calls that tests read", kBeforeEntry, "static (constant-initialised)",
     "the calls that record in it", false},
    {"g_CommitJournal", "the journal of the commands' commit fields that tests read", kBeforeEntry, "static",
     "each command committed", false},
    {"g_CoreHooks", "the core's hooks into the floors above it", kBeforeEntry, "static; installed at steps 3 and 9",
     "called by the core's waits and caches", false},
    {"g_SoundHooks", "the sound library's hooks into the game", kBeforeEntry, "static; installed by the sound manager (step 12)",
     "called by the sound library", false},
    {"g_nReadWaitFlag", "the main thread's file-wait flag", kBeforeEntry, "static", "each main-thread file wait", false},
    {"g_InpEvent", "the input event handed to the views", kBeforeEntry, "static", "every input event", false},
    {"g_QuorDialogManager", "the dialogs' stack", kBeforeEntry, "static", "every dialog's modal loop", false},
    {"g_StartupBaseDialogManager", "the start-up menus' backdrops and stack", kBeforeEntry, "static", "the start-up menus", false},
    {"g_ConfigEditManager", "the configuration editor's state", kBeforeEntry, "static", "the options' configuration", false},
    {"g_PersonEditManager", "the officer editor's state", kBeforeEntry, "static", "the edit mode and new officers", false},
    {"g_ItemEditManager", "the item editor's state", kBeforeEntry, "static", "the edit mode and new items", false},
    {"g_TacticsEditManager", "the tactics editor's state", kBeforeEntry, "static", "the edit mode's tactics", false},
    {"g_StrategyKanshakuCmdCtrl", "the forbearance command's controller", kBeforeEntry, "static", "its command", false},
    {"g_StrategyKazouCmdCtrl", "the grant command's controller", kBeforeEntry, "static", "its command", false},
    {"g_StrategyKenkyuuCmdCtrl", "the research command's controller", kBeforeEntry, "static", "its command", false},
    {"g_StrategyKensakuCmdCtrl", "the search command's controller", kBeforeEntry, "static", "its command", false},
    // ---- made by the start-up, step by step (`bInitializeSystem`, `src/shell/system_startup.cpp`) ----
    {"CCafeSystem", "the engine system and its allocator", 2, "step 2 (`src/shell/startup_memory.cpp`)", "every allocation", false},
    {"CCafeFileSystem", "the engine's file system", 2, "step 2, with the engine system", "every read", false},
    {"CCafePadManager", "the pad manager: GamePad and controllers", 2, "step 2",
     "the pump's input (`CSystemManager::SystemEvent`)", true},
    {"CCafeGraphicsDevice", "the graphics device for TV and GamePad", 4, "step 4 (`InitOVRA`, `src/shell/platform_startup.cpp`)",
     "each present", true},
    {"CCafeErrorManager", "the error viewer", 4, "step 4", "the pump", true},
    {"CCafeSwkbdManager", "the software keyboard", 4, "step 4", "the pump", true},
    {"CCafeBossManager", "content delivery", 4, "step 4", "the card mode's start-up reads its task", false},
    {"CCafeHomeManager", "the HOME button and the foreground", 4, "step 4", "the pump", true},
    {"CCafeWordFilter", "the word filter of player-typed names", 4, "step 4", "each name a player types", false},
    {"CHeadUpDisplay", "the graphics device's debug overlay", kNoRun, "no part of the program makes it",
     "a debug build's overlay pages; the program has none", false},
    {"CSaveLoad", "the save service", 6, "step 6", "each save and load job (`CSaveLoad::Update`)", true},
    {"CPartsMgr", "the UI-part groups", 7, "step 7", "every screen's loads", true},
    {"CCafeCacheManager", "the memory caches of resources", 8, "step 8, through the core's hook",
     "every resource read (`bCopyFromCache`)", true},
    {"CArchivesMgr", "the compressed archives", 8, "step 8", "every archive extracted", true},
    {"CResManager", "the resource bundles", 8, "step 8", "every resource read", true},
    {"g_SystemManager", "the system manager: input, views, timers", 9, "step 9", "the pump: `SystemEvent`", true},
    {"g_WindowSystem", "the window system", 9, "step 9, by the system manager", "the pump: `UpdateView`, `TimerEventCheck`", true},
    {"CFontMgr", "the display's font manager", 9, "step 9, by the system manager", "every text drawn", false},
    {"COnlineManager", "the online manager (`Online_Init`)", 10, "step 10", "the pump's `Online_Update`", true},
    {"COnlineError", "the online layer's errors", 10, "step 10, with the online manager", "each online error shown", false},
    {"COnlineStateObserver", "the online state's observer", 10, "step 10, with the online manager", "each online state change",
     false},
    {"nuro core", "the online library's core and module registry", 10, "step 10 (`NetNuroCoreStartup`)",
     "the online manager's poll (`nuroPoll`)", true},
    {"nuro device", "the online library's network device layer", 10, "step 10", "the library's poll", true},
    {"nuro transport", "the online library's transport and virtual sockets", 10, "step 10", "the library's poll", true},
    {"nuro peer-to-peer", "the online library's peer-to-peer layer", kMatch,
     "a match's start (`nuroP2pStartup`), in both programs of the pair run",
     "the library's poll", true},
    {"nuro session", "the online library's sessions", 10, "step 10", "the library's poll", true},
    {"nuro NEX adapter", "the online library's layer over the online service", 10, "step 10", "the library's poll", true},
    {"NexThread", "the NEX adapter's thread", kFirstUse, "the online room's sign-in", "its polling of the requests", true},
    {"NetZ", "the host's online service: its peer-to-peer engine (a host stand-in)", kMatch,
     "a gathering's start, in both programs of the pair run",
     "the adapter's thread", false},
    {"Session", "the host's online service: the session (a host stand-in)", kMatch,
     "a match's session, in both programs of the pair run", "the lockstep battle", false},
    {"StationManager", "the host's online service: its stations (a host stand-in)", kMatch,
     "with `NetZ`, at a gathering's start", "each station linked", false},
    {"Station", "the host's online service: this console's station (a host stand-in)", kMatch,
     "with `NetZ`, at a gathering's start", "each link", false},
    {"Scheduler", "the host's online service: its call scheduler (a host stand-in)", kFirstUse, "the online room's sign-in",
     "each call to the service", false},
    {"Core", "the host's online service: its core (a host stand-in)", kFirstUse, "the online room's sign-in",
     "each call to the service", false},
    {"EventLog", "the host's online service: its event log (a host stand-in)", kFirstUse, "the online room's sign-in",
     "the service's events", false},
    {"TraceLog", "the host's online service: its trace log (a host stand-in)", kFirstUse, "the online room's sign-in",
     "the service's traces", false},
    {"g_pFileLayerAllocator", "the link-file layer's heap", 11, "step 11", "every link file opened", false},
    {"CBgLoader", "the background loader of stills", 11, "step 11",
     "each still loaded (diplomacy, plans, the promoted officers' backdrops); the played runs show none", false},
    {"CViewLoading", "the loading screen", 11, "step 11", "the pump's `UpdateLoading`", true},
    {"CSoundManager", "the sound manager", 12, "step 12; effects loaded at step 27", "the pump's `UpdateSNDMGR`", true},
    {"CSoundDevice", "the engine's sound device", 12, "step 12, by the sound manager", "each audio frame, on its thread", false},
    {"CMovieManager", "the movie manager", 13, "step 13", "each movie played (`CMovieManager::Play`)", true},
    {"CMesWin", "the message window", 14, "step 14", "every message shown (`CMesWin::Open`)", true},
    {"CQuorMessageManager", "the message manager (`VQXMSGMGR`)", 15, "step 15", "every message made", false},
    {"quorframebuffer", "the frame buffer of faces and pictures", 16, "step 16", "each face or picture drawn", false},
    {"CCallbackManager", "the per-frame callbacks", 16, "step 16", "the pump's `UpdateCallbackManager`", true},
    {"CEventManager", "the event manager", 17, "step 17", "the month's events (`PullTrigger`, `src/events/`)", true},
    {"g_QuorNet", "the card request layer", 19, "step 19", "the online mode's requests", true},
    {"g_pQuorAnimeManager", "the animation manager", 20, "step 20 (`CreateManagers`)", "the city view's and the battle's animations",
     true},
    {"g_pBtlSceneManager", "the battle scene", 20, "step 20", "the battle tick (`src/battle/scene/btl_scene_tick.cpp`)", true},
    {"g_pBtlMapManager", "the battle map", 20, "step 20; `Init` step 25", "the battle tick", true},
    {"g_pBtlObjManager", "the battle objects", 20, "step 20; `Init` step 25", "the battle tick", true},
    {"g_pBtlArrowManager", "the arrows", 20, "step 20", "the battle tick", true},
    {"g_pBtlPathFinder", "the path finder", 20, "step 20", "each path a unit takes", true},
    {"g_pUnitManager", "the units", 20, "step 20", "the battle tick", true},
    {"g_pFocusableObjNodePool", "the focus pool", 20, "step 20", "each focusable object listed", true},
    {"g_pEffectManager", "the effects", 20, "step 20; `bCreate` step 24", "the battle tick", true},
    {"g_pBtlViewManager", "the battle view", 20, "step 20", "the battle tick", true},
    {"g_pBtlDirectionManager", "the battle presentation", 20, "step 20", "the battle tick", true},
    {"g_pBtlCameraManager", "the battle camera", 20, "step 20", "the battle tick", true},
    {"g_pBtlAlgoManager", "the battle AI", 20, "step 20", "the AI's steps in the battle tick", true},
    {"g_pSpriteNumberManager", "the sprite numbers", 20, "step 20", "every number drawn in sprites", true},
    {"g_pShaderManager", "the game's shader manager", 20, "step 20", "each pixel shader set up", true},
    {"g_pCitizenManager", "the town's citizens", 20, "step 20",
     "the city view's town (`src/strategy/mapfx/`), when the player looks at a city; the played month opens none", false},
    {"g_pCloudManager", "the clouds", 20, "step 20", "the strategy map (`src/strategy/mapfx/`)", true},
    {"g_pStrategyAlgoManager", "the strategy AI", 20, "step 20", "each computer force's turn", true},
    {"g_GameData", "the game-data object with every record table", 22,
     "static; scenario 0 loaded at step 22, the tables in `CGame::Initialize` (`src/shell/game_startup.cpp`)",
     "each month (`TurnOperation`, `src/shell/game_mode_loop.cpp`)", true},
    {"TacsInit", "the strategy screen's depth data", 26, "step 26 (`TacsInit`)", "read by the city view", false},
    {"COneNarrationViewManager", "the one-line narration bar", 29, "step 29", "every line shown", true},
    // ---- made where the game first needs them ----
    {"g_pBtlSymbolNodePool", "the battle AI's symbol pool", kFirstUse,
     "each battle AI's create (`src/battle/ai/btl_algo_manager.cpp`)",
     "nothing: no strategy of the battle AI builds an expression from it", false},
    {"g_pSymbolNodePool", "the general symbol pool", kNoRun, "no part of the program sets it (`src/battle/ai/symbol_expression.h`)",
     "the expressions made from it, none", false},
    {"CMouseCursorManager", "the pointer cursor", kFirstUse, "the first screen that shows it", "each screen that places it", true},
    {"COnlineConnectAnime", "the connecting indicator", kFirstUse, "the online mode's first wait",
     "the pump's `UpdateConnectAnime`", true},
    {"onlineFramebuffer", "the online frame buffer", kFirstUse, "the online mode's entry", "the online scenes' pictures", true},
    {"COnlineMainManager", "the online scene manager", kFirstUse, "the online mode's entry (`src/shell/game_online.cpp`)",
     "each online scene run", true},
};

const SSubsystem* pcFind(const std::string& name)
{
    for (const SSubsystem& row : kSubsystems) {
        if (name == row.pszName) {
            return &row;
        }
    }
    return nullptr;
}

// What the played runs saw of each object.
struct SSeen {
    int32_t nMadeStep = kNoRun;  // the step it was made in, kFirstUse after the start-up
    bool bUpdated = false;
};

class Subsystems : public CStartupFixture {
protected:
    void SetUp() override { CStartupFixture::SetUp(); }
    void TearDown() override
    {
        ForgetRun();
        census::SetEnabled(false);
        CStartupFixture::TearDown();
    }

    // What a run leaves that the program's own return would have cleared: the hooks, the input
    // script's player and the GamePad's queue, the run's settings.
    static void ForgetRun()
    {
        SetRenderSceneHook(nullptr, nullptr);
        SetFrameInputHook(nullptr, nullptr);
        vpad_script::Clear();
        ForgetEntryChoices();
    }

    // The program run in this process with the options on the player's content; its status.
    int32_t nPlay(const std::vector<std::string>& options)
    {
        // What earlier tests of this process left of the run's settings goes first.
        ForgetRun();
        m_uiFrames = 0;
        census::SetEnabled(true);
        // The program's own memory, so that the scripts see the frames they were written against.
        SStartupTestConfig config = GetStartupTestConfig();
        config.uiMemoryDivisor = 1;
        SetStartupTestConfig(config);
        m_nStep = 0;
        m_aRun.clear();
        m_OnStep = [this](int32_t step, int32_t sub) {
            Look();
            if (sub == 0) {
                m_nStep = step;
            }
            // The journal's calls are not this test's concern: past its capacity they go.
            g_StandInJournal.SetOverflowSink(nullptr, nullptr);
            SetRenderSceneHook(&OnFrame, this);
        };
        std::vector<std::string> args = {"quor", "--headless", "--clock=stepped", "--gpu=null", "--content=" + std::string(QUOR_PLAYER_CONTENT_DIR),
                                         "--save=" + m_Save.str()};
        args.insert(args.end(), options.begin(), options.end());
        std::vector<const char*> argv;
        for (const std::string& arg : args) {
            argv.push_back(arg.c_str());
        }
        testing::internal::CaptureStderr();
        // The orderly end finishes with the end of the process, which the program reaches from
        // whatever wait it was in: here it comes back to this frame, as the process would have gone.
        SetAppProcessEnd(&EndByJump);
        int32_t status = -1;
        s_bJump = true;
        if (setjmp(s_Out) == 0) {
            status = nQuorMain(static_cast<int>(argv.size()), argv.data());
        } else {
            status = s_nEndStatus;
        }
        s_bJump = false;
        m_strErr = testing::internal::GetCapturedStderr();
        EXPECT_LT(m_uiFrames, kFrameBudget) << "the run did not end by itself";
        Look();
        ForgetRun();
        for (uint32_t i = 0; i < m_aRun.size(); ++i) {
            SSeen& seen = m_Seen[census::GetEntry(i).pszName];
            if (seen.nMadeStep == kNoRun) {
                seen.nMadeStep = m_aRun[i].nMadeStep;
            }
            seen.bUpdated = seen.bUpdated || m_aRun[i].bUpdated;
        }
        census::SetEnabled(false);
        return status;
    }

    // The next run starts from nothing again, as a new process would.
    void Restart()
    {
        CStartupFixture::TearDown();
        CStartupFixture::SetUp();
    }

    // A run that does not end by itself is ended in order after kFrameBudget frames (and fails).
    static constexpr uint32_t kFrameBudget = 100000;
    static void OnFrame(void* context)
    {
        auto* self = static_cast<Subsystems*>(context);
        self->Look();
        if (++self->m_uiFrames == kFrameBudget) {
            plat::ProcRequestExit();
        }
    }

    // Outside a run (the fixture's own end) the process end only returns.
    static void EndByJump(int32_t status)
    {
        s_nEndStatus = status;
        if (s_bJump) {
            s_bJump = false;
            std::longjmp(s_Out, 1);
        }
    }
    static inline std::jmp_buf s_Out;
    static inline bool s_bJump = false;
    static inline int32_t s_nEndStatus = 0;

    // What the census and the host's objects show now: an object first seen made during step n was
    // made by that step (after the last step, by the game).
    void Look()
    {
        // The host's objects note nothing themselves: the program's census file looks at them so.
        census_file::NoteHostObjects();
        const int32_t madeAt = m_nStep >= 1 && m_nStep < kStartupStepCount ? m_nStep : kFirstUse;
        // The census only grows during a run: entry i is the same object from the first look on.
        const uint32_t count = census::uiGetCount();
        m_aRun.resize(count);
        for (uint32_t i = 0; i < count; ++i) {
            SSeen& seen = m_aRun[i];
            if (seen.nMadeStep != kNoRun && seen.bUpdated) {
                continue;
            }
            const census::SCensusEntry entry = census::GetEntry(i);
            if (entry.uiMade != 0 && seen.nMadeStep == kNoRun) {
                seen.nMadeStep = madeAt;
            }
            seen.bUpdated = seen.bUpdated || entry.uiUpdated != 0;
        }
    }

    // What all runs saw, by name; what the current run saw, by census entry.
    std::map<std::string, SSeen> m_Seen;
    std::vector<SSeen> m_aRun;
    uint32_t m_uiFrames = 0;
    int32_t m_nStep = 0;
    std::string m_strErr;
    testsupport::CTempDir m_Work{"quor_subsystems"};
};

std::string strWriteFile(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

TEST_F(Subsystems, EveryObjectOfTheTableComesUpWhereItSaysInThePlayedProgram)
{
    // A new game from the title, the player's first month ended and saved; a battle shown; the online
    // room.
    ASSERT_EQ(nPlay({"--input=" + std::string(QUOR_SHELL_SCRIPT_DIR) + "/new_game_first_month.txt", "--save-at=1",
                     "--slot=0", "--chronicle=" + m_Work.str() + "/chronicle.txt"}),
              kQuorExitOk)
        << m_strErr;
    // That run ended within the player's turn, his force map up: the end of a run in this process
    // gives it back with everything else the process would have kept to its end.
    EXPECT_EQ(CTacMainBase::pFirstHeapScreen(), nullptr) << "a strategy screen the run left up outlived its end";
    Restart();
    ASSERT_EQ(nPlay({"--battle=first", "--battle-shown", "--battle-ticks=600", "--battle-log=" + m_Work.str() + "/battle.txt"}),
              kQuorExitOk)
        << m_strErr;
    Restart();
    const std::string script = strWriteFile(m_Work.str() + "/online.txt", "leave\n");
    ASSERT_EQ(nPlay({"--online", "--online-script=" + script, "--online-log=" + m_Work.str() + "/online.log"}), kQuorExitOk)
        << m_strErr;

    for (const SSubsystem& row : kSubsystems) {
        SCOPED_TRACE(row.pszName);
        const auto it = m_Seen.find(row.pszName);
        const SSeen seen = it != m_Seen.end() ? it->second : SSeen();
        if (row.nMadeStep == kNoRun || row.nMadeStep == kMatch) {
            EXPECT_EQ(seen.nMadeStep, kNoRun) << "a run of one program made it: the table says none does";
            continue;
        }
        if (row.nMadeStep != kBeforeEntry) {
            EXPECT_EQ(seen.nMadeStep, row.nMadeStep) << "made elsewhere than the table says (-1: after the start-up, -2: never)";
        }
        if (row.bUpdateSeen) {
            EXPECT_TRUE(seen.bUpdated) << "never updated";
        }
    }
    for (const auto& [name, seen] : m_Seen) {
        EXPECT_NE(pcFind(name), nullptr) << name << ": the program made it, the table does not name it";
    }
}

// The census a program of the pair wrote: name -> (made, updated).
std::map<std::string, std::pair<uint32_t, uint32_t>> ReadCensus(const std::string& path)
{
    std::map<std::string, std::pair<uint32_t, uint32_t>> census;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::smatch m;
        if (std::regex_match(line, m, std::regex(R"(([^\t]+)\t(\d+)\t(\d+))"))) {
            census[m[1].str()] = {static_cast<uint32_t>(std::stoul(m[2].str())), static_cast<uint32_t>(std::stoul(m[3].str()))};
        } else {
            ADD_FAILURE() << path << ": not a census line: " << line;
        }
    }
    return census;
}

// Two programs have played an online match over the game-server stand-in (quor_online_pair, its
// own checks passed; this test's ctest, quor_subsystems_online_pair, runs after it and names the
// folder of the censuses it left): each program came to make the objects of the match, updating
// those the table says, and named nothing the table lacks.
TEST_F(Subsystems, TheOnlineMatchOfTwoProgramsBringsUpItsObjectsInEach)
{
    const char* folder = std::getenv("QUOR_PAIR_CENSUS_DIR");
    if (folder == nullptr || folder[0] == '\0') {
        GTEST_SKIP() << "the censuses of quor_online_pair belong to the quor_subsystems_online_pair test";
    }
    for (const char* player : {"player1", "player2", "player2-rank"}) {
        SCOPED_TRACE(player);
        const auto census = ReadCensus(std::string(folder) + "/" + player + ".census");
        ASSERT_FALSE(census.empty()) << "no census written";
        for (const auto& [name, counts] : census) {
            EXPECT_NE(pcFind(name), nullptr) << name << ": the program made it, the table does not name it";
        }
        // The ranking's run plays no match.
        if (std::string(player) == "player2-rank") {
            continue;
        }
        for (const SSubsystem& row : kSubsystems) {
            if (row.nMadeStep != kMatch) {
                continue;
            }
            SCOPED_TRACE(row.pszName);
            const auto it = census.find(row.pszName);
            ASSERT_NE(it, census.end()) << "the match did not make it";
            EXPECT_GT(it->second.first, 0u) << "the match did not make it";
            if (row.bUpdateSeen) {
                EXPECT_GT(it->second.second, 0u) << "never updated";
            }
        }
    }
}

// Every global object and every manager's singleton the source declares is a row of the table.
TEST_F(Subsystems, TheTableNamesEveryGlobalAndSingletonOfTheSource)
{
    const std::regex globals(R"(^\s*extern\s+(?:constinit\s+)?(?!const\b)[\w:<>]+\s*\*?\s*(g_\w+)\s*;)");
    const std::regex singletons(
        R"(static\s+([\w:]+)\s*\*\s*p?[Gg]et(?:Instance|LocalInstance|System|GraphicsDevice|HeadUpDisplay|SoundDevice)\s*\(\s*\))");
    const std::regex accessors(R"(^([\w:]+)\s*\*\s*p?Get\w*(?:Manager|Mgr)\s*\(\s*\)\s*;)");
    std::set<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::string(QUOR_SOURCE_DIR) + "/src")) {
        if (entry.path().extension() != ".h") {
            continue;
        }
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
            std::smatch m;
            if (std::regex_search(line, m, globals) || std::regex_search(line, m, singletons) ||
                std::regex_search(line, m, accessors)) {
                std::string name = m[1].str();
                name = name.substr(name.rfind(':') == std::string::npos ? 0 : name.rfind(':') + 1);
                found.insert(name + " (" + entry.path().filename().string() + ")");
                EXPECT_NE(pcFind(name), nullptr) << name << " (" << entry.path().string() << ") is no row of the table";
            }
        }
    }
    EXPECT_GT(found.size(), 60u);
}

// README's table names every row, and each row that no run reaches says why.
TEST_F(Subsystems, ReadmeNamesEveryRowAndEveryUnreachedRowSaysWhy)
{
    std::ifstream in(std::string(QUOR_SOURCE_DIR) + "/README.md");
    std::stringstream text;
    text << in.rdbuf();
    const std::string readme = text.str();
    const size_t begin = readme.find("## Subsystems");
    ASSERT_NE(begin, std::string::npos);
    const std::string section = readme.substr(begin, readme.find("\n## ", begin + 1) - begin);
    for (const SSubsystem& row : kSubsystems) {
        EXPECT_NE(section.find(std::string("| `") + row.pszName + "` |"), std::string::npos) << row.pszName;
        if (row.nMadeStep == kNoRun) {
            EXPECT_GT(std::string(row.pszMade).size(), 10u) << row.pszName << ": no reason given";
        }
    }
}

}  // namespace

#endif  // QUOR_PROGRAM
