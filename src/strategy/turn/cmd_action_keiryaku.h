// The plot action (code 4): an officer at a plot office who has skill 18 wears down, each turn, the
// gates, barriers and formations of the enemy cities next to his own; the plot offices of those
// cities may foil him. The first plot unit of a force's turn spends the turn on the estrangement
// instead when the estrangement manager found targets.
#pragma once

#include <cstdint>

#include "strategy/turn/cmd_action_base.h"
#include "strategy/turn/cmd_params.h"

class CStraegyKeiryakuCmdAction : public CCmdActionBase {
public:
    ~CStraegyKeiryakuCmdAction() override = default;
    // One turn of the unit; records the plot office's result and resets the estrangement manager's
    // two state words. 0 after a run; 3 for a null unit, and for a unit whose district or force is
    // missing (it stays); 3 after cancelling a unit without officer or whose officer's plot office
    // names none.
    int32_t Action(CActionUnit* unit, CTacMainBase* main) override;
    // Code 4, the officer in slot 0 with the plot office, the record's district and city, target -1,
    // counter 0. Null when no unit is free or the officer is missing.
    static CActionUnit* ExecuteCommand(const SStrategyKeiryakuCmdParam& param);
};
