// The corps-policy command: whether a force has corps whose policies can be set; the command runs the
// corps dialog in its policy mode, which writes every change at once and so has no commit of its own.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "strategy/commands/strategy_base_cmd_ctrl.h"
#include "strategy/commands/strategy_shinsetsu_cmd_ctrl.h"

class CStrategyHoushinCmdCtrl : public CStrategyBaseCmdCtrl {
public:
    // Refused with 11035 when the force manages a single district (or none); a force outside the
    // realm answers false without a text.
    bool IsDoCommand(EForce force);
    // Runs the corps dialog in policy mode for force; decide keeps its changes, cancel undoes them.
    static void DoCommand(ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* allocator2, EForce force);
    // Nothing: the dialog changed the records already.
    static void PostProcess(SStrategyShinsetsuCmdParam& /*param*/) {}
};
