// The battle run of a headless game (--battle and its options): after the run script's new game is
// set up, one battle between two cities is fought (as a map war, or shown frame by frame on the
// stepped clock), its per-tick log written, and the program ends. Set once from the command line.
#pragma once

#include <cstdint>
#include <string>

namespace plat {

// The largest city number --battle=A:D names.
constexpr int32_t kHeadlessBattleCityMax = 39;
// The largest battle AI strategy index --battle-algo names.
constexpr uint32_t kHeadlessBattleAlgoMax = 12;

struct SHeadlessBattle {
    // --battle: a battle run is asked for; with the first pair of neighbouring cities of different
    // forces (--battle=first), or city A attacking city D (--battle=A:D).
    bool bActive = false;
    bool bFirst = true;
    int32_t nAttackCity = -1;
    int32_t nDefenceCity = -1;
    // --battle-shown: frame by frame; else a map war.
    bool bShown = false;
    // --battle-log=PATH: the per-tick log's file; empty: standard output.
    std::string strLog;
    // --battle-ticks=N: the battle is cut short after N ticks (no settlement); 0: it runs to its end.
    int32_t nTicks = 0;
    // --battle-units: the units' lines every tenth tick.
    bool bUnits = false;
    // --battle-orders=PATH: a battle log whose order lines are given to the battle at their steps;
    // empty: none.
    std::string strOrders;
    // --battle-input=PATH: an input script played into the shown battle, whose player then commands the
    // attacker's first army; empty: none (nobody commands an army).
    std::string strInput;
    // --battle-ai=off: the battle AI gives no orders.
    bool bAi = true;
    // --battle-ai-log: the battle AI's lines at each AI step.
    bool bAiLog = false;
    // --battle-algo=A:D: the strategy indices set after the choice at battle start (-1 keeps it).
    int32_t anAlgo[2] = {-1, -1};
};

// The battle run in force (all defaults until SetHeadlessBattle).
const SHeadlessBattle& GetHeadlessBattle();
void SetHeadlessBattle(const SHeadlessBattle& battle);
// Back to the defaults (tests).
void ResetHeadlessBattle();

}  // namespace plat
