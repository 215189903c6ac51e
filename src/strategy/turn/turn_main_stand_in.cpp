// The least form of the force turns (a recorded call and the player's turn as one pumped frame) and
// the test hook of the month's two halves.
#include "gamedata/stand_in_journal.h"
#include "shell/frame_pump.h"
#include "strategy/turn/turn_main.h"

namespace {

turn_script::TurnHook s_pHook = nullptr;
void* s_pHookContext = nullptr;

}  // namespace

int32_t TacsTurnMain(int32_t newGame, int32_t loadedGame)
{
    g_StandInJournal.Record("TacsTurnMain", newGame, loadedGame);
    turn_script::CallHook("TacsTurnMain");
    DefaultRenderScene();
    return 1;
}

namespace turn_script {

void SetHook(TurnHook hook, void* context)
{
    s_pHook = hook;
    s_pHookContext = context;
}

void CallHook(const char* name)
{
    if (s_pHook != nullptr) {
        s_pHook(s_pHookContext, name);
    }
}

}  // namespace turn_script
