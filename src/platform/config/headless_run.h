// The computer-only run: how many months a game is played for with every force run by the computer,
// where it is saved on the way, and where its chronicle goes. Set once from the command line
// (--months, --save-at, --slot, --chronicle) before the mode loop runs. A chronicle without months is
// the chronicle of a player's game (--input).
//
// Months count the months of play from the scenario's start: month m is the pass of the strategy
// game loop whose month counter is m - 1. A loaded game's first pass is the month it was saved in
// again (nothing runs in it); the bound and the save month stay months of the game, not of the run.
#pragma once

#include <cstdint>
#include <string>

namespace plat {

// The largest month a run can name: the month counter stops at 32,767.
constexpr int32_t kHeadlessMonthMax = 32768;

struct SHeadlessRun {
    // --months N: after the pass of month N the program is asked to exit; 0: no computer-only run.
    int32_t nMonths = 0;
    // --save-at M --slot K: after the pass of month M the game is saved to slot K; 0 and -1: no save.
    int32_t nSaveAtMonth = 0;
    int32_t nSaveSlot = -1;
    // --chronicle PATH: the chronicle's file; empty: standard output.
    std::string strChronicle;
};

// The run in force (all defaults until SetHeadlessRun).
const SHeadlessRun& GetHeadlessRun();
void SetHeadlessRun(const SHeadlessRun& run);
// A computer-only run was asked for (--months).
bool bHeadlessRunActive();
// A chronicle of the game a player's input script plays was asked for (--chronicle without --months):
// it is written month by month as a computer-only run's, and the game stays the player's.
bool bPlayerChronicleActive();
// Back to the defaults (tests).
void ResetHeadlessRun();

}  // namespace plat
