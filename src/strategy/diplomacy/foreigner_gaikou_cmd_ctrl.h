// The player's choice in a foreign tribe's negotiation: the controller that runs the choice dialog
// and hands the chosen service back in the visit's request.
#pragma once

#include "strategy/diplomacy/foreigner_gaikou.h"

class CForeignerForce;
class CPerson;

namespace ovra {
class IMemoryAllocator;
}

class CStrategyForeignerGaikouKousyouCmdCtrl {
public:
    // Runs the choice dialog modally; a confirmed choice is copied into words 0 to 3 of data, a
    // broken-off dialog sets word 4.
    static void DoCommand(CForeignerForce* tribe, CPerson* envoy, SForeignerGaikouData& data, ovra::IMemoryAllocator* a,
                          ovra::IMemoryAllocator* b);

    // Until the dialog exists the player's answers are scripted: each DoCommand takes the oldest
    // queued answer (decided false: the player breaks off); with none queued the player breaks off.
    static constexpr int32_t kScriptCapacity = 8;
    static void ScriptAnswer(const SForeignerGaikouData& choice, bool decided);
    static void ClearScript();
};
