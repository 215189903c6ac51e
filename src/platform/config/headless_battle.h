// The battle run of a headless game (--battle and its options): after the run script's new game is
// set up, one battle between two cities is fought (as a map war, or shown frame by frame on the
// stepped clock), its per-tick log written, and the program ends; or one duel between two officers
// is fought through the battle's duel (--duel and its options), its log written. Set once from the
// command line.
#pragma once

#include <cstdint>
#include <string>

namespace plat {

// The largest city number --battle=A:D names, campaign stage --battle=campaign:S names and tutorial
// type --battle=tutorial:T names.
constexpr int32_t kHeadlessBattleCityMax = 39;
constexpr int32_t kHeadlessBattleStageMax = 29;
constexpr int32_t kHeadlessBattleTutorialMax = 2;
// The largest battle AI strategy index --battle-algo names.
constexpr uint32_t kHeadlessBattleAlgoMax = 12;
// The largest officer number --duel=A:B names.
constexpr int32_t kHeadlessDuelOfficerMax = 1499;
// --duel-mode: without a screen, with the short presentation, on the duel screen.
constexpr int32_t kHeadlessDuelModeRules = 0;
constexpr int32_t kHeadlessDuelModeShort = 1;
constexpr int32_t kHeadlessDuelModeScreen = 2;
constexpr int32_t kHeadlessDuelModeNum = 3;
inline constexpr const char* kHeadlessDuelModeNames[kHeadlessDuelModeNum] = {"rules", "short", "screen"};

struct SHeadlessBattle {
    // --battle: a battle run is asked for; with the first pair of neighbouring cities of different
    // forces (--battle=first), or city A attacking city D (--battle=A:D); or the battle of campaign
    // stage S (--battle=campaign:S), or tutorial battle T (--battle=tutorial:T); or the battle the
    // battle set-up editor composes and starts (--battle=setup), which the input script of
    // --battle-input fills and decides.
    bool bActive = false;
    bool bFirst = true;
    bool bSetup = false;
    int32_t nAttackCity = -1;
    int32_t nDefenceCity = -1;
    int32_t nCampaignStage = -1;
    int32_t nTutorialType = -1;
    // --battle-shown: frame by frame; else a map war.
    bool bShown = false;
    // --window: the desktop queues the keyboard's sample of each frame at the present, which the
    // --battle-input script's sample takes over while the script plays.
    bool bInWindow = false;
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
    // first army of the side of --battle-player; empty: none (nobody commands an army).
    std::string strInput;
    // --battle-player=S: with an input script, the side whose first army the player commands (with 1,
    // he places the defenders' armies before the battle).
    int32_t nPlayerSide = 0;
    // --battle-ai=off: the battle AI gives no orders.
    bool bAi = true;
    // --battle-ai-log: the battle AI's lines at each AI step.
    bool bAiLog = false;
    // --battle-algo=A:D: the strategy indices set after the choice at battle start (-1 keeps it).
    int32_t anAlgo[2] = {-1, -1};
    // --duel: a duel run is asked for, between the two officers of highest war ability of different
    // forces (--duel=first) or officers A and B (--duel=A:B).
    bool bDuel = false;
    bool bDuelFirst = true;
    int32_t anDuelOfficer[2] = {-1, -1};
    // --duel-mode: one of kHeadlessDuelMode*.
    int32_t nDuelMode = kHeadlessDuelModeRules;
    // --duel-log=PATH: the duel log's file; empty: standard output.
    std::string strDuelLog;
};

// The battle run in force (all defaults until SetHeadlessBattle).
const SHeadlessBattle& GetHeadlessBattle();
void SetHeadlessBattle(const SHeadlessBattle& battle);
// Back to the defaults (tests).
void ResetHeadlessBattle();

}  // namespace plat
