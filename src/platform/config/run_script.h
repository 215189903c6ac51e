// The host run script: the answers a headless run gives the title's menus in place of a player.
// Set once from the command line (--new, --force, --seed, --load, --quit, --online) before the mode loop runs;
// the menus take their answers from it in order, and once it has nothing more to answer the menu
// chooses quit and the quit question is answered yes, so a headless run always ends in order.
#pragma once
#include <cstdint>

namespace plat {

struct SRunScript {
    // --new SCENARIO: a new game of this scenario; -1 none.
    int32_t nNewScenario = -1;
    // --force F: the player's force of the new game; -1: the first existing force.
    int32_t nNewForce = -1;
    // --seed K: the new game's seed in place of the platform's milliseconds.
    bool bHasSeed = false;
    uint32_t uiSeed = 0;
    // --load SLOT: the save slot to load; -1 none.
    int32_t nLoadSlot = -1;
    // The save slot the game's save command saves into in place of the save dialog; -1 none.
    int32_t nSaveSlot = -1;
    // --quit: quit at the first menu.
    bool bQuit = false;
    // --online: the online room at the first menu; quit at the next.
    bool bOnline = false;

    // Whether the script names the way into the game (a new game, a load, quit or the online room).
    bool isNamingStart() const { return nNewScenario >= 0 || nLoadSlot >= 0 || bQuit || bOnline; }
};

// The script in force (all defaults until SetRunScript).
const SRunScript& GetRunScript();
void SetRunScript(const SRunScript& script);
// Counts the scripts set (SetRunScript and ResetRunScript): whoever answers from a script once can
// tell a new one from the one it answered.
uint32_t uiRunScriptGeneration();

// The new game's seed: the script's when it names one, else false (the caller takes the platform's
// milliseconds).
bool bRunScriptSeed(uint32_t* seed);

// A script answer the game cannot take (a scenario, force or slot that does not exist): writes
// "quor: <why>" as one line on standard error and marks the script refused; the program then ends
// with a failure status instead of playing. Only the first refusal is kept.
void RunScriptRefuse(const char* why);
// Whether the script was refused, and why (empty when not).
bool bRunScriptRefused();
const char* pcGetRunScriptRefusal();
// Back to the default script, not refused (tests).
void ResetRunScript();

}  // namespace plat
