// The computer-only game's hooks: the hand-over and the chronicle's file at the start, the month's
// block, the invariants, the save and the month bound after each pass, the close at the end.
#include "shell/headless/headless_game.h"

#include <cstdio>
#include <string>
#include <vector>

#include "platform/config/headless_run.h"
#include "platform/config/run_script.h"
#include "platform/proc/proc_exit.h"
#include "shell/app_end.h"
#include "shell/cafe_home_manager.h"
#include "shell/frame_pump.h"
#include "shell/game_system.h"
#include "shell/headless/chronicle.h"
#include "shell/headless/realm_invariants.h"
#include "shell/quor_main.h"
#include "shell/save_job.h"
#include "shell/save_load.h"
#include "strategy/screen/tac_demo_play.h"
#include "strategy/turn/turn_battle.h"

namespace headless_game {

namespace {

struct SHeadlessGame {
    chronicle::CChronicle chronicle;
    std::FILE* pOut = nullptr;
    bool bOwnsOut = false;
    bool bPlaying = false;
    bool bLoadedPassPending = false;
    int32_t nLoadedSlot = -1;
    int32_t nKeptWatch = 0;
};

SHeadlessGame& Game() {
    static SHeadlessGame game;
    return game;
}

void WriteChronicle(const std::string& text) {
    SHeadlessGame& game = Game();
    if (game.pOut != nullptr && !text.empty()) {
        std::fwrite(text.data(), 1, text.size(), game.pOut);
        std::fflush(game.pOut);
    }
}

void CloseChronicle() {
    SHeadlessGame& game = Game();
    if (game.pOut != nullptr && game.bOwnsOut) {
        std::fclose(game.pOut);
    } else if (game.pOut != nullptr) {
        std::fflush(game.pOut);
    }
    game.pOut = nullptr;
    game.bOwnsOut = false;
}

// One line on standard error, the form the run's other refusals take.
void ReportFailure(const std::string& why) {
    std::fprintf(stderr, "quor: %s\n", why.c_str());
    std::fflush(stderr);
}

// The month's invariants; a broken one ends the program.
void CheckInvariants() {
    const std::vector<std::string> problems = realm_invariants::RealmProblems();
    if (problems.empty()) {
        return;
    }
    std::string text;
    for (const std::string& problem : problems) {
        text += "  invariant broken: " + problem + "\n";
    }
    WriteChronicle(text);
    ReportFailure("month " + std::to_string(chronicle::nPlayMonth()) + " broke " + std::to_string(problems.size()) +
                  " of the realm's invariants, the first: " + problems.front());
    CloseChronicle();
    AppErrorEnd(kExitInvariantBroken);
}

// The game saved to the run's slot through the save service, as the save command saves it.
void SaveToSlot(int32_t slot) {
    const CHomeMenuLockScope lock;
    CSaveLoad* service = CSaveLoad::pGetInstance();
    if (service != nullptr && bRunSaveLoadJob(*service, SLMODE_GAME_SAVE, slot, SLFLAG_WRITTEN)) {
        WriteChronicle("  saved to slot " + std::to_string(slot) + "\n");
        return;
    }
    ReportFailure("cannot save into save slot " + std::to_string(slot));
    CloseChronicle();
    AppErrorEnd(kQuorExitModeLoopFailed);
}

// The orderly end asked of the process service; the frame pump carries it out.
void EndTheRun() {
    CloseChronicle();
    plat::ProcRequestExit();
    while (!CheckExitGame()) {
        DefaultRenderScene();
    }
}

}  // namespace

bool bGameStart(bool loaded) {
    if (!plat::bHeadlessRunActive()) {
        return true;
    }
    SHeadlessGame& game = Game();
    const plat::SHeadlessRun& run = plat::GetHeadlessRun();
    if (loaded && run.nSaveAtMonth != 0 && run.nSaveAtMonth < chronicle::nPlayMonth()) {
        ReportFailure("the save month " + std::to_string(run.nSaveAtMonth) + " is before the loaded game's month " +
                      std::to_string(chronicle::nPlayMonth()));
        return false;
    }
    CloseChronicle();
    if (run.strChronicle.empty()) {
        game.pOut = stdout;
    } else {
        game.pOut = std::fopen(run.strChronicle.c_str(), "w");
        if (game.pOut == nullptr) {
            ReportFailure("cannot write the chronicle " + run.strChronicle);
            return false;
        }
        game.bOwnsOut = true;
    }
    bTacHandGameToComputer();
    CGame* shell = pGetGame();
    game.nKeptWatch = shell->nGetWatchOthersWarl();
    shell->SetWatchOthersWar(kWarWatchNever);
    game.bPlaying = true;
    game.bLoadedPassPending = loaded;
    game.nLoadedSlot = loaded ? shell->nGetLoadSlot() : -1;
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
    if (game.bLoadedPassPending) {
        game.bLoadedPassPending = false;
        WriteChronicle(game.chronicle.strLoadedPass(game.nLoadedSlot));
    } else {
        WriteChronicle(game.chronicle.strMonthPassed());
    }
    CheckInvariants();
    if (month == run.nSaveAtMonth && run.nSaveSlot >= 0) {
        SaveToSlot(run.nSaveSlot);
        // Whatever the save showed belongs to no month.
        game.chronicle.Begin();
    }
    if (month >= run.nMonths) {
        WriteChronicle("== the run ends after month " + std::to_string(month) + " ==\n");
        game.bPlaying = false;
        game.chronicle.End();
        pGetGame()->SetWatchOthersWar(game.nKeptWatch);
        EndTheRun();
    }
}

void GameEnd() {
    SHeadlessGame& game = Game();
    if (!game.bPlaying) {
        return;
    }
    game.bPlaying = false;
    game.chronicle.End();
    WriteChronicle("== the game ended in month " + std::to_string(chronicle::nPlayMonth()) + " ==\n");
    CloseChronicle();
    pGetGame()->SetWatchOthersWar(game.nKeptWatch);
}

}  // namespace headless_game
