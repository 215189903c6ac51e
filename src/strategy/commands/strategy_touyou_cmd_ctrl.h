// The recruitment command controller of the strategy screen: for now its appointment confirmation.
#pragma once

#include <cstdint>

#include "strategy/turn/cmd_params.h"

namespace ovra {
class IMemoryAllocator;
}

class CStrategyTouyouCmdCtrl {
public:
    // Shows, modally, the confirmation that the parameter record's officer (pTarget) is appointed,
    // with the texts of its two cities; non-zero when the dialog closes with a decision. Least form
    // until the dialog is drawn: records the call ("CStrategyTouyouCmdCtrl::DoKakunin2": the
    // officer's number, -1 for none) and answers 1, or 0 when a test scripted a failure of that name.
    static int32_t DoKakunin2(ovra::IMemoryAllocator* allocator, SStrategyTouyouCmdParam& param);
};
