// The computer-only run's side of the game: demo play hands the player's force to the computer with
// the functions menu's data changes; the run's hooks take the game over, hold the war-watch setting
// for the run and put it back, and write the chronicle's months to the run's file; a chronicle that
// cannot be written or closed ends the run with one line and the failure status; a run stopped from
// outside writes a last line saying so.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/config/headless_run.h"
#include "platform/config/run_script.h"
#include "platform/fs/fs_client.h"
#include "platform/fs/fs_report.h"
#include "platform/proc/proc_exit.h"
#include "rules/realm_fixture.h"
#include "shell/app_end.h"
#include "shell/game_system.h"
#include "shell/headless/headless_game.h"
#include "shell/zero_nin_mode.h"
#include "strategy/commands/command_commit_journal.h"
#include "strategy/screen/tac_demo_play.h"
#include "strategy/turn/turn_battle.h"
#include "strategy/turn/turn_battle_notes.h"
#include "support/temp_dir.h"
#include "text/mes_transcript.h"
#include "ui/lists/list_run_log.h"

namespace computer_run_test {

constexpr int32_t kPlayerForce = 0;
constexpr int32_t kPlayerSovereign = 10;
constexpr int32_t kSecondDistrict = 3;
constexpr int32_t kSecondRuler = 11;
constexpr int32_t kOtherForce = 1;

class CComputerRunTest : public realm_test::CRealmTest {
protected:
    void SetUp() override {
        CRealmTest::SetUp();
        *pGetGame() = CGame();
        SetZeroNinMode(false);
        plat::ResetHeadlessRun();
        // The player's force 0: the sovereign's district 0 (city 5) and district 3 (city 6) under
        // another ruler; the computer's force 1 in city 8.
        AddRealm(kPlayerForce, 0, 5, kPlayerSovereign, true);
        AddDistrict(kSecondDistrict, kPlayerForce, kSecondRuler);
        AddCity(6, kSecondDistrict, kSecondRuler, {5});
        Officer(kSecondRuler, kSecondDistrict, 6);
        AddRealm(kOtherForce, 1, 8, 20);
        Link(5, 6);
        pcDistrict(0)->SetGold(1000);
        pcDistrict(kSecondDistrict)->SetGold(500);
        Rebuild();
        g_GameData.SetForceOrder(0, static_cast<EForce>(kPlayerForce));
        g_GameData.SetForceOrder(1, static_cast<EForce>(kOtherForce));
        for (uint32_t i = 2; i < SGameBlock::kForceOrderNum; ++i) {
            g_GameData.SetForceOrder(i, static_cast<EForce>(-1));
        }
    }
    void TearDown() override {
        plat::FsFaultClear();
        plat::FsResetFaults();
        plat::ProcResetExit();
        ResetAppEnd();
        SetAppProcessEnd(nullptr);
        plat::ResetHeadlessRun();
        SetTurnBattleListener(nullptr);
        // The computer's game start answers every list from there on, for the rest of the process.
        list_run_log::SetListAnswer(nullptr);
        SetZeroNinMode(false);
        *pGetGame() = CGame();
        mes_transcript::Clear();
        g_CommitJournal.Clear();
        CRealmTest::TearDown();
    }

    static uint32_t uiGameFlags() { return g_GameData.pGetGameBlock()->uiGet<SGameBlock::kGameFlags>(); }

    // A run of months writing its chronicle to path, its end status recorded instead of the process
    // ending, the watch setting at "ask" before it.
    void StartRun(const std::string& path) {
        plat::SHeadlessRun run;
        run.nMonths = 12;
        run.strChronicle = path;
        plat::SetHeadlessRun(run);
        pGetGame()->SetWatchOthersWar(kWarWatchAskDelegated);
        s_nEndStatus = -1;
        SetAppProcessEnd([](int32_t status) { s_nEndStatus = status; });
        ASSERT_TRUE(headless_game::bGameStart(false));
    }
    // The run no longer plays: the watch setting is back and nobody listens to the battles.
    void ExpectStopped() {
        EXPECT_EQ(pGetGame()->nGetWatchOthersWarl(), kWarWatchAskDelegated);
        EXPECT_EQ(pGetTurnBattleListener(), nullptr);
    }

