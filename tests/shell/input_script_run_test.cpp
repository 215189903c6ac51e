// The program with a player's input script (--input): a script that presses the title, walks over the
// main menu's rooms and quits ends in order with status 0, no game played and the software keyboard's
// workers ended; a script that cannot be read, or holds a line it cannot read, ends the program with
// one line on standard error and status 2 before anything runs; the entry's return, after the mode
// loop or a failed start-up, leaves none of the host threads the program started running (the
// signal backstop's among them).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "platform/config/run_script.h"
#include "platform/kernel/os_thread.h"
#include "platform/proc/proc_exit.h"
#include "platform/swkbd/swkbd.h"
#include "shell/frame_pump.h"
#include "shell/quor_main.h"
#include "shell/startup_test_support.h"
#include "startup/startup_menu.h"
#include "strategy/commands/strategy_shutsujin_cmd_ctrl.h"
#include "strategy/commands/strategy_toubatsu_cmd_ctrl.h"
#include "text/yes_no_narration.h"
#include "ui/framework/cafe_swkbd_manager.h"

namespace {

using startuptest::CStartupFixture;

class InputScriptRun : public CStartupFixture {
protected:
    void SetUp() override
    {
        CStartupFixture::SetUp();
        CDavrOpeningStartAnimeDialog::ResetOpenCount();
    }
    void TearDown() override
    {
        SetFrameInputHook(nullptr, nullptr);
        CStartupFixture::TearDown();
    }

    std::string strWrite(const std::string& name, const std::string& text)
    {
        const std::string path = m_Out.str() + "/" + name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    // The program run in this process with the options; its result and standard error.
    int32_t nRun(const std::vector<std::string>& options, std::string* err)
    {
        std::vector<std::string> args = {"quor", "--headless", "--content=" + m_Content.str(), "--save=" + m_Save.str()};
        args.insert(args.end(), options.begin(), options.end());
        std::vector<const char*> argv;
        for (const std::string& arg : args) {
            argv.push_back(arg.c_str());
        }
        testing::internal::CaptureStderr();
        const int32_t status = nQuorMain(static_cast<int>(argv.size()), argv.data());
        *err = testing::internal::GetCapturedStderr();
        return status;
    }

    testsupport::CTempDir m_Out{"quor_input_script_run"};
    // Presses the title, walks over two of the main menu's rooms and quits.
    static constexpr const char* kWalkAndQuit =
        "await title\npress A\nwait 120\npress RIGHT\nwait 10\npress RIGHT\nwait 10\npress B\nwait 40\npress A\nwait 60\n";
};

TEST_F(InputScriptRun, ABadScriptEndsTheProgramBeforeAnythingRuns)
{
    const struct {
        const char* pszName;
        std::string strPath;
        std::string strLine;
    } cases[] = {
        {"missing", m_Out.str() + "/none.txt", "quor: input script not readable: " + m_Out.str() + "/none.txt\n"},
        {"bad line", strWrite("bad.txt", "wait 3\npress A\njump 4\n"),
         "quor: input script " + m_Out.str() + "/bad.txt: line 3: unknown command jump\n"},
        {"bad button", strWrite("button.txt", "press Q\n"),
         "quor: input script " + m_Out.str() + "/button.txt: line 1: unknown button Q\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszName);
        std::string err;
        EXPECT_EQ(nRun({"--input=" + c.strPath}, &err), kQuorExitBadConfiguration);
        EXPECT_EQ(err, c.strLine);
        EXPECT_EQ(CDavrOpeningStartAnimeDialog::uiGetOpenCount(), 0u);
    }
}

// The title waits for the script's press; the menu opens once and its cancel key quits (the headless
// reader answers the question yes). The loading runs on a real thread, so the frames spent before the
// title listens vary with the machine's load: the script waits for the title, not for a frame count.
TEST_F(InputScriptRun, AScriptPressesTheTitleWalksTheRoomsAndQuits)
{
    const std::string script = strWrite("walk.txt", kWalkAndQuit);
    std::string err;
    EXPECT_EQ(nRun({"--input=" + script, "--clock=stepped", "--exit-after-frames=5000"}, &err), kQuorExitOk) << err;
    EXPECT_EQ(CDavrOpeningStartAnimeDialog::uiGetOpenCount(), 1u);
    // The quit leaves the entry without the teardown: the software keyboard's workers, which use its
    // static objects, are ended and joined before the process's exit destroys them.
    EXPECT_EQ(CCafeSwkbdManager::pGetInstance(), nullptr);
    EXPECT_FALSE(plat::GetSwkbdJournal().bCreated);
}

// The entry returns without the teardown, and in the program the C library's exit then destroys the
// static objects: the sound's threads, the keyboard's workers, the save worker and the file system's
// device workers (a dozen threads at the title) and the signal backstop's thread are ended and joined
// before it returns.
struct SEntryReturn {
    const char* pszName;
    bool bFailStartup;  // the base scenario removed: start-up fails at the scenario's load
    int32_t nStatus;
};

void PrintTo(const SEntryReturn& c, std::ostream* out) { *out << c.pszName; }

class EntryReturn : public InputScriptRun, public ::testing::WithParamInterface<SEntryReturn> {};

TEST_P(EntryReturn, LeavesNoHostThreadOfTheProgramRunning)
{
    const SEntryReturn& c = GetParam();
    if (c.bFailStartup) {
        std::filesystem::remove(ContentFile("Ux\\Scenario\\Scenario0.dat"));
    }
    const uint32_t threadsBefore = plat::uiThreadRunningCount();
    // The signal backstop as the program sets it up (a test's run, which ends through the fixture,
    // sets none itself): its thread ends too, so a signal during the exit cannot fire it there.
    plat::ProcSetExitBackstop([] {}, 3600000);
    const std::string script = strWrite("walk.txt", kWalkAndQuit);
    std::string err;
    EXPECT_EQ(nRun({"--input=" + script, "--clock=stepped", "--exit-after-frames=5000"}, &err), c.nStatus) << err;
    EXPECT_EQ(err.find("start-up failed") != std::string::npos, c.bFailStartup) << err;
    EXPECT_EQ(plat::uiThreadRunningCount(), threadsBefore);
    EXPECT_FALSE(plat::bProcExitBackstopRunning());
    plat::ProcEndExitBackstop();
}

INSTANTIATE_TEST_SUITE_P(Entry, EntryReturn,
                         ::testing::Values(SEntryReturn{"ModeLoop", false, kQuorExitOk},
                                           SEntryReturn{"FailedStartup", true, kQuorExitStartupFailed}),
                         [](const ::testing::TestParamInfo<SEntryReturn>& info) { return info.param.pszName; });

// The reinforcements and interceptions a player's districts answer open his formation dialog wherever
// his input drives the game: a headless run with an input script installs the forms (a computer-only
// headless run sends nobody).
TEST_F(InputScriptRun, APlayersScriptAnswersHisReinforcementsWithHisFormationDialog)
{
    shutsujin_player_form::Install(nullptr);
    toubatsu_player_form::Install(nullptr);
    const std::string script = strWrite("walk.txt", kWalkAndQuit);
    std::string err;
    EXPECT_EQ(nRun({"--input=" + script, "--clock=stepped", "--exit-after-frames=5000"}, &err), kQuorExitOk) << err;
    EXPECT_NE(shutsujin_player_form::pfnGet(), nullptr);
    EXPECT_NE(toubatsu_player_form::pfnGet(), nullptr);
    shutsujin_player_form::Install(nullptr);
    toubatsu_player_form::Install(nullptr);
}

}  // namespace
