// The computer-only game's hooks: the hand-over and the chronicle's file at the start, the month's
// block, the invariants, the save and the month bound after each pass, the close at the end, the
// last line of a run stopped from outside, and the end of a run whose chronicle cannot be written. A
// player's game with a chronicle takes the same hooks without the hand-over and the month bound.
#include "shell/headless/headless_game.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/config/headless_battle.h"
#include "platform/config/headless_run.h"
#include "platform/config/run_script.h"
#include "platform/fs/fs_host_out.h"
#include "platform/fs/fs_report.h"
#include "platform/proc/proc_exit.h"
#include "shell/app_end.h"
#include "shell/cafe_home_manager.h"
#include "shell/frame_pump.h"
#include "shell/game_system.h"
#include "shell/headless/chronicle.h"
#include "shell/headless/game_battle_log.h"
#include "shell/headless/realm_invariants.h"
#include "shell/quor_main.h"
#include "shell/save_job.h"
#include "shell/save_load.h"
#include "strategy/screen/tac_demo_play.h"
#include "strategy/turn/turn_battle.h"
#include "text/mes_win.h"
#include "ui/lists/list_run_log.h"

namespace headless_game {

namespace {

struct SHeadlessGame {
    chronicle::CChronicle chronicle;
    plat::CFsHostOut out;
    bool bPlaying = false;
    bool bLoadedPassPending = false;
    int32_t nLoadedSlot = -1;
    int32_t nKeptWatch = 0;
    // The last month whose block the chronicle holds; 0 before the first.
    int32_t nLastMonth = 0;
};

headless_game::PassEndHook s_pfnPassEndHook = nullptr;

SHeadlessGame& Game() {
    static SHeadlessGame game;
    return game;
}

// One line on standard error, the form the run's other refusals take.
void ReportFailure(const std::string& why) { plat::FsReportLine(why); }

// The run stops playing: the chronicle stops listening and the watch setting is put back.
void StopPlaying() {
    SHeadlessGame& game = Game();
    if (!game.bPlaying) {
        return;
    }
    game.bPlaying = false;
    game.chronicle.End();
    pGetGame()->SetWatchOthersWar(game.nKeptWatch);
}

// Closes the chronicle of a run that ends with a failure of its own already told.
void CloseChronicleQuietly() {
    SHeadlessGame& game = Game();
    if (game.out.bIsOpen()) {
        game.out.nClose();
    }
}

// A run that cannot go on, its failure told: it stops playing, its chronicle is closed as it stands
// and the program ends in order with status.
void FailRun(int32_t status) {
    StopPlaying();
    game_battle_log::CloseQuietly();
    CloseChronicleQuietly();
    AppErrorEnd(status);
}

// A chronicle that cannot be written or closed ends the run: one line naming it and why (the fault
// noted since mark), and the orderly end with the mode loop's failure status.
void ChronicleFailed(uint32_t mark) {
    plat::FsReportFailure("cannot write the chronicle", mark);
    FailRun(kQuorExitModeLoopFailed);
}

// False, after the run was ended, when the text could not be written.
bool bWriteChronicle(const std::string& text) {
    SHeadlessGame& game = Game();
    if (!game.out.bIsOpen() || text.empty()) {
        return true;
    }
    const uint32_t mark = plat::uiFsFaultMark();
    if (game.out.nWrite(text.data(), static_cast<uint32_t>(text.size())) == FS_STATUS_OK) {
        return true;
    }
    ChronicleFailed(mark);
    return false;
}

// False, after the run was ended, when the close failed.
bool bCloseChronicle() {
    SHeadlessGame& game = Game();
    if (!game.out.bIsOpen()) {
        return true;
    }
    const uint32_t mark = plat::uiFsFaultMark();
    if (game.out.nClose() == FS_STATUS_OK) {
        return true;
    }
    ChronicleFailed(mark);
    return false;
}

// The month's invariants; a broken one ends the program. False when the run ended.
bool bCheckInvariants() {
    std::vector<std::string> problems = Game().chronicle.TakeBattleProblems();
    for (std::string& problem : realm_invariants::RealmProblems()) {
        problems.push_back(std::move(problem));
    }
    if (problems.empty()) {
        return true;
    }
    std::string text;
    for (const std::string& problem : problems) {
        text += "  invariant broken: " + problem + "\n";
    }
    if (!bWriteChronicle(text)) {
        return false;
    }
    ReportFailure("month " + std::to_string(chronicle::nPlayMonth()) + " broke " + std::to_string(problems.size()) +
                  " of the realm's invariants, the first: " + problems.front());
    FailRun(kExitInvariantBroken);
    return false;
}

// The game saved to the run's slot through the save service, as the save command saves it. False
// when the run ended: the save failed (one line naming the slot, and the file and why when the
// save library noted them), or its line could not be written.
bool bSaveToSlot(int32_t slot) {
    const CHomeMenuLockScope lock;
    const uint32_t mark = plat::uiFsFaultMark();
    CSaveLoad* service = CSaveLoad::pGetInstance();
    if (service != nullptr && bRunSaveLoadJob(*service, SLMODE_GAME_SAVE, slot, SLFLAG_WRITTEN)) {
        return bWriteChronicle("  saved to slot " + std::to_string(slot) + "\n");
    }
    plat::FsReportFailure("cannot save into save slot " + std::to_string(slot), mark);
    FailRun(kQuorExitModeLoopFailed);
    return false;
}

// The run stops playing and its chronicle ends with line and is closed; false when either failed (the
// run was ended then).
bool bEndChronicle(const std::string& line) {
    StopPlaying();
    const bool battleLog = game_battle_log::bClose();
    if (!bWriteChronicle(line) || !bCloseChronicle()) {
        return false;
    }
    if (!battleLog) {
        FailRun(kQuorExitModeLoopFailed);
        return false;
    }
    return true;
}

// The orderly end asked of the process service; the frame pump carries it out.
void EndTheRun() {
    plat::ProcRequestExit();
    while (!CheckExitGame()) {
        DefaultRenderScene();
    }
}

}  // namespace

namespace {
bool s_bPlayerTakesTheGame = false;
}  // namespace

void SetPlayerTakesTheGame(bool on) { s_bPlayerTakesTheGame = on; }

bool bGameStart(bool loaded) {
    if (s_bPlayerTakesTheGame) {
        mes_win_reader::SetActive(false);
    }
    // A player's game with a chronicle stays the player's: only the chronicle is opened and begun.
    const bool player = plat::bPlayerChronicleActive();
    if (!plat::bHeadlessRunActive() && !player) {
        return true;
    }
    SHeadlessGame& game = Game();
    const plat::SHeadlessRun& run = plat::GetHeadlessRun();
    if (loaded && run.nSaveAtMonth != 0 && run.nSaveAtMonth < chronicle::nPlayMonth()) {
        ReportFailure("the save month " + std::to_string(run.nSaveAtMonth) + " is before the loaded game's month " +
                      std::to_string(chronicle::nPlayMonth()));
        return false;
    }
    CloseChronicleQuietly();
    const uint32_t mark = plat::uiFsFaultMark();
    const FSStatus opened =
        run.strChronicle.empty() ? game.out.nOpenStandardOutput() : game.out.nOpen(run.strChronicle.c_str());
    if (opened != FS_STATUS_OK) {
        plat::FsReportFailure("cannot write the chronicle", mark);
        return false;
    }
    // A player's game may log its battles' orders beside the chronicle.
    game_battle_log::CloseQuietly();
    if (const std::string& log = plat::GetHeadlessBattle().strLog; player && !log.empty() && !game_battle_log::bOpen(log)) {
        CloseChronicleQuietly();
        return false;
    }
    // A new game the player made on the menus (no new game in the run script) says which it is, the
    // player's force still marked before the computer takes it over.
    if (!loaded && plat::GetRunScript().nNewScenario < 0 && !bWriteChronicle(chronicle::strNewGameLine())) {
        return false;
    }
    if (!player) {
        bTacHandGameToComputer();
        // From here nobody answers a list: the player's input script, if any, has played the menus before.
        list_run_log::SetListAnswer(&list_run_log::bPlayerlessAnswer);
    }
    CGame* shell = pGetGame();
    game.nKeptWatch = shell->nGetWatchOthersWarl();
    shell->SetWatchOthersWar(kWarWatchNever);
    game.bPlaying = true;
    game.bLoadedPassPending = loaded;
    game.nLoadedSlot = loaded ? shell->nGetLoadSlot() : -1;
    game.nLastMonth = 0;
    game.chronicle.Begin();
    return true;
}

void PassEnd() {
    SHeadlessGame& game = Game();
    if (!game.bPlaying) {
        return;
    }
    const plat::SHeadlessRun& run = plat::GetHeadlessRun();
    const int32_t month = chronicle::nPlayMonth();
    std::string block;
    if (game.bLoadedPassPending) {
        game.bLoadedPassPending = false;
        block = game.chronicle.strLoadedPass(game.nLoadedSlot);
    } else {
        block = game.chronicle.strMonthPassed();
    }
    if (!bWriteChronicle(block)) {
        return;
    }
    if (game_battle_log::bFailed()) {
        game_battle_log::bClose();
        FailRun(kQuorExitModeLoopFailed);
        return;
    }
    game.nLastMonth = month;
    if (!bCheckInvariants()) {
        return;
    }
    if (month == run.nSaveAtMonth && run.nSaveSlot >= 0) {
        if (!bSaveToSlot(run.nSaveSlot)) {
            return;
        }
        // Whatever the save showed belongs to no month.
        game.chronicle.Begin();
    }
    if (s_pfnPassEndHook != nullptr) {
        s_pfnPassEndHook(month);
        if (!game.bPlaying) {
            return;
        }
    }
    if (run.nMonths > 0 && month >= run.nMonths &&
        bEndChronicle("== the run ends after month " + std::to_string(month) + " ==\n")) {
        EndTheRun();
    }
}

void SetPassEndHook(PassEndHook hook) { s_pfnPassEndHook = hook; }

void StopRun(const char* why) {
    if (Game().bPlaying && bEndChronicle(std::string("== the run stops: ") + why + " ==\n")) {
        EndTheRun();
    }
}

void GameEnd() {
    SHeadlessGame& game = Game();
    if (!game.bPlaying) {
        return;
    }
    // What the end of the game showed comes before its last line.
    if (!bWriteChronicle(game.chronicle.strAfterLastMonth())) {
        return;
    }
    bEndChronicle("== the game ended in month " + std::to_string(chronicle::nPlayMonth()) + " ==\n");
}

void RunStopped() {
    SHeadlessGame& game = Game();
    if (!game.bPlaying) {
        return;
    }
    const char* signal = plat::pcProcExitSignalName();
    const std::string by = signal != nullptr ? signal : "an exit request";
    // What the unfinished month had shown and done comes before the last line.
    if (!bWriteChronicle(game.chronicle.strMonthSoFar(game.bLoadedPassPending ? game.nLoadedSlot : -1))) {
        return;
    }
    const std::string when =
        game.nLastMonth > 0 ? "after month " + std::to_string(game.nLastMonth) : "before its first month ended";
    bEndChronicle("== the run was stopped by " + by + " " + when + " ==\n");
}

}  // namespace headless_game
