// The production action (code 3): an officer at a workshop makes one troop arm for his city, batch
// after batch, until the city holds the most it can of that arm; then his unit ends and every other
// production of the same arm in that city is stopped.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "strategy/turn/cmd_action_base.h"
#include "strategy/turn/cmd_params.h"

class CStraegySeizouCmdAction : public CCmdActionBase {
public:
    ~CStraegySeizouCmdAction() override = default;
    // One turn of the unit: counts the batch down and records the workshop's result; a finished
    // batch joins the city's stock, the officer may grow and the next batch starts with his span,
    // unless the stock is full (the unit ends, its siblings get target -1). Secret plan 23 with the
    // force's technology 9 too low stops arms 0 and 1. Always 0, except 3 for a null unit and for a
    // unit without officer or whose arm names none (cancelled first). A stopped unit (target -1) and
    // one whose city, force or workshop is missing do nothing and give 0.
    int32_t Action(CActionUnit* unit, CTacMainBase* main) override;
    // Code 3, the officer at his workshop, target the arm, counter 0 (the first batch is made on the
    // unit's first run). Null when no unit is free or the officer is missing.
    static CActionUnit* ExecuteCommand(const SStrategySeizouCmdParam& param);
    // The officer's intellect may grow after a batch: tuning parameter 473 (plus 474 for arm 1)
    // against a draw keyed by the force and the officer.
    static void ExecuteGrow(CActionUnit* unit);
    // Removes the force's stopped production units (target -1), each officer back in his unit's city.
    static void DisappearTargetInvalid(EForce force);
};
