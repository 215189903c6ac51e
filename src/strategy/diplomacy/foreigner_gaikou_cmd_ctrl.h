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
    // The dialog's height (1,024 wide), caption, cancel button's picture style and help number.
    static constexpr int32_t kDialogHeight = 490;
    static constexpr int32_t kCaption = 147;
    static constexpr int32_t kCancelKind = 5;
    static constexpr int32_t kHelpId = 16;

    // Runs the foreign-tribe dialog modally (a null: the engine system's allocator); a confirmed choice
    // is copied into words 0 to 3 of data, a broken-off dialog sets word 4. Each call is recorded in
    // the stand-in journal ("CStrategyForeignerGaikouKousyouCmdCtrl::DoCommand": the tribe's and the
    // envoy's numbers).
    static void DoCommand(CForeignerForce* tribe, CPerson* envoy, SForeignerGaikouData& data, ovra::IMemoryAllocator* a,
                          ovra::IMemoryAllocator* b);
};
