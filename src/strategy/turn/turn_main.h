// The month of the strategy game: the settlement of the realm and the force turns that follow it.
#pragma once

#include <cstdint>

// The month's settlement: every settlement step of the realm in its fixed order (turn_operation.h);
// it stops early when the time limit or a death of age has set the game-end state. Records the
// call ("TurnOperation") and runs the test hook before the first step.
void TurnOperation();

// The force turns of one month (turn_tacs_main.h): newGame is 1 on the first pass of a new game,
// loadedGame 1 on the first pass after a load; 1 after a pass (also one cut short by the game-end
// state), 0 when none could start (no strategy AI manager, no force to open the screen on, no
// screen). Records the call ("TacsTurnMain": newGame, loadedGame) and runs the test hook first.
int32_t TacsTurnMain(int32_t newGame, int32_t loadedGame);

// ---- the hook of the month's two halves, for tests ----

namespace turn_script {

// Called by TurnOperation and TacsTurnMain with the operation's name after the call was recorded;
// tests end a game or ask for a load from it, as the turn engine would. Null: none.
using TurnHook = void (*)(void* context, const char* name);
void SetHook(TurnHook hook, void* context);
// Runs the hook, when one is set, with the operation's name.
void CallHook(const char* name);

}  // namespace turn_script