    static inline int32_t s_nEndStatus = -1;

    static std::string strRead(const std::string& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

// Demo play merges the force's other district into the sovereign's, clears the player flag, switches
// the no-player mode on and marks the game; a second hand-over, or one without a player's force,
// changes nothing.
TEST_F(CComputerRunTest, DemoPlayHandsThePlayersForceToTheComputer) {
    ASSERT_EQ(uiGameFlags() & 0x4000u, 0u);
    ASSERT_TRUE(bTacHandGameToComputer());
    EXPECT_FALSE(pcForce(kPlayerForce)->IsPlayers());
    EXPECT_TRUE(isZeroNinMode());
    EXPECT_NE(uiGameFlags() & 0x4000u, 0u);
    EXPECT_FALSE(pcDistrict(kSecondDistrict)->IsDataValid());
    EXPECT_EQ(pcCity(6)->eGetDistrict(), 0);
    EXPECT_EQ(pcDistrict(0)->nGetGold(), 1500);
    EXPECT_EQ(pcForce(kPlayerForce)->nGetManagingDistrictNum(), 1);

    EXPECT_FALSE(bTacHandGameToComputer());
    SetZeroNinMode(false);
    const uint32_t flags = uiGameFlags();
    EXPECT_FALSE(bTacHandGameToComputer());
    EXPECT_FALSE(isZeroNinMode());
    EXPECT_EQ(uiGameFlags(), flags);
}

// Without a computer-only run the hooks leave the game as the player has it.
TEST_F(CComputerRunTest, WithoutARunTheHooksDoNothing) {
    pGetGame()->SetWatchOthersWar(kWarWatchAskAll);
    EXPECT_TRUE(headless_game::bGameStart(false));
    headless_game::PassEnd();
    headless_game::GameEnd();
    EXPECT_TRUE(pcForce(kPlayerForce)->IsPlayers());
    EXPECT_FALSE(isZeroNinMode());
    EXPECT_EQ(pGetGame()->nGetWatchOthersWarl(), kWarWatchAskAll);
    EXPECT_EQ(pGetTurnBattleListener(), nullptr);
}

// A run takes the game over, never asks to watch a battle while it plays, writes each month's block
// and the game's end to its file, and puts the watch setting back.
TEST_F(CComputerRunTest, ARunTakesTheGameOverAndWritesItsMonths) {
    testsupport::CTempDir dir("quor_computer_run");
    plat::SHeadlessRun run;
    run.nMonths = 5;
    run.strChronicle = dir.str() + "/chronicle.txt";
    plat::SetHeadlessRun(run);
    // The run script's new game (--new): its chronicle has no line of a game made on the menus.
    plat::SRunScript script;
    script.nNewScenario = 0;
    plat::SetRunScript(script);
    pGetGame()->SetWatchOthersWar(kWarWatchAskDelegated);

    ASSERT_TRUE(headless_game::bGameStart(false));
    plat::ResetRunScript();
    EXPECT_FALSE(pcForce(kPlayerForce)->IsPlayers());
    EXPECT_TRUE(isZeroNinMode());
    EXPECT_EQ(pGetGame()->nGetWatchOthersWarl(), kWarWatchNever);
    EXPECT_NE(pGetTurnBattleListener(), nullptr);

    g_CommitJournal.SetDecision(17, 0);
    g_CommitJournal.Append("CStrategyHaizokuCmdCtrl::PostProcess", {kSecondRuler, 6, -1, 0});
    g_CommitJournal.SetDecision(-1, -1);
    headless_game::PassEnd();
    g_GameData.SetCurrentTurn(1);
    headless_game::PassEnd();
    headless_game::GameEnd();

    EXPECT_EQ(pGetGame()->nGetWatchOthersWarl(), kWarWatchAskDelegated);
    EXPECT_EQ(pGetTurnBattleListener(), nullptr);
    const std::string summary0 = "  force 0 張慈: cities 2, officers 2, gold 1500, food 0, soldiers 0\n";
    const std::string summary1 = "  force 1 張慈: cities 1, officers 1, gold 0, food 0, soldiers 0\n";
    EXPECT_EQ(strRead(run.strChronicle),
              "== month 1 (month counter 0), year 200 month 1 ==\n"
              "  commit CStrategyHaizokuCmdCtrl::PostProcess (officer assignment, decision 17, district 0): 11 6 -1 0\n" +
                  summary0 + summary1 + "== month 2 (month counter 1), year 200 month 2 ==\n" + summary0 + summary1 +
                  "== the game ended in month 2 ==\n");
}

// A loaded game whose month is past the run's save month is not played: one line says why.
TEST_F(CComputerRunTest, ASaveMonthBeforeTheLoadedGameIsRefused) {
    plat::SHeadlessRun run;
    run.nMonths = 12;
    run.nSaveAtMonth = 3;
    run.nSaveSlot = 1;
    plat::SetHeadlessRun(run);
    g_GameData.SetCurrentTurn(5);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(headless_game::bGameStart(true));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "quor: the save month 3 is before the loaded game's month 6\n");
    EXPECT_TRUE(pcForce(kPlayerForce)->IsPlayers());
    EXPECT_EQ(pGetTurnBattleListener(), nullptr);
}

// A write or the close of the chronicle that fails (the disk is full, the medium fails) ends the run:
// one line on standard error naming the file and why, the orderly end with the failure status 3, and
// nothing more is written or played.
TEST_F(CComputerRunTest, AChronicleThatCannotBeWrittenEndsTheRunWithAFailure) {
    struct SCase {
        const char* pcName;
        plat::EFsCall eCall;
        FSStatus nStatus;
        const char* pcFault;
        const char* pcKept;  // the chronicle's last line kept
    };
    const SCase kCases[] = {
        {"the second month's block", plat::FS_CALL_WRITE, FS_STATUS_FULL, "disk full", "== month 1 ("},
        {"the close at the game's end", plat::FS_CALL_CLOSE_FILE, FS_STATUS_MEDIA, "input/output error",
         "== the game ended in month 2 ==\n"},
    };
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.pcName);
        testsupport::CTempDir dir("quor_computer_run");
        const std::string path = dir.str() + "/chronicle.txt";
        g_GameData.SetCurrentTurn(0);
        StartRun(path);
        plat::FsFaultFailCall(c.eCall, c.eCall == plat::FS_CALL_WRITE ? 2 : 1, c.nStatus);
        testing::internal::CaptureStderr();
        headless_game::PassEnd();
        g_GameData.SetCurrentTurn(1);
        headless_game::PassEnd();
        headless_game::GameEnd();
        headless_game::PassEnd();
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  "quor: cannot write the chronicle: " + path + ": " + c.pcFault + "\n");
        EXPECT_EQ(s_nEndStatus, 3);
        ExpectStopped();
        const std::string chronicle = strRead(path);
        EXPECT_NE(chronicle.find(c.pcKept), std::string::npos) << chronicle;
        EXPECT_EQ(chronicle.find("== month 3 ("), std::string::npos) << chronicle;
        plat::FsFaultClear();
        ResetAppEnd();
    }
}

