// The least forms of the month's settlement and force turns: recorded calls, the test hook, and the
// player's turn as one pumped frame.
#include "gamedata/stand_in_journal.h"
#include "shell/frame_pump.h"
#include "strategy/turn/turn_main.h"

namespace {

turn_script::TurnHook s_pHook = nullptr;
void* s_pHookContext = nullptr;

void RunHook(const char* name)
{
    if (s_pHook != nullptr) {
        s_pHook(s_pHookContext, name);
    }
}

}  // namespace

void TurnOperation()
{
    g_StandInJournal.Record("TurnOperation");
    RunHook("TurnOperation");
}

int32_t TacsTurnMain(int32_t newGame, int32_t loadedGame)
{
    g_StandInJournal.Record("TacsTurnMain", newGame, loadedGame);
    RunHook("TacsTurnMain");
    DefaultRenderScene();
    return 1;
}

namespace turn_script {

void SetHook(TurnHook hook, void* context)
{
    s_pHook = hook;
    s_pHookContext = context;
}

}  // namespace turn_script
