// The return action (code 13): officers travelling back to their home city. Return units are not
// given as commands: the return step of a unit whose officers have been away makes them.
#pragma once

#include <cstdint>

#include "strategy/turn/cmd_action_base.h"

class CStraegyKikanCmdAction : public CCmdActionBase {
public:
    ~CStraegyKikanCmdAction() override = default;
    // One turn of the way back: re-routed towards the unit's city (2) when the top officer stands in
    // another city than the target; under way (1) while turns are left; arrived (0): the officers
    // and soldiers settle in the target city, and a return into the player's directly ruled
    // district joins the move pass's report. Nothing done (3) for a null unit, and, after cancelling
    // it, for one whose officer, his city or the target city is missing.
    int32_t Action(CActionUnit* unit, CTacMainBase* main) override;
};