// A run ended from outside while it plays writes its last line: which signal stopped it (else an exit
// request) and after which month; a run that ended on its own, or none, writes nothing more.
TEST_F(CComputerRunTest, ARunStoppedFromOutsideSaysSoInItsLastLine) {
    struct sigaction oldInt {};
    struct sigaction oldTerm {};
    sigaction(SIGINT, nullptr, &oldInt);
    sigaction(SIGTERM, nullptr, &oldTerm);
    struct SCase {
        const char* pcName;
        int nSignal;  // 0: the program's own exit request
        int32_t nMonths;
        const char* pcLast;
    };
    const SCase kCases[] = {
        {"SIGTERM", SIGTERM, 2, "== the run was stopped by SIGTERM after month 2 ==\n"},
        {"SIGINT", SIGINT, 1, "== the run was stopped by SIGINT after month 1 ==\n"},
        {"an exit request", 0, 0, "== the run was stopped by an exit request before its first month ended ==\n"},
    };
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.pcName);
        testsupport::CTempDir dir("quor_computer_run");
        const std::string path = dir.str() + "/chronicle.txt";
        plat::ProcResetExit();
        g_GameData.SetCurrentTurn(0);
        StartRun(path);
        for (int32_t month = 0; month < c.nMonths; ++month) {
            g_GameData.SetCurrentTurn(month);
            headless_game::PassEnd();
        }
        if (c.nSignal != 0) {
            plat::ProcInstallSignalHandlers();
            std::raise(c.nSignal);
        } else {
            plat::ProcRequestExit();
        }
        ASSERT_TRUE(plat::bProcExitRequested());
        headless_game::RunStopped();
        ExpectStopped();
        const std::string chronicle = strRead(path);
        ASSERT_GE(chronicle.size(), std::string(c.pcLast).size());
        EXPECT_EQ(chronicle.substr(chronicle.size() - std::string(c.pcLast).size()), c.pcLast);
        // Stopped once: nothing more is written.
        headless_game::RunStopped();
        headless_game::GameEnd();
        EXPECT_EQ(strRead(path), chronicle);
    }
    sigaction(SIGINT, &oldInt, nullptr);
    sigaction(SIGTERM, &oldTerm, nullptr);
}

