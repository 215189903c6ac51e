// The test hook of the month's two halves: the settlement and the force turns call it by name.
#include "strategy/turn/turn_main.h"

namespace {

turn_script::TurnHook s_pTurnHook = nullptr;
void* s_pTurnHookContext = nullptr;

}  // namespace

namespace turn_script {

void SetHook(TurnHook hook, void* context)
{
    s_pTurnHook = hook;
    s_pTurnHookContext = context;
}

void CallHook(const char* name)
{
    if (s_pTurnHook != nullptr) {
        s_pTurnHook(s_pTurnHookContext, name);
    }
}

}  // namespace turn_script