// A run stopped in a month that already showed or committed something writes that month so far
// before its last line: its messages and commits under "so far" and the forces as they stand; a
// month that did nothing adds no block.
TEST_F(CComputerRunTest, ARunStoppedInAMonthWritesWhatTheMonthDidSoFar) {
    const std::string name = "\xE5\xBC\xB5\xE6\x85\x88";  // the fixture's forces' name, in UTF-8
    const std::string last = "== the run was stopped by an exit request after month 1 ==\n";
    struct SCase {
        const char* pcName;
        bool bCommit;
        std::string strExpected;  // what follows month 1's block
    };
    const SCase kCases[] = {
        {"a commit", true,
         "== so far in month 2 (month counter 1), year 200 month 2 ==\n"
         "  commit CStrategyKenkyuuCmdCtrl::PostProcess (outside the AI): 15 0 66\n"
         "  force 0 " + name + ": cities 2, officers 2, gold 1500, food 0, soldiers 0\n"
         "  force 1 " + name + ": cities 1, officers 1, gold 0, food 0, soldiers 0\n" + last},
        {"nothing", false, last},
    };
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.pcName);
        testsupport::CTempDir dir("quor_computer_run");
        const std::string path = dir.str() + "/chronicle.txt";
        plat::ProcResetExit();
        g_GameData.SetCurrentTurn(0);
        StartRun(path);
        headless_game::PassEnd();
        const std::string monthOne = strRead(path);
        g_GameData.SetCurrentTurn(1);
        if (c.bCommit) {
            g_CommitJournal.Append("CStrategyKenkyuuCmdCtrl::PostProcess", {15, 0, 66});
        }
        plat::ProcRequestExit();
        headless_game::RunStopped();
        ExpectStopped();
        const std::string chronicle = strRead(path);
        ASSERT_EQ(chronicle.substr(0, monthOne.size()), monthOne);
        EXPECT_EQ(chronicle.substr(monthOne.size()), c.strExpected);
    }
}

}  // namespace computer_run_test
